#include "conditions/GruppiCondizioni.h"

#include <gtest/gtest.h>

#include <vector>

namespace numelio {
namespace {

using Riga = GruppiCondizioni::Riga;

// Slots in force with some allowed value.
TabelleCondizioni InVigore(std::initializer_list<int> slot) {
    TabelleCondizioni t;
    for (int s : slot)
        t.AttivazioneCondiz[static_cast<size_t>(s)] = 1;
    return t;
}

TEST(GruppiCondizioni, ListsInSlotOrderAndMoves) {
    TabelleCondizioni t = InVigore({1, 12, 78, 111, 143, 159});
    GruppiCondizioni g(t, TipoGruppo::Link, 49);
    // 78 and 143 are not offered.
    EXPECT_EQ(g.InGioco(), (std::vector<int>{1, 12, 111, 159}));
    EXPECT_TRUE(g.Inserisci(2)); // 111
    EXPECT_TRUE(g.Inserisci(0)); // 1
    EXPECT_EQ(g.NelGruppo(), (std::vector<int>{111, 1}));
    EXPECT_EQ(t.PosizioneLink[1][111], 111);
    EXPECT_EQ(g.CondizioniNelGruppo(), 2);
    EXPECT_FALSE(g.Inserisci(5));
    EXPECT_TRUE(g.Togli(0)); // 111 back, at the end
    EXPECT_EQ(g.InGioco(), (std::vector<int>{12, 159, 111}));
    g.Mostra(); // "Ordina"
    EXPECT_EQ(g.InGioco(), (std::vector<int>{12, 111, 159}));
    EXPECT_EQ(g.NelGruppo(), (std::vector<int>{1}));
}

TEST(GruppiCondizioni, NextAndPreviousGroups) {
    TabelleCondizioni t = InVigore({1, 2});
    GruppiCondizioni g(t, TipoGruppo::Link, 49);
    EXPECT_FALSE(g.Precedente());
    EXPECT_FALSE(g.Successivo()); // an empty group keeps "+" where it is
    EXPECT_TRUE(g.SuccessivoAbilitato());
    g.Inserisci(0);
    EXPECT_TRUE(g.Successivo());
    EXPECT_EQ(g.Corrente(), 2);
    // A slot already in another link is still listed.
    EXPECT_EQ(g.InGioco(), (std::vector<int>{1, 2}));
    for (int k = 2; k < 15; ++k) {
        g.Inserisci(0);
        ASSERT_TRUE(g.Successivo());
    }
    EXPECT_EQ(g.Corrente(), 15);
    EXPECT_FALSE(g.SuccessivoAbilitato());
    g.Inserisci(0);
    EXPECT_FALSE(g.Successivo());
    EXPECT_TRUE(g.Precedente());
    EXPECT_EQ(g.Corrente(), 14);
}

TEST(GruppiCondizioni, OpeningDropsWhatIsNoLongerInForceAndCompacts) {
    TabelleCondizioni t = InVigore({1, 2, 3});
    // Link 1 holds only slot 5, switched off since; links 2 and 3 follow with their ranges.
    t.PosizioneLink[1][5] = 5;
    t.PosizioneLink[2][1] = 1;
    t.PosizioneLink[3][2] = 2;
    t.PosizioneLink[3][3] = 3;
    t.ErroriLink[0][2] = 1;
    t.ErroriLink[1][2] = 1;
    t.ErroriLink[1][3] = 2;
    GruppiCondizioni g(t, TipoGruppo::Link, 49);
    EXPECT_EQ(t.PosizioneLink[1][1], 1);
    EXPECT_EQ(t.PosizioneLink[2][2], 2);
    EXPECT_EQ(t.PosizioneLink[3][2], 0);
    EXPECT_EQ(t.ErroriLink[0][1], 1);
    EXPECT_EQ(t.ErroriLink[1][2], 2);
    EXPECT_EQ(t.LinkUsato[1], 1);
    EXPECT_EQ(t.LinkUsato[3], 0);

    // "Elimina Link" on link 1: the old link 2 becomes link 1, with its range.
    g.Elimina();
    EXPECT_EQ(g.Corrente(), 1);
    EXPECT_EQ(g.NelGruppo(), (std::vector<int>{2, 3}));
    EXPECT_EQ(t.ErroriLink[1][1], 2);
    EXPECT_EQ(t.LinkUsato[2], 0);
}

TEST(GruppiCondizioni, LinkRangeFollowsItsConditions) {
    TabelleCondizioni t = InVigore({1, 2, 3});
    GruppiCondizioni g(t, TipoGruppo::Link, 49);
    g.Inserisci(0);
    g.Inserisci(0);
    EXPECT_EQ(g.Scelte(Riga::Gruppo), (std::vector<int32_t>{0, 1, 2}));
    g.ImpostaA(Riga::Gruppo, 2);
    g.ImpostaDa(Riga::Gruppo, 2);
    EXPECT_EQ(g.Valori(Riga::Gruppo), (GruppiCondizioni::Limiti{2, 2}));
    // Picking A below Da moves Da down; picking Da above A moves A up.
    g.ImpostaA(Riga::Gruppo, 1);
    EXPECT_EQ(g.Valori(Riga::Gruppo), (GruppiCondizioni::Limiti{1, 1}));
    g.ImpostaDa(Riga::Sbagliati, 4);
    EXPECT_EQ(g.Valori(Riga::Sbagliati), (GruppiCondizioni::Limiti{4, 4}));
    g.ImpostaDa(Riga::Totali, 30);
    g.ImpostaA(Riga::Totali, 20);
    EXPECT_EQ(g.Valori(Riga::Totali), (GruppiCondizioni::Limiti{20, 20}));
    EXPECT_EQ(t.ErroriTotaliMin, 20);
    EXPECT_EQ(g.Scelte(Riga::Totali).size(), 2001u);
    // The last condition out lowers the range to 0..0.
    g.Togli(0);
    g.Togli(0);
    EXPECT_EQ(g.Valori(Riga::Gruppo), (GruppiCondizioni::Limiti{0, 0}));
}

TEST(GruppiCondizioni, BoardScoresWithinWhatItCanReach) {
    TabelleCondizioni t = InVigore({111, 12});
    for (int v = 100; v <= 150; ++v)
        t.ValoriSomma[1][static_cast<size_t>(v)] = 1;
    for (int v = 0; v <= 2; ++v)
        t.ValoriConteggio[12][static_cast<size_t>(v)] = 1;
    GruppiCondizioni g(t, TipoGruppo::Punti, 49);
    EXPECT_FALSE(g.HaRiga(Riga::Totali));
    EXPECT_EQ(g.Scelte(Riga::Gruppo), (std::vector<int32_t>{0}));
    EXPECT_EQ(g.TestoScelta(Riga::Gruppo, 0), " 0");
    // The first condition in sets the range to its smallest score.
    g.Inserisci(1); // 111
    EXPECT_EQ(g.Valori(Riga::Gruppo), (GruppiCondizioni::Limiti{100, 100}));
    g.Inserisci(0); // 12
    const std::vector<int32_t> scelte = g.Scelte(Riga::Gruppo);
    EXPECT_EQ(scelte.front(), 100);
    EXPECT_EQ(scelte.back(), 152);
    EXPECT_EQ(scelte.size(), 53u);
    g.ImpostaA(Riga::Gruppo, 152);
    // A condition out clamps the range into the new reach.
    g.Togli(0); // 111 goes: 0 to 2
    EXPECT_EQ(g.Valori(Riga::Gruppo), (GruppiCondizioni::Limiti{2, 2}));
    g.Togli(0);
    EXPECT_EQ(g.Valori(Riga::Gruppo), (GruppiCondizioni::Limiti{0, 0}));
}

TEST(GruppiCondizioni, DerivedTablesAndTheRangeToApply) {
    TabelleCondizioni t = InVigore({1, 2});
    GruppiCondizioni g(t, TipoGruppo::Link, 49);
    g.Inserisci(0); // slot 1 in link 1
    g.Successivo();
    g.Inserisci(0); // slot 1 in link 2 too
    g.Inserisci(0); // slot 2 in link 2
    g.RicostruisciDerivate();
    EXPECT_EQ(t.LinkCondiz[1], 2);
    EXPECT_EQ(t.LinkCondiz[2], 2);
    EXPECT_EQ(t.LinkUsato[1], 1);
    EXPECT_EQ(t.LinkUsato[2], 1);

    EXPECT_FALSE(g.RangeDaApplicare(Riga::Gruppo)); // 0..0 as at opening
    g.ImpostaA(Riga::Gruppo, 1);
    EXPECT_TRUE(g.RangeDaApplicare(Riga::Gruppo));
    EXPECT_FALSE(g.RangeDaApplicare(Riga::Gruppo));

    TabelleCondizioni u = InVigore({5});
    GruppiCondizioni q(u, TipoGruppo::Punti, 49);
    q.Inserisci(0);
    q.RicostruisciDerivate();
    EXPECT_EQ(u.PuntiCondiz[5], 1);
    EXPECT_EQ(u.QuadroPuntiUsato[1], 1);
}

} // namespace
} // namespace numelio
