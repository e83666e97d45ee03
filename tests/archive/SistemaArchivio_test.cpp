/*
 * Checks what CreaSistemaArchivio writes under zuv from the draws in vosk/archivio.cna: the
 * columns, and a header that counts them. TestataSistemaArchivio builds that header from the count
 * alone.
 */
#include "AiutoArchivio.h"
#include "archive/SistemaArchivio.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(SistemaArchivio, ColumnsAndHeaderOfTheArchive) {
    test::CartellaArchivio c;
    c.Scrivi("vosk/archivio.cna",
             test::Righe({"01-05-12-20-33-410716-06-2016", "01-04-22-26-28-370028-02-202403"}));
    ASSERT_TRUE(CreaSistemaArchivio(c.cartella));
    // Only the six drawn numbers survive; the two digits stuck to the sixth (07 in
    // "410716-06-2016") and the date are dropped.
    EXPECT_EQ(c.Leggi("zuv/archivio.cna"), "01 05 12 20 33 41 \r\n01 04 22 26 28 37 \r\n");
    std::string uni;
    for (int i = 0; i < 49; ++i)
        uni += " 1 ";
    EXPECT_EQ(c.Leggi("zuv/archivio.sse"), " 0  0  0  0  0  2  0  2  2  0 " + std::string(12, ' ') +
                                               " 0  0  0  0  0  0  0  0  0  0 \r\n" + uni +
                                               "\r\nSistema Colonnare\r\n");
}

TEST(SistemaArchivio, HeaderCountsAndPrintZone) {
    const std::string t = TestataSistemaArchivio(4780);
    const std::string riga = t.substr(0, t.find("\r\n"));
    // Three counts of 4780 widen the first ten values from 30 to 39 characters, so the gap shrinks
    // from 12 spaces to 3.
    EXPECT_EQ(riga.substr(0, 39), " 0  0  0  0  0  4780  0  4780  4780  0 ");
    // The eleventh value starts at column 43.
    EXPECT_EQ(riga.substr(39, 3), "   ");
    EXPECT_EQ(riga.substr(42, 3), " 0 ");
}

TEST(SistemaArchivio, EmptyAndMissingArchive) {
    test::CartellaArchivio c;
    EXPECT_FALSE(CreaSistemaArchivio(c.cartella));
    EXPECT_FALSE(c.Esiste("zuv/archivio.sse"));
    c.Scrivi("vosk/archivio.cna", "");
    // An archive that exists but is empty succeeds with zero counts; a missing one fails and
    // leaves no header file.
    ASSERT_TRUE(CreaSistemaArchivio(c.cartella));
    EXPECT_EQ(c.Leggi("zuv/archivio.cna"), "");
    EXPECT_EQ(c.Leggi("zuv/archivio.sse").substr(0, 30), " 0  0  0  0  0  0  0  0  0  0 ");
}

} // namespace
} // namespace numelio
