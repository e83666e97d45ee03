// The five-number tables of 2 if 4 put together from parts: among any four positions two
// share a row because the positions fall into three parts, every two positions of a part
// sharing a row. Counts, first and last rows, the parts with the rows inside them and the pairs
// they leave open, the rows across parts, the rows parts keep from one table to the next, and
// the guarantee counted plainly over every four positions.
#include "reduced/tables/TabelleIncorporate.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace numelio;

namespace {

using Riga = std::vector<int>;

std::string Codice(const char* forma, int nn) {
    char c[16];
    std::snprintf(c, sizeof c, forma, nn);
    return c;
}

// The rows of a table as their positions, read back from the row texts.
std::vector<Riga> RigheDi(int nn) {
    const auto* t = CercaTabellaIncorporata(Codice("O5N%02dF0G24V01", nn), "MCinqueCinque");
    if (!t) throw std::runtime_error("manca la tabella di " + std::to_string(nn));
    std::vector<Riga> v;
    for (int i = 1; i <= t->righe; ++i) {
        const std::string s = TestoRiga(*t, i);
        Riga r;
        for (size_t j = 0; j < s.size(); j += 2)
            r.push_back(std::stoi(s.substr(j, 2)));
        v.push_back(r);
    }
    return v;
}

Riga DaTesto(const std::string& s) {
    Riga r;
    for (size_t j = 0; j < s.size(); j += 2)
        r.push_back(std::stoi(s.substr(j, 2)));
    return r;
}

// "1,3,6-7" as its positions.
std::set<int> Tratti(const std::string& s) {
    std::set<int> v;
    std::istringstream in(s);
    for (std::string t; std::getline(in, t, ',');) {
        const auto m = t.find('-');
        const int a = std::stoi(t.substr(0, m));
        const int b = m == std::string::npos ? a : std::stoi(t.substr(m + 1));
        for (int p = a; p <= b; ++p)
            v.insert(p);
    }
    return v;
}

// "5/18,15/18" as its pairs.
std::set<std::pair<int, int>> Coppie(const std::string& s) {
    std::set<std::pair<int, int>> v;
    std::istringstream in(s);
    for (std::string t; std::getline(in, t, ',');) {
        const int a = std::stoi(t.substr(0, t.find('/')));
        const int b = std::stoi(t.substr(t.find('/') + 1));
        v.insert({std::min(a, b), std::max(a, b)});
    }
    return v;
}

bool Dentro(const Riga& r, const std::set<int>& parte) {
    for (int p : r)
        if (!parte.count(p)) return false;
    return true;
}

// Any four of 1..nn hold two positions that share a row: checked over every four.
int QuaterneSenzaCoppia(const std::vector<Riga>& righe, int nn) {
    std::vector<std::vector<char>> insieme(nn + 1, std::vector<char>(nn + 1, 0));
    for (const auto& r : righe)
        for (int a : r)
            for (int b : r)
                insieme[a][b] = 1;
    int senza = 0;
    for (int a = 1; a <= nn; ++a)
        for (int b = a + 1; b <= nn; ++b)
            for (int c = b + 1; c <= nn; ++c)
                for (int d = c + 1; d <= nn; ++d)
                    senza += !(insieme[a][b] || insieme[a][c] || insieme[a][d] || insieme[b][c] ||
                               insieme[b][d] || insieme[c][d]);
    return senza;
}

struct Caso {
    int nn, righe;
    std::vector<const char*> parti;
    std::vector<int> dentro;
    std::vector<const char*> aperte, attraverso;
    const char *prima, *ultima;
};

const std::vector<Caso>& Casi() {
    static const std::vector<Caso> casi = {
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
    };
    return casi;
}

} // namespace

