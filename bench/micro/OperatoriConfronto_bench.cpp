// The set operators between saved systems on two systems of a million random columns each, half
// of them shared (fixed seed): "OR", "AND" and "Sottrazione" from file to file, and apart from
// them the reading of both columns files and the writing of a million columns, the share of
// the files in each run.

#include "common/CartellaProgramma.h"
#include "common/Casuale.h"
#include "common/TestataColonnare.h"
#include "systems/FileColonne.h"
#include "systems/NuovoSistemaColonnare.h"
#include "systems/OperatoriConfronto.h"
#include "systems/SistemaSalvato.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

namespace {

using namespace numelio;
namespace fs = std::filesystem;

constexpr int64_t Colonne = 1000000;

void Casuale6(Casuale& r, uint8_t sei[6]) {
    uint64_t presi = 0;
    for (int k = 0; k < 6;) {
        const int n = 1 + static_cast<int>(r.Intero(49));
        if (presi & (uint64_t{1} << n)) continue;
        presi |= uint64_t{1} << n;
        sei[k++] = static_cast<uint8_t>(n);
    }
    std::sort(sei, sei + 6);
}

struct Banco {
    fs::path radice;
    CartellaProgramma cartella;
    Banco()
        : radice(fs::temp_directory_path() /
                 ("numelio-bench-op-" + std::to_string(std::random_device{}()))),
          cartella(radice) {
        fs::create_directories(radice / "zuv");
        Casuale r(2024);
        std::string uno, due;
        uint8_t sei[6];
        for (int64_t i = 0; i < Colonne; ++i) {
            Casuale6(r, sei);
            AggiungiRigaColonna(uno, sei);
            // Half of the second system's columns are the first's.
            if (i % 2 == 1) Casuale6(r, sei);
            AggiungiRigaColonna(due, sei);
        }
        const std::array<int32_t, 91> segni{};
        const std::string testata = TestataSistemaColonnare(Colonne, RigaSegni(segni, 49), "b");
        ScriviFileAtomico(radice / "zuv/uno.cna", uno);
        ScriviFileAtomico(radice / "zuv/due.cna", due);
        ScriviFileAtomico(radice / "zuv/uno.sse", testata);
        ScriviFileAtomico(radice / "zuv/due.sse", testata);
    }
    ~Banco() {
        std::error_code ec;
        fs::remove_all(radice, ec);
    }
};

Banco& Sistemi() {
    static Banco b;
    return b;
}

void BM_Operatore(benchmark::State& state, const char* nome) {
    Banco& b = Sistemi();
    IngressoConfronto in;
    in.radice = b.radice;
    in.primo = "uno";
    in.secondo = "due";
    in.nuovo = "terzo";
    in.operatore = OperatoreDi(nome);
    in.CapacitaColonne = 14000000;
    for (auto _ : state) {
        ControlloLavoro c;
        const EsitoConfronto e = EseguiOperatore(in, c);
        if (!e) state.SkipWithError(e.motivo.c_str());
        benchmark::DoNotOptimize(e.scritte);
    }
    state.SetItemsProcessed(state.iterations() * 2 * Colonne);
}
BENCHMARK_CAPTURE(BM_Operatore, OR, "OR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Operatore, AND, "AND")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Operatore, Sottrazione, "Sottrazione")->Unit(benchmark::kMillisecond);

// Reading both columns files, as every run does.
void BM_LetturaDueSistemi(benchmark::State& state) {
    Banco& b = Sistemi();
    for (auto _ : state) {
        int64_t n = 0;
        uint8_t sei[6];
        for (const char* f : {"zuv/uno.cna", "zuv/due.cna"}) {
            LettoreColonne l(b.radice / f, 49);
            while (l.Prossima(sei))
                ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 2 * Colonne);
}
BENCHMARK(BM_LetturaDueSistemi)->Unit(benchmark::kMillisecond);

// Writing a million columns and the header, as "OR" writes about 1,500,000.
void BM_ScritturaMilioneColonne(benchmark::State& state) {
    Banco& b = Sistemi();
    Casuale r(7);
    std::vector<std::array<uint8_t, 6>> colonne(Colonne);
    for (auto& c : colonne)
        Casuale6(r, c.data());
    for (auto _ : state) {
        NuovoSistemaColonnare nuovo(b.cartella, "scritto");
        nuovo.Apri();
        for (const auto& c : colonne)
            nuovo.Colonna(c.data());
        benchmark::DoNotOptimize(nuovo.Conferma("", "b"));
    }
    state.SetItemsProcessed(state.iterations() * Colonne);
}
BENCHMARK(BM_ScritturaMilioneColonne)->Unit(benchmark::kMillisecond);

} // namespace
