// The files of the filter columns: the working copy andor/Salv.txt, the matrices (.cac) and the
// plain text files an import reads.

#include "common/Nomi.h"
#include "common/StatoProgramma.h"
#include "filters/CommitFiltri.h"
#include "filters/FiltroLavoro.h"
#include "filters/MatriceFiltro.h"
#include "filters/TestoFiltri.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

RigaFiltro Riga(std::initializer_list<int> numeri) {
    RigaFiltro r;
    for (int n : numeri)
        r.numeri.set(static_cast<size_t>(n));
    return r;
}

// Counts CR LF pairs, so a last line without an ending would not be counted.
size_t Righe(const std::string& t) {
    size_t n = 0;
    for (size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", p + 1))
        ++n;
    return n;
}

TEST(FiltroLavoro, WithoutFilterColumnsTheFileHoldsEntryZero) {
    TabelleFiltri t;
    t.Attivazione = 1;
    const std::string testo = TestoFiltroLavoro(t, 49);
    // One head line, then the tables of numbers, punti and consecutivi, which each have an entry 0
    // even with no filter columns: 1 + 3 * 1. Level lines start at filter column 1, so there are
    // none here.
    EXPECT_EQ(Righe(testo), 4u);
    const std::string zona(11, ' '); // after a value of three characters
    // A value of three characters, eleven blanks, another value of three and CR LF make the 19
    // characters that the later substr calls skip.
    EXPECT_EQ(testo.substr(0, 19), " 0 " + zona + " 1 \r\n");
    std::string numeri;
    for (int n = 1; n <= 49; ++n)
        numeri += " 0 ";
    // Four fillers of 50 close the line of numbers. The round trip below shows that the reader
    // does not depend on their value.
    numeri += " 50  50  50  50 \r\n";
    EXPECT_EQ(testo.substr(19, numeri.size()), numeri);
    std::string livelli;
    // Six values padded to 14 characters each, then a seventh without padding: one for each index
    // 0 to 6.
    for (int v = 0; v < 6; ++v)
        livelli += " 0 " + zona;
    livelli += " 0 \r\n";
    EXPECT_EQ(testo.substr(19 + numeri.size()), livelli + livelli);
}

TEST(FiltroLavoro, RoundTrip) {
    auto s = std::make_unique<StatoProgramma>();
    ImpostaValoriIniziali(*s);
    ElencoFiltri e;
    e[1] = Riga({3, 7, 12, 45});
    e[1].punti = {1, 1, 1, 0, 0, 0, 2};
    e[1].livelli[6] = 40;
    e[2] = Riga({1, 49});
    e[2].consecutivi = {0, 2, 0, 0, 0, 0, 1};
    // Levels from index 7 on belong to the consecutivi, so index 8 goes with consecutivi[1], which
    // is 2 (recovery).
    e[2].livelli[8] = 21;
    // Three filter columns are stored although only rows 1 and 2 hold anything, so an empty one
    // makes the trip too.
    ScriviTabelle(e, 3, *s);
    s->Condizioni.AttivazioneCondiz[0] = 1;
    const TabelleFiltri prima = TabelleFiltri::Di(*s);
    const std::string testo = TestoFiltroLavoro(prima, 49);
    // With three filter columns each of the three tables has entries 0 to 3, and each filter
    // column from 1 on has eight level lines: 1 + 12 + 24 = 37.
    EXPECT_EQ(Righe(testo), 1u + 3 * 4 + 8 * 3);

    test::CartellaTemporanea tmp;
    ASSERT_TRUE(SalvaFiltroLavoro(tmp / "andor/Salv.txt", prima, 49));
    EXPECT_EQ(tmp.Leggi("andor/Salv.txt"), testo);
    const auto letto = CaricaFiltroLavoro(tmp / "andor/Salv.txt", 49);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->NumColonneFiltro, 3);
    EXPECT_EQ(letto->Attivazione, 1);
    EXPECT_EQ(letto->NumeriFiltro, prima.NumeriFiltro);
    EXPECT_EQ(letto->PuntiFiltro, prima.PuntiFiltro);
    EXPECT_EQ(letto->ConsecutiviFiltro, prima.ConsecutiviFiltro);
    EXPECT_EQ(letto->LivelliFiltro, prima.LivelliFiltro);

    // Other values in the fillers' places read the same.
    std::string altro = testo;
    // The number table holds only 0 and 1, so " 50 " matches the fillers. The new text is also
    // four characters long, which keeps the rest of the line in place.
    for (size_t p = altro.find(" 50 "); p != std::string::npos; p = altro.find(" 50 ", p + 1))
        altro.replace(p, 4, " 9  ");
    tmp.Scrivi("altro.txt", altro);
    const auto riletto = CaricaFiltroLavoro(tmp / "altro.txt", 49);
    ASSERT_TRUE(riletto);
    EXPECT_EQ(riletto->NumeriFiltro, prima.NumeriFiltro);

    // A file cut short, or with a code outside its table, is refused whole.
    std::string motivo;
    tmp.Scrivi("corto.txt", testo.substr(0, testo.size() / 2));
    EXPECT_FALSE(CaricaFiltroLavoro(tmp / "corto.txt", 49, &motivo));
    EXPECT_NE(motivo.find("riga"), std::string::npos);
    std::string codice = testo;
    // Both strings are eight characters long, so the layout is untouched and only the value 3,
    // beyond the codes 0 to 2, can cause the refusal.
    codice.replace(codice.find(" 2  0 \r\n"), 8, " 3  0 \r\n");
    tmp.Scrivi("codice.txt", codice);
    EXPECT_FALSE(CaricaFiltroLavoro(tmp / "codice.txt", 49));
    EXPECT_FALSE(CaricaFiltroLavoro(tmp / "manca.txt", 49));
}

