// The cover-count annealing: it finds small tables of several guarantees, checked set by set;
// it keeps its fixed rows, its bounds and its rows per position; a run stopped at the step that
// found the table gives the same rows; the command records it in a chain that replays.
#include "Cercate.h"
#include "Comandi.h"
#include "LeggiFile.h"
#include "RicercaConteggi.h"
#include "reduced/tables/FormatoTabelle.h"
#include "reduced/tables/TabelleIncorporate.h"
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

// A table found without its family's first and last rows is renumbered onto them: the rows keep
// their guarantee and stand ascending between the two, the step joins the chain and replays;
// a family without such rows, a wrong count or a start that is no table is refused.
TEST(CercaTabella, RinumeraSulleRigheDellaFamiglia) {
    test::CartellaTemporanea cartella;
    const auto partenza = (cartella / "partenza.txt").string();
    const auto file = (cartella / "O5N19F0G33.txt").string();
    // the stored table with its positions turned round: it neither begins nor ends right
    const auto* incorporata = CercaTabellaIncorporata("O5N19F0G33V01", "MCinqueCinque");
    ASSERT_NE(incorporata, nullptr);
    TabellaRidotta t = TabellaDaCercareDi("O5N19F0G33V01")->intestazione;
    for (auto r : Espandi(*incorporata).righe) {
        for (int& p : r)
            p = 20 - p;
        std::sort(r.begin(), r.end());
        t.righe.push_back(r);
    }
    std::sort(t.righe.begin(), t.righe.end());
    const Blocco prima = {1, 2, 3, 6, 12}, ultima = {11, 13, 14, 18, 19};
    ASSERT_NE(t.righe.front(), prima);
    ASSERT_TRUE(ScriviFile(partenza, ScriviTabella(t)));
    ASSERT_EQ(EseguiComando({"rinumera", "O5N19F0G33V01", "108", file, partenza}), 0);
    const std::string testo = LeggiFile(file);
    EXPECT_NE(testo.find("# trovata da: numelio-tabelle rinumera O5N19F0G33V01 108 " + partenza),
              std::string::npos);
    std::vector<TabellaRidotta> lette;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(testo, lette, errore)) << errore;
    ASSERT_EQ(lette.size(), 1u);
    const auto& r = lette[0].righe;
    ASSERT_EQ(r.size(), 108u);
    EXPECT_EQ(r.front(), prima);
    EXPECT_EQ(r.back(), ultima);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_TRUE(test::OgniInsiemeServito(r, 19, 3, 3));
    EXPECT_EQ(EseguiComando({"ripeti", file}), 0);

    EXPECT_EQ(EseguiComando({"rinumera", "O5N13F0G33V01", "34", file, partenza}), 2);
    EXPECT_EQ(EseguiComando({"rinumera", "O5N19F0G33V01", "107", file, partenza}), 2);
    t.righe.pop_back();
    ASSERT_TRUE(ScriviFile(partenza, ScriviTabella(t)));
    EXPECT_EQ(EseguiComando({"rinumera", "O5N19F0G33V01", "108", file, partenza}), 1);
}

} // namespace
} // namespace numelio::tavole
