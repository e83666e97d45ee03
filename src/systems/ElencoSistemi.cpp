/*
 * Lists the saved files of a folder by a RegolaElenco and finds or deletes the files that belong
 * to a system. ElencaSistemi takes sorted names from FileDellaCartella, filters them by the rule
 * and fills in title and total from the settings file or from memory. Names are shown in lower
 * case while the disk may hold capitals, so a path built from a shown name goes through
 * FileNellaCartella. File system errors are taken as error codes, not exceptions, and mostly end
 * as a shorter list or a false result.
 */
#include "systems/ElencoSistemi.h"

#include "common/CartellaProgramma.h"
#include "systems/SistemaSalvato.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace numelio {

namespace fs = std::filesystem;

namespace {

constexpr const char* Sconosciuto = "Sistema Sconosciuto";

} // namespace

std::string Minuscolo(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for accented letters,
    // hence the cast to unsigned char.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> FileDellaCartella(const fs::path& cartella) {
    std::vector<std::string> file;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list; an error midway keeps the names read so
    // far.
    for (auto it = fs::directory_iterator(cartella, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code e2;
        // is_regular_file follows links, so a link to a plain file has to be left out by its own
        // test.
        if (!it->is_regular_file(e2) || it->is_symlink(e2)) continue;
        file.push_back(it->path().filename().string());
    }
    std::sort(file.begin(), file.end(), [](const std::string& a, const std::string& b) {
        const std::string x = Minuscolo(a), y = Minuscolo(b);
        // Names that differ only in capitals are ordered by their real spelling, "A.sse" before
        // "a.sse", so the order does not depend on the folder's own.
        return x != y ? x < y : a < b;
    });
    return file;
}

std::vector<VoceSistema> ElencaSistemi(const CartellaProgramma& cartella,
                                       const RegolaElenco& regola,
                                       const SistemaInMemoria* corrente) {
    const fs::path dove = cartella(regola.cartella);
    std::vector<VoceSistema> voci;
    for (const std::string& f : FileDellaCartella(dove)) {
        const std::string basso = Minuscolo(f);
        if (basso.size() <= 4 || !basso.ends_with(regola.finale)) continue;
        if (std::find(regola.esclusi.begin(), regola.esclusi.end(), basso) != regola.esclusi.end())
            continue;
        VoceSistema v;
        v.nome = basso.substr(0, basso.size() - 4);
        v.file = f;
        v.titolo = std::string(regola.titoloFisso);
        if (regola.leggeTestata) {
            // The comparison is exact and v.nome is in lower case, so corrente->nome must be in
            // lower case to match. This row skips the settings file rules but not soloConColonne.
            if (corrente && regola.correnteDallaMemoria && corrente->nome == v.nome) {
                // The current system as it stands in memory, whatever its files still hold.
                v.titolo = corrente->titolo;
                v.colonne = corrente->colonne;
            } else {
                // When the list is of settings files, the listed file is itself the header.
                // Otherwise "PROVA.CNA" looks for "prova.sse" and may find "Prova.SSE".
                const fs::path sse =
                    regola.finale == "sse" ? dove / f : dove / FileNellaCartella(dove, v.nome + ".sse");
                const auto t = LeggiTestataSalvata(sse, 90);
                if (!t && regola.soloConTestata) continue;
                // A header with fewer than 9 values leaves the total at 0, which soloConColonne
                // then drops.
                if (t && t->valori.size() >= 9) v.colonne = t->Colonne();
                if (t && t->conTitolo) v.titolo = t->titolo;
                if (regola.soloTestataIntera && (!t || !t->Intera())) continue;
            }
            if (regola.soloConColonne && v.colonne <= 0) continue;
            if (v.titolo.find_first_not_of(' ') == std::string::npos) v.titolo = Sconosciuto;
        }
        voci.push_back(std::move(v));
    }
    return voci;
}

std::string FileNellaCartella(const fs::path& cartella, const std::string& cercato) {
    std::error_code ec;
    if (fs::exists(cartella / cercato, ec)) return cercato;
    const std::string basso = Minuscolo(cercato);
    for (auto it = fs::directory_iterator(cartella, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string f = it->path().filename().string();
        if (Minuscolo(f) == basso) return f;
    }
    // With no match the wanted name comes back unchanged, so callers can use it for a file still
    // to be created.
    return cercato;
}

std::string FileDelSistema(const CartellaProgramma& cartella, const std::string& nome,
                           const std::string& estensione) {
    return FileNellaCartella(cartella("zuv"), nome + estensione);
}

bool EliminaFileSistema(const CartellaProgramma& cartella, const std::string& nome) {
    bool riuscita = true;
    for (const char* estensione : {".sse", ".cna"}) {
        std::error_code ec;
        fs::remove(cartella("zuv") / FileDelSistema(cartella, nome, estensione), ec);
        // remove sets no error for a missing file, so only a real failure counts. The loop goes on
        // to the second file even when the first fails.
        if (ec) riuscita = false;
    }
    return riuscita;
}

bool SchedaPartecipantiPiena(const CartellaProgramma& cartella, const std::string& nome) {
    std::error_code ec;
    const auto p = cartella("zuv") / FileDelSistema(cartella, nome, ".par");
    // On failure file_size returns the largest value, which would pass as above 0; the final test
    // of ec prevents that.
    return fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0 && !ec;
}

void EliminaSchedaPartecipanti(const CartellaProgramma& cartella, const std::string& nome) {
    std::error_code ec;
    fs::remove(cartella("zuv") / FileDelSistema(cartella, nome, ".par"), ec);
}

} // namespace numelio
