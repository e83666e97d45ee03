/*
 * Checks the texts shown for the current system. FattoreRiduzione formats a ratio, and
 * AggiornaPronostico turns a StatoProgramma into labels, colours and a status text while also
 * writing counters and flags back into the state, so the tests look at both the returned texts and
 * the state after the call.
 */
#include "common/StatoProgramma.h"
#include "systems/StatoSistema.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(StatoSistema, ReductionFactorIsCutToTwoDecimals) {
    struct Caso {
        int64_t nonRidotte, finali;
        const char* testo;
    };
    // Digits past the second are dropped: 2999 / 1000 is 2.999 and gives 2,99. Blanks fill the
    // places of missing decimals.
    for (const Caso c :
         {Caso{12000, 500, "24,  "}, Caso{7000, 4, "1750  "}, Caso{1234, 100, "12,34"},
          Caso{2999, 1000, "2,99"}, Caso{3, 1, "3,  "}, Caso{12345, 100, "123,45"}})
        EXPECT_EQ(FattoreRiduzione(c.nonRidotte, c.finali), c.testo) << c.nonRidotte;
}

TEST(StatoSistema, ForecastCountersAndCells) {
    auto s = std::make_unique<StatoProgramma>();
    for (int n = 1; n <= 8; ++n)
        s->NumeriPronostico[n] = 1;
    s->NumeriPronostico[20] = s->NumeriPronostico[30] = 2;
    s->GiocaSuperStar = 0;
    const TestiPronostico t = AggiornaPronostico(*s);
    // Eight ones and two twos make 10 marked numbers, and 10 numbers form 210 columns of six.
    EXPECT_EQ(t.Labba[0], " 10");
    EXPECT_EQ(t.Labba[1], " 210");
    EXPECT_EQ(t.Labba[6], "2");
    EXPECT_EQ(t.Labba[7], "6");
    EXPECT_EQ(t.Labba[10], "6");
    EXPECT_EQ(s->NumeriFissi, 2);
    EXPECT_EQ(t.ColoreNumero[20], 14);
    EXPECT_EQ(t.ColoreNumero[3], 12);
    EXPECT_EQ(t.ColoreNumero[40], 0);
    EXPECT_FALSE(t.SuperStar);
    EXPECT_EQ(s->GiocaSuperStar, 1);
    EXPECT_FALSE(s->ColonneNonSalvate);
}

TEST(StatoSistema, GuaranteeAndOrthogonalLabels) {
    struct Caso {
        int32_t garanzia, ortogonale;
        const char* labba7;
        const char* labba10;
    };
    // With guarantee 0, label 7 shows the orthogonal mode: 9 and 14 here.
    for (const Caso c : {Caso{0, 9, " 9", "4"}, Caso{23, 0, "0", "6"}, Caso{4, 0, " 4", "6"},
                         Caso{20, 0, "6", "6"}, Caso{0, 14, " 14", "2"}}) {
        auto s = std::make_unique<StatoProgramma>();
        s->GaranziaSistema = c.garanzia;
        s->ModoOrtogonale = c.ortogonale;
        const TestiPronostico t = AggiornaPronostico(*s);
        EXPECT_EQ(t.Labba[7], c.labba7) << c.garanzia << " " << c.ortogonale;
        EXPECT_EQ(t.Labba[10], c.labba10);
    }
}

TEST(StatoSistema, StatusPanelFallsBackOnConditionedColumns) {
    auto s = std::make_unique<StatoProgramma>();
    s->ColonneCondizionate = 300;
    s->ColonneTotali = 300;
    TestiPronostico t = AggiornaPronostico(*s);
    EXPECT_EQ(t.Pannello4, "Colonne finali =  300");
    EXPECT_EQ(t.Labba[8], "0");
    EXPECT_TRUE(s->ColonneNonSalvate);
    // Final columns, once present, take precedence over the 300 conditioned ones, and 12000 / 500
    // gives the factor 24.
    s->ColonneFinali = 500;
    s->ColonneNonRidotte = 12000;
    t = AggiornaPronostico(*s);
    EXPECT_EQ(t.Pannello4, "Colonne finali =  500");
    EXPECT_EQ(t.Labba[8], "24,  ");
    EXPECT_EQ(t.Labba[9], " 12000");
}

} // namespace
} // namespace numelio
