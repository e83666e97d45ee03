/*
 * Checks the 90-row listing of measures for a column of six numbers, and the text file and printed
 * sheet made from it. Valori computes the rows with made-up delays and Righe turns a span of them
 * into numbers, which most of the tests compare with fixed tables. Rules that the listing words in
 * its own way are written out again here, in VorticePiano and in the loop over random columns, and
 * must agree with the computed rows. Rows are numbered from 1 while the arrays start at 0, so row
 * 8 is element 7.
 */
#include "analysis/ListatoDebug.h"

#include "common/Casuale.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace numelio;

namespace {

using Sei = std::array<uint8_t, 6>;

// Each number n gets the delay n mod 7, and the same table serves as both sets of delays, so rows
// 51 and 90 show equal sums.
std::array<std::string, RigheListato> Valori(const Sei& numeri) {
    std::array<int32_t, 91> ritardi{};
    for (int n = 1; n <= 90; ++n)
        ritardi[static_cast<size_t>(n)] = n % 7;
    return ValoriDebug(CalcolaColonnaDebug(numeri, ritardi, ritardi));
}

// Rows `da` to `a` (1 to 90) as numbers.
std::vector<int> Righe(const Sei& numeri, int da, int a) {
    const auto v = Valori(numeri);
    std::vector<int> r;
    // std::stoi throws on empty text, so a span passed here must hold only rows with a number. Row
    // 51 is blank when the draws in play are missing.
    for (int i = da; i <= a; ++i)
        r.push_back(std::stoi(v[static_cast<size_t>(i - 1)]));
    return r;
}

// The set drops repeated draws and keeps its numbers in order, so the result is six distinct
// numbers in ascending order. Intero(49) + 1 is used as a number from 1 to 49.
Sei ColonnaCasuale(Casuale& c) {
    std::set<int> s;
    while (s.size() < 6)
        s.insert(static_cast<int>(c.Intero(49)) + 1);
    Sei r{};
    std::copy(s.begin(), s.end(), r.begin());
    return r;
}

// The vortex as the listing's rules tell it, step by step, on the parities q(1)..q(6).
std::pair<int, int> VorticePiano(const std::array<int, 7>& q) {
    // A and B are the ends closing in, W the last position reached and K the number of turns. C
    // counts the steps since the last turn; V and T keep where B and A stood at it. With six equal
    // parities the ends visit 6, 2, 5, 3, 4 and the result is {4, 5}. B starts at 7, outside q,
    // but is lowered before q is read.
    int A = 1, B = 7, V = 7, C = 0, K = 0, W = 0, T = 0;
    int passo = 5;
    while (true) {
        switch (passo) {
        case 2:
            C = 0;
            T = A;
            K = K + 1;
            passo = 3;
            break;
        // When the parities differ passo stays 3, so A keeps moving right until it matches B or
        // meets it. Case 5 does the same with B, moving left.
        case 3:
            A = A + 1;
            C = C + 1;
            W = A;
            if (A == B)
                passo = 7;
            else if (q[static_cast<size_t>(A)] == q[static_cast<size_t>(B)])
                passo = 4;
            break;
        case 4:
            V = B;
            C = 0;
            K = K + 1;
            passo = 5;
            break;
        case 5:
            B = B - 1;
            C = C + 1;
            W = B;
            if (A == B)
                passo = 6;
            else if (q[static_cast<size_t>(A)] == q[static_cast<size_t>(B)])
                passo = 2;
            break;
        // B ran into A without a match. After a single step nothing lies between them and the walk
        // ends; otherwise B goes back to where it stood, A gives up one position and B tries
        // again.
        case 6:
            B = V;
            if (C == 1) return {W, K};
            A = A + 1;
            passo = 4;
            break;
        // The mirror of case 6: A goes back to T and B gives up one position.
        case 7:
            A = T;
            if (C == 1) return {W, K};
            B = B - 1;
            passo = 2;
            break;
        }
    }
}

} // namespace

