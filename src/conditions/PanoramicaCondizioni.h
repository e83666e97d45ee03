#pragma once
// The conditions overview: what each cell of the overview grid shows of the condition tables.
// A family cell is light yellow when a part of the family that is switched off holds values
// (something set that the next development will not use), grey when some part is switched on,
// plain otherwise; its menu entry is ticked when some part is switched on. "Livelli" tells
// whether recovery levels are in use (grey) and whether one in use lacks its limits (light
// yellow); "Link" and "Punti tra Condiz." whether links or point boards hold conditions (grey)
// and whether one of those is switched off (red). Every call recomputes everything.
//
// Tables damaged beyond their sizes (a level above 40, more filter columns or Picchetto sets
// than their tables hold, as a damaged settings file can leave them) make the repaint fail: the
// result says so and the caller reports it; nothing is reset.

#include "conditions/CelleCondizioni.h"

#include <array>
#include <optional>
#include <string>

namespace numelio {

struct StatoProgramma;

enum class ColoreCella { Normale, Grigio, GialloChiaro, Rosso };

struct QuadroPanoramica {
    // (column, row); the light-green tool cells stay Normale here and keep their own colour.
    std::array<std::array<ColoreCella, RigheCelle>, ColonneCelle> colori{};
    // Entries 1 to 44 of the condition menu; only 1 to 35, 41 and 42 are set.
    std::array<bool, 45> spunte{};
};

struct EsitoPanoramica {
    std::optional<QuadroPanoramica> quadro; // nullopt when the tables are damaged
    std::string errore;                     // what was found damaged
};

EsitoPanoramica CalcolaPanoramica(const StatoProgramma& stato);

} // namespace numelio
