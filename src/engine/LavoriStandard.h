#pragma once
// The program's own worker steps of a development: the engine over the forecast, the
// reduction to a guarantee and the shuffle, each showing its progress through the
// development's SchermoSviluppo. They run on the driver's worker thread: the start, snapshot
// and result of the engine and of the reduction, and the shuffle (a few milliseconds at most),
// run on the window thread through SulThreadFinestra; the runs themselves touch only the column
// store, the working files and what they report. The rework of a saved system and orthogonal
// development are not part of the program yet: those steps leave the system as it is and say
// so, as the windows where those modes are chosen do.

#include "common/Messaggi.h"
#include "engine/SviluppaSistema.h"

#include <filesystem>

namespace numelio {

class CartellaProgramma;
class Messaggi;

// The notices of the two modes not built yet (mode 113, one "OK"): when they are chosen and
// when a development meets them.
inline constexpr const char* TitoloOrtogonaleMancante = "Sviluppo Ortogonale:";
RigheAvviso AvvisoOrtogonaleMancante();
inline constexpr const char* TitoloRielaborazioneMancante = "Rielabora Sistema:";
RigheAvviso AvvisoRielaborazioneMancante();

class LavoriStandard : public LavoriSviluppo {
public:
    LavoriStandard(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                   SchermoSviluppo& schermo);

    void SviluppoS() override;
    // Not there yet: like the real steps, they clear the stop request as they start, and they
    // tell the player that the system was left as it was.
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
