// The removal of redundant columns at the end of an orthogonal development, modes 1 to 4, on a
// store of 300,000 columns of the 49 numbers (a random draw, so that modes 3 and 4 take out
// nearly all of it and mode 1 almost nothing).

#include "engine/ColonneInPiu.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace numelio;

constexpr int32_t Colonne = 300000;

const std::vector<uint8_t>& Righe() {
    static const std::vector<uint8_t> righe = [] {
        std::vector<uint8_t> r(static_cast<size_t>(Colonne + 1) * 6);
        std::mt19937 g(1);
        for (int32_t c = 1; c <= Colonne; ++c) {
            uint8_t* sei = r.data() + static_cast<size_t>(c) * 6;
            for (int k = 0; k < 6;) {
                const auto x = static_cast<uint8_t>(g() % 49 + 1);
                if (std::find(sei, sei + k, x) == sei + k) sei[k++] = x;
            }
            std::sort(sei, sei + 6);
        }
        return r;
    }();
    return righe;
}

void BM_EliminaColonneInPiu(benchmark::State& state) {
    const int modo = static_cast<int>(state.range(0));
    MemoriaColonne memoria;
    memoria.Alloca(Colonne);
    int64_t rimaste = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(memoria.Riga(0), Righe().data(), Righe().size());
        ContatoriSviluppo c;
        c.ColonneInMemoria = c.ColonneFinali = Colonne;
        c.ColonneEsaminate = Colonne;
        state.ResumeTiming();
        EliminaColonneInPiu(modo, memoria, c, 0, {});
        rimaste = c.ColonneInMemoria;
    }
    state.counters["rimaste"] = static_cast<double>(rimaste);
}
BENCHMARK(BM_EliminaColonneInPiu)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

} // namespace
