#pragma once
// The program's own worker steps of a development: the engine over the forecast, the
// reduction to a guarantee and the shuffle, each showing its progress through the
// development's SchermoSviluppo. They run on the driver's worker thread: the engine's start,
// its snapshot, its result and the shuffle (a few milliseconds at most) run on the window
// thread through SulThreadFinestra; the reduction still works on the state in place. The
// rework of a saved system and orthogonal development are not part of the program yet: those
// steps leave the system as it is.

#include "engine/SviluppaSistema.h"

#include <filesystem>

namespace numelio {

class CartellaProgramma;
class Messaggi;

class LavoriStandard : public LavoriSviluppo {
public:
    LavoriStandard(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                   SchermoSviluppo& schermo);

    void SviluppoS() override;
    // Not there yet: like the real steps, they clear the stop request as they start.
    void SvilRicalcolaSistema() override;
    void SwiluppoRid() override;
    void SviluppoOrtogonale() override;
    void MescolaLeColonne() override;

    // Worker threads of the engine (0 every core).
    int32_t Thread = 0;

private:
    void SviluppaColonne();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    SchermoSviluppo& schermo_;
};

} // namespace numelio
