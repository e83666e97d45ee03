// The five-number tables of 2 if 4 put together from parts: among any four positions two
// share a row because the positions fall into three parts, every two positions of a part
// sharing a row. Counts, first and last rows, the parts with the rows inside them and the pairs
// they leave open, the rows across parts, the rows parts keep from one table to the next, and
// the guarantee counted plainly over every four positions.
#include "reduced/tables/TabelleIncorporate.h"
#include "support/CodiciTabelle.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace numelio;
using numelio::test::Codice;

namespace {

using Riga = std::vector<int>;

// The rows of a table as their positions, read back from the row texts.
std::vector<Riga> RigheDi(int nn) {
    // Codice puts nn into the two-digit slot of the code, so 25 gives O5N25F0G24V01. The search
    // can return a null pointer, which the next line tests before any row is read.
    const auto* t = CercaTabellaIncorporata(Codice("O5N%02dF0G24V01", nn), "MCinqueCinque");
    // An exception, not a gtest ASSERT: the fatal assertions return without a value and so cannot
    // stand in a function that returns the rows. The test that called fails with the number of
    // positions in the message.
    if (!t) throw std::runtime_error("manca la tabella di " + std::to_string(nn));
    std::vector<Riga> v;
    // TestoRiga counts rows from 1 up to and including righe, while the vector returned here
    // counts from 0: row i of the table is v[i - 1].
    for (int i = 1; i <= t->righe; ++i) {
        const std::string s = TestoRiga(*t, i);
        Riga r;
        // A position takes two characters, a one-digit one being followed by a space: "1 3 6 2223"
        // splits into "1 ", "3 ", "6 ", "22", "23" and gives 1, 3, 6, 22, 23. A last position of
        // one digit has no space after it; substr then returns the single character left, and stoi
        // reads it all the same.
        for (size_t j = 0; j < s.size(); j += 2)
            r.push_back(std::stoi(s.substr(j, 2)));
        v.push_back(r);
    }
    return v;
}

// Reads a row text written in this test by the same two-character steps as RigheDi, so that
// expected rows and table rows can be compared as vectors of numbers. The spaces in the literals
// matter: "5 11151618" is 5, 11, 15, 16, 18, and dropping the space would shift every later cut by
// one.
Riga DaTesto(const std::string& s) {
    Riga r;
    for (size_t j = 0; j < s.size(); j += 2)
        r.push_back(std::stoi(s.substr(j, 2)));
    return r;
}

// "1,3,6-7" as its positions.
std::set<int> Tratti(const std::string& s) {
    // A set, so the order in which the runs are written has no effect and two spellings of one
    // part compare equal. An empty text yields an empty set, as getline finds nothing to read.
    std::set<int> v;
    std::istringstream in(s);
    for (std::string t; std::getline(in, t, ',');) {
        // Without a dash m is npos: substr(0, npos) is then the whole piece and b takes the value
        // of a, so "3" is handled as the run 3-3.
        const auto m = t.find('-');
        const int a = std::stoi(t.substr(0, m));
        const int b = m == std::string::npos ? a : std::stoi(t.substr(m + 1));
        // Both ends belong to the run: "6-7" inserts 6 and 7.
        for (int p = a; p <= b; ++p)
            v.insert(p);
    }
    return v;
}

// "5/18,15/18" as its pairs.
std::set<std::pair<int, int>> Coppie(const std::string& s) {
    // An empty text gives an empty set, which the cases use to say that the rows inside a part
    // leave no pair of it open.
    std::set<std::pair<int, int>> v;
    std::istringstream in(s);
    for (std::string t; std::getline(in, t, ',');) {
        const int a = std::stoi(t.substr(0, t.find('/')));
        const int b = std::stoi(t.substr(t.find('/') + 1));
        // The smaller position goes first, whatever the text says, because PartiECoppieAperte
        // collects its pairs with a < b and the two sets are compared element by element.
        v.insert({std::min(a, b), std::max(a, b)});
    }
    return v;
}

// True when no position of the row lies outside the part. One foreign position is enough to make
// it a row across parts: 2 11 19 24 25 is not inside the second part of 25, which lacks 11.
bool Dentro(const Riga& r, const std::set<int>& parte) {
    for (int p : r)
        if (!parte.count(p)) return false;
    return true;
}

// Any four of 1..nn hold two positions that share a row: checked over every four.
int QuaterneSenzaCoppia(const std::vector<Riga>& righe, int nn) {
    // One row and one column more than nn, so that positions index the matrix directly and index 0
    // stays unused. The positions of the rows must lie in 1..nn, since nothing here checks the
    // bounds.
    std::vector<std::vector<char>> insieme(nn + 1, std::vector<char>(nn + 1, 0));
    // Both orders of each pair are marked, and the diagonal too; the diagonal does no harm because
    // the count below reads only pairs of different positions.
    for (const auto& r : righe)
        for (int a : r)
            for (int b : r)
                insieme[a][b] = 1;
    int senza = 0;
    // With a < b < c < d each four is visited once: 12,650 of them for 25 positions and 2,555,190
    // for 90. A four counts as failing when none of its six pairs is marked, and the callers
    // expect 0.
    for (int a = 1; a <= nn; ++a)
        for (int b = a + 1; b <= nn; ++b)
            for (int c = b + 1; c <= nn; ++c)
                for (int d = c + 1; d <= nn; ++d)
                    senza += !(insieme[a][b] || insieme[a][c] || insieme[a][d] || insieme[b][c] ||
                               insieme[b][d] || insieme[c][d]);
    return senza;
}

// What is expected of one table. parti, dentro and aperte go together by index: part i has
// dentro[i] rows wholly inside it, which leave the pairs aperte[i] uncovered. The rows inside the
// parts and those across add up to righe; for 25 that is 5 + 3 + 3 + 2 = 13.
struct Caso {
    int nn, righe;
    // Parts in the notation Tratti reads. The three of a case share no position and together make
    // up 1..nn.
    std::vector<const char*> parti;
    std::vector<int> dentro;
    // aperte is in the notation of Coppie, one text for each part and empty when nothing is open;
    // attraverso holds whole row texts and has no tie to the index of a part.
    std::vector<const char*> aperte, attraverso;
    // Compared with TestoRiga as texts, not as numbers, so the spacing is checked along with the
    // positions.
    const char *prima, *ultima;
};

// Built at the first call and shared by the tests through a constant reference.
const std::vector<Caso>& Casi() {
    // The order counts: PartiTenuteDaUnaTabellaAllaSeguente compares each entry with the one
    // before it, so the cases must stay in rising order of nn. An entry out of place would drop
    // out of that comparison without failing it.
    static const std::vector<Caso> casi = {
        // clang-format off
        {25, 13, {"1,3,6-7,10-11,13,22-23", "2,8-9,12,14,19,24-25", "4-5,15-18,20-21"}, {5, 3, 3}, {"", "2/25,19/25,24/25", "5/18,15/18,16/18"}, {"2 11192425", "5 11151618"}, "1 3 6 2223", "8 9 121425"},
        {26, 14, {"2,8-9,11-14,19,24-26", "4-5,15-18,20-21", "1,3,6-7,10,22-23"}, {6, 3, 2}, {"11/12,11/19,12/19", "5/18,15/18,16/18", "1/7,1/10,7/23,10/23"}, {"1 2 111219", "1 7 101223", "5 11151618"}, "1 2 111219", "9 12142526"},
        {27, 15, {"2,8-9,11-14,19,24-26", "1,3,6-7,10,22-23,27", "4-5,15-18,20-21"}, {6, 3, 3}, {"11/12,11/19,12/19", "7/27,10/27,22/27", "5/18,15/18,16/18"}, {"1 2 102227", "5 15161827", "7 11121927"}, "1 2 102227", "9 12142526"},
        {28, 16, {"2,8-9,11-14,19,24-26", "1,3,6-7,10,22-23,27-28", "4-5,15-18,20-21"}, {6, 5, 3}, {"11/12,11/19,12/19", "", "5/18,15/18,16/18"}, {"1 11121927", "5 15161827"}, "1 3 6 2327", "9 12142526"},
        {29, 17, {"1,3,6-7,10,18,22-23,27-29", "2,8-9,11-14,19,24-26", "4-5,15-17,20-21"}, {6, 6, 2}, {"18/28,18/29,28/29", "11/12,11/19,12/19", "4/17,4/21,17/20,20/21"}, {"1 2 182829", "4 17182021", "1112192829"}, "1 2 182829", "1112192829"},
        {30, 18, {"1,3,6-7,10,22-23,27-30", "2,8-9,11-14,19,24-26", "4-5,15-18,20-21"}, {6, 6, 3}, {"28/29,28/30,29/30", "11/12,11/19,12/19", "4/5,5/18,5/20"}, {"1 2 3 5 18", "4 5 282930", "5 11121920"}, "1 2 3 5 18", "9 12142526"},
        {31, 19, {"1,3,6-7,10,22-23,27-30", "2,8-9,11-14,19,24-26", "4-5,15-18,20-21,31"}, {6, 6, 4}, {"28/29,28/30,29/30", "11/12,11/19,12/19", "5/15,5/16,5/17,5/21"}, {"1 2 5 1617", "5 11121921", "5 15282930"}, "1 2 5 1617", "1516172131"},
        {32, 20, {"1,3,6-7,10,22-23,27-30", "8-9,11-14,19,24-26,32", "2,4-5,15-18,20-21,31"}, {6, 6, 6}, {"28/29,28/30,29/30", "11/12,11/19,12/19", ""}, {"2 11121819", "5 15282930"}, "1 3 6 2328", "1516172131"},
        {33, 21, {"1-2,4-5,15-18,20-21,31", "3,6-7,10,22-23,27-30,33", "8-9,11-14,19,24-26,32"}, {6, 6, 6}, {"2/15,2/18,15/18", "28/29,28/30,29/30", "11/12,11/19,12/19"}, {"1 2 3 1518", "2 11121819", "2 15282930"}, "1 2 3 1518", "1124252632"},
        {34, 22, {"2-3,6-7,10,22-23,27-30,33", "1,4-5,15-18,20-21,31,34", "8-9,11-14,19,24-26,32"}, {8, 6, 6}, {"3/22,6/22", "15/18,15/34,18/34", "11/12,11/19,12/19"}, {"3 15182234", "6 11121922"}, "1 4 203134", "1124252632"},
        {35, 24, {"2-3,6-7,10,22-23,27-30,33,35", "1,4-5,15-18,20-21,31,34", "8-9,11-14,19,24-26,32"}, {10, 6, 6}, {"", "15/18,15/34,18/34", "11/12,11/19,12/19"}, {"3 11121927", "3 15183435"}, "1 4 203134", "1124252632"},
        {36, 25, {"2-3,6-7,10,22-23,27-30,33,35-36", "1,4-5,15-18,20-21,31,34", "8-9,11-14,19,24-26,32"}, {10, 6, 6}, {"2/7,3/28,10/30", "15/18,15/34,18/34", "11/12,11/19,12/19"}, {"1 2 3 4 7", "3 11121928", "1015183034"}, "1 2 3 4 7", "2327303335"},
        {37, 27, {"2-3,6-7,10,22-23,27-30,33,35-36", "1,4-5,15-18,20-21,31,34,37", "8-9,11-14,19,24-26,32"}, {10, 8, 6}, {"2/7,3/28,10/30", "1/4,1/20", "11/12,11/19,12/19"}, {"1 2 3 7 28", "1 2 102030", "1 4 111219"}, "1 2 3 7 28", "2327303335"},
        {38, 28, {"2-3,6-7,10,22-23,27-30,33,35-36", "1,4-5,15-18,20-21,31,34,37-38", "8-9,11-14,19,24-26,32"}, {10, 9, 6}, {"2/7,3/28,10/30", "1/16,1/38,16/17,17/38", "11/12,11/19,12/19"}, {"1 3 102830", "1 16172838", "2 7 111219"}, "1 3 102830", "2327303335"},
        {39, 29, {"1,5-6,15,20-21,24-25,29-30,32,37-39", "3,7-12,26-28,31,34-36", "2,4,13-14,16-19,22-23,33"}, {10, 10, 6}, {"5/20,5/29,15/25,15/32,20/29,25/32", "9/26,11/31,28/36", "13/16,13/23,16/23"}, {"5 9 202629", "1113162331", "1525283236"}, "1 5 153738", "2024253739"},
        {40, 31, {"1,5-6,15,20-21,24-25,29-30,32,37-40", "3,7-12,26-28,31,34-36", "2,4,13-14,16-19,22-23,33"}, {12, 10, 6}, {"21/24,21/39,25/37,37/40", "9/26,11/31,28/36", "13/16,13/23,16/23"}, {"9 21242639", "1113162331", "2528363740"}, "1 5 152137", "2528363740"},
        {41, 32, {"1,5-6,11,15,20-21,24-25,29-30,32,37-41", "3,7-10,12,26-28,31,34-36", "2,4,13-14,16-19,22-23,33"}, {15, 9, 6}, {"11/24,11/40", "7/9,7/28,9/28", "13/16,13/23,16/23"}, {"7 9 112428", "1113162340"}, "1 5 152437", "3037384041"},
        {42, 34, {"1,4-5,15-18,20-21,31,34,37-42", "2-3,6-7,10,22-23,27-30,33,35-36", "8-9,11-14,19,24-26,32"}, {15, 10, 6}, {"5/34,34/42", "2/7,3/28,10/30", "11/12,11/19,12/19"}, {"1 3 283442", "2 7 103042", "5 11121934"}, "1 3 283442", "2327303335"},
        {43, 35, {"1,6-7,11,15,20-21,24-25,29-30,32,37-41", "2-3,9-10,12,26-28,31,34-36,42", "4-5,8,13-14,16-19,22-23,33,43"}, {15, 9, 9}, {"7/21,21/29", "3/9,3/28,9/28", "5/33,5/43,33/43"}, {"3 9 212829", "5 7 213343"}, "1 6 113839", "3037384041"},
        {44, 37, {"1,4-5,15-18,20-21,31,34,37-42", "2-3,6-7,10,22-23,27-30,33,35-36", "8-9,11-14,19,24-26,32,43-44"}, {15, 11, 9}, {"5/34,34/42", "3/33", "12/14,12/44,14/44"}, {"1 2 5 3442", "3 12143344"}, "1 2 5 3442", "2327303335"},
        {45, 38, {"1,6-7,11,15,20,24-25,29-30,32,37-38,40-41,44-45", "2-3,9-10,12,26-28,31,34-36,39,42", "4-5,8,13-14,16-19,21-23,33,43"}, {15, 10, 10}, {"25/29,29/44", "2/3,9/10,28/36", "4/5,4/16,5/16,13/17,13/21,17/21"}, {"2 3 252944", "4 5 162836", "9 10131721"}, "1 6 113844", "3037384041"},
        {46, 39, {"4,7,9-10,12-15,17-23,25,27-28,34,36,41", "2,8,16,24,30-31,35,37-38,40,42-44,46", "1,3,5-6,11,26,29,32-33,39,45"}, {21, 11, 6}, {"", "30/46", "11/32,11/33,32/33"}, {"1130323346"}, "1 3 5 3345", "3135374246"},
        {47, 41, {"4,7,9-10,12-15,17-23,25,27-28,34,36,41", "2,8,16,24,30-31,35,37-38,40,42-44,46-47", "1,3,5-6,11,26,29,32-33,39,45"}, {21, 13, 6}, {"", "35/37", "11/32,11/33,32/33"}, {"1132333537"}, "1 3 5 3345", "3135424647"},
        {48, 42, {"4,7,9-10,12-15,17-23,25,27-28,34,36,41", "2,8,16,24,30-31,35,37-38,40,42-44,46-48", "1,3,5-6,11,26,29,32-33,39,45"}, {21, 13, 6}, {"", "16/47,24/38,24/40,24/42,38/40,38/42,40/42", "11/32,11/33,32/33"}, {"1116323347", "2224384042"}, "1 3 5 3345", "3738444748"},
        {49, 44, {"4,7,9-10,12-15,17-23,25,27-28,34,36,41", "5,8,16,24,30-31,35,37-38,40,42-44,46-49", "1-3,6,11,26,29,32-33,39,45"}, {21, 15, 6}, {"", "5/24,24/30", "1/33,1/45,33/45"}, {"1 5 243345", "3 14243041"}, "1 2 6 2632", "3738444748"},
        {50, 45, {"2-22", "1,23-24,26-30,34-39,42-43", "25,31-33,40-41,44-50"}, {21, 13, 9}, {"", "1/23,30/35,30/37,30/43,35/37,35/43,37/43", "44/45,44/46,45/46"}, {"1 23444546", "2530353743"}, "1 23444546", "4041444850"},
        {51, 47, {"4-9,11,14-19,21-28", "1-2,10,12-13,20,32,35-40,47-48,51", "3,29-31,33-34,41-46,49-50"}, {21, 13, 10}, {"", "1/2,36/39,36/47,36/48,39/47,39/48,47/48", "3/34,29/33,31/49"}, {"1 2 3 2934", "1 29313349", "3 36394748"}, "1 2 3 2934", "3343444546"},
        {52, 48, {"8-28", "1-2,4-7,29-30,34-36,39-41,47-49", "3,31-33,37-38,42-46,50-52"}, {21, 15, 11}, {"", "1/29,2/29", "3/46"}, {"1 2 3 2946"}, "1 2 3 2946", "3337444652"},
        // clang-format on
    };
    return casi;
}

} // namespace

