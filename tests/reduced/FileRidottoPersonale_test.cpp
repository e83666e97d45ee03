/*
 * Checks the text form of a personal system, first one column line at a time and then as a whole
 * file. A file has four head lines (columns, numbers, numbers common to the columns, guarantee), a
 * line with an asterisk, and the column lines. The reader reports its outcome as a value, and the
 * writer must reproduce the same bytes from what was read.
 */
#include "reduced/FileRidottoPersonale.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(FileRidottoPersonale, TheLineOfAColumn) {
    // A number takes three characters, a space and then the digits padded on the right: " 1 " but
    // " 12". Six of them give the 18 characters checked next.
    EXPECT_EQ(RigaColonnaRidotto({1, 5, 12, 23, 34, 49}), " 1  5  12 23 34 49");
    EXPECT_EQ(RigaColonnaRidotto({1, 5, 12, 23, 34, 49}).size(), 18u);
    ColonnaSei c{};
    ASSERT_TRUE(LeggiColonnaRidotto(" 1  5  12 23 34 49", 49, c));
    EXPECT_EQ(c, (ColonnaSei{1, 5, 12, 23, 34, 49}));
    // In turn: five numbers, 50 above the limit of 49, 1 twice, a seventh number, and a letter.
    for (const char* cattiva : {" 1  5  12 23 34", " 1  5  12 23 34 50", " 1  1  12 23 34 49",
                                " 1  5  12 23 34 49 7", " 1  x  12 23 34 49"})
        EXPECT_FALSE(LeggiColonnaRidotto(cattiva, 49, c)) << cattiva;
}

TEST(FileRidottoPersonale, WrittenAndReadBackByteForByte) {
    test::CartellaTemporanea tmp;
    RidottoPersonaleFile f;
    f.N = 2;
    f.P = 7;
    f.H = 5;
    f.G = 4;
    f.colonne = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}};
    ASSERT_TRUE(ScriviRidottoPersonale(tmp / "a.rid", f));
    const std::string atteso =
        " 2 \r\n 7 \r\n 5 \r\n 4 \r\n*\r\n 1  2  3  4  5  6 \r\n 1  2  3  4  5  7 \r\n";
    EXPECT_EQ(tmp.Leggi("a.rid"), atteso);
    const LetturaRidotto l = LeggiRidottoPersonale(tmp / "a.rid");
    ASSERT_EQ(l.esito, EsitoLetturaRidotto::Letto);
    EXPECT_EQ(l.file.colonne, f.colonne);
    EXPECT_EQ(l.file.G, 4);
    // Writing the reading back also covers N, P and H, which are not compared one by one: a wrong
    // value would change the head lines.
    ASSERT_TRUE(ScriviRidottoPersonale(tmp / "b.rid", l.file));
    EXPECT_EQ(tmp.Leggi("b.rid"), atteso);
}

TEST(FileRidottoPersonale, Readings) {
    test::CartellaTemporanea tmp;
    struct Caso {
        const char* nome;
        std::string byte;
        EsitoLetturaRidotto esito;
        size_t colonne;
    };
    const std::string colonna = " 1  2  3  4  5  6 \r\n";
    std::string diecimila = " 10000 \r\n 6 \r\n 6 \r\n 5 \r\n*\r\n";
    for (int i = 0; i < 10000; ++i)
        diecimila += colonna;
    // 10000 columns is the last count accepted. The 10,001 case holds nothing but its first line,
    // so the refusal comes from the declared count, before the rest of the head is missed.
    const Caso casi[] = {
        {"lines before the separator are skipped",
         " 1 \r\n 6 \r\n 6 \r\n 5 \r\nnote\r\n  *  \r\n" + colonna, EsitoLetturaRidotto::Letto, 1},
        {"an empty file", "", EsitoLetturaRidotto::Vuoto, 0},
        {"10,000 columns", diecimila, EsitoLetturaRidotto::Letto, 10000},
        {"10,001 columns", " 10001 \r\n", EsitoLetturaRidotto::TroppeColonne, 0},
        {"fewer columns than said", " 2 \r\n 6 \r\n 6 \r\n 5 \r\n*\r\n" + colonna,
         EsitoLetturaRidotto::Guasto, 0},
        {"a guarantee out of range", " 1 \r\n 6 \r\n 6 \r\n 7 \r\n*\r\n" + colonna,
         EsitoLetturaRidotto::Guasto, 0},
        {"a damaged column", " 1 \r\n 6 \r\n 6 \r\n 5 \r\n*\r\n 1  2  3  4  5 \r\n",
         EsitoLetturaRidotto::Guasto, 0},
    };
    for (const Caso& c : casi) {
        tmp.Scrivi("r.rid", c.byte);
        const LetturaRidotto l = LeggiRidottoPersonale(tmp / "r.rid");
        EXPECT_EQ(l.esito, c.esito) << c.nome;
        // A failed reading hands over no columns, even when a good one was present, as in the file
        // that declares two and holds one.
        EXPECT_EQ(l.file.colonne.size(), c.colonne) << c.nome;
        if (c.esito == EsitoLetturaRidotto::Guasto) {
            EXPECT_FALSE(l.guasto.empty()) << c.nome;
        }
    }
    EXPECT_EQ(LeggiRidottoPersonale(tmp / "manca.rid").esito, EsitoLetturaRidotto::Mancante);
}

} // namespace
} // namespace numelio
