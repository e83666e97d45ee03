#pragma once
// The program's own worker steps of a development: the column development (the ready-made
// system, the built-in table through the conditions, the engine over the forecast), the
// reduction to a guarantee, orthogonal development with nothing in force and the shuffle, each
// showing its progress through the development's SchermoSviluppo. They run on the driver's
// worker thread: the starts, snapshots, lookups and results, and the shuffle (a few
// milliseconds at most), run on the window thread through SulThreadFinestra; the runs
// themselves touch only the column store, the working files and what they report. The rework
// of a saved system is not part of the program yet: that step leaves the system as it is and
// says so, as the window where it is chosen does.

#include "common/Messaggi.h"
#include "engine/Motore.h"
#include "engine/SviluppaSistema.h"
#include "reduced/ApriRidProgramma.h"

#include <filesystem>

namespace numelio {

class CartellaProgramma;
class FonteTabelle;
class Messaggi;

// The notice of the mode not built yet (mode 113, one "OK"): when it is chosen and when a
// development meets it.
inline constexpr const char* TitoloRielaborazioneMancante = "Rielabora Sistema:";
RigheAvviso AvvisoRielaborazioneMancante();

class LavoriStandard : public LavoriSviluppo {
public:
    LavoriStandard(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                   SchermoSviluppo& schermo);

    void SviluppoS() override;
    // Not there yet: like the real step, it clears the stop request as it starts, and it tells
    // the player that the system was left as it was.
    void SvilRicalcolaSistema() override;
    void SwiluppoRid() override;
    void SviluppoOrtogonale() override;
    void MescolaLeColonne() override;

    // Worker threads of the engine (0 every core).
    int32_t Thread = 0;
    // The built-in tables the lookups ask; nullptr: the program's own.
    const FonteTabelle* Tabelle = nullptr;

private:
    void SviluppaColonne(int64_t iniziali);
    AmbienteRidotti Ambiente() const;
    // The end of a development the engine did not run: the columns in rows 1 to
    // c.ColonneInMemoria of the store, or, `interrotto`, an empty system. `daTabella`: the
    // columns are a built-in table's, whose statistics are gathered and whose colour shows.
    void Concludi(const ContatoriSviluppo& c, bool interrotto, bool daTabella);
    void MostraManomesso();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    SchermoSviluppo& schermo_;
};

} // namespace numelio
