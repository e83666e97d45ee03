#pragma once
// The five-number 3 if 3 table of 21 positions, built on the points of PG(3, 2): positions 1 to
// 15 are the nonzero vectors of four bits, and three of them lie on a line when their
// exclusive-or is zero (a zero triple, 35 in all). Positions 16 to 21 stand apart.
//
// - 42 rows of five points of 1..15 with zero exclusive-or and no zero triple (five points in
//   general position) hold every other triple of 1..15 exactly once: an exact cover of those
//   420 triples, found by a plain backtracking search over the 168 such sets.
// - The 35 lines split into seven spreads (five lines that part 1..15), an exact cover of the
//   lines by the 56 spreads. Spread i goes with a split of 16..21 into three pairs: five splits
//   of a one-factorisation of the six points and two more, so every pair of 16..21 is in one.
//   Each line of the spread, with each pair of its split, is a row: 105 rows, which hold every
//   triple with two points of 1..15 once per line, and every point of 1..15 with every pair.
// - Four rows hold the triples inside 16..21: "1617181920", "1617181921", "1617182021" and,
//   last, "1 2 192021".

#include "SeiComuni.h"

namespace numelio::tavole {

// The 151 rows in their stored order: four ascending runs (the 42 rows inside 1..15 with the
// first 36 line rows, the next 38 line rows, the three rows inside 16..21, the last 31 line
// rows) and "1 2 192021".
sei::Righe RigheTerneZero();

} // namespace numelio::tavole
