// The work the editor "Colonne filtro AND:" does on the window thread after every edit: the
// distribution of the stored columns over the filter column being edited (at most 2,000,000
// columns, in either measure), and the working commit of a full list (10,000 filter columns
// of 20 numbers each) with the validation that OK runs; on an AND/OR board, the storing of a
// full board (1,000 filter columns) before every immediate re-development. The goal of each is
// well below 50 ms on one core.

#include "common/MemoriaColonne.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "filters/CommitFiltri.h"
#include "filters/QuadriAndOr.h"
#include "filters/StatisticheFiltro.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

using namespace numelio;

void DistribuzioneDueMilioni(benchmark::State& stato, MisuraFiltro misura) {
    constexpr int32_t colonne = 2000000;
    MemoriaColonne memoria;
    memoria.Alloca(colonne);
    std::mt19937 g(7);
    for (int32_t r = 1; r <= colonne; ++r) {
        std::array<uint8_t, 49> n{};
        for (int i = 0; i < 49; ++i)
            n[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
        std::shuffle(n.begin(), n.end(), g);
        std::sort(n.begin(), n.begin() + 6);
        for (int k = 1; k <= 6; ++k)
            memoria(r, k) = n[static_cast<size_t>(k - 1)];
    }
    InsiemeNumeri filtro;
    for (int x : {2, 5, 9, 13, 17, 21, 26, 30, 33, 38, 41, 45, 48})
        filtro.set(static_cast<size_t>(x));
    for (auto _ : stato) {
        auto d = DistribuzioneFiltro(memoria, colonne, filtro, misura);
        benchmark::DoNotOptimize(d);
    }
    stato.counters["columns"] = colonne;
}
BENCHMARK_CAPTURE(DistribuzioneDueMilioni, Punti, MisuraFiltro::Punti)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DistribuzioneDueMilioni, Consecutivi, MisuraFiltro::Consecutivi)
    ->Unit(benchmark::kMillisecond);

ElencoFiltri ElencoPieno() {
    ElencoFiltri e;
    std::mt19937 g(11);
    for (int32_t r = 1; r <= e.Capienza(); ++r) {
        std::array<int, 49> n{};
        for (int i = 0; i < 49; ++i)
            n[static_cast<size_t>(i)] = i + 1;
        std::shuffle(n.begin(), n.end(), g);
        for (int i = 0; i < 20; ++i)
            e[r].numeri.set(static_cast<size_t>(n[static_cast<size_t>(i)]));
        e[r].punti = {0, 1, 1, 1, 0, 0, 0};
        e[r].consecutivi = {1, 1, 2, 0, 0, 0, 0};
        e[r].livelli[9] = 3;
    }
    return e;
}

void CommitDiLavoro(benchmark::State& stato) {
    const ElencoFiltri e = ElencoPieno();
    auto s = std::make_unique<StatoProgramma>();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(MemorizzaColonneFiltro(e, *s));
    }
    stato.counters["filters"] = e.Capienza();
}
BENCHMARK(CommitDiLavoro)->Unit(benchmark::kMillisecond);

void ControlloECommitFinale(benchmark::State& stato) {
    ElencoFiltri e = ElencoPieno();
    auto s = std::make_unique<StatoProgramma>();
    MessaggiSilenziosi m;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(ControllaColonneFiltro(e, *s, m).riuscito);
    }
    stato.counters["filters"] = e.Capienza();
}
BENCHMARK(ControlloECommitFinale)->Unit(benchmark::kMillisecond);

void QuadroPieno(benchmark::State& stato) {
    const ElencoFiltri pieno = ElencoPieno();
    ElencoFiltri e(ProfiloElenco::Quadro);
    for (int32_t r = 1; r <= e.Capienza(); ++r)
        e[r] = pieno[r];
    auto s = std::make_unique<StatoProgramma>();
    for (auto _ : stato) {
        const AttivazioniQuadri a = PrimaDelRicalcoloQuadro(e, e.Capienza(), 1, 1, *s, 49);
        DopoIlRicalcoloQuadro(a, 1, true, *s);
        benchmark::DoNotOptimize(s->ColonneQuadro[1]);
    }
    stato.counters["filters"] = e.Capienza();
}
BENCHMARK(QuadroPieno)->Unit(benchmark::kMillisecond);

} // namespace