// Checks each table as a whole: its two codes, counts, end rows, order, use of the positions and
// guarantee. The parts are left to the next test.
TEST(TabelleCinqueDueDiQuattro, ConteggiRigheEGaranzia) {
    for (const auto& c : Casi()) {
        const auto* t = CercaTabellaIncorporata(Codice("O5N%02dF0G24V01", c.nn), "MCinqueCinque");
        // A missing table ends the test here, since the lines below read through t.
        ASSERT_NE(t, nullptr) << c.nn;
        // The code with six numbers and 3 if 5 must lead to the very same table: the pointers are
        // compared, so a second table with equal rows would not pass.
        EXPECT_EQ(CercaTabellaIncorporata(Codice("O6N%02dF1G35V01", c.nn), "MCinqueCinque"), t);
        EXPECT_EQ(t->righe, c.righe) << c.nn;
        // richieste is a field of its own beside righe. Here the two must agree; among the tables
        // from 78 on, some are allowed more rows than richieste.
        EXPECT_EQ(t->richieste, c.righe) << c.nn;
        const auto righe = RigheDi(c.nn);
        EXPECT_EQ(TestoRiga(*t, 1), c.prima) << c.nn;
        EXPECT_EQ(TestoRiga(*t, t->righe), c.ultima) << c.nn;
        // Vectors compare position by position as numbers, so this is numeric order of the rows.
        // It lets equal neighbours through, which is why the next line also counts the distinct
        // rows.
        EXPECT_TRUE(std::is_sorted(righe.begin(), righe.end())) << c.nn;
        EXPECT_EQ(std::set<Riga>(righe.begin(), righe.end()).size(), righe.size()) << c.nn;
        // The number of distinct positions over all rows must be nn. With the positions in 1..nn
        // this means that no position is left out of the table.
        std::set<int> usate;
        for (const auto& r : righe)
            usate.insert(r.begin(), r.end());
        EXPECT_EQ(static_cast<int>(usate.size()), c.nn) << c.nn;
        EXPECT_EQ(QuaterneSenzaCoppia(righe, c.nn), 0) << c.nn;
    }
}

