#pragma once
// A finishing step for tables a search left a few sets short: large moves tried in full.
//
// Each step draws one m-set that lacks rows and a row that would serve it, takes out
// `togliere` rows among those sharing all but two points with that row (the rest at random
// when there are fewer) and puts back as many
// rows by a depth-first search over every way to place them: each level takes the m-set still
// lacking rows that the fewest rows could serve, and tries each of those rows in turn (a row
// meeting it in k of its points, within the order bounds, unlike every other row, keeping every
// position within its rows per position). The best placing found (least cost: the rows m-sets
// lack, plus how far positions lie outside their range) is kept when it costs no more than the
// rows taken out; otherwise they go back. A placing that leaves nothing lacking ends the search.
// So the search walks among tables of equal cost, and a gap one or two rows wide that single
// point moves cannot cross is crossed in one step.
//
// It starts from the rows of `inizio` (missing ones drawn at random) and counts steps: a run
// stopped at the step that finished it comes out the same when replayed with that count.

#include "RicercaGaranzie.h"

namespace numelio::tavole {

EsitoGaranzia RiparaGaranzia(const RichiestaGaranzia& richiesta, int togliere);

} // namespace numelio::tavole
