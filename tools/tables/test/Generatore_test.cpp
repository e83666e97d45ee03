// Tests of the table generator's own steps: bringing a covering up to a demanded count, and
// the single-thread search coming out the same on every run, with its command in the file.
#include "Allarga.h"
#include "Comandi.h"
#include "Costruzioni.h"
#include "CostruzioniCinque.h"
#include "CostruzioniCoppieCinque.h"
#include "CostruzioniSecondo.h"
#include "CostruzioniSei.h"
#include "LeggiFile.h"
#include "RicercaDifferenze.h"
#include "SeiComuni.h"
#include "reduced/tables/FormatoTabelle.h"
#include "reduced/tables/TabelleIncorporate.h"
#include "reduced/tables/VerificaTabella.h"
#include "support/CartellaTemporanea.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace numelio::tavole {
namespace {

// Rows 1..v of the cyclic plane of order 5 (31 points, every pair exactly once).
std::vector<Blocco> Piano31() {
    std::vector<Blocco> r;
    for (int t = 0; t < 31; ++t) {
        Blocco b;
        for (int p : {2, 3, 5, 10, 14, 20})
            b.push_back((p - 1 + t) % 31 + 1);
        std::sort(b.begin(), b.end());
        r.push_back(b);
    }
    return r;
}

std::vector<Blocco> Dieci() {
    return {{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}, {3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 9, 10}};
}

// A row and its translates by 1 within positions 1..m, `volte` of them.
std::vector<Blocco> Traslate(const Blocco& riga, int m, int volte) {
    std::vector<Blocco> r;
    for (int t = 0; t < volte; ++t) {
        Blocco b;
        for (int p : riga)
            b.push_back(p <= m ? (p - 1 + t) % m + 1 : p);
        std::sort(b.begin(), b.end());
        r.push_back(b);
    }
    return r;
}

TEST(AllargaCopertura, PortaAlConteggioSenzaRigheSuperflue) {
    struct Caso {
        const char* nome;
        std::vector<Blocco> righe;
        int nn, conteggio;
        bool riesce;
    } casi[] = {
        {"dieci", Dieci(), 10, 6, true},
        {"gia' al conteggio", Dieci(), 10, 4, true},
        // on seven positions a fourth row can hold no pair of its own
        {"sette", {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}}, 7, 4, false},
        // every pair once: no row can be split
        {"piano", Piano31(), 31, 32, false},
        {"una riga", {{1, 2, 3, 4, 5, 6}}, 6, 2, false},
    };
    for (auto& c : casi) {
        auto righe = c.righe;
        ASSERT_EQ(AllargaCopertura(righe, c.nn, c.conteggio), c.riesce) << c.nome;
        if (!c.riesce) continue;
        TabellaRidotta t = TabellaSeiCoppie(c.nn, c.conteggio, "ricerca");
        t.righe = righe;
        std::sort(t.righe.begin(), t.righe.end());
        const auto guasti = VerificaTabella(t);
        EXPECT_TRUE(guasti.empty()) << c.nome << ": " << guasti.front();
    }
}

