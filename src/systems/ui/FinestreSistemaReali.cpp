/*
 * Carries requests from the system code to the main window's panels and menus and to the forecast
 * and conditions windows. Those two may be closed, so their pointers are tested before use, and an
 * update without a window is either dropped or handed to the window registry. SalvaInAvanzamento
 * differs: it runs a job on the runner behind a modal window, yet returns to its caller only when
 * the job is over.
 */
#include "systems/ui/FinestreSistemaReali.h"

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "forecast/ui/GrigliaPronostico.h"
#include "forecast/ui/Pronostico.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "systems/FileColonne.h"
#include "systems/ui/FineApri.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <optional>
#include <stdexcept>

namespace numelio {

namespace {

// Null when the forecast is not open or its subwindow holds a widget of another type; callers must
// test the result.
Pronostico* FinestraPronostico(ZUVNumelio& z) {
    if (!z.Pronostico()) return nullptr;
    return qobject_cast<Pronostico*>(z.Pronostico()->widget());
}

} // namespace

void FinestreSistemaReali::AggiornaGrigliaCondizioni() {
    principale_.Registro().Esegui(NomiFinestre::AggiornaGrigliaCondizioni, principale_.Stato(),
                                  principale_.Cartella(), principale_);
}

void FinestreSistemaReali::AggiornaPronostico() {
    if (Pronostico* p = FinestraPronostico(principale_))
        p->AggiornaPronostico();
    else
        principale_.Registro().Esegui(NomiFinestre::AggiornaPronostico, principale_.Stato(),
                                      principale_.Cartella(), principale_);
    const StatoProgramma& s = principale_.Stato();
    // Falls back to the conditioned count while there are no final columns: with ColonneFinali 0
    // and ColonneCondizionate 120 the panel shows 120.
    principale_.ScriviPannello(4, "Colonne finali = " + QString::number(s.ColonneFinali >= 1
                                                                            ? s.ColonneFinali
                                                                            : s.ColonneCondizionate)
                                                            .prepend(' '));
}

void FinestreSistemaReali::CondizioniAzzerate() {
    EvidenziaGaranzia(false);
    principale_.ScriviPannello(1, "Previsione Colonne = 0");
    SoloCalcolo(true);
}

void FinestreSistemaReali::ComandiColonne(bool abilitati) {
    if (abilitati)
        principale_.AbilitaMenuSistema();
    else
        principale_.DisabilitaMenuSistema();
}

void FinestreSistemaReali::ColonneAzzerate() {
    if (Pronostico* p = FinestraPronostico(principale_)) {
        for (int i : {3, 4, 5})
            if (QLabel* l = p->Etichetta(i)) l->setText("0");
        p->MostraCosto();
    }
    principale_.ScriviPannello(4, "Colonne finali = 0");
}

void FinestreSistemaReali::MostraCondizioniModificate(bool si) {
    QMdiSubWindow* c = principale_.CondizioniInGioco();
    if (!c || !c->widget()) return;
    // Found by object name, so the string must match the label's name exactly; without a match
    // nothing happens.
    if (auto* l = c->widget()->findChild<QWidget*>("LabModifichato")) l->setVisible(si);
}

void FinestreSistemaReali::SoloCalcolo(bool abilitato) {
    principale_.ImpostaAbilitato("SoloCalcolo", abilitato);
}

void FinestreSistemaReali::EvidenziaGaranzia(bool garantito) {
    Pronostico* p = FinestraPronostico(principale_);
    if (!p || !p->Etichetta(3)) return;
    QLabel* l = p->Etichetta(3);
    // A label does not paint its palette's Window colour unless it fills its own background.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, garantito ? QColor(128, 255, 255) : QColor(255, 192, 192));
    l->setPalette(pal);
}

void FinestreSistemaReali::CapitoloNome() {
    principale_.CapitoloNome();
}

// Locks the forecast grid and commands 13 and 14 while active. InizioRielaborazione must be
// followed by FineRielaborazione, or they stay disabled.
void FinestreSistemaReali::Rielaborazione(bool attiva) {
    Pronostico* p = FinestraPronostico(principale_);
    if (!p) return;
    if (p->Griglia()) p->Griglia()->setEnabled(!attiva);
    for (int i : {13, 14})
        if (QPushButton* b = p->Comando(i)) b->setEnabled(!attiva);
}

void FinestreSistemaReali::FineRielaborazione() {
    Rielaborazione(false);
}
void FinestreSistemaReali::InizioRielaborazione() {
    Rielaborazione(true);
}

void FinestreSistemaReali::SalvaInAvanzamento(const std::string&,
                                              const std::function<void(AvanzamentoFile*)>& lavoro) {
    StatoProgramma& s = principale_.Stato();
    EsecutoreLavori& lavori = principale_.Lavori();
    FineApri finestra(s, &principale_);
    std::optional<std::string> errore;
    EsecutoreLavori::Opzioni o;
    o.avanzamento = [&finestra](double f) { finestra.Avanzamento(f); };
    // Stopping through the runner lowers the same flag as the window's "Annulla", so both take one
    // path.
    o.ferma = [&s] { s.ProseguiCaricamento = false; };
    // A failure goes back to the caller, as from a save run here.
    o.errore = [&errore](const std::string& e) { errore = e; };
    // Ends the exec() below by closing the window; without it the caller would stay blocked there.
    o.dopo = [&finestra] { finestra.Concluso(); };
    const auto id = lavori.Avvia(
        &finestra,
        [&lavoro](ControlloLavoro& c) {
            AvanzamentoLavoro avanzamento(c);
            lavoro(&avanzamento);
        },
        nullptr, std::move(o));
    // The progress window stays up, modal, until the save has ended and closes it: the job
    // reads the caller's `lavoro` until then.
    finestra.exec();
    // exec() can also return early, for instance when the application's event loops are told to
    // exit. The job still refers to this function's locals and to `lavoro`, so it has to end
    // before they go.
    if (lavori.InCorso(id)) lavori.FermaEAspetta(&finestra);
    // Cleared before the throw, so a failed save does not leave the state marked as busy with a
    // file.
    s.FileInCorso = false;
    if (errore) throw std::runtime_error(*errore);
}

} // namespace numelio