TEST(ListatoDebug, PatternRowsOfTheSampleColumns) {
    struct Caso {
        Sei colonna;
        std::vector<int> righe; // rows 1 to 30
    };
    // Row 1 counts the even numbers: 3 for 1 to 6, 0 for the all-odd column. Row 14 counts
    // bridges, pairs two apart that share no number, hence 3 for 1, 3, 5, 7, 9, 11.
    const std::vector<Caso> casi = {
        {{1, 2, 3, 4, 5, 6}, {3, 1, 3, 1, 3, 4, 5, 3, 0, 0, 0, 1, 0, 0, 5,
                              3, 2, 5, 0, 5, 0, 6, 4, 3, 3, 3, 0, 0, 0, 0}},
        {{1, 3, 5, 7, 9, 11}, {0, 0, 6, 6, 0, 0, 0, 0, 6, 3, 3, 1, 5, 3, 0,
                               0, 0, 0, 5, 0, 1, 0, 4, 5, 3, 5, 6, 0, 0, 0}},
        {{1, 2, 3, 10, 11, 30}, {3, 1, 3, 1, 0, 1, 3, 2, 0, 0, 0, 3, 0, 0, 5,
                                 3, 2, 5, 0, 5, 0, 6, 4, 3, 3, 3, 1, 1, 1, 0}},
        {{7, 14, 22, 23, 35, 49}, {2, 2, 4, 3, 0, 0, 1, 1, 2, 1, 1, 5, 0, 0, 2,
                                   1, 1, 1, 3, 2, 1, 2, 5, 3, 4, 3, 4, 1, 0, 0}},
        {{5, 7, 9, 11, 30, 40}, {2, 2, 4, 4, 0, 0, 0, 0, 2, 1, 1, 3, 3, 2, 1,
                                 1, 0, 1, 4, 1, 2, 0, 3, 3, 5, 1, 6, 0, 0, 0}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Righe(c.colonna, 1, 30), c.righe) << int(c.colonna[0]) << " " << int(c.colonna[1]);
}

TEST(ListatoDebug, ValueRowsOfTheSampleColumns) {
    struct Caso {
        Sei colonna;
        std::vector<int> righe31a50, righe52a58, righe65a74;
    };
    // For the first column, rows 48 to 50 are the sum 150, its even part 14 + 22 = 36 and its odd
    // part 114. Rows 55 to 57 are the distance 49 - 7 = 42, then the smallest and largest gap, 1
    // and 14.
    const std::vector<Caso> casi = {
        // Row 58 shows the condition's "Distanza Media", (42 / 5 rounded =) 8 as the sample.
        {{7, 14, 22, 23, 35, 49},
         {11, 6, 5, 42, 12, 30, 7, 0, 1, 3, 2, 2, 1, 0, 1, 0, 1, 150, 36, 114},
         {25, 18, 28, 42, 1, 14, 8},
         {0, 0, 2, 0, 0, 3, 6, 6, 4, 11}},
        {{1, 2, 3, 4, 5, 6},
         {7, 6, 1, 21, 0, 21, 6, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 21, 12, 9},
         {3, 4, 3, 5, 1, 1, 1},
         {1, 0, 1, 1, 3, 0, 5, 3, 0, 0}},
        {{10, 20, 30, 40, 45, 49},
         {7, 3, 4, 32, 18, 14, 7, 4, 1, 1, 1, 3, 1, 0, 0, 0, 1, 194, 100, 94},
         {32, 25, 47, 39, 4, 10, 8},
         {0, 2, 2, 4, 2, 5, 2, 5, 5, 11}},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Righe(c.colonna, 31, 50), c.righe31a50);
        EXPECT_EQ(Righe(c.colonna, 52, 58), c.righe52a58);
        EXPECT_EQ(Righe(c.colonna, 65, 74), c.righe65a74);
    }
    EXPECT_EQ(Righe({7, 14, 22, 23, 35, 49}, 59, 64), (std::vector<int>{7, 14, 22, 23, 35, 49}));
    // The 15 differences between two of the six numbers, the first number against all later ones,
    // then the second, and so on: 14 - 7 = 7, 22 - 7 = 15, up to 49 - 35 = 14.
    EXPECT_EQ(Righe({7, 14, 22, 23, 35, 49}, 75, 89),
              (std::vector<int>{7, 15, 16, 28, 42, 8, 9, 21, 35, 1, 13, 27, 12, 26, 14}));
    // Rows 51 and 90 sum the delays given (n mod 7 here).
    EXPECT_EQ(Righe({7, 14, 22, 23, 35, 49}, 51, 51), (std::vector<int>{1 + 2}));
    // Only 22 and 23 leave a remainder, 1 and 2; the other four are multiples of 7 and add
    // nothing.
    EXPECT_EQ(Righe({7, 14, 22, 23, 35, 49}, 90, 90), (std::vector<int>{1 + 2}));
}

