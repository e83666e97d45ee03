#include "engine/RiferimentoSviluppo.h"
#include "engine/SviluppoRidotto.h"
#include "support/CartellaTemporanea.h"
#include "support/Pronostici.h"

#include <cstring>
#include <gtest/gtest.h>

namespace numelio {
namespace {

// The forecast 1..14 with a few conditions, a link and a recovery level in force.
IngressoSviluppo Condizionato(const std::filesystem::path& lavoro) {
    IngressoSviluppo in = test::IngressoVuoto();
    for (int x = 1; x <= 14; ++x)
        in.NumeriPronostico[static_cast<size_t>(x)] = 1;
    TabelleCondizioni& t = in.Condizioni;
    t.AttivazioneCondiz[111] = 1; // the sum
    for (int v = 30; v <= 60; ++v)
        t.ValoriSomma[1][static_cast<size_t>(v)] = v % 7 == 0 ? 2 : 1;
    t.LivelloCondiz[111] = 1;
    t.LivelloMin[1] = 0;
    t.LivelloMax[1] = 0;
    t.AttivazioneCondiz[1] = 1; // even numbers
    for (int v = 2; v <= 4; ++v)
        t.ValoriConteggio[1][static_cast<size_t>(v)] = 1;
    t.AttivazioneCondiz[115] = 1; // the extreme distance
    for (int v = 8; v <= 13; ++v)
        t.ValoriDistanza[1][static_cast<size_t>(v)] = 1;
    in.CapacitaColonne = 10000;
    in.FileLavoro = lavoro;
    return in;
}

// A column of a table passes exactly when the engine accepts it: over every column of the
// forecast as candidates, the columns kept are those of the engine's own development.
TEST(SvilupPerRid, KeepsWhatTheEngineAccepts) {
    test::CartellaTemporanea tmp;
    const IngressoSviluppo in = Condizionato(tmp / "zuv.zuv");
    MemoriaColonne motore, tabella;
    motore.Alloca(in.CapacitaColonne);
    tabella.Alloca(in.CapacitaColonne);
    struct Muto : AvanzamentoSviluppo {
        bool StopRichiesto() override { return false; }
    } muto;
    const RisultatoSviluppo r = SviluppaColonne(in, motore, muto);
    ASSERT_EQ(r.esito, EsitoSviluppo::Completato);
    const std::atomic<bool> stop{false};
    const EsitoTabellaRidotta e =
        SvilupPerRid(in, test::ColonneIntegrali<ColonnaSei>(14), tabella, stop);
    EXPECT_FALSE(e.interrotto);
    ASSERT_EQ(e.accettate, r.contatori.ColonneInMemoria);
    ASSERT_GT(e.accettate, 0);
    ASSERT_LT(e.accettate, 3003);
    EXPECT_EQ(std::memcmp(motore.Riga(1), tabella.Riga(1), static_cast<size_t>(e.accettate) * 6),
              0);
}

// A delay sum beyond the table of sums is a value not allowed, as in the engine.
TEST(SvilupPerRid, ADelaySumAboveTheTableIsNotAllowed) {
    test::CartellaTemporanea tmp;
    IngressoSviluppo in = test::IngressoVuoto();
    for (int x = 1; x <= 10; ++x) {
        in.NumeriPronostico[static_cast<size_t>(x)] = 1;
        in.RitardoAttuale[static_cast<size_t>(x)] = x <= 6 ? 40 : 50;
    }
    in.RitardoAttuale[10] = 81; // 40 x 5 + 81 = 281
    in.Condizioni.AttivazioneCondiz[114] = 1;
    for (int v = 0; v <= 280; ++v)
        in.Condizioni.ValoriSomma[4][static_cast<size_t>(v)] = 1;
    in.CapacitaColonne = 100;
    in.FileLavoro = tmp / "zuv.zuv";
    MemoriaColonne m;
    m.Alloca(100);
    const std::atomic<bool> stop{false};
    const std::vector<ColonnaSei> candidati = {{1, 2, 3, 4, 5, 10}, {1, 2, 3, 4, 5, 6}};
    const EsitoTabellaRidotta e = SvilupPerRid(in, candidati, m, stop);
    EXPECT_FALSE(e.interrotto);
    ASSERT_EQ(e.accettate, 1);
    EXPECT_EQ(m(1, 6), 6);
}

TEST(SvilupPerRid, TheStopIsSeenAtEveryColumn) {
    test::CartellaTemporanea tmp;
    const IngressoSviluppo in = Condizionato(tmp / "zuv.zuv");
    MemoriaColonne m;
    m.Alloca(in.CapacitaColonne);
    const std::atomic<bool> stop{true};
    const EsitoTabellaRidotta e = SvilupPerRid(in, test::ColonneIntegrali<ColonnaSei>(14), m, stop);
    EXPECT_TRUE(e.interrotto);
    EXPECT_EQ(e.accettate, 0);
}

} // namespace
} // namespace numelio
