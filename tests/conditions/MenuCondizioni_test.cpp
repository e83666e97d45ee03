/*
 * Checks what a right click on a cell of the conditions grid offers and what choosing it changes.
 * TastoDestro reads the tables of StatoProgramma for a cell given as column and row, and answers
 * with no action, a menu or a flip; ScegliVoce and EseguiInversione then carry the answer out on
 * the activation flags. The tests fill the tables first, then ask, and ask again after a change to
 * see captions that match the new flags.
 */
#include "common/StatoProgramma.h"
#include "conditions/MenuCondizioni.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

using T = TastoDestroAzione;

class MenuTest : public ::testing::Test {
protected:
    StatoProgramma s;
    // Refers into s, so s has to be declared before it. What a test writes through t is what
    // TastoDestro(s, ...) reads.
    TabelleCondizioni& t = s.Condizioni;
    // Gives a reference, so the same call sets a flag, as in A(111) = 1, and reads it back.
    uint8_t& A(int slot) { return t.AttivazioneCondiz[static_cast<size_t>(slot)]; }
};

TEST_F(MenuTest, CellsWithoutAnAction) {
    // Two values are stored first, so the Nessuna expected below cannot come from tables that are
    // wholly empty.
    t.ValoriSomma[1][100] = 1;
    t.ValoriDistTraNumeri[1][5] = 1;
    for (auto [c, r] : {std::pair{1, 4}, {1, 9}, {1, 2}, {0, 3}, {0, 19}, {1, 16}, {1, 20}})
        EXPECT_EQ(TastoDestro(s, c, r).tipo, T::Nessuna) << c << "," << r;
    StatoProgramma vuoto;
    EXPECT_EQ(TastoDestro(vuoto, 1, 8).tipo, T::Nessuna); // no sum has values: no menu
}

TEST_F(MenuTest, SumMenuCaptionsAndSwitching) {
    // Sum k has its flag at slot 110 + k: the value stored for sum 1 goes with slot 111, while sum
    // 2, left without values, has slot 112 and a disabled entry.
    t.ValoriSomma[1][100] = 1;
    A(111) = 1;
    auto a = TastoDestro(s, 1, 8);
    ASSERT_EQ(a.tipo, T::Menu);
    EXPECT_EQ(a.menu.nome, "Sommaa");
    ASSERT_EQ(a.menu.voci.size(), 4u);
    EXPECT_TRUE(a.menu.voci[0].abilitata);
    EXPECT_TRUE(a.menu.voci[0].spuntata);
    EXPECT_EQ(a.menu.voci[0].caption, "Somma totale attivata");
    EXPECT_FALSE(a.menu.voci[1].abilitata);
    EXPECT_EQ(a.menu.voci[1].caption, "Somma pari disattivata");
    EXPECT_EQ(a.menu.voci[3].caption, "Somma ritardi");
    // Choices count from 1 while voci counts from 0, so 1 means voci[0]. After the four entries, 5
    // and 6 switch the whole group on and off.
    EXPECT_TRUE(ScegliVoce(s, a.menu, 1));
    EXPECT_EQ(A(111), 0);
    a = TastoDestro(s, 1, 8);
    EXPECT_EQ(a.menu.voci[0].caption, "Somma totale disattivata");
    EXPECT_TRUE(ScegliVoce(s, a.menu, 5)); // "Tutto attivato"
    EXPECT_EQ(A(111), 1);
    EXPECT_EQ(A(112), 0);                  // no values: left alone
    EXPECT_TRUE(ScegliVoce(s, a.menu, 6)); // "Tutto disattivato", even with nothing to change
    EXPECT_TRUE(ScegliVoce(s, TastoDestro(s, 1, 8).menu, 6));
    // With four entries and two group choices, 9 names nothing and is refused.
    EXPECT_FALSE(ScegliVoce(s, a.menu, 9));
}

TEST_F(MenuTest, CaptionsSayWhatTheEntrySwitches) {
    t.ValoriConteggio[63][2] = 1;
    t.ValoriConteggio[64][2] = 1;
    A(63) = 1;
    auto a = TastoDestro(s, 0, 4);
    ASSERT_EQ(a.tipo, T::Menu);
    EXPECT_EQ(a.menu.voci[0].slot, 63);
    EXPECT_EQ(a.menu.voci[0].caption, "Consecutivi Totali attivata");
    EXPECT_EQ(a.menu.voci[1].slot, 64);
    EXPECT_EQ(a.menu.voci[1].caption, "Consecutivi Max disattivata");

    // The first row of this table, index 0, goes with slot 108.
    t.ValoriDiffSomme[0][5] = 1;
    A(108) = 1;
    a = TastoDestro(s, 0, 8);
    EXPECT_EQ(a.menu.voci[0].caption, "Somma Minima attivata");
    A(108) = 0;
    EXPECT_EQ(TastoDestro(s, 0, 8).menu.voci[0].caption, "Somma Minima disattivata");
}