// Each part: the rows wholly inside it, the pairs of it those rows leave open, and the rows
// across parts, which close the open pairs.
TEST(TabelleCinqueDueDiQuattro, PartiECoppieAperte) {
    // For 25 the three rows inside the part 2,8-9,12,14,19,24-25 leave 2/25, 19/25 and 24/25 open,
    // and the single row 2 11 19 24 25 across the parts closes all three. Changing a row of a
    // table therefore usually means changing aperte and attraverso together.
    for (const auto& c : Casi()) {
        const auto righe = RigheDi(c.nn);
        std::set<Riga> attraverso;
        for (const char* s : c.attraverso)
            attraverso.insert(DaTesto(s));
        // Starts with every row and loses those found inside a part. What is left at the end must
        // be exactly attraverso, so both an unexpected row across parts and a missing one are
        // seen.
        std::set<Riga> fuori(righe.begin(), righe.end());
        for (size_t i = 0; i < c.parti.size(); ++i) {
            const auto parte = Tratti(c.parti[i]);
            std::vector<Riga> dentro;
            for (const auto& r : righe)
                if (Dentro(r, parte)) dentro.push_back(r), fuori.erase(r);
            EXPECT_EQ(static_cast<int>(dentro.size()), c.dentro[i]) << c.nn << " " << c.parti[i];
            // Worked out from the rows inside the part alone. A pair held only by a row across
            // parts still counts as open here, which is the point of the list.
            std::set<std::pair<int, int>> aperte;
            for (int a : parte)
                for (int b : parte) {
                    // Takes each pair once with the smaller position first, the form in which
                    // Coppie gives the expected ones.
                    if (a >= b) continue;
                    bool tenuta = false;
                    for (const auto& r : dentro)
                        tenuta = tenuta || (std::count(r.begin(), r.end(), a) &&
                                            std::count(r.begin(), r.end(), b));
                    if (!tenuta) aperte.insert({a, b});
                }
            EXPECT_EQ(aperte, Coppie(c.aperte[i])) << c.nn << " " << c.parti[i];
        }
        EXPECT_EQ(fuori, attraverso) << c.nn;
    }
}

