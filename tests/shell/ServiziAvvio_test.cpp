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
    dir.Scrivi("zuv/zuv0.sse", "");
    CeilFileSi(s, c);
    EXPECT_EQ(s.NomeSistema, "zuv2");
}

TEST(CapitoloNome, Captions) {
    EXPECT_EQ(CaptionPrincipale("zuv0"), "Programma del Numelio   ...Nome sistema = zuv0.cna");
    EXPECT_EQ(CaptionPronostico("zuv0"), "Pronostico   ...Nome sistema = zuv0.cna");
}

TEST(CancellaFileTemporanei, OnlyTildeFilesOfTheFolderItself) {
    test::CartellaTemporanea dir;
    dir.Scrivi("~abc.tmp", "x");
    dir.Scrivi("~ABC.TXT", "x");
    dir.Scrivi("a~b.txt", "x");
    dir.Scrivi("vosk/~sotto.txt", "x");
    CancellaFileTemporanei(CartellaProgramma(dir.Percorso()));
    EXPECT_FALSE(std::filesystem::exists(dir / "~abc.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "~ABC.TXT"));
    EXPECT_TRUE(std::filesystem::exists(dir / "a~b.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "vosk/~sotto.txt"));
}

} // namespace
} // namespace numelio
