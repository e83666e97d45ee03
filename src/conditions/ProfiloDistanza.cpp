#include "conditions/ProfiloDistanza.h"

#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

namespace {

// A fifth of a span to the nearest whole number; a fifth never ends in a half.
int Quinto(int x) {
    return (x + 2) / 5;
}

} // namespace

int MisuraDistanza(Colonna c, int k) {
    const MisureDistanze m = CalcolaDistanze(c);
    const int misure[] = {m.DistanzaEstrema, m.DistanzaMinima, m.DistanzaMassima, m.DistanzaMedia};
    return k >= 1 && k <= 4 ? misure[k - 1] : 0;
}

std::pair<int, int> IntervalloDistanza(const StatoProgramma& s, int k) {
    const std::vector<int> a = NumeriDelPronostico(s);
    const size_t n = a.size();
    if (n < 6) return {0, 0};
    const int estrema = a[n - 1] - a[0];
    switch (k) {
    case 1:
        return {1, estrema};
    case 2: {
        int minima = estrema;
        for (size_t i = 0; i + 1 < n; ++i)
            minima = std::min(minima, a[i + 1] - a[i]);
        return {minima, Quinto(estrema) + 1};
    }
    case 3: {
        // j of a column's numbers at or below the gap's lower end, 6 - j at or above its upper.
        int massima = 0;
        for (size_t j = 1; j <= 5; ++j)
            massima = std::max(massima, a[n - 6 + j] - a[j - 1]);
        return {1, massima};
    }
    case 4:
        return {1, Quinto(estrema)};
    default:
        return {0, 0};
    }
}

const ProfiloValori& ProfiloDistanza() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = "Distanza";
        p.sottocondizioni = {"Distanza estrema", "Distanza minima", "Distanza massima",
                             "Distanza Media"};
        p.tipo = Tipo::Distanza;
        p.valoreMassimo = 49;
        p.righe = 7;
        p.colonne = 7;
        p.codiceFinestra = 7;
        p.coordinate = 99;
        p.primoValore = [](int) { return 1; };
        p.intervallo = IntervalloDistanza;
        p.primoStatistica = 1;
        p.misure = MisurePerEstrazione(MisuraDistanza);
        p.conIntestatario = true;
        p.righeFoglio = 51;
        p.ultimaRigaFoglio = 51;
        return p;
    }();
    return p;
}

} // namespace numelio
