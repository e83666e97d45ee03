#pragma once
// The copy of a run of rows of a number-statistics grid into the forecast: the number that
// column 0 of each row holds becomes a played number, in the order the grid shows them, so a
// grid sorted on a measure gives the numbers that rank highest on it. Without "aggiungi" the
// forecast is emptied first (fixed numbers too); with it the numbers already there stay, and a
// fixed number whose row is copied becomes played. The forecast is then marked as replaced from
// another window and out of any rework of a saved system's columns.

#include "common/TabellaTesti.h"

namespace numelio {

struct StatoProgramma;

// Rows counted from 1, both ends included; a row the grid lacks, or a text that is no number
// of the game, copies nothing.
void EsportaSulPronostico(StatoProgramma& stato, const TabellaTesti& griglia, int primaRiga,
                          int ultimaRiga, bool aggiungi);

} // namespace numelio
