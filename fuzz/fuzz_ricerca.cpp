// The search settings, vosk/Ricerca.txt, and the selection of the draws in play they make.

#include "AmbienteFuzz.h"
#include "archive/RigaVincente.h"
#include "archive/SelezioneInGioco.h"

#include <vector>

using namespace numelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    fuzz::Scrivi(FileImpostazioniRicerca, fuzz::Testo(dati, dimensione));
    // Built once per process and only read afterwards. The fourth row has 31 characters, the
    // others 29, and its 2024 date comes before 1999 and 2000, so the draws aren't in date order.
    static const std::vector<Estrazione> archivio = [] {
        std::vector<Estrazione> a;
        for (const char* r : {"03-12-13-16-23-410009-10-1955", "03-12-18-30-32-490016-10-1955",
                              "12-14-23-24-34-360023-10-1955", "01-04-22-26-28-370028-02-202403",
                              "05-10-11-22-25-270031-12-1999", "08-12-31-39-43-450029-02-2000"})
            a.push_back(*AnalizzaRiga(r));
        return a;
    }();
    // With six draws fine may be 0 to 6; inizio is only checked for not being negative.
    const auto imp = CaricaRicerca(fuzz::Cartella(), static_cast<int64_t>(archivio.size()));
    fuzz::Controlla(imp.inizio >= 0 && imp.fine >= 0 &&
                        imp.fine <= static_cast<int64_t>(archivio.size()),
                    "un intervallo dentro l'archivio");
    // Selezione gives zero-based indices, here 0 to 5.
    for (size_t i : Selezione(archivio, imp))
        fuzz::Controlla(i < archivio.size(), "estrazioni dell'archivio");
    (void)ContaSelezione(archivio, imp);
    return 0;
}
