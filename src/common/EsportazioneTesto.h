#pragma once
// Fixed-width text lines made from a grid's cells, for the text exports of the grids and for
// the lines of their printed listings. A line is a list of pieces: literal texts and cell
// fields. A field holds the text of one cell left-aligned in a fixed number of characters,
// padded on the right with blanks or cut to its first characters; it may then be stripped of
// blanks at both ends (a last column printed without its padding). Widths count characters,
// as the old program's 8-bit text did, so an accented letter takes one place.
//
// A text export is a head (the firm and version line, blank lines, the window's title block),
// then one line for the headings and one per row in the order shown. The file is Windows-1252
// with CR LF after every line, written whole under a temporary name and renamed into place.

#include "common/Esito.h"
#include "common/TabellaTesti.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

struct PezzoRiga {
    std::string testo;     // a literal piece, when colonna is negative
    int colonna = -1;      // else the cell of this column...
    size_t larghezza = 0;  // ...fitted to this many characters
    bool rifilato = false; // ...then stripped of blanks at both ends

    static PezzoRiga Testo(std::string t) { return {std::move(t), -1, 0, false}; }
    static PezzoRiga Campo(int colonna, size_t larghezza, bool rifilato = false) {
        return {{}, colonna, larghezza, rifilato};
    }
};
using FormatoRiga = std::vector<PezzoRiga>;

// Fields one after the other with nothing between them: (column, width) pairs.
FormatoRiga CampiContigui(const std::vector<std::pair<int, size_t>>& campi);

// The text left-aligned in `larghezza` characters: padded with blanks or cut.
std::string Adatta(std::string_view utf8, size_t larghezza);
// Number of characters (not bytes) of a UTF-8 text.
size_t Caratteri(std::string_view utf8);

// One line from the cells of a row (UTF-8); a cell the row lacks is an empty text.
std::string ComponiRiga(const FormatoRiga& formato, const std::vector<std::string>& celle);

struct ProfiloTesto {
    std::vector<std::string> testa;              // the lines above the headings' line
    FormatoRiga riga;                            // the line of every row
    std::optional<FormatoRiga> rigaIntestazioni; // the headings' line, where it differs
    // The line of a separator row (one whose first cell holds only blanks), where it differs.
    std::optional<std::string> rigaSeparatore;
};

// Whether a row is a separator: its first cell holds nothing but blanks.
bool RigaSeparatore(const std::vector<std::string>& celle);

// The lines of the export in order (UTF-8, without line ends).
std::vector<std::string> RigheEsportazione(const TabellaTesti& tabella,
                                           const ProfiloTesto& profilo);
// The file's bytes: Windows-1252, CR LF after every line.
std::string TestoEsportato(const TabellaTesti& tabella, const ProfiloTesto& profilo);
Esito ScriviEsportazioneTesto(const std::filesystem::path& percorso, const TabellaTesti& tabella,
                              const ProfiloTesto& profilo);

} // namespace numelio
