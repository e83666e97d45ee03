#pragma once
// The box-position conditions: the six numbers of a column in ascending order fill the boxes 1
// to 6, and sub-condition k ("1° Casella" to "6° Casella", slots 119 to 124, ValoriCasella rows
// 1 to 6) is the set of numbers allowed in box k. The profile of the window "Casella".

#include "conditions/EditoreValori.h"

#include <utility>

namespace numelio {

const ProfiloValori& ProfiloCasella();

// The numbers box k (1 to 6) can hold with the forecast: from its k-th smallest number to its
// (7 - k)-th largest, every number between counting as reachable.
std::pair<int, int> IntervalloCasella(const StatoProgramma& stato, int k);

} // namespace numelio
