#pragma once
// The pair delays ("Ritardo Somma Ambo   (dell'ultima colonna vincente)", window "CondizAmbo",
// slot 142): a range editor of sixteen rows, the total of the fifteen pair delays of a column
// and the delay of each pair of places 1-2, 1-3 .. 5-6 of the column in ascending order, as
// RitardoAmbi holds them (0 for a pair of the latest draw).
//
// Its statistics look at one pair of places over the winning columns of the last 5,000 draws
// in play: for every draw but the first of that window, the pair's delay counted from 1 (a pair
// also drawn together in the draw just before has delay 1, one no earlier draw of the window
// holds has the number of earlier draws), and how those delays 1 to 1,200 fell: appearances,
// mean interval, the last-seen mark, the longest absence, cycle and share, over the draws whose
// delay is at most 1,200 (the others move nothing). These delays are the statistic's own and are
// never compared with RitardoAmbi. A last-seen table per pair gives every delay in one pass.

#include "archive/RigaVincente.h"
#include "conditions/EditoreValori.h"
#include "conditions/delays/EditoreIntervalli.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace numelio {

const ProfiloIntervalli& ProfiloAmbo();

// The places (1 to 6) of pair q (1 to 15).
std::pair<int, int> PostiAmbo(int q);

// The statistics table of the pair delays, as the value-set statistics lay it out: values 1 to
// 1,200, the sub-condition being the pair.
const ProfiloValori& ProfiloStatisticheAmbo();
inline constexpr int RitardoAmboMassimo = 1200;

// The delays of the fifteen pairs of every draw of `finestra` (oldest first), at [n][q - 1];
// the first draw has none (its row is all 0).
std::vector<std::array<int32_t, 15>> RitardiAmbiFinestra(std::span<const Estrazione> finestra);

// The latest draw in play: its numbers and date and the delays of its fifteen pairs ([1] to
// [15]) and their total ([0]), all 0 with fewer than two draws; `avviso` when more than 5,000
// draws are in play and the statistics cover the last 5,000 only.
struct UltimaColonnaAmbi {
    std::string numeri, data;
    std::array<int64_t, 16> ritardi{};
    bool avviso = false;
};
UltimaColonnaAmbi UltimaColonnaAmbo(std::span<const Estrazione> estrazioni, int64_t inGioco);
// "Ambo 1-2 = " and the delay, "Tot. Ambi = " and the total for q 0.
std::string TestoRitardoAmbo(int q, int64_t ritardo);
// The caption of the latest draw's frame.
std::string TitoloUltimaColonna(const std::string& data);

} // namespace numelio
