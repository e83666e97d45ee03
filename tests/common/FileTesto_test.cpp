/*
 * Checks the text file layer in both directions and then the way files are replaced. The writer's
 * bytes are compared literally and, for texts, fed back to the reader, so quoting and the
 * Windows-1252 conversion are tested as a pair. The reader tests fix where a value ends and what a
 * refused value leaves behind. The atomic write tests use a temporary folder and a simulated full
 * disk, whose limit is global and must be reset to -1 after use.
 */
#include "common/FileTesto.h"

#include <gtest/gtest.h>

#include "support/CartellaTemporanea.h"

namespace numelio {
namespace {

TEST(ScrittoreTesto, ValuesInPrintStyle) {
    ScrittoreTesto s;
    // A number gets a blank or its minus sign in front and a blank behind, so two positive numbers
    // stand two blanks apart. Fractions lose the zero before the point, and a raw currency value
    // counts ten-thousandths: 5000 is .5.
    s.Numero(5).Numero(-3).Numero(0).FineRiga();
    s.Singolo(0.5f).Singolo(100.0f).Singolo(-1.25f).FineRiga();
    s.Valuta(Currency::DaGrezzo(5000)).FineRiga();
    s.Testo("Mario Rossi").FineRiga();
    EXPECT_EQ(s.Byte(), " 5 -3  0 \r\n .5  100 -1.25 \r\n .5 \r\nMario Rossi\r\n");
}

TEST(ScrittoreTesto, TextWithCommaIsQuotedAndReadsBackWhole) {
    ScrittoreTesto s;
    s.Testo("Via Roma, 12").FineRiga().Numero(7).FineRiga();
    EXPECT_EQ(s.Byte(), "\"Via Roma, 12\"\r\n 7 \r\n");
    LettoreTesto l(s.Prendi());
    std::string t;
    int64_t n = 0;
    // Reading the text also consumes its line end, so the integer read starts on the next line.
    ASSERT_TRUE(l.LeggiTesto(t));
    EXPECT_EQ(t, "Via Roma, 12");
    ASSERT_TRUE(l.LeggiIntero(n));
    EXPECT_EQ(n, 7);
}

TEST(ScrittoreTesto, TextsThatUnquotedWouldReadBackOtherwiseAreQuoted) {
    struct Caso {
        const char* testo;
        const char* scritto;
    } casi[] = {
        {"Mario Rossi", "Mario Rossi"},   {" Mario", "\" Mario\""}, {"\tx", "\"\tx\""},
        {"a, b", "\"a, b\""},            {"\"ciao\"", "\"ciao\""},  {"fine ", "fine "},
    };
    for (const auto& c : casi) {
        ScrittoreTesto s;
        s.Testo(c.testo).FineRiga();
        EXPECT_EQ(s.Byte(), std::string(c.scritto) + "\r\n") << c.testo;
        LettoreTesto l(s.Prendi());
        std::string t;
        ASSERT_TRUE(l.LeggiTesto(t));
        // A quote inside a quoted text cannot be stored: the quotes of "ciao" are dropped.
        EXPECT_EQ(t, std::string(c.testo) == "\"ciao\"" ? "ciao" : c.testo);
    }
}

TEST(LettoreTesto, NumbersEndAtBlankCommaOrLineEnd) {
    // The blank and the comma after 2 count as one separator, so the next value is 3 and not an
    // empty one. The line end after 3 is consumed with it, which is why the line number is already
    // 2. The final 6 ends with the data.
    LettoreTesto l(" 1  2 ,3\r\n-4.5,x\n 6");
    double v = 0;
    std::string t;
    ASSERT_TRUE(l.LeggiNumero(v));
    EXPECT_EQ(v, 1);
    ASSERT_TRUE(l.LeggiNumero(v));
    EXPECT_EQ(v, 2);
    ASSERT_TRUE(l.LeggiNumero(v));
    EXPECT_EQ(v, 3);
    EXPECT_EQ(l.NumeroRiga(), 2);
    ASSERT_TRUE(l.LeggiNumero(v));
    EXPECT_EQ(v, -4.5);
    ASSERT_TRUE(l.LeggiTesto(t));
    EXPECT_EQ(t, "x");
    ASSERT_TRUE(l.LeggiNumero(v));
    EXPECT_EQ(v, 6);
    EXPECT_FALSE(l.LeggiNumero(v));
    EXPECT_TRUE(l.FineFile());
}

TEST(LettoreTesto, TextEndsAtCommaOrLineEndAndLfOnlyReadsTheSame) {
    for (const char* fine : {"\r\n", "\n"}) {
        // The doubled line end makes an empty line, which reads as an empty text and is not
        // skipped. The blank after the comma is dropped, so the second text is "secondo".
        const std::string f = std::string("primo, secondo") + fine + fine + "terzo" + fine;
        LettoreTesto l(f);
        std::string a, b, c, d;
        ASSERT_TRUE(l.LeggiTesto(a));
        ASSERT_TRUE(l.LeggiTesto(b));
        ASSERT_TRUE(l.LeggiTesto(c));
        ASSERT_TRUE(l.LeggiTesto(d));
        EXPECT_EQ(a, "primo");
        EXPECT_EQ(b, "secondo");
        EXPECT_EQ(c, "");
        EXPECT_EQ(d, "terzo");
        EXPECT_FALSE(l.LeggiTesto(a));
    }
}

TEST(LettoreTesto, IntegersRoundHalfToEven) {
    LettoreTesto l(" 2.5  3.5 -2.5  7.49 ");
    int64_t n = 0;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    const int64_t attesi[] = {2, 4, -2, 7};
    for (int64_t atteso : attesi) {
        ASSERT_TRUE(l.LeggiIntero(n));
        EXPECT_EQ(n, atteso);
    }
}

TEST(LettoreTesto, ANumberNoWholeFieldHoldsIsRefused) {
    // The bytes of a list file holding "1e99", then a sound value.
    LettoreTesto l(std::string("1e99\r\n-1e99 1e18 \r\n 7 \r\n"));
    // The starting 5 shows that a refused read sets the value to 0. A refused field is consumed
    // all the same, so the next call goes on to -1e99 and then to 1e18, which fits in 64 bits.
    int64_t n = 5;
    EXPECT_FALSE(l.LeggiIntero(n));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(l.LeggiIntero(n));
    ASSERT_TRUE(l.LeggiIntero(n));
    EXPECT_EQ(n, 1000000000000000000);
    ASSERT_TRUE(l.LeggiIntero(n));
    EXPECT_EQ(n, 7);
}

TEST(LettoreTesto, LinesKeepBlanksAndDropCr) {
    // The last line has no line end and is still returned; only the call after it fails.
    LettoreTesto l("01-05-12-20-33-41 07\r\n  due \nfine");
    std::string r;
    ASSERT_TRUE(l.LeggiRiga(r));
    EXPECT_EQ(r, "01-05-12-20-33-41 07");
    ASSERT_TRUE(l.LeggiRiga(r));
    EXPECT_EQ(r, "  due ");
    ASSERT_TRUE(l.LeggiRiga(r));
    EXPECT_EQ(r, "fine");
    EXPECT_FALSE(l.LeggiRiga(r));
}

TEST(Windows1252, NonAsciiTextRoundTrips) {
    ScrittoreTesto s;
    s.Riga("Unità € perché");
    // The euro sign is the single byte 0x80 in Windows-1252, while in memory it is three bytes of
    // UTF-8.
    EXPECT_EQ(s.Byte(), "Unit\xE0 \x80 perch\xE9\r\n");
    LettoreTesto l(s.Prendi());
    std::string r;
    ASSERT_TRUE(l.LeggiRiga(r));
    EXPECT_EQ(r, "Unità € perché");
}

TEST(FileAtomico, ReplacesTheTargetWhole) {
    test::CartellaTemporanea dir;
    dir.Scrivi("varie.csv", "vecchio\r\n");
    ASSERT_TRUE(ScriviFileAtomico(dir / "varie.csv", "nuovo\r\n"));
    EXPECT_EQ(dir.Leggi("varie.csv"), "nuovo\r\n");
    // No temporary is left beside it.
    int file = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Percorso())) ++file;
    EXPECT_EQ(file, 1);
}

