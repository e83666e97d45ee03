#pragma once
// The box positions of the built-in slip, shipped in vosk/stampaver.txt: seven values that are
// read and ignored, then for panel p = 1 to 7 and number n = 0 to the game's highest number
// the x and then the y of the box, every value a 16-bit whole number (one a line or separated
// by commas: only the order binds). Panels 1 to 5 are the five play columns (number 0 their
// SuperStar box), panel 6 the SuperStar numbers, panel 7 the eight subscription boxes
// (numbers 1 to 8). The marking adds a running offset to x and takes 460 from y
// (print/MarcaturaSchedina.h), so the file holds the box positions less those.

#include "common/Esito.h"

#include <array>
#include <cstdint>
#include <filesystem>

namespace numelio {

using TabellaCoordinate = std::array<std::array<int16_t, 91>, 8>;

inline constexpr int PannelliSchedina = 7;
// The values the file holds for a game whose highest number is `NumeroMassimo`.
constexpr int ValoriCoordinate(int NumeroMassimo) {
    return 7 + PannelliSchedina * (NumeroMassimo + 1) * 2;
}

// Reads the file into the two tables; every coordinate not read keeps what it held. The result
// says whether every value was there and valid: a missing or short file, or a value that is
// not a 16-bit whole number, fails with the reason and the line.
Esito CaricaCoordinateSchedina(const std::filesystem::path& file, int NumeroMassimo,
                               TabellaCoordinate& X, TabellaCoordinate& Y);

} // namespace numelio
