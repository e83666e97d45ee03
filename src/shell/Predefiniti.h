#pragma once
// The program's fixed facts and the defaults of its own settings, in one place: the version,
// the makers' home page, the support e-mail, the update page, the credit line of the About box,
// the calculator to start, and the sounds. The window layer keeps the settings (QSettings) and
// falls back on these.

#include <array>
#include <string>
#include <string_view>

namespace numelio {

// The same version the update check compares, as the build supplies it.
inline constexpr int VersioneMaggiore = NUMELIO_VERSIONE_MAGGIORE,
                     VersioneMinore = NUMELIO_VERSIONE_MINORE,
                     VersioneRevisione = NUMELIO_VERSIONE_REVISIONE;
// "Versione 0.1.0"
std::string TestoVersione();

inline constexpr std::string_view SitoPredefinito = "https://www.numelio.example.org";
inline constexpr std::string_view EmailPredefinita = "assistenza@numelio.example.org";
// The update page: the home page followed by "/aggiornamento.html".
std::string PaginaAggiornamento(const std::string& IndirizzoSito);
inline constexpr std::string_view CreditoPredefinito = "Elaborato da: gli autori di Numelio";

// The calculators tried in this order when the setting names none.
inline constexpr std::array<std::string_view, 4> CalcolatriciNote = {"gnome-calculator", "kcalc",
                                                                     "galculator", "xcalc"};

// The sound files under the program's folder: the end of a development (by SceltaSuono: 1
// "notify", else "ding") and a deleted file.
std::string SuonoFineCalcoloFile(int SceltaSuono);
inline constexpr std::string_view SuonoCestinoFile = "suoni/recycle.wav";

} // namespace numelio
