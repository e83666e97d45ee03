#include "reduced/GeneraOrtogonaleG12.h"

#include "common/Casuale.h"

#include <algorithm>

namespace numelio {

std::vector<uint8_t> GeneraOrtogonaleG12(int nn, int f) {
    const int s = 6 - f;
    if (nn < 1 || s < 1) return {};
    Casuale generatore(-1);
    const int C = (nn + s - 1) / s;
    std::vector<uint8_t> righe(static_cast<size_t>(C * s), 0);
    std::vector<bool> posta(static_cast<size_t>(nn) + 1, false);
    int rimaste = nn;
    auto estrai = [&] { return static_cast<int>(1 + generatore.Reale() * nn); };
    // Every slot in order takes a position not yet placed, until none is left.
    int pieni = 0;
    for (; pieni < C * s && rimaste > 0; ++pieni) {
        int p;
        do
            p = estrai();
        while (posta[static_cast<size_t>(p)]);
        posta[static_cast<size_t>(p)] = true;
        --rimaste;
        righe[static_cast<size_t>(pieni)] = static_cast<uint8_t>(p);
    }
    // The last column's empty slots take positions not yet in it.
    uint8_t* ultima = righe.data() + static_cast<size_t>((C - 1) * s);
    for (int slot = pieni - (C - 1) * s; slot < s; ++slot) {
        int p;
        do
            p = estrai();
        while (std::find(ultima, ultima + slot, p) != ultima + slot);
        ultima[slot] = static_cast<uint8_t>(p);
    }
    for (int c = 0; c < C; ++c)
        std::sort(righe.begin() + c * s, righe.begin() + (c + 1) * s);
    return righe;
}

} // namespace numelio
