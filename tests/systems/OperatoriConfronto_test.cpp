/*
 * Runs the operators on saved systems in a temporary folder and checks the new system they leave
 * there. Banco holds the folder and the input: a test writes the systems "uno" and "due", sets
 * fields, calls Esegui by operator name and reads the columns of "terzo" back. Small cases with
 * columns worked out by hand fix the meaning of the operators, their refusals and the forecast
 * line. The last test compares the operators with slow direct scans on random columns. Fields and
 * files stay in a Banco from one run to the next, so the order of the calls inside a test matters.
 */
#include "common/Casuale.h"
#include "systems/CampiConfronto.h"
#include "systems/OperatoriConfronto.h"
#include "systems/SistemiSalvati.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace numelio {
namespace {

using test::Col;
namespace fs = std::filesystem;

// The input starts with limits far above the test data, so a run is refused for size or drops
// columns by points just when a test lowers them.
struct Banco {
    test::CartellaTemporanea dir;
    IngressoConfronto in;
    Banco() {
        in.radice = dir.Percorso();
        in.primo = "uno";
        in.secondo = "due";
        in.nuovo = "terzo";
        in.CapacitaColonne = 1000000;
        in.campi.puntiMax.fill(1000000);
    }
    void Sistemi(const std::vector<Col>& s1, const std::vector<Col>& s2) {
        test::ScriviSistemaSalvato(dir, "uno", s1);
        test::ScriviSistemaSalvato(dir, "due", s2);
    }
    // An unknown name gives NumeroOperatori, which is reported here but does not stop the run.
    // Each call makes its own control object, so a run that must be stopped has to call
    // EseguiOperatore itself.
    EsitoConfronto Esegui(std::string_view operatore) {
        in.operatore = OperatoreDi(operatore);
        EXPECT_LT(in.operatore, NumeroOperatori) << operatore;
        ControlloLavoro c;
        return EseguiOperatore(in, c);
    }
    std::vector<Col> Nuove() { return test::ColonneDi(dir, "zuv/terzo.cna"); }
};

// The three columns share no number, so they can be equal or fully different but never partly
// alike.
const Col A{1, 2, 3, 4, 5, 6}, B{7, 8, 9, 10, 11, 12}, C{13, 14, 15, 16, 17, 18};

TEST(OperatoriConfronto, TheTableNamesFourteenOperatorsInTheListOrder) {
    const char* nomi[] = {"Confronta Colonne", "OR", "XOR", "AND", "Sottrazione",
                          "Copertura N.1", "Copertura N.2", "Copertura N.3", "Copertura N.4",
                          "Mescola Colonne", "Somma Colonne", "Spezza Colonne",
                          "Sostituzione di Segni", "Elimina colonne uguali"};
    for (size_t i = 0; i < NumeroOperatori; ++i)
        EXPECT_EQ(OperatoriConfronto[i].nome, nomi[i]);
    // Names are matched with their case: "or" is not found, and one past the last index stands for
    // no operator.
    EXPECT_EQ(OperatoreDi("or"), NumeroOperatori);
    for (const char* uno : {"Mescola Colonne", "Spezza Colonne", "Sostituzione di Segni",
                            "Elimina colonne uguali"})
        EXPECT_FALSE(OperatoriConfronto[OperatoreDi(uno)].dueSistemi) << uno;
}

TEST(OperatoriConfronto, SetOperatorsOnTwoSmallSystems) {
    struct Caso {
        const char* operatore;
        std::vector<Col> s1, s2, scritte;
        int64_t eliminate;
    };
    // The removed count depends on the operator: OR counts the B of the second system that was
    // already there, XOR counts the B of both, and AND counts the columns of the first system that
    // were dropped, not the unused C of the second.
    const Caso casi[] = {
        {"OR", {A, B}, {B, C}, {A, B, C}, 1},
        {"XOR", {A, B}, {B, C}, {A, C}, 2},
        {"AND", {A, B}, {B, C}, {B}, 1},
        {"Sottrazione", {A, B}, {B, C}, {A}, 1},
        {"Somma Colonne", {A, B}, {B, C}, {A, B, B, C}, 0},
        // Repeats of the first system stay as they are.
        {"OR", {A, A, B}, {B}, {A, A, B}, 1},
        {"Sottrazione", {A, A}, {B}, {A, A}, 0},
        {"AND", {A, B, A}, {A}, {A, A}, 1},
    };
    for (const Caso& caso : casi) {
        Banco b;
        b.Sistemi(caso.s1, caso.s2);
        const EsitoConfronto e = b.Esegui(caso.operatore);
        ASSERT_TRUE(e) << caso.operatore << " " << e.motivo;
        EXPECT_EQ(b.Nuove(), caso.scritte) << caso.operatore;
        EXPECT_EQ(e.scritte, static_cast<int64_t>(caso.scritte.size()));
        EXPECT_EQ(e.eliminate, caso.eliminate) << caso.operatore;
        EXPECT_EQ(test::TotaleDi(b.dir, "zuv/terzo.sse"), e.scritte);
        EXPECT_EQ(test::RigaDi(b.dir, "zuv/terzo.sse", 3), "Sistema Colonnare");
    }
}

TEST(OperatoriConfronto, ColumnsFilesShorterThanTheirHeaders) {
    struct Caso {
        const char* operatore;
        bool primoCorto;
        bool riesce;
    };
    // OR, AND and Sottrazione accept a short first file but not a short second one; XOR and Somma
    // Colonne refuse either.
    const Caso casi[] = {
        {"OR", true, true},       {"AND", true, true},        {"Sottrazione", true, true},
        {"XOR", true, false},     {"Somma Colonne", true, false},
        {"OR", false, false},     {"AND", false, false},      {"Sottrazione", false, false},
        {"XOR", false, false},    {"Somma Colonne", false, false},
    };
    for (const Caso& caso : casi) {
        Banco b;
        b.Sistemi({A, B}, {B, C});
        // The last argument makes the header announce 3 columns while the file holds 2.
        test::ScriviSistemaSalvato(b.dir, caso.primoCorto ? "uno" : "due", {A, B}, {}, 3);
        b.dir.Scrivi("zuv/terzo.cna", "prima\r\n");
        const EsitoConfronto e = b.Esegui(caso.operatore);
        EXPECT_EQ(static_cast<bool>(e), caso.riesce) << caso.operatore << caso.primoCorto;
        if (!caso.riesce) {
            EXPECT_EQ(e.esito, EsitoConfrontoTipo::NonElaborato);
            // A refused run must leave an earlier result as it was and must not add a header for
            // it.
            EXPECT_EQ(b.dir.Leggi("zuv/terzo.cna"), "prima\r\n");
            EXPECT_FALSE(fs::exists(b.dir / "zuv/terzo.sse"));
        }
    }
}

TEST(OperatoriConfronto, RefusalsBeforeAnyColumnIsRead) {
    Banco b;
    b.Sistemi({A}, {B});
    b.dir.Scrivi("zuv/due.sse", "");
    EXPECT_EQ(b.Esegui("OR").esito, EsitoConfrontoTipo::SistemaVuoto);
    // A one-system operator does not read the second system.
    EXPECT_TRUE(b.Esegui("Elimina colonne uguali"));
    // With room for no columns, the message depends on which system the operator has to hold: the
    // first for Copertura N.2, the second for Confronta Colonne.
    b.in.CapacitaColonne = 0;
    test::ScriviSistemaSalvato(b.dir, "due", {B});
    EXPECT_EQ(b.Esegui("Copertura N.2").esito, EsitoConfrontoTipo::PrimoTroppoGrande);
    EXPECT_EQ(b.Esegui("Confronta Colonne").esito, EsitoConfrontoTipo::SecondoTroppoGrande);
    // A number to replace without its replacement is an incomplete pair. Capacity is still 0 here,
    // yet the missing number is what gets reported.
    b.in.campi.sostituito[2] = 5;
    EXPECT_EQ(b.Esegui("Sostituzione di Segni").esito, EsitoConfrontoTipo::SegnoMancante);
    fs::remove(b.dir / "zuv/uno.cna");
    EXPECT_EQ(b.Esegui("OR").esito, EsitoConfrontoTipo::NonElaborato);
}

TEST(OperatoriConfronto, AStoppedRunWritesNothing) {
    Banco b;
    std::vector<Col> molte(5000, A);
    b.Sistemi(molte, {B});
    b.dir.Scrivi("zuv/terzo.cna", "prima\r\n");
    b.in.operatore = OperatoreDi("OR");
    ControlloLavoro c;
    // The stop is requested before the run starts, so the operator has to notice it by itself and
    // leave the earlier columns in place.
    c.Ferma();
    EXPECT_EQ(EseguiOperatore(b.in, c).esito, EsitoConfrontoTipo::Fermato);
    EXPECT_EQ(b.dir.Leggi("zuv/terzo.cna"), "prima\r\n");
    EXPECT_FALSE(fs::exists(b.dir / "zuv/terzo.sse"));
}

TEST(OperatoriConfronto, TheForecastLineOfTheNewSystem) {
    Banco b;
    std::array<int, 50> s1{}, s2{};
    for (int n = 1; n <= 10; ++n)
        s1[static_cast<size_t>(n)] = 1;
    s1[1] = 2;
    for (int n = 5; n <= 15; ++n)
        s2[static_cast<size_t>(n)] = 1;
    s2[7] = 2;
    test::ScriviSistemaSalvato(b.dir, "uno", {A, B}, s1);
    test::ScriviSistemaSalvato(b.dir, "due", {B}, s2);
    ASSERT_TRUE(b.Esegui("OR"));
    // Each number takes the higher of its two marks: 7 is 1 in the first system and 2 in the
    // second, so it becomes 2, and 11 to 15 come from the second alone.
    std::array<int, 50> attesi{};
    for (int n = 2; n <= 15; ++n)
        attesi[static_cast<size_t>(n)] = 1;
    attesi[1] = attesi[7] = 2;
    EXPECT_EQ(test::RigaDi(b.dir, "zuv/terzo.sse", 2), test::RigaSegniAttesa(attesi));
    // The operators whose columns come from the first system copy its line as it stands.
    b.in.campi.da = b.in.campi.a = 2;
    ASSERT_TRUE(b.Esegui("Spezza Colonne"));
    EXPECT_EQ(test::RigaDi(b.dir, "zuv/terzo.sse", 2), test::RigaSegniAttesa(s1));
    EXPECT_EQ(b.Nuove(), (std::vector<Col>{B}));
    // No column at all: a header of 0 columns.
    test::ScriviSistemaSalvato(b.dir, "due", {C}, s2);
    const EsitoConfronto e = b.Esegui("AND");
    ASSERT_TRUE(e);
    // An empty result is a success, not a refusal, and it still gets its header.
    EXPECT_EQ(e.scritte, 0);
    EXPECT_EQ(test::TotaleDi(b.dir, "zuv/terzo.sse"), 0);
}

TEST(OperatoriConfronto, CoverageExamples) {
    struct Caso {
        const char* operatore;
        std::vector<Col> s1, s2, scritte;
    };
    const Col A5{1, 2, 3, 4, 5, 7}, A4{1, 2, 3, 4, 8, 9}, A3{1, 2, 3, 10, 11, 12};
    // A column of the second system is dropped when it shares too many numbers with the first
    // system or with a column already kept: 6 for N.1, 5 for N.2, 4 for N.3 and 3 for N.4. In the
    // last case {1, 2, 7, 8, 9, 20} falls because of 7, 8, 9 in B. The final column shares 1, 7,
    // 20 with it but stays, since a dropped column no longer counts.
    const Caso casi[] = {
        {"Copertura N.1", {A}, {B, A, B, C}, {B, C}},
        {"Copertura N.2", {A}, {A5, A4}, {A4}},
        {"Copertura N.3", {A}, {A5, A4, A3}, {A3}},
        // A first system apart from the second: no two kept columns share three numbers,
        // and the first always stays.
        {"Copertura N.4", {{40, 41, 42, 43, 44, 45}}, {A, A3, B, {1, 2, 7, 8, 9, 20}, {1, 7, 20, 21, 22, 23}},
         {A, B, {1, 7, 20, 21, 22, 23}}},
    };
    for (const Caso& caso : casi) {
        Banco b;
        b.Sistemi(caso.s1, caso.s2);
        const EsitoConfronto e = b.Esegui(caso.operatore);
        ASSERT_TRUE(e) << caso.operatore;
        EXPECT_EQ(b.Nuove(), caso.scritte) << caso.operatore;
        EXPECT_EQ(e.eliminate, static_cast<int64_t>(caso.s2.size() - caso.scritte.size()));
    }
}

TEST(OperatoriConfronto, PointComparisonExamples) {
    const Col h1{10, 20, 30, 40, 45, 49};
    const Col c1{5, 10, 20, 30, 33, 49}; // 4 points with h1, three of them side by side
    const Col tre{1, 2, 3, 10, 20, 30};  // 3 points with h1
    const Col cinque{1, 10, 20, 30, 40, 45};
    const Col due{1, 2, 3, 4, 10, 20};      // two numbers side by side in both
    const Col dueSparsi{1, 2, 3, 4, 10, 30}; // two numbers not side by side in h1
    struct Caso {
        const char* nome;
        std::function<void(CampiConfronto&)> campi;
        std::vector<Col> s1, scritte;
    };
    // The lists compare the first system with the single column h1. puntiMin and puntiMax bound
    // how many compared columns may give that many points, and consecutivi lists as digits the
    // accepted lengths of the longest shared run. With "02", the column holding 10 and 30 has a
    // run of 1 and is not counted, so the minimum of 1 fails. An empty stretch compares nothing
    // and cannot reach a minimum either.
    const Caso casi[] = {
        {"defaults copy the first system", [](CampiConfronto&) {}, {c1, tre, h1}, {c1, tre, h1}},
        {"at least one with 3 points", [](CampiConfronto& k) { k.puntiMin[3] = 1; },
         {c1, tre, cinque}, {tre}},
        {"none with 5 points", [](CampiConfronto& k) { k.puntiMax[5] = 0; },
         {c1, cinque, h1}, {c1, h1}},
        {"an equal column counts under no points",
         [](CampiConfronto& k) {
             for (size_t p = 0; p < 6; ++p)
                 k.puntiMax[p] = 0;
         },
         {h1}, {h1}},
        {"two points only side by side",
         [](CampiConfronto& k) {
             k.consecutivi[2] = "02";
             k.puntiMin[2] = 1;
         },
         {due, dueSparsi}, {due}},
        {"an empty stretch", [](CampiConfronto& k) {
             k.da = 2;
             k.a = 1;
             k.puntiMin[0] = 1;
         },
         {c1}, {}},
    };
    for (const Caso& caso : casi) {
        Banco b;
        b.Sistemi(caso.s1, {h1});
        // The stretch is set before the case changes the fields, so a case can override it.
        b.in.campi.da = 1;
        b.in.campi.a = 1;
        caso.campi(b.in.campi);
        const EsitoConfronto e = b.Esegui("Confronta Colonne");
        ASSERT_TRUE(e) << caso.nome << e.motivo;
        EXPECT_EQ(b.Nuove(), caso.scritte) << caso.nome;
    }
}

TEST(OperatoriConfronto, OneSystemEdits) {
    {
        Banco b;
        std::vector<Col> dieci;
        for (int i = 1; i <= 10; ++i)
            dieci.push_back({i, 11, 12, 13, 14, 15 + i});
        b.Sistemi(dieci, {});
        b.in.campi.da = 3;
        b.in.campi.a = 5;
        ASSERT_TRUE(b.Esegui("Spezza Colonne"));
        EXPECT_EQ(b.Nuove(), (std::vector<Col>{dieci[2], dieci[3], dieci[4]}));
        // The end is still 5, so the stretch is empty: the run succeeds and writes no column.
        b.in.campi.da = 6;
        ASSERT_TRUE(b.Esegui("Spezza Colonne"));
        EXPECT_TRUE(b.Nuove().empty());
        b.in.seme = 11;
        ASSERT_TRUE(b.Esegui("Mescola Colonne"));
        auto mescolate = b.Nuove();
        EXPECT_NE(mescolate, dieci);
        // The ten columns start with 1 to 10 and are already in order, so sorting the shuffled
        // ones must give them back exactly; a lost or repeated column would show.
        std::sort(mescolate.begin(), mescolate.end());
        EXPECT_EQ(mescolate, dieci);
    }
    {
        Banco b;
        b.Sistemi({A, B, A, C, B}, {});
        const EsitoConfronto e = b.Esegui("Elimina colonne uguali");
        ASSERT_TRUE(e);
        EXPECT_EQ(b.Nuove(), (std::vector<Col>{A, B, C}));
        EXPECT_EQ(e.eliminate, 2);
        test::ScriviSistemaSalvato(b.dir, "uno", {});
        // Shuffling a first system without columns is refused, whereas an operator that merely
        // ends with no columns succeeds.
        EXPECT_EQ(b.Esegui("Mescola Colonne").esito, EsitoConfrontoTipo::NonElaborato);
    }
}

TEST(OperatoriConfronto, ReplacingNumbers) {
    Banco b;
    std::array<int, 50> segni{};
    segni[5] = 1;
    segni[9] = 2;
    const Col cinque{1, 5, 9, 20, 30, 40}, entrambi{5, 10, 20, 30, 40, 45}, fuori{5, 6, 7, 8, 9, 10};
    test::ScriviSistemaSalvato(b.dir, "uno", {cinque, entrambi, fuori}, segni);
    b.in.campi.sostituito[0] = 5;
    b.in.campi.sostituto[0] = 45;
    b.in.campi.daSegni = 1;
    b.in.campi.aSegni = 2;
    EsitoConfronto e = b.Esegui("Sostituzione di Segni");
    ASSERT_TRUE(e);
    // The first column is sorted again after 5 becomes 45. The second already holds 45, so it
    // stays unchanged and counts as a conflict. The third lies outside the stretch 1 to 2 and
    // keeps its 5.
    EXPECT_EQ(b.Nuove(), (std::vector<Col>{{1, 9, 20, 30, 40, 45}, entrambi, fuori}));
    EXPECT_EQ(e.conflitti, 1);
    // The mark of 5 goes to 45; 5 keeps its own, since a column still holds it.
    std::array<int, 50> attesi = segni;
    attesi[45] = 1;
    EXPECT_EQ(test::RigaDi(b.dir, "zuv/terzo.sse", 2), test::RigaSegniAttesa(attesi));

    // Every complete pair at once; a pair of two equal numbers is always a conflict.
    b.in.campi.sostituito = {5, 9, 0, 0, 0};
    b.in.campi.sostituto = {46, 47, 0, 0, 0};
    b.in.campi.aSegni = 3;
    e = b.Esegui("Sostituzione di Segni");
    ASSERT_TRUE(e);
    EXPECT_EQ(b.Nuove(), (std::vector<Col>{{1, 20, 30, 40, 46, 47},
                                            {10, 20, 30, 40, 45, 46},
                                            {6, 7, 8, 10, 46, 47}}));
    attesi = {};
    attesi[46] = 1;
    attesi[47] = 2;
    EXPECT_EQ(test::RigaDi(b.dir, "zuv/terzo.sse", 2), test::RigaSegniAttesa(attesi));
    b.in.campi.sostituito = {20, 0, 0, 0, 0};
    b.in.campi.sostituto = {20, 0, 0, 0, 0};
    // The first two columns hold 20 and the third does not, hence two conflicts.
    EXPECT_EQ(b.Esegui("Sostituzione di Segni").conflitti, 2);
    // Two numbers that would become one.
    b.in.campi.sostituito = {1, 9, 0, 0, 0};
    b.in.campi.sostituto = {2, 2, 0, 0, 0};
    // Just the first column holds both 1 and 9, which would both become 2. The third holds 9 alone
    // and can be changed.
    EXPECT_EQ(b.Esegui("Sostituzione di Segni").conflitti, 1);
}

TEST(OperatoriConfronto, FieldRules) {
    EXPECT_EQ(CorreggiIntervallo("99999", 120), "120");
    EXPECT_EQ(CorreggiIntervallo("", 120), "0");
    EXPECT_EQ(CorreggiIntervallo("7", 120), "7");
    EXPECT_EQ(TestoLimite(""), " 0");
    EXPECT_EQ(TestoLimite("007"), " 7");
    // Empty text gives the default digits from 0 to the points, but text without a usable digit
    // gives an empty result. Digits are sorted and repeats removed; the upper limit is 6 whatever
    // the points, so 0 points still keeps "0123456".
    EXPECT_EQ(TestoConsecutivi("", 3), "0123");
    EXPECT_EQ(TestoConsecutivi("3130", 5), "013");
    EXPECT_EQ(TestoConsecutivi("9", 1), "");
    EXPECT_EQ(TestoConsecutivi("6543210", 0), "0123456");
    EXPECT_EQ(TestoSegno("50", 49), "");
    EXPECT_EQ(TestoSegno("00", 49), "");
    EXPECT_EQ(TestoSegno("07", 49), "07");
    for (char32_t c : {U'a', U'Z', U'0', U'-', U'_', U'%', U'\''})
        EXPECT_TRUE(CarattereDestinazione(c));
    for (char32_t c : {U' ', U'.', U'\\', U'/', U'è'})
        EXPECT_FALSE(CarattereDestinazione(c));
}

// ---- the fast operators against plain scans ----

std::vector<Col> Casuali(Casuale& r, size_t n, int numeri) {
    std::vector<Col> v;
    for (size_t i = 0; i < n; ++i) {
        std::set<int> s;
        while (s.size() < 6)
            s.insert(1 + static_cast<int>(r.Intero(static_cast<uint64_t>(numeri))));
        Col c;
        std::copy(s.begin(), s.end(), c.begin());
        v.push_back(c);
    }
    return v;
}

// Numbers inside a column are distinct, so each shared number is counted once.
int Comuni(const Col& a, const Col& b) {
    int n = 0;
    for (int x : a)
        for (int y : b)
            if (x == y) ++n;
    return n;
}

// Longest run of equal numbers standing next to each other in both columns, found by trying every
// pair of starts and every length that fits. {10, 20, 30, 40, 45, 49} against {1, 2, 3, 4, 10, 30}
// gives 1, because 20 stands between the two shared numbers in the first.
int Consecutivi(const Col& h, const Col& c) {
    int migliore = 0;
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            for (int l = 1; a + l <= 6 && b + l <= 6; ++l) {
                bool uguali = true;
                for (int i = 0; i < l; ++i)
                    if (h[static_cast<size_t>(a + i)] != c[static_cast<size_t>(b + i)]) uguali = false;
                if (uguali) migliore = std::max(migliore, l);
            }
    return migliore;
}

bool Contiene(const std::vector<Col>& v, const Col& c) {
    return std::find(v.begin(), v.end(), c) != v.end();
}

TEST(OperatoriConfronto, FastOperatorsMatchPlainScans) {
    for (uint64_t seme = 1; seme <= 3; ++seme) {
        Casuale r(static_cast<int64_t>(seme));
        // Six numbers out of 11 make just 462 different columns, so 800 draws must contain
        // repeats, and the scans meet equal columns within one system too.
        const auto s1 = Casuali(r, 800, 11);
        const auto s2 = Casuali(r, 600, 11);
        Banco b;
        b.Sistemi(s1, s2);
        std::vector<Col> atteso;
        for (const Col& c : s1)
            if (!Contiene(s2, c)) atteso.push_back(c);
        ASSERT_TRUE(b.Esegui("Sottrazione"));
        EXPECT_EQ(b.Nuove(), atteso);
        // OR equals the difference just checked followed by the whole second system, so the
        // expected list is extended rather than rebuilt.
        atteso.insert(atteso.end(), s2.begin(), s2.end());
        ASSERT_TRUE(b.Esegui("OR"));
        EXPECT_EQ(b.Nuove(), atteso);
        atteso.clear();
        for (const Col& c : s1)
            if (Contiene(s2, c)) atteso.push_back(c);
        ASSERT_TRUE(b.Esegui("AND"));
        EXPECT_EQ(b.Nuove(), atteso);
        atteso.clear();
        for (const Col& c : s1)
            if (!Contiene(s2, c)) atteso.push_back(c);
        for (const Col& c : s2)
            if (!Contiene(s1, c)) atteso.push_back(c);
        ASSERT_TRUE(b.Esegui("XOR"));
        EXPECT_EQ(b.Nuove(), atteso);
        atteso.clear();
        for (const Col& c : s1)
            if (!Contiene(atteso, c)) atteso.push_back(c);
        ASSERT_TRUE(b.Esegui("Elimina colonne uguali"));
        EXPECT_EQ(b.Nuove(), atteso);

        for (int T = 2; T <= 5; ++T) {
            // T is the highest number of shared numbers still allowed, so T = 5 is N.1 and T = 2
            // is N.4. The list starts with the first system and grows with the kept columns, which
            // makes the result depend on the order of the second.
            std::vector<Col> tenute = s1;
            atteso.clear();
            for (const Col& c : s2) {
                bool fuori = false;
                for (const Col& h : tenute)
                    if (Comuni(h, c) > T) fuori = true;
                if (!fuori) {
                    tenute.push_back(c);
                    atteso.push_back(c);
                }
            }
            const std::string nome = "Copertura N." + std::to_string(6 - T);
            ASSERT_TRUE(b.Esegui(nome));
            EXPECT_EQ(b.Nuove(), atteso) << nome;
        }

        // The point comparison, plain and with the consecutiveness.
        for (const bool differenziata : {false, true}) {
            CampiConfronto& k = b.in.campi;
            // Positions count from 1 and include both ends: 50 to 450 are 401 columns, indexes 49
            // to 449 in the scan below.
            k.da = 50;
            k.a = 450;
            k.consecutivi = {"0", "01", "012", "0123", "01234", "012345"};
            if (differenziata) k.consecutivi = {"0", "1", "12", "013", "2345", "5"};
            std::vector<std::array<int64_t, 7>> conteggi;
            for (const Col& c : s1) {
                std::array<int64_t, 7> n{};
                for (size_t i = static_cast<size_t>(k.da - 1); i < static_cast<size_t>(k.a); ++i) {
                    const int p = Comuni(s2[i], c);
                    // In the plain round the run is taken as 0, and since every string then
                    // contains '0' it excludes nothing. Equal columns, with 6 points, are left
                    // out, which also keeps p inside the six strings.
                    const int d = differenziata ? Consecutivi(s2[i], c) : 0;
                    if (p < 6 && k.consecutivi[static_cast<size_t>(p)].find(
                                     static_cast<char>('0' + d)) != std::string::npos)
                        ++n[static_cast<size_t>(p)];
                }
                conteggi.push_back(n);
            }
            // Limits that about half the columns pass: the medians of 3 and of 4 points.
            auto mediana = [&](size_t p) {
                std::vector<int64_t> v;
                for (const auto& n : conteggi)
                    v.push_back(n[p]);
                std::sort(v.begin(), v.end());
                // For 800 columns this is the element at index 400 of the sorted counts.
                return v[v.size() / 2];
            };
            k.puntiMin.fill(0);
            // No count can exceed the 401 compared columns, so 1000 means no upper limit.
            k.puntiMax.fill(1000);
            k.puntiMin[4] = mediana(4);
            k.puntiMax[3] = mediana(3);
            atteso.clear();
            for (size_t i = 0; i < s1.size(); ++i) {
                bool passa = true;
                for (size_t p = 0; p < 6; ++p)
                    if (conteggi[i][p] < k.puntiMin[p] || conteggi[i][p] > k.puntiMax[p]) passa = false;
                if (passa) atteso.push_back(s1[i]);
            }
            ASSERT_TRUE(b.Esegui("Confronta Colonne"));
            EXPECT_EQ(b.Nuove(), atteso) << "differenziata " << differenziata;
            // Out of 800 columns, the limits must keep some and drop some; otherwise an operator
            // that copied everything or nothing could pass.
            EXPECT_GT(atteso.size(), 50u);
            EXPECT_LT(atteso.size(), 750u);
        }
    }
}

} // namespace
} // namespace numelio
