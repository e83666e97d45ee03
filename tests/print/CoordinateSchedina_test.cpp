// The built-in slip's coordinate file: the shipped one follows the layout of the program's own
// slip (tools/schedine/stampaver.py), and a damaged one is told apart.

#include "print/CoordinateSchedina.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

using namespace numelio;

namespace {

// The boxes of the program's own slip, top-left corners, written out plainly.
struct Box {
    int x, y;
};
Box NumeroColonna(int colonna, int n) {
    return {900 + 3700 * (colonna - 1) + 500 * ((n - 1) % 7), 2000 + 600 * ((n - 1) / 7)};
}
Box SuperStarColonna(int colonna) {
    return {900 + 3700 * (colonna - 1) + 1500, 6400};
}
Box NumeroSuperStar(int n) {
    return {900 + 500 * ((n - 1) % 10), 7600 + 600 * ((n - 1) / 10)};
}
Box Abbonamento(int j) {
    return {7000 + 600 * (j - 1), 7600};
}

TEST(CoordinateSchedina, TheShippedFilePlacesEveryBoxOfTheSlip) {
    TabellaCoordinate X{}, Y{};
    const auto e = CaricaCoordinateSchedina(
        std::filesystem::path(NUMELIO_SOURCE_DIR) / "data" / "vosk" / "stampaver.txt", 49, X, Y);
    ASSERT_TRUE(e) << e.messaggio;
    // The marking adds 100 x (1 + (n - 1) mod 15) across and takes 460 down.
    for (int c = 1; c <= 5; ++c)
        for (int n = 1; n <= 49; ++n) {
            EXPECT_EQ(X[c][n] + 100 * (1 + (n - 1) % 15), NumeroColonna(c, n).x) << c << " " << n;
            EXPECT_EQ(Y[c][n] - 460, NumeroColonna(c, n).y);
        }
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(X[c][0] + 1600, SuperStarColonna(c).x);
        EXPECT_EQ(Y[c][0] - 460, SuperStarColonna(c).y);
    }
    for (int n = 1; n <= 49; ++n) {
        EXPECT_EQ(X[6][n] + 100 * (1 + (n - 1) % 15), NumeroSuperStar(n).x);
        EXPECT_EQ(Y[6][n] - 460, NumeroSuperStar(n).y);
    }
    // Subscription code k marks box k - 1 at x + 300 + 100 k, on the y of box 1.
    for (int k = 2; k <= 9; ++k)
        EXPECT_EQ(X[7][k - 1] + 300 + 100 * k, Abbonamento(k - 1).x);
    EXPECT_EQ(Y[7][1] - 460, Abbonamento(1).y);
    // No two boxes of a column overlap (marks are at most 400 by 300).
    for (int n = 2; n <= 49; ++n) {
        const Box a = NumeroColonna(1, n - 1), b = NumeroColonna(1, n);
        EXPECT_TRUE(b.x - a.x >= 400 || b.y - a.y >= 300);
    }
}

TEST(CoordinateSchedina, AShortOrDamagedFileIsReportedAndKeepsWhatItRead) {
    test::CartellaTemporanea dir;
    std::string testo;
    for (int i = 0; i < 7; ++i)
        testo += " 0 \r\n";
    testo += " 11 \r\n 12 \r\n 13 \r\n";
    dir.Scrivi("corto.txt", testo);
    TabellaCoordinate X{}, Y{};
    EXPECT_FALSE(CaricaCoordinateSchedina(dir / "corto.txt", 49, X, Y));
    EXPECT_EQ(X[1][0], 11);
    EXPECT_EQ(Y[1][0], 12);
    EXPECT_EQ(X[1][1], 13);

    dir.Scrivi("guasto.txt", " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 40000 \r\n");
    EXPECT_FALSE(CaricaCoordinateSchedina(dir / "guasto.txt", 49, X, Y));
    EXPECT_FALSE(CaricaCoordinateSchedina(dir / "manca.txt", 49, X, Y));
    EXPECT_EQ(ValoriCoordinate(49), 707);
}

} // namespace
