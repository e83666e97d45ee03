/*
 * Runs one whole development: claims the run, develops, reduces and shuffles the columns as the
 * options ask, then restores the windows and reports the outcome. SviluppoInCorso is held from the
 * first block to the last and keeps a second call out. The steps come from the caller's
 * LavoriSviluppo and run on the calling thread, while the options that select them are read
 * through SulThreadFinestra. A step that fails with a standard exception does not end the
 * sequence, so the final block is still reached.
 */
#include "engine/SviluppaSistema.h"

#include "common/StatoProgramma.h"
#include "conditions/InVigore.h"
#include "engine/Motore.h"

#include <exception>
#include <optional>

namespace numelio {

namespace {

// A failing step must not keep the later ones, the unlock above all, from running.
template <class F> void Passo(StatoProgramma& s, F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // The failure is recorded as a stop request, so riduci then skips the reduction.
        s.InterrompiCalcolo = true;
    }
}

} // namespace

bool CondizioniOQuadriInVigore(const StatoProgramma& s) {
    if (QualcheCondizioneInVigore(s.Condizioni, s.NumeroMassimo)) return true;
    for (int q = 0; q <= 20; ++q)
        if (s.QuadroAttivo[static_cast<size_t>(q)] > 0) return true;
    return false;
}

EsitoCalcolo SviluppaSistema(StatoProgramma& s, SchermoSviluppo& schermo, LavoriSviluppo& lavori) {
    // The driver runs on a worker thread while the windows read and change the state: every
    // read and write of it happens on the window thread, in the driver's order, and only the
    // steps' own work (and the atomic stop request) runs here.
    struct Avvio {
        std::optional<EsitoCalcolo> esito; // set when nothing runs
        bool ortogonale = false, rielabora = false, statistiche = false, condizioni = false;
    } avvio;
    schermo.SulThreadFinestra([&] {
        if (s.SviluppoInCorso) {
            avvio.esito = EsitoCalcolo::Rifiutato;
            return;
        }
        s.SviluppoInCorso = true;
        s.LarghezzaAvanzamento = LarghezzaAvanzamentoDi(s.FinestraCalcolo);
        if (!SeiNumeriInGioco(s)) {
            // Released again on this early exit; otherwise later calls would be answered with
            // Rifiutato.
            s.SviluppoInCorso = false;
            avvio.esito = EsitoCalcolo::PochiNumeri;
            return;
        }

        schermo.AzzeraEliminate();
        if (s.TestoScambio == "Blocca") schermo.BloccaComandi();
        schermo.ProteggiSistema();
        s.CondizModificate = false;
        schermo.MostraCondizioniModificate(false);
        schermo.AbilitaBarra(false);

        // Read once here, so an option changed in a window during the run does not switch the path
        // taken.
        avvio.ortogonale = s.ModoOrtogonale > 0;
        avvio.rielabora = s.ModoRielaborazione != 0;
        avvio.statistiche = OpzioniDelCalcolo(s) == 1 || OpzioniDelCalcolo(s) == 3;
        avvio.condizioni = CondizioniOQuadriInVigore(s);
    });
    // The returns above leave only the lambda; this one ends the function.
    if (avvio.esito) return *avvio.esito;

    auto riduci = [&] {
        bool riduzione = false;
        schermo.SulThreadFinestra([&] {
            // Judged after the development, so a stop or failure in it cancels the reduction.
            // Coverage 80 with option 2 is reduced; with option 1, or at coverage 100, it is not.
            riduzione = s.CoperturaSistema < 100 && s.OpzioneGaranzia > 1 && !s.InterrompiCalcolo;
        });
        if (riduzione) Passo(s, [&] { lavori.SwiluppoRid(); });
    };
    if (!avvio.ortogonale) {
        if (avvio.rielabora) {
            Passo(s, [&] { lavori.SvilRicalcolaSistema(); });
            riduci();
        } else {
            if (avvio.statistiche) schermo.MostraStatisticheInCorso(true);
            Passo(s, [&] { lavori.SviluppoS(); });
            riduci();
            schermo.MostraStatisticheInCorso(false);
        }
    } else {
        // With conditions in force the orthogonal mode also goes through SviluppoS; neither path
        // calls riduci.
        if (!avvio.condizioni)
            Passo(s, [&] { lavori.SviluppoOrtogonale(); });
        else
            Passo(s, [&] { lavori.SviluppoS(); });
    }
    bool mescola = false;
    schermo.SulThreadFinestra([&] { mescola = s.MescolaColonne == 1; });
    if (mescola) Passo(s, [&] { lavori.MescolaLeColonne(); });

    bool interrotto = false;
    schermo.SulThreadFinestra([&] {
        // Taken once, so the stored flag, the menus and the returned result agree even if a stop
        // request arrives later.
        interrotto = s.InterrompiCalcolo;
        s.UltimoSviluppoInterrotto = interrotto;
        s.SviluppoInCorso = false;
        s.FinestraCalcolo = 0;
        // A completed run with no columns in memory leaves the menu as it was.
        if (s.ModoSoloCalcolo != 0 || interrotto)
            schermo.AbilitaMenuSistema(false);
        else if (s.ColonneInMemoria >= 1)
            schermo.AbilitaMenuSistema(true);
        schermo.SbloccaComandi();
        schermo.AbilitaBarra(true);
        if (s.ModoRielaborazione == 0) schermo.AbilitaPronostico();
        if (s.AvvisoFineCalcolo == 1) schermo.SuonoFineCalcolo();
    });
    return interrotto ? EsitoCalcolo::Interrotto : EsitoCalcolo::Completato;
}

} // namespace numelio