// The writers look level names up in nomi, so it is filled before each test. The readers take no
// such table and turn the names back into levels without it.
class MatriceTest : public ::testing::Test {
protected:
    NomiDeiLivelli nomi;
    void SetUp() override { LettereLivello(nomi); }
};

TEST_F(MatriceTest, TheLinesOfAFilterColumn) {
    ElencoFiltri e;
    e[1] = Riga({3, 7, 12, 45});
    e[1].punti = {1, 1, 1, 0, 0, 0, 2};
    e[1].livelli[6] = 1;
    e[1].consecutivi = {1, 1, 0, 0, 0, 0, 0};
    e[2] = Riga({5, 10});
    EXPECT_EQ(TestoMatriceFiltro(e, 49, nomi),
              "3    7    12  45  \r\n5    10  \r\n012Z6Z01ZZZ------------A ZZ\r\nZZZZZZZ\r\n");

    const LetturaFiltri l = LeggiTestoMatrice(TestoMatriceFiltro(e, 49, nomi), 49);
    ASSERT_TRUE(l) << l.motivo;
    ASSERT_EQ(l.righe.size(), 2u);
    EXPECT_EQ(l.righe[0], e[1]);
    EXPECT_EQ(l.righe[1], e[2]);
}

TEST_F(MatriceTest, TenFilterColumnsAreTwentyLinesAndComeBack) {
    ElencoFiltri e;
    for (int r = 1; r <= 10; ++r) {
        e[r] = Riga({r, r + 10, 49});
        // A level survives reading only on a value in recovery, so the 2 and the level share an
        // index. The highest level used is 10 * 4 = 40.
        e[r].punti[static_cast<size_t>(r % 7)] = 2;
        e[r].livelli[static_cast<size_t>(r % 7)] = static_cast<uint8_t>(r * 4);
        e[r].consecutivi[static_cast<size_t>(r % 5)] = 1;
    }
    e[12] = Riga({1}); // after the first empty row: not saved
    test::CartellaTemporanea tmp;
    ASSERT_TRUE(SalvaMatriceFiltro(tmp / "andor/prova.cac", e, 49, nomi));
    const std::string testo = tmp.Leggi("andor/prova.cac");
    EXPECT_EQ(Righe(testo), 20u);
    const LetturaFiltri l = LeggiMatriceFiltro(tmp / "andor/prova.cac", 49);
    ASSERT_TRUE(l) << l.motivo;
    ASSERT_EQ(l.righe.size(), 10u);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(l.righe[static_cast<size_t>(r - 1)], e[r]) << r;

    ElencoFiltri vuoto;
    // An empty list makes the save return false, and no file may be left behind.
    EXPECT_FALSE(SalvaMatriceFiltro(tmp / "andor/vuota.cac", vuoto, 49, nomi));
    EXPECT_FALSE(std::filesystem::exists(tmp / "andor/vuota.cac"));
}

