// The five-number pair tables of the module MCinqueCinque, against the facts of their rows:
// counts, first and last rows, the rows that stand where they must, and the pairs held once.
#include "reduced/tables/TabelleIncorporate.h"
#include "support/CodiciTabelle.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace numelio;
using numelio::test::Codice;

namespace {

// Looks a pair table up by a code with nn written into it, and turns a missing table into an
// exception, since a reference has no null to return. A test that calls it for an nn without a
// table therefore fails with the number in the message. It hands back the stored object itself and
// not a copy, so callers may take its address and compare it with what another code finds.
const TabellaIncorporata& Tabella(int nn) {
    const auto* t = CercaTabellaIncorporata(Codice("O5N%02dF0G22V01", nn), "MCinqueCinque");
    if (!t) throw std::runtime_error("manca la tabella di " + std::to_string(nn));
    return *t;
}

std::vector<std::string> Testi(const TabellaIncorporata& t) {
    std::vector<std::string> v;
    // TestoRiga counts rows from 1 while the vector counts from 0, so row i of the table ends up
    // at index i - 1. Every index used on the result, such as the last row or a stated place, has
    // to allow for this.
    for (int i = 1; i <= t.righe; ++i)
        v.push_back(TestoRiga(t, i));
    return v;
}

// A row read back from its text, two characters a position.
std::vector<int> Posizioni(const std::string& s) {
    std::vector<int> r;
    // A position below 10 is written as its digit and a blank, so "4 5 8 1011" is cut into "4 ",
    // "5 ", "8 ", "10" and "11"; stoi stops at the blank. When the text ends in a single digit
    // without its blank, as in "1 2 3 4 5", the last cut is one character long, which substr
    // allows. A text with the closing blank gives the same five numbers.
    for (size_t i = 0; i < s.size(); i += 2)
        r.push_back(std::stoi(s.substr(i, 2)));
    return r;
}

// Each row as the bits of its positions.
std::vector<unsigned> Maschere(const std::vector<std::string>& testi) {
    // Position p becomes bit p and bit 0 stays clear, so 1 2 3 4 5 becomes 2 + 4 + 8 + 16 + 32 =
    // 62. With a 32-bit unsigned the positions must stay below 32; the largest table passed
    // through here has 24. Code that walks choices against these masks must use the same
    // numbering, with bit 0 unused.
    std::vector<unsigned> v;
    for (const auto& s : testi) {
        unsigned m = 0;
        for (int p : Posizioni(s))
            m |= 1u << p;
        v.push_back(m);
    }
    return v;
}

// Every m of positions 1..nn meets some row in k, and each row is the only one to do so for
// some m: counted plainly over every choice of m.
void ServitiESoli(const std::vector<unsigned>& maschere, int nn, int k, int m) {
    // For each row, the number of choices that it alone serves. A row still at zero after the walk
    // could be taken out and every choice would still be served.
    std::vector<int> sola(maschere.size());
    // Starting at 0 and going up by 2 keeps bit 0 clear, so the loop visits each subset of bits
    // 1..nn once, in the numbering of Maschere. For nn = 12 that is 4096 values below 8192, of
    // which the bit count keeps those with m positions.
    for (unsigned scelta = 0; scelta < (1u << (nn + 1)); scelta += 2) {
        if (std::popcount(scelta) != m) continue;
        // chi remembers the last row that served the choice. It names the only such row just when
        // quante ends at 1, which is why it is read under that condition alone; with no row it
        // stays -1 and is not used as an index.
        int chi = -1, quante = 0;
        for (size_t i = 0; i < maschere.size(); ++i)
            if (std::popcount(maschere[i] & scelta) >= k) {
                chi = static_cast<int>(i);
                ++quante;
            }
        EXPECT_GT(quante, 0) << nn << ": " << scelta;
        if (quante == 1) ++sola[chi];
    }
    // The second half of the claim: each row must have been the sole server of some choice. The
    // row number in the message counts from 1, as the table does.
    for (size_t i = 0; i < sola.size(); ++i)
        EXPECT_GT(sola[i], 0) << nn << " riga " << i + 1;
}

// The rows as a set, so two tables can be compared whatever order they store their rows in. The
// order and any repeated row are lost here; Testi keeps both.
std::set<std::vector<int>> Insieme(const TabellaIncorporata& t) {
    std::set<std::vector<int>> s;
    for (const auto& x : Testi(t))
        s.insert(Posizioni(x));
    return s;
}

// Adds 1 to each position, with nn going round to 1. The row must be sorted again because the
// wrapped position lands at the end: with nn = 21, 1 4 14 16 21 becomes 2 5 15 17 1 and then 1 2 5
// 15 17. Unsorted, it would not match the same row in a set made by Insieme.
std::set<std::vector<int>> Spostate(const std::set<std::vector<int>>& righe, int nn) {
    std::set<std::vector<int>> s;
    for (auto r : righe) {
        for (int& p : r)
            p = p == nn ? 1 : p + 1;
        std::sort(r.begin(), r.end());
        s.insert(r);
    }
    return s;
}

} // namespace

// The rows of every table stored, and served alike to the five- and the six-number code.
TEST(TabelleCinque, ConteggiEPrimaEUltimaRiga) {
    // The expected first and last rows are kept as text in the stored form, blanks included, so
    // the spacing is compared as well as the numbers: "4 5 8 1011" is the row 4 5 8 10 11.
    struct Caso {
        int nn, righe;
        const char *prima, *ultima;
    };
    const Caso casi[] = {
        {6, 3, "1 2 3 4 5", "1 2 3 5 6"},      {7, 3, "1 2 3 4 5", "3 4 5 6 7"},
        {8, 4, "1 2 3 4 5", "1 3 4 5 8"},      {9, 5, "1 2 5 6 7", "1 3 5 6 8"},
        {10, 6, "2 3 5 6 8", "1 3 7 8 9"},     {11, 7, "1 6 7 9 10", "1 3 4 8 11"},
        {12, 9, "1 3 4 6 12", "4 5 8 1011"},   {13, 10, "1 2 3 4 5", "1 8 9 1213"},
        {14, 12, "1 2 3 4 5", "1 2 7 8 10"},   {15, 13, "3 6 9 1214", "5 8 9 1014"},
        {16, 15, "2 5 6 1316", "3 4 8 1116"},  {17, 16, "1 6 8 1215", "1 6 7 1013"},
        {18, 18, "2 3 4 7 13", "1 2 3 6 12"},  {19, 19, "2 3 4 8 11", "1 2 3 7 10"},
        {20, 21, "1 6 8 1216", "5 15161718"},  {21, 21, "1 2 5 1517", "1 4 141621"},
        {22, 27, "1 2 3 4 5", "1 2 3 2122"},   {23, 28, "1 2 3 4 5", "1920212223"},
        {24, 30, "1 7 111319", "5 7 141623"},  {25, 30, "1 7 131925", "5 7 141623"},
        {26, 37, "1 7 131925", "1417242526"},  {27, 38, "1 21222324", "8 11141724"},
        {30, 48, "1516182230", "1 2 6 2629"},  {31, 50, "1 9 111417", "1 2 293031"},
        {35, 63, "1 2 233032", "2021232533"},  {38, 76, "1 2 4 8 26", "1831323438"},
        {39, 78, "1 2 4 1523", "1723273239"},  {40, 82, "1 2 5 1230", "1921273639"},
        {41, 82, "1 2 5 1230", "1921273641"},  {42, 93, "1 2 3 4 42", "3839404142"},
        {43, 95, "1 2 5 1230", "2931354243"},  {44, 99, "1 2 3 4 5", "3637383940"},
        {45, 99, "1 2 3 4 5", "4142434445"},   {46, 111, "1 2 3 4 5", "4041424346"},
        {47, 113, "1 2 3 6 46", "3941434445"}, {49, 124, "1 2 414549", "3840444546"},
        {50, 130, "1 2 4 3642", "2526283350"}, {52, 136, "1 2 353740", "3334374350"},
        {53, 140, "1 2 303852", "4546475253"}, {54, 152, "1 2 3 1011", "4649515254"},
        {55, 155, "1 2 3 4 5", "4849515455"},  {57, 168, "1 2 3 4 5", "4951545556"},
        {58, 174, "1 2 6 1343", "3046475158"}, {59, 177, "1 2 6 1230", "3031354159"},
        {60, 183, "1 2 3 1334", "2834455260"}, {61, 183, "1 2 4 1435", "2935465361"},
        {62, 199, "1 2 3 4 62", "5859606162"}, {63, 202, "1 2 3 4 63", "5960616263"},
        {65, 208, "1 2 3 4 5", "6061626364"},  {66, 225, "1 2 3 4 5", "6263646566"},
        {67, 230, "1 2 3 4 5", "6061626364"},  {68, 238, "1 2 3 1367", "6263646568"},
        {69, 242, "1 2 3 1369", "6263646569"}, {70, 252, "1 2 4 1012", "6163666870"},
        {71, 260, "1 2 314961", "4748586470"}, {72, 265, "1 2 8 1213", "5963666768"},
        {74, 282, "1 2 4 1171", "6467686971"}, {75, 286, "1 2 626468", "6466707173"},
        {77, 298, "1 2 7 1475", "6668727477"}};
    for (const auto& c : casi) {
        const auto& t = Tabella(c.nn);
        EXPECT_EQ(t.righe, c.righe) << c.nn;
        // righe and richieste are two fields of the table and are equal for each of these cases.
        // They need not be treated as one: the 2 if 3 table of 65 further down is checked for its
        // richieste exactly and for its righe only from below.
        EXPECT_EQ(t.richieste, c.righe) << c.nn;
        const auto testi = Testi(t);
        EXPECT_EQ(testi.front(), c.prima) << c.nn;
        EXPECT_EQ(testi.back(), c.ultima) << c.nn;
        // The addresses are compared, not the rows, so both codes must lead to one stored table. A
        // second table with equal rows would fail.
        EXPECT_EQ(CercaTabellaIncorporata(Codice("O6N%02dF1G33V01", c.nn), "MCinqueCinque"), &t)
            << c.nn;
    }
}

