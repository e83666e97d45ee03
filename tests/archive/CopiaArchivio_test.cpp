/*
 * Tests for copying the archive out to a folder, bringing it back, and listing a file's draws for
 * viewing. Ripristina takes a file whole or not at all, so one bad line leaves the current archive
 * as it was, while the view skips a line it cannot read and counts it.
 */
#include "AiutoArchivio.h"
#include "archive/CopiaArchivio.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(CopiaArchivio, BackupReplacesAFileAlreadyThere) {
    test::CartellaArchivio c;
    test::CartellaTemporanea dest;
    c.Scrivi("vosk/archivio.cna", test::Righe({test::RigaDiProva(1)}));
    dest.Scrivi("archivio.cna", "vecchio");
    ASSERT_TRUE(CopiaDiRiserva(c.cartella, dest.Percorso()));
    EXPECT_EQ(dest.Leggi("archivio.cna"), test::Righe({test::RigaDiProva(1)}));
    EXPECT_FALSE(CopiaDiRiserva(c.cartella, dest.Percorso() / "assente"));
}

TEST(CopiaArchivio, RestoreChecksEveryLine) {
    const std::string attuale = test::Righe({test::RigaDiProva(9)});
    struct Caso {
        const char* nome;
        std::string file;
        EsitoRipristino esito;
        int64_t riga;
    } casi[] = {
        {"29 characters", test::Righe({test::RigaDiProva(1), test::RigaDiProva(2)}),
         EsitoRipristino::Effettuato, 0},
        {"a second bonus on the first line",
         test::Righe({"01-04-22-26-28-370028-02-202403", test::RigaDiProva(2)}),
         EsitoRipristino::Effettuato, 0},
        {"blanks around the line", "  " + test::RigaDiProva(1) + " \r\n",
         EsitoRipristino::Effettuato, 0},
        {"a bad later line", test::Righe({test::RigaDiProva(1), "12-14-23-24-34-550006-11-1955"}),
         EsitoRipristino::NonValido, 2},
        {"a foreign file", "name,date\r\nx,y\r\n", EsitoRipristino::NonValido, 1},
        {"empty", "", EsitoRipristino::FileVuoto, 0},
    };
    for (const auto& caso : casi) {
        test::CartellaArchivio c;
        test::CartellaTemporanea origine;
        c.Scrivi("vosk/archivio.cna", attuale);
        origine.Scrivi("archivio.cna", caso.file);
        const auto r = Ripristina(c.cartella, origine.Percorso());
        EXPECT_EQ(r.esito, caso.esito) << caso.nome;
        EXPECT_EQ(r.rigaNonValida, caso.riga) << caso.nome;
        // Blanks around a line are cut on restore, so that case expects the plain line; the other
        // accepted files come back byte for byte.
        if (caso.esito == EsitoRipristino::Effettuato)
            EXPECT_EQ(c.Leggi("vosk/archivio.cna"),
                      caso.file.front() == ' ' ? test::Righe({test::RigaDiProva(1)}) : caso.file)
                << caso.nome;
        else
            EXPECT_EQ(c.Leggi("vosk/archivio.cna"), attuale) << caso.nome;
    }
}

TEST(CopiaArchivio, WholeArchiveViewRows) {
    test::CartellaTemporanea t;
    t.Scrivi("a.cna",
             test::Righe({"03-11-13-15-34-351217-10-198503", "08-12-31-39-43-450027-01-1957",
                          "xx-08-12-31-39-43-450027-01-1957", "rotta"}));
    int64_t scartate = 0;
    const auto r = RigheVistaArchivio(t / "a.cna", &scartate);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].data, "17-10-1985");
    EXPECT_EQ(r[0].numeri, "03-11-13-15-34-35");
    // The column joins the two digits after the sixth number, 12, and the two after the date, 03.
    // The next row has nothing after its date and shows 00.
    EXPECT_EQ(r[0].bonus, "12 - 03");
    EXPECT_EQ(r[1].bonus, "00 - 00");
    EXPECT_EQ(r[2].numeri, "08-12-31-39-43-45"); // read without its prefix
    EXPECT_EQ(scartate, 1);
}

} // namespace
} // namespace numelio
