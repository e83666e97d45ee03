#include "common/Currency.h"

#include <gtest/gtest.h>

#include "common/Arrotondamenti.h"

namespace numelio {
namespace {

TEST(Currency, ConversionRoundsHalfToEvenAtTheFourthDecimal) {
    // 1/32 and 3/32 are exact in binary: 312.5 and 937.5 ten-thousandths.
    EXPECT_EQ(Currency::DaDouble(0.03125)->Grezzo(), 312);
    EXPECT_EQ(Currency::DaDouble(0.09375)->Grezzo(), 938);
    EXPECT_EQ(Currency::DaDouble(-0.03125)->Grezzo(), -312);
    EXPECT_EQ(Currency::DaDouble(1.23456)->Grezzo(), 12346);
    EXPECT_FALSE(Currency::DaDouble(1e300).has_value());
}

TEST(Currency, ProductsRoundAndOverflowIsReported) {
    const Currency terzo = Currency::DaGrezzo(3333);
    EXPECT_EQ(terzo.PerIntero(3)->Grezzo(), 9999);
    EXPECT_EQ(Currency::DaGrezzo(5).Prodotto(Currency::DaGrezzo(5000))->Grezzo(), 2); // 2.5 -> 2
    EXPECT_EQ(Currency::DaGrezzo(7).Prodotto(Currency::DaGrezzo(5000))->Grezzo(), 4); // 3.5 -> 4
    EXPECT_FALSE(Currency::DaIntero(900000000000000).PerIntero(100).has_value());
}

TEST(Currency, NumberText) {
    struct {
        int64_t grezzo;
        const char* testo;
    } casi[] = {{0, "0"}, {12345000, "1234.5"}, {120000, "12"}, {7500, ".75"},
                {-7500, "-.75"}, {500, ".05"}, {123456, "12.3456"}};
    for (const auto& c : casi) EXPECT_EQ(Currency::DaGrezzo(c.grezzo).TestoNumero(), c.testo);
}

TEST(Arrotondamenti, TheThreeRoundings) {
    EXPECT_EQ(ArrotondaPari(2.5), 2);
    EXPECT_EQ(ArrotondaPari(3.5), 4);
    EXPECT_EQ(ArrotondaPari(-2.5), -2);
    EXPECT_EQ(ArrotondaVia(2.5), 3);
    EXPECT_EQ(ArrotondaVia(-2.5), -3);
    EXPECT_DOUBLE_EQ(ArrotondaVia(2.675, 2), 2.68);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(CLng(0.4), 0);
    EXPECT_EQ(CLng(1.5), 2);
    EXPECT_DOUBLE_EQ(ArrotondaPariDecimali(0.125, 2), 0.12);
}

} // namespace
} // namespace numelio
