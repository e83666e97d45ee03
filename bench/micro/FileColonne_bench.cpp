// Saving and opening a system's columns: a million columns, 600,000 in the store and the rest
// in the working file, written to a columns file and read back (checked, then placed); and the
// reset of a new system with the full 14,000,000-column store, which clears counters only.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "systems/AzzeraCondizioni.h"
#include "systems/SistemaCorrente.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

namespace {

using namespace numelio;
namespace fs = std::filesystem;

constexpr int64_t Colonne = 1000000;
constexpr int32_t Capacita = 600000;

struct Banco {
    fs::path radice;
    CartellaProgramma cartella;
    std::unique_ptr<StatoProgramma> stato = std::make_unique<StatoProgramma>();

    // cartella is built from radice, so radice must stay declared before it: members are
    // initialised in order of declaration. The random suffix keeps the folders of separate runs
    // apart.
    Banco()
        : radice(fs::temp_directory_path() /
                 ("numelio-bench-" + std::to_string(std::random_device{}()))),
          cartella(radice) {
        fs::create_directories(radice / "zuv");
        StatoProgramma& s = *stato;
        s.CapacitaColonne = Capacita;
        s.Memoria.Alloca(Capacita);
        s.SalvaColonne = 1;
        s.NomeSistema = "grande";
        std::string lavoro;
        uint8_t c[6] = {1, 2, 3, 4, 5, 6};
        for (int64_t i = 1; i <= Colonne; ++i) {
            // Columns 1 to 600,000 go to the store rows of the same number; the other 400,000 are
            // appended to the text of the working file.
            if (i <= Capacita)
                std::copy(c, c + 6, s.Memoria.Riga(static_cast<int32_t>(i)));
            else
                AggiungiRigaLavoro(lavoro, c);
            // Steps to the next ascending column: the rightmost place still below its limit, 44 +
            // k, grows by one and the places after it restart just above. From 1 2 3 4 5 49, place
            // 5 is at its limit, place 4 becomes 6 and the result is 1 2 3 4 6 7.
            for (int k = 5; k >= 0; --k)
                if (c[k] < 44 + k) {
                    ++c[k];
                    for (int j = k + 1; j < 6; ++j)
                        c[j] = static_cast<uint8_t>(c[j - 1] + 1);
                    break;
                }
        }
        ScriviFileAtomico(FileLavoroDi(cartella), lavoro);
        // The two counts must match the split made above: the total less those in memory gives the
        // 400,000 rows of the working file.
        s.ColonneInMemoria = Capacita;
        s.ColonneTotali = Colonne;
        s.SistemaPresente = true;
    }
    ~Banco() {
        // The error_code form reports a failed removal without throwing, which in a destructor
        // would end the program.
        std::error_code ec;
        fs::remove_all(radice, ec);
    }
};

void BM_SalvaColonne(benchmark::State& state) {
    Banco b;
    for (auto _ : state) {
        // Set again before each save, so that every iteration starts with a system present
        // whatever the previous one left in the flag.
        b.stato->SistemaPresente = true;
        benchmark::DoNotOptimize(ScriviSistema(*b.stato, b.cartella, true));
    }
    state.SetItemsProcessed(state.iterations() * Colonne);
}
BENCHMARK(BM_SalvaColonne)->Unit(benchmark::kMillisecond);

void BM_ApriColonne(benchmark::State& state) {
    Banco b;
    // One save outside the timed loop puts on disk the files that every iteration opens.
    ScriviSistema(*b.stato, b.cartella, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(ApriSistema(*b.stato, b.cartella));
    state.SetItemsProcessed(state.iterations() * Colonne);
}
BENCHMARK(BM_ApriColonne)->Unit(benchmark::kMillisecond);

void BM_AzzeraCondizioni(benchmark::State& state) {
    auto s = std::make_unique<StatoProgramma>();
    s->Memoria.Alloca(CapacitaIniziale);
    for (auto _ : state)
        AzzeraCondizioni(*s);
}
BENCHMARK(BM_AzzeraCondizioni)->Unit(benchmark::kMicrosecond);

} // namespace
