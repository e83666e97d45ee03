/*
 * Checks the set file and the weight file by writing them, reading them back and comparing the
 * bytes with a stored fixture. DueInsiemi rebuilds in memory what the fixture due.txt holds, so
 * the writer and the reader are each tested against the same fixed bytes and not just against one
 * another. The refusal tests start from good text, damage one place and expect an error that names
 * it.
 */
#include "systems/FilePicchetto.h"

#include "support/CartellaTemporanea.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace numelio {
namespace {

// Binary mode keeps CR LF as stored on every platform, which the byte comparisons need. A file
// that cannot be opened gives an empty string.
std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

const fs::path Fixture = fs::path(NUMELIO_TEST_FIXTURES) / "systems/picchetto";

// The two sets of the fixture "due.txt".
ColonnePicchetto DueInsiemi() {
    ColonnePicchetto c;
    c.attivazione = 1;
    InsiemePicchetto a;
    a.numeri[3] = a.numeri[12] = a.numeri[45] = 1;
    a.intervalli[1][1] = 4000;
    a.intervalli[1][2] = 6000;
    a.intervalli[2][3] = 100;
    a.intervalli[2][4] = 200;
    a.livelli[2] = 3;
    InsiemePicchetto b;
    for (int x = 1; x <= 10; ++x)
        b.numeri[static_cast<size_t>(x)] = 1;
    b.intervalli[1][2] = 1975;
    b.tabella = 2;
    c.insiemi = {a, b};
    return c;
}

TEST(FilePicchetto, TwoSetsWriteTheirLinesByteForByte) {
    test::CartellaTemporanea d;
    const fs::path file = d / "picchetto/due.txt"; // the folder does not exist yet
    ASSERT_TRUE(ScriviColonnePicchetto(file, DueInsiemi(), 49));
    const std::string scritto = Leggi(file);
    EXPECT_EQ(scritto, Leggi(Fixture / "due.txt"));
    EXPECT_EQ(std::count(scritto.begin(), scritto.end(), '\n'), 151);

    const LetturaColonne letto = LeggiColonnePicchetto(Fixture / "due.txt", 49);
    // The columns are dereferenced below, so a failed read has to end the test here, with the
    // reader's own message.
    ASSERT_TRUE(letto.colonne) << letto.errore;
    ASSERT_EQ(letto.colonne->insiemi.size(), 2u);
    EXPECT_EQ(letto.colonne->attivazione, 1);
    EXPECT_EQ(letto.colonne->insiemi[0].intervalli, DueInsiemi().insiemi[0].intervalli);
    EXPECT_EQ(letto.colonne->insiemi[0].livelli[2], 3);
    EXPECT_EQ(letto.colonne->insiemi[1].numeri, DueInsiemi().insiemi[1].numeri);
    EXPECT_EQ(letto.colonne->insiemi[1].tabella, 2);
}

TEST(FilePicchetto, DamagedSetFilesAreRefusedWithTheirLine) {
    const std::string buono = Leggi(Fixture / "due.txt");
    // Returns the good text with line n, counted from 1, replaced up to its CR; the CR LF stays,
    // so later lines keep their numbers. The line must exist: a search that finds no line end
    // gives npos, and npos + 1 wraps to 0, back to the start of the text.
    auto riga = [&](int n, const std::string& nuova) {
        std::string t = buono;
        size_t inizio = 0;
        for (int i = 1; i < n; ++i)
            inizio = t.find('\n', inizio) + 1;
        const size_t fine = t.find('\r', inizio);
        return t.replace(inizio, fine - inizio, nuova);
    };
    const struct {
        std::string testo;
        const char* motivo;
    } casi[] = {
        {riga(1, " 51            1 "), "riga 1"},        // more than fifty sets
        {riga(1, " 2             2 "), "riga 1"},        // activation 2
        {riga(2, "-5 "), "riga 2"},                      // a negative range
        {riga(6, " 41 "), "riga 6"},                     // a level above 40
        {riga(60, " 2 "), "riga 60"},                    // a mark other than 0 or 1
        {riga(150, " 11 "), "riga 150"},                 // a table above 10
        {riga(30, " x "), "riga 30"},                    // not a number
        {buono.substr(0, buono.size() - 6), "finisce"},  // cut short
        {buono + " 0 \r\n", "dopo l'ultima colonna"},    // a value too many
    };
    test::CartellaTemporanea d;
    for (const auto& c : casi) {
        d.Scrivi("rotto.txt", c.testo);
        const LetturaColonne l = LeggiColonnePicchetto(d / "rotto.txt", 49);
        EXPECT_FALSE(l.colonne) << c.motivo;
        // The reason has to appear in the message, so a file refused for some other fault does not
        // pass the case.
        EXPECT_NE(l.errore.find(c.motivo), std::string::npos) << l.errore;
    }
    EXPECT_FALSE(LeggiColonnePicchetto(d / "assente.txt", 49).colonne);
}

TEST(FilePicchetto, WeightFile) {
    test::CartellaTemporanea d;
    Tabella2<int32_t, 11, 91> pesi{};
    // The file holds rows 1 to 10 with 50 values each, ten to a line: 10 * 50 / 10 = 50 lines.
    // Cells outside that area stay zero here, so the whole tables can be compared after the round
    // trip.
    pesi[1][1] = 813;
    pesi[1][50] = 7; // the fiftieth value passes through
    pesi[10][49] = 1250;
    const fs::path file = d / "picchetto/picchetto.txt";
    ASSERT_TRUE(ScriviPesiPicchetto(file, pesi));
    const std::string scritto = Leggi(file);
    EXPECT_EQ(std::count(scritto.begin(), scritto.end(), '\n'), 50);
    EXPECT_EQ(scritto.substr(0, 12), " 813  0  0  ");
    Tabella2<int32_t, 11, 91> letti{};
    const LetturaPesi l = CaricaPesiPicchetto(file, letti);
    EXPECT_TRUE(l.trovato);
    EXPECT_FALSE(l.errore);
    EXPECT_EQ(letti, pesi);

    // Missing: nothing read, nothing said.
    Tabella2<int32_t, 11, 91> nessuno{};
    nessuno[3][3] = 4;
    const LetturaPesi m = CaricaPesiPicchetto(d / "nessuno.txt", nessuno);
    EXPECT_FALSE(m.trovato);
    EXPECT_EQ(nessuno[3][3], 4);

    // Ending early at a line's end fills what it holds.
    d.Scrivi("corto.txt", " 1  2  3  4  5  6  7  8  9  10 \r\n");
    Tabella2<int32_t, 11, 91> corti{};
    // The short file ends within row 1, so this mark in row 2 shows that values not reached by the
    // reader keep what they held.
    corti[2][1] = 99;
    EXPECT_FALSE(CaricaPesiPicchetto(d / "corto.txt", corti).errore);
    EXPECT_EQ(corti[1][10], 10);
    EXPECT_EQ(corti[2][1], 99);

    // Damaged: the line is named and nothing changes.
    for (const std::string& rotto :
         {std::string(" 1  2  3 -4  5  6  7  8  9  10 \r\n"), std::string(" 1  2  3  4 \r\n"),
          std::string(" 1  2  3  4  5  6  7  8  9  10 \r\n 1,5 \r\n")}) {
        d.Scrivi("rotto.txt", rotto);
        Tabella2<int32_t, 11, 91> prima{};
        // Each damaged text begins with a 1 for this cell. If values were stored while reading, 42
        // would become 1; in the third text the fault comes after a complete good line, and even
        // that line must not be applied.
        prima[1][1] = 42;
        const LetturaPesi r = CaricaPesiPicchetto(d / "rotto.txt", prima);
        ASSERT_TRUE(r.errore) << rotto;
        // rfind with position 0 can match at the start alone, so this is a prefix test.
        EXPECT_EQ(r.errore->rfind("riga ", 0), 0u) << *r.errore;
        EXPECT_EQ(prima[1][1], 42);
    }
}

} // namespace
} // namespace numelio