TEST(TabelleCinque, RigheAiLoroPosti) {
    struct Caso {
        int nn, riga;
        const char* testo;
    };
    // These places can't be worked out by sorting, because many tables are not stored in ascending
    // order. In the table of 25, row 6 is 1 10 14 18 22, row 11 is 1 6 11 16 21 and row 16 is 1 2
    // 3 4 5. Changing the order of a table breaks these cases even if the set of rows stays the
    // same.
    const Caso casi[] = {{13, 3, "1 10111213"},   {17, 8, "1112131417"},  {22, 6, "2 6 101418"},
                         {22, 10, "3 6 111621"},  {22, 21, "5 9 101619"}, {25, 6, "1 10141822"},
                         {25, 11, "1 6 111621"},  {25, 16, "1 2 3 4 5"},  {25, 21, "1 9 122023"},
                         {25, 26, "1 8 151724"},  {24, 20, "1021222324"}, {27, 24, "1 8 101922"},
                         {27, 29, "1 7 142023"},  {27, 34, "1 12151824"}, {30, 2, "1417212930"},
                         {31, 2, "1 2 101218"},   {31, 14, "8 10131416"}, {31, 28, "1 16242528"},
                         {31, 30, "2 9 202130"},  {31, 49, "7 14212831"}, {35, 10, "2 3 243133"},
                         {38, 6, "1 9 131828"},   {38, 7, "1 11223034"},  {40, 3, "1 4 6 1129"},
                         {40, 18, "2 18303134"},  {40, 53, "7 25343738"}, {41, 11, "2 3 6 1331"},
                         {41, 14, "2 8 172241"},  {41, 60, "9 21222532"}, {41, 61, "1011142139"},
                         {42, 2, "1 2 5 1230"},   {44, 73, "9 41424344"}, {45, 13, "2 7 113045"},
                         {45, 22, "3 6 162342"},  {46, 4, "1 10192837"},  {46, 87, "9 18193243"},
                         {46, 88, "1011121314"},  {47, 3, "1 3 5 9 47"},  {47, 4, "1 10192837"},
                         {47, 73, "8 12434647"},  {47, 99, "2025313647"}, {49, 5, "1 9 172533"},
                         {49, 6, "1 10233040"},   {49, 16, "2 9 192936"}, {49, 76, "8 16243240"},
                         {50, 7, "1 9 202838"},   {50, 8, "1 10223246"},  {50, 13, "1 26272934"},
                         {53, 13, "1 14274045"},  {53, 14, "1 48495253"}, {54, 4, "1 12233445"},
                         {55, 4, "1 2 364143"},   {55, 28, "3 8 104754"}, {55, 141, "2530325254"},
                         {57, 3, "1 8 9 1011"},   {57, 4, "1 12233445"},  {62, 2, "1 2 4 1435"},
                         {62, 8, "1 9 384455"},   {62, 9, "1 11325960"},  {63, 8, "1 9 283460"},
                         {63, 9, "1 11232949"},   {65, 2, "1 6 113439"},  {65, 5, "1 9 165460"},
                         {65, 6, "1 10254965"},   {66, 2, "1 2 3 4 66"},  {66, 148, "1314151666"},
                         {66, 224, "6162636466"}, {67, 2, "1 2 3 6667"},  {67, 157, "1320656667"},
                         {67, 227, "4553626667"}};
    // riga counts from 1, hence the - 1. The call to at throws if a table has fewer rows than a
    // case names, instead of reading past the end.
    for (const auto& c : casi)
        EXPECT_EQ(Testi(Tabella(c.nn)).at(c.riga - 1), c.testo) << c.nn << " riga " << c.riga;
}

// Every pair of positions in exactly one row, counted plainly.
TEST(TabelleCinque, TabelleDiSteiner) {
    // A row of five holds ten pairs, so a table with each pair once needs nn * (nn - 1) / 20 rows:
    // 210 / 10 = 21 rows for 21 positions, 2080 / 10 = 208 for 65. The counts stated in the first
    // test agree with this for all six numbers.
    for (int nn : {21, 25, 41, 45, 61, 65}) {
        std::map<std::pair<int, int>, int> volte;
        for (const auto& r : Insieme(Tabella(nn)))
            for (size_t a = 0; a < r.size(); ++a)
                for (size_t b = a + 1; b < r.size(); ++b)
                    ++volte[{r[a], r[b]}];
        // The map has entries only for pairs met in some row, so a pair in no row would escape the
        // loop below. Comparing the number of entries with the number of possible pairs catches
        // it. The keys are unambiguous because the rows are ascending and the smaller position
        // comes first.
        EXPECT_EQ(static_cast<int>(volte.size()), nn * (nn - 1) / 2) << nn;
        for (const auto& [coppia, n] : volte)
            EXPECT_EQ(n, 1) << nn << ": " << coppia.first << "-" << coppia.second;
    }
}

// Shifting by 1 keeps the cyclic tables and only those.
TEST(TabelleCinque, SpostamentoDiUno) {
    // The whole set of rows is compared, since a shift moves each row onto another one. For these
    // nine numbers the row count is a multiple of nn, such as 76 = 2 * 38 or 183 = 3 * 61, as it
    // is when rows go round in full circles of nn.
    for (int nn : {18, 19, 21, 38, 39, 41, 58, 59, 61}) {
        const auto s = Insieme(Tabella(nn));
        EXPECT_EQ(Spostate(s, nn), s) << nn;
    }
    // The counterpart: tables that the shift must change. The count alone would not settle it,
    // because a circle can be shorter than nn; 45 has 99 rows, which is 2 * 45 + 9. So the shifted
    // rows are compared here too.
    for (int nn : {20, 35, 40, 45, 47, 50, 52, 57, 60}) {
        const auto s = Insieme(Tabella(nn));
        EXPECT_NE(Spostate(s, nn), s) << nn;
    }
    // the last row of the 18 table shifted by 1 is its first
    const auto t18 = Testi(Tabella(18));
    // The braces build sets of one row, since Spostate takes a set. 1 2 3 6 12 goes to 2 3 4 7 13,
    // with no position wrapping round.
    EXPECT_EQ(Spostate({Posizioni(t18.back())}, 18), std::set{Posizioni(t18.front())});
}

// The tables made from a neighbour: the rows they keep and the rows they change.
TEST(TabelleCinque, TabelleDaUnaVicina) {
    // Counts the rows two tables have in common by their positions alone, wherever they stand in
    // either table. Each lookup in the set adds 0 or 1.
    auto comuni = [](int a, int b) {
        const auto x = Insieme(Tabella(a)), y = Insieme(Tabella(b));
        int n = 0;
        for (const auto& r : x)
            n += static_cast<int>(y.count(r));
        return n;
    };
    EXPECT_EQ(comuni(40, 41), 72);
    // Where the number equals the whole count of the smaller table, the larger one contains it. 42
    // holds all 82 rows of 41 and adds 93 - 82 = 11; 62 holds all 183 of 61 and adds 16; 66 and 67
    // both hold all 208 of 65 and add 17 and 22.
    EXPECT_EQ(comuni(42, 41), 82);
    EXPECT_EQ(comuni(43, 41), 75);
    EXPECT_EQ(comuni(44, 45), 88);
    EXPECT_EQ(comuni(46, 47), 83);
    EXPECT_EQ(comuni(60, 61), 168);
    EXPECT_EQ(comuni(62, 61), 183);
    EXPECT_EQ(comuni(66, 65), 208);
    EXPECT_EQ(comuni(67, 65), 208);
    EXPECT_EQ(comuni(54, 55), 10);
    EXPECT_EQ(comuni(68, 69), 198);
    // Zero is asserted on purpose as a value of its own: although 69, 70 and 71 are next to each
    // other in number, 70 has no row in common with either of the other two.
    EXPECT_EQ(comuni(69, 70), 0);
    EXPECT_EQ(comuni(70, 71), 0);
    EXPECT_EQ(comuni(74, 70), 196);
    const auto t24 = Testi(Tabella(24)), t25 = Testi(Tabella(25)), t26 = Testi(Tabella(26));
    int stesse = 0;
    // Here the rows are compared place by place, not as sets, so order counts. The loop stops at
    // 30, the row count of 24 and of 25; the table of 26 is longer.
    for (int i = 0; i < 30; ++i)
        stesse += t24[i] == t25[i] && t25[i] == t26[i];
    // In the table of 25 each position shares one row with each of the 24 others, four to a row,
    // so 25 stands in 6 of the 30 rows. The table of 24 can't have those rows, which leaves 24 as
    // the highest possible number of equal places.
    EXPECT_EQ(stesse, 24);
    const auto t22 = Testi(Tabella(22)), t23 = Testi(Tabella(23));
    // Only the first 21 rows are compared; the tables have 27 and 28 rows, and what follows is
    // free to differ.
    EXPECT_TRUE(std::equal(t22.begin(), t22.begin() + 21, t23.begin()));
}

// Nine characters where the last position is below 10, ten otherwise, never a closing blank.
TEST(TabelleCinque, TestoDelleRighe) {
    for (int nn = 6; nn <= 77; ++nn) {
        // There is not a pair table for every nn in this range. The lookup comes first because
        // Tabella would throw on a missing one and end the test.
        if (!CercaTabellaIncorporata(Codice("O5N%02dF0G22V01", nn), "MCinqueCinque")) continue;
        for (const auto& s : Testi(Tabella(nn))) {
            const auto p = Posizioni(s);
            ASSERT_EQ(p.size(), 5u) << nn << " " << s;
            // The last position is the greatest, so if it is below 10 all five are single digits:
            // five digits and four blanks make nine. Otherwise the first four positions take two
            // characters each and the last takes two digits, which makes ten.
            EXPECT_EQ(s.size(), p.back() < 10 ? 9u : 10u) << nn << " " << s;
            EXPECT_TRUE(std::is_sorted(p.begin(), p.end())) << nn << " " << s;
        }
    }
    EXPECT_EQ(Testi(Tabella(47))[1], "1 3 4 7 8");
}

// nn div 5 rows of five consecutive positions, every row with its closing blank.
TEST(TabelleCinque, Partizioni) {
    // Unlike Tabella this gives back a plain pointer, because the end of the test expects null for
    // codes that must not be found.
    auto tabella = [](const char* codice) {
        return CercaTabellaIncorporata(codice, "MCinqueCinque");
    };
    const auto* t10 = tabella("R5N10F0G15V01");
    ASSERT_NE(t10, nullptr);
    // The code for 14 finds the table of 10: both numbers give two rows of five, and the positions
    // 11 to 14 are left in no row. Together with the check inside the loop this means that one
    // stored table answers for both numbers.
    EXPECT_EQ(tabella("R6N14F1G26V01"), t10);
    // The first row keeps its closing blank and so has ten characters, although it ends in a
    // single digit. In the pair tables the same row is stored with nine.
    EXPECT_EQ(Testi(*t10), (std::vector<std::string>{"1 2 3 4 5 ", "6 7 8 9 10"}));
    for (int nn = 10; nn <= 90; ++nn) {
        const auto* t = tabella(Codice("R5N%02dF0G15V01", nn).c_str());
        ASSERT_NE(t, nullptr) << nn;
        // Integer division drops the positions that don't fill a row: 14 / 5 gives 2 rows and 89 /
        // 5 gives 17. Row k then holds 5k - 4 to 5k, so row 2 is 6 to 10 and row 18 is 86 to 90.
        EXPECT_EQ(t->righe, nn / 5) << nn;
        const auto testi = Testi(*t);
        for (int k = 1; k <= t->righe; ++k) {
            EXPECT_EQ(testi[k - 1].size(), 10u);
            EXPECT_EQ(Posizioni(testi[k - 1]),
                      (std::vector<int>{5 * k - 4, 5 * k - 3, 5 * k - 2, 5 * k - 1, 5 * k}));
        }
        // 90 is left out because its six-number code must find nothing, as checked after the loop,
        // while its five-number code does have a table.
        if (nn < 90) {
            EXPECT_EQ(tabella(Codice("R6N%02dF1G26V01", nn).c_str()), t) << nn;
        }
    }
    EXPECT_EQ(Testi(*tabella("R5N90F0G15V01")).back(), "8687888990");
    // The two ends of the range: no six-number partition for 90, and no five-number one for 9,
    // which is just below the smallest number tested above.
    EXPECT_EQ(tabella("R6N90F1G26V01"), nullptr);
    EXPECT_EQ(tabella("R5N09F0G15V01"), nullptr);
}

