#pragma once
// The sums of the digits of a column: "Somma Decine" (its six tens digits), "Somma Unità" (its
// six units digits) and "Somma Tot. Dec.+Uni." (both together), slots 128 to 130,
// ValoriDecineUnita rows 0 to 2, values 0 to 70, every one reachable whatever the forecast. The
// profile of the window "Somma Decine e Unità:", whose TipoCondizione is the list row itself.

#include "conditions/EditoreValori.h"

namespace numelio {

const ProfiloValori& ProfiloDecineUnita();

// Sum k (1 tens, 2 units, 3 both) of a column, as the development measures it.
int MisuraDecineUnita(Colonna numeri, int k);

} // namespace numelio
