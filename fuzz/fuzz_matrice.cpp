// A matrix of filter columns, andor/<name>.cac. A file that loads holds only numbers 1 to 49
// and codes 0 to 2; written back it loads again the same filter columns.

#include "AmbienteFuzz.h"
#include "common/Nomi.h"
#include "filters/ElencoFiltri.h"
#include "filters/MatriceFiltro.h"

using namespace numelio;

namespace {

// Bit n of numeri stands for number n, so bit 0 must be off and at least one other bit on.
bool Sane(const RigaFiltro& r) {
    if (r.numeri.none() || r.numeri[0]) return false;
    for (size_t n = 50; n < r.numeri.size(); ++n)
        if (r.numeri[n]) return false;
    for (size_t v = 0; v < 7; ++v)
        if (r.punti[v] > 2 || r.consecutivi[v] > 2) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const LetturaFiltri l = LeggiTestoMatrice(fuzz::Testo(dati, dimensione), 49);
    if (!l) {
        // A refusal must leave no rows behind, not even those read before the fault.
        fuzz::Controlla(l.righe.empty(), "un file rifiutato non porta colonne");
        return 0;
    }
    fuzz::Controlla(!l.righe.empty() && l.righe.size() <= size_t(MassimoFiltri),
                    "da 1 a 10000 colonne filtro");
    for (const RigaFiltro& r : l.righe)
        fuzz::Controlla(Sane(r), "numeri da 1 a 49 e codici da 0 a 2");
    ElencoFiltri e;
    // Accoda's count has to match the rows read: a smaller one would mean the list had dropped
    // some.
    fuzz::Controlla(e.Accoda(l.righe) == static_cast<int32_t>(l.righe.size()),
                    "le colonne lette entrano nell'elenco");
    NomiDeiLivelli nomi;
    LettereLivello(nomi);
    // The text is made from the list, not from l.righe, so the round trip covers Accoda too. The
    // comparison below is between vectors: the order of the rows counts as well as their content.
    const LetturaFiltri di_nuovo = LeggiTestoMatrice(TestoMatriceFiltro(e, 49, nomi), 49);
    fuzz::Controlla(static_cast<bool>(di_nuovo), "la matrice scritta si rilegge");
    fuzz::Controlla(di_nuovo.righe == l.righe, "la matrice riletta e la stessa");
    return 0;
}
