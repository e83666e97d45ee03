#pragma once
// The player's files of the weighted sums, in the folder "picchetto/":
// - "picchetto.txt", the ten weight tables: fifty lines, table after table, five lines of ten
//   values a table (numbers 1 to 50; the fiftieth passes through unused);
// - the sets saved under a name ("<name>.txt"): a line with the number of sets c and the
//   activation of the condition (the second value at the next print zone, column 15), then
//   per set the five rows of ranges and levels (allowed Min, Max, recovery Min, Max, level:
//   one value a line), then per set its marks of the numbers 1 to NumeroMassimo, then per set
//   its weight table (0 for the plain sum): 1 + 75c lines with 49 numbers.
// Values are written in the run-time's print style (" 813 "); readers take them in order.
//
// Both are the player's files, so every value is checked when read: whole numbers, weights and
// ranges never negative, counts 0 to 50, marks and the activation 0 or 1, levels 0 to 40,
// tables 0 to 10, the set file exactly as long as its count says. A damaged file is refused
// with its line number and changes nothing. Files are written whole to a temporary name and
// renamed, the folder made when it is missing, and a failure is reported.

#include "common/Esito.h"
#include "common/TabelleCondizioni.h"
#include "conditions/ListaPicchetto.h"

#include <filesystem>
#include <optional>
#include <string>

namespace numelio {

class CartellaProgramma;

// "picchetto/picchetto.txt" and "picchetto/<name>.txt" of the program's folder.
std::filesystem::path FilePesiPicchetto(const CartellaProgramma& cartella);
std::filesystem::path FileColonnePicchetto(const CartellaProgramma& cartella,
                                           const std::string& nome);

// The weight file. A missing file reads as nothing (trovato false); a file ending early at a
// table's line end fills the tables it holds; `pesi` changes only when the whole file is good.
struct LetturaPesi {
    bool trovato = false;
    std::optional<std::string> errore; // "riga N, ...": the file is damaged
};
LetturaPesi CaricaPesiPicchetto(const std::filesystem::path& file,
                                Tabella2<int32_t, 11, 91>& pesi);
Esito ScriviPesiPicchetto(const std::filesystem::path& file, const Tabella2<int32_t, 11, 91>& pesi);

Esito ScriviColonnePicchetto(const std::filesystem::path& file, const ColonnePicchetto& c,
                             int NumeroMassimo);
struct LetturaColonne {
    std::optional<ColonnePicchetto> colonne;
    std::string errore; // the reason when colonne is empty
};
LetturaColonne LeggiColonnePicchetto(const std::filesystem::path& file, int NumeroMassimo);

} // namespace numelio
