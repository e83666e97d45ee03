#pragma once
// The remainder conditions of the window "CondResti" ("Resti"): for each divisor k from 2 to 9
// (slot 98 + k, row k - 2 of ValoriResti) the remainders of a column's sum divided by k that a
// column may leave, with one recovery level per divisor (LivelloCondiz of its slot). The cells
// of the remainders that the divisor cannot leave are dead.

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloResti();

} // namespace numelio
