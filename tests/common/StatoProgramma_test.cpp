/*
 * Pins the values a fresh program state starts with and the lookup tables filled beside it: level
 * names, parity flags and board letters. The tables are indexed directly by level, number or
 * board, so a shifted entry would give a wrong label or flag without any error.
 */
#include "common/StatoProgramma.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(StatoProgramma, StartValues) {
    StatoProgramma s;
    EXPECT_EQ(s.NumeroMassimo, 49);
    EXPECT_EQ(s.CoperturaSistema, 100.0f);
    EXPECT_EQ(s.QuoteStampa, 1);
    EXPECT_EQ(s.OpzioneGaranzia, 1);
    EXPECT_EQ(s.CapacitaColonne, 14000000);
    EXPECT_FALSE(s.Memoria.Allocata()); // allocated by the start-up, not by a fresh state
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(s.PuntiUgualiMax[i], 11111);
        EXPECT_EQ(s.ConsecUgualiMax[i], 11111);
    }
    EXPECT_EQ(s.NumeriFiltro.Righe(), 2u);
    EXPECT_EQ(s.NumeriFiltro.Colonne(), 91u);
    EXPECT_EQ(s.PuntiFiltro.Colonne(), 7u);
    for (int q = 1; q <= 20; ++q) ASSERT_EQ(s.QuadriFiltro[q], std::vector<uint8_t>{0});
    // The number of ways to choose 6 numbers out of 49.
    EXPECT_EQ(s.ColonneIntegrali[49], 13983816);
    EXPECT_EQ(s.Condizioni.SchemiPariDispari[11][6], 2);
    EXPECT_EQ(s.Condizioni.SchemiSequele[1][1], 3);
    EXPECT_EQ(s.Condizioni.SchemiSequele[1][0], 0);
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[111], 0);
}

TEST(Nomi, LevelNames) {
    NomiDeiLivelli n;
    LettereLivello(n);
    // One placeholder, 20 single letters and 20 doubled ones. The letters run from A to V without
    // J and K, so L is the tenth: index 10 is "L " and index 30 is "LL". Single letters are padded
    // to two characters.
    EXPECT_EQ(n.size(), 41u);
    for (const auto& nome : n) {
        EXPECT_EQ(nome.size(), 2u);
        EXPECT_EQ(nome.find_first_of("JK"), std::string::npos);
    }
    EXPECT_EQ(n[0], "--");
    EXPECT_EQ(n[1], "A ");
    EXPECT_EQ(n[10], "L ");
    EXPECT_EQ(n[20], "V ");
    EXPECT_EQ(n[21], "AA");
    EXPECT_EQ(n[30], "LL");
    EXPECT_EQ(n[40], "VV");
}

TEST(Nomi, ParityTable) {
    std::array<uint8_t, 91> p{};
    RiempiNumeroPari(p);
    // Zero counts as even. The flag follows parity up to 50 only: 52 and 90 are expected to be 0.
    const std::pair<int, int> casi[] = {{0, 1}, {1, 0}, {2, 1}, {49, 0}, {50, 1}, {51, 0}, {52, 0}, {90, 0}};
    for (auto [n, v] : casi) EXPECT_EQ(p[n], v) << n;
}

TEST(Nomi, BoardLettersIncludeJAndK) {
    std::array<std::string, 21> l;
    RiempiLettereQuadro(l);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "A");
    // Unlike the level names, where index 10 is L, this alphabet has no gap, so the twentieth
    // letter is T and not V.
    EXPECT_EQ(l[10], "J");
    EXPECT_EQ(l[11], "K");
    EXPECT_EQ(l[20], "T");
}

} // namespace
} // namespace numelio