// A part whose positions stand in the table one position smaller keeps its rows there.
TEST(TabelleCinqueDueDiQuattro, PartiTenuteDaUnaTabellaAllaSeguente) {
    // Counts the parts really compared. Without it the test would pass with nothing checked if the
    // parts in the cases stopped matching.
    int tenute = 0;
    for (size_t i = 1; i < Casi().size(); ++i) {
        const auto& c = Casi()[i];
        const auto& p = Casi()[i - 1];
        // Only neighbours one position apart are compared; a gap in the list is passed over.
        if (p.nn != c.nn - 1) continue;
        const auto righe = RigheDi(c.nn), prima = RigheDi(p.nn);
        for (const char* s : c.parti)
            for (const char* q : p.parti) {
                // Parts are matched by their positions, not by their place in the list:
                // 8-9,11-14,19,24-26,32 is the second part of 32 and the third of 33, and is still
                // recognised.
                const auto parte = Tratti(s);
                if (parte != Tratti(q)) continue;
                // Sets, because the rows of a part can stand at different places in the two
                // tables, with rows of other parts between them.
                std::set<Riga> a, b;
                for (const auto& r : righe)
                    if (Dentro(r, parte)) a.insert(r);
                for (const auto& r : prima)
                    if (Dentro(r, parte)) b.insert(r);
                EXPECT_EQ(a, b) << c.nn << " " << s;
                ++tenute;
            }
    }
    // A floor, not the exact number: cases may change a little without touching this line, but a
    // general loss of matches fails.
    EXPECT_GT(tenute, 20);
}

// The rows stated of single parts: the design of eleven positions of 46 to 48 and of 49, and
// the plane of 50 with 22 in the place of 1.
TEST(TabelleCinqueDueDiQuattro, RigheDateDiUnaParte) {
    // Asks only that the given rows are present; other rows of the table are not looked at. The
    // texts go through DaTesto, so the comparison is between numbers.
    auto tiene = [](int nn, std::initializer_list<const char*> testi) {
        const auto righe = RigheDi(nn);
        for (const char* s : testi)
            EXPECT_TRUE(std::count(righe.begin(), righe.end(), DaTesto(s))) << nn << " " << s;
    };
    // These six are all the rows of that part, since the cases of 46 to 48 count six rows inside
    // it.
    for (int nn : {46, 47, 48})
        tiene(nn,
              {"1 3 5 3345", "1 3 6 2632", "1 3 112939", "5 6 112645", "5 29323945", "6 26293339"});
    // In 49 this part has 2 where the smaller tables have 5, so its rows are stated separately.
    tiene(49, {"1 2 6 2632", "1 3 112939", "2 3 113233", "2 29323945", "3 6 112645", "6 26293339"});
    // The first five rows are those through 22: they split the other positions of the part, 2 to
    // 21, into five groups of four, so 22 meets each of them once.
    tiene(50, {"2 3 4 5 22", "6 7 8 9 22", "1011121322", "1415161722", "1819202122", "2 6 101418",
               "5 9 101619"});
    // the plane of 46 stands in 47 to 49 as it is
    const auto piano = Tratti("4,7,9-10,12-15,17-23,25,27-28,34,36,41");
    // The rows of the plane as 46 has them, the reference for the three larger tables.
    std::set<Riga> primo;
    for (const auto& r : RigheDi(46))
        if (Dentro(r, piano)) primo.insert(r);
    // Fixes the number before comparing, since two empty sets would also be equal. Twenty-one rows
    // of ten pairs give 210, just the number of pairs of 21 positions; as the cases of 46 leave
    // none open, each pair lies on one row.
    EXPECT_EQ(primo.size(), 21u);
    for (int nn : {47, 48, 49}) {
        std::set<Riga> qui;
        for (const auto& r : RigheDi(nn))
            if (Dentro(r, piano)) qui.insert(r);
        EXPECT_EQ(qui, primo) << nn;
    }
}

