// The 4 if 4 table of fifteen numbers: two Steiner quadruple systems on fourteen points, the
// rows through 2 and the rows through 14, which share the rows through both; counted plainly.
#include "reduced/tables/TabelleIncorporate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace numelio;

namespace {

using Righe = std::vector<std::vector<int>>;

// The rows through `p`, without it.
Righe Per(const Righe& righe, int p) {
    Righe v;
    for (const auto& r : righe)
        if (std::count(r.begin(), r.end(), p)) {
            std::vector<int> senza;
            for (int x : r)
                if (x != p) senza.push_back(x);
            v.push_back(senza);
        }
    return v;
}

// How many times each set of `m` of the positions `punti` lies in one of the blocks.
std::map<std::vector<int>, int> Conta(const Righe& blocchi, const std::vector<int>& punti,
                                      int m) {
    std::map<std::vector<int>, int> volte;
    std::vector<int> scelta;
    auto tutte = [&](auto&& self, size_t da) -> void {
        if (static_cast<int>(scelta.size()) == m) {
            int n = 0;
            for (const auto& b : blocchi)
                n += std::all_of(scelta.begin(), scelta.end(), [&](int p) {
                    return std::count(b.begin(), b.end(), p) > 0;
                });
            volte[scelta] = n;
            return;
        }
        for (size_t i = da; i < punti.size(); ++i) {
            scelta.push_back(punti[i]);
            self(self, i + 1);
            scelta.pop_back();
        }
    };
    tutte(tutte, 0);
    return volte;
}

std::vector<int> Tranne(std::initializer_list<int> fuori) {
    std::vector<int> v;
    for (int p = 1; p <= 15; ++p)
        if (std::find(fuori.begin(), fuori.end(), p) == fuori.end()) v.push_back(p);
    return v;
}

TEST(TabelleCinqueQuattro, QuindiciDaDueSistemiDiQuadruple) {
    const auto* t = CercaTabellaIncorporata("O5N15F0G44V01", "MCinqueCinque");
    ASSERT_NE(t, nullptr);
    const Righe righe = Espandi(*t).righe;
    ASSERT_EQ(righe.size(), 295u);
    for (int p : {2, 14}) {
        SCOPED_TRACE(p);
        const Righe sistema = Per(righe, p);
        ASSERT_EQ(sistema.size(), 91u);
        for (const auto& [terna, n] : Conta(sistema, Tranne({p}), 3))
            EXPECT_EQ(n, 1) << terna[0] << " " << terna[1] << " " << terna[2];
    }
    const Righe entrambi = Per(Per(righe, 2), 14);
    ASSERT_EQ(entrambi.size(), 26u);
    for (const auto& [coppia, n] : Conta(entrambi, Tranne({2, 14}), 2))
        EXPECT_EQ(n, 1) << coppia[0] << " " << coppia[1];
}

} // namespace
