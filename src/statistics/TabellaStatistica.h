#pragma once
// A table of the number statistics as its window shows it and its outputs read it: the
// headings and, per row, the cell texts, the number each cell sorts by and the band of the
// row's Ciclo cell. The texts are final: the grid, the printout and both exports copy them as
// they stand. A label of numbers sorts by its numbers ("07,12" by 712, "07,12,31" by 71231), so
// a sort on it gives back the natural order; every other cell sorts by its value.

#include "common/TabellaTesti.h"
#include "conditions/StatisticheValori.h"

#include <string>
#include <vector>

namespace numelio {

struct RigaStatisticaNumeri {
    std::vector<std::string> celle;
    std::vector<double> chiavi; // one per cell
    ColoreCiclo ciclo = ColoreCiclo::Normale;
};

struct TabellaStatistica {
    std::vector<std::string> intestazioni;
    std::vector<RigaStatisticaNumeri> righe;
    int colonnaCiclo = -1; // the column coloured by the row's band; -1 when none is

    // The texts in the natural order of the rows.
    TabellaTesti Testi() const;
};

} // namespace numelio
