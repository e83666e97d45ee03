#pragma once
// The comparison with the last winning columns, window "CondizUguVerticale": code 46 "Numeri
// Uguali" (the column's numbers drawn in the last K draws in play) and code 47 "Distanza di: +1
// Or -1" (its numbers next to one of them), one row each, against the marks NumeriUltimeUscite
// (conditions/UltimeUscite.h). The window also sets K, rebuilds the marks before each live
// development and on "OK", and measures its statistics on a range of the draws in play, in
// blocks.

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloConfronto();

} // namespace numelio