// A search on several threads records the seed of the restart that found the table: its
// chain gives the same file again.
TEST(CercaSeiCoppie, LaCatenaRegistraLAvvioVincente) {
    test::CartellaTemporanea cartella;
    // a pinned orbit of five rows on three cycles of five, the rest searched
    const auto file = (cartella / "O6N15F0G22.txt").string();
    ASSERT_EQ(
        EseguiComando({"cerca-o6", "15", "10", file, "--ciclo", "5", "3", "0", "--orbita-fissa",
                       "1,2,6,7,11,12", "--thread", "3", "--secondi", "60", "--seme", "3"}),
        0);
    const std::string a = LeggiFile(file);
    EXPECT_EQ(
        a.rfind("# trovata da: numelio-tabelle cerca-o6 15 10 --da 10 --fino 10 --ciclo 5 3 0 "
                "--orbita-fissa 1,2,6,7,11,12 --avvio ",
                0),
        0u);
    EXPECT_EQ(EseguiComando({"ripeti", file}), 0);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(a, t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(VerificaTabella(t[0]).empty());
    // the pinned orbit stands among the rows
    for (int passo = 0; passo < 5; ++passo) {
        Blocco riga;
        for (int p : {1, 2, 6, 7, 11, 12})
            riga.push_back((p - 1) / 5 * 5 + (p - 1 + passo) % 5 + 1);
        std::sort(riga.begin(), riga.end());
        EXPECT_NE(std::find(t[0].righe.begin(), t[0].righe.end(), riga), t[0].righe.end());
    }
}

// A five-number pair table with a row kept apart, which alone holds two of its pairs, a last
// row pinned, a bound the other rows stay above and counts of rows per position.
TEST(CercaSeiCoppie, CinqueNumeriConRigheDate) {
    test::CartellaTemporanea cartella;
    const auto file = (cartella / "O5N13F0G22.txt").string();
    ASSERT_EQ(EseguiComando({"cerca-o6",  "13",
                             "11",        file,
                             "--k",       "5",
                             "--a-parte", "1,2,3,4,5",
                             "--sole",    "1-2,1-3",
                             "--minimo",  "1,2,3,4,5",
                             "--in-coda", "9,10,11,12,13",
                             "--gradi",   "4",
                             "--grado",   "5:3,8,13",
                             "--thread",  "1",
                             "--secondi", "60"}),
              0);
    EXPECT_EQ(EseguiComando({"ripeti", file}), 0);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(LeggiFile(file), t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(VerificaTabella(t[0]).empty());
    EXPECT_EQ(t[0].codici, (std::vector<std::string>{"O5N13F0G22V01", "O6N13F1G33V01"}));
    const auto& righe = t[0].righe;
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe.front(), (Blocco{1, 2, 3, 4, 5}));
    EXPECT_EQ(righe.back(), (Blocco{9, 10, 11, 12, 13}));
    auto conCoppia = [&](int a, int b) {
        return std::count_if(righe.begin(), righe.end(), [&](const Blocco& r) {
            return std::count(r.begin(), r.end(), a) && std::count(r.begin(), r.end(), b);
        });
    };
    EXPECT_EQ(conCoppia(1, 2), 1);
    EXPECT_EQ(conCoppia(1, 3), 1);
    for (auto [a, b] : {std::pair{1, 4}, {2, 3}, {2, 5}, {4, 5}})
        EXPECT_GE(conCoppia(a, b), 2) << a << "-" << b;
    for (size_t i = 1; i + 1 < righe.size(); ++i)
        EXPECT_LT(righe[i - 1], righe[i]);
    for (int p = 1; p <= 13; ++p) {
        const auto volte = std::count_if(righe.begin(), righe.end(), [p](const Blocco& r) {
            return std::count(r.begin(), r.end(), p) > 0;
        });
        EXPECT_EQ(volte, p == 3 || p == 8 || p == 13 ? 5 : 4) << p;
    }
}

// The exhaustive cyclic search: the plane of order 5 from one base block over Z_31, and a
// request with a pinned short orbit through fixed positions.
TEST(CercaCiclica, TrovaLeCoperturePerDifferenze) {
    struct Caso {
        const char* nome;
        int nn, modulo, basi;
        std::vector<Blocco> fissati;
        size_t righe;
    } casi[] = {
        {"piano", 31, 31, 1, {}, 31},
        // 1 11 21 31 32 33 and its translates hold the pairs of class 10 and those through the
        // fixed positions 31 to 33
        {"con orbita fissa", 33, 30, 1, Traslate({1, 11, 21, 31, 32, 33}, 30, 10), 40},
    };
    for (const auto& c : casi) {
        RichiestaCiclica r;
        r.nn = c.nn;
        r.modulo = c.modulo;
        r.basi = c.basi;
        r.fissati = c.fissati;
        const auto e = CercaCiclica(r);
        ASSERT_TRUE(e.trovato) << c.nome;
        EXPECT_EQ(e.blocchi.size(), c.righe) << c.nome;
        TabellaRidotta t = TabellaSeiCoppie(c.nn, static_cast<int>(e.blocchi.size()), "ricerca");
        t.righe = e.blocchi;
        std::sort(t.righe.begin(), t.righe.end());
        const auto guasti = VerificaTabella(t);
        EXPECT_TRUE(guasti.empty()) << c.nome << ": " << guasti.front();
    }
}

// Two runs of the command write the same file; a plane cannot take a 32nd row.
TEST(CercaCiclica, ComandoRiproducibile) {
    test::CartellaTemporanea cartella;
    const auto a = (cartella / "a.txt").string(), b = (cartella / "b.txt").string();
    ASSERT_EQ(EseguiComando({"cerca-ciclica-o6", "31", "31", a, "--modulo", "31", "--basi", "1"}),
              0);
    ASSERT_EQ(EseguiComando({"cerca-ciclica-o6", "31", "31", b, "--modulo", "31", "--basi", "1"}),
              0);
    EXPECT_EQ(LeggiFile(a), LeggiFile(b));
    EXPECT_EQ(LeggiFile(a).rfind("# trovata da: numelio-tabelle cerca-ciclica-o6 31 31 --modulo 31 "
                                 "--basi 1\n",
                                 0),
              0u);
    EXPECT_EQ(EseguiComando({"cerca-ciclica-o6", "31", "32", (cartella / "c.txt").string(),
                             "--modulo", "31", "--basi", "1"}),
              1);
    EXPECT_FALSE(std::filesystem::exists(cartella / "c.txt"));
}

// A transversal design over GF(8) with two added positions: 64 rows, four more per group.
TEST(CercaTrasversale, GruppiCopertiDaRicercheSeparate) {
    test::CartellaTemporanea cartella;
    const auto file = (cartella / "t.txt").string();
    ASSERT_EQ(EseguiComando({"cerca-td-o6", "50", "90", file, "--q", "8", "--per-gruppo", "4"}), 0);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(LeggiFile(file), t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    // 88 rows found, split up to the 90 asked for
    EXPECT_EQ(t[0].righe.size(), 90u);
    EXPECT_TRUE(VerificaTabella(t[0]).empty());
    const auto td = RigheTrasversali(8, false);
    for (const auto& r : td)
        EXPECT_NE(std::find(t[0].righe.begin(), t[0].righe.end(), r), t[0].righe.end());
}

// The degree-keeping search finds small tables too.
TEST(CercaCopertura, ConScambi) {
    RichiestaCopertura r;
    r.blocchi = 17;
    r.thread = 1;
    r.scambi = true;
    for (int p = 1; p <= 21; ++p)
        r.punti.push_back(p);
    const auto e = CercaCopertura(r);
    ASSERT_TRUE(e.trovato);
    TabellaRidotta t = TabellaSeiCoppie(21, 17, "ricerca");
    t.righe = e.blocchi;
    std::sort(t.righe.begin(), t.righe.end());
    EXPECT_TRUE(VerificaTabella(t).empty());
}

// Knuth's small case: of six rows over seven columns only rows 1, 4 and 5 (from 0) cover every
// column once; a case with no cover says so.
TEST(CoperturaEsatta, TrovaLUnicaSoluzione) {
    CoperturaEsatta x(7);
    for (const auto& r :
         std::vector<std::vector<int>>{{2, 4, 5}, {0, 3, 6}, {1, 2, 5}, {0, 3}, {1, 6}, {3, 4, 6}})
        x.Riga(r);
    ASSERT_TRUE(x.Risolvi(1000));
    auto s = x.Soluzione();
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, (std::vector<int>{0, 3, 4}));
    CoperturaEsatta y(3);
    y.Riga({0, 1});
    y.Riga({1, 2});
    EXPECT_FALSE(y.Risolvi(1000));
}

// The tables of 32 and 48 from classes: each of the positions after the low ones has (low ones)
// / 4 rows whose other positions split the low ones into fours, those rows hold every pair of
// low positions, each low position in exactly one pair held twice (a perfect matching), and with
// the rest every pair has a row. In the table of 32, 28 stands with 25, 26 or 27 only in 21 25
// 26 27 28, the row the compositions take out.
TEST(CostruzioniCoppieCinque, TavolePerClassiETerne) {
    const struct {
        int nn, righe, basse;
        std::vector<Blocco> tavola;
    } casi[] = {{32, 52, 24, TrentadueInOttoClassi()}, {48, 117, 36, QuarantottoInDodiciClassi()}};
    for (const auto& [nn, quante, basse, t] : casi) {
        ASSERT_EQ(t.size(), static_cast<size_t>(quante)) << nn;
        std::map<std::pair<int, int>, int> nelleClassi, ovunque;
        for (int h = basse + 1; h <= nn; ++h) {
            std::vector<int> volte(basse + 1, 0);
            int righe = 0;
            for (const auto& b : t) {
                const Blocco quattro(b.begin(), b.end() - 1);
                if (b.back() != h || quattro.back() > basse) continue; // not a row of the class
                ++righe;
                for (int p : quattro)
                    ++volte[p];
                for (size_t i = 0; i < quattro.size(); ++i)
                    for (size_t j = i + 1; j < quattro.size(); ++j)
                        ++nelleClassi[{quattro[i], quattro[j]}];
            }
            EXPECT_EQ(righe, basse / 4) << nn << " " << h;
            EXPECT_EQ(std::count(volte.begin() + 1, volte.end(), 1), basse) << nn << " " << h;
        }
        std::vector<int> doppie(basse + 1, 0);
        for (int p = 1; p <= basse; ++p)
            for (int q = p + 1; q <= basse; ++q) {
                const int n = nelleClassi[std::make_pair(p, q)];
                EXPECT_TRUE(n == 1 || n == 2) << nn << ": " << p << " " << q << " in " << n;
                if (n == 2) {
                    ++doppie[p];
                    ++doppie[q];
                }
            }
        EXPECT_EQ(std::count(doppie.begin() + 1, doppie.end(), 1), basse) << nn;
        for (const auto& b : t)
            for (size_t i = 0; i < b.size(); ++i)
                for (size_t j = i + 1; j < b.size(); ++j)
                    ++ovunque[{b[i], b[j]}];
        EXPECT_EQ(ovunque.size(), static_cast<size_t>(nn * (nn - 1) / 2)) << nn;
    }
    const auto t = TrentadueInOttoClassi();
    for (int p : {25, 26, 27}) {
        int con28 = 0;
        for (const auto& b : t)
            con28 += std::count(b.begin(), b.end(), p) && std::count(b.begin(), b.end(), 28);
        EXPECT_EQ(con28, 1) << p;
    }
    EXPECT_EQ(std::count(t.begin(), t.end(), Blocco{21, 25, 26, 27, 28}), 1);
}

// The table of 28 before its renumbering: 40 rows holding every pair, where 1 2 3 6 26 is the
// only row with 1 and 2, 6 or 26, 2 3 6 16 26 the only one with 16 and 2, 3, 6 or 26, the two
// the only ones with 3 and 26, and 2 and 6 meet 26 in another row too.
TEST(CostruzioniCoppieCinque, VentottoConLeDueRigheDelleComposte) {
    const auto t = VentottoInClassi();
    ASSERT_EQ(t.size(), 40u);
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
    auto righeCon = [&](int p, int q) {
        std::vector<Blocco> r;
        for (const auto& b : t)
            if (std::count(b.begin(), b.end(), p) && std::count(b.begin(), b.end(), q))
                r.push_back(b);
        return r;
    };
    for (int p = 1; p <= 28; ++p)
        for (int q = p + 1; q <= 28; ++q)
            EXPECT_FALSE(righeCon(p, q).empty()) << p << " " << q;
    const Blocco prima = {1, 2, 3, 6, 26}, seconda = {2, 3, 6, 16, 26};
    for (int q : {2, 6, 26})
        EXPECT_EQ(righeCon(1, q), std::vector<Blocco>{prima}) << q;
    for (int q : {2, 3, 6, 26})
        EXPECT_EQ(righeCon(16, q), std::vector<Blocco>{seconda}) << q;
    EXPECT_EQ(righeCon(3, 26), (std::vector<Blocco>{prima, seconda}));
    EXPECT_GT(righeCon(2, 26).size(), 2u);
    EXPECT_GT(righeCon(6, 26).size(), 2u);
}

// The table of 29 with rows given: it holds them and every pair still, with the rows it always
// has (the first class and the last eight) in place; a row that no line after the first class
// can take with its pair gives no table.
TEST(CostruzioniCoppieCinque, VentinoveConRigheDate) {
    const auto libera = VentinoveInClassi();
    const std::vector<Blocco> date = {{7, 8, 15, 21, 22}, {3, 4, 7, 19, 20}};
    const auto t = VentinoveInClassi(date);
    ASSERT_EQ(t.size(), 43u);
    for (const auto& r : date)
        EXPECT_EQ(std::count(t.begin(), t.end(), r), 1);
    EXPECT_TRUE(std::equal(t.begin(), t.begin() + 5, libera.begin()));
    EXPECT_TRUE(std::equal(t.end() - 8, t.end(), libera.end() - 8));
    std::set<std::pair<int, int>> coppie;
    for (const auto& b : t)
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = i + 1; j < b.size(); ++j)
                coppie.insert({b[i], b[j]});
    EXPECT_EQ(coppie.size(), 29u * 28u / 2u);
    const std::vector<Blocco> senza[] = {
        {{1, 2, 3, 17, 18}},   // a line of the first class
        {{7, 8, 15, 16, 19}},  // a pair the last rows hold
        {{7, 8, 14, 21, 22}},  // no line
        {{7, 8, 15, 21, 22}, {3, 4, 7, 21, 22}}, // one pair for two lines
    };
    for (const auto& s : senza)
        EXPECT_TRUE(VentinoveInClassi(s).empty()) << s.size();
}

