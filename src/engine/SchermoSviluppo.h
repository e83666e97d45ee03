#pragma once
// What a development shows and switches in the windows while it runs: the commands it locks
// and unlocks, the notice "Condizioni Modificate:", the engine's and the reduction's counters
// and the end sound. The core calls it; the window layer implements it (a test records the
// calls). Every call has an empty default, so a front end without windows implements nothing.
//
// The driver runs on a worker thread: an implementation hands each call over to its window
// thread, in order, without waiting, except SulThreadFinestra, which runs its work on the
// window thread and returns when it is done.

#include "engine/Motore.h"
#include "engine/RiduzioneGaranzia.h"

#include <functional>

namespace numelio {

class SchermoSviluppo {
public:
    virtual ~SchermoSviluppo() = default;

    // The eleven top menus and the forecast window's commands locked for a run launched with
    // "Blocca"; the stop command shown, the statistical forecast hidden.
    virtual void BloccaComandi() {}
    // The unlock at the end of every run: ten top menus (not "A&nalizza sistema"), the
    // forecast window's commands, the stop command hidden.
    virtual void SbloccaComandi() {}
    // During every run, locked or not: the commands that would start a second development or
    // replace the system (the systems menu, the development menu) are off; SbloccaComandi
    // puts them back.
    virtual void ProteggiSistema() {}
    virtual void AbilitaBarra(bool /*si*/) {}
    // The forecast window's command that opens the condition statistics during a run.
    virtual void MostraStatisticheInCorso(bool /*si*/) {}
    // The commands that need columns: enabled after a completed run that holds columns,
    // disabled after a stopped or count-only run.
    virtual void AbilitaMenuSistema(bool /*si*/) {}
    // The forecast grid's frame, unless the user has locked the forecast.
    virtual void AbilitaPronostico() {}
    // "Col. Eliminate" back to "0" at the start of a run.
    virtual void AzzeraEliminate() {}
    virtual void MostraCondizioniModificate(bool /*si*/) {}
    virtual void AggiornaGrigliaCondizioni() {}
    virtual void SuonoFineCalcolo() {}
    virtual void InizioMotore(const InizioSviluppo& /*inizio*/) {}
    // The colour of "Col. ridotte" for a system taken from a built-in table, which no engine's
    // start colours: a reduction's (true) or the integral one's.
    virtual void ColoreRidotte(bool /*riduzione*/) {}
    virtual void AvanzamentoMotore(const ProgressoSviluppo& /*progresso*/) {}
    // The counters, the status text and the cost after the engine's run.
    virtual void FineMotore(const RisultatoSviluppo& /*risultato*/) {}
    virtual void AvanzamentoRiduzione(const QuadroRiduzione& /*quadro*/) {}
    virtual void RisultatiRiduzione(const RisultatoRiduzione& /*esito*/) {}

    // Runs `lavoro` where the program's state may be read and written whole (the window
    // thread) and waits for it: the snapshots and results of the engine and of the reduction,
    // the message form.
    virtual void SulThreadFinestra(const std::function<void()>& lavoro) { lavoro(); }
};

} // namespace numelio