namespace {

// The tables of 53 to 77 positions: their three parts with the rows inside each, the rows
// across them.
struct Grande {
    // Unlike Caso it has no list of open pairs: TabelleDiPiani wants every pair of a part to be on
    // some row. The counts in parti and the rows in attraverso add up to righe; for 64 that is 26
    // + 21 + 21 + 1 = 69.
    int nn, righe;
    std::vector<std::pair<const char*, int>> parti;
    // Empty when each row lies inside one of the parts, as in 53 or 75, where the table is three
    // separate blocks.
    std::vector<const char*> attraverso;
    const char *prima, *ultima;
};

const std::vector<Grande>& Grandi() {
    static const std::vector<Grande> casi = {
        {53, 49, {{"1-21", 21}, {"22-42", 21}, {"43-53", 7}}, {}, "1 2 3 4 5", "4546475253"},
        {54, 51, {{"1-21", 21}, {"22-42", 21}, {"43-54", 9}}, {}, "1 2 3 4 5", "4748505152"},
        {55, 52, {{"1-21", 21}, {"22-42", 21}, {"43-55", 10}}, {}, "1 2 3 4 5", "4850515254"},
        {56, 54, {{"5-25", 21}, {"26-46", 21}, {"1-4,47-56", 12}}, {}, "1 2 3 4 50", "4849505255"},
        {57, 55, {{"6-26", 21}, {"27-47", 21}, {"1-5,48-57", 13}}, {}, "1 2 3 4 56", "3135364245"},
        {58, 57, {{"12-32", 21}, {"33-53", 21}, {"1-11,54-58", 15}}, {}, "1 2 3 4 5", "3741424851"},
        {59, 58, {{"11-31", 21}, {"32-52", 21}, {"1-10,53-59", 16}}, {}, "1 2 3 4 5", "3640414750"},
        {60, 60, {{"19-39", 21}, {"40-60", 21}, {"1-18", 18}}, {}, "1 2 3 4 5", "4448495558"},
        {61, 61, {{"20-40", 21}, {"41-61", 21}, {"1-19", 19}}, {}, "1 2 3 4 5", "4549505659"},
        {62, 63, {{"14-34", 21}, {"35-55", 21}, {"1-13,56-62", 21}}, {}, "1 2 3 4 5", "3943445053"},
        {63, 63, {{"1-21", 21}, {"22-42", 21}, {"43-63", 21}}, {}, "1 2 3 4 5", "4751525861"},
        {64,
         69,
         {{"1-2,6-25", 26}, {"3-5,39-56", 21}, {"26-38,57-64", 21}},
         {"1 2 3 4 5"},
         "1 2 3 4 5",
         "5758596061"},
        {65,
         70,
         {{"1,3,7,9-10,12-13,19,21-22,25-26,28,32,36,39-42,44-46,49,61,63", 30},
          {"6,8,11,17,20,23-24,27,29,31,33-34,52-57,59,64-65", 21},
          {"2,4-5,14-16,18,30,35,37-38,43,47-48,50-51,58,60,62", 19}},
         {},
         "1 3 414961",
         "3354555965"},
        {66,
         72,
         {{"2-6,8-12,14-19,21-23,25-28,30", 24},
          {"1,7,13,20,24,29,35-49", 21},
          {"31-34,50-66", 21}},
         {"1 2 3 4 5", "6 7 8 9 10", "1112131415", "1617181920", "2122232425", "2627282930"},
         "1 2 3 4 5",
         "5356596566"},
        {67, 72, {{"1-25", 30}, {"26-46", 21}, {"47-67", 21}}, {}, "1 2 3 4 5", "5155566265"},
        {68,
         78,
         {{"1,5-22,48-50", 26}, {"2-4,51-68", 21}, {"23-47", 30}},
         {"1 2 3 4 5"},
         "1 2 3 4 5",
         "5864656667"},
        {69, 79, {{"1-21,47-48", 28}, {"22-46", 30}, {"49-69", 21}}, {}, "1 2 3 4 5", "6364656668"},
        {70,
         81,
         {{"1,5-6,8,11,14,20,23,32-37,39,41,50-53,57-58,61,63,66", 30},
          {"2-4,7,9,12,16,19,25-27,29-30,38,40,42,45-46,48,55-56,62,65,67,70", 30},
          {"10,13,15,17-18,21-22,24,28,31,43-44,47,49,54,59-60,64,68-69", 21}},
         {},
         "1 5 395761",
         "3436535763"},
        {71, 81, {{"1-25", 30}, {"26-50", 30}, {"51-71", 21}}, {}, "1 2 3 4 5", "6465666768"},
        {72,
         87,
         {{"23,25,30-32,34,36,38,41-47,49-50,52-53,60,66,68-71", 30},
          {"24,26-29,33,35,37,39-40,48,51,54-59,61-65,67,72", 30},
          {"1-22", 27}},
         {},
         "1 2 3 4 22",
         "5557586372"},
        {73,
         88,
         {{"24,26,31-33,35,37,39,42-48,50-51,53-54,61,67,69-72", 30},
          {"25,27-30,34,36,38,40-41,49,52,55-60,62-66,68,73", 30},
          {"1-23", 28}},
         {},
         "1 2 3 1023",
         "5658596473"},
        {74,
         90,
         {{"25,27,32-34,36,38,40,43-49,51-52,54-55,62,68,70-73", 30},
          {"26,28-31,35,37,39,41-42,50,53,56-61,63-67,69,74", 30},
          {"1-24", 30}},
         {},
         "1 2 7 9 16",
         "5759606574"},
        {75, 90, {{"1-25", 30}, {"26-50", 30}, {"51-75", 30}}, {}, "1 2 7 8 22", "6364666872"},
        {76,
         97,
         {{"26-27,31-54", 36}, {"1-25", 30}, {"28-30,55-76", 30}},
         {"2627282930"},
         "1 2 7 1819",
         "6970717273"},
        {77,
         98,
         {{"27-53", 37}, {"1-25", 30}, {"26,54-77", 30}},
         {"2627282930"},
         "1 2 7 1819",
         "7071727374"},
    };
    return casi;
}

// How many rows hold both positions, for every pair.
std::vector<std::vector<int>> Insieme(const std::vector<Riga>& righe, int nn) {
    // Holds counts where QuaterneSenzaCoppia holds a yes or no, so that the tests can also ask for
    // a pair held exactly once. Index 0 is unused here too, and positions must not exceed nn.
    std::vector<std::vector<int>> n(nn + 1, std::vector<int>(nn + 1, 0));
    // Each row adds one to both orders of its ten pairs, so the matrix is symmetric; the diagonal
    // stays 0 because a != b is what is added.
    for (const auto& r : righe)
        for (int a : r)
            for (int b : r)
                n[a][b] += a != b;
    return n;
}

// forma is a code with the %02d that nn fills. A missing table comes back as a null pointer for
// the caller to handle, where RigheDi throws instead.
const TabellaIncorporata* Di(const char* forma, int nn) {
    return CercaTabellaIncorporata(Codice(forma, nn), "MCinqueCinque");
}

} // namespace

