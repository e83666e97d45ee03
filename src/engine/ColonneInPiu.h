#pragma once
// Redundant columns of an orthogonal development. An orthogonal mode of guarantee g on k
// numbers asks that every k numbers of an accepted column have g of them together in some
// column of the system; a stored column covers a set of k numbers when it holds more than
// `SogliaCopertura` (g - 1) of them. In the modes 1 to 4 (g = k = 5, 4, 3, 2) the end of a
// development takes out of the store every column whose k-subsets are all covered by the
// other stored columns still in use, from the last row to the first, so that a column taken
// out no longer covers the ones examined after it, and then closes the gaps by moving the last
// stored column into each.
//
// The coverage and redundancy tests below are the plain scans of the store, a subset at a time,
// every row counted: the yardstick that the faster forms are held to. The development answers
// coverage through its index of the store (ColonneAccettate), and the removal pass does
// without the scans altogether: with g = k a
// column covers a k-subset exactly when it holds it whole, so the pass keeps, for each
// k-subset, how many live stored columns hold it. A column is redundant when every one of its
// k-subsets is held by two or more (itself and another), and taking it out lowers the counts of
// its subsets. The columns kept, and their order after the compaction, are those of the scans.
//
// Only the store is searched: columns that went to the working file past the store's capacity
// neither cover nor are taken out, so the pass only ever removes columns that stored ones cover.

#include "common/MemoriaColonne.h"
#include "engine/Motore.h"

#include <cstdint>
#include <functional>

namespace numelio {

// Coverage test (k = 5, 4, 3 or 2, by the mode): true when every k-subset of `colonna` (six
// numbers, taken by position) has more than `soglia` of its numbers in one of the rows 1 to N
// of the store.
bool ColonnaCoperta(int k, int32_t soglia, const MemoriaColonne& memoria, int64_t N,
                    const uint8_t* colonna);

// Redundancy test of stored column A (its six numbers in `colonna`): the coverage test against
// the rows 1 to ColonneInMemoria other than A whose first entry is not 0 (0 marks a column
// taken out).
bool ColonnaInPiu(int k, int32_t soglia, const MemoriaColonne& memoria, int64_t ColonneInMemoria,
                  int64_t A, const uint8_t* colonna);

// How often the removal pass reports progress: after every `intervallo` + 1 columns examined,
// 50 while the store holds at most 10,000 columns at the start, else 10.
int IntervalloColonneInPiu(int64_t ColonneInMemoria);

struct AmbienteColonneInPiu {
    std::function<void()> Aggiorna; // a progress step with the counters at hand
    std::function<bool()> StopRichiesto;
};

// The removal pass over rows 1 to c.ColonneInMemoria of the store (six distinct ascending
// numbers each). Asks for the stop once at its start; sets c.ColonneEsaminate to the columns in
// the store when it is 0; outside the modes 1 to 4 it changes nothing else. Otherwise it marks
// the redundant columns (first entry 0) from the last row to the first, lowering c.ColonneFinali
// for each, with a progress step and a stop test at its interval; then compacts the store and
// sets c.ColonneFinali to the columns left, those of the store plus the `ColonneNelFile` lines
// of the working file. Returns false after a stop: the store is then left marked and not
// compacted, c.ColonneInMemoria as it was.
bool EliminaColonneInPiu(int32_t ModoOrtogonale, MemoriaColonne& memoria, ContatoriSviluppo& c,
                         int64_t ColonneNelFile, const AmbienteColonneInPiu& ambiente);

} // namespace numelio
