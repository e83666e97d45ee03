// The outputs of the six statistics tables: the text file line by line, the workbook's ranges
// and the printed listing page by page, each from the grid's texts in the order shown.

#include "common/Codifica.h"
#include "print/EasyPrint.h"
#include "statistics/ProfiliStatistiche.h"
#include "support/BancoAnteprima.h"
#include "support/CartellaTemporanea.h"
#include "support/LettoreZip.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace numelio {
namespace {

using T = StatisticaNumeri;

// The count stands first and the character second. Swapped, both arguments would still convert
// silently, and a call for 47 blanks would give 32 characters of code 47.
std::string Blanchi(size_t n) {
    return std::string(n, ' ');
}

// A text in a field: padded with blanks, or cut.
std::string In(std::string t, size_t w) {
    // One resize does both jobs: In("R0", 8) gives R0 and six blanks, In("123456789", 8) gives
    // 12345678. The width counts bytes, so callers that need a degree sign pass it as the single
    // byte \xB0; its UTF-8 form would take two places of the field.
    t.resize(w, ' ');
    return t;
}

// The line of the first row of Griglia: "R0" and " c" in the fields of the written columns.
std::string PrimaRiga(const std::vector<std::pair<int, size_t>>& campi) {
    // Each pair is a grid column and the width of its field. The order of the pairs is the order
    // on the line, and a column without a pair is absent from it, as column 1 is for the delays.
    std::string r;
    for (const auto& [colonna, larghezza] : campi)
        r += In(colonna == 0 ? "R0" : " " + std::to_string(colonna), larghezza);
    return r;
}

// The expected line takes its version from the same macro as the build, so the tests hold for
// whatever value it has. It is both the first line of the text file and a text of the listing's
// first page.
const std::string Versione =
    std::string("ZUV-Pavilorn   Numelio   Versione: ") + NUMELIO_VERSIONE_PROGETTO;

// A grid as a window holds it: its headings and rows whose cells are labelled by place.
TabellaTesti Griglia(T tipo, int righe) {
    TabellaTesti t;
    // The profiles pick their cells by column index, so the grid needs the width of the real
    // table: eight columns for the delays, five for the cycles, six for the others.
    const int colonne = tipo == T::Ritardi ? 8 : tipo == T::Cicli ? 5 : 6;
    for (int c = 0; c < colonne; ++c)
        t.intestazioni.push_back("H" + std::to_string(c));
    // The delay table gets real headings in place of H0 to H7, because their degree signs show
    // whether a field is measured in characters or in bytes. The second heading is empty, and its
    // column appears in none of the outputs.
    if (tipo == T::Ritardi) t.intestazioni = {"Rit.", "", "1°", "2°", "3°", "4°", "5°", "6°"};
    for (int r = 0; r < righe; ++r) {
        // Only column 0 tells rows apart; the other cells repeat their column index in every row.
        // A cell in the wrong field therefore shows at once, and a label such as R1175 still fits
        // the six characters a listing field has.
        std::vector<std::string> riga;
        for (int c = 0; c < colonne; ++c)
            riga.push_back(c == 0 ? "R" + std::to_string(r) : " " + std::to_string(c));
        t.righe.push_back(riga);
    }
    return t;
}

// Checks the lines before they are joined into a file, for each table and for the choices that
// change a title. The grids have three rows, enough to tell the title lines, the headings and the
// data apart.
TEST(ProfiliStatistiche, TextFileOfEachWindow) {
    SceltaStatistica freddi8;
    freddi8.freddi = true;
    freddi8.lunghezzaCiclo = 8;
    SceltaStatistica jolly;
    jolly.superzahl = true;
    SceltaStatistica sette;
    sette.numeroScelto = 7;
    struct Caso {
        T tipo;
        SceltaStatistica scelta;
        std::vector<std::string> titoli; // the lines between the empty line and the headings
        size_t lunghezza, lunghezzaIntestazioni;
        std::string primaRiga; // the first data row's line, for R0 and " 1" to " 7"
    };
    // A row's length is the sum of its fields: 8 + 6 x 10 = 68 for the delays, 10 + 20 + 25 + 20 +
    // 21 = 96 for the cycles, 12 + 5 x 17 = 97 and 6 x 15 = 90 for the rest. The delay headings
    // have 69 characters since they start with one more blank. An empty choice must give the same
    // cycle length of 8 as the one set by hand.
    const Caso casi[] = {
        {T::Ritardi,
         {},
         {Blanchi(47) + "Statistiche sui Ritardi", ""},
         68,
         69,
         PrimaRiga({{0, 8}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}})},
        {T::Cicli,
         freddi8,
         {Blanchi(47) + "Statistiche sui numeri fredi, con Ciclo =  8", ""},
         96,
         96,
         PrimaRiga({{0, 10}, {1, 20}, {2, 25}, {3, 20}, {4, 21}})},
        {T::Cicli,
         {},
         {Blanchi(47) + "Statistiche sui numeri Caldi, con Ciclo =  8", ""},
         96,
         96,
         PrimaRiga({{0, 10}, {1, 20}, {2, 25}, {3, 20}, {4, 21}})},
        {T::Frequenze,
         {},
         {Blanchi(47) + "Statistiche sui 90 Numeri", ""},
         97,
         97,
         PrimaRiga({{0, 12}, {1, 17}, {2, 17}, {3, 17}, {4, 17}, {5, 17}})},
        {T::Bonus,
         {},
         {Blanchi(33) + "Statistiche sul Numero SuperStar"},
         90,
         90,
         PrimaRiga({{0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}})},
        {T::Bonus,
         jolly,
         {Blanchi(33) + "Statistiche sul Numero Jolly"},
         90,
         90,
         PrimaRiga({{0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}})},
        {T::Ambi,
         {},
         {Blanchi(47) + "Statistiche sugli Ambi", ""},
         97,
         97,
         PrimaRiga({{0, 12}, {1, 17}, {2, 17}, {3, 17}, {4, 17}, {5, 17}})},
        {T::Terni,
         sette,
         {Blanchi(47) + "Statistiche sui Terni", Blanchi(51) + "Del Segno?  7"},
         90,
         90,
         PrimaRiga({{0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}})},
    };
    for (const Caso& c : casi) {
        const auto righe =
            RigheEsportazione(Griglia(c.tipo, 3), ProfiloTestoStatistica(c.tipo, c.scelta));
        // Index of the heading line: the version line and an empty line come first, then the
        // titles. With two title lines it is 4, with the single one of the Bonus table it is 3.
        const size_t testa = 2 + c.titoli.size();
        // The total is the lines above, the headings and three rows, so 8 for the delays. This has
        // to be an ASSERT, because the checks below index into the lines; a failure ends the whole
        // test, not just this case.
        ASSERT_EQ(righe.size(), testa + 1 + 3) << c.titoli[0];
        EXPECT_EQ(righe[0], Versione);
        EXPECT_EQ(righe[1], "");
        EXPECT_EQ(
            std::vector<std::string>(righe.begin() + 2, righe.begin() + static_cast<long>(testa)),
            c.titoli);
        // Headings are measured with Caratteri because a degree sign may take more than one byte.
        // The rows hold plain ASCII, where size() gives the same number.
        EXPECT_EQ(Caratteri(righe[testa]), c.lunghezzaIntestazioni) << c.titoli[0];
        for (size_t r = testa + 1; r < righe.size(); ++r)
            EXPECT_EQ(righe[r].size(), c.lunghezza) << c.titoli[0];
        EXPECT_EQ(righe[testa + 1], c.primaRiga) << c.titoli[0];
    }
}

