/*
 * Replays the commands recorded in a table file and checks that they give the same file again.
 * PassiCatena turns the recorded lines into argument lists; RipetiCatene adds the output path to
 * each list and hands it to EseguiComando. The steps of a chain pass their result on through one
 * temporary file, which each step is told to write and may also name as input, so they have to run
 * in recorded order.
 */
#include "Ripeti.h"

#include "Comandi.h"
#include "LeggiFile.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace numelio::tavole {

namespace {

const std::string kPrefisso = "# trovata da: numelio-tabelle ";
const std::string kPrecedente = "<la tabella precedente>";

} // namespace

std::vector<std::vector<std::string>> PassiCatena(const std::string& testo) {
    std::vector<std::vector<std::string>> passi;
    std::istringstream righe(testo);
    for (std::string l; std::getline(righe, l);) {
        // With CRLF line ends the carriage return would otherwise stick to the last argument of
        // the step.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.rfind(kPrefisso, 0) != 0) continue;
        std::string resto = l.substr(kPrefisso.size());
        std::vector<std::string> parole;
        size_t i = 0;
        while (i < resto.size()) {
            if (resto[i] == ' ') {
                ++i;
                continue;
            }
            // The marker contains spaces, so it is matched whole before the split at the next
            // space; split up, it would become three words and no longer equal kPrecedente.
            if (resto.compare(i, kPrecedente.size(), kPrecedente) == 0) {
                parole.push_back(kPrecedente);
                i += kPrecedente.size();
                continue;
            }
            const size_t j = resto.find(' ', i);
            parole.push_back(resto.substr(i, j == std::string::npos ? j : j - i));
            i = j == std::string::npos ? resto.size() : j;
        }
        if (!parole.empty()) passi.push_back(parole);
    }
    return passi;
}

int RipetiCatene(const std::vector<std::string>& a) {
    if (a.size() < 2) {
        std::fprintf(stderr, "uso: numelio-tabelle ripeti <file>...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    int diverse = 0;
    // The process id keeps replays running at the same time out of each other's folder.
    const fs::path base =
        fs::temp_directory_path() / ("numelio-ripeti-" + std::to_string(getpid()));
    for (size_t f = 1; f < a.size(); ++f) {
        const fs::path originale = a[f];
        const std::string testo = LeggiFile(originale);
        const auto passi = PassiCatena(testo);
        std::error_code ec;
        // Emptied for each file, so a chain cannot pick up what the one before it left.
        fs::remove_all(base, ec);
        fs::create_directories(base, ec);
        const fs::path prova = base / originale.filename();
        // An empty text or one without steps skips the loop and is reported as not matching.
        bool ok = !testo.empty() && !passi.empty();
        if (passi.empty()) std::printf("%s: nessuna catena di comandi\n", a[f].c_str());
        for (const auto& passo : passi) {
            if (!ok) break;
            if (passo.size() < 3) {
                ok = false;
                break;
            }
            std::vector<std::string> argomenti;
            for (size_t i = 0; i < passo.size(); ++i) {
                // The path becomes argument 3, counting from 0: A B C D turns into A B C path D.
                // With exactly three words the loop ends before index 3, so the path is appended
                // after it.
                if (i == 3) argomenti.push_back(prova.string()); // the file each step writes
                argomenti.push_back(passo[i] == kPrecedente ? prova.string() : passo[i]);
            }
            if (passo.size() == 3) argomenti.push_back(prova.string());
            const int esito = EseguiComando(argomenti);
            // Status 3 does not stop the chain; the comparison after the loop decides.
            if (esito != 0 && esito != 3) {
                std::printf("%s: il passo \"%s\" finisce con %d\n", a[f].c_str(), passo[0].c_str(),
                            esito);
                ok = false;
            }
        }
        if (ok && LeggiFile(prova) != testo) {
            std::printf("%s: la catena da' un'altra tabella\n", a[f].c_str());
            ok = false;
        }
        std::printf("%s: %s\n", a[f].c_str(), ok ? "coincide" : "NON coincide");
        std::fflush(stdout);
        diverse += !ok;
    }
    std::error_code ec;
    fs::remove_all(base, ec);
    return diverse ? 1 : 0;
}

} // namespace numelio::tavole