// Rows per position and pairs held several times where the tables are built on groups.
TEST(TabelleCinque, RighePerPosizioneECoppieRipetute) {
    // Counts the rows that hold all the given positions, one or several. std::includes needs both
    // ranges ascending, so the positions of a case must be written smallest first.
    auto righe = [](int nn, std::vector<int> insieme) {
        int n = 0;
        for (const auto& r : Insieme(Tabella(nn)))
            n += std::includes(r.begin(), r.end(), insieme.begin(), insieme.end());
        return n;
    };
    // Each row fills five places, so 252 rows fill 1260, and 1260 / 70 = 18 for each position if
    // they are shared out evenly.
    for (int p = 1; p <= 70; ++p)
        EXPECT_EQ(righe(70, {p}), 18) << p;
    // Here the sharing is uneven: 45 positions in 12 rows each and position 46 in 15 give 540 + 15
    // = 555 places, which is 111 rows of five.
    for (int p = 1; p <= 46; ++p)
        EXPECT_EQ(righe(46, {p}), p == 46 ? 15 : 12) << p;
    struct Caso {
        int nn;
        std::vector<int> coppia;
        int volte;
    };
    // The numbers tie in with other tests. 61 has each pair once, so 1 and 61 meet once. The table
    // of 67 has 208 rows taken from 65, which can't hold 66 or 67, and 230 - 208 = 22 more; as 66
    // and 67 share 22 rows, each of the added rows holds both.
    const Caso casi[] = {
        {70, {1, 4}, 4},   {71, {10, 56}, 10}, {72, {1, 72}, 4},   {75, {1, 2}, 1},
        {43, {42, 43}, 5}, {49, {45, 46}, 8},  {55, {1, 2}, 4},    {55, {3, 8}, 1},
        {57, {2, 3}, 4},   {57, {56, 57}, 2},  {67, {66, 67}, 22}, {53, {42, 43}, 4},
        {52, {1, 34}, 2},  {61, {1, 61}, 1},   {60, {1, 2}, 3},    {23, {22, 23}, 7},
        {22, {1, 2}, 3},   {77, {6, 53}, 3},   {77, {2, 75}, 5}};
    for (const auto& c : casi)
        EXPECT_EQ(righe(c.nn, c.coppia), c.volte)
            << c.nn << ": " << c.coppia[0] << "-" << c.coppia[1];
}

// Any three positions meet a row in two, and every row is the only one to do so for some
// three: checked over every triple, plainly.
TEST(TabelleCinque, DueDiTreIrridondanti) {
    for (int nn = 7; nn <= 33; ++nn) {
        if (nn == 32) continue; // two pair tables side by side: its own test
        const auto* t = CercaTabellaIncorporata(Codice("O5N%02dF0G23V01", nn), "MCinqueCinque");
        ASSERT_NE(t, nullptr) << nn;
        EXPECT_EQ(CercaTabellaIncorporata(Codice("O6N%02dF1G34V01", nn), "MCinqueCinque"), t);
        std::vector<std::vector<int>> righe;
        for (const auto& s : Testi(*t))
            righe.push_back(Posizioni(s));
        // As in ServitiESoli, one counter per row for the triples that only this row serves.
        std::vector<int> sola(righe.size());
        for (int a = 1; a <= nn; ++a)
            for (int b = a + 1; b <= nn; ++b)
                for (int c = b + 1; c <= nn; ++c) {
                    std::vector<size_t> chi;
                    for (size_t i = 0; i < righe.size(); ++i) {
                        const auto& r = righe[i];
                        // A row holds a position at most once, so the three counts add up to how
                        // many of a, b and c stand in it. Two are enough here; the 3 if 3 tests
                        // further down ask for all three.
                        const int dentro = std::count(r.begin(), r.end(), a) +
                                           std::count(r.begin(), r.end(), b) +
                                           std::count(r.begin(), r.end(), c);
                        if (dentro >= 2) chi.push_back(i);
                    }
                    EXPECT_FALSE(chi.empty()) << nn << ": " << a << " " << b << " " << c;
                    // With just one serving row in the list, that row is needed for this triple.
                    // Longer lists prove nothing about any single row and are not counted.
                    if (chi.size() == 1) ++sola[chi[0]];
                }
        for (size_t i = 0; i < righe.size(); ++i)
            EXPECT_GT(sola[i], 0) << nn << " riga " << i + 1;
    }
    const auto* t8 = CercaTabellaIncorporata("O5N08F0G23V01", "MCinqueCinque");
    // The same two rows also serve 3 if 5. 1 and 2 stand in both rows, 3 4 5 in the first and 6 7
    // 8 in the second. Of five positions taken from 1..8, those other than 1 and 2 fall into two
    // groups, and the larger part together with 1 or 2, if chosen, makes at least three in one
    // row.
    EXPECT_EQ(CercaTabellaIncorporata("R5N08F0G35V01", "MCinqueCinque"), t8);
    EXPECT_EQ(CercaTabellaIncorporata("R6N08F1G46V01", "MCinqueCinque"), t8);
    EXPECT_EQ(Testi(*t8), (std::vector<std::string>{"1 2 3 4 5", "1 2 6 7 8"}));
    EXPECT_EQ(Testi(*CercaTabellaIncorporata("O5N17F0G23V01", "MCinqueCinque")).back(),
              "8 10131617");
}

// Every four positions in a row: the small tables of 4 if 4 as stored.
TEST(TabelleCinque, QuattroDiQuattro) {
    auto testi = [](const char* codice) {
        const auto* t = CercaTabellaIncorporata(codice, "MCinqueCinque");
        if (!t) throw std::runtime_error(codice);
        return Testi(*t);
    };
    // Six positions have six sets of five, and 2 3 4 5 6 is the one not stored. Any four positions
    // lie in two of the six sets, so leaving one out still leaves a row for each four.
    EXPECT_EQ(testi("O5N06F0G44V01"),
              (std::vector<std::string>{"1 2 3 4 5", "1 2 3 4 6", "1 2 3 5 6", "1 2 4 5 6",
                                        "1 3 4 5 6"}));
    EXPECT_EQ(testi("O6N06F1G55V01"), testi("O5N06F0G44V01"));
    const auto t9 = testi("O5N09F0G44V01");
    ASSERT_EQ(t9.size(), 30u);
    // Indexes count from 0, so t9[9] is the tenth row. The stated rows also fix an order that is
    // not ascending: 2 3 4 5 8 comes first and 1 2 3 4 9 only tenth.
    EXPECT_EQ(t9[0], "2 3 4 5 8");
    EXPECT_EQ(t9[9], "1 2 3 4 9");
    EXPECT_EQ(t9[16], "1 2 3 5 8");
    EXPECT_EQ(t9[17], "2 3 5 8 9");
    EXPECT_EQ(t9[29], "5 6 7 8 9");
    for (int nn : {6, 7, 9}) {
        std::set<std::vector<int>> righe;
        for (const auto& s : testi(Codice("O5N%02dF0G44V01", nn).c_str()))
            righe.insert(Posizioni(s));
        for (int a = 1; a <= nn; ++a)
            for (int b = a + 1; b <= nn; ++b)
                for (int c = b + 1; c <= nn; ++c)
                    for (int d = c + 1; d <= nn; ++d) {
                        // The four nested loops give a, b, c and d in ascending order, as
                        // std::includes requires of both ranges.
                        const std::vector<int> q = {a, b, c, d};
                        bool dentro = false;
                        for (const auto& r : righe)
                            dentro =
                                dentro || std::includes(r.begin(), r.end(), q.begin(), q.end());
                        EXPECT_TRUE(dentro) << nn << ": " << a << b << c << d;
                    }
    }
}

// Any five positions share four with a row, and each row is the only one to do so for some
// five: counted plainly over every choice of five.
TEST(TabelleCinque, QuattroDiCinqueIrridondanti) {
    // Number of positions and number of rows expected. The count is asserted before the walk, so a
    // table of another length stops the test before each choice is tried.
    const std::map<int, int> righe = {{7, 3}, {8, 5}, {9, 9}, {10, 14}, {11, 22}, {12, 35}};
    for (const auto& [nn, R] : righe) {
        const auto* t = CercaTabellaIncorporata(Codice("R5N%02dF0G45V01", nn), "MCinqueCinque");
        ASSERT_NE(t, nullptr) << nn;
        EXPECT_EQ(CercaTabellaIncorporata(Codice("R6N%02dF1G56V01", nn), "MCinqueCinque"), t);
        ASSERT_EQ(t->righe, R) << nn;
        // Four in common with a choice of five. The helper checks both that every choice is served
        // and that no row can be spared, so a table with one extra row would fail even though it
        // still keeps the guarantee.
        ServitiESoli(Maschere(Testi(*t)), nn, 4, 5);
    }
    EXPECT_EQ(Testi(*CercaTabellaIncorporata("R5N12F0G45V01", "MCinqueCinque")).back(),
              "2 4 5 8 12");
}

// Any five positions share three with a row, counted plainly; counts, first and last rows.
TEST(TabelleCinque, TreDiCinque) {
    struct Caso {
        const char *codice, *fisso;
        int righe;
        const char *prima, *ultima;
    };
    // The last two digits of a code are part of its identity: for 15 positions the code ending in
    // V01 has 13 rows and the one ending in V08 has 42. Both must keep the same guarantee of
    // three, whatever their length.
    const Caso casi[] = {{"R5N09F0G35V01", "R6N09F1G46V01", 2, "2 3 4 5 7", "1 6 7 8 9"},
                         {"R5N10F0G35V01", "R6N10F1G46V01", 2, "1 5 6 7 9", "2 3 4 8 10"},
                         {"R5N11F0G35V01", "R6N11F1G46V01", 5, "2 4 5 9 11", "1 3 7 8 10"},
                         {"R5N12F0G35V01", "R6N12F1G46V01", 6, "2 4 6 1011", "1 2 5 1012"},
                         {"R5N13F0G35V01", "R6N13F1G46V01", 8, "3 4 5 9 10", "1 3 6 1113"},
                         {"R5N14F0G35V01", "R6N14F1G46V01", 10, "5 6 111213", "1 5 7 9 11"},
                         {"R5N15F0G35V01", "R6N15F1G46V01", 13, "3 7 8 9 11", "1 3 5 1213"},
                         {"R5N15F0G35V08", "R6N15F1G46V08", 42, "1 8 9 1315", "3 6 9 1113"},
                         {"R5N16F0G35V01", "R6N16F1G46V01", 14, "2 3 7 9 13", "1 2 5 1213"},
                         {"R5N17F0G35V01", "R6N17F1G46V01", 18, "1 2 4 5 14", "6 7 8 1214"},
                         {"R5N17F0G35V04", "R6N17F1G46V04", 48, "1 10111213", "3 4 9 1117"},
                         {"R5N18F0G35V01", "R6N18F1G46V01", 22, "1 2 3 4 8", "1 14161718"},
                         {"R5N18F0G35V02", "R6N18F1G46V02", 36, "1 2 3 4 5", "1215161718"},
                         {"R5N19F0G35V01", "R6N19F1G46V01", 26, "1 2 3 1018", "1315161819"}};
    for (const auto& c : casi) {
        const auto* t = CercaTabellaIncorporata(c.codice, "MCinqueCinque");
        ASSERT_NE(t, nullptr) << c.codice;
        EXPECT_EQ(CercaTabellaIncorporata(c.fisso, "MCinqueCinque"), t) << c.fisso;
        const auto testi = Testi(*t);
        ASSERT_EQ(static_cast<int>(testi.size()), c.righe) << c.codice;
        EXPECT_EQ(testi.front(), c.prima) << c.codice;
        EXPECT_EQ(testi.back(), c.ultima) << c.codice;
        const auto maschere = Maschere(testi);
        // The number of positions is read from the table, because a case carries only its codes.
        // It sets the range of the walk below, so the largest case, 19, goes through 2^19 subsets.
        const int nn = t->nn;
        int senza = 0;
        for (unsigned scelta = 0; scelta < (1u << (nn + 1)); scelta += 2) {
            if (std::popcount(scelta) != 5) continue;
            bool ok = false;
            for (unsigned m : maschere)
                ok = ok || std::popcount(m & scelta) >= 3;
            // Unserved choices are counted and asserted once per table, so a broken table gives
            // one message with a total and not thousands. Unlike ServitiESoli, this does not ask
            // that each row be needed.
            senza += !ok;
        }
        EXPECT_EQ(senza, 0) << c.codice;
    }
}

