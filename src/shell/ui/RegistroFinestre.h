#pragma once
// The window registry: how a window or routine built in any folder reaches the main window's
// menus and toolbar without the main window knowing it.
//
// Every command of the menus and the toolbar names the window it opens (ComandiPrincipali.h:
// the form name of the window, e.g. "ColonneSulVideo", "Sviluppatore", "ConBuconero"; every
// name is a constant of common/NomiFinestre.h). A
// command whose window has nothing registered under that name is shown disabled; once a
// function is registered, the command is enabled (unless the program's state disables it, e.g.
// the commands that need a developed system) and runs the function when chosen. The function
// gets the program's state, the program's folder and the main window, and shows the window in
// the way the command asks (modal: exec(); modeless: ZUVNumelio::MostraNonModale()). Before it
// runs, the command has stored its condition code in TipoCondizione and set RichiestaChiusura
// as its menu requires.
//
// The same names serve the routines the shell's own sequences call; a routine not registered
// is skipped. Some names stand for a whole command, which their owner runs from start to end:
//   "NuovoSistema"      "Nuovo" (save question included); without it the shell's own steps run
//   "GestioneSistemi"   "Apri", its save question included ("Apri sistemi versione
//                       precedente" sets FormatoPrecedente to 5 around it)
//   "GestioneSalva"     "Salva col nome"
//   "SalvaSistema"      "Salva", and the "Sì" of every save question
//   "SalvareIlFile"     the save question before a system is replaced; it leaves 1 in
//                       ZUVNumelio::SalvataggioAnnullato after "Annulla"
//   "ChiediSalvaSistema" the save question of the shut-down, answering the same way
//   "Sviluppatore"      "Imposta sistema" with what follows its OK
//   "SviluppaSistema"   "Sviluppa Colonne" (the six-number check and its message included);
//                       the toolbar calls it only with six numbers or more, with ModoSoloCalcolo
//                       1 for the count-only button
// Routines: "AzzeraCondizioni", "AggiornaGrigliaCondizioni", "AggiornaPronostico",
// "PronosticoNuovoSistema", "PronosticoRidottoApplicato", "CondizioniRidottoApplicato",
// "ContaEstrazioni", "CalcolaRitardi", "SalvaCedolina", "CursoreSuSpoglio",
// "EsportaColonneTesto" (the chosen path in FileScelto), "ChiudiProgramma" (the forecast
// window's F2), and the start-up's "ArchivioCambia",
// "ArchivioF", "AmbataC", "AmboSx", "RitardiVari", "OpzioniPronostico", "CaricaFormaPannello",
// "CaricaCoordinateSchedina".
//
// Register from the window's own .cpp file, at namespace scope:
//
//     NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ColonneSulVideo,
//         [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
//             ColonneSulVideo w(s, c, &z);
//             w.exec();
//         });
//
// The program links every window file, so the registration runs before main(); a test
// registers what it needs by calling Registra() itself.
//
// The two permanent windows come from factories of the same registry: RegistraPronostico() and
// RegistraCondizioniInGioco() (or NUMELIO_REGISTRA_PERMANENTE) hand in a function that builds
// the window's widget; the main window puts it in a sub-window that refuses to close until the
// program ends (RichiestaChiusura 100). With no factory a placeholder stands in.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class ZUVNumelio;

using ApriFinestra = std::function<void(StatoProgramma&, const CartellaProgramma&, ZUVNumelio&)>;
using CreaFinestraPermanente =
    std::function<QWidget*(StatoProgramma&, const CartellaProgramma&, ZUVNumelio&)>;

class RegistroFinestre {
public:
    // The program's registry (filled by the registrations before main()).
    static RegistroFinestre& Programma();

    // A later registration under the same name replaces the earlier one.
    void Registra(std::string_view nome, ApriFinestra apri);
    void Rimuovi(std::string_view nome);
    bool Registrata(std::string_view nome) const;
    // Every name registered, in alphabetical order.
    std::vector<std::string> Nomi() const;
    // Runs what is registered under the name; false when nothing is.
    bool Esegui(std::string_view nome, StatoProgramma& stato, const CartellaProgramma& cartella,
                ZUVNumelio& principale) const;

    void RegistraPronostico(CreaFinestraPermanente crea) { pronostico_ = std::move(crea); }
    void RegistraCondizioniInGioco(CreaFinestraPermanente crea) { condizioni_ = std::move(crea); }
    const CreaFinestraPermanente& Pronostico() const { return pronostico_; }
    const CreaFinestraPermanente& CondizioniInGioco() const { return condizioni_; }

private:
    std::map<std::string, ApriFinestra, std::less<>> finestre_;
    CreaFinestraPermanente pronostico_;
    CreaFinestraPermanente condizioni_;
};

// For the registration macros: registers in the program's registry and returns true.
bool RegistraFinestra(std::string_view nome, ApriFinestra apri);
bool RegistraPermanente(std::string_view quale, CreaFinestraPermanente crea);

} // namespace numelio

#define NUMELIO_CONCAT_IMPL(a, b) a##b
#define NUMELIO_CONCAT(a, b) NUMELIO_CONCAT_IMPL(a, b)
#define NUMELIO_REGISTRA_FINESTRA(nome, funzione)                                                  \
    [[maybe_unused]] static const bool NUMELIO_CONCAT(numelio_registrata_, __LINE__) =             \
        ::numelio::RegistraFinestra(nome, funzione)
// quale: "Pronostico" or "CondizioniInGioco".
#define NUMELIO_REGISTRA_PERMANENTE(quale, funzione)                                               \
    [[maybe_unused]] static const bool NUMELIO_CONCAT(numelio_permanente_, __LINE__) =             \
        ::numelio::RegistraPermanente(quale, funzione)
