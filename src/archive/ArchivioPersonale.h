#pragma once
// Personal archives: subsets of drawn columns the player picks and keeps as files of their own,
// vosk/<name>.cna, one draw a line (the first 29 characters of the archive line), to be put in
// play instead of the whole archive. Every other .cna file of vosk/ but the draws in play is
// one; the working archive is listed as "archivio". The names of the program's own files
// ("archivio", "archivio2") and an empty name are refused on saving.
//
// Each draw is shown with three measures: its even numbers, its odd numbers and its parity
// changes along the six numbers; the player marks draws by hand or by wanted measure values.

#include "archive/RigaVincente.h"
#include "common/CartellaProgramma.h"
#include "common/Esito.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

struct MisurePari {
    int32_t pari = 0, dispari = 0, interruzioni = 0;
};
MisurePari ContaPariDispari(const std::array<int32_t, 6>& numeri);

// The names of the archives that can be opened, in lower case, sorted.
std::vector<std::string> ElencaArchiviPersonali(const CartellaProgramma& cartella);

// A name made only of lower-case letters, digits and blanks: it cannot leave vosk/.
bool NomePersonaleSicuro(const std::string& nome);

// vosk/<name>.cna, matched without regard to case on a file system that tells them apart.
std::filesystem::path PercorsoArchivioPersonale(const CartellaProgramma& cartella,
                                                const std::string& nome);

// The draws of a personal archive, nullopt when it cannot be opened.
std::optional<std::vector<Estrazione>> CaricaArchivioPersonale(const CartellaProgramma& cartella,
                                                               const std::string& nome);

// Marks (measure 0 even, 1 odd, 2 parity changes; value 0 to 6) joined by "or".
using CondizioniPari = std::array<std::array<int32_t, 7>, 3>;
std::vector<bool> SegnaRighe(const std::vector<Estrazione>& righe, const CondizioniPari& scelte);

// The lines 2 and 3 of the message that refuses a name, or nullopt for a name that may be used.
std::optional<std::array<std::string, 2>> RifiutaNomePersonale(const std::string& nome);

// The name as the save-name window gives it: lower case, blanks trimmed.
std::string NormalizzaNomePersonale(const std::string& testo);

// Writes the marked draws (29 characters each) to vosk/<name>.cna.
Esito SalvaArchivioPersonale(const CartellaProgramma& cartella, const std::string& nome,
                             const std::vector<Estrazione>& righe,
                             const std::vector<bool>& segnate);

// Whether a name may be deleted ("archivio" and "archivio2" may not).
bool EliminabileArchivioPersonale(const std::string& nome);
Esito EliminaArchivioPersonale(const CartellaProgramma& cartella, const std::string& nome);

} // namespace numelio
