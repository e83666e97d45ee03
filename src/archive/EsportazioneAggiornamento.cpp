/*
 * Saves the editor's draws and writes the two update files from the result. The archive id, the
 * previous version file and the base count are checked first, so a failure there leaves every file
 * as it was. After that the order is the save, the recount, archivio.txt and last versione.txt.
 */
#include "archive/EsportazioneAggiornamento.h"

#include "archive/AggiornamentoArchivio.h"
#include "archive/FileArchivio.h"
#include "archive/Ritardi.h"
#include "archive/VersioneProgramma.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace numelio {

std::filesystem::path CartellaDiEsportazione(const StatoProgramma& stato,
                                             const CartellaProgramma& cartella) {
    if (stato.CartellaEsportazione.empty()) return cartella("esportazione");
    return std::filesystem::path(stato.CartellaEsportazione);
}

Esito EsportaAggiornamento(StatoProgramma& stato, const CartellaProgramma& cartella,
                           const ArchivioEditor& editor) {
    // The id names a folder: only the six known ids are taken.
    if (IndirizzoFileServer("", stato.IdArchivio, "x").empty())
        return Esito::Errore("Archivio sconosciuto: " + stato.IdArchivio);
    const auto cartellaId = CartellaDiEsportazione(stato, cartella) / stato.IdArchivio;
    const auto fileVersione = cartellaId / "versione.txt";
    std::ifstream prima(fileVersione, std::ios::binary);
    if (!prima) return Esito::Errore("File non trovato: " + fileVersione.string());
    // Read in full now because the same file is rewritten at the end, and its information line has
    // to survive.
    const std::string precedente((std::istreambuf_iterator<char>(prima)), {});
    const VersioneServer vecchia = LeggiVersione(precedente);
    char* fine = nullptr;
    const long long base = std::strtoll(stato.EstrazioniBase.c_str(), &fine, 10);
    // strtoll reads an empty text as 0 and stops at the first character that is no digit, so ""
    // needs its own test and "12a" is caught by *fine.
    if (stato.EstrazioniBase.empty() || *fine != '\0' || base < 0)
        return Esito::Errore("Numero di estrazioni di base non valido: " + stato.EstrazioniBase);

    if (Esito e = SalvaArchivio(cartella, editor, stato.FileArchivioPaese); !e) return e;
    ContaEstrazioni(stato, cartella);
    // Taken after the save, so the draws just added are included.
    const auto archivio = EstrazioniDi(cartella, FileArchivioVincenti);
    std::string nuove;
    // base is the index of the first draw to export: with 1,200 and an archive of 1,203, draws
    // 1,200 to 1,202 are written. A base at or past the end gives an empty file.
    for (size_t i = static_cast<size_t>(base); i < archivio->estrazioni.size(); ++i)
        nuove += archivio->estrazioni[i].riga + "\r\n";
    if (Esito e = ScriviFileAtomico(cartellaId / "archivio.txt", nuove); !e) return e;
    ScrittoreTesto v;
    v.Riga(TestoVersione());
    v.Riga(std::to_string(archivio->estrazioni.size()));
    v.Riga(vecchia.informazioni);
    // Written last: if archivio.txt fails, the previous version file is still in place.
    return ScriviFileAtomico(fileVersione, v.Byte());
}

} // namespace numelio
