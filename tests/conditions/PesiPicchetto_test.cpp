/*
 * Checks the weights given to the numbers: how typed text is tidied and stored, where each number
 * sits in the grid, how weights are generated from past draws, and how weight tables are
 * compacted. Weights are stored as whole hundredths and shown with a decimal comma and at most two
 * decimals, cut and not rounded. Generated weights are texts with number n at index n - 1.
 * Compaction returns a map from old to new table numbers, which must then be applied to the sets
 * that refer to the tables.
 */
#include "conditions/PesiPicchetto.h"

#include "common/CartellaProgramma.h"
#include "forecast/StatistichePronostico.h"
#include "support/CartellaTemporanea.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace numelio {
namespace {

// Leading zeros and spaces go, a point becomes a comma, and decimals after the second are cut:
// 142.857 gives 142,85, not 142,86. A trailing comma as in "5," is kept, and text with no digits
// gives 0.
TEST(PesiPicchetto, FormattaPeso) {
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"0012,3456", "12,34"}, {"0.5", "0,5"}, {"000", "0"},     {"100", "100"},
        {"", "0"},              {"  7  ", "7"}, {",5", "0,5"},    {"12.345", "12,34"},
        {"5,", "5,"},           {"8,13", "8,13"}, {"142.857", "142,85"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FormattaPeso(c.testo), c.atteso) << '"' << c.testo << '"';
}

// The cell text and the stored hundredths come from the same input: 12.345 shows 12,34 and stores
// 1234. Whole parts that are too large become 9999, as 10001 does, while 10000,5 is kept. "5,"
// keeps its comma in the cell yet stores 500.
TEST(PesiPicchetto, TypedValuesAndWhatTheyStore) {
    const struct {
        const char* testo;
        const char* cella;
        int32_t centesimi;
    } casi[] = {
        {"007", "7", 700},          {",5", "0,5", 50},           {"12.345", "12,34", 1234},
        {"12345678", "9999", 999900}, {"10000,5", "10000,5", 1000050}, {"10001", "9999", 999900},
        {"", "0", 0},               {"0,00", "0", 0},            {"8,13", "8,13", 813},
        {"5,", "5,", 500},
    };
    for (const auto& c : casi) {
        const ValorePeso v = ValoreDigitato(c.testo);
        EXPECT_EQ(v.testo, c.cella) << '"' << c.testo << '"';
        EXPECT_EQ(v.centesimi, c.centesimi) << '"' << c.testo << '"';
    }
}

TEST(PesiPicchetto, WeightTexts) {
    const struct {
        int64_t centesimi;
        const char* testo;
    } casi[] = {{813, "8,13"}, {1250, "12,5"}, {50, "0,5"}, {0, "0"}, {300, "3"}, {1000050, "10000,5"}};
    // Checked in both directions, so the two functions stay inverses. Trailing zeros are dropped
    // in the text, 1250 giving 12,5, and a single decimal has to be read back as tens of
    // hundredths.
    for (const auto& c : casi) {
        EXPECT_EQ(TestoPeso(c.centesimi), c.testo) << c.centesimi;
        EXPECT_EQ(CentesimiDelTesto(c.testo), c.centesimi) << c.testo;
    }
}

// Numbers run down in tens, with a column of labels before each column of weights: n is at row (n
// - 1) % 10 and column 2 * ((n - 1) / 10) + 1. So 25 is at row 4, column 5. The cell at row 9,
// column 9 would be 50, beyond the 49 numbers, and gives 0.
TEST(PesiPicchetto, GridCells) {
    EXPECT_EQ(CellaDelPeso(1).riga, 0);
    EXPECT_EQ(CellaDelPeso(1).colonna, 1);
    EXPECT_EQ(CellaDelPeso(20).riga, 9);
    EXPECT_EQ(CellaDelPeso(20).colonna, 3);
    EXPECT_EQ(CellaDelPeso(49).riga, 8);
    EXPECT_EQ(CellaDelPeso(49).colonna, 9);
    EXPECT_EQ(NumeroDellaCellaPeso(8, 9, 49), 49);
    EXPECT_EQ(NumeroDellaCellaPeso(9, 9, 49), 0); // the blank cell
    EXPECT_EQ(NumeroDellaCellaPeso(3, 2, 49), 0); // a label
    EXPECT_EQ(NumeroDellaCellaPeso(4, 5, 49), 25);
}

