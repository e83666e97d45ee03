/*
 * Checks the per-value statistics of a column and the bar chart drawn from them. CalcolaStatistica
 * takes the draws oldest first, the lowest and highest value of the table and a text width, and
 * returns one row per value in that range. The chart tests go from counts by value to bar sizes,
 * and the last test maps a column index to its kind of statistic.
 */
#include "archive/StatisticaColonna.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(StatisticaColonna, ValueInDrawsThreeAndEightOfTen) {
    std::vector<std::vector<int32_t>> p(10, std::vector<int32_t>{1});
    p[2] = {5};
    p[7] = {5};
    const auto r = CalcolaStatistica(p, 0, 49, 5);
    ASSERT_EQ(r.size(), 50u);
    const auto& v = r[5];
    // Frequenza is 10 draws / 2 hits = 5, Ritardo the 2 draws after the eighth, Ciclo 2 / 5 =
    // 0.40. The longest absence is draws 4 to 7.
    EXPECT_EQ(v.usciti, 2);
    EXPECT_EQ(v.testoFrequenza, "5.00");
    EXPECT_EQ(v.ritardo, 2);
    EXPECT_EQ(v.ritardoMassimo, 4);
    EXPECT_EQ(v.testoCiclo, "0.40");
    EXPECT_EQ(v.coloreCiclo, 0);
    // Never found: Usciti 0, Ritardo N, the rest 0.
    EXPECT_EQ(r[9].usciti, 0);
    EXPECT_EQ(r[9].ritardo, 10);
    EXPECT_EQ(r[9].ritardoMassimo, 0);
    EXPECT_EQ(r[9].testoCiclo, "0.00");
    // In every draw but two, the last one included: Ritardo 0, Ciclo 0.
    EXPECT_EQ(r[1].ritardo, 0);
    EXPECT_EQ(r[1].ciclo, 0);
}

TEST(StatisticaColonna, CycleColoursAndWidth) {
    // A value found only in the first of 4 draws: Ritardo 3, Frequenza 4, Ciclo 0.75;
    // found in the first of 2: Ritardo 1, Frequenza 2, Ciclo .5; first of 9 draws with one more
    // in the second: Ritardo 7, Frequenza 4.5, Ciclo 1.5556.
    std::vector<std::vector<int32_t>> p = {{3}, {3}, {0}, {0}, {0}, {0}, {0}, {0}, {0}};
    auto r = CalcolaStatistica(p, 0, 280, 4);
    EXPECT_EQ(r[3].testoCiclo, "1.56");
    EXPECT_EQ(r[3].coloreCiclo, 1);
    // The 7 draws since the last hit are still open and don't enter the maximum, which covers
    // absences closed by a hit.
    EXPECT_EQ(r[3].ritardoMassimo, 0);
    p = {{3}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}};
    r = CalcolaStatistica(p, 0, 49, 5);
    EXPECT_EQ(r[3].testoCiclo, "0.90");
    p = {{0}, {3}, {3}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}};
    r = CalcolaStatistica(p, 0, 49, 5);
    EXPECT_EQ(r[3].ritardo, 8);
    EXPECT_EQ(r[3].testoFrequenza, "5.50");
    EXPECT_EQ(r[3].testoCiclo, "1.45");
    EXPECT_EQ(r[3].coloreCiclo, 1);
    p = {{3}, {0}, {0}, {0}, {0}};
    r = CalcolaStatistica(p, 0, 49, 7);
    EXPECT_EQ(r[3].testoCiclo, "0.80");
    p = {{3}, {3}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}};
    r = CalcolaStatistica(p, 0, 49, 7);
    EXPECT_EQ(r[3].testoCiclo, "1.60");
    // Hits at draws 1 and 14 of 30: Ritardo 16, Frequenza 15, Ciclo 16 / 15 = 1.07.
    p = {{3}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {3}, {0},
         {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}};
    r = CalcolaStatistica(p, 0, 49, 7);
    EXPECT_EQ(r[3].ritardo, 16);
    EXPECT_EQ(r[3].testoCiclo, "1.07");
    p[13] = {0};
    // Hits at draws 1, 2 and 3 of 30: Ritardo 27, Frequenza 10, Ciclo 2.70, which gets colour 2
    // where 1.45 and 1.56 got 1.
    p[1] = p[2] = {3};
    r = CalcolaStatistica(p, 0, 49, 7);
    EXPECT_EQ(r[3].testoCiclo, "2.70");
    EXPECT_EQ(r[3].coloreCiclo, 2);
    // A cycle of 16 in the table of the sums keeps four characters.
    p.assign(100, {0});
    for (size_t i = 0; i < 20; ++i)
        p[i] = {200};
    r = CalcolaStatistica(p, 0, 280, 4);
    EXPECT_EQ(r[200].testoCiclo, "16.0");
}

