// The 2-if-5 tables of 31 numbers and more (codes R5NnnF0G25 and R6NnnF1G36), against the
// facts of their rows: counts, the one split into four cliques, the guarantee and the rows
// that cannot be spared counted over the positions, the rows stated and the rows neighbouring
// tables share; from 83 numbers the systems the cliques carry, written out.
#include "reduced/tables/TabelleIncorporate.h"
#include "support/CodiciTabelle.h"
#include "support/GaranzieContate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace numelio;
using numelio::test::Codice;
using numelio::test::LeggiRighe;
using numelio::test::RigheContate;

namespace {

// Looks up the table by its five-number code and turns a null result into an exception, so callers
// can use the reference without a check. The table itself is returned, not a copy, which lets the
// first test compare its address with what the six-number code finds.
const TabellaIncorporata& Tabella(int nn) {
    const auto* t = CercaTabellaIncorporata(Codice("R5N%02dF0G25V01", nn), "MCinqueCinque");
    if (!t) throw std::runtime_error("manca la tabella di " + std::to_string(nn));
    return *t;
}

// TestoRiga counts rows from 1 while the vector counts from 0, so row k of the table is element k
// - 1. The same shift by one appears wherever a test names a row.
std::vector<std::string> Testi(int nn) {
    std::vector<std::string> v;
    for (int i = 1; i <= Tabella(nn).righe; ++i)
        v.push_back(TestoRiga(Tabella(nn), i));
    return v;
}

// Each position takes two characters, a one-digit number being followed by a blank, and stoi stops
// at that blank: "1 2 151617" gives 1, 2, 15, 16, 17. A one-digit number at the end has no blank
// after it, as in "1 2 3 4 5", and substr then yields the single character left.
RigheContate Righe(int nn) {
    RigheContate v;
    for (const auto& s : Testi(nn)) {
        std::vector<int> r;
        for (size_t i = 0; i < s.size(); i += 2)
            r.push_back(std::stoi(s.substr(i, 2)));
        v.push_back(r);
    }
    return v;
}

// How many rows hold both positions.
struct Legami {
    // The counts lie in a flat square with side nn + 1, so positions index it directly and row and
    // column 0 stay unused. For nn = 21 the pair 2, 5 is at 2 * 22 + 5 = 49. Every position in the
    // rows must lie in 1..nn, or the index lands in another cell or outside the vector.
    explicit Legami(const RigheContate& righe, int nn) : n(nn), volte((nn + 1) * (nn + 1), 0) {
        for (const auto& r : righe)
            for (int a : r)
                for (int b : r)
                    if (a != b) ++volte[a * (n + 1) + b];
    }
    // Gives the same answer in either order, because the constructor meets each pair both ways
    // round. A position with itself gives 0, since equal positions are skipped there.
    int operator()(int a, int b) const { return volte[a * (n + 1) + b]; }
    int n;
    std::vector<int> volte;
};

// The sets of five positions no two of which share a row, counted position by position (up
// to `basta` when given).
long CinqueSenzaCoppia(const RigheContate& righe, int nn, long basta = -1) {
    // The loops keep a < b < c < d < e, so each set of five is counted once. A prefix is dropped
    // as soon as two of its positions share a row, which keeps the search short on tables where
    // most candidates fail early.
    const Legami l(righe, nn);
    long n = 0;
    for (int a = 1; a <= nn; ++a)
        for (int b = a + 1; b <= nn; ++b) {
            if (l(a, b)) continue;
            for (int c = b + 1; c <= nn; ++c) {
                if (l(a, c) || l(b, c)) continue;
                for (int d = c + 1; d <= nn; ++d) {
                    if (l(a, d) || l(b, d) || l(c, d)) continue;
                    // The limit is tested between sets of four, not inside the last loop, so the
                    // result may exceed `basta`. With a limit of 1 it tells whether such a set
                    // exists, not how many there are. The default of -1 disables the test and
                    // gives the full count.
                    if (basta >= 0 && n >= basta) return n;
                    for (int e = d + 1; e <= nn; ++e)
                        n += !l(a, e) && !l(b, e) && !l(c, e) && !l(d, e);
                }
            }
        }
    return n;
}

// Every division of 1..nn into at most four sets whose every two positions share a row (the
// search stops at two), each set as its positions: a position goes into a set all of whose
// positions it shares a row with, or starts a new one; the next position placed is the one
// kept out of the most sets.
std::vector<std::vector<std::vector<int>>> Divisioni(const RigheContate& righe, int nn) {
    // The search below works on shared state: `insieme` gives the set of each position, -1 while
    // unplaced, and `insiemi` the number of sets open. Each step must undo its own change after
    // the recursive call, or later branches would start from a wrong division.
    const Legami l(righe, nn);
    std::vector<std::vector<std::vector<int>>> tutte;
    std::vector<int> insieme(nn + 1, -1);
    int insiemi = 0;
    // Tells whether position p is barred from set s, which a single member without a row in common
    // with p is enough to cause.
    auto escluso = [&](int p, int s) {
        for (int q = 1; q <= nn; ++q)
            if (insieme[q] == s && !l(p, q)) return true;
        return false;
    };
    // The lambda receives itself as `self`, since it has no name of its own to call. `posti` is
    // the number of positions already placed.
    auto metti = [&](auto&& self, int posti) -> void {
        // Two results are enough to show that a division is not the only one, so from then on
        // every pending call returns at once.
        if (tutte.size() > 1) return;
        if (posti == nn) {
            // Positions are added in rising order, so each set comes out ascending and its first
            // two elements are its smallest. InsiemiPocoColpitiDaOttantatre takes those two.
            std::vector<std::vector<int>> d(insiemi);
            for (int p = 1; p <= nn; ++p)
                d[insieme[p]].push_back(p);
            tutte.push_back(d);
            return;
        }
        // Starting `fuori` at -1 lets a position barred from no set be chosen, as happens on the
        // first call, when no set is open and position 1 is taken. The strict comparison below
        // leaves ties to the lowest number.
        int p = 0, fuori = -1;
        for (int q = 1; q <= nn; ++q) {
            if (insieme[q] >= 0) continue;
            int n = 0;
            for (int s = 0; s < insiemi; ++s)
                n += escluso(q, s);
            if (n > fuori) {
                fuori = n;
                p = q;
            }
        }
        // A position barred from all open sets passes through this loop without a call. If four
        // sets are open already, the branch ends there, which is why placing the most restricted
        // position first cuts the search early.
        for (int s = 0; s < insiemi; ++s)
            if (!escluso(p, s)) {
                insieme[p] = s;
                self(self, posti + 1);
                insieme[p] = -1;
            }
        // A new set always takes the next free index, so the same division with its sets numbered
        // differently is not found a second time. Without this the test for a single division
        // would fail on any table.
        if (insiemi < 4) {
            insieme[p] = insiemi++;
            self(self, posti + 1);
            --insiemi;
            insieme[p] = -1;
        }
    };
    metti(metti, 0);
    return tutte;
}

// The sizes of the sets of the one division, each with the rows wholly inside it, ascending.
std::vector<std::pair<int, int>> Cricche(const RigheContate& righe, int nn) {
    // Any number of divisions other than one is reported here as a failure, but the function
    // carries on. With none it returns an empty list, which the caller's comparison rejects,
    // instead of reading d[0]; with two it describes the first.
    const auto d = Divisioni(righe, nn);
    EXPECT_EQ(d.size(), 1u) << nn;
    std::vector<std::pair<int, int>> v;
    if (d.empty()) return v;
    for (const auto& s : d[0]) {
        const std::set<int> in(s.begin(), s.end());
        // A row counts for a set only if all its positions are inside, so a row lying across sets
        // counts for none. For 89 the own rows are 21 + 21 + 26 + 30 = 98 of 99 rows, the
        // remaining one being row 57.
        int proprie = 0;
        for (const auto& r : righe)
            proprie += std::all_of(r.begin(), r.end(), [&](int p) { return in.count(p) > 0; });
        v.push_back({static_cast<int>(s.size()), proprie});
    }
    // The order of the sets depends on the search, so sorting is needed before comparing with the
    // ascending lists in Casi.
    std::sort(v.begin(), v.end());
    return v;
}

// The sizes add up to nn, as 5 + 5 + 10 + 11 = 31, but the own rows need not add up to `righe`:
// for 31 they give 12 of 15, the other three lying across cliques.
struct Caso {
    int nn, righe;
    std::vector<std::pair<int, int>> cricche; // size (own rows), ascending
};

// Built on the first call and then kept, so the returned reference stays valid for the whole run.
// 44 has no entry, and the loop over 31 to 45 in RigheCondivise skips it as well.
const std::vector<Caso>& Casi() {
    static const std::vector<Caso> casi = {
        {31, 15, {{5, 1}, {5, 1}, {10, 4}, {11, 6}}},
        {32, 16, {{5, 1}, {5, 1}, {11, 6}, {11, 6}}},
        {33, 17, {{5, 1}, {7, 2}, {10, 6}, {11, 6}}},
        {34, 18, {{5, 1}, {7, 2}, {11, 6}, {11, 6}}},
        {35, 19, {{5, 1}, {8, 3}, {11, 6}, {11, 6}}},
        {36, 20, {{7, 2}, {7, 2}, {11, 6}, {11, 6}}},
        {37, 21, {{7, 2}, {8, 3}, {11, 6}, {11, 6}}},
        {38, 22, {{8, 3}, {8, 3}, {11, 6}, {11, 6}}},
        {39, 23, {{8, 3}, {9, 4}, {11, 6}, {11, 6}}},
        {40, 24, {{8, 3}, {10, 6}, {11, 6}, {11, 6}}},
        {41, 25, {{8, 3}, {11, 6}, {11, 6}, {11, 6}}},
        {42, 26, {{9, 4}, {11, 6}, {11, 6}, {11, 6}}},
        {43, 27, {{10, 6}, {11, 6}, {11, 6}, {11, 6}}},
        {45, 29, {{11, 6}, {11, 6}, {11, 6}, {12, 8}}},
        {46, 30, {{11, 6}, {11, 6}, {11, 6}, {13, 9}}},
        {47, 31, {{11, 6}, {11, 6}, {11, 6}, {14, 10}}},
        {48, 33, {{11, 6}, {11, 6}, {12, 8}, {14, 10}}},
        {49, 34, {{11, 6}, {11, 6}, {13, 9}, {14, 10}}},
        {50, 36, {{11, 6}, {11, 6}, {11, 6}, {17, 14}}},
        {51, 37, {{11, 6}, {13, 9}, {13, 9}, {14, 10}}},
        {52, 39, {{13, 9}, {13, 9}, {13, 9}, {13, 9}}},
        {53, 40, {{13, 9}, {13, 9}, {13, 9}, {14, 10}}},
        {54, 42, {{11, 7}, {13, 9}, {13, 9}, {17, 15}}},
        {55, 43, {{11, 6}, {11, 6}, {12, 8}, {21, 21}}},
        {56, 45, {{10, 6}, {11, 6}, {14, 11}, {21, 21}}},
        {57, 46, {{11, 6}, {11, 7}, {14, 11}, {21, 21}}},
        {58, 48, {{10, 6}, {11, 6}, {16, 13}, {21, 21}}},
        {59, 49, {{11, 6}, {11, 7}, {16, 13}, {21, 21}}},
        {60, 50, {{11, 6}, {14, 10}, {14, 10}, {21, 21}}},
        {61, 52, {{11, 7}, {13, 9}, {16, 13}, {21, 21}}},
        {62, 53, {{11, 6}, {13, 9}, {17, 15}, {21, 21}}},
        {63, 55, {{10, 6}, {11, 7}, {21, 21}, {21, 21}}},
        {64, 56, {{11, 7}, {11, 7}, {21, 21}, {21, 21}}},
        {65, 58, {{10, 6}, {13, 10}, {21, 21}, {21, 21}}},
        {66, 59, {{11, 7}, {13, 10}, {21, 21}, {21, 21}}},
        {67, 60, {{11, 6}, {14, 11}, {21, 21}, {21, 21}}},
        {68, 62, {{11, 7}, {15, 13}, {21, 21}, {21, 21}}},
        {69, 63, {{11, 6}, {16, 13}, {21, 21}, {21, 21}}},
        {70, 65, {{13, 10}, {15, 13}, {21, 21}, {21, 21}}},
        {71, 66, {{13, 9}, {16, 13}, {21, 21}, {21, 21}}},
        {72, 68, {{11, 7}, {19, 19}, {21, 21}, {21, 21}}},
        {73, 69, {{10, 6}, {21, 21}, {21, 21}, {21, 21}}},
        {74, 70, {{11, 7}, {21, 21}, {21, 21}, {21, 21}}},
        {75, 72, {{12, 9}, {21, 21}, {21, 21}, {21, 21}}},
        {76, 73, {{13, 10}, {21, 21}, {21, 21}, {21, 21}}},
        {77, 75, {{14, 12}, {21, 21}, {21, 21}, {21, 21}}},
        {78, 76, {{15, 13}, {21, 21}, {21, 21}, {21, 21}}},
        {79, 78, {{16, 15}, {21, 21}, {21, 21}, {21, 21}}},
        {80, 79, {{17, 16}, {21, 21}, {21, 21}, {21, 21}}},
        {81, 81, {{18, 18}, {21, 21}, {21, 21}, {21, 21}}},
        {82, 82, {{19, 19}, {21, 21}, {21, 21}, {21, 21}}},
        {83, 84, {{20, 21}, {21, 21}, {21, 21}, {21, 21}}},
        {84, 84, {{21, 21}, {21, 21}, {21, 21}, {21, 21}}},
        {85, 90, {{18, 18}, {21, 21}, {21, 21}, {25, 30}}},
        {86, 91, {{19, 19}, {21, 21}, {21, 21}, {25, 30}}},
        {87, 93, {{20, 21}, {21, 21}, {21, 21}, {25, 30}}},
        {88, 93, {{21, 21}, {21, 21}, {21, 21}, {25, 30}}},
        {89, 99, {{21, 21}, {21, 21}, {22, 26}, {25, 30}}},
        {90, 100, {{21, 21}, {21, 21}, {23, 28}, {25, 30}}},
    };
    return casi;
}

} // namespace

