/*
 * Checks the full count of a system's columns against a draw, and the result rows and bar heights
 * built from it. SpogliaSistema takes the columns partly from memory and partly from the working
 * file, tallies them by points, and groups them in slips of five. RigheVincite then turns the
 * outcome into text rows, one for each slip with at least two points, followed by the totals.
 * Further tests cover the row limit, a broken working file and an early stop, and the last one
 * compares the tallies with a plain loop on random systems.
 */
#include "analysis/SpoglioSistema.h"

#include "common/Casuale.h"
#include "common/MemoriaColonne.h"
#include "support/SistemaDiProva.h"

#include "support/MarcheDiProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace numelio;

namespace {

using Sei = std::array<int, 6>;

using test::Estratti;

using test::Sistema;

// The bonus 7 is marked in the draw but must never add a point.
const MarcheNumeri Estrazione = Estratti({1, 2, 3, 4, 5, 6}, 7);

// Columns with exactly p points against 1..6: p drawn numbers and 6 - p from 40 up.
Sei ConPunti(int p, int variante = 0) {
    // With p = 2 and variante = 0 this gives 1 2 40 41 42 43. The highest number it can produce is
    // 47, so the column stays on the board and in ascending order, and the bonus 7 never appears.
    Sei s{};
    for (int k = 0; k < p; ++k)
        s[static_cast<size_t>(k)] = k + 1;
    for (int k = p; k < 6; ++k)
        s[static_cast<size_t>(k)] = 40 + k - p + (variante % 3);
    return s;
}

} // namespace

// Slip 1 holds points 0, 1, 2, 1, 0 and slip 2 holds 1 and 3. A slip row puts its count of
// two-point columns in cell 2, of three-point columns in cell 3, and its own number in cell 7.
// Columns with one point show only in the totals.
TEST(SpogliaSistema, SevenColumnsGiveTwoSlipRowsAndTheTotals) {
    const std::vector<Sei> colonne = {ConPunti(0), ConPunti(1), ConPunti(2), ConPunti(1),
                                      ConPunti(0), ConPunti(1), ConPunti(3)};
    // The outcome must not depend on where the columns are kept: all in memory, four in memory and
    // the rest in the file, or all in the file.
    for (int64_t inMemoria : {int64_t{7}, int64_t{4}, int64_t{0}}) {
        Sistema s(colonne, inMemoria);
        ControlloLavoro lavoro;
        const EsitoSpoglio e = SpogliaSistema(s.colonne, Estrazione, lavoro);
        EXPECT_TRUE(e.errore.empty()) << e.errore;
        EXPECT_EQ(e.VinciteSpoglio, (std::array<int64_t, 7>{2, 3, 1, 1, 0, 0, 0}));
        const auto righe = RigheVincite(e, "prova");
        ASSERT_EQ(righe.size(), 3u);
        EXPECT_EQ(righe[0], (RigaTesti{"prova", "", "1", "", "", "", "", "1"}));
        EXPECT_EQ(righe[1], (RigaTesti{"prova", "", "", "1", "", "", "", "2"}));
        EXPECT_EQ(righe[2], (RigaTesti{"Vincite", "3", "1", "1", "0", "0", "0", "0"}));
    }
}

TEST(SpogliaSistema, SlipsWithoutTwoPointsWriteNoRowButCount) {
    // Slip 1 has at best one point, slip 2 two: its row is numbered 2.
    std::vector<Sei> colonne(5, ConPunti(1));
    colonne.push_back(ConPunti(2));
    Sistema s(colonne, 6);
    ControlloLavoro lavoro;
    const auto righe = RigheVincite(SpogliaSistema(s.colonne, Estrazione, lavoro), "x");
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0][7], "2");
}

// Five drawn numbers and the bonus stay in the class of five points, with no class of their own.
TEST(SpogliaSistema, TheBonusScoresNothing) {
    Sistema s({{1, 2, 3, 4, 5, 7}}, 1);
    ControlloLavoro lavoro;
    EXPECT_EQ(SpogliaSistema(s.colonne, Estrazione, lavoro).VinciteSpoglio[5], 1);
}

