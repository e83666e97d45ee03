/*
 * Checks how the marks of a 49-number board are read from a file, written back, edited by clicks
 * and drawn from a forecast. The tests share one array layout: cell n is 0, 1 for a drawn number
 * or 2 for the bonus, and entry 0 repeats the bonus number. File tests write text into a temporary
 * folder and hand it to the readers; board and forecast tests fill the array directly. Segnati
 * then turns the array into an ascending list that is compared with the expected one.
 */
#include "analysis/MarcheColonna.h"

#include "common/Casuale.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace numelio;

namespace {

// A marks file of 49 lines, line n holding valori[n - 1] (0 where not given).
std::string FileMarche(const std::vector<std::string>& valori) {
    // A line not given is five bytes long: space, digit, space, CR, LF. Values bring their own
    // spaces and are not checked, so malformed lines can be built too.
    std::string s;
    for (size_t n = 0; n < 49; ++n)
        s += (n < valori.size() ? valori[n] : std::string(" 0 ")) + "\r\n";
    return s;
}

// Starts at 1 because entry 0 holds the bonus number and not a mark: with marca 1, a bonus on
// number 1 would otherwise be listed as number 0. The expected lists must be ascending as well.
std::vector<int> Segnati(const MarcheNumeri& m, int marca = 1) {
    std::vector<int> v;
    for (int n = 1; n <= 49; ++n)
        if (m[static_cast<size_t>(n)] == marca) v.push_back(n);
    return v;
}

} // namespace

TEST(MarcheVincente, TheReaderKeepsWhatTheBoardCanHold) {
    struct Caso {
        const char* cosa;
        std::vector<std::string> righe;
        std::vector<int> estratti;
        int bonus; // entry 0
    };
    const std::vector<Caso> casi = {
        {"a plain column with its bonus", {" 1 ", " 1 ", " 0 ", " 1 ", " 1 ", " 1 ", " 2 ", " 1 "},
         {1, 2, 4, 5, 6, 8}, 7},
        {"7, -1 and 50 are no marks", {" 7 ", "-1 ", " 50 ", " 1 "}, {4}, 0},
        {"a seventh 1 is dropped", {" 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 "},
         {1, 2, 3, 4, 5, 6}, 0},
        {"a second bonus is dropped", {" 2 ", " 2 ", " 1 "}, {3}, 1},
        {"a value with decimals is no mark", {" 1.5 ", " 1 "}, {2}, 0},
    };
    for (const Caso& c : casi) {
        test::CartellaTemporanea dir;
        dir.Scrivi("m.txt", FileMarche(c.righe));
        // Must start zeroed for each case, since the reader keeps marks already in memory, as the
        // next test shows.
        MarcheNumeri m{};
        LeggiMarcheVincente(dir / "m.txt", 49, m);
        EXPECT_EQ(Segnati(m), c.estratti) << c.cosa;
        EXPECT_EQ(m[0], c.bonus) << c.cosa;
        EXPECT_LE(ContaMarche(m, 49, 2), 1) << c.cosa;
    }
}

// Even without a file the marks in memory are put in order: the 2 in cell 20 sets entry 0 to 20,
// and the 9 in cell 30, which is no mark, becomes 0.
TEST(MarcheVincente, AMissingOrShortFileKeepsTheMarksInMemory) {
    test::CartellaTemporanea dir;
    MarcheNumeri m{};
    m[10] = 1;
    m[20] = 2;
    m[30] = 9;
    LeggiMarcheVincente(dir / "manca.txt", 49, m);
    EXPECT_EQ(Segnati(m), std::vector<int>{10});
    EXPECT_EQ(m[0], 20);
    EXPECT_EQ(m[30], 0);

    dir.Scrivi("corto.txt", " 1 \r\n 0 \r\n");
    LeggiMarcheVincente(dir / "corto.txt", 49, m);
    EXPECT_EQ(Segnati(m), (std::vector<int>{1, 10}));
}

