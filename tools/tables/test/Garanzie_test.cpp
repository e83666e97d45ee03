// The search for tables of k of m: it finds small tables, keeps its fixed rows, gives the same
// rows for the same seed, and the chain it writes gives the file again; the designs are what
// their rules say.
#include "Cercate.h"
#include "Comandi.h"
#include "Disegni.h"
#include "LeggiFile.h"
#include "RicercaGaranzie.h"
#include "reduced/tables/FormatoTabelle.h"
#include "reduced/tables/VerificaTabella.h"
#include "support/CartellaTemporanea.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace numelio::tavole {
namespace {

TEST(CercaGaranzia, TrovaTabelleEdESempreLaStessa) {
    struct Caso {
        int nn, righe;
        std::vector<Vincolo> vincoli;
        bool irridondante;
    } casi[] = {{12, 15, {{3, 3, 1}}, false},
                {10, 20, {{4, 4, 1}}, true},
                {12, 14, {{4, 5, 1}, {2, 2, 1}}, true},
                {11, 22, {{3, 3, 2}}, false},
                {16, 16, {{3, 4, 1}, {2, 2, 1}}, true}};
    for (const auto& c : casi) {
        RichiestaGaranzia r;
        r.nn = c.nn;
        r.righe = c.righe;
        r.vincoli = c.vincoli;
        r.irridondante = c.irridondante;
        r.passi = 200000;
        r.seme = 5;
        const auto e = CercaGaranzia(r);
        ASSERT_TRUE(e.trovato) << c.nn;
        EXPECT_EQ(static_cast<int>(e.righe.size()), c.righe);
        EXPECT_TRUE(Soddisfa(e.righe, c.nn, c.vincoli));
        for (const auto& v : c.vincoli) {
            if (v.volte == 1) {
                EXPECT_TRUE(DaKconM(e.righe, c.nn, v.k, v.m));
            }
        }
        if (c.irridondante) {
            for (long long p : InsiemiPropri(e.righe, c.nn, c.vincoli[0]))
                EXPECT_GT(p, 0);
        }
        const auto f = CercaGaranzia(r);
        EXPECT_EQ(f.righe, e.righe);
        EXPECT_EQ(f.passi, e.passi);
    }
}

// Rows given as fixed stay in the table as they are.
TEST(CercaGaranzia, RigheFisse) {
    RichiestaGaranzia r;
    r.nn = 11;
    r.righe = 10;
    r.vincoli = {{3, 3, 1}};
    r.fissate = {{1, 2, 3, 4, 5, 6}};
    r.passi = 200000;
    const auto e = CercaGaranzia(r);
    ASSERT_TRUE(e.trovato);
    EXPECT_EQ(e.righe.size(), 11u);
    EXPECT_NE(std::find(e.righe.begin(), e.righe.end(), std::vector<int>{1, 2, 3, 4, 5, 6}),
              e.righe.end());
}

// A split brings a table up to a count with every guarantee and every row needed kept.
TEST(CercaGaranzia, Allarga) {
    RichiestaGaranzia r;
    r.nn = 12;
    r.righe = 15;
    r.vincoli = {{3, 3, 1}};
    r.passi = 200000;
    auto righe = CercaGaranzia(r).righe;
    ASSERT_TRUE(AllargaGaranzia(righe, 12, r.vincoli, 17));
    EXPECT_EQ(righe.size(), 17u);
    EXPECT_TRUE(DaKconM(righe, 12, 3, 3));
    for (long long p : InsiemiPropri(righe, 12, r.vincoli[0]))
        EXPECT_GT(p, 0);
}

// The command writes the table with its chain, and the chain gives the same bytes again; a
// second step lowers the table it starts from and keeps the chain before it.
TEST(CercaTabella, CatenaRiprodotta) {
    test::CartellaTemporanea cartella;
    const auto file = (cartella / "O6N12F0G45.txt").string();
    ASSERT_EQ(EseguiComando({"cerca", "O6N12F0G45V01", "16", file, "-", "--passi", "100000"}), 0);
    ASSERT_EQ(EseguiComando({"cerca", "O6N12F0G45V01", "14", file, file, "--passi", "100000",
                             "--seme", "2", "--tenuta", "3"}),
              0);
    const std::string testo = LeggiFile(file);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(testo, t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].righe.size(), 14u);
    EXPECT_EQ(t[0].origine, "ricerca");
    EXPECT_TRUE(VerificaTabella(t[0]).empty());
    EXPECT_NE(testo.find("# trovata da: numelio-tabelle cerca O6N12F0G45V01 16 - --passi "),
              std::string::npos);
    EXPECT_NE(testo.find("# trovata da: numelio-tabelle cerca O6N12F0G45V01 14 <la tabella "
                         "precedente> --passi "),
              std::string::npos);
    EXPECT_EQ(EseguiComando({"ripeti", file}), 0);
    // a changed byte is told
    std::ofstream(file, std::ios::binary) << testo.substr(0, testo.size() - 6) << "fine\n";
    EXPECT_EQ(EseguiComando({"ripeti", file}), 1);
}

