/*
 * Runs the development engine on small forecasts whose column counts are known from combinatorics,
 * and checks the counters, the column store, the working file and the texts of the result. The
 * fixture holds one input, one store and one progress recorder; a test adjusts the input, runs the
 * engine and reads all three afterwards. Runs that stop or fail must leave store and file empty,
 * and their result is also applied to a program state. The last tests call the text and scale
 * helpers directly, without a run.
 */
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// Records what a run shows and answers the stop request from a script.
class AvanzamentoProva : public AvanzamentoSviluppo {
public:
    void Inizio(const InizioSviluppo& i) override { inizi.push_back(i); }
    void Avanzamento(const ProgressoSviluppo& p) override { passi.push_back(p); }
    // The question is counted before the comparison, so domande advances even when no stop is
    // scripted. From the chosen question on, every later one is answered yes as well.
    bool StopRichiesto() override { return ++domande >= stopAllaDomanda && stopAllaDomanda > 0; }

    int stopAllaDomanda = 0; // 0 never; 1 at the prologue's yield; 2 at the first progress step
    int domande = 0;
    std::vector<InizioSviluppo> inizi;
    std::vector<ProgressoSviluppo> passi;
};

class MotoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is allocated for the same 2000 rows that CapacitaColonne declares below. Tests
        // may lower the capacity, but raising it needs a larger allocation too.
        memoria.Alloca(2000);
        ingresso.NumeroMassimo = 49;
        RiempiNumeroPari(ingresso.NumeroPari);
        ingresso.Condizioni.ImpostaSchemiIniziali();
        ingresso.OpzioneGaranzia = 1;
        ingresso.CapacitaColonne = 2000;
        ingresso.FileLavoro = cartella / "zuv.zuv";
    }
    // The simulated disk limit lives outside the fixture, so it is reset here even if a test ends
    // early; otherwise it would reach the next test.
    void TearDown() override { SimulaDiscoPienoDopo(-1); }

    // Marks played numbers with 1 and fixed ones with 2. Marks are added to those already set,
    // while NumeriFissi is replaced by the size of the latest fixed list.
    void Gioca(std::initializer_list<int> numeri, std::initializer_list<int> fissi = {}) {
        for (int x : numeri)
            ingresso.NumeriPronostico[x] = 1;
        for (int x : fissi)
            ingresso.NumeriPronostico[x] = 2;
        ingresso.NumeriFissi = static_cast<int32_t>(fissi.size());
    }
    RisultatoSviluppo Sviluppa() { return SviluppaColonne(ingresso, memoria, avanzamento); }

    test::CartellaTemporanea cartella;
    MemoriaColonne memoria;
    IngressoSviluppo ingresso;
    AvanzamentoProva avanzamento;
};

TEST_F(MotoreTest, SixNumbersGiveOneColumn) {
    Gioca({3, 9, 17, 22, 40, 41});
    RisultatoSviluppo r = Sviluppa();
    EXPECT_EQ(r.esito, EsitoSviluppo::Completato);
    EXPECT_EQ(r.contatori.ColonneEsaminate, 1);
    EXPECT_EQ(r.contatori.ColonneCondizionate, 1);
    EXPECT_EQ(r.contatori.ColonneTotali, 1);
    EXPECT_EQ(r.TipoSistema, "Sistema Integrale");
    const uint8_t attesa[6] = {3, 9, 17, 22, 40, 41};
    EXPECT_TRUE(std::equal(attesa, attesa + 6, memoria.Riga(1)));
}

