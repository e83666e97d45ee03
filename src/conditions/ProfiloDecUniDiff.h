#pragma once
// The tens plus units editor, window "ConDecPiuUniDiff" ("Decine + Unita Differenti"): three
// conditions side by side, the different tens (code 45, counts 0 to 6), the different units
// (code 62, counts 0 to 6) and their total (code 79, 0 to 12, on ValoriDecUniDiff and
// LivelliDecUniDiff). Each is tested on its own: the total is never derived from the other two.
// It asks nothing about a recovery without a level, and it develops live in an orthogonal mode
// too.

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloDecUniDiff();

// The levels of the three rows: the shared count table for 45 and 62 (values 0 to 6), the
// table of the total for 79 (0 to 12); a value past a row's end reads 0 and writes nothing.
int32_t LivelloDecUniDiff(const TabelleCondizioni& t, int slot, int v);
void ImpostaLivelloDecUniDiff(TabelleCondizioni& t, int slot, int v, int32_t livello);

} // namespace numelio
