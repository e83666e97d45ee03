#pragma once
// The check of a system's columns against a drawn column. A column's points are how many of its
// six numbers are marked drawn (mark 1); the bonus (mark 2) never counts and no prize is
// computed. The check counts the columns of each points class 0 to 6 and lists the play slips
// (five consecutive columns, numbered by their place in the system, winning or not) that hold
// a column of 2 points or more, with how many of their columns score 2, 3, 4, 5 and 6.
//
// The drawn numbers are one mask, so a column's points are one popcount. The check polls the
// stop request after every column and publishes its running counts, which the window's bars
// follow at the runner's pace.

#include "analysis/ColonneSistema.h"
#include "analysis/MarcheColonna.h"
#include "common/ControlloLavoro.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

// The win list holds at most this many slip rows; further winning slips are only counted.
inline constexpr int64_t RigheSchedineMassime = 10001;

struct RigaSchedina {
    int64_t schedina = 0;
    std::array<int64_t, 7> punti{}; // entries 2 to 6
};

struct EsitoSpoglio {
    std::array<int64_t, 7> VinciteSpoglio{}; // columns by points
    std::vector<RigaSchedina> righe;
    bool troppe = false; // more winning slips than rows
    int64_t contate = 0;
    int64_t totali = 0;
    bool fermato = false;
    std::string errore; // the columns could not be read whole
};

// The running counts, for the window to read while the check runs.
struct ContiInCorso {
    std::array<std::atomic<int64_t>, 7> vincite{};
};

uint64_t MascheraEstratti(const MarcheNumeri& NumeriEstratti);
inline int PuntiColonna(const uint8_t* sei, uint64_t estratti) {
    const uint64_t c = (uint64_t{1} << sei[0]) | (uint64_t{1} << sei[1]) |
                       (uint64_t{1} << sei[2]) | (uint64_t{1} << sei[3]) |
                       (uint64_t{1} << sei[4]) | (uint64_t{1} << sei[5]);
    return std::popcount(c & estratti);
}

EsitoSpoglio SpogliaSistema(const ColonneSistema& colonne, const MarcheNumeri& NumeriEstratti,
                            ControlloLavoro& lavoro, ContiInCorso* inCorso = nullptr);

// The texts of the win list below its headings ("Nome Sist.", "Punti 1" .. "Punti 6",
// "N° Sch."): one row per winning slip (the system's name, its counts of 2 to 6 points where
// above 0, its number), the "Troppe vincite" row when the slips overflowed, and the totals row
// "Vincite" (every count of 1 to 6 points, "0" in the last column).
using RigaTesti = std::array<std::string, 8>;
std::vector<RigaTesti> RigheVincite(const EsitoSpoglio& esito, const std::string& NomeSistema);
inline constexpr std::array<const char*, 8> IntestazioniVincite{
    "Nome Sist.", "Punti 1", "Punti 2", "Punti 3", "Punti 4", "Punti 5", "Punti 6", "N° Sch."};

// The bars of the chart, in twips of a scale of 3,490 for the whole system: classes 0 to 4 in
// proportion to the system (rounded half to even), 5 and 6 at fixed heights when hit; a bar
// below 30 twips is not shown (0).
inline constexpr int ScalaBarre = 3490;
std::array<int, 7> AltezzeBarre(const std::array<int64_t, 7>& vincite, int64_t totali);

} // namespace numelio
