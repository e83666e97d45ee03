#pragma once
// The saved systems of the folder zuv/ as the systems manager lists them: every file whose
// name ends in "sse", by name, with the title and the column total read from its header, and
// the deletion of a saved system with its columns file and, on request, its participants
// sheet.

#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

class CartellaProgramma;

struct VoceSistema {
    std::string titolo;  // the header's third line, "Sistema Sconosciuto" when empty or missing
    std::string nome;    // the file name in lower case without its last four characters
    int64_t colonne = 0; // the header's column total
};

// In name order; an unreadable or short file is listed as "Sistema Sconosciuto" with 0 columns.
std::vector<VoceSistema> ElencaSistemi(const CartellaProgramma& cartella);

// The file of a listed name: the file itself when it exists, else the one whose name matches
// without regard to case (names are shown in lower case, files may bear capitals).
std::string FileDelSistema(const CartellaProgramma& cartella, const std::string& nome,
                           const std::string& estensione);

// Deletes zuv/<name>.sse and zuv/<name>.cna; a missing file is passed over.
void EliminaFileSistema(const CartellaProgramma& cartella, const std::string& nome);

// True when zuv/<name>.par exists and holds anything.
bool SchedaPartecipantiPiena(const CartellaProgramma& cartella, const std::string& nome);
void EliminaSchedaPartecipanti(const CartellaProgramma& cartella, const std::string& nome);

} // namespace numelio
