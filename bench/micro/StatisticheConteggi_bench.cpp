// The statistics of a count editor's row over a real archive as the draws in play (polonia.cna,
// some 7,000 draws): each draw's measure, the counts by value with their figures and the
// per-year table with its "Media" row; the even/odd sequences' windows; the comparison with
// the last winning columns, measured in blocks over the whole range. The panel computes them
// again at every change of the current row, which follows the pointer over the grid; the goal
// is below 2 ms on one core.

#include "archive/FileArchivio.h"
#include "common/StatoProgramma.h"
#include "conditions/EditoreConteggi.h"
#include "conditions/ProfiloCifre.h"
#include "conditions/ProfiloCoppie.h"
#include "conditions/ProfiloCondizioniUno.h"
#include "conditions/ProfiloConfronto.h"
#include "conditions/ProfiloGruppi.h"
#include "conditions/ProfiloSequele.h"
#include "conditions/StatisticheConteggi.h"

#include <benchmark/benchmark.h>

namespace {

using namespace numelio;

// One row of each kind of measure: a parity walk, the forecast's places, the digits.
void StatisticheConteggiPolonia(benchmark::State& stato, const ProfiloConteggi& (*profilo)(),
                                int tipo, int riga) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_DATA_DIR) / "archivii/polonia.cna");
    if (!letto.aperto || letto.estrazioni.empty()) {
        stato.SkipWithError("polonia.cna missing");
        return;
    }
    StatoProgramma s;
    for (int n : {3, 7, 11, 15, 19, 22, 26, 30, 34, 38, 42, 47})
        s.NumeriPronostico[static_cast<size_t>(n)] = 1;
    s.Condizioni.ImpostaSchemiIniziali();
    s.Condizioni.SchemiSequele[1] = {3, 1, 2, 0, 3, 3, 3}; // P PD D
    s.TipoCondizione = tipo;
    EditoreConteggi e(s, profilo());
    const auto N = static_cast<int64_t>(letto.estrazioni.size());
    e.ImpostaIntervallo(1, N, 3);
    for (auto _ : stato) {
        auto r = e.Statistiche(riga, letto.estrazioni, N);
        benchmark::DoNotOptimize(r.valori.data());
        benchmark::DoNotOptimize(r.anni.righe.data());
    }
    stato.counters["draws"] = static_cast<double>(N);
}
BENCHMARK_CAPTURE(StatisticheConteggiPolonia, BracciInverso, ProfiloCoppie, 36, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatisticheConteggiPolonia, ConsecutiviPronostico, ProfiloGruppi, 48, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatisticheConteggiPolonia, NumeroCifre, ProfiloNumeroCifre, 110, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatisticheConteggiPolonia, Gemelli, ProfiloCondizioniUno, 0, 11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatisticheConteggiPolonia, Sequela, ProfiloSequele, 23, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatisticheConteggiPolonia, BlocchiVicini, ProfiloConfronto, 46, 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
