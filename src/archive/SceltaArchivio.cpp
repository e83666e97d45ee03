#include "archive/SceltaArchivio.h"

#include "archive/FileArchivio.h"
#include "archive/SistemaArchivio.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"

namespace numelio {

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

bool BonusRichiesto(const std::string& FileArchivioPaese) {
    return FileArchivioPaese != "bulgaria.cna" && FileArchivioPaese != "polonia.cna" &&
           FileArchivioPaese != "romania.cna";
}

void CaricaSceltaArchivio(StatoProgramma& stato, const CartellaProgramma& cartella,
                          int16_t& IndiceArchivio) {
    IndiceArchivio = 0;
    if (auto f = LettoreTesto::Apri(cartella(FileElencoArchivi))) {
        int64_t indice = 0;
        std::string testo;
        if (f->LeggiIntero(indice)) {
            IndiceArchivio = static_cast<int16_t>(std::clamp<int64_t>(indice, -32768, 32767));
            if (f->LeggiTesto(testo)) {
                stato.FileArchivioPaese = testo;
                if (f->LeggiTesto(testo)) stato.EstrazioniBase = testo;
            }
        }
    }
    if (IndiceArchivio == 0) {
        IndiceArchivio = 1;
        stato.IdArchivio = "numelio";
        stato.FileArchivioPaese = "germania.cna";
        stato.EstrazioniBase = "4780";
    } else if (const auto* a = ArchivioDaIndice(IndiceArchivio)) {
        // The index decides the archive; the id is never stored.
        stato.IdArchivio = a->id;
        stato.FileArchivioPaese = a->file;
    }
}

Esito SalvaSceltaArchivio(const StatoProgramma& stato, const CartellaProgramma& cartella,
                          int16_t IndiceArchivio) {
    ScrittoreTesto w;
    w.Numero(IndiceArchivio).FineRiga();
    w.Riga(stato.FileArchivioPaese);
    w.Riga(stato.EstrazioniBase);
    return ScriviFileAtomico(cartella(FileElencoArchivi), w.Byte());
}

Esito CaricaArchivioPaese(const StatoProgramma& stato, const CartellaProgramma& cartella) {
    const auto master = cartella(std::string(CartellaArchiviPaese) + "/" + stato.FileArchivioPaese);
    if (stato.FileArchivioPaese.empty() || !std::filesystem::is_regular_file(master))
        return Esito::Errore("Archivio non trovato: archivii/" + stato.FileArchivioPaese);
    if (auto e = CopiaFile(master, cartella(FileArchivioVincenti)); !e) return e;
    return CopiaFile(master, cartella(FileArchivioInGioco));
}

Esito CambiaArc(StatoProgramma& stato, const CartellaProgramma& cartella, int QualeArch) {
    if (const auto* a = ArchivioDaIndice(QualeArch)) {
        stato.IdArchivio = a->id;
        stato.FileArchivioPaese = a->file;
        stato.EstrazioniBase = std::to_string(a->base);
    }
    if (auto e = CaricaArchivioPaese(stato, cartella); !e) return e;
    return CreaSistemaArchivio(cartella);
}

Esito ApplicaSceltaArchivio(StatoProgramma& stato, const CartellaProgramma& cartella,
                            int16_t& IndiceArchivio, int16_t IndiceScelto) {
    if (IndiceScelto == IndiceArchivio) {
        // The first start has no working archive yet: it comes from the chosen master copy.
        if (std::filesystem::exists(cartella(FileArchivioVincenti))) return Esito::Ok();
        if (Esito e = CaricaArchivioPaese(stato, cartella); !e) return e;
        return CreaSistemaArchivio(cartella);
    }
    // The shared texts of the archive in use, kept when the new one cannot be loaded.
    const std::string id = stato.IdArchivio, file = stato.FileArchivioPaese,
                      base = stato.EstrazioniBase;
    if (const auto* a = ArchivioDaIndice(IndiceScelto)) {
        stato.IdArchivio = a->id;
        stato.FileArchivioPaese = a->file;
        stato.EstrazioniBase = std::to_string(a->base);
    }
    if (Esito e = CaricaArchivioPaese(stato, cartella); !e) {
        stato.IdArchivio = id;
        stato.FileArchivioPaese = file;
        stato.EstrazioniBase = base;
        return e;
    }
    // From here the new archive is in place: the choice is recorded even when the rebuild of
    // the archive as a system fails, which is reported all the same.
    Esito sistema = CreaSistemaArchivio(cartella);
    IndiceArchivio = IndiceScelto;
    Esito elenco = SalvaSceltaArchivio(stato, cartella, IndiceArchivio);
    return !sistema ? sistema : elenco;
}

} // namespace numelio