// The guarantee follows from the structure and is then counted as well: three parts that cover
// 1..nn put two of any four positions in one part, and every pair of a part is on a row. A failure
// on a pair points to the part at fault, while the count over the fours only says that something
// is missing.
TEST(TabelleCinqueDueDiQuattro, TabelleDiPiani) {
    for (const auto& c : Grandi()) {
        const auto* t = Di("O5N%02dF0G24V01", c.nn);
        ASSERT_NE(t, nullptr) << c.nn;
        EXPECT_EQ(Di("O6N%02dF1G35V01", c.nn), t);
        EXPECT_EQ(t->righe, c.righe) << c.nn;
        EXPECT_EQ(t->richieste, c.righe) << c.nn;
        EXPECT_EQ(TestoRiga(*t, 1), c.prima) << c.nn;
        EXPECT_EQ(TestoRiga(*t, t->righe), c.ultima) << c.nn;
        const auto righe = RigheDi(c.nn);
        EXPECT_TRUE(std::is_sorted(righe.begin(), righe.end())) << c.nn;
        EXPECT_EQ(QuaterneSenzaCoppia(righe, c.nn), 0) << c.nn;
        std::set<Riga> fuori(righe.begin(), righe.end()), attraverso;
        for (const char* s : c.attraverso)
            attraverso.insert(DaTesto(s));
        // Counted over all the rows of the table, not just those inside a part. In 64 the pair 1/2
        // belongs to the first part, but its one row is 1 2 3 4 5, which runs across into the
        // second.
        const auto n = Insieme(righe, c.nn);
        // The parts must reach all nn positions: a position in none of them would escape the pair
        // check and break the argument by parts.
        std::set<int> tutte;
        for (const auto& [s, dentro] : c.parti) {
            const auto parte = Tratti(s);
            tutte.insert(parte.begin(), parte.end());
            int qui = 0;
            for (const auto& r : righe)
                if (Dentro(r, parte)) ++qui, fuori.erase(r);
            EXPECT_EQ(qui, dentro) << c.nn << " " << s;
            for (int a : parte)
                for (int b : parte)
                    if (a < b) {
                        EXPECT_GT(n[a][b], 0) << c.nn << " " << a << "/" << b;
                    }
        }
        EXPECT_EQ(static_cast<int>(tutte.size()), c.nn) << c.nn;
        EXPECT_EQ(fuori, attraverso) << c.nn;
    }
}

// The facts stated of single parts: the standard planes of 53 to 63 and 67, the runs that
// close a plane 21 + 1 and + 2, the rows of 64, 66, 68 and 70 given in full, and the rows the
// larger tables take over from the tables of 2 if 3 raised onto their upper positions.
TEST(TabelleCinqueDueDiQuattro, PartiDate) {
    // The plane on 1..21: 21 rows in which each pair of positions occurs once. Position 1, for
    // example, has five rows, which take 2 to 21 in groups of four. Other tables hold it raised by
    // a fixed amount.
    const std::vector<Riga> piano = {{1, 2, 3, 4, 5},     {1, 6, 7, 8, 9},     {1, 10, 11, 12, 13},
                                     {1, 14, 15, 16, 17}, {1, 18, 19, 20, 21}, {2, 6, 10, 14, 18},
                                     {2, 7, 11, 15, 19},  {2, 8, 12, 16, 20},  {2, 9, 13, 17, 21},
                                     {3, 6, 11, 16, 21},  {3, 7, 10, 17, 20},  {3, 8, 13, 14, 19},
                                     {3, 9, 12, 15, 18},  {4, 6, 12, 17, 19},  {4, 7, 13, 16, 18},
                                     {4, 8, 10, 15, 21},  {4, 9, 11, 14, 20},  {5, 6, 13, 15, 20},
                                     {5, 7, 12, 14, 21},  {5, 8, 11, 17, 18},  {5, 9, 10, 16, 19}};
    // Looks for the given rows with piu added to each position; with 0 they are sought as written.
    // The message gives the table and the first position of the raised row.
    auto tiene = [](int nn, const std::vector<Riga>& volute, int piu) {
        const auto righe = RigheDi(nn);
        // Taken by copy, since the loop below changes the positions and the same plane is used
        // again for other tables and other shifts.
        for (auto r : volute) {
            for (int& p : r)
                p += piu;
            EXPECT_TRUE(std::count(righe.begin(), righe.end(), r)) << nn << " " << r[0];
        }
    };
    // For each table, the positions where a copy of the plane begins. In 53 the copies start at 1
    // and 22, so they fill 1-21 and 22-42, in agreement with the parts in Grandi.
    const std::map<int, std::vector<int>> posti = {
        {53, {1, 22}},  {54, {1, 22}},  {55, {1, 22}},     {56, {5, 26}},
        {57, {6, 27}},  {58, {12, 33}}, {59, {11, 32}},    {60, {19, 40}},
        {61, {20, 41}}, {62, {14, 35}}, {63, {1, 22, 43}}, {67, {26, 47}}};
    // The plane counts from 1, so a copy starting at x is raised by x - 1: with x = 22 the shift
    // is 21, and 1 2 3 4 5 becomes 22 23 24 25 26.
    for (const auto& [nn, a] : posti)
        for (int x : a)
            tiene(nn, piano, x - 1);
    auto testi = [](std::initializer_list<const char*> t) {
        std::vector<Riga> v;
        for (const char* s : t)
            v.push_back(DaTesto(s));
        return v;
    };
    tiene(56, testi({"1 2 3 4 50", "1 2 474855", "4 51525456", "4849505255"}), 0);
    tiene(
        64,
        testi({"2 6 7 8 9", "2 10111213", "2 14151617", "2 18192021", "2 22232425", "3 4 5 3944"}),
        0);
    tiene(
        68,
        testi({"1 6 7 8 9", "1 10484950", "1 11121314", "1 15161718", "1 19202122", "2 3 4 5859"}),
        0);
    // These seven rows hold 1 and 2 together and share out the other 21 positions of the first
    // part, three to a row: 3-21 and 47-48. The count of 7 further down shows that there is no
    // eighth.
    tiene(69,
          testi({"1 2 3 4 5", "1 2 6 7 8", "1 2 9 1011", "1 2 121314", "1 2 151621", "1 2 171819",
                 "1 2 204748"}),
          0);
    tiene(70, testi({"1013175964", "1322314769", "1324283168", "1531434460", "1821434954"}), 0);
    // All five go through 64, and between them they take the other twenty positions of 51-71 once
    // each.
    tiene(71, testi({"5253545564", "5657585964", "6061626364", "6465666768", "5164697071"}), 0);
    // 69: positions 1 and 2 share their seven rows; 64 and 68: the joined position meets K once
    EXPECT_EQ(Insieme(RigheDi(69), 69)[1][2], 7);
    EXPECT_EQ(Insieme(RigheDi(64), 64)[1][2], 1);
    EXPECT_EQ(Insieme(RigheDi(68), 68)[1][5], 1);
    // the three planes of 75 are one, raised by 25 and 50; 76 and 77 share their first 31 rows
    const auto r75 = RigheDi(75);
    // The rows are sorted, so the 30 of 1-25 come first, then those of 26-50 and of 51-75. Adding
    // a constant keeps their order, which is why row i can be compared directly with rows 30 + i
    // and 60 + i.
    for (int i = 0; i < 30; ++i) {
        Riga a = r75[i], b = r75[i];
        for (int& p : a)
            p += 25;
        for (int& p : b)
            p += 50;
        EXPECT_EQ(r75[30 + i], a);
        EXPECT_EQ(r75[60 + i], b);
    }
    // The 31 rows are the 30 on 1-25 and then 26 27 28 29 30, the row across the parts, which
    // sorts first among those beginning at 26.
    const auto r76 = RigheDi(76), r77 = RigheDi(77);
    EXPECT_TRUE(std::equal(r76.begin(), r76.begin() + 31, r77.begin()));
    // the tables of 2 if 3 of 50, 51 and 52 raised above the run or the plane
    const std::vector<std::tuple<int, int, int>> sopra = {
        {72, 50, 22}, {73, 50, 23}, {74, 50, 24}, {76, 51, 25}, {77, 52, 25}};
    // nn is the table under test, g the positions of the smaller table and s the shift, with g + s
    // = nn: for 72 the table of 50 is raised by 22 onto 23-72, above the part 1-22.
    for (const auto& [nn, g, s] : sopra) {
        const auto* t = Di("O5N%02dF0G23V01", g);
        ASSERT_NE(t, nullptr);
        std::vector<Riga> r;
        for (int i = 1; i <= t->righe; ++i) {
            Riga x = DaTesto(TestoRiga(*t, i));
            for (int& p : x)
                p += s;
            r.push_back(x);
        }
        tiene(nn, r, 0);
    }
}

