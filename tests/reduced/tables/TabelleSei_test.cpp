// The six-number tables of the guarantees 2 if 3 to 5 if 5: every code has its table at the
// demanded count, and the tables hold the rows and the make-up their families fix.
#include "reduced/tables/TabelleIncorporate.h"
#include "reduced/tables/VerificaTabella.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace numelio;

namespace {

using Righe = std::vector<std::vector<int>>;

std::string Codice(int nn, const char* g, int variante = 1) {
    char c[16];
    std::snprintf(c, sizeof c, "O6N%02dF0G%sV%02d", nn, g, variante);
    return c;
}

const TabellaIncorporata& T(const std::string& codice, const char* modulo = "MSeiSei") {
    const auto* t = CercaTabellaIncorporata(codice, modulo);
    if (!t) throw std::runtime_error("manca " + codice);
    return *t;
}

Righe R(const std::string& codice) {
    return Espandi(T(codice)).righe;
}

std::string Testo(const std::string& codice, int riga) {
    return TestoRiga(T(codice), riga);
}

Righe Piu(Righe r, int s) {
    for (auto& x : r)
        for (auto& p : x)
            p += s;
    return r;
}

// How many rows hold each set of `m` positions (as a sorted list).
std::map<std::vector<int>, int> Volte(const Righe& righe, int m) {
    std::map<std::vector<int>, int> v;
    for (const auto& r : righe) {
        std::vector<bool> scelta(r.size(), false);
        std::fill(scelta.begin(), scelta.begin() + m, true);
        do {
            std::vector<int> x;
            for (size_t i = 0; i < r.size(); ++i)
                if (scelta[i]) x.push_back(r[i]);
            ++v[x];
        } while (std::prev_permutation(scelta.begin(), scelta.end()));
    }
    return v;
}

} // namespace

