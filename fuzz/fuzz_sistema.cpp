// The settings file of a saved system, zuv/<name>.sse, as the open reads it and as the systems
// manager lists it. A file read whole is written back and read again: it reads the same and
// writes the same bytes.

#include "AmbienteFuzz.h"
#include "systems/ElencoSistemi.h"
#include "systems/FileSistema.h"
#include "systems/LettoreControllato.h"

#include <memory>

using namespace numelio;

namespace {

std::string Riscrivi(const DatiSistema& d) {
    ScrittoreTesto w;
    fuzz::Controlla(static_cast<bool>(ScriviFileSistema(w, d, 49, true)),
                    "un sistema letto si scrive");
    return w.Prendi();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string byte(fuzz::Testo(dati, dimensione));
    fuzz::Scrivi("zuv/prova.sse", byte);
    (void)ElencaSistemi(fuzz::Cartella());

    for (const bool soloTestata : {false, true}) {
        auto d = std::make_unique<DatiSistema>();
        LettoreTesto l(byte);
        FaseLettura fase;
        try {
            fase = LeggiFileSistema(l, 49, soloTestata, *d);
        } catch (const ErroreLettura&) {
            continue;
        }
        if (fase != FaseLettura::Completo) continue;
        int fissi = 0;
        for (int n = 1; n <= 49; ++n)
            fissi += d->NumeriPronostico[n] == 2;
        fuzz::Controlla(fissi <= 4, "al piu quattro numeri fissi");
        const std::string scritto = Riscrivi(*d);
        auto di = std::make_unique<DatiSistema>();
        LettoreTesto l2(scritto);
        fuzz::Controlla(LeggiFileSistema(l2, 49, false, *di) == FaseLettura::Completo,
                        "un sistema scritto si rilegge intero");
        fuzz::Controlla(Riscrivi(*di) == scritto, "un sistema riletto si scrive uguale");
    }
    return 0;
}
