/*
 * Checks the arithmetic that turns user units, millimetres, points and twips into device pixels,
 * each result against a number worked out by hand.
 */
#include "print/GeometriaStampa.h"

#include <gtest/gtest.h>

using namespace numelio;

namespace {

TEST(GeometriaStampa, MulDivRoundsHalvesAwayFromZero) {
    // 14 * 600 / 72 is 116.67, so 117; -1 * 3 / 2 is -1.5, so -2. A zero divisor gives -1.
    const struct {
        int32_t a, b, c, atteso;
    } casi[] = {{14, 600, 72, 117}, {14, 96, 72, 19}, {1, 3, 2, 2}, {-1, 3, 2, -2}, {5, 5, 0, -1}};
    for (auto c : casi)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.atteso) << c.a << " " << c.b << " " << c.c;
}

TEST(GeometriaStampa, UserAxis) {
    AsseScala a;
    EXPECT_TRUE(ImpostaAsse(a, 4800, 0, 20000));
    EXPECT_EQ(a.ADispositivo(10000), 2400);
    EXPECT_EQ(a.ADispositivo(20000), 4800);
    EXPECT_EQ(a.AUtente(2400), 10000);
    EXPECT_TRUE(ImpostaAsse(a, 100, 10, 60)); // two pixels a unit from 10 on
    EXPECT_EQ(a.ADispositivo(10), 0);
    EXPECT_EQ(a.ADispositivo(35), 50);
    const AsseScala prima = a;
    // An empty range and a span of 60000 are both refused, and the axis keeps its earlier factor.
    EXPECT_FALSE(ImpostaAsse(a, 100, 5, 5));
    EXPECT_FALSE(ImpostaAsse(a, 100, -30000, 30000));
    EXPECT_EQ(a.fattore, prima.fattore);
}

TEST(GeometriaStampa, Units) {
    EXPECT_DOUBLE_EQ(PixelDaMm(25.4, 600), 600);
    EXPECT_DOUBLE_EQ(MmDaPunti(72), 25.4);
    EXPECT_DOUBLE_EQ(TwipDaMm(25.4), 1440);
    EXPECT_DOUBLE_EQ(PixelSchermo(25.4, 96, 50), 48);
    // 210 mm at 600 dots an inch is 4960.6 pixels, rounded to 4961.
    const FattiStampante a4 = FattiA4(600);
    EXPECT_EQ(a4.larghezzaPx, 4961);
    EXPECT_EQ(a4.altezzaPx, 7016);
    EXPECT_NEAR(a4.XCarta(600), 25.4, 1e-4);
}

} // namespace