TEST(ListatoDebug, WithoutTheDrawsInPlaySommaRitardiStaysEmpty) {
    // No draws in play is not the same as zero delays: row 51 must be blank, while row 90, given a
    // table of zeros, shows 0.
    const auto v = ValoriDebug(CalcolaColonnaDebug({1, 2, 3, 4, 5, 6}, std::nullopt, {}));
    EXPECT_EQ(RigheDebug[50].nome, "Somma Ritardi");
    EXPECT_EQ(v[50], "");
    EXPECT_EQ(v[89], "0");
}

// Where the listing's rules are worded apart from the measures' own, both give the same values.
TEST(ListatoDebug, TheMeasuresFollowTheListingsOwnRules) {
    // The reversed vortex on all 64 parity patterns.
    for (unsigned s = 0; s < 64; ++s) {
        // Position p gets 2p or 2p + 1, so any mix of parities still gives an ascending column.
        Sei c{};
        std::array<int, 7> q{}, rovescio{};
        for (int p = 1; p <= 6; ++p) {
            const bool pari = (s >> (p - 1)) & 1u;
            c[static_cast<size_t>(p - 1)] = static_cast<uint8_t>(2 * p + (pari ? 0 : 1));
            q[static_cast<size_t>(p)] = pari ? 1 : 0;
        }
        for (int p = 1; p <= 6; ++p)
            rovescio[static_cast<size_t>(p)] = q[static_cast<size_t>(7 - p)];
        // The reversed walk counts positions from the right, so 7 less its position is the one
        // from the left. For six odd numbers both walks give {4, 5}, and rows 23 to 26 read 4, 5,
        // 3, 5.
        const auto diretto = VorticePiano(q), inverso = VorticePiano(rovescio);
        EXPECT_EQ(Righe(c, 23, 26), (std::vector<int>{diretto.first, diretto.second,
                                                      7 - inverso.first, inverso.second}))
            << s;
    }
    Casuale casuale(77);
    for (int prova = 0; prova < 3000; ++prova) {
        Sei c = ColonnaCasuale(casuale);
        if (prova % 3 == 0) // chains of bridges and runs of consecutive numbers
            for (size_t k = 1; k < 6; ++k)
                if (casuale.Intero(2) == 0 && c[k - 1] + 2 <= 49)
                    c[k] = static_cast<uint8_t>(std::min<int>(c[k - 1] + 1 + int(casuale.Intero(2)), 49));
        bool crescente = true;
        for (size_t k = 1; k < 6; ++k)
            crescente = crescente && c[k] > c[k - 1];
        // Moving a number may make it equal to or larger than the next: 3, 4, 5 can become 3, 5,
        // 5. Such columns break the ascending order the measures are checked on and are skipped.
        if (!crescente) continue;
        // The gap between position k and the one before it, counted from 1; 0 outside positions 2
        // to 6.
        auto g = [&](int k) { return k >= 2 && k <= 6 ? c[size_t(k - 1)] - c[size_t(k - 2)] : 0; };
        // Row 8: walk the gaps, a gap of 1 counts a pair and skips the next position.
        int coppie = 0;
        for (int k = 2; k <= 6; ++k)
            if (g(k) == 1) {
                ++coppie;
                // Together with the loop's own step this passes over the next gap, so 1 to 6 holds
                // three pairs, not five.
                ++k;
            }
        // Row 12: 5 less the gaps equal to some later gap.
        int ripetuti = 0;
        // What is left of 5 is the number of different gaps: 1 to 6 has five gaps of 1, four of
        // them repeated later, which gives 1.
        for (int k = 2; k <= 6; ++k) {
            bool dopo = false;
            for (int j = k + 1; j <= 6; ++j)
                dopo = dopo || g(j) == g(k);
            ripetuti += dopo ? 1 : 0;
        }
        // Row 14: the marker of the last counted bridge's upper number.
        int ponti = 0, marca = 99;
        // A number that closed one bridge cannot open the next: in 5, 7, 9, 11 the gap from 7 to 9
        // is passed over and two bridges count. The marker starts at 99, which no column holds.
        for (int k = 2; k <= 6; ++k)
            if (g(k) == 2 && c[size_t(k - 2)] != marca) {
                ++ponti;
                marca = c[size_t(k - 1)];
            }
        // Row 58: the condition's measure, the extreme distance over 5 rounded.
        const int media = static_cast<int>(std::lround((c[5] - c[0]) / 5.0));
        const auto v = Righe(c, 1, 90);
        EXPECT_EQ(v[7], coppie);
        EXPECT_EQ(v[11], 5 - ripetuti);
        EXPECT_EQ(v[13], ponti);
        EXPECT_EQ(v[57], media);
    }
}

