// The verifier's checks of the guarantees "k with m" and of the further header fields, each
// shown to catch the fault it is there for; "k with m" is also compared, on random tables,
// with a plain walk over every set of m positions.
#include "common/Casuale.h"
#include "reduced/tables/VerificaTabella.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace numelio;

namespace {

using Righe = std::vector<std::vector<int>>;

// Every m-set of 1..n, each checked against every row: the reference.
bool DaKconMSemplice(const Righe& righe, int n, int k, int m) {
    std::vector<int> s(m);
    for (int i = 0; i < m; ++i)
        s[i] = i + 1;
    while (true) {
        bool ok = false;
        for (const auto& r : righe) {
            int comuni = 0;
            for (int p : s)
                comuni += std::count(r.begin(), r.end(), p) > 0;
            ok = ok || comuni >= k;
        }
        if (!ok) return false;
        int i = m - 1;
        while (i >= 0 && s[i] == n - (m - 1 - i))
            --i;
        if (i < 0) return true;
        ++s[i];
        for (int j = i + 1; j < m; ++j)
            s[j] = s[j - 1] + 1;
    }
}

TabellaRidotta Sette() {
    TabellaRidotta t;
    t.codice = "O6N07F0G33";
    t.modulo = "MSeiSei";
    t.codici = {"O6N07F0G33V01"};
    t.nn = 7;
    t.k = 6;
    t.richieste = 4;
    t.ordine = "crescente";
    t.garanzia = "3con3";
    t.profilo = "2:2,3:3,4:3,5:4,6:5";
    t.scambiate = "1";
    t.righe = {{1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 6, 7}, {1, 2, 3, 5, 6, 7}};
    return t;
}

} // namespace

TEST(VerificaTabella, KconMComeIlControlloDiOgniInsieme) {
    Casuale caso(7);
    struct Caso {
        int n, k, m, righe;
    } casi[] = {{9, 2, 3, 3},  {10, 2, 4, 2}, {11, 2, 5, 2},  {12, 2, 6, 2}, {9, 3, 3, 9},
                {10, 3, 4, 5}, {11, 4, 5, 8}, {10, 4, 4, 16}, {9, 5, 5, 14}, {8, 3, 6, 2},
                {12, 1, 2, 2}, {13, 1, 3, 2}, {10, 4, 6, 4},  {8, 2, 2, 3}};
    int vere = 0, false_ = 0;
    for (const auto& c : casi)
        for (int giro = 0; giro < 60; ++giro) {
            Righe r;
            for (int i = 0; i < c.righe; ++i) {
                std::vector<int> x;
                while (x.size() < 6) {
                    const int p = 1 + static_cast<int>(caso.Intero(c.n));
                    if (std::find(x.begin(), x.end(), p) == x.end()) x.push_back(p);
                }
                std::sort(x.begin(), x.end());
                r.push_back(x);
            }
            const bool atteso = DaKconMSemplice(r, c.n, c.k, c.m);
            EXPECT_EQ(DaKconM(r, c.n, c.k, c.m), atteso)
                << c.n << " " << c.k << " con " << c.m << " giro " << giro;
            (atteso ? vere : false_)++;
        }
    // both answers occur often enough for the comparison to mean something
    EXPECT_GT(vere, 100);
    EXPECT_GT(false_, 100);
}

