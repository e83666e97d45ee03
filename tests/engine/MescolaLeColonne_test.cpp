#include "common/StatoProgramma.h"
#include "engine/MescolaLeColonne.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace numelio {
namespace {

using Riga = std::array<uint8_t, 6>;

// Fills rows 1..n with distinct ascending columns: 1 2 3 4 5 6+k spread over the numbers.
void Riempi(StatoProgramma& s, int n) {
    s.Memoria.Alloca(n + 10);
    s.CapacitaColonne = n + 10;
    s.ColonneInMemoria = n;
    int r = 1;
    for (int a = 1; a <= 44 && r <= n; ++a)
        for (int b = a + 1; b <= 45 && r <= n; ++b)
            for (int c = b + 1; c <= 46 && r <= n; ++c) {
                const uint8_t v[6] = {uint8_t(a), uint8_t(b), uint8_t(c), 47, 48, 49};
                std::copy(v, v + 6, s.Memoria.Riga(r++));
            }
}

std::vector<Riga> Righe(const StatoProgramma& s) {
    std::vector<Riga> v;
    for (int r = 1; r <= s.ColonneInMemoria; ++r) {
        Riga x;
        std::copy(s.Memoria.Riga(r), s.Memoria.Riga(r) + 6, x.begin());
        v.push_back(x);
    }
    return v;
}

TEST(MescolaLeColonne, APermutationOfTheRows) {
    StatoProgramma s;
    Riempi(s, 1000);
    const auto prima = Righe(s);
    MescolaLeColonne(s);
    auto dopo = Righe(s);
    EXPECT_NE(prima, dopo);
    for (const Riga& r : dopo)
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    std::sort(dopo.begin(), dopo.end());
    EXPECT_EQ(prima, dopo); // the rows were filled in ascending order
}

TEST(MescolaLeColonne, TheSameStoreAlwaysGetsTheSameOrder) {
    StatoProgramma a, b;
    Riempi(a, 50);
    Riempi(b, 50);
    MescolaLeColonne(a);
    MescolaLeColonne(b);
    EXPECT_EQ(Righe(a), Righe(b));
    // The program's own generator fixes the result: the first rows of 50 shuffled columns.
    // Where the first eight rows came from (original row numbers).
    StatoProgramma c;
    Riempi(c, 50);
    const auto originali = Righe(c);
    const auto r = Righe(a);
    std::vector<int> provenienza;
    for (int i = 0; i < 8; ++i)
        provenienza.push_back(
            int(std::find(originali.begin(), originali.end(), r[i]) - originali.begin()) + 1);
    EXPECT_EQ(provenienza, (std::vector<int>{32, 3, 26, 33, 12, 36, 28, 47}));
}

TEST(MescolaLeColonne, LimitsAndEdges) {
    StatoProgramma s;
    Riempi(s, 20001);
    auto prima = Righe(s);
    MescolaLeColonne(s);
    EXPECT_EQ(Righe(s), prima); // above 20,000 the order stays
    s.ColonneInMemoria = 20000;
    prima = Righe(s);
    MescolaLeColonne(s);
    EXPECT_NE(Righe(s), prima);

    StatoProgramma uno;
    Riempi(uno, 1);
    prima = Righe(uno);
    MescolaLeColonne(uno);
    EXPECT_EQ(Righe(uno), prima);
    uno.ColonneInMemoria = 0;
    MescolaLeColonne(uno); // nothing to do
}

} // namespace
} // namespace numelio