// The demanded row count of every code of these families.
TEST(TabelleSei, OgniCodiceHaLaSuaTabella) {
    std::map<std::string, int> conteggi;
    const int g23[] = {2,   0,   2,   2,   4,   4,   4,   5,   6,   6,   7,   8,   9,   10,
                       10,  11,  13,  13,  14,  14,  17,  17,  19,  19,  22,  22,  24,  24,
                       27,  28,  29,  31,  33,  34,  35,  36,  38,  40,  41,  43,  43,  46,
                       47,  48,  50,  52,  53,  54,  55,  58,  59,  61,  0,   62,  69,  70,
                       72,  73,  78,  81,  83,  84,  86,  90,  94,  96,  97,  101, 104, 107,
                       109, 110, 114, 118, 120, 122, 126, 128, 132, 134, 137, 140};
    for (int nn = 9; nn <= 90; ++nn)
        if (g23[nn - 9]) conteggi[Codice(nn, "23")] = g23[nn - 9];
    const int g24[] = {2,  2,  2,  2,  2,  3,  3,  3,  3,  3,  5,  5,  5,  6,  7,  7,  8,
                       9,  9,  10, 11, 12, 13, 13, 14, 15, 16, 17, 17, 18, 20, 20, 21, 21,
                       24, 24, 26, 26, 29, 29, 31, 31, 34, 34, 36, 36, 39, 40, 41, 43, 45,
                       46, 47, 48, 50, 52, 53, 55, 55, 58, 59, 60, 62, 64, 65, 66, 67, 69,
                       71, 72, 74, 74, 77, 78, 79, 81, 83, 84, 85, 86, 89, 90};
    for (int nn = 9; nn <= 90; ++nn)
        conteggi[Codice(nn, "24")] = g24[nn - 9];
    const int g25[] = {2,  2,  2,  2,  2,  3,  3,  3,  3,  3,  4,  4,  4,  4,  4,  6,  6,
                       6,  7,  8,  8,  9,  10, 10, 11, 12, 12, 13, 14, 15, 16, 16, 17, 18,
                       19, 20, 20, 21, 22, 23, 24, 24, 25, 27, 27, 28, 28, 31, 31, 33, 33,
                       36, 36, 38, 38, 41, 41, 43, 43, 46, 46, 48, 48, 51, 52, 53, 55, 57,
                       58, 59, 60, 62, 64, 65, 67, 67, 70, 71, 72, 74, 76};
    for (int nn = 10; nn <= 90; ++nn)
        conteggi[Codice(nn, "25")] = g25[nn - 10];
    const std::pair<std::string, int> altre[] = {
        {Codice(7, "33"), 4},       {Codice(8, "33"), 4},      {Codice(9, "33"), 7},
        {Codice(10, "33"), 10},     {Codice(10, "33", 5), 30}, {Codice(11, "33"), 11},
        {Codice(11, "33", 2), 20},  {Codice(12, "33"), 15},    {Codice(12, "33", 2), 22},
        {Codice(13, "33"), 21},     {Codice(13, "33", 2), 34}, {Codice(14, "33"), 25},
        {Codice(15, "33"), 31},     {Codice(15, "33", 3), 70}, {Codice(16, "33"), 38},
        {Codice(16, "33", 2), 69},  {Codice(17, "33"), 44},    {Codice(18, "33"), 48},
        {Codice(18, "33", 2), 88},  {Codice(19, "33"), 60},    {Codice(20, "33"), 71},
        {Codice(21, "33"), 77},     {Codice(22, "33"), 77},    {Codice(23, "33"), 104},
        {Codice(24, "33"), 116},    {Codice(25, "33"), 130},   {Codice(26, "33"), 130},
        {Codice(27, "33"), 167},    {Codice(28, "33"), 185},   {Codice(29, "33"), 217},
        {Codice(30, "33"), 225},    {Codice(31, "33"), 273},   {Codice(32, "33"), 300},
        {Codice(11, "33", 8), 66},  {Codice(7, "44"), 5},      {Codice(8, "44"), 7},
        {Codice(9, "44"), 12},      {Codice(10, "44"), 20},    {Codice(10, "44", 2), 30},
        {Codice(11, "44"), 32},     {Codice(11, "44", 2), 55}, {Codice(11, "44", 3), 66},
        {Codice(12, "44"), 41},     {Codice(12, "44", 2), 76}, {Codice(13, "44"), 66},
        {Codice(14, "44"), 80},     {Codice(15, "44"), 117},   {Codice(16, "44"), 152},
        {Codice(17, "44"), 188},    {Codice(18, "44"), 236},   {Codice(8, "22"), 3},
        {Codice(8, "45"), 3},       {Codice(9, "22"), 3},      {Codice(9, "45"), 3},
        {Codice(10, "45"), 7},      {Codice(10, "45", 2), 10}, {Codice(11, "45"), 10},
        {Codice(11, "45", 2), 17},  {Codice(12, "45"), 14},    {Codice(12, "45", 6), 44},
        {Codice(13, "45"), 21},     {Codice(13, "45", 2), 26}, {Codice(14, "45"), 29},
        {Codice(14, "45", 2), 49},  {Codice(14, "45", 6), 91}, {Codice(15, "45"), 40},
        {Codice(15, "45", 2), 68},  {Codice(16, "45"), 52},    {Codice(17, "45"), 66},
        {Codice(17, "45", 3), 136}, {Codice(18, "45"), 81},    {Codice(19, "45"), 111},
        {Codice(20, "45"), 139},    {Codice(21, "45"), 169},   {Codice(22, "45"), 189},
        {Codice(23, "45"), 229},    {Codice(24, "45"), 267},   {Codice(7, "55"), 6},
        {Codice(8, "55"), 12},      {Codice(9, "55"), 30},     {Codice(10, "55"), 50},
        {Codice(11, "55"), 100},    {Codice(12, "55"), 132},   {Codice(13, "55"), 245}};
    for (const auto& [c, n] : altre)
        conteggi[c] = n;
    const int g34[] = {3,  4,  5,  6,  9,   11,  14,  16,  20,  24,  30,  35,  40,  46,  54, 61,
                       68, 76, 86, 97, 109, 123, 139, 153, 174, 188, 198, 219, 239, 255, 264};
    for (int nn = 9; nn <= 39; ++nn)
        conteggi[Codice(nn, "34")] = g34[nn - 9];
    std::vector<std::string> mancano;
    for (const auto& [c, n] : conteggi) {
        const auto* t = CercaTabellaIncorporata(c, "MSeiSei");
        if (!t) {
            mancano.push_back(c);
            continue;
        }
        EXPECT_EQ(t->richieste, n) << c;
        const bool incompleta = std::string(t->origine) == "incompleta";
        EXPECT_TRUE(incompleta ? t->righe > n : t->righe == n) << c;
    }
    std::string elenco;
    for (const auto& c : mancano)
        elenco += " " + c;
    EXPECT_TRUE(mancano.empty()) << mancano.size() << " codici senza tabella:" << elenco;
    // the reduced codes of the second module on the tables for 10 and 11 numbers, one
    // position more in no row
    EXPECT_EQ(&T("R6N11F0G26V01", "MSeiSei2"), &T(Codice(10, "25")));
    EXPECT_EQ(&T("R6N12F0G26V01", "MSeiSei2"), &T(Codice(11, "25")));
    EXPECT_EQ(&T("R6N09F0G46V01", "MSeiSei2"), &T(Codice(9, "22")));
    EXPECT_EQ(&T(Codice(11, "44", 3)), &T(Codice(11, "33", 8)));
    EXPECT_EQ(&T(Codice(10, "23")), &T(Codice(10, "35"), "MSeiSei2"));
    EXPECT_EQ(CercaTabellaIncorporata(Codice(61, "23"), "MSeiSei"), nullptr);
}

