#pragma once
// The standard designs the six-number tables are built on, each built once from its rule, and
// the exact-cover search that completes a design from part of it. Positions are numbered from
// 1; a design's rows are sets of positions in ascending order.

#include <vector>

namespace numelio::tavole {

using RigheDisegno = std::vector<std::vector<int>>;

// Exact cover: chooses candidates (each a list of columns 0..colonne-1) so that every column
// below `primarie` is covered exactly once and every other at most once. The first solution in
// the order of the candidates, as indexes; empty when there is none. `fissi` are taken first.
std::vector<int> CoperturaEsatta(int colonne, int primarie,
                                 const std::vector<std::vector<int>>& candidati,
                                 const std::vector<int>& fissi = {});

// The projective plane of order 3 on 1..13: the translates of {0, 1, 3, 9} modulo 13.
RigheDisegno PianoDiOrdine3();

// The affine plane of order 3 on 1..9 in four classes of three lines.
RigheDisegno PianoAffine3();

// The projective plane of order 4 on positions 2..22 laid out by groups of four, and the
// Steiner system S(3,6,22) on 1..22 built on it (its lines with 1, then one family of 56
// hyperovals), in ascending order.
RigheDisegno PianoDiOrdine4APosto();
RigheDisegno Steiner322();

// Every set of six points of a plane of order 4 no three on one line.
RigheDisegno IperOvali(const RigheDisegno& linee, int punti);

// S(5,6,12) on 1..12: the images of {1, 2, 4, 5, 6, 10} (points 0..10 and infinity as 12,
// the quadratic residues of 11 and 0) under PSL(2,11), ascending.
RigheDisegno Steiner5612();

// The Steiner quadruple system on 1..10 (any three points in exactly one of its 30 quadruples),
// the first in the search order.
RigheDisegno Quadruple10();

// The projective space of order 2 in three dimensions, as its 70 six-sets of two disjoint lines
// in the make-up of the Fano planes on seven symbols (rows ascending).
RigheDisegno Spazio32SeiInsiemi();

// The cyclic S(3,6,26) on 1..26 from five base rows, ascending.
RigheDisegno Steiner326();

// The circles of the inversive plane of order 5 on a grid of 25 points and one more point,
// numbered by `numeri` (grid point (x, y) -> numeri[5y + x], the extra point -> numeri[25]).
RigheDisegno PianoInversivo5(const std::vector<int>& numeri);

} // namespace numelio::tavole
