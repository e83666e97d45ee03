/*
 * Checks how the marks of a forecast are counted. Each case writes 1 for a played number and 2 for
 * a fixed one into a new state, then compares the three counts and the test for six numbers in
 * play. Only marks up to the game's highest number count, and never past 90.
 */
#include "common/StatoPronostico.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace numelio {
namespace {

struct CasoConto {
    const char* nome;
    int32_t NumeroMassimo;
    // The lists live as long as the case because the struct is an aggregate; a constructor that
    // stored them would leave them dangling.
    std::initializer_list<int> giocati;
    std::initializer_list<int> fissi;
    // The first count is the sum of the other two: four played and two fixed give 6, 4 and 2.
    int32_t inGioco, soloGiocati, soloFissi;
    bool sei;
};

TEST(StatoPronostico, CountsTheNumbersInPlay) {
    const CasoConto casi[] = {
        {"empty", 49, {}, {}, 0, 0, 0, false},
        {"five played", 49, {1, 2, 3, 4, 5}, {}, 5, 5, 0, false},
        {"six played", 49, {1, 10, 20, 30, 40, 49}, {}, 6, 6, 0, true},
        {"four played and two fixed", 49, {3, 5, 7, 9}, {11, 13}, 6, 4, 2, true},
        {"three played and two fixed", 49, {3, 5, 7}, {11, 13}, 5, 3, 2, false},
        // A mark above the game's highest number (left from a larger game) is not in play.
        {"beyond the highest number", 49, {1, 2, 3, 4, 5, 50}, {60}, 5, 5, 0, false},
        {"up to 90", 90, {85, 86, 87, 88, 89}, {90}, 6, 5, 1, true},
        // A highest number above 90 stays within the table.
        {"highest number above the table", 120, {1, 2, 3}, {90}, 4, 3, 1, false},
    };
    for (const CasoConto& c : casi) {
        SCOPED_TRACE(c.nome);
        StatoPronostico p;
        p.NumeroMassimo = c.NumeroMassimo;
        for (int n : c.giocati)
            p.NumeriPronostico[static_cast<size_t>(n)] = 1;
        for (int n : c.fissi)
            p.NumeriPronostico[static_cast<size_t>(n)] = 2;
        const ContoPronostico conto = ContaNumeriPronostico(p);
        EXPECT_EQ(conto.InGioco, c.inGioco);
        EXPECT_EQ(conto.Giocati, c.soloGiocati);
        EXPECT_EQ(conto.Fissi, c.soloFissi);
        EXPECT_EQ(SeiNumeriInGioco(p), c.sei);
    }
}

} // namespace
} // namespace numelio
