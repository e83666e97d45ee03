#include "common/CartellaProgramma.h"
#include "support/CartellaTemporanea.h"
#include "systems/ElencoSistemi.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(ElencoSistemi, ListsSettingsFilesByNameWithTitleAndTotal) {
    test::CartellaTemporanea temp;
    const std::string testata = " 6  0  1  1  250  250  0  250  250  0  0 \r\n 1  1 \r\n";
    temp.Scrivi("zuv/bravo.sse", testata + "Sistema Integrale\r\n 0 \r\n");
    temp.Scrivi("zuv/ALFA.SSE", testata + "\r\n");
    temp.Scrivi("zuv/abcsse", testata + "Colonnare\r\n");
    temp.Scrivi("zuv/vuoto.sse", "");
    temp.Scrivi("zuv/bravo.cna", " 1  2  3  4  5  6 \r\n");
    temp.Scrivi("zuv/zuv.zuv", "");
    const CartellaProgramma cartella(temp.Percorso());
    const auto voci = ElencaSistemi(cartella);
    ASSERT_EQ(voci.size(), 4u);
    EXPECT_EQ(voci[0].nome, "ab");
    EXPECT_EQ(voci[0].titolo, "Colonnare");
    EXPECT_EQ(voci[1].nome, "alfa");
    EXPECT_EQ(voci[1].titolo, "Sistema Sconosciuto");
    EXPECT_EQ(voci[1].colonne, 250);
    EXPECT_EQ(voci[2].nome, "bravo");
    EXPECT_EQ(voci[2].titolo, "Sistema Integrale");
    EXPECT_EQ(voci[3].nome, "vuoto");
    EXPECT_EQ(voci[3].titolo, "Sistema Sconosciuto");
    EXPECT_EQ(voci[3].colonne, 0);
    EXPECT_EQ(FileDelSistema(cartella, "alfa", ".sse"), "ALFA.SSE");
}

TEST(ElencoSistemi, AQuotedTitleAndACountNoFieldHolds) {
    test::CartellaTemporanea temp;
    temp.Scrivi("zuv/virgola.sse", " 6  0  1  1  9  9  0  9  9 \r\n 1 \r\n\"Sistema A, B\"\r\n");
    temp.Scrivi("zuv/enorme.sse", "0 0 0 0 0 0 0 0 1e99\r\n 1 \r\nTitolo\r\n");
    const auto voci = ElencaSistemi(CartellaProgramma(temp.Percorso()));
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[0].nome, "enorme");
    EXPECT_EQ(voci[0].colonne, 0);
    EXPECT_EQ(voci[0].titolo, "Sistema Sconosciuto");
    EXPECT_EQ(voci[1].titolo, "Sistema A, B");
    EXPECT_EQ(voci[1].colonne, 9);
}

TEST(ElencoSistemi, DeletesBothFilesAndTheParticipantsSheetOnlyWhenAsked) {
    test::CartellaTemporanea temp;
    temp.Scrivi("zuv/uno.sse", "x");
    temp.Scrivi("zuv/uno.cna", "x");
    temp.Scrivi("zuv/uno.par", "Mario");
    temp.Scrivi("zuv/due.sse", "x");
    temp.Scrivi("zuv/due.par", "");
    const CartellaProgramma cartella(temp.Percorso());
    EliminaFileSistema(cartella, "uno");
    EliminaFileSistema(cartella, "due");
    EXPECT_FALSE(std::filesystem::exists(temp / "zuv/uno.sse"));
    EXPECT_FALSE(std::filesystem::exists(temp / "zuv/uno.cna"));
    EXPECT_FALSE(std::filesystem::exists(temp / "zuv/due.sse"));
    EXPECT_TRUE(SchedaPartecipantiPiena(cartella, "uno"));
    EXPECT_FALSE(SchedaPartecipantiPiena(cartella, "due"));
    EXPECT_FALSE(SchedaPartecipantiPiena(cartella, "tre"));
    EliminaSchedaPartecipanti(cartella, "uno");
    EXPECT_FALSE(std::filesystem::exists(temp / "zuv/uno.par"));
    EXPECT_TRUE(std::filesystem::exists(temp / "zuv/due.par"));
}

} // namespace
} // namespace numelio