// Each table's count, served alike to the five- and the six-number code; rows of five distinct
// ascending positions, none twice, every position 1..nn in some row; the one split into four
// cliques with the sizes and own rows stated; no five positions without a pair in a row.
TEST(TabelleDueDiCinque, ConteggiCriccheEGaranzia) {
    for (const auto& c : Casi()) {
        const auto& t = Tabella(c.nn);
        // Compares addresses, so two equal but separate tables would fail: both codes must lead to
        // the same object.
        EXPECT_EQ(CercaTabellaIncorporata(Codice("R6N%02dF1G36V01", c.nn), "MCinqueCinque"), &t);
        ASSERT_EQ(t.righe, c.righe) << c.nn;
        const auto righe = Righe(c.nn);
        std::set<int> usate;
        std::set<std::vector<int>> viste;
        for (const auto& r : righe) {
            ASSERT_EQ(r.size(), 5u) << c.nn;
            // Sorted and without equal neighbours together mean strictly ascending, which also
            // makes the five positions distinct.
            EXPECT_TRUE(std::is_sorted(r.begin(), r.end()) &&
                        std::adjacent_find(r.begin(), r.end()) == r.end())
                << c.nn;
            EXPECT_TRUE(viste.insert(r).second) << c.nn;
            usate.insert(r.begin(), r.end());
        }
        // The number of distinct positions together with the smallest and the largest proves
        // coverage: nn different whole numbers from 1 to nn leave no gap.
        EXPECT_EQ(usate.size(), static_cast<size_t>(c.nn)) << c.nn;
        EXPECT_EQ(*usate.begin(), 1);
        EXPECT_EQ(*usate.rbegin(), c.nn);
        // This comparison also carries the check that the division is the only one, since Cricche
        // makes it while it works.
        EXPECT_EQ(Cricche(righe, c.nn), c.cricche) << c.nn;
        // The four cliques explain the zero: five positions spread over four sets put at least two
        // in the same set, and any two there share a row. The count is still made from the rows
        // alone, independently of the division.
        EXPECT_EQ(CinqueSenzaCoppia(righe, c.nn), 0) << c.nn;
    }
}

