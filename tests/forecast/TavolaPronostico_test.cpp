/*
 * Drives the forecast board's logic without a window and checks the marks it leaves in the shared
 * program state, where 0 is free, 1 played and 2 fixed. The fixture owns both state and board, and
 * its helpers turn a number into a cell and send clicks, drags or keys there. The tests read the
 * marks straight from the state, together with the pending recalculation request and the count of
 * times the board discarded the developed system. Each test gets a fresh fixture, so no mark
 * carries over.
 */
#include "common/StatoProgramma.h"
#include "forecast/TavolaPronostico.h"

#include <gtest/gtest.h>
#include <memory>

namespace numelio {
namespace {

// Members are destroyed in reverse order, so the board goes before the state it was built on.
struct Tavola : ::testing::Test {
    StatoProgramma stato;
    int azzerate = 0;
    std::unique_ptr<TavolaPronostico> t;

    void SetUp() override {
        // Plays the program's discard of a developed system. Either of the two fields makes the
        // board call it, so both are cleared here; otherwise the next click would count the same
        // discard again.
        t = std::make_unique<TavolaPronostico>(stato, [this] {
            ++azzerate;
            stato.SistemaSviluppato = false;
            stato.ColonneCondizionate = 0;
        });
    }
    // A click as the window forwards it: the release, then the click on the cell of n.
    void Clicca(int n, uint8_t pulsante) {
        t->Rilascio(pulsante);
        t->Click(TavolaPronostico::RigaDi(n), TavolaPronostico::ColonnaDi(n));
    }
    void Muovi(int n, uint8_t pulsanti) {
        t->Movimento(TavolaPronostico::RigaDi(n), TavolaPronostico::ColonnaDi(n), pulsanti);
    }
    void Tasto(int n, char c) {
        // A key acts on the current cell and then moves on, so the cell is set anew for each key.
        t->ImpostaCorrente(TavolaPronostico::RigaDi(n), TavolaPronostico::ColonnaDi(n));
        t->Carattere(c);
    }
    // Writes the fixed marks straight into the state, without passing through the board's limit of
    // four.
    void Fissa(std::initializer_list<int> numeri) {
        for (int n : numeri)
            stato.NumeriPronostico[n] = 2;
    }
};

TEST_F(Tavola, CellsHoldTheirNumbersInReadingOrder) {
    EXPECT_EQ(TavolaPronostico::Numero(0, 0), 1);
    EXPECT_EQ(TavolaPronostico::Numero(0, 6), 7);
    EXPECT_EQ(TavolaPronostico::Numero(1, 0), 8);
    EXPECT_EQ(TavolaPronostico::Numero(6, 6), 49);
    // With seven cells in a row the number is 7 * row + column + 1, so row 6, column 6 gives 42 +
    // 6 + 1 = 49. The loop checks that RigaDi and ColonnaDi undo this for the whole board.
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(
            TavolaPronostico::Numero(TavolaPronostico::RigaDi(n), TavolaPronostico::ColonnaDi(n)),
            n);
}

// Each case: the state of n before, the event, the state after, with or without four other
// numbers already fixed.
struct CasoSegno {
    const char* nome;
    int32_t prima;
    char evento; // 'L' left click, 'R' right click, 'M' middle click, or a key
    bool quattroFissi;
    int32_t dopo;
};

TEST_F(Tavola, MarkingModes) {
    const CasoSegno casi[] = {
        {"left click plays a free number", 0, 'L', false, 1},
        {"left click frees a played number", 1, 'L', false, 0},
        {"left click frees a fixed number", 2, 'L', false, 0},
        {"right click fixes a free number", 0, 'R', false, 2},
        {"middle click fixes a free number", 0, 'M', false, 2},
        {"right click frees a played number", 1, 'R', false, 0},
        {"right click frees a fixed number", 2, 'R', false, 0},
        {"right click with four fixed leaves a free number free", 0, 'R', true, 0},
        {"right click with four fixed frees a played number", 1, 'R', true, 0},
        {"S plays", 0, 'S', false, 1},
        {"s plays", 2, 's', false, 1},
        {"+ plays", 0, '+', false, 1},
        {"space plays", 0, ' ', false, 1},
        {"F fixes", 1, 'F', false, 2},
        {"f fixes", 0, 'f', false, 2},
        {"F with four fixed leaves a free number", 0, 'F', true, 0},
        {"F with four fixed leaves a played number", 1, 'f', true, 1},
        {"C frees", 1, 'C', false, 0},
        {"c frees", 2, 'c', false, 0},
        {"- frees", 1, '-', false, 0},
        {"backspace frees", 1, '\b', false, 0},
        {"another key changes nothing", 1, 'x', false, 1},
        {"a digit changes nothing", 0, '7', false, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share one fixture, so the marks are wiped first. The four fixed numbers, 40 to
        // 43, leave out 10, the number under test.
        stato.NumeriPronostico.fill(0);
        if (c.quattroFissi) Fissa({40, 41, 42, 43});
        stato.NumeriPronostico[10] = c.prima;
        switch (c.evento) {
        case 'L':
            Clicca(10, PulsanteSinistro);
            break;
        case 'R':
            Clicca(10, PulsanteDestro);
            break;
        case 'M':
            Clicca(10, PulsanteCentrale);
            break;
        // Any letter other than L, R and M is typed as a key, so these three capitals cannot be
        // tested as keys in this table.
        default:
            Tasto(10, c.evento);
            break;
        }
        EXPECT_EQ(stato.NumeriPronostico[10], c.dopo);
    }
}

TEST_F(Tavola, FreeingAFixedNumberAllowsANewOne) {
    Fissa({1, 2, 3, 4});
    // Four fixed numbers are the limit. Freeing 4 brings the count to three, which makes room for
    // 20 as the new fourth.
    Clicca(4, PulsanteDestro);
    EXPECT_EQ(stato.NumeriPronostico[4], 0);
    Clicca(20, PulsanteDestro);
    EXPECT_EQ(stato.NumeriPronostico[20], 2);
    EXPECT_EQ(stato.NumeriFissi, 4);
}

TEST_F(Tavola, LeftDragPaintsPlayedAndRightDragFrees) {
    stato.NumeriPronostico[2] = 2;
    stato.NumeriPronostico[3] = 1;
    for (int n : {1, 2, 3})
        Muovi(n, PulsanteSinistro);
    EXPECT_EQ(stato.NumeriPronostico[1], 1);
    EXPECT_EQ(stato.NumeriPronostico[2], 1); // a fixed number becomes played
    EXPECT_EQ(stato.NumeriPronostico[3], 1);
    stato.NumeriPronostico[5] = 2;
    for (int n : {1, 5})
        Muovi(n, PulsanteDestro);
    EXPECT_EQ(stato.NumeriPronostico[1], 0);
    EXPECT_EQ(stato.NumeriPronostico[5], 0);
    EXPECT_TRUE(stato.SistemaModificato);
}

// A drag sets a state instead of toggling: 8 is already played under the left button and 9 already
// free under the right one, so neither move counts as a change.
TEST_F(Tavola, ADragOverNumbersInTheTargetStateAsksForNothing) {
    stato.NumeriPronostico[8] = 1;
    Muovi(8, PulsanteSinistro);
    Muovi(9, PulsanteDestro);
    EXPECT_FALSE(t->RicalcoloRichiesto());
    EXPECT_FALSE(stato.SistemaModificato);
}

TEST_F(Tavola, ADragAsksForTheRecalculationAtTheFirstMoveWithoutButtons) {
    Muovi(8, PulsanteSinistro);
    EXPECT_TRUE(t->RicalcoloRichiesto());
    // The window runs RichiediRicalcolo when an event answers true; a drag move does not.
    EXPECT_FALSE(t->Movimento(1, 2, PulsanteSinistro));
    // Cells (1, 2) and (1, 3) are the numbers 10 and 11. The first move still has a button down,
    // so the request waits; the second has none, which tells the board that the drag is over.
    EXPECT_TRUE(t->Movimento(1, 3, PulsanteNessuno));
    // Taking the request also clears it, so one drag leads to one recalculation.
    EXPECT_TRUE(t->PrendiRicalcolo());
    EXPECT_FALSE(t->PrendiRicalcolo());
}

TEST_F(Tavola, TheClickEndingADragTogglesNothingButRunsTheCommonSteps) {
    stato.SistemaSviluppato = true;
    Muovi(8, PulsanteSinistro);
    Muovi(9, PulsanteSinistro);
    EXPECT_EQ(azzerate, 0); // a drag alone keeps the developed columns
    Clicca(9, PulsanteSinistro);
    // The drag had already painted 9 as played; a toggle by the closing click would have freed it
    // again.
    EXPECT_EQ(stato.NumeriPronostico[9], 1);
    EXPECT_EQ(t->Modo(), ModoSegno::FineTrascina);
    EXPECT_EQ(azzerate, 1);
    EXPECT_TRUE(stato.SistemaModificato);
}

TEST_F(Tavola, AClickOrAKeyDiscardsTheDevelopedSystemEvenWithoutChange) {
    stato.SistemaSviluppato = true;
    Tasto(10, 'x'); // not a marking key
    EXPECT_EQ(azzerate, 0);
    stato.NumeriPronostico[10] = 1;
    // Number 10 is already played, so S changes no mark, yet the developed system goes.
    Tasto(10, 'S');
    EXPECT_EQ(azzerate, 1);
    // The first discard cleared SistemaSviluppato, so here the conditioned columns alone must be
    // enough to cause a second one.
    stato.ColonneCondizionate = 5;
    stato.NumeriPronostico[4] = 2;
    Tasto(4, 'F');
    EXPECT_EQ(azzerate, 2);
    stato.SistemaSviluppato = false;
    Clicca(3, PulsanteSinistro);
    EXPECT_EQ(azzerate, 2); // nothing developed, nothing discarded
}

TEST_F(Tavola, KeysMoveToTheNextCellAndWrapAfter49) {
    // A key that marks nothing still moves on: 7 ends the first row, so the next cell is 8, at the
    // start of the second.
    Tasto(7, 'x');
    EXPECT_EQ(TavolaPronostico::Numero(t->RigaCorrente(), t->ColonnaCorrente()), 8);
    Tasto(49, 'S');
    EXPECT_EQ(stato.NumeriPronostico[49], 1);
    EXPECT_EQ(TavolaPronostico::Numero(t->RigaCorrente(), t->ColonnaCorrente()), 1);
    EXPECT_TRUE(t->RicalcoloRichiesto());
}

TEST_F(Tavola, Code981DropsExactlyOneChange) {
    stato.CodiceScambio = CodiceSistemaScelto;
    stato.SistemaSviluppato = true;
    // The first click is swallowed whole: it resets the code, marks nothing and keeps the
    // developed system. The second click then works as usual.
    Clicca(12, PulsanteSinistro);
    EXPECT_EQ(stato.NumeriPronostico[12], 0);
    EXPECT_EQ(stato.CodiceScambio, 0);
    EXPECT_EQ(azzerate, 0);
    Clicca(12, PulsanteSinistro);
    EXPECT_EQ(stato.NumeriPronostico[12], 1);
}

TEST_F(Tavola, NothingReachesALockedBoard) {
    t->Blocca(true);
    Clicca(5, PulsanteSinistro);
    Muovi(6, PulsanteSinistro);
    Tasto(7, 'S');
    EXPECT_EQ(stato.NumeriPronostico[5] + stato.NumeriPronostico[6] + stato.NumeriPronostico[7], 0);
    t->Blocca(false);
    Clicca(5, PulsanteSinistro);
    EXPECT_EQ(stato.NumeriPronostico[5], 1);
}

TEST_F(Tavola, CountersShowTheFullDevelopmentOfTheForecast) {
    stato.PrezzoColonna = Currency::DaGrezzo(10000);
    for (int n = 1; n <= 9; ++n)
        stato.NumeriPronostico[n] = 1;
    Clicca(10, PulsanteDestro);
    // Ten numbers give 10 * 9 * 8 * 7 * 6 * 5 / 720 = 210 columns of six. The fixed number counts
    // like the others here, and at a raw price of 10000, which is 1,00, the cost is 210,00.
    const ContatoriTavola c = t->AggiornaContatori();
    EXPECT_EQ(c.InGioco, 10);
    EXPECT_EQ(c.Integrali, 210);
    EXPECT_EQ(c.Fissi, 1);
    EXPECT_EQ(c.TestoCosto, "210,00");
    EXPECT_EQ(stato.NumeriFissi, 1);
}

TEST_F(Tavola, MarkAllAndFreeAllKeepTheDevelopedSystem) {
    stato.SistemaSviluppato = true;
    stato.NumeriPronostico[3] = 2;
    // Unlike a click, marking all overwrites even the fixed 3 with a played mark and neither
    // discards the system nor flags it as modified; it only asks for a recalculation.
    EXPECT_TRUE(t->SegnaTutti());
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(stato.NumeriPronostico[n], 1);
    EXPECT_EQ(azzerate, 0);
    EXPECT_FALSE(stato.SistemaModificato);
    EXPECT_TRUE(t->PrendiRicalcolo());
    t->LiberaTutti();
    EXPECT_EQ(t->AggiornaContatori().InGioco, 0);
    EXPECT_TRUE(stato.SistemaSviluppato);
}

} // namespace
} // namespace numelio
