#pragma once
// Forecasts and columns for the tests: a forecast as its table of marks, every column of the
// numbers 1..n in lexicographic order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace numelio::test {

// NumeriPronostico with `giocati` played (1) and `fissi` fixed (2).
inline std::array<int32_t, 91> Pronostico(std::initializer_list<int> giocati,
                                          std::initializer_list<int> fissi = {}) {
    std::array<int32_t, 91> p{};
    for (int n : giocati)
        p[static_cast<size_t>(n)] = 1;
    for (int n : fissi)
        p[static_cast<size_t>(n)] = 2;
    return p;
}

// Every column of six of the numbers 1..n, in lexicographic order, as `Colonna` (six entries
// indexed 0 to 5).
template <class Colonna> std::vector<Colonna> ColonneIntegrali(int n) {
    std::vector<Colonna> v;
    Colonna c{};
    for (c[0] = 1; c[0] <= n; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= n; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= n; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= n; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= n; ++c[4])
                        for (c[5] = c[4] + 1; c[5] <= n; ++c[5])
                            v.push_back(c);
    return v;
}

} // namespace numelio::test
