#pragma once
// The checks that every built-in table must pass, whatever its family: the row count, rows of
// distinct ascending positions within 1..nn, distinct rows (or rows stored twice in a row, where
// the table says so), the declared order, the guarantee the table stands for, the further
// guarantees and the profile its header names, its sections, the guarantee of every code it
// serves over that code's own numbers and, where declared, that no row can be left out.
// The tests run it over every table in the data; the generator runs it on what it finds.
//
// Guarantees:
//   coppie        every pair of positions 1..nn lies in some row (and so every position)
//   copertura     every position 1..nn lies in some row
//   partizione    every position 1..3R lies in exactly one row (positions above 3R in none)
//   accoppiamento every position 1..2R lies in exactly one row of two
//   duedi3        any three positions 1..nn include two that lie in some row
//   KconM         any M positions of 1..nn meet some row in K of them (with volte=L in at
//                 least L rows, exactly L with esatte=1)
//
// "k with m" is decided without walking every m-set where it can be: a set of m positions
// fails exactly when none of its k-subsets lies in a row, so the search grows sets of positions
// whose k-subsets lie in no row and stops at the first one of m (for k = 2, a clique of m among
// the pairs in no row). Counts of rows, where a table asks for them, walk the m-sets with bit
// masks.

#include "reduced/tables/FormatoTabelle.h"

#include <string>
#include <vector>

namespace numelio {

// The faults found, each a readable sentence; empty when the table is sound. The row count is
// compared with `richieste` (a table marked `origine=incompleta` must carry more).
std::vector<std::string> VerificaTabella(const TabellaRidotta& t);

// Whether every m positions of 1..numeri meet some row in at least k of them (rows of positions
// 1..numeri). k of 3 and more needs numeri of 64 at most.
bool DaKconM(const std::vector<std::vector<int>>& righe, int numeri, int k, int m);

// How many rows meet each m-set of positions 1..numeri (64 at most) in k positions or more, the
// m-sets in colex order; with `sola`, for the m-sets with one such row, that row (else -1).
std::vector<int> RigheConK(const std::vector<std::vector<int>>& righe, int numeri, int k, int m,
                           std::vector<int>* sola = nullptr);

} // namespace numelio
