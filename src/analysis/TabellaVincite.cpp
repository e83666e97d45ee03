/*
 * Makes the cell texts of the win tables: a single count or a range, and a share in per cent, left
 * empty when nothing was examined.
 */
#include "analysis/TabellaVincite.h"

#include "common/FormatoNumeri.h"

namespace numelio {

std::string TestoIntervallo(int64_t minimo, int64_t massimo) {
    if (minimo == massimo) return Str(massimo);
    return Str(minimo) + "-" + TestoIntero(massimo);
}

std::string QuotaVincite(int64_t quanti, int64_t esaminati) {
    if (esaminati <= 0) return {};
    return FormatoZeri(static_cast<double>(quanti) / (static_cast<double>(esaminati) / 100.0), 2, 3);
}

} // namespace numelio
