// The statistics panels of the link and point-board windows over a real archive as the draws in
// play (polonia.cna, some 7,000 draws): a group of thirty conditions (count codes 1 to 30),
// each draw judged by the development's own code with a plan made for the group. The panels
// compute them again after every move of a condition on the window thread, so the goal is
// below 20 ms each, the plan included.

#include "archive/FileArchivio.h"
#include "common/StatoProgramma.h"
#include "conditions/GruppiCondizioni.h"
#include "engine/StatisticheGruppi.h"

#include <benchmark/benchmark.h>

namespace {

using namespace numelio;

void StatisticheGruppiPolonia(benchmark::State& stato, TipoGruppo tipo) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_DATA_DIR) / "archivii/polonia.cna");
    if (!letto.aperto || letto.estrazioni.empty()) {
        stato.SkipWithError("polonia.cna missing");
        return;
    }
    std::vector<NumeriDiEstrazione> estrazioni;
    for (const Estrazione& e : letto.estrazioni)
        estrazioni.push_back(e.numeri);
    StatoProgramma s;
    for (int n : {3, 7, 11, 15, 19, 22, 26, 30, 34, 38, 42, 47})
        s.NumeriPronostico[static_cast<size_t>(n)] = 1;
    s.Condizioni.ImpostaSchemiIniziali();
    auto& t = s.Condizioni;
    for (int slot = 1; slot <= 30; ++slot) {
        const auto i = static_cast<size_t>(slot);
        t.AttivazioneCondiz[i] = 1;
        // Two values of each count allowed, so that some draws fail some conditions.
        t.ValoriConteggio[i][1] = 1;
        t.ValoriConteggio[i][2] = 1;
        t.PosizioneLink[1][i] = static_cast<int16_t>(slot);
        t.PosizionePunti[1][i] = static_cast<int16_t>(slot);
    }
    for (auto _ : stato) {
        const IngressoSviluppo base = IngressoPerGruppi(s);
        if (tipo == TipoGruppo::Link) {
            const StatisticaLink r = StatisticheLink(base, 1, estrazioni);
            benchmark::DoNotOptimize(r.perErrori.data());
        } else {
            const StatisticaQuadro r = StatisticheQuadro(base, 1, estrazioni);
            benchmark::DoNotOptimize(r.perPunti.data());
        }
    }
    stato.counters["draws"] = static_cast<double>(estrazioni.size());
}
BENCHMARK_CAPTURE(StatisticheGruppiPolonia, Link30, TipoGruppo::Link)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatisticheGruppiPolonia, Quadro30, TipoGruppo::Punti)
    ->Unit(benchmark::kMillisecond);

} // namespace
