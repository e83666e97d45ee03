#pragma once
// "Nati stanchi": the count values that the developed system holds far more often than the
// draws in play did. After a development the window lists the values of 37 count measures with
// the number of developed columns that took each one, set against how the measure fell over
// the draws in play; the player removes the values one by one, and each removal switches the
// measure's count condition on with that value no longer allowed.
//
// The measures are a table of data, one row each: the measure's number (1 to 30 and 34 to 40;
// it is also the row of DistribConteggi that holds how many developed columns took each
// value), its name as the window shows it, the slot of its count condition, and the highest
// value a removal marks allowed when that condition was not in force (the runs of two, three
// and four consecutive numbers cannot reach 6). The value a drawn column takes is the kind's
// own measure of that slot (conditions/TipiCondizione.h), so the draws are measured exactly as
// the development's tally measured the columns.

#include "common/Messaggi.h"
#include "common/TabelleCondizioni.h"
#include "conditions/ColonnaMisurata.h"

#include <array>
#include <cstdint>

namespace numelio {

struct MisuraNatiStanchi {
    int8_t numero;
    const char* nome;
    int16_t slot;
    int8_t ultimoConsentito;
};

inline constexpr int NumeroMisureNatiStanchi = 37;

// In ascending measure number, the order of every pass, of the ranking and of the sort by
// measure.
inline constexpr std::array<MisuraNatiStanchi, NumeroMisureNatiStanchi> MisureNatiStanchi = {{
    {1, "Pari", 1, 6},
    {2, "Pari consecutivi", 2, 6},
    {3, "Dispari", 3, 6},
    {4, "Dispari consecutivi", 4, 6},
    {5, "Consecutivi 4", 5, 6},
    {6, "Consecutivi 3", 6, 6},
    {7, "Consecutivi 2", 7, 6},
    {8, "Consecutivi 2 Pn", 8, 6},
    {9, "Simmetrie totali", 9, 6},
    {10, "Simmetrie dirette", 10, 6},
    {11, "Simmetrie inverse", 11, 6},
    {12, "Gemelli", 12, 6},
    {13, "Ponte", 13, 6},
    {14, "Ponte Passo n", 14, 6},
    {15, "Interruzioni", 15, 6},
    {16, "Interruzioni pari", 16, 6},
    {17, "Interruzioni dispari", 17, 6},
    {18, "Interruzioni consec.", 18, 6},
    {19, "Distanze pari", 19, 6},
    {20, "Distanze dispari", 20, 6},
    {21, "Gruppi pari", 21, 6},
    {22, "Gruppi dispari", 22, 6},
    {23, "Vortice diretto", 34, 6},
    {24, "Bracci diretto", 35, 6},
    {25, "Vortice inverso", 36, 6},
    {26, "Bracci inverso", 37, 6},
    {27, "Sequenze uno", 38, 6},
    {28, "Sequenze due", 39, 4},
    {29, "Sequenze tre", 40, 2},
    {30, "Sequenze quatro", 41, 2},
    {34, "Decine Differenti", 45, 6},
    {35, "Confr. col. Vin", 46, 6},
    {36, "Confr.Con.Vin.-1 +1", 47, 6},
    {37, "Consec.Pron.MMMM", 48, 6},
    {38, "Consec.Pron.MMM", 49, 6},
    {39, "Consec.Pron.MM", 50, 6},
    {40, "Unità Differenti", 62, 6},
}};

namespace dettaglio {
// The slot of measure k: k itself up to 22, k + 11 from 23 to 39, 62 for 40.
constexpr bool SlotInRegola() {
    int precedente = 0;
    for (const MisuraNatiStanchi& m : MisureNatiStanchi) {
        const int k = m.numero;
        const int atteso = k <= 22 ? k : k <= 39 ? k + 11 : k == 40 ? 62 : -1;
        if (m.slot != atteso || k <= precedente || (k >= 31 && k <= 33)) return false;
        if (m.ultimoConsentito < 0 || m.ultimoConsentito > 6) return false;
        precedente = k;
    }
    return true;
}
} // namespace dettaglio
static_assert(dettaglio::SlotInRegola(), "the measures follow their numbers and slots");

// The row of measure number k; nullptr for a number that is no measure.
const MisuraNatiStanchi* MisuraDelNumero(int numero);

// The value (0 to 6) that a measured column takes for the measure.
int ValutaMisura(const MisuraNatiStanchi& misura, const ColonnaMisurata& colonna);

// Removes value v of measure k from the development: the measure's count condition is switched
// on with v not allowed. When the condition was not in force (switched off, or on with no
// value in its table), every other value up to the measure's highest allowed one is marked
// allowed first, so that only v goes; the cells above keep what they held, and the levels are
// not touched. False, and nothing changes, for a k that is no measure or a v outside 0 to 6.
bool TogliValoreCondizione(TabelleCondizioni& t, int numero, int valore);

// The values are those of a conditioned development: outside a rework, a system whose last
// development did not complete, or one developed orthogonally or by a difference between
// columns, has none to show, and the window gives this notice (mode 113) instead of opening.
struct StatoProgramma;
bool SistemaNonSviluppato(const StatoProgramma& stato);
inline constexpr const char* TitoloNonSviluppato = "Sistema non Sviluppato";
inline const RigheAvviso RigheNonSviluppato = {
    "Sistema non sviluppato.", "Per avere queste statistiche, il sistema",
    "deve essere un sistema condizionato, e non un sistema",
    "Ortogonale, o differenza tra colonne"};

} // namespace numelio
