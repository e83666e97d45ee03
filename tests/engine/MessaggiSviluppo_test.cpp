/*
 * Checks how a changed condition marks the program state and the development screen, what the
 * shared message boxes show and answer, and how the chosen file is deleted. The screen is a
 * recorder, and the silent message object returns a preset answer while keeping the last box for
 * inspection.
 */
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/MessaggiSviluppo.h"
#include "engine/SchermoSviluppo.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

struct SchermoProva : SchermoSviluppo {
    int etichetta = -1; // -1 untouched, 0 hidden, 1 shown
    int griglie = 0;
    // The bool lands in the int as 0 or 1, so -1 survives only when this was not called.
    void MostraCondizioniModificate(bool si) override { etichetta = si; }
    void AggiornaGrigliaCondizioni() override { ++griglie; }
};

TEST(CondizioniModificate, ByModeAndDevelopment) {
    struct Caso {
        bool sviluppato;
        uint8_t modoCalcolo;
        int immediato;
        bool condizModificate;
        int etichetta;
    };
    const Caso casi[] = {
        {false, 1, 0, false, 0}, // before the first development
        {true, 1, 0, true, 1},   // after it
        {true, 1, 1, false, -1}, // immediate recalculation: the run follows at once
        {true, 0, 1, true, 1},   // immediate option without the calculation mode
    };
    // A new state and screen for each row, so no flag or count carries over.
    for (const Caso& c : casi) {
        StatoProgramma s;
        SchermoProva schermo;
        s.SistemaSviluppato = c.sviluppato;
        s.ModoCalcolo = c.modoCalcolo;
        s.OpzioneImmediato = c.immediato;
        CondizioniModificate(s, schermo);
        EXPECT_TRUE(s.SistemaModificato);
        EXPECT_EQ(s.CondizModificate, c.condizModificate);
        EXPECT_EQ(schermo.etichetta, c.etichetta);
        // The grid is refreshed once in each case, even where the label stays untouched.
        EXPECT_EQ(schermo.griglie, 1);
    }
}

TEST(MessaggiSviluppo, SharedMessages) {
    StatoProgramma s;
    MessaggiSilenziosi si(1);
    // The preset answer 1 comes back as the return value, and ModoAvviso ends at 1 too.
    EXPECT_EQ(AvvisoRecuperoSenzaLivello(s, si), 1);
    EXPECT_EQ(s.ModoAvviso, 1);
    EXPECT_EQ(si.ultimoModo, 102);
    EXPECT_EQ(si.ultimoTitolo, "Recupero Senza Livello:");
    EXPECT_EQ(si.ultimeRighe[3], "inserita normalmente (di Colore blu). Inserire il Livello?");
    MessaggiSilenziosi ok(2);
    AvvisoSistemaNonSviluppato(s, ok);
    EXPECT_EQ(ok.ultimoModo, 113);
    EXPECT_EQ(ok.ultimoTitolo, "Il sistema può essere non Sviluppato:");
    EXPECT_EQ(TitoloDistribuzione(), "Distribuzione del sistema in corso:");
}

TEST(MessaggiSviluppo, CancellaFileScelto) {
    test::CartellaTemporanea tmp;
    tmp.Scrivi("a.txt", "x");
    StatoProgramma s;
    s.FileScelto = (tmp / "a.txt").string();
    CancellaFileScelto(s);
    EXPECT_FALSE(std::filesystem::exists(tmp / "a.txt"));
    CancellaFileScelto(s); // already gone: nothing happens
    // Here the folders are missing as well as the file; the call must still return without
    // throwing, or the test fails.
    s.FileScelto = (tmp / "nessuna/cartella/b.txt").string();
    CancellaFileScelto(s);
}

} // namespace
} // namespace numelio
