#include "archive/SistemaArchivio.h"

#include "archive/FileArchivio.h"
#include "common/FileTesto.h"
#include "common/TestataColonnare.h"

#include <array>

namespace numelio {

std::string TestataSistemaArchivio(int64_t D) {
    std::array<int32_t, 91> segni{};
    segni.fill(1);
    return TestataSistemaColonnare(D, RigaSegni(segni, 49), "Sistema Colonnare");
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