// Compares the finished file byte by byte, which covers what the check by lines can't: the CR LF
// after each line, the last one included, and the degree sign as the one byte \xB0.
TEST(ProfiliStatistiche, TextFileOfTheDelayTable) {
    TabellaTesti t = Griglia(T::Ritardi, 2);
    // Nine characters in a field of eight: the last is dropped and the next field follows with no
    // blank between, giving 12345678 and then " 2". Without the cut, the rest of the row would
    // move by one place.
    t.righe[0][0] = "123456789"; // longer than its field
    // An empty cell must still fill its field with ten blanks, or the values of columns 6 and 7
    // would slide under the wrong headings.
    t.righe[1][5] = "";          // an empty cell
    const std::string byte = TestoEsportato(t, ProfiloTestoStatistica(T::Ritardi, {}));
    // The blank in front belongs to the heading line alone, so headings stand one place to the
    // right of their values.
    const std::string intestazioni = " " + In("Rit.", 8) + In("1\xB0", 10) + In("2\xB0", 10) +
                                     In("3\xB0", 10) + In("4\xB0", 10) + In("5\xB0", 10) +
                                     In("6\xB0", 10);
    const std::string atteso =
        Versione + "\r\n\r\n" + Blanchi(47) + "Statistiche sui Ritardi\r\n\r\n" + intestazioni +
        "\r\n" + "12345678" + In(" 2", 10) + In(" 3", 10) + In(" 4", 10) + In(" 5", 10) +
        In(" 6", 10) + In(" 7", 10) + "\r\n" + In("R1", 8) + In(" 2", 10) + In(" 3", 10) +
        In(" 4", 10) + Blanchi(10) + In(" 6", 10) + In(" 7", 10) + "\r\n";
    EXPECT_EQ(byte, atteso);
    // A grid of its headings alone.
    EXPECT_EQ(TestoEsportato(Griglia(T::Ritardi, 0), ProfiloTestoStatistica(T::Ritardi, {})),
              Versione + "\r\n\r\n" + Blanchi(47) + "Statistiche sui Ritardi\r\n\r\n" +
                  intestazioni + "\r\n");
}

