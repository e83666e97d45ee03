/*
 * Checks the fixed-width text export from the inside out: fitting one text to a width, joining
 * literals and fields into a line, building the lines and bytes of a table, and writing them to
 * disk. Widths count characters of the UTF-8 text, and the change to Windows-1252 with CRLF shows
 * up only in the finished bytes.
 */
#include "common/EsportazioneTesto.h"
#include "common/FileTesto.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// The à takes two bytes in UTF-8 but one place in a field: "città" cut to 4 is "citt" and widened
// to 6 gains one blank.
TEST(EsportazioneTesto, FieldsArePaddedOrCutByCharacters) {
    struct Caso {
        const char* testo;
        size_t larghezza;
        const char* atteso;
    } casi[] = {
        {"abc", 5, "abc  "},    {"abcdef", 3, "abc"}, {"", 2, "  "},   {"città", 4, "citt"},
        {"città", 6, "città "}, {"1°", 3, "1° "},     {" 7", 2, " 7"}, {"x", 0, ""},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Adatta(c.testo, c.larghezza), c.atteso) << c.testo << " in " << c.larghezza;
        EXPECT_EQ(Caratteri(Adatta(c.testo, c.larghezza)), c.larghezza);
    }
}

TEST(EsportazioneTesto, LinesJoinLiteralsAndFields) {
    // Campo takes a column and a width; with true it trims the text and adds no padding. So " ab"
    // becomes "ab", and the two blanks after it come from column 3, which the first row lacks.
    const FormatoRiga f = {PezzoRiga::Testo("|"),  PezzoRiga::Campo(1, 4),
                           PezzoRiga::Testo("-"),  PezzoRiga::Campo(0, 4, true),
                           PezzoRiga::Campo(3, 2), PezzoRiga::Testo("|")};
    EXPECT_EQ(ComponiRiga(f, {" ab", "xyz12", "q"}), "|xyz1-ab  |");
    EXPECT_EQ(ComponiRiga(f, {"  ", "", "", "99"}), "|    -99|"); // a blank field trims to nothing
    EXPECT_EQ(ComponiRiga(CampiContigui({{2, 3}, {0, 2}}), {"a", "b", "c"}), "c  a ");
}

TEST(EsportazioneTesto, FileHasHeadHeadingsAndRowsInWindows1252) {
    TabellaTesti t;
    t.intestazioni = {"Val", "non scritta", "Però"};
    // The second row has no column 2, so its field is four blanks.
    t.righe = {{"1", "x", "2,00"}, {"10"}};
    ProfiloTesto p;
    p.testa = {"T", ""};
    p.riga = CampiContigui({{0, 4}, {2, 4}});
    EXPECT_EQ(TestoEsportato(t, p), "T\r\n\r\nVal Per\xF2\r\n1   2,00\r\n10      \r\n");
    EXPECT_EQ(RigheEsportazione(t, p),
              (std::vector<std::string>{"T", "", "Val Però", "1   2,00", "10      "}));
}

// The headings' line may have a layout of its own: one more blank in front, here.
TEST(EsportazioneTesto, HeadingsLineCanDiffer) {
    TabellaTesti t;
    t.intestazioni = {"Val", "1°"};
    t.righe = {{" 3", " 40"}, {}};
    ProfiloTesto p;
    p.riga = CampiContigui({{0, 8}, {1, 10}});
    // The headings take a copy of the row layout plus one literal blank, hence 1 + 8 + 10 = 19
    // characters against 18 in the rows.
    p.rigaIntestazioni = p.riga;
    p.rigaIntestazioni->insert(p.rigaIntestazioni->begin(), PezzoRiga::Testo(" "));
    const auto righe = RigheEsportazione(t, p);
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], " Val     1°        ");
    EXPECT_EQ(Caratteri(righe[0]), 19u);
    EXPECT_EQ(righe[1], " 3       40       ");
    EXPECT_EQ(righe[2], std::string(18, ' '));
}

TEST(EsportazioneTesto, WrittenWholeOrNotAtAll) {
    test::CartellaTemporanea tmp;
    TabellaTesti t;
    t.intestazioni = {"A"};
    // With the heading these are 51 lines of 12 bytes, 612 in all, so a limit of 100 strikes in
    // the middle.
    t.righe.assign(50, {"una riga"});
    ProfiloTesto p;
    p.riga = CampiContigui({{0, 10}});
    const auto file = tmp / "stat.txt";
    ASSERT_TRUE(ScriviEsportazioneTesto(file, t, p));
    EXPECT_EQ(tmp.Leggi("stat.txt"), TestoEsportato(t, p));

    tmp.Scrivi("stat.txt", "vecchio");
    SimulaDiscoPienoDopo(100);
    const Esito e = ScriviEsportazioneTesto(file, t, p);
    SimulaDiscoPienoDopo(-1);
    EXPECT_FALSE(e);
    EXPECT_FALSE(e.messaggio.empty());
    EXPECT_EQ(tmp.Leggi("stat.txt"), "vecchio");
    size_t file_ = 0;
    for ([[maybe_unused]] const auto& x : std::filesystem::directory_iterator(tmp.Percorso()))
        ++file_;
    EXPECT_EQ(file_, 1u); // no temporary left behind

    EXPECT_FALSE(ScriviEsportazioneTesto(tmp / "manca/stat.txt", t, p));
}

} // namespace
} // namespace numelio