TEST_F(MatriceTest, CodesAndLevelsAsTheOlderFilesHoldThem) {
    // The numbers of an import window's row (one blank fewer), a value both accepted and in
    // recovery (recovery wins), level names outside the list and levels of values that are no
    // recovery (both 0).
    const LetturaFiltri l =
        LeggiTestoMatrice("5    12  23 \r\n03Z3Z6ZZZ--J A B AABBCCZZVV\r\n", 49);
    ASSERT_TRUE(l) << l.motivo;
    const RigaFiltro& r = l.righe[0];
    EXPECT_EQ(r.numeri, Riga({5, 12, 23}).numeri);
    // Digit 3 stands in both the accepted and the recovery field and ends as 2, while 0 is only
    // accepted and ends as 1.
    EXPECT_EQ(r.punti, (std::array<uint8_t, 7>{1, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(r.consecutivi, (std::array<uint8_t, 7>{0, 0, 0, 0, 0, 0, 1}));
    // Two characters a value put "B " at offset 6 of the level text "--J A B AABBCC", which is
    // value 3.
    EXPECT_EQ(r.livelli[3], 2); // "B " on the recovery value 3
    EXPECT_EQ(r.livelli[1], 0); // "J "
    EXPECT_EQ(r.livelli[2], 0); // "A " on a value that is no recovery
    EXPECT_EQ(r.livelli[7], 0); // "VV" likewise
}

TEST_F(MatriceTest, DamagedFilesAreRefusedByTheirLine) {
    const struct {
        const char* nome;
        std::string testo;
        const char* motivo;
    } casi[] = {
        {"number above 49", "3    50  \r\n1ZZZZZZ\r\n", "Riga N°= 1: il numero 50"},
        {"number 0", "1    2    \r\n0    7    \r\n1ZZZZZZ\r\n1ZZZZZZ\r\n",
         "Riga N°= 2: il numero 0"},
        {"repeated", "3    3    \r\n1ZZZZZZ\r\n", "Riga N°= 1: il numero 3 e ripetuto"},
        {"not a number", "3    x    \r\n1ZZZZZZ\r\n", "Riga N°= 1: \"x\""},
        {"no number", "   \r\n1ZZZZZZ\r\n", "Riga N°= 1: la colonna filtro non ha numeri"},
        {"code digit 7", "3    \r\n17ZZZZZZZ\r\n", "Riga N°= 2: la cifra \"7\""},
        {"missing field", "3    \r\n1Z2Z3\r\n", "Riga N°= 2: manca un campo"},
        {"missing ZZ", "3    \r\n1ZZZZ--ZZ\r\n", "Riga N°= 2: manca un campo"},
        {"odd line count", "3    \r\n4    \r\n1ZZZZZZ\r\n", "Riga N°= 4: manca la riga dei codici"},
        {"empty", "", "Il file e vuoto."},
    };
    for (const auto& c : casi) {
        const LetturaFiltri l = LeggiTestoMatrice(c.testo, 49);
        EXPECT_FALSE(l) << c.nome;
        EXPECT_TRUE(l.righe.empty()) << c.nome;
        // rfind from position 0 tests that the reason starts with the expected text; what follows
        // it is left open.
        EXPECT_EQ(l.motivo.rfind(c.motivo, 0), 0u) << c.nome << ": " << l.motivo;
    }
    // 10001 number lines and as many code lines are one filter column more than the list can hold.
    // The reader reports this through troppe and the count, which a caller can show.
    std::string lunga;
    for (int i = 0; i < 10001; ++i)
        lunga += "1    \r\n";
    for (int i = 0; i < 10001; ++i)
        lunga += "1ZZZZZZ\r\n";
    const LetturaFiltri l = LeggiTestoMatrice(lunga, 49);
    EXPECT_TRUE(l.troppe);
    EXPECT_EQ(l.conteggio, 10001);
}

TEST(TestoFiltri, EachLineWithANumberIsAFilterColumn) {
    // A number takes at most two digits, so "123" gives 12 and 3. Values outside 1 to 49 are
    // dropped, repeats collapse and any other character separates. A line left with no number
    // gives no filter column but still counts in righe, as do blank lines: the first case has
    // three lines and one filter column. A lone CR or LF ends a line as well as CR LF.
    const struct {
        const char* testo;
        std::vector<std::vector<int>> filtri;
        int64_t righe;
    } casi[] = {
        {"1 2 3\r\n\r\n50 60\r\n", {{1, 2, 3}}, 3},
        {"5,5,5,7", {{5, 7}}, 1},
        {"123", {{12, 3}}, 1},
        {"1-2 1a2 07 0 00", {{1, 2, 7}}, 1},
        {"10 20\n30 40\n", {{10, 20}, {30, 40}}, 2},
        {"10 20\r30\r\n\r\n", {{10, 20}, {30}}, 3},
        {"", {}, 0},
    };
    for (const auto& c : casi) {
        const LetturaFiltri l = LeggiTestoFiltri(c.testo, 49);
        ASSERT_TRUE(l);
        EXPECT_EQ(l.conteggio, c.righe) << c.testo;
        ASSERT_EQ(l.righe.size(), c.filtri.size()) << c.testo;
        for (size_t i = 0; i < c.filtri.size(); ++i) {
            InsiemeNumeri atteso;
            for (int n : c.filtri[i])
                atteso.set(static_cast<size_t>(n));
            EXPECT_EQ(l.righe[i].numeri, atteso) << c.testo;
            EXPECT_TRUE(l.righe[i].SenzaCodici());
        }
    }
    // Twenty numbers a line, the row's height in the grid.
    std::string venti;
    for (int n = 1; n <= 20; ++n)
        venti += std::to_string(n) + " ";
    EXPECT_EQ(AltezzaRigaFiltro(LeggiTestoFiltri(venti, 49).righe.at(0).Numeri()), 420);

    test::CartellaTemporanea tmp;
    EXPECT_FALSE(LeggiFileTestoFiltri(tmp / "manca.txt", 49));
    // A directory under a text file's name exists but cannot be read as a file, so the import must
    // refuse it like a missing one.
    std::filesystem::create_directories(tmp / "cartella.txt");
    EXPECT_FALSE(LeggiFileTestoFiltri(tmp / "cartella.txt", 49));
}

} // namespace
} // namespace numelio
