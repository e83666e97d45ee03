#pragma once
// Copies of saved systems and crossword schemes between the program's folders and the root
// folder of another volume, typically a removable one: a saved system is its settings file
// zuv/<name>.sse with its columns file zuv/<name>.cna, a scheme one andor/<name>.sck. Files
// are copied whole and read by nothing.
//
// Copies go only between zuv/ or andor/ and the chosen root, under the listed names (lower
// case): a name must be one plain file name, so no copy can leave its folder. Each file goes
// to a temporary name beside its destination and the two files of a system are put in place
// as one set (common/SalvataggioInsieme.h), only once both are whole; a destination that
// exists is replaced only when the player agreed.

#include "common/Esito.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace numelio {

class CartellaProgramma;

enum class TipoCopia { Sistema, Cruciverba };

struct VoceCopia {
    TipoCopia tipo = TipoCopia::Sistema;
    std::string nome; // the listed name: the file's name in lower case less its last four
    std::string file; // the real name of the listed file
};

// "Sistema" or "Cruciverba", the first column of the list.
const char* TestoTipo(TipoCopia tipo);

// Export: the systems of zuv/, then the schemes of andor/, each in name order.
std::vector<VoceCopia> ElencaEsportazione(const CartellaProgramma& cartella);
// Import: the systems and schemes of a root folder, in name order (empty when it cannot be read).
std::vector<VoceCopia> ElencaUnita(const std::filesystem::path& radice);

// The files one row copies, source and destination, the main file first.
struct PianoCopia {
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> file;
    std::string errore; // why the row cannot be copied
};

PianoCopia PreparaCopia(const CartellaProgramma& cartella, const std::filesystem::path& radice,
                        bool importa, const VoceCopia& voce);
// The destinations that exist already (the player is asked before they are replaced).
std::vector<std::filesystem::path> DestinazioniEsistenti(const PianoCopia& piano);
// Copies every file of the plan, all or none.
Esito EseguiCopia(const PianoCopia& piano);

} // namespace numelio
