// The verifier over every built-in table, as the core test runs it (goal: under 10 s on one
// core for the whole data).
#include "reduced/tables/TabelleIncorporate.h"
#include "reduced/tables/VerificaTabella.h"

#include <benchmark/benchmark.h>

namespace {

void BM_VerificaOgniTabella(benchmark::State& stato) {
    size_t guasti = 0;
    for (auto _ : stato)
        for (const auto& t : numelio::TabelleIncorporate())
            guasti += numelio::VerificaTabella(numelio::Espandi(t)).size();
    benchmark::DoNotOptimize(guasti);
    stato.counters["tabelle"] = static_cast<double>(numelio::TabelleIncorporate().size());
}
BENCHMARK(BM_VerificaOgniTabella)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
