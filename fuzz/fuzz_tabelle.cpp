// The text form of the built-in reduced-system tables (data/tabelle-ridotti/). A file that reads
// is written back table by table and reads again the same.

#include "AmbienteFuzz.h"
#include "reduced/tables/FormatoTabelle.h"

#include <vector>

using namespace numelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    std::vector<TabellaRidotta> tabelle;
    std::string errore;
    if (!LeggiTabelle(fuzz::Testo(dati, dimensione), tabelle, errore)) {
        fuzz::Controlla(!errore.empty(), "un rifiuto dice perche");
        return 0;
    }
    std::string scritto;
    for (const auto& t : tabelle)
        scritto += ScriviTabella(t);
    std::vector<TabellaRidotta> riletti;
    fuzz::Controlla(LeggiTabelle(scritto, riletti, errore), "le tabelle scritte si rileggono");
    fuzz::Controlla(riletti.size() == tabelle.size(), "tante tabelle quante erano");
    for (size_t i = 0; i < tabelle.size(); ++i)
        fuzz::Controlla(riletti[i].righe == tabelle[i].righe && riletti[i].codici == tabelle[i].codici,
                        "le stesse righe e gli stessi codici");
    return 0;
}
