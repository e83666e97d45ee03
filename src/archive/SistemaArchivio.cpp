#include "archive/SistemaArchivio.h"

#include "archive/FileArchivio.h"
#include "common/FileTesto.h"
#include "common/SalvataggioInsieme.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace numelio {

std::string TestataSistemaArchivio(int64_t D) {
    ScrittoreTesto w;
    const int64_t valori[20] = {0, 0, 0, 0, 0, D, 0, D, D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 20; ++i) {
        if (i == 10) {
            // The eleventh value starts at the next print zone (columns 1, 15, 29, 43 ...).
            const size_t colonna = w.Dimensione() + 1;
            const size_t zona = ((colonna - 1 + 13) / 14) * 14 + 1;
            w.Grezzo(std::string(zona - colonna, ' '));
        }
        w.Numero(valori[i]);
    }
    w.FineRiga();
    for (int n = 1; n <= 49; ++n)
        w.Numero(1);
    w.FineRiga();
    w.Riga("Sistema Colonnare");
    return w.Prendi();
}

std::string ColonneSistemaArchivio(const std::string& archivio, int64_t& D) {
    std::string colonne;
    D = 0;
    size_t inizio = 0;
    while (inizio < archivio.size() && D < MassimoColonneSistemaArchivio) {
        size_t fine = archivio.find('\n', inizio);
        if (fine == std::string::npos) fine = archivio.size();
        std::string_view riga(archivio.data() + inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        inizio = fine + 1;
        if (const auto e = AnalizzaRiga(riga)) {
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
