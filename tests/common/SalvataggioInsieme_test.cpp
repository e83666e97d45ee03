/*
 * Checks that several files are saved as one set: a marker is renamed into place, then the files
 * are renamed one by one, and the marker is removed last. The fixture starts from three old files
 * in two folders, and Salva runs a whole save over them. The tests cut that save short or make it
 * fail, then compare Stato with the old or new contents. A marker that was left behind is
 * completed forwards, so the new set wins once the marker is in place.
 */
#include "common/SalvataggioInsieme.h"

#include <gtest/gtest.h>

#include "support/CartellaTemporanea.h"
#include "support/SalvataggioInterrotto.h"

namespace numelio {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FileDi(const fs::path& cartella) {
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella))
        nomi.push_back(e.path().filename().string());
    // Directory iteration has no specified order, so the names are sorted before they are compared
    // with literal lists.
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

class Insieme : public ::testing::Test {
protected:
    test::CartellaTemporanea dir;
    fs::path marcatore() const { return dir / "zuv" / "uno.insieme"; }

    void SetUp() override {
        dir.Scrivi("zuv/uno.sse", "sse vecchio\r\n");
        dir.Scrivi("zuv/uno.cna", "cna vecchio\r\n");
        dir.Scrivi("vosk/archivio.cna", "archivio vecchio\r\n");
    }
    Esito Salva() {
        SalvataggioInsieme s(marcatore());
        // The order matters to the tests: archivio.cna is added last, so the other two are already
        // in place when its rename is refused. The first failure is returned at once and Conferma
        // is not reached.
        if (Esito e = s.Aggiungi(dir / "zuv" / "uno.cna", "cna nuovo\r\n"); !e) return e;
        if (Esito e = s.Aggiungi(dir / "zuv" / "uno.sse", "sse nuovo\r\n"); !e) return e;
        if (Esito e = s.Aggiungi(dir / "vosk" / "archivio.cna", "archivio nuovo\r\n"); !e) return e;
        return s.Conferma();
    }
    std::string Stato() const {
        return dir.Leggi("zuv/uno.cna") + dir.Leggi("zuv/uno.sse") + dir.Leggi("vosk/archivio.cna");
    }
};

// The pieces follow the order in which Stato joins the files: cna, sse, archivio. Changing one
// order without the other breaks the comparisons.
const std::string Vecchio = "cna vecchio\r\nsse vecchio\r\narchivio vecchio\r\n";
const std::string Nuovo = "cna nuovo\r\nsse nuovo\r\narchivio nuovo\r\n";

TEST_F(Insieme, PutsEveryFileInPlaceAndLeavesNothingBehind) {
    ASSERT_TRUE(Salva());
    EXPECT_EQ(Stato(), Nuovo);
    EXPECT_EQ(FileDi(dir / "zuv"), (std::vector<std::string>{"uno.cna", "uno.sse"}));
    EXPECT_EQ(FileDi(dir / "vosk"), (std::vector<std::string>{"archivio.cna"}));
}

TEST_F(Insieme, AFullDiskBeforeTheMarkerChangesNothing) {
    SimulaDiscoPienoDopo(15);
    const Esito e = Salva();
    // Reset before the checks, so the simulated full disk does not outlast the save it is meant
    // for.
    SimulaDiscoPienoDopo(-1);
    EXPECT_FALSE(e);
    EXPECT_EQ(Stato(), Vecchio);
    EXPECT_EQ(FileDi(dir / "zuv"), (std::vector<std::string>{"uno.cna", "uno.sse"}));
}

// A kill before any rename point leaves the old set, at any later point the new one, once the
// marker has been completed; never a mix.
TEST_F(Insieme, AKillAtEveryRenamePointLeavesTheOldOrTheNewSet) {
    const int punti = test::PuntiDiRinomina([&] { (void)Salva(); });
    ASSERT_EQ(punti, 5); // the marker, three files, the marker's removal
    for (int p = 0; p < punti; ++p) {
        // The counting run and the earlier rounds have changed the files, so the old contents are
        // written again. The folder itself is not emptied, and temporaries from earlier rounds may
        // still be there.
        SetUp();
        ASSERT_TRUE(test::SalvaInterrotto([&] { (void)Salva(); }, p)) << p;
        // Completion must succeed at both ends of the range. At point 0 there is no marker yet and
        // the old set stays; at point 4 the three files are already in place and only the marker
        // is left to remove.
        ASSERT_TRUE(CompletaSalvataggio(marcatore(), dir.Percorso()));
        EXPECT_EQ(Stato(), p == 0 ? Vecchio : Nuovo) << "killed at point " << p;
        EXPECT_FALSE(fs::exists(marcatore()));
        // What is left behind is only temporaries for the clean-up.
        for (const auto& nome : FileDi(dir / "zuv"))
            if (nome != "uno.cna" && nome != "uno.sse") {
                EXPECT_TRUE(NomeTemporaneo(nome)) << nome;
            }
    }
}

