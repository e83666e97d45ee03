/*
 * Checks how the labels in a reduced system's columns are replaced, in place, by the numbers of a
 * forecast. Labels in fixed positions take the fixed numbers; of the others, a label that is
 * itself a played number keeps it, and the rest take the remaining numbers in ascending order. The
 * result keeps label order until OrdinaColonneRidotto sorts within the columns, so some tests
 * compare unsorted rows.
 */
#include "reduced/EtichetteRidotto.h"
#include "support/Pronostici.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>

namespace numelio {
namespace {

using test::Pronostico;

TEST(EtichetteRidotto, WorkedExampleKeepsLabelsThatAreNumbersAndMapsTheRestInOrder) {
    // 3 and 7 are played, so they stay; 1, 2, 4, 5, 6 become 12, 20, 25, 31, 40. The first column
    // turns into 12 20 3 25 31 40 before sorting. The columns themselves keep their order.
    std::vector<ColonnaSei> c = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 7}};
    ASSERT_EQ(AssegnaNumeriEtichette(c, Pronostico({3, 7, 12, 20, 25, 31, 40}), 49,
                                     EtichetteFisse::UltimeInOgniColonna),
              EsitoEtichette::Assegnate);
    OrdinaColonneRidotto(c);
    const std::vector<ColonnaSei> attese = {
        {3, 12, 20, 25, 31, 40}, {3, 7, 12, 20, 25, 31}, {3, 7, 20, 25, 31, 40}};
    EXPECT_EQ(c, attese);
}

TEST(EtichetteRidotto, TheLabelLastInEveryColumnTakesTheFixedNumber) {
    // Ten labels, label 10 last in every column; forecast of nine played and one fixed.
    std::vector<ColonnaSei> c = {{1, 2, 3, 4, 5, 10}, {5, 6, 7, 8, 9, 10}, {1, 3, 5, 7, 9, 10}};
    ASSERT_EQ(AssegnaNumeriEtichette(c, Pronostico({11, 12, 13, 14, 15, 16, 17, 18, 19}, {44}), 49,
                                     EtichetteFisse::UltimeInOgniColonna),
              EsitoEtichette::Assegnate);
    for (const auto& col : c)
        EXPECT_EQ(col[5], 44);
    // No sorting has been done, so indexes still follow the labels: label 1 takes 11, the first
    // played number, and label 9 takes 19, the last.
    EXPECT_EQ(c[0][0], 11);
    EXPECT_EQ(c[1][4], 19);
}

TEST(EtichetteRidotto, TableLabelsOneToFCarryTheFixedNumbers) {
    // A built-in table with two fixed positions, applied to fixed numbers 8 and 33.
    std::vector<ColonnaSei> c = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 4, 5, 6, 7}};
    // Labels 1 and 2 take 8 and 33. Label 2 does not keep the played number 2, because its
    // position is fixed; that 2 goes to label 3 instead.
    ASSERT_EQ(AssegnaNumeriEtichette(c, Pronostico({2, 5, 10, 11, 40}, {8, 33}), 49,
                                     EtichetteFisse::Prime),
              EsitoEtichette::Assegnate);
    OrdinaColonneRidotto(c);
    for (const auto& col : c) {
        EXPECT_NE(std::find(col.begin(), col.end(), 8), col.end());
        EXPECT_NE(std::find(col.begin(), col.end(), 33), col.end());
    }
    // Position 5 keeps the number 5; positions 3, 4, 6, 7 take 2, 10, 11, 40 in order.
    EXPECT_EQ(c[0], (ColonnaSei{2, 5, 8, 10, 11, 33}));
}

TEST(EtichetteRidotto, PositionsEqualToNumbersKeepThem) {
    std::vector<ColonnaSei> c = {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}};
    ASSERT_EQ(
        AssegnaNumeriEtichette(c, Pronostico({2, 5, 7, 9, 11, 13, 20}), 49, EtichetteFisse::Prime),
        EsitoEtichette::Assegnate);
    // 2, 5 and 7 stay where they are, while 1, 3, 4 and 6 take 9, 11, 13 and 20.
    EXPECT_EQ(c[0], (ColonnaSei{9, 2, 11, 13, 5, 20}));
    EXPECT_EQ(c[1], (ColonnaSei{2, 11, 13, 5, 20, 7}));
}

TEST(EtichetteRidotto, FailuresLeaveTheColumnsAsTheyWere) {
    struct Caso {
        const char* nome;
        std::vector<ColonnaSei> colonne;
        std::array<int32_t, 91> pronostico;
        EtichetteFisse fisse;
        EsitoEtichette esito;
    };
    // The first case has ten labels for nine numbers. In the last, seven labels meet seven
    // numbers, so the count is not the cause: 7 ends both columns and the forecast has no fixed
    // number for it.
    const Caso casi[] = {
        {"more labels than numbers",
         {{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}},
         Pronostico({11, 12, 13, 14, 15, 16, 17, 18, 19}),
         EtichetteFisse::Prime,
         EsitoEtichette::EtichettaSenzaNumero},
        {"a label out of range",
         {{1, 2, 3, 4, 5, 60}},
         Pronostico({1, 2, 3, 4, 5, 6}),
         EtichetteFisse::Prime,
         EsitoEtichette::EtichettaSenzaNumero},
        {"a value that looks like a given number",
         {{1, 2, 3, 4, 5, 150}},
         Pronostico({1, 2, 3, 4, 5, 6}),
         EtichetteFisse::Prime,
         EsitoEtichette::EtichettaSenzaNumero},
        {"a fixed label without a fixed number",
         {{1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 7}},
         Pronostico({1, 2, 3, 4, 5, 6, 8}),
         EtichetteFisse::UltimeInOgniColonna,
         EsitoEtichette::FissaSenzaNumero},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The call works on a copy, which leaves caso.colonne as the reference for the comparison
        // after the failure.
        auto c = caso.colonne;
        EXPECT_EQ(AssegnaNumeriEtichette(c, caso.pronostico, 49, caso.fisse), caso.esito);
        EXPECT_EQ(c, caso.colonne);
    }
}

} // namespace
} // namespace numelio
