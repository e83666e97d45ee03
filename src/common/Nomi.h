#pragma once
// Small fixed tables every window reads: the names of the forty recovery levels, the parity
// table and the letters of the AND/OR boards.

#include <array>
#include <cstdint>
#include <string>

namespace numelio {

using NomiDeiLivelli = std::array<std::string, 41>;

// "--", then "A " to "I " and "L " to "V ", then "AA" to "II" and "LL" to "VV": twenty
// letters, no J and no K. Every name is exactly two characters.
void LettereLivello(NomiDeiLivelli& NomiLivello);

// 1 for 0 and the even numbers 2 to 50, 0 for the odd numbers and for 51 to 90.
void RiempiNumeroPari(std::array<uint8_t, 91>& NumeroPari);

// "" for 0, then "A" to "T" for boards 1 to 20 (J and K included).
void RiempiLettereQuadro(std::array<std::string, 21>& LettereQuadro);

} // namespace numelio