// ---- the workbook ----

struct Foglio {
    // The sheet's markup, unzipped. Texts are not in it: a text cell holds an index into the
    // shared strings, so the tests look at which cells exist and how they are marked, not at their
    // words.
    std::string xml;
    explicit Foglio(const std::string& zip)
        : xml(test::MembriZip(zip).at("xl/worksheets/sheet1.xml")) {}
    // The cell's tag, empty when the sheet has none.
    std::string Cella(const std::string& ref) const {
        // The quote that follows the reference in the pattern ends it, so a search for A1 does not
        // stop at A1129.
        std::smatch m;
        if (std::regex_search(xml, m, std::regex("<c r=\"" + ref + "\"[^>]*(/>|>.*?</c>)")))
            return m[0];
        return {};
    }
    bool Riga(int r, const std::string& attributi) const {
        // The attribute text becomes part of the regular expression. Since [^>]* can't pass the
        // end of the tag, a match lies in the opening tag of that very row and not in one of its
        // cells.
        return std::regex_search(
            xml, std::regex("<row r=\"" + std::to_string(r) + "\"[^>]*" + attributi));
    }
};

// Each call in a test writes to the same file name. The Foglio returned keeps its own copy of the
// sheet, so an earlier one stays valid after the next call.
Foglio Scrivi(const test::CartellaTemporanea& tmp, T tipo, int righe) {
    const Esito e = ScriviEsportazioneExcel(tmp / "stat.xlsx", Griglia(tipo, righe),
                                            ProfiloFoglioStatistica(tipo));
    EXPECT_TRUE(e) << e.messaggio;
    return Foglio(tmp.Leggi("stat.xlsx"));
}

TEST(ProfiliStatistiche, WorkbookRanges) {
    test::CartellaTemporanea tmp;
    // The triples: 1,128 rows in rows 2 to 1129, row 1130 formatted and empty.
    const Foglio terni = Scrivi(tmp, T::Terni, 1128);
    // The headings take row 1, so 1128 grid rows end in row 1129. The type "s" marks a shared
    // string: the values are written as text.
    EXPECT_NE(terni.Cella("A1129").find("t=\"s\""), std::string::npos);
    const std::string vuota = terni.Cella("A1130");
    // An empty result would mean the cell is missing, and then the check for no value below would
    // pass for the wrong reason.
    ASSERT_FALSE(vuota.empty());
    EXPECT_EQ(vuota.find("<v>"), std::string::npos);
    // A style index without a value is what makes the cell formatted and yet empty.
    EXPECT_NE(vuota.find(" s=\""), std::string::npos);
    EXPECT_TRUE(terni.Riga(1130, "ht=\"12\""));
    EXPECT_TRUE(terni.Cella("A1131").empty());
    EXPECT_TRUE(terni.Cella("G2").empty());

    // The delays: grid columns 0 and 2 to 7 in A to G, as many rows as the grid, 8 wide.
    const Foglio ritardi = Scrivi(tmp, T::Ritardi, 17);
    // 17 rows end in row 18. The grid has eight columns but seven are written, so G is the last
    // one and H must not exist even in the heading row.
    EXPECT_FALSE(ritardi.Cella("G18").empty());
    EXPECT_TRUE(ritardi.Cella("A19").empty());
    EXPECT_TRUE(ritardi.Cella("H1").empty());
    EXPECT_NE(ritardi.xml.find("<col min=\"2\" max=\"7\" width=\"8.7109375\""), std::string::npos);

    // The cycles: five columns 22 wide, 49 rows whatever the grid holds.
    const Foglio cicli = Scrivi(tmp, T::Cicli, 49);
    EXPECT_FALSE(cicli.Cella("E50").empty());
    EXPECT_TRUE(cicli.Cella("F2").empty());
    EXPECT_TRUE(cicli.Cella("A51").empty());
    EXPECT_NE(cicli.xml.find("<col min=\"2\" max=\"5\" width=\"22.7109375\""), std::string::npos);

    // All pairs: rows 2 to 1177.
    const Foglio ambi = Scrivi(tmp, T::Ambi, 1176);
    // 1176 is 49 x 48 / 2, the pairs that 49 numbers can form; with the heading row the last one
    // is row 1177.
    EXPECT_FALSE(ambi.Cella("F1177").empty());
    EXPECT_TRUE(ambi.Cella("A1178").empty());
    // A grid of its headings alone gives the headings only.
    const Foglio vuoto = Scrivi(tmp, T::Ambi, 0);
    EXPECT_FALSE(vuoto.Cella("F1").empty());
    EXPECT_TRUE(vuoto.Cella("A2").empty());
}

