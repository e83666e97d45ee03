// The five-number tables of 21 positions: 3 if 3 on the rows inside 1..15 with zero
// exclusive-or, the rows of the zero triples with the pairs of 16..21, the four rows left and
// their order; 3 if 4 on nine positions and three groups of four. 3 if 3 of 24 on the rows of
// 23 without two positions 11 apart. Each counted plainly.
#include "reduced/tables/TabelleIncorporate.h"
#include "support/GaranzieContate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace numelio;
using test::LeggiRighe;
using test::OgniInsiemeServito;
using test::RigheContate;

namespace {

bool TernaZero(int a, int b, int c) { return a <= 15 && b <= 15 && c <= 15 && (a ^ b ^ c) == 0; }

} // namespace

TEST(TabelleCinqueTripli, VentunoSulleTerneZero) {
    const auto* t = CercaTabellaIncorporata("O5N21F0G33V01", "MCinqueCinque");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CercaTabellaIncorporata("O6N21F1G44V01", "MCinqueCinque"), t);
    const RigheContate r = Espandi(*t).righe;
    ASSERT_EQ(r.size(), 151u);

    // four ascending runs, then the last row
    for (const auto& [da, a] : std::vector<std::pair<int, int>>{{0, 78}, {78, 116}, {116, 119},
                                                                 {119, 150}})
        EXPECT_TRUE(std::is_sorted(r.begin() + da, r.begin() + a)) << da + 1;
    EXPECT_EQ(r[150], LeggiRighe("1 2 19 20 21")[0]);

    std::map<std::vector<int>, int> dentro; // triples of 1..15 in the rows inside 1..15
    std::map<std::vector<int>, std::vector<std::vector<int>>> coppieDi; // zero triple: pairs
    RigheContate altre;
    int interne = 0;
    for (const auto& x : r) {
        ASSERT_EQ(x.size(), 5u);
        const int alte = static_cast<int>(std::count_if(x.begin(), x.end(), [](int p) { return p > 15; }));
        if (alte == 0) {
            ++interne;
            EXPECT_EQ(x[0] ^ x[1] ^ x[2] ^ x[3] ^ x[4], 0);
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b)
                    for (int c = b + 1; c < 5; ++c) {
                        EXPECT_FALSE(TernaZero(x[a], x[b], x[c]));
                        ++dentro[{x[a], x[b], x[c]}];
                    }
        } else if (alte == 2 && TernaZero(x[0], x[1], x[2])) {
            coppieDi[{x[0], x[1], x[2]}].push_back({x[3], x[4]});
        } else {
            altre.push_back(x);
        }
    }
    EXPECT_EQ(interne, 42);
    EXPECT_EQ(dentro.size(), 455u - 35u);
    for (const auto& [terna, n] : dentro)
        EXPECT_EQ(n, 1);

    // every zero triple in three rows whose pairs split 16..21; seven splits, each of five
    // zero triples that part 1..15
    ASSERT_EQ(coppieDi.size(), 35u);
    std::map<std::vector<std::vector<int>>, std::vector<int>> punti; // split: points it serves
    for (auto [terna, coppie] : coppieDi) {
        ASSERT_EQ(coppie.size(), 3u);
        std::set<int> tutti;
        for (const auto& c : coppie)
            tutti.insert(c.begin(), c.end());
        EXPECT_EQ(tutti.size(), 6u);
        std::sort(coppie.begin(), coppie.end());
        punti[coppie].insert(punti[coppie].end(), terna.begin(), terna.end());
    }
    EXPECT_EQ(punti.size(), 7u);
    for (auto [divisione, p] : punti) {
        std::sort(p.begin(), p.end());
        std::vector<int> uno(15);
        for (int i = 0; i < 15; ++i)
            uno[i] = i + 1;
        EXPECT_EQ(p, uno);
    }
    EXPECT_EQ(altre, LeggiRighe("16 17 18 19 20;16 17 18 19 21;16 17 18 20 21;1 2 19 20 21"));

    EXPECT_TRUE(OgniInsiemeServito(r, 21, 3, 3));
    for (size_t i = 0; i < r.size(); ++i) {
        auto senza = r;
        senza.erase(senza.begin() + static_cast<long>(i));
        EXPECT_FALSE(OgniInsiemeServito(senza, 21, 3, 3)) << "riga " << i + 1 << " superflua";
    }
}