TEST(MarcheVincente, WrittenWholeAndReadBack) {
    test::CartellaTemporanea dir;
    MarcheNumeri m{};
    for (int n : {3, 7, 12, 25, 38, 41})
        m[static_cast<size_t>(n)] = 1;
    m[44] = 2;
    m[0] = 44;
    ASSERT_TRUE(ScriviMarche(dir / "m.txt", 49, m));
    const std::string testo = dir.Leggi("m.txt");
    EXPECT_EQ(testo.substr(0, 15), " 0 \r\n 0 \r\n 1 \r\n");
    EXPECT_EQ(testo.size(), 49u * 5);
    MarcheNumeri letto{};
    LeggiMarcheVincente(dir / "m.txt", 49, letto);
    EXPECT_EQ(letto, m);
    // A folder that does not exist: the failure is reported, nothing is left behind.
    EXPECT_FALSE(ScriviMarche(dir / "manca" / "m.txt", 49, m));
}

TEST(MarcheDebug, OnlyASixthOneAtMostMarks) {
    test::CartellaTemporanea dir;
    dir.Scrivi("d.txt",
               FileMarche({" 1 ", " 2 ", " 1 ", " 7 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", "x"}));
    EXPECT_EQ(Segnati(LeggiMarcheDebug(dir / "d.txt", 49)),
              (std::vector<int>{1, 3, 5, 6, 7, 8}));
    EXPECT_TRUE(Segnati(LeggiMarcheDebug(dir / "manca.txt", 49)).empty());
}

TEST(MarcheVincente, BoardEdits) {
    struct Caso {
        const char* cosa;
        std::vector<int> estratti;
        int bonus;
        int numero;
        ModoMarca modo;
        std::vector<int> atteso;
        int bonusAtteso;
    };
    const std::vector<Caso> casi = {
        {"a seventh click changes nothing", {1, 2, 3, 4, 5, 6}, 0, 9, ModoMarca::Alterna,
         {1, 2, 3, 4, 5, 6}, 0},
        {"a click unmarks a drawn number", {1, 2, 3, 4, 5, 6}, 0, 3, ModoMarca::Alterna,
         {1, 2, 4, 5, 6}, 0},
        {"a click on the bonus with fewer than six drawn makes it drawn", {1, 2}, 9, 9,
         ModoMarca::Alterna, {1, 2, 9}, 0},
        {"a click on the bonus with six drawn clears it", {1, 2, 3, 4, 5, 6}, 9, 9,
         ModoMarca::Alterna, {1, 2, 3, 4, 5, 6}, 0},
        {"S keeps a drawn number drawn", {1, 2}, 0, 2, ModoMarca::Segna, {1, 2}, 0},
        {"S with six drawn does nothing", {1, 2, 3, 4, 5, 6}, 0, 8, ModoMarca::Segna,
         {1, 2, 3, 4, 5, 6}, 0},
        {"S on the bonus makes it drawn, entry 0 stays", {1}, 9, 9, ModoMarca::Segna, {1, 9}, 9},
        {"C unmarks", {1, 2}, 0, 2, ModoMarca::Togli, {1}, 0},
        {"C on a free number does nothing", {1}, 0, 5, ModoMarca::Togli, {1}, 0},
    };
    for (const Caso& c : casi) {
        MarcheNumeri m{};
        for (int n : c.estratti)
            m[static_cast<size_t>(n)] = 1;
        // A bonus lives in two places, the 2 in its cell and its number in entry 0, and both must
        // be set for a valid starting board.
        if (c.bonus) {
            m[static_cast<size_t>(c.bonus)] = 2;
            m[0] = c.bonus;
        }
        SegnaNumeroSpoglio(m, 49, c.numero, c.modo);
        EXPECT_EQ(Segnati(m), c.atteso) << c.cosa;
        EXPECT_EQ(m[0], c.bonusAtteso) << c.cosa;
    }
}

