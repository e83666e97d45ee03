/*
 * Exercises the choice of a country archive from reading the saved choice to copying the master
 * file and rebuilding what depends on it. CaricaSceltaArchivio fills the state and the current
 * index, then ApplicaSceltaArchivio compares that index with the requested one and does the work.
 * The tests look at the resulting files as well as the state, because both must change together or
 * stay as they were. The last test interrupts the change at its rename points and expects the next
 * start to leave a consistent set.
 */
#include "AiutoArchivio.h"
#include "archive/Ritardi.h"
#include "archive/SceltaArchivio.h"
#include "common/StatoProgramma.h"
#include "shell/ServiziAvvio.h"
#include "support/SalvataggioInterrotto.h"

#include <fstream>
#include <gtest/gtest.h>

namespace numelio {
namespace {

struct SceltaTest : ::testing::Test {
    test::CartellaArchivio c;
    StatoProgramma stato;
    // Puts a master copy where the switch looks for it; a test that omits this call gets a missing
    // master.
    void Master(const char* nome) { c.Scrivi(std::string("archivii/") + nome, LeggiSpedito(nome)); }
    static std::string LeggiSpedito(const char* nome) {
        return test::LeggiFile(std::string(NUMELIO_SOURCE_DIR) + "/data/archivii/" + nome);
    }
};

TEST_F(SceltaTest, WithoutListFileTheGermanArchiveIsChosen) {
    // Starts at a value that names no archive, so the 1 below can only come from the load.
    int16_t indice = -1;
    CaricaSceltaArchivio(stato, c.cartella, indice);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(stato.IdArchivio, "numelio");
    EXPECT_EQ(stato.FileArchivioPaese, "germania.cna");
    EXPECT_EQ(stato.EstrazioniBase, "4780");
    // "OK" on the archive in use copies nothing and writes no list file.
    c.Scrivi("vosk/archivio.cna", test::Righe({test::RigaDiProva(1)}));
    // Two conditions make this a no-op: the requested index equals the current one and
    // vosk/archivio.cna already exists.
    ASSERT_TRUE(ApplicaSceltaArchivio(stato, c.cartella, indice, 1));
    EXPECT_FALSE(c.Esiste("vosk/tuttigliarchivi.txt"));
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), test::Righe({test::RigaDiProva(1)}));
}

TEST_F(SceltaTest, FirstStartLoadsTheChosenMasterCopy) {
    Master("germania.cna");
    int16_t indice = 0;
    CaricaSceltaArchivio(stato, c.cartella, indice);
    // The index does not change, yet the copy runs because vosk/archivio.cna is absent. The list
    // file stays unwritten since the choice is still the default.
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
    // Three CRLF lines: index, file name, baseline count. The index is padded with a space on both
    // sides, so the comparison is exact to the byte.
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
    // The index is set by hand instead of loaded, so asking for 1 counts as a change and the list
    // file is written even for the default archive.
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
    // The message must name the file that could not be copied.
    EXPECT_NE(e.messaggio.find("canada.cna"), std::string::npos);
    // The index is passed by reference and may move only after the copy succeeds; here it stays at
    // the loaded 1, not the requested 3.
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(stato.FileArchivioPaese, "germania.cna");
    EXPECT_EQ(stato.IdArchivio, "numelio");
    EXPECT_EQ(c.Leggi("vosk/tuttigliarchivi.txt"), " 1 \r\ngermania.cna\r\n4780\r\n");
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), test::Righe({test::RigaDiProva(1)}));
}

