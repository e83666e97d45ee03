#pragma once
// The figures the editor "Colonne filtro AND:" shows beside the filter column being edited:
//
// - its points (how many of a column's numbers belong to it) or its consecutive value (the
//   longest run of those numbers that follow one another in the filter column, numbers of the
//   column outside it neither extending nor breaking a run; common/MisureColonna.h) over the
//   draws in play, value by value and year by year, counted by the statistics of the count
//   editors (conditions/StatisticheConteggi.h);
// - how the developed columns held in memory spread over the values 0 to 6 of the measure,
//   refused above 2,000,000 columns so that the refresh after every edit stays short.
//
// The number frequencies of the draws in play are the forecast's (forecast/
// StatistichePronostico.h).

#include "common/MisureColonna.h"
#include "conditions/EditoreConteggi.h"
#include "filters/TestiFiltro.h"

#include <array>
#include <cstdint>
#include <optional>

namespace numelio {

class MemoriaColonne;

enum class MisuraFiltro { Punti = 0, Consecutivi = 1 };

inline constexpr int64_t MassimoColonneDistribuzione = 2000000;

// The measure of a column against the filter column, as the statistics take it.
MisuraRiga MisuraDelFiltro(const InsiemeNumeri& filtro, MisuraFiltro misura);

// Both measures of columns against one filter column, through the rank of each of its numbers
// (a run goes on while the ranks of two hits follow each other): a few operations a column.
class PunteggioRanghi {
public:
    explicit PunteggioRanghi(const InsiemeNumeri& filtro);
    PunteggioFiltro operator()(const uint8_t* sei) const;

private:
    std::array<uint8_t, 91> rango_{};
    std::array<uint64_t, 91> bit_{}; // 1 << rank, for a filter column of up to 63 numbers
    bool conMaschera_ = true;
};

// How many of the columns 1 to `colonne` of the store take each value; nothing above
// MassimoColonneDistribuzione columns.
std::optional<std::array<int64_t, 7>> DistribuzioneFiltro(const MemoriaColonne& memoria,
                                                          int64_t colonne,
                                                          const InsiemeNumeri& filtro,
                                                          MisuraFiltro misura);

} // namespace numelio
