#pragma once
// The centre of gravity of a column: "Baricentro Totale" (the integer part of the mean of its
// six numbers), "Baricentro Pari" and "Baricentro Dispari" (the same over its even or odd
// numbers, 0 when it has none), slots 125 to 127, ValoriBaricentro rows 1 to 3, values 0 to 49.
// The profile of the window "Baricentro".

#include "conditions/EditoreValori.h"

#include <utility>

namespace numelio {

const ProfiloValori& ProfiloBaricentro();

// Centre k (1 to 3) of a column, as the development measures it.
int MisuraBaricentro(Colonna numeri, int k);

// The values of centre k a column of the forecast can reach: the total from the centre of its
// six smallest numbers to that of its six largest; the even (odd) one from 0 to its largest
// even (odd) number, nothing when it has none.
std::pair<int, int> IntervalloBaricentro(const StatoProgramma& stato, int k);

} // namespace numelio