// Rows each family fixes.
TEST(TabelleSei, RigheFissate) {
    // 9 numbers, 2 if 3: the two rows keep every position and join 4 5 6 with 7 8 9 only
    EXPECT_EQ(Testo(Codice(9, "23"), 1), "1 2 3 4 5 6");
    EXPECT_EQ(Testo(Codice(9, "23"), 2), "1 2 3 7 8 9");
    EXPECT_EQ(Testo(Codice(13, "23"), 3), "1 6 7 8 1012");
    EXPECT_EQ(Testo(Codice(16, "23"), 1), "1 2 3 6 7 9 ");
    // 49 numbers: the 2-if-2 tables of 18 and 31 numbers, the second raised by 18
    {
        Righe atteso = R(Codice(18, "22"));
        for (const auto& x : Piu(R(Codice(31, "22")), 18))
            atteso.push_back(x);
        std::sort(atteso.begin(), atteso.end());
        EXPECT_EQ(R(Codice(49, "23")), atteso);
    }
    // 88 numbers: rows 68 to 134 are rows 1 to 67 raised by 44
    {
        const Righe r = R(Codice(88, "23"));
        ASSERT_EQ(r.size(), 134u);
        EXPECT_EQ(Righe(r.begin() + 67, r.end()), Piu(Righe(r.begin(), r.begin() + 67), 44));
    }
    // 60 numbers: the 29-number table raised by 31, then the 31-number table
    {
        const Righe r = R(Codice(60, "23"));
        EXPECT_EQ(Righe(r.begin(), r.begin() + 30), Piu(R(Codice(29, "22")), 31));
        EXPECT_EQ(Righe(r.begin() + 30, r.end()), R(Codice(31, "22")));
    }
    EXPECT_EQ(Testo(Codice(90, "23"), 1), "1 2 19202139");
    EXPECT_EQ(Testo(Codice(9, "24"), 1), "1 2 4 5 7 8 ");
    EXPECT_EQ(Testo(Codice(10, "25"), 2), "1 2 3 4 7 8 ");
    EXPECT_EQ(Testo(Codice(56, "25"), 1), "1 2 3 4 5 6 ");
    EXPECT_EQ(Testo(Codice(48, "25"), 7), "3 5 6 101213");
    // 18 numbers, 3 if 3, second variant: each row with 17 and 18 twice, side by side
    EXPECT_EQ(Testo(Codice(18, "33", 2), 1), "1 2 3 161718");
    EXPECT_EQ(Testo(Codice(18, "33", 2), 2), "1 2 3 161718");
    EXPECT_EQ(Testo(Codice(18, "33", 2), 87), "131415161718");
    EXPECT_EQ(Testo(Codice(18, "33", 2), 88), "131415161718");
    EXPECT_EQ(Testo(Codice(7, "33"), 1), "1 2 3 4 5 7");
    EXPECT_EQ(Testo(Codice(19, "33"), 1), "1 2 3 4 6 19");
    EXPECT_EQ(Testo(Codice(26, "33"), 130), "161719232526");
    EXPECT_EQ(Testo(Codice(27, "33"), 130), "1 2 3 141516");
    EXPECT_EQ(Testo(Codice(27, "33"), 131), "1 7 13192527");
    EXPECT_EQ(Testo(Codice(27, "33"), 160), "5 7 14162327");
    EXPECT_EQ(Testo(Codice(23, "33"), 78), "1 2 3 4 5 23");
    EXPECT_EQ(Testo(Codice(25, "33"), 130), "161719222325");
    // 33 numbers, 3 if 4: rows 1 to 3 and 7, and the last
    EXPECT_EQ(Testo(Codice(33, "34"), 1), "1 2 5 8 1726");
    EXPECT_EQ(Testo(Codice(33, "34"), 7), "1 3 4 7 1018");
    EXPECT_EQ(Testo(Codice(33, "34"), 174), "192223273132");
    // 4 if 4: the cyclic 16-number table, and the swapped rows of 17 and 18 numbers
    EXPECT_EQ(Testo(Codice(16, "44"), 1), "1 2 3 4 9 11");
    EXPECT_EQ(Testo(Codice(16, "44"), 152), "9 1012131416");
    EXPECT_EQ(Testo(Codice(17, "44"), 20), "1 2 9 101117");
    EXPECT_EQ(Testo(Codice(17, "44"), 21), "1 2 9 101114");
    EXPECT_EQ(Testo(Codice(18, "44"), 112), "2 5 6 8 1218");
    EXPECT_EQ(Testo(Codice(18, "44"), 236), "9 1114151618");
    EXPECT_EQ(Testo(Codice(23, "45"), 1), "1 2 3 5 9 13");
    EXPECT_EQ(Testo(Codice(24, "45"), 267), "121317182022");
    EXPECT_EQ(Testo(Codice(9, "55"), 11), "1 2 4 5 6 7");
    EXPECT_EQ(Testo(Codice(10, "55"), 2), "1 2 3 4 7 10");
    EXPECT_EQ(Testo(Codice(23, "45"), 229), "131516192123");
    EXPECT_EQ(Testo(Codice(24, "45"), 1), "1 2 3 5 2021");
    EXPECT_EQ(Testo(Codice(17, "44"), 1), "1 2 3 4 1115");
    EXPECT_EQ(Testo(Codice(17, "44"), 188), "9 1114151617");
    EXPECT_EQ(Testo(Codice(12, "33", 2), 1), "1 2 3 4 5 6");
    EXPECT_EQ(Testo(Codice(12, "33", 2), 22), "7 8 9 101112");
    // 89 numbers: rows 1 to 55 those of the 40-number 2-if-2 table, in its order
    {
        const Righe r = R(Codice(89, "23")), c = R(Codice(40, "22"));
        EXPECT_EQ(Righe(r.begin(), r.begin() + 55), c);
        for (size_t i = 55; i < r.size(); ++i)
            EXPECT_GE(r[i][0], 41);
    }
    // 90 numbers: positions 1 and 2 meet 19..60 only
    for (const auto& x : R(Codice(90, "23"))) {
        if (x[0] > 2) continue;
        for (int p : x)
            EXPECT_TRUE(p <= 2 || (p >= 19 && p <= 60)) << p;
    }
    // 65 numbers, 2 if 3: 31 rows within 1..31, then 41 within 32..65
    {
        const Righe r = R(Codice(65, "23"));
        ASSERT_EQ(r.size(), 72u);
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_TRUE(i < 31 ? r[i].back() <= 31 : r[i].front() >= 32) << i;
    }
    // 2 if 4: the first twelve rows of 50 numbers the 18-number pair table, ascending; 84
    // numbers in runs of 31, 22 and 31
    {
        Righe c = R(Codice(18, "22"));
        std::sort(c.begin(), c.end());
        const Righe r = R(Codice(50, "24"));
        EXPECT_EQ(Righe(r.begin(), r.begin() + 12), c);
        const Righe q = R(Codice(84, "24"));
        ASSERT_EQ(q.size(), 81u);
        for (size_t i = 0; i < q.size(); ++i) {
            const int da = i < 31 ? 1 : i < 50 ? 32 : 54, a = i < 31 ? 31 : i < 50 ? 53 : 84;
            EXPECT_TRUE(q[i].front() >= da && q[i].back() <= a) << i;
        }
    }
    // 2 if 5: 56 numbers four times the arrangement 14a, 55 numbers the same rows lowered
    {
        const Righe r = R(Codice(56, "25"));
        ASSERT_EQ(r.size(), 28u);
        for (int g = 1; g < 4; ++g)
            EXPECT_EQ(Righe(r.begin() + 7 * g, r.begin() + 7 * g + 7),
                      Piu(Righe(r.begin(), r.begin() + 7), 14 * g));
        EXPECT_EQ(Testo(Codice(56, "25"), 8), "151617181920");
        Righe basse = r;
        for (auto& x : basse)
            for (auto& p : x)
                p -= p >= 29;
        EXPECT_EQ(R(Codice(55, "25")), basse);
        EXPECT_EQ(Testo(Codice(55, "25"), 28), "454750525355");
        EXPECT_EQ(Testo(Codice(76, "25"), 1), "1 2 3 5 1214");
        // the first twelve rows of 72 numbers and more stand at the start of the others
        const Righe primi = R(Codice(72, "25"));
        for (int nn : {74, 75, 79, 89}) {
            const Righe x = R(Codice(nn, "25"));
            EXPECT_EQ(Righe(x.begin(), x.begin() + 12), Righe(primi.begin(), primi.begin() + 12))
                << nn;
        }
        EXPECT_EQ(Testo(Codice(75, "25"), 1), "1 2 3 5 1718");
    }
    // 22 numbers, 4 if 5: positions 1 and 22 together in the five rows of the first kind only
    {
        int insieme = 0;
        for (const auto& x : R(Codice(22, "45")))
            insieme += x.front() == 1 && x.back() == 22;
        EXPECT_EQ(insieme, 5);
    }
}