// ---- the listing ----

using Banco = test::BancoAnteprima;

// The row lines of a page: those that hold a row's label.
std::vector<test::TestoStampato> Righe(const test::PaginaStampata& p) {
    // A row is known by an R followed by a digit. Headings such as Ritardo or Rit.Max have a
    // letter after the R and are left out, so the result holds data rows only, in print order.
    std::vector<test::TestoStampato> r;
    for (const auto& t : p.testi)
        if (std::regex_search(t.testo, std::regex("R\\d"))) r.push_back(t);
    return r;
}

std::vector<test::PaginaStampata> Stampa(T tipo, int righe, const SceltaStatistica& s = {}) {
    // The bench stands in for printer and preview: the listing is printed through b.ep, and the
    // settings and pages are then read from b. The pages are returned by value, as b ends with the
    // function.
    Banco b;
    StampaListato(b.ep, Griglia(tipo, righe), ProfiloStampaStatistica(tipo, s));
    EXPECT_EQ(b.stampante.carta, 9);
    EXPECT_EQ(b.stampante.orientamento, 1);
    EXPECT_EQ(b.stampante.qualita, -4);
    EXPECT_EQ(b.stampante.colore, 1);
    return b.finestra.pagine;
}

TEST(ProfiliStatistiche, PagesOfTheListings) {
    struct Caso {
        T tipo;
        int righe;
        std::vector<size_t> pagine;
        size_t lunghezza; // of a row's line
    };
    // The rows per page add up to the rows of the grid: 90 + 91 + 91 + 28 = 300 for the delays, 13
    // x 90 + 6 = 1176 for the pairs, 12 x 90 + 48 = 1128 for the triples. The delays gain a row on
    // later pages, which carry no headings.
    const Caso casi[] = {
        {T::Ritardi, 300, {90, 91, 91, 28}, 104},
        {T::Ambi, 1176, {90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 6}, 105},
        {T::Terni, 1128, {90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 48}, 114},
        {T::Ambi, 48, {48}, 105},
        {T::Frequenze, 49, {49}, 105},
        {T::Bonus, 49, {49}, 105},
        // The cycles print their 49 rows whatever the grid holds.
        {T::Cicli, 60, {49}, 104},
    };
    for (const Caso& c : casi) {
        const auto pagine = Stampa(c.tipo, c.righe);
        // Must stop the test on a mismatch, since the loop uses the page number as an index into
        // both lists.
        ASSERT_EQ(pagine.size(), c.pagine.size()) << c.righe;
        for (size_t p = 0; p < pagine.size(); ++p) {
            const auto r = Righe(pagine[p]);
            EXPECT_EQ(r.size(), c.pagine[p]) << c.righe << " page " << p;
            for (const auto& t : r)
                EXPECT_EQ(t.testo.size(), c.lunghezza) << c.righe;
        }
        EXPECT_EQ(pagine[0].testi.front().font.nome, "Courier New");
        EXPECT_EQ(pagine[0].testi.front().font.peso, 700);
        // Font heights are in millimetres: 16 points are 16 x 25.4 / 72 = 5.64 mm for the title,
        // and the 9 points of the rows are 3.175 mm.
        EXPECT_NEAR(pagine[0].testi.front().font.altezzaMm, 16 * 25.4 / 72, 1e-4);
        EXPECT_NEAR(Righe(pagine[0]).front().font.altezzaMm, 9 * 25.4 / 72, 1e-4);
    }
}

