/*
 * Checks the built-in tables of number rows and the functions that look them up, expand, verify,
 * print and parse them. A table is found by a 13-character code plus a module name, and the tests
 * then compare its row count, the text of its rows or the expanded integers with fixed
 * expectations. Some tests recompute a property instead, such as how often two numbers meet, or a
 * count from a formula. The verifier and the text format are also tried on small hand-built
 * tables. Row order is part of what is expected: many tables are not in ascending order, and rows
 * are compared by position.
 */
#include "reduced/tables/TabelleIncorporate.h"
#include "reduced/tables/VerificaTabella.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace numelio;

namespace {

// Turns a failed lookup into an exception, so a missing code fails the running test with that code
// in the message instead of dereferencing null. It returns the found entry by reference, not a
// copy, which lets a test compare addresses to see whether two codes share one table.
const TabellaIncorporata& Tabella(const std::string& codice13, const char* modulo) {
    const auto* t = CercaTabellaIncorporata(codice13, modulo);
    if (!t) throw std::runtime_error("manca " + codice13);
    return *t;
}

// Rows are numbered from 1 for TestoRiga but from 0 in the returned vector, so element 5 is row 6.
// In a built-in table righe is the number of rows, while in an expanded TabellaRidotta the same
// name holds the rows themselves.
std::vector<std::string> Testi(const TabellaIncorporata& t) {
    std::vector<std::string> v;
    for (int i = 1; i <= t.righe; ++i)
        v.push_back(TestoRiga(t, i));
    return v;
}

} // namespace

// Every table in the data passes the verifier, at its demanded count or, marked incomplete,
// with more rows than that.
TEST(TabelleIncorporate, OgniTabellaPassaLaVerifica) {
    // Without this check an empty data set would pass, because the loop below would have nothing
    // to test.
    ASSERT_FALSE(TabelleIncorporate().empty());
    for (const auto& t : TabelleIncorporate()) {
        const auto guasti = VerificaTabella(Espandi(t));
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(guasti.empty()) << t.codice << ": " << guasti.front();
        if (std::string(t.origine) == "incompleta") {
            EXPECT_GT(t.righe, t.richieste) << t.codice;
        }
    }
}

// A code may appear once per module, over all tables and also within the list of a single one. The
// same code under two modules is allowed, because the set is keyed by the pair.
TEST(TabelleIncorporate, OgniCodiceServeUnaSolaTabellaPerModulo) {
    std::set<std::pair<std::string, std::string>> visti;
    for (const auto& t : TabelleIncorporate()) {
        for (auto c : Espandi(t).codici) {
            std::string modulo = t.modulo;
            // A code may carry its own module in front of a colon, which replaces the module of
            // the table. "MSeiSei2:R6N11F0G26V01" has the colon at index 8 and splits into
            // "MSeiSei2" and "R6N11F0G26V01". The module must be cut out first, since the next
            // step overwrites c.
            if (const auto due = c.find(':'); due != std::string::npos) {
                modulo = c.substr(0, due);
                c = c.substr(due + 1);
            }
            EXPECT_EQ(c.size(), 13u) << c;
            EXPECT_TRUE(visti.insert({modulo, c}).second) << c;
            // Compares addresses: the lookup has to return this very entry, not another table with
            // equal content.
            EXPECT_EQ(CercaTabellaIncorporata(c, modulo), &t) << c;
        }
    }
}

