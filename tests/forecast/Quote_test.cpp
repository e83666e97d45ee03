/*
 * Checks the price of one share of a system and the cost of the system itself, which depends on
 * the column count in force.
 */
#include "common/StatoProgramma.h"
#include "forecast/Quote.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(Quote, ShareTexts) {
    const struct {
        int64_t costo;
        int64_t quote;
        const char* testo;
    } casi[] = {{12, 5, "2,4"}, {12, 1, "12"},  {8, 3, "2,66"},  {100, 3, "33,33"},
                {1, 3, ",33"},  {10, 4, "2,5"}, {7, 9999, ",00"}};
    // Decimals are cut, not rounded: 8 / 3 gives 2,66. Below one there is no leading zero, as in
    // ,33.
    for (const auto& c : casi)
        EXPECT_EQ(TestoQuota(Currency::DaIntero(c.costo), c.quote).value_or("?"), c.testo)
            << c.costo << "/" << c.quote;
}

TEST(Quote, NothingShownAtPriceZeroOrZeroShares) {
    EXPECT_FALSE(TestoQuota(Currency{}, 3).has_value());
    EXPECT_FALSE(TestoQuota(Currency::DaIntero(8), 0).has_value());
}

TEST(Quote, TheCountPaidFor) {
    StatoProgramma stato;
    stato.PrezzoColonna = *Currency::DaDouble(0.5);
    // 24 columns is no forecast size; C(6,6)..: use the conditioned and final counts.
    EXPECT_EQ(CostoSistema(stato, 10), *Currency::DaDouble(105)); // 210 columns
    stato.ColonneCondizionate = 24;
    EXPECT_EQ(CostoSistema(stato, 10), Currency::DaIntero(12));
    EXPECT_EQ(stato.TestoCosto, "12,00");
    stato.ColonneCondizionate = 500;
    stato.ColonneFinali = 40;
    // The final count goes before the conditioned one: 40 columns at 0.5, not 500.
    EXPECT_EQ(CostoSistema(stato, 10), Currency::DaIntero(20));
    EXPECT_EQ(stato.TestoCosto, "20,00");
}

} // namespace
} // namespace numelio
