/*
 * Covers columns exchanged as plain text, from the scanner that picks numbers out of a line to the
 * state an import leaves behind. VerificaColonneTesto reads a file and reports its outcome, counts
 * and marked numbers; CaricaColonneTesto then stores the columns in memory from a given row;
 * ApplicaImportazione finally adjusts the counts and the forecast in the program state. Export is
 * checked by its exact text and by importing it again.
 */
#include "common/MemoriaColonne.h"
#include "common/StatoProgramma.h"
#include "support/CartellaTemporanea.h"
#include "systems/ColonneTesto.h"

#include <gtest/gtest.h>
#include <vector>

namespace numelio {
namespace {

// Drains the scanner: Prossimo puts the next number in n and returns false when the line has no
// more.
std::vector<int> Numeri(std::string_view riga) {
    ScansioneNumeri s(riga);
    std::vector<int> v;
    int n = 0;
    while (s.Prossimo(n))
        v.push_back(n);
    return v;
}

TEST(ColonneTesto, TheScannerPicksOneOrTwoDigitsAtATime) {
    EXPECT_EQ(Numeri("x1y2z3 4,5-6\t7;"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // A run of digits is cut in pairs from the left: 123 gives 12 and 3, and 100 gives 10 and 0. A
    // leading zero uses up one of the two digits, so 07 gives 7.
    EXPECT_EQ(Numeri("123 07 0 100"), (std::vector<int>{12, 3, 7, 0, 10, 0}));
    EXPECT_EQ(Numeri("   "), std::vector<int>{});
}

// The lines of an imported file and what they give.
TEST(ColonneTesto, EachLineOfAnImportedFile) {
    struct Caso {
        const char* riga;
        EsitoTesto esito;
        std::vector<int> colonna; // empty: no column
    };
    // Only the first six numbers of a line matter: 50 is refused in sixth place and ignored in
    // seventh. 123 4 5 6 7 is a full column, because 123 counts as 12 and 3. A line with fewer
    // than six numbers is skipped without an error.
    const Caso casi[] = {
        {"1,2,3,4,5,6", EsitoTesto::Buono, {1, 2, 3, 4, 5, 6}},
        {"1-2-3-4-5-6", EsitoTesto::Buono, {1, 2, 3, 4, 5, 6}},
        {"6 5 4 3 2 1", EsitoTesto::Buono, {1, 2, 3, 4, 5, 6}},
        {"x1y2z3 4 5 6 7 8", EsitoTesto::Buono, {1, 2, 3, 4, 5, 6}},
        {"123 4 5 6 7", EsitoTesto::Buono, {3, 4, 5, 6, 7, 12}},
        {"01 02 03 04 05 06", EsitoTesto::Buono, {1, 2, 3, 4, 5, 6}},
        {"1 2 3 4 5", EsitoTesto::Buono, {}},
        {"", EsitoTesto::Buono, {}},
        {"0 1 2 3 4 5", EsitoTesto::NumeroFuori, {}},
        {"1 2 3 4 5 50", EsitoTesto::NumeroFuori, {}},
        {"1 2 3 4 5 6 50", EsitoTesto::Buono, {1, 2, 3, 4, 5, 6}},
        {"7 7 1 2 3 4", EsitoTesto::NumeroRipetuto, {}},
    };
    test::CartellaTemporanea temp;
    ControlloLavoro c;
    for (const Caso& caso : casi) {
        // The line between two sound ones, to show it is named and nothing is taken from it.
        temp.Scrivi("f.txt", std::string("10 11 12 13 14 15\r\n") + caso.riga + "\r\n9 8 7 6 5 4\r\n");
        const VerificaTesto v = VerificaColonneTesto(temp / "f.txt", 100, 49, c);
        EXPECT_EQ(v.esito, caso.esito) << caso.riga;
        if (caso.esito != EsitoTesto::Buono) {
            EXPECT_EQ(v.riga, 2) << caso.riga;
            continue;
        }
        EXPECT_EQ(v.righe, 3);
        // The two sound lines around the case always count; the short line in the middle is read
        // as a line but adds no column.
        EXPECT_EQ(v.colonne, caso.colonna.empty() ? 2 : 3) << caso.riga;
        MemoriaColonne m;
        m.Alloca(10);
        // Loading starts at row 4, so the first line lands there and the line under test in row 5.
        // The last line goes to row 3 + l.colonne: row 6 with three columns, row 5 with two.
        const VerificaTesto l = CaricaColonneTesto(temp / "f.txt", m, 4, 10, 49, c);
        ASSERT_TRUE(l) << caso.riga;
        ASSERT_EQ(l.colonne, v.colonne);
        if (!caso.colonna.empty()) {
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(m(5, k + 1), caso.colonna[static_cast<size_t>(k)]) << caso.riga;
        }
        EXPECT_EQ(m(4, 1), 10);
        // 9 8 7 6 5 4 is stored in rising order, so its first number is 4.
        EXPECT_EQ(m(static_cast<int32_t>(3 + l.colonne), 1), 4);
    }
    // The numbers of a short line still mark the forecast.
    temp.Scrivi("f.txt", "1 2 3 4 5\r\n");
    const VerificaTesto corta = VerificaColonneTesto(temp / "f.txt", 100, 49, c);
    EXPECT_TRUE(corta.segnati[5]);
    EXPECT_FALSE(corta.segnati[6]);
}

TEST(ColonneTesto, TooManyLinesAndAMissingFile) {
    test::CartellaTemporanea temp;
    temp.Scrivi("f.txt", "\r\n\r\n\r\n");
    ControlloLavoro c;
    // The limit applies to lines, not to columns: three empty lines pass a limit of 3 and fail a
    // limit of 2.
    EXPECT_TRUE(VerificaColonneTesto(temp / "f.txt", 3, 49, c));
    EXPECT_EQ(VerificaColonneTesto(temp / "f.txt", 2, 49, c).esito, EsitoTesto::TroppeColonne);
    EXPECT_EQ(VerificaColonneTesto(temp / "nessuno.txt", 2, 49, c).esito, EsitoTesto::Illeggibile);

    StatoProgramma s;
    s.CapacitaColonne = 100;
    s.Memoria.Alloca(100);
    s.ColonneInMemoria = s.ColonneTotali = 40;
    // Two rows of the capacity are held back. With false the 40 columns in memory count as well,
    // 100 - 40 - 2 = 58; with true they do not, 100 - 2 = 98.
    EXPECT_EQ(RigheAmmesse(s, false), 58);
    EXPECT_EQ(RigheAmmesse(s, true), 98);
    EXPECT_EQ(AvvisoTroppeColonne(100).righe[1], "Max Colonne =  100");
}

TEST(ColonneTesto, ExportAndImportGiveBackTheSameColumns) {
    test::CartellaTemporanea temp;
    MemoriaColonne m;
    m.Alloca(4);
    const uint8_t a[6] = {5, 9, 10, 22, 31, 49}, b[6] = {1, 2, 3, 4, 5, 6};
    std::copy(a, a + 6, m.Riga(1));
    std::copy(b, b + 6, m.Riga(2));
    ControlloLavoro c;
    ASSERT_TRUE(EsportaColonneTesto(temp / "e.txt", m, 2, c));
    // Numbers have two digits, and a space follows each of them, the sixth included, before the CR
    // LF.
    EXPECT_EQ(temp.Leggi("e.txt"), "05 09 10 22 31 49 \r\n01 02 03 04 05 06 \r\n");
    MemoriaColonne n;
    n.Alloca(4);
    const VerificaTesto l = CaricaColonneTesto(temp / "e.txt", n, 1, 4, 49, c);
    ASSERT_EQ(l.colonne, 2);
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(n(r, k), m(r, k));
    // No columns: an empty file. A folder that does not exist: a failure, reported.
    ASSERT_TRUE(EsportaColonneTesto(temp / "vuoto.txt", m, 0, c));
    EXPECT_EQ(temp.Leggi("vuoto.txt"), "");
    EXPECT_FALSE(EsportaColonneTesto(temp / "manca/e.txt", m, 2, c));
}

TEST(ColonneTesto, AnImportMarksItsNumbersAndMakesAReworkSystem) {
    StatoProgramma s;
    s.NumeroMassimo = 49;
    s.CapacitaColonne = 10;
    s.Memoria.Alloca(10);
    s.ColonneInMemoria = s.ColonneTotali = 2;
    // 7 is in the forecast and in the file, 8 only in the forecast and 9 only in the file, so each
    // kind of overlap is checked.
    s.NumeriPronostico[7] = 2;
    s.NumeriPronostico[8] = 1;
    VerificaTesto v;
    v.colonne = 3;
    v.segnati[7] = v.segnati[9] = true;
    ApplicaImportazione(s, v, v.segnati);
    EXPECT_EQ(s.NumeriPronostico[7], 1); // a fixed number read in the file becomes played
    EXPECT_EQ(s.NumeriPronostico[8], 1);
    EXPECT_EQ(s.NumeriPronostico[9], 1);
    // The 3 imported columns are added to the 2 in memory, and all the counters must agree on 5.
    EXPECT_EQ(s.ColonneInMemoria, 5);
    EXPECT_EQ(s.ColonneTotali, 5);
    EXPECT_EQ(s.ColonneFinali, 5);
    EXPECT_EQ(s.ColonneCondizionate, 5);
    EXPECT_EQ(s.ColonneDaRielaborare, 5);
    EXPECT_EQ(s.GaranziaSistema, 6);
    EXPECT_EQ(s.ModoRielaborazione, 1);
    EXPECT_TRUE(s.SistemaPresente);
}

} // namespace
} // namespace numelio
