#pragma once
// The count measures of a six-number column, by the count code they belong to: the 28 measures
// of the master table "Condizioni" (codes 1 to 22, 45, 48 to 50, 63 and 64), the vortex walks
// and the runs by length (34 to 41), the different units (62) and the total of different tens
// and units (79). Each is a whole number, 0 to 6 (0 to 12 for code 79), read off the engine's
// measures (common/MisureColonna.h), so the editors' statistics count exactly what the
// development tests: "Ponte Passo n" (14) is the first, third, fifth... bridge of each chain of
// bridges wherever it is counted.
//
// The master table maps its 28 rows to codes with CodiceRiga: rows 1 to 22 are the codes 1 to
// 22, rows 23 to 28 the codes 45, 48, 49, 50, 63 and 64.

#include "common/MisureColonna.h"
#include "conditions/EditoreConteggi.h"

#include <array>
#include <cstdint>

namespace numelio {

struct StatoProgramma;

// The place of each number in the forecast, as the codes 48 to 50 read it: 6 for the lowest
// number of the forecast, 7 for the next..., 0 for a number outside it.
std::array<int32_t, 91> RanghiPronostico(const StatoProgramma& stato);

// The measure of count code `codice` over a column; 0 for a code that has none here.
int CalcolaMisuraConteggio(int codice, Colonna c, const std::array<int32_t, 91>& ranghi);

// The measure of the code in row r's slot, under the forecast of the state: the `misura` of the
// profiles whose rows are plain count codes.
MisuraRiga MisuraDellaRiga(const StatoProgramma& stato, const EditoreConteggi& editore, int riga);

inline constexpr int RigheCondizioniUno = 28;
// The code of row `riga` (1 to 28) of the master table; 0 outside.
int CodiceRiga(int riga);

} // namespace numelio
