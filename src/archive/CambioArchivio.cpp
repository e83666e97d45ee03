/*
 * Builds the system files from the new archive text and hands them, the archive and the caller's
 * extra files to one SalvataggioInsieme. Files are first added one by one, and Conferma ends the
 * save; an error while adding returns before it is reached.
 */
#include "archive/CambioArchivio.h"

#include "archive/FileArchivio.h"
#include "archive/SceltaArchivio.h"
#include "archive/SistemaArchivio.h"
#include "common/SalvataggioInsieme.h"

namespace numelio {

std::string CopiaPaese(const std::string& FileArchivioPaese) {
    for (const auto& a : ArchiviPaese)
        if (FileArchivioPaese == a.file) return std::string(CartellaArchiviPaese) + "/" + a.file;
    // Callers test for "" before using the result as a path.
    return "";
}

Esito SalvaCambioArchivio(const CartellaProgramma& cartella, const std::string& archivio,
                          const std::vector<AltroFileArchivio>& altri) {
    int64_t D = 0;
    // Must run before the header is built: it also sets D, which TestataSistemaArchivio needs.
    const std::string colonne = ColonneSistemaArchivio(archivio, D);
    SalvataggioInsieme insieme(cartella(MarcatoreCambioArchivio));
    if (Esito e = insieme.Aggiungi(cartella(FileArchivioVincenti), archivio); !e) return e;
    for (const auto& f : altri)
        if (Esito e = insieme.Aggiungi(cartella(f.relativo), f.byte); !e) return e;
    if (Esito e = insieme.Aggiungi(cartella("zuv/archivio.cna"), colonne); !e) return e;
    if (Esito e = insieme.Aggiungi(cartella("zuv/archivio.sse"), TestataSistemaArchivio(D)); !e)
        return e;
    return insieme.Conferma();
}

} // namespace numelio