// The demanded row counts of the six-number pair tables, 7 and 10 to 70 numbers.
TEST(TabelleIncorporate, SeiCoppieHannoIConteggiRichiesti) {
    // Maps the amount of numbers to the demanded rows. The values are compared with richieste and
    // not with righe, so a table marked incomplete, which has more rows than demanded, still
    // agrees. Sizes 8 and 9 are left out here and checked after the loop.
    const std::map<int, int> righe = {
        {7, 3},    {10, 4},   {11, 6},   {12, 6},   {13, 7},   {14, 7},   {15, 10},  {16, 10},
        {17, 12},  {18, 12},  {19, 15},  {20, 16},  {21, 17},  {22, 19},  {23, 21},  {24, 22},
        {25, 23},  {26, 24},  {27, 27},  {28, 28},  {29, 30},  {30, 31},  {31, 31},  {32, 38},
        {33, 39},  {34, 40},  {35, 42},  {36, 47},  {37, 50},  {38, 52},  {39, 54},  {40, 55},
        {41, 59},  {42, 63},  {43, 65},  {44, 67},  {45, 70},  {46, 73},  {47, 79},  {48, 81},
        {49, 82},  {50, 87},  {51, 93},  {52, 96},  {53, 98},  {54, 99},  {55, 105}, {56, 110},
        {57, 114}, {58, 117}, {59, 119}, {60, 128}, {61, 132}, {62, 135}, {63, 140}, {64, 142},
        {65, 143}, {66, 143}, {67, 157}, {68, 160}, {69, 163}, {70, 172}};
    for (const auto& [nn, r] : righe) {
        // The code takes 13 characters and a terminator, so 16 are enough. The %02d keeps the
        // length fixed: 7 becomes "07" and gives O6N07F0G22V01.
        char codice[16];
        std::snprintf(codice, sizeof codice, "O6N%02dF0G22V01", nn);
        const auto* t = CercaTabellaIncorporata(codice, "MSeiSei");
        ASSERT_NE(t, nullptr) << codice;
        EXPECT_EQ(t->richieste, r) << codice;
        EXPECT_EQ(t->nn, nn);
    }
    // 8 and 9 numbers are served by the tables of the 4 if 5 family
    EXPECT_EQ(Tabella("O6N08F0G22V01", "MSeiSei").righe, 3);
    EXPECT_EQ(Tabella("O6N09F0G22V01", "MSeiSei").righe, 3);
    // The first ten characters alone do not find the table, although the full code with V01 does.
    EXPECT_EQ(CercaTabellaIncorporata("O6N07F0G22", "MSeiSei"), nullptr);
}

TEST(TabelleIncorporate, SeiCoppieTestiDelleRighe) {
    // Each number fills a field of two characters, left-aligned, and no separator is added. "1 7 8
    // 9 1011" therefore reads 1, 7, 8, 9, 10, 11. In these tables the blank after a last number
    // below 10 is dropped, so "1 2 3 4 5 6" has 11 characters.
    EXPECT_EQ(Testi(Tabella("O6N07F0G22V01", "MSeiSei")),
              (std::vector<std::string>{"1 2 3 4 5 6", "1 2 3 4 5 7", "1 2 3 4 6 7"}));
    EXPECT_EQ(
        Testi(Tabella("O6N10F0G22V01", "MSeiSei")),
        (std::vector<std::string>{"1 2 3 4 5 6", "1 2 7 8 9 10", "3 4 5 6 7 8", "3 4 5 6 9 10"}));
    EXPECT_EQ(Testi(Tabella("O6N12F0G22V01", "MSeiSei")),
              (std::vector<std::string>{"1 2 3 4 5 6", "1 7 8 9 1011", "2 3 4 7 8 12",
                                        "5 6 9 101112", "2 3 4 9 1011", "1 5 6 7 8 12"}));
    EXPECT_EQ(Testi(Tabella("O6N11F0G22V01", "MSeiSei"))[5], "1 2 3 4 6 11");
    // the tables of these sizes keep the blank that closes a last field below 10
    for (const char* c : {"O6N42F0G22V01", "O6N49F0G22V01", "O6N54F0G22V01"}) {
        // Six fields of two characters make 12. A row ending in 10 or more has that length anyway,
        // so the check matters for rows whose last number has one digit.
        for (const auto& s : Testi(Tabella(c, "MSeiSei")))
            EXPECT_EQ(s.size(), 12u) << c << s;
    }
}

