// The tables of the number statistics: the measures of the 49 numbers on the examples that
// define them, the cycles, the bonus columns over real archive lines, the labels of pairs and
// triples, the delay table of the last 300 draws; and, against references written out plainly
// as per-item scans of the draws, the one-pass pairs and triples on random archives and the
// numbers and pairs of a whole shipped archive.

#include "archive/FileArchivio.h"
#include "statistics/StatisticheNumeri.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace numelio {
namespace {

// Builds a draw from its own copy of the numbers, put in ascending order whatever order the caller
// gave. The defaults describe a draw without extras: a bonus of 0 and a superzahl of -1. The two
// differ because 0 is a real Superzahl and still counts as a draw that has one.
Estrazione Draw(std::array<int32_t, 6> numeri, int32_t bonus = 0, int32_t superzahl = -1) {
    std::sort(numeri.begin(), numeri.end());
    Estrazione e;
    e.numeri = numeri;
    e.bonus = bonus;
    e.superzahl = superzahl;
    return e;
}

// N draws, oldest first; number 1 is drawn on the given lines (from 1), never elsewhere.
std::vector<Estrazione> UnoSulleRighe(int N, const std::set<int>& righe) {
    std::vector<Estrazione> d;
    // Lines count from 1, so line k ends up at d[k - 1] and the newest draw is last. The filler
    // draws share no number with the draws of 1, so 20 to 24 are absent wherever 1 is.
    for (int k = 1; k <= N; ++k)
        d.push_back(righe.count(k) ? Draw({1, 20, 21, 22, 23, 24})
                                   : Draw({10, 11, 12, 13, 14, 15}));
    return d;
}

// Expects every line of the fixture to be accepted, since a lost line would shift the delays
// worked out by hand. The checks are EXPECT because a fatal ASSERT can stand only in a function
// that returns void; the callers check the size themselves.
std::vector<Estrazione> Leggi(const std::string& fixture) {
    const ArchivioLetto a = LeggiArchivio(std::string(NUMELIO_TEST_FIXTURES) + "/" + fixture);
    EXPECT_TRUE(a.aperto) << fixture;
    EXPECT_TRUE(a.scartate.empty()) << fixture;
    return a.estrazioni;
}

TEST(StatisticheNumeri, TwoDecimalsHalfToEven) {
    // The raw value counts ten-thousandths, so 333333 is 33.3333. An exact half goes to the even
    // digit: 21250 is 2.125 and gives 2,12, while 21350 is 2.135 and gives 2,14. Past the half it
    // rounds up: 10051, or 1.0051, gives 1,01.
    const std::pair<int64_t, const char*> casi[] = {
        {0, "0,00"},           {333333, "33,33"}, {21250, "2,12"}, {21350, "2,14"},
        {19950, "2,00"},       {19850, "1,98"},   {50, "0,00"},    {150, "0,02"},
        {23900000, "2390,00"}, {9960, "1,00"},    {9949, "0,99"},  {10051, "1,01"},
    };
    for (const auto& [grezzo, testo] : casi)
        EXPECT_EQ(TestoDueDecimali(Currency::DaGrezzo(grezzo)), testo) << grezzo;
}

TEST(StatisticheNumeri, MeasuresOfTheNumbers) {
    struct Caso {
        const char* nome;
        int N;
        std::set<int> righe;
        const char *usciti, *frequenza, *ritardo, *ritardoMax, *ciclo;
        // The colour follows the cycle: Normale below 1,00, Arancio from 1,00 and Rosso from 2,00.
        // A number never drawn has a cycle of 0,00 and so stays Normale, however long its delay.
        ColoreCiclo colore;
    };
    const Caso casi[] = {
        {"never drawn", 20, {}, " 0", "0,00", " 20", " 0", "0,00", ColoreCiclo::Normale},
        {"newest only", 20, {20}, " 1", "20,00", " 0", " 19", "0,00", ColoreCiclo::Normale},
        {"oldest only", 20, {1}, " 1", "20,00", " 19", " 0", "0,95", ColoreCiclo::Normale},
        {"lines 3 and 10", 20, {3, 10}, " 2", "10,00", " 10", " 6", "1,00", ColoreCiclo::Arancio},
        {"lines 5 and 6", 20, {5, 6}, " 2", "10,00", " 14", " 4", "1,40", ColoreCiclo::Arancio},
        {"line 2 only", 20, {2}, " 1", "20,00", " 18", " 1", "0,90", ColoreCiclo::Normale},
        {"N 30, lines 1 and 2",
         30,
         {1, 2},
         " 2",
         "15,00",
         " 28",
         " 0",
         "1,87",
         ColoreCiclo::Arancio},
        {"N 30, line 1", 30, {1}, " 1", "30,00", " 29", " 0", "0,97", ColoreCiclo::Normale},
        {"N 5, lines 1 and 2", 5, {1, 2}, " 2", "2,50", " 3", " 0", "1,20", ColoreCiclo::Arancio},
        {"N 100, lines 1 to 3",
         100,
         {1, 2, 3},
         " 3",
         "33,33",
         " 97",
         " 0",
         "2,91",
         ColoreCiclo::Rosso},
        {"N 100, lines 1 and 2",
         100,
         {1, 2},
         " 2",
         "50,00",
         " 98",
         " 0",
         "1,96",
         ColoreCiclo::Arancio},
        // The bands, on the value as shown.
        {"shown 2.00", 30, {1, 2, 10}, " 3", "10,00", " 20", " 7", "2,00", ColoreCiclo::Rosso},
        {"shown 1.99",
         300,
         {1, 2, 101},
         " 3",
         "100,00",
         " 199",
         " 98",
         "1,99",
         ColoreCiclo::Arancio},
        {"shown 0.99", 100, {1}, " 1", "100,00", " 99", " 0", "0,99", ColoreCiclo::Normale},
        {"no draws", 0, {}, " 0", "0,00", " 0", " 0", "0,00", ColoreCiclo::Normale},
    };
    for (const Caso& c : casi) {
        const auto d = UnoSulleRighe(c.N, c.righe);
        const TabellaStatistica t = CalcolaFrequenze(d, c.N, 49);
        ASSERT_EQ(t.righe.size(), 49u) << c.nome;
        const RigaStatisticaNumeri& r = t.righe[0];
        EXPECT_EQ(r.celle, (std::vector<std::string>{" 1", c.usciti, c.frequenza, c.ritardo,
                                                     c.ritardoMax, c.ciclo}))
            << c.nome;
        EXPECT_EQ(r.ciclo, c.colore) << c.nome;
    }
    const auto d = UnoSulleRighe(20, {3});
    const TabellaStatistica t = CalcolaFrequenze(d, 20, 49);
    EXPECT_EQ(t.intestazioni, (std::vector<std::string>{"Val", "Usciti", "Frequenza", "Ritardo",
                                                        "Rit.Max", "Ciclo"}));
    EXPECT_EQ(t.colonnaCiclo, 5);
    EXPECT_EQ(t.righe[48].celle[0], " 49");
    // The sort keys are the values shown.
    const double chiavi[] = {1, 1, 20, 17, 2, 0.85};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(t.righe[0].chiavi[i], chiavi[i]) << i;
}

TEST(StatisticheNumeri, OnlyTheDrawsInPlayCount) {
    // A list longer than the draws in play: the newer draws are not read.
    const auto d = UnoSulleRighe(30, {3, 10, 25});
    EXPECT_EQ(CalcolaFrequenze(d, 20, 49).righe[0].celle,
              (std::vector<std::string>{" 1", " 2", "10,00", " 10", " 6", "1,00"}));
}

// The cycles: rows are listed newest first (row 1 the newest draw), as the cycles count them.
std::vector<Estrazione> NumeroNelleRighe(int quante, const std::set<int>& righeDallaNuova) {
    std::set<int> righe;
    for (int r : righeDallaNuova)
        righe.insert(quante + 1 - r);
    return UnoSulleRighe(quante, righe);
}

// Each appearance ends a cycle: drawn in all 5 draws with a length of 3, the number has 5 cycles
// in which it came out, not 1. Missing draws make a cycle without it when L of them add up, but
// the oldest draw does not complete one: never drawn in 6 draws with L 2 gives 2 such cycles, and
// in 4 draws with L 4 gives 0.
TEST(StatisticheNumeri, HotAndColdCycles) {
    struct Caso {
        const char* nome;
        int L, quante;
        std::set<int> righe;
        std::vector<std::string> caldi, freddi;
    };
    const Caso casi[] = {
        {"L 2, draws 3 and 4 of 8", 2, 8, {3, 4}, {"1", "2", "2", "2"}, {"0", "2", "2", "2"}},
        {"L 2, draw 1 of 6", 2, 6, {1}, {"0", "1", "1", "2"}, {"2", "2", "1", "2"}},
        {"L 2, never in 6", 2, 6, {}, {"0", "0", "0", "2"}, {"2", "2", "0", "2"}},
        {"L 1, draw 2 of 4", 1, 4, {2}, {"0", "1", "1", "2"}, {"2", "2", "1", "2"}},
        {"L 3, every draw of 5", 3, 5, {1, 2, 3, 4, 5}, {"4", "5", "5", "0"}, {"0", "0", "5", "0"}},
        {"L equal to the draws, never", 4, 4, {}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
    };
    for (const Caso& c : casi) {
        const auto d = NumeroNelleRighe(c.quante, c.righe);
        // Both views run on the same draws. Their last two cells agree in each case; only the two
        // columns of consecutive cycles depend on the view.
        for (bool freddi : {false, true}) {
            const TabellaStatistica t = CalcolaCicli(d, c.quante, c.L, freddi);
            ASSERT_EQ(t.righe.size(), 49u);
            const auto& r = t.righe[0].celle;
            EXPECT_EQ(std::vector<std::string>(r.begin() + 1, r.end()), freddi ? c.freddi : c.caldi)
                << c.nome << (freddi ? " cold" : " hot");
            EXPECT_EQ(r[0], " 1");
        }
    }
    const TabellaStatistica t = CalcolaCicli(NumeroNelleRighe(4, {}), 4, 2, false);
    EXPECT_EQ(t.intestazioni,
              (std::vector<std::string>{"Val", "Cicli Consecutivi", "Cicli Consecutivi Max",
                                        "Cicli Usciti", "Cicli non Usciti"}));
    EXPECT_EQ(t.colonnaCiclo, -1);
}

// The length in use is the smaller of the one asked for and the draws in play: 8 over 5 draws
// becomes 5, and 3 stays 3. The count decides and not the size of the list, so the same five draws
// with 2 in play give 2.
TEST(StatisticheNumeri, CycleLengthAboveTheDraws) {
    const auto cinque = NumeroNelleRighe(5, {2});
    EXPECT_EQ(LunghezzaCicloInUso(8, cinque, 5), 5);
    EXPECT_EQ(LunghezzaCicloInUso(5, cinque, 5), 5);
    EXPECT_EQ(LunghezzaCicloInUso(3, cinque, 5), 3);
    // Only the draws in play count; none at all leaves the length alone.
    EXPECT_EQ(LunghezzaCicloInUso(8, cinque, 2), 2);
    EXPECT_EQ(LunghezzaCicloInUso(8, {}, 0), 8);
}

TEST(StatisticheNumeri, CyclesHoldTheNewest11999Draws) {
    // 12,500 draws: number 2 only on the oldest 501, number 3 only on the 502nd line.
    std::vector<Estrazione> d;
    for (int k = 1; k <= 12500; ++k)
        d.push_back(k <= 501   ? Draw({2, 20, 21, 22, 23, 24})
                    : k == 502 ? Draw({3, 20, 21, 22, 23, 24})
                               : Draw({10, 11, 12, 13, 14, 15}));
    const TabellaStatistica t = CalcolaCicli(d, 12500, 8, false);
    EXPECT_EQ(t.righe[1].celle[3], "0");
    EXPECT_EQ(t.righe[2].celle[3], "1");
    // The held draws give 11,998 / 8 full cycles without number 3 before its own.
    EXPECT_EQ(t.righe[2].celle[4], std::to_string(11998 / 8));
}

// The measures here come from the bonus of each draw, not from its six numbers. Number 34 came
// twice in 12 lines: 12 / 2 = 6,00, the last time 8 draws ago, so the cycle is 8 / 6 = 1,33 and
// orange. Number 13 came on the first line only: 11 / 12 = 0,92. Number 1 never came, so its delay
// is all 12 draws.
TEST(StatisticheNumeri, BonusNumberOfRealDraws) {
    const auto d = Leggi("statistics/canada-inizio.cna");
    ASSERT_EQ(d.size(), 12u);
    const TabellaStatistica t = CalcolaZusatzzahl(d, 12, 49);
    ASSERT_EQ(t.righe.size(), 49u);
    using V = std::vector<std::string>;
    EXPECT_EQ(t.righe[33].celle, (V{" 34", " 2", "6,00", " 8", " 2", "1,33"}));
    EXPECT_EQ(t.righe[33].ciclo, ColoreCiclo::Arancio);
    EXPECT_EQ(t.righe[32].celle, (V{" 33", " 2", "6,00", " 3", " 5", "0,50"}));
    EXPECT_EQ(t.righe[8].celle, (V{" 9", " 2", "6,00", " 0", " 9", "0,00"}));
    EXPECT_EQ(t.righe[12].celle, (V{" 13", " 1", "12,00", " 11", " 0", "0,92"}));
    EXPECT_EQ(t.righe[0].celle, (V{" 1", " 0", "0,00", " 12", " 0", "0,00"}));
}

TEST(StatisticheNumeri, SuperzahlFromItsFirstDraw) {
    // Seven draws without a Superzahl, then 07, 04, 09, 01, 00, 06.
    const auto d = Leggi("statistics/germania-superzahl.cna");
    ASSERT_EQ(d.size(), 13u);
    using V = std::vector<std::string>;
    // Counting starts at the first draw with a Superzahl, so 6 of the 13 draws count. For 7, on
    // the first of them, the delay is 5 and the cycle 5 / 6 = 0,83; for 4, on the second, 4 / 6 =
    // 0,67. The draw with 00 still adds to the delays of the others, and 2, never drawn, waits 6
    // draws and not 13.
    const TabellaStatistica s = CalcolaSuperzahl(d, 13, 49);
    EXPECT_EQ(s.righe[6].celle, (V{" 7", " 1", "6,00", " 5", " 0", "0,83"}));
    EXPECT_EQ(s.righe[5].celle, (V{" 6", " 1", "6,00", " 0", " 5", "0,00"}));
    EXPECT_EQ(s.righe[3].celle, (V{" 4", " 1", "6,00", " 4", " 1", "0,67"}));
    EXPECT_EQ(s.righe[1].celle, (V{" 2", " 0", "0,00", " 6", " 0", "0,00"}));
    // The archive has no Zusatzzahl: every value is absent from all 13 draws.
    const TabellaStatistica z = CalcolaZusatzzahl(d, 13, 49);
    for (const RigaStatisticaNumeri& r : z.righe) {
        EXPECT_EQ(r.celle[1], " 0");
        EXPECT_EQ(r.celle[3], " 13");
    }
}

TEST(StatisticheNumeri, SuperzahlCountsFromLine1000Of3000) {
    std::vector<Estrazione> d;
    for (int k = 1; k <= 3000; ++k)
        d.push_back(Draw({10, 11, 12, 13, 14, 15}, k == 2000 ? 9 : 0,
                         k < 1000    ? -1
                         : k == 1000 ? 5
                         : k == 3000 ? 7
                                     : 0));
    using V = std::vector<std::string>;
    const TabellaStatistica s = CalcolaSuperzahl(d, 3000, 49);
    EXPECT_EQ(s.righe[4].celle, (V{" 5", " 1", "2001,00", " 2000", " 0", "1,00"}));
    EXPECT_EQ(s.righe[6].celle, (V{" 7", " 1", "2001,00", " 0", " 2000", "0,00"}));
    EXPECT_EQ(s.righe[8].celle[3], " 2001");
    const TabellaStatistica z = CalcolaZusatzzahl(d, 3000, 49);
    EXPECT_EQ(z.righe[8].celle, (V{" 9", " 1", "3000,00", " 1000", " 1999", "0,33"}));
    EXPECT_EQ(z.righe[4].celle[3], " 3000");
    // No Superzahl at all: no draw is counted.
    const auto senza = UnoSulleRighe(10, {2});
    // The delay is 0 and not the 10 draws in play. The loop runs over a member of the returned
    // table, which keeps that temporary table alive until the loop ends.
    for (const RigaStatisticaNumeri& r : CalcolaSuperzahl(senza, 10, 49).righe) {
        EXPECT_EQ(r.celle[1], " 0");
        EXPECT_EQ(r.celle[3], " 0");
    }
}

TEST(StatisticheNumeri, LabelsOfPairsAndTriples) {
    const auto d = UnoSulleRighe(5, {2});
    // A third argument of 0 asks for every pair, 49 * 48 / 2 = 1176 of them, in ascending order.
    // Number 1 has 48 partners and fills rows 0 to 47, so 02,03 opens row 48.
    const TabellaStatistica tutti = CalcolaAmbi(d, 5, 0, 49);
    ASSERT_EQ(tutti.righe.size(), 1176u);
    EXPECT_EQ(tutti.righe.front().celle[0], "01,02");
    EXPECT_EQ(tutti.righe[47].celle[0], "01,49");
    EXPECT_EQ(tutti.righe[48].celle[0], "02,03");
    EXPECT_EQ(tutti.righe.back().celle[0], "48,49");
    EXPECT_EQ(tutti.intestazioni, (std::vector<std::string>{"Ambi", "Usciti", "Frequenza",
                                                            "Ritardo", "Rit Max", "Ciclo"}));
    const TabellaStatistica c49 = CalcolaAmbi(d, 5, 49, 49);
    ASSERT_EQ(c49.righe.size(), 48u);
    EXPECT_EQ(c49.righe.front().celle[0], "49,01");
    EXPECT_EQ(c49.righe.back().celle[0], "49,48");
    // With one number chosen, it leads each label and its partners follow in order without itself:
    // for 7, row 5 is the partner 6 and row 6 already the partner 8.
    const TabellaStatistica c7 = CalcolaAmbi(d, 5, 7, 49);
    EXPECT_EQ(c7.righe[5].celle[0], "07,06");
    EXPECT_EQ(c7.righe[6].celle[0], "07,08");
    EXPECT_EQ(CalcolaAmbi(d, 5, 1, 49).righe.back().celle[0], "01,49");

    const std::pair<int, std::pair<const char*, const char*>> terni[] = {
        {1, {"01,02,03", "01,48,49"}},
        {49, {"49,01,02", "49,47,48"}},
        {48, {"48,01,02", "48,47,49"}},
        {7, {"07,01,02", "07,48,49"}},
    };
    for (const auto& [c, attese] : terni) {
        const TabellaStatistica t = CalcolaTerni(d, 5, c, 49);
        // The other two numbers are a pair of the remaining 48, which makes 48 * 47 / 2 = 1128
        // rows.
        ASSERT_EQ(t.righe.size(), 1128u) << c;
        EXPECT_EQ(t.righe.front().celle[0], attese.first) << c;
        EXPECT_EQ(t.righe.back().celle[0], attese.second) << c;
    }
    EXPECT_EQ(CalcolaTerni(d, 5, 7, 49).righe[47].celle[0], "07,02,03");
    EXPECT_EQ(CalcolaTerni(d, 5, 7, 49).intestazioni[0], "Terni");
    EXPECT_EQ(CalcolaTerni(d, 5, 7, 49).intestazioni[4], "Rit Max");
    // A label sorts by its numbers.
    EXPECT_EQ(c7.righe[6].chiavi[0], 708);
    EXPECT_EQ(CalcolaTerni(d, 5, 7, 49).righe[0].chiavi[0], 70102);
}

TEST(StatisticheNumeri, PairsAndTriplesOfFewDraws) {
    // Pair 1-20 is in draw 2 of 5 only; no draw holds 30.
    const auto d = UnoSulleRighe(5, {2});
    using V = std::vector<std::string>;
    const TabellaStatistica c1 = CalcolaAmbi(d, 5, 1, 49);
    EXPECT_EQ(c1.righe[18].celle, (V{"01,20", " 1", "5,00", " 3", " 1", "0,60"}));
    const TabellaStatistica c30 = CalcolaAmbi(d, 5, 30, 49);
    for (const RigaStatisticaNumeri& r : c30.righe)
        EXPECT_EQ(r.celle[3], " 5");
    const TabellaStatistica t = CalcolaTerni(d, 5, 20, 49);
    // 20,01,21 stands after 20,01,02 ... 20,01,19 (18 rows).
    EXPECT_EQ(t.righe[18].celle, (V{"20,01,21", " 1", "5,00", " 3", " 1", "0,60"}));
    for (const RigaStatisticaNumeri& r : CalcolaTerni({}, 0, 3, 49).righe) {
        EXPECT_EQ(r.celle[1], " 0");
        EXPECT_EQ(r.celle[3], " 0");
    }
}

TEST(StatisticheNumeri, DelayTableOfTheLast300Draws) {
    using V = std::vector<std::string>;
    // No draws give no rows at all, unlike the table of the numbers, which keeps its 49.
    EXPECT_TRUE(CalcolaTabellaRitardi({}, 0, 49).righe.empty());
    const std::vector<Estrazione> una = {Draw({3, 9, 17, 25, 33, 41})};
    const TabellaStatistica t1 = CalcolaTabellaRitardi(una, 1, 49);
    ASSERT_EQ(t1.righe.size(), 1u);
    EXPECT_EQ(t1.righe[0].celle, (V{" 0", "", " 3", " 9", " 17", " 25", " 33", " 41"}));
    EXPECT_EQ(t1.intestazioni, (V{"Rit.", "", "1°", "2°", "3°", "4°", "5°", "6°"}));

    // 350 draws of 1 to 6, but 7 to 12 on draw 40 (beyond the last 300), 13 to 18 on draw 345
    // and 1 to 5 with 19 on the newest.
    std::vector<Estrazione> d;
    for (int k = 1; k <= 350; ++k)
        d.push_back(k == 40    ? Draw({7, 8, 9, 10, 11, 12})
                    : k == 345 ? Draw({13, 14, 15, 16, 17, 18})
                    : k == 350 ? Draw({1, 2, 3, 4, 5, 19})
                               : Draw({1, 2, 3, 4, 5, 6}));
    const TabellaStatistica t = CalcolaTabellaRitardi(d, 350, 49);
    ASSERT_EQ(t.righe.size(), 6u);
    EXPECT_EQ(t.righe[0].celle, (V{" 5", "", " 13", " 14", " 15", " 16", " 17", " 18"}));
    for (size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(t.righe[i].celle, (V{" " + std::to_string(5 - i), "", "", "", "", "", "", ""}));
    EXPECT_EQ(t.righe[4].celle, (V{" 1", "", "", "", "", "", "", " 6"}));
    EXPECT_EQ(t.righe[5].celle, (V{" 0", "", " 1", " 2", " 3", " 4", " 5", " 19"}));

    // Number 7 came out 300 draws ago: not in the table, which then starts at draw 51.
    std::vector<Estrazione> lungo;
    for (int k = 1; k <= 400; ++k)
        lungo.push_back(k == 100   ? Draw({7, 8, 9, 10, 11, 12})
                        : k == 101 ? Draw({13, 14, 15, 16, 17, 18})
                                   : Draw({1, 2, 3, 4, 5, 6}));
    const TabellaStatistica l = CalcolaTabellaRitardi(lungo, 400, 49);
    ASSERT_EQ(l.righe.size(), 300u);
    EXPECT_EQ(l.righe[0].celle, (V{" 299", "", " 13", " 14", " 15", " 16", " 17", " 18"}));
}

// ---- against plain references ----

// The measures of an item over the draws, scanned as the grids always did: every draw that
// holds the item, in order, with its line t from 1.
struct Riferimento {
    int64_t usciti = 0, ritardo = 0, ritardoMax = 0;
    double frequenza = 0, ciclo = 0;
};

template <typename Tiene>
Riferimento Scansione(const std::vector<Estrazione>& d, int64_t N, Tiene tiene) {
    Riferimento r;
    int64_t q = 0;
    // Both limits matter: N leaves the newer draws of a longer list unread, and the size keeps the
    // index inside a shorter one.
    for (int64_t t = 1; t <= N && t <= static_cast<int64_t>(d.size()); ++t) {
        if (!tiene(d[static_cast<size_t>(t - 1)])) continue;
        ++r.usciti;
        r.ritardo = N - t;
        r.ritardoMax = std::max(r.ritardoMax, t - q - 1);
        q = t;
    }
    // Returns before the divisions below, which need at least one hit.
    if (r.usciti == 0) {
        r.ritardo = N;
        return r;
    }
    r.frequenza = static_cast<double>(N) / static_cast<double>(r.usciti);
    r.ciclo = static_cast<double>(r.ritardo) / r.frequenza;
    return r;
}

// Looks at the six main numbers only, so a bonus equal to n is no hit, and does not rely on their
// order.
bool Ha(const Estrazione& e, int n) {
    for (int x : e.numeri)
        if (x == n) return true;
    return false;
}

// Puts a point for the comma, because in the default C locale std::stod stops at a comma and would
// read "33,33" as 33. It skips the leading space of a cell by itself.
double Numero(const std::string& testo) {
    std::string t = testo;
    std::replace(t.begin(), t.end(), ',', '.');
    return std::stod(t);
}

// Compares the five measures and not the label, so the caller must walk its items in the row order
// of the table. The counts must match exactly; rounding to two decimals can move a value by 0.005,
// and 0.0051 leaves a small margin over that.
void Confronta(const RigaStatisticaNumeri& riga, const Riferimento& r, const std::string& chi) {
    EXPECT_EQ(riga.celle[1], " " + std::to_string(r.usciti)) << chi;
    EXPECT_EQ(riga.celle[3], " " + std::to_string(r.ritardo)) << chi;
    EXPECT_EQ(riga.celle[4], " " + std::to_string(r.ritardoMax)) << chi;
    EXPECT_NEAR(Numero(riga.celle[2]), r.frequenza, 0.0051) << chi;
    EXPECT_NEAR(Numero(riga.celle[5]), r.ciclo, 0.0051) << chi;
}

// Takes the first six of a shuffled 1 to 49, which rules out a number twice in a draw. The
// generator comes by reference, so each call goes on from where the last one stopped instead of
// repeating the same archive.
std::vector<Estrazione> Casuali(std::mt19937& g, int quante) {
    std::vector<Estrazione> d;
    std::vector<int32_t> tutti(49);
    for (int i = 0; i < 49; ++i)
        tutti[static_cast<size_t>(i)] = i + 1;
    for (int k = 0; k < quante; ++k) {
        std::shuffle(tutti.begin(), tutti.end(), g);
        d.push_back(Draw({tutti[0], tutti[1], tutti[2], tutti[3], tutti[4], tutti[5]}));
    }
    return d;
}

TEST(StatisticheNumeri, OnePassPairsAndTriplesEqualTheScans) {
    std::mt19937 g(20240611);
    for (int giro = 0; giro < 4; ++giro) {
        // The rounds have 50, 200, 350 and 500 draws, of which 33, 200, 333 and 500 are in play.
        // The number c chosen below is 1, 17, 33 and 49, so both ends of the range are covered.
        const int quante = 50 + giro * 150;
        const auto d = Casuali(g, quante);
        // Some rounds take fewer draws in play than the list holds.
        const int64_t N = giro % 2 ? quante : quante - 17;
        const TabellaStatistica tutti = CalcolaAmbi(d, N, 0, 49);
        size_t i = 0;
        for (int a = 1; a < 49; ++a)
            for (int b = a + 1; b <= 49; ++b)
                Confronta(
                    tutti.righe[i++],
                    Scansione(d, N, [&](const Estrazione& e) { return Ha(e, a) && Ha(e, b); }),
                    "pair " + std::to_string(a) + "-" + std::to_string(b));
        const int c = 1 + giro * 16;
        const TabellaStatistica uno = CalcolaAmbi(d, N, c, 49);
        i = 0;
        for (int b = 1; b <= 49; ++b)
            if (b != c)
                Confronta(
                    uno.righe[i++],
                    Scansione(d, N, [&](const Estrazione& e) { return Ha(e, c) && Ha(e, b); }),
                    "pair of one " + std::to_string(b));
        const TabellaStatistica terni = CalcolaTerni(d, N, c, 49);
        // The loops visit a < b and skip c without moving i, which must step only for rows the
        // table has; one step too many would compare each later row with the wrong triple.
        i = 0;
        for (int a = 1; a < 49; ++a)
            for (int b = a + 1; b <= 49; ++b)
                if (a != c && b != c)
                    Confronta(terni.righe[i++],
                              Scansione(d, N,
                                        [&](const Estrazione& e) {
                                            return Ha(e, c) && Ha(e, a) && Ha(e, b);
                                        }),
                              "triple " + std::to_string(a) + "-" + std::to_string(b));
    }
}

TEST(StatisticheNumeri, AWholeArchiveCountedPlainly) {
    const ArchivioLetto a =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    ASSERT_TRUE(a.aperto);
    const auto& d = a.estrazioni;
    const auto N = static_cast<int64_t>(d.size());
    ASSERT_GT(N, 7000);
    // Usciti, Ritardo and Rit.Max of each number by a plain loop over the lines.
    const TabellaStatistica numeri = CalcolaFrequenze(d, N, 49);
    for (int n = 1; n <= 49; ++n) {
        int64_t usciti = 0, ultima = 0, massimo = 0;
        for (int64_t k = 1; k <= N; ++k)
            if (Ha(d[static_cast<size_t>(k - 1)], n)) {
                ++usciti;
                massimo = std::max(massimo, k - ultima - 1);
                ultima = k;
            }
        const auto& r = numeri.righe[static_cast<size_t>(n - 1)].celle;
        EXPECT_EQ(r[1], " " + std::to_string(usciti)) << n;
        EXPECT_EQ(r[3], " " + std::to_string(usciti ? N - ultima : N)) << n;
        EXPECT_EQ(r[4], " " + std::to_string(massimo)) << n;
    }
    // The pair table by a double loop over the pairs, each scanning the draws.
    const TabellaStatistica ambi = CalcolaAmbi(d, N, 0, 49);
    size_t i = 0;
    for (int x = 1; x < 49; ++x)
        for (int y = x + 1; y <= 49; ++y)
            Confronta(ambi.righe[i++],
                      Scansione(d, N, [&](const Estrazione& e) { return Ha(e, x) && Ha(e, y); }),
                      std::to_string(x) + "-" + std::to_string(y));
}

} // namespace
} // namespace numelio
