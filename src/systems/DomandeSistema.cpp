#include "systems/DomandeSistema.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"

#include <cstdio>
#include <exception>
#include <system_error>

namespace numelio {

namespace {

// The question both save routines ask; the answer, with the close box taken as "Annulla".
int DomandaSalva(StatoProgramma& s, Messaggi& messaggi) {
    s.ModoAvviso = 120;
    int r = messaggi.Avviso(120, TitoloSistema(s.NomeSistema),
                            {"", "", "Salvare il sistema?  " + s.NomeSistema + ".cna", ""});
    if (r != 1 && r != 2) r = 3;
    s.ModoAvviso = r;
    return r;
}

// Runs the saver; a saver that fails or throws did not save.
bool Salva(const std::function<bool()>& SalvaSistema) {
    if (!SalvaSistema) return false;
    try {
        return SalvaSistema();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::string TitoloSistema(const std::string& NomeSistema) {
    return "Nome sistema = " + NomeSistema + ".cna";
}

std::string DomandaSostituzione(const std::string& NomeSistema) {
    return "File gia esistente  = " + NomeSistema + ".cna\nSostituire il file?";
}

void ChiediSalvaSistema(StatoProgramma& s, Messaggi& messaggi,
                        const std::function<bool()>& SalvaSistema, int32_t& annullato) {
    if (!s.SistemaModificato) return;
    const int r = DomandaSalva(s, messaggi);
    if (r == 3 || (r == 1 && !Salva(SalvaSistema))) annullato = 1;
}

void SalvareIlFile(StatoProgramma& s, const CartellaProgramma& cartella, Messaggi& messaggi,
                   const std::function<bool()>& SalvaSistema, int32_t& DevoChiudere) {
    DevoChiudere = 0;
    if (s.SistemaModificato) {
        const int r = DomandaSalva(s, messaggi);
        // A save that did not happen (a refused name, a full disk) keeps the system as it is.
        if (r == 3 || (r == 1 && !Salva(SalvaSistema))) {
            DevoChiudere = 1;
            return;
        }
        if (r == 2) CancellaFileLavoro(cartella);
    }
    s.SistemaModificato = false;
}

void CancellaFileLavoro(const CartellaProgramma& cartella) {
    std::error_code ec;
    std::filesystem::remove(cartella("zuv/zuv.zuv"), ec);
}

bool EsisteSistema(const CartellaProgramma& cartella, const std::string& nome) {
    const auto p = cartella("zuv/" + nome + ".sse");
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) return false;
    if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

} // namespace numelio
