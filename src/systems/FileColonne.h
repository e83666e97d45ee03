#pragma once
// The columns of the current system on disk. While the program runs they live in the column
// store (columns 1 to ColonneInMemoria) and, beyond its capacity, in the working file
// zuv/zuv.zuv, one column a line. A saved system keeps them in its columns file
// zuv/<name>.cna: first the working-file part, then the store's rows, one column a line with
// no header; the counts that split the two parts are in the settings file's header.
//
// A store row is written as 18 characters, each number's Str left-justified in three ("  3  7
// 12 25 38 49" puts the digits of 3 at character 2); a working-file line as the engine writes
// it, each number between two blanks. Readers take six numbers per line, blanks and commas
// separating them.
//
// The load reads the file in the system's own order, so a system saved with one store
// capacity opens whole with another: what fits goes to the store, the rest to the working
// file. A load is checked whole (line count and every number) before anything is changed; a
// save goes to a temporary file that replaces the old one only once it is complete.

#include "common/ControlloLavoro.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

namespace numelio {

// Progress of a long file operation: the share done, 0 to 1, reported every 1,000 lines.
class AvanzamentoFile {
public:
    virtual ~AvanzamentoFile() = default;
    virtual void Avanzamento(double frazione) = 0;
};

// The progress of a file operation that runs as a job of the runner: it goes to the job.
class AvanzamentoLavoro : public AvanzamentoFile {
public:
    explicit AvanzamentoLavoro(ControlloLavoro& lavoro) : lavoro_(lavoro) {}
    void Avanzamento(double frazione) override { lavoro_.Avanzamento(frazione); }

private:
    ControlloLavoro& lavoro_;
};

enum class EsitoColonne { Completato, Annullato, Errore };

struct RisultatoColonne {
    EsitoColonne esito = EsitoColonne::Completato;
    std::string messaggio;
    // For a columns file whose every line is a column: how many it holds (also when that is not
    // the count its system states); -1 otherwise.
    int64_t colonne = -1;
    explicit operator bool() const { return esito == EsitoColonne::Completato; }
};

// Appends a store row's line (18 characters and CR LF) and a working-file line.
void AggiungiRigaColonna(std::string& testo, const uint8_t* sei);
void AggiungiRigaLavoro(std::string& testo, const uint8_t* sei);

// A column: six distinct numbers 1 to NumeroMassimo in ascending order, separated by blanks,
// tabs or commas; false otherwise.
bool LeggiRigaColonna(std::string_view riga, int32_t NumeroMassimo, uint8_t* sei);

// Checks that the columns file holds exactly `totali` columns (see LeggiRigaColonna); a line
// that is no column is reported with its number. Stops (Annullato) when `prosegui` turns false.
RisultatoColonne VerificaFileColonne(const std::filesystem::path& fileColonne, int64_t totali,
                                     int32_t NumeroMassimo, const std::atomic<bool>& prosegui,
                                     AvanzamentoFile* avanzamento = nullptr);

// Loads the system's columns: stato.ColonneTotali columns, of which the file's first
// (ColonneTotali - memoriaSalvata) lines are the working-file part. Fills the store up to its
// capacity and the working file with the rest, and sets ColonneInMemoria. On a cancel or a
// failure the system is left without columns and the working file empty. SistemaSviluppato
// is true afterwards in every case. It stops when stato.ProseguiCaricamento, which the caller
// sets before the open began, turns false.
RisultatoColonne CaricaColonne(StatoProgramma& stato, const std::filesystem::path& fileColonne,
                               const std::filesystem::path& fileLavoro, int64_t memoriaSalvata,
                               AvanzamentoFile* avanzamento = nullptr);

// Writes every column of the system into `destinazione` (opened, not yet confirmed): the
// working-file part, whose line count must match the counters, then the store's rows. Stops
// (Annullato) when stato.ProseguiCaricamento turns false; the caller then abandons the file.
RisultatoColonne ScriviFileColonne(const StatoProgramma& stato,
                                   const std::filesystem::path& fileLavoro,
                                   FileAtomico& destinazione,
                                   AvanzamentoFile* avanzamento = nullptr);

// Empties the working file (it exists afterwards, of length 0); failures are passed over.
void SvuotaFileLavoro(const std::filesystem::path& fileLavoro);

// Empties the current system's columns: counters, the "not yet saved" flags, the cost text,
// the developed state. The store keeps its memory: only its counters go to 0. The working
// file, the columns file, the forecast and the conditions stay.
void AzzeraColonne(StatoProgramma& stato);

} // namespace numelio
