// The copy of statistics rows into the forecast: the numbers of column 0 of the chosen rows,
// in the grid's order, become played numbers.

#include "common/StatoProgramma.h"
#include "statistics/CopiaPronostico.h"

#include <gtest/gtest.h>
#include <set>

namespace numelio {
namespace {

// A grid of the 49 numbers in the given order, texts as the statistics grids write them.
TabellaTesti Griglia(const std::vector<int>& ordine) {
    TabellaTesti t;
    t.intestazioni = {"Val", "Usciti"};
    for (int n : ordine)
        t.righe.push_back({" " + std::to_string(n), " 3"});
    return t;
}

std::vector<int> DaUnoA49() {
    std::vector<int> v;
    for (int n = 1; n <= 49; ++n)
        v.push_back(n);
    return v;
}

std::set<int> Con(const StatoProgramma& s, int segno) {
    std::set<int> r;
    for (int n = 1; n <= 49; ++n)
        if (s.NumeriPronostico[static_cast<size_t>(n)] == segno) r.insert(n);
    return r;
}

TEST(CopiaPronostico, RowsBecomePlayedNumbers) {
    // The grid sorted: 49 down to 1.
    std::vector<int> inverso = DaUnoA49();
    std::reverse(inverso.begin(), inverso.end());
    struct Caso {
        const char* nome;
        int prima, ultima;
        bool aggiungi;
        std::set<int> giocati, fissi;
    };
    // The forecast before: 2 and 40 played, 3 and 45 fixed.
    const Caso casi[] = {
        {"all rows, added",
         1,
         49,
         true,
         [] {
             std::set<int> s;
             for (int n = 1; n <= 49; ++n)
                 s.insert(n);
             return s;
         }(),
         {}},
        {"rows 1 to 6, cleared first", 1, 6, false, {44, 45, 46, 47, 48, 49}, {}},
        {"rows 1 to 6, added", 1, 6, true, {2, 40, 44, 45, 46, 47, 48, 49}, {3}},
        {"one row", 5, 5, true, {2, 40, 45}, {3}},
        {"rows beyond the grid", 48, 60, false, {1, 2}, {}},
    };
    for (const Caso& c : casi) {
        StatoProgramma s;
        s.NumeriPronostico[2] = s.NumeriPronostico[40] = 1;
        s.NumeriPronostico[3] = s.NumeriPronostico[45] = 2;
        s.ModoRielaborazione = 1;
        EsportaSulPronostico(s, Griglia(inverso), c.prima, c.ultima, c.aggiungi);
        EXPECT_EQ(Con(s, 1), c.giocati) << c.nome;
        EXPECT_EQ(Con(s, 2), c.fissi) << c.nome;
        EXPECT_EQ(s.ContestoStampa, "1x") << c.nome;
        EXPECT_EQ(s.ModoRielaborazione, 0) << c.nome;
    }
}

TEST(CopiaPronostico, TextsThatAreNoNumberCopyNothing) {
    StatoProgramma s;
    TabellaTesti t = Griglia({7, 8, 9, 10});
    t.righe[1][0] = "";
    t.righe[2][0] = " 50";
    t.righe[3][0] = " 4.5";
    EsportaSulPronostico(s, t, 1, 4, false);
    EXPECT_EQ(Con(s, 1), (std::set<int>{7}));
}

} // namespace
} // namespace numelio
