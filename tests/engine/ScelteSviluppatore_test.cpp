/*
 * Checks the round trip of the developer's choices window without any window. Opening copies the
 * program state into a working set and repairs values it cannot present; the test then edits that
 * set as a user would, and confirming writes it back to the state and returns an outcome saying
 * what changed and what to display. The fixture's state is the shared object, so a second opening
 * sees what the first commit left there. The last tests call the text, slider, price and contest
 * conversions directly, without a state.
 */
#include "common/StatoProgramma.h"
#include "engine/ScelteSviluppatore.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

class ScelteSviluppatoreTest : public ::testing::Test {
protected:
    StatoProgramma s;
    // Also called by hand in the guarantee loop. It rewrites just the fields listed here, so
    // anything else a commit stored in s survives a second call.
    void SetUp() override {
        s.OpzioneGaranzia = 1;
        s.CoperturaSistema = 100;
        s.GaranziaSistema = 6;
        s.ModoCalcolo = 1;
        s.NumeroConcorso = 7;
        s.TipoSchedina = 1;
        // Raw amounts count 10000 to the unit: 5000 is what TestoPrezzo prints as "0,50" in the
        // last test.
        s.PrezzoColonna = Currency::DaGrezzo(5000);
    }
};

TEST_F(ScelteSviluppatoreTest, OkWithoutChangesKeepsTheSystem) {
    s.SistemaSviluppato = true;
    ScelteSviluppatore w = ApriSviluppatore(s);
    // Nothing was edited between opening and confirming, so this commit must be neutral: a
    // developed system keeps its columns and TestoScambio stays empty.
    const EsitoSviluppatore e = ConfermaSviluppatore(s, w);
    EXPECT_FALSE(e.modificate);
    EXPECT_FALSE(e.azzeraColonne);
    EXPECT_EQ(s.TestoScambio, "");
    EXPECT_FALSE(s.SistemaModificato);
    EXPECT_EQ(e.garanzia, " 6");
    EXPECT_EQ(e.estratti, "6");
}

TEST_F(ScelteSviluppatoreTest, OptionsThatDoNotChangeTheColumnsAreStoredQuietly) {
    s.SistemaSviluppato = true;
    ScelteSviluppatore w = ApriSviluppatore(s);
    // One step up adds 1000 raw, so 5000 becomes the 6000 expected below.
    w.PrezzoColonna = PrezzoSuccessivo(w.PrezzoColonna, true);
    w.MescolaColonne = 1;
    w.SceltaSuono = 1;
    w.TestoConcorso = "42";
    const EsitoSviluppatore e = ConfermaSviluppatore(s, w);
    EXPECT_FALSE(e.modificate);
    EXPECT_EQ(s.TestoScambio, "");
    EXPECT_EQ(s.PrezzoColonna, Currency::DaGrezzo(6000));
    EXPECT_EQ(s.MescolaColonne, 1);
    EXPECT_EQ(s.SceltaSuono, 1);
    EXPECT_EQ(s.NumeroConcorso, 42);
    // The contest went from 7 to 42. That is reported through its own flag, because modificate
    // stays false for choices that leave the columns valid.
    EXPECT_TRUE(e.concorsoCambiato);
    EXPECT_EQ(e.testoConcorso, "42");
}

TEST_F(ScelteSviluppatoreTest, TickingOnlyImmediateRecalculation) {
    ScelteSviluppatore w = ApriSviluppatore(s);
    // Immediate recalculation lives in two places, a field of its own and a bit of OpzioniSviluppo
    // worth 2, so the test sets both and checks both after the commit.
    w.OpzioneImmediato = 1;
    w.BitImmediato = 1;
    const EsitoSviluppatore e = ConfermaSviluppatore(s, w);
    EXPECT_EQ(s.OpzioniSviluppo, 2);
    EXPECT_EQ(s.OpzioneImmediato, 1);
    EXPECT_TRUE(e.modificate);
    EXPECT_EQ(s.TestoScambio, "Ok");
}

// The first two members are what the user enters, the other four what the commit must leave. For
// these plain choices the guarantee is 7 minus the option, so option 4 gives 3.
struct CasoGaranzia {
    int scelta;
    const char* copertura;
    int opzione;
    float coperturaAttesa;
    int garanzia;
    const char* testoFinale;
};

