// The play records: the current play and the progressive counters.

#include "print/Giocate.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

using namespace numelio;

namespace {

TEST(Giocate, TheCurrentPlay) {
    std::array<int32_t, 91> pronostico{};
    for (int n = 1; n <= 10; ++n)
        pronostico[n] = 1;
    // A 2 still counts as a number in play: the ten numbers stay ten, and these two are also
    // counted apart as fissi.
    pronostico[4] = pronostico[9] = 2;
    pronostico[50] = 2; // beyond the game: not written
    const BloccoGiocata b = GiocataCorrente(pronostico, 49, "Sistema Integrale", "210,00", 210, 1,
                                            "01/02/2024", "10.20.30");
    const std::string testo = TestoBloccoGiocata(b);
    std::vector<std::string> righe;
    // Every line has to end in CRLF, the last one too, since the step past f relies on find
    // succeeding.
    for (size_t a = 0; a < testo.size();) {
        const size_t f = testo.find("\r\n", a);
        righe.push_back(testo.substr(a, f - a));
        a = f + 2;
    }
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[0], "***");
    EXPECT_EQ(b.segni.size(), 49u);
    // Each flag takes three characters, so the first twelve cover numbers 1 to 4, and the 2 is
    // that of number 4.
    EXPECT_EQ(righe[1].substr(0, 12), " 1  1  1  2 ");
    EXPECT_EQ(righe[1].size(), 49u * 3); // 49 flags, the last one that of 49
    EXPECT_EQ(righe[1].substr(righe[1].size() - 3), " 0 ");
    EXPECT_EQ(righe[2], "Sistema Integrale");
    EXPECT_EQ(righe[3], "210,00");
    EXPECT_EQ(righe[4], "01/02/2024");
    // Among these are 10 numbers in play, 210 columns, 2 fissi and 49 as the highest number.
    EXPECT_EQ(righe[6], " 10  210  2  49  0  0  1  0  0 ");

    test::CartellaTemporanea dir;
    ASSERT_TRUE(SalvaCedolina(dir / "cedolina.txt", b));
    GiocataLetta g;
    ASSERT_TRUE(LeggiCedolina(dir / "cedolina.txt", g));
    // The flags read back are indexed by the number itself, while in the block number 1 stands at
    // index 0.
    EXPECT_EQ(g.segni[4], 2);
    EXPECT_EQ(g.titolo, "Sistema Integrale");
    EXPECT_EQ(g.costo, "210,00");
    EXPECT_EQ(g.inGioco, 10);
    EXPECT_EQ(g.colonne, 210);
    EXPECT_EQ(g.fissi, 2);
    EXPECT_FALSE(LeggiCedolina(dir / "manca.txt", g));
}

// The reader must not depend on 49 flags: with 90 on the line, the title and counters after it
// still land in their fields.
TEST(Giocate, ABlockOfNinetyFlagsReadsTheSame) {
    BloccoGiocata b;
    b.segni.assign(90, 0);
    b.segni[0] = 1;
    b.segni[89] = 2;
    b.titolo = "Ridotto";
    b.costo = "3,00";
    // The sixth value is the one read back as progressivo, 17 here.
    b.numeri = {6, 3, 0, 22, 0, 17, 1, 0, 0};
    b.colonne = {{1, 2, 3, 4, 5, 6}};
    test::CartellaTemporanea dir;
    dir.Scrivi("c.txt", TestoBloccoGiocata(b));
    GiocataLetta g;
    ASSERT_TRUE(LeggiCedolina(dir / "c.txt", g));
    EXPECT_EQ(g.segni[1], 1);
    EXPECT_EQ(g.titolo, "Ridotto");
    EXPECT_EQ(g.progressivo, 17);
}

TEST(Giocate, ProgressiveCounters) {
    test::CartellaTemporanea dir;
    std::filesystem::create_directories(dir / "giocate");
    EXPECT_EQ(FileProgressivo(120), "giocate/c120.txt");
    // A counter with no file yet starts from 1, and so does one whose file is empty, as c5.txt
    // below.
    EXPECT_EQ(LeggiProgressivo(dir.Percorso(), 120), 1);
    ASSERT_TRUE(SalvaProgressivo(dir.Percorso(), 120, 17));
    EXPECT_EQ(dir.Leggi("giocate/c120.txt"), " 17 \r\n");
    EXPECT_EQ(LeggiProgressivo(dir.Percorso(), 120), 17);
    dir.Scrivi("giocate/c5.txt", "");
    EXPECT_EQ(LeggiProgressivo(dir.Percorso(), 5), 1);
}

} // namespace
