#pragma once
// The development driver: the one routine every window calls to develop the current system.
// It checks that the forecast holds at least six numbers, locks the commands, runs the worker
// steps in their order (the rework or the column development, the reduction to a guarantee,
// or orthogonal development, then the shuffle), and unlocks the commands, whatever happened
// on the way. It refuses to start while another development runs.
//
// Which workers run, after the six-number check:
//   orthogonal mode 0, rework:       the rework, then the reduction
//   orthogonal mode 0, no rework:    the column development, then the reduction
//   orthogonal mode, no condition:   orthogonal development
//   orthogonal mode, conditions:     the column development
// The reduction runs only with a coverage below 100, a guarantee (OpzioneGaranzia above 1)
// and a run that was not stopped; the shuffle follows in every case when it is chosen.
//
// The driver runs on a worker thread: it reads and writes the program's state only inside
// SchermoSviluppo::SulThreadFinestra, so the windows never see it half-changed. Only the stop
// request (atomic) is read on the worker thread.
//
// The caller sets FinestraCalcolo to its window's code, and TestoScambio to "Blocca" when the
// main menus and the forecast window's commands must be locked for the run.

#include "engine/SchermoSviluppo.h"

namespace numelio {

struct StatoProgramma;

// The worker steps, as the driver calls them.
class LavoriSviluppo {
public:
    virtual ~LavoriSviluppo() = default;
    virtual void SviluppoS() = 0;            // the column development, with its shortcuts
    virtual void SvilRicalcolaSistema() = 0; // the rework of the current columns
    virtual void SwiluppoRid() = 0;          // the reduction to a guarantee
    virtual void SviluppoOrtogonale() = 0;   // orthogonal development
    virtual void MescolaLeColonne() = 0;
};

enum class EsitoCalcolo {
    Rifiutato,   // a development was already running
    PochiNumeri, // fewer than six numbers played or fixed: nothing was done
    Completato,
    Interrotto, // stopped, or ended by a failure
};

EsitoCalcolo SviluppaSistema(StatoProgramma& stato, SchermoSviluppo& schermo,
                             LavoriSviluppo& lavori);

// Whether any condition or AND/OR board is in force, by the same rule as the run lists: every
// slot is looked at.
bool CondizioniOQuadriInVigore(const StatoProgramma& stato);

} // namespace numelio
