#include "systems/ElencoSistemi.h"

#include "common/CartellaProgramma.h"
#include "common/FileTesto.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace numelio {

namespace fs = std::filesystem;

namespace {

std::string Minuscolo(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Reads the title and the column total of a settings file's header; false when it holds less.
bool LeggiTestata(const fs::path& file, std::string& titolo, int64_t& colonne) {
    auto l = LettoreTesto::Apri(file);
    if (!l || l->FineFile()) return false;
    std::string riga;
    if (!l->LeggiRiga(riga)) return false;
    LettoreTesto prima(riga);
    int64_t v = 0;
    for (int i = 1; i <= 9; ++i)
        if (!prima.LeggiIntero(v)) return false;
    colonne = v;
    if (!l->LeggiRiga(riga)) return false;
    if (!l->LeggiRiga(titolo)) return false;
    // A title holding a comma is stored between quotes.
    if (!titolo.empty() && titolo.front() == '"') titolo = titolo.substr(1, titolo.find('"', 1) - 1);
    return true;
}

} // namespace

std::vector<VoceSistema> ElencaSistemi(const CartellaProgramma& cartella) {
    std::vector<std::string> file;
    std::error_code ec;
    for (auto it = fs::directory_iterator(cartella("zuv"), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        file.push_back(it->path().filename().string());
    }
    std::sort(file.begin(), file.end(), [](const std::string& a, const std::string& b) {
        return Minuscolo(a) < Minuscolo(b);
    });
    std::vector<VoceSistema> voci;
    for (const std::string& f : file) {
        const std::string basso = Minuscolo(f);
        if (basso.size() < 4 || !basso.ends_with("sse")) continue;
        VoceSistema v;
        v.nome = basso.substr(0, basso.size() - 4);
        std::string titolo;
        int64_t colonne = 0;
        if (LeggiTestata(cartella("zuv") / f, titolo, colonne)) {
            v.titolo = titolo;
            v.colonne = colonne;
        }
        if (v.titolo.find_first_not_of(' ') == std::string::npos) v.titolo = "Sistema Sconosciuto";
        voci.push_back(v);
    }
    return voci;
}

std::string FileDelSistema(const CartellaProgramma& cartella, const std::string& nome,
                           const std::string& estensione) {
    const std::string cercato = nome + estensione;
    std::error_code ec;
    if (fs::exists(cartella("zuv") / cercato, ec)) return cercato;
    for (auto it = fs::directory_iterator(cartella("zuv"), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string f = it->path().filename().string();
        if (Minuscolo(f) == Minuscolo(cercato)) return f;
    }
    return cercato;
}

void EliminaFileSistema(const CartellaProgramma& cartella, const std::string& nome) {
    std::error_code ec;
    fs::remove(cartella("zuv") / FileDelSistema(cartella, nome, ".sse"), ec);
    fs::remove(cartella("zuv") / FileDelSistema(cartella, nome, ".cna"), ec);
}

bool SchedaPartecipantiPiena(const CartellaProgramma& cartella, const std::string& nome) {
    std::error_code ec;
    const auto p = cartella("zuv") / FileDelSistema(cartella, nome, ".par");
    return fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0 && !ec;
}

void EliminaSchedaPartecipanti(const CartellaProgramma& cartella, const std::string& nome) {
    std::error_code ec;
    fs::remove(cartella("zuv") / FileDelSistema(cartella, nome, ".par"), ec);
}

} // namespace numelio