TEST_F(SceltaTest, TheListFileNamesOneOfTheSixArchivesOrNone) {
    // A known file name decides over the index: 7 with spagna.cna gives 6. An unknown name falls
    // back to a valid index, and if neither fits, to archive 1. A number that cannot be read, such
    // as 1e99 in the first line, discards the name after it too. A bad baseline is replaced by the
    // archive's own, while a readable one is kept: row two has 4780 for Poland.
    struct Caso {
        const char* elenco;
        int16_t indice;
        const char* file;
        const char* base;
    } casi[] = {
        {" 7 \r\nspagna.cna\r\n3455\r\n", 6, "spagna.cna", "3455"},
        {" 2 \r\n../../../../../etc/passwd\r\n4780\r\n", 2, "polonia.cna", "4780"},
        {" 7 \r\n../../../../../etc/passwd\r\n4780\r\n", 1, "germania.cna", "4780"},
        {" 9 \r\narchivii/spagna.cna\r\n3455\r\n", 1, "germania.cna", "4780"},
        {"1e99\r\nspagna.cna\r\n3455\r\n", 1, "germania.cna", "4780"},
        {" 3 \r\ncanada.cna\r\n1e99\r\n", 3, "canada.cna", "3566"},
        {" 3 \r\ncanada.cna\r\n-5\r\n", 3, "canada.cna", "3566"},
        {" 5 \r\nbulgaria.cna\r\n 4823 \r\n", 5, "bulgaria.cna", "4823"},
    };
    for (const auto& caso : casi) {
        c.Scrivi("vosk/tuttigliarchivi.txt", caso.elenco);
        StatoProgramma s;
        int16_t indice = 0;
        CaricaSceltaArchivio(s, c.cartella, indice);
        EXPECT_EQ(indice, caso.indice) << caso.elenco;
        EXPECT_EQ(s.FileArchivioPaese, caso.file) << caso.elenco;
        EXPECT_EQ(s.EstrazioniBase, caso.base) << caso.elenco;
        EXPECT_EQ(s.IdArchivio, ArchivioDaIndice(caso.indice)->id) << caso.elenco;
    }
    EXPECT_EQ(ArchivioDaIndice(7), nullptr);
    EXPECT_TRUE(BonusRichiesto("spagna.cna"));
    EXPECT_FALSE(BonusRichiesto("polonia.cna"));
}

TEST_F(SceltaTest, AFirstStartNeverCopiesAFileTheListNames) {
    Master("germania.cna");
    c.Scrivi("vosk/tuttigliarchivi.txt", " 7 \r\n../../../../../etc/passwd\r\n4780\r\n");
    int16_t indice = 0;
    CaricaSceltaArchivio(stato, c.cartella, indice);
    // Passing the loaded index twice imitates confirming without a change, so the copy happens
    // just because no archive is present yet.
    ASSERT_TRUE(ApplicaSceltaArchivio(stato, c.cartella, indice, indice));
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), LeggiSpedito("germania.cna"));
}

TEST_F(SceltaTest, AChangeOfCountryKilledAtEveryRenamePointIsOldOrNew) {
    Master("germania.cna");
    Master("polonia.cna");
    auto primo = [&] {
        // Starting from 2 makes the request for 1 a real change, so each call rewrites all the
        // files.
        int16_t i = 2;
        StatoProgramma s;
        ASSERT_TRUE(ApplicaSceltaArchivio(s, c.cartella, i, 1)); // Germany in every place
    };
    primo();
    const std::string files[] = {"vosk/archivio.cna", "vosk/archivio2.cna", "vosk/tuttigliarchivi.txt",
                                 "zuv/archivio.cna", "zuv/archivio.sse"};
    // Joins the contents of the five files into one string, so a mixture of old and new matches
    // neither reference. This local name hides the fixture's member.
    auto stato = [&] {
        std::string t;
        for (const auto& f : files) t += c.Leggi(f);
        return t;
    };
    const std::string vecchio = stato();
    auto cambia = [&] {
        int16_t i = 1;
        StatoProgramma s;
        (void)ApplicaSceltaArchivio(s, c.cartella, i, 2);
    };
    // Counting the points also carries the change through, which is why the new contents can be
    // read right after.
    const int punti = test::PuntiDiRinomina(cambia);
    const std::string nuovo = stato();
    ASSERT_EQ(punti, 7); // the marker, five files, the marker's removal
    ASSERT_NE(nuovo, vecchio);
    for (int p = 0; p < punti; ++p) {
        // Each round must start from the old files again, since the previous one left them new.
        primo();
        ASSERT_TRUE(test::SalvaInterrotto(cambia, p)) << p;
        CompletaSalvataggi(c.cartella); // the next start
        // At point 0 the marker is not yet in place, so nothing is to be completed. From point 1
        // on it is, and the next start finishes the change.
        EXPECT_EQ(stato(), p == 0 ? vecchio : nuovo) << "killed at " << p;
    }
}

} // namespace
} // namespace numelio