// 78 to 90: a plane of 25 (the one of 76, or the one of 75) beside tables of 2 if 3 and pair
// tables raised onto their runs. A table resting on one above its count is above its own.
TEST(TabelleCinqueDueDiQuattro, TabelleComposteOltreSettantasette) {
    // One piece of a composed table: where its rows come from and how far they are raised.
    struct Blocco {
        const char* codice; // nullptr: the plane of 76 (s = -1) or of 75
        // Added to every position of the block, except that -1 is a mark and not a shift: it
        // selects the first 30 rows of 76, unraised. With 0 or more and no code, the rows come
        // from 75.
        int piu;
    };
    // Gives richieste but not the number of rows, which follows from the blocks and can be larger.
    // The blocks lie end to end: in 85 they fill 1-28, 29-53 and 54-85, hence the shifts 0, 28 and
    // 53.
    struct Composta {
        int nn, richieste;
        std::vector<Blocco> blocchi;
    };
    const Composta casi[] = {
        {78, 100, {{nullptr, -1}, {"O5N53F0G23V01", 25}}},
        {79, 103, {{nullptr, -1}, {"O5N54F0G23V01", 25}}},
        {80, 108, {{nullptr, -1}, {"O5N55F0G23V01", 25}}},
        {81, 110, {{nullptr, -1}, {"O5N56F0G23V01", 25}}},
        {82, 112, {{nullptr, -1}, {"O5N57F0G23V01", 25}}},
        {83, 115, {{nullptr, -1}, {"O5N58F0G23V01", 25}}},
        {84, 120, {{nullptr, -1}, {"O5N59F0G23V01", 25}}},
        {85, 122, {{"O5N28F0G22V01", 0}, {nullptr, 28}, {"O5N32F0G22V01", 53}}},
        {86, 125, {{"O5N29F0G22V01", 0}, {nullptr, 29}, {"O5N32F0G22V01", 54}}},
        {87, 127, {{nullptr, -1}, {"O5N62F0G23V01", 25}}},
        {88, 132, {{"O5N28F0G22V01", 0}, {"O5N28F0G22V01", 28}, {"O5N32F0G22V01", 56}}},
        {89, 134, {{"O5N32F0G22V01", 0}, {nullptr, 32}, {"O5N32F0G22V01", 57}}},
    };
    // Read once for all the cases. In both tables the first 30 rows are the ones on 1-25, which is
    // what the blocks without a code take.
    const auto r76 = RigheDi(76), r75 = RigheDi(75);
    for (const auto& c : casi) {
        const auto* t = Di("O5N%02dF0G24V01", c.nn);
        ASSERT_NE(t, nullptr) << c.nn;
        EXPECT_EQ(Di("O6N%02dF1G35V01", c.nn), t);
        EXPECT_EQ(t->richieste, c.richieste) << c.nn;
        // The whole table is rebuilt from its blocks. Any four positions are then served either by
        // two in the plane or by three in the block of 2 if 3, and with three blocks of the pair
        // kind by two in the same block.
        std::vector<Riga> attese;
        // Becomes true when at least one block has more rows than its own richieste.
        bool sopra = false;
        for (const auto& b : c.blocchi) {
            if (!b.codice) {
                for (int i = 0; i < 30; ++i) {
                    // The sign of piu chooses the source, and max below turns -1 into a shift of
                    // 0. Without it the plane of 76 would slide down by one and begin at position
                    // 0.
                    Riga x = b.piu < 0 ? r76[i] : r75[i];
                    for (int& p : x)
                        p += std::max(b.piu, 0);
                    attese.push_back(x);
                }
                continue;
            }
            const auto* p = CercaTabellaIncorporata(b.codice, "MCinqueCinque");
            ASSERT_NE(p, nullptr) << b.codice;
            // Remembered for the check at the end: a surplus in one block must show up in the
            // composed table as well.
            sopra = sopra || p->righe > p->richieste;
            for (int i = 1; i <= p->righe; ++i) {
                Riga x = DaTesto(TestoRiga(*p, i));
                for (int& q : x)
                    q += b.piu;
                attese.push_back(x);
            }
        }
        // The blocks were appended one after the other; the table is expected in sorted order.
        // After this the comparison covers content, order and repeated rows at once.
        std::sort(attese.begin(), attese.end());
        EXPECT_EQ(RigheDi(c.nn), attese) << c.nn;
        // Ties the two counts to the blocks: above richieste if some block is above its own,
        // otherwise exactly equal. The number of rows itself is already settled by the comparison
        // with attese.
        if (sopra)
            EXPECT_GT(t->righe, t->richieste) << c.nn;
        else
            EXPECT_EQ(t->righe, t->richieste) << c.nn;
        EXPECT_EQ(QuaterneSenzaCoppia(attese, c.nn), 0) << c.nn;
    }
}

