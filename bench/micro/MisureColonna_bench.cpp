// The measures of a column over every column of 49 numbers (13,983,816), the worst case of a
// development: the direct form of each group, all of them at once, and the incremental form
// driven by nested loops as the engine drives it.

#include "common/MisureColonna.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

using namespace numelio;

// Calls f on every ascending column of 1..49, built in nested loops.
template <class F> void OgniColonna(F&& f) {
    std::array<uint8_t, 6> c{};
    for (c[0] = 1; c[0] <= 44; ++c[0])
        for (c[1] = static_cast<uint8_t>(c[0] + 1); c[1] <= 45; ++c[1])
            for (c[2] = static_cast<uint8_t>(c[1] + 1); c[2] <= 46; ++c[2])
                for (c[3] = static_cast<uint8_t>(c[2] + 1); c[3] <= 47; ++c[3])
                    for (c[4] = static_cast<uint8_t>(c[3] + 1); c[4] <= 48; ++c[4])
                        for (c[5] = static_cast<uint8_t>(c[4] + 1); c[5] <= 49; ++c[5])
                            f(c);
}

constexpr int64_t Colonne = 13983816;

template <class F> void Misura(benchmark::State& state, F f) {
    for (auto _ : state) {
        uint64_t somma = 0;
        OgniColonna([&](const std::array<uint8_t, 6>& c) { somma += f(c); });
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * Colonne);
}

void BM_SoloEnumerazione(benchmark::State& s) {
    Misura(s, [](const std::array<uint8_t, 6>& c) { return c[5]; });
}
void BM_Somme(benchmark::State& s) {
    Misura(s, [](const std::array<uint8_t, 6>& c) { return CalcolaSomme(c).BaricentroPari; });
}
void BM_Parita(benchmark::State& s) {
    Misura(s, [](const std::array<uint8_t, 6>& c) { return CalcolaPariDispari(c).VorticeInverso; });
}
void BM_ConsecutiviEPonti(benchmark::State& s) {
    Misura(s, [](const std::array<uint8_t, 6>& c) {
        return CalcolaConsecutivi(c).ConsecutiviTot + CalcolaPonti(c).PontiPassoN;
    });
}
void BM_Distanze(benchmark::State& s) {
    Misura(s, [](const std::array<uint8_t, 6>& c) { return CalcolaDistanze(c).DistanzeDiverse; });
}
void BM_Cifre(benchmark::State& s) {
    Misura(s, [](const std::array<uint8_t, 6>& c) { return CalcolaCifre(c).NumeroCifre; });
}
void BM_DiffSomme(benchmark::State& s) {
    Misura(s, [](const std::array<uint8_t, 6>& c) { return CalcolaDiffSomme(c).DiffSommeMax; });
}
void BM_TutteLeMisure(benchmark::State& s) {
    Misura(s, [](const std::array<uint8_t, 6>& c) {
        MisureColonna m = CalcolaMisure(c);
        benchmark::DoNotOptimize(m); // every field computed, none left out as unread
        return m.Somme.Somma;
    });
}

// The incremental form: each level updates its running values once per entry, as the
// engine's nested loops do, and the column's totals are read at level 6.
void BM_Incrementale(benchmark::State& state) {
    for (auto _ : state) {
        MisureIncrementali m;
        uint64_t somma = 0;
        for (int a = 1; a <= 44; ++a) {
            m.Imposta(1, a);
            for (int b = a + 1; b <= 45; ++b) {
                m.Imposta(2, b);
                for (int c = b + 1; c <= 46; ++c) {
                    m.Imposta(3, c);
                    for (int d = c + 1; d <= 47; ++d) {
                        m.Imposta(4, d);
                        for (int e = d + 1; e <= 48; ++e) {
                            m.Imposta(5, e);
                            for (int f = e + 1; f <= 49; ++f) {
                                m.Imposta(6, f);
                                somma += static_cast<uint64_t>(
                                    m.Somma() + m.ContaPari() + m.Parita().VorticeDiretto +
                                    m.Consecutivi().Consecutivi2 + m.Ponti().Ponti +
                                    m.DistanzaMassima());
                            }
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * Colonne);
}

BENCHMARK(BM_SoloEnumerazione)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Somme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parita)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsecutiviEPonti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Distanze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cifre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiffSomme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TutteLeMisure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Incrementale)->Unit(benchmark::kMillisecond);

} // namespace
