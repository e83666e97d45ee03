#pragma once
// The commands of the main window, as data: the eleven top menus with their entries, the
// toolbar and the hidden context submenus that the conditions overview pops up. Each command
// says its caption (with the access-key "&"), its shortcut, its key, its index in its entry
// array, the window it opens (the name under which that window is registered by the window
// layer), the condition code it hands the editor in TipoCondizione, the sequence it runs and
// the state the window is created with. One builder in the window layer walks these tables;
// tests check them against the commands the program must offer.

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace numelio {

// What a command does beyond opening its window (Finestra: just that).
enum class AzioneComando {
    Nessuna,
    Finestra,
    Nuovo,
    Apri,
    ApriPrecedente,
    Salva,
    SalvaColNome,
    SalvaTesto,
    Esci,
    ImpostaSistema,
    Sviluppa,        // the menu's development steps
    SviluppaBarra,   // the toolbar's development steps
    SoloCalcolo,     // the toolbar's count-only development
    Cruciverba,      // two windows, one after the other
    CruciverbaBarra, // the same, then the system commands are enabled
    Spoglio,         // pointer on the check button, then the check window
    MostraPronostico,
    MostraCondizioni,
    MusicaMidi,
    InserisciSfondo,
    TogliSfondo,
    Calcolatrice,
    ArchivioRiconta, // the window, then the draws in play are counted and delays recomputed
    BackupArchivio,
    RipristinaArchivio,
    StampaSchedine,
    ImpostaStampa,
    RidottiImmediati,
    Help,
    HomePage,
    Informazioni,
    Livello,
};

enum class Apertura { Modale, NonModale, NonModaleSenzaFuoco };

enum class StatoIniziale { Abilitato, Disabilitato, Nascosto };

// TipoCondizione is left as it is.
inline constexpr int32_t TipoInvariato = std::numeric_limits<int32_t>::min();

struct Comando {
    int indice = 0;
    std::string_view caption;     // "-" is a separator
    std::string_view scorciatoia; // "F3", "Ctrl+A", or empty
    std::string_view finestra;    // the registered window it opens, empty when none
    AzioneComando azione = AzioneComando::Finestra;
    Apertura apertura = Apertura::Modale;
    StatoIniziale stato = StatoIniziale::Abilitato;
    int32_t tipoCondizione = TipoInvariato;

    bool Separatore() const { return caption == "-"; }
};

struct MenuPrincipale {
    std::string_view nome;    // the top menu, e.g. "MenuFile1"
    std::string_view caption; // "&Sistemi"
    std::string_view voci;    // the entry array, e.g. "MenuFile"
    std::span<const Comando> comandi;
};

// The eleven top menus, left to right (the second is the condition menu).
std::span<const MenuPrincipale> MenuDellaFinestra();

// The key of a menu entry: its array and index, "MenuFile(2)".
std::string ChiaveVoce(const MenuPrincipale& menu, const Comando& c);

struct PulsanteBarra {
    int indice = 0;
    std::string_view chiave; // empty for a separator
    std::string_view tooltip;
    int immagine = 0; // 0 for a separator
    std::string_view finestra;
    AzioneComando azione = AzioneComando::Finestra;
    Apertura apertura = Apertura::Modale;
    StatoIniziale stato = StatoIniziale::Abilitato;

    bool Separatore() const { return chiave.empty() || chiave == " "; }
};

std::span<const PulsanteBarra> PulsantiBarra();

// The toolbar buttons and the menu entries that need a developed system: disabled together by
// DisabilitaMenuSistema, enabled together by AbilitaMenuSistema. Keys as ChiaveVoce and
// PulsanteBarra::chiave give them; the whole top menu "A&nalizza sistema" is among them.
std::span<const std::string_view> ComandiDelSistema();
inline constexpr std::string_view MenuDelSistema = "MenuColSistema";

// Whether a command may run while a development runs: only those that change neither the
// forecast nor the conditions nor the system (the help, the statistics windows, the calculator,
// bringing a window to the front, the closing, which refuses by itself). Every other command
// is refused until the run ends.
bool ConsentitoDuranteSviluppo(AzioneComando azione, std::string_view finestra);

// The hidden submenus of the Help menu that the conditions overview pops up as context menus.
struct SottomenuNascosto {
    std::string_view nome;
    std::string_view caption;
};
std::span<const SottomenuNascosto> SottomenuCondizioni();

} // namespace numelio