// The tables of 78 to 90 are declared irredundant, and those at their counts cannot lose a
// row: each row is the only one to give two positions to some four, counted plainly.
TEST(TabelleCinqueDueDiQuattro, OltreSettantasetteIrridondanti) {
    // A row is needed if some four positions have a shared row thanks to it alone. The search
    // looks for such a four for every row, and one is enough, so the loops stop as soon as sola is
    // true.
    for (int nn = 78; nn <= 90; ++nn) {
        const auto* t = Di("O5N%02dF0G24V01", nn);
        if (t) {
            EXPECT_TRUE(t->irridondante) << nn;
        }
        // Tables with more rows than richieste are checked for the declared flag only, not row by
        // row.
        if (!t || t->righe > t->richieste) continue;
        const auto righe = RigheDi(nn);
        const auto n = Insieme(righe, nn);
        for (size_t i = 0; i < righe.size(); ++i) {
            const auto& r = righe[i];
            bool sola = false;
            for (size_t a = 0; a < r.size() && !sola; ++a)
                for (size_t b = a + 1; b < r.size() && !sola; ++b) {
                    // A pair held by a second row would still be held after this row is taken
                    // away, so it cannot show that the row is needed.
                    if (n[r[a]][r[b]] != 1) continue;
                    // two more positions that share a row with neither nor with each other
                    for (int x = 1; x <= nn && !sola; ++x)
                        for (int y = x + 1; y <= nn && !sola; ++y)
                            sola = x != r[a] && x != r[b] && y != r[a] && y != r[b] && !n[x][y] &&
                                   !n[x][r[a]] && !n[x][r[b]] && !n[y][r[a]] && !n[y][r[b]];
                }
            EXPECT_TRUE(sola) << nn << " riga " << i + 1;
        }
    }
}

// 90: two parts of 1-65 that hold every pair of their positions, with the two rows 1 2 3 4 5
// and 1 4 6 7 8 across them, and a plane on 66-90 that holds each of its pairs once.
TEST(TabelleCinqueDueDiQuattro, NovantaInTreParti) {
    // 90 has its own test and is not among the composed cases, because two of its blocks are
    // joined by rows that belong to neither.
    const auto* t = Di("O5N%02dF0G24V01", 90);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->richieste, 137);
    // At least 137 rows are required, not exactly: the table may stand above its count.
    EXPECT_GE(t->righe, 137);
    const auto righe = RigheDi(90);
    const auto n = Insieme(righe, 90);
    // The two sets have 33 and 32 positions and together make up 1-65 without overlap. With 66-90
    // as the third part, two of any four positions fall in the same part.
    const auto a = Tratti("1-3,5,9-35,59,65"), b = Tratti("4,6-8,36-58,60-64");
    for (const auto& parte : {a, b})
        for (int x : parte)
            for (int y : parte)
                if (x < y) {
                    EXPECT_GT(n[x][y], 0) << x << "/" << y;
                }
    int piano = 0;
    std::vector<Riga> attraverso;
    for (const auto& r : righe) {
        // The rows are in rising order, so a first position of 66 or more means that the whole row
        // lies in 66-90.
        piano += r.front() >= 66;
        // A row across the two parts has some but not all of its five positions in a. 1 2 3 4 5
        // has four there, with 4 in b; 1 4 6 7 8 has one, the 1. Counts of 5 and 0 are passed
        // over.
        const auto inA = std::count_if(r.begin(), r.end(), [&](int p) { return a.count(p) > 0; });
        if (inA > 0 && inA < 5 && r.front() < 66) attraverso.push_back(r);
    }
    // 30 rows of ten pairs make 300, the number of pairs of 25 positions, so the check below that
    // every pair occurs exactly once leaves no room for another row here.
    EXPECT_EQ(piano, 30);
    EXPECT_EQ(attraverso, (std::vector<Riga>{{1, 2, 3, 4, 5}, {1, 4, 6, 7, 8}}));
    EXPECT_EQ(righe.front(), (Riga{1, 2, 3, 4, 5}));
    for (int x = 66; x <= 90; ++x)
        for (int y = x + 1; y <= 90; ++y)
            EXPECT_EQ(n[x][y], 1) << x << "/" << y;
    EXPECT_EQ(QuaterneSenzaCoppia(righe, 90), 0);
}

// The rows whose last position has one digit, nine characters long, table by table; every
// other row has ten. 59 may lack 1 2 3 6 7: its third part is the pair table of 17, whose rows
// never share three positions.
TEST(TabelleCinqueDueDiQuattro, RigheDiNoveCaratteri) {
    // Tables without an entry must have no row of nine characters. 57 is one of them: its first
    // row 1 2 3 4 56 ends in two digits and so has ten.
    const std::map<int, std::vector<std::string>> corte = {
        {36, {"1 2 3 4 7"}},
        {51, {"4 6 7 8 9"}},
        {52, {"1 2 5 6 7"}},
        {53, {"1 2 3 4 5", "1 6 7 8 9"}},
        {54, {"1 2 3 4 5", "1 6 7 8 9"}},
        {55, {"1 2 3 4 5", "1 6 7 8 9"}},
        {56, {"5 6 7 8 9"}},
        {58, {"1 2 3 4 5", "1 2 6 7 8"}},
        {59, {"1 2 3 4 5", "1 2 3 6 7"}},
        {60, {"1 2 3 4 5", "1 6 7 8 9"}},
        {61, {"1 2 3 4 5", "1 2 6 7 8"}},
        {62, {"1 2 3 4 5"}},
        {63, {"1 2 3 4 5", "1 6 7 8 9"}},
        {64, {"1 2 3 4 5", "1 6 7 8 9", "2 6 7 8 9"}},
        {66, {"1 2 3 4 5"}},
        {67, {"1 2 3 4 5"}},
        {68, {"1 2 3 4 5", "1 6 7 8 9"}},
        {69, {"1 2 3 4 5", "1 2 6 7 8"}},
        {71, {"1 2 3 4 5"}},
        {90, {"1 2 3 4 5", "1 4 6 7 8"}},
    };
    // Here every table from 25 to 90 must exist, while the test of irredundance passes over a
    // missing one.
    for (int nn = 25; nn <= 90; ++nn) {
        const auto* t = Di("O5N%02dF0G24V01", nn);
        ASSERT_NE(t, nullptr) << nn;
        std::vector<std::string> nove;
        for (int i = 1; i <= t->righe; ++i) {
            const std::string s = TestoRiga(*t, i);
            // Four positions of two characters and a last one of a single digit make 9. Any other
            // length fails, which also catches a row padded at the end or one with too few
            // positions.
            if (s.size() == 9)
                nove.push_back(s);
            else
                EXPECT_EQ(s.size(), 10u) << nn << " " << s;
        }
        const auto c = corte.find(nn);
        const std::vector<std::string> attese =
            c == corte.end() ? std::vector<std::string>{} : c->second;
        // For 59 each short row found must be one of the two listed, and the first must be 1 2 3 4
        // 5, but the second may be absent. The other tables must match their list in full and in
        // order.
        if (nn == 59) {
            for (const auto& s : nove)
                EXPECT_TRUE(std::count(attese.begin(), attese.end(), s)) << nn << " " << s;
            EXPECT_EQ(nove.front(), "1 2 3 4 5");
        } else {
            EXPECT_EQ(nove, attese) << nn;
        }
    }
}
