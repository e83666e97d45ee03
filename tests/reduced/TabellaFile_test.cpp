/*
 * Checks how a table code leads to a file, how one row of text is parsed, and how a whole file is
 * read or refused. The file name comes from the code without fixed numbers, and the rows end up in
 * one flat array of positions. One bad row is enough to refuse the whole table.
 */
#include "reduced/TabellaFile.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(TabellaFile, TheFileIsNamedAfterTheBaseCode) {
    // Three fixed numbers are taken off the row size and both guarantee figures: 6, 5, 6 become 3,
    // 2, 3, and F becomes 0. With F0 the code stays as it is.
    EXPECT_EQ(PercorsoFileTabella("ridotti", "R6N61F3G56V01"), "ridotti/R3N61F0G23V01.cna");
    EXPECT_EQ(PercorsoFileTabella("ridotti", "O6N45F1G44V01"), "ridotti/O5N45F0G33V01.cna");
    EXPECT_EQ(PercorsoFileTabella("ridotti", "R6N70F0G36V01"), "ridotti/R6N70F0G36V01.cna");
}

TEST(TabellaFile, RowsOfTheBaseCode) {
    struct Caso {
        const char* riga;
        bool buona;
    };
    // A number fills two characters, with a space after a single digit, so 606162636465 is six
    // numbers. Spaces at the end may be missing or extra, but one at the start shifts the pairs
    // and the row is refused.
    const Caso casi[] = {
        {"1 2 3 4 5 6 ", true},
        {"1 2 3 4 5 6", true},
        {"1 2 7 8 9 10", true},
        {"606162636465", true},
        {"1 2 3 4 5 6   ", true},
        {"1 2 3 4 5", false},
        {"1 2 3 4 5 6 7 ", false},
        {"0 2 3 4 5 6 ", false},
        {"1 2 3 4 5 71", false},
        {"1 1 3 4 5 6 ", false},
        {"1,2 3 4 5 6 ", false},
        {" 1 2 3 4 5 6", false},
        {"", false},
    };
    for (const Caso& c : casi) {
        uint8_t p[6];
        EXPECT_EQ(LeggiRigaTabella(c.riga, 6, 70, p), c.buona) << '"' << c.riga << '"';
    }
}

class FileTabelleTest : public ::testing::Test {
protected:
    test::CartellaTemporanea tmp;
    FileTabella Leggi(const std::string& byte) {
        tmp.Scrivi("R6N70F0G36V01.cna", byte);
        return LeggiTabellaFile(tmp.Percorso(), "R6N70F0G36V01");
    }
};

TEST_F(FileTabelleTest, ReadsEveryLine) {
    const FileTabella f = Leggi("1 2 3 4 5 6 \r\n1 2 7 8 9 10\r\n656667686970\n");
    ASSERT_EQ(f.esito, EsitoFileTabella::Letto);
    EXPECT_EQ(f.k, 6);
    EXPECT_EQ(f.Righe(), 3);
    // Rows of six lie one after another: index 11 ends the second and 17 the third. The input
    // mixes both line endings.
    EXPECT_EQ(f.posizioni[11], 10);
    EXPECT_EQ(f.posizioni[17], 70);
}

TEST_F(FileTabelleTest, AMissingFileIsNotAFault) {
    EXPECT_EQ(LeggiTabellaFile(tmp.Percorso(), "R6N70F0G36V01").esito, EsitoFileTabella::Mancante);
}

// A damaged file names its first bad line and serves nothing.
TEST_F(FileTabelleTest, ADamagedFileServesNothing) {
    const FileTabella f = Leggi("1 2 3 4 5 6 \r\n1 2 3 4 5 \r\n1 2 3 4 5 6 \r\n");
    EXPECT_EQ(f.esito, EsitoFileTabella::Guasto);
    EXPECT_EQ(f.Righe(), 0);
    EXPECT_NE(f.guasto.find("R6N70F0G36V01.cna, riga 2"), std::string::npos) << f.guasto;
    // An empty file is damaged, unlike an absent one, which gives Mancante.
    EXPECT_EQ(Leggi("").esito, EsitoFileTabella::Guasto);
}

// 200,000 lines are read whole; one more is a damaged file.
TEST_F(FileTabelleTest, AtMostTwoHundredThousandLines) {
    std::string byte;
    for (int i = 0; i < 200000; ++i)
        byte += "1 2 3 4 5 6 \r\n";
    EXPECT_EQ(Leggi(byte).Righe(), 200000);
    const FileTabella troppe = Leggi(byte + "1 2 3 4 5 6 \r\n");
    EXPECT_EQ(troppe.esito, EsitoFileTabella::Guasto);
    // The message writes the limit with a dot between the thousands.
    EXPECT_NE(troppe.guasto.find("200.000"), std::string::npos) << troppe.guasto;
}

} // namespace
} // namespace numelio