TEST_F(ScelteSviluppatoreTest, GuaranteeAndCoverage) {
    const CasoGaranzia casi[] = {
        {1, "60", 1, 60, 6, "60"},    // integral commits the coverage too
        {4, "100", 4, 100, 3, "100"}, // " Garanzia 3"
        {3, "1", 3, 100, 4, "100"},   // exactly 1 is no coverage
        {3, "0", 3, 100, 4, "100"},   {3, "", 3, 100, 4, "100"}, {2, "25.5", 2, 25.5f, 5, "25.5"},
    };
    for (const CasoGaranzia& c : casi) {
        // Each row needs the starting state again. Rows with refused text expect the coverage of
        // 100 from here and must not inherit one committed by an earlier row.
        SetUp();
        ScelteSviluppatore w = ApriSviluppatore(s);
        w.SceltaGaranzia = c.scelta;
        w.TestoCopertura = c.copertura;
        const EsitoSviluppatore e = ConfermaSviluppatore(s, w);
        EXPECT_EQ(s.OpzioneGaranzia, c.opzione) << c.copertura;
        EXPECT_FLOAT_EQ(s.CoperturaSistema, c.coperturaAttesa) << c.copertura;
        EXPECT_EQ(s.GaranziaSistema, c.garanzia);
        EXPECT_EQ(e.garanzia, " " + std::to_string(c.garanzia));
        EXPECT_EQ(e.testoCopertura, c.testoFinale);
    }
}

TEST_F(ScelteSviluppatoreTest, DifferenceBetweenColumns) {
    s.CoperturaSistema = 80;
    ScelteSviluppatore w = ApriSviluppatore(s);
    w.Differenza = true;
    w.DifferenzaScelta = 4;
    const EsitoSviluppatore e = ConfermaSviluppatore(s, w);
    EXPECT_EQ(s.GaranziaSistema, 24);
    EXPECT_EQ(s.OpzioneGaranzia, 0);
    EXPECT_EQ(s.DifferenzaAttiva, 1);
    EXPECT_EQ(s.DifferenzaColonne, 4);
    // With a difference active the displayed guarantee is a bare "0", although GaranziaSistema
    // holds 24. The two must not be derived from each other here.
    EXPECT_EQ(e.garanzia, "0");
    EXPECT_FLOAT_EQ(s.CoperturaSistema, 80);
    EXPECT_TRUE(e.modificate);

    // Reopened: the difference shows, and back to " Garanzia 4".
    ScelteSviluppatore r = ApriSviluppatore(s);
    EXPECT_TRUE(r.Differenza);
    EXPECT_EQ(r.DifferenzaScelta, 4);
    // Leaving the difference must also reset its two stored fields to 0, and option 3 then gives
    // guarantee 7 - 3 = 4.
    r.Differenza = false;
    r.SceltaGaranzia = 3;
    s.TestoScambio.clear();
    const EsitoSviluppatore e2 = ConfermaSviluppatore(s, r);
    EXPECT_EQ(s.DifferenzaAttiva, 0);
    EXPECT_EQ(s.DifferenzaColonne, 0);
    EXPECT_EQ(s.OpzioneGaranzia, 3);
    EXPECT_EQ(s.GaranziaSistema, 4);
    EXPECT_TRUE(e2.modificate);
}

TEST_F(ScelteSviluppatoreTest, OrthogonalModes) {
    s.ModoRielaborazione = 1;
    ScelteSviluppatore w = ApriSviluppatore(s);
    EXPECT_TRUE(w.OrtogonaleBloccato);
    s.ModoRielaborazione = 1; // the commit leaves the rework mode
    w.Ortogonale = true;
    // The list index starts at 0 and the stored mode at 1, so index 5 is saved as mode 6. Here
    // option 2 goes with guarantee 3, so the 7 minus option relation of the plain choices does not
    // hold.
    w.IndiceModo = 5; // "3 Punti con 5 estratti"
    const EsitoSviluppatore e = ConfermaSviluppatore(s, w);
    EXPECT_EQ(s.ModoOrtogonale, 6);
    EXPECT_EQ(s.GaranziaSistema, 3);
    EXPECT_EQ(s.OpzioneGaranzia, 2);
    EXPECT_EQ(e.estratti, "5");
    EXPECT_EQ(e.garanzia, " 3");
    EXPECT_EQ(s.DifferenzaColonne, 0);
    EXPECT_EQ(s.ModoRielaborazione, 0);
    EXPECT_TRUE(e.lasciaRielaborazione);
    EXPECT_TRUE(e.modificate);

    // Item 0 while the mode is already 1: the table's guarantee is not applied.
    s.ModoOrtogonale = 1;
    // A marker value: it would be overwritten if the commit applied the table entry again.
    s.OpzioneGaranzia = 4;
    s.TestoScambio.clear();
    ScelteSviluppatore u = ApriSviluppatore(s);
    EXPECT_TRUE(u.Ortogonale);
    EXPECT_EQ(u.IndiceModo, 0);
    const EsitoSviluppatore e2 = ConfermaSviluppatore(s, u);
    EXPECT_EQ(s.OpzioneGaranzia, 4);
    EXPECT_FALSE(e2.modificate);
}

