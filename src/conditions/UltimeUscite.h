#pragma once
// The comparison of a column with the last winning columns (count codes 46 and 47). The marks
// NumeriUltimeUscite hold, for each number drawn in one of the last K draws in play, the number
// itself (0 for the others); code 46 counts the column's marked numbers, code 47 its numbers
// with a marked neighbour (ConfrontoVincenti and ConfrontoVincentiVicini,
// common/MisureColonna.h). The development reads the marks only, never the draws: they change
// when the comparison window rebuilds them (on "OK" and before each of its live developments),
// when it puts them back ("Annulla") and when a system is loaded.
//
// The statistics of the two measures work on a range of the draws in play, "Da:" to "A:", in
// blocks of W + 1 draws: the first W draws of a block mark their numbers, the last one is
// measured against those marks, and only the measured draws are counted. Their figures refer to
// the measured draws: the last one measured has Ritardo 0, Frequenza is the measured draws over
// the appearances, and a value never seen has the measured count as its Ritardo.
//
// Beside the range, the window shows the winning columns compared (ColonneConfronto of them,
// 2 to 11, kept in vosk/DistInVert.txt) ending with the draw "A:".

#include "common/Esito.h"
#include "conditions/StatisticheConteggi.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace numelio {

inline constexpr const char* FileDistanzaVerticale = "vosk/DistInVert.txt";

// K as a system or a settings file gives it: 0 (never set) stands for 3, any other value is held
// to 1..10.
int UltimeColonneValide(int k);

// The marks of the numbers 1 to NumeroMassimo drawn in the last K of the first `inGioco` draws
// (every draw when there are fewer); the bonus number never marks.
void AggiornaUltimeUscite(std::array<int32_t, 92>& NumeriUltimeUscite, int K,
                          std::span<const Estrazione> estrazioni, int64_t inGioco,
                          int NumeroMassimo);

// The statistics of code 46 (or 47 with `vicine`) over the draws `da` to `a` of the first
// `inGioco`, each measured draw compared with the `precedenti` draws before it (at least one).
StatisticheConteggio StatisticheConfronto(std::span<const Estrazione> estrazioni, int64_t inGioco,
                                          int64_t da, int64_t a, int precedenti, bool vicine);

// The draws the window's grid of winning columns shows, as indexes into `estrazioni`, oldest
// first: the `colonne` draws ending with draw `a` (draws counted from 1), or with draw `colonne`
// when `a` is smaller; the last of them is the one the others are compared with.
std::vector<size_t> ColonneVincentiMostrate(std::span<const Estrazione> estrazioni,
                                            int64_t inGioco, int64_t a, int colonne);

// ColonneConfronto from vosk/DistInVert.txt, which is created empty when missing: a missing,
// empty or unreadable value gives 3; the value is held to 2..11 (a value below 1 gives 3).
int LeggiColonneConfronto(const std::filesystem::path& file);
// Writes it, one value in the print style (" 4 " and CR LF), whole or not at all.
Esito SalvaColonneConfronto(const std::filesystem::path& file, int colonne);

} // namespace numelio
