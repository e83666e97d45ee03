#include "common/Casuale.h"

namespace numelio {

namespace {
uint64_t Ruota(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Casuale::Riavvia(int64_t seme) {
    uint64_t z = static_cast<uint64_t>(seme);
    for (uint64_t& s : s_) {
        z += 0x9E3779B97F4A7C15ULL;
        uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        s = x ^ (x >> 31);
    }
}

uint64_t Casuale::Prossimo() {
    const uint64_t risultato = Ruota(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Ruota(s_[3], 45);
    return risultato;
}

double Casuale::Reale() { return static_cast<double>(Prossimo() >> 11) * 0x1.0p-53; }

uint64_t Casuale::Intero(uint64_t n) {
    if (n == 0) return 0;
    const uint64_t soglia = (0 - n) % n;
    while (true) {
        const uint64_t x = Prossimo();
        if (x >= soglia) return x % n;
    }
}

} // namespace numelio
