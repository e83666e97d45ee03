#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/EditoreValori.h"
#include "conditions/ProfiloSomma.h"

#include <gtest/gtest.h>
#include <vector>

namespace numelio {
namespace {

class EditoreTest : public ::testing::Test {
protected:
    StatoProgramma s;
    TabelleCondizioni& t = s.Condizioni;
    void Pronostico(std::initializer_list<int> numeri) {
        s.NumeriPronostico.fill(0);
        for (int n : numeri)
            s.NumeriPronostico[static_cast<size_t>(n)] = 1;
    }
    void SetUp() override { s.TipoCondizione = 1; }
};

TEST_F(EditoreTest, ReachableRangesOfTheSums) {
    Pronostico({1, 2, 3, 4, 6, 8, 10, 12});
    EXPECT_EQ(IntervalloSomma(s, 1), (std::pair{24, 43}));
    EXPECT_EQ(IntervalloSomma(s, 2), (std::pair{20, 42}));
    EXPECT_EQ(IntervalloSomma(s, 3), (std::pair{0, 4}));
    Pronostico({1, 3, 5, 7, 9, 11, 13});
    EXPECT_EQ(IntervalloSomma(s, 2), (std::pair{0, 0})); // no even number: nothing reachable
    EXPECT_EQ(IntervalloSomma(s, 3), (std::pair{36, 48}));
    Pronostico({44, 45, 46, 47, 48, 49});
    EXPECT_EQ(IntervalloSomma(s, 1), (std::pair{279, 279}));
}

TEST_F(EditoreTest, DelaySumRange) {
    Pronostico({1, 2, 3, 4, 5, 6});
    const int ritardi[] = {0, 0, 3, 5, 9, 40};
    for (int i = 0; i < 6; ++i)
        s.RitardoAttuale[static_cast<size_t>(i + 1)] = ritardi[i];
    EXPECT_EQ(IntervalloSomma(s, 4), (std::pair{57, 57}));
    s.NumeriPronostico[7] = 1;
    s.RitardoAttuale[7] = 1;
    EXPECT_EQ(IntervalloSomma(s, 4), (std::pair{18, 58}));
}

TEST_F(EditoreTest, FewerThanSixNumbersReachNothing) {
    Pronostico({1, 2, 3, 4, 5});
    EditoreValori e(s, ProfiloSomma());
    EXPECT_EQ(e.Massimo(), 0);
    EXPECT_EQ(e.Colore(0), ColoreValore::Grigio);
    EXPECT_EQ(e.Colore(21), ColoreValore::Grigio);
    e.ImpostaSoloRaggiungibili(true);
    e.Massivo(5); // SB with nothing reachable changes nothing
    EXPECT_EQ(e.Valore(100), 0);
    e.Segna(5, 1, 1); // a single cell is always marked
    EXPECT_EQ(e.Valore(81), 1);
}

TEST_F(EditoreTest, OpensArmedOnTheChosenSubCondition) {
    t.ValoriSomma[2][50] = 1; // off, with a value: stays off
    s.TipoCondizione = 3;
    EditoreValori e(s, ProfiloSomma());
    EXPECT_EQ(e.Selezionata(), 3);
    EXPECT_EQ(t.AttivazioneCondiz[111], 1);
    EXPECT_EQ(t.AttivazioneCondiz[112], 0);
    EXPECT_TRUE(e.Attivazione(1));
    MessaggiSilenziosi m;
    const auto esito = e.Conferma(m);
    EXPECT_TRUE(esito.chiudi);
    EXPECT_FALSE(esito.cambiata); // arming never counts as a change
    EXPECT_EQ(t.AttivazioneCondiz[111], 0);
}

TEST_F(EditoreTest, MarkingRules) {
    Pronostico({1, 2, 3, 4, 6, 8, 10, 12});
    EditoreValori e(s, ProfiloSomma());
    EXPECT_EQ(e.ValoreCella(2, 5), 25);
    EXPECT_EQ(e.Segna(2, 5, 1), (std::pair{2, 6}));
    EXPECT_EQ(e.Valore(25), 1);
    EXPECT_EQ(e.Colore(25), ColoreValore::Ammesso);
    EXPECT_EQ(e.Segna(3, 20, 4), (std::pair{4, 1}));
    EXPECT_EQ(e.Segna(14, 20, 4), (std::pair{1, 1}));
    EXPECT_EQ(e.Colore(30), ColoreValore::Bianco);
    EXPECT_EQ(e.Colore(50), ColoreValore::Grigio);
    e.Segna(2, 5, 2);
    EXPECT_EQ(e.Valore(25), 0);

    // A header marks its column; in SB mode only the reachable values.
    e.ImpostaSoloRaggiungibili(true);
    std::pair<int, int> corrente;
    EXPECT_TRUE(e.Tasto('s', 0, 3, corrente));
    EXPECT_EQ(corrente, (std::pair{0, 3}));
    EXPECT_EQ(e.Valore(3), 0);  // below 24
    EXPECT_EQ(e.Valore(43), 1); // column 3 of row 3
    EXPECT_EQ(e.Valore(63), 0);
    e.ImpostaSoloRaggiungibili(false);
    e.Segna(1, 0, 1); // header column: row 1, values 1 to 20
    EXPECT_EQ(e.Valore(1), 1);
    EXPECT_EQ(e.Valore(20), 1);
    EXPECT_FALSE(e.Tasto('x', 2, 2, corrente));
    EXPECT_EQ(s.ValoriRaggiungibili, 0);
}

TEST_F(EditoreTest, DragsNeverTouchTheCellShowingZero) {
    s.TipoCondizione = 2; // first cell shows 0
    EditoreValori e(s, ProfiloSomma());
    EXPECT_EQ(e.ValoreCella(1, 1), 0);
    EXPECT_FALSE(e.Trascina(1, 1, true, false));
    EXPECT_EQ(e.Valore(0), 0);
    e.Trascina(1, 2, true, false);
    EXPECT_EQ(e.Valore(1), 1);
    EXPECT_TRUE(e.Trascina(1, 2, false, false)); // no button: the pending change applies
    e.Segna(1, 1, 1);
    EXPECT_EQ(e.Valore(0), 1);
}

// The bulk buttons act on the values the grid shows and on those without a cell that a column
// can take: "Somma totale" shows 1 to 280 (no column sums to 0), the other sums 0 to 279 (no
// even or odd sum reaches 280, a delay sum can).
TEST_F(EditoreTest, BulkButtons) {
    struct Caso {
        int sottocondizione;
        int pulsante;
        bool recupero;
        std::vector<std::pair<int, uint8_t>> attesi; // value, table value after the button
    };
    const Caso casi[] = {
        {1, 1, true, {{0, 0}, {2, 2}, {280, 2}, {1, 0}}},  // "P"
        {1, 2, false, {{1, 1}, {279, 1}, {2, 0}, {0, 0}}}, // "D"
        {1, 5, false, {{0, 0}, {1, 1}, {280, 1}}},         // "T"
        {2, 5, false, {{0, 1}, {279, 1}, {280, 0}}},
        {4, 1, false, {{0, 1}, {278, 1}, {280, 1}}},
        {3, 5, true, {{0, 2}, {279, 2}, {280, 0}}},
    };
    for (const Caso& c : casi) {
        t.ValoriSomma = {};
        s.TipoCondizione = c.sottocondizione;
        EditoreValori e(s, ProfiloSomma());
        if (c.recupero) e.CambiaModo();
        e.Massivo(c.pulsante);
        for (const auto& [v, atteso] : c.attesi)
            EXPECT_EQ(e.Valore(v), atteso) << "sub-condition " << c.sottocondizione << " button "
                                           << c.pulsante << " value " << v;
    }

    // "R" turns every value still free into a recovery and leaves the marked ones.
    t.ValoriSomma = {};
    s.TipoCondizione = 1;
    EditoreValori e(s, ProfiloSomma());
    for (int v = 100; v <= 120; ++v)
        t.ValoriSomma[1][static_cast<size_t>(v)] = 1;
    e.CambiaModo();
    e.Massivo(4);
    EXPECT_EQ(e.Valore(110), 1);
    EXPECT_EQ(e.Valore(99), 2);
    EXPECT_EQ(e.Valore(0), 0);
    e.Massivo(3); // "Cancella"
    EXPECT_EQ(e.Valore(110), 0);

    // "Cancella" clears a value without a cell too, left by an older system file.
    t.ValoriSomma[1][0] = 1;
    e.Massivo(3);
    EXPECT_EQ(e.Valore(0), 0);
}

// After "T", clearing every cell the grid shows empties the sub-condition: "OK" switches it
// off instead of leaving a value no column can take in force.
TEST_F(EditoreTest, ClearingEveryShownCellEmptiesTheSubCondition) {
    EditoreValori e(s, ProfiloSomma());
    e.Massivo(5);
    for (int c = 1; c <= 20; ++c)
        e.Segna(0, c, 2);
    for (int v = 0; v <= 280; ++v)
        ASSERT_EQ(e.Valore(v), 0) << v;
    MessaggiSilenziosi m;
    EXPECT_TRUE(e.Conferma(m).chiudi);
    EXPECT_EQ(t.AttivazioneCondiz[111], 0);
}

TEST_F(EditoreTest, CommitReportsChangesOnly) {
    t.ValoriSomma[1][100] = 1;
    t.AttivazioneCondiz[111] = 1;
    {
        EditoreValori e(s, ProfiloSomma());
        MessaggiSilenziosi m;
        EXPECT_FALSE(e.Conferma(m).cambiata);
    }
    EditoreValori e(s, ProfiloSomma());
    e.ImpostaAttivazione(1, false);
    MessaggiSilenziosi m;
    EXPECT_TRUE(e.Conferma(m).cambiata);
    EXPECT_EQ(t.AttivazioneCondiz[111], 0);
}

TEST_F(EditoreTest, RecoveryWithoutLevelAsks) {
    EditoreValori e(s, ProfiloSomma());
    e.CambiaModo();
    e.Segna(3, 3, 1); // value 43 as a recovery, level 0
    e.CambiaModo();
    e.Seleziona(2);
    MessaggiSilenziosi si(1);
    auto esito = e.Conferma(si);
    EXPECT_FALSE(esito.chiudi);
    EXPECT_EQ(esito.sottocondizione, 1);
    EXPECT_EQ(e.Selezionata(), 1);
    EXPECT_EQ(e.ModoSegno(), ModoRecupero);
    EXPECT_EQ(si.ultimoTitolo, "Recupero Senza Livello:");
    MessaggiSilenziosi no(2);
    esito = e.Conferma(no);
    EXPECT_TRUE(esito.chiudi);
    EXPECT_TRUE(esito.cambiata);
    EXPECT_EQ(t.ValoriSomma[1][43], 2); // kept, at level 0
    EXPECT_EQ(no.mostrati, 1);
}

TEST_F(EditoreTest, LevelsAreDroppedWithoutRecoveries) {
    EditoreValori e(s, ProfiloSomma());
    e.Segna(3, 3, 1);
    e.ImpostaLivello(5);
    EXPECT_EQ(e.Livello(1), 5);
    MessaggiSilenziosi m;
    EXPECT_TRUE(e.Conferma(m).chiudi);
    EXPECT_EQ(t.LivelloCondiz[111], 0);
}

TEST_F(EditoreTest, RollbackRestoresTheSnapshot) {
    t.ValoriSomma[3][77] = 2;
    t.LivelloCondiz[113] = 4;
    t.AttivazioneCondiz[113] = 1;
    EditoreValori e(s, ProfiloSomma());
    e.Seleziona(3);
    e.Azzera();
    e.Seleziona(1);
    e.Massivo(5);
    EXPECT_FALSE(e.Annulla()); // no live development ran
    EXPECT_EQ(t.ValoriSomma[3][77], 2);
    EXPECT_EQ(t.ValoriSomma[1][10], 0);
    EXPECT_EQ(t.LivelloCondiz[113], 4);
    EXPECT_EQ(t.AttivazioneCondiz[111], 0); // armed at load, back off

    EditoreValori live(s, ProfiloSomma());
    live.PrimaDelCalcolo();
    EXPECT_EQ(t.AttivazioneCondiz[111], 0); // empty: off for the run
    live.DopoIlCalcolo();
    EXPECT_EQ(t.AttivazioneCondiz[111], 1); // back as its box shows
    EXPECT_TRUE(live.Annulla());
}

TEST_F(EditoreTest, LiveDevelopmentOnlyWhenOnAndChanged) {
    EditoreValori spento(s, ProfiloSomma());
    spento.Segna(1, 1, 1);
    EXPECT_FALSE(spento.Applica());
    s.OpzioneImmediato = 1;
    EditoreValori e(s, ProfiloSomma());
    EXPECT_FALSE(e.Applica());
    e.Segna(1, 1, 1);
    EXPECT_TRUE(e.Applica());
    EXPECT_FALSE(e.Applica());
}

} // namespace
} // namespace numelio
