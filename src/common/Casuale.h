#pragma once
// The program's own pseudo-random generator (xoshiro256** seeded through splitmix64). Its
// sequence depends only on the seed, so a restart from a fixed seed repeats the same choices
// on every machine and with every library; no standard distribution is used for that reason.

#include <cstdint>

namespace numelio {

class Casuale {
public:
    explicit Casuale(int64_t seme = 0) { Riavvia(seme); }
    void Riavvia(int64_t seme);

    uint64_t Prossimo();
    // Uniform in [0, 1), 53 bits.
    double Reale();
    // Uniform whole number in [0, n), without bias; 0 when n <= 0.
    uint64_t Intero(uint64_t n);

private:
    uint64_t s_[4];
};

} // namespace numelio