// A board maximum of 0 is no maximum: the run's snapshot holds 10000, the state keeps its 0.
TEST_F(MotoreTest, ABoardMaximumOfZeroIsNoLimit) {
    StatoProgramma s;
    for (int x = 1; x <= 7; ++x)
        s.NumeriPronostico[x] = 1;
    s.QuadroAttivo[1] = 1;
    s.LogicaQuadro[1] = 1;
    s.ColonneQuadro[1] = 2;
    // The last index used is that of column 2, number 49, so the size is that index plus one.
    s.QuadriFiltro[1].assign(IndiceQuadro(2, 49, 49) + 1, 0);
    for (int c = 1; c <= 2; ++c)
        for (int x = 1; x <= 6; ++x)
            s.QuadriFiltro[1][IndiceQuadro(c, x, 49)] = 1;
    for (int c = 1; c <= 2; ++c)
        s.PresenzeQuadro[1][c].fill(1); // every filter column is hit
    s.IndovinateMin[1] = 2;
    s.PuntiTraMin[1] = 1;
    s.CapacitaColonne = 2000;
    // The snapshot replaces the whole input prepared by SetUp, which is why the capacity is set on
    // the state above.
    ingresso = FotografiaSviluppo(s, cartella / "zuv.zuv");
    EXPECT_EQ(s.IndovinateMax[1], 0);
    EXPECT_EQ(s.PuntiTraMax[1], 0);
    EXPECT_EQ(ingresso.IndovinateMax[1], 10000);
    EXPECT_EQ(ingresso.PuntiTraMax[7], 10000);
    // Two hits and 10 to 12 points a column: every column of the 7 numbers passes.
    const RisultatoSviluppo r = Sviluppa();
    EXPECT_EQ(r.esito, EsitoSviluppo::Completato);
    // Both filter columns are 1 to 6. The column 1 2 3 4 5 6 scores 6 + 6 = 12 points; the other
    // six contain 7 and miss one of those numbers, scoring 5 + 5 = 10.
    EXPECT_EQ(r.contatori.ColonneCondizionate, 7);
    // A maximum of 1 hit, as a limit, lets none through.
    ingresso.IndovinateMax[1] = 1;
    EXPECT_EQ(Sviluppa().contatori.ColonneCondizionate, 0);
}

TEST_F(MotoreTest, OneFixedOfTenRejectsTheColumnsWithoutIt) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8, 9}, {10});
    RisultatoSviluppo r = Sviluppa();
    // C(10, 6) = 210 columns are examined, and C(9, 5) = 126 of them contain the fixed 10.
    // Rejected columns still count as examined. As 10 is the highest number, it sits in position 6
    // of each kept row.
    EXPECT_EQ(r.contatori.ColonneEsaminate, 210);
    EXPECT_EQ(r.contatori.ColonneCondizionate, 126);
    EXPECT_EQ(r.contatori.ColonneInMemoria, 126);
    EXPECT_EQ(r.TipoSistema, "Sistema Condizionato"); // a fixed number: not integral
    for (int c = 1; c <= 126; ++c)
        EXPECT_EQ(memoria(c, 6), 10);
}

TEST_F(MotoreTest, StopAtThePrologueExaminesNothingAndEmptiesTheSystem) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    avanzamento.stopAllaDomanda = 1;
    RisultatoSviluppo r = Sviluppa();
    EXPECT_EQ(r.esito, EsitoSviluppo::Interrotto);
    EXPECT_EQ(r.contatori.ColonneEsaminate, 0);
    EXPECT_EQ(r.contatori.ColonneTotali, 0);
    EXPECT_EQ(memoria(1, 1), 0);
    EXPECT_EQ(cartella.Leggi("zuv.zuv"), "");
    EXPECT_EQ(r.TestoStato, "Colonne finali = 0");
}

TEST_F(MotoreTest, StoreThenWorkingFileAtCapacity) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8});
    ingresso.CapacitaColonne = 26; // C(8, 6) = 28: two columns go to the file
    RisultatoSviluppo r = Sviluppa();
    EXPECT_EQ(r.contatori.ColonneInMemoria, 26);
    EXPECT_EQ(r.contatori.ColonneInFile, 2);
    EXPECT_EQ(r.contatori.ColonneTotali, 28);
    // Columns come in ascending order, so the 27th and 28th are the ones in the file. Each number
    // is written with a space on both sides, and each row ends with CR LF.
    EXPECT_EQ(cartella.Leggi("zuv.zuv"), " 2  4  5  6  7  8 \r\n 3  4  5  6  7  8 \r\n");
    EXPECT_NE(r.TipoSistema, "Sistema Integrale");
}

