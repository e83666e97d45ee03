#pragma once
// The columns of an applied reduced system: the positions of a looked-up system (its fixed
// positions first, ApriRidProgramma.h) become the forecast's numbers by the relabelling of
// EtichetteRidotto.h, positions 1 to f the fixed numbers, and every column is sorted. A system
// of one row is the forecast's own column: its fixed numbers, then its played numbers in
// ascending order, up to six.
//
// A position that cannot have a number (a system that needs more numbers than the forecast
// has, a row that is not six positions) fails the whole system: the caller shows
// "Ridotto manomesso:" once and keeps nothing of it.

#include "reduced/ApriRidProgramma.h"
#include "reduced/EtichetteRidotto.h"

#include <array>
#include <cstdint>
#include <vector>

namespace numelio {

// False when the system cannot be placed on the forecast; `colonne` is then empty.
bool CostruisciRidotto(const RidottoTrovato& ridotto,
                       const std::array<int32_t, 91>& NumeriPronostico, int32_t NumeroMassimo,
                       std::vector<ColonnaSei>& colonne);

} // namespace numelio
