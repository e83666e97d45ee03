#pragma once
// The condition values of a drawn column, as the archive editor shows them beside each draw so
// that a player can see how a measure behaved before setting a condition on it: 62 values, in
// the order of the editor's grid columns 3 to 64, each with its header text. They are the
// measures of engine/MisureColonna.h, so a value shown here is the value the engine tests
// ("Ponte P.n" included). Only "Somma ritardi" reads anything beside the six numbers: a running
// delay table that the caller keeps over the draws it shows, in file order.

#include "common/MisureColonna.h"

#include <array>
#include <cstdint>
#include <span>

namespace numelio {

inline constexpr int PrimaColonnaValori = 3; // grid column of ValoriEstrazione[0]
inline constexpr int NumeroValoriEstrazione = 62;

// Header texts of grid columns 3 to 64.
extern const std::array<const char*, NumeroValoriEstrazione> IntestazioniValoriEstrazione;

// TabellaRitardi, by number (at least entries 0 to 49): the shown draws since each number last
// appeared. "Somma ritardi" is the sum at the six numbers before the update; then the six
// numbers go back to 0 and every other number 1 to 49 grows by 1.
std::array<int32_t, NumeroValoriEstrazione> ValoriEstrazione(Colonna c,
                                                             std::span<int32_t> TabellaRitardi);

} // namespace numelio
