#pragma once
// Sets of positions 0..63 as bit masks, numbered among the sets of their size in
// colexicographic order: the set {p1 < p2 < ... < pm} has the number C(p1, 1) + C(p2, 2) + ...
// + C(pm, m), so the m-sets of 0..n-1 are numbered 0 to C(n, m) - 1 with no gaps.

#include <bit>
#include <cstdint>
#include <vector>

namespace numelio::tavole {

using Maschera = uint64_t;

struct Binomiali {
    long long c[65][8] = {};
    Binomiali() {
        for (int n = 0; n <= 64; ++n) {
            c[n][0] = 1;
            for (int j = 1; j < 8; ++j)
                c[n][j] = n == 0 ? 0 : c[n - 1][j - 1] + c[n - 1][j];
        }
    }
};
inline const Binomiali binomiali;

inline long long RangoMaschera(Maschera s) {
    long long r = 0;
    for (int i = 1; s; ++i) {
        r += binomiali.c[std::countr_zero(s)][i];
        s &= s - 1;
    }
    return r;
}

// The mask of positions 1..64.
inline Maschera MascheraDi(const std::vector<int>& posizioni) {
    Maschera m = 0;
    for (int p : posizioni)
        m |= Maschera{1} << (p - 1);
    return m;
}

// The i-th set point of a mask, counted from 0.
inline int Punto(Maschera m, uint64_t i) {
    for (; i > 0; --i)
        m &= m - 1;
    return std::countr_zero(m);
}

} // namespace numelio::tavole
