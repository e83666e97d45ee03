// The workbook is read back from its zip members: the sheet's rows and cells, the shared
// strings they point to, and the styles of the cells (font, fill, alignment).

#include "common/EsportazioneExcel.h"
#include "common/FileTesto.h"
#include "support/CartellaTemporanea.h"
#include "support/LettoreZip.h"

#include <gtest/gtest.h>
#include <optional>
#include <regex>

namespace numelio {
namespace {

// The section runs from the first "<sezione" to the first matching closing tag, and its elements
// come back as raw text in document order. That order matters: Di uses an element's place in the
// result as the index by which styles refer to each other. A section that is missing or closed in
// its own tag gives an empty vector.
std::vector<std::string> Elementi(const std::string& xml, const std::string& sezione,
                                  const std::string& elemento) {
    const size_t inizio = xml.find("<" + sezione);
    const size_t fine = xml.find("</" + sezione + ">");
    std::vector<std::string> fuori;
    if (inizio == std::string::npos || fine == std::string::npos) return fuori;
    const std::string corpo = xml.substr(inizio, fine - inizio);
    // An element closed in its own tag, or one that runs to its closing tag.
    const std::string apre = "<" + elemento + "(?=[\\s/>])";
    // The lookahead wants a blank, a slash or ">" after the name; corpo starts with the section's
    // own tag, and without it "<cols" would pass for a "col". The self-closing form is tried
    // first, and since [^>] cannot leave the tag, an element with children falls through to the
    // second form.
    const std::regex e(apre + "[^>]*?/>|" + apre + "[^>]*>[\\s\\S]*?</" + elemento + ">");
    // The iterator points into corpo and to e, so both are named locals that outlive the loop.
    for (auto it = std::sregex_iterator(corpo.begin(), corpo.end(), e);
         it != std::sregex_iterator(); ++it)
        fuori.push_back(it->str());
    return fuori;
}

// Gives the first attribute of that name anywhere in the text, child elements included; Di relies
// on this to find "horizontal" in an alignment nested in its xf. The \b keeps "ht" from matching
// the tail of "customHeight". An absent attribute and an empty one both give "".
std::string Attributo(const std::string& xml, const std::string& nome) {
    std::smatch m;
    if (std::regex_search(xml, m, std::regex("\\b" + nome + "=\"([^\"]*)\""))) return m[1];
    return {};
}

// In turns a cell reference into text and style number, and Di turns that number into a look;
// stringhe keeps the order of the shared strings because cells refer to them by position.
struct Libro {
    std::string foglio, stili;
    std::vector<std::string> stringhe;

    explicit Libro(const std::string& zip) {
        // at() throws when the sheet or the styles are absent, while [] below yields an empty text
        // for absent shared strings and leaves stringhe empty. The [] may insert, which is why the
        // map is not const.
        auto membri = test::MembriZip(zip);
        foglio = membri.at("xl/worksheets/sheet1.xml");
        stili = membri.at("xl/styles.xml");
        // An empty text matches too, so it keeps its place and the indexes after it do not shift.
        const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
        const std::string& s = membri["xl/sharedStrings.xml"];
        for (auto it = std::sregex_iterator(s.begin(), s.end(), si); it != std::sregex_iterator();
             ++it)
            stringhe.push_back((*it)[1]);
    }

    struct Cella {
        int stile = 0;
        std::string testo;
    };
    // No value means that the sheet has no such cell; a formatted blank cell gives a Cella with
    // empty testo. The tests need both answers to tell where the formatted range ends.
    std::optional<Cella> In(const std::string& ref) const {
        std::smatch m;
        // The quote after ref keeps A1 from matching A10. For example <c r="B3" s="2"
        // t="s"><v>7</v></c> gives style 2 and the text stringhe[7]. Without s the style stays 0,
        // and without t="s" the text stays empty even if a value is there.
        if (!std::regex_search(
                foglio, m,
                std::regex("<c r=\"" + ref +
                           "\"(?: s=\"(\\d+)\")?( t=\"s\")?(?:/>|><v>(\\d+)</v></c>)")))
            return std::nullopt;
        Cella c;
        if (m[1].matched) c.stile = std::stoi(m[1]);
        if (m[2].matched) c.testo = stringhe.at(static_cast<size_t>(std::stoi(m[3])));
        return c;
    }
    std::vector<std::string> Righe() const { return Elementi(foglio, "sheetData", "row"); }