// Any five positions hold two that share a row, over every five of 1..nn (Gosper's walk of
// the sets of five bits).
TEST(TabelleCinque, DueDiCinque) {
    const std::map<int, int> righe = {{9, 2},   {10, 2},  {11, 2},  {12, 2}, {13, 3}, {14, 3},
                                      {15, 3},  {16, 3},  {17, 4},  {18, 4}, {19, 4}, {20, 4},
                                      {21, 6},  {22, 6},  {23, 7},  {24, 8}, {25, 9}, {26, 10},
                                      {27, 11}, {28, 12}, {29, 13}, {30, 14}};
    for (const auto& [nn, R] : righe) {
        const auto* t = CercaTabellaIncorporata(Codice("R5N%02dF0G25V01", nn), "MCinqueCinque");
        ASSERT_NE(t, nullptr) << nn;
        EXPECT_EQ(CercaTabellaIncorporata(Codice("R6N%02dF1G36V01", nn), "MCinqueCinque"), t);
        EXPECT_EQ(t->righe, R) << nn;
        // These masks use bit p - 1 for position p, not bit p as Maschere does, because the walk
        // below starts from the lowest five bits. The two kinds of mask must not be mixed.
        std::vector<uint64_t> maschere;
        for (const auto& s : Testi(*t)) {
            uint64_t m = 0;
            for (int p : Posizioni(s))
                m |= uint64_t{1} << (p - 1);
            maschere.push_back(m);
        }
        int senza = 0;
        // Starts from positions 1 to 5 and ends when the next set would need a bit beyond position
        // nn. Going from one set of five to the next avoids passing through all 2^30 subsets for
        // nn = 30, where there are only 142506 sets of five.
        for (uint64_t x = 0b11111; x < (uint64_t{1} << nn);) {
            bool ok = false;
            for (uint64_t m : maschere)
                ok = ok || std::popcount(m & x) >= 2;
            senza += !ok;
            // c is the lowest set bit, and adding it carries the lowest run of ones into the next
            // place. The negation is on an unsigned value and wraps as needed. x has five bits set
            // throughout, so c is not zero and the division below is defined.
            const uint64_t c = x & -x, r = x + c;
            // Puts the rest of the run back at the bottom, which gives the next larger number with
            // five bits. From 31, c = 1 and r = 32; 31 ^ 32 = 63, shifted by 2 it is 15, and 15 |
            // 32 = 47, which stands for positions 1 2 3 4 6.
            x = (((r ^ x) >> 2) / c) | r;
        }
        EXPECT_EQ(senza, 0) << nn;
    }
    // 12 numbers have their own two rows, not the table of 11 with 12 in no row
    const auto* t12 = CercaTabellaIncorporata("R5N12F0G25V01", "MCinqueCinque");
    EXPECT_NE(t12, CercaTabellaIncorporata("R5N11F0G25V01", "MCinqueCinque"));
    // 11 and 12 stand in no row. Of any five positions at least three are therefore from 1..10,
    // and three positions spread over two rows put two in the same one.
    EXPECT_EQ(Testi(*t12), (std::vector<std::string>{"1 2 3 4 5", "6 7 8 9 10"}));
    EXPECT_EQ(CercaTabellaIncorporata("R6N12F1G36V01", "MCinqueCinque"), t12);
}

// Every three positions in a row, counted plainly; the tables of 17 and 26 hold each three
// exactly once.
TEST(TabelleCinque, TreDiTre) {
    // Each row holds ten triples. 68 rows for 17 hold 680 and 260 rows for 26 hold 2600, exactly
    // the number of triples there are, so no triple can repeat. For 20 there are 1330 places for
    // 1140 triples, so some must.
    const std::map<int, int> righe = {{6, 4},   {7, 5},    {8, 8},    {9, 12},
                                      {17, 68}, {20, 133}, {23, 187}, {26, 260}};
    for (const auto& [nn, R] : righe) {
        const auto* t = CercaTabellaIncorporata(Codice("O5N%02dF0G33V01", nn), "MCinqueCinque");
        ASSERT_NE(t, nullptr) << nn;
        EXPECT_EQ(CercaTabellaIncorporata(Codice("O6N%02dF1G44V01", nn), "MCinqueCinque"), t);
        ASSERT_EQ(t->righe, R) << nn;
        std::map<std::vector<int>, int> volte;
        for (const auto& s : Testi(*t)) {
            const auto r = Posizioni(s);
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b)
                    for (int c = b + 1; c < 5; ++c)
                        ++volte[{r[a], r[b], r[c]}];
        }
        // Only triples found in a row get an entry, so the number of entries must reach nn * (nn -
        // 1) * (nn - 2) / 6 for none to be missing. This is the whole check for the tables in
        // which triples may repeat.
        EXPECT_EQ(static_cast<int>(volte.size()), nn * (nn - 1) * (nn - 2) / 6) << nn;
        if (nn == 17 || nn == 26) {
            for (const auto& [tripla, n] : volte)
                EXPECT_EQ(n, 1) << nn;
        }
    }
    const auto t23 = Testi(*CercaTabellaIncorporata("O5N23F0G33V01", "MCinqueCinque"));
    // Index 132 is the first row after the 132 rows with no two positions 11 apart, which other
    // tests take from this table. It has two such pairs: 2 with 13 and 3 with 14. Reordering the
    // table would break those tests as well.
    EXPECT_EQ(t23[132], "2 3 131423");
    EXPECT_EQ(t23[176], "2 7 131823");
    const auto t17 = Testi(*CercaTabellaIncorporata("O5N17F0G33V01", "MCinqueCinque"));
    EXPECT_EQ(t17[0], "1 2 3 7 14");
    EXPECT_EQ(t17[17], "1 2 4 1016");
}

// Among any four positions three stand in a row, and each row is the only one to hold three
// of some four: counted plainly.
TEST(TabelleCinque, TreDiQuattroIrridondanti) {
    const std::map<int, int> righe = {{7, 3}, {8, 3}, {9, 5}, {10, 7}, {11, 9}, {12, 12}};
    for (const auto& [nn, R] : righe) {
        const auto* t = CercaTabellaIncorporata(Codice("O5N%02dF0G34V01", nn), "MCinqueCinque");
        ASSERT_NE(t, nullptr) << nn;
        EXPECT_EQ(CercaTabellaIncorporata(Codice("O6N%02dF1G45V01", nn), "MCinqueCinque"), t);
        ASSERT_EQ(t->righe, R) << nn;
        // Three in common with a choice of four, with the same double demand as above: every
        // choice served, and every row alone in serving some choice.
        ServitiESoli(Maschere(Testi(*t)), nn, 3, 4);
    }
}

// Among any four positions two share a row, counted plainly; the table of 8 serves 9 too.
TEST(TabelleCinque, DueDiQuattro) {
    const std::map<int, int> righe = {{8, 2},  {9, 2},  {10, 2},  {11, 2},  {12, 3}, {13, 3},
                                      {14, 3}, {15, 3}, {16, 5},  {17, 5},  {18, 6}, {19, 7},
                                      {20, 8}, {21, 9}, {22, 10}, {23, 11}, {24, 12}};
    for (const auto& [nn, R] : righe) {
        const auto* t = CercaTabellaIncorporata(Codice("O5N%02dF0G24V01", nn), "MCinqueCinque");
        ASSERT_NE(t, nullptr) << nn;
        EXPECT_EQ(CercaTabellaIncorporata(Codice("O6N%02dF1G35V01", nn), "MCinqueCinque"), t);
        ASSERT_EQ(t->righe, R) << nn;
        const auto maschere = Maschere(Testi(*t));
        int senza = 0;
        // For nn = 24 this goes through 2^24 values, nearly 17 million, of which only 10626 have
        // four bits. The bit count is therefore tested first, before any row is looked at.
        for (unsigned scelta = 0; scelta < (1u << (nn + 1)); scelta += 2) {
            if (std::popcount(scelta) != 4) continue;
            bool ok = false;
            for (unsigned m : maschere)
                ok = ok || std::popcount(m & scelta) >= 2;
            senza += !ok;
        }
        EXPECT_EQ(senza, 0) << nn;
    }
    EXPECT_EQ(CercaTabellaIncorporata("O5N09F0G24V01", "MCinqueCinque"),
              CercaTabellaIncorporata("O5N08F0G24V01", "MCinqueCinque"));
    // 9 stands in no row. A choice with 9 has three positions left from 1..8; every one of these
    // stands in at least one of the two rows, so two of the three share a row.
    EXPECT_EQ(Testi(*CercaTabellaIncorporata("O5N09F0G24V01", "MCinqueCinque")),
              (std::vector<std::string>{"1 2 3 6 7", "2 3 4 5 8"}));
}

namespace {

// Like Tabella but for any kind of table: forma is the code with a place for the number. It throws
// the finished code if nothing is found. The result refers to the stored table, which lets the
// tests below check with & that two codes name one object.
const TabellaIncorporata& Cinque(const char* forma, int nn) {
    const auto* t = CercaTabellaIncorporata(Codice(forma, nn), "MCinqueCinque");
    if (!t) throw std::runtime_error(Codice(forma, nn));
    return *t;
}

// Keeps the order of the table and any repeated rows, so index i is row i + 1. Tests that compare
// rows at given places rely on this; Insieme would lose it.
std::vector<std::vector<int>> Righe(const TabellaIncorporata& t) {
    std::vector<std::vector<int>> r;
    for (const auto& s : Testi(t))
        r.push_back(Posizioni(s));
    return r;
}

// Writes out runs with both ends included: {1, 2} and {6, 29} give 2 + 24 = 26 positions, and {5,
// 5} gives just 5. The result is ascending only if the runs are given in ascending order.
std::vector<int> Tratti(std::initializer_list<std::pair<int, int>> tratti) {
    std::vector<int> v;
    for (const auto& [a, b] : tratti)
        for (int p = a; p <= b; ++p)
            v.push_back(p);
    return v;
}

} // namespace

