/*
 * Gives the start-up its default system name, the captions and the clean-up of scratch files.
 * CartelleScritte supplies one folder list to both CompletaSalvataggi and CancellaFileTemporanei,
 * with the program's folder first. The clean-up asks which temporaries an interrupted save still
 * needs and spares them.
 */
#include "shell/ServiziAvvio.h"

#include "common/FileTesto.h"
#include "common/SalvataggioInsieme.h"
#include "common/StatoProgramma.h"

#include <cstdio>
#include <set>
#include <system_error>

namespace numelio {

namespace fs = std::filesystem;

void CeilFileSi(StatoProgramma& stato, const CartellaProgramma& cartella) {
    for (long n = 0;; ++n) {
        const fs::path p = cartella("zuv/zuv" + std::to_string(n) + ".sse");
        std::error_code ec;
        bool apribile = false;
        // On Linux fopen can open a directory for reading, so directories are ruled out first and
        // count as a free name.
        if (!fs::is_directory(p, ec)) {
            if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
                std::fclose(f);
                apribile = true;
            }
        }
        if (!apribile) {
            stato.NomeSistema = "zuv" + std::to_string(n);
            return;
        }
    }
}

std::string CaptionPrincipale(const std::string& NomeSistema) {
    return "Programma del Numelio   ...Nome sistema = " + NomeSistema + ".cna";
}

std::string CaptionPronostico(const std::string& NomeSistema) {
    return "Pronostico   ...Nome sistema = " + NomeSistema + ".cna";
}

std::vector<fs::path> CartelleScritte(const CartellaProgramma& cartella) {
    std::vector<fs::path> cartelle{cartella.Radice()};
    for (std::string_view sotto : CartellaProgramma::SottoCartelle)
        cartelle.push_back(cartella(sotto));
    return cartelle;
}

void CompletaSalvataggi(const CartellaProgramma& cartella) {
    CompletaSalvataggiInterrotti(CartelleScritte(cartella), cartella.Radice());
}

void CancellaFileTemporanei(const CartellaProgramma& cartella) {
    const auto cartelle = CartelleScritte(cartella);
    std::set<fs::path> sospesi;
    // Both sides of the later comparison are normalised, since one file can be spelled in two
    // ways.
    for (const fs::path& t : TemporaneiInSospeso(cartelle, cartella.Radice()))
        sospesi.insert(t.lexically_normal());
    for (size_t i = 0; i < cartelle.size(); ++i) {
        // Relies on CartelleScritte putting the root at index 0; the root and the sub-folders
        // follow different name rules.
        const bool radice = i == 0;
        std::error_code ec;
        // The error code overloads end the loop on an unreadable folder instead of throwing.
        for (auto it = fs::directory_iterator(cartelle[i], ec);
             !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code ec2;
            if (!it->is_regular_file(ec2)) continue;
            const std::string nome = it->path().filename().string();
            const bool scarto = radice ? (!nome.empty() && nome.front() == '~') : NomeTemporaneo(nome);
            if (scarto && !sospesi.contains(it->path().lexically_normal())) fs::remove(it->path(), ec2);
        }
    }
}

} // namespace numelio
