/*
 * Checks the text form of a six-number column both ways: building stored and work lines, parsing a
 * line back with 49 as the top number, and counting the columns of a file. The line tests run on
 * strings in memory; the count test writes one small file and asks about it with several expected
 * counts.
 */
#include "support/CartellaTemporanea.h"
#include "systems/FileColonne.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(FileColonne, StoreRowLineLayout) {
    std::string t;
    const uint8_t a[6] = {1, 2, 3, 4, 5, 6};
    AggiungiRigaColonna(t, a);
    EXPECT_EQ(t, " 1  2  3  4  5  6 \r\n");
    t.clear();
    const uint8_t b[6] = {10, 20, 30, 40, 45, 49};
    AggiungiRigaColonna(t, b);
    EXPECT_EQ(t, " 10 20 30 40 45 49\r\n");
    t.clear();
    // Stored cells are three characters wide: 3 becomes " 3 " and 12 becomes " 12", so two-digit
    // numbers have no space after them.
    const uint8_t c[6] = {3, 7, 12, 25, 38, 49};
    AggiungiRigaColonna(t, c);
    EXPECT_EQ(t, " 3  7  12 25 38 49\r\n");
    t.clear();
    const uint8_t d[6] = {3, 14, 15, 22, 40, 49};
    AggiungiRigaLavoro(t, d);
    EXPECT_EQ(t, " 3  14  15  22  40  49 \r\n");
    EXPECT_EQ(t.size(), 23u + 2u);
}

TEST(FileColonne, LineReading) {
    struct Caso {
        const char* riga;
        bool buona;
    };
    // 300 has to be refused before it is narrowed to a byte, where it would become 44 and pass.
    const Caso casi[] = {
        {" 1  2  3  4  5  6 ", true},     {"1,2,3,4,5,6", true},
        {" 10 20 30 40 45 49", true},     {" 1  2  3  4  5 ", false},
        {" 1  2  3  4  5  6  7 ", false}, {" 1  2  3  4  5  50", false},
        {" 0  2  3  4  5  6", false},     {" 1  2  x  4  5  6", false},
        {" 1  2  3.5  4  5  6", false},   {" 1  2  300  4  5  6", false},
    };
    for (const Caso& c : casi) {
        uint8_t sei[6];
        EXPECT_EQ(LeggiRigaColonna(c.riga, 49, sei), c.buona) << c.riga;
    }
}

TEST(FileColonne, ChecksTheLineCount) {
    test::CartellaTemporanea cartella;
    // The blank line in the middle does not count as a column, so 2 is the one count that matches.
    cartella.Scrivi("a.cna", " 1  2  3  4  5  6 \r\n\r\n 1  2  3  4  5  7 \r\n");
    std::atomic<bool> prosegui{true};
    EXPECT_TRUE(VerificaFileColonne(cartella / "a.cna", 2, 49, prosegui));
    EXPECT_FALSE(VerificaFileColonne(cartella / "a.cna", 3, 49, prosegui));
    EXPECT_FALSE(VerificaFileColonne(cartella / "a.cna", 1, 49, prosegui));
    EXPECT_FALSE(VerificaFileColonne(cartella / "manca.cna", 1, 49, prosegui));
    EXPECT_TRUE(VerificaFileColonne(cartella / "manca.cna", 0, 49, prosegui));
}

} // namespace
} // namespace numelio
