/*
 * Builds the main window behind a splash and runs the start-up sequence on it. The sequence
 * reaches the windows through the callbacks in GanciAvvio, some bound to the main window and
 * others looked up by name in the registry. CodiceScambio holds a special value from before the
 * splash is built until the sequence returns.
 */
#include "shell/ui/APartenza.h"

#include "common/CartellaProgramma.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "shell/Avvio.h"
#include "shell/ui/Forum.h"
#include "shell/ui/MessaggiFinestra.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>

namespace numelio {

std::unique_ptr<ZUVNumelio> AvviaProgramma(StatoProgramma& stato, const CartellaProgramma& cartella,
                                           RegistroFinestre& registro) {
    CaricaIndirizzi(stato);
    stato.CodiceScambio = 12345;
    Forum splash(stato, Forum::Modo::Attesa);
    splash.show();
    QApplication::processEvents(); // the splash is drawn before the long start-up

    auto z = std::make_unique<ZUVNumelio>(stato, cartella, registro);
    z->TileMDI();
    // The window is shown but takes no input during the start-up; the AbilitaPrincipale hook can
    // enable it again.
    z->setEnabled(false);
    // The frame of every other window takes the whole screen; it is sized to it first, for the
    // desktops whose window manager does not maximise (or where there is none).
    if (QScreen* schermo = z->screen()) z->setGeometry(schermo->availableGeometry());
    z->showMaximized();
    // Showing the maximised window may cover the splash, so it is brought back to the front.
    splash.raise();

    // The hooks capture the plain pointer because the unique_ptr itself is moved out at the end;
    // the window stays at the same address.
    ZUVNumelio* p = z.get();
    auto registrata = [&](std::string_view nome) -> std::function<void()> {
        // An unregistered name gives an empty function, which the test on OpzioniPronostico below
        // relies on.
        if (!registro.Registrata(nome)) return {};
        return
            [&stato, &cartella, &registro, p, nome] { registro.Esegui(nome, stato, cartella, *p); };
    };
    GanciAvvio g;
    g.AbilitaPrincipale = [p](bool on) { p->setEnabled(on); };
    g.CursoreNormale = [] {
        // Override cursors form a stack and each restore removes one, hence the loop.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    };
    g.ArchivioCambia = registrata(NomiFinestre::ArchivioCambia);
    g.ArchivioF = registrata(NomiFinestre::ArchivioF);
    g.AmbataC = registrata(NomiFinestre::AmbataC);
    g.AmboSx = registrata(NomiFinestre::AmboSx);
    g.RitardiVari = registrata(NomiFinestre::RitardiVari);
    g.CaricaCondizioniInGioco = [p] { p->CaricaCondizioniInGioco(); };
    g.CaricaPronostico = [p] { p->CaricaPronostico(); };
    g.FuocoSplash = [&splash] {
        splash.raise();
        splash.activateWindow();
    };
    g.OpzioniPronostico = registrata(NomiFinestre::OpzioniPronostico);
    if (!g.OpzioniPronostico)
        g.OpzioniPronostico = [p, &stato] {
            // The forecast window's contest label and SuperStar box, found by their names.
            QWidget* f = p->Pronostico() ? p->Pronostico()->widget() : nullptr;
            // Without a forecast window, or with an empty frame, there is nothing to refresh.
            if (!f) return;
            if (auto* l = f->findChild<QLabel*>("LabNumConcorso"))
                l->setText(QString::number(stato.NumeroConcorso));
            // The box is only ever shown here, when TipoSchedina is 0; other values leave its
            // visibility alone.
            if (auto* c = f->findChild<QCheckBox*>("CheckItaEst"); c && stato.TipoSchedina == 0)
                c->setVisible(true);
        };
    g.CaricaFormaPannello = registrata(NomiFinestre::CaricaFormaPannello);
    g.AbilitaStatistiche = [p](bool on) {
        p->ImpostaAbilitato("Condizioni(4)", on);
        p->ImpostaAbilitato("Statistiches", on);
    };
    g.CapitoloNome = [p] { p->CapitoloNome(); };
    g.CalcolaRitardi = registrata(NomiFinestre::CalcolaRitardi);
    g.CaricaCoordinateSchedina = registrata(NomiFinestre::CaricaCoordinateSchedina);
    g.ContaEstrazioni = registrata(NomiFinestre::ContaEstrazioni);

    // Declared after the splash, whose pointer it receives, and so destroyed before it.
    MessaggiFinestra messaggi(&splash, &stato);
    const EsitoAvvio esito = SequenzaAvvio(stato, cartella, messaggi, g);
    stato.CodiceScambio = 0;
    splash.close();
    // Returning nullptr also destroys the main window, which z still owns.
    if (esito == EsitoAvvio::PocaMemoria) return nullptr;
    z->activateWindow();
    return z;
}

} // namespace numelio