// In an exact table each pair of numbers meets in one row and no more. A row of six holds 15
// pairs, so 31 numbers with 465 pairs need 31 rows, and 66 numbers with 2145 pairs need 143.
TEST(TabelleIncorporate, SeiCoppieTabelleEsatteEDerivate) {
    for (const char* c : {"O6N31F0G22V01", "O6N66F0G22V01"}) {
        const auto t = Espandi(Tabella(c, "MSeiSei"));
        // The key is the pair in row order, so the count relies on ascending rows: 2 5 and 5 2
        // would be counted as different pairs.
        std::map<std::pair<int, int>, int> volte;
        for (const auto& r : t.righe)
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b)
                    ++volte[{r[a], r[b]}];
        // The size reveals pairs that never occur. The loop after it cannot, because it visits
        // only pairs that were counted at least once.
        EXPECT_EQ(static_cast<int>(volte.size()), t.nn * (t.nn - 1) / 2) << c;
        for (const auto& [coppia, n] : volte)
            EXPECT_EQ(n, 1) << c;
    }
    const auto t31 = Espandi(Tabella("O6N31F0G22V01", "MSeiSei"));
    // These rows fit a cyclic shift modulo 31. Adding 1 to each number of the first row gives the
    // second, and the row at index 30 is the first shifted by 30: 2 becomes 32, which wraps to 1,
    // and 20 becomes 19.
    EXPECT_EQ(t31.righe[0], (std::vector<int>{2, 3, 5, 10, 14, 20}));
    EXPECT_EQ(t31.righe[1], (std::vector<int>{3, 4, 6, 11, 15, 21}));
    EXPECT_EQ(t31.righe[30], (std::vector<int>{1, 2, 4, 9, 13, 19}));
    const auto t32 = Espandi(Tabella("O6N32F0G22V01", "MSeiSei"));
    // This form of std::equal takes no end for the second range, so the table for 32 must have at
    // least as many rows as the one for 31. Those rows have to open it unchanged and in the same
    // order.
    EXPECT_TRUE(std::equal(t31.righe.begin(), t31.righe.end(), t32.righe.begin()));
    const auto t66 = Espandi(Tabella("O6N66F0G22V01", "MSeiSei"));
    const auto t65 = Espandi(Tabella("O6N65F0G22V01", "MSeiSei"));
    // The number 66 cannot stand in a table for 65 numbers. The row that holds it with 1 to 5 is
    // expected there with 7 in its place, and both sizes demand 143 rows.
    const std::vector<int> con66{1, 2, 3, 4, 5, 66}, con7{1, 2, 3, 4, 5, 7};
    EXPECT_NE(std::find(t66.righe.begin(), t66.righe.end(), con66), t66.righe.end());
    EXPECT_NE(std::find(t65.righe.begin(), t65.righe.end(), con7), t65.righe.end());
}

// Starts from a table the verifier accepts, where the three rows cover 5 6, 5 7 and 6 7 in turn,
// and damages a copy in one way per case. Only the presence of a fault is checked, not which one
// is reported; cosa merely labels the failure message.
TEST(VerificaTabella, TrovaIGuasti) {
    TabellaRidotta t;
    t.codice = "PROVA";
    t.nn = 7;
    t.k = 6;
    t.richieste = 3;
    t.ordine = "crescente";
    t.garanzia = "coppie";
    t.irridondante = true;
    t.righe = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}};
    EXPECT_TRUE(VerificaTabella(t).empty());
    // One change can break more than one rule. Replacing the third row with a copy of the first
    // leaves 6 and 7 without a common row and also breaks the ascending order of rows. Writing 8
    // in place of 7 leaves the range 1 to 7 and uncovers the same pair.
    struct Caso {
        const char* cosa;
        std::function<void(TabellaRidotta&)> guasta;
    } casi[] = {
        {"conteggio", [](TabellaRidotta& x) { x.richieste = 4; }},
        {"coppia scoperta", [](TabellaRidotta& x) { x.righe[2] = {1, 2, 3, 4, 5, 6}; }},
        {"fuori campo", [](TabellaRidotta& x) { x.righe[2][5] = 8; }},
        {"non crescente", [](TabellaRidotta& x) { std::swap(x.righe[0], x.righe[2]); }},
        {"posizioni non ordinate",
         [](TabellaRidotta& x) { std::swap(x.righe[0][0], x.righe[0][1]); }},
        {"riga superflua",
         [](TabellaRidotta& x) {
             // The three original rows already cover all pairs, so this one adds nothing. It keeps
             // the rows ascending, and raising richieste to 4 keeps the count right, which leaves
             // the superfluous row as the fault to be found through irridondante.
             x.righe.push_back({2, 3, 4, 5, 6, 7});
             x.richieste = 4;
         }},
    };
    for (const auto& c : casi) {
        // Each case gets a fresh copy, so the damage does not carry over to the next one.
        TabellaRidotta g = t;
        c.guasta(g);
        EXPECT_FALSE(VerificaTabella(g).empty()) << c.cosa;
    }
}

