// The settings and option files of vosk/ (varie.csv, quadri.csv, stampante.csv, couscit2.txt,
// cedolina.txt, foto.txt), each given the input. What is read is written back and read again:
// the second reading gives what the first did.

#include "AmbienteFuzz.h"
#include "common/StatoProgramma.h"
#include "shell/Impostazioni.h"
#include "shell/Sfondo.h"

#include <memory>

using namespace numelio;

namespace {

std::string Leggi(const std::string& relativo) {
    std::ifstream f(fuzz::Cartella()(relativo), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

const char* const File[] = {"vosk/varie.csv", "vosk/quadri.csv", "vosk/stampante.csv",
                            "vosk/couscit2.txt", "vosk/cedolina.txt"};

std::string Salva(StatoProgramma& s) {
    int32_t salta = 0;
    SalvaImpostazioni(s, fuzz::Cartella(), salta);
    SalvaOpzioni(s, fuzz::Cartella());
    std::string tutto;
    for (const char* f : File)
        tutto += Leggi(f) + '\0';
    return tutto;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto& c = fuzz::Cartella();
    const std::string_view byte = fuzz::Testo(dati, dimensione);
    for (const char* f : File)
        fuzz::Scrivi(f, byte);
    fuzz::Scrivi("vosk/foto.txt", byte);
    (void)LeggiSfondo(c);

    auto s = std::make_unique<StatoProgramma>();
    CaricaImpostazioni(*s, c);
    CaricaOpzioni(*s, c);
    const std::string prima = Salva(*s);
    auto t = std::make_unique<StatoProgramma>();
    CaricaImpostazioni(*t, c);
    CaricaOpzioni(*t, c);
    fuzz::Controlla(Salva(*t) == prima, "le impostazioni rilette si salvano uguali");
    return 0;
}