TEST_F(Insieme, TheStartUpCompletesEveryMarkerOfTheFolders) {
    // Point 2 falls after the marker and the first file, so uno.cna is already new while uno.sse
    // and archivio.cna still wait for their renames.
    ASSERT_TRUE(test::SalvaInterrotto([&] { (void)Salva(); }, 2));
    EXPECT_EQ(TemporaneiInSospeso({dir / "zuv"}, dir.Percorso()).size(), 3u);
    CompletaSalvataggiInterrotti({dir.Percorso(), dir / "vosk", dir / "zuv"}, dir.Percorso());
    EXPECT_EQ(Stato(), Nuovo);
    EXPECT_TRUE(TemporaneiInSospeso({dir / "zuv"}, dir.Percorso()).empty());
}

TEST_F(Insieme, AMarkerPointingOutsideTheFolderIsNotFollowed) {
    test::CartellaTemporanea fuori;
    fuori.Scrivi("passwd", "intatto\r\n");
    fuori.Scrivi("~passwd.1.2.tmp", "estraneo\r\n");
    dir.Scrivi("zuv/~uno.sse.7.8.tmp", "sse nuovo\r\n");
    const std::string verso = fs::relative(fuori.Percorso(), dir / "zuv").generic_string();
    // The marker holds pairs of lines, target then temporary, relative to its own folder. The
    // first pair has a well-formed temporary name but lies outside the root, the second takes its
    // temporary from another folder, and the third names a temporary of a different file. Such
    // pairs are skipped without failing the completion, and the marker still goes.
    dir.Scrivi("zuv/uno.insieme", verso + "/passwd\r\n" + verso + "/~passwd.1.2.tmp\r\n" +
                                      "uno.sse\r\n../vosk/~archivio.cna.1.1.tmp\r\n" +
                                      "uno.sse\r\n~altro.sse.1.1.tmp\r\n" +
                                      "uno.sse\r\n~uno.sse.7.8.tmp\r\n");
    ASSERT_TRUE(CompletaSalvataggio(marcatore(), dir.Percorso()));
    EXPECT_EQ(fuori.Leggi("passwd"), "intatto\r\n");
    EXPECT_EQ(dir.Leggi("zuv/uno.sse"), "sse nuovo\r\n"); // the one sound line
    EXPECT_FALSE(fs::exists(marcatore()));
}

TEST_F(Insieme, ARefusedRenameLeavesTheMarkerForTheNextStart) {
    // A folder in the place of the last file: its rename fails.
    fs::remove(dir / "vosk" / "archivio.cna");
    // The file inside keeps the folder from being empty, so a file cannot be renamed over it.
    dir.Scrivi("vosk/archivio.cna/dentro", "x");
    EXPECT_FALSE(Salva());
    EXPECT_TRUE(fs::exists(marcatore()));
    EXPECT_EQ(dir.Leggi("zuv/uno.sse"), "sse nuovo\r\n");
    fs::remove_all(dir / "vosk" / "archivio.cna");
    ASSERT_TRUE(CompletaSalvataggio(marcatore(), dir.Percorso()));
    EXPECT_EQ(Stato(), Nuovo);
}

// A temporary is a tilde, a non-empty file name, two numbers and .tmp. In ~uno.sse.12.tmp only one
// number is present, because sse stands where the first should be.
TEST(NomeTemporaneo, OnlyTheWritersOwnNames) {
    struct Caso {
        const char* nome;
        bool temporaneo;
    } casi[] = {
        {"~uno.sse.123.4.tmp", true},   {"~big.cna.999999.12.tmp", true},
        {"~a.b.c.1.2.tmp", true},       {"~uno.sse.tmp", false},
        {"~uno.sse.12.tmp", false},     {"uno.sse.1.2.tmp", false},
        {"~uno.sse.1.x.tmp", false},    {"~.1.2.tmp", false},
        {"~mio sistema.sse", false},    {"~uno.sse.1.2.tmpx", false},
    };
    for (const auto& c : casi) EXPECT_EQ(NomeTemporaneo(c.nome), c.temporaneo) << c.nome;
    EXPECT_TRUE(NomeTemporaneoDi("~a.b.c.1.2.tmp", "a.b.c"));
    // The whole name before the two numbers must match: a.b leaves .c over.
    EXPECT_FALSE(NomeTemporaneoDi("~a.b.c.1.2.tmp", "a.b"));
}

} // namespace
} // namespace numelio
