// The five-number 3 if 3 table of 21 positions: the rows inside 1..15 with zero exclusive-or,
// the rows of the zero triples with the pairs of 16..21, the four rows left, their order, and
// every triple in a row with no row to spare, all counted plainly.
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
