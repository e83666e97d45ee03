// The pair delay statistics of the window "Ritardo Somma Ambo" over the last 5,000 draws of a
// real archive as the draws in play (polonia.cna, some 7,000 draws): the fifteen pair delays
// of every draw from a last-seen table, the counts of the delays 1 to 1,200 of the chosen pair
// and their figures, and the latest draw's delays. The panel computes them at every refresh
// (each choice of a pair); the goal is below 20 ms on one core.

#include "archive/FileArchivio.h"
#include "common/StatoProgramma.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/ProfiloAmbo.h"

#include <benchmark/benchmark.h>

namespace {

using namespace numelio;

void StatisticheAmboPolonia(benchmark::State& stato) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_DATA_DIR) / "archivii/polonia.cna");
    if (!letto.aperto || letto.estrazioni.empty()) {
        stato.SkipWithError("polonia.cna missing");
        return;
    }
    StatoProgramma s;
    const auto N = static_cast<int64_t>(letto.estrazioni.size());
    int q = 0;
    for (auto _ : stato) {
        q = q % 15 + 1;
        auto r = CalcolaStatisticheArchivio(s, ProfiloStatisticheAmbo(), q, letto.estrazioni, N);
        auto u = UltimaColonnaAmbo(letto.estrazioni, N);
        benchmark::DoNotOptimize(r.data());
        benchmark::DoNotOptimize(u.ritardi.data());
    }
    stato.counters["draws"] = static_cast<double>(N);
}
BENCHMARK(StatisticheAmboPolonia)->Unit(benchmark::kMillisecond);

} // namespace
