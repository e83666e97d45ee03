#include "conditions/EditoreLivelli.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

using Limite = EditoreLivelli::Limite;

std::array<int32_t, 41> Conte(std::initializer_list<std::pair<int, int>> livelli) {
    std::array<int32_t, 41> r{};
    for (auto [l, n] : livelli)
        r[static_cast<size_t>(l)] = n;
    return r;
}

TEST(EditoreLivelli, OpeningLowersTheLimitsToTheCounts) {
    TabelleCondizioni t;
    t.LivelloMin[1] = 5;
    t.LivelloMax[1] = 7; // level A: three recovery values
    t.LivelloMin[2] = 1;
    t.LivelloMax[2] = 2; // level B: four, untouched
    t.LivelloMin[4] = 2;
    t.LivelloMax[4] = 2; // level D: one
    t.LivelloMax[5] = 9; // level E: none
    EditoreLivelli e(t, Conte({{1, 3}, {2, 4}, {4, 1}}));
    EXPECT_EQ(t.LivelloMin[1], 3);
    EXPECT_EQ(t.LivelloMax[1], 3);
    EXPECT_EQ(t.LivelloMin[2], 1);
    EXPECT_EQ(t.LivelloMax[2], 2);
    EXPECT_EQ(t.LivelloMin[4], 1);
    EXPECT_EQ(t.LivelloMax[4], 1);
    EXPECT_EQ(t.LivelloMax[5], 0);
    EXPECT_EQ(e.TestoRecuperi(1), " 3");
    EXPECT_EQ(e.TestoRecuperi(5), "---");
    EXPECT_EQ(e.TestoLimiteLivello(2, Limite::Max), " 2");
}

TEST(EditoreLivelli, TypedLimits) {
    struct Caso {
        int min, max, conte;
        Limite colonna;
        const char* testo;
        int attesoMin, attesoMax;
        bool cambiato;
    };
    const Caso casi[] = {
        {0, 3, 4, Limite::Min, "5", 3, 3, true},    // a Min above the Max stops at the Max
        {3, 3, 4, Limite::Max, "2", 2, 2, true},    // a Max below the Min lowers the Min
        {0, 0, 4, Limite::Max, "9", 0, 4, true},    // a Max stops at the count
        {0, 0, 0, Limite::Max, "9", 0, 0, false},   // no recovery values: 0
        {2, 3, 4, Limite::Min, "", 0, 3, true},     // an empty editor stores 0
        {2, 3, 4, Limite::Min, "2", 2, 3, false},   // the value shown: no change
        {1, 3, 4, Limite::Max, "99999999999", 1, 4, true}, // a huge number is capped
    };
    for (const Caso& c : casi) {
        TabelleCondizioni t;
        t.LivelloMin[7] = c.min;
        t.LivelloMax[7] = c.max;
        EditoreLivelli e(t, Conte({{7, c.conte}}));
        EXPECT_EQ(e.MemorizzaLimiteLivello(7, c.colonna, c.testo), c.cambiato) << c.testo;
        EXPECT_EQ(t.LivelloMin[7], c.attesoMin) << c.testo;
        EXPECT_EQ(t.LivelloMax[7], c.attesoMax) << c.testo;
    }
}

TEST(EditoreLivelli, SumsJoinAndLeave) {
    TabelleCondizioni t;
    // Sum row 3 held level C, which has no recovery values any more, and level A.
    t.SommaLivelloMembri[3][3] = 1;
    t.SommaLivelloMembri[1][3] = 1;
    t.SommaLivelloMin[3] = 1;
    t.SommaLivelloMax[3] = 2;
    // Sum row 5 held only level C: it is left without members, its limits 0.
    t.SommaLivelloMembri[3][5] = 1;
    t.SommaLivelloMax[5] = 4;
    EditoreLivelli e(t, Conte({{1, 2}, {2, 3}}));
    EXPECT_EQ(t.SommaLivelloMembri[3][3], 0);
    EXPECT_TRUE(e.Membro(3, 1));
    EXPECT_EQ(t.SommaLivelloMax[3], 2);
    EXPECT_EQ(t.SommaLivelloMax[5], 0);
    EXPECT_EQ(e.TestoTotaleSomma(3), " 2");
    EXPECT_EQ(e.TestoTotaleSomma(5), "");

    // A level without recovery values does not join.
    EXPECT_FALSE(e.CambiaLivelloSomma(3, 4));
    EXPECT_FALSE(e.Membro(3, 4));
    // B joins row 3: total 5; the limits stay.
    EXPECT_TRUE(e.CambiaLivelloSomma(3, 2));
    EXPECT_EQ(e.TotaleSomma(3), 5);
    EXPECT_EQ(t.SommaLivelloMin[3], 1);
    // Typed limits: a Max stops at the total, a Min at the Max.
    EXPECT_TRUE(e.MemorizzaLimiteSomma(3, Limite::Max, "9"));
    EXPECT_EQ(t.SommaLivelloMax[3], 5);
    EXPECT_TRUE(e.MemorizzaLimiteSomma(3, Limite::Min, "7"));
    EXPECT_EQ(t.SommaLivelloMin[3], 5);
    EXPECT_TRUE(e.MemorizzaLimiteSomma(3, Limite::Max, "3"));
    EXPECT_EQ(t.SommaLivelloMin[3], 3);
    EXPECT_EQ(t.SommaLivelloMax[3], 3);
    // A row without members caps its Max at 0.
    EXPECT_FALSE(e.MemorizzaLimiteSomma(7, Limite::Max, "4"));
    EXPECT_EQ(t.SommaLivelloMax[7], 0);
    // The last members leave: the limits go to 0.
    EXPECT_TRUE(e.CambiaLivelloSomma(3, 1));
    EXPECT_TRUE(e.CambiaLivelloSomma(3, 2));
    EXPECT_FALSE(e.TotaleSomma(3));
    EXPECT_EQ(t.SommaLivelloMin[3], 0);
    EXPECT_EQ(t.SommaLivelloMax[3], 0);
    EXPECT_EQ(e.TestoLimiteSomma(3, Limite::Max), " 0");
}

} // namespace
} // namespace numelio
