#pragma once
// The rows of a column store as plain arrays of numbers, for comparing what a step left in it
// with what a test expects.

#include "common/MemoriaColonne.h"

#include <array>
#include <cstdint>
#include <vector>

namespace numelio::test {

// Rows 1 to `quante` of the store, numbers 1 to 6 of each.
inline std::vector<std::array<int, 6>> RigheMemoria(const MemoriaColonne& m, int64_t quante) {
    std::vector<std::array<int, 6>> righe;
    for (int64_t r = 1; r <= quante; ++r) {
        std::array<int, 6> x;
        for (int k = 0; k < 6; ++k)
            x[static_cast<size_t>(k)] = m(static_cast<int32_t>(r), k + 1);
        righe.push_back(x);
    }
    return righe;
}

} // namespace numelio::test
