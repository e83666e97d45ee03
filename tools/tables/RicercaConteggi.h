#pragma once
// Cover-count annealing for tables of "k if m" guarantees: the step that finds coverings near
// their lower bound where a tabu search that weighs every move stalls a few sets short.
//
// Each m-set keeps the count of rows that meet it in k of its positions. A step draws one m-set
// that lacks rows, one row that meets it in k - 1 positions and one of the row's points outside
// it, and weighs only that move: the row trades the point for the m-set's missing one. The
// m-sets whose count changes are exactly x + A + E, which the row loses, and y + A + E, which
// it gains (A any k - 1 of the row's other points, E any m - k points outside the row and y),
// so the weighing walks a handful of sets. The move is made when it costs nothing, or with the
// chance exp(-rise / temperature); the temperature falls by one in a hundred every
// `lunghezza` x rows steps and, once cold, starts again from the table of the moment. With the
// rows per position bounded, one step in four (while a position is out of its range) moves that
// position out of a row or into one instead. Fixed rows count but never move, and a moved row
// must stay within the bounds of order and differ from every other row.
//
// The schedule hangs on the step alone, never on how many steps are allowed, so a run stopped
// at the step that found its table comes out the same when replayed with that count.

#include "RicercaGaranzie.h"

namespace numelio::tavole {

// The search of `richiesta` (no orbit search); `lunghezza` sets the steps at each temperature,
// `richiesta.temperatura` the starting one (0: 1.0).
EsitoGaranzia CercaConConteggi(const RichiestaGaranzia& richiesta, int lunghezza);

} // namespace numelio::tavole