TEST(VerificaTabella, CampiNuoviTrovanoIGuasti) {
    EXPECT_TRUE(VerificaTabella(Sette()).empty());
    struct Caso {
        const char* cosa;
        std::function<void(TabellaRidotta&)> guasta;
    } casi[] = {
        {"garanzia", [](TabellaRidotta& x) { x.righe[3] = {1, 2, 3, 4, 6, 7}; }},
        {"garanzia piu' alta", [](TabellaRidotta& x) { x.garanzia = "4con4"; }},
        {"volte", [](TabellaRidotta& x) { x.volte = 2; }},
        {"esatte", [](TabellaRidotta& x) { x.esatte = true; }},
        {"profilo", [](TabellaRidotta& x) { x.profilo = "6:6"; }},
        {"vincolo", [](TabellaRidotta& x) { x.vincoli = "2con2:3="; }},
        {"vincolo illeggibile", [](TabellaRidotta& x) { x.vincoli = "3su3"; }},
        {"scambio mancante", [](TabellaRidotta& x) { x.scambiate.clear(); }},
        {"scambio sbagliato", [](TabellaRidotta& x) { x.scambiate = "2"; }},
        {"ordine dalla sesta",
         [](TabellaRidotta& x) {
             x.ordine = "dallasesta";
             x.scambiate.clear();
             x.righe = {
                 {1, 2, 3, 4, 6, 7}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 5, 6, 7}};
         }},
        {"righe doppie",
         [](TabellaRidotta& x) {
             x.righe.push_back(x.righe.back());
             x.richieste = 5;
         }},
        {"gruppo scoperto",
         [](TabellaRidotta& x) {
             x.gruppi = "1-7:4";
             x.righe[0] = {1, 2, 3, 4, 5, 6};
         }},
        {"righe del gruppo", [](TabellaRidotta& x) { x.gruppi = "1-7:3"; }},
        {"codice su piu' numeri", [](TabellaRidotta& x) { x.codici.push_back("O6N08F0G33V01"); }},
        {"codice non valido", [](TabellaRidotta& x) { x.codici.push_back("O6N7F0G33V01"); }},
        {"incompleta con poche righe", [](TabellaRidotta& x) { x.origine = "incompleta"; }},
        {"riga superflua",
         [](TabellaRidotta& x) {
             x.irridondante = true;
             x.righe.push_back({2, 3, 4, 5, 6, 7});
             x.richieste = 5;
         }},
    };
    for (const auto& c : casi) {
        TabellaRidotta g = Sette();
        c.guasta(g);
        EXPECT_FALSE(VerificaTabella(g).empty()) << c.cosa;
    }
    // what the same fields allow
    TabellaRidotta t = Sette();
    t.gruppi = "1-7:4";
    t.codici.push_back("O6N08F0G22V01"); // two of any two of 1..8: the pairs with 8 fail
    EXPECT_FALSE(VerificaTabella(t).empty());
    t.codici.pop_back();
    t.codici.push_back("MSeiSei2:R6N08F0G23V01"); // any three of 1..8 hold two in a row
    EXPECT_TRUE(VerificaTabella(t).empty());
    t.origine = "incompleta";
    t.richieste = 3;
    EXPECT_TRUE(VerificaTabella(t).empty());
}

// Rows stored twice only one after the other, and only where the table says so.
TEST(VerificaTabella, RigheDoppie) {
    TabellaRidotta t = Sette();
    t.scambiate.clear();
    t.righe = {{1, 2, 3, 4, 5, 6},
               {1, 2, 3, 4, 5, 6},
               {1, 2, 3, 4, 5, 7},
               {1, 2, 3, 4, 6, 7},
               {1, 2, 3, 5, 6, 7}};
    t.richieste = 5;
    t.profilo.clear();
    EXPECT_FALSE(VerificaTabella(t).empty());
    t.doppie = true;
    EXPECT_TRUE(VerificaTabella(t).empty());
    std::swap(t.righe[1], t.righe[2]); // the copies apart, and out of order
    EXPECT_FALSE(VerificaTabella(t).empty());
}

// For a guarantee k with m, m above k, a row is needed when some m positions find k of them
// in that row alone.
TEST(VerificaTabella, IrridondanzaTreConQuattro) {
    TabellaRidotta t;
    t.codice = "O6N09F0G34";
    t.modulo = "MSeiSei";
    t.codici = {"O6N09F0G34V01"};
    t.nn = 9;
    t.k = 6;
    t.ordine = "propria";
    t.garanzia = "3con4";
    t.irridondante = true;
    t.righe = {{1, 2, 3, 4, 6, 9}, {2, 3, 4, 5, 7, 8}, {1, 2, 5, 7, 8, 9}};
    t.richieste = 3;
    EXPECT_TRUE(VerificaTabella(t).empty());
    t.righe.push_back({1, 2, 3, 4, 5, 6});
    t.richieste = 4;
    const auto g = VerificaTabella(t);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_NE(g[0].find("si puo' togliere"), std::string::npos) << g[0];
}

// For a guarantee 2 with m the rows that cannot be spared are found on tables of more than 64
// positions too: three planes of order 4 (the turns of 0 1 4 14 16 modulo 21) and one row of
// five, 68 positions in four cliques.
TEST(VerificaTabella, IrridondanzaDueConCinqueOltre64) {
    TabellaRidotta t;
    t.codice = "R5N68F0G25";
    t.modulo = "MCinqueCinque";
    t.codici = {"R5N68F0G25V01"};
    t.nn = 68;
    t.k = 5;
    t.ordine = "propria";
    t.garanzia = "2con5";
    t.irridondante = true;
    for (int b : {0, 21, 42})
        for (int s = 0; s < 21; ++s) {
            std::vector<int> r;
            for (int d : {0, 1, 4, 14, 16})
                r.push_back(b + (d + s) % 21 + 1);
            std::sort(r.begin(), r.end());
            t.righe.push_back(r);
        }
    t.righe.push_back({64, 65, 66, 67, 68});
    t.richieste = 64;
    EXPECT_TRUE(VerificaTabella(t).empty());
    t.righe.push_back({1, 2, 3, 4, 5});
    t.richieste = 65;
    const auto g = VerificaTabella(t);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_NE(g[0].find("la riga 65 si puo' togliere"), std::string::npos) << g[0];
}
