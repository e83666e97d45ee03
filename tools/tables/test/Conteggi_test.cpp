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

// A table found without its first and last rows is renumbered onto them: its family's own, or
// for a family that fixes none in its searches the ones given, also when the table is still
// above its count (it stays marked incomplete); so too a family that fixes only several rows it
// begins with, or several it begins with and one it ends with. The rows keep their guarantee and stand ascending after the first ones and
// before the last (in an order of its own the two stand first and last, whatever the others),
// the step joins the chain and replays. Rows given must come as a pair, of the table's size and
// in order, and only for a family that fixes none; a family without rows,
// a wrong count or a start that is no table is refused.
TEST(CercaTabella, RinumeraSullaPrimaESullUltima) {
    test::CartellaTemporanea cartella;
    const auto partenza = (cartella / "partenza.txt").string();
    const auto file = (cartella / "rinumerata.txt").string();
    // the stored table with its positions turned round, and perhaps rows more: it neither
    // begins nor ends right
    auto girata = [](const char* codice, const char* modulo, const std::vector<Blocco>& piu) {
        const auto* incorporata = CercaTabellaIncorporata(codice, modulo);
        TabellaRidotta t = TabellaDaCercareDi(codice)->intestazione;
        if (!incorporata) return t;
        for (auto r : Espandi(*incorporata).righe) {
            for (int& p : r)
                p = t.nn + 1 - p;
            std::sort(r.begin(), r.end());
            t.righe.push_back(r);
        }
        t.righe.insert(t.righe.end(), piu.begin(), piu.end());
        std::sort(t.righe.begin(), t.righe.end());
        return t;
    };
    const std::vector<std::string> date = {"--prima", "1,2,3,4,9,10", "--ultima", "4,6,7,8,11,12"};
    const std::vector<Blocco> prime22 = {
        {1, 2, 3, 14}, {1, 2, 4, 9}, {1, 2, 4, 13}, {1, 2, 5, 12}, {1, 2, 6, 8}};
    const std::vector<Blocco> prime29 = {{1, 2, 4, 15, 27}, {1, 2, 8, 27, 29}, {1, 2, 10, 15, 28}};
    const std::vector<Blocco> prime30 = {{1, 2, 4, 27, 30}, {1, 2, 8, 18, 28}, {1, 2, 15, 21, 24}};
    const struct {
        const char *codice, *modulo, *righe; // "": the rows the stored table holds
        std::vector<Blocco> piu;
        std::vector<std::string> opzioni;
        std::vector<Blocco> prime;
        Blocco ultima;
        int k, m;
        const char* origine;
    } casi[] = {
        {"O5N19F0G33V01", "MCinqueCinque", "108", {}, {}, {{1, 2, 3, 6, 12}},
         {11, 13, 14, 18, 19}, 3, 3, "origine=ricerca"},
        {"R6N13F0G46V01", "MSeiSei2", "10", {}, date, {{1, 2, 3, 4, 9, 10}}, {4, 6, 7, 8, 11, 12},
         4, 6, "origine=ricerca"},
        {"R6N13F0G46V01", "MSeiSei2", "11", {{1, 5, 7, 9, 12, 13}}, date, {{1, 2, 3, 4, 9, 10}},
         {4, 6, 7, 8, 11, 12}, 4, 6, "origine=incompleta"},
        {"R5N15F0G45V01", "MCinqueCinque", "95", {}, {}, {{2, 8, 11, 12, 13}}, {1, 4, 7, 8, 13},
         4, 5, "origine=ricerca"},
        {"R5N18F0G45V01", "MCinqueCinque", "214", {}, {}, {{1, 2, 3, 4, 6}}, {13, 14, 15, 16, 18},
         4, 5, "origine=ricerca"},
        {"R4N22F0G34V01", "MQuattroQuattro", "173", {}, {}, prime22, {}, 3, 4, "origine=ricerca"},
        {"R4N22F0G34V01", "MQuattroQuattro", "174", {{17, 18, 19, 20}}, {}, prime22, {}, 3, 4,
         "origine=incompleta"},
        {"O5N29F0G34V01", "MCinqueCinque", "188", {}, {}, prime29, {18, 20, 22, 23, 29}, 3, 4,
         "origine=ricerca"},
        {"O5N30F0G34V01", "MCinqueCinque", "208", {}, {}, prime30, {21, 22, 24, 27, 30}, 3, 4,
         "origine=ricerca"},
    };
    for (const auto& c : casi) {
        const auto t = girata(c.codice, c.modulo, c.piu);
        const std::string righe = *c.righe ? c.righe : std::to_string(t.righe.size());
        SCOPED_TRACE(std::string(c.codice) + " " + righe);
        ASSERT_EQ(t.righe.size(), std::stoul(righe));
        ASSERT_NE(t.righe.front(), c.prime.front());
        ASSERT_TRUE(ScriviFile(partenza, ScriviTabella(t)));
        std::vector<std::string> comando = {"rinumera", c.codice, righe, file, partenza};
        comando.insert(comando.end(), c.opzioni.begin(), c.opzioni.end());
        ASSERT_EQ(EseguiComando(comando), 0);
        const std::string testo = LeggiFile(file);
        std::string passo = "# trovata da: numelio-tabelle rinumera " + std::string(c.codice) +
                            " " + righe + " " + partenza;
        for (const auto& o : c.opzioni)
            passo += " " + o;
        EXPECT_NE(testo.find(passo + "\n"), std::string::npos);
        EXPECT_NE(testo.find(c.origine), std::string::npos);
        std::vector<TabellaRidotta> lette;
        std::string errore;
        ASSERT_TRUE(LeggiTabelle(testo, lette, errore)) << errore;
        ASSERT_EQ(lette.size(), 1u);
        const auto& r = lette[0].righe;
        EXPECT_EQ(r.size(), t.righe.size());
        ASSERT_GE(r.size(), c.prime.size());
        EXPECT_TRUE(std::equal(c.prime.begin(), c.prime.end(), r.begin()));
        if (!c.ultima.empty()) {
            EXPECT_EQ(r.back(), c.ultima);
        }
        const bool propria = lette[0].ordine == "propria";
        EXPECT_TRUE(std::is_sorted(r.begin() + propria, r.end() - propria));
        EXPECT_TRUE(test::OgniInsiemeServito(r, t.nn, c.k, c.m));
        EXPECT_EQ(EseguiComando({"ripeti", file}), 0);
    }

    // rows at inner places too: each stands where it is named, the others ascending around it
    {
        const auto t = girata("R6N13F0G46V01", "MSeiSei2", {});
        ASSERT_TRUE(ScriviFile(partenza, ScriviTabella(t)));
        std::vector<std::string> comando = {"rinumera", "R6N13F0G46V01", "10", file, partenza};
        comando.insert(comando.end(), date.begin(), date.end());
        for (const char* r : {"3:1,3,4,11,12,13", "8:2,9,10,11,12,13"}) {
            comando.push_back("--riga");
            comando.push_back(r);
        }
        ASSERT_EQ(EseguiComando(comando), 0);
        std::vector<TabellaRidotta> lette;
        std::string errore;
        ASSERT_TRUE(LeggiTabelle(LeggiFile(file), lette, errore)) << errore;
        const auto& r = lette.at(0).righe;
        ASSERT_EQ(r.size(), 10u);
        EXPECT_EQ(r.front(), (Blocco{1, 2, 3, 4, 9, 10}));
        EXPECT_EQ(r[2], (Blocco{1, 3, 4, 11, 12, 13}));
        EXPECT_EQ(r[7], (Blocco{2, 9, 10, 11, 12, 13}));
        EXPECT_EQ(r.back(), (Blocco{4, 6, 7, 8, 11, 12}));
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
        EXPECT_TRUE(test::OgniInsiemeServito(r, 13, 4, 6));
        EXPECT_EQ(EseguiComando({"ripeti", file}), 0);
    }

    // a map given in full: position p takes the p-th name; turning the positions round again
    // gives the stored table back
    {
        const auto t = girata("R6N13F0G46V01", "MSeiSei2", {});
        ASSERT_TRUE(ScriviFile(partenza, ScriviTabella(t)));
        ASSERT_EQ(EseguiComando({"rinumera", "R6N13F0G46V01", "10", file, partenza, "--mappa",
                                 "13,12,11,10,9,8,7,6,5,4,3,2,1"}),
                  0);
        std::vector<TabellaRidotta> lette;
        std::string errore;
        ASSERT_TRUE(LeggiTabelle(LeggiFile(file), lette, errore)) << errore;
        auto attese = Espandi(*CercaTabellaIncorporata("R6N13F0G46V01", "MSeiSei2")).righe;
        std::sort(attese.begin(), attese.end());
        EXPECT_EQ(lette.at(0).righe, attese);
        EXPECT_EQ(EseguiComando({"ripeti", file}), 0);
    }

    const std::vector<std::vector<std::string>> rifiutati = {
        // a map names every position once, and comes alone, for a family that fixes no rows
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--mappa",
         "13,12,11,10,9,8,7,6,5,4,3,2"},
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--mappa",
         "13,12,11,10,9,8,7,6,5,4,3,2,2"},
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--mappa",
         "13,12,11,10,9,8,7,6,5,4,3,2,1", "--prima", "1,2,3,4,9,10", "--ultima", "4,6,7,8,11,12"},
        {"rinumera", "O5N19F0G33V01", "108", file, partenza, "--mappa",
         "19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1"},
        // a row at a place needs the first and the last, and a place strictly between them
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--riga", "8:2,9,10,11,12,13"},
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--prima", "1,2,3,4,9,10", "--ultima",
         "4,6,7,8,11,12", "--riga", "10:2,9,10,11,12,13"},
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--prima", "1,2,3,4,9,10", "--ultima",
         "4,6,7,8,11,12", "--riga", "2,9,10,11,12,13"},
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--prima", "1,2,3,4,9,10", "--ultima",
         "4,6,7,8,11,12", "--riga", "8:2,9,10,11,12"},
        {"rinumera", "O5N13F0G33V01", "34", file, partenza},
        {"rinumera", "O5N19F0G33V01", "107", file, partenza},
        {"rinumera", "R5N15F0G45V01", "94", file, partenza},
        {"rinumera", "O5N19F0G33V01", "108", file, partenza, "--prima", "1,2,3,6,12", "--ultima",
         "11,13,14,18,19"},
        {"rinumera", "R6N13F0G46V01", "10", file, partenza},
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--prima", "1,2,3,4,9,10"},
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--prima", "1,2,3,4,9", "--ultima",
         "4,6,7,8,11,12"},
        {"rinumera", "R6N13F0G46V01", "10", file, partenza, "--prima", "4,6,7,8,11,12",
         "--ultima", "1,2,3,4,9,10"},
        {"rinumera", "R6N13F0G46V01", "9", file, partenza, "--prima", "1,2,3,4,9,10", "--ultima",
         "4,6,7,8,11,12"},
        {"rinumera", "R4N22F0G34V01", "172", file, partenza},
        {"rinumera", "R4N22F0G34V01", "173", file, partenza, "--prima", "1,2,3,14", "--ultima",
         "19,20,21,22"},
        {"rinumera", "O5N29F0G34V01", "211", file, partenza, "--prima", "1,2,4,15,27",
         "--ultima", "18,20,22,23,29"},
    };
    for (const auto& a : rifiutati)
        EXPECT_EQ(EseguiComando(a), 2) << a[1] << " " << a[2] << " " << a.size();
    auto t = girata("O5N19F0G33V01", "MCinqueCinque", {});
    t.righe.pop_back();
    ASSERT_TRUE(ScriviFile(partenza, ScriviTabella(t)));
    EXPECT_EQ(EseguiComando({"rinumera", "O5N19F0G33V01", "108", file, partenza}), 1);
}

} // namespace
} // namespace numelio::tavole
