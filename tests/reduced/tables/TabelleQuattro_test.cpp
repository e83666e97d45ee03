// The four-number base tables: the counts their families demand, the rows and texts stated for
// them, and the make-up of the tables built from others.
#include "reduced/tables/TabelleIncorporate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace numelio;

namespace {

using Righe = std::vector<std::vector<int>>;

const TabellaIncorporata& T(const std::string& codice, const char* modulo = "MQuattroQuattro") {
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

std::string Codice(const char* forma, int nn) {
    char c[16];
    std::snprintf(c, sizeof c, forma, nn);
    return c;
}

// How many rows hold each pair of positions.
std::map<std::pair<int, int>, int> Coppie(const Righe& righe) {
    std::map<std::pair<int, int>, int> v;
    for (const auto& r : righe)
        for (size_t a = 0; a < r.size(); ++a)
            for (size_t b = a + 1; b < r.size(); ++b)
                ++v[{r[a], r[b]}];
    return v;
}

} // namespace

TEST(TabelleQuattro, SingoleCopertureDiDueFissi) {
    // both keys of one table give its rows; the two tables of five positions are each other's
    // rows reversed
    EXPECT_EQ(R("O6N06F2G33V01"), R("R6N06F2G33V01"));
    EXPECT_EQ(R("O6N06F2G33V01"), (Righe{{2, 4, 5, 6}, {1, 3, 4, 5}}));
    EXPECT_EQ(R("O6N18F2G33V01"), R("R6N18F2G33V01"));
    Righe o5 = R("O6N05F2G33V01");
    std::reverse(o5.begin(), o5.end());
    EXPECT_EQ(o5, R("R6N05F2G33V01"));
    const struct {
        const char* codice;
        int nn, righe;
    } casi[] = {{"O6N05F2G33V01", 5, 2},  {"R6N07F2G33V01", 7, 2},  {"O6N08F2G33V01", 8, 2},
                {"R6N09F2G33V01", 9, 3},  {"R6N13F2G33V01", 13, 4}, {"R6N17F2G33V01", 17, 5},
                {"O6N20F2G33V01", 20, 5}, {"O6N21F2G33V01", 21, 6}, {"R6N23F2G33V01", 23, 6}};
    for (const auto& c : casi) {
        const Righe r = R(c.codice);
        EXPECT_EQ(static_cast<int>(r.size()), c.righe) << c.codice;
        std::set<int> tutte;
        for (const auto& x : r)
            tutte.insert(x.begin(), x.end());
        EXPECT_EQ(static_cast<int>(tutte.size()), c.nn) << c.codice;
        EXPECT_EQ(*tutte.rbegin(), c.nn) << c.codice;
    }
    EXPECT_EQ(Testo("O6N20F2G33V01", 1), "2 9 1011");
}

TEST(TabelleQuattro, CoppieConteggiEChiavi) {
    const std::map<int, int> righe = {{5, 3},   {6, 3},   {7, 5},   {8, 6},   {9, 8},   {10, 9},
                                      {11, 11}, {12, 12}, {13, 13}, {14, 18}, {15, 19}, {16, 20},
                                      {17, 26}, {18, 27}, {19, 31}, {20, 35}, {21, 37}, {22, 39},
                                      {25, 50}, {26, 59}, {27, 61}, {28, 63}, {29, 73}, {30, 75}};
    for (const auto& [nn, n] : righe) {
        const auto& t = T(Codice("O4N%02dF0G22V01", nn));
        EXPECT_EQ(t.righe, n) << nn;
        EXPECT_EQ(&T(Codice("O5N%02dF1G33V01", nn)), &t) << nn;
        EXPECT_EQ(&T(Codice("O6N%02dF2G44V01", nn)), &t) << nn;
    }
    // the Steiner systems: every pair in exactly one row
    for (int nn : {13, 16, 25, 28}) {
        const auto c = Coppie(R(Codice("O4N%02dF0G22V01", nn)));
        EXPECT_EQ(static_cast<int>(c.size()), nn * (nn - 1) / 2) << nn;
        for (const auto& [coppia, volte] : c)
            EXPECT_EQ(volte, 1) << nn << ": " << coppia.first << " " << coppia.second;
    }
    // the cyclic tables: one step up takes row i to row i + 1, and the last to the first
    for (int nn : {11, 12, 13}) {
        const Righe r = R(Codice("O4N%02dF0G22V01", nn));
        for (size_t i = 0; i < r.size(); ++i) {
            std::vector<int> x;
            for (int p : r[i])
                x.push_back(p % nn + 1);
            std::sort(x.begin(), x.end());
            EXPECT_EQ(x, r[(i + 1) % r.size()]) << nn << " riga " << i + 1;
        }
    }
    EXPECT_EQ(Coppie(R("O4N22F0G22V01"))[std::make_pair(1, 2)], 4);
}

TEST(TabelleQuattro, CoppieDaRegola) {
    const struct {
        int nn, riga;
        const char* testo;
    } casi[] = {{28, 1, "1 8 1522"},  {28, 63, "7 121727"}, {29, 1, "7 121727"},
                {29, 73, "3 102829"}, {30, 1, "1 8 1623"},  {30, 75, "1 4 1030"},
                {30, 5, "5 122027"},  {27, 61, "1 2 3 4"},  {27, 2, "7 232425"},
                {27, 5, "14151622"},  {25, 3, "14161820"},  {25, 5, "6 181922"},
                {26, 1, "3 6 1625"},  {26, 59, "9 112526"}, {26, 51, "1 2 3 26"}};
    for (const auto& c : casi)
        EXPECT_EQ(Testo(Codice("O4N%02dF0G22V01", c.nn), c.riga), c.testo) << c.nn << " " << c.riga;
    // every row over 25 positions stands over 26
    const Righe r25 = R("O4N25F0G22V01"), r26 = R("O4N26F0G22V01");
    for (const auto& x : r25)
        EXPECT_NE(std::find(r26.begin(), r26.end(), x), r26.end());
    // pairs fifteen apart twice over 30 positions, every other pair once
    for (const auto& [coppia, volte] : Coppie(R("O4N30F0G22V01")))
        EXPECT_EQ(volte, coppia.second - coppia.first == 15 ? 2 : 1)
            << coppia.first << " " << coppia.second;
    const auto c27 = Coppie(R("O4N27F0G22V01"));
    EXPECT_EQ(c27.at({3, 4}), 2);
    EXPECT_EQ(c27.at({4, 16}), 2);
    EXPECT_EQ(c27.at({1, 2}), 1);
}

TEST(TabelleQuattro, TerneConteggiERighe) {
    const std::map<int, int> righe = {{5, 4},   {6, 6},   {7, 12},   {8, 14},   {9, 25},
                                      {10, 30}, {11, 47}, {12, 57},  {13, 78},  {14, 91},
                                      {15, 124}, {16, 140}, {17, 183}, {18, 207}, {19, 258}};
    for (const auto& [nn, n] : righe) {
        EXPECT_EQ(T(Codice("O4N%02dF0G33V01", nn)).righe, n) << nn;
        EXPECT_EQ(&T(Codice("O6N%02dF2G55V01", nn)), &T(Codice("O4N%02dF0G33V01", nn)));
    }
    EXPECT_EQ(Testo("O4N16F0G33V01", 1), "1 2 3 4");
    EXPECT_EQ(Testo("O4N16F0G33V01", 140), "13141516");
    EXPECT_EQ(Testo("O4N17F0G33V01", 140), "13141516");
    EXPECT_EQ(Testo("O4N17F0G33V01", 141), "1 2 3 17");
    EXPECT_EQ(Testo("O4N17F0G33V01", 175), "7 111217");
    EXPECT_EQ(Testo("O4N17F0G33V01", 183), "1 151617");
    EXPECT_EQ(Testo("O4N10F0G33V01", 3), "3 4 5 9");
    EXPECT_EQ(Testo("O4N10F0G33V01", 10), "1 2 6 10");
    EXPECT_EQ(Testo("O4N10F0G33V01", 11), "1 2 4 5");
    EXPECT_EQ(Testo("O4N10F0G33V01", 21), "1 3 5 8");
    EXPECT_EQ(Testo("O4N10F0G33V01", 30), "2 4 7 10");
    EXPECT_EQ(Testo("O4N15F0G33V01", 123), "11121415");
    EXPECT_EQ(Testo("O4N15F0G33V01", 124), "1 131415");
    const Righe r14 = R("O4N14F0G33V01"), r15 = R("O4N15F0G33V01");
    EXPECT_EQ(Righe(r15.begin(), r15.begin() + 91), r14);
    // rows 141 to 183 over 17 positions, 17 left out, are the three-number pair table of 16
    Righe senza17;
    for (auto x : R("O4N17F0G33V01")) {
        if (x.back() != 17) continue;
        x.pop_back();
        senza17.push_back(x);
    }
    EXPECT_EQ(senza17, Espandi(T("O3N16F0G22V01", "MTreTre")).righe);
    const Righe r19 = R("O4N19F0G33V01");
    EXPECT_EQ(Righe(r19.begin(), r19.begin() + 3),
              (Righe{{2, 8, 14, 19}, {4, 5, 8, 15}, {4, 6, 14, 17}}));
    EXPECT_EQ(Righe(r19.end() - 3, r19.end()),
              (Righe{{4, 5, 6, 19}, {2, 6, 9, 11}, {7, 9, 16, 18}}));
    const auto c19 = Coppie(r19);
    for (const auto& [coppia, volte] : c19) {
        const bool dodici = coppia == std::make_pair(1, 6) || coppia == std::make_pair(7, 8) ||
                            coppia == std::make_pair(14, 18);
        EXPECT_EQ(volte, dodici ? 12 : 9) << coppia.first << " " << coppia.second;
    }
}

TEST(TabelleQuattro, DueDiTre) {
    const std::map<int, int> righe = {{6, 2},   {8, 2},   {9, 4},   {18, 15}, {21, 19},
                                      {22, 21}, {23, 22}, {26, 26}, {27, 31}, {29, 33},
                                      {30, 38}, {32, 40}, {33, 46}, {36, 54}, {38, 59},
                                      {40, 66}, {41, 70}, {44, 78}};
    for (const auto& [nn, n] : righe)
        EXPECT_EQ(T(Codice("O4N%02dF0G23V01", nn)).righe, n) << nn;
    EXPECT_EQ(CercaTabellaIncorporata("O4N19F0G23V01", "MQuattroQuattro"), nullptr);
    const auto c36 = Coppie(R("O4N36F0G23V01"));
    EXPECT_TRUE(c36.count({19, 36}));
    EXPECT_FALSE(c36.count({18, 19}));
    // rows compared as numbers: "1 2 4 27" stands before a row 1 2 x y with x of two digits
    EXPECT_EQ(Testo("O4N27F0G23V01", 1), "1 2 4 27");
    EXPECT_EQ(Testo("O4N27F0G23V01", 3), "1 2 2627");
    const Righe r27 = R("O4N27F0G23V01");
    EXPECT_TRUE(std::is_sorted(r27.begin(), r27.end()));
    const auto c8 = Coppie(R("O4N08F0G23V01"));
    EXPECT_FALSE(c8.count({1, 2}));
    // the parts shared by neighbouring tables carry the same rows
    const std::set<int> sedici = {1, 2, 4, 7, 8, 10, 13, 14, 15, 18, 24, 25, 26, 27, 28, 29};
    std::set<std::vector<int>> primo;
    for (int nn : {29, 30, 32, 33}) {
        std::set<std::vector<int>> dentro;
        for (const auto& x : R(Codice("O4N%02dF0G23V01", nn)))
            if (std::all_of(x.begin(), x.end(), [&](int p) { return sedici.count(p); }))
                dentro.insert(x);
        if (primo.empty()) primo = dentro;
        EXPECT_EQ(dentro, primo) << nn;
    }
    EXPECT_EQ(primo.size(), 20u);
}

TEST(TabelleQuattro, PartizioniInOrdineDiBlocchi) {
    EXPECT_EQ(Testo("R4N08F0G14V01", 1), "1 2 3 4 ");
    EXPECT_EQ(Testo("R4N11F0G14V01", 2), "5 6 7 8 ");
    EXPECT_EQ(R("R4N12F0G14V01"), (Righe{{1, 2, 3, 4}, {9, 10, 11, 12}, {5, 6, 7, 8}}));
    EXPECT_EQ(R("R4N16F0G14V01"),
              (Righe{{1, 2, 3, 4}, {13, 14, 15, 16}, {5, 6, 7, 8}, {9, 10, 11, 12}}));
    EXPECT_EQ(T("R4N90F0G14V01").righe, 22);
    EXPECT_EQ(Testo("R4N90F0G14V01", 20), "85868788");
    EXPECT_EQ(&T("R6N10F2G36V01"), &T("R4N08F0G14V01"));
    EXPECT_EQ(&T("R6N88F2G36V01"), &T("R4N88F0G14V01"));
    EXPECT_EQ(CercaTabellaIncorporata("R6N89F2G36V01", "MQuattroQuattro"), nullptr);
    EXPECT_EQ(CercaTabellaIncorporata("R4N07F0G14V01", "MQuattroQuattro"), nullptr);
}

TEST(TabelleQuattro, DueDiQuattro) {
    const std::map<int, int> righe = {
        {7, 2},   {8, 2},   {9, 2},   {10, 3},  {12, 3},  {13, 5},  {14, 5},  {17, 9},
        {19, 11}, {20, 12}, {21, 14}, {24, 18}, {25, 19}, {26, 26}, {27, 22}, {28, 24},
        {30, 27}, {39, 39}, {40, 44}, {46, 58}, {49, 66}, {50, 67}, {51, 71}, {52, 74},
        {54, 79}, {55, 84}, {56, 86}, {57, 90}, {58, 93}, {59, 96}, {60, 98}, {61, 103},
        {62, 105}, {64, 113}, {65, 115}, {66, 117}};
    for (const auto& [nn, n] : righe) {
        const auto& t = T(Codice("R4N%02dF0G24V01", nn));
        EXPECT_EQ(t.righe, n) << nn;
        EXPECT_EQ(&T(Codice("R5N%02dF1G35V01", nn)), &t) << nn;
        EXPECT_EQ(&T(Codice("R6N%02dF2G46V01", nn)), &t) << nn;
    }
    for (const auto& [nn, fuori] : std::map<int, int>{{8, 8}, {9, 9}})
        for (const auto& x : R(Codice("R4N%02dF0G24V01", nn)))
            EXPECT_EQ(std::count(x.begin(), x.end(), fuori), 0) << nn;
    const auto c8 = Coppie(R("R4N08F0G24V01"));
    EXPECT_FALSE(c8.count({2, 5}) || c8.count({2, 8}) || c8.count({5, 8}));
    // the tables of 56 and 58 positions end in the same 2-if-3 table of 40 positions
    const Righe r40 = R("O4N40F0G23V01"), r56 = R("R4N56F0G24V01"), r58 = R("R4N58F0G24V01");
    auto piu = [](Righe r, int s) {
        for (auto& x : r)
            for (auto& p : x)
                p += s;
        return r;
    };
    EXPECT_EQ(Righe(r56.end() - 66, r56.end()), piu(r40, 16));
    EXPECT_EQ(Righe(r58.end() - 66, r58.end()), piu(r40, 18));
    // the table of 64 positions begins with the 35 rows of its head on 1-20
    const Righe r64 = R("R4N64F0G24V01");
    EXPECT_EQ(Testo("R4N64F0G24V01", 1), "1 2 5 14");
    EXPECT_EQ(Testo("R4N64F0G24V01", 35), "14171820");
    EXPECT_EQ(r64[35].front(), 21);
    EXPECT_EQ(Testo("R4N25F0G24V01", 19), "13172223");
    EXPECT_EQ(Testo("R4N13F0G24V01", 1), "1 2 3 4");
    EXPECT_EQ(Testo("R4N13F0G24V01", 5), "10111213");
}