// Writes a table, reads it back and writes it again, then compares the two texts. A field the
// writer left out would go unnoticed that way, so the second table also has some of its fields
// compared directly.
TEST(FormatoTabelle, ScritturaELetturaCoincidono) {
    TabellaRidotta t;
    t.codice = "O3N05F0G22";
    t.modulo = "MTreTre";
    t.codici = {"O3N05F0G22V01", "O4N05F1G33V01"};
    t.nn = 5;
    t.k = 3;
    t.richieste = 4;
    t.ordine = "propria";
    t.garanzia = "coppie";
    t.origine = "elenco";
    t.righe = {{1, 2, 3}, {1, 4, 5}, {2, 3, 4}, {2, 3, 5}};
    const std::string testo = ScriviTabella(t);
    std::vector<TabellaRidotta> letti;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(testo, letti, errore)) << errore;
    ASSERT_EQ(letti.size(), 1u);
    EXPECT_EQ(ScriviTabella(letti[0]), testo);
    // Cuts off the last five characters, the length of a closing "fine" with its line break. The
    // reader has to refuse the truncated text, and the message must contain "riga".
    EXPECT_FALSE(LeggiTabelle(testo.substr(0, testo.size() - 5), letti, errore));
    EXPECT_NE(errore.find("riga"), std::string::npos);
    // the further fields, and a code answered by another module
    TabellaRidotta u;
    u.codice = "O6N10F0G25";
    u.modulo = "MSeiSei";
    u.codici = {"O6N10F0G25V01", "MSeiSei2:R6N11F0G26V01"};
    u.nn = 10;
    u.k = 6;
    u.richieste = 2;
    u.ordine = "crescente";
    u.garanzia = "2con5";
    u.origine = "elenco";
    u.volte = 2;
    u.esatte = true;
    u.vincoli = "1con1:2,3con3";
    u.profilo = "3:1,4:1,5:2,6:2";
    u.gruppi = "1-8:2";
    u.scambiate = "1";
    u.doppie = true;
    u.corto = false;
    u.righe = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}};
    const std::string testoU = ScriviTabella(u);
    // The vector is shared by all the reads in this test. Emptying it makes the expected size of 1
    // refer to the next read alone.
    letti.clear();
    ASSERT_TRUE(LeggiTabelle(testoU, letti, errore)) << errore;
    ASSERT_EQ(letti.size(), 1u);
    EXPECT_EQ(ScriviTabella(letti[0]), testoU);
    EXPECT_EQ(letti[0].vincoli, u.vincoli);
    EXPECT_EQ(letti[0].volte, 2);
    EXPECT_TRUE(letti[0].doppie);
    // A table with no rows and volte=0 has to be refused. Only the refusal is checked, not the
    // message.
    EXPECT_FALSE(LeggiTabelle("tabella codice=X nn=7 k=6 righe=0 richieste=0 volte=0\nfine\n",
                              letti, errore));
    const int p[] = {1, 3, 4, 5, 6, 7};
    // The last argument decides whether the blank closing a last field below 10 is dropped. The
    // same six numbers give 11 characters with true and 12 with false.
    EXPECT_EQ(TestoRiga(p, 6, true), "1 3 4 5 6 7");
    EXPECT_EQ(TestoRiga(p, 6, false), "1 3 4 5 6 7 ");
    const int q[] = {5, 11, 27};
    // With a last number of two digits there is no closing blank to drop: 5, 11 and 27 give "5
    // 1127".
    EXPECT_EQ(TestoRiga(q, 3, true), "5 1127");
}

