#include "reduced/CatalogoRidotti.h"
#include "reduced/ElencoRidotti.h"
#include "reduced/FonteTabelle.h"
#include "support/CartellaTemporanea.h"

#include <fstream>
#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(ElencoRidotti, NamesInLowerCaseFilesAsTheyAre) {
    test::CartellaTemporanea tmp;
    tmp.Scrivi("Grande.RID", " 3 \r\n 8 \r\n 1 \r\n 4 \r\n*\r\n");
    tmp.Scrivi("testa.rid", " 3 \r\n 8 \r\n 1 \r\n 4 \r\n");
    tmp.Scrivi("vuoto.rid", "");
    tmp.Scrivi("altro.txt", " 3 \r\n");
    const auto voci = ElencaRidotti(tmp.Percorso());
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0].nome, "grande");
    EXPECT_EQ(voci[0].file, "Grande.RID");
    EXPECT_EQ(voci[0].colonne, 3);
    EXPECT_TRUE(voci[0].completo);
    EXPECT_EQ(voci[0].P, 8);
    EXPECT_EQ(voci[0].H, 1);
    EXPECT_EQ(voci[0].G, 4);
    // Its four head lines without "*": listed with its count, not for the forecast.
    EXPECT_EQ(voci[1].nome, "testa");
    EXPECT_EQ(voci[1].colonne, 3);
    EXPECT_FALSE(voci[1].completo);
    EXPECT_FALSE(voci[2].colonne.has_value());
    // The file listed is the one deleted.
    EliminaRidotto(tmp.Percorso(), voci[0].file);
    EXPECT_FALSE(std::filesystem::exists(tmp / "Grande.RID"));
    EliminaRidotto(tmp.Percorso(), voci[0].file); // already gone
    EXPECT_EQ(ElencaRidotti(tmp.Percorso()).size(), 2u);
}

TEST(CatalogoRidotti, TheReaderFillsTheList) {
    test::CartellaTemporanea tmp;
    std::string byte;
    for (int i = 1; i <= 5366; ++i)
        byte += "O6N07F0G22V01 " + std::to_string(i) + "\r\n";
    tmp.Scrivi("nomir.rid", byte);
    std::vector<std::string> lista(5501, "x");
    LeggiNomiRidotti(tmp / "nomir.rid", lista);
    EXPECT_EQ(lista[0], "x");
    EXPECT_EQ(lista[1], "O6N07F0G22V01 1");
    EXPECT_EQ(lista[5366], "O6N07F0G22V01 5366");
    EXPECT_EQ(lista[5367], "x");
    // A shorter list ends up full.
    std::vector<std::string> corta(11, "x");
    LeggiNomiRidotti(tmp / "nomir.rid", corta);
    EXPECT_EQ(corta[10], "O6N07F0G22V01 10");
    // A missing catalogue leaves the list as it was.
    std::vector<std::string> intatta(3, "x");
    LeggiNomiRidotti(tmp / "manca.rid", intatta);
    EXPECT_EQ(intatta, std::vector<std::string>(3, "x"));
}

// The shipped catalogue is the one the code table and the data give: an entry of 22
// characters for each six-number code a table serves, its code and its columns.
TEST(CatalogoRidotti, TheShippedCatalogueMatchesTheTables) {
    const auto voci = VociCatalogo(TabelleDelProgramma());
    ASSERT_FALSE(voci.empty());
    for (const auto& v : voci) {
        EXPECT_EQ(v.size(), 22u) << v;
        EXPECT_EQ(v[1], '6') << v;
        EXPECT_EQ(v[13], ' ') << v;
    }
    std::ifstream f(std::string(NUMELIO_SOURCE_DIR) + "/data/vosk/nomir.rid", std::ios::binary);
    const std::string spedito((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(spedito, TestoCatalogo(voci))
        << "regenerate it: numelio-tabelle catalogo data/vosk/nomir.rid";
    std::vector<std::string> letti(voci.size() + 1);
    test::CartellaTemporanea tmp;
    tmp.Scrivi("nomir.rid", spedito);
    LeggiNomiRidotti(tmp / "nomir.rid", letti);
    EXPECT_EQ(letti[1], voci[0]);
}

} // namespace
} // namespace numelio
