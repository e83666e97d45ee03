#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/AvvioSviluppo.h"
#include "engine/FinestraDiProva.h"
#include "engine/LavoriStandard.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

struct SchermoConteggi : test::FinestraDiProva {
    RisultatoRiduzione riduzione;
    int fineMotore = 0;
    void FineMotore(const RisultatoSviluppo&) override { ++fineMotore; }
    void RisultatiRiduzione(const RisultatoRiduzione& r) override { riduzione = r; }
};

class LavoriStandardTest : public ::testing::Test {
protected:
    test::CartellaTemporanea tmp;
    CartellaProgramma cartella{tmp.Percorso()};
    MessaggiSilenziosi messaggi;
    StatoProgramma s;
    SchermoConteggi schermo;
    LavoriStandard lavori{s, cartella, messaggi, schermo};

    void SetUp() override {
        std::filesystem::create_directories(tmp / "zuv");
        s.CapacitaColonne = 5000;
        s.Memoria.Alloca(s.CapacitaColonne);
        for (int n = 1; n <= 10; ++n)
            s.NumeriPronostico[n] = 1;
        s.OpzioneGaranzia = 1;
        s.CoperturaSistema = 100;
    }
};

TEST_F(LavoriStandardTest, DevelopsTheForecast) {
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoDriver::Completato);
    EXPECT_EQ(s.ColonneCondizionate, 210);
    EXPECT_EQ(s.ColonneInMemoria, 210);
    EXPECT_EQ(schermo.fineMotore, 1);
    EXPECT_FALSE(s.SviluppoInCorso);
}

TEST_F(LavoriStandardTest, ReducesAfterTheDevelopment) {
    s.OpzioneGaranzia = 3; // 4 punti
    s.GaranziaSistema = 4;
    s.CoperturaSistema = 90;
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoDriver::Completato);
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
    EsitoDriver esito = EsitoDriver::Rifiutato;
    schermo.Esegui([&] { esito = SviluppaSistema(s, schermo, lavori); });
    EXPECT_EQ(esito, EsitoDriver::Completato);
    EXPECT_EQ(schermo.cambiateFuori, 0) << schermo.primaModifica;
    EXPECT_GT(s.ColonneInMemoria, 0);
    EXPECT_EQ(s.NomeRidotto, "R6N09F1G46");
    EXPECT_EQ(schermo.fineMotore, 1);
}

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
