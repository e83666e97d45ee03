// The working copy of the filter columns, andor/Salv.txt. A file that loads is written back and
// loads again the same.

#include "AmbienteFuzz.h"
#include "filters/FiltroLavoro.h"

using namespace numelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto file = fuzz::Scrivi("andor/Salv.txt", fuzz::Testo(dati, dimensione));
    const auto t = CaricaFiltroLavoro(file, 49);
    if (!t) return 0;
    fuzz::Controlla(t->NumColonneFiltro >= 0, "un numero di colonne filtro non negativo");
    fuzz::Controlla(t->Attivazione <= 1, "attivazione 0 o 1");
    const std::string testo = TestoFiltroLavoro(*t, 49);
    const auto copia = fuzz::Scrivi("andor/copia.txt", testo);
    const auto u = CaricaFiltroLavoro(copia, 49);
    fuzz::Controlla(u.has_value(), "la copia scritta si rilegge");
    fuzz::Controlla(TestoFiltroLavoro(*u, 49) == testo, "la copia riletta e la stessa");
    return 0;
}
