// The cover-count annealing: it finds small tables of several guarantees, checked set by set;
// it keeps its fixed rows, its bounds and its rows per position; a run stopped at the step that
// found the table gives the same rows; the command records it in a chain that replays.
#include "Comandi.h"
#include "LeggiFile.h"
#include "RicercaConteggi.h"
#include "reduced/tables/FormatoTabelle.h"
#include "support/CartellaTemporanea.h"
#include "support/GaranzieContate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace numelio::tavole {
namespace {

bool Servite(const std::vector<Blocco>& righe, int nn, const std::vector<Vincolo>& vincoli) {
    for (const auto& v : vincoli)
        if (!test::OgniInsiemeServito(righe, nn, v.k, v.m)) return false;
    return true;
}

TEST(CercaConConteggi, TrovaTabelleEdESempreLaStessa) {
    struct Caso {
        int posti, nn, righe;
        std::vector<Vincolo> vincoli;
    } casi[] = {{5, 12, 29, {{3, 3, 1}}},
                {5, 9, 30, {{4, 4, 1}}},
                {5, 13, 16, {{3, 4, 1}}},
                {5, 11, 24, {{4, 5, 1}, {3, 3, 1}}},
                {6, 12, 16, {{3, 3, 1}}},
                {4, 8, 14, {{3, 3, 1}}}}; // a Steiner quadruple system
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.posti << " " << c.nn << " " << c.righe);
        RichiestaGaranzia r;
        r.posti = c.posti;
        r.nn = c.nn;
        r.righe = c.righe;
        r.vincoli = c.vincoli;
        r.passi = 5000000;
        r.seme = 3;
        const auto e = CercaConConteggi(r, 50);
        ASSERT_TRUE(e.trovato) << e.migliore;
        ASSERT_EQ(static_cast<int>(e.righe.size()), c.righe);
        for (const auto& riga : e.righe) {
            ASSERT_EQ(static_cast<int>(riga.size()), c.posti);
            EXPECT_TRUE(std::is_sorted(riga.begin(), riga.end()));
            EXPECT_GE(riga.front(), 1);
            EXPECT_LE(riga.back(), c.nn);
        }
        EXPECT_EQ(std::adjacent_find(e.righe.begin(), e.righe.end()), e.righe.end());
        EXPECT_TRUE(Servite(e.righe, c.nn, c.vincoli));
        // the same seed, stopped at the step that found it: the same rows
        r.passi = e.passi;
        const auto f = CercaConConteggi(r, 50);
        EXPECT_TRUE(f.trovato);
        EXPECT_EQ(f.righe, e.righe);
        EXPECT_EQ(f.passi, e.passi);
    }
}

// Fixed rows at the head and the foot of an ascending table: the rows that move stay between
// them, and every position stands in as many rows as the range allows.
TEST(CercaConConteggi, RigheFisseLimitiEGradi) {
    RichiestaGaranzia r;
    r.posti = 5;
    r.nn = 12;
    r.righe = 28;
    r.vincoli = {{3, 3, 1}};
    r.fissate = {{1, 2, 3, 4, 5}, {8, 9, 10, 11, 12}};
    r.dopo = {1, 2, 3, 4, 5};
    r.prima = {8, 9, 10, 11, 12};
    r.gradoMinimo = 12;
    r.gradoMassimo = 13;
    r.passi = 20000000;
    r.seme = 2;
    const auto e = CercaConConteggi(r, 100);
    ASSERT_TRUE(e.trovato) << e.migliore;
    ASSERT_EQ(e.righe.size(), 30u);
    EXPECT_EQ(e.righe.front(), (Blocco{1, 2, 3, 4, 5}));
    EXPECT_EQ(e.righe.back(), (Blocco{8, 9, 10, 11, 12}));
    std::map<int, int> volte;
    for (const auto& riga : e.righe)
        for (int p : riga)
            ++volte[p];
    ASSERT_EQ(volte.size(), 12u);
    for (const auto& [p, n] : volte) {
        EXPECT_GE(n, 12) << p;
        EXPECT_LE(n, 13) << p;
    }
    EXPECT_TRUE(Servite(e.righe, 12, r.vincoli));
}

// Too few rows: nothing found, and the best rows of the run come back with their cost.
TEST(CercaConConteggi, TroppoPocheRighe) {
    RichiestaGaranzia r;
    r.posti = 5;
    r.nn = 10;
    r.righe = 12;
    r.vincoli = {{3, 3, 1}};
    r.passi = 200000;
    const auto e = CercaConConteggi(r, 50);
    EXPECT_FALSE(e.trovato);
    EXPECT_GT(e.migliore, 0);
    EXPECT_EQ(e.righe.size(), 12u);
    EXPECT_EQ(e.passi, 200000);
}

// The command takes the annealing with --conteggi, keeps it in the chain, and the chain gives
// the same bytes again; an orbit search with it is refused.
TEST(CercaTabella, CatenaConConteggi) {
    test::CartellaTemporanea cartella;
    const auto file = (cartella / "O5N13F0G33.txt").string();
    ASSERT_EQ(EseguiComando({"cerca", "O5N13F0G33V01", "34", file, "-", "--conteggi", "50",
                             "--ricottura", "0.5", "--passi", "5000000", "--seme", "4"}),
              0);
    const std::string testo = LeggiFile(file);
    EXPECT_NE(testo.find("# trovata da: numelio-tabelle cerca O5N13F0G33V01 34 - --conteggi 50 "
                         "--ricottura 0.5 --passi "),
              std::string::npos);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(testo, t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].righe.size(), 34u);
    EXPECT_EQ(EseguiComando({"ripeti", file}), 0);
    EXPECT_EQ(EseguiComando({"cerca", "O5N13F0G33V01", "34", file, "-", "--conteggi", "50",
                             "--cicli", "13", "--basi", "3"}),
              2);
    EXPECT_EQ(EseguiComando({"cerca", "O5N13F0G33V01", "34", file, "-", "--conteggi", "0"}), 2);
}

} // namespace
} // namespace numelio::tavole
