/*
 * Carries out the two development commands and the steps that surround a run started from them.
 * Both end in the local Sviluppa(), which locks the conditions window, starts the controller and
 * undoes the lock when the run ends or fails to start. The options command first applies what its
 * dialog returned to the main and forecast windows, then may queue a run.
 */
#include "engine/ui/ComandiSviluppo.h"

#include "common/Messaggi.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/SchermoFinestre.h"
#include "engine/ui/Sviluppatore.h"
#include "forecast/Cruscotto.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

namespace numelio {

namespace {

// Null when the forecast window is not open or has no content; the caller tests for it.
QWidget* FinestraPronostico(ZUVNumelio& z) {
    return z.Pronostico() ? z.Pronostico()->widget() : nullptr;
}

void AbilitaCondizioniInGioco(ZUVNumelio& z, bool si) {
    if (z.CondizioniInGioco()) z.CondizioniInGioco()->setEnabled(si);
}

// The condition statistics window, shown anew over a completed development.
void RicaricaStatistiche(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    // Shown for options 1 and 3, and skipped after an interrupted run or when either special mode
    // is non-zero.
    if ((s.OpzioniSviluppo == 1 || s.OpzioniSviluppo == 3) && !s.InterrompiCalcolo &&
        s.ModoOrtogonale == 0 && s.ModoSoloCalcolo == 0)
        z.Registro().Esegui(NomiFinestre::video, s, c, z);
}

ControlloreCalcolo& Controllore(ZUVNumelio& z) {
    return ControlloreCalcolo::Di(z);
}

void Sviluppa(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    ControlloreCalcolo& controllore = Controllore(z);
    // Tested before any state is written: a run in progress still reads FinestraCalcolo to find
    // its progress bar.
    if (controllore.InCorso()) return;
    // Code 0 directs the progress to the forecast window's dashboard.
    s.FinestraCalcolo = 0;
    s.TestoScambio = "Blocca";
    AbilitaCondizioniInGioco(z, false);
    if (!controllore.Sviluppa([&s, &c, &z](EsitoCalcolo) {
            AbilitaCondizioniInGioco(z, true);
            s.TestoScambio.clear();
            RicaricaStatistiche(s, c, z);
            // Reset last, because RicaricaStatistiche() reads it to decide whether to show the
            // statistics.
            s.ModoSoloCalcolo = 0;
        })) {
        // The end handler does not run when the start is refused, for instance once the runner is
        // gone, so the lock and the exchange text are undone here.
        AbilitaCondizioniInGioco(z, true);
        s.TestoScambio.clear();
    }
}

} // namespace

void ImpostaSistema(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    // Cleared before the dialog opens, so that an "Ok" left by an earlier exchange cannot trigger
    // the run at the end.
    s.TestoScambio.clear();
    Sviluppatore::Comandi comandi;
    comandi.statistiche = [&z](bool si) {
        z.ImpostaAbilitato("Condizioni(4)", si);
        z.ImpostaAbilitato("Statistiches", si);
    };
    comandi.soloCalcolo = [&z](bool si) { z.ImpostaAbilitato("SoloCalcolo", si); };
    comandi.aiuto = [&c] { ApriAiuto(c, QStringLiteral("Sviluppatore")); };
    // Closing, the window leaves the pointer on the forecast's develop button.
    comandi.cursoreSuSviluppo = [&s, &c, &z] {
        z.Registro().Esegui(NomiFinestre::CursoreSuSviluppo, s, c, z);
    };
    Sviluppatore finestra(s, z.Avvisi(), comandi, &z);
    finestra.exec();
    if (!finestra.Confermato()) return;

    const EsitoSviluppatore& e = finestra.Esito();
    if (e.azzeraColonne) z.Registro().Esegui(NomiFinestre::AzzeraColonne, s, c, z);
    if (QWidget* p = FinestraPronostico(z)) {
        // A cast across from the widget to the dashboard interface; it gives null, and the
        // counters are skipped, if the widget does not implement it.
        if (auto* cruscotto = dynamic_cast<Cruscotto*>(p)) {
            cruscotto->Contatore(ContatoreGaranzia, e.garanzia);
            cruscotto->Contatore(ContatoreSu, e.estratti);
        }
        if (e.concorsoCambiato)
            if (auto* l = p->findChild<QLabel*>("LabNumConcorso"))
                l->setText(QString::fromStdString(e.testoConcorso));
        if (auto* superStar = p->findChild<QCheckBox*>("CheckItaEst")) {
            // Unchecked before it is hidden, so the option cannot stay on out of the user's sight.
            // When it is shown, its check is left as it was.
            if (!e.mostraSuperStar) superStar->setChecked(false);
            superStar->setVisible(e.mostraSuperStar);
        }
    }
    // Develop again at once in immediate recalculation, unless the window that opened the
    // options has started its own recalculation meanwhile.
    if (s.TestoScambio == "Ok" && s.OpzioneImmediato == 1 && s.ModoCalcolo == 1) {
        // The zero delay lets this command return to the event loop first. With z as context, the
        // call is dropped if the main window is destroyed before it runs.
        QTimer::singleShot(0, &z, [&s, &c, &z] {
            if (!Controllore(z).InCorso()) Sviluppa(s, c, z);
        });
    }
}

void SviluppaColonneDalMenu(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    // Done before the check on the numbers, so these entries are enabled even when the command is
    // then refused.
    if (s.OpzioniSviluppo > 0) {
        z.ImpostaAbilitato("Condizioni(4)", true);
        z.ImpostaAbilitato("Statistiches", true);
    }
    // Nothing is locked yet at this point, so the early return has nothing to undo.
    if (!SeiNumeriInGioco(s)) {
        z.Avvisi().Avviso(114, "Sviluppo:",
                          {"", "per poter andare allo sviluppo", "inserire almeno 6 numeri", ""});
        return;
    }
    Sviluppa(s, c, z);
}

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Sviluppatore, ImpostaSistema);
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::SviluppaSistema, SviluppaColonneDalMenu);

} // namespace numelio