// How many pairs stand in how many rows: what a renumbering keeps.
std::map<int, int> ProfiloCoppie(const std::vector<Blocco>& t) {
    std::map<std::pair<int, int>, int> volte;
    for (const auto& b : t)
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = i + 1; j < b.size(); ++j)
                ++volte[{std::min(b[i], b[j]), std::max(b[i], b[j])}];
    std::map<int, int> n;
    for (const auto& [c, v] : volte)
        ++n[v];
    return n;
}

// A renumbered table keeps every pair and its count and begins and ends with the rows asked;
// a first and last row sharing more positions than any two rows do cannot be had.
TEST(Rinumera, PrimaEUltimaRigaDate) {
    const auto piano = Piano31();
    std::vector<Blocco> cinque; // the plane's rows less their last point: five-point rows
    for (const auto& b : piano)
        cinque.push_back(Blocco(b.begin(), b.end() - 1));
    const Blocco prima = {1, 2, 9, 20, 25}, ultima = {20, 26, 27, 28, 29};
    const auto r = Rinumera(cinque, 31, prima, ultima, 1);
    ASSERT_EQ(r.size(), cinque.size());
    EXPECT_EQ(r.front(), prima);
    EXPECT_EQ(r.back(), ultima);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_EQ(ProfiloCoppie(r), ProfiloCoppie(cinque));
    EXPECT_TRUE(Rinumera(cinque, 31, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, 1).empty());
}