// A ring of three groups gives a 3 if 4 table with every pair in a row and no row to spare,
// written with its chain; a walk too short for the parts writes nothing.
TEST(AnelloTabella, TabellaTreDiQuattroConLaSuaCatena) {
    test::CartellaTemporanea cartella;
    const auto file = (cartella / "O6N20F0G34.txt").string();
    ASSERT_EQ(EseguiComando({"anello", "O6N20F0G34V01", "6,6,8", file}), 0);
    const std::string testo = LeggiFile(file);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(testo, t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(VerificaTabella(t[0]).empty());
    EXPECT_TRUE(DaKconM(t[0].righe, 20, 3, 4));
    EXPECT_TRUE(DaKconM(t[0].righe, 20, 2, 2));
    for (long long p : InsiemiPropri(t[0].righe, 20, {3, 4, 1}))
        EXPECT_GT(p, 0);
    // above the demanded count: carried as incomplete, both counts told
    EXPECT_GT(t[0].righe.size(), 35u);
    EXPECT_EQ(t[0].origine, "incompleta");
    EXPECT_NE(testo.find("righe al posto di 35"), std::string::npos);
    EXPECT_NE(testo.find("# trovata da: numelio-tabelle anello O6N20F0G34V01 6,6,8\n"),
              std::string::npos);
    EXPECT_EQ(EseguiComando({"ripeti", file}), 0);

    const auto corto = (cartella / "corto.txt").string();
    EXPECT_EQ(EseguiComando(
                  {"anello", "O6N30F0G34V01", "10,10,10", corto, "--passi", "1", "--semi", "1"}),
              1);
    EXPECT_FALSE(std::filesystem::exists(corto));
}

TEST(Disegni, SonoQuelloCheDiconoLeRegole) {
    struct Caso {
        const char* nome;
        RigheDisegno righe;
        int punti, m, volte; // every m of the points in exactly `volte` rows
        size_t quante;
    } casi[] = {{"S(5,6,12)", Steiner5612(), 12, 5, 1, 132},
                {"S(3,6,22)", Steiner322(), 22, 3, 1, 77},
                {"S(3,6,26)", Steiner326(), 26, 3, 1, 130},
                {"SQS(10)", Quadruple10(), 10, 3, 1, 30},
                {"PG(2,3)", PianoDiOrdine3(), 13, 2, 1, 13},
                {"AG(2,3)", PianoAffine3(), 9, 2, 1, 12},
                {"inversivo", PianoInversivo5([] {
                     std::vector<int> n(26);
                     for (int i = 0; i < 26; ++i)
                         n[i] = i + 1;
                     return n;
                 }()),
                 26, 3, 1, 130}};
    for (const auto& c : casi) {
        EXPECT_EQ(c.righe.size(), c.quante) << c.nome;
        std::map<std::vector<int>, int> volte;
        for (const auto& r : c.righe) {
            std::vector<bool> s(r.size(), false);
            std::fill(s.begin(), s.begin() + c.m, true);
            do {
                std::vector<int> x;
                for (size_t i = 0; i < r.size(); ++i)
                    if (s[i]) x.push_back(r[i]);
                ++volte[x];
            } while (std::prev_permutation(s.begin(), s.end()));
        }
        long long tutti = 1;
        for (int i = 0; i < c.m; ++i)
            tutti = tutti * (c.punti - i) / (i + 1);
        EXPECT_EQ(static_cast<long long>(volte.size()), tutti) << c.nome;
        for (const auto& [x, n] : volte)
            EXPECT_EQ(n, c.volte) << c.nome;
    }
    // 70 six-sets of two disjoint lines of the projective space: any two of the 15 positions
    // in exactly ten of them
    const auto spazio = Spazio32SeiInsiemi();
    EXPECT_EQ(spazio.size(), 70u);
    std::map<std::pair<int, int>, int> coppie;
    for (const auto& r : spazio)
        for (size_t i = 0; i < r.size(); ++i)
            for (size_t j = i + 1; j < r.size(); ++j)
                ++coppie[{r[i], r[j]}];
    EXPECT_EQ(coppie.size(), 105u);
    for (const auto& [c, n] : coppie)
        EXPECT_EQ(n, 10);
    // exact cover: the two ways of covering {0, 1, 2} with {0}, {1, 2}, {0, 1}, {2}, the first
    // found, and none when a fixed choice leaves no way
    EXPECT_EQ(CoperturaEsatta(3, 3, {{0}, {1, 2}, {0, 1}, {2}}).size(), 2u);
    EXPECT_EQ(CoperturaEsatta(3, 3, {{0}, {1, 2}, {0, 1}}, {2}), std::vector<int>{});
}

} // namespace
} // namespace numelio::tavole
