// The stop request inside the AND/OR board test: the workers read it before every board of
// every column, so a run with heavy boards stops within the board tests already under way.

#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "engine/RiferimentoSviluppo.h"
#include "support/CartellaTemporanea.h"

#include <atomic>
#include <gtest/gtest.h>
#include <random>

namespace numelio {
namespace {

// The stop as the program gives it: one flag, read by StopRichiesto and by the workers.
class StopComeIlProgramma : public AvanzamentoSviluppo {
public:
    bool StopRichiesto() override { return stop.load(); }
    const std::atomic<bool>* SegnaleStop() const override { return &stop; }
    std::atomic<bool> stop{false};
};

TEST(MotoreStopQuadri, StopSeenAtTheNextBoardEndsTheRunEmpty) {
    test::CartellaTemporanea cartella;
    IngressoSviluppo in = test::IngressoVuoto();
    in.FileLavoro = cartella / "zuv.zuv";
    for (int x = 1; x <= 20; ++x)
        in.NumeriPronostico[static_cast<size_t>(x)] = 1;
    in.CapacitaColonne = 1000; // the rest goes to the working file, which must end empty
    // Four AND boards of 300 filter columns that every column passes: four board tests a column.
    std::mt19937 g(3);
    for (int b = 1; b <= 4; ++b) {
        in.QuadroAttivo[static_cast<size_t>(b)] = 1;
        in.LogicaQuadro[static_cast<size_t>(b)] = 1;
        in.ColonneQuadro[static_cast<size_t>(b)] = 300;
        in.QuadriFiltro[static_cast<size_t>(b)].assign(IndiceQuadro(301, 0, 49), 0);
        for (int i = 1; i <= 300; ++i) {
            for (int q = 0; q < 6; ++q)
                in.QuadriFiltro[static_cast<size_t>(b)]
                               [IndiceQuadro(i, static_cast<int>(g() % 49) + 1, 49)] = 1;
            for (int p = 0; p <= 6; ++p)
                in.PresenzeQuadro[static_cast<size_t>(b)][static_cast<size_t>(i)]
                                 [static_cast<size_t>(p)] = 1;
        }
        in.IndovinateMax[static_cast<size_t>(b)] = in.PuntiTraMax[static_cast<size_t>(b)] = 10000;
    }

    // The flag rises at board test N; a board test whose thread already sees the flag when it
    // starts counts as late. A worker can have one under way, between its read of the flag and
    // the probe; after that it sees the flag at its next board.
    constexpr int64_t N = 1000;
    for (int thread : {1, 4}) {
        in.Thread = thread;
        StopComeIlProgramma finestre;
        std::atomic<int64_t> prove{0}, tardive{0};
        in.SondaQuadri = [&] {
            if (finestre.stop.load()) ++tardive;
            if (++prove == N) finestre.stop = true;
        };
        MemoriaColonne memoria;
        memoria.Alloca(1000);
        const RisultatoSviluppo r = SviluppaColonne(in, memoria, finestre);
        EXPECT_EQ(r.esito, EsitoSviluppo::Interrotto) << thread;
        if (thread == 1) {
            EXPECT_EQ(prove.load(), N);
            EXPECT_EQ(tardive.load(), 0);
        } else {
            EXPECT_LE(tardive.load(), thread);
        }
        EXPECT_EQ(r.contatori.ColonneEsaminate, 0);
        EXPECT_EQ(r.contatori.ColonneCondizionate, 0);
        EXPECT_EQ(r.contatori.ColonneInMemoria, 0);
        EXPECT_EQ(r.TestoStato, "Colonne finali = 0");
        EXPECT_EQ(memoria(1, 1), 0);
        EXPECT_EQ(cartella.Leggi("zuv.zuv"), "");
    }

    // Without the flag the same run goes to its end.
    in.Thread = 2;
    in.SondaQuadri = nullptr;
    StopComeIlProgramma finestre;
    MemoriaColonne memoria;
    memoria.Alloca(1000);
    const RisultatoSviluppo r = SviluppaColonne(in, memoria, finestre);
    EXPECT_EQ(r.esito, EsitoSviluppo::Completato);
    EXPECT_EQ(r.contatori.ColonneCondizionate, 38760);
}

} // namespace
} // namespace numelio
