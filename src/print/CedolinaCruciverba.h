#pragma once
// The crossword coupon: drawn in place of the system coupon when the slips come from a
// crossword development. Besides the cost block and the header of the system coupon
// (print/Cedolina.h) it shows the scheme's size and name, the numbers in play, the columns,
// the development chosen for each direction, and a picture of the whole grid: every cell with
// its number, black cells, the two principal diagonals in light yellow when they take part,
// and a stroke through every cell of each secondary diagonal of six cells or more when the
// secondary diagonals take part.

#include "print/Cedolina.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

struct DatiCruciverba {
    // Cell (r, c): 0 empty, 1 to 99 a number, 101 to 199 a fixed number (+100), 200 and above
    // a black cell (+200).
    std::array<std::array<int16_t, 45>, 45> Griglia{};
    uint8_t DimensioneOrizzontale = 0; // columns, H
    uint8_t DimensioneVerticale = 0;   // rows, V
    std::string NomeCruciverba;
    int16_t ModoCruciverba = 0; // 1 "Globale", 2 "Normale", 3 "Avanzata"
    // 1 to 4: horizontal, vertical, principal and secondary diagonals; 5 all lines at once;
    // each 0 to 6 (TestoGaranzia).
    std::array<uint8_t, 7> SviluppoDirezioni{};
    uint8_t DiagonaliPrincipali = 0;
    uint8_t DiagonaliSecondarie = 0;
};

// The text of a development code: 0 "Garanzia integrale", 1 "Garanzia. 5 su 6 N°" ... 6
// "Garanzia 3 su 3 N°"; `altrimenti` for any other code.
std::string TestoGaranzia(int codice, const std::string& altrimenti = {});

// The grid font's size by the larger side: 6 to 8 give 22, 9 to 10 18, 11 to 13 14, 14 to 18
// 10, any other 8.
int16_t DimensioneFontGriglia(int H, int V);

// One stroke through a cell: along the main direction (same r - c) or the other one.
struct TrattoDiagonale {
    int r, c;
    bool principale; // the main direction
    bool operator==(const TrattoDiagonale&) const = default;
};
// The strokes of the secondary diagonals, in the order they are drawn.
std::vector<TrattoDiagonale> TrattiSecondari(int H, int V);

// The crossword coupon on the layout of `d` (turned on the universal slip).
void DisegnaCedolinaCruciverba(cPrinterPreview& m, const DatiCedolina& d, const ContiCedolina& c,
                               const DatiCruciverba& k);

} // namespace numelio
