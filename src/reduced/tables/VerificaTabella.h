#pragma once
// The checks that every built-in table must pass, whatever its family: the row count, rows of
// distinct ascending positions within 1..nn, distinct rows, the declared order, the guarantee
// the table stands for and, where declared, that no row can be left out. The tests run it over
// every table in the data; the generator runs it on what it finds.
//
// Guarantees:
//   coppie        every pair of positions 1..nn lies in some row (and so every position)
//   copertura     every position 1..nn lies in some row
//   partizione    every position 1..3R lies in exactly one row (positions above 3R in none)
//   accoppiamento every position 1..2R lies in exactly one row of two
//   duedi3        any three positions 1..nn include two that lie in some row

#include "reduced/tables/FormatoTabelle.h"

#include <string>
#include <vector>

namespace numelio {

// The faults found, each a readable sentence; empty when the table is sound. The row count is
// compared with `richieste`.
std::vector<std::string> VerificaTabella(const TabellaRidotta& t);

} // namespace numelio