// Tables of 2 if 3 made of two classes: every two positions of one class share a row, two of
// different classes share none but in the rows across them, so any three positions hold two
// of one class. Counts, stated rows, the classes, and the guarantee counted plainly.
TEST(TabelleCinque, DueDiTreInDueClassi) {
    struct Caso {
        int nn, righe;
        std::vector<std::pair<int, const char*>> poste; // row number (from 1; 0 the last), text
        std::vector<int> classe;                        // the positions of one class
        std::vector<const char*> attraverso;            // the rows holding both classes
    };
    // 25 positions, which leaves 25 for the other class. Two classes of 25 have 2 * 300 = 600
    // inner pairs, and the 60 rows, none of them across the classes, hold 600 pairs, so each inner
    // pair is held exactly once.
    const std::vector<int> a50 = {1,  3,  8,  9,  10, 12, 14, 16, 19, 20, 21, 22, 23,
                                  24, 25, 27, 28, 30, 31, 38, 44, 46, 47, 48, 49};
    // Only one class is listed; the other is the rest of 1..nn. For 51 the row 1 2 3 4 5 lies
    // across: 1 and 2 are in the listed class, 3, 4 and 5 in the other. An empty last list says
    // that every row stays inside one class.
    const std::vector<Caso> casi = {
        {50, 60, {{1, "1 3 223146"}, {0, "3335364150"}}, a50, {}},
        {51,
         67,
         {{1, "1 2 3 4 5"}, {2, "1 6 7 8 9"}, {8, "2 6 7 8 9"}, {0, "4445464748"}},
         Tratti({{1, 2}, {6, 29}}),
         {"1 2 3 4 5"}},
        {52, 68, {{1, "1 2 3 4 5"}, {0, "4546474849"}}, Tratti({{1, 1}, {29, 52}}), {"1 2 3 4 5"}},
        {71, 130, {{49, "3132354260"}, {0, "4951576671"}}, Tratti({{1, 30}}), {}},
        {72,
         132,
         {{1, "1 2 101218"}, {2, "1 2 293031"}, {8, "1 9 111417"}, {0, "5052586772"}},
         Tratti({{1, 31}}),
         {}},
        {73,
         134,
         {{1, "1 2 7 1326"}, {52, "2325262932"}, {53, "3334374462"}, {0, "5153596873"}},
         Tratti({{1, 32}}),
         {}},
        {75, 144, {{63, "3536394664"}, {0, "5355617075"}}, Tratti({{1, 34}}), {}},
        {76,
         146,
         {{1, "1 2 3 4 5"},
          {2, "1 2 3 6 7"},
          {3, "1 4 5 6 7"},
          {4, "1 8 152229"},
          {0, "5456627176"}},
         Tratti({{1, 35}}),
         {}},
        {79,
         158,
         {{1, "1 2 4 8 26"}, {77, "3940435068"}, {0, "5759657479"}},
         Tratti({{1, 38}}),
         {}},
        {80,
         160,
         {{1, "1 4 8 2480"},
          {9, "1 33385159"},
          {11, "2 3 273267"},
          {12, "2 5 345052"},
          {20, "2 25304463"},
          {159, "4557626579"}},
         Tratti({{2, 3},   {5, 5},   {7, 7},   {11, 14}, {17, 19}, {21, 22}, {25, 25}, {27, 28},
                 {30, 30}, {32, 32}, {34, 34}, {40, 42}, {44, 44}, {47, 47}, {50, 50}, {52, 52},
                 {54, 54}, {56, 56}, {60, 61}, {63, 63}, {66, 67}, {70, 72}, {74, 75}, {78, 78}}),
         {}},
        {81,
         164,
         {},
         Tratti({{1, 10},  {12, 12}, {15, 16}, {21, 22}, {25, 25}, {27, 28}, {30, 30}, {32, 32},
                 {34, 34}, {37, 37}, {39, 40}, {42, 43}, {47, 47}, {51, 53}, {55, 55}, {58, 58},
                 {60, 62}, {64, 64}, {71, 71}, {73, 73}, {75, 75}, {79, 79}}),
         {}},
        {82,
         164,
         {},
         Tratti({{1, 7},   {10, 10}, {13, 14}, {17, 17}, {21, 21}, {24, 24}, {27, 28}, {30, 32},
                 {34, 37}, {40, 41}, {44, 44}, {49, 49}, {51, 51}, {53, 53}, {56, 56}, {58, 58},
                 {60, 62}, {64, 64}, {67, 68}, {72, 73}, {75, 75}, {80, 81}}),
         {}},
        {83, 175, {}, Tratti({{1, 42}}), {}},
        {84, 177, {}, Tratti({{1, 43}}), {}},
        {85, 181, {}, Tratti({{1, 44}}), {}},
        {86, 181, {}, Tratti({{1, 45}}), {}},
        {87,
         192,
         {},
         Tratti({{1, 5},   {8, 8},   {11, 12}, {15, 15}, {18, 19}, {22, 23}, {25, 25}, {28, 28},
                 {31, 33}, {36, 36}, {38, 38}, {41, 42}, {45, 45}, {47, 48}, {50, 50}, {52, 53},
                 {55, 55}, {60, 60}, {63, 64}, {69, 70}, {72, 76}, {79, 79}, {85, 85}, {87, 87}}),
         {}},
        {88, 194, {}, Tratti({{1, 43}}), {}},
        {89,
         198,
         {},
         Tratti({{1, 11},
                 {14, 15},
                 {22, 22},
                 {26, 26},
                 {28, 30},
                 {33, 33},
                 {36, 39},
                 {43, 43},
                 {46, 46},
                 {48, 48},
                 {50, 51},
                 {54, 55},
                 {58, 59},
                 {62, 62},
                 {66, 67},
                 {72, 74},
                 {77, 80},
                 {88, 89}}),
         {}},
        {90,
         198,
         {{1, "1 2 122427"}, {99, "2627343740"}, {100, "4647576972"}},
         Tratti({{1, 45}}),
         {}},
    };
    for (const auto& c : casi) {
        const auto& t = Cinque("O5N%02dF0G23V01", c.nn);
        EXPECT_EQ(&Cinque("O6N%02dF1G34V01", c.nn), &t) << c.nn;
        ASSERT_EQ(t.righe, c.righe) << c.nn;
        const auto testi = Testi(t);
        for (const auto& [i, testo] : c.poste)
            EXPECT_EQ(testi[i == 0 ? testi.size() - 1 : i - 1], testo) << c.nn << " riga " << i;
        // One place more than there are positions, so a position is its own index and place 0 is
        // unused. The same holds for the square of pairs below.
        std::vector<bool> inA(c.nn + 1, false);
        for (int p : c.classe)
            inA[p] = true;
        std::vector<std::vector<bool>> insieme(c.nn + 1, std::vector<bool>(c.nn + 1, false));
        std::vector<std::string> attraverso;
        for (size_t i = 0; i < testi.size(); ++i) {
            const auto r = Posizioni(testi[i]);
            int quanteA = 0;
            for (int p : r) {
                // The inner loop marks the pair in both directions, so later lookups need not care
                // which position is smaller.
                quanteA += inA[p];
                for (int q : r)
                    insieme[p][q] = true;
            }
            // Five or none of the listed class means the row lies inside one class; one to four
            // means it crosses. The crossing rows are collected as text in table order and
            // compared in that order.
            if (quanteA > 0 && quanteA < 5) attraverso.push_back(testi[i]);
        }
        EXPECT_EQ(attraverso, std::vector<std::string>(c.attraverso.begin(), c.attraverso.end()))
            << c.nn;
        int senza = 0;
        for (int a = 1; a <= c.nn; ++a)
            for (int b = a + 1; b <= c.nn; ++b) {
                // Equality covers both classes at once: both positions in the listed class, or
                // both outside it. Pairs from different classes are not required to meet.
                if (inA[a] == inA[b]) {
                    EXPECT_TRUE(insieme[a][b]) << c.nn << ": " << a << " " << b;
                }
                // The guarantee itself, counted without using the classes: a triple fails only if
                // none of its three pairs shares a row. A wrong list of classes could therefore
                // not hide an unserved triple.
                for (int x = b + 1; x <= c.nn; ++x)
                    senza += !insieme[a][b] && !insieme[a][x] && !insieme[b][x];
            }
        EXPECT_EQ(senza, 0) << c.nn;
    }
    // 90: the second class is the first raised by 45
    const auto t90 = Righe(Cinque("O5N%02dF0G23V01", 90));
    // 99 is the row count of the pair table of 45, so the 198 rows are two halves. Row 1, 1 2 12
    // 24 27, becomes 46 47 57 69 72, which is row 100. Adding the same number to all positions
    // keeps them ascending, so no sorting is needed.
    for (size_t i = 0; i < 99; ++i) {
        auto r = t90[i];
        for (int& p : r)
            p += 45;
        EXPECT_EQ(t90[i + 99], r) << i;
    }
}

// The tables of 2 if 3 for 50 to 64 and 66 to 70 numbers built from the pair tables under
// maps: their counts, first and last rows, and the rows that stand at given places.
TEST(TabelleCinque, DueDiTreDalleTabelleDiCoppie) {
    // Only counts and rows at stated places are compared here. Some rows show which pair table
    // they come from: 1 9 11 14 17, 1 2 10 12 18 and 1 2 29 30 31, which are rows 8, 1 and 2 for
    // 68 positions, are the first, second and last rows of the pair table of 31.
    const struct {
        int nn, righe;
        std::vector<std::pair<int, const char*>> poste; // row number (from 1; 0 the last), text
    } casi[] = {
        {50, 60, {{1, "1 3 223146"}, {0, "3335364150"}}},
        {51, 67, {{1, "1 2 3 4 5"}, {0, "4445464748"}}},
        {52, 68, {{1, "1 2 3 4 5"}, {0, "4546474849"}}},
        {53, 70, {{1, "1 2 3 4 6"}, {2, "1 2 3 5 7"}, {3, "1 2 3 8 9"}, {0, "4243444546"}}},
        {54, 73, {{1, "1 2 3 9 10"}, {30, "7 8 111213"}, {34, "7 8 182230"}, {0, "4344475054"}}},
        {55, 78, {{1, "1 2 3 4 5"}, {0, "3844455155"}}},
        {56, 80, {{1, "1 2 3 4 16"}, {2, "1 2 3 4 31"}, {25, "5 6 7 8 29"}, {26, "5 6 7 8 44"},
                  {0, "4042444952"}}},
        {57, 82, {{1, "1 2 3 4 28"}, {0, "4953545556"}}},
        {58, 85, {{1, "1 2 3 6 11"}, {0, "5455565758"}}},
        {59, 90, {{1, "1 2 3 4 5"}, {2, "1 2 3 5 6"}, {20, "4 6 7 8 9"}, {0, "4651545557"}}},
        {60, 92, {{1, "1 2 3 4 5"}, {0, "4748555759"}}},
        {61, 95, {{1, "1 4 5 6 11"}, {0, "4950535660"}}},
        {62, 97, {{1, "1 2 6 7 10"}, {0, "5152555659"}}},
        {63, 102, {{1, "1 2 3 4 5"}, {2, "1 2 3 6 56"}, {0, "4647525361"}}},
        {64, 104, {{1, "1 2 3 4 5"}, {2, "1 2 6 7 8"}, {0, "4243484955"}}},
        {66, 109, {{1, "1 2 3 4 5"}, {0, "2534384346"}}},
        {67, 116, {{1, "1 2 7 1326"}, {52, "2325262932"}, {0, "6164656667"}}},
        {68, 118, {{1, "1 2 101218"}, {2, "1 2 293031"}, {8, "1 9 111417"}, {0, "6465666768"}}},
        {69, 120, {{1, "1 2 7 1326"}, {52, "2325262932"}, {0, "6566676869"}}},
        {70, 123, {{1, "1 2 3 2732"}, {0, "6667686970"}}},
    };
    for (const auto& c : casi) {
        const auto& t = Cinque("O5N%02dF0G23V01", c.nn);
        ASSERT_EQ(t.righe, c.righe) << c.nn;
        const auto testi = Testi(t);
        for (const auto& [i, testo] : c.poste)
            EXPECT_EQ(testi[i == 0 ? testi.size() - 1 : i - 1], testo) << c.nn << " riga " << i;
    }
}

