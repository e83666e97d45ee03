/*
 * Lists, reads, writes and deletes the archives the player keeps in vosk/, and marks draws by
 * their parity measures. A typed name passes through NormalizzaNomePersonale and
 * RifiutaNomePersonale before a save; loading and deleting make their own name checks.
 * PercorsoArchivioPersonale then turns the name into a path for all three. Reading goes through
 * the shared cache of ArchiviInMemoria, while the marks of SegnaRighe decide which rows
 * SalvaArchivioPersonale writes.
 */
#include "archive/ArchivioPersonale.h"

#include "archive/FileArchivio.h"
#include "common/FileTesto.h"

#include <algorithm>

namespace numelio {

namespace {

std::string Minuscolo(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

// For 2, 4, 7, 9, 10, 12 the result is 4 even, 2 odd and 2 changes (4 to 7, 9 to 10). The order of
// the numbers matters for the changes alone.
MisurePari ContaPariDispari(const std::array<int32_t, 6>& numeri) {
    MisurePari m;
    // -1 means no number seen yet, so the first one cannot count as a change.
    int precedente = -1;
    for (int32_t n : numeri) {
        const int pari = n % 2 == 0 ? 1 : 0;
        (pari ? m.pari : m.dispari)++;
        if (precedente >= 0 && precedente != pari) ++m.interruzioni;
        precedente = pari;
    }
    return m;
}

std::vector<std::string> ElencaArchiviPersonali(const CartellaProgramma& cartella) {
    std::vector<std::string> nomi;
    std::error_code ec;
    for (const auto& voce : std::filesystem::directory_iterator(cartella("vosk"), ec)) {
        if (!voce.is_regular_file(ec)) continue;
        const std::string nome = Minuscolo(voce.path().filename().string());
        // The size test comes before substr because size() - 4 would wrap around on a shorter
        // name.
        if (nome == "archivio2.cna" || nome.size() < 4 || nome.substr(nome.size() - 4) != ".cna")
            continue;
        const std::string base = nome.substr(0, nome.size() - 4);
        // Files whose names could not be opened later, such as one with a dot or a dash in its
        // base, are not offered.
        if (NomePersonaleSicuro(base)) nomi.push_back(base);
    }
    std::sort(nomi.begin(), nomi.end());
    // Two files that differ in case alone give the same lower-case name, listed once; unique needs
    // the sort before it.
    nomi.erase(std::unique(nomi.begin(), nomi.end()), nomi.end());
    return nomi;
}

// Upper-case letters fail too, so a typed name has to be lowered first.
bool NomePersonaleSicuro(const std::string& nome) {
    if (SenzaBlanchi(nome).empty()) return false;
    return std::all_of(nome.begin(), nome.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
    });
}

std::filesystem::path PercorsoArchivioPersonale(const CartellaProgramma& cartella,
                                                const std::string& nome) {
    // The name is expected in lower case: the second pass lowers the file names but not this one.
    const std::string cercato = nome + ".cna";
    std::error_code ec;
    // An exact match wins over one that differs in case, whatever order the directory gives. With
    // "estate", a lone Estate.CNA is found by the second pass, so a save replaces it instead of
    // making a second file.
    for (const auto& voce : std::filesystem::directory_iterator(cartella("vosk"), ec))
        if (voce.path().filename().string() == cercato) return voce.path();
    for (const auto& voce : std::filesystem::directory_iterator(cartella("vosk"), ec))
        if (Minuscolo(voce.path().filename().string()) == cercato) return voce.path();
    // No such file yet: this is the path a first save creates.
    return cartella("vosk") / cercato;
}

std::optional<std::vector<Estrazione>> CaricaArchivioPersonale(const CartellaProgramma& cartella,
                                                               const std::string& nome) {
    if (!NomePersonaleSicuro(nome)) return std::nullopt;
    const auto letto = ArchiviInMemoria().Leggi(PercorsoArchivioPersonale(cartella, nome));
    if (!letto->aperto) return std::nullopt;
    // Copies the draws out of the shared cached archive. An empty file that opens gives an empty
    // list, not nullopt.
    return letto->estrazioni;
}

std::vector<bool> SegnaRighe(const std::vector<Estrazione>& righe, const CondizioniPari& scelte) {
    std::vector<bool> segnate(righe.size(), false);
    for (size_t r = 0; r < righe.size(); ++r) {
        const MisurePari m = ContaPariDispari(righe[r].numeri);
        const int32_t valori[3] = {m.pari, m.dispari, m.interruzioni};
        // One wanted value is enough: a draw with 4 even numbers is marked when scelte[0][4] is 1,
        // whatever its other measures. The counts stay within 0 to 6, which keeps the index inside
        // the row.
        for (size_t k = 0; k < 3; ++k)
            if (scelte[k][static_cast<size_t>(valori[k])] == 1) segnate[r] = true;
    }
    return segnate;
}

std::optional<std::array<std::string, 2>> RifiutaNomePersonale(const std::string& nome) {
    if (nome == "archivio" || nome == "archivio2" || SenzaBlanchi(nome).empty())
        return std::array<std::string, 2>{"Non e possibile salvare un sistema col nome ''" + nome +
                                              "''",
                                          "Cambiare nome a questo sistema.. grazie!!"};
    if (!NomePersonaleSicuro(nome))
        return std::array<std::string, 2>{"Nome non valido = " + nome,
                                          "Usare solo lettere, cifre e spazi."};
    return std::nullopt;
}

std::string NormalizzaNomePersonale(const std::string& testo) {
    return SenzaBlanchi(Minuscolo(testo));
}

Esito SalvaArchivioPersonale(const CartellaProgramma& cartella, const std::string& nome,
                             const std::vector<Estrazione>& righe,
                             const std::vector<bool>& segnate) {
    if (RifiutaNomePersonale(nome)) return Esito::Errore("Nome non valido: " + nome);
    std::string t;
    // The cut at 29 characters drops the end of a 31-character line. With nothing marked, an empty
    // file is written.
    for (size_t r = 0; r < righe.size() && r < segnate.size(); ++r)
        if (segnate[r]) t += righe[r].riga.substr(0, 29) + "\r\n";
    return ScriviFileAtomico(PercorsoArchivioPersonale(cartella, nome), t);
}

bool EliminabileArchivioPersonale(const std::string& nome) {
    return nome != "archivio" && nome != "archivio2" && NomePersonaleSicuro(nome);
}

Esito EliminaArchivioPersonale(const CartellaProgramma& cartella, const std::string& nome) {
    if (!EliminabileArchivioPersonale(nome))
        return Esito::Errore("Non e possibile eliminare l'archivio delle colonne vincenti.");
    std::error_code ec;
    // remove also returns false when the file does not exist, so a missing archive is reported as
    // a failure.
    if (!std::filesystem::remove(PercorsoArchivioPersonale(cartella, nome), ec))
        return Esito::Errore("Eliminazione non riuscita: " + nome + ".cna");
    return Esito::Ok();
}

} // namespace numelio