TEST(ProfiliStatistiche, DelayListing) {
    const auto pagine = Stampa(T::Ritardi, 300);
    ASSERT_EQ(pagine.size(), 4u);
    // The texts stand in the order they were printed, not from top to bottom: the title at Y 11
    // comes before the version line at Y 6. The indexes below depend on that order.
    const auto& prima = pagine[0].testi;
    ASSERT_GE(prima.size(), 4u);
    EXPECT_EQ(prima[0].testo, "Statistiche sui Ritardi");
    EXPECT_NEAR(prima[0].x, 60, 1e-4);
    EXPECT_NEAR(prima[0].y, 11, 1e-4);
    EXPECT_EQ(prima[1].testo, Versione);
    EXPECT_NEAR(prima[1].x, 30, 1e-4);
    EXPECT_NEAR(prima[1].y, 6, 1e-4);
    EXPECT_EQ(prima[2].testo, "   " + std::string(101, '-'));
    EXPECT_NEAR(prima[3].y, 20, 1e-4);
    const std::string& titoli = prima[3].testo;
    EXPECT_EQ(Caratteri(titoli), 101u);
    // The offsets below count characters. In UTF-8 each degree sign adds a byte and would shift
    // all later words, so the line is first brought to one byte per character.
    const std::string titoli1252 = AWindows1252(titoli);
    const std::pair<const char*, size_t> parole[] = {{"| Val", 0},  {"1\xB0", 17}, {"2\xB0", 32},
                                                     {"3\xB0", 47}, {"4\xB0", 62}, {"5\xB0", 77},
                                                     {"6\xB0", 92}, {"|", 100}};
    // Compares only the word at its place, so a failure names the word that moved. An offset past
    // the end of the line makes compare throw, which also fails the test.
    for (const auto& [parola, dove] : parole)
        EXPECT_EQ(titoli1252.compare(dove, std::string(parola).size(), parola), 0) << parola;
    EXPECT_NEAR(Righe(pagine[0]).front().y, 23.8, 1e-3);
    // Fields are six characters wide with gaps of nine, hence the step of 15 between the headings
    // above. After R0 comes " 2": grid column 1 is not printed.
    EXPECT_EQ(Righe(pagine[0]).front().testo,
              "   | " + In("R0", 6) + Blanchi(8) + In(" 2", 6) + Blanchi(9) + In(" 3", 6) +
                  Blanchi(9) + In(" 4", 6) + Blanchi(9) + In(" 5", 6) + Blanchi(9) + In(" 6", 6) +
                  Blanchi(9) + In(" 7", 6) + "   |");
    // Later pages have rows only, from Y 13.8; the closing rule follows the last row.
    EXPECT_EQ(pagine[1].testi.size(), 91u);
    EXPECT_NEAR(Righe(pagine[1]).front().y, 13.8, 1e-3);
    const auto& ultima = pagine[3].testi;
    EXPECT_EQ(ultima.back().testo, "   " + std::string(101, '-'));
    EXPECT_NEAR(ultima.back().y, Righe(pagine[3]).back().y + 2.8, 1e-3);
}

