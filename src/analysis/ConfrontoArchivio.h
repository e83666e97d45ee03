#pragma once
// The back-test of a system over the draws in play: for each draw, oldest first, how many of
// the system's columns score 0 to 6 points (numbers in common; the bonus plays no part). From
// those counts:
// - the list of the draws in which some column scored 1 or more, each with the number of
//   silent draws before it (C), its counts of 1 to 6 points, its numbers and its date;
// - the totals of 1 to 6 points of each year that has a listed draw;
// - per class 0 to 6, after the last draw: "Usciti" U, the (column, draw) pairs of that class;
//   "Frequenza" N / U rounded to four decimals (0 without any); "Ritardo" the draws since the
//   last one that had the class (N when none did); "Rit.Max" the longest run of draws without
//   it, the open run included; "Ciclo" the delay over W = N / U rounded to four decimals (1
//   when that rounds to 0), computed in single precision, 0 without any;
// - the running totals of the pairs per class, which grow draw by draw.
// A stop is seen after a draw: the lists keep what they have, and the statistics, which belong
// only to a complete run, are not given.
//
// The system's columns are read once, as 64-bit masks of their numbers, through the one reader
// of the current system's columns; the draws are split over the cores in chunks and taken in
// order, so the lists, the totals and a stop are those of one draw after the other. A reading
// failure of the columns (a missing, short or damaged working file) names the file and the
// line, and no draw is scored.
//
// The numbers in the lists are left-aligned in fields of fixed width; a number wider than its
// field widens it instead of losing digits.

#include "analysis/ColonneSistema.h"
#include "archive/RigaVincente.h"
#include "common/ControlloLavoro.h"
#include "common/Currency.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

struct StatisticaClasse {
    int64_t usciti = 0;
    Currency frequenza;
    int64_t ritardo = 0;
    int64_t ritardoMassimo = 0;
    Currency ciclo;
};
using StatisticheConfronto = std::array<StatisticaClasse, 7>;

struct EsitoConfrontoArchivio {
    std::vector<std::string> estrazioni; // rows of the per-draw list
    std::vector<std::string> anni;       // rows of the per-year list
    std::array<int64_t, 7> vincite{};    // (column, draw) pairs per class
    int64_t fatte = 0;                   // draws scored
    int64_t N = 0;                       // draws in play
    std::optional<StatisticheConfronto> statistiche; // a complete run only
    bool fermato = false;
    std::string errore; // the columns could not be read whole
};

// What the window reads while the run goes on: the running totals and the rows listed so far.
struct ConfrontoInCorso {
    std::array<std::atomic<int64_t>, 7> vincite{};
    std::mutex m;
    std::vector<std::string> estrazioni, anni;
};

EsitoConfrontoArchivio ConfrontaSistemaArchivio(const ColonneSistema& colonne,
                                        const std::vector<Estrazione>& estrazioni,
                                        ControlloLavoro& lavoro,
                                        ConfrontoInCorso* inCorso = nullptr);

// The headings of the two lists.
inline constexpr const char* IntestazioneEstrazioni =
    "Rit.C.  1       2      3      4    5  6    Numeri usciti   Data Concorso";
inline constexpr const char* IntestazioneAnni = "Anno    1     2      3      4    5    6";

// The row of a listed draw and of a year.
std::string RigaEstrazioneConfronto(int64_t silenti, const std::array<int64_t, 7>& punti,
                                    const Estrazione& e);
std::string RigaAnnoConfronto(const std::string& anno, const std::array<int64_t, 7>& punti);

// The texts of the statistics grid, row k for class k: "Usciti", "Frequenza", "Ritardo",
// "Rit.Max", "Ciclo" (the frequency with two decimals, the cycle cut to four characters, both
// with the decimal comma of the forecast panel).
std::array<std::array<std::string, 5>, 7> TestiStatistiche(const StatisticheConfronto& s);

} // namespace numelio
