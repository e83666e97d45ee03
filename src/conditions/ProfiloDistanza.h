#pragma once
// The distance conditions, on the numbers of a column in ascending order c1 < ... < c6 and its
// five neighbour distances: "Distanza estrema" (c6 - c1), "Distanza minima" and "Distanza
// massima" (the smallest and the largest neighbour distance) and "Distanza Media" ((c6 - c1) / 5
// to the nearest whole number), slots 115 to 118, ValoriDistanza rows 1 to 4. The profile of
// the window "Distanza".

#include "conditions/EditoreValori.h"

#include <utility>

namespace numelio {

const ProfiloValori& ProfiloDistanza();

// Distance k (1 to 4) of a column, as the development measures it.
int MisuraDistanza(Colonna numeri, int k);

// The values of distance k that a column of the forecast can reach, a1 < ... < an being the
// forecast numbers: the extreme distance 1 to an - a1; the minimum from the smallest gap between
// neighbouring forecast numbers to (an - a1) / 5 rounded, plus 1; the maximum 1 to the widest
// gap a column can have; the mean 1 to (an - a1) / 5 rounded.
std::pair<int, int> IntervalloDistanza(const StatoProgramma& stato, int k);

} // namespace numelio
