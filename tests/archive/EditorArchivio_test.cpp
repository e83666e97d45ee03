/*
 * Tests for the archive editor: checking typed fields, finding a draw already held, and loading,
 * changing and saving the archive. ControllaNuovaEstrazione turns fields into a draw,
 * AggiungiEstrazione and EliminaUltimaEstrazione change the loaded ArchivioEditor in memory, and
 * SalvaArchivio then writes the files. The editor holds the last 5000 draws; a save puts the older
 * ones back in front, so that part of the file must not have changed since loading.
 */
#include "AiutoArchivio.h"
#include "archive/EditorArchivio.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// Good for counting lines, not for uniqueness: the numbers of RigaDiProva repeat after eight draws
// and the date stays the same, so draw 9 is the same text as draw 1.
std::vector<std::string> Sequenza(int quante) {
    std::vector<std::string> r;
    for (int i = 1; i <= quante; ++i)
        r.push_back(test::RigaDiProva(i));
    return r;
}

CampiEstrazione Campi(std::string g, std::string m, std::string a, std::array<std::string, 6> n,
                      std::string b) {
    return {std::move(g), std::move(m), std::move(a), std::move(n), std::move(b)};
}

TEST(EditorArchivio, ChecksOfANewDraw) {
    const std::array<std::string, 6> buoni = {"1", "5", "12", "20", "33", "41"};
    struct Caso {
        CampiEstrazione campi;
        const char* archivio;
        const char* riga; // "" refused
    } casi[] = {
        {Campi("16", "6", "2016", buoni, "7"), "germania.cna", "01-05-12-20-33-410716-06-2016"},
        // Days the month has: no 31 February, 29 February only in a leap year.
        {Campi("31", "2", "2016", buoni, "7"), "germania.cna", ""},
        {Campi("30", "2", "2016", buoni, "7"), "germania.cna", ""},
        {Campi("29", "2", "2016", buoni, "7"), "germania.cna", "01-05-12-20-33-410729-02-2016"},
        {Campi("29", "2", "2015", buoni, "7"), "germania.cna", ""},
        {Campi("29", "2", "1900", buoni, "7"), "germania.cna", ""},
        {Campi("29", "2", "2000", buoni, "7"), "germania.cna", "01-05-12-20-33-410729-02-2000"},
        {Campi("31", "4", "2016", buoni, "7"), "germania.cna", ""},
        {Campi("31", "12", "2016", buoni, "7"), "germania.cna", "01-05-12-20-33-410731-12-2016"},
        // The bonus is never one of the six numbers; with no bonus there is nothing to compare.
        {Campi("16", "6", "2016", buoni, "41"), "germania.cna", ""},
        {Campi("16", "6", "2016", buoni, "1"), "canada.cna", ""},
        {Campi("16", "6", "2016", buoni, "12"), "polonia.cna", ""},
        {Campi("0", "6", "2016", buoni, "7"), "germania.cna", ""},
        {Campi("16", "13", "2016", buoni, "7"), "germania.cna", ""},
        {Campi("16", "6", "999", buoni, "7"), "germania.cna", ""},
        {Campi("16", "6", "2016", {"5", "12", "3", "20", "33", "41"}, "7"), "germania.cna", ""},
        {Campi("16", "6", "2016", {"5", "5", "12", "20", "33", "41"}, "7"), "germania.cna", ""},
        {Campi("16", "6", "2016", {"05", "07", "12", "20", "33", "50"}, "7"), "germania.cna", ""},
        {Campi("16", "6", "2016", {"05", "07", "12", "20", "33", "41"}, "09"), "germania.cna",
         "05-07-12-20-33-410916-06-2016"},
        {Campi("16", "6", "2016", buoni, ""), "germania.cna", ""},
        {Campi("16", "6", "2016", buoni, "50"), "germania.cna", ""},
        {Campi("16", "6", "2016", buoni, ""), "polonia.cna", "01-05-12-20-33-410016-06-2016"},
        {Campi("16", "6", "2016", buoni, ""), "romania.cna", "01-05-12-20-33-410016-06-2016"},
        {Campi("16", "6", "2016", buoni, "8"), "bulgaria.cna", "01-05-12-20-33-410816-06-2016"},
    };
    for (const auto& c : casi) {
        const auto e = ControllaNuovaEstrazione(c.campi, c.archivio);
        EXPECT_EQ(e ? e->riga : "", c.riga) << c.campi.giorno << " " << c.archivio;
    }
}

// The key is the first 19 characters, numbers and bonus, without the date. The draw dated
// 01-01-2030 is therefore found, and the date returned is that of the draw held, 19-06-2016.
TEST(EditorArchivio, ADrawAlreadyShownIsFoundByItsKey) {
    ArchivioEditor a;
    a.righe = {*AnalizzaRiga("01-05-12-20-33-410716-06-2016"),
               *AnalizzaRiga("02-05-12-20-33-410719-06-2016")};
    struct Caso {
        const char* riga;
        const char* data; // "" not there
    } casi[] = {
        {"01-05-12-20-33-410723-06-2016", "16-06-2016"}, // same numbers and bonus
        {"01-05-12-20-33-410816-06-2016", ""},           // another bonus
        {"01-05-12-20-33-420716-06-2016", ""},
        {"02-05-12-20-33-410701-01-2030", "19-06-2016"},
    };
    for (const Caso& c : casi) {
        const auto d = EstrazioneGiaPresente(a, *AnalizzaRiga(c.riga));
        EXPECT_EQ(d.value_or(""), c.data) << c.riga;
    }
}

