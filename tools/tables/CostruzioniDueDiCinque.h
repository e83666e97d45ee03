#pragma once
// The 2-if-5 tables of the module MCinqueCinque from 31 numbers up: the positions split into
// four cliques (every two positions of one share a row), so any five positions hold two of one
// clique. Each clique is a fixed list of rows put on its positions; joining rows link the
// pairs a clique's own rows leave.

#include "SeiComuni.h"

#include <vector>

namespace numelio::tavole {

// The tables `prime` (those of fewer numbers and of 44) with the ones built here, by numbers.
std::vector<TabellaRidotta> ConCricche(std::vector<TabellaRidotta> prime);

} // namespace numelio::tavole
