/*
 * Keeps the table of the six country archives and moves the program from one to another.
 * CaricaSceltaArchivio turns the list file into an index and the three shared texts;
 * ApplicaSceltaArchivio sets the texts for a new choice, loads its master copy through
 * CaricaArchivioPaese and puts the old texts back on failure. The texts must be set before the
 * load, because both the master's name and the recorded choice are taken from them.
 */
#include "archive/SceltaArchivio.h"

#include "archive/CambioArchivio.h"
#include "archive/FileArchivio.h"
#include "archive/RigaVincente.h"
#include "archive/SistemaArchivio.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace numelio {

// Each indice must equal the row's position plus 1, because ArchivioDaIndice goes straight to
// indice - 1.
const std::array<ArchivioPaese, 6> ArchiviPaese = {{
    {1, "Germania", "Germania 6 - 49", "numelio", "germania.cna", 4780, true, "Lotto 6aus49",
     "Zusatzzahl"},
    {2, "Polonia", "Polonia  6 - 49", "lotto6przy49", "polonia.cna", 7007, false, "Lotto", "Bonus"},
    {3, "Canada", "Canada  6 - 49", "lotto649canada", "canada.cna", 3566, true, "Lotto 6/49",
     "Bonus"},
    {4, "Romania", "Romania  6 - 49", "loto649", "romania.cna", 2314, false, "Loto 6/49", "Bonus"},
    {5, "Bulgaria", "Bulgaria  6 - 49", "toto6to49", "bulgaria.cna", 4823, false, "Toto 2 6/49",
     "Bonus"},
    {6, "Spagna", "LaPrimitiva  Spagna  6 - 49", "laprimitiva", "spagna.cna", 3455, true,
     "La Primitiva", "Complementario"},
}};

const ArchivioPaese& ArchivioDelFile(const std::string& FileArchivioPaese) {
    for (const ArchivioPaese& a : ArchiviPaese)
        if (FileArchivioPaese == a.file) return a;
    return ArchiviPaese[0];
}

const ArchivioPaese* ArchivioDaIndice(int indice) {
    if (indice < 1 || indice > 6) return nullptr;
    return &ArchiviPaese[static_cast<size_t>(indice - 1)];
}

// Gives the same answers as the bonusRichiesto fields of the table, so the two must change
// together. An unknown name gives true, in line with ArchivioDelFile, which falls back to the
// German archive.
bool BonusRichiesto(const std::string& FileArchivioPaese) {
    return FileArchivioPaese != "bulgaria.cna" && FileArchivioPaese != "polonia.cna" &&
           FileArchivioPaese != "romania.cna";
}

