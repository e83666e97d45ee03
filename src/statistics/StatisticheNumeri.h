#pragma once
// The statistics of the numbers over the draws in play, one function per table: the 49
// numbers (Usciti, Frequenza, Ritardo, Rit.Max, Ciclo), their runs over cycles of draws (hot
// and cold), the same measures for the values of the two bonus columns, for pairs and for the
// triples of one number, and the table of the current delays of the last 300 draws.
//
// Every function reads the first N draws given, oldest first, N being EstrazioniInGioco: the
// delays count down from N, the mean interval divides N. The measures come from the program's
// one statistics service (archive/StatisticheUscite.h); the pairs and the triples are counted
// in one pass over the draws, each draw touching its 15 pairs and 20 triples only, in tables
// indexed by their rank, so a table of all pairs or of a number's triples costs one reading of
// the draws whatever it shows.
//
// The texts are those of the grids: counts with one leading blank (the place of the sign), a
// number label of two-digit fields joined by "," ("07,12", "07,12,31"), and Frequenza and
// Ciclo with two decimals and a decimal comma, the exact half of the fourth-decimal value
// going to the even hundredth. The band of a Ciclo is read from its two-decimal text: below 1
// plain, from 1 orange, from 2 red.

#include "archive/RigaVincente.h"
#include "archive/StatisticheUscite.h"
#include "common/Currency.h"
#include "statistics/TabellaStatistica.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace numelio {

using EstrazioniStatistica = std::span<const Estrazione>;

// Two decimals with a comma, halves to the even hundredth: 33.3333 "33,33", 2.125 "2,12".
std::string TestoDueDecimali(Currency x);

// The rank of a pair a < b and of a triple a < b < c of numbers from 1: 0 for 1-2 and 1-2-3,
// each new highest number following every combination of the numbers below it.
int32_t RangoAmbo(int a, int b);
int32_t RangoTerno(int a, int b, int c);

// The measures of every pair (by RangoAmbo) and of every triple (by RangoTerno) of the numbers
// 1 to NumeroMassimo over the first N draws.
std::vector<MisureUscite> ContaAmbi(EstrazioniStatistica estrazioni, int64_t N, int NumeroMassimo);
std::vector<MisureUscite> ContaTerni(EstrazioniStatistica estrazioni, int64_t N, int NumeroMassimo);

// The numbers 1 to NumeroMassimo: "Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo".
TabellaStatistica CalcolaFrequenze(EstrazioniStatistica estrazioni, int64_t N, int NumeroMassimo);

// The values 1 to NumeroMassimo of the bonus number of every draw (Zusatzzahl) or of the second
// bonus number (Superzahl). The Superzahl table begins at the first draw that carries one
// (other than 0): the older draws are left out of it and out of its N.
TabellaStatistica CalcolaZusatzzahl(EstrazioniStatistica estrazioni, int64_t N, int NumeroMassimo);
TabellaStatistica CalcolaSuperzahl(EstrazioniStatistica estrazioni, int64_t N, int NumeroMassimo);

// All pairs (scelto 0), 01,02 to 48,49, or the pairs of one number, that number first.
TabellaStatistica CalcolaAmbi(EstrazioniStatistica estrazioni, int64_t N, int scelto,
                              int NumeroMassimo);
// The triples of one number, that number first and the two others rising.
TabellaStatistica CalcolaTerni(EstrazioniStatistica estrazioni, int64_t N, int scelto,
                               int NumeroMassimo);

// The cycles: the newest draws (at most MassimoCicli of them) are cut into cycles of L draws
// counted back from the newest; for each number 1 to 49, the run of like cycles at the newest
// end, the longest run, and the cycles with and without it. The hot view counts runs of cycles
// with the number, the cold one runs of cycles without it.
inline constexpr int64_t MassimoCicli = 11999;
// The length that the table uses: L, or the number of draws held when there are fewer (and at
// least one).
int LunghezzaCicloInUso(int L, EstrazioniStatistica estrazioni, int64_t N);
TabellaStatistica CalcolaCicli(EstrazioniStatistica estrazioni, int64_t N, int L, bool freddi);

// The delays of the last 300 draws: one row per draw, from the oldest in which some number came
// out for the last time to the newest, its delay in column 0, column 1 empty, and in column
// k + 1 the number at place k of that draw when it came out there for the last time.
inline constexpr int64_t UltimeRitardi = 300;
TabellaStatistica CalcolaTabellaRitardi(EstrazioniStatistica estrazioni, int64_t N,
                                        int NumeroMassimo);

} // namespace numelio
