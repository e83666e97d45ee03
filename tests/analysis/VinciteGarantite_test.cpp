// The guaranteed-wins table: the example of the seven columns of seven numbers, the
// capogiochi, the blocks of a small forecast, the class counts above 20,100 and random
// systems against the plain table.

#include "analysis/VinciteGarantite.h"
#include "analysis/CelleVincite.h"
#include "analysis/RiferimentiVincite.h"
#include "support/Pronostici.h"

#include <gtest/gtest.h>
#include <random>

namespace numelio {
namespace {

using test::Celle;
using test::Celle8;
using test::Colonna6;

// Flattens the columns into one run of bytes, six per column and in the given order, so each
// number must fit in a uint8_t.
IngressoGarantite Ingresso(const std::vector<Colonna6>& colonne, std::array<int32_t, 91> pronostico,
                           std::vector<int> capogiochi = {}) {
    IngressoGarantite in;
    for (const Colonna6& c : colonne)
        for (int x : c)
            in.colonne.push_back(static_cast<uint8_t>(x));
    in.pronostico = pronostico;
    in.capogiochi = std::move(capogiochi);
    return in;
}

// All the ways to take six numbers from 1..7, each column leaving out one: the first is 2 3 4 5 6
// 7, the last 1 2 3 4 5 6. Skipping exactly one of seven fills the six slots of `c`, in ascending
// order.
std::vector<Colonna6> SetteDiSette() {
    std::vector<Colonna6> v;
    for (int fuori = 1; fuori <= 7; ++fuori) {
        Colonna6 c;
        size_t i = 0;
        for (int x = 1; x <= 7; ++x)
            if (x != fuori) c[i++] = x;
        v.push_back(c);
    }
    return v;
}

TEST(VinciteGarantite, TheSevenColumnsOfSevenNumbers) {
    ControlloLavoro c;
    const EsitoGarantite e =
        CalcolaGarantite(Ingresso(SetteDiSette(), test::Pronostico({1, 2, 3, 4, 5, 6, 7})), c);
    ASSERT_TRUE(e.Completo());
    // Cells 1 to 5 count the columns with six, five, four, three and two hits. For any three
    // numbers, the 4 columns that leave out one of the other four hold all three, and the
    // remaining 3 hold two. Every choice in a block gives the same counts, so one row covers
    // 100,000 of them. Scores above the size of the choice stay blank.
    const std::vector<Celle8> atteso = {
        {"3", "", "", "", " 4", " 3", "100,000", ""},
        {"", "", "", "", "", "", "", "SEP"},
        {"4", "", "", " 3", " 4", " 0", "100,000", ""},
        {"", "", "", "", "", "", "", "SEP"},
        {"5", "", " 2", " 5", " 0", " 0", "100,000", ""},
        {"", "", "", "", "", "", "", "SEP"},
        {"Sei", " 1", " 6", " 0", " 0", " 0", "100,000", ""},
    };
    EXPECT_EQ(Celle(e.righe), atteso);
}

TEST(VinciteGarantite, RandomSystemsMatchThePlainTable) {
    // The fixed seed repeats the same systems on each run with a given standard library, so the
    // "prova" number in a failure leads back to its case.
    std::mt19937 g(11);
    for (int prova = 0; prova < 24; ++prova) {
        const int n = 10 + prova % 7;
        std::array<int32_t, 91> pronostico{};
        std::vector<int> numeri;
        for (int x = 2; static_cast<int>(numeri.size()) < n; x += 2) {
            // In every fifth trial the first two numbers carry mark 2 instead of 1. The plain
            // table gets just the numbers, so both marks must count as being in the forecast.
            pronostico[static_cast<size_t>(x)] = prova % 5 == 0 && numeri.size() < 2 ? 2 : 1;
            numeri.push_back(x);
        }
        std::vector<Colonna6> colonne;
        // The forecast is the even numbers up to 2n, while columns draw from 1 to 2n + 3. With n =
        // 10 that is 1 to 23, so columns also hold numbers outside the forecast.
        std::uniform_int_distribution<int> d(1, numeri.back() + 3);
        const int quante = 5 + prova * 3;
        // Half the systems share capogiochi: numeri[1] and numeri[4] in every column, and for
        // a few a capogioco outside the forecast (an odd number).
        std::vector<int> capogiochi;
        if (prova % 2 == 1) capogiochi = {numeri[1], numeri[4]};
        if (prova % 6 == 3) capogiochi = {numeri[1], numeri[4], 1};
        // The later assignment wins: trial 21 meets all three conditions and ends with six. Six
        // capogiochi fill a column whole, so nothing is drawn and all the columns are equal.
        if (prova % 8 == 5) capogiochi = {numeri[0], numeri[1], numeri[2], numeri[3], numeri[4], numeri[5]};
        while (static_cast<int>(colonne.size()) < quante) {
            std::vector<int> c(capogiochi.begin(), capogiochi.end());
            while (c.size() < 6) {
                const int x = d(g);
                if (std::find(c.begin(), c.end(), x) == c.end()) c.push_back(x);
            }
            std::sort(c.begin(), c.end());
            colonne.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
        }
        colonne.push_back(colonne.back()); // a duplicate
        // The extra 1 was put last, as in 4 10 1; sorting gives both calculations 1 4 10.
        std::sort(capogiochi.begin(), capogiochi.end());
        ControlloLavoro c;
        const EsitoGarantite e = CalcolaGarantite(Ingresso(colonne, pronostico, capogiochi), c);
        ASSERT_TRUE(e.Completo());
        // The blocks are joined in the order 3, 4, 5, 6 with nothing added between them, so the
        // separators have to come from the plain table itself.
        std::vector<Celle8> piane;
        for (int k = 3; k <= 6; ++k)
            for (const Celle8& r : test::GarantitePiane(colonne, numeri, capogiochi, k))
                piane.push_back(r);
        ASSERT_EQ(Celle(e.righe), piane) << "prova " << prova;
    }
}

TEST(VinciteGarantite, SixCapogiochiExamineOnlyTheirOwnChoices) {
    // Every column holds 1..6; the option takes the choices of the first 3, 4, 5 and 6 of them,
    // which every column holds whole.
    std::vector<Colonna6> colonne(4, {1, 2, 3, 4, 5, 6});
    ControlloLavoro c;
    const EsitoGarantite e = CalcolaGarantite(
        Ingresso(colonne, test::Pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), {1, 2, 3, 4, 5, 6}), c);
    // Without the option a choice such as 7 8 9 would meet no column and add further rows; with it
    // each block has a single choice, found in all 4 columns.
    const std::vector<Celle8> atteso = {
        {"3", "", "", "", " 4", " 0", "100,000", ""},
        {"", "", "", "", "", "", "", "SEP"},
        {"4", "", "", " 4", " 0", " 0", "100,000", ""},
        {"", "", "", "", "", "", "", "SEP"},
        {"5", "", " 4", " 0", " 0", " 0", "100,000", ""},
        {"", "", "", "", "", "", "", "SEP"},
        {"Sei", " 4", " 0", " 0", " 0", " 0", "100,000", ""},
    };
    EXPECT_EQ(Celle(e.righe), atteso);
}

TEST(VinciteGarantite, AForecastSmallerThanTheBlockLeavesItsSeparatorAlone) {
    ControlloLavoro c;
    const EsitoGarantite e =
        CalcolaGarantite(Ingresso({{1, 2, 3, 4, 5, 6}}, test::Pronostico({1, 2, 3, 4})), c);
    ASSERT_TRUE(e.Completo());
    // Four numbers allow no choice of five or six. The block of five still leaves its separator,
    // hence two in a row, while the block of six has none to leave.
    const std::vector<Celle8> atteso = {
        {"3", "", "", "", " 1", " 0", "100,000", ""},
        {"", "", "", "", "", "", "", "SEP"},
        {"4", "", "", " 1", " 0", " 0", "100,000", ""},
        {"", "", "", "", "", "", "", "SEP"},
        {"", "", "", "", "", "", "", "SEP"},
    };
    EXPECT_EQ(Celle(e.righe), atteso);
}

TEST(VinciteGarantite, CountsAboveTwentyThousandKeepTheirRange) {
    // 20,101 columns 1..6 and 20,110 columns 1..5 7: the choices of six that hold a whole
    // column see 20,101 or 20,110 sixes.
    std::vector<Colonna6> colonne(20101, {1, 2, 3, 4, 5, 6});
    colonne.insert(colonne.end(), 20110, {1, 2, 3, 4, 5, 7});
    ControlloLavoro c;
    const EsitoGarantite e =
        CalcolaGarantite(Ingresso(colonne, test::Pronostico({1, 2, 3, 4, 5, 6, 7})), c);
    ASSERT_TRUE(e.Completo());
    // The last row belongs to the five choices that hold no whole column, such as 2 to 7, so the
    // row with sixes is the one before it.
    const RigaVincite& sei = e.righe[e.righe.size() - 2];
    EXPECT_EQ(sei.celle[0], "Sei");
    EXPECT_EQ(sei.celle[1], " 20101-20110");
    // The two choices mirror each other: 1..6 sees 20,101 sixes and 20,110 fives, 1..5 7 the
    // reverse. Both cells therefore show the same range.
    EXPECT_EQ(sei.celle[2], " 20101-20110");
}

TEST(VinciteGarantite, AStoppedTableHasNoBlock) {
    std::vector<Colonna6> colonne = SetteDiSette();
    ControlloLavoro c;
    // Stopped before the calculation starts: the result must say so and carry no partial rows.
    c.Ferma();
    const EsitoGarantite e =
        CalcolaGarantite(Ingresso(colonne, test::Pronostico({1, 2, 3, 4, 5, 6, 7})), c);
    EXPECT_TRUE(e.fermato);
    EXPECT_FALSE(e.Completo());
    EXPECT_TRUE(e.righe.empty());
}

} // namespace
} // namespace numelio
