#include "reduced/GeneraOrtogonaleG12.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace numelio {
namespace {

// Every position 1..nn lies in exactly one of the columns 1 to C - 1 or in the last one; the
// last column also holds s x C - nn positions of the others, all different in it.
TEST(GeneraOrtogonaleG12, APartitionOfThePositionsWithTheLastColumnCompleted) {
    for (int f = 0; f <= 4; ++f)
        for (int nn = 6; nn <= 90; ++nn) {
            const int s = 6 - f;
            const std::vector<uint8_t> r = GeneraOrtogonaleG12(nn, f);
            const int C = (nn + s - 1) / s;
            ASSERT_EQ(static_cast<int>(r.size()), C * s) << nn << " " << f;
            std::map<int, int> volte;
            for (int c = 0; c < C; ++c) {
                std::set<int> colonna(r.begin() + c * s, r.begin() + (c + 1) * s);
                EXPECT_EQ(static_cast<int>(colonna.size()), s) << nn;
                EXPECT_TRUE(std::is_sorted(r.begin() + c * s, r.begin() + (c + 1) * s));
                for (int p : colonna) {
                    EXPECT_GE(p, 1);
                    EXPECT_LE(p, nn);
                    ++volte[p];
                }
            }
            EXPECT_EQ(static_cast<int>(volte.size()), nn) << nn << " " << f;
            int doppie = 0;
            for (const auto& [p, v] : volte)
                doppie += v - 1;
            EXPECT_EQ(doppie, s * C - nn) << nn << " " << f;
        }
}

TEST(GeneraOrtogonaleG12, EdgeCases) {
    EXPECT_EQ(GeneraOrtogonaleG12(6, 0), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(GeneraOrtogonaleG12(90, 0).size(), 90u); // 15 columns, no completion
    EXPECT_EQ(GeneraOrtogonaleG12(7, 0).size(), 12u);
    // Equal codes give equal rows.
    EXPECT_EQ(GeneraOrtogonaleG12(37, 0), GeneraOrtogonaleG12(37, 0));
}

} // namespace
} // namespace numelio
