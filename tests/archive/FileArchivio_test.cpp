/*
 * Checks that reading an archive file separates well-formed draws from rejected lines, and that
 * the in-memory reader hands back one shared result until the file changes. The first two tests
 * call LeggiArchivio directly; the last drives ArchivioInMemoria through write, rewrite and
 * delete, so its steps depend on their order.
 */
#include "AiutoArchivio.h"
#include "archive/FileArchivio.h"
#include "common/FileTesto.h"

#include <gtest/gtest.h>
#include <thread>

namespace numelio {
namespace {

const char* Danneggiato = NUMELIO_TEST_FIXTURES "/archive/danneggiato.cna";

TEST(FileArchivio, DamagedArchiveGivesItsGoodLinesAndNamesTheBadOnes) {
    const auto a = LeggiArchivio(Danneggiato);
    ASSERT_TRUE(a.aperto);
    EXPECT_EQ(a.righe, 8);
    // Fatal assertion, because the element accesses below would run past the end of a shorter
    // vector.
    ASSERT_EQ(a.estrazioni.size(), 4u);
    EXPECT_EQ(a.estrazioni[0].Chiave(), "03-12-13-16-23-4100");
    ASSERT_EQ(a.scartate.size(), 4u);
    EXPECT_EQ(a.scartate[0].numero, 2); // short
    EXPECT_EQ(a.scartate[1].numero, 4); // letters
    EXPECT_EQ(a.scartate[2].numero, 5); // 55
    EXPECT_EQ(a.scartate[3].numero, 7); // out of order
    // The full path goes in, but the message shows just the file name, with lines counted from 1.
    EXPECT_EQ(DescriviScartate(Danneggiato, a.scartate),
              "Righe non valide in danneggiato.cna, non lette: riga 2, riga 4, riga 5, riga 7.");
}

TEST(FileArchivio, MissingFileReadsEmpty) {
    const auto a = LeggiArchivio("/nonexistent/archivio.cna");
    EXPECT_FALSE(a.aperto);
    EXPECT_TRUE(a.estrazioni.empty());
}

TEST(FileArchivio, MemoryReaderReportsOnceAndSeesAChange) {
    test::CartellaArchivio c;
    c.Scrivi("vosk/archivio2.cna",
             test::Righe({test::RigaDiProva(1), "rotta", test::RigaDiProva(2)}));
    ArchivioInMemoria lettore;
    int segnalazioni = 0;
    lettore.ImpostaSegnalatore([&](const auto&, const auto& s) {
        ++segnalazioni;
        EXPECT_EQ(s.at(0).numero, 2);
    });
    const auto p = c.cartella("vosk/archivio2.cna");
    const auto primo = lettore.Leggi(p);
    EXPECT_EQ(primo->estrazioni.size(), 2u);
    EXPECT_EQ(lettore.Leggi(p), primo); // not read again
    EXPECT_EQ(segnalazioni, 1);

    // Same size, new content: a rewrite through a new file is seen.
    ASSERT_TRUE(
        ScriviFileAtomico(p, test::Righe({test::RigaDiProva(3), "rotte", test::RigaDiProva(4)})));
    const auto secondo = lettore.Leggi(p);
    EXPECT_NE(secondo, primo);
    EXPECT_EQ(secondo->estrazioni[0].riga, test::RigaDiProva(3));
    EXPECT_EQ(segnalazioni, 2);

    // A deleted file must give an empty result, not the cached draws; the returned pointer is
    // still non-null.
    std::filesystem::remove(p);
    EXPECT_TRUE(lettore.Leggi(p)->estrazioni.empty());
}

} // namespace
} // namespace numelio
