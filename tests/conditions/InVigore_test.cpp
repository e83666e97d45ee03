/*
 * Checks when a condition slot counts as in force, which takes a switch cell equal to 1 together
 * with a counting value, or a count of sets, behind that slot. The fixture's tests write cells
 * straight into its tables and ask again after each step, so a later check rests on the cells set
 * before it. The last two tests need no tables: they fix the list and code a slot maps to and the
 * name it shows.
 */
#include "conditions/InVigore.h"
#include "conditions/NomiCondizioni.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// GoogleTest builds a new fixture for each test, so cells written in one test do not carry over to
// the next.
class InVigoreTest : public ::testing::Test {
protected:
    TabelleCondizioni t;
    void SetUp() override { t.ImpostaSchemiIniziali(); }
    bool In(int slot) const { return SlotInVigore(t, slot, 49); }
};

TEST_F(InVigoreTest, NeedsBothTheSlotAndAValue) {
    t.AttivazioneCondiz[111] = 1;
    EXPECT_FALSE(In(111)); // switched on, empty table
    t.ValoriSomma[1][150] = 1;
    EXPECT_TRUE(In(111));
    t.AttivazioneCondiz[111] = 2; // only 1 switches a slot on
    EXPECT_FALSE(In(111));
    t.AttivazioneCondiz[111] = 0;
    EXPECT_FALSE(In(111)); // values with the slot off
}

// Cell 0 is tried on three kinds of table. Slot 115 ignores it, while slots 119 and 145, each
// reading row 1 of its table, accept it. The 2 in the last one shows that a recovery counts as
// much as a 1.
TEST_F(InVigoreTest, ValueZeroCountsForBoxesAndPairDistancesButNotForDistances) {
    t.AttivazioneCondiz[115] = 1;
    t.ValoriDistanza[1][0] = 1;
    EXPECT_FALSE(In(115));
    t.AttivazioneCondiz[119] = 1;
    t.ValoriCasella[1][0] = 1;
    EXPECT_TRUE(In(119));
    t.AttivazioneCondiz[145] = 1;
    t.ValoriDistTraNumeri[1][0] = 2;
    EXPECT_TRUE(In(145));
}

// Cells 44 and 45 for slot 108 and cell 10 for slot 88 exist in the arrays but lie past the values
// that count. Rows 8 and 9 of the remainders likewise belong to none of the slots 100 to 107.
TEST_F(InVigoreTest, CellsOutsideTheRangeNeverCount) {
    t.AttivazioneCondiz[108] = 1;
    t.ValoriDiffSomme[0][44] = 1;
    t.ValoriDiffSomme[0][45] = 1;
    EXPECT_FALSE(In(108));
    t.AttivazioneCondiz[88] = 1;
    t.ValoriCifraPosizione[0][10] = 1;
    EXPECT_FALSE(In(88));
    t.ValoriResti[8][0] = 1;
    t.ValoriResti[9][0] = 1;
    for (int s = 100; s <= 107; ++s) {
        t.AttivazioneCondiz[s] = 1;
        EXPECT_FALSE(In(s));
    }
    // The loop left slot 107 switched on, so this cell alone decides: row 7 is its row, and 10
    // still counts there.
    t.ValoriResti[7][10] = 1;
    EXPECT_TRUE(In(107));
}

// Rounding depends on the column: 0.4 becomes 0 in columns 2 and 6, but counts as it is in columns
// 4 and 8.
TEST_F(InVigoreTest, VariousDelaysNeedAMaximum) {
    t.AttivazioneCondiz[78] = 1;
    t.IntervalliRitardiVari[0][1] = Currency::DaIntero(5);
    t.IntervalliRitardiVari[0][3] = Currency::DaIntero(5);
    EXPECT_FALSE(In(78)); // minima only
    t.IntervalliRitardiVari[2][2] = *Currency::DaDouble(0.4);
    t.IntervalliRitardiVari[2][6] = *Currency::DaDouble(0.4);
    EXPECT_FALSE(In(78)); // 0.4 rounds to 0 in columns 2 and 6
    t.IntervalliRitardiVari[5][8] = *Currency::DaDouble(0.4);
    EXPECT_TRUE(In(78));
    // Column 8 is emptied so that column 4 alone has to put the slot in force.
    t.IntervalliRitardiVari[5][8] = Currency{};
    t.IntervalliRitardiVari[3][4] = *Currency::DaDouble(0.4);
    EXPECT_TRUE(In(78));
}

TEST_F(InVigoreTest, PairDelaysAmbataAndPicchetto) {
    t.AttivazioneCondiz[142] = 1;
    t.IntervalliAmbo[3][1] = 10;
    EXPECT_FALSE(In(142));
    // A negative maximum counts here, whereas slot 141 below turns -1 down and accepts 1.
    t.IntervalliAmbo[3][2] = -1;
    EXPECT_TRUE(In(142));
    t.IntervalliAmbo[3][2] = 0;
    t.IntervalliAmbo[15][8] = 4;
    EXPECT_TRUE(In(142));

    t.AttivazioneCondiz[141] = 1;
    t.ValoriAmbata[300] = -1;
    EXPECT_FALSE(In(141));
    t.ValoriAmbata[300] = 1;
    EXPECT_TRUE(In(141));

    t.AttivazioneCondiz[143] = 1;
    EXPECT_FALSE(In(143));
    // Slot 143 goes by the number of sets alone; no numbers or ranges are written here.
    t.NumFiltriPicchetto = 1;
    EXPECT_TRUE(In(143));
}

