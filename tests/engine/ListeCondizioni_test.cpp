/*
 * Checks how the settings of a lottery system are turned into the compact lists that a calculation
 * works from. The tests switch single cells of a program state on, build the lists afresh from it
 * and compare the codes, families and counts that come out, order included. The first fixture does
 * this for conditions and filters, and its child feeds the same lists into the tally of recovery
 * levels. Active boards and link membership are tested without a fixture, on tables of their own.
 * Entries start at index 1, so expected values are compared after skipping element 0.
 */
#include "common/StatoProgramma.h"
#include "engine/ListeCondizioni.h"

#include <gtest/gtest.h>
#include <vector>

namespace numelio {
namespace {

// Copies entries 1 to n of a list that leaves element 0 out of its entries. With n = 2 it returns
// elements 1 and 2; with n = 0 the result is empty. The list must have at least n + 1 elements.
std::vector<int32_t> Elenco(const auto& lista, int n) {
    return std::vector<int32_t>(lista.begin() + 1, lista.begin() + 1 + n);
}

class PreparaCondizioniTest : public ::testing::Test {
protected:
    StatoProgramma s;
    // An alias into `s`, so a write through `t` is seen by the next Prepara(). It must stay
    // declared after `s`, which it is bound to.
    TabelleCondizioni& t = s.Condizioni;

