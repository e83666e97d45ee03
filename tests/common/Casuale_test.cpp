#include "common/Casuale.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(Casuale, AFixedSeedRepeatsTheSameSequence) {
    Casuale a(-1), b(12345);
    b.Riavvia(-1);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(a.Prossimo(), b.Prossimo());
}

// The generator written out from its definition, as plainly as it can be: splitmix64 fills the
// four words of state from the seed, xoshiro256** steps them.
uint64_t SplitMix64(uint64_t& contatore) {
    contatore += 0x9E3779B97F4A7C15ULL;
    uint64_t z = contatore;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t RuotaASinistra(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct Riferimento {
    uint64_t stato[4];

    explicit Riferimento(int64_t seme) {
        uint64_t contatore = static_cast<uint64_t>(seme);
        for (uint64_t& parola : stato)
            parola = SplitMix64(contatore);
    }

    uint64_t Xoshiro256StarStar() {
        const uint64_t uscita = RuotaASinistra(stato[1] * 5, 7) * 9;
        const uint64_t t = stato[1] << 17;
        stato[2] ^= stato[0];
        stato[3] ^= stato[1];
        stato[1] ^= stato[2];
        stato[0] ^= stato[3];
        stato[2] ^= t;
        stato[3] = RuotaASinistra(stato[3], 45);
        return uscita;
    }

    // The top 53 bits over 2^53.
    double Reale() { return static_cast<double>(Xoshiro256StarStar() >> 11) / 9007199254740992.0; }

    // Draws until a value falls outside the short first block of the 64-bit range (2^64 mod n
    // values), so that every remainder is equally likely.
    uint64_t Intero(uint64_t n) {
        const uint64_t corti = (UINT64_MAX % n + 1) % n;
        for (;;) {
            const uint64_t x = Xoshiro256StarStar();
            if (x >= corti) return x % n;
        }
    }
};

TEST(Casuale, ReferenceSeedingGivesThePublishedSplitMix64Values) {
    uint64_t contatore = 0;
    const uint64_t attesi[] = {0xE220A8397B1DCDAFULL, 0x6E789E6AA1B965F4ULL, 0x06C45D188009454FULL,
                               0xF88BB8A8724C81ECULL};
    for (uint64_t atteso : attesi)
        EXPECT_EQ(SplitMix64(contatore), atteso);
}

TEST(Casuale, KnownSequenceOnEveryMachine) {
    // The first values of a seed are part of the program's behaviour: shuffles and seeded
    // constructions depend on them, and must repeat on every machine and with every library.
    struct Caso {
        int64_t seme;
        uint64_t primi[5];
    };
    const Caso casi[] = {
        {0,
         {0x99EC5F36CB75F2B4ULL, 0xBF6E1F784956452AULL, 0x1A5F849D4933E6E0ULL,
          0x6AA594F1262D2D2CULL, 0xBBA5AD4A1F842E59ULL}},
        {-1,
         {0x8F5520D52A7EAD08ULL, 0xC476A018CAA1802DULL, 0x81DE31C0D260469EULL,
          0xBF658D7E065F3C2FULL, 0x913593FDA1BCA32AULL}},
        {12345,
         {0xBE6A36374160D49BULL, 0x214AAA0637A688C6ULL, 0xF69D16DE9954D388ULL,
          0x0C60048C4E96E033ULL, 0x8E2076AEED51C648ULL}},
    };
    for (const Caso& c : casi) {
        Casuale g(c.seme);
        Riferimento r(c.seme);
        for (uint64_t atteso : c.primi) {
            EXPECT_EQ(r.Xoshiro256StarStar(), atteso) << "reference, seed " << c.seme;
            EXPECT_EQ(g.Prossimo(), atteso) << "seed " << c.seme;
        }
    }
}

TEST(Casuale, FollowsTheReferenceOverLongRuns) {
    for (int64_t seme : {int64_t{0}, int64_t{-1}, int64_t{7}, int64_t{1} << 40, INT64_MIN}) {
        Casuale g(seme);
        Riferimento r(seme);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(g.Prossimo(), r.Xoshiro256StarStar()) << seme;
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(g.Reale(), r.Reale()) << seme;
        for (uint64_t n :
             {uint64_t{1}, uint64_t{6}, uint64_t{49}, uint64_t{90}, (uint64_t{1} << 63) + 1})
            for (int i = 0; i < 500; ++i)
                ASSERT_EQ(g.Intero(n), r.Intero(n)) << seme << " " << n;
    }
}

TEST(Casuale, RealIsInTheUnitIntervalAndIntegersAreInRange) {
    Casuale c(7);
    int conteggi[6] = {};
    for (int i = 0; i < 60000; ++i) {
        const double r = c.Reale();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        const uint64_t k = c.Intero(6);
        ASSERT_LT(k, 6u);
        ++conteggi[k];
    }
    for (int n : conteggi)
        EXPECT_NEAR(n, 10000, 600);
    EXPECT_EQ(c.Intero(0), 0u);
}

} // namespace
} // namespace numelio
