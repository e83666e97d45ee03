/*
 * Checks how the program folder is found, how old relative paths are resolved inside it, and how
 * it is filled from the shipped files. Filling may be repeated at any start, so it must add what
 * is missing without touching what the player has changed.
 */
#include "common/CartellaProgramma.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/CartellaTemporanea.h"

namespace numelio {
namespace {

TEST(CartellaProgramma, OldPathsMapToSubFolders) {
    CartellaProgramma c("/casa/numelio");
    // Backslashes count as separators, while an absolute path is returned as it is, outside the
    // folder.
    EXPECT_EQ(c("vosk\\archivio.cna"), std::filesystem::path("/casa/numelio/vosk/archivio.cna"));
    EXPECT_EQ(c("zuv/zuv0.sse"), std::filesystem::path("/casa/numelio/zuv/zuv0.sse"));
    EXPECT_EQ(c("/altrove/x.cna"), std::filesystem::path("/altrove/x.cna"));
}

TEST(CartellaProgramma, EnvironmentChoosesTheFolder) {
    const char* vecchioHome = std::getenv("NUMELIO_HOME");
    // Copied, because setenv() may invalidate the pointer that getenv() returned.
    const std::string salvato = vecchioHome ? vecchioHome : "";
    setenv("NUMELIO_HOME", "/tmp/qui", 1);
    EXPECT_EQ(CartellaProgramma::DaAmbiente(), std::filesystem::path("/tmp/qui"));
    // Each variable hides the next, so it is removed before the next one is tried: NUMELIO_HOME is
    // taken as it is, XDG_DATA_HOME gets "numelio" added, and HOME comes last.
    unsetenv("NUMELIO_HOME");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(CartellaProgramma::DaAmbiente(), std::filesystem::path("/tmp/xdg/numelio"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/gioc", 1);
    EXPECT_EQ(CartellaProgramma::DaAmbiente(),
              std::filesystem::path("/home/gioc/.local/share/numelio"));
    if (vecchioHome) setenv("NUMELIO_HOME", salvato.c_str(), 1);
}

TEST(CartellaProgramma, SeedsMissingFilesAndKeepsThePlayersOwn) {
    test::CartellaTemporanea spediti, casa;
    spediti.Scrivi("archivii/germania.cna", "spedito\r\n");
    spediti.Scrivi("vosk/varie.csv", "predefinito\r\n");
    casa.Scrivi("vosk/varie.csv", "del giocatore\r\n");
    CartellaProgramma c(casa.Percorso() / "numelio");
    // The folder does not exist yet: it is created.
    ASSERT_TRUE(c.Prepara(spediti.Percorso()));
    for (auto sotto : CartellaProgramma::SottoCartelle)
        EXPECT_TRUE(std::filesystem::is_directory(c(std::string(sotto))));
    EXPECT_EQ(casa.Leggi("numelio/archivii/germania.cna"), "spedito\r\n");

    // Puts the player's version over the seeded one; the second Prepara() must then keep it.
    std::filesystem::copy_file(casa / "vosk/varie.csv", c("vosk/varie.csv"),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(c.Prepara(spediti.Percorso()));
    EXPECT_EQ(casa.Leggi("numelio/vosk/varie.csv"), "del giocatore\r\n");
}

} // namespace
} // namespace numelio
