/*
 * Describes the conditions on a column's mean to the value editor. The profile is a local static
 * built on the first call, and it hands the editor a measure and a reachable interval as
 * callbacks. Both take the same k, so the measure's array and the list of sub-conditions must keep
 * one order.
 */
#include "conditions/ProfiloBaricentro.h"

#include "common/StatoProgramma.h"

#include <numeric>

namespace numelio {

int MisuraBaricentro(Colonna c, int k) {
    const MisureSomme m = CalcolaSomme(c);
    const int misure[] = {m.BaricentroTotale, m.BaricentroPari, m.BaricentroDispari};
    return k >= 1 && k <= 3 ? misure[k - 1] : 0;
}

std::pair<int, int> IntervalloBaricentro(const StatoProgramma& s, int k) {
    const std::vector<int> a = NumeriDelPronostico(s);
    // The sums below reach six places in from either end, so a shorter forecast has to leave here.
    if (a.size() < 6) return {0, 0};
    if (k == 1)
        return {std::accumulate(a.begin(), a.begin() + 6, 0) / 6,
                std::accumulate(a.end() - 6, a.end(), 0) / 6};
    // The numbers ascend, so the last match is the largest: a forecast of 1 to 10 gives 10 for k =
    // 2 and 9 for k = 3.
    int massimo = 0;
    for (int n : a)
        if ((n % 2 == 0) == (k == 2)) massimo = n;
    return {0, k == 2 || k == 3 ? massimo : 0};
}

const ProfiloValori& ProfiloBaricentro() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = "Baricentro";
        p.sottocondizioni = {"Baricentro Totale", "Baricentro Pari", "Baricentro Dispari"};
        p.tipo = Tipo::Baricentro;
        p.valoreMassimo = 49;
        p.righe = 5;
        p.colonne = 10;
        p.codiceFinestra = 3;
        p.coordinate = 99;
        p.primoValore = [](int) { return 0; };
        p.intervallo = IntervalloBaricentro;
        p.intestazioneAlPrimo = true;
        p.immediatoInOrtogonale = true;
        p.misure = MisurePerEstrazione(MisuraBaricentro);
        p.ultimaIntestazione = "%";
        p.conIntestatario = true;
        p.righeFoglio = 51;
        p.ultimaRigaFoglio = 51;
        return p;
    }();
    return p;
}

} // namespace numelio
