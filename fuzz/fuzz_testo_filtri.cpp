// A text file of filter columns for an import: at most one filter column a line, each with
// numbers 1 to 49 only.

#include "AmbienteFuzz.h"
#include "filters/ElencoFiltri.h"
#include "filters/TestoFiltri.h"

using namespace numelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const LetturaFiltri l = LeggiTestoFiltri(fuzz::Testo(dati, dimensione), 49);
    fuzz::Controlla(static_cast<bool>(l), "un testo si legge sempre");
    fuzz::Controlla(l.righe.size() <= size_t(l.conteggio), "al piu una colonna per riga");
    for (const RigaFiltro& r : l.righe) {
        fuzz::Controlla(r.numeri.any() && !r.numeri[0], "ogni colonna ha dei numeri");
        for (size_t n = 50; n < r.numeri.size(); ++n)
            fuzz::Controlla(!r.numeri[n], "numeri da 1 a 49");
    }
    return 0;
}