TEST(ProfiliStatistiche, PairAndTripleListings) {
    SceltaStatistica sette;
    sette.numeroScelto = 7;
    const auto ambi = Stampa(T::Ambi, 1176);
    EXPECT_EQ(ambi[0].testi[0].testo, "Statistiche sugli Ambi");
    // With no number chosen the line says Tutti. This extra line puts the headings at index 4 and
    // Y 23, where the delays have them at index 3 and Y 20.
    EXPECT_EQ(ambi[0].testi[1].testo, "Analisi sul numero Tutti");
    EXPECT_NEAR(ambi[0].testi[1].x, 54, 1e-4);
    EXPECT_NEAR(ambi[0].testi[1].y, 15, 1e-4);
    const std::string titoliAmbi = ambi[0].testi[4].testo;
    EXPECT_NEAR(ambi[0].testi[4].y, 23, 1e-4);
    const std::pair<const char*, size_t> paroleAmbi[] = {
        {"|", 0},        {"Val", 3},      {"Usciti", 12}, {"Frequenza", 31},
        {"Ritardo", 53}, {"Rit.Max", 74}, {"Ciclo", 94},  {"|", 101}};
    for (const auto& [parola, dove] : paroleAmbi)
        EXPECT_EQ(titoliAmbi.compare(dove, std::string(parola).size(), parola), 0) << parola;
    EXPECT_NEAR(Righe(ambi[0]).front().y, 26.8, 1e-3);
    EXPECT_EQ(Righe(ambi[0]).front().testo, "   |  " + In("R0", 6) + Blanchi(4) + In(" 1", 6) +
                                                Blanchi(12) + In(" 2", 6) + Blanchi(15) +
                                                In(" 3", 6) + Blanchi(15) + In(" 4", 6) +
                                                Blanchi(15) + In(" 5", 6) + " |");
    // One text serves two places: the headings of the later pages of the pairs and those of the
    // triples from their first page on.
    const std::string continuazione =
        "        Val           Usciti             Frequenza          Ritardo           Rit.Max   "
        "       Ciclo";
    // Starts at 1 because the first page has the framed headings checked above.
    for (size_t p = 1; p < ambi.size(); ++p) {
        EXPECT_EQ(ambi[p].testi[0].testo, Blanchi(5) + std::string(93, '-'));
        EXPECT_NEAR(ambi[p].testi[0].y, 8, 1e-4);
        EXPECT_EQ(ambi[p].testi[1].testo, continuazione);
        EXPECT_NEAR(ambi[p].testi[1].y, 11, 1e-4);
        EXPECT_NEAR(Righe(ambi[p]).front().y, 15.8, 1e-3);
    }
    // The number is padded to two places, so 7 is printed after two blanks. 48 is the count of
    // pairs that contain one given number.
    EXPECT_EQ(Stampa(T::Ambi, 48, sette)[0].testi[1].testo, "Analisi sul numero  7");

    const auto terni = Stampa(T::Terni, 1128, sette);
    EXPECT_EQ(terni[0].testi[0].testo, "Statistiche sui Terni");
    EXPECT_EQ(terni[0].testi[1].testo, "Analisi sul numero  7");
    EXPECT_EQ(terni[0].testi[3].testo, Blanchi(6) + std::string(93, '-'));
    const std::string& titoliTerni = terni[0].testi[4].testo;
    EXPECT_EQ(titoliTerni, continuazione);
    const std::pair<const char*, size_t> paroleTerni[] = {{"Val", 8},        {"Usciti", 22},
                                                          {"Frequenza", 41}, {"Ritardo", 60},
                                                          {"Rit.Max", 78},   {"Ciclo", 95}};
    for (const auto& [parola, dove] : paroleTerni)
        EXPECT_EQ(titoliTerni.compare(dove, std::string(parola).size(), parola), 0) << parola;
    // The triples have no frame: six blanks, then six fields of 18, which makes the 114 characters
    // expected of their rows.
    EXPECT_EQ(Righe(terni[0]).front().testo, Blanchi(6) + In("R0", 18) + In(" 1", 18) +
                                                 In(" 2", 18) + In(" 3", 18) + In(" 4", 18) +
                                                 In(" 5", 18));
    // Rows that fill the last page exactly leave a page of the continuation headings alone.
    const auto pieni = Stampa(T::Terni, 180, sette);
    // 180 rows are exactly two pages of 90, and the third page holds only the dashed rule and the
    // headings.
    ASSERT_EQ(pieni.size(), 3u);
    EXPECT_EQ(pieni[2].testi.size(), 2u);
}

