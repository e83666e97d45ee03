// The four-number tables whose families fix only some of their rows (searched, or put together
// from designs): the counts and codes their families demand, the rows they begin and end with,
// the rows per position and the order, and their guarantee counted plainly.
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

// Every such table, with the count its family demands (a table still above it is marked
// incomplete and keeps all the rest).
const Caso casi[] = {
    {"O4N23F0G22V01", 46, "3 4 9 11;1 3 10 12;1 5 11 12;1 2 6 13;4 5 8 13", "", 0, 0, false},
    {"O4N33F0G22V01", 91, "1 2 19 26;1 3 8 13;1 4 5 7;1 6 10 17;1 7 29 31;1 9 24 25;1 11 18 33", "",
     0, 0, true},
    {"O4N34F0G22V01", 96,
     "1 2 3 4;1 5 6 7;1 8 9 10;1 11 12 13;1 14 15 16;1 17 18 19;1 20 21 22;1 23 24 25;"
     "1 26 27 28;1 29 30 31;1 32 33 34",
     "", 0, 0, true},
    {"O4N38F0G22V01", 124, "1 2 3 4;1 2 36 37;1 5 8 23;1 6 21 24;1 7 16 18", "", 0, 0, true},
    {"O4N39F0G22V01", 128, "1 2 3 4;1 5 6 7;1 8 9 10;1 11 12 13;1 14 15 16", "", 0, 0, true},
    {"O4N35F0G22V01", 105, "1 2 3 4;1 5 6 7;1 8 9 10;1 11 12 13;1 14 15 16", "", 12, 12, true},
    {"O4N43F0G22V01", 151, "1 2 3 4;1 5 11 29;1 6 17 37;1 7 12 42;1 8 13 43", "40 41 42 43", 14, 15,
     true},
    {"O4N41F0G22V01", 144, "1 2 3 4;1 5 6 7;1 6 10 31;1 8 17 18;1 9 21 25", "30 32 35 37", 0, 0,
     true},
    {"R4N16F0G34V01", 64, "1 2 7 9;1 2 8 14;1 2 11 13;1 3 4 14;1 3 9 11", "", 15, 18, true},
    {"R4N17F0G34V01", 77, "1 2 4 5;1 2 9 11;1 2 12 14;1 3 5 13;1 3 8 14", "", 17, 21, true},
    {"R4N18F0G34V01", 93, "1 2 3 11;1 2 4 8;1 2 6 10;1 2 7 9;1 2 11 15", "", 20, 22, true},
    {"R4N19F0G34V01", 110, "1 2 3 12;1 2 4 10;1 2 6 14;1 2 8 17;1 3 8 11", "", 23, 24, true},
    {"R4N22F0G34V01", 173, "1 2 3 14;1 2 4 9;1 2 4 13;1 2 5 12;1 2 6 8", "", 30, 33, true},
    {"R4N24F0G34V01", 231, "1 2 3 17;1 2 5 9;1 2 5 15;1 2 6 12;1 2 6 14", "", 36, 40, true},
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
        EXPECT_EQ(t->richieste, c.righe);
        const bool incompleta = std::string(t->origine) == "incompleta";
        if (incompleta) {
            EXPECT_GT(static_cast<int>(r.size()), c.righe);
        } else {
            EXPECT_EQ(static_cast<int>(r.size()), c.righe);
        }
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
        // the rows per position of the table at its count
        if (c.gradoMinimo > 0 && !incompleta)
            for (const auto& [p, n] : volte) {
                EXPECT_GE(n, c.gradoMinimo) << p;
                EXPECT_LE(n, c.gradoMassimo) << p;
            }
        EXPECT_TRUE(OgniInsiemeServito(r, nn, k, m));
    }
}

// Texts and rows the families state for the pair tables.
TEST(TabelleQuattroCercate, RigheDelleCoppie) {
    const auto& t33 = *CercaTabellaIncorporata("O4N33F0G22V01", "MQuattroQuattro");
    EXPECT_EQ(TestoRiga(t33, 6), "1 9 2425");
    EXPECT_EQ(TestoRiga(t33, 7), "1 111833");
    // over 34 numbers the first eleven rows are the only ones that hold position 1
    const Righe r34 = Espandi(*CercaTabellaIncorporata("O4N34F0G22V01", "MQuattroQuattro")).righe;
    for (size_t i = 0; i < r34.size(); ++i)
        EXPECT_EQ(r34[i].front() == 1, i < 11) << i + 1;
    const auto& t41 = *CercaTabellaIncorporata("O4N41F0G22V01", "MQuattroQuattro");
    EXPECT_EQ(TestoRiga(t41, t41.righe), "30323537");
}
