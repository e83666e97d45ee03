/*
 * Finds, lists and deletes calibration files by comparing lower-cased names. Each function walks a
 * single folder, not its subfolders, and passes an error code to the file system calls, so a
 * folder that is missing or cannot be read gives no match instead of an exception. Nothing is kept
 * between calls.
 */
#include "print/ElencoTarature.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

namespace numelio {

namespace {

std::string Minuscolo(std::string s) {
    // The parameter is unsigned char because tolower is undefined for the negative values that
    // accented letters give where char is signed.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

std::filesystem::path SenzaMaiuscole(const std::filesystem::path& percorso) {
    std::error_code ec;
    if (std::filesystem::exists(percorso, ec)) return percorso;
    const std::string cercato = Minuscolo(percorso.filename().string());
    // A bare file name has an empty parent path, which cannot be opened as a folder.
    const std::filesystem::path cartella =
        percorso.has_parent_path() ? percorso.parent_path() : std::filesystem::path(".");
    std::optional<std::filesystem::path> trovato;
    for (std::filesystem::directory_iterator it(cartella, ec), fine; !ec && it != fine;
         it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        if (Minuscolo(nome) != cercato) continue;
        // Of several that differ only in case, the first in name order, so the choice is stable.
        if (!trovato || nome < trovato->filename().string()) trovato = it->path();
    }
    return trovato.value_or(percorso);
}

std::vector<std::string> ElencaTarature(const std::filesystem::path& cartella,
                                        const std::string& estensione) {
    std::vector<std::string> nomi;
    const std::string coda = Minuscolo(estensione);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(cartella, ec), fine; !ec && it != fine;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string nome = Minuscolo(it->path().filename().string());
        // The size test comes first because the subtraction would wrap around for a name shorter
        // than the extension.
        if (nome.size() < coda.size() || nome.compare(nome.size() - coda.size(), coda.size(), coda))
            continue;
        nomi.push_back(nome.substr(0, nome.size() - coda.size()));
    }
    std::sort(nomi.begin(), nomi.end());
    // unique drops only neighbouring equals, hence the sort before it; "Casa.TXX" and "casa.txx"
    // both arrive as "casa".
    nomi.erase(std::unique(nomi.begin(), nomi.end()), nomi.end());
    return nomi;
}

void EliminaTaratura(const std::filesystem::path& cartella, const std::string& nome,
                     const std::string& estensione) {
    if (nome.empty()) return;
    const std::string bersagli[] = {Minuscolo(nome + estensione), Minuscolo(nome + ".txr")};
    std::error_code ec;
    // Removal waits until the walk is over, since it is unspecified whether a directory iterator
    // still sees entries removed meanwhile.
    std::vector<std::filesystem::path> daTogliere;
    for (std::filesystem::directory_iterator it(cartella, ec), fine; !ec && it != fine;
         it.increment(ec)) {
        const std::string n = Minuscolo(it->path().filename().string());
        if (n == bersagli[0] || n == bersagli[1]) daTogliere.push_back(it->path());
    }
    for (const auto& p : daTogliere)
        std::filesystem::remove(p, ec);
}

} // namespace numelio
