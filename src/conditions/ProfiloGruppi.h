#pragma once
// The group conditions of the window "CondizSequenze": five groups of three or four count codes,
// one sub-condition shown at a time: the consecutive numbers (5 to 8), the parity symmetries
// (9 to 11), the parity interruptions (15 to 18), the runs of consecutive numbers by length
// (38 to 41) and the numbers at successive places of the forecast (48 to 50).

#include "conditions/EditoreConteggi.h"

#include <array>

namespace numelio {

const ProfiloConteggi& ProfiloGruppi();

// The group of a code, with that code current; any other code opens the first group.
GruppoConteggi GruppoSequenze(int TipoCondizione);

// The place of each number in the forecast, as the codes 48 to 50 read it: 6 for the lowest
// number of the forecast, 7 for the next..., 0 for a number outside it.
std::array<int32_t, 91> RanghiPronostico(const StatoProgramma& stato);

// The measure of a group code over a column; 0 for any other code.
int MisuraGruppo(int codice, Colonna c, const std::array<int32_t, 91>& ranghi);

} // namespace numelio