// 3 if 4: two rows inside 1..9, the rows joining sets of three of 1..9 with the pairs of each
// way of dividing a group but one, four rows more with three of 1..9, one row with one of them
// and 17 rows inside 10..21.
TEST(TabelleCinqueTripli, VentunoSuNoveEDueGruppi) {
    const auto* t = CercaTabellaIncorporata("O5N21F0G34V01", "MCinqueCinque");
    ASSERT_NE(t, nullptr);
    const RigheContate r = Espandi(*t).righe;
    ASSERT_EQ(r.size(), 72u);
    std::set<std::vector<int>> attese;
    const struct {
        int a, b, c, d; // the pairs a b and c d of the group
        const char* terne;
    } modi[] = {{10, 11, 12, 13, "1 2 3;4 5 6;7 8 9"}, {10, 12, 11, 13, "1 4 7;2 5 8;3 6 9"},
                {10, 13, 11, 12, "1 5 9;2 6 7;3 4 8"}, {14, 15, 16, 17, "1 4 9;2 5 6;3 7 8"},
                {14, 16, 15, 17, "1 6 8;2 7 9;3 4 5"}, {14, 17, 15, 16, "1 5 7;2 4 8;3 6 9"},
                {18, 20, 19, 21, "1 2 3;4 6 7;5 8 9"}, {18, 21, 19, 20, "1 6 8;2 4 9;3 5 7"}};
    for (const auto& m : modi)
        for (auto terna : LeggiRighe(m.terne))
            for (const auto& coppia : {std::vector<int>{m.a, m.b}, std::vector<int>{m.c, m.d}}) {
                auto x = terna;
                x.insert(x.end(), coppia.begin(), coppia.end());
                std::sort(x.begin(), x.end());
                attese.insert(x);
            }
    ASSERT_EQ(attese.size(), 48u);
    for (const auto& x : LeggiRighe("1 2 3 6 8;1 4 5 7 9;3 11 13 16 20;2 4 7 20 21;3 5 9 20 21;"
                                    "4 6 9 18 19;5 7 8 18 19"))
        attese.insert(x);
    int alte = 0;
    for (const auto& x : r) {
        if (x.front() >= 10) {
            ++alte;
            continue;
        }
        EXPECT_TRUE(attese.erase(x)) << x[0] << " " << x[1] << " " << x[2] << " " << x[3];
    }
    EXPECT_TRUE(attese.empty());
    EXPECT_EQ(alte, 17);
}

// 3 if 3 of 24: the 132 rows of 23 without two positions 11 apart, and 99 rows each through 23
// or 24, which hold every three positions with two 11 apart or with 23 or 24.
TEST(TabelleCinqueTripli, VentiquattroSulleRigheDiVentitre) {
    const auto* t = CercaTabellaIncorporata("O5N24F0G33V01", "MCinqueCinque");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CercaTabellaIncorporata("O6N24F1G44V01", "MCinqueCinque"), t);
    const RigheContate r = Espandi(*t).righe;
    ASSERT_EQ(r.size(), 231u);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    const auto* t23 = CercaTabellaIncorporata("O5N23F0G33V01", "MCinqueCinque");
    ASSERT_NE(t23, nullptr);
    const RigheContate r23 = Espandi(*t23).righe;
    const std::set<std::vector<int>> tutte(r.begin(), r.end());
    for (int i = 0; i < 132; ++i)
        EXPECT_TRUE(tutte.count(r23[i])) << i;
    int altre = 0;
    for (const auto& x : r) {
        const bool alta = x.back() >= 23;
        bool opposte = false;
        for (int p : x)
            opposte = opposte || std::count(x.begin(), x.end(), p + 11) > 0;
        altre += alta;
        EXPECT_TRUE(alta || !opposte);
    }
    EXPECT_EQ(altre, 99);
    EXPECT_TRUE(OgniInsiemeServito(r, 24, 3, 3));
}