// 21 numbers, 3 if 3: a system on 1..22 other than the 22-number table's, each of its rows with
// 22 taking the lowest position it lacks; the rows without 1 first, then those with 1.
TEST(TabelleSei, TreDiTreVentuno) {
    const Righe r = R(Codice(21, "33")), r22 = R(Codice(22, "33"));
    ASSERT_EQ(r.size(), 77u);
    EXPECT_EQ(Testo(Codice(21, "33"), 1), "1 2 3 4 5 6 ");
    EXPECT_EQ(Testo(Codice(21, "33"), 77), "1 1314192021");
    // rows 57 to 77 hold 1; of rows 1 to 56, the 16 that held 22 took it
    for (int i = 56; i < 77; ++i)
        EXPECT_EQ(r[i][0], 1) << i + 1;
    EXPECT_EQ(std::count_if(r.begin(), r.begin() + 56, [](const auto& x) { return x[0] == 1; }),
              16);
    const std::set<std::vector<int>> propre(r.begin(), r.end());
    EXPECT_EQ(std::count_if(r22.begin(), r22.end(), [&](const auto& x) { return propre.count(x); }),
              4);
    std::vector<int> volte(22, 0);
    for (const auto& x : r)
        for (int p : x)
            ++volte[p];
    EXPECT_EQ(volte[1], 37);
    EXPECT_EQ(volte[2], 25);
    EXPECT_EQ(volte[3], 22);
    for (int p = 4; p <= 21; ++p)
        EXPECT_EQ(volte[p], 21) << p;
    EXPECT_EQ(Volte(r, 3).size(), 1330u);
}

