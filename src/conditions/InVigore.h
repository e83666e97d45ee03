#pragma once
// When a condition takes part in a development: its slot is switched on (activation byte 1)
// and its table holds at least one value in its kind's range. A slot switched on with an
// empty table, or values with the slot off, leave it out. The run lists, the conditions
// overview, the right-click menus, the shortcuts of the driver and the reports all ask here.
//
// Whether a sub-condition "holds values" is one test with a range per use: the engines look at
// the kind's in-force range, the right-click menus and the overview at their own ranges (the
// overview passes over value 0 of a box, the menus over the remainders no divisor leaves), all
// given by the kind's row in conditions/TipiCondizione.h. The kinds whose values are ranges,
// filter columns or sets have a rule of their own per use.

#include "common/StatoFiltri.h"
#include "common/TabelleCondizioni.h"
#include "conditions/TipiCondizione.h"

#include <optional>

namespace numelio {

inline bool SlotAttivo(const TabelleCondizioni& t, int slot) {
    return t.AttivazioneCondiz[static_cast<size_t>(slot)] == 1;
}

enum class Uso : uint8_t {
    InVigore,  // the engines' rule
    Menu,      // a right-click entry, or the flip of a one-flag family
    MenuTutti, // the "all on" and "all off" entries
    Panoramica // the overview's colours
};

// Whether the sub-condition of `slot`, of kind `d`, holds values as `uso` looks at them. The
// filter columns are read only by the menu and the overview: `filtri` may be null otherwise.
bool HaValori(const TabelleCondizioni& t, const DescrizioneTipo& d, int slot, Uso uso,
              int NumeroMassimo, const StatoFiltri* filtri = nullptr);

// Switched on and holding values in its in-force range. The parity patterns hold values
// together: a value in any of their rows puts every pattern switched on in force.
bool SottocondizioneInVigore(const TabelleCondizioni& t, const DescrizioneTipo& d, int slot,
                             int NumeroMassimo);

// Whether the condition of `slot` (0 to 200) is in force; false for slots without a condition.
bool SlotInVigore(const TabelleCondizioni& t, int slot, int NumeroMassimo);

// The fixed numbers act as a condition without a slot: in force with at least one fixed number.
inline bool NumeriFissiInVigore(int NumeriFissi) {
    return NumeriFissi > 0;
}

struct CodiceTest {
    ListaTest lista;
    int codice;
};

// The list and code a slot's test has in the run lists; nullopt for slots without a test.
// Parity patterns 51..61 share the value-set code 3.
std::optional<CodiceTest> CodiceDelloSlot(int slot);

// Whether any condition at all is in force, the fixed numbers excluded: every slot is looked
// at with the same rule.
bool QualcheCondizioneInVigore(const TabelleCondizioni& t, int NumeroMassimo);

} // namespace numelio