// The rows of these pair tables keep the closing blank, as in "3 4 ". With an odd amount of
// numbers one is left out: the table for 5 does not use 5, and the twelve rows for 25 use 1 to 24
// once each.
TEST(TabelleIncorporate, CoppieRegolaDellePiccole) {
    EXPECT_EQ(Testi(Tabella("R2N05F0G12V01", "MDueDue")),
              (std::vector<std::string>{"1 2 ", "3 4 "}));
    EXPECT_EQ(&Tabella("R6N05F4G56V01", "MDueDue"), &Tabella("R2N04F0G12V01", "MDueDue"));
    EXPECT_EQ(Testi(Tabella("R2N25F0G12V01", "MDueDue")),
              (std::vector<std::string>{"1 3 ", "4 6 ", "2 7 ", "5 9 ", "8 11", "1013", "1215",
                                        "1417", "1619", "1821", "2023", "2224"}));
    const auto t = Testi(Tabella("R2N90F0G12V01", "MDueDue"));
    // Ninety numbers in pairs make 45 rows. ASSERT stops the test on another size, before the
    // fixed indexes up to 44 are read.
    ASSERT_EQ(t.size(), 45u);
    EXPECT_EQ(t[0], "1 2 ");
    EXPECT_EQ(t[1], "2526");
    EXPECT_EQ(t[2], "2324");
    EXPECT_EQ(t[44], "1231");
    // no pair table serves more than 90 numbers in all
    EXPECT_EQ(CercaTabellaIncorporata("R3N90F1G23V01", "MDueDue"), nullptr);
    EXPECT_EQ(CercaTabellaIncorporata("R6N87F4G56V01", "MDueDue"), nullptr);
    EXPECT_NE(CercaTabellaIncorporata("R5N87F3G45V01", "MDueDue"), nullptr);
}

TEST(TabelleIncorporate, PartizioniTerne) {
    // Four rows of three use 1 to 12, so 13 and 14 stay out. The rows are not sorted, and the
    // closing blank is kept here as well.
    EXPECT_EQ(Testi(Tabella("R3N14F0G13V01", "MTreTre")),
              (std::vector<std::string>{"1 2 3 ", "101112", "4 5 6 ", "7 8 9 "}));
    const auto t12 = Espandi(Tabella("R3N36F0G13V01", "MTreTre"));
    EXPECT_EQ(t12.righe[1], (std::vector<int>{4, 6, 7}));
    EXPECT_EQ(t12.righe[11], (std::vector<int>{20, 29, 31}));
    const auto t30 = Espandi(Tabella("R3N90F0G13V01", "MTreTre"));
    EXPECT_EQ(t30.codici, (std::vector<std::string>{"R3N90F0G13V01"}));
    EXPECT_EQ(t30.righe[29], (std::vector<int>{74, 83, 85}));
    EXPECT_EQ(Espandi(Tabella("R3N33F0G13V01", "MTreTre")).righe[3], (std::vector<int>{4, 11, 12}));
    // The same limit of 90 in all applies to triples: 87 + 3 is found and 88 + 3 is not.
    EXPECT_NE(CercaTabellaIncorporata("R6N87F3G46V01", "MTreTre"), nullptr);
    EXPECT_EQ(CercaTabellaIncorporata("R6N88F3G46V01", "MTreTre"), nullptr);
}

