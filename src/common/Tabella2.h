#pragma once
// A fixed two-index table, rows first, as the old program's two-index arrays: a table sized
// (0 to R - 1, 0 to C - 1) reads t[r][c] with the indexes the windows and files use.

#include <array>
#include <cstddef>

namespace numelio {

template <class T, size_t Righe, size_t Colonne>
using Tabella2 = std::array<std::array<T, Colonne>, Righe>;

} // namespace numelio