TEST_F(ScelteSviluppatoreTest, ADevelopedSystemLosesItsColumnsWhenTheGuaranteeChanges) {
    s.SistemaSviluppato = true;
    ScelteSviluppatore w = ApriSviluppatore(s);
    // Moves from option 1 to 3. Unlike price or sound, this makes developed columns invalid, so
    // the outcome asks for them to be cleared.
    w.SceltaGaranzia = 3;
    const EsitoSviluppatore e = ConfermaSviluppatore(s, w);
    EXPECT_TRUE(e.azzeraColonne);
    EXPECT_TRUE(s.SistemaModificato);
}

TEST_F(ScelteSviluppatoreTest, SlipTypeAndSuperStar) {
    s.GiocaSuperStar = 2;
    ScelteSviluppatore w = ApriSviluppatore(s);
    EXPECT_EQ(w.TipoSchedina, 1);
    EsitoSviluppatore e = ConfermaSviluppatore(s, w);
    EXPECT_FALSE(e.mostraSuperStar);
    EXPECT_EQ(s.GiocaSuperStar, 1);
    s.TipoSchedina = 0;
    // The working set was opened with slip type 1, so it has to be opened again to pick up type 0
    // before confirming.
    w = ApriSviluppatore(s);
    e = ConfermaSviluppatore(s, w);
    EXPECT_TRUE(e.mostraSuperStar);
}

TEST_F(ScelteSviluppatoreTest, OpeningFixesWhatTheWindowCannotShow) {
    // These values are set to be repaired by opening itself: the checks on s come before any
    // confirm.
    s.CoperturaSistema = 0;
    s.ModoCalcolo = 0;
    s.OpzioneGaranzia = 9;
    ScelteSviluppatore w = ApriSviluppatore(s);
    EXPECT_FLOAT_EQ(s.CoperturaSistema, 100);
    // The slider works in tenths, so a coverage of 100 sits at 1000.
    EXPECT_EQ(w.ValoreCursore, 1000);
    EXPECT_EQ(s.ModoCalcolo, 1);
    EXPECT_EQ(s.OpzioneGaranzia, 1);
    EXPECT_EQ(w.SceltaGaranzia, 1);

    s.CoperturaSistema = 25;
    s.OpzioniSviluppo = 2;
    s.OpzioneImmediato = 0;
    w = ApriSviluppatore(s);
    EXPECT_EQ(w.TestoCopertura, "25");
    EXPECT_EQ(w.BitStatistiche, 0);
    EXPECT_EQ(w.BitImmediato, 1);
    // The reverse of the case above: either source alone, the stored bit or the separate field, is
    // enough to show the choice as ticked.
    s.OpzioniSviluppo = 0;
    s.OpzioneImmediato = 1;
    EXPECT_EQ(ApriSviluppatore(s).BitImmediato, 1);

    s.ModoOrtogonale = 9;
    w = ApriSviluppatore(s);
    EXPECT_TRUE(w.Ortogonale);
    EXPECT_STREQ(ModiOrtogonali[w.IndiceModo].testo, "3 Punti con 4 estratti");
}

TEST(ControlliSviluppatore, CoverageBoxAndSlider) {
    EXPECT_EQ(TestoDelCursore(255), "25.5");
    EXPECT_EQ(TestoDelCursore(1000), "100");
    EXPECT_EQ(CursoreDelTesto("25"), 250);
    EXPECT_EQ(CursoreDelTesto("100"), 1000);
    // -1 means the text gives no slider position: 101 is over the top, and exactly 1 counts as no
    // coverage.
    EXPECT_EQ(CursoreDelTesto("101"), -1);
    EXPECT_EQ(CursoreDelTesto("1"), -1);
    EXPECT_EQ(CursoreDelTesto("1.02"), -1); // the slider cannot take 10
}

TEST(ControlliSviluppatore, PriceAndContestLimits) {
    // At the upper limit the price stays put instead of reaching 600000. Going down from 2500, a
    // full step would give 1500, but the result stops at 2000.
    EXPECT_EQ(PrezzoSuccessivo(Currency::DaGrezzo(599000), true), Currency::DaGrezzo(599000));
    EXPECT_EQ(PrezzoSuccessivo(Currency::DaGrezzo(2500), false), Currency::DaGrezzo(2000));
    EXPECT_EQ(TestoPrezzo(Currency::DaGrezzo(5000)), "0,50");
    // Contest numbers are held between 1 and 500, and empty text becomes "1".
    EXPECT_EQ(CorreggiConcorso("0"), "1");
    EXPECT_EQ(CorreggiConcorso("501"), "500");
    EXPECT_EQ(CorreggiConcorso(""), "1");
    EXPECT_EQ(CorreggiConcorso("37"), "37");
}

} // namespace
} // namespace numelio
