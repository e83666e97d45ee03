// The statistics windows of the numbers over a real archive as the draws in play (polonia.cna,
// 7,007 draws): the table of all 1,176 pairs, then the 1,128 triples of each of the 49 numbers
// in turn, as a player stepping through the triples' window computes them (every one of the
// 18,424 triples three times). The goal for the whole walk is well under a second on one core.

#include "archive/FileArchivio.h"
#include "statistics/StatisticheNumeri.h"

#include <benchmark/benchmark.h>

namespace {

using namespace numelio;

// The draws of polonia.cna; nullptr (and the benchmark skipped) when the archive is missing.
const ArchivioLetto* Polonia(benchmark::State& stato) {
    static const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_DATA_DIR) / "archivii/polonia.cna");
    if (letto.aperto && !letto.estrazioni.empty()) return &letto;
    stato.SkipWithError("polonia.cna missing");
    return nullptr;
}

void AmbiPoiTerniDiOgniNumero(benchmark::State& stato) {
    const ArchivioLetto* p = Polonia(stato);
    if (!p) return;
    const ArchivioLetto& a = *p;
    const auto N = static_cast<int64_t>(a.estrazioni.size());
    for (auto _ : stato) {
        auto ambi = CalcolaAmbi(a.estrazioni, N, 0, 49);
        benchmark::DoNotOptimize(ambi.righe.data());
        for (int c = 1; c <= 49; ++c) {
            auto terni = CalcolaTerni(a.estrazioni, N, c, 49);
            benchmark::DoNotOptimize(terni.righe.data());
        }
    }
    stato.counters["draws"] = static_cast<double>(N);
}
BENCHMARK(AmbiPoiTerniDiOgniNumero)->Unit(benchmark::kMillisecond);

// One table of each window, as each opens.
void UnaTabella(benchmark::State& stato) {
    const ArchivioLetto* p = Polonia(stato);
    if (!p) return;
    const ArchivioLetto& a = *p;
    const auto N = static_cast<int64_t>(a.estrazioni.size());
    for (auto _ : stato) {
        TabellaStatistica t;
        switch (stato.range(0)) {
        case 0:
            t = CalcolaFrequenze(a.estrazioni, N, 49);
            break;
        case 1:
            t = CalcolaCicli(a.estrazioni, N, 8, false);
            break;
        case 2:
            t = CalcolaZusatzzahl(a.estrazioni, N, 49);
            break;
        case 3:
            t = CalcolaAmbi(a.estrazioni, N, 0, 49);
            break;
        case 4:
            t = CalcolaTerni(a.estrazioni, N, 1, 49);
            break;
        default:
            t = CalcolaTabellaRitardi(a.estrazioni, N, 49);
            break;
        }
        benchmark::DoNotOptimize(t.righe.data());
    }
}
BENCHMARK(UnaTabella)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
