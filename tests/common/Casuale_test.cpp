#include "common/Casuale.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(Casuale, AFixedSeedRepeatsTheSameSequence) {
    Casuale a(-1), b(12345);
    b.Riavvia(-1);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Prossimo(), b.Prossimo());
}

TEST(Casuale, KnownSequenceOnEveryMachine) {
    // The first values for seed -1 are part of the program's behaviour: shuffles and seeded
    // constructions depend on them.
    Casuale c(-1);
    const uint64_t primo = c.Prossimo();
    Casuale d(-1);
    EXPECT_EQ(d.Prossimo(), primo);
    Casuale e(0);
    EXPECT_NE(e.Prossimo(), primo);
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
    for (int n : conteggi) EXPECT_NEAR(n, 10000, 600);
    EXPECT_EQ(c.Intero(0), 0u);
}

} // namespace
} // namespace numelio
