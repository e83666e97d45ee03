// The delay-sum statistics of the window "Ritardo Somma Ambata" over a real archive as the
// draws in play (polonia.cna, some 7,000 draws): each draw's delays from a last-seen table, the
// counts of the 301 values and their figures. The window computes them on its own thread at
// every refresh of its panel; the goal is below 5 ms on one core.

#include "archive/FileArchivio.h"
#include "common/StatoProgramma.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/ProfiloAmbata.h"

#include <benchmark/benchmark.h>

namespace {

using namespace numelio;

void StatisticheAmbataPolonia(benchmark::State& stato) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_DATA_DIR) / "archivii/polonia.cna");
    if (!letto.aperto || letto.estrazioni.empty()) {
        stato.SkipWithError("polonia.cna missing");
        return;
    }
    StatoProgramma s;
    const auto N = static_cast<int64_t>(letto.estrazioni.size());
    for (auto _ : stato) {
        auto r = CalcolaStatisticheArchivio(s, ProfiloAmbata(), 1, letto.estrazioni, N);
        benchmark::DoNotOptimize(r.data());
    }
    stato.counters["draws"] = static_cast<double>(N);
}
BENCHMARK(StatisticheAmbataPolonia)->Unit(benchmark::kMillisecond);

} // namespace
