/*
 * Lets the editor choose which numbers each place of a sorted column may hold. The profile, built
 * on the first call and then shared, joins a measure that reads place k of a column with an
 * interval that works out what the forecast can put there. Both count places from 1 and rely on
 * ascending order.
 */
#include "conditions/ProfiloCasella.h"

#include "common/StatoProgramma.h"

namespace numelio {

std::pair<int, int> IntervalloCasella(const StatoProgramma& s, int k) {
    const std::vector<int> a = NumeriDelPronostico(s);
    const int n = static_cast<int>(a.size());
    if (n < 6 || k < 1 || k > 6) return {0, 0};
    // Box k needs k - 1 numbers below it and 6 - k above: with ten forecast numbers, box 1 runs
    // from a[0] to a[4] and box 6 from a[5] to a[9].
    return {a[static_cast<size_t>(k - 1)], a[static_cast<size_t>(n - 7 + k)]};
}

const ProfiloValori& ProfiloCasella() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = "Casella";
        p.sottocondizioni = {"1° Casella", "2° Casella", "3° Casella",
                             "4° Casella", "5° Casella", "6° Casella"};
        p.tipo = Tipo::Casella;
        p.valoreMassimo = 49;
        p.righe = 7;
        p.colonne = 7;
        p.codiceFinestra = 8;
        p.coordinate = 99;
        p.primoValore = [](int) { return 1; };
        p.intervallo = IntervalloCasella;
        p.intestazioneAlPrimo = true;
        p.primoStatistica = 1;
        // A box holds the draw's k-th smallest number.
        p.misure =
            MisurePerEstrazione([](Colonna c, int k) { return c[static_cast<size_t>(k - 1)]; });
        p.righeFoglio = 51;
        p.ultimaRigaFoglio = 51;
        return p;
    }();
    return p;
}

} // namespace numelio
