#pragma once
// The master table "Condizioni" (window "Sequele1", the command "Condizioni uno"): 28 count
// measures in one grid, one row each (CodiceRiga gives their codes), seven counts per row with a
// level beside each, and an activation column that the window keeps to itself ("Attivo",
// "Disattivo"; after a toggle "Attiva", "Disattiva") until "OK" or a live development writes
// it. Its statistics always show the current row's measure, and leave the row's number in
// TipoCondizione.

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloCondizioniUno();

// The names of the 28 rows, top to bottom.
extern const std::array<const char*, 28> NomiCondizioniUno;

} // namespace numelio
