// The back-test of a system over the draws in play: 100,000 distinct seeded columns, all in the
// column store, against the 7,007 draws of the Polish archive, on every core.

#include "analysis/ConfrontoArchivio.h"
#include "archive/FileArchivio.h"
#include "common/Casuale.h"
#include "common/MemoriaColonne.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>

namespace {

using namespace numelio;

constexpr int32_t Colonne = 100000;

void BM_ConfrontaSistemaArchivioPolonia(benchmark::State& state) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    // The item count at the end multiplies by 7,007, so an archive of another size, or one that
    // gave no draws, would falsify the rate.
    if (letto.estrazioni.size() != 7007) {
        state.SkipWithError("the Polish archive must hold 7,007 draws");
        return;
    }
    MemoriaColonne memoria;
    memoria.Alloca(Colonne);
    Casuale casuale(2024);
    std::set<std::array<uint8_t, 6>> scelte;
    while (static_cast<int32_t>(scelte.size()) < Colonne) {
        std::array<uint8_t, 6> c{};
        // k advances only when n is not among the first k numbers, so a repeat is drawn again; the
        // zeros still in the tail are not searched.
        for (size_t k = 0; k < 6;) {
            const auto n = static_cast<uint8_t>(1 + casuale.Intero(49));
            if (std::find(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(k), n) ==
                c.begin() + static_cast<std::ptrdiff_t>(k))
                c[k++] = n;
        }
        // Sorting comes before the insertion so that the same six numbers drawn in another order
        // make one key, and the set drops the duplicate.
        std::sort(c.begin(), c.end());
        scelte.insert(c);
    }
    // Rows count from 1: the increment comes first, so the columns fill rows 1 to 100,000, in the
    // set's ascending order.
    int32_t r = 0;
    for (const auto& c : scelte)
        std::copy(c.begin(), c.end(), memoria.Riga(++r));
    const ColonneSistema colonne{&memoria, Colonne, Colonne, {}, 49};
    for (auto _ : state) {
        ControlloLavoro lavoro;
        ConfrontoInCorso inCorso;
        const EsitoConfrontoArchivio e =
            ConfrontaSistemaArchivio(colonne, letto.estrazioni, lavoro, &inCorso);
        benchmark::DoNotOptimize(e.vincite);
        if (!e.statistiche) state.SkipWithError("the run must end with its statistics");
    }
    state.SetItemsProcessed(state.iterations() * Colonne * 7007);
}
// Wall-clock time, because the CPU time of the calling thread would leave out work done on other
// threads.
BENCHMARK(BM_ConfrontaSistemaArchivioPolonia)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
