/*
 * These tests run draws of six numbers through ValoriEstrazione and compare single values of the
 * grid row it returns with figures worked by hand. Values are addressed by grid column, and the
 * first one, column 3, sits at index 0 of the result. The delay table is passed in by the caller
 * and changed by the call, so a test either starts from a zeroed table or deliberately carries one
 * from draw to draw.
 */
#include "engine/ValoriEstrazione.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace numelio {
namespace {

using Sei = std::array<uint8_t, 6>;

// The value of the grid column `colonna` (3 to 64) for a draw, with a fresh delay table.
int32_t Valore(const Sei& c, int colonna) {
    std::array<int32_t, 91> ritardi{};
    return ValoriEstrazione(c, ritardi)[static_cast<size_t>(colonna - PrimaColonnaValori)];
}

// Columns 55 and 58 share one heading, so a column must be found by its number and not by its
// text.
TEST(ValoriEstrazione, HeadersOfTheGrid) {
    EXPECT_STREQ(IntestazioniValoriEstrazione.front(), "Baricentro Tot.");
    EXPECT_STREQ(IntestazioniValoriEstrazione[33 - 3], "Ponte P.n");
    EXPECT_STREQ(IntestazioniValoriEstrazione[55 - 3], "Somma decine");
    EXPECT_STREQ(IntestazioniValoriEstrazione[58 - 3], "Somma decine");
    EXPECT_STREQ(IntestazioniValoriEstrazione[56 - 3], "Somma unità");
    EXPECT_STREQ(IntestazioniValoriEstrazione.back(), "Vortice bracci inverso");
}

// Column 56 adds the last digits and column 59 counts the different ones: 9, 19, 29, 39, 48, 49
// gives 9 + 9 + 9 + 9 + 8 + 9 = 53 and 2.
TEST(ValoriEstrazione, WorkedDraws) {
    struct Caso {
        Sei c;
        std::map<int, int32_t> colonne;
    };
    const std::vector<Caso> casi = {
        {{1, 2, 3, 4, 5, 6}, {{3, 3},  {4, 4},  {5, 3},  {6, 6},  {7, 6},   {8, 3},  {9, 4},
                              {10, 5}, {11, 3}, {12, 0}, {13, 0}, {22, 1},  {19, 1}, {29, 6},
                              {47, 0}, {48, 0}, {49, 0}, {50, 0}, {56, 21}, {58, 1}, {59, 6}}},
        {{5, 12, 19, 26, 33, 40}, {{6, 1}, {7, 1}, {47, 6}, {22, 1}, {19, 7}}},
        {{2, 4, 6, 8, 20, 40}, {{32, 3}, {12, 10}, {13, 28}, {5, 0}, {53, 0}, {30, 6}, {14, 0}}},
        {{10, 11, 12, 13, 14, 15},
         {{35, 6}, {34, 1}, {55, 6}, {56, 15}, {58, 1}, {59, 6}, {60, 7}}},
        {{9, 19, 29, 39, 48, 49}, {{56, 53}, {59, 2}}},
        {{1, 2, 3, 4, 5, 49}, {{16, 48}, {18, 44}, {19, 10}, {51, 64}}},
        // The pattern measures: D P P D P P.
        {{1, 2, 4, 5, 6, 8},
         {{23, 2},
          {24, 2},
          {25, 3},
          {26, 2},
          {27, 1},
          {28, 2},
          {44, 4},
          {45, 1},
          {46, 3},
          {61, 2},
          {62, 3},
          {63, 4},
          {64, 4}}},
    };
    for (const auto& caso : casi) {
        // A new table for each case keeps the delays of one draw out of the next.
        std::array<int32_t, 91> ritardi{};
        const auto v = ValoriEstrazione(caso.c, ritardi);
        for (const auto& [colonna, atteso] : caso.colonne)
            EXPECT_EQ(v[static_cast<size_t>(colonna - PrimaColonnaValori)], atteso)
                << "column " << colonna << " for " << int(caso.c[0]) << " " << int(caso.c[5]);
    }
}

TEST(ValoriEstrazione, BridgeStepCountsAsTheEngineDoes) {
    // A chain of m bridges counts m / 2 rounded up, the first one included.
    EXPECT_EQ(Valore({2, 4, 6, 8, 20, 40}, 33), 2);
    EXPECT_EQ(Valore({3, 5, 7, 9, 20, 40}, 33), 2);
    // The bridges 2-4, 5-7 and 8-10 do not touch, so each is a chain of one and counts 1. In the
    // draws above, three bridges in one chain count only 2.
    EXPECT_EQ(Valore({2, 4, 5, 7, 8, 10}, 33), 3);
    EXPECT_EQ(Valore({1, 10, 20, 30, 40, 49}, 33), 0);
}

TEST(ValoriEstrazione, DelaySumRunsOverTheShownDraws) {
    // This table lives through all four draws. Each call sums the delays of the drawn numbers
    // first, then sets those to 0 and adds 1 to the others, so the order of the calls decides the
    // results.
    std::array<int32_t, 91> ritardi{};
    const size_t somma = 54 - PrimaColonnaValori;
    const Sei prima{1, 2, 3, 4, 5, 6};
    const Sei altra{10, 11, 12, 13, 14, 15};
    EXPECT_EQ(ValoriEstrazione(prima, ritardi)[somma], 0);
    EXPECT_EQ(ValoriEstrazione(altra, ritardi)[somma], 6); // each seen once before, never drawn
    EXPECT_EQ(ValoriEstrazione(altra, ritardi)[somma], 0);
    // Number 1 was drawn in the 1st draw and comes back in the 4th: it adds 2.
    const Sei quarta{1, 20, 21, 22, 23, 24};
    EXPECT_EQ(ValoriEstrazione(quarta, ritardi)[somma], 2 + 5 * 3);
    EXPECT_EQ(ritardi[1], 0);
    EXPECT_EQ(ritardi[2], 3);
    EXPECT_EQ(ritardi[49], 4);
    EXPECT_EQ(ritardi[50], 0); // only 1 to 49 are kept
}

// Numbers past the end of the table add nothing to the sum, while the entries that exist are still
// updated.
TEST(ValoriEstrazione, ASmallDelayTableIsSafe) {
    std::array<int32_t, 10> ritardi{};
    const Sei c{1, 2, 3, 30, 40, 49};
    EXPECT_EQ(ValoriEstrazione(c, ritardi)[54 - PrimaColonnaValori], 0);
    EXPECT_EQ(ritardi[4], 1);
    // With no table at all the other values are still worked out: 125 / 6 is 20.83, cut to 20.
    EXPECT_EQ(ValoriEstrazione(c, std::span<int32_t>{})[0], 20);
}

} // namespace
} // namespace numelio
