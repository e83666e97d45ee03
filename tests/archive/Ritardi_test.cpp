#include "AiutoArchivio.h"
#include "archive/Ritardi.h"
#include "common/StatoProgramma.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// A draw of six numbers given, the rest of the line fixed.
std::string Con(std::array<int32_t, 6> n) {
    return ComponiRiga(n, 0, 1, 1, 2000);
}

struct RitardiTest : ::testing::Test {
    test::CartellaArchivio c;
    StatoProgramma stato;
    RitardiTest() { stato.NumeroMassimo = 49; }
    void InGioco(const std::vector<std::string>& righe) {
        c.Scrivi("vosk/archivio2.cna", test::Righe(righe));
    }
};

TEST_F(RitardiTest, FiguresOfANumberDrawnInDrawsOneAndFive) {
    // Number 7 in draws 1 and 5 of 8; number 1 in draw 8 only; number 9 in draw 1 only.
    std::vector<std::string> r;
    for (int i = 1; i <= 8; ++i) {
        std::array<int32_t, 6> n = {20, 21, 22, 23, 24, 25};
        if (i == 1) n = {7, 9, 30, 31, 32, 33};
        if (i == 5) n = {7, 30, 31, 32, 33, 34};
        if (i == 8) n = {1, 30, 31, 32, 33, 34};
        r.push_back(Con(n));
    }
    InGioco(r);
    CalcolaTabelleRitardi(stato, c.cartella);
    CalcolaRitardi(stato, c.cartella);
    const auto& m = stato.MisureRitardiVari;
    EXPECT_EQ(stato.EstrazioniInGioco, 8);
    EXPECT_EQ(m[MisuraUsciti][7], 2);
    EXPECT_EQ(m[MisuraRitardo][7], 3);
    EXPECT_EQ(m[MisuraRitardoMassimo][7], 3);
    EXPECT_DOUBLE_EQ(m[MisuraFrequenza][7], 4.0);
    EXPECT_DOUBLE_EQ(m[MisuraCiclo][7], 0.75);
    EXPECT_DOUBLE_EQ(m[MisuraPercentuale][7], 25.0);
    // Only in the first draw: longest absence 0, delay W - 1.
    EXPECT_EQ(m[MisuraRitardoMassimo][9], 0);
    EXPECT_EQ(m[MisuraRitardo][9], 7);
    // In the latest draw: 0 everywhere.
    EXPECT_EQ(stato.RitardoAmbata[1], 0);
    EXPECT_EQ(stato.RitardoAttuale[1], 0);
    EXPECT_EQ(m[MisuraRitardo][1], 0);
    // Never drawn: W, and no frequency, cycle or percentage.
    EXPECT_EQ(stato.RitardoAmbata[49], 8);
    EXPECT_EQ(stato.RitardoAttuale[49], 8);
    EXPECT_EQ(m[MisuraRitardo][49], 8);
    EXPECT_EQ(m[MisuraFrequenza][49], 0);
    EXPECT_EQ(m[MisuraCiclo][49], 0);
    EXPECT_EQ(m[MisuraPercentuale][49], 0);
    // Pairs: 7-9 last in draw 1, 30-31 in draw 8; a code no pair can have holds W.
    EXPECT_EQ(RitardoAmbo(stato, 709), 7);
    EXPECT_EQ(RitardoAmbo(stato, 3031), 0);
    EXPECT_EQ(RitardoAmbo(stato, 150), 8);
    EXPECT_EQ(RitardoAmbo(stato, 4849), 8);
    EXPECT_EQ(RitardoAmbo(stato, 0), 0);
}

TEST_F(RitardiTest, PairCodeIsTheTwoFieldsJoined) {
    InGioco({Con({7, 23, 30, 31, 32, 33}), Con({1, 2, 3, 4, 5, 6})});
    CalcolaTabelleRitardi(stato, c.cartella);
    EXPECT_EQ(CodiceAmbo(7, 23), 723);
    EXPECT_EQ(RitardoAmbo(stato, 723), 1);
    EXPECT_EQ(stato.RitardoAmbi[7][23], 1);
    EXPECT_EQ(RitardoAmbo(stato, 102), 0);
}

TEST_F(RitardiTest, EmptyDrawsInPlayClearEverything) {
    stato.RitardoAmbata[5] = 9;
    stato.MisureRitardiVari[MisuraUsciti][5] = 9;
    InGioco({});
    CalcolaTabelleRitardi(stato, c.cartella);
    CalcolaRitardi(stato, c.cartella);
    EXPECT_EQ(stato.EstrazioniInGioco, 0);
    for (int n = 0; n <= 90; ++n) {
        EXPECT_EQ(stato.RitardoAmbata[n], 0);
        EXPECT_EQ(stato.RitardoAttuale[n], 0);
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(stato.MisureRitardiVari[k][n], 0);
    }
    EXPECT_EQ(RitardoAmbo(stato, 102), 0);
}

TEST_F(RitardiTest, WindowOfFiveThousandDraws) {
    // Number 49 only in draw 1. With 5,000 draws it is in the window; with 5,001 it is not,
    // while the current delay still counts every draw.
    for (int quante : {5000, 5001}) {
        std::vector<std::string> r = {Con({1, 2, 3, 4, 5, 49})};
        for (int i = 2; i <= quante; ++i)
            r.push_back(test::RigaDiProva(i));
        InGioco(r);
        CalcolaTabelleRitardi(stato, c.cartella);
        CalcolaRitardi(stato, c.cartella);
        EXPECT_EQ(stato.EstrazioniInGioco, quante);
        EXPECT_EQ(stato.RitardoAttuale[49], quante - 1);
        EXPECT_EQ(stato.RitardoAmbata[49], quante == 5000 ? 4999 : 5000);
        EXPECT_EQ(stato.MisureRitardiVari[MisuraUsciti][49], quante == 5000 ? 1 : 0);
        EXPECT_EQ(RitardoAmbo(stato, 4849), 5000);
    }
}

TEST_F(RitardiTest, BadLinesAreNotDraws) {
    InGioco({Con({1, 2, 3, 4, 5, 6}), "55-56-57-58-59-600001-01-2000", Con({7, 8, 9, 10, 11, 12})});
    CalcolaTabelleRitardi(stato, c.cartella);
    CalcolaRitardi(stato, c.cartella);
    EXPECT_EQ(stato.EstrazioniInGioco, 2);
    EXPECT_EQ(stato.RitardoAttuale[1], 1);
}

} // namespace
} // namespace numelio
