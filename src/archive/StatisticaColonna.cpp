#include "archive/StatisticaColonna.h"

#include "archive/RigaVincente.h"
#include "common/Arrotondamenti.h"
#include "common/FormatoNumeri.h"

#include <algorithm>

namespace numelio {

TipoStatistica TipoDiColonna(int c) {
    if (c == 0) return TipoStatistica::Nessuna;
    if (c == 1) return TipoStatistica::Numeri;
    for (int v : {2, 3, 4, 5, 12, 13, 16, 17, 18, 19, 29, 55, 60})
        if (c == v) return TipoStatistica::Valori;
    for (int v : {51, 52, 53, 54, 56, 57})
        if (c == v) return TipoStatistica::Somme;
    if (c >= 6 && c <= 64) return TipoStatistica::Conteggi;
    return TipoStatistica::Nessuna;
}

std::string FormatoDueDecimali(double x) {
    return FormatoPunto(x, 2);
}

std::vector<RigaStatistica> CalcolaStatistica(const std::vector<std::vector<int32_t>>& presenze,
                                              int32_t primo, int32_t ultimo,
                                              size_t larghezzaCiclo) {
    const auto quanti = static_cast<size_t>(ultimo - primo + 1);
    std::vector<int32_t> usciti(quanti, 0), ritardo(quanti, 0), assenza(quanti, 0),
        massima(quanti, 0);
    const auto N = static_cast<int32_t>(presenze.size());
    int32_t R = N;
    for (const auto& valori : presenze) {
        if (std::any_of(valori.begin(), valori.end(),
                        [&](int32_t v) { return v < primo || v > ultimo; }))
            break;
        --R;
        std::vector<bool> presente(quanti, false);
        for (int32_t v : valori) {
            const auto k = static_cast<size_t>(v - primo);
            ++usciti[k];
            ritardo[k] = R;
            presente[k] = true;
        }
        for (size_t k = 0; k < quanti; ++k)
            if (!presente[k]) ++assenza[k];
        for (int32_t v : valori) {
            const auto k = static_cast<size_t>(v - primo);
            massima[k] = std::max(massima[k], assenza[k]);
            assenza[k] = 0;
        }
    }
    std::vector<RigaStatistica> righe(quanti);
    for (size_t k = 0; k < quanti; ++k) {
        RigaStatistica& r = righe[k];
        r.valore = primo + static_cast<int32_t>(k);
        r.usciti = usciti[k];
        r.ritardo = usciti[k] == 0 ? N : ritardo[k];
        r.ritardoMassimo = massima[k];
        if (usciti[k] > 0) {
            r.frequenza = ArrotondaPariDecimali(static_cast<double>(N) / usciti[k], 4);
            const float ciclo = static_cast<float>(static_cast<double>(r.ritardo) / r.frequenza);
            r.ciclo = ArrotondaPariDecimali(static_cast<double>(ciclo), 4);
        }
        r.testoFrequenza = FormatoDueDecimali(r.frequenza);
        std::string c = FormatoDueDecimali(r.ciclo);
        c.resize(larghezzaCiclo, ' ');
        r.testoCiclo = SenzaBlanchi(c);
        const double t = Val(r.testoCiclo);
        r.coloreCiclo = t >= 2 ? 2 : (t >= 1 ? 1 : 0);
    }
    return righe;
}

std::array<int32_t, 7> ContaValoriGrafico(const std::vector<int32_t>& valori) {
    std::array<int32_t, 7> conteggi{};
    for (int32_t v : valori) {
        if (v < 0 || v > 50) break;
        if (v <= 6) ++conteggi[static_cast<size_t>(v)];
    }
    return conteggi;
}

std::array<Barra, 7> DisegnaGrafico(const std::array<int32_t, 7>& conteggi) {
    std::array<Barra, 7> barre{};
    const int32_t M = *std::max_element(conteggi.begin(), conteggi.end());
    for (size_t v = 0; v < 7; ++v) {
        if (conteggi[v] == 0 || M == 0) continue;
        barre[v].visibile = true;
        barre[v].altezza = static_cast<int32_t>(ArrotondaPari(conteggi[v] * 1.1 / M * 1000));
        barre[v].alto = 1545 - barre[v].altezza;
    }
    return barre;
}

} // namespace numelio