// 3 if 4 of 24, 25 and 26 on nine positions N and three groups of four X, Y and Z: for each way
// of dividing X or Y into two pairs, the rows through either pair and three of N split N into
// the same three sets of three, and they are all the rows with two of X or of Y and three of N;
// Z is joined so with the nine of X, Y and one more position. 25 and 26 share those 54 rows.
TEST(TabelleCinqueTripli, DaVentiquattroAVentiseiSuNoveETreGruppi) {
    const struct {
        const char* codice;
        std::vector<int> n, x, y, z;
        int piu; // the position that makes the nine of Z with X and Y
    } casi[] = {
        {"O5N24F0G34V01", {1, 3, 5, 6, 15, 16, 17, 21, 23}, {7, 10, 14, 18}, {9, 12, 13, 20},
         {4, 11, 22, 24}, 8},
        {"O5N25F0G34V01", {1, 4, 5, 10, 14, 15, 17, 19, 20}, {3, 6, 12, 21}, {11, 16, 18, 25},
         {2, 8, 9, 23}, 24},
        {"O5N26F0G34V01", {1, 4, 5, 10, 14, 15, 17, 19, 20}, {3, 6, 12, 21}, {11, 16, 18, 25},
         {2, 8, 9, 23}, 24},
    };
    auto dentro = [](const std::vector<int>& riga, const std::vector<int>& di) {
        std::vector<int> v;
        for (int p : riga)
            if (std::count(di.begin(), di.end(), p)) v.push_back(p);
        return v;
    };
    std::set<std::vector<int>> schema25;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        const auto* t = CercaTabellaIncorporata(c.codice, "MCinqueCinque");
        ASSERT_NE(t, nullptr);
        const RigheContate r = Espandi(*t).righe;
        EXPECT_TRUE(OgniInsiemeServito(r, t->nn, 3, 4));
        std::vector<int> m = c.x;
        m.insert(m.end(), c.y.begin(), c.y.end());
        m.push_back(c.piu);
        std::sort(m.begin(), m.end());
        std::set<std::vector<int>> schema;
        const struct {
            const std::vector<int>& gruppo;
            const std::vector<int>& nove;
            bool sole; // no other row holds two of the group and three of the nine
        } unioni[] = {{c.x, c.n, true}, {c.y, c.n, true}, {c.z, m, false}};
        for (const auto& [g, nove, sole] : unioni) {
            // the sets of three of the nine beside each pair of the group
            std::map<std::vector<int>, std::set<std::vector<int>>> terne;
            for (const auto& x : r)
                if (dentro(x, g).size() == 2 && dentro(x, nove).size() == 3)
                    terne[dentro(x, g)].insert(dentro(x, nove));
            size_t tutte = 0;
            for (const auto& [coppia, v] : terne)
                tutte += v.size();
            for (int altro = 1; altro < 4; ++altro) {
                // the two pairs: the first position with one other, and the two left
                std::vector<int> a = {g[0], g[altro]}, b;
                for (int i = 1; i < 4; ++i)
                    if (i != altro) b.push_back(g[i]);
                std::vector<std::vector<int>> comuni;
                for (const auto& s : terne[a])
                    if (terne[b].count(s)) comuni.push_back(s);
                // three of them split the nine
                bool divide = false;
                for (size_t i = 0; i < comuni.size() && !divide; ++i)
                    for (size_t j = i + 1; j < comuni.size() && !divide; ++j)
                        for (size_t k = j + 1; k < comuni.size() && !divide; ++k) {
                            std::vector<int> u = comuni[i];
                            u.insert(u.end(), comuni[j].begin(), comuni[j].end());
                            u.insert(u.end(), comuni[k].begin(), comuni[k].end());
                            std::sort(u.begin(), u.end());
                            if (u != nove) continue;
                            divide = true;
                            for (const auto* s : {&comuni[i], &comuni[j], &comuni[k]})
                                for (const auto* coppia : {&a, &b}) {
                                    std::vector<int> x = *s;
                                    x.insert(x.end(), coppia->begin(), coppia->end());
                                    std::sort(x.begin(), x.end());
                                    schema.insert(x);
                                }
                        }
                EXPECT_TRUE(divide) << g[0] << " " << g[altro];
            }
            if (sole) {
                EXPECT_EQ(tutte, 18u) << g[0];
            }
        }
        EXPECT_EQ(schema.size(), 54u);
        if (c.piu == 24) {
            if (schema25.empty()) schema25 = schema;
            EXPECT_EQ(schema, schema25);
        }
    }
}