// From 45 numbers no row can be spared: without any one, some five positions share no row
// two by two. The tables below 51 and from 54 stand ascending.
TEST(TabelleDueDiCinque, NessunaRigaInPiuEOrdine) {
    for (const auto& c : Casi()) {
        const auto righe = Righe(c.nn);
        if (c.nn >= 45)
            for (size_t i = 0; i < righe.size(); ++i) {
                // Works on a fresh copy for each row, so exactly one row is missing at a time. The
                // limit of 1 lets the count stop soon after the first uncovered five, which
                // matters because the search is repeated for every row of every table from 45 on.
                auto senza = righe;
                senza.erase(senza.begin() + static_cast<long>(i));
                EXPECT_GT(CinqueSenzaCoppia(senza, c.nn, 1), 0) << c.nn << " riga " << i + 1;
            }
        // The expectation works both ways: these four tables must be out of order and the others
        // in order. 77 belongs here because it opens with the cyclic list, whose fifth row starts
        // with 5 and sixth with 1.
        const bool propria = c.nn == 51 || c.nn == 52 || c.nn == 53 || c.nn == 77;
        EXPECT_EQ(std::is_sorted(righe.begin(), righe.end()), !propria) << c.nn;
    }
}

// Rows stated where they stand, in their stored text.
TEST(TabelleDueDiCinque, RigheDichiarate) {
    struct Riga {
        int nn, riga;
        const char* testo;
    };
    // Texts are compared character by character, blanks included, so a change in padding fails
    // here even if the numbers stay the same.
    const Riga casi[] = {
        {51, 1, "1 2 151617"},  {51, 2, "3 4 282930"},  {51, 3, "5 6 414243"},
        {51, 4, "1 3 6 9 10"},  {51, 37, "4346474849"}, {51, 8, "2 4 6 7 8"},
        {52, 1, "1 2 141516"},  {52, 2, "1 3 272829"},  {52, 3, "2 3 404142"},
        {52, 4, "1 4 5 6 7"},   {52, 39, "4245464950"}, {53, 40, "4346475051"},
        {53, 8, "2 4 6 7 8"},   {54, 1, "1 2 3 4 9"},   {54, 3, "1 4 5 6 8"},
        {56, 1, "1 2 3 4 8"},   {56, 4, "2 4 5 6 7"},   {56, 6, "3 5 6 8 9"},
        {56, 7, "1113154355"},  {56, 45, "4145475256"}, {57, 1, "1 2 3 4 9"},
        {57, 8, "1214164456"},  {57, 46, "4246485357"}, {58, 7, "1113154355"},
        {58, 10, "1218405758"}, {58, 11, "1226344058"}, {58, 12, "1240414548"},
        {58, 15, "1417252744"}, {58, 16, "1419313346"}, {58, 17, "1420303537"},
        {58, 37, "2126424357"}, {58, 44, "3234485052"}, {58, 48, "4748545758"},
        {59, 38, "2227434458"}, {59, 45, "3335495153"}, {60, 34, "2630414750"},
        {60, 44, "3234374452"}, {61, 8, "1234555657"},  {61, 39, "3641464854"},
        {62, 38, "2830324549"}, {62, 45, "3234374461"}, {63, 1, "1 2 3 4 8"},
        {63, 2, "1 2 6 9 10"},  {63, 55, "5556576263"}, {64, 1, "1 2 3 4 9"},
        {64, 56, "5657586364"}, {65, 58, "5860616264"}, {66, 59, "5961626365"},
        {67, 50, "3251535467"}, {68, 8, "1213141567"},  {68, 9, "1213165968"},
        {68, 10, "1213606162"}, {68, 20, "1662646667"}, {69, 52, "3237535468"},
        {69, 59, "4345596163"}, {70, 1, "1 2 3 4 5"},   {70, 2, "1 6 7 8 9"},
        {71, 22, "2244656667"}, {71, 53, "4651565864"}, {72, 1, "1 4 214449"},
        {72, 68, "4647596570"}, {73, 4, "2 4 5 6 7"},   {75, 3, "1 4 5 6 8"},
        {76, 57, "5673747576"}, {77, 8, "3 13152021"},  {77, 20, "1 3 8 9 12"},
        {77, 43, "4749505152"}, {77, 44, "4446495455"}, {77, 45, "4547495253"},
        {77, 54, "4348495256"}, {78, 1, "1 2 8 1415"},  {78, 2, "1 2 101112"},
        {78, 3, "1 3 7 9 12"},  {79, 1, "1 2 8 1116"},  {79, 2, "1 3 5 6 8"},
        {79, 3, "1 4 7 1215"},  {80, 1, "1 2 3 4 5"},   {80, 79, "5761626871"},
        {81, 1, "1 2 3 9 13"},  {81, 2, "1 2 5 1215"},  {81, 3, "1 3 7 1618"},
        {82, 1, "1 2 3 4 5"},   {82, 43, "4344454647"}, {82, 44, "4344484950"},
        {82, 45, "4348515253"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TestoRiga(Tabella(c.nn), c.riga), c.testo) << c.nn << " riga " << c.riga;
}

// Rows a table shares with a neighbour: rows da..a of `nn` are rows daAltra.. of `altra`, each
// position raised by `piu`.
TEST(TabelleDueDiCinque, RigheCondivise) {
    // The rows compared run from `da` to `a`, both included. `daAltra` is the row of the other
    // table that matches `da`, and the two then advance together.
    struct Caso {
        int nn, da, a, altra, daAltra, piu;
    };
    // In the first entry, row 7 of 56 is 11 13 15 43 55; raised by 1 it becomes 12 14 16 44 56,
    // which is row 8 of 57.
    const Caso casi[] = {
        {57, 8, 46, 56, 7, 1},   {58, 1, 9, 56, 1, 0},    {59, 8, 49, 58, 7, 1},
        {64, 8, 56, 63, 7, 1},   {66, 8, 59, 65, 7, 1},   {65, 1, 48, 63, 1, 0},
        {67, 22, 60, 56, 7, 11}, {69, 22, 63, 58, 7, 11}, {71, 22, 66, 61, 8, 10},
        {73, 1, 48, 63, 1, 0},   {74, 1, 49, 64, 1, 0},
    };
    for (const auto& c : casi) {
        const auto r = Righe(c.nn), s = Righe(c.altra);
        for (int i = c.da; i <= c.a; ++i) {
            // A copy, because the positions are raised in place and `s` must stay as read. For i =
            // da the index is daAltra - 1, the zero-based place of the first matching row.
            auto x = s[c.daAltra + i - c.da - 1];
            for (int& p : x)
                p += c.piu;
            EXPECT_EQ(r[i - 1], x) << c.nn << " riga " << i;
        }
    }
    // the cliques P and Q with their own rows, Q with 26 for 7 below 35
    const auto p = LeggiRighe("2 4 11 12 30;2 8 13 20 32;4 8 30 32 34;4 13 19 20 30;8 11 12 19 32;"
                              "11 12 13 20 34");
    const auto q = LeggiRighe("3 7 21 22 25;3 9 24 25 31;3 14 23 25 27;7 9 23 24 27;9 14 21 22 24;"
                              "21 22 23 27 31");
    // With 26 in place of 7 the numbers are sorted again inside the rows, as 3 7 21 22 25 becomes
    // 3 21 22 25 26. The search compares whole vectors, so a row with its numbers in another order
    // would not be found.
    const auto q26 = LeggiRighe("3 9 24 25 31;3 14 23 25 27;3 21 22 25 26;9 14 21 22 24;"
                                "9 23 24 26 27;21 22 23 27 31");
    for (int nn = 31; nn <= 45; ++nn) {
        if (nn == 44) continue;
        const auto r = Righe(nn);
        // True when every row of the list occurs somewhere in the table; where it stands and what
        // lies between does not matter.
        auto tiene = [&](const RigheContate& v) {
            return std::all_of(v.begin(), v.end(), [&](const auto& x) {
                return std::find(r.begin(), r.end(), x) != r.end();
            });
        };
        if (nn >= 34) {
            EXPECT_TRUE(tiene(p)) << nn;
        }
        EXPECT_TRUE(tiene(nn >= 35 ? q : q26)) << nn;
    }
}

// Five positions and the pairs of them that share a row, each with the rows holding it.
TEST(TabelleDueDiCinque, CoppieDiCinquePosizioni) {
    // `cinque` must be ascending, because the pairs are formed in that order and `legate` is keyed
    // with the smaller position first.
    struct Caso {
        int nn;
        std::vector<int> cinque;
        std::map<std::pair<int, int>, int> legate; // pair -> rows holding it
    };
    const Caso casi[] = {
        {45, {1, 2, 7, 16, 45}, {{{1, 45}, 1}, {{2, 45}, 1}, {{7, 45}, 1}}},
        {52, {1, 2, 17, 30, 43}, {{{1, 2}, 1}}},
        {52, {1, 17, 30, 40, 41}, {{{40, 41}, 1}}},
        {56, {1, 12, 14, 21, 42}, {{{21, 42}, 1}}},
        {58, {1, 14, 21, 42, 43}, {{{21, 42}, 1}, {{21, 43}, 1}, {{42, 43}, 1}}},
        {60, {1, 22, 23, 32, 52}, {{{32, 52}, 1}}},
        {61, {1, 12, 13, 34, 36}, {{{12, 34}, 1}}},
        {67, {1, 22, 25, 51, 67}, {{{51, 67}, 1}}},
        {68, {11, 12, 16, 17, 59}, {{{12, 16}, 1}, {{12, 59}, 1}, {{16, 59}, 2}}},
        {69, {1, 25, 32, 53, 54}, {{{32, 53}, 1}, {{32, 54}, 1}, {{53, 54}, 1}}},
        {71, {21, 22, 23, 43, 44}, {{{22, 44}, 1}, {{23, 43}, 1}}},
        {76, {1, 14, 35, 56, 76}, {{{56, 76}, 1}}},
        {77, {1, 2, 22, 56, 57}, {{{1, 2}, 1}}},
        {80, {11, 40, 73, 74, 80}, {{{74, 80}, 1}}},
        {82, {1, 22, 42, 43, 62}, {{{22, 42}, 1}}},
        {82, {1, 22, 43, 61, 62}, {{{43, 61}, 1}}},
    };
    for (const auto& c : casi) {
        const Legami l(Righe(c.nn), c.nn);
        for (size_t i = 0; i < c.cinque.size(); ++i)
            for (size_t j = i + 1; j < c.cinque.size(); ++j) {
                const std::pair<int, int> k = {c.cinque[i], c.cinque[j]};
                const auto e = c.legate.find(k);
                // A pair missing from the map is expected in no row at all, so an unlisted link
                // fails as well as a wrong count. In 68 the pair 16, 59 has two rows; one of them
                // is row 9, 12 13 16 59 68, which also links 12 with both.
                EXPECT_EQ(l(k.first, k.second), e == c.legate.end() ? 0 : e->second)
                    << c.nn << ": " << k.first << " " << k.second;
            }
    }
}

// The fixed 21-row lists where they stand: the field form (also with its corner last) and the
// cyclic form, as written out, each pair of their positions in exactly one row; and the
// cliques of eighteen and nineteen in as many rows, each position in five of them.
TEST(TabelleDueDiCinque, ListeFisse) {
    // Position 1 is the corner here: the first five rows all pass through it and split the other
    // twenty positions into runs of four.
    const auto campo = LeggiRighe(
        "1 2 3 4 5;1 6 7 8 9;1 10 11 12 13;1 14 15 16 17;1 18 19 20 21;2 6 10 14 18;2 7 11 15 19;"
        "2 8 12 16 20;2 9 13 17 21;3 6 11 16 21;3 7 10 17 20;3 8 13 14 19;3 9 12 15 18;"
        "4 6 12 17 19;4 7 13 16 18;4 8 10 15 21;4 9 11 14 20;5 6 13 15 20;5 7 12 14 21;"
        "5 8 11 17 18;5 9 10 16 19");
    // The same list with 1 renamed 21 and every other position lowered by one, then sorted again:
    // 2 6 10 14 18 becomes 1 5 9 13 17, and 1 2 3 4 5 becomes 1 2 3 4 21.
    const auto angolo = LeggiRighe(
        "1 2 3 4 21;1 5 9 13 17;1 6 10 14 18;1 7 11 15 19;1 8 12 16 20;2 5 10 15 20;2 6 9 16 19;"
        "2 7 12 13 18;2 8 11 14 17;3 5 11 16 18;3 6 12 15 17;3 7 9 14 20;3 8 10 13 19;"
        "4 5 12 14 19;4 6 11 13 20;4 7 10 16 17;4 8 9 15 18;5 6 7 8 21;9 10 11 12 21;"
        "13 14 15 16 21;17 18 19 20 21");
    // Every row is 1 2 5 15 17 moved on by a fixed step, with 21 followed by 1: six steps give 7 8
    // 11 21 2, stored as 2 7 8 11 21. The rows follow the steps 0 to 20 except that the eighth and
    // the twentieth stand in each other's place, so the order must not be tidied.
    const auto ciclica = LeggiRighe(
        "1 2 5 15 17;2 3 6 16 18;3 4 7 17 19;4 5 8 18 20;5 6 9 19 21;1 6 7 10 20;2 7 8 11 21;"
        "3 13 15 20 21;2 4 9 10 13;3 5 10 11 14;4 6 11 12 15;5 7 12 13 16;6 8 13 14 17;"
        "7 9 14 15 18;8 10 15 16 19;9 11 16 17 20;10 12 17 18 21;1 11 13 18 19;2 12 14 19 20;"
        "1 3 8 9 12;1 4 14 16 21");
    struct Posto {
        const RigheContate* lista;
        int nn, riga, piu;
    };
    // Each entry covers 21 rows and 21 positions. In 63 the list fills rows 7 to 27 with positions
    // 11 to 31 and then rows 28 to 48 with positions 32 to 52.
    const Posto posti[] = {{&campo, 63, 7, 10},   {&campo, 63, 28, 31}, {&campo, 74, 50, 53},
                           {&campo, 82, 62, 61},  {&campo, 70, 1, 0},   {&angolo, 61, 14, 12},
                           {&angolo, 71, 28, 22}, {&ciclica, 77, 1, 0}, {&ciclica, 77, 55, 56}};
    for (const auto& p : posti) {
        const auto r = Righe(p.nn);
        for (int i = 0; i < 21; ++i) {
            auto x = (*p.lista)[i];
            for (int& q : x)
                q += p.piu;
            EXPECT_EQ(r[p.riga - 1 + i], x) << p.nn << " riga " << p.riga + i;
        }
    }
    // The counts leave no slack: 21 rows of ten pairs give 210, exactly the 21 * 20 / 2 pairs of
    // 21 positions. A pair held twice would therefore leave another without a row.
    for (const auto* lista : {&campo, &angolo, &ciclica}) {
        const Legami l(*lista, 21);
        for (int a = 1; a <= 21; ++a)
            for (int b = a + 1; b <= 21; ++b)
                EXPECT_EQ(l(a, b), 1) << a << " " << b;
    }
    // `quante` is both the number of rows and the number of positions, so one field sets the
    // length of both ranges, starting at `riga` and `primo`.
    struct Uniforme {
        int nn, riga, primo, quante, doppie; // pairs in two rows, each row holding doppie
    };
    for (const auto& u : {Uniforme{81, 1, 1, 18, 3}, Uniforme{82, 43, 43, 19, 2}}) {
        const auto tutte = Righe(u.nn);
        const RigheContate r(tutte.begin() + u.riga - 1, tutte.begin() + u.riga - 1 + u.quante);
        // Only the rows of the clique are counted, but the positions keep the numbers they have in
        // the full table, up to 61 in 82, so the square must be sized for the whole table.
        const Legami l(r, u.nn);
        std::map<int, int> grado;
        for (const auto& x : r)
            for (int p : x)
                ++grado[p];
        for (int p = u.primo; p < u.primo + u.quante; ++p)
            EXPECT_EQ(grado[p], 5) << u.nn << ": " << p;
        int due = 0;
        for (int a = u.primo; a < u.primo + u.quante; ++a)
            for (int b = a + 1; b < u.primo + u.quante; ++b) {
                EXPECT_GE(l(a, b), 1);
                EXPECT_LE(l(a, b), 2);
                due += l(a, b) == 2;
            }
        // Each doubled pair is seen from two rows, hence the division by two: 18 * 3 / 2 = 27 and
        // 19 * 2 / 2 = 19. The rows agree, since 18 of them hold 180 pairs against 153 different
        // ones, 27 too many.
        EXPECT_EQ(due, u.quante * u.doppie / 2) << u.nn;
        for (const auto& x : r) {
            int n = 0;
            for (size_t i = 0; i < x.size(); ++i)
                for (size_t j = i + 1; j < x.size(); ++j)
                    n += l(x[i], x[j]) == 2;
            EXPECT_EQ(n, u.doppie) << u.nn;
        }
    }
}

// The clique of 13 positions of 76 and of 15 of 78 are other lists than the full ones of 70
// and 68: the counts of their pairs by the rows holding them differ, which no renumbering
// changes.
TEST(TabelleDueDiCinque, ListeNonRinumerate) {
    // `riga` and `rigaAltra` are the first rows of the two lists, each `righe` rows long;
    // `posizioni` is the size of the clique.
    struct Caso {
        int nn, riga, altra, rigaAltra, righe, posizioni;
    };
    for (const auto& c : {Caso{76, 1, 70, 56, 10, 13}, Caso{78, 1, 68, 8, 13, 15}}) {
        // Returns how many pairs are held by one row, by two rows and so on. Renumbering moves the
        // pairs about but keeps these totals, so different results prove that no renumbering turns
        // one list into the other.
        auto volte = [&](int nn, int da) {
            const auto tutte = Righe(nn);
            const RigheContate r(tutte.begin() + da - 1, tutte.begin() + da - 1 + c.righe);
            std::map<std::pair<int, int>, int> coppie;
            for (const auto& x : r)
                for (size_t i = 0; i < x.size(); ++i)
                    for (size_t j = i + 1; j < x.size(); ++j)
                        ++coppie[{x[i], x[j]}];
            std::map<int, int> quante;
            for (const auto& [coppia, n] : coppie)
                ++quante[n];
            return quante;
        };
        const auto a = volte(c.nn, c.riga), b = volte(c.altra, c.rigaAltra);
        int tutte = 0;
        for (const auto& [n, q] : a)
            tutte += q;
        // Pairs in no row never enter the map, so this total reaches 13 * 12 / 2 = 78, or 15 * 14
        // / 2 = 105, only if that many different pairs are held. It is checked for the first list
        // of each case.
        EXPECT_EQ(tutte, c.posizioni * (c.posizioni - 1) / 2) << c.nn;
        EXPECT_NE(a, b) << c.nn;
    }
}

namespace {

// The rows each position stands in.
std::map<int, int> Volte(int nn) {
    // A position in no row gets no entry instead of a zero, so a minimum taken over the values
    // cannot reveal a missing position; the first test checks coverage.
    std::map<int, int> volte;
    for (const auto& r : Righe(nn))
        for (int p : r)
            ++volte[p];
    return volte;
}

// Stored row texts from `primo` on.
void Elenco(int nn, int primo, const std::vector<std::string>& testi) {
    const auto t = Testi(nn);
    for (size_t i = 0; i < testi.size(); ++i) {
        // Stops before reading past the end of a shorter table. A fatal assertion leaves only this
        // helper, so the calling test goes on with its next list.
        ASSERT_LT(primo - 1 + i, t.size()) << nn;
        EXPECT_EQ(t[primo - 1 + i], testi[i]) << nn << " riga " << primo + i;
    }
}

} // namespace

// From 83 numbers every clique carries one of five systems written out: the plane of order 4,
// the affine plane of order 5, and the systems of 18, 19 and 20 positions.
TEST(TabelleDueDiCinque, SistemiDaOttantatre) {
    // The same 21 rows as the field form in ListeFisse, here in the stored text and not as parsed
    // numbers.
    const std::vector<std::string> piano = {
        "1 2 3 4 5",  "1 6 7 8 9",  "1 10111213", "1 14151617", "1 18192021", "2 6 101418",
        "2 7 111519", "2 8 121620", "2 9 131721", "3 6 111621", "3 7 101720", "3 8 131419",
        "3 9 121518", "4 6 121719", "4 7 131618", "4 8 101521", "4 9 111420", "5 6 131520",
        "5 7 121421", "5 8 111718", "5 9 101619"};
    // 30 rows of ten pairs make 300, which is 25 * 24 / 2, so there is room for each pair of the
    // 25 positions exactly once, with every position in six rows.
    const std::vector<std::string> affine = {
        "1 2 3 4 5",  "1 6 111621", "1 7 131925", "1 8 151724", "1 9 122023", "1 10141822",
        "2 6 151923", "2 7 121722", "2 8 142021", "2 9 111825", "2 10131624", "3 6 141725",
        "3 7 112024", "3 8 131823", "3 9 151622", "3 10121921", "4 6 132022", "4 7 151821",
        "4 8 121625", "4 9 141924", "4 10111723", "5 6 121824", "5 7 141623", "5 8 111922",
        "5 9 131721", "5 10152025", "6 7 8 9 10", "1112131415", "1617181920", "2122232425"};
    const std::vector<std::string> diciotto = {
        "1 2 3 9 13", "1 2 5 1215", "1 3 7 1618", "1 4 101116", "1 6 8 1417", "2 4 5 7 14",
        "2 6 111718", "2 8 101216", "3 4 5 6 8",  "3 7 101517", "3 9 111214", "4 8 9 1518",
        "4 12131718", "5 9 111617", "5 10131418", "6 7 9 1012", "6 13141516", "7 8 111315"};
    const std::vector<std::string> diciannove = {
        "1 2 9 1213", "1 3 4 8 15", "1 5 141718", "1 6 7 1619", "1 6 101117",
        "2 3 6 1314", "2 4 101618", "2 5 111519", "2 7 8 1217", "3 4 131719",
        "3 5 101216", "3 7 9 1118", "4 5 6 8 9",  "4 7 111214", "5 7 101315",
        "6 12151819", "8 9 101419", "8 11131618", "9 14151617"};
    // Twenty positions have 190 pairs, while 21 rows hold 210. The surplus of 20 is made up of 18
    // pairs held twice and the pair 7, 20 held three times.
    const std::vector<std::string> venti = {
        "1 2 4 1920", "1 3 101116", "1 5 121417", "1 6 7 1820", "1 8 9 1315", "2 3 5 7 9",
        "2 6 141516", "2 8 101220", "2 11131718", "3 4 131420", "3 6 8 1719", "3 12151820",
        "4 5 8 1618", "4 6 9 1112", "4 7 101517", "5 6 101320", "5 11151920", "7 8 111420",
        "7 9 161720", "7 12131619", "9 10141819"};
    Elenco(84, 1, piano);
    Elenco(88, 1, affine);
    Elenco(89, 1, affine);
    Elenco(85, 1, diciotto);
    Elenco(86, 1, diciannove);
    Elenco(83, 1, venti);
    Elenco(87, 1, venti);

    // first and last rows, and the rows per position
    struct Caso {
        // `meno` and `piu` are the fewest and the most rows in which any position of the table
        // stands.
        int nn;
        const char *prima, *ultima;
        int meno, piu;
    };
    const Caso casi[] = {
        {83, "1 2 4 1920", "6771727881", 5, 9}, {84, "1 2 3 4 5", "6872737982", 5, 5},
        {85, "1 2 3 9 13", "6973748083", 5, 6}, {86, "1 2 9 1213", "7074758184", 5, 6},
        {87, "1 2 4 1920", "7175768285", 5, 9}, {88, "1 2 3 4 5", "7175768285", 5, 6},
        {89, "1 2 3 4 5", "7276778386", 5, 6},  {90, "1 2 262728", "7175768285", 5, 7},
    };
    for (const auto& c : casi) {
        const auto t = Testi(c.nn);
        EXPECT_EQ(t.front(), c.prima) << c.nn;
        EXPECT_EQ(t.back(), c.ultima) << c.nn;
        std::vector<int> n;
        for (const auto& [p, volte] : Volte(c.nn))
            n.push_back(volte);
        EXPECT_EQ(*std::min_element(n.begin(), n.end()), c.meno) << c.nn;
        EXPECT_EQ(*std::max_element(n.begin(), n.end()), c.piu) << c.nn;
    }
    // The total fits the list of twenty: 18 positions in five rows, 7 in six and 20 in nine make
    // 105 places, which is 21 rows of five.
    for (const auto& [p, n] : Volte(83))
        EXPECT_EQ(n, p == 20 ? 9 : p == 7 ? 6 : 5) << p;
    EXPECT_EQ(Testi(84)[2], "1 10111213");
    // Ten characters in every row mean that none ends in a one-digit position, which would be
    // stored without its blank.
    for (const auto& s : Testi(90))
        EXPECT_EQ(s.size(), 10u);
}

// The pairs of positions that share a row: how many, how many in two rows, and those in more.
TEST(TabelleDueDiCinque, CoppieDaOttantatre) {
    // `inPiu` must name every pair held by more than two rows, so an extra one fails the
    // comparison as a missing one does.
    struct Caso {
        int nn, coppie, inDue;
        std::map<std::pair<int, int>, int> inPiu;
    };
    // The figures can be checked against the number of rows, each holding ten pairs. For 85 that
    // is 900 = 873 + 27; for 90 it is 1000 = 973 + 21 + 6, because the pair 1, 2 is held seven
    // times, six more than once.
    const Caso casi[] = {
        {83, 820, 18, {{{7, 20}, 3}}},
        {84, 840, 0, {}},
        {85, 873, 27, {}},
        {86, 891, 19, {}},
        {87, 910, 18, {{{7, 20}, 3}}},
        {88, 930, 0, {}},
        {89, 957, 33, {}},
        {90, 973, 21, {{{1, 2}, 7}}},
    };
    for (const auto& c : casi) {
        const Legami l(Righe(c.nn), c.nn);
        int coppie = 0, inDue = 0;
        std::map<std::pair<int, int>, int> inPiu;
        for (int a = 1; a <= c.nn; ++a)
            for (int b = a + 1; b <= c.nn; ++b) {
                coppie += l(a, b) > 0;
                inDue += l(a, b) == 2;
                if (l(a, b) > 2) inPiu[{a, b}] = l(a, b);
            }
        EXPECT_EQ(coppie, c.coppie) << c.nn;
        EXPECT_EQ(inDue, c.inDue) << c.nn;
        EXPECT_EQ(inPiu, c.inPiu) << c.nn;
    }
    // in 83 and 87: 20 with 1 to 6, 8, 10 to 15, 18 and 19, and 7 with 9, 16 and 17
    for (int nn : {83, 87}) {
        // These fifteen pairs with 20 and the three with 7 below are all of the 18 doubled pairs
        // counted above for 83 and 87.
        const Legami l(Righe(nn), nn);
        for (int p : {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 18, 19})
            EXPECT_EQ(l(p, 20), 2) << nn << ": " << p;
        for (int p : {9, 16, 17})
            EXPECT_EQ(l(7, p), 2) << nn << ": " << p;
    }
    // in 89: inside the runs of four of 26 to 45, and among 47, 48, 49
    const Legami l89(Righe(89), 89);
    // Whole division numbers the runs: 26 to 29 give 0, 30 to 33 give 1, up to 42 to 45. So 28 and
    // 29 are expected in two rows, 29 and 30 in one. Five runs of six pairs, with the three pairs
    // checked next, make the 33 stated for 89.
    for (int a = 26; a <= 45; ++a)
        for (int b = a + 1; b <= 45; ++b)
            EXPECT_EQ(l89(a, b), (a - 26) / 4 == (b - 26) / 4 ? 2 : 1) << a << " " << b;
    for (auto [a, b] : {std::pair{47, 48}, {47, 49}, {48, 49}})
        EXPECT_EQ(l89(a, b), 2) << a << " " << b;
}

// The rows that join a position to a clique, and the one row across two cliques of 89.
TEST(TabelleDueDiCinque, RigheAggiunteDaOttantanove) {
    const auto r89 = Righe(89);
    std::vector<int> con50, con46e50;
    for (size_t i = 0; i < r89.size(); ++i) {
        const bool c50 = std::count(r89[i].begin(), r89[i].end(), 50) > 0;
        if (c50) con50.push_back(static_cast<int>(i) + 1);
        if (c50 && std::count(r89[i].begin(), r89[i].end(), 46)) con46e50.push_back(i + 1);
    }
    EXPECT_EQ(con50, (std::vector<int>{32, 49, 54, 55, 56, 57}));
    // Row 57 is the only one holding both 46 and 50. Removing it would leave that pair without a
    // row.
    EXPECT_EQ(con46e50, (std::vector<int>{57}));
    EXPECT_EQ(Testi(89)[56], "4647484950");
    Elenco(89, 32, {"2627282950"});
    // These seven rows repeat the pair 1, 2 and pass through 26 to 46 three at a time, so each of
    // those 21 positions meets 1 and 2 once. This is where the count of seven for that pair comes
    // from.
    Elenco(90, 1,
           {"1 2 262728", "1 2 293031", "1 2 323334", "1 2 353637", "1 2 383940", "1 2 414243",
            "1 2 444546"});
    const auto r90 = Righe(90);
    for (size_t i = 0; i < r90.size(); ++i) {
        const bool c1 = std::count(r90[i].begin(), r90[i].end(), 1) > 0;
        const bool c2 = std::count(r90[i].begin(), r90[i].end(), 2) > 0;
        // No later row contains 1 or 2, so these seven rows alone link them to other positions.
        EXPECT_EQ(c1, i < 7) << i + 1;
        EXPECT_EQ(c2, i < 7) << i + 1;
    }
}

// Sets that one row meets in few positions: one position of each clique meets every row in at
// most one, two of each in at most two; in 84, 1 22 43 64 84 meets only row 68 in two.
TEST(TabelleDueDiCinque, InsiemiPocoColpitiDaOttantatre) {
    // Returns the largest number of positions of the set found in a single row. When `righe` is
    // given, it also collects, counted from 1, the rows that hold exactly two of them, not those
    // that hold more.
    auto massimo = [](int nn, const std::vector<int>& insieme, std::vector<int>* righe = nullptr) {
        const auto r = Righe(nn);
        int m = 0;
        for (size_t i = 0; i < r.size(); ++i) {
            int n = 0;
            for (int p : insieme)
                n += std::count(r[i].begin(), r[i].end(), p) > 0;
            m = std::max(m, n);
            if (righe && n == 2) righe->push_back(static_cast<int>(i) + 1);
        }
        return m;
    };
    EXPECT_EQ(massimo(84, {1, 22, 43, 64}), 1);
    std::vector<int> due;
    // With five positions and four cliques, two must fall together, here 64 and 84. The row that
    // joins them is row 5 of the plane, 1 18 19 20 21, raised by 63: 64 81 82 83 84.
    EXPECT_EQ(massimo(84, {1, 22, 43, 64, 84}, &due), 2);
    EXPECT_EQ(due, std::vector<int>{68});
    EXPECT_EQ(Testi(84)[67], "6481828384");
    EXPECT_EQ(massimo(84, {1, 2, 22, 23, 43, 44, 64, 65}), 2);
    for (int nn = 83; nn <= 90; ++nn) {
        const auto d = Divisioni(Righe(nn), nn);
        // Fatal, because the loop below reads d[0].
        ASSERT_EQ(d.size(), 1u) << nn;
        std::vector<int> uno, dueDi;
        for (const auto& s : d[0]) {
            uno.push_back(s[0]);
            dueDi.insert(dueDi.end(), {s[0], s[1]});
        }
        // The division alone does not guarantee this value where a row lies across cliques, as row
        // 57 does in 89, so it is counted for each table.
        EXPECT_EQ(massimo(nn, uno), 1) << nn;
        EXPECT_EQ(massimo(nn, dueDi), 2) << nn;
    }
}

// Tables that begin or end alike, and the rows a table keeps of the one of a number fewer.
TEST(TabelleDueDiCinque, ParentelaDaOttantatre) {
    struct Uguali {
        int nn, da, altra, daAltra, quante;
    };
    // The 21 rows that close 88 also close 90 but stand seven places later, at 80 instead of 73,
    // which is the number of rows with 1 and 2 that open 90.
    for (const auto& u : {Uguali{83, 1, 87, 1, 21}, Uguali{87, 73, 88, 73, 21},
                          Uguali{88, 73, 90, 80, 21}, Uguali{88, 1, 89, 1, 30}}) {
        const auto a = Testi(u.nn), b = Testi(u.altra);
        for (int i = 0; i < u.quante; ++i)
            EXPECT_EQ(a[u.da - 1 + i], b[u.daAltra - 1 + i]) << u.nn << " " << u.altra << " " << i;
    }
    // Counts the rows of the first table that occur anywhere in the second. They must hold the
    // same numbers, without any shift, but may stand in another place.
    auto comuni = [](int nn, int altra) {
        const auto a = Righe(nn), b = Righe(altra);
        return std::count_if(a.begin(), a.end(), [&](const auto& x) {
            return std::find(b.begin(), b.end(), x) != b.end();
        });
    };
    const std::pair<int, long> prima[] = {{84, 0},  {85, 1},  {86, 4}, {87, 4},
                                          {88, 27}, {89, 54}, {90, 40}};
    for (const auto& [nn, n] : prima)
        EXPECT_EQ(comuni(nn, nn - 1), n) << nn;
    // 90 is closer to 88 than to 89: it has 73 rows in common with the first and 40 with the
    // second, so 27 of its 100 rows are not in 88.
    EXPECT_EQ(comuni(90, 88), 73);
}
