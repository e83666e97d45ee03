/*
 * Checks how CostruisciRidotto turns the positions of a found system into columns of six forecast
 * numbers, sorted ascending. Each test builds a RidottoTrovato by hand and passes it with a
 * forecast and the highest number, 49.
 */
#include "reduced/CostruisciRidotto.h"
#include "support/Pronostici.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace numelio {
namespace {

using test::Pronostico;

// Stores the rows end to end in posizioni; larghezza alone tells where one stops.
RidottoTrovato Ridotto(std::initializer_list<std::array<int, 6>> righe) {
    RidottoTrovato r;
    r.esito = EsitoRicerca::Servito;
    r.larghezza = 6;
    for (const auto& riga : righe)
        for (int p : riga)
            r.posizioni.push_back(static_cast<uint8_t>(p));
    return r;
}

TEST(CostruisciRidotto, OneRowIsTheForecastsOwnColumn) {
    // The fixed 7 and 30 go in first, then 2, 9, 14 and 21 fill the other four places; 40 would
    // need a seventh position.
    std::vector<ColonnaSei> c;
    ASSERT_TRUE(CostruisciRidotto(Ridotto({{1, 2, 3, 4, 5, 6}}),
                                  Pronostico({2, 9, 14, 21, 40}, {7, 30}), 49, c));
    EXPECT_EQ(c, (std::vector<ColonnaSei>{{2, 7, 9, 14, 21, 30}}));
}

TEST(CostruisciRidotto, PositionsEqualToNumbersKeepThem) {
    std::vector<ColonnaSei> c;
    ASSERT_TRUE(CostruisciRidotto(Ridotto({{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}}),
                                  Pronostico({2, 5, 7, 9, 11, 13, 20}), 49, c));
    // 2, 5 and 7 keep their numbers; 1 takes 9, 3 takes 11, 4 takes 13, 6 takes 20.
    EXPECT_EQ(c, (std::vector<ColonnaSei>{{2, 5, 9, 11, 13, 20}, {2, 5, 7, 11, 13, 20}}));
}

TEST(CostruisciRidotto, TheFixedPositionsTakeTheFixedNumbers) {
    std::vector<ColonnaSei> c;
    ASSERT_TRUE(CostruisciRidotto(Ridotto({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}),
                                  Pronostico({1, 2, 3, 4, 5}, {8, 33}), 49, c));
    for (const ColonnaSei& col : c) {
        EXPECT_NE(std::find(col.begin(), col.end(), 8), col.end());
        EXPECT_NE(std::find(col.begin(), col.end(), 33), col.end());
    }
}

TEST(CostruisciRidotto, MorePositionsThanNumbersFail) {
    std::vector<ColonnaSei> c;
    // Position 10 has no number among nine. The first row alone could be filled, yet c must stay
    // empty.
    EXPECT_FALSE(CostruisciRidotto(Ridotto({{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}}),
                                   Pronostico({11, 12, 13, 14, 15, 16, 17, 18, 19}), 49, c));
    EXPECT_TRUE(c.empty());
    RidottoTrovato corte;
    corte.larghezza = 5;
    // Seven numbers are enough for positions up to 6, but rows of five cannot fill a ColonnaSei.
    corte.posizioni = {1, 2, 3, 4, 5, 1, 2, 3, 4, 6};
    EXPECT_FALSE(CostruisciRidotto(corte, Pronostico({1, 2, 3, 4, 5, 6, 7}), 49, c));
}

} // namespace
} // namespace numelio
