#pragma once
// Statistics over the draws in play shown beside the forecast board: for every number, and for
// every count (0 to 6) of forecast numbers that a draw holds, how often it came out, its mean
// interval (Frequenza), its current and its longest delay, and its cycle: the current delay
// measured in mean intervals, which points out the overdue items (orange from 1, red from 2).

#include "archive/StatisticheUscite.h"
#include "common/Currency.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

using NumeriEstrazione = std::array<int32_t, 6>;

class CartellaProgramma;

// The six numbers of each draw in play (vosk/archivio2.cna), oldest first, read through the
// program's checked reader of the archive: a damaged line is skipped (and reported once by that
// reader), so every number given is 1 to 49. Empty when the file is missing.
std::vector<NumeriEstrazione> NumeriEstrazioniInGioco(const CartellaProgramma& cartella);

// Per number 0..NumeroMassimo (entry 0 unused).
std::vector<MisureUscite> FrequenzaNumeri(const std::vector<NumeriEstrazione>& estrazioni,
                                          int64_t EstrazioniInGioco, int32_t NumeroMassimo);
// Per class 0..6: how many of a draw's numbers are played or fixed in the forecast.
std::vector<MisureUscite> StatisticheClassi(const std::vector<NumeriEstrazione>& estrazioni,
                                            int64_t EstrazioniInGioco,
                                            const std::array<int32_t, 91>& NumeriPronostico);

// The texts of the grid: Frequenza with two decimals; the cycle with two decimals cut to its
// first four characters ("1,50", "12,3", "123,", "1234").
std::string TestoFrequenza(Currency frequenza);
std::string TestoCiclo(Currency ciclo);

enum class AllarmeCiclo { Nessuno, Arancio, Rosso };
// Read from the shown text: from 1 orange, from 2 red.
AllarmeCiclo AllarmeDelCiclo(const std::string& testoCiclo);

} // namespace numelio