TEST_F(InVigoreTest, ParityPatternsAreInForceAsAFamily) {
    t.AttivazioneCondiz[53] = 1;
    EXPECT_FALSE(In(53));
    t.ValoriConteggio[60][2] = 1; // a value in any one row puts the family in force
    EXPECT_TRUE(In(53));
    EXPECT_FALSE(In(54)); // but each pattern is tested only while its slot is on
}

TEST_F(InVigoreTest, CountCodesWithoutATestAreNeverInForce) {
    for (int c = 42; c <= 44; ++c) {
        t.AttivazioneCondiz[c] = 1;
        t.ValoriConteggio[c][3] = 1;
        EXPECT_FALSE(In(c));
        EXPECT_FALSE(CodiceDelloSlot(c).has_value());
    }
    t.AttivazioneCondiz[64] = 1;
    t.ValoriConteggio[64][0] = 2;
    EXPECT_TRUE(In(64));
}

TEST_F(InVigoreTest, EverySlotIsLookedAtForAnyCondition) {
    EXPECT_FALSE(QualcheCondizioneInVigore(t, 49));
    // The search has to reach slot 159, whose row is 159 - 144 = 15.
    t.AttivazioneCondiz[159] = 1;
    t.ValoriDistTraNumeri[15][20] = 1;
    EXPECT_TRUE(QualcheCondizioneInVigore(t, 49));
}

TEST(CodiceDelloSlot, ListsAndCodes) {
    struct {
        int slot;
        ListaTest lista;
        int codice;
    } casi[] = {{0, ListaTest::Valori, 2},       {55, ListaTest::Valori, 3},
                {1, ListaTest::Conteggio, 1},    {64, ListaTest::Conteggio, 64},
                {100, ListaTest::Conteggio, 51}, {107, ListaTest::Conteggio, 58},
                {88, ListaTest::Conteggio, 88},  {79, ListaTest::Conteggio, 79},
                {111, ListaTest::Valori, 4},     {114, ListaTest::Valori, 7},
                {115, ListaTest::Valori, 8},     {124, ListaTest::Valori, 17},
                {125, ListaTest::Valori, 18},    {130, ListaTest::Valori, 23},
                {110, ListaTest::Valori, 24},    {131, ListaTest::Valori, 25},
                {140, ListaTest::Valori, 34},    {108, ListaTest::Valori, 35},
                {109, ListaTest::Valori, 36},    {145, ListaTest::Valori, 37},
                {159, ListaTest::Valori, 51}};
    // Within a block of slots the code is the slot plus a fixed shift: 100 to 107 give 51 to 58
    // (minus 49), 111 to 130 give 4 to 23 (minus 107), 145 to 159 give 37 to 51 (minus 108). Slots
    // 108 to 110 break the sequence, so they have cases of their own.
    for (const auto& c : casi) {
        const auto codice = CodiceDelloSlot(c.slot);
        ASSERT_TRUE(codice.has_value()) << c.slot;
        EXPECT_EQ(codice->lista, c.lista) << c.slot;
        EXPECT_EQ(codice->codice, c.codice) << c.slot;
    }
    for (int slot : {65, 77, 80, 87, 144, 160, 200})
        EXPECT_FALSE(CodiceDelloSlot(slot).has_value());
}

// Names are compared to the last space. Position slots go in twos, so 99 is (99 - 89) / 2 + 1 =
// position 6. Pair slots start at 145 with 1 2; five pairs begin with 1, which makes 150 the pair
// 2 3. A slot without a name gives an empty string, not a null pointer.
TEST(NomeCondizione, SlotNames) {
    EXPECT_STREQ(NomeCondizione(8), "Consecutivi 2  P.n ");
    EXPECT_STREQ(NomeCondizione(23), " 1 ) Sequele Pari Dispari");
    EXPECT_STREQ(NomeCondizione(33), " 11) Sequele Pari Dispari");
    EXPECT_STREQ(NomeCondizione(61), " 11) Pari Dispari");
    EXPECT_STREQ(NomeCondizione(89), "Posizione 1° Unita");
    EXPECT_STREQ(NomeCondizione(99), "Posizione 6° Unita");
    EXPECT_STREQ(NomeCondizione(119), " 1° Casella");
    EXPECT_STREQ(NomeCondizione(150), "Dist. Tra Numeri 2 3");
    EXPECT_STREQ(NomeCondizione(159), "Dist. Tra Numeri 5 6");
    EXPECT_STREQ(NomeCondizione(43), "");
    EXPECT_STREQ(NomeCondizione(201), "");
}

} // namespace
} // namespace numelio