// In a single cover the positions that lie in two rows are shared by the first and the last.
TEST(TabelleIncorporate, CopertureSingole) {
    EXPECT_EQ(Testi(Tabella("O6N04F3G44V01", "MTreTre")),
              (std::vector<std::string>{"1 2 4", "2 3 4"}));
    for (int nn = 4; nn <= 22; ++nn) {
        char codice[16];
        std::snprintf(codice, sizeof codice, "O6N%02dF3G44V01", nn);
        const auto t = Espandi(Tabella(codice, "MTreTre"));
        // The fewest rows of three that can hold nn numbers, nn / 3 rounded up. They offer 3 * R
        // places, so 3 * R - nn numbers, at most two, must appear twice. For nn = 4 there are 2
        // rows and 6 places, and the doubled numbers are 2 and 4.
        const int R = (nn + 2) / 3;
        ASSERT_EQ(static_cast<int>(t.righe.size()), R) << codice;
        std::map<int, int> volte;
        for (const auto& r : t.righe)
            for (int p : r)
                ++volte[p];
        int doppie = 0;
        for (const auto& [p, n] : volte) {
            doppie += n == 2;
            if (n == 2) {
                EXPECT_NE(std::find(t.righe.front().begin(), t.righe.front().end(), p),
                          t.righe.front().end());
                EXPECT_NE(std::find(t.righe.back().begin(), t.righe.back().end(), p),
                          t.righe.back().end());
            }
        }
        EXPECT_EQ(doppie, 3 * R - nn) << codice;
    }
}

// Triple tables for 37 to 60 numbers: counts, first and last rows.
TEST(TabelleIncorporate, TerneInClassi) {
    // Some of these counts can be derived by splitting the numbers into two classes and covering
    // the pairs of each with triples. For 49, classes of 25 and 24 need 100 + 96 = 196 rows; for
    // 60, classes of 31 and 29 need 155 + 136 = 291.
    struct Caso {
        int nn, righe;
        const char *prima, *ultima;
    } casi[] = {{37, 111, "1 4 22", "293036"}, {38, 114, "1 4 37", "323638"},
                {39, 124, "1 4 28", "303337"}, {40, 127, "1 2 24", "333439"},
                {41, 137, "1 3 34", "323839"}, {42, 140, "1 3 36", "333542"},
                {43, 151, "1 4 27", "364042"}, {44, 155, "1 2 42", "394042"},
                {45, 166, "1 2 43", "384142"}, {46, 170, "1 2 7", "363943"},
                {47, 181, "1 2 42", "404243"}, {48, 185, "1 3 30", "434448"},
                {49, 196, "1 3 9", "434549"},  {50, 200, "1 2 32", "404549"},
                {51, 213, "1 2 18", "434448"}, {52, 217, "1 2 5", "474849"},
                {53, 230, "1 2 5", "485053"},  {54, 234, "1 2 39", "465152"},
                {55, 248, "1 2 51", "505354"}, {56, 253, "1 2 25", "464756"},
                {57, 267, "1 2 54", "454850"}, {58, 272, "1 2 54", "495458"},
                {59, 286, "1 3 39", "535456"}, {60, 291, "1 2 35", "515260"}};
    for (const auto& c : casi) {
        char codice[16];
        std::snprintf(codice, sizeof codice, "R6N%02dF3G56V01", c.nn);
        const auto& t = Tabella(codice, "MTreTre");
        // The last row is addressed through the table's own count, so a wrong count has to stop
        // the test before that comparison.
        ASSERT_EQ(t.righe, c.righe) << codice;
        EXPECT_EQ(TestoRiga(t, 1), c.prima) << codice;
        EXPECT_EQ(TestoRiga(t, t.righe), c.ultima) << codice;
    }
    const auto t51 = Testi(Tabella("R3N51F0G23V01", "MTreTre"));
    EXPECT_NE(std::find(t51.begin(), t51.end(), "3 3645"), t51.end());
}