TEST_F(MenuTest, ConsecutiveTotalsAllowingOnlySixGiveTheirMenu) {
    // 6 is the last position of a count row, so the search for values has to reach the end of the
    // row to open this menu.
    t.ValoriConteggio[63][6] = 1;
    auto a = TastoDestro(s, 0, 4);
    ASSERT_EQ(a.tipo, T::Menu);
    EXPECT_TRUE(a.menu.voci[0].abilitata);
    EXPECT_FALSE(a.menu.voci[1].abilitata);
    EXPECT_TRUE(ScegliVoce(s, a.menu, 1));
    EXPECT_EQ(A(63), 1);
    // The flag of slot 63 is still 1 here: it is the values, not the flag, that decide whether the
    // cell has a menu.
    t.ValoriConteggio[63][6] = 0;
    EXPECT_EQ(TastoDestro(s, 0, 4).tipo, T::Nessuna);
}

TEST_F(MenuTest, SharedMenuFollowsItsCell) {
    t.ValoriConteggio[13][1] = 1;
    t.ValoriConteggio[14][1] = 1;
    auto a = TastoDestro(s, 1, 0); // "Ponte"
    ASSERT_EQ(a.tipo, T::Menu);
    EXPECT_EQ(a.menu.voci[1].caption, "Ponte Passo n  disattivata");
    EXPECT_TRUE(ScegliVoce(s, a.menu, 2));
    EXPECT_EQ(A(14), 1);
    EXPECT_EQ(A(13), 0);
    // A value at position 0 is enough to enable a count slot, unlike the boxes, where position 0
    // is passed over.
    t.ValoriConteggio[36][0] = 1;
    a = TastoDestro(s, 1, 13); // "Vortice Inverso"
    EXPECT_EQ(a.menu.voci[0].slot, 36);
    EXPECT_TRUE(ScegliVoce(s, a.menu, 1));
    EXPECT_EQ(A(36), 1);
    EXPECT_EQ(A(37), 0);
}

TEST_F(MenuTest, BoxesAllOnSwitchesOnlyThoseWithValues) {
    // Box k has its flag at slot 118 + k, so boxes 1 and 3 are slots 119 and 121. A stored 2
    // counts as a value just as a 1 does.
    t.ValoriCasella[1][5] = 1;
    t.ValoriCasella[3][7] = 2;
    t.ValoriCasella[2][0] = 1; // value 0 does not count
    auto a = TastoDestro(s, 0, 1);
    ASSERT_EQ(a.tipo, T::Menu);
    const bool attese[] = {true, false, true, false, false, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a.menu.voci[static_cast<size_t>(i)].abilitata, attese[i]) << i;
    EXPECT_EQ(a.menu.voci[0].caption, " 1° Casella disattivata");
    // Six boxes take choices 1 to 6, which makes 7 the one that switches on all those with values.
    EXPECT_TRUE(ScegliVoce(s, a.menu, 7));
    EXPECT_EQ(A(119), 1);
    EXPECT_EQ(A(121), 1);
    EXPECT_EQ(A(120), 0);
}

TEST_F(MenuTest, ComposedCaptions) {
    t.ValoriResti[3][2] = 1;
    auto a = TastoDestro(s, 1, 3);
    EXPECT_EQ(a.menu.voci[3].caption, " 5 Diviso disattivata");
    t.ValoriPresenzaCifra[4][1] = 1;
    // Digit 4 sits at index 4 of the menu and has its flag at slot 135; the caption must show that
    // flag as on.
    A(135) = 1;
    a = TastoDestro(s, 1, 1);
    EXPECT_EQ(a.menu.voci[4].caption, "Presenza Cifra N° 4Attivato");
    t.ValoriConteggio[51][1] = 1;
    t.SchemiPariDispari[1] = {0, 0, 1, 2, 2, 7, 1};
    a = TastoDestro(s, 0, 17);
    EXPECT_EQ(a.menu.voci[0].caption, "DP -  - P  Disattivata");
}

TEST_F(MenuTest, FlipsOfOneFlagFamilies) {
    EXPECT_EQ(TastoDestro(s, 0, 12).tipo, T::Nessuna); // "Gemelli" without values
    t.ValoriConteggio[12][3] = 1;
    auto a = TastoDestro(s, 0, 12);
    ASSERT_EQ(a.tipo, T::Inverti);
    // The same action object is run twice and takes the flag from 0 to 1 and back, so it names a
    // slot to flip and not a value to set.
    EXPECT_TRUE(EseguiInversione(s, a));
    EXPECT_EQ(A(12), 1);
    EXPECT_TRUE(EseguiInversione(s, a));
    EXPECT_EQ(A(12), 0);
    s.NumeriFiltro(1, 7) = 1;
    EXPECT_EQ(TastoDestro(s, 0, 2).slot, 0);
    EXPECT_EQ(TastoDestro(s, 0, 2).tipo, T::Inverti);
}

TEST(DopoCambioAttivazione, MarksTheSystemModifiedAndADevelopedOnesConditions) {
    struct {
        bool sviluppato;
        bool condizModificate;
    } casi[] = {{false, false}, {true, true}};
    for (const auto& c : casi) {
        // Each case needs its own state: a flag left set by the first case would let the second
        // pass without the call doing its work.
        StatoProgramma s;
        s.SistemaSviluppato = c.sviluppato;
        DopoCambioAttivazione(s);
        EXPECT_TRUE(s.SistemaModificato) << c.sviluppato; // the close asks to save it
        EXPECT_EQ(s.CondizModificate, c.condizModificate) << c.sviluppato;
    }
}

} // namespace
} // namespace numelio