    // Nothing is cached: each call rebuilds the lists from the state as it is then. A result taken
    // before a change keeps the old answer.
    ListeCondizioni Prepara() const { return PreparaCondizioni(s); }
    std::vector<int32_t> Codici() const {
        const auto l = Prepara();
        return Elenco(l.ListaCodici, l.NumCodici);
    }
    std::vector<int32_t> Famiglie() const {
        const auto l = Prepara();
        return Elenco(l.ListaFamiglie, l.NumFamiglie);
    }
    // Sets both halves a count condition needs, the slot's switch and one value. Tests about a
    // missing half write the cells by hand instead.
    void Conteggio(int codice, int valore = 2) {
        t.AttivazioneCondiz[codice] = 1;
        t.ValoriConteggio[codice][valore] = 1;
    }
    // Row f has to exist already, so tests that fill several columns call DimensionaFiltri first.
    void FiltroConNumeri(int f, std::initializer_list<int> numeri) {
        for (int n : numeri)
            s.NumeriFiltro(f, n) = 1;
    }
    // Columns count from 1, hence n + 1 rows. The 14 level cells of a row are two halves of 7: 0
    // to 6 go with the points, 7 to 13 with the consecutives.
    void DimensionaFiltri(int n) {
        s.NumColonneFiltro = n;
        s.NumeriFiltro.Ridimensiona(n + 1, 91);
        s.PuntiFiltro.Ridimensiona(n + 1, 7);
        s.ConsecutiviFiltro.Ridimensiona(n + 1, 7);
        s.LivelliFiltro.Ridimensiona(n + 1, 14);
    }
};

TEST_F(PreparaCondizioniTest, NothingSetGivesEmptyLists) {
    const auto l = Prepara();
    EXPECT_EQ(l.NumCodici, 0);
    EXPECT_EQ(l.NumFamiglie, 0);
    EXPECT_EQ(l.NumFiltriAttivi, 0);
    EXPECT_EQ(l.NumSchemiPariDispari, 0);
    EXPECT_EQ(l.NumSequele, 0);
    EXPECT_EQ(l.NumCodiciSchemi, 0);
}

// Fixed numbers have no slot to switch on: the count alone brings family 1 in, and no code.
TEST_F(PreparaCondizioniTest, FixedNumbersAloneGiveFamilyOne) {
    s.NumeriFissi = 2;
    EXPECT_EQ(Famiglie(), std::vector<int32_t>{1});
    EXPECT_EQ(Prepara().NumCodici, 0);
}

TEST_F(PreparaCondizioniTest, CountCodeNeedsItsSlot) {
    t.ValoriConteggio[5][1] = 1;
    EXPECT_TRUE(Codici().empty());
    t.AttivazioneCondiz[5] = 1;
    Conteggio(9);
    EXPECT_EQ(Codici(), (std::vector<int32_t>{5, 9}));
}

// Codes 42 to 44 are left out even with switch and value set. Their neighbours 41 and 45 pin both
// ends of the gap.
TEST_F(PreparaCondizioniTest, CountCodesWithoutATestStayOut) {
    for (int c = 42; c <= 44; ++c)
        Conteggio(c);
    Conteggio(41);
    Conteggio(45);
    EXPECT_EQ(Codici(), (std::vector<int32_t>{41, 45}));
}

// Pattern n uses slot 50 + n, so slot 53 is pattern 3. A value alone is enough for the pattern
// count and family 3, while the list of patterns in force also needs the switch.
TEST_F(PreparaCondizioniTest, PatternValuesWithTheSlotOffStillCount) {
    t.ValoriConteggio[53][2] = 1;
    const auto l = Prepara();
    EXPECT_EQ(l.NumCodiciSchemi, 1);
    EXPECT_EQ(Elenco(l.ListaFamiglie, l.NumFamiglie), std::vector<int32_t>{3});
    EXPECT_EQ(l.NumSchemiInVigore, 0); // but no pattern is tested
    t.AttivazioneCondiz[53] = 1;
    EXPECT_EQ(Prepara().SchemiInVigore[1], 3);
}

TEST_F(PreparaCondizioniTest, APatternBehindAnEmptyOneIsStillTested) {
    // Patterns 1 and 2 undefined and without values; pattern 4 defined, switched on, with values.
    t.SchemiPariDispari[4][1] = 1;
    // Writing 0 is what defines pattern 9, so an undefined cell holds something other than 0 by
    // default.
    t.SchemiPariDispari[9][6] = 0;
    t.AttivazioneCondiz[54] = 1;
    t.ValoriConteggio[54][1] = 1;
    const auto l = Prepara();
    EXPECT_EQ(l.NumSchemiPariDispari, 2);
    EXPECT_EQ(Elenco(l.SchemiDefiniti, l.NumSchemiPariDispari), (std::vector<int32_t>{4, 9}));
    EXPECT_EQ(Elenco(l.SchemiInVigore, l.NumSchemiInVigore), std::vector<int32_t>{4});
}

TEST_F(PreparaCondizioniTest, SequencesAreListedByNumber) {
    t.SchemiSequele[3][0] = 2;
    t.SchemiSequele[11][0] = 6;
    const auto l = Prepara();
    EXPECT_EQ(Elenco(l.Sequele, l.NumSequele), (std::vector<int32_t>{3, 11}));
}

// Columns 1 and 2 have numbers, 3 has none, so the count is 2 and column 4 is not reached. The
// "used" marks follow another rule: they are set for column 4 too, and with slot 0 off. They are
// flags, so the consecutive value 2 is marked as 1.
TEST_F(PreparaCondizioniTest, FilterColumnsStopAtTheFirstEmptyOne) {
    DimensionaFiltri(5);
    FiltroConNumeri(1, {1, 2, 3});
    FiltroConNumeri(2, {49});
    FiltroConNumeri(4, {7});
    s.PuntiFiltro(4, 3) = 1;
    s.ConsecutiviFiltro(2, 0) = 2;
    EXPECT_EQ(Prepara().NumFiltriAttivi, 0); // slot 0 off
    const auto spento = Prepara();
    EXPECT_EQ(spento.PuntiFiltroUsati[4], 1);
    EXPECT_EQ(spento.ConsecutiviFiltroUsati[2], 1);
    EXPECT_EQ(spento.PuntiFiltroUsati[2], 0);

    t.AttivazioneCondiz[0] = 1;
    const auto l = Prepara();
    EXPECT_EQ(l.NumFiltriAttivi, 2);
    EXPECT_EQ(Elenco(l.ListaFamiglie, l.NumFamiglie), std::vector<int32_t>{2});
}

// The count says 10 while the tables have not been resized. The marks are sized by the count, 10 +
// 1 = 11 entries, so reads of the tables have to be bounded by the tables' own size.
TEST_F(PreparaCondizioniTest, FilterTablesSmallerThanTheirCountAreSafe) {
    s.NumColonneFiltro = 10; // the tables still hold only columns 0 and 1
    t.AttivazioneCondiz[0] = 1;
    const auto l = Prepara();
    EXPECT_EQ(l.NumFiltriAttivi, 0);
    EXPECT_EQ(l.PuntiFiltroUsati.size(), 11u);
}

// The settings are made out of order on purpose of the comparison: the result must depend on the
// builder's order, not on the order of writing. Each of the 14 codes and 13 families comes from
// one setting here.
TEST_F(PreparaCondizioniTest, FullOrderOfBothLists) {
    s.NumeriFissi = 1;
    t.AttivazioneCondiz[0] = 1;
    for (int c : {64, 3, 62, 50, 1})
        Conteggio(c);
    t.AttivazioneCondiz[78] = 1;
    t.IntervalliRitardiVari[2][4] = *Currency::DaDouble(0.4);
    for (int slot : {101, 107}) {
        t.AttivazioneCondiz[slot] = 1;
        t.ValoriResti[slot - 100][0] = 1;
    }
    for (int slot : {99, 88}) {
        t.AttivazioneCondiz[slot] = 1;
        t.ValoriCifraPosizione[slot - 88][5] = 1;
    }
    t.AttivazioneCondiz[79] = 1;
    t.ValoriDecUniDiff[7] = 1;
    t.AttivazioneCondiz[143] = 1;
    t.NumFiltriPicchetto = 1;
    t.AttivazioneCondiz[141] = 1;
    t.ValoriAmbata[20] = 1;
    t.AttivazioneCondiz[142] = 1;
    t.IntervalliAmbo[0][8] = 3;

    // Slot 51 shares the count table but is a pattern slot, so it shows up as family 3 and not as
    // code 51.
    t.AttivazioneCondiz[51] = 1;
    t.ValoriConteggio[51][0] = 1;
    t.AttivazioneCondiz[113] = 1;
    t.ValoriSomma[3][100] = 1;
    t.AttivazioneCondiz[116] = 1;
    t.ValoriDistanza[2][3] = 1;
    t.AttivazioneCondiz[124] = 1;
    t.ValoriCasella[6][49] = 1;
    t.AttivazioneCondiz[159] = 1;
    t.ValoriDistTraNumeri[15][1] = 1;
    t.AttivazioneCondiz[145] = 1;
    t.ValoriDistTraNumeri[1][1] = 1;
    t.AttivazioneCondiz[125] = 1;
    t.ValoriBaricentro[1][20] = 1;
    t.AttivazioneCondiz[130] = 1;
    t.ValoriDecineUnita[2][30] = 1;
    t.AttivazioneCondiz[110] = 1;
    t.ValoriNumeroCifre[5] = 1;
    t.AttivazioneCondiz[140] = 1;
    t.ValoriPresenzaCifra[9][0] = 1;
    t.AttivazioneCondiz[109] = 1;
    t.ValoriDiffSomme[1][10] = 1;

    // Neither list is sorted by number, so sorting one would break this test. Remainder slots are
    // renumbered by subtracting 49: 101 and 107 become 52 and 58, placed after 78. Families 37 and
    // 51, the distances between numbers, come before 18.
    EXPECT_EQ(Codici(),
              (std::vector<int32_t>{1, 3, 50, 62, 64, 78, 52, 58, 88, 99, 79, 143, 141, 142}));
    EXPECT_EQ(Famiglie(), (std::vector<int32_t>{1, 2, 3, 6, 9, 17, 37, 51, 18, 23, 24, 34, 36}));
}

TEST_F(PreparaCondizioniTest, RemainderByThreeSitsAfterVariousDelays) {
    t.AttivazioneCondiz[101] = 1;
    t.ValoriResti[1][2] = 2;
    t.AttivazioneCondiz[89] = 1;
    t.ValoriCifraPosizione[1][0] = 1;
    EXPECT_EQ(Codici(), (std::vector<int32_t>{52, 89}));
}

// The switch is on but NumFiltriPicchetto is still 0. In the full-order test a count of 1 is
// enough to list code 143.
TEST_F(PreparaCondizioniTest, PicchettoNeedsASet) {
    t.AttivazioneCondiz[143] = 1;
    EXPECT_TRUE(Codici().empty());
}

// Cell 0 is ignored for this table, unlike the count values of slot 51 or the digit presence of
// slot 140, where cell 0 alone puts the condition in force.
TEST_F(PreparaCondizioniTest, DistanceValueZeroAloneIsNotInForce) {
    t.AttivazioneCondiz[115] = 1;
    t.ValoriDistanza[1][0] = 1;
    EXPECT_TRUE(Famiglie().empty());
}

// Lista[0] holds the number of active boards and the boards follow from index 1. Of the active
// boards 3 and 7 only 7 has logic 0, so NumOr is 1; board 9 is inactive and adds nothing.
TEST(ElencaQuadriAttivi, ActiveBoardsAndOrBoards) {
    std::array<uint8_t, 21> attivo{}, logica{};
    auto q = ElencaQuadriAttivi(attivo, logica);
    EXPECT_EQ(q.Lista[0], 0);
    EXPECT_EQ(q.NumOr, 0);

    attivo[3] = attivo[7] = 1;
    logica[3] = 1; // AND
    logica[9] = 0; // an OR board that takes no part
    q = ElencaQuadriAttivi(attivo, logica);
    EXPECT_EQ(q.Lista[0], 2);
    EXPECT_EQ(q.Lista[1], 3);
    EXPECT_EQ(q.Lista[2], 7);
    EXPECT_EQ(q.NumOr, 1);
}

// The call also changes the tables it is given. With no link in use it clears link membership and
// the error limits, and with no points board in use it does the same for the points side.
TEST(ContaLivelliLink, NoLinkClearsMembershipAndLimits) {
    TabelleCondizioni t;
    t.LinkCondiz[12] = 1;
    t.ErroriTotaliMin = 1;
    t.ErroriTotaliMax = 4;
    t.LinkSbagliatiMin = 1;
    t.LinkSbagliatiMax = 2;
    t.PuntiCondiz[40] = 1;
    t.QuadriSbagliatiMin = 3;
    t.QuadriSbagliatiMax = 5;
    const auto l = ContaLivelliLink(t);
    EXPECT_EQ(l.NumLink, 0);
    EXPECT_EQ(l.NumPunti, 0);
    EXPECT_EQ(t.LinkCondiz[12], 0);
    EXPECT_EQ(t.PuntiCondiz[40], 0);
    EXPECT_EQ(t.ErroriTotaliMin + t.ErroriTotaliMax + t.LinkSbagliatiMin + t.LinkSbagliatiMax, 0);
    EXPECT_EQ(t.QuadriSbagliatiMin + t.QuadriSbagliatiMax, 0);
}

// UltimoLink is the highest link in use, 3, not their number, 2, so a loop up to it meets the
// unused link 2. Any nonzero position counts as a member: link 1 has 2, from the values 1 and 2.
TEST(ContaLivelliLink, MembersOfEveryDefinedLink) {
    TabelleCondizioni t;
    t.LinkUsato[1] = t.LinkUsato[3] = 1;
    t.PosizioneLink[1][5] = 1;
    t.PosizioneLink[1][111] = 2;
    t.PosizioneLink[3][200] = 1;
    t.PosizioneLink[3][0] = 1; // slot 0 is not a member slot
    t.LinkCondiz[5] = 1;
    t.QuadroPuntiUsato[2] = 1;
    t.PuntiCondiz[7] = 1;
    t.QuadriSbagliatiMax = 4;
    const auto l = ContaLivelliLink(t);
    EXPECT_EQ(l.NumLink, 2);
    EXPECT_EQ(l.UltimoLink, 3);
    EXPECT_EQ(l.PerLink[1], 2);
    EXPECT_EQ(l.PerLink[2], 0);
    EXPECT_EQ(l.PerLink[3], 1);
    EXPECT_EQ(l.NumPunti, 1);
    EXPECT_EQ(l.UltimoQuadroPunti, 2);
    EXPECT_EQ(t.LinkCondiz[5], 1);
    EXPECT_EQ(t.PuntiCondiz[7], 1);
    EXPECT_EQ(t.QuadriSbagliatiMax, 4);
}

class ElencaValoriAttiviTest : public PreparaCondizioniTest {
protected:
    // The lists passed in must come from the same state as `t`, which is why they are rebuilt here
    // at each call.
    ValoriAttivi Elenca() const {
        return ElencaValoriAttivi(t, s.NumeroMassimo, FiltriDelloStato(s), Prepara());
    }
};

// A cell value of 2 marks a recovery value, and only such a cell brings its level in. Cell 3 keeps
// value 0, so its level 30 is not counted.
TEST_F(ElencaValoriAttiviTest, LevelsOnlyFromRecoveryCellsInForce) {
    t.ValoriConteggio[7][2] = 2;
    t.LivelliConteggio[7][2] = 9;
    EXPECT_EQ(Elenca().LivelloPiuAlto, 0); // slot 7 off

    t.AttivazioneCondiz[7] = 1;
    t.LivelliConteggio[7][3] = 30; // level on a cell that is no recovery value
    auto r = Elenca();
    EXPECT_EQ(r.LivelloPiuAlto, 9);
    EXPECT_EQ(r.PerLivello[9], 1);
    EXPECT_EQ(r.PerLivello[30], 0);
}

// The sum takes one level for its whole slot, the digit presence one for each cell. Level 3 is
// therefore counted twice, from slot 112 and from cell [5][3], while level 5 stays at 0 below the
// highest.
TEST_F(ElencaValoriAttiviTest, HighestLevelAndGaps) {
    t.AttivazioneCondiz[112] = 1;
    t.ValoriSomma[2][50] = 2;
    t.LivelloCondiz[112] = 3;
    t.AttivazioneCondiz[136] = 1;
    t.ValoriPresenzaCifra[5][2] = 2;
    t.LivelliPresenzaCifra[5][2] = 12;
    t.ValoriPresenzaCifra[5][3] = 2;
    t.LivelliPresenzaCifra[5][3] = 3;
    const auto r = Elenca();
    EXPECT_EQ(r.LivelloPiuAlto, 12);
    EXPECT_EQ(r.PerLivello[3], 2);
    EXPECT_EQ(r.PerLivello[12], 1);
    EXPECT_EQ(r.PerLivello[5], 0);
}

// Range rows have one level for the whole row, which counts when the row's recovery range is
// filled.
TEST_F(ElencaValoriAttiviTest, RangeRowsPicchettoAndFilterColumns) {
    t.AttivazioneCondiz[142] = 1;
    t.IntervalliAmbo[15][8] = 40;
    t.LivelliRitardoAmbo[15] = 6;
    t.AttivazioneCondiz[78] = 1;
    t.IntervalliRitardiVari[0][8] = *Currency::DaDouble(0.5);
    t.LivelliRitardiVari[0] = 7;
    t.AttivazioneCondiz[143] = 1;
    t.NumFiltriPicchetto = 2;
    t.IntervalliPicchetto[2][5][4] = 100;
    t.LivelliPicchetto[2][5] = 8;
    t.LivelliPicchetto[1][1] = 20; // no recovery range on that row

    DimensionaFiltri(2);
    FiltroConNumeri(1, {4});
    t.AttivazioneCondiz[0] = 1;
    s.PuntiFiltro(1, 2) = 2;
    s.LivelliFiltro(1, 2) = 10;
    s.ConsecutiviFiltro(1, 1) = 2;
    // Consecutive value 1 has its level at 7 + 1 = 8, in the second half of the row.
    s.LivelliFiltro(1, 7 + 1) = 11;
    s.PuntiFiltro(2, 0) = 2; // filter column 2 is empty, so it is not tested
    s.LivelliFiltro(2, 0) = 15;

    const auto r = Elenca();
    for (int L : {6, 7, 8, 10, 11})
        EXPECT_EQ(r.PerLivello[L], 1) << L;
    EXPECT_EQ(r.PerLivello[15], 0);
    EXPECT_EQ(r.PerLivello[20], 0);
    EXPECT_EQ(r.LivelloPiuAlto, 11);
}

// The first index is the level, the second the sum. Sum 0 raises nothing, 17 beats 9 across
// levels, and the 30 in row 0 is passed over.
TEST_F(ElencaValoriAttiviTest, HighestLevelSumRow) {
    EXPECT_EQ(Elenca().SommaPiuAlta, 0);
    t.SommaLivelloMembri[4][0] = 1;
    EXPECT_EQ(Elenca().SommaPiuAlta, 0);
    t.SommaLivelloMembri[4][17] = 1;
    t.SommaLivelloMembri[1][9] = 1;
    t.SommaLivelloMembri[0][30] = 1; // level 0 is no member
    EXPECT_EQ(Elenca().SommaPiuAlta, 17);
}

} // namespace
} // namespace numelio