TEST(TabelleIncorporate, CopertureDiCoppieConTerne) {
    // Seven triples hold 21 pairs, exactly the number of pairs among 7 numbers, so no pair
    // repeats. The order of the rows matters too: 3 5 6 comes before 3 4 7.
    EXPECT_EQ(
        Testi(Tabella("O6N07F3G55V01", "MTreTre")),
        (std::vector<std::string>{"1 2 3", "1 4 5", "1 6 7", "2 4 6", "2 5 7", "3 5 6", "3 4 7"}));
    EXPECT_EQ(Testi(Tabella("O3N06F0G22V01", "MTreTre")),
              (std::vector<std::string>{"2 3 5", "3 4 6", "1 4 5", "2 5 6", "1 3 6", "1 2 4"}));
    const auto t10 = Testi(Tabella("O3N10F0G22V01", "MTreTre"));
    EXPECT_EQ(std::vector<std::string>(t10.begin(), t10.begin() + 4),
              (std::vector<std::string>{"1 4 7", "2 5 8", "3 6 9", "1 6 8"}));
    // The first nine rows use 1 to 27 once each. They are three blocks of three rows, each block
    // being the previous one plus 9: 1 6 8 becomes 10 15 17 and then 19 24 26.
    const auto t27 = Testi(Tabella("O3N27F0G22V01", "MTreTre"));
    EXPECT_EQ(std::vector<std::string>(t27.begin(), t27.begin() + 9),
              (std::vector<std::string>{"1 6 8", "2 4 9", "3 5 7", "101517", "111318", "121416",
                                        "192426", "202227", "212325"}));
    const auto t31 = Testi(Tabella("O3N31F0G22V01", "MTreTre"));
    EXPECT_EQ(t31.back(), "152324");
    const auto t16 = Testi(Tabella("O3N16F0G22V01", "MTreTre"));
    EXPECT_EQ(t16.back(), "1 1516");
    for (int nn = 4; nn <= 42; ++nn) {
        char codice[16];
        std::snprintf(codice, sizeof codice, "O3N%02dF0G22V01", nn);
        const auto& t = Tabella(codice, "MTreTre");
        // A number must meet nn - 1 others, two per row, so it needs at least (nn - 1) / 2 rows,
        // rounded up. The total of nn * c places is then divided by 3, again rounded up. For nn =
        // 10, c is 5 and 50 places give 17 rows; for nn = 6, c is 3 and 18 places give 6.
        const int c = (nn - 1 + 1) / 2;
        EXPECT_EQ(t.righe, (nn * c + 2) / 3) << codice;
    }
}

