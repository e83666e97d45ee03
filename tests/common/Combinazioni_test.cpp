/*
 * Checks the tables of binomial coefficients that are filled in place, indexed by how many numbers
 * are played. Because the tables are reused between calls, the tests look as closely at the
 * entries a call leaves alone as at those it writes.
 */
#include "common/Combinazioni.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(Combinazioni, SixNumberTable) {
    TabellaNumeri t{};
    // A marker past the last entry, to catch a write beyond 49.
    t[50] = -7;
    TabellaCombinazioniSei(t);
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(t[n], 1) << n;
    const std::pair<int, int> valori[] = {{7, 7},        {8, 28},          {10, 210},
                                          {20, 38760},   {30, 593775},     {40, 3838380},
                                          {48, 12271512}, {49, 13983816}};
    for (auto [n, v] : valori) EXPECT_EQ(t[n], v) << n;
    EXPECT_EQ(t[50], -7); // entries past 49 are left as they were
}

TEST(Combinazioni, OtherKKeepTheEntriesBelowKAsTheyWere) {
    TabellaNumeri t{};
    TabellaCombinazioniSei(t);
    // Starts from the six-number table, where t[1] was 1, so the 0 expected below was written by
    // this call. The last entry is 49 * 48 / 2 = 1176.
    TabellaCombinazioni(t, 2, 49);
    EXPECT_EQ(t[0], 1);
    EXPECT_EQ(t[1], 0);
    EXPECT_EQ(t[2], 1);
    EXPECT_EQ(t[49], 1176);

    TabellaCombinazioni(t, 3, 49);
    EXPECT_EQ(t[2], 0);
    EXPECT_EQ(t[3], 1);
    EXPECT_EQ(t[4], 4);
    EXPECT_EQ(t[49], 18424);

    t[0] = 99;
    TabellaCombinazioni(t, 4, 49);
    // For 4 the entry at 0 survives while 1 to 4 become 1; for 5 the entry at 0 is written too.
    EXPECT_EQ(t[0], 99);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(t[n], 1);
    EXPECT_EQ(t[5], 5);
    EXPECT_EQ(t[6], 15);
    EXPECT_EQ(t[49], 211876);

    TabellaCombinazioni(t, 5, 49);
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(t[n], 1);
    EXPECT_EQ(t[6], 6);
    EXPECT_EQ(t[7], 21);
    EXPECT_EQ(t[49], 1906884);

    const TabellaNumeri prima = t;
    // 6 and 0 are not handled by this function and must change nothing.
    TabellaCombinazioni(t, 6, 49);
    TabellaCombinazioni(t, 0, 49);
    EXPECT_EQ(t, prima);

    t[0] = 5;
    t[50] = 5;
    TabellaCombinazioni(t, 1, 49);
    EXPECT_EQ(t[0], 5);
    EXPECT_EQ(t[50], 5);
    for (int n = 1; n <= 49; ++n) EXPECT_EQ(t[n], n);
}

TEST(Combinazioni, GuaranteeTables) {
    TabellaNumeri a{}, b{}, c{}, d{};
    a[60] = b[60] = c[60] = d[60] = 42;
    TabelleGaranzia(a, b, c, d);
    // The four tables hold C(n-4,2), C(n-3,3), C(n-2,4) and C(n-1,5): for n = 10 these are 15, 35,
    // 70 and 126.
    EXPECT_EQ(a[7], 3);
    EXPECT_EQ(b[7], 4);
    EXPECT_EQ(c[7], 5);
    EXPECT_EQ(d[7], 6);
    EXPECT_EQ(a[10], 15);
    EXPECT_EQ(b[10], 35);
    EXPECT_EQ(c[10], 70);
    EXPECT_EQ(d[10], 126);
    EXPECT_EQ(a[49], 990);
    EXPECT_EQ(b[49], 15180);
    EXPECT_EQ(c[49], 178365);
    EXPECT_EQ(d[49], 1712304);
    for (auto* t : {&a, &b, &c, &d}) {
        for (int n = 0; n <= 6; ++n) EXPECT_EQ((*t)[n], 1);
        EXPECT_EQ((*t)[60], 42);
    }
}

} // namespace
} // namespace numelio