// 2 if 4 for 85 to 90 numbers: the rows the tables begin and end with and the rows where
// their sections meet, and the one arrangement of 31 positions of the tables for 85 to 89.
TEST(TabelleSei, DueDiQuattroAltiPrimeEUltime) {
    struct Caso {
        int nn;
        int riga; // 0: the last
        const char* testo;
    };
    const Caso casi[] = {
        {85, 1, "1 2 9 101827"},  {85, 28, "101114172425"}, {85, 29, "293031364044"},
        {85, 0, "727375768085"},  {86, 1, "1 2 5 152031"},  {90, 1, "1 2 7 141923"},
        {90, 63, "636465666768"}, {90, 0, "687377798386"},
    };
    for (const auto& c : casi) {
        const size_t n = R(Codice(c.nn, "24")).size();
        EXPECT_EQ(Testo(Codice(c.nn, "24"), c.riga ? c.riga : static_cast<int>(n)), c.testo)
            << c.nn << " " << c.riga;
    }
    // 86: positions 1 and 31 share the first row and no other
    int insieme = 0;
    for (const auto& x : R(Codice(86, "24")))
        insieme += x.front() == 1 && x.back() == 31;
    EXPECT_EQ(insieme, 1);
    // the last section of 85 (55-85) and the first of 86 to 89 (1-31): the same rows
    const Righe r85 = R(Codice(85, "24"));
    const Righe ultima85 = Piu(Righe(r85.end() - 31, r85.end()), -54);
    for (int nn = 86; nn <= 89; ++nn) {
        const Righe r = R(Codice(nn, "24"));
        EXPECT_EQ(Righe(r.begin(), r.begin() + 31), ultima85) << nn;
    }
}

