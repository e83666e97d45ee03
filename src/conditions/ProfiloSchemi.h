#pragma once
// The odd/even position patterns of the window "CondizTre" ("Pari e dispari:"): eleven patterns
// (count codes 51 to 61, pattern k in slot 50 + k), each asking an even ("P") or odd ("D")
// number, or nothing ("-"), at each of the six positions of a column; a pattern's count on a
// column is the number of positions that agree. The window edits a working copy of the
// patterns, their counts, levels and activations, and compacts it (CompattaSchemi) before each
// live development and on "OK".

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloSchemi();

// The count of a pattern (positions [1..6]: 0 "D", 1 "P", 2 "-") over a column.
int MisuraSchema(const RigaSchema& schema, Colonna c);

} // namespace numelio