TEST_F(MotoreTest, DiskFullTakesTheFailurePathOnce) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Twelve numbers give C(12, 6) = 924 columns; 10 fit in the store and 914 are left for the
    // file, enough to reach the simulated limit.
    ingresso.CapacitaColonne = 10;
    SimulaDiscoPienoDopo(100);
    RisultatoSviluppo r = Sviluppa();
    SimulaDiscoPienoDopo(-1);
    EXPECT_EQ(r.esito, EsitoSviluppo::Fallito);
    ASSERT_TRUE(r.avviso.has_value());
    EXPECT_EQ(r.avviso->modo, 113);
    EXPECT_EQ(r.avviso->titolo, "Disco pieno:");
    EXPECT_EQ(r.avviso->righe,
              (RigheAvviso{"", "", "Spazio sul disco esaurito elaborazione interrotta", ""}));
    EXPECT_TRUE(r.ChiudiRicalcolo);
    EXPECT_EQ(r.contatori.ColonneInMemoria, 0);
    EXPECT_EQ(r.contatori.ColonneCondizionate, 0);
    EXPECT_EQ(cartella.Leggi("zuv.zuv"), "");

    MessaggiSilenziosi messaggi;
    MostraAvvisoSviluppo(r, messaggi);
    // The run hands its notice back in the result, and this separate call is what displays it,
    // once.
    EXPECT_EQ(messaggi.mostrati, 1);

    StatoProgramma stato;
    ApplicaRisultatoSviluppo(stato, r);
    EXPECT_TRUE(stato.InterrompiCalcolo);
    EXPECT_EQ(stato.RichiestaChiusura, 200);
}

TEST_F(MotoreTest, StopAtAProgressStepEmptiesTheSystem) {
    for (int x = 1; x <= 30; ++x)
        ingresso.NumeriPronostico[x] = 1; // 593,775 columns: one step
    ingresso.CapacitaColonne = 1000;      // and a working file
    // Question 1, at the prologue, is answered no, so the run gets going and columns are already
    // stored when question 2 stops it.
    avanzamento.stopAllaDomanda = 2;
    RisultatoSviluppo r = Sviluppa();
    EXPECT_EQ(r.esito, EsitoSviluppo::Interrotto);
    // The step that saw the stop, then the two of the end of the run.
    ASSERT_EQ(avanzamento.passi.size(), 3u);
    EXPECT_GE(avanzamento.passi[0].contatori.ColonneEsaminate, 500000);
    EXPECT_EQ(r.contatori.ColonneInMemoria, 0);
    EXPECT_EQ(r.contatori.ColonneTotali, 0);
    EXPECT_EQ(memoria(1, 1), 0);
    EXPECT_EQ(cartella.Leggi("zuv.zuv"), "");
    EXPECT_EQ(r.testiFinali.back(), (TestoContatore{2, "0"}));

    // The cost of the previous system goes with it: nothing is left to pay.
    StatoProgramma stato;
    // Raw currency units are ten-thousandths: 5000 is 0.50, and 409 columns at 0.50 cost the
    // 204,50 set below.
    stato.PrezzoColonna = Currency::DaGrezzo(5000);
    stato.ColonneTotali = 409;
    stato.TestoCosto = "204,50";
    ApplicaRisultatoSviluppo(stato, r);
    EXPECT_TRUE(stato.InterrompiCalcolo);
    EXPECT_EQ(stato.RichiestaChiusura, 0); // a stop lets an immediate recalculation go on
    EXPECT_EQ(stato.ColonneTotali, 0);
    EXPECT_EQ(stato.TestoCosto, "0");
}

