// Scenario H of numelio-bench: orthogonal development in mode 5 ("Gar.4  con 5 Numeri") over
// the 49 numbers, nothing fixed, no condition and no built-in table, so the system is built:
// the packing over every column, then the covering over every five-number subset. It runs on
// one core. Prints the kept columns, the subsets examined and the best time of R runs
// (--repeat R); --modo M builds another mode, --numeri N over the numbers 1..N.

#include "ScenariSviluppo.h"
#include "common/MemoriaColonne.h"
#include "engine/SviluppoOrtogonale.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace numelio::bench {

namespace {

struct SenzaFinestre : AvanzamentoOrtogonale {
    bool StopRichiesto() override { return false; }
};

} // namespace

int ScenarioH(int argc, char* argv[]) {
    int modo = 5, numeri = 49, ripetizioni = 1;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--modo" && i + 1 < argc)
            modo = std::atoi(argv[++i]);
        else if (a == "--numeri" && i + 1 < argc)
            numeri = std::atoi(argv[++i]);
        else if (a == "--repeat" && i + 1 < argc)
            ripetizioni = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "uso: numelio-bench develop H [--modo M] [--numeri N] "
                                 "[--repeat R]\n");
            return 2;
        }
    }
    if (modo < 1 || modo > 14 || numeri < 6 || numeri > 49) return 2;
    IngressoOrtogonale in;
    in.ModoOrtogonale = modo;
    in.NumeroMassimo = 49;
    for (int x = 1; x <= numeri; ++x)
        in.NumeriPronostico[static_cast<size_t>(x)] = 1;
    in.CapacitaColonne = 2000000;
    MemoriaColonne memoria;
    memoria.Alloca(in.CapacitaColonne);
    double migliore = 1e30;
    RisultatoCostruzione r;
    for (int i = 0; i < ripetizioni; ++i) {
        SenzaFinestre finestre;
        const auto t = std::chrono::steady_clock::now();
        r = CostruisciOrtogonale(in, memoria, finestre);
        migliore = std::min(
            migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
        if (r.esito != EsitoOrtogonale::Completato) {
            std::fprintf(stderr, "scenario H: the construction did not complete\n");
            return 1;
        }
    }
    std::printf("scenario H (mode %d, %d numbers): columns %lld examined %lld seconds %.3f\n", modo,
                numeri, static_cast<long long>(r.ColonneFinali),
                static_cast<long long>(r.ElementiEsaminati), migliore);
    return 0;
}

} // namespace numelio::bench
