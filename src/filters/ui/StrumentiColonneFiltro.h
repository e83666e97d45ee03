#pragma once
// What the two editors of filter columns share: the filter-column editor "Colonne filtro AND:"
// and the AND/OR boards' window "Quadro" both edit a list of filter columns whose current row
// is marked on the number board and written back at once, and both import filter columns,
// save the list and change ranges through the same tool windows. The windows keep their own
// list, limits, messages and files; these pieces are the behaviour they have in common.

#include "archive/RigaVincente.h"
#include "filters/EditoreFiltri.h"
#include "filters/ElencoFiltri.h"

#include <QSize>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QObject;
class QPushButton;
class QTableView;
class QWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class ControlloreCalcolo;
class ModelloElencoFiltri;
class TabelloneNumeri;
enum class FileFiltri;

// What the program hands to either editor.
struct ServiziColonneFiltro {
    Messaggi* messaggi = nullptr;
    ControlloreCalcolo* controllore = nullptr; // the live development; none: no live run
    std::function<void()> condizioniModificate;
    std::function<void()> azzeraColonne;
    std::function<void()> ricerca; // the draws-in-play selection; none: button disabled
    // The text file of an import; by default the open dialog (empty: none chosen).
    std::function<std::filesystem::path()> scegliTesto;
};

// The list "MSFGrande": cells selected in a contiguous block, in cyan; the window filters its
// events (the Delete key).
QTableView* CreaVistaElenco(ModelloElencoFiltri* modello, std::initializer_list<int> larghezze,
                            QSize minima, QWidget* genitore, QObject* filtroEventi);

// The number board "MSFQuadrante" of the filter column being edited: a click marks, a drag
// marks or clears as it goes, the keys type numbers. `scrivi(completo)` writes the edit back,
// `completo` false while a drag is still going on.
TabelloneNumeri* CreaTabelloneFiltro(EditoreFiltri& editore, const StatoProgramma& stato,
                                     QWidget* genitore, std::function<void(bool)> scrivi);

// A command button "Cancella<indice>"; where the desktop has no picture for `icona`, the
// caption `senzaIcona` stands in for it (none: the button stays bare).
QPushButton* CreaPulsanteComando(int indice, const char* icona, const char* testo,
                                 const char* suggerimento, const char* senzaIcona,
                                 QWidget* genitore);
// The help button "ImageHelp" opening the page `argomento`; `senzaIcona` as above.
QPushButton* CreaPulsanteAiuto(const CartellaProgramma& cartella, const char* argomento,
                               const char* senzaIcona, QWidget* genitore);

// Makes row `riga` current at `colonna`; `salta` is held while the change goes through, so
// the list does not load the row again over the edit.
void PortaARiga(QTableView* vista, ModelloElencoFiltri* modello, int32_t riga, int colonna,
                bool& salta);
// Makes row `riga` current, keeping the column, and brings it into sight.
void VaiARigaElenco(QTableView* vista, ModelloElencoFiltri* modello, int32_t riga);
// Writes the edited filter column into its row (which may move it) and keeps that row current
// and in sight.
void ScriviNellElenco(EditoreFiltri& editore, ModelloElencoFiltri* modello, QTableView* vista,
                      bool& salta);

// The rows the delete command takes, from the current one over the selected cells, once the
// player said "Sì"; none otherwise.
std::optional<std::pair<int32_t, int32_t>> RigheDaEliminare(QTableView* vista, int32_t corrente,
                                                            Messaggi* messaggi);

// The draws in play as the archive holds them, at most EstrazioniInGioco; none without it.
std::vector<Estrazione> EstrazioniInGiocoLette(const CartellaProgramma& cartella,
                                               const StatoProgramma& stato);

// How a window imports: the kind of its own files, how it reads one, how it takes the rows
// appended up to `ultima`, and its text-file import.
struct ImportazioneFiltri {
    FileFiltri fileFiltri;
    std::function<void(const std::filesystem::path&)> caricaFile;
    std::function<void(int32_t ultima)> adotta;
    std::function<void()> importaTesto;
};
// The import command: the source asked for, then its window.
void ImportaColonneFiltro(QWidget* finestra, StatoProgramma& stato,
                          const CartellaProgramma& cartella, const ServiziColonneFiltro& servizi,
                          ElencoFiltri& elenco, const ImportazioneFiltri& importazione);
// The text file of an import: the window's own choice, else the open dialog; empty: none.
std::filesystem::path ScegliTestoFiltri(QWidget* finestra, StatoProgramma& stato,
                                        const CartellaProgramma& cartella,
                                        const ServiziColonneFiltro& servizi);
// The rows after `prima` up to `ultima`, just read from a text file, shown for their presences.
void RivediTestoImportato(QWidget* finestra, StatoProgramma& stato,
                          const CartellaProgramma& cartella, Messaggi* messaggi,
                          ElencoFiltri& elenco, int32_t prima, int32_t ultima);
// The score change over the first `righe` rows; true when it was made.
bool CambiaPunteggiElenco(QWidget* finestra, StatoProgramma& stato,
                          const CartellaProgramma& cartella, Messaggi* messaggi,
                          ElencoFiltri& elenco, int32_t righe);
// The range window deleting rows or replacing a number; true when it did.
bool IntervalloElenco(QWidget* finestra, StatoProgramma& stato, Messaggi* messaggi,
                      ElencoFiltri& elenco, int32_t righe, bool elimina);

// Where to save the list: the name asked for, in `cartella` with `estensione`, an existing file
// replaced only on "Sì"; empty when no name was given or the player kept the old file.
std::filesystem::path FileDaSalvare(QWidget* finestra, StatoProgramma& stato,
                                    const std::filesystem::path& cartella,
                                    const std::string& estensione, Messaggi* messaggi);

} // namespace numelio
