/*
 * Checks the minimums for equal scores: ContaColonneAmmesse counts, per value, the filter columns
 * that accept it, and VerificaLimitiUguali compares each minimum with that count and with its
 * maximum, stopping at the first failure.
 */
#include "filters/LimitiUguali.h"

#include "common/Messaggi.h"
#include "common/StatoFiltri.h"

namespace numelio {

ColonneAmmesse ContaColonneAmmesse(const StatoFiltri& f) {
    ColonneAmmesse a;
    for (int32_t k = 1; k <= f.NumColonneFiltro; ++k) {
        const auto r = static_cast<size_t>(k);
        for (size_t v = 0; v <= 6; ++v) {
            // Codes 1 and 2 both count as accepting; a row or value outside the table counts as
            // not accepted.
            if (r < f.PuntiFiltro.Righe() && v < f.PuntiFiltro.Colonne() && f.PuntiFiltro(r, v))
                ++a.punti[v];
            if (r < f.ConsecutiviFiltro.Righe() && v < f.ConsecutiviFiltro.Colonne() &&
                f.ConsecutiviFiltro(r, v))
                ++a.consecutivi[v];
        }
    }
    return a;
}

int VerificaLimitiUguali(const StatoFiltri& f, const ColonneAmmesse& a) {
    auto fuori = [](int32_t minimo, int32_t massimo, int32_t ammesse) {
        // A maximum of 11111 becomes 0 here, so a minimum of 1 without a maximum fails while 0
        // passes. With 2 accepting columns, a minimum of 3 fails even under a maximum of 5.
        return minimo > ammesse || minimo > MassimoMostrato(massimo);
    };
    for (size_t v = 0; v <= 6; ++v)
        if (fuori(f.PuntiUgualiMin[v], f.PuntiUgualiMax[v], a.punti[v])) return static_cast<int>(v);
    for (size_t v = 0; v <= 6; ++v)
        if (fuori(f.ConsecUgualiMin[v], f.ConsecUgualiMax[v], a.consecutivi[v]))
            return 7 + static_cast<int>(v);
    return -1;
}

void AvvisoMinimoSuperiore(Messaggi& m) {
    m.Avviso(113, "Errore:",
             {"Il valore minimo che si e inserito e superiore alla",
              "somma del singolo punteggio! o superiore al massimo",
              "punteggio inserito. Inserire un punteggio inferiore,",
              "o uguale al massimo punteggio inseribile."});
}

} // namespace numelio