// 2 if 3 for 21 to 31 and 33: two classes (A the first positions, B the others) whose every
// two positions share a row; the rows wholly in each class and the rows across them, joined
// (two of one class and three of the other, each part holding a pair no other row holds) or
// filled (a part of two to four holding such a pair, the rest from the other class).
TEST(TabelleCinque, DueDiTrePerClassi) {
    // pureA and pureB count the rows inside each class and miste labels the rest, so the three add
    // up to righe: for 21 positions 6 + 4 + 3 = 13. Class A is 1..a, so a single number describes
    // both classes.
    struct Caso {
        int nn, righe, a, pureA, pureB;
        std::vector<std::string> miste; // sorted: "A3B2", "B4" ...
        int meno, piu;                  // rows per position
    };
    const std::vector<Caso> casi = {
        {21, 13, 11, 6, 4, {"A3B2", "B4", "B4"}, 3, 4},
        {22, 14, 11, 6, 6, {"A3", "B4"}, 3, 4},
        {23, 16, 12, 9, 6, {"A2B3"}, 3, 5},
        {24, 17, 13, 10, 6, {"B3"}, 3, 5},
        {25, 18, 14, 11, 6, {"A2B3"}, 3, 5},
        {26, 20, 12, 8, 10, {"A3B2", "B4"}, 3, 4},
        {27, 21, 13, 9, 10, {"A3B2", "B4"}, 3, 4},
        {28, 23, 14, 10, 10, {"A3B2", "A4", "B4"}, 4, 5},
        {29, 24, 14, 10, 11, {"A2B3", "A2B3", "A2B3"}, 4, 5},
        {30, 26, 14, 10, 13, {"A3B2", "A4", "B4"}, 4, 6},
        {31, 27, 14, 11, 15, {"A2B3"}, 4, 6},
        {33, 30, 16, 13, 15, {"A2B3", "A4"}, 4, 6},
    };
    for (const auto& c : casi) {
        const auto& t = Cinque("O5N%02dF0G23V01", c.nn);
        EXPECT_EQ(&Cinque("O6N%02dF1G34V01", c.nn), &t) << c.nn;
        ASSERT_EQ(t.righe, c.righe) << c.nn;
        EXPECT_EQ(t.richieste, c.righe) << c.nn;
        const auto righe = Righe(t);
        // How many rows hold each pair, not merely whether one does: the count decides below which
        // part of a mixed row is needed. Keys have the smaller position first.
        std::map<std::pair<int, int>, int> coppie;
        std::vector<int> volte(c.nn + 1, 0);
        for (const auto& r : righe)
            for (int p : r) {
                ++volte[p];
                for (int q : r)
                    if (p < q) ++coppie[{p, q}];
            }
        for (int p = 1; p <= c.nn; ++p) {
            // The bounds follow the number of places. For 21 positions, 13 rows give 65 places;
            // with three or four rows to each position, 63 + 2 means that two positions stand in
            // four rows and the other 19 in three.
            EXPECT_GE(volte[p], c.meno) << c.nn << ": " << p;
            EXPECT_LE(volte[p], c.piu) << c.nn << ": " << p;
            for (int q = p + 1; q <= c.nn; ++q)
                if ((p <= c.a) == (q <= c.a)) {
                    // Indexing the map with a pair that is in no row adds it with a count of 0,
                    // which fails here. Such entries don't disturb the later test, which looks for
                    // a count of exactly 1.
                    EXPECT_GT(coppie[std::make_pair(p, q)], 0) << c.nn << " " << p << "/" << q;
                }
        }
        int pureA = 0, pureB = 0;
        std::vector<std::string> miste;
        for (const auto& r : righe) {
            std::vector<int> a, b;
            for (int p : r)
                (p <= c.a ? a : b).push_back(p);
            // True if the part holds a pair that stands in no other row, so that this row can't
            // lose the part without leaving the pair unserved. A part of one position has no pair
            // and gives false.
            auto necessaria = [&](const std::vector<int>& parte) {
                for (size_t i = 0; i < parte.size(); ++i)
                    for (size_t j = i + 1; j < parte.size(); ++j)
                        if (coppie[{parte[i], parte[j]}] == 1) return true;
                return false;
            };
            if (b.empty()) {
                ++pureA;
            } else if (a.empty()) {
                ++pureB;
            } else if (necessaria(a) && necessaria(b)) {
                // Both parts are needed, so both sizes go into the label: three positions of A and
                // two of B give A3B2.
                miste.push_back("A" + std::to_string(a.size()) + "B" + std::to_string(b.size()));
            } else {
                // Only one part is needed and the other merely fills the row, so the label names
                // the needed part alone: B4 is four positions of B with one of A as filling.
                miste.push_back(necessaria(a) ? "A" + std::to_string(a.size())
                                              : "B" + std::to_string(b.size()));
            }
        }
        EXPECT_EQ(pureA, c.pureA) << c.nn;
        EXPECT_EQ(pureB, c.pureB) << c.nn;
        // The labels are found in table order, while the expected lists are written sorted, so
        // they must be sorted before they are compared.
        std::sort(miste.begin(), miste.end());
        EXPECT_EQ(miste, c.miste) << c.nn;
    }
    // 65: classes of 33 and 32 positions that share the rows 1 2 3 4 5 and 1 2 6 7 8 alone
    {
        const auto& t = Cinque("O5N%02dF0G23V01", 65);
        // Here the two fields are checked apart: 107 rows exactly in richieste, and at least that
        // many in righe. The rows examined below are those counted by righe.
        EXPECT_EQ(t.richieste, 107);
        EXPECT_GE(t.righe, 107);
        std::vector<bool> inA(66, false);
        // 1 + 1 + 11 + 9 + 11 = 33 positions, which leaves 32 for class B. In the first crossing
        // row 1 and 5 belong to A and 2, 3 and 4 to B; in the second only 1 belongs to A.
        for (int p : Tratti({{1, 1}, {5, 5}, {9, 19}, {44, 52}, {54, 64}}))
            inA[p] = true;
        std::set<std::pair<int, int>> insieme;
        std::vector<std::string> attraverso;
        const auto testi = Testi(t);
        for (const auto& s : testi) {
            const auto r = Posizioni(s);
            int a = 0;
            for (int p : r) {
                a += inA[p];
                for (int q : r)
                    if (p < q) insieme.insert({p, q});
            }
            if (a > 0 && a < 5) attraverso.push_back(s);
        }
        EXPECT_EQ(attraverso, (std::vector<std::string>{"1 2 3 4 5", "1 2 6 7 8"}));
        EXPECT_EQ(testi.front(), "1 2 3 4 5");
        // the rows of nine characters: the two across the classes and one of class B
        std::vector<std::string> nove;
        std::copy_if(testi.begin(), testi.end(), std::back_inserter(nove),
                     [](const std::string& s) { return s.size() == 9; });
        // Nine characters mean that the last position is below 10. These three rows between them
        // hold all 15 pairs of the class B positions 2, 3, 4, 6, 7 and 8: three pairs in the first
        // row, six in the second, and those joining 3 and 4 to 6, 7 and 8 in the third.
        EXPECT_EQ(nove, (std::vector<std::string>{"1 2 3 4 5", "1 2 6 7 8", "3 4 6 7 8"}));
        for (int p = 1; p <= 65; ++p)
            for (int q = p + 1; q <= 65; ++q)
                if (inA[p] == inA[q]) {
                    EXPECT_TRUE(insieme.count({p, q})) << p << "/" << q;
                }
    }
    // 22 stores its filled row last, where sorting would put it first
    EXPECT_EQ(Testi(Cinque("O5N%02dF0G23V01", 22)).back(), "1 2 3 1314");
    const auto r22 = Righe(Cinque("O5N%02dF0G23V01", 22));
    // The last row is left out of the order check because it starts with 1 2 3 and would belong
    // near the top. Sorting the whole table would break the check on the last row just above.
    EXPECT_TRUE(std::is_sorted(r22.begin(), r22.end() - 1));
}

// The parts of 2 if 3 that lack a position of a Steiner table: its quadruples completed each
// by one of the part's first positions, which then stand in one row more than the others.
TEST(TabelleCinque, DueDiTreRighePerPosizione) {
    struct Caso {
        int nn;
        std::vector<std::pair<std::vector<int>, int>> volte; // positions, rows holding each
    };
    // The numbers add up to five places per row. For 85: 11 * 12 + 33 * 11 + 41 * 10 = 905 = 181 *
    // 5. In the Steiner table of 45 each position is in 11 rows; without one of them 11 quadruples
    // remain, and filling them with 1 to 11 brings each of these to 12. For 81 only some of the
    // positions are listed.
    const std::vector<Caso> casi = {
        {79, {{Tratti({{1, 79}}), 10}}},
        {80, {{Tratti({{1, 80}}), 10}}},
        {81, {{Tratti({{1, 10}}), 11}, {Tratti({{11, 11}, {13, 14}, {81, 81}}), 10}}},
        {82, {{Tratti({{1, 82}}), 10}}},
        {85, {{Tratti({{1, 11}}), 12}, {Tratti({{12, 44}}), 11}, {Tratti({{45, 85}}), 10}}},
        {86, {{Tratti({{1, 45}}), 11}, {Tratti({{46, 86}}), 10}}},
        {89, {{Tratti({{1, 11}}), 12}, {Tratti({{12, 89}}), 11}}},
        {90, {{Tratti({{1, 90}}), 11}}},
    };
    for (const auto& c : casi) {
        // Counts rows per position, with place 0 unused. Positions that a case doesn't list are
        // counted but not compared.
        std::vector<int> n(c.nn + 1, 0);
        for (const auto& r : Righe(Cinque("O5N%02dF0G23V01", c.nn)))
            for (int p : r)
                ++n[p];
        for (const auto& [posizioni, volte] : c.volte)
            for (int p : posizioni)
                EXPECT_EQ(n[p], volte) << c.nn << ": " << p;
    }
}

// Three-if-three tables put together from others: 18 is the 17 table relabelled with 18 and
// the four-number pair table of 17; 25 is the 26 table with 26 taken out, three rows gone and
// each row through 26 given another position in its place.
TEST(TabelleCinque, TreDiTreComposte) {
    const auto t17 = Righe(Cinque("O5N%02dF0G33V01", 17));
    const auto t18 = Righe(Cinque("O5N%02dF0G33V01", 18));
    ASSERT_EQ(t18.size(), 94u);
    // su[p] is the new position of p, and entry 0 is only there so that p can be the index. The
    // values 1 to 17 each occur once, so different rows stay different. The first row of 17, 1 2 3
    // 7 14, becomes 1 2 3 9 7 and, sorted, 1 2 3 7 9.
    const int su[18] = {0, 1, 2, 3, 10, 6, 5, 9, 17, 13, 4, 14, 15, 16, 7, 8, 12, 11};
    std::set<std::vector<int>> attese;
    for (auto r : t17) {
        for (int& p : r)
            p = su[p];
        std::sort(r.begin(), r.end());
        attese.insert(r);
    }
    // The first 68 rows are compared as a set, since relabelling changes their order. They hold no
    // 18, so triples with 18 depend entirely on the 26 rows that follow; 68 + 26 = 94.
    EXPECT_EQ(std::set<std::vector<int>>(t18.begin(), t18.begin() + 68), attese);
    const auto& coppie = *CercaTabellaIncorporata("O4N17F0G22V01", "MQuattroQuattro");
    for (int i = 0; i < 26; ++i) {
        // Each row of four with 18 added serves the triples made of 18 and two of the four. 18 is
        // the greatest position, so the row stays ascending when it is appended.
        auto r = Posizioni(TestoRiga(coppie, i + 1));
        r.push_back(18);
        EXPECT_EQ(t18[68 + i], r) << i;
    }
    const auto t26 = Righe(Cinque("O5N%02dF0G33V01", 26));
    const auto t25 = Righe(Cinque("O5N%02dF0G33V01", 25));
    ASSERT_EQ(t25.size(), 257u);
    const std::set<std::vector<int>> in25(t25.begin(), t25.end());
    // The three rows of 26 that have no place in 25 although they don't hold 26. The check at the
    // end of this test that every triple of 25 stands in a row shows that their triples are held
    // elsewhere.
    const std::set<std::vector<int>> via = {
        {6, 7, 12, 15, 16}, {2, 4, 13, 23, 24}, {3, 10, 12, 19, 21}};
    int senza26 = 0, con26 = 0;
    for (const auto& r : t26) {
        if (r.back() != 26) {
            // A row without 26 must be in the table of 25 exactly when it is not one of the three
            // removed rows.
            EXPECT_EQ(in25.count(r), via.count(r) ? 0u : 1u);
            senza26 += in25.count(r);
            continue;
        }
        int quante = 0;
        // Leaving off the last element takes 26 out of the row, as rows are ascending. The four
        // positions left must be together in exactly one row of the table of 25, whatever fifth
        // position was put in.
        for (const auto& x : t25)
            quante += std::includes(x.begin(), x.end(), r.begin(), r.end() - 1);
        EXPECT_EQ(quante, 1);
        ++con26;
    }
    // 50 rows of the table of 26 hold 26, which leaves 210; without the three removed that is 207.
    // With the 50 altered rows this makes the 257 rows asserted above.
    EXPECT_EQ(senza26, 207);
    EXPECT_EQ(con26, 50);
    // The rows are ordered by their last position, then by the one before it, and so on, which is
    // why they are read backwards. The comparison is strict, so it also rules out two equal rows.
    for (size_t i = 1; i < t25.size(); ++i)
        EXPECT_TRUE(std::lexicographical_compare(t25[i - 1].rbegin(), t25[i - 1].rend(),
                                                 t25[i].rbegin(), t25[i].rend()))
            << i;
    for (int nn : {18, 25}) {
        const auto r = Righe(Cinque("O5N%02dF0G33V01", nn));
        for (int a = 1; a <= nn; ++a)
            for (int b = a + 1; b <= nn; ++b)
                for (int c = b + 1; c <= nn; ++c) {
                    bool dentro = false;
                    for (const auto& x : r)
                        dentro = dentro || (std::count(x.begin(), x.end(), a) +
                                                std::count(x.begin(), x.end(), b) +
                                                std::count(x.begin(), x.end(), c) ==
                                            3);
                    EXPECT_TRUE(dentro) << nn << ": " << a << " " << b << " " << c;
                }
    }
}