// Several head and tail rows, and a row kept wherever it stands: the shipped table of 28, its
// positions scrambled, comes back with its stated rows in place and every pair count kept; rows
// no two of which share as many positions as the targets do cannot be had.
TEST(Rinumera, PiuRigheInTestaEInCoda) {
    auto t = Espandi(*CercaTabellaIncorporata("O5N28F0G22V01", "MCinqueCinque")).righe;
    std::vector<Blocco> mescolate;
    for (const auto& b : t) {
        Blocco x;
        for (int p : b)
            x.push_back((p * 11) % 29); // a bijection of 1..28
        std::sort(x.begin(), x.end());
        mescolate.push_back(x);
    }
    const std::vector<Blocco> testa = {{1, 2, 3, 6, 26}, {1, 3, 12, 17, 25}},
                              coda = {{12, 14, 16, 21, 24}, {15, 17, 22, 26, 27}},
                              ovunque = {{2, 3, 6, 16, 26}};
    const auto r = RinumeraTestaCoda(mescolate, 28, testa, coda, ovunque, 1);
    ASSERT_EQ(r.size(), t.size());
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_EQ(std::vector<Blocco>(r.begin(), r.begin() + 2), testa);
    EXPECT_EQ(std::vector<Blocco>(r.end() - 2, r.end()), coda);
    EXPECT_EQ(std::count(r.begin(), r.end(), ovunque[0]), 1);
    EXPECT_EQ(ProfiloCoppie(r), ProfiloCoppie(t));
    EXPECT_TRUE(RinumeraTestaCoda(mescolate, 28, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}},
                                  {{1, 2, 3, 4, 7}, {2, 3, 4, 5, 6}}, {}, 1)
                    .empty());
}

