#pragma once
// When a condition takes part in a development: its slot is switched on (activation byte 1)
// and its table holds at least one value in the family's range. A slot switched on with an
// empty table, or values with the slot off, leave it out. Each family's rule is written once
// here; the run lists, the conditions overview, the shortcuts of the driver and the reports all
// ask these functions.
//
// The engines list what is in force as two lists of test codes: count-type tests and value-set
// tests. CodiceTest gives the list and code of each slot.

#include "common/TabelleCondizioni.h"

#include <optional>

namespace numelio {

inline bool SlotAttivo(const TabelleCondizioni& t, int slot) {
    return t.AttivazioneCondiz[slot] == 1;
}

// Families, each in force by the rule of its slot(s).
bool FiltriInVigore(const TabelleCondizioni& t);                             // slot 0
bool SchemiPariDispariHannoValori(const TabelleCondizioni& t);               // rows 51..61
bool SchemaPariDispariInVigore(const TabelleCondizioni& t, int k);           // slot 50 + k, k 1..11
bool ConteggioInVigore(const TabelleCondizioni& t, int codice);              // 1..50, 62..64
bool RestoInVigore(const TabelleCondizioni& t, int k);                       // slot 100 + k, k 0..7
bool CifraPosizioneInVigore(const TabelleCondizioni& t, int k);              // slot 88 + k, k 0..11
bool DecUniDiffInVigore(const TabelleCondizioni& t);                         // slot 79
bool RitardiVariInVigore(const TabelleCondizioni& t);                        // slot 78
bool AmbataInVigore(const TabelleCondizioni& t);                             // slot 141
bool RitardoAmbiInVigore(const TabelleCondizioni& t);                        // slot 142
bool PicchettoInVigore(const TabelleCondizioni& t);                          // slot 143
bool SommaInVigore(const TabelleCondizioni& t, int k);                       // slot 110 + k, k 1..4
bool DistanzaInVigore(const TabelleCondizioni& t, int k, int NumeroMassimo); // 114 + k, k 1..4
bool CasellaInVigore(const TabelleCondizioni& t, int k, int NumeroMassimo);  // 118 + k, k 1..6
bool BaricentroInVigore(const TabelleCondizioni& t, int k, int NumeroMassimo); // 124 + k, 1..3
bool DecineUnitaInVigore(const TabelleCondizioni& t, int k);   // slot 128 + k, k 0..2
bool NumeroCifreInVigore(const TabelleCondizioni& t);          // slot 110
bool PresenzaCifraInVigore(const TabelleCondizioni& t, int d); // slot 131 + d, d 0..9
bool DiffSommeInVigore(const TabelleCondizioni& t, int k);     // slot 108 + k, k 0..1
bool DistTraNumeriInVigore(const TabelleCondizioni& t, int k, int NumeroMassimo); // 144 + k

// Whether the condition of `slot` (0 to 200) is in force; false for slots without a condition.
bool SlotInVigore(const TabelleCondizioni& t, int slot, int NumeroMassimo);

// The fixed numbers act as a condition without a slot: in force with at least one fixed number.
inline bool NumeriFissiInVigore(int NumeriFissi) {
    return NumeriFissi > 0;
}

enum class ListaTest { Conteggio, Valori };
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
