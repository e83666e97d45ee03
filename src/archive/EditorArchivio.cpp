/*
 * Holds the editing of the archive's tail in memory and writes it back. CaricaArchivioEditor fills
 * the shown draws and remembers what lies before them; ControllaNuovaEstrazione turns typed fields
 * into a draw, which AggiungiEstrazione appends. Each change of the rows runs RicalcolaRitardi
 * again, so sommaRitardi keeps one entry per row. SalvaArchivio rereads the file, compares it with
 * what was remembered and joins the older draws to the shown ones.
 */
#include "archive/EditorArchivio.h"

#include "archive/CambioArchivio.h"
#include "archive/FileArchivio.h"
#include "archive/SceltaArchivio.h"
#include "archive/SistemaArchivio.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"

#include <algorithm>
#include <cmath>

namespace numelio {

void ArchivioEditor::RicalcolaRitardi() {
    // Indexed by the number itself, 1 to 49; entry 0 stays unused. Each entry counts the draws
    // since that number last came up, or since the first shown draw.
    std::array<int32_t, 50> ritardi{};
    sommaRitardi.assign(righe.size(), 0);
    for (size_t r = 0; r < righe.size(); ++r) {
        int32_t somma = 0;
        for (size_t n = 1; n <= 49; ++n) {
            const auto& nu = righe[r].numeri;
            if (std::find(nu.begin(), nu.end(), static_cast<int32_t>(n)) != nu.end()) {
                // The delay is added before it is reset. A number drawn in rows 0 and 3 missed
                // rows 1 and 2, so it adds 2 to the sum of row 3.
                somma += ritardi[n];
                ritardi[n] = 0;
            } else {
                ++ritardi[n];
            }
        }
        sommaRitardi[r] = somma;
    }
}

ArchivioEditor CaricaArchivioEditor(const CartellaProgramma& cartella) {
    ArchivioEditor a;
    const auto letto = EstrazioniDi(cartella, FileArchivioVincenti);
    const auto& tutte = letto->estrazioni;
    a.scartate = static_cast<int64_t>(letto->scartate.size());
    // With 5,200 draws, da is 200: rows 200 to 5,199 are shown and row 199 is kept as
    // UltimaRigaEsclusa. With 5,000 or fewer nothing is left out.
    const size_t da = tutte.size() > RigheEditor ? tutte.size() - RigheEditor : 0;
    a.escluse = static_cast<int64_t>(da);
    a.caricate = static_cast<int64_t>(tutte.size());
    if (da > 0) a.UltimaRigaEsclusa = tutte[da - 1].riga;
    a.righe.assign(tutte.begin() + static_cast<std::ptrdiff_t>(da), tutte.end());
    a.RicalcolaRitardi();
    return a;
}

namespace {

bool Bisestile(int anno) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
}

// mese must be 1 to 12, since it indexes the table.
int GiorniDelMese(int mese, int anno) {
    static constexpr int giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mese == 2 && Bisestile(anno) ? 29 : giorni[mese - 1];
}

} // namespace

