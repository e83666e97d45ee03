#pragma once
// Columns as plain text files. The export writes one column a line, each number as two digits
// and a blank ("05 09 10 22 31 49 "), CR LF. The import takes any text file in which a
// column's numbers stand on one line, separated by anything that is not a digit: each line is
// scanned for numbers (ScansioneNumeri), its first six make a column, a line with fewer is
// passed over (its numbers still mark the forecast). A number outside 1 to NumeroMassimo, a
// number twice in a column or too many lines refuse the whole file.
//
// The import is checked whole before anything changes: VerificaColonneTesto reads every line
// and names the first it refuses; only a sound file is then loaded into the column store, after
// the columns already held, by CaricaColonneTesto.

#include "common/ControlloLavoro.h"
#include "common/Esito.h"
#include "common/Messaggi.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace numelio {

class MemoriaColonne;
struct StatoProgramma;

// The numbers of a text line, one by one. A character that is not a decimal digit is passed
// over; a digit starts a number, which takes the next character too when that is a digit, so a
// third digit in a row starts the next number ("123" gives 12 and 3) and a leading zero is
// allowed ("07" is 7).
class ScansioneNumeri {
public:
    explicit ScansioneNumeri(std::string_view riga) : riga_(riga) {}
    bool Prossimo(int& numero);

private:
    std::string_view riga_;
    size_t pos_ = 0;
};

// The export line of a column.
void AggiungiRigaTesto(std::string& testo, const uint8_t sei[6]);

enum class EsitoTesto { Buono, TroppeColonne, NumeroFuori, NumeroRipetuto, Illeggibile, Fermato };

struct VerificaTesto {
    EsitoTesto esito = EsitoTesto::Buono;
    int64_t righe = 0;   // lines read
    int64_t colonne = 0; // lines that gave a column
    int64_t riga = 0;    // the line refused
    std::string testoRiga;
    std::string motivo;  // a file that could not be read
    std::array<bool, 91> segnati{}; // the numbers the file marks as played
    explicit operator bool() const { return esito == EsitoTesto::Buono; }
};

// Checks the file for an import of at most `righeAmmesse` lines (the room the store has left,
// less one): every line scanned, the first refusal named.
VerificaTesto VerificaColonneTesto(const std::filesystem::path& file, int64_t righeAmmesse,
                                   int32_t NumeroMassimo, ControlloLavoro& controllo);

// Loads the columns of a checked file into store rows `primaRiga` on, each in ascending order;
// at most `massimo` columns. The count loaded, or a refusal (a file changed since its check).
VerificaTesto CaricaColonneTesto(const std::filesystem::path& file, MemoriaColonne& memoria,
                                 int64_t primaRiga, int64_t massimo, int32_t NumeroMassimo,
                                 ControlloLavoro& controllo);

// Writes store rows 1 to `colonne` as a text file, whole or not at all.
Esito EsportaColonneTesto(const std::filesystem::path& file, const MemoriaColonne& memoria,
                          int64_t colonne, ControlloLavoro& controllo);

// ---- into and out of the current system ----

// The lines an imported file may hold: the room the store has left after the columns held
// (none, for a new system), less two.
int64_t RigheAmmesse(const StatoProgramma& stato, bool nuovoSistema);

// Whether the export must be refused: the store is full, so the system may go on beyond it.
bool EsportazioneTroppoGrande(const StatoProgramma& stato);

struct AvvisoTesto {
    std::string titolo;
    RigheAvviso righe;
};
// "Troppe Colonne:", with the store's capacity.
AvvisoTesto AvvisoTroppeColonne(int32_t CapacitaColonne);
// The notice of a refused import, naming the line.
AvvisoTesto AvvisoImportazione(const VerificaTesto& verifica, int32_t CapacitaColonne);

// Puts the loaded columns (`caricate.colonne` store rows after those held) into the current
// system: the numbers the file holds marked as played, every column counter at the new total,
// an integral system in rework mode whose columns are still to be saved.
void ApplicaImportazione(StatoProgramma& stato, const VerificaTesto& caricate,
                         const std::array<bool, 91>& segnati);

} // namespace numelio
