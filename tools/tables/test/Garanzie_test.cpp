// The search for tables of k of m: it finds small tables, keeps its fixed rows, gives the same
// rows for the same seed, and the chain it writes gives the file again; the designs are what
// their rules say.
#include "Cercate.h"
#include "Comandi.h"
#include "Disegni.h"
#include "LeggiFile.h"
#include "RicercaGaranzie.h"
#include "reduced/tables/FormatoTabelle.h"
#include "reduced/tables/TabelleIncorporate.h"
#include "reduced/tables/VerificaTabella.h"
#include "support/CartellaTemporanea.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace numelio::tavole {
namespace {

// Whether every m of positions 1..nn meets at least `volte` rows in k positions, counted set by
// set.
bool OgniInsiemeServito(const std::vector<Blocco>& righe, int nn, const Vincolo& v) {
    std::vector<int> insieme;
    auto prova = [&](auto&& self, int da) -> bool {
        if (static_cast<int>(insieme.size()) == v.m) {
            int servito = 0;
            for (const auto& r : righe) {
                int dentro = 0;
                for (int p : insieme)
                    dentro += std::count(r.begin(), r.end(), p);
                servito += dentro >= v.k;
            }
            return servito >= v.volte;
        }
        for (int p = da; p <= nn; ++p) {
            insieme.push_back(p);
            const bool ok = self(self, p + 1);
            insieme.pop_back();
            if (!ok) return false;
        }
        return true;
    };
    return prova(prova, 1);
}

// Tables of rows of three to six positions, for guarantees that leave up to three positions of
// the m-set outside the row: found, checked set by set, the same for the same seed.
TEST(CercaGaranzia, TrovaTabelleEdESempreLaStessa) {
    struct Caso {
        int posti, nn, righe;
        std::vector<Vincolo> vincoli;
        bool irridondante;
    } casi[] = {{6, 12, 15, {{3, 3, 1}}, false},
                {6, 10, 20, {{4, 4, 1}}, true},
                {6, 12, 14, {{4, 5, 1}, {2, 2, 1}}, true},
                {6, 11, 22, {{3, 3, 2}}, false},
                {6, 16, 16, {{3, 4, 1}, {2, 2, 1}}, true},
                {3, 9, 12, {{2, 2, 1}}, true}, // a Steiner triple system
                {3, 8, 6, {{2, 3, 1}}, false},
                {4, 8, 14, {{3, 3, 1}}, true}, // a Steiner quadruple system
                {4, 10, 14, {{3, 4, 1}}, true},
                {4, 13, 5, {{2, 4, 1}}, true},
                {5, 9, 12, {{3, 3, 1}}, false},
                {5, 17, 4, {{2, 5, 1}}, true}};
    for (const auto& c : casi) {
        RichiestaGaranzia r;
        r.posti = c.posti;
        r.nn = c.nn;
        r.righe = c.righe;
        r.vincoli = c.vincoli;
        r.irridondante = c.irridondante;
        r.passi = 200000;
        r.seme = c.posti == 6 ? 5 : 3;
        const auto e = CercaGaranzia(r);
        ASSERT_TRUE(e.trovato) << c.posti << " " << c.nn << " " << e.migliore;
        EXPECT_EQ(static_cast<int>(e.righe.size()), c.righe);
        for (const auto& riga : e.righe) {
            ASSERT_EQ(static_cast<int>(riga.size()), c.posti);
            EXPECT_TRUE(std::is_sorted(riga.begin(), riga.end()));
            EXPECT_EQ(std::adjacent_find(riga.begin(), riga.end()), riga.end());
            EXPECT_GE(riga.front(), 1);
            EXPECT_LE(riga.back(), c.nn);
        }
        for (const auto& v : c.vincoli)
            EXPECT_TRUE(OgniInsiemeServito(e.righe, c.nn, v)) << c.posti << " " << c.nn;
        if (c.irridondante) {
            // every row is the only one to serve some m-set of the first guarantee
            for (size_t i = 0; i < e.righe.size(); ++i) {
                auto senza = e.righe;
                senza.erase(senza.begin() + static_cast<long>(i));
                EXPECT_FALSE(OgniInsiemeServito(senza, c.nn, c.vincoli[0])) << i;
            }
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

// An m-set that needs no row: the search covers every other one and may leave that one out,
// and an m-set of the wrong size or beyond nn is refused.
TEST(CercaGaranzia, InsiemeSenzaRighe) {
    RichiestaGaranzia r;
    r.posti = 3;
    r.nn = 5;
    r.righe = 9;
    r.vincoli = {{3, 3, 1}};
    r.senza = {{1, 2, 3}};
    r.passi = 100000;
    const auto e = CercaGaranzia(r);
    ASSERT_TRUE(e.trovato) << e.migliore;
    std::vector<Blocco> attese;
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            for (int c = b + 1; c <= 5; ++c)
                if (Blocco{a, b, c} != Blocco{1, 2, 3}) attese.push_back({a, b, c});
    EXPECT_EQ(e.righe, attese);
    for (const auto& sbagliato : std::vector<Blocco>{{1, 2}, {1, 2, 6}}) {
        r.senza = {sbagliato};
        EXPECT_THROW(CercaGaranzia(r), std::invalid_argument);
    }
}

// Fixed rows at the head of an ascending table and a row at its foot: the rows that move stay
// between them, and every position lies in as many rows as the range allows.
TEST(CercaGaranzia, RigheFisseLimitiEGradi) {
    RichiestaGaranzia r;
    r.posti = 4;
    r.nn = 10;
    r.righe = 11;
    r.vincoli = {{3, 4, 1}};
    r.fissate = {{1, 2, 5, 10}, {1, 2, 6, 8}, {6, 7, 8, 10}};
    r.dopo = {1, 2, 6, 8};
    r.prima = {6, 7, 8, 10};
    r.gradoMinimo = 5;
    r.gradoMassimo = 6;
    r.passi = 200000;
    r.seme = 2;
    const auto e = CercaGaranzia(r);
    ASSERT_TRUE(e.trovato) << e.migliore;
    ASSERT_EQ(e.righe.size(), 14u);
    EXPECT_EQ(e.righe[0], (Blocco{1, 2, 5, 10}));
    EXPECT_EQ(e.righe[1], (Blocco{1, 2, 6, 8}));
    EXPECT_EQ(e.righe.back(), (Blocco{6, 7, 8, 10}));
    std::map<int, int> volte;
    for (const auto& riga : e.righe)
        for (int p : riga)
            ++volte[p];
    ASSERT_EQ(volte.size(), 10u);
    for (const auto& [p, n] : volte) {
        EXPECT_GE(n, 5) << p;
        EXPECT_LE(n, 6) << p;
    }
    EXPECT_TRUE(OgniInsiemeServito(e.righe, 10, r.vincoli[0]));

    // a start row before the head is left out of the start, even where the start already
    // covers every set with it
    r.inizio.assign(e.righe.begin() + 2, e.righe.end() - 1);
    r.inizio.push_back({1, 2, 3, 4});
    r.righe = 12;
    r.gradoMinimo = r.gradoMassimo = 0;
    const auto da = CercaGaranzia(r);
    ASSERT_TRUE(da.trovato) << da.migliore;
    EXPECT_EQ(da.righe[0], (Blocco{1, 2, 5, 10}));
    EXPECT_EQ(da.righe[1], (Blocco{1, 2, 6, 8}));
    EXPECT_EQ(da.righe.back(), (Blocco{6, 7, 8, 10}));

    // leaving out the rows that can go keeps a fixed row that could go as well
    const Blocco fissa = {3, 4, 5, 9};
    std::vector<Blocco> righe = {fissa};
    righe.insert(righe.end(), e.righe.begin(), e.righe.end());
    auto senza = righe;
    TogliSuperflueGaranzia(senza, 10, r.vincoli);
    EXPECT_EQ(std::count(senza.begin(), senza.end(), fissa), 0);
    TogliSuperflueGaranzia(righe, 10, r.vincoli, {fissa});
    EXPECT_EQ(righe.front(), fissa);
    EXPECT_TRUE(OgniInsiemeServito(righe, 10, r.vincoli[0]));
}

// A 3 if 3 table of 15 rows for 12 positions, as the search finds it with this seed.
std::vector<Blocco> TreDiTreDiDodici(uint64_t seme) {
    RichiestaGaranzia r;
    r.nn = 12;
    r.righe = 15;
    r.vincoli = {{3, 3, 1}};
    r.passi = 200000;
    r.seme = seme;
    const auto e = CercaGaranzia(r);
    EXPECT_TRUE(e.trovato);
    return e.righe;
}

// A split brings a table up to a count with every guarantee and every row needed kept.
TEST(CercaGaranzia, Allarga) {
    auto righe = TreDiTreDiDodici(1);
    ASSERT_TRUE(AllargaGaranzia(righe, 12, {{3, 3, 1}}, 17));
    EXPECT_EQ(righe.size(), 17u);
    EXPECT_TRUE(DaKconM(righe, 12, 3, 3));
    for (long long p : InsiemiPropri(righe, 12, {3, 3, 1}))
        EXPECT_GT(p, 0);
}

// An orbit search for sets that must meet two rows: every base row stands for a whole orbit
// of its own, so the rows are as many as the images and each set meets two of them.
TEST(CercaGaranzia, OrbiteConDueRighe) {
    RichiestaGaranzia r;
    r.nn = 11;
    r.righe = 11;
    r.cicli = {5, 5};
    r.vincoli = {{4, 4, 2}};
    r.passi = 200000;
    const auto e = CercaGaranzia(r);
    ASSERT_TRUE(e.trovato) << e.migliore;
    EXPECT_EQ(e.righe.size(), 55u);
    EXPECT_TRUE(OgniInsiemeServito(e.righe, 11, r.vincoli[0]));
}

// A start file of one table: its header line, its rows, `fine`.
void ScriviPartenza(const std::string& file, const char* intestazione,
                    const std::vector<Blocco>& righe) {
    std::ofstream o(file, std::ios::binary);
    o << intestazione << "\n";
    for (const auto& riga : righe) {
        for (int p : riga)
            o << p << " ";
        o << "\n";
    }
    o << "fine\n";
}

// With --togli a table that may hold rows some other row covers for loses them all the same:
// from a table with a row too many, a table at its count.
TEST(CercaTabella, TogliLasciaSoloRigheNecessarie) {
    auto righe = TreDiTreDiDodici(5);
    const Blocco in_piu = {1, 2, 3, 4, 5, 6};
    if (std::find(righe.begin(), righe.end(), in_piu) == righe.end()) righe.push_back(in_piu);
    ASSERT_EQ(righe.size(), 16u);
    test::CartellaTemporanea cartella;
    const auto partenza = (cartella / "partenza.txt").string();
    ScriviPartenza(partenza,
                   "tabella codice=O6N12F0G33 modulo=MSeiSei nn=12 k=6 righe=16 richieste=15 "
                   "garanzia=3con3 codici=O6N12F0G33V01",
                   righe);
    const auto file = (cartella / "O6N12F0G33.txt").string();
    ASSERT_EQ(EseguiComando({"cerca", "O6N12F0G33V01", "16", file, partenza, "--passi", "0",
                             "--togli"}),
              0);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(LeggiFile(file), t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].righe.size(), 15u);
    EXPECT_EQ(t[0].origine, "ricerca");
    EXPECT_TRUE(VerificaTabella(t[0]).empty());
}

// The blocks of 29 to 32 keep their fixed rows needed: a row the search may take is forbidden
// exactly when it holds three of the four positions of a fixed row but its lowest, so that
// set of four has three in that fixed row alone. Counted row by row over every row of five.
TEST(CercaTabella, BlocchiConLeRigheFisseNecessarie) {
    struct Caso {
        const char* codice;
        int nn;
    };
    for (const Caso c : {Caso{"O5N29F0G34V02", 29}, Caso{"O5N30F0G34V02", 30},
                         Caso{"O5N31F0G34V02", 31}, Caso{"O5N32F0G34V02", 32}}) {
        SCOPED_TRACE(c.codice);
        const TabellaDaCercare* d = TabellaDaCercareDi(c.codice);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->fisse.size(), 3u);
        ASSERT_FALSE(d->ultima.empty());
        auto fisse = d->fisse;
        fisse.push_back(d->ultima);
        // the block's fixed rows are those of the table it starts
        const TabellaDaCercare* t = TabellaDaCercareDi(std::string(c.codice, 11) + "01");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->fisse, d->fisse);
        EXPECT_EQ(t->ultima, d->ultima);
        EXPECT_TRUE(t->vietate.empty());
        std::vector<Blocco> attese;
        Blocco x(5);
        for (x[0] = 1; x[0] <= c.nn; ++x[0])
            for (x[1] = x[0] + 1; x[1] <= c.nn; ++x[1])
                for (x[2] = x[1] + 1; x[2] <= c.nn; ++x[2])
                    for (x[3] = x[2] + 1; x[3] <= c.nn; ++x[3])
                        for (x[4] = x[3] + 1; x[4] <= c.nn; ++x[4]) {
                            if (std::find(fisse.begin(), fisse.end(), x) != fisse.end()) continue;
                            bool tre = false;
                            for (const auto& f : fisse) {
                                int dentro = 0;
                                for (size_t i = 1; i < f.size(); ++i)
                                    dentro += std::count(x.begin(), x.end(), f[i]);
                                tre = tre || dentro >= 3;
                            }
                            if (tre) attese.push_back(x);
                        }
        auto vietate = d->vietate;
        std::sort(vietate.begin(), vietate.end());
        EXPECT_EQ(vietate, attese);
        // no fixed row holds three of another's four
        for (const auto& f : fisse)
            for (const auto& g : fisse) {
                int dentro = 0;
                for (size_t i = 1; i < f.size(); ++i)
                    dentro += std::count(g.begin(), g.end(), f[i]);
                if (f != g) {
                    EXPECT_LT(dentro, 3);
                }
            }
    }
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

// Rows given with --fissa stay in the table as given: in a plain search the row itself, in an
// orbit search the row with every image of it (here five under three 5-cycles, the last
// position in place); the option joins the chain, which replays. A row of the wrong size, with a
// position twice or beyond the table, and one in a family whose rows keep an order are refused.
TEST(CercaTabella, RigheDateRestano) {
    test::CartellaTemporanea cartella;
    auto righeDi = [](const std::string& file) {
        std::vector<TabellaRidotta> t;
        std::string errore;
        EXPECT_TRUE(LeggiTabelle(LeggiFile(file), t, errore)) << errore;
        return t.size() == 1 ? t[0] : TabellaRidotta{};
    };
    const auto semplice = (cartella / "O6N12F0G33.txt").string();
    ASSERT_EQ(EseguiComando({"cerca", "O6N12F0G33V01", "15", semplice, "-", "--fissa",
                             "6,5,4,3,2,1", "--passi", "100000", "--tenuta", "3"}),
              0);
    auto t = righeDi(semplice);
    EXPECT_TRUE(VerificaTabella(t).empty());
    EXPECT_EQ(std::count(t.righe.begin(), t.righe.end(), Blocco{1, 2, 3, 4, 5, 6}), 1);

    const auto orbite = (cartella / "O6N16F0G34.txt").string();
    ASSERT_EQ(EseguiComando({"cerca", "O6N16F0G34V01", "20", orbite, "-", "--cicli", "5,5,5",
                             "--basi", "3", "--fissa", "1,2,3,6,9,16", "--passi", "20000",
                             "--tenuta", "3", "--togli"}),
              0);
    t = righeDi(orbite);
    EXPECT_EQ(t.righe.size(), 20u);
    EXPECT_TRUE(VerificaTabella(t).empty());
    // 1..5, 6..10 and 11..15 turn by one place; 16 stays
    const std::vector<Blocco> immagini = {{1, 2, 3, 6, 9, 16},
                                          {2, 3, 4, 7, 10, 16},
                                          {3, 4, 5, 6, 8, 16},
                                          {1, 4, 5, 7, 9, 16},
                                          {1, 2, 5, 8, 10, 16}};
    for (const auto& b : immagini)
        EXPECT_EQ(std::count(t.righe.begin(), t.righe.end(), b), 1) << b[0] << b[1] << b[2];
    const std::string testo = LeggiFile(orbite);
    EXPECT_NE(testo.find("# trovata da: numelio-tabelle cerca O6N16F0G34V01 20 - --cicli 5,5,5 "
                         "--fissa 1,2,3,6,9,16 --basi 3 --passi "),
              std::string::npos);
    EXPECT_EQ(EseguiComando({"ripeti", orbite}), 0);

    const auto f = (cartella / "rifiutata.txt").string();
    const std::vector<std::vector<std::string>> rifiuti = {
        {"cerca", "O6N12F0G33V01", "15", f, "-", "--fissa", "1,2,3,4,5"},
        {"cerca", "O6N12F0G33V01", "15", f, "-", "--fissa", "1,2,3,4,5,5"},
        {"cerca", "O6N12F0G33V01", "15", f, "-", "--fissa", "1,2,3,4,5,13"},
        {"cerca", "O6N12F0G33V01", "15", f, "-", "--fissa"},
        {"cerca", "O5N30F0G34V01", "211", f, "-", "--fissa", "1,2,3,4,5"},
    };
    for (const auto& c : rifiuti) {
        EXPECT_EQ(EseguiComando(c), 2) << c[1] << " " << c.back();
        EXPECT_FALSE(std::filesystem::exists(f));
    }
}

// Rows left out of the start with --scarta: the search fills their place. Put back as given
// rows (--fissa) in no steps they give the table again; left out alone, the rows asked lack
// what only they held. The option joins the chain, which replays. A row the start does not
// hold, one of the wrong size and one without a start are refused.
TEST(CercaTabella, RigheScartateDallaPartenza) {
    test::CartellaTemporanea cartella;
    const auto f = (cartella / "O6N12F0G33.txt").string();
    ASSERT_EQ(EseguiComando({"cerca", "O6N12F0G33V01", "15", f, "-", "--passi", "100000",
                             "--tenuta", "3"}),
              0);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(LeggiFile(f), t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    const auto prima = t[0].righe;
    auto virgole = [](const Blocco& b) {
        std::string s;
        for (int p : b)
            s += (s.empty() ? "" : ",") + std::to_string(p);
        return s;
    };
    const std::string r0 = virgole(prima[0]), r1 = virgole(prima[1]);

    const auto g = (cartella / "rimessa.txt").string();
    ASSERT_EQ(EseguiComando({"cerca", "O6N12F0G33V01", "15", g, f, "--scarta", r0, "--scarta", r1,
                             "--fissa", r0, "--fissa", r1, "--passi", "0", "--tenuta", "3"}),
              0);
    t.clear();
    ASSERT_TRUE(LeggiTabelle(LeggiFile(g), t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].righe, prima);
    EXPECT_NE(LeggiFile(g).find(" --scarta " + r0 + " --scarta " + r1 + " --fissa " + r0),
              std::string::npos);
    EXPECT_EQ(EseguiComando({"ripeti", g}), 0);

    // every row of a table of 15 at its count is needed: without one, no steps find none
    const auto h = (cartella / "senza.txt").string();
    EXPECT_EQ(EseguiComando({"cerca", "O6N12F0G33V01", "15", h, f, "--scarta", r0, "--passi",
                             "0", "--tenuta", "3"}),
              1);
    EXPECT_FALSE(std::filesystem::exists(h));

    Blocco assente = {1, 2, 3, 4, 5, 6};
    while (std::find(prima.begin(), prima.end(), assente) != prima.end())
        ++assente[5];
    const std::vector<std::vector<std::string>> rifiuti = {
        {"cerca", "O6N12F0G33V01", "15", h, f, "--scarta", virgole(assente)},
        {"cerca", "O6N12F0G33V01", "15", h, f, "--scarta", "1,2,3,4,5"},
        {"cerca", "O6N12F0G33V01", "15", h, "-", "--scarta", r0},
    };
    for (const auto& c : rifiuti) {
        EXPECT_EQ(EseguiComando(c), 2) << c.back();
        EXPECT_FALSE(std::filesystem::exists(h));
    }
}

// A block of 3 if 4 that leaves the fours holding one three to another row: a table of 3 if 4
// is such a block as it stands, written with the three it may leave out and the guarantee it
// keeps (any five positions hold three in a row); every four without that three has three in a
// row, counted set by set.
TEST(CercaTabella, BloccoCheLasciaUnaTerna) {
    test::CartellaTemporanea cartella;
    const auto* tabella = CercaTabellaIncorporata("O6N20F0G34V01", "MSeiSei");
    ASSERT_NE(tabella, nullptr);
    const auto righe = Espandi(*tabella).righe;
    ASSERT_EQ(righe.size(), 35u);
    const auto partenza = (cartella / "partenza.txt").string();
    ScriviPartenza(partenza,
                   "tabella codice=O6N20F0G34 modulo=MSeiSei nn=20 k=6 righe=35 richieste=35 "
                   "garanzia=3con4 codici=O6N20F0G34V01",
                   righe);
    const auto file = (cartella / "O6N20F0G34V91.txt").string();
    ASSERT_EQ(EseguiComando({"cerca", "O6N20F0G34V91", "35", file, partenza, "--passi", "0",
                             "--togli"}),
              0);
    const std::string testo = LeggiFile(file);
    EXPECT_NE(testo.find("\n# 3 di ogni 4 delle sue posizioni in una riga ma dove sono 18 19 20\n"),
              std::string::npos);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(testo, t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].garanzia, "3con5");
    EXPECT_TRUE(t[0].codici.empty());
    int scoperte = 0;
    Blocco q(4);
    for (q[0] = 1; q[0] <= 20; ++q[0])
        for (q[1] = q[0] + 1; q[1] <= 20; ++q[1])
            for (q[2] = q[1] + 1; q[2] <= 20; ++q[2])
                for (q[3] = q[2] + 1; q[3] <= 20; ++q[3]) {
                    if (std::count(q.begin(), q.end(), 18) + std::count(q.begin(), q.end(), 19) +
                            std::count(q.begin(), q.end(), 20) ==
                        3)
                        continue;
                    const bool tenuta =
                        std::any_of(t[0].righe.begin(), t[0].righe.end(), [&](const Blocco& r) {
                            int dentro = 0;
                            for (int p : q)
                                dentro += std::count(r.begin(), r.end(), p);
                            return dentro >= 3;
                        });
                    scoperte += tenuta ? 0 : 1;
                }
    EXPECT_EQ(scoperte, 0);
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
