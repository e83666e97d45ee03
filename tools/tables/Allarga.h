#pragma once
// Pair coverings brought up to a demanded row count without losing irredundancy. A design with
// fewer rows than a table must carry cannot simply take extra rows: an added row would hold no
// pair of its own. Instead one row is split in two: a row B with a pair {x, y} that another row
// also holds becomes B - x + u and B - y + w; between them they still hold every pair of B
// ({x, y} stays covered elsewhere), and each keeps pairs that only it holds.

#include "RicercaCopertura.h"

#include <vector>

namespace numelio::tavole {

// Row b with `via` given way to `dentro`, ascending.
Blocco Cambia(const Blocco& b, int via, int dentro);

// Row b for nn positions: those above nn give way to the lowest positions the row lacks.
Blocco EntroNn(Blocco b, int nn);

// For each row, how many of its pairs no other row holds (positions 1..nn).
std::vector<int> CoppieProprie(const std::vector<Blocco>& righe, int nn);

// Leaves out, one at a time and the first in row order each time, rows that hold no pair of
// their own.
void TogliSuperflue(std::vector<Blocco>& righe, int nn);

// Splits rows as above until `righe` has `conteggio` rows, every pair still covered, no two rows
// equal and every row with a pair of its own. The first split found in row order is taken, so
// the result depends on the rows alone. False when no split is left.
bool AllargaCopertura(std::vector<Blocco>& righe, int nn, int conteggio);

} // namespace numelio::tavole
