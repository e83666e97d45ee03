#pragma once
// The group conditions of the window "CondizSequenze": five groups of three or four count codes,
// one sub-condition shown at a time: the consecutive numbers (5 to 8), the parity symmetries
// (9 to 11), the parity interruptions (15 to 18), the runs of consecutive numbers by length
// (38 to 41) and the numbers at successive places of the forecast (48 to 50).

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloGruppi();

// The group of a code, with that code current; any other code opens the first group.
GruppoConteggi GruppoSequenze(int TipoCondizione);

} // namespace numelio