TEST(TabelleCinqueDueDiQuattro, ConteggiRigheEGaranzia) {
    for (const auto& c : Casi()) {
        const auto* t = CercaTabellaIncorporata(Codice("O5N%02dF0G24V01", c.nn), "MCinqueCinque");
        ASSERT_NE(t, nullptr) << c.nn;
        EXPECT_EQ(CercaTabellaIncorporata(Codice("O6N%02dF1G35V01", c.nn), "MCinqueCinque"), t);
        EXPECT_EQ(t->righe, c.righe) << c.nn;
        EXPECT_EQ(t->richieste, c.righe) << c.nn;
        const auto righe = RigheDi(c.nn);
        EXPECT_EQ(TestoRiga(*t, 1), c.prima) << c.nn;
        EXPECT_EQ(TestoRiga(*t, t->righe), c.ultima) << c.nn;
        EXPECT_TRUE(std::is_sorted(righe.begin(), righe.end())) << c.nn;
        EXPECT_EQ(std::set<Riga>(righe.begin(), righe.end()).size(), righe.size()) << c.nn;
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
    for (const auto& c : Casi()) {
        const auto righe = RigheDi(c.nn);
        std::set<Riga> attraverso;
        for (const char* s : c.attraverso)
            attraverso.insert(DaTesto(s));
        std::set<Riga> fuori(righe.begin(), righe.end());
        for (size_t i = 0; i < c.parti.size(); ++i) {
            const auto parte = Tratti(c.parti[i]);
            std::vector<Riga> dentro;
            for (const auto& r : righe)
                if (Dentro(r, parte)) dentro.push_back(r), fuori.erase(r);
            EXPECT_EQ(static_cast<int>(dentro.size()), c.dentro[i]) << c.nn << " " << c.parti[i];
            std::set<std::pair<int, int>> aperte;
            for (int a : parte)
                for (int b : parte) {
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
    int tenute = 0;
    for (size_t i = 1; i < Casi().size(); ++i) {
        const auto& c = Casi()[i];
        const auto& p = Casi()[i - 1];
        if (p.nn != c.nn - 1) continue;
        const auto righe = RigheDi(c.nn), prima = RigheDi(p.nn);
        for (const char* s : c.parti)
            for (const char* q : p.parti) {
                const auto parte = Tratti(s);
                if (parte != Tratti(q)) continue;
                std::set<Riga> a, b;
                for (const auto& r : righe)
                    if (Dentro(r, parte)) a.insert(r);
                for (const auto& r : prima)
                    if (Dentro(r, parte)) b.insert(r);
                EXPECT_EQ(a, b) << c.nn << " " << s;
                ++tenute;
            }
    }
    EXPECT_GT(tenute, 20);
}

// The rows stated of single parts: the design of eleven positions of 46 to 48 and of 49, and
// the plane of 50 with 22 in the place of 1.
TEST(TabelleCinqueDueDiQuattro, RigheDateDiUnaParte) {
    auto tiene = [](int nn, std::initializer_list<const char*> testi) {
        const auto righe = RigheDi(nn);
        for (const char* s : testi)
            EXPECT_TRUE(std::count(righe.begin(), righe.end(), DaTesto(s))) << nn << " " << s;
    };
    for (int nn : {46, 47, 48})
        tiene(nn, {"1 3 5 3345", "1 3 6 2632", "1 3 112939", "5 6 112645", "5 29323945",
                   "6 26293339"});
    tiene(49, {"1 2 6 2632", "1 3 112939", "2 3 113233", "2 29323945", "3 6 112645", "6 26293339"});
    tiene(50, {"2 3 4 5 22", "6 7 8 9 22", "1011121322", "1415161722", "1819202122",
               "2 6 101418", "5 9 101619"});
    // the plane of 46 stands in 47 to 49 as it is
    const auto piano = Tratti("4,7,9-10,12-15,17-23,25,27-28,34,36,41");
    std::set<Riga> primo;
    for (const auto& r : RigheDi(46))
        if (Dentro(r, piano)) primo.insert(r);
    EXPECT_EQ(primo.size(), 21u);
    for (int nn : {47, 48, 49}) {
        std::set<Riga> qui;
        for (const auto& r : RigheDi(nn))
            if (Dentro(r, piano)) qui.insert(r);
        EXPECT_EQ(qui, primo) << nn;
    }
}