TEST(StatisticaColonna, NumbersOfTheDraws) {
    std::vector<std::vector<int32_t>> p = {{1, 2, 3, 4, 5, 6}, {1, 7, 8, 9, 10, 11}};
    const auto r = CalcolaStatistica(p, 1, 49, 7);
    ASSERT_EQ(r.size(), 49u);
    // Rows are indexed from the lowest value, so with a range starting at 1 row 0 holds value 1.
    EXPECT_EQ(r[0].valore, 1);
    EXPECT_EQ(r[0].usciti, 2);
    EXPECT_EQ(r[0].ritardoMassimo, 0); // two draws in a row: no absence between them
    EXPECT_EQ(r[1].ritardo, 1);
}

TEST(StatisticaColonna, ValueOutsideTheRangeEndsTheCount) {
    std::vector<std::vector<int32_t>> p = {{1}, {60}, {1}};
    // The 60 stops the scan, so the 1 in the third draw is not counted. ContaUscite differs: there
    // an outside value still counts as a draw.
    const auto r = CalcolaStatistica(p, 0, 49, 5);
    EXPECT_EQ(r[1].usciti, 1);
}

TEST(StatisticaColonna, ChartHeights) {
    const auto b = DisegnaGrafico({10, 20, 40, 0, 0, 0, 0});
    EXPECT_EQ(b[0].altezza, 275);
    EXPECT_EQ(b[1].altezza, 550);
    EXPECT_EQ(b[2].altezza, 1100);
    // The top plus the height is 1545 for each of these bars, so they stand on one baseline; 40,
    // the largest count, takes the height of 1100 and 10 a quarter of it.
    EXPECT_EQ(b[0].alto, 1270);
    EXPECT_EQ(b[1].alto, 995);
    EXPECT_EQ(b[2].alto, 445);
    for (size_t v = 3; v < 7; ++v)
        EXPECT_FALSE(b[v].visibile);
    // The seven slots count the values 0 to 6; the 7 falls outside and is left out.
    EXPECT_EQ(ContaValoriGrafico({0, 1, 1, 6, 7}), (std::array<int32_t, 7>{1, 2, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(DisegnaGrafico({}).at(0).visibile);
}

TEST(StatisticaColonna, KindOfEachColumn) {
    EXPECT_EQ(TipoDiColonna(0), TipoStatistica::Nessuna);
    EXPECT_EQ(TipoDiColonna(1), TipoStatistica::Numeri);
    EXPECT_EQ(TipoDiColonna(2), TipoStatistica::Valori);
    EXPECT_EQ(TipoDiColonna(51), TipoStatistica::Somme);
    EXPECT_EQ(TipoDiColonna(54), TipoStatistica::Somme);
    EXPECT_EQ(TipoDiColonna(6), TipoStatistica::Conteggi);
    EXPECT_EQ(TipoDiColonna(64), TipoStatistica::Conteggi);
}

} // namespace
} // namespace numelio
