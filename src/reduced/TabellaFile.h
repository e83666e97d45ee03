#pragma once
// The table files of the large reduced systems, format `TabellaRidotto`: "ridotti/" of the
// program's folder, one file per base code (the code with its fixed numbers taken out,
// CodiceBase), named after it with ".cna". One row a line, CR LF, no header: the positions of
// one column in two-character fields (a one-digit position and a blank, or two digits), the last
// field maybe without its blank. At most 200,000 lines. The program only reads them; none is
// shipped here.
//
// A file is served whole or not at all: every line is checked, and the first bad one is named.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

inline constexpr int64_t MassimoRigheFileTabella = 200000;

enum class EsitoFileTabella {
    Letto,
    Mancante, // no such file, or it cannot be opened
    Guasto,   // a line that is not a row of the code, an empty file, more than 200,000 lines
};

struct FileTabella {
    EsitoFileTabella esito = EsitoFileTabella::Mancante;
    int k = 0;                      // positions per row: d of the base code
    std::vector<uint8_t> posizioni; // the rows, k positions each
    std::string guasto;             // what is wrong, with its line
    int64_t Righe() const { return k > 0 ? static_cast<int64_t>(posizioni.size()) / k : 0; }
};

// The file of a 13-character code's base code in `cartellaRidotti`.
std::filesystem::path PercorsoFileTabella(const std::filesystem::path& cartellaRidotti,
                                          std::string_view codice13);

// Reads the file of `codice13`: each line d fields (d of the base code), positions 1 to nn,
// all different.
FileTabella LeggiTabellaFile(const std::filesystem::path& cartellaRidotti,
                             std::string_view codice13);

// One line of a table file: false when it is not a row of `k` different positions 1..nn.
bool LeggiRigaTabella(std::string_view riga, int k, int nn, uint8_t* posizioni);

} // namespace numelio
