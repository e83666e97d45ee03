#include "conditions/ProfiloSomma.h"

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
        p.misuraEstrazione = [](const StatoProgramma& s, int k, const int32_t numeri[6],
                                const std::vector<int64_t>& ritardi) {
            int64_t b = 0;
            for (int i = 0; i < 6; ++i) {
                const int n = numeri[i];
                const bool pari = n >= 0 && n <= 90 && Pari(s, n);
                if (k == 1 || (k == 2 && pari) || (k == 3 && !pari)) b += n;
                if (k == 4 && n >= 1 && static_cast<size_t>(n) < ritardi.size())
                    b += ritardi[static_cast<size_t>(n)];
            }
            if (k == 4) b = std::min<int64_t>(b, 280);
            if (k < 1 || k > 4) b = 0;
            return static_cast<int>(b);
        };
        return p;
    }();
    return p;
}

} // namespace numelio
