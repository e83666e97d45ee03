#pragma once
// The differences of sums: the numbers of a column in ascending order paired from the outside
// in (c1 + c6, c2 + c5, c3 + c4), and the smallest ("Somma Minima", slot 108) and largest
// ("Somma Massima", slot 109) of the three differences between these sums; ValoriDiffSomme rows
// 0 and 1, values 0 to 43, every one reachable. The profile of the window "Differenza tra
// Somme:", whose TipoCondizione is the list row itself; it has no bulk buttons.

#include "conditions/EditoreValori.h"

namespace numelio {

const ProfiloValori& ProfiloDiffSomme();

// Difference k (1 the smallest, 2 the largest) of a column, as the development measures it.
int MisuraDiffSomme(Colonna numeri, int k);

} // namespace numelio
