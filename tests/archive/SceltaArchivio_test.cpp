#include "AiutoArchivio.h"
#include "archive/Ritardi.h"
#include "archive/SceltaArchivio.h"
#include "common/StatoProgramma.h"

#include <fstream>
#include <gtest/gtest.h>

namespace numelio {
namespace {

struct SceltaTest : ::testing::Test {
    test::CartellaArchivio c;
    StatoProgramma stato;
    void Master(const char* nome) { c.Scrivi(std::string("archivii/") + nome, LeggiSpedito(nome)); }
    static std::string LeggiSpedito(const char* nome) {
        return test::LeggiFile(std::string(NUMELIO_SOURCE_DIR) + "/data/archivii/" + nome);
    }
};

TEST_F(SceltaTest, WithoutListFileTheGermanArchiveIsChosen) {
    int16_t indice = -1;
    CaricaSceltaArchivio(stato, c.cartella, indice);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(stato.IdArchivio, "numelio");
    EXPECT_EQ(stato.FileArchivioPaese, "germania.cna");
    EXPECT_EQ(stato.EstrazioniBase, "4780");
    // "OK" on the archive in use copies nothing and writes no list file.
    c.Scrivi("vosk/archivio.cna", test::Righe({test::RigaDiProva(1)}));
    ASSERT_TRUE(ApplicaSceltaArchivio(stato, c.cartella, indice, 1));
    EXPECT_FALSE(c.Esiste("vosk/tuttigliarchivi.txt"));
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), test::Righe({test::RigaDiProva(1)}));
}

TEST_F(SceltaTest, FirstStartLoadsTheChosenMasterCopy) {
    Master("germania.cna");
    int16_t indice = 0;
    CaricaSceltaArchivio(stato, c.cartella, indice);
    ASSERT_TRUE(ApplicaSceltaArchivio(stato, c.cartella, indice, 1));
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), LeggiSpedito("germania.cna"));
    EXPECT_EQ(c.Leggi("vosk/archivio2.cna"), LeggiSpedito("germania.cna"));
    EXPECT_TRUE(c.Esiste("zuv/archivio.sse"));
    EXPECT_FALSE(c.Esiste("vosk/tuttigliarchivi.txt"));
}

TEST_F(SceltaTest, SwitchingToPolandCopiesRebuildsAndRecords) {
    Master("polonia.cna");
    int16_t indice = 1;
    CaricaSceltaArchivio(stato, c.cartella, indice);
    ASSERT_TRUE(ApplicaSceltaArchivio(stato, c.cartella, indice, 2));
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(c.Leggi("vosk/tuttigliarchivi.txt"), " 2 \r\npolonia.cna\r\n7007\r\n");
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), LeggiSpedito("polonia.cna"));
    EXPECT_EQ(c.Leggi("vosk/archivio2.cna"), LeggiSpedito("polonia.cna"));
    EXPECT_EQ(stato.IdArchivio, "lotto6przy49");
    // The list file reads back to the same choice.
    StatoProgramma altro;
    int16_t letto = 0;
    CaricaSceltaArchivio(altro, c.cartella, letto);
    EXPECT_EQ(letto, 2);
    EXPECT_EQ(altro.FileArchivioPaese, "polonia.cna");
    EXPECT_EQ(altro.EstrazioniBase, "7007");
    // The archive as a system holds one column per draw.
    const std::string colonne = c.Leggi("zuv/archivio.cna");
    EXPECT_EQ(std::count(colonne.begin(), colonne.end(), '\n'), 7007);
    EXPECT_EQ(c.Leggi("zuv/archivio.sse").substr(15, 6), " 7007 ");
    ArchivioF(stato, c.cartella);
    EXPECT_EQ(stato.EstrazioniInGioco, 7007);
}

TEST_F(SceltaTest, GermanMasterGivesItsBaseline) {
    Master("germania.cna");
    int16_t indice = 2;
    ASSERT_TRUE(ApplicaSceltaArchivio(stato, c.cartella, indice, 1));
    const std::string colonne = c.Leggi("zuv/archivio.cna");
    EXPECT_EQ(std::count(colonne.begin(), colonne.end(), '\n'), 4780);
    EXPECT_EQ(c.Leggi("vosk/tuttigliarchivi.txt"), " 1 \r\ngermania.cna\r\n4780\r\n");
}

TEST_F(SceltaTest, FailedCopyKeepsTheOldChoiceAndIsReported) {
    c.Scrivi("vosk/archivio.cna", test::Righe({test::RigaDiProva(1)}));
    c.Scrivi("vosk/tuttigliarchivi.txt", " 1 \r\ngermania.cna\r\n4780\r\n");
    int16_t indice = 0;
    CaricaSceltaArchivio(stato, c.cartella, indice);
    const Esito e = ApplicaSceltaArchivio(stato, c.cartella, indice, 3); // no canada.cna
    EXPECT_FALSE(e);
    EXPECT_NE(e.messaggio.find("canada.cna"), std::string::npos);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(stato.FileArchivioPaese, "germania.cna");
    EXPECT_EQ(stato.IdArchivio, "numelio");
    EXPECT_EQ(c.Leggi("vosk/tuttigliarchivi.txt"), " 1 \r\ngermania.cna\r\n4780\r\n");
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), test::Righe({test::RigaDiProva(1)}));
}

TEST_F(SceltaTest, IndexOutsideTheTableNamesNoArchive) {
    c.Scrivi("vosk/tuttigliarchivi.txt", " 7 \r\nspagna.cna\r\n3455\r\n");
    int16_t indice = 0;
    CaricaSceltaArchivio(stato, c.cartella, indice);
    EXPECT_EQ(indice, 7);
    EXPECT_EQ(ArchivioDaIndice(7), nullptr);
    EXPECT_EQ(stato.FileArchivioPaese, "spagna.cna");
    EXPECT_TRUE(BonusRichiesto("spagna.cna"));
    EXPECT_FALSE(BonusRichiesto("polonia.cna"));
}

} // namespace
} // namespace numelio