TEST(PesiPicchetto, GenerationFromADrawList) {
    // Four draws; number 1 comes out in the first and the last, number 2 in the second only,
    // number 49 never.
    const std::vector<std::array<int32_t, 6>> estrazioni = {
        {1, 3, 5, 7, 9, 11}, {2, 3, 5, 7, 9, 11}, {4, 6, 8, 10, 12, 14}, {1, 6, 8, 10, 12, 14}};
    auto testi = [&](ModoGenerazione m) { return GeneraPicchetto(estrazioni, 4, 49, m); };
    EXPECT_EQ(testi(ModoGenerazione::Usciti)[0], "2");
    EXPECT_EQ(testi(ModoGenerazione::Usciti)[48], "0");
    // The delay is the number of draws since the last appearance: 0 for number 1, drawn last, and
    // 4 - 2 = 2 for number 2. A number never drawn gets the full count of 4.
    EXPECT_EQ(testi(ModoGenerazione::Ritardo)[0], "0");
    EXPECT_EQ(testi(ModoGenerazione::Ritardo)[1], "2");
    EXPECT_EQ(testi(ModoGenerazione::Ritardo)[48], "4");
    // The absence before the first appearance counts; the current one does not.
    EXPECT_EQ(testi(ModoGenerazione::RitardoMassimo)[0], "2");
    EXPECT_EQ(testi(ModoGenerazione::RitardoMassimo)[1], "1");
    EXPECT_EQ(testi(ModoGenerazione::RitardoMassimo)[48], "0");
    // Frequenza is draws per appearance, 4 / 2 = 2 for number 1. A number that never came out
    // gives 0, as there is nothing to divide by.
    EXPECT_EQ(testi(ModoGenerazione::Frequenza)[0], "2");
    EXPECT_EQ(testi(ModoGenerazione::Frequenza)[48], "0");
    EXPECT_EQ(testi(ModoGenerazione::Ciclo)[1], "0,5"); // delay 2 over a mean interval of 4
    EXPECT_EQ(testi(ModoGenerazione::Ciclo)[48], "0");
    // With no draws in play every statistic is 0.
    for (ModoGenerazione m : {ModoGenerazione::Usciti, ModoGenerazione::Frequenza,
                              ModoGenerazione::Ritardo, ModoGenerazione::RitardoMassimo,
                              ModoGenerazione::Ciclo})
        EXPECT_EQ(GeneraPicchetto({}, 0, 49, m)[10], "0");
}

TEST(PesiPicchetto, FrequencyOfSevenAppearancesInAThousandDraws) {
    // No draw contains number 1 until the loop puts it in seven of them, at indexes 0, 100 and so
    // on up to 600. 1000 / 7 is 142.857..., cut to 142,85.
    std::vector<std::array<int32_t, 6>> estrazioni(1000, {2, 3, 4, 5, 6, 7});
    for (int k = 0; k < 7; ++k)
        estrazioni[static_cast<size_t>(k * 100)][0] = 1;
    EXPECT_EQ(GeneraPicchetto(estrazioni, 1000, 49, ModoGenerazione::Frequenza)[0], "142,85");
}

TEST(PesiPicchetto, GenerationOverARealArchive) {
    test::CartellaTemporanea d;
    std::filesystem::create_directories(d / "vosk");
    std::filesystem::copy_file(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna",
                               d / "vosk/archivio2.cna");
    const CartellaProgramma cartella(d.Percorso());
    const std::vector<NumeriEstrazione> estrazioni = NumeriEstrazioniInGioco(cartella);
    // An ASSERT, because the loops below index the list up to N and would read past the end of a
    // shorter one.
    ASSERT_EQ(estrazioni.size(), 7007u);
    const int64_t N = 7007;
    const auto usciti = GeneraPicchetto(estrazioni, N, 49, ModoGenerazione::Usciti);
    const auto ritardo = GeneraPicchetto(estrazioni, N, 49, ModoGenerazione::Ritardo);
    const auto massimo = GeneraPicchetto(estrazioni, N, 49, ModoGenerazione::RitardoMassimo);
    // Counted again here, draw by draw, for a few numbers.
    for (int n : {1, 17, 33, 49}) {
        // Draws are counted from 1, so a start of 0 for prima makes the absence before the first
        // appearance count: a number first seen in draw 3 gives 3 - 0 - 1 = 2. The absence after
        // the last appearance never enters piuLunga, and N - ultima gives it as the delay.
        int64_t u = 0, ultima = 0, prima = 0, piuLunga = 0;
        for (int64_t k = 1; k <= N; ++k) {
            bool dentro = false;
            for (int32_t x : estrazioni[static_cast<size_t>(k - 1)])
                dentro = dentro || x == n;
            if (!dentro) continue;
            ++u;
            piuLunga = std::max(piuLunga, k - prima - 1);
            prima = k;
            ultima = k;
        }
        EXPECT_EQ(usciti[static_cast<size_t>(n - 1)], std::to_string(u)) << n;
        EXPECT_EQ(ritardo[static_cast<size_t>(n - 1)], std::to_string(N - ultima)) << n;
        EXPECT_EQ(massimo[static_cast<size_t>(n - 1)], std::to_string(piuLunga)) << n;
    }
}

TEST(PesiPicchetto, CompactionAndTheSetsThatFollowTheirTables) {
    TabellePesi pesi{};
    pesi[1][5] = 100;
    pesi[3][7] = 200; // table 2 empty
    std::array<uint8_t, 51> tabelle{};
    tabelle[1] = 3; // set 1 weighs with table 3
    tabelle[2] = 1;
    tabelle[3] = 0; // plain sum
    // Table 3 moves into the empty place 2, and the returned map records it. Without the
    // renumbering that follows, set 1 would still point at table 3, now empty. The 0 of set 3 is
    // no table and must stay 0.
    const auto nuovo = CompattaPicchetti(pesi, 49);
    RinumeraTabelle(tabelle, 3, nuovo);
    EXPECT_EQ(pesi[2][7], 200);
    EXPECT_TRUE(TabellaPesiVuota(pesi, 3, 49));
    EXPECT_EQ(tabelle[1], 2);
    EXPECT_EQ(tabelle[2], 1);
    EXPECT_EQ(tabelle[3], 0);

    // Only table 8 in use: six passes leave it as table 2.
    TabellePesi otto{};
    otto[8][1] = 5;
    // The table stops at place 2 and not at 1, and the map has to give the final place, not one of
    // the places passed on the way.
    const auto n8 = CompattaPicchetti(otto, 49);
    EXPECT_EQ(otto[2][1], 5);
    EXPECT_EQ(n8[8], 2);
}

} // namespace
} // namespace numelio
