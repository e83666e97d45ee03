/*
 * Runs CondizioniModificate on a fresh state and a recording screen for four combinations of
 * development, calculation mode and immediate option. In all four the system ends marked as
 * modified and the grid is refreshed once. The conditions flag and the label depend on the case,
 * and the label call is skipped when the mode and the immediate option are both on.
 */
#include "common/StatoProgramma.h"
#include "engine/CondizioniModificate.h"
#include "engine/SchermoSviluppo.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

struct SchermoProva : SchermoSviluppo {
    int etichetta = -1; // -1 untouched, 0 hidden, 1 shown
    int griglie = 0;
    // The bool is stored as 0 or 1, so -1 survives only if this call never comes.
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
        EXPECT_EQ(schermo.griglie, 1);
    }
}

} // namespace
} // namespace numelio