// Make-up the families state: Steiner systems and designs.
TEST(TabelleSei, Disegni) {
    struct Caso {
        std::string codice;
        int m, volte; // every m-set of positions in exactly `volte` rows
    } casi[] = {
        {Codice(12, "55"), 5, 1},    {Codice(22, "33"), 3, 1},    {Codice(26, "33"), 3, 1},
        {Codice(10, "33", 5), 3, 5}, {Codice(12, "33", 2), 3, 2}, {Codice(11, "33", 8), 4, 3},
        {Codice(14, "45", 6), 3, 5}, {Codice(17, "45", 3), 3, 4}, {Codice(13, "45", 2), 2, 5}};
    for (const auto& c : casi) {
        const auto& t = T(c.codice);
        const auto v = Volte(R(c.codice), c.m);
        long long tutti = 1;
        for (int i = 0; i < c.m; ++i)
            tutti = tutti * (t.nn - i) / (i + 1);
        EXPECT_EQ(static_cast<long long>(v.size()), tutti) << c.codice;
        for (const auto& [s, n] : v)
            EXPECT_EQ(n, c.volte) << c.codice;
    }
    // the 12-number 5 if 5 table: the complement of a row is a row
    const Righe s12 = R(Codice(12, "55"));
    const std::set<std::vector<int>> righe(s12.begin(), s12.end());
    for (const auto& x : s12) {
        std::vector<int> resto;
        for (int p = 1; p <= 12; ++p)
            if (!std::count(x.begin(), x.end(), p)) resto.push_back(p);
        EXPECT_TRUE(righe.count(resto));
    }
    // 11 numbers, 3 if 3 of variant 8: any three positions in exactly eight rows
    for (const auto& [s, n] : Volte(R(Codice(11, "33", 8)), 3))
        EXPECT_EQ(n, 8);
}