// The six-number pair tables for 71 to 90 numbers follow from their constructions: their
// counts, first and last rows, and rows whose place the constructions fix.
TEST(TabelleIncorporate, SeiCoppieOltre70) {
    // For 76 numbers the count is the exact minimum: 2850 pairs at 15 per row make 190 rows. The
    // table for 75 has the same count and the same first and last row.
    struct Conteggio {
        int nn, righe;
        const char *prima, *ultima;
    } conteggi[] = {
        {71, 177, "1 2 3 5 7 11", "636566676971"}, {72, 180, "1 2 3 4 5 6", "636566686972"},
        {73, 185, "1 2 3 4 5 6", "636465686970"},  {74, 186, "1 2 3 4 5 12", "666768727374"},
        {75, 190, "1 2 6 144458", "464749565774"}, {76, 190, "1 2 6 144458", "464749565774"},
        {77, 206, "1 2 3 4 5 6", "474850575875"},  {78, 209, "1 2 6 144458", "596364687778"},
        {79, 211, "1 2 3 4 5 6", "697174767779"},  {80, 216, "1 2 4 213157", "717576777880"},
        {81, 218, "1 2 5 101577", "717677787980"}, {82, 233, "1 2 5 101577", "717679808182"},
        {83, 236, "1 2 5 101574", "737476777879"}, {84, 243, "1 2 5 101577", "717475777879"},
        {85, 252, "1 2 3 7 1379", "727476788085"}, {86, 259, "1 2 3 7 1379", "727476788085"},
        {87, 261, "1 2 6 122438", "505155617387"}, {88, 264, "1 2 6 125770", "455877788288"},
        {89, 267, "1 2 6 222841", "495054707689"}, {90, 273, "1 2 4 8 2639", "525355597790"}};
    for (const auto& c : conteggi) {
        char codice[16];
        std::snprintf(codice, sizeof codice, "O6N%02dF0G22V01", c.nn);
        const auto& t = Tabella(codice, "MSeiSei");
        ASSERT_EQ(t.righe, c.righe) << codice;
        EXPECT_EQ(TestoRiga(t, 1), c.prima) << codice;
        EXPECT_EQ(TestoRiga(t, t.righe), c.ultima) << codice;
    }
    // Rows from inside the tables, with riga counted from 1. Each entry looks up its own table, so
    // the entries may stand in any order.
    struct Riga {
        int nn, riga;
        const char* testo;
    } righe[] = {
        {72, 2, "1 3 5 7 1011"},   {72, 16, "2 4 7 8 9 10"},  {71, 3, "1 4 25273233"},
        {71, 4, "1 1223354759"},   {71, 16, "2 4 5 6 7 12"},  {73, 16, "1 2526303945"},
        {74, 2, "1 3 6 8 9 74"},   {74, 16, "2 4 6 7 8 73"},  {76, 10, "1 1866676976"},
        {76, 55, "5 6 10184862"},  {75, 18, "2 4 11415374"},  {75, 72, "6 1622395863"},
        {77, 17, "2 3 7 154559"},  {78, 7, "1 1115407778"},   {78, 167, "171927477077"},
        {78, 173, "181931476178"}, {79, 2, "1 5 7 101279"},   {79, 4, "1 1427405366"},
        {79, 177, "141516171819"}, {80, 5, "1 8 9 111273"},   {80, 10, "1 1819202372"},
        {80, 15, "1 6670747680"},  {80, 33, "3 4 6 7 7172"},  {81, 16, "1 6162636478"},
        {81, 17, "2 3 8 194068"},  {81, 208, "375257616568"}, {81, 209, "666768697071"},
        {82, 6, "1 2122242881"},   {82, 7, "1 2122242882"},   {82, 25, "2 1233496582"},
        {82, 221, "375257616568"}, {83, 7, "1 2130547983"},   {83, 24, "2 1233496579"},
        {83, 118, "9 1440536283"}, {83, 226, "666768757882"}, {84, 3, "1 6 10828384"},
        {84, 24, "2 1233496582"},  {84, 76, "5 4148586083"},  {84, 92, "7 9 21497484"},
        {84, 93, "7 9 49548183"},  {84, 135, "111341546184"}, {85, 4, "1 1049808182"},
        {85, 6, "1 1528415478"},   {85, 17, "1 2639526567"},  {86, 5, "1 1060818286"},
        {86, 19, "1 3775787983"},  {87, 4, "1 5 11233787"},   {87, 18, "1 5152566274"},
        {88, 7, "1 9 26505368"},   {88, 13, "1 2021253176"},  {89, 18, "1 5051557177"},
        {90, 2, "1 3 7 253885"},   {90, 7, "1 1119285868"},   {90, 12, "1 1527417086"},
        {90, 20, "1 5455576179"},  {90, 62, "4 1831848587"},  {90, 181, "136667697073"},
        {90, 270, "495354566078"},
    };
    for (const auto& r : righe) {
        char codice[16];
        std::snprintf(codice, sizeof codice, "O6N%02dF0G22V01", r.nn);
        EXPECT_EQ(TestoRiga(Tabella(codice, "MSeiSei"), r.riga), r.testo)
            << codice << " riga " << r.riga;
    }
}
