#pragma once
// The sum conditions: four sums of a column, each limited to a set of allowed values (slots
// 111 to 114, ValoriSomma rows 1 to 4): "Somma totale" (its six numbers), "Somma pari" (its
// even numbers), "Somma dispari" (its odd numbers) and "Somma Ritardi" (the current delays of
// its six numbers over the draws in play). The profile of the window "Somma".

#include "conditions/EditoreValori.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace numelio {

const ProfiloValori& ProfiloSomma();

// The range of values of sum k (1 to 4) that a column of the forecast can reach: from the
// smallest to the largest possible sum, every value between counting as reachable; (0, 0)
// when the parity it sums is missing from the forecast.
std::pair<int, int> IntervalloSomma(const StatoProgramma& stato, int k);

// Sum k of every draw, oldest first; the delay sum adds the delays the six numbers had within
// the draws before it.
void MisureSomma(const StatoProgramma& stato, int k, std::span<const Estrazione> estrazioni,
                 std::vector<int32_t>& misure);

} // namespace numelio
