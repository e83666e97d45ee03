#include "shell/ServiziAvvio.h"

#include "common/StatoProgramma.h"

#include <cstdio>
#include <system_error>

namespace numelio {

namespace fs = std::filesystem;

void CeilFileSi(StatoProgramma& stato, const CartellaProgramma& cartella) {
    for (long n = 0;; ++n) {
        const fs::path p = cartella("zuv/zuv" + std::to_string(n) + ".sse");
        std::error_code ec;
        bool apribile = false;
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

void CancellaFileTemporanei(const CartellaProgramma& cartella) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(cartella.Radice(), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        const std::string nome = it->path().filename().string();
        if (!nome.empty() && nome.front() == '~') fs::remove(it->path(), ec2);
    }
}

} // namespace numelio