// The 3 if 4 tables for 36 and 39 numbers lie on three groups in a ring: a row holds four
// positions of a group and a pair of the next group, or (39 numbers) five positions of a group
// and the single position of the next.
TEST(TabelleSei, AnelliTreConQuattro) {
    struct Caso {
        int nn, gruppo;
        std::vector<std::pair<int, int>> coppie;  // of the first group
        int singola;                              // 0: none
        std::map<std::pair<int, int>, int> righe; // rows of each pair (of any group)
        int cinque;                               // rows of five positions, per group
        bool piani;                               // a pair's parts form a plane of order 3
    };
    std::vector<Caso> casi = {
        {36, 12, {{1, 10}, {2, 9}, {3, 7}, {4, 12}, {5, 8}, {6, 11}}, 0, {}, 0, false},
        {39, 13, {{1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}}, 13, {}, 10, true}};
    for (auto& c : casi)
        for (int g = 0; g < 3; ++g)
            for (auto [a, b] : c.coppie)
                c.righe[{a + g * c.gruppo, b + g * c.gruppo}] = c.nn == 36 && a == 2 ? 13
                                                                : c.nn == 36         ? 12
                                                                                     : 13;
    for (const auto& c : casi) {
        const Righe righe = R(Codice(c.nn, "34"));
        auto gruppo = [&](int p) { return (p - 1) / c.gruppo; };
        std::map<std::pair<int, int>, int> perCoppia;
        std::map<std::pair<int, int>, std::map<std::pair<int, int>, int>> coppieDelPiano;
        std::map<int, int> cinque;
        for (const auto& r : righe) {
            std::map<int, std::vector<int>> per;
            for (int p : r)
                per[gruppo(p)].push_back(p);
            ASSERT_EQ(per.size(), 2u) << c.nn;
            int g1 = per.begin()->first, g2 = per.rbegin()->first;
            std::vector<int> parte = per.begin()->second, altra = per.rbegin()->second;
            if (parte.size() < altra.size()) {
                std::swap(g1, g2);
                std::swap(parte, altra);
            }
            EXPECT_EQ(g2, (g1 + 1) % 3) << c.nn;
            if (altra.size() == 1) {
                EXPECT_EQ(altra[0], c.singola + g2 * c.gruppo) << c.nn;
                ++cinque[g1];
                continue;
            }
            ASSERT_EQ(altra.size(), 2u) << c.nn;
            const std::pair<int, int> coppia = {altra[0], altra[1]};
            EXPECT_TRUE(c.righe.count(coppia)) << c.nn << " " << altra[0] << "-" << altra[1];
            ++perCoppia[coppia];
            for (size_t i = 0; i < parte.size(); ++i)
                for (size_t j = i + 1; j < parte.size(); ++j)
                    ++coppieDelPiano[coppia][{parte[i], parte[j]}];
        }
        EXPECT_EQ(perCoppia, c.righe) << c.nn;
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(cinque[g], c.cinque) << c.nn;
        if (c.piani)
            for (const auto& [coppia, v] : coppieDelPiano) {
                EXPECT_EQ(v.size(), 78u) << c.nn;
                for (const auto& [s, n] : v)
                    EXPECT_EQ(n, 1) << c.nn;
            }
    }
    // adding 12 to every position (less 36 above 36) maps the 36-number table onto itself
    const Righe r36 = R(Codice(36, "34"));
    const std::set<std::vector<int>> tutte(r36.begin(), r36.end());
    for (auto x : r36) {
        for (int& p : x)
            p = p + 12 > 36 ? p - 24 : p + 12;
        std::sort(x.begin(), x.end());
        EXPECT_TRUE(tutte.count(x));
    }
}
