#pragma once
// A drawn column for the tests, as the draw check marks it: the numbers drawn (1) and the bonus
// (2, its number in entry 0).

#include "analysis/MarcheColonna.h"

#include <vector>

namespace numelio::test {

inline MarcheNumeri Estratti(std::vector<int> numeri, int bonus = 0) {
    MarcheNumeri m{};
    for (int n : numeri)
        m[static_cast<size_t>(n)] = 1;
    if (bonus) {
        m[static_cast<size_t>(bonus)] = 2;
        m[0] = bonus;
    }
    return m;
}

} // namespace numelio::test
