/*
 * Computes the figures, texts and colours shown for one column of the archive editor, and the bars
 * for its small values. Counting is left to ContaUscite, which knows values from 0:
 * CalcolaStatistica shifts them down by primo on the way in and back up on the way out. The bar
 * functions work apart from this, one counting and the other scaling the counts to twips.
 */
#include "archive/StatisticaColonna.h"

#include "archive/RigaVincente.h"
#include "archive/StatisticheUscite.h"
#include "common/Arrotondamenti.h"
#include "common/FormatoNumeri.h"

#include <algorithm>

namespace numelio {

TipoStatistica TipoDiColonna(int c) {
    if (c == 0) return TipoStatistica::Nessuna;
    if (c == 1) return TipoStatistica::Numeri;
    // These lists come before the range test below, which would otherwise take 12 or 51 for
    // Conteggi.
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
    const auto quanti = static_cast<int>(ultimo - primo + 1);
    ContaUscite conta(quanti);
    std::vector<int32_t> valori;
    for (const auto& presenti : presenze) {
        if (std::any_of(presenti.begin(), presenti.end(),
                        [&](int32_t v) { return v < primo || v > ultimo; }))
            break;
        valori.clear();
        for (int32_t v : presenti)
            valori.push_back(v - primo);
        conta.Estrazione(valori);
    }
    // The divisor is the full range even after an early stop: of 10 draws cut short at the 5th, a
    // value last seen in the 4th shows a delay of 6.
    const auto misure = conta.Risultato(static_cast<int64_t>(presenze.size()));
    std::vector<RigaStatistica> righe(static_cast<size_t>(quanti));
    for (size_t k = 0; k < righe.size(); ++k) {
        const MisureUscite& m = misure[k];
        RigaStatistica& r = righe[k];
        r.valore = primo + static_cast<int32_t>(k);
        r.usciti = static_cast<int32_t>(m.Usciti);
        r.ritardo = static_cast<int32_t>(m.Ritardo);
        r.ritardoMassimo = static_cast<int32_t>(m.RitardoMax);
        r.frequenza = m.Frequenza.ComeDouble();
        r.ciclo = m.Ciclo.ComeDouble();
        r.testoFrequenza = FormatoDueDecimali(r.frequenza);
        std::string c = FormatoDueDecimali(r.ciclo);
        c.resize(larghezzaCiclo, ' ');
        r.testoCiclo = SenzaBlanchi(c);
        // Read back from the text shown, so the colour agrees with a rounded or cut figure rather
        // than with r.ciclo.
        const double t = Val(r.testoCiclo);
        r.coloreCiclo = t >= 2 ? 2 : (t >= 1 ? 1 : 0);
    }
    return righe;
}

std::array<int32_t, 7> ContaValoriGrafico(const std::vector<int32_t>& valori) {
    std::array<int32_t, 7> conteggi{};
    for (int32_t v : valori) {
        // Values 7 to 50 are passed over, while one outside 0 to 50 ends the count.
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
        // With a largest count of 8, a count of 4 gives 4 x 1.1 / 8 x 1000 = 550 twips and a top
        // at 995.
        barre[v].altezza = static_cast<int32_t>(ArrotondaPari(conteggi[v] * 1.1 / M * 1000));
        barre[v].alto = 1545 - barre[v].altezza;
    }
    return barre;
}

} // namespace numelio
