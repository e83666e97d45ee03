/*
 * Checks the numbered measures of a six-number column and the effect of removing one value of a
 * measure from the condition tables. A column is first measured as a whole by MisuraColonna, then
 * ValutaMisura reads a single measure out of the result; TogliValoreCondizione goes from a
 * measure's number to its slot and rewrites that slot's switch and row of values. Number and slot
 * can differ, as with measure 40 and slot 62, so the cases state both. A separate test covers when
 * a system counts as not developed.
 */
#include "common/DistribSistema.h"
#include "common/StatoProgramma.h"
#include "conditions/NatiStanchi.h"
#include "conditions/TipiCondizione.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace numelio {
namespace {

ColonnaMisurata Misurata(const std::array<uint8_t, 6>& numeri, const TabelleCondizioni& t,
                         const std::array<int32_t, 91>& pronostico = {}) {
    // Being static, the array outlives the call, whatever the measured column keeps of its
    // arguments. It serves for both tables that these cases leave at zero.
    static const std::array<int32_t, 91> zero{};
    return MisuraColonna(numeri, t, zero, zero, pronostico, 49);
}

// Dereferences the looked-up measure without a check, so it may be called only with numbers that
// have one; 31, 33 and 41 give a null pointer.
int Valore(int numero, const std::array<uint8_t, 6>& numeri, const TabelleCondizioni& t = {},
           const std::array<int32_t, 91>& pronostico = {}) {
    return ValutaMisura(*MisuraDelNumero(numero), Misurata(numeri, t, pronostico));
}

struct CasoMisura {
    std::array<uint8_t, 6> colonna;
    int numero;
    int atteso;
};

// The cases the measures are known by. "Ponte Passo n" counts as the development does: the
// bridges that share no number with the bridge counted before, so 3 5 7 9 gives 2.
TEST(NatiStanchi, MeasuresOfKnownColumns) {
    // Measures 13 and 14 differ when bridges share a number. In 2 4 6 30 40 45 the bridges 2-4 and
    // 4-6 share the 4, so 13 gives 2 and 14 gives 1; in 2 4 17 19 30 45 they are apart and both
    // give 2. For 10 20 21 33 41 49, measure 40 finds the units 0, 1, 3 and 9, and measure 34 the
    // tens 1, 2, 3 and 4.
    const CasoMisura casi[] = {
        // Six numbers of one parity; alternating parities from an even one; three even, three
        // odd.
        {{2, 4, 6, 8, 10, 12}, 23, 4},
        {{2, 4, 6, 8, 10, 12}, 24, 5},
        {{2, 4, 6, 8, 10, 12}, 25, 3},
        {{2, 4, 6, 8, 10, 12}, 26, 5},
        {{1, 3, 5, 7, 9, 11}, 23, 4},
        {{2, 3, 4, 5, 6, 7}, 23, 4},
        {{2, 3, 4, 5, 6, 7}, 24, 3},
        {{2, 3, 4, 5, 6, 7}, 25, 3},
        {{2, 3, 4, 5, 6, 7}, 26, 3},
        {{2, 4, 6, 7, 9, 11}, 23, 2},
        {{2, 4, 6, 7, 9, 11}, 24, 2},
        {{2, 4, 6, 7, 9, 11}, 25, 5},
        {{2, 4, 6, 7, 9, 11}, 26, 2},
        {{2, 4, 6, 30, 40, 45}, 13, 2},
        {{2, 4, 6, 30, 40, 45}, 14, 1},
        {{2, 4, 17, 19, 30, 45}, 13, 2},
        {{2, 4, 17, 19, 30, 45}, 14, 2},
        {{3, 5, 7, 9, 20, 40}, 13, 3},
        {{3, 5, 7, 9, 20, 40}, 14, 2},
        {{10, 20, 21, 33, 41, 49}, 40, 4},
        {{10, 20, 21, 33, 41, 49}, 34, 4},
        {{1, 2, 3, 4, 5, 6}, 1, 3},
        {{1, 2, 3, 4, 5, 6}, 5, 3},
        {{1, 2, 3, 4, 5, 6}, 8, 3},
        {{1, 2, 3, 4, 5, 6}, 18, 5},
        {{1, 2, 4, 5, 7, 8}, 28, 3},
        {{10, 11, 12, 20, 21, 30}, 29, 1},
        {{10, 11, 12, 20, 21, 30}, 27, 1},
        // With nothing marked and no forecast, the comparisons and forecast runs are 0.
        {{1, 2, 3, 4, 5, 6}, 35, 0},
        {{1, 2, 3, 4, 5, 6}, 36, 0},
        {{1, 2, 3, 4, 5, 6}, 37, 0},
        {{1, 2, 3, 4, 5, 6}, 38, 0},
        {{1, 2, 3, 4, 5, 6}, 39, 0},
    };
    for (const CasoMisura& c : casi)
        EXPECT_EQ(Valore(c.numero, c.colonna), c.atteso)
            << "measure " << c.numero << " of column " << int(c.colonna[0]) << "..";
}

TEST(NatiStanchi, MeasuresAgainstMarksAndForecast) {
    TabelleCondizioni t;
    // 20 is marked but not in the column below: it cannot add to measure 35, yet its neighbour 21
    // counts for measure 36, which accepts a marked number on either side.
    for (int n : {5, 20})
        t.NumeriUltimeUscite[static_cast<size_t>(n)] = 1;
    const std::array<uint8_t, 6> c = {4, 5, 21, 30, 31, 32};
    EXPECT_EQ(Valore(35, c, t), 1); // 5
    EXPECT_EQ(Valore(36, c, t), 2); // 4 (5 marked) and 21 (20 marked)
    // The column's numbers follow one another in the forecast 4 5 21 30 31 32 40.
    std::array<int32_t, 91> pronostico{};
    for (int n : {4, 5, 21, 30, 31, 32, 40})
        pronostico[static_cast<size_t>(n)] = 1;
    // Six numbers in a row within the forecast hold 5 windows of two, 4 of three and 3 of four.
    EXPECT_EQ(Valore(39, c, {}, pronostico), 5);
    EXPECT_EQ(Valore(38, c, {}, pronostico), 4);
    EXPECT_EQ(Valore(37, c, {}, pronostico), 3);
    pronostico[22] = 2; // a forecast number between 21 and 30 breaks the run there
    // The 22 leaves two runs, 4 5 21 and 30 31 32. Each has 2 windows of two and 1 of three, hence
    // 4 and 2, and neither is long enough for a window of four.
    EXPECT_EQ(Valore(39, c, {}, pronostico), 4);
    EXPECT_EQ(Valore(38, c, {}, pronostico), 2);
    EXPECT_EQ(Valore(37, c, {}, pronostico), 0);
}

// Each measure's number is the row of the tally that holds its developed columns.
TEST(NatiStanchi, NumberIsTheRowOfTheTally) {
    auto d = std::make_unique<DistribSistema>();
    // The numbering has gaps: 31 and 33 lie between numbers in use, and 41 comes after 40. Callers
    // have to expect a null pointer for them.
    EXPECT_EQ(MisuraDelNumero(31), nullptr);
    EXPECT_EQ(MisuraDelNumero(33), nullptr);
    EXPECT_EQ(MisuraDelNumero(41), nullptr);
    for (const MisuraNatiStanchi& m : MisureNatiStanchi) {
        const DescrizioneTipo* tipo = TipoDelloSlot(m.slot);
        // These checks are ASSERT because the pointers are used right after; carrying on with a
        // null one would crash the test program.
        ASSERT_NE(tipo, nullptr) << m.nome;
        EXPECT_EQ(tipo->lista, ListaTest::Conteggio) << m.nome;
        ASSERT_NE(tipo->distribuzione, nullptr) << m.nome;
        // Compares the addresses of the rows, not their contents: in a tally with no counts yet, a
        // wrong row could hold the same numbers and pass.
        EXPECT_EQ(tipo->distribuzione(*d, m.slot).data(),
                  d->DistribConteggi[static_cast<size_t>(m.numero)].data())
            << m.nome;
    }
}

// One removal: the measure and value asked for, the state of the slot before, and the row expected
// after. The slot is written out in each case so that the mapping from the measure's number is
// tested too.
struct CasoTogli {
    const char* nome;
    int numero, valore;
    uint8_t attivazione;          // the switch before
    std::array<uint8_t, 7> prima; // the row before
    int slot;
    std::array<uint8_t, 7> dopo;
};

// A condition is in force when its switch is 1 and its row has a value; it then loses just the
// removed value, and recovery values of 2 stay. Otherwise the measure's whole range is first
// allowed with 1 and the value is then cleared, so removing 3 from an empty row gives 1 1 1 0 1 1
// 1. For the Sequenze measures the range is shorter, and positions beyond it keep what they held.
// Either way the switch ends at 1.
TEST(NatiStanchi, RemovalOfAValue) {
    const CasoTogli casi[] = {
        {"Pari 3, not in force", 1, 3, 0, {0, 0, 0, 0, 0, 0, 0}, 1, {1, 1, 1, 0, 1, 1, 1}},
        {"a second value of a measure in force",
         1,
         5,
         1,
         {1, 1, 1, 0, 1, 1, 1},
         1,
         {1, 1, 1, 0, 1, 0, 1}},
        {"a recovery value stays", 13, 1, 1, {1, 1, 2, 0, 0, 0, 0}, 13, {1, 0, 2, 0, 0, 0, 0}},
        {"Sequenze tre: 0 to 2 allowed, the rest kept",
         29,
         1,
         0,
         {0, 0, 0, 2, 0, 1, 2},
         40,
         {1, 0, 1, 2, 0, 1, 2}},
        {"Sequenze due: 0 to 4", 28, 0, 0, {0, 0, 0, 0, 0, 0, 0}, 39, {0, 1, 1, 1, 1, 0, 0}},
        {"Sequenze quatro: 0 to 2", 30, 2, 0, {0, 0, 0, 0, 1, 0, 0}, 41, {1, 1, 0, 0, 1, 0, 0}},
        {"Unità Differenti is slot 62", 40, 4, 0, {}, 62, {1, 1, 1, 1, 0, 1, 1}},
        {"Vortice diretto is slot 34", 23, 2, 0, {}, 34, {1, 1, 0, 1, 1, 1, 1}},
        {"Decine Differenti is slot 45", 34, 5, 0, {}, 45, {1, 1, 1, 1, 1, 0, 1}},
        // Switched on but with no value, the condition was not in force: only the value goes.
        {"on with an empty row", 7, 2, 1, {0, 0, 0, 0, 0, 0, 0}, 7, {1, 1, 0, 1, 1, 1, 1}},
        // A switch that is not 1 is off, whatever its row holds.
        {"a switch of 2 is off", 12, 3, 2, {0, 1, 0, 0, 0, 0, 0}, 12, {1, 1, 1, 0, 1, 1, 1}},
    };
    for (const CasoTogli& c : casi) {
        TabelleCondizioni t;
        t.AttivazioneCondiz[static_cast<size_t>(c.slot)] = c.attivazione;
        t.ValoriConteggio[static_cast<size_t>(c.slot)] = c.prima;
        // A level is planted in the same slot to show that the removal leaves levels as they are.
        t.LivelliConteggio[static_cast<size_t>(c.slot)][3] = 7;
        ASSERT_TRUE(TogliValoreCondizione(t, c.numero, c.valore)) << c.nome;
        EXPECT_EQ(t.ValoriConteggio[static_cast<size_t>(c.slot)], c.dopo) << c.nome;
        EXPECT_EQ(t.AttivazioneCondiz[static_cast<size_t>(c.slot)], 1) << c.nome;
        EXPECT_EQ(t.LivelliConteggio[static_cast<size_t>(c.slot)][3], 7) << c.nome;
        // Nothing else changed.
        TabelleCondizioni attese;
        // The expected tables are built from new ones with just this slot filled in, so a write to
        // another slot makes the full comparisons below fail.
        attese.AttivazioneCondiz[static_cast<size_t>(c.slot)] = 1;
        attese.ValoriConteggio[static_cast<size_t>(c.slot)] = c.dopo;
        attese.LivelliConteggio[static_cast<size_t>(c.slot)][3] = 7;
        EXPECT_TRUE(t.AttivazioneCondiz == attese.AttivazioneCondiz) << c.nome;
        EXPECT_TRUE(t.ValoriConteggio == attese.ValoriConteggio) << c.nome;
    }
}

TEST(NatiStanchi, NoRemovalOutsideTheMeasures) {
    // The first three pairs name numbers with no measure; the last two take a real measure with a
    // value just outside 0 to 6. Each must be refused with the tables untouched.
    for (auto [numero, valore] :
         std::vector<std::pair<int, int>>{{0, 1}, {31, 1}, {41, 0}, {1, -1}, {1, 7}}) {
        TabelleCondizioni t;
        EXPECT_FALSE(TogliValoreCondizione(t, numero, valore)) << numero << " " << valore;
        EXPECT_TRUE(t.ValoriConteggio == TabelleCondizioni().ValoriConteggio);
        EXPECT_TRUE(t.AttivazioneCondiz == TabelleCondizioni().AttivazioneCondiz);
    }
}

TEST(NatiStanchi, NotDevelopedOutsideARework) {
    struct Caso {
        bool interrotto;
        int ortogonale, differenza, rielabora;
        bool atteso;
    };
    // An interrupted development, an orthogonal mode or a column difference is each enough for
    // true, but any rework mode other than 0 overrides them: the fifth case has all three set and
    // still expects false.
    const Caso casi[] = {{false, 0, 0, 0, false}, {true, 0, 0, 0, true},  {false, 3, 0, 0, true},
                         {false, 0, 2, 0, true},  {true, 3, 2, 1, false}, {false, 0, 0, 2, false}};
    for (const Caso& c : casi) {
        StatoProgramma s;
        s.UltimoSviluppoInterrotto = c.interrotto;
        s.ModoOrtogonale = c.ortogonale;
        s.DifferenzaColonne = c.differenza;
        s.ModoRielaborazione = static_cast<uint8_t>(c.rielabora);
        // A stop request left by another window does not count.
        s.InterrompiCalcolo = true;
        EXPECT_EQ(SistemaNonSviluppato(s), c.atteso)
            << c.interrotto << c.ortogonale << c.differenza << c.rielabora;
    }
}

} // namespace
} // namespace numelio