TEST_F(MotoreTest, CompletedRunShowsItsCountsAndEstimates) {
    for (int x = 1; x <= 30; ++x)
        ingresso.NumeriPronostico[x] = 1;
    ingresso.CapacitaColonne = 1000;
    RisultatoSviluppo r = Sviluppa();
    EXPECT_EQ(r.esito, EsitoSviluppo::Completato);
    EXPECT_EQ(r.contatori.ColonneEsaminate, 593775);
    EXPECT_EQ(r.contatori.ColonneInMemoria + r.contatori.ColonneInFile, 593775);
    ASSERT_EQ(avanzamento.inizi.size(), 1u);
    EXPECT_EQ(avanzamento.inizi[0].TempoStimato, "00.00.00.00");
    // One step on the way and the two of the end.
    ASSERT_EQ(avanzamento.passi.size(), 3u);
    EXPECT_EQ(avanzamento.passi.back().contatori.ColonneEsaminate, 593775);
    // 4290 is the full bar scale for mode 0, reached when all columns have been examined.
    EXPECT_EQ(avanzamento.passi.back().AvanzamentoCalcolo, Currency::DaIntero(4290));
    EXPECT_TRUE(avanzamento.passi.back().TempoStimato.has_value());
    EXPECT_EQ(r.TestoStato, "Colonne finali =  593775");
    EXPECT_EQ(r.ColonneDaPagare, 593775);
    EXPECT_EQ(r.TipoSistema, "Sistema Condizionato"); // the store could not hold them all
    // The working file holds the columns after the first thousand, in order.
    const std::string file = cartella.Leggi("zuv.zuv");
    // Column 1001 traced: 1 2 3 followed by 4, 5 or 6 covers 325 + 300 + 276 = 901 columns; 1 2 3
    // 7 followed by 8 to 11 adds 22 + 21 + 20 + 19, making 983. The 18 that start 1 2 3 7 12 end
    // with 30 as number 1001.
    EXPECT_EQ(file.substr(0, 22), " 1  2  3  7  12  30 \r\n");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 592775);
    EXPECT_EQ(file.substr(file.size() - 26), " 25  26  27  28  29  30 \r\n");
}

TEST_F(MotoreTest, CountOnlyStoresNothing) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ingresso.ModoSoloCalcolo = 1;
    RisultatoSviluppo r = Sviluppa();
    // Accepted columns are still counted here, while the stored and total counts stay at 0.
    EXPECT_EQ(r.contatori.ColonneCondizionate, 210);
    EXPECT_EQ(r.contatori.ColonneInMemoria, 0);
    EXPECT_EQ(r.contatori.ColonneTotali, 0);
}

TEST_F(MotoreTest, KeptColumnsOfABuiltInTableStayAtTheHead) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // 99 cannot come from a forecast of 1 to 10, so finding it in row 120 afterwards shows that
    // the run did not overwrite the kept rows.
    for (int c = 1; c <= 120; ++c)
        memoria(c, 1) = 99;
    ingresso.ColonneIniziali = 120;
    RisultatoSviluppo r = Sviluppa();
    EXPECT_EQ(r.contatori.ColonneEsaminate, 210);
    EXPECT_EQ(r.contatori.ColonneInMemoria, 330);
    EXPECT_EQ(r.contatori.ColonneFinali, 120);
    EXPECT_EQ(memoria(120, 1), 99);
    // New columns start right after the kept ones: row 121 is 1 2 3 4 5 6, and 120 + 210 = 330
    // rows are in memory.
    EXPECT_EQ(memoria(121, 6), 6);
}

