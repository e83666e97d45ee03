#pragma once
// The cost of the current system divided into shares among several players. The amount divided
// is the count of columns that is paid for (the final count when the system was reduced, else
// the count that passed the conditions, else every column of the forecast) times the price of a
// column; the share is cut, never rounded, to two decimals.

#include "common/Currency.h"

#include <cstdint>
#include <optional>
#include <string>

namespace numelio {

struct StatoProgramma;

inline constexpr int32_t MassimoQuote = 9999;

// The amount divided, for a forecast of `NumeriInGioco` numbers. Rewrites TestoCosto with the
// cost of the count paid for when the system has conditioned or final columns.
Currency CostoSistema(StatoProgramma& stato, int32_t NumeriInGioco);

// The text of one share ("2,66", "33,33", ",33", "12"); nullopt when nothing is shown: a cost
// of 0, or a share count of 0 (the label keeps its previous text).
std::optional<std::string> TestoQuota(Currency costo, int64_t quote);

} // namespace numelio
