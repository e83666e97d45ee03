#pragma once
// The workbook export of a grid: the first worksheet of an .xlsx workbook holding the headings
// in row 1 and the rows, in the order shown, from row 2 on, every cell the grid's text handed
// over as a text. The look is the one the program's grid exports share: "MS Sans Serif"
// everywhere, size 8 below the headings (row 1 keeps the workbook's default size), nothing bold,
// every cell centred, the heading cells filled cyan, the body rows 12 points high and the
// columns from B on of one width (A keeps the default width).
//
// A profile says which grid columns fill the sheet columns A, B, ... in order, how many body
// rows there are (more than the grid holds leaves the rest empty, fewer cuts the grid) and down
// to which row the formats reach: some windows format a few empty rows below their data.
//
// The workbook is written whole under a temporary name and then renamed over the target, so an
// old file survives any failure.

#include "common/Esito.h"
#include "common/TabellaTesti.h"

#include <cstdint>
#include <string>
#include <filesystem>
#include <vector>

namespace numelio {

struct ProfiloFoglio {
    std::vector<int> colonne; // the grid columns copied, in order; empty: every column
    int righeCorpo = -1;      // body rows (rows 2 on); -1: as many as the grid holds
    int ultimaRiga = -1;      // the last row the formats reach; -1: the last body row
    double larghezza = 12;    // width of the columns from B on, in the workbook's units
    double altezzaRighe = 12; // height of the body rows, in points
    double dimensioneCorpo = 8;
    const char* carattere = "MS Sans Serif";
    uint32_t coloreIntestazioni = 0x00FFFF; // RGB
    // When not empty, a separator row of the grid (its first cell holds only blanks) fills
    // every column with this text.
    std::string celleSeparatore;
};

Esito ScriviEsportazioneExcel(const std::filesystem::path& percorso, const TabellaTesti& tabella,
                              const ProfiloFoglio& profilo);

} // namespace numelio