std::optional<Estrazione> ControllaNuovaEstrazione(const CampiEstrazione& campi,
                                                   const std::string& FileArchivioPaese) {
    auto valore = [](const std::string& t) { return Val(t); };
    const double g = valore(campi.giorno), m = valore(campi.mese), a = valore(campi.anno);
    // These ranges have to hold before GiorniDelMese looks up the month.
    if (g < 1 || g > 31 || m < 1 || m > 12 || a < 1000 || a > 9999) return std::nullopt;
    const int anno = static_cast<int>(a), mese = static_cast<int>(m);
    if (static_cast<int>(std::nearbyint(g)) > GiorniDelMese(mese, anno)) return std::nullopt;
    std::array<int32_t, 6> numeri{};
    for (size_t k = 0; k < 6; ++k) {
        const double n = valore(campi.numeri[k]);
        if (n < 1 || n > 49) return std::nullopt;
        numeri[k] = static_cast<int32_t>(std::nearbyint(n));
    }
    const double b = valore(campi.bonus);
    // Where the game demands no bonus, 0 is accepted, which is also what an empty field gives.
    if (BonusRichiesto(FileArchivioPaese) ? (b < 1 || b > 49) : (b < 0 || b > 49))
        return std::nullopt;
    // Strictly rising order also rules out duplicates: 5, 5 fails as 6, 5 does.
    for (size_t k = 0; k + 1 < 6; ++k)
        if (numeri[k] >= numeri[k + 1]) return std::nullopt;
    // The bonus is drawn from the numbers left: it is never one of the six.
    const auto bonus = static_cast<int32_t>(std::nearbyint(b));
    if (bonus != 0 && std::find(numeri.begin(), numeri.end(), bonus) != numeri.end())
        return std::nullopt;
    const std::string riga = ComponiRiga(
        numeri, static_cast<int32_t>(std::nearbyint(b)), static_cast<int32_t>(std::nearbyint(g)),
        static_cast<int32_t>(std::nearbyint(m)), static_cast<int32_t>(std::nearbyint(a)));
    // The draw is parsed back from its composed line, so it is built the same way as one read from
    // the file.
    return AnalizzaRiga(riga);
}

std::optional<std::string> EstrazioneGiaPresente(const ArchivioEditor& a, const Estrazione& e) {
    // Searches the shown draws from the oldest and gives the date of the first match.
    for (const Estrazione& r : a.righe)
        if (r.Chiave() == e.Chiave()) return std::string(r.Data());
    return std::nullopt;
}

void AggiungiEstrazione(ArchivioEditor& a, Estrazione e) {
    a.righe.push_back(std::move(e));
    a.ArchivioModificato = true;
    a.RicalcolaRitardi();
}

bool EliminaUltimaEstrazione(ArchivioEditor& a) {
    if (a.righe.empty()) return false;
    a.righe.pop_back();
    a.ArchivioModificato = true;
    a.RicalcolaRitardi();
    return true;
}

Esito SalvaArchivio(const CartellaProgramma& cartella, const ArchivioEditor& a,
                    const std::string& FileArchivioPaese) {
    const auto letto = EstrazioniDi(cartella, FileArchivioVincenti);
    // The size test comes first and protects the index after it: with equal counts, escluse - 1
    // lies inside tutte. The test on escluse avoids index -1 when no draw was left out.
    const auto& tutte = letto->estrazioni;
    // The older draws must still be those the window left out when it loaded.
    if (static_cast<int64_t>(tutte.size()) != a.caricate ||
        (a.escluse > 0 && tutte[static_cast<size_t>(a.escluse - 1)].riga != a.UltimaRigaEsclusa))
        return Esito::Errore("L'archivio e stato cambiato mentre la finestra era aperta.");
    std::string nuovo;
    // With 200 draws left out and 5,001 shown after an addition, the new text holds rows 0 to 199
    // of the file and then the 5,001.
    for (int64_t i = 0; i < a.escluse; ++i)
        nuovo += tutte[static_cast<size_t>(i)].riga + "\r\n";
    nuovo += TestoArchivio(a.righe);
    // Looked up before anything is written, so an unknown country name changes no file.
    const std::string copia = CopiaPaese(FileArchivioPaese);
    if (copia.empty()) return Esito::Errore("Archivio del paese non valido: " + FileArchivioPaese);
    // The archive, its master copy and the archive as a system go in place as one set.
    if (Esito e = SalvaCambioArchivio(cartella, nuovo, {{copia, nuovo}}); !e) return e;
    std::error_code ec;
    // The result in ec is ignored: the archive is already saved, and a leftover that stays does
    // not make the save fail.
    std::filesystem::remove(cartella(FileArchivioNuovo), ec); // a leftover of an older program
    return Esito::Ok();
}

} // namespace numelio