// A table as the program carries it, empty when it is not there.
TabellaRidotta Incorporata(const char* codice, const char* modulo) {
    const auto* t = CercaTabellaIncorporata(codice, modulo);
    return t ? Espandi(*t) : TabellaRidotta{};
}

// A family built on another reads it as just built: without the 2 if 3 table of 57 in the
// folder, the 2 if 4 table of 82 resting on it comes out as the program carries it.
TEST(TabelleComposte, LeggonoLeFamiglieCostruitePrima) {
    std::map<std::string, TabellaRidotta> dati;
    for (const auto& t : TabelleIncorporate())
        dati[t.codice] = Espandi(t);
    ASSERT_EQ(dati.erase("O5N57F0G23"), 1u);
    const TabellaRidotta attesa = Incorporata("O5N82F0G24V01", "MCinqueCinque");
    ASSERT_FALSE(attesa.righe.empty());
    std::optional<TabellaRidotta> costruita;
    for (const auto& [nome, tabelle] : CostruisciInOrdine(dati, FamiglieCinque()))
        for (const auto& t : tabelle)
            if (t.codice == "O5N82F0G24") costruita = t;
    ASSERT_TRUE(costruita.has_value());
    EXPECT_EQ(costruita->righe, attesa.righe);
    EXPECT_EQ(costruita->origine, attesa.origine);
}