// Four if four on 11 and 12: a Steiner system S(4,5,11), then with 12 the rows of the
// four-number 3 if 3 table of 11.
TEST(TabelleCinque, QuattroDiQuattroDiSteiner) {
    const auto t11 = Righe(Cinque("O5N%02dF0G44V01", 11));
    const auto t12 = Righe(Cinque("O5N%02dF0G44V01", 12));
    EXPECT_EQ(&Cinque("O6N%02dF1G55V01", 12), &Cinque("O5N%02dF0G44V01", 12));
    ASSERT_EQ(t11.size(), 66u);
    ASSERT_EQ(t12.size(), 113u);
    for (int nn : {11, 12}) {
        // Two tables with different claims: in 11 each choice of four lies in exactly one row,
        // since 66 rows of five hold 330 sets of four and there are 330; in 12 a choice may lie in
        // more than one.
        const auto& r = nn == 11 ? t11 : t12;
        for (unsigned scelta = 0; scelta < (1u << (nn + 1)); scelta += 2) {
            if (std::popcount(scelta) != 4) continue;
            int quante = 0;
            for (const auto& x : r) {
                int dentro = 0;
                for (int p : x)
                    dentro += scelta >> p & 1;
                // The shift binds before the and, so each position of the row adds 1 if its bit is
                // set in the choice. Only a row that holds all four counts.
                quante += dentro == 4;
            }
            if (nn == 11) {
                EXPECT_EQ(quante, 1) << scelta;
            } else {
                EXPECT_GE(quante, 1) << scelta;
            }
        }
    }
    const auto& tre = *CercaTabellaIncorporata("O4N11F0G33V01", "MQuattroQuattro");
    // The first 66 rows must not hold 12, so a choice of 12 with three others can be served only
    // by the rows after them. Each of those is a row of the four-number table with 12 added, which
    // serves the choice if it holds the other three.
    for (int i = 0; i < 113; ++i) {
        if (i < 66) {
            EXPECT_NE(t12[i].back(), 12) << i;
            continue;
        }
        // Index 66 goes with row 1 of the four-number table, hence i - 65, and index 112 with row
        // 47. The order of that table is kept, so a change to it must be made here as well.
        auto r = Posizioni(TestoRiga(tre, i - 65));
        r.push_back(12);
        EXPECT_EQ(t12[i], r) << i;
    }
    EXPECT_EQ(TestoRiga(Cinque("O5N%02dF0G44V01", 12), 67), "2 3 5 6 12");
    EXPECT_EQ(TestoRiga(Cinque("O5N%02dF0G44V01", 12), 97), "1 3 101112");
}

// The 22 table of 3 if 3: the rows of the 23 table with no two positions 11 apart, and rows
// with such pairs for the triples that hold one.
TEST(TabelleCinque, TreDiTreDiVentidue) {
    const auto t22 = Righe(Cinque("O5N%02dF0G33V01", 22));
    const auto t23 = Righe(Cinque("O5N%02dF0G33V01", 23));
    ASSERT_EQ(t22.size(), 172u);
    // Counts the pairs of positions 11 apart, each once, from its smaller position. Five positions
    // can hold at most two such pairs, so the result is 0, 1 or 2.
    auto opposte = [](const std::vector<int>& r) {
        int n = 0;
        for (int a : r)
            n += std::count(r.begin(), r.end(), a + 11);
        return n;
    };
    // senza collects the rows without such a pair, primi the first 132 rows of the table of 23.
    // They must agree as sets, which ties this test to the order of that table.
    std::set<std::vector<int>> senza, primi(t23.begin(), t23.begin() + 132);
    std::set<std::set<int>> coppieDiCoppie;
    int conDue = 0, conUna = 0;
    for (const auto& r : t22) {
        const int n = opposte(r);
        if (n == 0) senza.insert(r);
        if (n == 1) {
            ++conUna;
            // The single row with one pair is stated in full: 4 and 15 are 11 apart, and no other
            // two of its positions are.
            EXPECT_EQ(r, (std::vector<int>{4, 10, 14, 15, 16}));
        }
        if (n == 2) {
            ++conDue;
            std::set<int> coppie;
            for (int a : r)
                if (std::count(r.begin(), r.end(), a + 11)) coppie.insert(a);
            // The smaller position of each pair stands for the pair, so a set of two numbers names
            // the two pairs in a row. The insertion reports false if another row already has the
            // same two, so each combination occurs once.
            EXPECT_TRUE(coppieDiCoppie.insert(coppie).second);
        }
    }
    EXPECT_EQ(senza, primi);
    // 132 + 39 + 1 = 172 rows. There are 11 * 20 = 220 triples with two positions 11 apart; a row
    // with two pairs holds six of them and the row with one pair holds three, so the 40 rows have
    // room for 39 * 6 + 3 = 237.
    EXPECT_EQ(conDue, 39);
    EXPECT_EQ(conUna, 1);
    EXPECT_TRUE(std::is_sorted(t22.begin(), t22.end()));
    for (int a = 1; a <= 22; ++a)
        for (int b = a + 1; b <= 22; ++b)
            for (int c = b + 1; c <= 22; ++c) {
                bool dentro = false;
                for (const auto& x : t22)
                    dentro = dentro || (std::count(x.begin(), x.end(), a) +
                                            std::count(x.begin(), x.end(), b) +
                                            std::count(x.begin(), x.end(), c) ==
                                        3);
                EXPECT_TRUE(dentro) << a << " " << b << " " << c;
            }
}

