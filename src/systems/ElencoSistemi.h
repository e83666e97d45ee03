#pragma once
// The saved files a list window shows, one rule per list. The systems manager lists every
// settings file of zuv/ (a name ending in "sse"); the picker of saved systems lists every
// columns file (ending in "cna") whose settings file opens, the current system with its title
// and total as held in memory; the compare window lists those whose header gives more than 0
// columns; the picker of picchetto sets lists the saved sets of picchetto/. Each row keeps
// the real name of the file it was listed from, so that a listed name always reaches the
// file it came from, whatever its capitals.
//
// Also: the deletion of a saved system with its columns file and, on request, its
// participants sheet.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

class CartellaProgramma;

struct VoceSistema {
    std::string titolo;  // the header's third line, "Sistema Sconosciuto" when empty or missing
    std::string nome;    // the file name in lower case without its last four characters
    int64_t colonne = 0; // the header's column total (0 when none is read)
    std::string file;    // the listed file's real name, in its folder
};

struct RegolaElenco {
    std::string_view cartella = "zuv";     // under the program's folder
    std::string_view finale = "sse";       // how the lower-case file name ends
    bool leggeTestata = true;              // title and total from the settings file
    bool correnteDallaMemoria = false;     // the current system's row from memory
    bool soloConTestata = false;           // left out when its settings file cannot be opened
    bool soloTestataIntera = false;        // left out unless its header holds twenty values
    bool soloConColonne = false;           // left out unless its total is above 0
    std::string_view titoloFisso;          // the title of every row when nothing is read
    std::vector<std::string_view> esclusi; // lower-case file names never listed
};

namespace Elenchi {
// "Gestione sistemi:": every settings file.
inline const RegolaElenco Gestione{};
// "Apri sistemi colonnari:": every columns file whose settings file opens.
inline const RegolaElenco Colonnari{.finale = "cna",
                                    .correnteDallaMemoria = true,
                                    .soloConTestata = true,
                                    .titoloFisso = {},
                                    .esclusi = {}};
// "Confronta Colonne:": columns files whose header is whole and counts columns.
inline const RegolaElenco Confronto{.finale = "cna",
                                    .soloConTestata = true,
                                    .soloTestataIntera = true,
                                    .soloConColonne = true,
                                    .titoloFisso = {},
                                    .esclusi = {}};
// "Apri Colonne Picchetto Salvate": the saved sets, not the weight tables nor the working copy.
inline const RegolaElenco Picchetto{.cartella = "picchetto",
                                    .finale = ".txt",
                                    .leggeTestata = false,
                                    .titoloFisso = "Picchetto",
                                    .esclusi = {"salvpicchetto.txt", "picchetto.txt"}};
} // namespace Elenchi

// The current system as held in memory, which the picker shows in place of its saved header.
struct SistemaInMemoria {
    std::string nome;
    std::string titolo;
    int64_t colonne = 0;
};

// A file name in lower case, as the lists show names.
std::string Minuscolo(std::string nome);

// The plain files of a folder (symbolic links left out), ordered by their lower-case names.
std::vector<std::string> FileDellaCartella(const std::filesystem::path& cartella);

// The rows of a list, in name order. An empty or short settings file shows "Sistema
// Sconosciuto" and 0 columns.
std::vector<VoceSistema> ElencaSistemi(const CartellaProgramma& cartella,
                                       const RegolaElenco& regola = Elenchi::Gestione,
                                       const SistemaInMemoria* corrente = nullptr);

// The file named `nome` in a folder: itself when it exists, else the one whose name matches
// without regard to case (names are shown in lower case, files may bear capitals).
std::string FileNellaCartella(const std::filesystem::path& cartella, const std::string& nome);
// The same in zuv/ for a system's name and an extension (".sse", ".cna", ".par").
std::string FileDelSistema(const CartellaProgramma& cartella, const std::string& nome,
                           const std::string& estensione);

// Deletes zuv/<name>.sse and zuv/<name>.cna; a missing file is passed over. False when a file
// is there and could not be deleted.
[[nodiscard]] bool EliminaFileSistema(const CartellaProgramma& cartella, const std::string& nome);

// True when zuv/<name>.par exists and holds anything.
bool SchedaPartecipantiPiena(const CartellaProgramma& cartella, const std::string& nome);
void EliminaSchedaPartecipanti(const CartellaProgramma& cartella, const std::string& nome);

} // namespace numelio