TEST(ListatoDebug, TheTextFileAndThePrintedSheet) {
    const Sei c{7, 14, 22, 23, 35, 49};
    const auto valori = Valori(c);
    const auto linee = LineeListatoDebug(valori);
    ASSERT_EQ(linee.size(), 90u);
    // The name is padded to 35 characters and the value to 8, which makes 43 for each row.
    EXPECT_EQ(linee[54], "Distanza Estrema" + std::string(19, ' ') + "42" + std::string(6, ' '));

    test::CartellaTemporanea dir;
    ASSERT_TRUE(SalvaListatoDebug(dir / "l.txt", valori));
    const std::string testo = dir.Leggi("l.txt");
    size_t righe = 0;
    for (size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2) {
        // Counts bytes, with no allowance for letters of more than one byte such as the sheet
        // check below makes.
        EXPECT_EQ(b - a, 43u) << "line " << righe + 1;
        ++righe;
    }
    EXPECT_EQ(righe, 90u);
    // 43 characters and a two-byte line end for each row; an exact total leaves no room for
    // anything after the last one.
    EXPECT_EQ(testo.size(), 90u * 45);
    // A folder that does not exist: reported, nothing left behind.
    EXPECT_FALSE(SalvaListatoDebug(dir / "manca" / "l.txt", valori));
    EXPECT_FALSE(std::filesystem::exists(dir / "manca"));

    EXPECT_EQ(LineaNumeriDebug(c), "- 7 - 14 - 22 - 23 - 35 - 49 -");
    const auto foglio = LineeFoglioDebug(valori, c);
    // Five heading lines and 25 lines of three blocks side by side, holding rows 1 to 25, 26 to 50
    // and 51 to 75.
    ASSERT_EQ(foglio.size(), 30u);
    EXPECT_EQ(foglio[1], std::string(35, ' ') + "DEBUG");
    EXPECT_EQ(foglio[3], std::string(24, ' ') + "- 7 - 14 - 22 - 23 - 35 - 49 -");
    EXPECT_EQ(foglio[5].substr(0, 31), Campo("Segni Pari", 25) + Campo("2", 6));
    EXPECT_EQ(foglio[10].substr(31, 25), "Somma Unita+Decine Differ"); // row 31, cut
    // The third block starts at 62, and its last line is row 75.
    EXPECT_EQ(foglio.back().substr(62, 25), Campo("Distanza tra Numeri 1 2", 25));
    for (size_t i = 5; i < foglio.size(); ++i) {
        // 93 characters; a UTF-8 letter takes more than one byte.
        EXPECT_EQ(foglio[i].size(), 93u +
                                        std::count_if(foglio[i].begin(), foglio[i].end(),
                                                      [](char ch) { return (ch & 0xC0) == 0x80; }));
        // This is row 76, the first that has no place on the sheet; rows 76 to 90 appear only in
        // the text file.
        EXPECT_EQ(foglio[i].find("Distanza tra Numeri 1 3"), std::string::npos);
    }
}
