// The pieces of the 4 if 4 table of fifteen positions and the large moves that finish a search:
// the triple system and every quadruple system on it, counted set by set; m-sets that need no
// row; a table a few rows off brought back, keeping fixed rows and rows per position, the same
// again when replayed; the command's chain.
#include "Comandi.h"
#include "LeggiFile.h"
#include "QuadrupleQuindici.h"
#include "RicercaConteggi.h"
#include "Riparazione.h"
#include "support/CartellaTemporanea.h"
#include "support/GaranzieContate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace numelio::tavole {
namespace {

// How many of the blocks hold all of `insieme`.
int Quanti(const std::vector<Blocco>& blocchi, const std::vector<int>& insieme) {
    int n = 0;
    for (const auto& b : blocchi)
        n += std::all_of(insieme.begin(), insieme.end(),
                         [&](int p) { return std::count(b.begin(), b.end(), p) > 0; });
    return n;
}

TEST(QuadrupleQuindici, TerneEQuadrupleSteiner) {
    const auto terne = TerneTredici();
    ASSERT_EQ(terne.size(), 26u);
    for (int a = 0; a < 13; ++a)
        for (int b = a + 1; b < 13; ++b)
            ASSERT_EQ(Quanti(terne, {a, b}), 1) << a << " " << b;
    const auto sistemi = QuadrupleSenzaPunto(terne);
    ASSERT_GE(sistemi.size(), 2u);
    for (const auto& s : sistemi) {
        ASSERT_EQ(s.size(), 65u);
        // with the triples and the fourteenth point 13: every three of 0..13 in one block
        auto tutti = s;
        for (auto t : terne) {
            t.push_back(13);
            tutti.push_back(t);
        }
        for (int a = 0; a < 14; ++a)
            for (int b = a + 1; b < 14; ++b)
                for (int c = b + 1; c < 14; ++c)
                    ASSERT_EQ(Quanti(tutti, {a, b, c}), 1) << a << " " << b << " " << c;
    }
    EXPECT_NE(sistemi[0], sistemi[1]);
}

// The sets of four that hold 7 need no row: five rows cover the rest, the table of six.
TEST(CercaConConteggi, InsiemiSenzaRighe) {
    RichiestaGaranzia r;
    r.posti = 5;
    r.nn = 7;
    r.righe = 5;
    r.vincoli = {{4, 4, 1}};
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            for (int c = b + 1; c <= 6; ++c)
                r.senza.push_back({a, b, c, 7});
    r.passi = 2000000;
    const auto e = CercaConConteggi(r, 50);
    ASSERT_TRUE(e.trovato) << e.migliore;
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            for (int c = b + 1; c <= 6; ++c)
                for (int d = c + 1; d <= 6; ++d)
                    EXPECT_GE(Quanti(e.righe, {a, b, c, d}), 1);
}

TEST(RiparaGaranzia, RiportaUnaTabellaGuasta) {
    struct Caso {
        int nn, righe, togliere;
        std::vector<Vincolo> vincoli;
        int gradoMinimo, gradoMassimo;
    } casi[] = {{9, 30, 3, {{4, 4, 1}}, 0, 0},
                {11, 24, 2, {{4, 5, 1}, {3, 3, 1}}, 10, 12},
                {12, 29, 2, {{3, 3, 1}}, 0, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nn);
        RichiestaGaranzia r;
        r.posti = 5;
        r.nn = c.nn;
        r.righe = c.righe;
        r.vincoli = c.vincoli;
        r.gradoMinimo = c.gradoMinimo;
        r.gradoMassimo = c.gradoMassimo;
        r.passi = 20000000;
        r.seme = 5;
        auto tabella = CercaConConteggi(r, 50);
        ASSERT_TRUE(tabella.trovato);
        // a row moved off, one row kept fixed
        RichiestaGaranzia g = r;
        g.fissate = {tabella.righe[3]};
        g.righe = c.righe - 1;
        for (size_t i = 0; i < tabella.righe.size(); ++i)
            if (i != 3) g.inizio.push_back(tabella.righe[i]);
        g.inizio[0] = {1, 2, 3, 4, 5};
        g.passi = 100000;
        const auto e = RiparaGaranzia(g, c.togliere);
        ASSERT_TRUE(e.trovato) << e.migliore;
        EXPECT_TRUE(std::binary_search(e.righe.begin(), e.righe.end(), tabella.righe[3]));
        EXPECT_LE(static_cast<int>(e.righe.size()), c.righe);
        EXPECT_EQ(std::adjacent_find(e.righe.begin(), e.righe.end()), e.righe.end());
        for (const auto& v : c.vincoli)
            EXPECT_TRUE(test::OgniInsiemeServito(e.righe, c.nn, v.k, v.m)) << v.k << v.m;
        if (c.gradoMinimo > 0) {
            std::map<int, int> volte;
            for (const auto& riga : e.righe)
                for (int p : riga)
                    ++volte[p];
            for (int p = 1; p <= c.nn; ++p) {
                EXPECT_GE(volte[p], c.gradoMinimo) << p;
                EXPECT_LE(volte[p], c.gradoMassimo) << p;
            }
        }
        // stopped at the step that finished it: the same rows
        g.passi = e.passi;
        const auto f = RiparaGaranzia(g, c.togliere);
        EXPECT_TRUE(f.trovato);
        EXPECT_EQ(f.righe, e.righe);
    }
}

// The command's chain replays byte for byte; a code it does not build is refused.
TEST(QuadrupleQuindici, CatenaRipetuta) {
    test::CartellaTemporanea cartella;
    const auto file = (cartella / "O5N15F0G44.txt").string();
    ASSERT_EQ(EseguiComando({"quadruple-o5", "O5N15F0G44V01", "295", file, "--conteggi", "1000",
                             "--ricottura", "0.4", "--passi", "3000000", "--seme", "1"}),
              0);
    EXPECT_NE(LeggiFile(file).find("# trovata da: numelio-tabelle quadruple-o5 O5N15F0G44V01 "
                                   "295 --conteggi 1000 --ricottura 0.4 --passi "),
              std::string::npos);
    EXPECT_EQ(EseguiComando({"ripeti", file}), 0);
    EXPECT_EQ(EseguiComando({"quadruple-o5", "O5N14F0G44V01", "230", file}), 2);
    EXPECT_EQ(EseguiComando({"quadruple-o5", "O5N15F0G44V01", "156", file}), 2);
    EXPECT_EQ(EseguiComando({"quadruple-o5", "O5N15F0G44V01", "295", file, "--passi", "0"}), 2);
}

} // namespace
} // namespace numelio::tavole
