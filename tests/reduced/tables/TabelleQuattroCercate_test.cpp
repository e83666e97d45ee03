// The searched four-number tables: the counts and codes their families demand, the rows they
// begin and end with, the rows per position and the order, and their guarantee counted plainly.
#include "reduced/tables/TabelleIncorporate.h"
#include "support/GaranzieContate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace numelio;
using test::LeggiRighe;
using test::OgniInsiemeServito;

namespace {

using Righe = std::vector<std::vector<int>>;

struct Caso {
    const char* codice;
    int righe;
    const char* prime;             // the rows it begins with, "1 2 3 4;1 5 6 7"
    const char* ultima;            // the row it ends with, or ""
    int gradoMinimo, gradoMassimo; // rows per position (0: not stated)
    bool crescente;
};

const Caso casi[] = {
    {"O4N23F0G22V01", 46, "3 4 9 11;1 3 10 12;1 5 11 12;1 2 6 13;4 5 8 13", "", 0, 0, false},
    {"R4N16F0G34V01", 64, "1 2 7 9;1 2 8 14;1 2 11 13;1 3 4 14;1 3 9 11", "", 15, 18, true},
    {"R4N18F0G34V01", 93, "1 2 3 11;1 2 4 8;1 2 6 10;1 2 7 9;1 2 11 15", "", 20, 22, true},
};

// The code of the same table with f more fixed numbers: every figure but nn one higher per
// fixed number.
std::string ConFisse(std::string codice, int f) {
    for (size_t i : {1, 6, 8, 9})
        codice[i] = static_cast<char>(codice[i] + f);
    return codice;
}

} // namespace

TEST(TabelleQuattroCercate, ComeLeDiconoLeLoroFamiglie) {
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        const auto* t = CercaTabellaIncorporata(c.codice, "MQuattroQuattro");
        ASSERT_NE(t, nullptr);
        for (int f : {1, 2})
            EXPECT_EQ(CercaTabellaIncorporata(ConFisse(c.codice, f), "MQuattroQuattro"), t) << f;
        const std::string codice = c.codice;
        const int nn = std::stoi(codice.substr(3, 2)), k = codice[8] - '0', m = codice[9] - '0';
        const Righe r = Espandi(*t).righe;
        ASSERT_EQ(static_cast<int>(r.size()), c.righe);
        const Righe prime = LeggiRighe(c.prime);
        EXPECT_TRUE(std::equal(prime.begin(), prime.end(), r.begin()));
        if (*c.ultima) {
            EXPECT_EQ(r.back(), LeggiRighe(c.ultima)[0]);
        }
        if (c.crescente) {
            EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
        }
        std::map<int, int> volte;
        for (const auto& riga : r) {
            ASSERT_EQ(riga.size(), 4u);
            for (int p : riga)
                ++volte[p];
        }
        ASSERT_EQ(static_cast<int>(volte.size()), nn);
        EXPECT_EQ(volte.begin()->first, 1);
        EXPECT_EQ(volte.rbegin()->first, nn);
        if (c.gradoMinimo > 0)
            for (const auto& [p, n] : volte) {
                EXPECT_GE(n, c.gradoMinimo) << p;
                EXPECT_LE(n, c.gradoMassimo) << p;
            }
        EXPECT_TRUE(OgniInsiemeServito(r, nn, k, m));
    }
}