// The table `codice` the family of the file of the second module puts together from these
// parts, if it does.
std::optional<TabellaRidotta> DalSecondoModulo(const std::map<std::string, TabellaRidotta>& dati,
                                               const std::string& file, const std::string& codice) {
    for (const auto& f : FamiglieSecondoModulo())
        if (f.first == file)
            for (const auto& t : f.second(sei::Dati(dati)))
                if (t.codice == codice) return t;
    return std::nullopt;
}

std::optional<TabellaRidotta> DaCinqueDiSei(const std::map<std::string, TabellaRidotta>& dati,
                                            const std::string& codice) {
    return DalSecondoModulo(dati, "sei2-cinquedi6.txt", codice);
}

// A table of 5 if 6 that no search has brought near its count is carried as the table of one
// number fewer with the new position joined to every row of the five-number table of 4 if 5;
// a searched table with fewer rows than that takes its place, one with as many does not.
TEST(TabelleProvvisorie, QuindiciDaQuattordiciEPiuCinque) {
    std::map<std::string, TabellaRidotta> dati = {
        {"R6N14F0G56", Incorporata("R6N14F0G56V01", "MSeiSei2")},
        {"R5N14F0G45", Incorporata("R5N14F0G45V01", "MCinqueCinque")}};
    ASSERT_EQ(dati["R6N14F0G56"].righe.size(), 98u);
    ASSERT_FALSE(dati["R5N14F0G45"].righe.empty());
    std::set<Blocco> attese(dati["R6N14F0G56"].righe.begin(), dati["R6N14F0G56"].righe.end());
    for (auto r : dati["R5N14F0G45"].righe) {
        r.push_back(15);
        attese.insert(r);
    }
    auto quindici = [&] { return DaCinqueDiSei(dati, "R6N15F0G56"); };
    const auto composta = quindici();
    ASSERT_TRUE(composta.has_value());
    EXPECT_EQ(std::set<Blocco>(composta->righe.begin(), composta->righe.end()), attese);
    EXPECT_EQ(composta->righe.size(), attese.size());
    EXPECT_EQ(composta->origine, "incompleta");
    // a searched table of as many rows, then of one fewer (its rows matter not here)
    for (const size_t righe : {attese.size(), attese.size() - 1}) {
        TabellaRidotta cercata = *composta;
        cercata.righe.resize(righe);
        dati["R6N15F0G56"] = cercata;
        EXPECT_EQ(quindici().has_value(), righe == attese.size()) << righe;
    }
}

