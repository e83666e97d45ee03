#pragma once
// The archive and the draws in play with their delay tables. Tables indexed by number run 0
// to 90.

#include "common/Tabella2.h"

#include <array>
#include <cstdint>
#include <string>

namespace numelio {

struct StatoArchivio {
    std::string IdArchivio;
    std::string FileArchivioPaese;
    std::string EstrazioniBase;
    int64_t EstrazioniInGioco = 0;
    std::array<int32_t, 91> RitardoAttuale{};
    std::array<int32_t, 91> RitardoAmbata{};
    Tabella2<int32_t, 91, 91> RitardoAmbi{};
    // Appearances, frequency, delay, maximum delay, cycle and percentage of appearances per
    // number over the last 5,000 draws: (measure 0..5, number 0..90).
    Tabella2<double, 6, 91> MisureRitardiVari{};
    std::array<int32_t, 91> NumeriEstratti{}; // 0 not drawn, 1 drawn, 2 bonus
    int32_t JollySpoglio = 0;                 // the bonus number of the draw being checked
};

} // namespace numelio
