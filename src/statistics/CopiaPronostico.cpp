/*
 * Turns a run of grid rows into played numbers of the forecast, clearing it first unless told to
 * add, then resets the system's results and the rework state.
 */
#include "statistics/CopiaPronostico.h"

#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

void EsportaSulPronostico(StatoProgramma& s, const TabellaTesti& griglia, int prima, int ultima,
                          bool aggiungi) {
    if (!aggiungi)
        for (int n = 1; n <= s.NumeroMassimo && n < static_cast<int>(s.NumeriPronostico.size());
             ++n)
            s.NumeriPronostico[static_cast<size_t>(n)] = 0;
    for (int r = std::max(prima, 1); r <= ultima; ++r) {
        // Rows only grow, so the first one past the grid ends the loop.
        if (static_cast<size_t>(r) > griglia.righe.size()) break;
        const double v = Val(griglia.Cella(static_cast<size_t>(r) - 1, 0));
        const int n = static_cast<int>(v);
        // A cell worth 7.5 truncates to 7, differs from v and is skipped.
        if (n != v || n < 1 || n > s.NumeroMassimo ||
            n >= static_cast<int>(s.NumeriPronostico.size()))
            continue;
        s.NumeriPronostico[static_cast<size_t>(n)] = 1;
    }
    AzzeraRisultatiSistema(s);
    s.ContestoStampa = "1x";
    s.ModoRielaborazione = 0;
}

} // namespace numelio
