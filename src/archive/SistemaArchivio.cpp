#include "archive/SistemaArchivio.h"

#include "archive/FileArchivio.h"
#include "common/FileTesto.h"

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

Esito CreaSistemaArchivio(const CartellaProgramma& cartella) {
    const auto archivio = EstrazioniDi(cartella, FileArchivioVincenti);
    if (!archivio->aperto) return Esito::Errore("Archivio non trovato: vosk/archivio.cna");
    std::string colonne;
    int64_t D = 0;
    for (const auto& e : archivio->estrazioni) {
        if (D == MassimoColonneSistemaArchivio) break;
        for (size_t k = 0; k < 6; ++k)
            colonne.append(e.riga, 3 * k, 2).push_back(' ');
        colonne += "\r\n";
        ++D;
    }
    if (Esito e = ScriviFileAtomico(cartella("zuv/archivio.cna"), colonne); !e) return e;
    return ScriviFileAtomico(cartella("zuv/archivio.sse"), TestataSistemaArchivio(D));
}

} // namespace numelio