// Tables of 3 if 5 in two blocks: no row holds positions of both, and every three positions
// of a block stand in one of its rows, so five positions meet a row in three.
TEST(TabelleCinque, TreDiCinqueInDueBlocchi) {
    struct Caso {
        int nn, righe;
        std::vector<int> blocco; // the block that holds 1
        std::vector<std::pair<int, const char*>> poste;
    };
    // Several counts are the sum of two 3 if 3 counts checked elsewhere: 35 has 68 + 94 = 162 for
    // blocks of 17 and 18, 37 has 133 + 68 = 201 for 20 and 17, 42 has 108 + 187 = 295 for 19 and
    // 23. The cases need not be in ascending order of nn.
    const std::vector<Caso> casi = {
        {20,
         32,
         Tratti({{1, 8}, {18, 20}}),
         {{1, "2 3 4 5 8"}, {14, "1113141617"}, {0, "1 8 181920"}}},
        {21, 37, Tratti({{1, 8}, {19, 21}}), {{1, "2 3 4 5 8"}, {0, "1 8 192021"}}},
        {22, 40, Tratti({{1, 8}, {20, 22}}), {{14, "9 10111219"}, {0, "1 8 202122"}}},
        {23, 49, Tratti({{1, 11}}), {{1, "1 2 3 1011"}, {0, "1920212223"}}},
        {24, 54, Tratti({{1, 8}, {22, 24}}), {{1, "2 3 4 5 8"}}},
        {25, 63, Tratti({{1, 13}}), {{1, "1 2 3 4 13"}, {0, "1920212223"}}},
        {26,
         68,
         Tratti({{1, 13}}),
         {{1, "1 3 4 5 7"}, {4, "1 2 3 7 10"}, {38, "1415162023"}, {0, "1415242526"}}},
        {27, 77, Tratti({{1, 13}}), {{1, "1 2 3 4 13"}, {0, "2223242627"}}},
        {28,
         86,
         Tratti({{1, 14}}),
         {{1, "1 2 3 7 14"}, {44, "1516172128"}, {77, "1724252628"}, {0, "2223242627"}}},
        {29, 97, Tratti({{1, 17}}), {{1, "1 2 3 4 17"}, {2, "1 2 5 1011"}, {0, "2526272829"}}},
        {30,
         102,
         Tratti({{1, 17}}),
         {{1, "1 2 3 4 17"},
          {20, "1 2 5 1011"},
          {62, "4 5 8 1417"},
          {63, "1 2 7 8 14"},
          {68, "8 10111415"},
          {0, "2526272829"}}},
        {31,
         111,
         Tratti({{1, 2}, {5, 8}, {11, 11}, {13, 16}, {23, 24}, {26, 27}, {29, 29}, {31, 31}}),
         {{1, "1 2 5 2324"}, {3, "1 2 7 1327"}, {4, "1 2 111415"}, {0, "2324262731"}}},
        {32,
         124,
         Tratti({{1, 2}, {14, 14}, {16, 21}, {23, 24}, {26, 27}, {29, 30}}),
         {{1, "1 2 142023"}, {0, "2023242729"}}},
        {33,
         133,
         Tratti(
             {{1, 1}, {3, 4}, {7, 8}, {10, 11}, {14, 16}, {24, 25}, {27, 27}, {30, 31}, {33, 33}}),
         {{1, "1 3 4 1533"}, {0, "2122262832"}}},
        {34,
         136,
         Tratti({{1, 2},
                 {9, 9},
                 {11, 12},
                 {14, 14},
                 {16, 16},
                 {20, 21},
                 {23, 23},
                 {25, 30},
                 {33, 33}}),
         {{1, "1 2 9 3033"}, {0, "2123262729"}}},
        {35, 162, Tratti({{1, 17}}), {{1, "1 2 3 7 14"}, {0, "2628313233"}}},
        {37, 201, Tratti({{1, 20}}), {{1, "1 2 3 7 8"}, {0, "2832333637"}}},
        {39,
         240,
         Tratti({{1, 17}}),
         {{1, "1 2 3 7 14"},
          {3, "1 2 5 8 9"},
          {68, "9 10131617"},
          {69, "1819202833"},
          {0, "3132343739"}}},
        {40, 255, Tratti({{1, 17}}), {{69, "1819202833"}, {0, "3132343739"}}},
        {36, 176, Tratti({{1, 17}}), {{1, "1 2 3 7 14"}, {69, "1819202329"}, {0, "2830313536"}}},
        {38,
         216,
         Tratti({{1, 19}}),
         {{1, "1 2 3 6 12"}, {108, "1113141819"}, {109, "2021222531"}, {0, "3032333738"}}},
        {41, 280, Tratti({{1, 19}}), {{1, "1 2 3 6 12"}, {109, "2021223035"}, {0, "3334363941"}}},
        {42, 295, Tratti({{1, 19}}), {{108, "1113141819"}, {0, "3334363941"}}},
    };
    for (const auto& c : casi) {
        const auto& t = Cinque("R5N%02dF0G35V01", c.nn);
        EXPECT_EQ(&Cinque("R6N%02dF1G46V01", c.nn), &t) << c.nn;
        ASSERT_EQ(t.righe, c.righe) << c.nn;
        const auto testi = Testi(t);
        for (const auto& [i, testo] : c.poste)
            EXPECT_EQ(testi[i == 0 ? testi.size() - 1 : i - 1], testo) << c.nn << " riga " << i;
        std::vector<bool> primo(c.nn + 1, false);
        for (int p : c.blocco)
            primo[p] = true;
        std::set<std::vector<int>> terne;
        for (const auto& s : testi) {
            const auto r = Posizioni(s);
            int quante = 0;
            for (int p : r)
                quante += primo[p];
            // Five or none in the first block: a row of mixed positions would fail even if all
            // triples were served.
            EXPECT_TRUE(quante == 0 || quante == 5) << c.nn << ": " << s;
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b)
                    for (int d = b + 1; d < 5; ++d)
                        terne.insert({r[a], r[b], r[d]});
        }
        for (int a = 1; a <= c.nn; ++a)
            for (int b = a + 1; b <= c.nn; ++b)
                for (int d = b + 1; d <= c.nn; ++d)
                    if (primo[a] == primo[b] && primo[b] == primo[d]) {
                        // Triples that lie in one block must stand in a row; mixed ones are passed
                        // over. This is enough for the guarantee, because five positions in two
                        // blocks put at least three in one of them, so sets of five need not be
                        // walked.
                        EXPECT_TRUE(terne.count({a, b, d}))
                            << c.nn << ": " << a << " " << b << " " << d;
                    }
    }
    // the tables that take rows of their neighbours
    auto righe = [](int nn) { return Righe(Cinque("R5N%02dF0G35V01", nn)); };
    // Moves a row along by s positions. All positions move alike, so the row stays ascending and
    // can be compared without sorting.
    auto piu = [](std::vector<int> r, int s) {
        for (int& p : r)
            p += s;
        return r;
    };
    const auto t20 = righe(20), t24 = righe(24), t25 = righe(25), t26 = righe(26);
    const auto t27 = righe(27), t28 = righe(28), t29 = righe(29), t30 = righe(30);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t24[i], t20[i]);
    // The last 17 rows of 20 reappear as the last 17 of 24. Positions up to 17 stay and 18, 19, 20
    // become 22, 23, 24: 1 8 18 19 20 turns into 1 8 22 23 24. The order within each row is kept.
    for (int i = 0; i < 17; ++i) {
        auto r = t20[15 + i];
        for (int& p : r)
            p += p > 17 ? 4 : 0;
        EXPECT_EQ(t24[37 + i], r) << i;
    }
    for (int i = 0; i < 34; ++i) {
        // The second half of 26 is its first half raised by 13: row 4, 1 2 3 7 10, gives 14 15 16
        // 20 23, which is row 38.
        EXPECT_EQ(t26[34 + i], piu(t26[i], 13)) << i;
        EXPECT_EQ(t27[i], t25[i]) << i;
    }
    std::vector<std::vector<int>> daVentisette;
    for (int i = 0; i < 43; ++i) {
        EXPECT_EQ(t28[43 + i], piu(t28[i], 14)) << i;
        auto r = t27[34 + i];
        // The second block of 27 is 14 to 27 and that of 28 is 15 to 28, so changing 14 into 28
        // carries one onto the other. 28 then stands where 14 was, at the front, and the row has
        // to be sorted again.
        std::replace(r.begin(), r.end(), 14, 28);
        std::sort(r.begin(), r.end());
        daVentisette.push_back(r);
    }
    std::sort(daVentisette.begin(), daVentisette.end());
    // Only the rows taken from 27 were sorted; those of 28 are compared as stored, so the second
    // half of 28 must itself be in ascending order.
    EXPECT_EQ(daVentisette, std::vector<std::vector<int>>(t28.begin() + 43, t28.end()));
    EXPECT_EQ(std::set<std::vector<int>>(t30.begin(), t30.begin() + 68),
              std::set<std::vector<int>>(t29.begin(), t29.begin() + 68));
    // beyond its block of 17, 30 keeps three rows of 29
    const std::set<std::vector<int>> in29(t29.begin(), t29.end());
    std::vector<std::vector<int>> da29;
    for (const auto& x : t30)
        if (in29.count(x) && x.front() > 17) da29.push_back(x);
    EXPECT_EQ(da29, (std::vector<std::vector<int>>{
                        {18, 21, 24, 26, 28}, {18, 22, 23, 24, 25}, {25, 26, 27, 28, 29}}));
    // Beyond the block of 17, the rows with 30 come first: indexes 68 to 80, 13 rows, hold it and
    // the 21 after them don't. Comparing the two conditions checks both directions at once.
    for (int i = 68; i < 102; ++i)
        EXPECT_EQ(t30[i].back() == 30, i < 81) << i;
    // 39 and 40 share the block of 17 with 35, and 40 holds 40 in the 55 rows of two pairs
    const auto t35 = Testi(Cinque("R5N%02dF0G35V01", 35));
    const auto t39 = Testi(Cinque("R5N%02dF0G35V01", 39));
    const auto t40 = Testi(Cinque("R5N%02dF0G35V01", 40));
    EXPECT_TRUE(std::equal(t35.begin(), t35.begin() + 68, t39.begin()));
    EXPECT_TRUE(std::equal(t35.begin(), t35.begin() + 68, t40.begin()));
    int con40 = 0;
    for (const auto& s : t40)
        con40 += Posizioni(s).back() == 40;
    // 200 rows of 40 are also in 39, and the 55 with 40 can't be, which together make its 255. In
    // 39 that leaves 240 - 200 = 40 rows of its own, the same number as the rows with positions 11
    // apart in the 3 if 3 table of 22.
    EXPECT_EQ(con40, 55);
    const std::set<std::string> in40(t40.begin(), t40.end());
    EXPECT_EQ(std::count_if(t39.begin(), t39.end(), [&](const auto& s) { return in40.count(s); }),
              200);
    // the block of 19 is the 3 if 3 table of 19, moved onto its runs in 36, 38, 41 and 42
    const auto t19 = Righe(Cinque("O5N%02dF0G33V01", 19));
    const auto t36 = righe(36), t38 = righe(38), t41 = righe(41), t42 = righe(42);
    ASSERT_EQ(t19.size(), 108u);
    for (size_t i = 0; i < t19.size(); ++i) {
        // Each comparison is made at a fixed offset, so the order of the 3 if 3 table of 19 is
        // part of what these tables must follow. In 38 it appears twice, unmoved and then raised
        // by 19, which accounts for all 216 rows.
        EXPECT_EQ(t36[68 + i], piu(t19[i], 17)) << i;
        EXPECT_EQ(t38[i], t19[i]) << i;
        EXPECT_EQ(t38[108 + i], piu(t19[i], 19)) << i;
        EXPECT_EQ(t41[i], t19[i]) << i;
        EXPECT_EQ(t42[i], t19[i]) << i;
    }
}

// Tables of 2 if 3 of 32 to 49 numbers: two classes on runs, each a pair table, some of
// whose rows are cut down to the part that holds their own pairs and filled with positions
// of the other class.
TEST(TabelleCinque, DueDiTreConRigheRiempite) {
    struct Caso {
        int nn, righe, a, miste;
    };
    // a is the last position of the first class, and the rest form the second. Where miste is 0
    // the rows split between the classes: 42 has 21 + 21 rows and 46 has 30 + 21, the counts of
    // the pair tables of 21 and 25.
    const Caso casi[] = {{32, 28, 11, 0}, {34, 31, 13, 1}, {35, 33, 14, 2}, {36, 34, 21, 0},
                         {37, 36, 21, 3}, {38, 37, 21, 1}, {39, 39, 18, 0}, {40, 40, 21, 0},
                         {41, 42, 20, 1}, {42, 42, 21, 0}, {43, 48, 21, 1}, {44, 49, 23, 1},
                         {45, 51, 21, 1}, {46, 51, 25, 0}, {47, 57, 22, 1}, {48, 58, 23, 0},
                         {49, 60, 25, 0}};
    for (const auto& c : casi) {
        const auto& t = Cinque("O5N%02dF0G23V01", c.nn);
        EXPECT_EQ(&Cinque("O6N%02dF1G34V01", c.nn), &t) << c.nn;
        ASSERT_EQ(t.righe, c.righe) << c.nn;
        const auto righe = Righe(t);
        EXPECT_TRUE(std::is_sorted(righe.begin(), righe.end())) << c.nn;
        std::vector<std::vector<bool>> insieme(c.nn + 1, std::vector<bool>(c.nn + 1, false));
        int miste = 0;
        for (const auto& r : righe) {
            const auto inA = std::count_if(r.begin(), r.end(), [&](int p) { return p <= c.a; });
            // Counts the rows with positions from both classes. Their pairs go into the square
            // like those of any other row, so a filled row serves the part that it keeps.
            miste += inA > 0 && inA < 5;
            for (int p : r)
                for (int q : r)
                    insieme[p][q] = true;
        }
        EXPECT_EQ(miste, c.miste) << c.nn;
        for (int p = 1; p <= c.nn; ++p)
            for (int q = p + 1; q <= c.nn; ++q)
                if ((p <= c.a) == (q <= c.a)) {
                    // Every two positions of one class must meet. Among any three positions two
                    // belong to the same class, so this proves 2 if 3 without walking the triples.
                    EXPECT_TRUE(insieme[p][q]) << c.nn << ": " << p << " " << q;
                }
    }
    // 42: no two rows share two positions
    const auto r42 = Righe(Cinque("O5N%02dF0G23V01", 42));
    // 42 rows hold 420 pairs, and two classes of 21 have 2 * 210 = 420 inner pairs. There is thus
    // no room for a repeated pair, which is what this loop checks row against row.
    for (size_t i = 0; i < r42.size(); ++i)
        for (size_t j = i + 1; j < r42.size(); ++j) {
            std::vector<int> comuni;
            std::set_intersection(r42[i].begin(), r42[i].end(), r42[j].begin(), r42[j].end(),
                                  std::back_inserter(comuni));
            EXPECT_LE(comuni.size(), 1u) << i << " " << j;
        }
}

// 2 if 5 on 44 numbers: four cliques of eleven whose every two positions share a row, so five
// positions hold two of one clique; three rows join the cliques.
TEST(TabelleCinque, DueDiCinqueInQuattroCricche) {
    const auto righe = Righe(Cinque("R5N%02dF0G25V01", 44));
    ASSERT_EQ(righe.size(), 27u);
    EXPECT_EQ(&Cinque("R6N%02dF1G36V01", 44), &Cinque("R5N%02dF0G25V01", 44));
    // The four lists have eleven positions each and together hold 1..44 once. With four cliques
    // and five positions, two must fall in the same clique, and it is enough to check that they
    // share a row.
    const std::vector<std::vector<int>> cricche = {{1, 5, 6, 10, 15, 29, 35, 38, 41, 43, 44},
                                                   {2, 4, 8, 11, 12, 13, 19, 20, 30, 32, 34},
                                                   {3, 7, 9, 14, 21, 22, 23, 24, 25, 27, 31},
                                                   {16, 17, 18, 26, 28, 33, 36, 37, 39, 40, 42}};
    auto insieme = [&](int p, int q) {
        // Searches all rows for each pair; with 27 rows and 4 * 55 pairs that is little work, so
        // no map of pairs is built.
        return std::any_of(righe.begin(), righe.end(), [&](const auto& r) {
            return std::count(r.begin(), r.end(), p) && std::count(r.begin(), r.end(), q);
        });
    };
    for (const auto& c : cricche)
        for (int p : c)
            for (int q : c)
                if (p < q) {
                    EXPECT_TRUE(insieme(p, q)) << p << " " << q;
                }
    int unite = 0;
    for (const auto& r : righe) {
        // The largest number of positions that the row has in any one clique. Five means the row
        // lies inside it; anything less means it joins cliques. 24 of the 27 rows must be of the
        // first kind.
        int dentro = 0;
        for (const auto& c : cricche)
            dentro = std::max<int>(dentro, std::count_if(r.begin(), r.end(), [&](int p) {
                                       return std::count(c.begin(), c.end(), p);
                                   }));
        unite += dentro < 5;
    }
    EXPECT_EQ(unite, 3);
    EXPECT_TRUE(std::is_sorted(righe.begin(), righe.end()));
}
