#include "common/Arrotondamenti.h"
#include "common/CartellaProgramma.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/AvvioSviluppo.h"
#include "engine/DistribuzioniSistema.h"
#include "engine/FinestraDiProva.h"
#include "engine/LavoriStandard.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>
#include <numeric>

namespace numelio {
namespace {

struct SchermoConteggi : test::FinestraDiProva {
    RisultatoRiduzione riduzione;
    int fineMotore = 0;
    void FineMotore(const RisultatoSviluppo&) override { ++fineMotore; }
    void RisultatiRiduzione(const RisultatoRiduzione& r) override { riduzione = r; }
};

// A program folder, a state and the standard steps over them, shown on `Schermo`.
template <class Schermo> struct Banco {
    test::CartellaTemporanea tmp;
    CartellaProgramma cartella{tmp.Percorso()};
    MessaggiSilenziosi messaggi;
    StatoProgramma s;
    Schermo schermo;
    LavoriStandard lavori{s, cartella, messaggi, schermo};
    Banco() { std::filesystem::create_directories(tmp / "zuv"); }
};

class LavoriStandardTest : public ::testing::Test, protected Banco<SchermoConteggi> {
protected:
    void SetUp() override {
        s.CapacitaColonne = 5000;
        s.Memoria.Alloca(s.CapacitaColonne);
        for (int n = 1; n <= 10; ++n)
            s.NumeriPronostico[n] = 1;
        s.OpzioneGaranzia = 1;
        s.CoperturaSistema = 100;
    }
};

TEST_F(LavoriStandardTest, DevelopsTheForecast) {
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_EQ(s.ColonneCondizionate, 210);
    EXPECT_EQ(s.ColonneInMemoria, 210);
    EXPECT_EQ(schermo.fineMotore, 1);
    EXPECT_FALSE(s.SviluppoInCorso);
}

// A window asks the tally of its own run: it is taken with the option off, and the option
// stays as it was; the next run goes by the option again.
TEST_F(LavoriStandardTest, ATallyAskedForOneRun) {
    s.OpzioniSviluppo = 0;
    s.DistribuzioneRichiesta = true;
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_EQ(s.OpzioniSviluppo, 0);
    const auto& pari = s.DistribSistema.DistribConteggi[1];
    EXPECT_EQ(std::accumulate(pari.begin(), pari.end(), int64_t{0}), 210);
    s.DistribuzioneRichiesta = false;
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_EQ(std::accumulate(pari.begin(), pari.end(), int64_t{0}), 0);
}

// The rework, not built yet, leaves the system as it was, but never silently.
TEST_F(LavoriStandardTest, TheReworkSaysItIsNotBuiltYet) {
    s.ModoRielaborazione = 1;
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_EQ(messaggi.mostrati, 1);
    EXPECT_EQ(messaggi.ultimoTitolo, "Rielabora Sistema:");
    EXPECT_EQ(messaggi.ultimoModo, 113);
    EXPECT_EQ(s.ColonneInMemoria, 0);
}

TEST_F(LavoriStandardTest, ReducesAfterTheDevelopment) {
    s.OpzioneGaranzia = 3; // 4 punti
    s.GaranziaSistema = 4;
    s.CoperturaSistema = 90;
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_EQ(s.ColonneCondizionate, 210);
    EXPECT_GT(s.ColonneFinali, 0);
    EXPECT_LT(s.ColonneFinali, 210);
    EXPECT_EQ(s.ColonneInMemoria, s.ColonneFinali);
    EXPECT_GE(s.ColonneNonRidotte, 190); // (210 + 1) / 100 x 90 = 189.9
    EXPECT_EQ(schermo.riduzione.pannello, "Colonne finali = " + schermo.riduzione.ridotte);
}

TEST_F(LavoriStandardTest, ShufflesTheDevelopedColumns) {
    s.MescolaColonne = 1;
    SviluppaSistema(s, schermo, lavori);
    const uint8_t* prima = s.Memoria.Riga(1);
    EXPECT_FALSE(prima[0] == 1 && prima[5] == 6); // the first column is no longer 1..6
}

TEST_F(LavoriStandardTest, OnAWorkerThreadTheStateChangesOnTheWindowThreadOnly) {
    s.OpzioneGaranzia = 3; // with a coverage of 100: the ready-made system is named
    s.GaranziaSistema = 4;
    s.MescolaColonne = 1;
    s.NumeriPronostico[1] = 2;
    // What the windows read of the run's start and result (the column store is the engine's
    // while it runs).
    schermo.impronta = [&] {
        return std::to_string(s.SviluppoInCorso) + " " + std::to_string(s.ColonneInMemoria) + " " +
               std::to_string(s.ColonneCondizionate) + " " + std::to_string(s.ColonneTotali) + " " +
               std::to_string(s.ColonneFinali) + " " + s.TestoCosto + " " + s.NomeRidotto + " " +
               std::to_string(s.NumeriFissiRidotto) + " " + std::to_string(s.Memoria.Capacita());
    };
    EsitoCalcolo esito = EsitoCalcolo::Rifiutato;
    schermo.Esegui([&] { esito = SviluppaSistema(s, schermo, lavori); });
    EXPECT_EQ(esito, EsitoCalcolo::Completato);
    EXPECT_EQ(schermo.cambiateFuori, 0) << schermo.primaModifica;
    EXPECT_GT(s.ColonneInMemoria, 0);
    EXPECT_EQ(s.NomeRidotto, "R6N09F1G46V01"); // looked up, with no table in the data yet
    EXPECT_EQ(schermo.fineMotore, 1);
}

// The reduction alone, on a worker thread, over the 924 columns of 1..12 as a development
// leaves them: 20 in the store, the rest in the working file.
struct SchermoRiduzione : test::FinestraDiProva {
    StatoProgramma* s = nullptr;
    bool ferma = false; // the user stops the run at its first progress step
    RisultatoRiduzione riduzione;
    void AvanzamentoRiduzione(const QuadroRiduzione&) override {
        if (ferma) SulThreadFinestra([this] { s->InterrompiCalcolo = true; });
    }
    void RisultatiRiduzione(const RisultatoRiduzione& r) override { riduzione = r; }
};

enum class FineAttesa { Completa, Fermata, DiscoPieno };

class RiduzioneSulLavoratore : public ::testing::TestWithParam<FineAttesa>,
                               protected Banco<SchermoRiduzione> {
protected:
    void SetUp() override {
        s.CapacitaColonne = 20;
        s.Memoria.Alloca(s.CapacitaColonne);
        ScrittoreTesto file;
        int64_t r = 0;
        uint8_t c[6];
        for (c[0] = 1; c[0] <= 7; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= 8; ++c[1])
                for (c[2] = c[1] + 1; c[2] <= 9; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= 10; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= 11; ++c[4])
                            for (c[5] = c[4] + 1; c[5] <= 12; ++c[5]) {
                                if (++r <= s.CapacitaColonne) {
                                    std::copy(c, c + 6, s.Memoria.Riga(static_cast<int32_t>(r)));
                                } else {
                                    for (uint8_t x : c)
                                        file.Numero(x);
                                    file.FineRiga();
                                }
                            }
        tmp.Scrivi("zuv/zuv.zuv", file.Byte());
        for (int n = 1; n <= 12; ++n)
            s.NumeriPronostico[static_cast<size_t>(n)] = 1;
        s.ColonneCondizionate = s.ColonneTotali = r;
        s.ColonneInMemoria = s.CapacitaColonne;
        s.OpzioneGaranzia = 2; // "5 punti"
        s.GaranziaSistema = 5;
        s.CoperturaSistema = 90;
        s.OpzioniSviluppo = 1;
        s.DistribSistema.DistribAmbata[7] = 99; // the previous system's
        schermo.s = &s;
    }
    void TearDown() override { SimulaDiscoPienoDopo(-1); }

    // The numbers counted into the distributions: six a kept column.
    int64_t NumeriContati() const {
        const auto& riga = s.DistribSistema.DistribValori[0];
        return std::accumulate(riga.begin(), riga.end(), int64_t{0});
    }
};

TEST_P(RiduzioneSulLavoratore, TheStateChangesOnTheWindowThreadOnly) {
    schermo.ferma = GetParam() == FineAttesa::Fermata;
    if (GetParam() == FineAttesa::DiscoPieno) SimulaDiscoPienoDopo(0);
    // What the windows may read while the run goes (the column store is the run's).
    schermo.impronta = [&] {
        return std::to_string(s.ColonneInMemoria) + " " + std::to_string(s.ColonneCondizionate) +
               " " + std::to_string(s.ColonneTotali) + " " + std::to_string(s.ColonneFinali) + " " +
               std::to_string(s.ColonneNonRidotte) + " " + s.TestoCosto + " " +
               std::to_string(s.AvanzamentoCalcolo.load()) + " " +
               std::to_string(s.InterrompiCalcolo.load()) + " " +
               std::to_string(s.RichiestaChiusura.load()) + " " +
               std::to_string(s.DistribSistema.DistribAmbata[7]) + " " +
               std::to_string(NumeriContati());
    };
    schermo.Esegui([&] { lavori.SwiluppoRid(); });
    SimulaDiscoPienoDopo(-1);
    EXPECT_EQ(schermo.cambiateFuori, 0) << schermo.primaModifica;
    EXPECT_GE(schermo.consegne, 2); // the start and the end at least

    switch (GetParam()) {
    case FineAttesa::Completa:
        ASSERT_FALSE(schermo.riduzione.interrotta);
        EXPECT_GT(s.ColonneFinali, s.CapacitaColonne); // the kept columns fill the working file
        EXPECT_EQ(s.ColonneTotali, s.ColonneFinali);
        EXPECT_EQ(s.ColonneInMemoria, s.CapacitaColonne);
        EXPECT_GE(s.ColonneNonRidotte, 832); // (924 + 1) / 100 x 90 = 832.5
        EXPECT_EQ(s.AvanzamentoCalcolo.load(),
                  static_cast<int64_t>(
                      ArrotondaPari(static_cast<double>(s.ColonneNonRidotte) / 924 * 4290)));
        EXPECT_FALSE(s.InterrompiCalcolo);
        EXPECT_EQ(NumeriContati(), 6 * s.ColonneFinali);
        EXPECT_EQ(schermo.riduzione.ridotte, Str(s.ColonneFinali));
        EXPECT_EQ(schermo.riduzione.costo, s.TestoCosto);
        break;
    case FineAttesa::Fermata:
    case FineAttesa::DiscoPieno:
        EXPECT_TRUE(schermo.riduzione.interrotta);
        EXPECT_TRUE(s.InterrompiCalcolo);
        EXPECT_EQ(s.ColonneFinali, 0);
        EXPECT_EQ(s.ColonneCondizionate, 0);
        EXPECT_EQ(s.ColonneInMemoria, 0);
        EXPECT_EQ(s.ColonneTotali, 0);
        EXPECT_TRUE(s.DistribSistema == DistribSistema{});
        EXPECT_EQ(tmp.Leggi("zuv/zuv.zuv"), "");
        break;
    }
    const bool pieno = GetParam() == FineAttesa::DiscoPieno;
    EXPECT_EQ(messaggi.mostrati, pieno ? 1 : 0);
    EXPECT_EQ(s.RichiestaChiusura.load(), pieno ? 200 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fini, RiduzioneSulLavoratore,
                         ::testing::Values(FineAttesa::Completa, FineAttesa::Fermata,
                                           FineAttesa::DiscoPieno));

TEST(RidottoPronto, NothingMayBeInForceInAnySlot) {
    StatoProgramma s;
    s.OpzioneGaranzia = 3;
    s.CoperturaSistema = 100;
    EXPECT_TRUE(RidottoProntoPossibile(s));
    // A distance between numbers (slots 145 to 159) counts like any other condition.
    s.Condizioni.AttivazioneCondiz[155] = 1;
    s.Condizioni.ValoriDistTraNumeri[11][4] = 1;
    EXPECT_FALSE(RidottoProntoPossibile(s));
    s.Condizioni.AttivazioneCondiz[155] = 0;
    s.QuadroAttivo[20] = 1;
    EXPECT_FALSE(RidottoProntoPossibile(s));
    s.QuadroAttivo[20] = 0;
    s.CoperturaSistema = 90;
    EXPECT_FALSE(RidottoProntoPossibile(s));
}

TEST(RidottoPronto, Code) {
    EXPECT_EQ(CodiceRidottoPronto(8, 1, 4), "R6N08F1G46");
    EXPECT_EQ(CodiceRidottoPronto(12, 0, 3), "R6N12F0G36");
    EXPECT_EQ(CodiceRidottoPronto(5, 1, 4), "R0N00F0G00V00"); // six numbers only
    EXPECT_EQ(CodiceRidottoPronto(8, 4, 4), "R0N00F0G00V00"); // as many fixed as the guarantee
}

} // namespace
} // namespace numelio
