// The count measures by code: the master table's 28 rows on six worked columns, the forecast's
// windows, the different units and the total of tens and units, and the map of the rows.

#include "common/StatoProgramma.h"
#include "conditions/MisureConteggio.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

int Misura(int codice, std::array<uint8_t, 6> c, const std::array<int32_t, 91>& ranghi) {
    return CalcolaMisuraConteggio(codice, Colonna(c), ranghi);
}

std::array<int32_t, 91> RanghiDi(std::initializer_list<int> pronostico) {
    StatoProgramma s;
    for (int n : pronostico)
        s.NumeriPronostico[static_cast<size_t>(n)] = 1;
    return RanghiPronostico(s);
}

// The worked table: every code of the master table on six columns, with all 49 numbers in the
// forecast.
TEST(MisureConteggio, TheMasterTableOnSixColumns) {
    const std::array<std::array<uint8_t, 6>, 6> colonne = {{{1, 2, 3, 4, 5, 6},
                                                            {1, 3, 5, 7, 9, 11},
                                                            {2, 4, 10, 20, 30, 40},
                                                            {5, 12, 19, 33, 40, 47},
                                                            {7, 8, 20, 21, 22, 45},
                                                            {2, 4, 7, 9, 11, 12}}};
    struct Riga {
        int codice;
        std::array<int, 6> valori;
    };
    const Riga tabella[] = {
        {1, {3, 0, 6, 2, 3, 3}},  {2, {1, 0, 6, 1, 2, 2}},  {3, {3, 6, 0, 4, 3, 3}},
        {4, {1, 6, 0, 2, 1, 3}},  {5, {3, 0, 0, 0, 0, 0}},  {6, {4, 0, 0, 0, 1, 0}},
        {7, {5, 0, 0, 0, 3, 1}},  {8, {3, 0, 0, 0, 2, 1}},  {9, {0, 6, 6, 6, 4, 2}},
        {10, {0, 3, 3, 3, 2, 2}}, {11, {0, 3, 3, 3, 2, 0}}, {12, {1, 1, 3, 2, 3, 3}},
        {13, {0, 5, 1, 0, 0, 3}}, {14, {0, 3, 1, 0, 0, 2}}, {15, {5, 0, 0, 4, 4, 2}},
        {16, {3, 0, 0, 2, 2, 1}}, {17, {2, 0, 0, 2, 2, 1}}, {18, {5, 0, 0, 2, 3, 1}},
        {19, {0, 5, 5, 1, 1, 3}}, {20, {5, 0, 0, 4, 4, 2}}, {21, {0, 1, 1, 1, 1, 1}},
        {22, {6, 0, 0, 4, 4, 2}}, {45, {1, 2, 5, 4, 3, 2}}, {48, {3, 0, 0, 0, 0, 0}},
        {49, {4, 0, 0, 0, 1, 0}}, {50, {5, 0, 0, 0, 3, 1}}, {63, {6, 1, 1, 1, 5, 2}},
        {64, {6, 1, 1, 1, 3, 2}},
    };
    std::array<int32_t, 91> tutti{};
    for (int n = 1; n <= 49; ++n)
        tutti[static_cast<size_t>(n)] = n + 5;
    EXPECT_EQ(RanghiDi({}), (std::array<int32_t, 91>{}));
    StatoProgramma s;
    for (int n = 1; n <= 49; ++n)
        s.NumeriPronostico[static_cast<size_t>(n)] = 2; // fixed numbers count as forecast too
    EXPECT_EQ(RanghiPronostico(s), tutti);
    for (const Riga& r : tabella)
        for (size_t c = 0; c < 6; ++c)
            EXPECT_EQ(Misura(r.codice, colonne[c], tutti), r.valori[c])
                << "code " << r.codice << " on column " << c + 1;
}

TEST(MisureConteggio, TheForecastWindowsFollowPlacesInTheForecast) {
    const auto ranghi = RanghiDi({3, 8, 15, 22, 30, 41, 44});
    struct Caso {
        std::array<uint8_t, 6> colonna;
        int due, tre, quattro;
    };
    const Caso casi[] = {
        {{3, 8, 15, 30, 41, 44}, 4, 2, 0}, // 22 is missing: 15 and 30 are no neighbours
        {{3, 8, 15, 22, 30, 41}, 5, 4, 3},
        {{1, 2, 3, 4, 5, 6}, 0, 0, 0}, // numbers outside the forecast are in no window
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Misura(50, c.colonna, ranghi), c.due);
        EXPECT_EQ(Misura(49, c.colonna, ranghi), c.tre);
        EXPECT_EQ(Misura(48, c.colonna, ranghi), c.quattro);
    }
    EXPECT_EQ(Misura(50, {3, 8, 15, 22, 30, 41}, RanghiDi({})), 0);
}

TEST(MisureConteggio, DifferentUnitsAndTheTotalWithTheTens) {
    struct Caso {
        std::array<uint8_t, 6> colonna;
        int decine, unita, totale;
    };
    const Caso casi[] = {
        {{1, 2, 11, 21, 31, 41}, 5, 2, 7},  {{3, 14, 25, 36, 47, 49}, 5, 6, 11},
        {{5, 10, 15, 20, 30, 40}, 5, 2, 7}, {{1, 2, 3, 11, 12, 13}, 2, 3, 5},
        {{1, 2, 3, 4, 5, 6}, 1, 6, 7},      {{4, 10, 15, 21, 32, 43}, 5, 6, 11},
        {{9, 19, 29, 39, 48, 49}, 5, 2, 7},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Misura(45, c.colonna, {}), c.decine);
        EXPECT_EQ(Misura(62, c.colonna, {}), c.unita);
        EXPECT_EQ(Misura(79, c.colonna, {}), c.totale);
    }
}

// "Ponte Passo n" counts what the condition tests, one chain of bridges giving 1, 2 or 3.
TEST(MisureConteggio, BridgesStepNCountTheTestedMeasure) {
    EXPECT_EQ(Misura(14, {1, 3, 5, 7, 9, 11}, {}), 3);
    EXPECT_EQ(Misura(14, {1, 3, 5, 10, 12, 30}, {}), 2);
    EXPECT_EQ(Misura(14, {2, 4, 10, 20, 30, 40}, {}), 1);
    EXPECT_EQ(Misura(13, {1, 3, 5, 7, 9, 11}, {}), 5);
}

TEST(MisureConteggio, RowsMapToTheirCodes) {
    for (int r = 1; r <= 22; ++r)
        EXPECT_EQ(CodiceRiga(r), r);
    const int oltre[] = {45, 48, 49, 50, 63, 64};
    for (int r = 23; r <= 28; ++r)
        EXPECT_EQ(CodiceRiga(r), oltre[r - 23]);
    EXPECT_EQ(CodiceRiga(0), 0);
    EXPECT_EQ(CodiceRiga(29), 0);
    EXPECT_EQ(Misura(23, {1, 2, 3, 4, 5, 6}, {}), 0); // no measure of its own here
}

} // namespace
} // namespace numelio