TEST(EditorArchivio, FiveThousandAndOneLines) {
    test::CartellaArchivio c;
    auto righe = Sequenza(5001);
    // Index 4999 is draw 5000 of 5001, inside the part shown, so the save must keep the extra
    // digits of a draw that was not edited.
    righe[4999] += "03"; // a Superzahl among the shown draws
    c.Scrivi("vosk/archivio.cna", test::Righe(righe));
    c.Scrivi("archivii/germania.cna", "");
    auto a = CaricaArchivioEditor(c.cartella);
    EXPECT_EQ(a.righe.size(), 5000u);
    EXPECT_EQ(a.escluse, 1);
    EXPECT_EQ(a.UltimaRigaEsclusa, righe[0]);
    auto nuova = ControllaNuovaEstrazione(
        Campi("1", "1", "2030", {"1", "2", "3", "4", "5", "6"}, "9"), "germania.cna");
    ASSERT_TRUE(nuova);
    AggiungiEstrazione(a, *nuova);
    ASSERT_TRUE(SalvaArchivio(c.cartella, a, "germania.cna"));
    righe.push_back("01-02-03-04-05-060901-01-2030");
    // The excluded line returns to the front: 1 + 5000 + 1 = 5002 lines, in the main file, the
    // country's copy and the zuv file alike.
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), test::Righe(righe));
    EXPECT_EQ(c.Leggi("archivii/germania.cna"), test::Righe(righe));
    const std::string colonne = c.Leggi("zuv/archivio.cna");
    EXPECT_EQ(std::count(colonne.begin(), colonne.end(), '\n'), 5002);
    EXPECT_FALSE(c.Esiste("vosk/archivio.cnn"));
}

TEST(EditorArchivio, EmptyArchiveKeepsTheAddedDraws) {
    test::CartellaArchivio c;
    c.Scrivi("vosk/archivio.cna", "");
    auto a = CaricaArchivioEditor(c.cartella);
    EXPECT_TRUE(a.righe.empty());
    EXPECT_FALSE(EliminaUltimaEstrazione(a));
    AggiungiEstrazione(a, *AnalizzaRiga(test::RigaDiProva(1)));
    ASSERT_TRUE(SalvaArchivio(c.cartella, a, "polonia.cna"));
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), test::Righe({test::RigaDiProva(1)}));
}

TEST(EditorArchivio, DeleteTheLastAndRunningDelays) {
    test::CartellaArchivio c;
    c.Scrivi("vosk/archivio.cna",
             test::Righe({"01-02-03-04-05-060001-01-2000", "07-08-09-10-11-120008-01-2000",
                          "01-02-03-04-05-130015-01-2000"}));
    // One sum is kept per draw: the first has no past and gets 0, the second has six numbers
    // missing from the one draw before it, 6 x 1 = 6.
    auto a = CaricaArchivioEditor(c.cartella);
    // 1 to 5 came back after one draw: delay 1 each; 13 never came: 2.
    EXPECT_EQ(a.sommaRitardi, (std::vector<int32_t>{0, 6, 5 + 2}));
    ASSERT_TRUE(EliminaUltimaEstrazione(a));
    EXPECT_TRUE(a.ArchivioModificato);
    ASSERT_TRUE(SalvaArchivio(c.cartella, a, "polonia.cna"));
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"),
              test::Righe({"01-02-03-04-05-060001-01-2000", "07-08-09-10-11-120008-01-2000"}));
}

TEST(EditorArchivio, FailedSaveChangesNothing) {
    test::CartellaArchivio c;
    c.Scrivi("vosk/archivio.cna", test::Righe(Sequenza(5001)));
    auto a = CaricaArchivioEditor(c.cartella);
    AggiungiEstrazione(a, *AnalizzaRiga(test::RigaDiProva(7000)));
    // The archive changed behind the window: its older part is no longer the one loaded.
    const std::string altro = test::Righe(Sequenza(4990));
    // At load, 1 of 5001 lines was excluded; the file now has 4990, so that part no longer
    // matches. Saving would mix two archives, so SalvaArchivio refuses and the country's copy and
    // the zuv file are not created either.
    c.Scrivi("vosk/archivio.cna", altro);
    EXPECT_FALSE(SalvaArchivio(c.cartella, a, "germania.cna"));
    EXPECT_TRUE(c.Leggi("vosk/archivio.cna") == altro);
    EXPECT_FALSE(c.Esiste("archivii/germania.cna"));
    EXPECT_FALSE(c.Esiste("zuv/archivio.cna"));
}

} // namespace
} // namespace numelio