namespace {

// Unlike ArchivioDelFile it has no fallback, so that CaricaSceltaArchivio can tell an unknown name
// from the German one.
const ArchivioPaese* ArchivioDaFile(const std::string& file) {
    for (const auto& a : ArchiviPaese)
        if (file == a.file) return &a;
    return nullptr;
}

// A baseline count as the list file keeps it: digits only, at most a million draws.
bool BaseValida(const std::string& testo) {
    const std::string t = SenzaBlanchi(testo);
    return !t.empty() && t.size() <= 7 &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The line order is the one CaricaSceltaArchivio reads: for Canada 3, canada.cna, 3566. The index
// is a parameter because a new choice is written before the caller's index changes.
std::string TestoElenco(const StatoProgramma& stato, int16_t IndiceArchivio) {
    ScrittoreTesto w;
    w.Numero(IndiceArchivio).FineRiga();
    w.Riga(stato.FileArchivioPaese);
    w.Riga(stato.EstrazioniBase);
    return w.Prendi();
}

} // namespace

void CaricaSceltaArchivio(StatoProgramma& stato, const CartellaProgramma& cartella,
                          int16_t& IndiceArchivio) {
    IndiceArchivio = 0;
    std::string file, base;
    if (auto f = LettoreTesto::Apri(cartella(FileElencoArchivi))) {
        int64_t indice = 0;
        if (f->LeggiIntero(indice)) {
            // A plain narrowing would wrap 65538 to 2 and select Poland; clamped to 32767 it stays
            // outside the table and the name decides.
            IndiceArchivio = static_cast<int16_t>(std::clamp<int64_t>(indice, -32768, 32767));
            if (f->LeggiTesto(file)) f->LeggiTesto(base);
        }
    }
    // The index decides the archive; outside the table the name read decides, when it is one of
    // the six: a name from the file is never taken as a path.
    const ArchivioPaese* a = ArchivioDaIndice(IndiceArchivio);
    // Index 0 skips the name and leads to the German archive. With 9 and canada.cna the name wins,
    // and the index is set to 3 below.
    if (a == nullptr && IndiceArchivio != 0) a = ArchivioDaFile(SenzaBlanchi(file));
    // These values repeat the first row of the table and must follow it when it changes.
    if (a == nullptr) {
        IndiceArchivio = 1;
        stato.IdArchivio = "numelio";
        stato.FileArchivioPaese = "germania.cna";
        stato.EstrazioniBase = "4780";
        return;
    }
    IndiceArchivio = a->indice;
    stato.IdArchivio = a->id;
    stato.FileArchivioPaese = a->file;
    stato.EstrazioniBase = BaseValida(base) ? SenzaBlanchi(base) : std::to_string(a->base);
}

Esito SalvaSceltaArchivio(const StatoProgramma& stato, const CartellaProgramma& cartella,
                          int16_t IndiceArchivio) {
    return ScriviFileAtomico(cartella(FileElencoArchivi), TestoElenco(stato, IndiceArchivio));
}

Esito CaricaArchivioPaese(const StatoProgramma& stato, const CartellaProgramma& cartella,
                          const std::vector<AltroFileArchivio>& altri) {
    const std::string copia = CopiaPaese(stato.FileArchivioPaese);
    const auto master = cartella(copia);
    if (copia.empty() || !std::filesystem::is_regular_file(master))
        return Esito::Errore("Archivio non trovato: archivii/" + stato.FileArchivioPaese);
    std::ifstream f(master, std::ios::binary);
    const std::string byte((std::istreambuf_iterator<char>(f)), {});
    // A master that cannot be opened leaves the stream failed without end of file. Returning here
    // keeps its empty content from replacing the working archive.
    if (!f && !f.eof()) return Esito::Errore("Lettura non riuscita: " + copia);
    // The draws in play get the same bytes as the working archive, so a selection made before the
    // load is replaced by the whole country archive.
    std::vector<AltroFileArchivio> tutti{{FileArchivioInGioco, byte}};
    tutti.insert(tutti.end(), altri.begin(), altri.end());
    return SalvaCambioArchivio(cartella, byte, tutti);
}

// An index outside 1 to 6 leaves the texts alone and reloads the current country. The list file is
// not written here.
Esito CambiaArc(StatoProgramma& stato, const CartellaProgramma& cartella, int QualeArch) {
    if (const auto* a = ArchivioDaIndice(QualeArch)) {
        stato.IdArchivio = a->id;
        stato.FileArchivioPaese = a->file;
        stato.EstrazioniBase = std::to_string(a->base);
    }
    return CaricaArchivioPaese(stato, cartella);
}

Esito ApplicaSceltaArchivio(StatoProgramma& stato, const CartellaProgramma& cartella,
                            int16_t& IndiceArchivio, int16_t IndiceScelto) {
    // An unchanged choice must not reload: the master copy would overwrite the selection in play.
    if (IndiceScelto == IndiceArchivio) {
        // The first start has no working archive yet: it comes from the chosen master copy.
        if (std::filesystem::exists(cartella(FileArchivioVincenti))) return Esito::Ok();
        return CaricaArchivioPaese(stato, cartella);
    }
    // The shared texts of the archive in use, kept when the new one cannot be loaded.
    const std::string id = stato.IdArchivio, file = stato.FileArchivioPaese,
                      base = stato.EstrazioniBase;
    if (const auto* a = ArchivioDaIndice(IndiceScelto)) {
        stato.IdArchivio = a->id;
        stato.FileArchivioPaese = a->file;
        stato.EstrazioniBase = std::to_string(a->base);
    }
    // The copies, the archive as a system and the record of the choice go in place together.
    if (Esito e = CaricaArchivioPaese(
            stato, cartella, {{FileElencoArchivi, TestoElenco(stato, IndiceScelto)}});
        !e) {
        stato.IdArchivio = id;
        stato.FileArchivioPaese = file;
        stato.EstrazioniBase = base;
        return e;
    }
    // The caller's index moves only after the whole set is in place, so on failure it still
    // matches the restored texts.
    IndiceArchivio = IndiceScelto;
    return Esito::Ok();
}

} // namespace numelio
