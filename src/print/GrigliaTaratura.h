#pragma once
// The grid file of a universal slip calibration, vosk/<name>.txr: the shape of one panel on a
// grid of 22 rows by 22 columns. One value a line, each a whole number in the print style,
// 973 lines:
//
//   1             the grid columns in use (ColonnePannello)
//   2             the grid rows in use (RighePannello)
//   3 + 2k        for k = 22 r + c (row r, column c, both 0 to 21, row by row from the top):
//                 the number in that cell, 0 when none
//   4 + 2k        the calibration editor's mask value at index (r, c): 200 a cell left out, 0 a
//                 cell that takes a number (with vertical writing the index is transposed, so the
//                 pair of cell (r, c) holds the mask of cell (c, r))
//   971           how many numbers a panel holds
//   972           1 vertical writing, 0 horizontal
//   973           1 the second writing direction, 0 the first
//
// The printing side reads only the limits and the numbers; the editor only the masks and the
// last three values, and numbers its cells itself.

#include "common/Esito.h"
#include "print/MarcaturaSchedina.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace numelio {

using MascheraTaratura = std::array<std::array<int32_t, 22>, 22>;
inline constexpr int32_t CellaEsclusa = 200;

struct GrigliaTaratura {
    TabellaFormaPannello Forma{};
    int32_t ColonnePannello = 0;
    int32_t RighePannello = 0;
    MascheraTaratura Maschera{};
    int32_t NumeriScheda = 0;
    int32_t Verticale = 0;
    int32_t Direzione = 0;
};

std::string TestoGrigliaTaratura(const GrigliaTaratura& g);
Esito ScriviGrigliaTaratura(const std::filesystem::path& file, const GrigliaTaratura& g);

// The printing side's reader: the limits and the cell numbers; it stops at the end of the file
// or at a value that is not a whole number, what was read stays and the rest keeps its value.
// False when the file does not open.
bool CaricaFormaPannello(const std::filesystem::path& file, TabellaFormaPannello& Forma,
                         int32_t& ColonnePannello, int32_t& RighePannello);

// The editor's reader: the masks, then the count (0 becomes `NumeroMassimo`), the orientation
// and the direction. It stops at the end of the file, at a value that is not a whole number
// and at an orientation or direction other than 0 and 1; what was read stays, the rest keeps
// its value. False when the file does not open or is empty.
bool LeggiFormaPannello(const std::filesystem::path& file, int32_t NumeroMassimo,
                        MascheraTaratura& Maschera, int32_t& NumeriScheda, int32_t& Verticale,
                        int32_t& Direzione);

} // namespace numelio