TEST(SpogliaSistema, NoColumnsGiveOnlyTheTotals) {
    Sistema s({}, 0);
    ControlloLavoro lavoro;
    const EsitoSpoglio e = SpogliaSistema(s.colonne, Estrazione, lavoro);
    const auto righe = RigheVincite(e, "x");
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0], (RigaTesti{"Vincite", "0", "0", "0", "0", "0", "0", "0"}));
    // A total of 0 must give flat bars rather than a division by zero.
    EXPECT_EQ(AltezzeBarre(e.VinciteSpoglio, 0), (std::array<int, 7>{}));
}

TEST(SpogliaSistema, MoreWinningSlipsThanRows) {
    // 10,003 slips of five columns, each with a two-point column.
    std::vector<Sei> colonne;
    // One two-point column in each slip makes every slip a winning one, which takes the rows past
    // their limit.
    for (int i = 0; i < 10003; ++i) {
        colonne.push_back(ConPunti(2));
        for (int k = 0; k < 4; ++k)
            colonne.push_back(ConPunti(0, k));
    }
    Sistema s(colonne, static_cast<int64_t>(colonne.size()));
    ControlloLavoro lavoro;
    const EsitoSpoglio e = SpogliaSistema(s.colonne, Estrazione, lavoro);
    EXPECT_TRUE(e.troppe);
    // The tally goes on after the rows run out, so the total is 10,003 and not the number of rows
    // shown.
    EXPECT_EQ(e.VinciteSpoglio[2], 10003);
    const auto righe = RigheVincite(e, "x");
    ASSERT_EQ(righe.size(), 10002u); // rows 1 to 10,001 and the totals row 10,002
    // Index 10000 is row 10,001: the warning takes the place of that slip's row, and no later slip
    // gets one.
    EXPECT_EQ(righe[10000], (RigaTesti{"x", "Troppe", "vincite", "fine...!", "avanzamento", "", "",
                                       "10001"}));
    EXPECT_EQ(righe[10001][0], "Vincite");
    EXPECT_EQ(righe[10001][2], "10003");
}

TEST(SpogliaSistema, AShortOrDamagedWorkingFileIsNamedWithItsLine) {
    {
        Sistema s({ConPunti(1), ConPunti(2), ConPunti(3)}, 1);
        s.colonne.totali = 5; // two columns more than the file holds
        ControlloLavoro lavoro;
        const EsitoSpoglio e = SpogliaSistema(s.colonne, Estrazione, lavoro);
        EXPECT_EQ(e.contate, 3);
        EXPECT_NE(e.errore.find("zuv.zuv"), std::string::npos) << e.errore;
        EXPECT_NE(e.errore.find("riga 3"), std::string::npos) << e.errore;
    }
    {
        Sistema s({ConPunti(1), ConPunti(2)}, 0);
        s.dir.Scrivi("zuv.zuv", " 1  2  3  4  5  6 \r\n 1  2  3  4  5  50 \r\n");
        ControlloLavoro lavoro;
        const EsitoSpoglio e = SpogliaSistema(s.colonne, Estrazione, lavoro);
        EXPECT_EQ(e.contate, 1);
        EXPECT_NE(e.errore.find("Riga 2"), std::string::npos) << e.errore;
    }
    {
        Sistema s({ConPunti(1)}, 0);
        // With nothing in memory the only column has to come from the file, so its absence must be
        // reported.
        std::filesystem::remove(s.dir / "zuv.zuv");
        ControlloLavoro lavoro;
        EXPECT_FALSE(SpogliaSistema(s.colonne, Estrazione, lavoro).errore.empty());
    }
}

