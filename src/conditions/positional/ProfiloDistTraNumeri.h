#pragma once
// The distances between numbers: with the numbers of a column in ascending order, the distance
// of positions i < j is the j-th number less the i-th. Each of the fifteen pairs of positions
// ("dal 1 al 2" to "dal 5 al 6", slots 145 to 159, ValoriDistTraNumeri rows 1 to 15) is a
// sub-condition of its own, with the values 0 to 49, every one reachable. The profile of the
// window "Distanza Tra Numeri".

#include "conditions/EditoreValori.h"

namespace numelio {

const ProfiloValori& ProfiloDistTraNumeri();

} // namespace numelio
