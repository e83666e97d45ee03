#pragma once
// The statistics of a count editor's current row: how its measure fell over the draws in play,
// value by value (appearances, mean interval, delay, longest closed absence, cycle) and year by
// year with the "Media" row, counted by the one statistics service of the draws in play
// (archive/StatisticheUscite.h). The texts follow the count editors' grids: appearances as
// plain digits, the mean interval with two decimals (Italian separator), delays with one
// leading blank, the cycle and the "Media" cells cut to four characters; a cycle of 1 or more
// is orange and of 2 or more red, judged on the text as shown.

#include "archive/RigaVincente.h"
#include "archive/StatisticheUscite.h"
#include "conditions/EditoreConteggi.h"
#include "conditions/StatisticheValori.h"

#include <span>
#include <string>
#include <vector>

namespace numelio {

struct StatisticheConteggio {
    std::vector<MisureUscite> valori; // values 0 to valori - 1
    TabellaAnni anni;
};

// One pass over the first `inGioco` draws, oldest first. The delays count down from the draws
// taken (never more than `inGioco`): a draw the reader skipped as damaged is no draw.
StatisticheConteggio CalcolaStatisticheConteggio(const MisuraRiga& misura,
                                                 std::span<const Estrazione> estrazioni,
                                                 int64_t inGioco, int valori);

struct TestiConteggio {
    std::string usciti, frequenza, ritardo, ritardoMassimo, ciclo;
    std::string uscitiConSegno; // the appearances with a leading blank
    std::string percentuale;    // the share of the draws, cut to four characters
    ColoreCiclo colore = ColoreCiclo::Normale;
};
TestiConteggio TestiDelConteggio(const MisureUscite& m);
// A "Media" cell.
std::string TestoMedia(Currency media);

} // namespace numelio
