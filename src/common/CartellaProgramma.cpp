#include "common/CartellaProgramma.h"

#include <cstdlib>
#include <system_error>

namespace numelio {

namespace fs = std::filesystem;

fs::path CartellaProgramma::DaAmbiente() {
    if (const char* home = std::getenv("NUMELIO_HOME"); home != nullptr && *home != '\0')
        return fs::path(home);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return fs::path(xdg) / "numelio";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "numelio";
    return fs::current_path() / "numelio";
}

fs::path CartellaProgramma::operator()(std::string_view relativo) const {
    std::string s(relativo);
    for (char& c : s)
        if (c == '\\') c = '/';
    fs::path p(s);
    if (p.is_absolute()) return p;
    return radice_ / p;
}

Esito CartellaProgramma::Prepara(const fs::path& datiSpediti) const {
    std::error_code ec;
    fs::create_directories(radice_, ec);
    if (ec || !fs::is_directory(radice_))
        return Esito::Errore("Impossibile creare la cartella del programma " + radice_.string() +
                             ": " + ec.message());
    for (std::string_view sotto : SottoCartelle) {
        fs::create_directories(radice_ / sotto, ec);
        if (ec)
            return Esito::Errore("Impossibile creare la cartella " + (radice_ / sotto).string() +
                                 ": " + ec.message());
    }
    if (datiSpediti.empty() || !fs::is_directory(datiSpediti, ec)) return Esito::Ok();
    for (auto it = fs::recursive_directory_iterator(datiSpediti, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path relativo = fs::relative(it->path(), datiSpediti, ec);
        if (ec) break;
        const fs::path destinazione = radice_ / relativo;
        if (it->is_directory()) {
            fs::create_directories(destinazione, ec);
        } else if (it->is_regular_file() && !fs::exists(destinazione)) {
            fs::copy_file(it->path(), destinazione, ec);
            // Shipped data may be installed read-only; the player's copy must be writable.
            if (!ec)
                fs::permissions(destinazione, fs::perms::owner_read | fs::perms::owner_write,
                                fs::perm_options::add, ec);
        }
        if (ec)
            return Esito::Errore("Impossibile copiare " + it->path().string() + " in " +
                                 destinazione.string() + ": " + ec.message());
    }
    if (ec) return Esito::Errore("Impossibile leggere " + datiSpediti.string() + ": " + ec.message());
    return Esito::Ok();
}

fs::path CartellaDatiSpediti(const fs::path& cartellaEseguibile) {
    if (const char* dati = std::getenv("NUMELIO_DATA"); dati != nullptr && *dati != '\0')
        return fs::path(dati);
    std::error_code ec;
    for (const fs::path& candidato :
         {cartellaEseguibile / "data", cartellaEseguibile / ".." / "share" / "numelio"}) {
        if (fs::is_directory(candidato / "archivii", ec)) return candidato;
    }
#ifdef NUMELIO_DATA_DIR
    return fs::path(NUMELIO_DATA_DIR);
#else
    return {};
#endif
}

} // namespace numelio
