// The pruning step of "Nati stanchi" on about a million columns: the forecast 1 to 33
// (1,107,568 columns), the value 3 of "Pari" removed, the system developed again with its
// tally, the statistics of the 37 measures over a real archive (polonia.cna) and the ranking.
// Goals: the whole step under 2 s on 8 cores; the statistics and the ranking alone under 10 ms.

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/NatiStanchi.h"
#include "conditions/StatisticheNatiStanchi.h"
#include "engine/LavoriStandard.h"
#include "engine/SviluppaSistema.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace numelio;

// Holds what both benchmarks share: the archive, the program state and a temporary folder.
// Sviluppa must complete before Elenco, which reads the distribution of the developed system from
// s.
struct Banco {
    std::filesystem::path cartellaTmp =
        std::filesystem::temp_directory_path() / "numelio-micro-natistanchi";
    ArchivioLetto letto;
    StatoProgramma s;

    Banco() {
        std::filesystem::create_directories(cartellaTmp / "zuv");
        letto = LeggiArchivio(std::filesystem::path(NUMELIO_DATA_DIR) / "archivii/polonia.cna");
        for (int n = 1; n <= 33; ++n)
            s.NumeriPronostico[size_t(n)] = 1;
        s.OpzioneGaranzia = 1;
        s.CoperturaSistema = 100;
        // Room for the whole forecast: six numbers out of 33 give 1,107,568 columns, below this
        // capacity.
        s.CapacitaColonne = 1200000;
        s.Memoria.Alloca(s.CapacitaColonne);
        s.EstrazioniInGioco = int64_t(letto.estrazioni.size());
    }
    ~Banco() { std::filesystem::remove_all(cartellaTmp); }

    // Develops the system from the current conditions in s, with the distribution requested for
    // this run only; the flag is lowered again even when the run does not complete. Any outcome
    // but Completato gives false.
    bool Sviluppa() {
        CartellaProgramma cartella(cartellaTmp);
        MessaggiSilenziosi messaggi;
        SchermoSviluppo schermo;
        LavoriStandard lavori(s, cartella, messaggi, schermo);
        s.DistribuzioneRichiesta = true;
        const EsitoCalcolo e = SviluppaSistema(s, schermo, lavori);
        s.DistribuzioneRichiesta = false;
        return e == EsitoCalcolo::Completato;
    }

    // Counts the measures over the draws in play, scores them against the system's distribution
    // and sorts the scores. It is const, so repeated calls work on the same input.
    std::vector<ValoreNatiStanchi> Elenco() const {
        const StatisticheArchivioNatiStanchi a =
            ContaMisureArchivio(letto.estrazioni, s.EstrazioniInGioco, s.Condizioni,
                                s.NumeriPronostico, s.NumeroMassimo);
        return OrdinaValori(CalcolaPunteggi(a, s.DistribSistema));
    }
};

void NatiStanchiPasso(benchmark::State& stato) {
    Banco b;
    if (b.letto.estrazioni.empty()) {
        stato.SkipWithError("polonia.cna missing");
        return;
    }
    for (auto _ : stato) {
        stato.PauseTiming();
        // Starts each iteration from fresh tables, outside the timing; otherwise from the second
        // one on the value would already be gone and the removal would have nothing to do.
        b.s.Condizioni = TabelleCondizioni{};
        stato.ResumeTiming();
        TogliValoreCondizione(b.s.Condizioni, 1, 3);
        if (!b.Sviluppa()) {
            stato.SkipWithError("the development did not complete");
            return;
        }
        auto elenco = b.Elenco();
        benchmark::DoNotOptimize(elenco.data());
    }
    // Read after the loop, so it is the column count of the last development, with the value
    // already removed.
    stato.counters["columns"] = double(b.s.ColonneInMemoria);
}
// Fixed at three iterations since each one is a full development, and timed by the wall clock
// because the goal is set for several cores.
BENCHMARK(NatiStanchiPasso)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void NatiStanchiStatisticheEOrdine(benchmark::State& stato) {
    Banco b;
    // The archive is tested first, so an empty one skips the costly development. That development
    // runs once, before the loop, and only Elenco is timed.
    if (b.letto.estrazioni.empty() || !b.Sviluppa()) {
        stato.SkipWithError("no archive or no development");
        return;
    }
    for (auto _ : stato) {
        auto elenco = b.Elenco();
        benchmark::DoNotOptimize(elenco.data());
    }
    stato.counters["draws"] = double(b.s.EstrazioniInGioco);
}
BENCHMARK(NatiStanchiStatisticheEOrdine)->Unit(benchmark::kMillisecond);

} // namespace
