/*
 * Checks the cost text made from a number of columns, a column price and the two SuperStar
 * settings. Both cost functions write to the same field of the state and must agree on each case.
 */
#include "common/Costo.h"

#include <gtest/gtest.h>

#include "common/StatoProgramma.h"

namespace numelio {
namespace {

struct CasoCosto {
    int64_t colonne;
    int64_t prezzo; // ten-thousandths
    int32_t superStar;
    int32_t quanti;
    const char* testo;
};

class CostoTest : public ::testing::TestWithParam<CasoCosto> {};

TEST_P(CostoTest, CostText) {
    const CasoCosto& c = GetParam();
    StatoProgramma stato;
    stato.PrezzoColonna = Currency::DaGrezzo(c.prezzo);
    stato.GiocaSuperStar = c.superStar;
    stato.QuantiSuperStar = c.quanti;
    CalcolaCosto(stato, c.colonne);
    EXPECT_EQ(stato.TestoCosto, c.testo);
    // Overwritten so that the second function cannot pass on the text left by the first.
    stato.TestoCosto = "stale";
    CalcolaCosto2(stato, c.colonne);
    EXPECT_EQ(stato.TestoCosto, c.testo);
}

// Extra decimals are cut, not rounded: 3 * 0,3333 = 0,9999 gives "0,99". Ten columns at 1,00 with
// superStar 2 cost 15,00 when quanti is 0 and 25,00 when it is 3. The ".05", "1500000000" and "-5"
// cases pin down texts without the usual format.
INSTANTIATE_TEST_SUITE_P(
    TabellaDeiCosti, CostoTest,
    ::testing::Values(CasoCosto{0, 5000, 1, 0, "0"}, CasoCosto{1, 5000, 1, 0, "0,50"},
                      CasoCosto{3, 5000, 1, 0, "1,50"}, CasoCosto{7, 10000, 1, 0, "7,00"},
                      CasoCosto{13983816, 5000, 1, 0, "6.991.908,00"},
                      CasoCosto{2000000, 5000, 1, 0, "1.000.000,00"},
                      CasoCosto{20000000, 5000, 1, 0, "10.000.000,00"},
                      CasoCosto{10, 10000, 2, 0, "15,00"}, CasoCosto{10, 10000, 2, 3, "25,00"},
                      CasoCosto{3, 3333, 1, 0, "0,99"}, CasoCosto{1, 500, 1, 0, ".05"},
                      CasoCosto{1, 1000, 1, 0, "0,10"},
                      CasoCosto{3000000, 5000000, 1, 0, "1500000000"},
                      CasoCosto{1, 123456, 1, 0, "12,34"},
                      CasoCosto{12345678, 1000, 1, 0, "1.234.567,80"},
                      CasoCosto{-5, 10000, 1, 0, "-5"}),
    [](const ::testing::TestParamInfo<CasoCosto>& info) {
        // Named by position, so a case inserted in the middle renames those after it.
        return "caso" + std::to_string(info.index);
    });

TEST(Costo, OverflowGivesAnEmptyText) {
    StatoProgramma stato;
    // The price itself fits, but a thousand times it passes the 64-bit limit in ten-thousandths.
    stato.PrezzoColonna = Currency::DaIntero(900000000000000);
    CalcolaCosto(stato, 1000);
    EXPECT_EQ(stato.TestoCosto, "");
}

} // namespace
} // namespace numelio