TEST(SpogliaSistema, AStopEndsAfterTheCurrentColumn) {
    std::vector<Sei> colonne(12, ConPunti(2));
    Sistema s(colonne, 12);
    ControlloLavoro lavoro;
    // The stop is requested before the count begins, yet one column is still counted and its
    // unfinished slip still gets a row.
    lavoro.Ferma();
    const EsitoSpoglio e = SpogliaSistema(s.colonne, Estrazione, lavoro);
    EXPECT_TRUE(e.fermato);
    EXPECT_EQ(e.contate, 1);
    const auto righe = RigheVincite(e, "x");
    ASSERT_EQ(righe.size(), 2u); // the partial slip and the totals of one column
    EXPECT_EQ(righe[0][2], "1");
    EXPECT_EQ(righe[1][2], "1");
}

TEST(SpogliaSistema, BarHeights) {
    struct Caso {
        std::array<int64_t, 7> vincite;
        int64_t totali;
        std::array<int, 7> altezze;
    };
    // In the last case 85 of 10,000 gives 29.665, drawn as 30, while 10 gives 3.49 and no bar. In
    // proportion, a single five or six would vanish as well, hence their fixed heights.
    const std::vector<Caso> casi = {
        // 3490 x 1 / 2 = 1745; 3490 / 4 = 872.5, a half, to the even 872.
        {{1, 1, 0, 0, 0, 0, 0}, 2, {1745, 1745, 0, 0, 0, 0, 0}},
        {{2, 1, 1, 0, 0, 0, 0}, 4, {1745, 872, 872, 0, 0, 0, 0}},
        // A share below about 0.86 % shows no bar; 5 and 6 points have their fixed bars.
        {{9000, 900, 85, 10, 3, 1, 1}, 10000, {3141, 314, 30, 0, 0, 2090, 2790}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(AltezzeBarre(c.vincite, c.totali), c.altezze);
}

TEST(SpogliaSistema, CountsEqualAPlainLoopOnRandomSystems) {
    // The fixed seed makes every run use the same systems, so a failure can be repeated.
    Casuale casuale(2024);
    for (int prova = 0; prova < 30; ++prova) {
        const int quante = static_cast<int>(casuale.Intero(300));
        std::vector<Sei> colonne;
        for (int i = 0; i < quante; ++i) {
            std::vector<int> tutti(49);
            for (int n = 0; n < 49; ++n)
                tutti[static_cast<size_t>(n)] = n + 1;
            // A partial shuffle: place k swaps with a place from k to 48, so the first six numbers
            // are distinct. They are sorted afterwards.
            for (int k = 0; k < 6; ++k)
                std::swap(tutti[static_cast<size_t>(k)],
                          tutti[static_cast<size_t>(k) + casuale.Intero(49 - static_cast<uint64_t>(k))]);
            Sei s{};
            std::copy(tutti.begin(), tutti.begin() + 6, s.begin());
            std::sort(s.begin(), s.end());
            colonne.push_back(s);
        }
        std::vector<int> estratti;
        // A number already drawn is rejected and drawn again, since a duplicate would leave fewer
        // than six marks.
        while (estratti.size() < 6) {
            const int n = static_cast<int>(casuale.Intero(49)) + 1;
            if (std::find(estratti.begin(), estratti.end(), n) == estratti.end())
                estratti.push_back(n);
        }
        const MarcheNumeri marche = Estratti(estratti);
        std::array<int64_t, 7> attese{};
        // Compares every number with every drawn one, without the marks, so that the expected
        // tallies do not rest on the code being tested.
        for (const Sei& s : colonne) {
            int p = 0;
            for (int n : s)
                for (int x : estratti)
                    p += n == x ? 1 : 0;
            ++attese[static_cast<size_t>(p)];
        }
        // The added 1 lets the share in memory run from none to all of the columns, both ends
        // included.
        Sistema s(colonne, static_cast<int64_t>(casuale.Intero(static_cast<uint64_t>(quante) + 1)));
        ControlloLavoro lavoro;
        const EsitoSpoglio e = SpogliaSistema(s.colonne, marche, lavoro);
        EXPECT_EQ(e.VinciteSpoglio, attese);
        EXPECT_TRUE(e.errore.empty());
    }
}
