#pragma once
// The 4 if 4 table of fifteen positions from two Steiner quadruple systems on fourteen points.
//
// Take a Steiner triple system on thirteen positions (every pair in exactly one triple) and
// two further positions a and b. A Steiner quadruple system on the thirteen and b whose blocks
// through b are the triples with b holds every three of those fourteen points once; so does one
// on the thirteen and a whose blocks through a are the triples with a. Each block of the first
// with a, and each of the second with b, is a row: the blocks through b and through a give the
// same rows, a + b + a triple, so the two systems give 65 + 65 + 26 rows. Every four positions
// holding a or b lie in one of them; so do the four positions of the thirteen that form a
// block of either system (its blocks that miss the point added). The other rows lie inside the
// thirteen and cover their remaining sets of four: they come from the cover-count annealing
// (RicercaConteggi.h), told that the blocks of the two systems need no row.
//
// The triple system is the cyclic one over Z13 (base triples 0 1 4 and 0 2 7) with its first
// Pasch configuration traded: it has 26 quadruple systems of that kind, and two of them share
// a single block, where the cyclic system's own share at least two. The blocks of each system
// that miss its added point are an exact cover of the triples outside it, all of them found by
// a depth-first search that branches on the triple with fewest blocks left; the pair taken is
// the first sharing fewest blocks. Everything but the annealing (and the large moves that may
// finish it, Riparazione.h) is fixed, and both count steps, so a seed and the counts of steps
// give the table again.

#include "RicercaCopertura.h"

#include <string>
#include <vector>

namespace numelio::tavole {

// Every Steiner quadruple system on the thirteen points 0..12 and a fourteenth whose blocks
// through the fourteenth are the given triples with it, each given by its other blocks: the
// exact covers of the triples of 0..12 outside `terne` by sets of four, in the order the
// search meets them.
std::vector<std::vector<Blocco>> QuadrupleSenzaPunto(const std::vector<Blocco>& terne);

// A Steiner triple system on 0..12: the cyclic one with one Pasch configuration traded.
std::vector<Blocco> TerneTredici();

// numelio-tabelle quadruple-o5 <codice> <righe> <file> [--passi N] [--seme n] [--conteggi L]
// [--ricottura T0]: the table of the code (O5N15F0G44V01) built as above, written with its
// chain; exit 1 when the annealing finds no rows for the rest within its steps.
int QuadrupleTabella(const std::vector<std::string>& argomenti);

} // namespace numelio::tavole
