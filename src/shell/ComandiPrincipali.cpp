/*
 * Holds the main window's menus, toolbar and related key lists as compile-time tables, and hands
 * them out as read-only spans. Small constexpr builders fill the rows, each covering one usual
 * shape of command, and the Menu table ties every entry table to its top menu and key prefix.
 * ChiaveVoce turns a row into a text key, and DelSistema names rows by those same keys, so
 * indices, prefixes and that list have to change together. ConsentitoDuranteSviluppo keeps no
 * state and decides from the action first, looking at the window name only for commands that just
 * open a window.
 */
#include "shell/ComandiPrincipali.h"

#include "common/NomiFinestre.h"

#include <array>

namespace numelio {

namespace {

namespace N = NomiFinestre;
using A = AzioneComando;
using St = StatoIniziale;
// Declared ahead of the builders because they serve as default arguments there.
constexpr Apertura Mod = Apertura::Modale;
constexpr Apertura NonMod = Apertura::NonModale;

// A command that only opens its window.
constexpr Comando F(int i, std::string_view cap, std::string_view tasto, std::string_view fin,
                    Apertura ap = Mod, St st = St::Abilitato) {
    // The braces fill Comando by position, so this order must follow the order of its fields; the
    // same holds for the other builders.
    return {i, cap, tasto, fin, A::Finestra, ap, st, TipoInvariato};
}
// A command that runs a sequence of its own (opening `fin` along the way, when named).
constexpr Comando S(int i, std::string_view cap, std::string_view tasto, A az,
                    std::string_view fin = {}, St st = St::Abilitato, Apertura ap = Mod) {
    // The optional arguments come in another order than in F: the state precedes the opening here
    // and follows it there. Both are scoped enums, so swapping them does not compile.
    return {i, cap, tasto, fin, az, ap, st, TipoInvariato};
}
// The "-" caption is what Separatore() tests. A separator uses up an index like any other entry.
constexpr Comando Sep(int i) {
    return {i, "-", {}, {}, A::Nessuna, Mod, St::Abilitato, TipoInvariato};
}
// An entry of the condition menu: the editor and the code it is opened on.
constexpr Comando C(int i, std::string_view cap, int32_t tipo, std::string_view fin) {
    // Each row built here is modal, enabled and without a shortcut. A condition entry that needs
    // something else is written out in braces, as entries 36 and 44 are.
    return {i, cap, {}, fin, A::Finestra, Mod, St::Abilitato, tipo};
}
// Marks rows that hand over no code. Zero cannot play that part, because "Differenza tra Somme"
// really passes 0 to its editor.
constexpr int32_t Inv = TipoInvariato;

// The index is part of the key: entry 8 is "MenuFile(8)" in DelSistema, so renumbering it here
// without changing that text would break the link.
constexpr Comando Sistemi[] = {
    S(1, "Nuovo", {}, A::Nuovo),
    S(2, "Apri", "F3", A::Apri, N::GestioneSistemi),
    S(3, "Apri sistemi versione precedente", {}, A::ApriPrecedente, N::GestioneSistemi),
    S(4, "Salva", {}, A::Salva, N::SalvaSistema),
    S(5, "Salva col nome", {}, A::SalvaColNome, N::GestioneSalva),
    F(6, "Import\\Export", {}, N::Importa),
    Sep(7),
    S(8, "Salva colonne su file di testo", {}, A::SalvaTesto, N::EsportaColonneTesto,
      St::Disabilitato),
    F(9, "Importa colonne da file di testo", {}, N::ImportaDaTesto),
    Sep(10),
    S(11, "Esci", "F2", A::Esci),
};

// Several entries share one editor and differ only in the code: CondizSequenze is opened with 5,
// 48, 15, 9 or 38. A code has meaning only together with its window, since 1 recurs for many
// different editors.
constexpr Comando CondizioniMenu[] = {
    C(1, "Baricentro", 1, N::CondBaricentro),
    C(2, "Casella", 1, N::Condizioni3),
    C(3, "Colonne filtro AND", 1, N::ColonneFiltro),
    C(4, "Confronta Colonne Vincenti", 46, N::CondizUguVerticale),
    C(5, "Consecutivi Tot Max", 63, N::ConBuconero),
    C(6, "Consecutivi", 5, N::CondizSequenze),
    C(7, "Consecutività Pronostico", 48, N::CondizSequenze),
    C(8, "Ritardo Ambi", Inv, N::CondizAmbo),
    C(9, "Differenza tra Somme", 0, N::DiffTraSomme),
    C(10, "Dispari", 3, N::ConBuconero),
    C(11, "Distanza", 1, N::CondizioniTre),
    C(12, "Distanze pari dispari", 19, N::ConBuconero),
    C(13, "Gemelli", 12, N::CondizSola),
    C(14, "Gruppi pari dispari", 21, N::ConBuconero),
    C(15, "Interruzioni", 15, N::CondizSequenze),
    C(16, "Numero di Cifre", 110, N::CondizCifree),
    C(17, "Pari", 1, N::ConBuconero),
    C(18, "Pari dispari", 51, N::CondizTre),
    C(19, "Ritardo Somma Ambate", Inv, N::CondizAmbata),
    C(20, "Ponte", 13, N::ConBuconero),
    C(21, "Presenze Cifre", 1, N::CondizCifre),
    C(22, "Posizione Unità Decine", 88, N::CondizCifrePerCasella),
    C(23, "Resto", 1, N::CondResti),
    C(24, "Quadri AND OR", 1, N::ColAndOr),
    C(25, "Simmetrie", 9, N::CondizSequenze),
    C(26, "Sequenze", 38, N::CondizSequenze),
    C(27, "Sequele Pari Dispari", 23, N::SequeleDue),
    C(28, "Somma", 1, N::CondizioneDue),
    C(29, "Distanza tra Numeri", 1, N::Condizioni4),
    C(30, "Somma Decine Unità", 0, N::CondDecUnita),
    C(31, "Somma Decine+Unità Differenti", Inv, N::ConDecPiuUniDiff),
    C(32, "Vortice diretto", 34, N::ConBuconero),
    C(33, "Vortice inverso", 36, N::ConBuconero),
    C(34, "Somma + Somma Picchetto", 1, N::PicchettoSomma),
    C(35, "Ritardi Vari", Inv, N::CondRitardiVari),
    {36, "Debug", {}, N::DebuGG, A::Finestra, Apertura::NonModaleSenzaFuoco, St::Abilitato, Inv},
    C(37, "Faccio Tutto Io", Inv, N::RendimentoCondizioni),
    C(38, "Nati Stanchi", Inv, N::InsCondizione),
    C(39, "Rendimento Condizione", Inv, N::RendimentoCondizione),
    Sep(40),
    C(41, "Link", Inv, N::Links),
    C(42, "Punti tra Condizioni", Inv, N::LinksPunti),
    Sep(43),
    {44, "Livello", {}, N::livellazione, A::Livello, Mod, St::Abilitato, Inv},
};

// Index 6 is not used, so index and position drift apart: "Condizioni uno" is the seventh row but
// its key is "Condizioni(8)". The hidden entries 9 and 10 open no window and are accepted while a
// development runs.
constexpr Comando Elaborazione[] = {
    S(1, "Imposta sistema", "F11", A::ImpostaSistema, N::Sviluppatore),
    F(2, "Pronostico statistico", {}, N::StatComputer),
    S(3, "Sviluppa Colonne", "F5", A::Sviluppa, N::SviluppaSistema),
    F(4, "Condizioni sul sistema", {}, N::video, NonMod, St::Disabilitato),
    S(5, "Cruciverba", "F12", A::Cruciverba, N::Cruciverba),
    Sep(7),
    F(8, "Condizioni uno", {}, N::Sequele1),
    S(9, "Pronostico", {}, A::MostraPronostico, {}, St::Nascosto),
    S(10, "Condizioni", {}, A::MostraCondizioni, {}, St::Nascosto),
    Sep(11),
    F(12, "Inserisci Picchetto", {}, N::PicchettoS),
};

// None of these rows has a key of its own in DelSistema; they depend on a developed system through
// their top menu, which MenuDelSistema names.
constexpr Comando AnalizzaSistema[] = {
    F(1, "Colonne sul video", "F6", N::ColonneSulVideo),
    S(2, "Spoglio", "F7", A::Spoglio, N::spoglio),
    F(3, "Distribuzione segni", {}, N::Tortaa),
    F(4, "Grafico vincite", {}, N::Comfronto),
    F(5, "Distribuzione vincite", "F4", N::Comfronto2),
    F(6, "Confronto Sistema Archivio", {}, N::Confrontiamo),
};

// Indices start at 0 and skip 1. Separator aside, the calculator is the only row here that
// ConsentitoDuranteSviluppo accepts.
constexpr Comando Utilita[] = {
    F(0, "Editor ridotti", {}, N::Ridotti, NonMod),
    F(2, "Dividi in quote", {}, N::Quote),
    S(3, "Musica midi", {}, A::MusicaMidi, N::MusicaMidi),
    S(4, "Inserisci sfondo", {}, A::InserisciSfondo),
    S(5, "Togli sfondo", {}, A::TogliSfondo),
    Sep(6),
    F(7, "Unisci sistemi", {}, N::UnisciColonne),
    F(8, "Confronta Colonne", {}, N::ConfrontaColonne),
    S(9, "Calcolatrice", {}, A::Calcolatrice),
};

// These are the same three windows as entries 37 to 39 of the condition menu. Only the first is
// tied to a developed system, through the key "ElabCondiz(1)".
constexpr Comando ElaboraCondizioni[] = {
    F(1, "Nati Stanchi...", {}, N::InsCondizione, Mod, St::Disabilitato),
    F(2, "Faccio Tutto io...", {}, N::RendimentoCondizioni),
    Sep(3),
    F(4, "Rendimento Condizioni", {}, N::RendimentoCondizione),
};

// A window name does not identify a command here: backup and restore both open CopiaArchivio and
// only the action tells them apart, while the first two rows share an action and differ in the
// window.
constexpr Comando Archivio[] = {
    S(1, "Aggiornamento archivio", "F9", A::ArchivioRiconta, N::ColonneUscite),
    S(2, "Aggiornamento tramite Internet", {}, A::ArchivioRiconta, N::Collegamento),
    Sep(3),
    S(4, "Backup Archivio", {}, A::BackupArchivio, N::CopiaArchivio),
    S(5, "Ripristina Archivio", {}, A::RipristinaArchivio, N::CopiaArchivio),
    Sep(6),
    F(7, "Visualizza tutto l'archivio", {}, N::ColonneUsciteTutte),
    F(8, "Impostazioni di Ricerca", {}, N::Ricerca),
};

// Every window in this menu is also in the SoloLettura list, so the whole menu stays usable during
// a development. A row added here is refused during a run unless its window is added there too.
constexpr Comando Statistiche[] = {
    F(0, "Debug della colonna Vincente", {}, N::DebuGG, NonMod),
    F(1, "Ritardi", {}, N::StatisticheS, NonMod),
    F(2, "Analisi sulle Combinazioni", {}, N::StatAnalisi, NonMod),
    F(3, "Analisi sulle Combinazioni 2", {}, N::StatAnalisi2, NonMod),
    F(4, "Frequenza Numeri in Cicli", {}, N::StatAnalisi3, NonMod),
    F(5, "Frequenza dei 49 Numeri", {}, N::StatAnalisi4, NonMod),
    F(6, "Numeri Spia", {}, N::NumeriSpia, NonMod, St::Nascosto),
    F(7, "Analisi SuperStar + Jolly", {}, N::StatAnalisi5, NonMod),
    F(8, "Tutti gli Ambi", {}, N::StatAmbi, NonMod),
    F(9, "Tutti i Terni", {}, N::StataaTerni, NonMod),
    Sep(10),
    F(11, "Giochiamo sui Ritardi", {}, N::StatRitardatari, NonMod),
};

// Entry 1 has an empty caption, which is not "-", so Separatore() is false for it; it is a hidden
// entry with no action. Entries 2 and 3 are the ones DelSistema refers to.
constexpr Comando Stampa[] = {
    F(0, "Taratura stampante", {}, N::PannelloCreazone),
    S(1, "", {}, A::Nessuna, {}, St::Nascosto),
    S(2, "Stampa schedine", "F8", A::StampaSchedine, N::ImpostaStampa, St::Disabilitato),
    F(3, "Stampa tabulato", {}, N::StampaTab, Mod, St::Disabilitato),
    S(4, "Imposta stampa", {}, A::ImpostaStampa),
    Sep(5),
    F(6, "Import\\Export", {}, N::Importa),
    F(7, "Prospetto Montepremio", {}, N::Montepremi),
};

// No row of this menu passes ConsentitoDuranteSviluppo: the first has a refused action and the
// other windows are not in its list.
constexpr Comando Ricevitoria[] = {
    S(0, "Ridotti Immediati", "Ctrl+A", A::RidottiImmediati, N::GestRidotti),
    F(1, "Schedine da Banco", "Ctrl+B", N::StampaSingola, Mod, St::Nascosto),
    F(2, "Ridotti Automatici", "Ctrl+C", N::gestRidotti2, Mod, St::Nascosto),
    F(3, "Ridotti a Piramide", {}, N::CedolinaConDisegno),
    F(4, "Partecipanti", {}, N::DatiClienti),
};

// All four entries stay available during a development, three by their action and CollegamentoAgg
// by its window name.
constexpr Comando Aiuto[] = {
    S(1, "Help", {}, A::Help),
    F(3, "Controlla aggiornameto Programma", {}, N::CollegamentoAgg),
    S(4, "Home Page", {}, A::HomePage),
    S(6, "Informazioni su: ZUV-Numelio", {}, A::Informazioni),
};

// The third column, not the first, is the prefix of the entry keys, and the two can differ by a
// single letter, as "CondProgramm" and "CondProgramma" do. The first column may mislead:
// "MenuStatistiche" holds Utilita, while the statistics are under "Statis". The letters after "&"
// are all different, so a new menu needs one still free.
constexpr MenuPrincipale Menu[] = {
    {"MenuFile1", "&Sistemi", "MenuFile", Sistemi},
    {"CondProgramm", "&Condizioni", "CondProgramma", CondizioniMenu},
    {"Condizion", "&Elaborazione", "Condizioni", Elaborazione},
    {"MenuColSistema", "A&nalizza sistema", "ColonneSistema", AnalizzaSistema},
    {"MenuStatistiche", "&Utilità", "MenuColVincenti", Utilita},
    {"ElCon", "Elabora Condi&zioni", "ElabCondiz", ElaboraCondizioni},
    {"MenuArchivi", "&Archivio", "MenuArchivio", Archivio},
    {"Statis", "Statist&iche", "StatistTutte", Statistiche},
    {"MenuStamp", "S&tampa", "MenuStampa", Stampa},
    {"Ricevitorie", "&Ricevitoria", "Ricevitori", Ricevitoria},
    {"MenHel", "&Help", "MenHelp", Aiuto},
};

// The state comes before the opening in the parameters because more buttons change it; the return
// line puts the two back in field order.
constexpr PulsanteBarra P(int i, std::string_view k, std::string_view tip, int img,
                          std::string_view fin, A az = A::Finestra, St st = St::Abilitato,
                          Apertura ap = Mod) {
    return {i, k, tip, img, fin, az, ap, st};
}
// Separatore() looks at the key, not at the caption as for menus. Both an empty key and a single
// space count, so a real button needs some other key.
constexpr PulsanteBarra SepB(int i, std::string_view k = {}) {
    return {i, k, {}, 0, {}, A::Nessuna, Mod, St::Abilitato};
}

// A button with the same action as a menu entry starts the same sequence; development and
// crossword have toolbar actions of their own. The picture number is independent of the index:
// button 16 shows picture 20. Statistiches starts disabled but is not in DelSistema, so going
// through that list does not reach it.
constexpr PulsanteBarra Barra[] = {
    P(1, "Nuovo", " Nuovo sistema ", 1, {}, A::Nuovo),
    P(2, "Apri", " Apri nuovo sistema ", 2, N::GestioneSistemi, A::Apri),
    P(3, "Salva", " Salva sistema ", 3, N::SalvaSistema, A::Salva),
    SepB(4, " "),
    P(5, "ColonneVideo", " Colonne sul video ", 4, N::ColonneSulVideo),
    P(6, "Torta", " Distribuzione segni ", 5, N::Tortaa, A::Finestra, St::Disabilitato),
    P(7, "ConfrontoStema", " Confronto sistema ", 6, N::Confrontiamo, A::Finestra,
      St::Disabilitato),
    P(8, "Probabilita", " Grafico vincita ", 7, N::Comfronto, A::Finestra, St::Disabilitato),
    P(9, "DistVincite", " Distribuzione vincite ", 8, N::Comfronto2, A::Finestra, St::Disabilitato),
    P(10, "Spoglio", " Spoglio ", 9, N::spoglio, A::Spoglio, St::Disabilitato),
    SepB(11),
    P(12, "Sequele1", " Condizioni uno ", 10, N::Sequele1),
    P(13, "Cruciverba", "  Cruciverba  ", 11, N::Cruciverba, A::CruciverbaBarra),
    P(14, "CedolinaConDis", "  Ridotti a piramide  ", 12, N::CedolinaConDisegno),
    P(15, "Ridotti", "  Ridotti personali  ", 13, N::Ridotti, A::Finestra, St::Abilitato, NonMod),
    P(16, "StampaSchedine", "  Stampa schedine  ", 20, N::ImpostaStampa, A::StampaSchedine,
      St::Disabilitato),
    P(17, "StampaTabulato", "  Stampa tabulato  ", 19, N::StampaTab, A::Finestra, St::Disabilitato),
    P(18, "Archivio", "  Archivio  ", 14, N::ColonneUscite, A::ArchivioRiconta),
    SepB(19),
    P(20, "SoloCalcolo", "  Solo Calcolo  ", 23, N::SviluppaSistema, A::SoloCalcolo, St::Nascosto),
    P(21, "SviluppaLeColonne", "  Sviluppa Le Colonne  ", 22, N::SviluppaSistema, A::SviluppaBarra),
    P(22, "Statistiches", "  Statistiche sul Sistema  ", 21, N::video, A::Finestra,
      St::Disabilitato, Apertura::NonModaleSenzaFuoco),
    P(23, "Quote", "  Dividi in Quote  ", 16, N::Quote),
    P(24, "Collegamen", " Aggiornamento tramite Internet  ", 17, N::Collegamento,
      A::ArchivioRiconta),
    P(25, "Chiudi", "  Chiudi   ", 18, {}, A::Esci),
};

// Names with an index are menu entries in the form ChiaveVoce builds, the others are toolbar keys.
// "MenuStampa(2)" and "StampaSchedine" are one command in two places, and each needs its own line.
// The compiler does not check these texts against the tables.
constexpr std::string_view DelSistema[] = {
    "ElabCondiz(1)",  "CondProgramma(35)", "MenuStampa(2)", "MenuStampa(3)",
    "MenuFile(8)",    "ColonneVideo",      "Torta",         "ConfrontoStema",
    "Probabilita",    "DistVincite",       "Spoglio",       "StampaSchedine",
    "StampaTabulato",
};

constexpr SottomenuNascosto Sottomenu[] = {
    {"Attivacc", "Attiva Casella "},
    {"Attivaqq", "Attiva Quaqri"},
    {"CMTT", "Attiva Consecutivi Max Totale"},
    {"Restiaa", "Attiva Resti"},
    {"Sommai", "AttivaSomma"},
    {"Sommduu", "AttivaSD"},
    {"SDUD2", "SomDecUni"},
    {"BaCentroi", "BariCentro"},
    {"Distanzai", "Distanza"},
    {"SeqMiee", "Sequele"},
    {"BNVDD", "Vortice"},
    {"Seq33", "Sequenze"},
    {"ConsPronostico", "Consecutivita Pronostico"},
    {"Simm33", "Bulla"},
    {"ContaCifre11", "ContaCifre"},
    {"DiFTaSomma11", "Differenza tra Somma"},
};

// These stop the build when a row is added or dropped without updating the count. They see neither
// order nor indices, and the counts include separators.
static_assert(std::size(Menu) == 11);
static_assert(std::size(Barra) == 25);
// Here indices run from 1 to 44 without a gap, so entry n stands at offset n - 1; the menus with
// skipped indices do not allow that shortcut.
static_assert(std::size(CondizioniMenu) == 44);

} // namespace

// The span points at constant static data, so it stays valid for the whole run and callers need
// not copy the rows.
std::span<const MenuPrincipale> MenuDellaFinestra() {
    return Menu;
}

// Uses the stored index, not the position: "Home Page" is the third row of Aiuto, yet its key is
// "MenHelp(4)". The entry does not know its menu, so the caller must pass the menu that holds it;
// a mismatched pair yields a wrong key without any error.
std::string ChiaveVoce(const MenuPrincipale& menu, const Comando& c) {
    return std::string(menu.voci) + "(" + std::to_string(c.indice) + ")";
}

std::span<const PulsanteBarra> PulsantiBarra() {
    return Barra;
}

std::span<const std::string_view> ComandiDelSistema() {
    return DelSistema;
}

std::span<const SottomenuNascosto> SottomenuCondizioni() {
    return Sottomenu;
}

// A command with its own sequence is judged by its action alone, even when it opens a window. The
// spoglio command is therefore refused without its window being looked at, while the button
// opening N::video passes through the list.
bool ConsentitoDuranteSviluppo(AzioneComando azione, std::string_view finestra) {
    switch (azione) {
    case A::Nessuna:
    case A::Esci:
    case A::MostraPronostico:
    case A::MostraCondizioni:
    case A::Calcolatrice:
    case A::Help:
    case A::HomePage:
    case A::Informazioni:
        return true;
    case A::Finestra: {
        // The windows that only read the archive or the developed system.
        static constexpr std::string_view SoloLettura[] = {
            N::StatisticheS,   N::StatAnalisi,     N::StatAnalisi2, N::StatAnalisi3,
            N::StatAnalisi4,   N::NumeriSpia,      N::StatAnalisi5, N::StatAmbi,
            N::StataaTerni,    N::StatRitardatari, N::DebuGG,       N::video,
            N::CollegamentoAgg};
        // Names are compared by their characters, upper and lower case included, so the caller
        // must pass the registered name exactly.
        for (std::string_view f : SoloLettura)
            if (f == finestra) return true;
        return false;
    }
    // An action added to the enum later is refused during a development until it is listed above.
    default:
        return false;
    }
}

} // namespace numelio