TEST(FileAtomico, AFailingWriteLeavesTheOldFileIntact) {
    test::CartellaTemporanea dir;
    dir.Scrivi("sistema.sse", "contenuto buono\r\n");
    // The limit of 4 bytes is below the length of the new content, so the write breaks off
    // partway.
    SimulaDiscoPienoDopo(4);
    const Esito e = ScriviFileAtomico(dir / "sistema.sse", "contenuto nuovo e lungo\r\n");
    SimulaDiscoPienoDopo(-1);
    EXPECT_FALSE(e);
    EXPECT_NE(e.messaggio.find("Spazio sul disco esaurito"), std::string::npos);
    EXPECT_EQ(dir.Leggi("sistema.sse"), "contenuto buono\r\n");
    int file = 0;
    for ([[maybe_unused]] const auto& x : std::filesystem::directory_iterator(dir.Percorso())) ++file;
    EXPECT_EQ(file, 1);
}

TEST(FileAtomico, AMissingFolderIsReported) {
    test::CartellaTemporanea dir;
    const Esito e = ScriviFileAtomico(dir / "manca" / "file.txt", "x");
    EXPECT_FALSE(e);
    EXPECT_FALSE(e.messaggio.empty());
}

TEST(FileAtomico, AbandonedWriteRemovesTheTemporary) {
    test::CartellaTemporanea dir;
    {
        // The inner block ends the object's life before the folder is examined; leaving without a
        // commit must take the temporary away.
        FileAtomico f(dir / "a.txt");
        ASSERT_TRUE(f.Apri());
        ASSERT_TRUE(f.Scrivi("metà"));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Percorso()));
}

TEST(LettoreTesto, OpensFilesAndRefusesMissingOnes) {
    test::CartellaTemporanea dir;
    EXPECT_FALSE(LettoreTesto::Apri(dir / "manca.txt").has_value());
    // A folder exists but is no readable file, so it is refused like a missing one.
    EXPECT_FALSE(LettoreTesto::Apri(dir.Percorso()).has_value());
    // Larger than the read buffer, so values cross a refill.
    std::string grande;
    // The lines add up to almost 2.9 million bytes.
    for (int i = 0; i < 300000; ++i) grande += " " + std::to_string(i) + " \r\n";
    dir.Scrivi("grande.txt", grande);
    auto l = LettoreTesto::Apri(dir / "grande.txt");
    ASSERT_TRUE(l.has_value());
    int64_t n = 0;
    for (int i = 0; i < 300000; ++i) {
        // ASSERT stops at the first wrong value instead of reporting up to 300000 of them.
        ASSERT_TRUE(l->LeggiIntero(n));
        ASSERT_EQ(n, i);
    }
    EXPECT_FALSE(l->LeggiIntero(n));
}

} // namespace
} // namespace numelio
