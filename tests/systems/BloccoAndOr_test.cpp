/*
 * Checks the text block that holds the twenty filter boards, both in memory and as a file of its
 * own. SalvaQuadri writes the boards into a ScrittoreTesto, whose bytes pass through LettoreTesto
 * and LettoreControllato into CaricaQuadri, which fills a second set of boards to compare with the
 * first. Damaged copies of the written text must raise ErroreLettura, while the file functions
 * report failure as false and leave the boards as they were. The damage is aimed by line index or
 * text position, so those tests depend on the exact layout of the block.
 */
#include "common/StatoProgramma.h"
#include "support/CartellaTemporanea.h"
#include "systems/BloccoAndOr.h"
#include "systems/LettoreControllato.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace numelio {
namespace {

// Counts CR LF pairs, resuming two bytes after each one found. Text after the last pair is not
// counted, so a block that did not close its last line would come out one short.
int64_t Righe(const std::string& byte) {
    int64_t n = 0;
    for (size_t p = byte.find("\r\n"); p != std::string::npos; p = byte.find("\r\n", p + 2))
        ++n;
    return n;
}

// Gives boards 1 to 20 a single zero element and leaves index 0 as constructed.
std::unique_ptr<TabelleQuadri> Vuote() {
    auto q = std::make_unique<TabelleQuadri>();
    for (int k = 1; k <= 20; ++k)
        q->QuadriFiltro[k].assign(1, 0);
    return q;
}

// Count and array must agree. The last index in use is that of number 49 in the last column, hence
// the + 1; assign also wipes earlier marks, so numbers are marked after this call.
void Colonne(TabelleQuadri& q, int k, int colonne) {
    q.ColonneQuadro[k] = colonne;
    q.QuadriFiltro[k].assign(IndiceQuadro(colonne, 49, 49) + 1, 0);
}

TEST(BloccoAndOr, TwentyEmptyBoardsAre42Lines) {
    auto q = Vuote();
    ScrittoreTesto w;
    ASSERT_TRUE(SalvaQuadri(w, *q, 49));
    // Two lines cover all boards together, then each board has one line of five values (logic and
    // four limits) and one line with its column count: 2 + 20 + 20 = 42.
    EXPECT_EQ(Righe(w.Byte()), 42);
    auto letto = Vuote();
    letto->QuadriFiltro[4].assign(7, 1); // a count of 0 leaves the board's array alone
    LettoreTesto l(w.Byte());
    LettoreControllato f(l);
    CaricaQuadri(f, *letto, 49);
    EXPECT_EQ(letto->ColonneQuadro, (std::array<int32_t, 21>{}));
    EXPECT_EQ(letto->QuadriFiltro[4], std::vector<uint8_t>(7, 1));
    EXPECT_TRUE(f.FineFile());
}

TEST(BloccoAndOr, FilterColumnsEmptyAndFullRoundTrip) {
    auto q = Vuote();
    // Column 1 stays without numbers and column 2 gets all 49, the two extremes of a filter
    // column.
    Colonne(*q, 2, 2);
    for (int n = 1; n <= 49; ++n)
        q->QuadriFiltro[2][IndiceQuadro(2, n, 49)] = 1;
    q->PresenzeQuadro[2][2] = {1, 0, 1, 0, 1, 0, 1};
    q->QuadroAttivo[2] = 1;
    q->QuadriOrAmmessi[0] = 1;
    q->LogicaQuadro[2] = 1;
    q->IndovinateMin[2] = 1;
    q->IndovinateMax[2] = 2;
    q->PuntiTraMin[2] = 3;
    // 300 does not fit in a byte, so the round trip would fail if a points limit were narrowed to
    // 8 bits.
    q->PuntiTraMax[2] = 300;
    ScrittoreTesto w;
    ASSERT_TRUE(SalvaQuadri(w, *q, 49));
    // Each filter column adds two lines, its numbers and its seven presence values: 42 + 2 * 2 =
    // 46.
    EXPECT_EQ(Righe(w.Byte()), 46);
    // The text reads as count 2, then column 1 as a lone 0 and its seven zeros, then the start of
    // column 2. The 0 closes a list of numbers, so an empty column is written as the 0 alone.
    EXPECT_NE(w.Byte().find("\r\n 2 \r\n 0 \r\n 0  0  0  0  0  0  0 \r\n 1  2  3 "),
              std::string::npos);
    EXPECT_NE(w.Byte().find(" 48  49  0 \r\n 1  0  1  0  1  0  1 \r\n"), std::string::npos);

    auto letto = Vuote();
    LettoreTesto l(w.Byte() + " 77 ");
    LettoreControllato f(l);
    CaricaQuadri(f, *letto, 49);
    EXPECT_EQ(letto->QuadriFiltro[2], q->QuadriFiltro[2]);
    EXPECT_EQ(letto->PresenzeQuadro[2][2], q->PresenzeQuadro[2][2]);
    EXPECT_EQ(letto->PuntiTraMin[2], 3);
    EXPECT_EQ(letto->PuntiTraMax[2], 300);
    EXPECT_EQ(f.Intero(0, 100, "dopo"), 77); // the next value belongs to the caller
}

TEST(BloccoAndOr, AThousandFilterColumnsAtMost) {
    auto q = Vuote();
    Colonne(*q, 20, 1000);
    ScrittoreTesto w;
    EXPECT_TRUE(SalvaQuadri(w, *q, 49));
    EXPECT_EQ(Righe(w.Byte()), 42 + 2000);
    // One column over the limit makes the writer refuse before it puts out a byte, so w2 holds no
    // half-written block.
    Colonne(*q, 20, 1001);
    ScrittoreTesto w2;
    EXPECT_FALSE(SalvaQuadri(w2, *q, 49));
    EXPECT_TRUE(w2.Byte().empty());
}

TEST(BloccoAndOr, DamagedBlocksAreRefused) {
    auto q = Vuote();
    Colonne(*q, 1, 1);
    ScrittoreTesto w;
    ASSERT_TRUE(SalvaQuadri(w, *q, 49));
    const std::string buono = w.Byte();
    // Board 1's count followed by the lone 0 of its empty column. The match starts at the CR LF
    // that ends the line before, so the cut text lacks that line end and the first two cases
    // supply it again.
    const size_t conteggio = buono.find("\r\n 1 \r\n 0 \r\n");
    ASSERT_NE(conteggio, std::string::npos);
    const std::string casi[] = {
        buono.substr(0, conteggio) + "\r\n 1001 \r\n",         // count above 1,000
        buono.substr(0, conteggio) + "\r\n 1 \r\n 50  0 \r\n", // number above 49
        buono.substr(0, buono.size() - 20),                    // ends inside the block
        " 256 " + buono.substr(3),                             // byte above 255
    };
    for (const std::string& c : casi) {
        auto letto = Vuote();
        LettoreTesto l(c);
        LettoreControllato f(l);
        // Streams only the first 40 characters of the damaged text, enough to tell which case
        // failed.
        EXPECT_THROW(CaricaQuadri(f, *letto, 49), ErroreLettura) << c.substr(0, 40);
    }
}

// Each field against its meaning: the values fit their type, not what they stand for.
TEST(BloccoAndOr, FieldsOutsideTheirMeaningAreRefusedByNameAndLine) {
    auto q = Vuote();
    Colonne(*q, 1, 1);
    ScrittoreTesto w;
    ASSERT_TRUE(SalvaQuadri(w, *q, 49));
    std::vector<std::string> righe;
    const std::string buono = w.Byte();
    // Splits the block into lines without their CR LF; the pairs are put back when a case is
    // joined again.
    for (size_t a = 0, b; (b = buono.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(buono.substr(a, b - a));
    // riga is an index from 0, while the message counts lines from 1: index 24 must be reported as
    // riga 25.
    struct Caso {
        size_t riga;
        std::string testo;
        const char* atteso;
    } casi[] = {
        {0, " 7" + righe[0].substr(2), "riga 1, quadro attivo"},
        {1, " 2" + righe[1].substr(2), "riga 2, quadri OR ammessi"},
        {2, " 200  0  0  0  0 ", "riga 3, logica del quadro"},
        {3, " 1  5  3  0  0 ", "riga 4, colonne indovinate: il minimo 5 supera il massimo 3"},
        {3, " 0  0  0  9  2 ", "riga 4, punti: il minimo 9 supera il massimo 2"},
        {3, " 0 -1  0  0  0 ", "riga 4, colonne indovinate"},
        {24, " 1  0  2  0  0  0  0 ", "riga 25, presenze"},
    };
    for (const auto& c : casi) {
        // A fresh copy for each case, so that one replaced line is the only damage in the text.
        auto linee = righe;
        linee[c.riga] = c.testo;
        std::string t;
        for (const auto& l : linee) t += l + "\r\n";
        auto letto = Vuote();
        LettoreTesto l(t);
        LettoreControllato f(l);
        try {
            CaricaQuadri(f, *letto, 49);
            ADD_FAILURE() << c.testo;
        } catch (const ErroreLettura& e) {
            // rfind with position 0 matches only at the start, so atteso is a required prefix and
            // the message may go on after it.
            EXPECT_EQ(std::string(e.what()).rfind(c.atteso, 0), 0u) << e.what();
        }
    }
    // A maximum of 0 is no maximum; board 1's filter column without numbers stays sound.
    ASSERT_EQ(righe[23], " 0 ");
    auto linee = righe;
    linee[3] = " 1  5  0  9  0 ";
    std::string t;
    for (const auto& l : linee) t += l + "\r\n";
    auto letto = Vuote();
    LettoreTesto l(t);
    LettoreControllato f(l);
    EXPECT_NO_THROW(CaricaQuadri(f, *letto, 49));
}

TEST(BloccoAndOr, OwnFileRoundTripAndADamagedFileLeavesTheBoards) {
    test::CartellaTemporanea temp;
    auto s = std::make_unique<StatoProgramma>();
    s->ColonneQuadro[5] = 1;
    s->QuadriFiltro[5].assign(IndiceQuadro(1, 49, 49) + 1, 0);
    s->QuadriFiltro[5][IndiceQuadro(1, 7, 49)] = 1;
    s->QuadroAttivo[5] = 1;
    ASSERT_TRUE(SalvaFileQuadri(temp / "AndOr.txt", *s));

    auto letto = std::make_unique<StatoProgramma>();
    ASSERT_TRUE(CaricaFileQuadri(temp / "AndOr.txt", *letto));
    EXPECT_EQ(letto->QuadriFiltro[5], s->QuadriFiltro[5]);
    EXPECT_EQ(letto->QuadroAttivo[5], 1);

    // The first 200 bytes hold the whole line of active boards but not the whole block, so reading
    // fails after some values have already been read.
    temp.Scrivi("AndOr.txt", temp.Leggi("AndOr.txt").substr(0, 200));
    // The cut file still says 1 for board 5. The 0 set here survives only if values read before
    // the break are not stored in the state.
    letto->QuadroAttivo[5] = 0;
    EXPECT_FALSE(CaricaFileQuadri(temp / "AndOr.txt", *letto));
    EXPECT_EQ(letto->QuadroAttivo[5], 0);
    EXPECT_EQ(letto->ColonneQuadro[5], 1);
    EXPECT_FALSE(CaricaFileQuadri(temp / "manca.txt", *letto));
}

// The block alone as the board window keeps it, written by hand in the old layout
// (tests/fixtures/systems): read into the boards and written back byte for byte.
TEST(BloccoAndOr, HandWrittenBoardFileReadsAndWritesBackByteForByte) {
    test::CartellaTemporanea temp;
    const std::filesystem::path originale = NUMELIO_TEST_FIXTURES "/systems/AndOr.txt";
    auto s = std::make_unique<StatoProgramma>();
    ASSERT_TRUE(CaricaFileQuadri(originale, *s));
    EXPECT_EQ(s->QuadroAttivo[1], 1);
    EXPECT_EQ(s->QuadroAttivo[2], 0);
    EXPECT_EQ(s->QuadriOrAmmessi[2], 1);
    EXPECT_EQ(s->LogicaQuadro[19], 1);
    EXPECT_EQ(s->IndovinateMax[5], 4);
    EXPECT_EQ(s->ColonneQuadro[1], 2);
    EXPECT_EQ(s->ColonneQuadro[20], 0);
    // 17 is marked and its neighbour 18 is not, so an index off by one would show.
    EXPECT_EQ(s->QuadriFiltro[1][IndiceQuadro(2, 17, 49)], 1);
    EXPECT_EQ(s->QuadriFiltro[1][IndiceQuadro(2, 18, 49)], 0);
    EXPECT_EQ(s->PresenzeQuadro[3][1][2], 1);

    ASSERT_TRUE(SalvaFileQuadri(temp / "AndOr.txt", *s));
    // Binary mode keeps the CR LF pairs as they are on disk; a text read could change them on
    // Windows and spoil the comparison.
    std::ifstream f(originale, std::ios::binary);
    std::ostringstream byte;
    byte << f.rdbuf();
    EXPECT_TRUE(temp.Leggi("AndOr.txt") == byte.str());
}

} // namespace
} // namespace numelio
