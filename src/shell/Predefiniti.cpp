/*
 * Builds the version text, the update page's address and the sound file's name from constants and
 * settings.
 */
#include "shell/Predefiniti.h"

namespace numelio {

std::string TestoVersione() {
    return "Versione " + std::to_string(VersioneMaggiore) + "." + std::to_string(VersioneMinore) +
           "." + std::to_string(VersioneRevisione);
}

std::string PaginaAggiornamento(const std::string& IndirizzoSito) {
    std::string s = IndirizzoSito;
    // Without this, a setting ending in a slash would give a doubled one.
    while (!s.empty() && (s.back() == '/' || s.back() == '\\'))
        s.pop_back();
    return s + "/aggiornamento.html";
}

std::string SuonoFineCalcoloFile(int SceltaSuono) {
    return SceltaSuono == 1 ? "suoni/notify.wav" : "suoni/ding.wav";
}

} // namespace numelio
