#pragma once
// The delay-sum condition (slot 141, ValoriAmbata, values 0 to 300): the sum of the current
// delays of a column's six numbers, as the development takes them from RitardoAmbata (0 for a
// number of the latest draw). One sub-condition, no list: the window "Ritardo Somma Ambata
// (dell'ultima colonna vincente)" neither reads nor writes TipoCondizione.
//
// Its statistics look at the winning columns of the last 10,000 draws in play, each with the
// delays its numbers had when it was drawn. They count delays their own way, from 1: a number
// that came out in the draw just before has delay 1, one no earlier draw of the window holds
// has the draw's row in the window less 1. A draw that repeats the one before it (all six
// delays 1) only moves the delays' count; a draw whose sum is above 300 is not counted at all;
// the first draw of the window has no earlier draw and is never measured.

#include "conditions/EditoreValori.h"

#include <array>
#include <string>

namespace numelio {

const ProfiloValori& ProfiloAmbata();

// The window of the statistics: the last 10,000 draws in play.
inline constexpr int64_t FinestraAmbata = 10000;

// The latest draw of the window: its six delays and their sum (all 0 with fewer than two
// draws), its numbers and its date as the archive line writes them.
struct UltimaEstrazioneAmbata {
    std::array<int64_t, 6> ritardi{};
    int64_t somma = 0;
    std::string numeri, data;
};

// The statistics' measure of each draw, oldest first (MisuraNonContata for the draws before
// the window, the first of it and the sums above 300, MisuraSoloRitardo for a repeat), and
// the latest draw of the window.
void MisureAmbata(std::span<const Estrazione> estrazioni, std::vector<int32_t>& misure,
                  UltimaEstrazioneAmbata* ultima = nullptr);

} // namespace numelio
