/*
 * Keeps the background picture's path in a one-line text file and counts the tiles that cover an
 * area.
 */
#include "shell/Sfondo.h"

#include "common/FileTesto.h"

namespace numelio {

namespace {
constexpr const char* FileSfondo = "vosk/foto.txt";
}

std::string LeggiSfondo(const CartellaProgramma& cartella) {
    std::string percorso;
    if (auto f = LettoreTesto::Apri(cartella(FileSfondo))) {
        if (!f->LeggiTesto(percorso)) percorso.clear();
    }
    return percorso;
}

Esito ScriviSfondo(const CartellaProgramma& cartella, const std::string& percorso) {
    ScrittoreTesto w;
    w.Testo(percorso).FineRiga();
    std::error_code ec;
    // A failure here is not reported by itself; the write that follows returns the outcome.
    std::filesystem::create_directories(cartella(FileSfondo).parent_path(), ec);
    return ScriviFileAtomico(cartella(FileSfondo), w.Byte());
}

long TessereSfondo(int w, int h, int W, int H) {
    if (w <= 0 || h <= 0 || W < 0 || H < 0) return 0;
    // A width of 1000 with tiles of 300 gives 3 + 1 = 4 columns.
    return long(W / w + 1) * long(H / h + 1);
}

} // namespace numelio
