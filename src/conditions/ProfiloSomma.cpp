#include "conditions/ProfiloSomma.h"

#include "common/MisureColonna.h"
#include "common/StatoProgramma.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace numelio {

namespace {

int SommaDei(const std::vector<int>& numeri, size_t quanti, bool maggiori) {
    quanti = std::min(quanti, numeri.size());
    if (maggiori) return std::accumulate(numeri.end() - static_cast<long>(quanti), numeri.end(), 0);
    return std::accumulate(numeri.begin(), numeri.begin() + static_cast<long>(quanti), 0);
}

// Six turns over a working copy of the delays: each takes the number with the largest
// (smallest) remaining delay, the lowest number on a tie, and adds it.
int SommaRitardi(const StatoProgramma& s, const std::vector<int>& numeri, bool massimo) {
    std::vector<int64_t> d;
    for (int n : numeri)
        d.push_back(s.RitardoAttuale[static_cast<size_t>(n)]);
    int somma = 0;
    for (int giro = 0; giro < 6; ++giro) {
        int scelto = -1;
        for (size_t i = 0; i < d.size(); ++i) {
            if (massimo ? d[i] <= 0 : d[i] >= 1000) continue;
            if (scelto < 0 || (massimo ? d[i] > d[static_cast<size_t>(scelto)]
                                       : d[i] < d[static_cast<size_t>(scelto)]))
                scelto = static_cast<int>(i);
        }
        if (scelto < 0) {
            somma += massimo ? 0 : 1000;
            continue;
        }
        somma += static_cast<int>(d[static_cast<size_t>(scelto)]);
        d[static_cast<size_t>(scelto)] = massimo ? 0 : 1000;
    }
    return somma;
}

bool Pari(const StatoProgramma& s, int n) {
    return s.NumeroPari[static_cast<size_t>(n)] == 1;
}

} // namespace

void MisureSomma(const StatoProgramma& s, int k, std::span<const Estrazione> estrazioni,
                 std::vector<int32_t>& misure) {
    // The delay of every number counts within the draws read: at the first draw every number
    // stands at 0, so the first draws get small delay sums.
    std::vector<int64_t> ritardi(static_cast<size_t>(s.NumeroMassimo) + 1, 0);
    for (const Estrazione& e : estrazioni) {
        std::array<uint8_t, 6> c{};
        for (size_t i = 0; i < 6; ++i)
            c[i] = static_cast<uint8_t>(e.numeri[i]);
        const MisureSomme m = CalcolaSomme(c);
        int64_t b = 0;
        switch (k) {
        case 1:
            b = m.Somma;
            break;
        case 2:
            b = m.SommaPari;
            break;
        case 3:
            b = m.SommaDispari;
            break;
        case 4:
            for (int32_t n : e.numeri)
                if (n >= 1 && n <= s.NumeroMassimo) b += ritardi[static_cast<size_t>(n)];
            for (int n = 1; n <= s.NumeroMassimo; ++n)
                ++ritardi[static_cast<size_t>(n)];
            for (int32_t n : e.numeri)
                if (n >= 1 && n <= s.NumeroMassimo) ritardi[static_cast<size_t>(n)] = 0;
            break;
        default:
            break;
        }
        // A delay sum above 280 stays as it is: the statistics count it above the table, as the
        // development refuses it, rather than under 280.
        misure.push_back(static_cast<int32_t>(std::min<int64_t>(b, 1000000)));
    }
}

std::pair<int, int> IntervalloSomma(const StatoProgramma& s, int k) {
    std::vector<int> tutti, pari, dispari;
    for (int n = 1; n <= s.NumeroMassimo; ++n) {
        if (s.NumeriPronostico[static_cast<size_t>(n)] <= 0) continue;
        tutti.push_back(n);
        (Pari(s, n) ? pari : dispari).push_back(n);
    }
    switch (k) {
    case 1:
        return {SommaDei(tutti, 6, false), SommaDei(tutti, 6, true)};
    case 2:
    case 3: {
        const auto& propri = k == 2 ? pari : dispari;
        const auto& altri = k == 2 ? dispari : pari;
        if (propri.empty()) return {0, 0};
        const int minimo = altri.size() >= 6 ? 0 : SommaDei(propri, 6 - altri.size(), false);
        return {minimo, SommaDei(propri, 6, true)};
    }
    case 4:
        return {SommaRitardi(s, tutti, false), SommaRitardi(s, tutti, true)};
    default:
        return {0, 0};
    }
}

const ProfiloValori& ProfiloSomma() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = "Somma";
        p.sottocondizioni = {"Somma totale", "Somma pari", "Somma dispari", "Somma Ritardi"};
        p.tipo = Tipo::Somma;
        p.valoreMassimo = 280;
        p.righe = 14;
        p.colonne = 20;
        p.codiceFinestra = 6;
        p.coordinate = 49;
        p.primoValore = [](int k) { return k == 1 ? 1 : 0; };
        p.intervallo = IntervalloSomma;
        // 280 has no cell in the grids of the even, odd and delay sums; a column's delays can
        // add up to it.
        p.prendibileSenzaCella = [](int k, int v) { return k == 4 && v == 280; };
        p.misure = MisureSomma;
        p.distribuzioneConSpazio = true;
        return p;
    }();
    return p;
}

} // namespace numelio
