/*
 * Turns the stored bytes of the working archive into a columns file and a settings header that
 * must agree on one count, the number of good lines. The columns are built first because that pass
 * also yields the count the header needs. Both texts then go into one set, confirmed last, and any
 * failure on the way is returned to the caller.
 */
#include "archive/SistemaArchivio.h"

#include "archive/FileArchivio.h"
#include "common/FileTesto.h"
#include "common/SalvataggioInsieme.h"
#include "common/TestataColonnare.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string_view>

namespace numelio {

std::string TestataSistemaArchivio(int64_t D) {
    std::array<int32_t, 91> segni{};
    segni.fill(1);
    return TestataSistemaColonnare(D, RigaSegni(segni, 49), "Sistema Colonnare");
}

std::string ColonneSistemaArchivio(const std::string& archivio, int64_t& D) {
    std::string colonne;
    D = 0;
    size_t inizio = 0;
    // The ceiling is on good lines, so bad ones do not use it up.
    while (inizio < archivio.size() && D < MassimoColonneSistemaArchivio) {
        size_t fine = archivio.find('\n', inizio);
        if (fine == std::string::npos) fine = archivio.size();
        std::string_view riga(archivio.data() + inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        inizio = fine + 1;
        if (const auto e = AnalizzaRiga(riga)) {
            // Each number takes three characters of the line, so the third (k = 2) is read at
            // places 6 and 7.
            for (size_t k = 0; k < 6; ++k)
                colonne.append(e->riga, 3 * k, 2).push_back(' ');
            colonne += "\r\n";
            ++D;
        }
    }
    return colonne;
}

Esito CreaSistemaArchivio(const CartellaProgramma& cartella) {
    std::ifstream f(cartella(FileArchivioVincenti), std::ios::binary);
    if (!f) return Esito::Errore("Archivio non trovato: vosk/archivio.cna");
    const std::string archivio((std::istreambuf_iterator<char>(f)), {});
    int64_t D = 0;
    const std::string colonne = ColonneSistemaArchivio(archivio, D);
    SalvataggioInsieme insieme(cartella(MarcatoreSistemaArchivio));
    if (Esito e = insieme.Aggiungi(cartella("zuv/archivio.cna"), colonne); !e) return e;
    if (Esito e = insieme.Aggiungi(cartella("zuv/archivio.sse"), TestataSistemaArchivio(D)); !e)
        return e;
    return insieme.Conferma();
}

} // namespace numelio