    // The look of a cell's style: font name and size, fill colour, alignment, bold.
    struct Aspetto {
        std::string carattere, dimensione, riempimento, allineamento;
        bool grassetto = false;
    };
    // Follows the zero-based indexes: the style picks an xf, whose fontId and fillId pick the font
    // and the fill. Reading only cellXfs matters, since cellStyleXfs holds xf elements too and
    // would shift the count. An index past its list throws from at().
    Aspetto Di(int stile) const {
        const auto xf = Elementi(stili, "cellXfs", "xf").at(static_cast<size_t>(stile));
        const auto font = Elementi(stili, "fonts", "font")
                              .at(static_cast<size_t>(std::stoi(Attributo(xf, "fontId"))));
        const auto fill = Elementi(stili, "fills", "fill")
                              .at(static_cast<size_t>(std::stoi(Attributo(xf, "fillId"))));
        Aspetto a;
        std::smatch m;
        if (std::regex_search(font, m, std::regex("<name val=\"([^\"]*)\""))) a.carattere = m[1];
        if (std::regex_search(font, m, std::regex("<sz val=\"([^\"]*)\""))) a.dimensione = m[1];
        if (std::regex_search(fill, m, std::regex("<fgColor rgb=\"([^\"]*)\"")))
            a.riempimento = m[1];
        a.allineamento = Attributo(xf, "horizontal");
        a.grassetto = font.find("<b/>") != std::string::npos;
        return a;
    }
};

// Row r = 1 is {"1", "-", " 10", "0,50"}. The blank in front of the third text shows whether
// leading blanks survive the export.
TabellaTesti Tabella(int righe) {
    TabellaTesti t;
    t.intestazioni = {"Val.", "saltata", "Usciti", "Ciclo"};
    for (int r = 0; r < righe; ++r)
        t.righe.push_back({std::to_string(r), "-", " " + std::to_string(10 * r), "0,50"});
    return t;
}

// EXPECT_TRUE is used because the fatal ASSERT forms return without a value and do not compile in
// a function that returns a Libro.
Libro Scrivi(const test::CartellaTemporanea& tmp, const TabellaTesti& t, const ProfiloFoglio& p) {
    const Esito e = ScriviEsportazioneExcel(tmp / "stat.xlsx", t, p);
    EXPECT_TRUE(e) << e.messaggio;
    return Libro(tmp.Leggi("stat.xlsx"));
}

TEST(EsportazioneExcel, HeadingsRowsAndLook) {
    test::CartellaTemporanea tmp;
    ProfiloFoglio p;
    // Grid columns 0, 2 and 3 become sheet columns A, B and C, so "Ciclo" stands in C1 and the
    // third text of grid row 1 in B3.
    p.colonne = {0, 2, 3};
    p.larghezza = 22;
    const Libro l = Scrivi(tmp, Tabella(3), p);

    EXPECT_EQ(l.Righe().size(), 4u); // the headings and three rows
    const struct {
        const char* ref;
        const char* testo;
    } celle[] = {{"A1", "Val."}, {"B1", "Usciti"}, {"C1", "Ciclo"}, {"A2", "0"},
                 {"B3", " 10"},  {"C4", "0,50"},   {"A4", "2"}};
    for (const auto& c : celle) {
        const auto x = l.In(c.ref);
        ASSERT_TRUE(x) << c.ref;
        EXPECT_EQ(x->testo, c.testo) << c.ref;
    }
    EXPECT_FALSE(l.In("D1")); // the skipped column is not in the sheet

    const auto testa = l.Di(l.In("B1")->stile);
    EXPECT_EQ(testa.carattere, "MS Sans Serif");
    EXPECT_EQ(testa.riempimento, "FF00FFFF"); // cyan
    EXPECT_EQ(testa.allineamento, "center");
    EXPECT_FALSE(testa.grassetto);
    EXPECT_NE(testa.dimensione, "8"); // row 1 keeps the default size
    const auto corpo = l.Di(l.In("C3")->stile);
    EXPECT_EQ(corpo.carattere, "MS Sans Serif");
    EXPECT_EQ(corpo.dimensione, "8");
    EXPECT_EQ(corpo.allineamento, "center");
    EXPECT_EQ(corpo.riempimento, "");
    EXPECT_FALSE(corpo.grassetto);

    const auto righe = l.Righe();
    EXPECT_EQ(Attributo(righe[0], "ht"), "");
    EXPECT_EQ(Attributo(righe[1], "ht"), "12");
    EXPECT_EQ(Attributo(righe[3], "ht"), "12");
    // A single entry covers columns 2 to 3, counted from 1: B and C get the width and A has no
    // entry.
    const auto colonne = Elementi(l.foglio, "cols", "col");
    ASSERT_EQ(colonne.size(), 1u);
    EXPECT_EQ(Attributo(colonne[0], "min"), "2");
    EXPECT_EQ(Attributo(colonne[0], "max"), "3");
    // The fraction is 182/256, which a double holds exactly, so plain equality works.
    EXPECT_EQ(std::stod(Attributo(colonne[0], "width")), 22.7109375); // 22 characters and padding
}

// Some windows fix the body's size: more rows than the grid holds are formatted and empty,
// fewer cut the grid short; the formats may reach further than the body.
TEST(EsportazioneExcel, BodyRowsAndFormattedRange) {
    // A righeCorpo of -1 leaves the body at the grid's own rows. ultimaRiga counts sheet rows,
    // headings included, and outweighs the body: two grid rows with righeCorpo 3 and ultimaRiga 3
    // end at row 3, not 4, while ultimaRiga 5 carries the formats down to B5.
    struct Caso {
        int righeGriglia, righeCorpo, ultimaRiga;
        size_t righeFoglio; // rows of the sheet, headings included
        const char* ultimaPiena;
        const char* primaVuota; // a formatted empty cell, or "" where none
    } casi[] = {
        {3, -1, -1, 4, "A4", ""}, {3, 4, -1, 5, "A4", "B5"}, {3, 1, -1, 2, "A2", ""},
        {0, -1, -1, 1, "A1", ""}, {2, 3, 3, 3, "A3", ""},    {2, 2, 5, 5, "A3", "B5"},
    };
    for (const Caso& c : casi) {
        // Packs the case into one number for the failure message: {3, 4, -1} shows as 339.
        SCOPED_TRACE(c.righeGriglia * 100 + c.righeCorpo * 10 + c.ultimaRiga);
        test::CartellaTemporanea tmp;
        ProfiloFoglio p;
        p.colonne = {0, 3};
        p.righeCorpo = c.righeCorpo;
        p.ultimaRiga = c.ultimaRiga;
        const Libro l = Scrivi(tmp, Tabella(c.righeGriglia), p);
        EXPECT_EQ(l.Righe().size(), c.righeFoglio);
        ASSERT_TRUE(l.In(c.ultimaPiena));
        if (*c.primaVuota) {
            const auto v = l.In(c.primaVuota);
            ASSERT_TRUE(v);
            EXPECT_EQ(v->testo, "");
            EXPECT_EQ(l.Di(v->stile).dimensione, "8");
        }
    }
}

TEST(EsportazioneExcel, FailureKeepsTheOldFile) {
    test::CartellaTemporanea tmp;
    tmp.Scrivi("stat.xlsx", "vecchio");
    // The simulated fault stays set after the export returns, so it is put back to -1 before
    // anything else is written.
    SimulaDiscoPienoDopo(10);
    const Esito e = ScriviEsportazioneExcel(tmp / "stat.xlsx", Tabella(5), {});
    SimulaDiscoPienoDopo(-1);
    EXPECT_FALSE(e);
    EXPECT_EQ(tmp.Leggi("stat.xlsx"), "vecchio");
    // One entry means that the old workbook is alone in the folder, with no half-written file
    // beside it.
    size_t file_ = 0;
    for ([[maybe_unused]] const auto& x : std::filesystem::directory_iterator(tmp.Percorso()))
        ++file_;
    EXPECT_EQ(file_, 1u);

    const Esito manca = ScriviEsportazioneExcel(tmp / "manca/stat.xlsx", Tabella(1), {});
    EXPECT_FALSE(manca);
    EXPECT_NE(manca.messaggio.find("stat.xlsx"), std::string::npos);
}

} // namespace
} // namespace numelio
