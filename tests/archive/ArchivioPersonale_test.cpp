/*
 * Tests for marking draws by parity and keeping the marked ones as an archive under a chosen name.
 * ContaPariDispari measures a draw, SegnaRighe turns conditions on such measures into one flag per
 * draw, and SalvaArchivioPersonale writes the flagged draws. The names archivio and archivio2 can
 * be neither saved over nor deleted.
 */
#include "AiutoArchivio.h"
#include "archive/ArchivioPersonale.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(ArchivioPersonale, ParityMeasures) {
    const auto m = ContaPariDispari({7, 12, 23, 31, 40, 48});
    EXPECT_EQ(m.pari, 3);
    EXPECT_EQ(m.dispari, 3);
    // Parity runs odd, even, odd, odd, even, even and changes at 7-12, 12-23 and 31-40, hence 3.
    // Six numbers have five neighbouring pairs, so 5 is the most possible.
    EXPECT_EQ(m.interruzioni, 3);
    EXPECT_EQ(ContaPariDispari({2, 4, 6, 8, 10, 12}).interruzioni, 0);
    EXPECT_EQ(ContaPariDispari({1, 2, 3, 4, 5, 6}).interruzioni, 5);
}

TEST(ArchivioPersonale, MarksJoinedByOr) {
    std::vector<Estrazione> r;
    for (auto n : {std::array<int32_t, 6>{7, 12, 23, 31, 40, 48}, // 3 even, 3 changes
                   std::array<int32_t, 6>{2, 4, 6, 8, 10, 12},    // 6 even, 0 changes
                   std::array<int32_t, 6>{2, 4, 6, 8, 11, 13},    // 4 even, 1 change
                   std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}})     // 3 even, 5 changes
        r.push_back(*AnalizzaRiga(ComponiRiga(n, 0, 1, 1, 2000)));
    // The first index picks the measure (0 even numbers, 2 parity changes), the second the value
    // wanted. One condition met is enough: the second draw has 6 even numbers but is marked for
    // its 0 changes.
    CondizioniPari c{};
    c[0][3] = 1; // three even numbers
    c[2][0] = 1; // no parity change
    EXPECT_EQ(SegnaRighe(r, c), (std::vector<bool>{true, true, false, true}));
    c = {};
    c[0][2] = c[0][4] = 1;
    EXPECT_EQ(SegnaRighe(r, c), (std::vector<bool>{false, false, true, false}));
    c = {};
    c[2][6] = 1; // six changes are impossible
    EXPECT_EQ(SegnaRighe(r, c), (std::vector<bool>(4, false)));
}

// A returned value means refusal and carries the message. An accepted name becomes a file name
// under vosk, so slashes and dots are refused.
TEST(ArchivioPersonale, NamesOfTheProgramsOwnFilesAreRefused) {
    for (const char* nome : {"archivio", "archivio2", "", "   "})
        EXPECT_TRUE(RifiutaNomePersonale(nome)) << nome;
    EXPECT_EQ((*RifiutaNomePersonale("archivio"))[0],
              "Non e possibile salvare un sistema col nome ''archivio''");
    for (const char* nome : {"../x", "a/b", "x.cna"})
        EXPECT_TRUE(RifiutaNomePersonale(nome));
    EXPECT_FALSE(RifiutaNomePersonale("mie estrazioni 2"));
    EXPECT_EQ(NormalizzaNomePersonale("  ArchiVIO "), "archivio");
    EXPECT_FALSE(EliminabileArchivioPersonale("archivio"));
    EXPECT_FALSE(EliminabileArchivioPersonale("archivio2"));
}

TEST(ArchivioPersonale, SaveListLoadAndDelete) {
    test::CartellaArchivio c;
    const std::string con = "07-12-23-31-40-480127-11-195503";
    c.Scrivi("vosk/archivio.cna", test::Righe({test::RigaDiProva(1), con, test::RigaDiProva(3)}));
    c.Scrivi("vosk/archivio2.cna", "");
    c.Scrivi("vosk/Ricerca.txt", "");
    auto righe = CaricaArchivioPersonale(c.cartella, "archivio");
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 3u);
    // Flags go by position: draw 1 is left out, draws 2 and 3 are written.
    ASSERT_TRUE(SalvaArchivioPersonale(c.cartella, "mie", *righe, {false, true, true}));
    // The Superzahl is not carried over.
    EXPECT_EQ(c.Leggi("vosk/mie.cna"), test::Righe({con.substr(0, 29), test::RigaDiProva(3)}));
    EXPECT_EQ(ElencaArchiviPersonali(c.cartella), (std::vector<std::string>{"archivio", "mie"}));
    EXPECT_FALSE(SalvaArchivioPersonale(c.cartella, "archivio", *righe, {true, true, true}));
    EXPECT_FALSE(SalvaArchivioPersonale(c.cartella, "archivio2", *righe, {true, true, true}));
    EXPECT_EQ(c.Leggi("vosk/archivio2.cna"), "");
    EXPECT_FALSE(CaricaArchivioPersonale(c.cartella, "assente"));
    ASSERT_TRUE(EliminaArchivioPersonale(c.cartella, "mie"));
    EXPECT_FALSE(c.Esiste("vosk/mie.cna"));
    EXPECT_FALSE(EliminaArchivioPersonale(c.cartella, "archivio"));
    EXPECT_TRUE(c.Esiste("vosk/archivio.cna"));
}

} // namespace
} // namespace numelio
