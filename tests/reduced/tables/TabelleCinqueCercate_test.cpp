// The searched five-number tables: both codes each serves, the counts, first and last rows,
// order and rows per position their families demand, and their guarantees counted plainly,
// with every row needed where the family asks it.
#include "reduced/tables/TabelleIncorporate.h"
#include "support/GaranzieContate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace numelio;
using test::LeggiRighe;
using test::OgniInsiemeServito;
using test::RigheContate;

namespace {

enum class Ordine { Crescente, DaDestra, Decrescente, Propria };

struct Caso {
    const char* codice;
    int righe;
    const char* prime;             // the rows it begins with, "1 2 3 4 5;1 6 7 8 9"
    const char* ultima;            // the row it ends with, or ""
    int gradoMinimo, gradoMassimo; // rows per position (0: not stated)
    Ordine ordine;
    bool irridondante;
};

const Caso casi[] = {
    {"O5N34F0G22V01", 62, "1 2 3 4 5", "23 24 26 32 34", 0, 0, Ordine::Crescente, false},
    {"O5N10F0G33V01", 17, "", "", 0, 0, Ordine::Crescente, true},
    {"O5N11F0G33V01", 20, "", "", 0, 0, Ordine::Crescente, true},
    {"O5N12F0G33V01", 29, "", "", 0, 0, Ordine::DaDestra, true},
    {"O5N13F0G33V01", 34, "", "", 0, 0, Ordine::DaDestra, true},
    {"O5N14F0G33V01", 43, "", "", 0, 0, Ordine::DaDestra, true},
    {"O5N13F0G34V01", 16, "", "", 0, 0, Ordine::Crescente, true},
    {"O5N08F0G44V01", 20, "1 3 4 7 8;2 3 4 6 7;2 3 5 6 7", "2 4 6 7 8", 0, 0, Ordine::Propria,
     true},
    {"O5N10F0G44V01", 51, "1 3 4 8 9;1 2 4 6 8;2 3 5 7 9", "1 4 7 8 10", 0, 0, Ordine::Propria,
     true},
    {"R5N13F0G45V01", 48, "1 2 3 8 10", "9 10 11 12 13", 17, 20, Ordine::Crescente, true},
    {"R5N14F0G45V01", 69, "1 3 7 11 12", "2 7 8 9 11", 24, 26, Ordine::Propria, true},
};

// The six-number code with one fixed number: the positions of a row and both figures of the
// guarantee one higher.
std::string ConUnaFissa(std::string codice) {
    for (size_t i : {1, 6, 8, 9})
        codice[i] = static_cast<char>(codice[i] + 1);
    return codice;
}

// The guarantees of a code: k of m, and for 4 of 5 also every three positions in a row.
bool Garantisce(const RigheContate& r, int nn, int k, int m) {
    return OgniInsiemeServito(r, nn, k, m) && (k != 4 || m != 5 || OgniInsiemeServito(r, nn, 3, 3));
}

} // namespace

TEST(TabelleCinqueCercate, ComeLeDiconoLeLoroFamiglie) {
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        const auto* t = CercaTabellaIncorporata(c.codice, "MCinqueCinque");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(CercaTabellaIncorporata(ConUnaFissa(c.codice), "MCinqueCinque"), t);
        const std::string codice = c.codice;
        const int nn = std::stoi(codice.substr(3, 2)), k = codice[8] - '0', m = codice[9] - '0';
        const RigheContate r = Espandi(*t).righe;
        ASSERT_EQ(static_cast<int>(r.size()), c.righe);
        const RigheContate prime = LeggiRighe(c.prime);
        EXPECT_TRUE(std::equal(prime.begin(), prime.end(), r.begin()));
        if (*c.ultima) {
            EXPECT_EQ(r.back(), LeggiRighe(c.ultima)[0]);
        }
        auto daDestra = [](const std::vector<int>& x, const std::vector<int>& y) {
            return std::lexicographical_compare(x.rbegin(), x.rend(), y.rbegin(), y.rend());
        };
        if (c.ordine == Ordine::Crescente) {
            EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
        }
        if (c.ordine == Ordine::DaDestra) {
            EXPECT_TRUE(std::is_sorted(r.begin(), r.end(), daDestra));
        }
        std::map<int, int> volte;
        for (const auto& riga : r) {
            ASSERT_EQ(riga.size(), 5u);
            EXPECT_TRUE(std::is_sorted(riga.begin(), riga.end()));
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
        auto ordinate = r;
        std::sort(ordinate.begin(), ordinate.end());
        EXPECT_EQ(std::adjacent_find(ordinate.begin(), ordinate.end()), ordinate.end());
        EXPECT_TRUE(Garantisce(r, nn, k, m));
        if (!c.irridondante) continue;
        for (size_t i = 0; i < r.size(); ++i) {
            auto senza = r;
            senza.erase(senza.begin() + static_cast<long>(i));
            EXPECT_FALSE(Garantisce(senza, nn, k, m)) << "riga " << i + 1 << " superflua";
        }
    }
}