TEST_F(MotoreTest, ProgressTexts) {
    ContatoriSviluppo c;
    c.ColonneEsaminate = 105;
    ProgressoSviluppo p = ProgressoDi(c, 210, 0, 0);
    // The bar advances by scale times examined over total: 4290 * 105 / 210 = 2145, and 1200 on
    // the 2400 scale of mode 6. Mode 26 has no scale, hence no value.
    EXPECT_EQ(p.AvanzamentoCalcolo, Currency::DaIntero(2145));
    EXPECT_EQ(ProgressoDi(c, 210, 6, 0).AvanzamentoCalcolo, Currency::DaIntero(1200));
    EXPECT_EQ(ProgressoDi(c, 210, 26, 0).AvanzamentoCalcolo, std::nullopt);

    c.ColonneEsaminate = 500000;
    EXPECT_EQ(ProgressoDi(c, 13983816, 0, 0).AvanzamentoCalcolo, Currency::DaGrezzo(1533916));
    // 2400 * 500000 / 13983816 is 85.81349, which is rounded to 85.8135 rather than cut.
    EXPECT_EQ(ProgressoDi(c, 13983816, 3, 0).AvanzamentoCalcolo, Currency::DaGrezzo(858135));

    c.ColonneEsaminate = 1000;
    c.ColonneCondizionate = 120;
    p = ProgressoDi(c, 4000, 6, 30);
    EXPECT_EQ(p.TestoSegno, "Sistema 120");
    // Counter 5 shows the columns dropped so far: 1000 - 120 = 880. Once ColonneFinali is set, it
    // takes the place of the accepted count, giving 1000 - 40 = 960 below.
    EXPECT_EQ(p.contatori3_4_5, (std::vector<TestoContatore>{{4, " 120"}, {3, " 0"}, {5, " 880"}}));
    // 1000 of 4000 columns in 30 seconds projects to 120 seconds in total, shown as two minutes.
    EXPECT_EQ(p.TempoStimato, "0.0.2.0");
    EXPECT_EQ(p.TempoTrascorso, "0.0.0.30");
    c.ColonneFinali = 40;
    p = ProgressoDi(c, 4000, 6, 30);
    EXPECT_EQ(p.TestoSegno, "Sistema 40");
    EXPECT_EQ(p.contatori3_4_5[2], (TestoContatore{5, " 960"}));
}

TEST_F(MotoreTest, TimeTexts) {
    // The fields are days, hours, minutes and seconds without zero padding: 90061 = 86400 + 3600 +
    // 60 + 1 gives 1.1.1.1.
    const std::pair<int64_t, const char*> casi[] = {{59, "0.0.0.59"},    {60, "0.0.1.0"},
                                                    {3599, "0.0.59.59"}, {3600, "0.1.0.0"},
                                                    {3725, "0.1.2.5"},   {90061, "1.1.1.1"}};
    for (auto [s, t] : casi)
        EXPECT_EQ(TestoTempo(s), t) << s;
    EXPECT_EQ(StimaTempoTotale(30, 250, 1000), 120);
    // With no column examined there is no rate to project from, so no estimate is returned.
    EXPECT_EQ(StimaTempoTotale(30, 0, 1000), std::nullopt);
}

TEST_F(MotoreTest, ReductionFactorTexts) {
    // Each text is six characters wide, padded with spaces on the right. Decimals are cut, not
    // rounded: 1000 / 7 = 142.857 gives 142,85. A whole number keeps its comma.
    const std::pair<float, const char*> casi[] = {{7.f / 3, "2,33  "},    {12.5f, "12,5  "},
                                                  {1000.f / 7, "142,85"}, {3, "3,    "},
                                                  {1234.5f, "1234.5"},    {2.5f, "2,5   "}};
    for (auto [f, t] : casi)
        EXPECT_EQ(TestoFattoreRiduzione(f), t) << f;
}

TEST_F(MotoreTest, BarScalesAndFullWidths) {
    EXPECT_EQ(ScalaBarraDi(0), 4290);
    EXPECT_EQ(ScalaBarraDi(6), 2400);
    // Mode 26 has no scale for partial progress but still has a full width, so the two functions
    // cannot be derived from each other. Mode 0 differs too, with 4290 against 4300.
    EXPECT_EQ(ScalaBarraDi(26), std::nullopt);
    EXPECT_EQ(LarghezzaAvanzamentoDi(0), 4300);
    EXPECT_EQ(LarghezzaAvanzamentoDi(3), 1900);
    EXPECT_EQ(LarghezzaAvanzamentoDi(26), 2400);
}

} // namespace
} // namespace numelio
