#pragma once
// A grid as its exports and printouts read it: the column headings and the rows of cell texts,
// in the order the grid shows them. The outputs copy these texts and compute nothing, so a sort
// the player made carries over into the file, the workbook and the printout.

#include <string>
#include <vector>

namespace numelio {

struct TabellaTesti {
    std::vector<std::string> intestazioni; // UTF-8
    std::vector<std::vector<std::string>> righe;

    // The text of a cell; empty past the end of a row or of the table, so a missing cell comes
    // out as blanks.
    const std::string& Cella(size_t riga, size_t colonna) const {
        static const std::string vuota;
        if (riga >= righe.size() || colonna >= righe[riga].size()) return vuota;
        return righe[riga][colonna];
    }
    const std::string& Intestazione(size_t colonna) const {
        static const std::string vuota;
        return colonna < intestazioni.size() ? intestazioni[colonna] : vuota;
    }
};

} // namespace numelio
