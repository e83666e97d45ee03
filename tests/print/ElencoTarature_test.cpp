// The saved calibrations: listing and deleting them whatever the case of their names.

#include "print/ElencoTarature.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

using namespace numelio;

// Asking for ".txx" also matches "Casa.TXX". Names come back without extension, in lower case and
// sorted, and casa.txr adds no second "casa".
TEST(ElencoTarature, ListsTheCalibrationsInLowerCase) {
    test::CartellaTemporanea dir;
    for (const char* f : {"prova.txx", "Casa.TXX", "casa.txr", "nota.txt"})
        dir.Scrivi(f, "");
    EXPECT_EQ(ElencaTarature(dir.Percorso(), ".txx"), (std::vector<std::string>{"casa", "prova"}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(ElencaTarature(dir / "manca", ".txx").empty());
}

TEST(ElencoTarature, DeletingRemovesBothFiles) {
    test::CartellaTemporanea dir;
    for (const char* f : {"prova.txx", "Casa.TXX", "casa.txr"})
        dir.Scrivi(f, "");
    // The lower-case name reaches Casa.TXX, and the .txr grid of that name goes with it.
    EliminaTaratura(dir.Percorso(), "casa", ".txx");
    EXPECT_FALSE(std::filesystem::exists(dir / "Casa.TXX"));
    EXPECT_FALSE(std::filesystem::exists(dir / "casa.txr"));
    EXPECT_TRUE(std::filesystem::exists(dir / "prova.txx"));
    // An empty name, or one with no files, removes nothing, so prova survives.
    EliminaTaratura(dir.Percorso(), "", ".txx");
    EliminaTaratura(dir.Percorso(), "manca", ".txx");
    EXPECT_EQ(ElencaTarature(dir.Percorso(), ".txx"), (std::vector<std::string>{"prova"}));
}