TEST(MarcheDebug, BoardEdits) {
    struct Caso {
        const char* cosa;
        std::vector<int> segnati;
        int numero;
        ModoMarca modo;
        std::vector<int> atteso;
    };
    const std::vector<Caso> casi = {
        {"a seventh click changes nothing", {1, 2, 3, 4, 5, 6}, 9, ModoMarca::Alterna,
         {1, 2, 3, 4, 5, 6}},
        {"a click unmarks", {1, 2, 3, 4, 5, 6}, 2, ModoMarca::Alterna, {1, 3, 4, 5, 6}},
        {"S on one of six does nothing", {1, 2, 3, 4, 5, 6}, 2, ModoMarca::Segna,
         {1, 2, 3, 4, 5, 6}},
        {"S on a marked number with fewer than six keeps it", {1, 2}, 2, ModoMarca::Segna, {1, 2}},
        {"C unmarks marked or not", {1, 2}, 1, ModoMarca::Togli, {2}},
    };
    for (const Caso& c : casi) {
        MarcheNumeri m{};
        for (int n : c.segnati)
            m[static_cast<size_t>(n)] = 1;
        SegnaNumeroDebug(m, 49, c.numero, c.modo);
        EXPECT_EQ(Segnati(m), c.atteso) << c.cosa;
    }
}

TEST(MarcheVincente, NumbersFromTheForecast) {
    struct Caso {
        const char* cosa;
        std::vector<int> pronostico;
        std::vector<int> fissi;
        int numeriSpoglio;
        bool conFisse;
        int estratti;
        bool bonus;
    };
    const std::vector<Caso> casi = {
        {"four numbers: all four, no bonus", {5, 9, 17, 33}, {}, 6, false, 4, false},
        {"ten numbers, six picks: six and a bonus", {1, 4, 9, 12, 18, 23, 30, 36, 41, 47}, {}, 6,
         false, 6, true},
        {"ten numbers, four picks: four, no bonus", {1, 4, 9, 12, 18, 23, 30, 36, 41, 47}, {}, 4,
         false, 4, false},
        {"two fixed numbers are among the six", {1, 4, 9, 12, 18, 23, 30, 36, 41, 47}, {4, 30}, 6,
         true, 6, true},
        {"seven numbers and five picks: five and a bonus", {2, 3, 5, 7, 11, 13, 17}, {}, 5, false,
         5, true},
    };
    // The draw is random, so twenty seeds are tried and only what must hold for each of them is
    // checked: how many, from where, and whether there is a bonus.
    for (const Caso& c : casi)
        for (int seme = 1; seme <= 20; ++seme) {
            std::array<int32_t, 91> pronostico{};
            for (int n : c.pronostico)
                pronostico[static_cast<size_t>(n)] = 1;
            // Runs after the loop above because the fixed numbers are also in the forecast list: 4
            // and 30 first get 1, then 2.
            for (int n : c.fissi)
                pronostico[static_cast<size_t>(n)] = 2;
            MarcheNumeri m{};
            // 48 is in none of the forecasts, so a mark left over would spoil both the count and
            // the membership check.
            m[48] = 1; // cleared first
            Casuale casuale(seme);
            EXPECT_EQ(NumeriDalPronostico(m, pronostico, 49, c.numeriSpoglio, c.conFisse, casuale),
                      c.estratti)
                << c.cosa;
            const std::vector<int> estratti = Segnati(m);
            EXPECT_EQ(static_cast<int>(estratti.size()), c.estratti) << c.cosa;
            const std::set<int> ammessi(c.pronostico.begin(), c.pronostico.end());
            for (int n : estratti)
                EXPECT_TRUE(ammessi.count(n)) << c.cosa << " " << n;
            // A fixed number has to be drawn whatever the seed; ending up as the bonus would leave
            // 2 in its cell and fail here.
            for (int n : c.fissi)
                EXPECT_EQ(m[static_cast<size_t>(n)], 1) << c.cosa;
            EXPECT_EQ(m[0] != 0, c.bonus) << c.cosa;
            if (m[0] != 0) {
                EXPECT_EQ(m[static_cast<size_t>(m[0])], 2) << c.cosa;
                EXPECT_TRUE(ammessi.count(m[0])) << c.cosa;
            }
        }
}
