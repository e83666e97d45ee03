/*
 * Checks the fixed-point money type, a 64-bit count of ten-thousandths, and the rounding helpers.
 * Operations that can leave the range return an empty optional instead of a wrapped number, so
 * callers must test the result before using it.
 */
#include "common/Currency.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "common/Arrotondamenti.h"

namespace numelio {
namespace {

TEST(Currency, ConversionRoundsHalfToEvenAtTheFourthDecimal) {
    // 1/32 and 3/32 are exact in binary: 312.5 and 937.5 ten-thousandths.
    EXPECT_EQ(Currency::DaDouble(0.03125)->Grezzo(), 312);
    // 937.5 goes up to the even 938, while 312.5 above goes down to the even 312.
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

// The plain text uses a point, drops trailing zeros and writes no 0 before the point: 7500 gives
// ".75".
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
    // The double nearest to 2.675 lies slightly below it, yet the result must be 2.68.
    EXPECT_DOUBLE_EQ(ArrotondaVia(2.675, 2), 2.68);
    // For negative values the two differ: Int goes down to -3, Fix cuts towards zero to -2.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(CLng(0.4), 0);
    EXPECT_EQ(CLng(1.5), 2);
    EXPECT_DOUBLE_EQ(ArrotondaPariDecimali(0.125, 2), 0.12);
}

// The 64-bit range is lopsided: -2^63 is a valid value, but 2^63 is one past the largest and gives
// no result.
TEST(Arrotondamenti, WholeNumbersOnlyWhereA64BitValueExists) {
    struct Caso {
        double x;
        std::optional<int64_t> atteso;
    } casi[] = {
        {2.5, 2},
        {-3.5, -4},
        {9007199254740992.0, int64_t{9007199254740992}},
        {-9223372036854775808.0, INT64_MIN},
        {9223372036854775808.0, std::nullopt}, // 2^63
        {1e99, std::nullopt},
        {-1e99, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : casi) EXPECT_EQ(InteroArrotondato(c.x), c.atteso) << c.x;
    // CLng has no way to report failure: it stops at the 32-bit limits and turns a NaN into 0.
    EXPECT_EQ(CLng(1e99), INT32_MAX);
    EXPECT_EQ(CLng(-1e99), INT32_MIN);
    EXPECT_EQ(CLng(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
} // namespace numelio
