#pragma once
// The five-number base tables of the module MCinqueCinque that are given in full, follow a rule
// or are put together from other tables of the data folder: each family a data file and its
// builder.

#include "SeiComuni.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace numelio::tavole {

std::vector<std::pair<std::string, std::function<std::vector<TabellaRidotta>(const sei::Dati&)>>>
FamiglieCinque();

// The 132 rows of 1..22 (six base rows, each with its 22 shifts) with no two positions 11 apart,
// which hold every three positions without two such once: the 3 if 3 tables of 22 to 24 numbers
// rest on them.
sei::Righe SenzaOpposte();

// The 54 rows of the 3 if 4 tables of 24 and of 25 and 26 numbers that join two of a group of
// four with three of nine positions: the groups X and Y with the nine N, the group Z with the
// nine made of X, Y and one more position.
sei::Righe SchemaVentiquattro();
sei::Righe SchemaVenticinque();
// Every row of two of X or of Y and three of N: no searched row of those tables is one.
sei::Righe FuoriSchemaVentiquattro();
sei::Righe FuoriSchemaVenticinque();

} // namespace numelio::tavole