// The start of the 5 if 6 table of 16: the 151 rows the table of 15 had when 16 was found and
// 16 joined to the five-number 4 if 5 rows of 15, which meets every six-set of 16 in five; the
// same block whatever the table of 15 holds now, and none without the five-number table.
TEST(TabelleProvvisorie, PartenzaDiSedici) {
    std::map<std::string, TabellaRidotta> dati = {
        {"R6N15F0G56", Incorporata("R6N15F0G56V01", "MSeiSei2")},
        {"R5N15F0G45", Incorporata("R5N15F0G45V01", "MCinqueCinque")}};
    ASSERT_FALSE(dati["R5N15F0G45"].righe.empty());
    auto partenza = [&] { return DaCinqueDiSei(dati, "R6N16F0G56V90"); };
    const auto blocco = partenza();
    ASSERT_TRUE(blocco.has_value());
    EXPECT_TRUE(blocco->codici.empty());
    EXPECT_EQ(blocco->righe.size(), 151 + dati["R5N15F0G45"].righe.size());
    std::set<Blocco> conSedici;
    for (auto r : dati["R5N15F0G45"].righe) {
        r.push_back(16);
        conSedici.insert(r);
    }
    const auto senza = std::count_if(blocco->righe.begin(), blocco->righe.end(),
                                     [](const auto& r) { return r.back() < 16; });
    EXPECT_EQ(senza, 151);
    for (const auto& r : blocco->righe)
        EXPECT_TRUE(r.back() < 16 || conSedici.count(r) == 1);
    // every six of 1..16 meets some row in five
    int scoperti = 0;
    for (unsigned m = 0; m < (1u << 16); ++m) {
        if (__builtin_popcount(m) != 6) continue;
        const bool visto =
            std::any_of(blocco->righe.begin(), blocco->righe.end(), [&](const auto& r) {
                int in = 0;
                for (int p : r)
                    in += (m >> (p - 1)) & 1;
                return in >= 5;
            });
        scoperti += !visto;
    }
    EXPECT_EQ(scoperti, 0);
    // a table of 15 lowered leaves the start as it was
    dati["R6N15F0G56"].righe.resize(142);
    const auto dopo = partenza();
    ASSERT_TRUE(dopo.has_value());
    EXPECT_EQ(dopo->righe, blocco->righe);
    dati.erase("R6N15F0G56");
    EXPECT_TRUE(partenza().has_value());
    dati.erase("R5N15F0G45");
    EXPECT_FALSE(partenza().has_value());
}

// The starts of the 4 if 6 tables of 20 and 22: two nines, each a grid the translations of
// whose rows and columns keep the block, and the other positions; every six meets one of the
// rows in four (the searched tables came lower: 20 from an orbit search, 22 grown from the
// table of 21).
TEST(TabelleProvvisorie, PartenzeSuDueNove) {
    const struct {
        int nn;
        size_t righe;
        Blocco prima, ultima;
        int griglie[2][3][3];
    } casi[] = {
        {20,
         69,
         {1, 2, 4, 7, 13, 19},
         {10, 12, 15, 16, 19, 20},
         {{{9, 6, 14}, {2, 13, 7}, {20, 16, 15}}, {{1, 8, 17}, {4, 5, 11}, {19, 12, 10}}}},
        {22,
         105,
         {1, 2, 3, 5, 6, 16},
         {13, 15, 17, 18, 20, 21},
         {{{7, 1, 12}, {8, 2, 4}, {10, 5, 9}}, {{15, 19, 6}, {16, 13, 20}, {17, 3, 11}}}},
    };
    for (const auto& c : casi) {
        const std::string codice = "R6N" + std::to_string(c.nn) + "F0G46";
        const auto blocco = DalSecondoModulo({}, "sei2-quattrodi6.txt", codice + "V90");
        ASSERT_TRUE(blocco.has_value()) << c.nn;
        EXPECT_TRUE(blocco->codici.empty());
        ASSERT_EQ(blocco->righe.size(), c.righe);
        EXPECT_EQ(blocco->righe.front(), c.prima);
        EXPECT_EQ(blocco->righe.back(), c.ultima);
        const std::set<Blocco> righe(blocco->righe.begin(), blocco->righe.end());
        for (int g = 0; g < 2; ++g)
            for (int da = 0; da < 3; ++da)
                for (int db = 0; db < 3; ++db) {
                    int immagine[23];
                    for (int p = 0; p <= 22; ++p)
                        immagine[p] = p;
                    for (int a = 0; a < 3; ++a)
                        for (int b = 0; b < 3; ++b)
                            immagine[c.griglie[g][a][b]] = c.griglie[g][(a + da) % 3][(b + db) % 3];
                    std::set<Blocco> mosse;
                    for (const auto& r : righe) {
                        Blocco x;
                        for (int p : r)
                            x.push_back(immagine[p]);
                        std::sort(x.begin(), x.end());
                        mosse.insert(x);
                    }
                    EXPECT_EQ(mosse, righe) << c.nn << ": " << g << " " << da << " " << db;
                }
        int scoperti = 0;
        for (unsigned m = 0; m < (1u << c.nn); ++m) {
            if (__builtin_popcount(m) != 6) continue;
            scoperti += std::none_of(righe.begin(), righe.end(), [&](const auto& r) {
                int in = 0;
                for (int p : r)
                    in += (m >> (p - 1)) & 1;
                return in >= 4;
            });
        }
        EXPECT_EQ(scoperti, 0) << c.nn;
    }
}

} // namespace
} // namespace numelio::tavole
