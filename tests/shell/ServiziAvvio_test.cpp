/*
 * Runs the start-up services against a real temporary folder and compares what they leave on disk.
 * The default system name is derived from the .sse files present, so the folder is filled step by
 * step between calls. The cleanup tests write their files first, clean once, then look at what
 * survived, and in the last one the pending save is completed only after the cleaning.
 */
#include "common/StatoProgramma.h"
#include "shell/ServiziAvvio.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(CeilFileSi, FirstFreeDefaultName) {
    test::CartellaTemporanea dir;
    CartellaProgramma c(dir.Percorso());
    StatoProgramma s;
    CeilFileSi(s, c);
    EXPECT_EQ(s.NomeSistema, "zuv0"); // no zuv folder at all
    dir.Scrivi("zuv/zuv1.sse", "");
    dir.Scrivi("zuv/zuv0.cna", ""); // a columns file does not matter
    CeilFileSi(s, c);
    EXPECT_EQ(s.NomeSistema, "zuv0");
    // With zuv0 and zuv1 both taken the search goes on to 2; before this line the gap at 0 won
    // although zuv1 existed.
    dir.Scrivi("zuv/zuv0.sse", "");
    CeilFileSi(s, c);
    EXPECT_EQ(s.NomeSistema, "zuv2");
}

TEST(CapitoloNome, Captions) {
    EXPECT_EQ(CaptionPrincipale("zuv0"), "Programma del Numelio   ...Nome sistema = zuv0.cna");
    EXPECT_EQ(CaptionPronostico("zuv0"), "Pronostico   ...Nome sistema = zuv0.cna");
}

TEST(CancellaFileTemporanei, TildeFilesOfTheFolderAndTemporariesOfEverySubFolder) {
    test::CartellaTemporanea dir;
    struct Caso {
        const char* file;
        bool resta;
    } casi[] = {
        {"~abc.tmp", false},
        {"~ABC.TXT", false},
        {"a~b.txt", true},
        {"vosk/~sotto.txt", true}, // a player's file, not a temporary of the writer
        {"zuv/~big.cna.123456.7.tmp", false},
        {"vosk/~archivio.cna.1.2.tmp", false},
        {"giocate/~x.txt.3.4.tmp", false},
        {"zuv/big.cna", true},
        {"zuv/altro/~a.cna.1.2.tmp", true}, // not a folder the program writes
    };
    for (const auto& c : casi) dir.Scrivi(c.file, "x");
    CancellaFileTemporanei(CartellaProgramma(dir.Percorso()));
    for (const auto& c : casi) EXPECT_EQ(std::filesystem::exists(dir / c.file), c.resta) << c.file;
}

TEST(CancellaFileTemporanei, KeepsWhatASaveStillToCompleteNames) {
    test::CartellaTemporanea dir;
    dir.Scrivi("zuv/~uno.sse.1.2.tmp", "nuovo");
    // The list pairs a final name with the temporary that holds its new content. Cleaning must
    // spare that temporary, or the completion below would have nothing to put in place.
    dir.Scrivi("zuv/uno.insieme", "uno.sse\r\n~uno.sse.1.2.tmp\r\n");
    CancellaFileTemporanei(CartellaProgramma(dir.Percorso()));
    EXPECT_TRUE(std::filesystem::exists(dir / "zuv/~uno.sse.1.2.tmp"));
    CompletaSalvataggi(CartellaProgramma(dir.Percorso()));
    EXPECT_EQ(dir.Leggi("zuv/uno.sse"), "nuovo");
    EXPECT_FALSE(std::filesystem::exists(dir / "zuv/uno.insieme"));
}

} // namespace
} // namespace numelio
