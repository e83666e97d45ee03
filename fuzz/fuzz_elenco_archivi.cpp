// The list file of the chosen archive, vosk/tuttigliarchivi.txt: whatever it holds, the choice
// names one of the six archives and never a path of the file.

#include "AmbienteFuzz.h"
#include "archive/FileArchivio.h"
#include "archive/SceltaArchivio.h"
#include "common/StatoProgramma.h"

#include <memory>

using namespace numelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    fuzz::Scrivi(FileElencoArchivi, fuzz::Testo(dati, dimensione));
    auto stato = std::make_unique<StatoProgramma>();
    int16_t indice = -1;
    CaricaSceltaArchivio(*stato, fuzz::Cartella(), indice);
    const ArchivioPaese* a = ArchivioDaIndice(indice);
    fuzz::Controlla(a != nullptr, "un indice da 1 a 6");
    fuzz::Controlla(stato->FileArchivioPaese == a->file, "il file dell'archivio scelto");
    fuzz::Controlla(stato->IdArchivio == a->id, "l'id dell'archivio scelto");
    const std::string& base = stato->EstrazioniBase;
    fuzz::Controlla(!base.empty() && base.size() <= 7 &&
                        base.find_first_not_of("0123456789") == std::string::npos,
                    "una base di sole cifre");
    return 0;
}