TEST(ProfiliStatistiche, NumberListings) {
    SceltaStatistica freddi;
    freddi.freddi = true;
    const auto cicli = Stampa(T::Cicli, 49, freddi);
    // The listing writes the cycle without the equals sign that the text file has in the same
    // title.
    EXPECT_EQ(cicli[0].testi[0].testo, "Statistiche sui numeri fredi, con Ciclo  8");
    EXPECT_NEAR(cicli[0].testi[0].x, 35, 1e-4);
    EXPECT_NEAR(cicli[0].testi[0].y, 14, 1e-4);
    EXPECT_EQ(Stampa(T::Cicli, 49)[0].testi[0].testo, "Statistiche sui numeri Caldi, con Ciclo  8");
    EXPECT_NEAR(cicli[0].testi[1].y, 8, 1e-4);
    // The cycles have headings on two lines. Each word of the second must start at the same offset
    // as the Cicli above it: 28, 51, 73 and 93.
    const std::string& c1 = cicli[0].testi[3].testo;
    const std::string& c2 = cicli[0].testi[4].testo;
    EXPECT_EQ(c1.size(), 105u);
    EXPECT_EQ(c2.size(), 105u);
    const std::pair<const char*, size_t> prima[] = {{"|", 1},      {"Val", 8},    {"Cicli", 28},
                                                    {"Cicli", 51}, {"Cicli", 73}, {"Cicli", 93},
                                                    {"|", 104}};
    for (const auto& [parola, dove] : prima)
        EXPECT_EQ(c1.compare(dove, std::string(parola).size(), parola), 0) << parola;
    const std::pair<const char*, size_t> seconda[] = {{"|", 1},           {"Consecutivi", 28},
                                                      {"Consec.Max", 51}, {"Usciti", 73},
                                                      {"Non Uscito", 93}, {"|", 104}};
    for (const auto& [parola, dove] : seconda)
        EXPECT_EQ(c2.compare(dove, std::string(parola).size(), parola), 0) << parola;
    const auto righe = Righe(cicli[0]);
    EXPECT_NEAR(righe.front().y, 30.5, 1e-3);
    EXPECT_EQ(righe.front().testo, "|" + Blanchi(6) + In("R0", 6) + Blanchi(16) + In(" 1", 6) +
                                       Blanchi(16) + In(" 2", 6) + Blanchi(16) + In(" 3", 6) +
                                       Blanchi(16) + In(" 4", 6) + "  |");
    EXPECT_EQ(cicli[0].testi.back().testo, " " + std::string(103, '-'));
    // The closing rule comes 3 below the last row here, against 2.8 in the delay listing.
    EXPECT_NEAR(cicli[0].testi.back().y, righe.back().y + 3, 1e-3);

    SceltaStatistica jolly;
    jolly.superzahl = true;
    EXPECT_EQ(Stampa(T::Bonus, 49, jolly)[0].testi[0].testo, "Statistiche sul Numero Jolly");
    EXPECT_EQ(Stampa(T::Bonus, 49)[0].testi[0].testo, "Statistiche sul Numero SuperStar");
    const auto numeri = Stampa(T::Frequenze, 49);
    EXPECT_EQ(numeri[0].testi[0].testo, "Statistiche sui 90 Numeri");
    const std::string& titoli = numeri[0].testi[3].testo;
    const std::pair<const char*, size_t> parole[] = {
        {"|", 0},        {"Val", 5},      {"Usciti", 12}, {"Frequenza", 31},
        {"Ritardo", 53}, {"Rit.Max", 74}, {"Ciclo", 94},  {"|", 101}};
    for (const auto& [parola, dove] : parole)
        EXPECT_EQ(titoli.compare(dove, std::string(parola).size(), parola), 0) << parola;
    EXPECT_EQ(numeri[0].testi[2].testo, "   " + std::string(102, '-'));
    EXPECT_NEAR(Righe(numeri[0]).front().y, 23.8, 1e-3);
    EXPECT_EQ(Righe(numeri[0]).front().testo,
              "   |    " + In("R0", 6) + In(" 1", 6) + Blanchi(14) + In(" 2", 6) + Blanchi(15) +
                  In(" 3", 6) + Blanchi(15) + In(" 4", 6) + Blanchi(15) + In(" 5", 6) + " |");
    EXPECT_EQ(numeri[0].testi.back().testo, "   " + std::string(102, '-'));

    // A value longer than its field prints its first characters.
    TabellaTesti lungo = Griglia(T::Frequenze, 1);
    // Seven characters for a field of six, placed in column 2 so that there are neighbours on both
    // sides.
    lungo.righe[0][2] = "2390,00";
    Banco b;
    StampaListato(b.ep, lungo, ProfiloStampaStatistica(T::Frequenze, {}));
    // The blanks on both sides are part of the check: were the whole value printed, a 0 would
    // follow 2390,0 in place of the first of the 15 blanks.
    EXPECT_NE(Righe(b.finestra.pagine[0]).front().testo.find(Blanchi(14) + "2390,0" + Blanchi(15)),
              std::string::npos);
}

} // namespace
} // namespace numelio
