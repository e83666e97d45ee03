// The check of a system against a drawn column: every one of the 13,983,816 columns of the 49
// numbers, all in the column store, against one draw with its bonus, on one core.

#include "analysis/SpoglioSistema.h"
#include "common/MemoriaColonne.h"

#include <benchmark/benchmark.h>

namespace {

using namespace numelio;

constexpr int32_t TutteLeColonne = 13983816;

void BM_SpogliaSistemaTutteLeColonne(benchmark::State& state) {
    MemoriaColonne memoria;
    memoria.Alloca(TutteLeColonne);
    int32_t r = 0;
    for (int a = 1; a <= 44; ++a)
        for (int b = a + 1; b <= 45; ++b)
            for (int c = b + 1; c <= 46; ++c)
                for (int d = c + 1; d <= 47; ++d)
                    for (int e = d + 1; e <= 48; ++e)
                        for (int f = e + 1; f <= 49; ++f) {
                            uint8_t* riga = memoria.Riga(++r);
                            riga[0] = uint8_t(a), riga[1] = uint8_t(b), riga[2] = uint8_t(c);
                            riga[3] = uint8_t(d), riga[4] = uint8_t(e), riga[5] = uint8_t(f);
                        }
    const ColonneSistema colonne{&memoria, TutteLeColonne, TutteLeColonne, {}, 49};
    MarcheNumeri estratti{};
    for (int n : {3, 11, 19, 27, 38, 46})
        estratti[static_cast<size_t>(n)] = 1;
    estratti[7] = 2;
    estratti[0] = 7;
    for (auto _ : state) {
        ControlloLavoro lavoro;
        ContiInCorso conti;
        const EsitoSpoglio e = SpogliaSistema(colonne, estratti, lavoro, &conti);
        benchmark::DoNotOptimize(e.VinciteSpoglio);
        if (e.VinciteSpoglio[6] != 1) state.SkipWithError("the draw must be one column");
    }
    state.SetItemsProcessed(state.iterations() * TutteLeColonne);
}
BENCHMARK(BM_SpogliaSistemaTutteLeColonne)->Unit(benchmark::kMillisecond);

} // namespace
