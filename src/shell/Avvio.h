#pragma once
// The start-up: what happens between the start of the program and the moment the user can
// work. It prepares the whole shared state in one fixed order: the column store (as large as
// memory allows), the shared tables, the choice of the country archive, the draw count and the
// delay tables, the settings and options files, the two permanent windows, the name of the new
// empty system, the captions, and the removal of the scratch files. No previous system is
// reopened.
//
// The shared tables every window reads (the level names, the binomial table) are filled before
// the archive choice and the permanent windows, so that no window finds them empty.
//
// The steps that belong to windows or to other parts of the program come in through
// GanciAvvio; a hook left empty is skipped. A step that fails is passed over and the next one
// runs; a step that runs out of memory lowers the column store by one step and runs again.

#include "common/CartellaProgramma.h"
#include "common/MemoriaColonne.h"

#include <functional>
#include <string>

namespace numelio {

struct StatoProgramma;
class Messaggi;

struct GanciAvvio {
    std::function<void(bool)> AbilitaPrincipale; // off while the start-up runs
    std::function<void()> CursoreNormale;        // the default mouse pointer
    MemoriaColonne::Allocatore Allocatore = MemoriaColonne::AllocatoreDiSistema;
    // The modal choice of the country archive; empty: the German archive is named in the
    // state and nothing is copied.
    std::function<void()> ArchivioCambia;
    // The draw count and the delay tables over the draws in play, in this order.
    std::function<void()> ArchivioF, AmbataC, AmboSx, RitardiVari;
    std::function<void()> CaricaCondizioniInGioco, CaricaPronostico;
    std::function<void()> FuocoSplash;
    // After the options file was read: the forecast window shows the contest number and,
    // for the built-in slips, its SuperStar box.
    std::function<void()> OpzioniPronostico;
    std::function<void()> CaricaFormaPannello;
    // The condition-statistics command and toolbar button, on or off.
    std::function<void(bool)> AbilitaStatistiche;
    std::function<void()> CapitoloNome;
    std::function<void()> CalcolaRitardi, CaricaCoordinateSchedina, ContaEstrazioni;
};

enum class EsitoAvvio { Pronto, PocaMemoria };

// Runs the start-up. On PocaMemoria the message "Poca memoria:" has been shown and the
// caller ends the program at once, saving nothing.
EsitoAvvio SequenzaAvvio(StatoProgramma& stato, const CartellaProgramma& cartella,
                         Messaggi& messaggi, const GanciAvvio& ganci);

// The German archive, named in the state when no archive choice is registered.
void ArchivioPredefinito(StatoProgramma& stato);

} // namespace numelio
