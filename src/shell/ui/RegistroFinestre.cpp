/*
 * Keeps a map from window names to the functions that open them, filled mostly by static
 * initialisers through RegistraFinestra() and RegistraPermanente(). Esegui() looks a name up and
 * runs its function. An entry holding an empty function counts as not registered in every query.
 */
#include "shell/ui/RegistroFinestre.h"

#include "common/NomiFinestre.h"

namespace numelio {

RegistroFinestre& RegistroFinestre::Programma() {
    // Built on first use, so registrations from any file's static initialisers find it.
    static RegistroFinestre registro;
    return registro;
}

void RegistroFinestre::Registra(std::string_view nome, ApriFinestra apri) {
    finestre_.insert_or_assign(std::string(nome), std::move(apri));
}

void RegistroFinestre::Rimuovi(std::string_view nome) {
    // The map's std::less<> lets find() take the string_view without building a string; an unknown
    // name is simply ignored.
    if (auto it = finestre_.find(nome); it != finestre_.end()) finestre_.erase(it);
}

bool RegistroFinestre::Registrata(std::string_view nome) const {
    auto it = finestre_.find(nome);
    return it != finestre_.end() && it->second;
}

std::vector<std::string> RegistroFinestre::Nomi() const {
    std::vector<std::string> nomi;
    for (const auto& [nome, apri] : finestre_)
        if (apri) nomi.push_back(nome);
    return nomi;
}

bool RegistroFinestre::Esegui(std::string_view nome, StatoProgramma& stato,
                              const CartellaProgramma& cartella, ZUVNumelio& principale) const {
    auto it = finestre_.find(nome);
    // Calling an empty std::function would throw, so it is answered like a missing name.
    if (it == finestre_.end() || !it->second) return false;
    it->second(stato, cartella, principale);
    return true;
}

// The constant true gives the macro's static variable a value to be initialised with, which is
// what makes the call run.
bool RegistraFinestra(std::string_view nome, ApriFinestra apri) {
    RegistroFinestre::Programma().Registra(nome, std::move(apri));
    return true;
}

// Any name other than the two permanent windows registers nothing and gives false.
bool RegistraPermanente(std::string_view quale, CreaFinestraPermanente crea) {
    auto& r = RegistroFinestre::Programma();
    if (quale == NomiFinestre::Pronostico)
        r.RegistraPronostico(std::move(crea));
    else if (quale == NomiFinestre::CondizioniInGioco)
        r.RegistraCondizioniInGioco(std::move(crea));
    else
        return false;
    return true;
}

} // namespace numelio
