#pragma once
// Opening, saving and starting anew the current system, as the Sistemi menu, the save
// questions and the systems manager run them. A system is the pair zuv/<name>.sse (settings
// and conditions) and zuv/<name>.cna (columns), named by NomeSistema.
//
// Saving writes both files whole under temporary names and puts them in place as one set
// (SalvataggioInsieme.h), so a full disk, a missing folder or a kill never leaves half a
// system; a failure is reported and the system stays marked modified. Opening reads the
// settings file into a fresh copy and checks the columns file before anything changes: a
// damaged file is refused with a message and the current system stays as it was, and a columns
// file that does not match its settings is offered for recovery rather than left dead.
//
// The long parts (columns to and from disk) report progress and stop when ProseguiCaricamento
// turns false; the steps without messages or windows (ScriviSistema, ApriSistema) may run off
// the window thread, the rest runs on it.

#include "common/Messaggi.h"
#include "systems/FileColonne.h"
#include "systems/FileSistema.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class FinestreSistema;

std::filesystem::path FileSistemaDi(const CartellaProgramma& cartella, const std::string& nome);
std::filesystem::path FileColonneDi(const CartellaProgramma& cartella, const std::string& nome);
std::filesystem::path FileLavoroDi(const CartellaProgramma& cartella);
// The marker of a save of the system's two files still to complete (zuv/<name>.insieme).
std::filesystem::path MarcatoreSistemaDi(const CartellaProgramma& cartella,
                                         const std::string& nome);

// ---- saving ----

enum class EsitoSalvataggio { Salvato, Rifiutato, Annullato, Errore };

struct RisultatoSalvataggio {
    EsitoSalvataggio esito = EsitoSalvataggio::Salvato;
    std::string messaggio;
    bool colonneScritte = false;
    explicit operator bool() const { return esito == EsitoSalvataggio::Salvato; }
};

// Whether a save writes the columns file: with the option on, when the columns have not been
// written since they were produced, and always under a name whose columns file does not hold
// them (a save under a new name).
bool SalvaAncheColonne(const StatoProgramma& stato, bool nuovoNome);

// Writes the settings file and, when asked, the columns file; no message, no window. On
// success the system counts as saved; on a cancel nothing changes on disk or in memory; on
// a failure nothing changes on disk and the system is marked modified.
RisultatoSalvataggio ScriviSistema(StatoProgramma& stato, const CartellaProgramma& cartella,
                                   bool conColonne, AvanzamentoFile* avanzamento = nullptr);

// The notice for a refused or failed save (nothing for a save or a cancel).
void MostraEsitoSalvataggio(const RisultatoSalvataggio& esito, const std::string& nome,
                            Messaggi& messaggi);

// The save of the menus: refuses the name "archivio" with its notice, writes (see
// ScriviSistema; the columns behind the windows' progress), and reports a failure.
RisultatoSalvataggio SalvaSistema(StatoProgramma& stato, const CartellaProgramma& cartella,
                                  Messaggi& messaggi, FinestreSistema& finestre,
                                  bool nuovoNome = false);

// ---- opening ----

enum class EsitoLettura { Aperto, Annullato, Guasto };

// How a sound settings file opens over a columns file that does not match it (a save killed
// between its renames by an older program, a file cut short or damaged by hand).
enum class RecuperoColonne {
    Nessuno,        // refuse the open
    ColonneDelFile, // every line is a column: take as many as the file holds
    SenzaColonne,   // a line is damaged: the settings and conditions without columns
};

struct RisultatoApertura {
    EsitoLettura esito = EsitoLettura::Aperto;
    std::string nome;               // the system asked for
    FaseLettura fase = FaseLettura::Vuoto;
    std::string dettaglio;          // why a file was refused, with its line
    bool colonneMancanti = false;   // opened without columns: the columns file is missing
    bool colonneAnnullate = false;  // the load of the columns was stopped
    bool soloCalcoloSpento = false; // the system is not integral
    bool azzerato = false;          // the conditions were reset
    // For a refused open whose settings file is sound: the recovery the columns file allows,
    // and for ColonneDelFile how many columns it holds.
    RecuperoColonne recuperabile = RecuperoColonne::Nessuno;
    int64_t colonneNelFile = 0;
};

// Reads the system `nome` as ModoRielaborazione says (0 everything, 1 its columns for a rework,
// 10 only its settings and conditions over the current columns); no message, no window.
// NomeSistema becomes `nome` only once its files are accepted: a refused or cancelled open
// leaves the current system whole, its name included, so that the next save cannot overwrite
// the file that failed to open. A save of the system still to complete (its marker, see
// SalvataggioInsieme.h) is completed first. With a recovery other than Nessuno, a columns file
// that does not match opens as the recovery says, and the system counts as modified, so that
// the next save writes a sound pair.
RisultatoApertura ApriSistema(StatoProgramma& stato, const CartellaProgramma& cartella,
                              const std::string& nome, AvanzamentoFile* avanzamento = nullptr,
                              RecuperoColonne recupero = RecuperoColonne::Nessuno);
// The same for the system named by NomeSistema.
RisultatoApertura ApriSistema(StatoProgramma& stato, const CartellaProgramma& cartella,
                              AvanzamentoFile* avanzamento = nullptr,
                              RecuperoColonne recupero = RecuperoColonne::Nessuno);

// After an open refused with a recovery possible: asks whether to open the system as the
// recovery says. The recovery to run, or Nessuno when the player declined (or there is none).
RecuperoColonne ChiediRecupero(const RisultatoApertura& esito, Messaggi& messaggi);

// The notices and repaints that follow ApriSistema, on the window thread.
void ConcludiApertura(StatoProgramma& stato, const RisultatoApertura& esito, Messaggi& messaggi,
                      FinestreSistema& finestre);

// Both in a row (the system named by NomeSistema).
RisultatoApertura LeggiSistema(StatoProgramma& stato, const CartellaProgramma& cartella,
                               Messaggi& messaggi, FinestreSistema& finestre,
                               AvanzamentoFile* avanzamento = nullptr);
inline RisultatoApertura LeggiSistemaPrecedente(StatoProgramma& stato,
                                                const CartellaProgramma& cartella,
                                                Messaggi& messaggi, FinestreSistema& finestre,
                                                AvanzamentoFile* avanzamento = nullptr) {
    return LeggiSistema(stato, cartella, messaggi, finestre, avanzamento);
}

// ---- the questions and the menu commands ----

// The closing question: when the system is modified, asks whether to save it. Sets
// ChiusuraAnnullata to 1 on "Annulla", and also when the save failed, so that the program
// does not end and lose the system.
void ChiediSalvaSistema(StatoProgramma& stato, const CartellaProgramma& cartella,
                        Messaggi& messaggi, FinestreSistema& finestre, int& ChiusuraAnnullata);

// The question before a new or another system replaces the current one: "Sì" saves, "No"
// drops the working file, "Annulla" (or a failed save) sets DevoChiudere to 1.
void SalvareIlFile(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                   FinestreSistema& finestre, int& DevoChiudere);

// Empties the current system's columns (see FileColonne.h) and shows it: the column counters
// at 0, "Condizioni Modificate:" hidden, the commands that need columns off.
void AzzeraColonne(StatoProgramma& stato, FinestreSistema& finestre);

// The reserved name of the draw archive saved as a system.
inline constexpr const char* NomeArchivio = "archivio";

} // namespace numelio
