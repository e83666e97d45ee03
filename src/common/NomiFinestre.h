#pragma once
// The names of the windows and routines in the main window's registry
// (shell/ui/RegistroFinestre.h). A window registers itself under its name; the menus, the
// toolbar, the conditions overview, the shell's own sequences and the windows that open one
// another reach it by the same name. The names are the windows' form names, written as the
// program has always written them (lower case, misspellings and all): saved window positions
// and the help topics use them too. Each name is a constant here, so that a misspelt name
// fails to compile instead of leaving a command silently disabled.
//
// A name that something reaches before its window or routine is built stands in NonCostruite
// below: its command is shown disabled and its call is skipped. The work that builds it takes
// it off that list; a test checks the list against the registry.

#include <string_view>

namespace numelio::NomiFinestre {

// The two permanent windows, built by factories of the registry.
inline constexpr std::string_view Pronostico = "Pronostico";
inline constexpr std::string_view CondizioniInGioco = "CondizioniInGioco";

// Systems: the Sistemi menu and the save questions.
inline constexpr std::string_view NuovoSistema = "NuovoSistema";
inline constexpr std::string_view GestioneSistemi = "GestioneSistemi";
inline constexpr std::string_view SalvaSistema = "SalvaSistema";
inline constexpr std::string_view GestioneSalva = "GestioneSalva";
inline constexpr std::string_view SalvareIlFile = "SalvareIlFile";
inline constexpr std::string_view ChiediSalvaSistema = "ChiediSalvaSistema";
inline constexpr std::string_view Importa = "Importa";
inline constexpr std::string_view EsportaColonneTesto = "EsportaColonneTesto";
inline constexpr std::string_view ImportaDaTesto = "ImportaDaTesto";
inline constexpr std::string_view AzzeraColonne = "AzzeraColonne";
inline constexpr std::string_view AzzeraCondizioni = "AzzeraCondizioni";

// The condition editors and tools of the condition menu and of the overview.
inline constexpr std::string_view CondBaricentro = "CondBaricentro";
inline constexpr std::string_view Condizioni3 = "Condizioni3";
inline constexpr std::string_view ColonneFiltro = "ColonneFiltro";
inline constexpr std::string_view CondizUguVerticale = "CondizUguVerticale";
inline constexpr std::string_view ConBuconero = "ConBuconero";
inline constexpr std::string_view CondizSequenze = "CondizSequenze";
inline constexpr std::string_view CondizAmbo = "CondizAmbo";
inline constexpr std::string_view DiffTraSomme = "DiffTraSomme";
inline constexpr std::string_view CondizioniTre = "CondizioniTre";
inline constexpr std::string_view CondizSola = "CondizSola";
inline constexpr std::string_view CondizCifree = "CondizCifree";
inline constexpr std::string_view CondizTre = "CondizTre";
inline constexpr std::string_view CondizAmbata = "CondizAmbata";
inline constexpr std::string_view CondizCifre = "CondizCifre";
inline constexpr std::string_view CondizCifrePerCasella = "CondizCifrePerCasella";
inline constexpr std::string_view CondResti = "CondResti";
inline constexpr std::string_view ColAndOr = "ColAndOr";
inline constexpr std::string_view SequeleDue = "SequeleDue";
inline constexpr std::string_view CondizioneDue = "CondizioneDue";
inline constexpr std::string_view Condizioni4 = "Condizioni4";
inline constexpr std::string_view CondDecUnita = "CondDecUnita";
inline constexpr std::string_view ConDecPiuUniDiff = "ConDecPiuUniDiff";
inline constexpr std::string_view PicchettoSomma = "PicchettoSomma";
inline constexpr std::string_view CondRitardiVari = "CondRitardiVari";
inline constexpr std::string_view DebuGG = "DebuGG";
inline constexpr std::string_view RendimentoCondizioni = "RendimentoCondizioni";
inline constexpr std::string_view InsCondizione = "InsCondizione";
inline constexpr std::string_view RendimentoCondizione = "RendimentoCondizione";
inline constexpr std::string_view Links = "Links";
inline constexpr std::string_view LinksPunti = "LinksPunti";
inline constexpr std::string_view livellazione = "livellazione";
// Repaints the overview after the condition tables changed.
inline constexpr std::string_view AggiornaGrigliaCondizioni = "AggiornaGrigliaCondizioni";

// Development: the Elaborazione menu.
inline constexpr std::string_view Sviluppatore = "Sviluppatore";
inline constexpr std::string_view StatComputer = "StatComputer";
inline constexpr std::string_view SviluppaSistema = "SviluppaSistema";
inline constexpr std::string_view video = "video";
inline constexpr std::string_view Cruciverba = "Cruciverba";
inline constexpr std::string_view Cruciverba3 = "Cruciverba3";
inline constexpr std::string_view Sequele1 = "Sequele1";
inline constexpr std::string_view PicchettoS = "PicchettoS";

// The forecast window's routines and companions.
inline constexpr std::string_view AggiornaPronostico = "AggiornaPronostico";
inline constexpr std::string_view PronosticoNuovoSistema = "PronosticoNuovoSistema";
inline constexpr std::string_view PronosticoRidottoApplicato = "PronosticoRidottoApplicato";
inline constexpr std::string_view CondizioniRidottoApplicato = "CondizioniRidottoApplicato";
inline constexpr std::string_view OpzioniPronostico = "OpzioniPronostico";
// Puts the pointer on the forecast's develop button (windows call it when they close).
inline constexpr std::string_view CursoreSuSviluppo = "CursoreSuSviluppo";
inline constexpr std::string_view GestRidottiP = "GestRidottiP";
inline constexpr std::string_view ImSuperStar = "ImSuperStar";
inline constexpr std::string_view ChiudiProgramma = "ChiudiProgramma";

// Analysis of the system: the Analizza sistema menu.
inline constexpr std::string_view ColonneSulVideo = "ColonneSulVideo";
inline constexpr std::string_view spoglio = "spoglio";
inline constexpr std::string_view CursoreSuSpoglio = "CursoreSuSpoglio";
inline constexpr std::string_view Tortaa = "Tortaa";
inline constexpr std::string_view Comfronto = "Comfronto";
inline constexpr std::string_view Comfronto2 = "Comfronto2";
inline constexpr std::string_view Confrontiamo = "Confrontiamo";

// Tools: the Utilità menu.
inline constexpr std::string_view Ridotti = "Ridotti";
inline constexpr std::string_view Quote = "Quote";
inline constexpr std::string_view MusicaMidi = "MusicaMidi";
inline constexpr std::string_view UnisciColonne = "UnisciColonne";
inline constexpr std::string_view ConfrontaColonne = "ConfrontaColonne";

// The draw archive: the Archivio menu, its recounts and the start-up's choice of archive.
inline constexpr std::string_view ColonneUscite = "ColonneUscite";
inline constexpr std::string_view Collegamento = "Collegamento";
inline constexpr std::string_view CopiaArchivio = "CopiaArchivio";
inline constexpr std::string_view ColonneUsciteTutte = "ColonneUsciteTutte";
inline constexpr std::string_view Ricerca = "Ricerca";
inline constexpr std::string_view ContaEstrazioni = "ContaEstrazioni";
inline constexpr std::string_view CalcolaRitardi = "CalcolaRitardi";
inline constexpr std::string_view ArchivioCambia = "ArchivioCambia";
inline constexpr std::string_view ArchivioF = "ArchivioF";
inline constexpr std::string_view AmbataC = "AmbataC";
inline constexpr std::string_view AmboSx = "AmboSx";
inline constexpr std::string_view RitardiVari = "RitardiVari";

// Statistics: the Statistiche menu.
inline constexpr std::string_view StatisticheS = "StatisticheS";
inline constexpr std::string_view StatAnalisi = "StatAnalisi";
inline constexpr std::string_view StatAnalisi2 = "StatAnalisi2";
inline constexpr std::string_view StatAnalisi3 = "StatAnalisi3";
inline constexpr std::string_view StatAnalisi4 = "StatAnalisi4";
inline constexpr std::string_view StatAnalisi5 = "StatAnalisi5";
inline constexpr std::string_view NumeriSpia = "NumeriSpia";
inline constexpr std::string_view StatAmbi = "StatAmbi";
inline constexpr std::string_view StataaTerni = "StataaTerni";
inline constexpr std::string_view StatRitardatari = "StatRitardatari";

// Printing: the Stampa menu and the start-up's slip layouts.
inline constexpr std::string_view PannelloCreazone = "PannelloCreazone";
inline constexpr std::string_view ImpostaStampa = "ImpostaStampa";
inline constexpr std::string_view StampaTab = "StampaTab";
inline constexpr std::string_view Montepremi = "Montepremi";
inline constexpr std::string_view SalvaCedolina = "SalvaCedolina";
inline constexpr std::string_view CaricaFormaPannello = "CaricaFormaPannello";
inline constexpr std::string_view CaricaCoordinateSchedina = "CaricaCoordinateSchedina";

// The lottery shop: the Ricevitoria menu.
inline constexpr std::string_view GestRidotti = "GestRidotti";
inline constexpr std::string_view StampaSingola = "StampaSingola";
inline constexpr std::string_view gestRidotti2 = "gestRidotti2";
inline constexpr std::string_view CedolinaConDisegno = "CedolinaConDisegno";
inline constexpr std::string_view DatiClienti = "DatiClienti";

// The Help menu.
inline constexpr std::string_view CollegamentoAgg = "CollegamentoAgg";

// Named by a command or a call but not built yet, in the groups above.
inline constexpr std::string_view NonCostruite[] = {
    // Systems
    NuovoSistema,
    SalvareIlFile,
    // The condition editors and tools of the condition menu and of the overview
    RendimentoCondizioni,
    RendimentoCondizione,
    // Development
    Cruciverba,
    Cruciverba3,
    // The forecast window's routines and companions
    PronosticoRidottoApplicato,
    CondizioniRidottoApplicato,
    OpzioniPronostico,
    // Statistics
    StatAnalisi,
    StatAnalisi2,
    NumeriSpia,
    StatRitardatari,
    // Printing
    StampaTab,
    Montepremi,
    // The lottery shop
    GestRidotti,
    StampaSingola,
    gestRidotti2,
    CedolinaConDisegno,
    DatiClienti,
};

} // namespace numelio::NomiFinestre
