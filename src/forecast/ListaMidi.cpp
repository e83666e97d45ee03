/*
 * Lists the tunes of a folder by lower-cased name and finds the file behind a listed name again.
 * Both folder walks take their errors in an error_code, which ends the walk instead of throwing.
 */
#include "forecast/ListaMidi.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace numelio {

ListaMidi CaricaListaMidi(const std::filesystem::path& cartellaMidi) {
    ListaMidi lista;
    std::error_code ec;
    std::vector<std::string> file;
    for (std::filesystem::directory_iterator it(cartellaMidi, ec), fine; !ec && it != fine;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        file.push_back(it->path().filename().string());
    }
    // The folder's order, as a file list shows it: by name, whatever the case.
    for (std::string& nome : file)
        for (char& c : nome)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::sort(file.begin(), file.end());
    lista.NumeroFileMidi = static_cast<int>(file.size());
    for (const std::string& nome : file) {
        // The length test comes first because the sizes are unsigned and a shorter name would wrap
        // the subtraction. "valzer.mid" is listed as "valzer".
        if (nome.size() >= 4 && nome.compare(nome.size() - 3, 3, "mid") == 0)
            lista.Nomi.push_back(nome.substr(0, nome.size() - 4));
    }
    return lista;
}

std::filesystem::path PercorsoMidi(const std::filesystem::path& cartellaMidi,
                                   const std::string& nome) {
    const std::filesystem::path esatto = cartellaMidi / (nome + ".mid");
    std::error_code ec;
    if (std::filesystem::exists(esatto, ec)) return esatto;
    // The list shows names in lower case: find the file whatever the case it was written in.
    for (std::filesystem::directory_iterator it(cartellaMidi, ec), fine; !ec && it != fine;
         it.increment(ec)) {
        std::string n = it->path().filename().string();
        for (char& c : n)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Only the file's name has been lowered, so nome must already be in lower case to match
        // here.
        if (n == nome + ".mid") return it->path();
    }
    // With no match the path may name a file that does not exist, so the caller must be ready for
    // it not to open.
    return esatto;
}

int PassoVolume(int valore, int passo, int minimo, int massimo) {
    // A value of 95 stepped by 10 with a maximum of 100 stops at 100; minimo must not exceed
    // massimo.
    return std::clamp(valore + passo, minimo, massimo);
}

} // namespace numelio
