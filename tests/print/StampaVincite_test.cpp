// The printed sheet of the win distribution: its heading block, the row lines in six-character
// fields, the separators, the grid's last row left out, and a table too long for one page.

#include "print/EasyPrint.h"
#include "print/StampaVincite.h"
#include "support/BancoAnteprima.h"

#include <gtest/gtest.h>

using namespace numelio;
using numelio::test::CopiaPagina;
using numelio::test::PaginaStampata;

namespace {

using Banco = test::BancoAnteprima;

// Rows 3, 7, 11 and so on, counted from 0, have eight empty cells and print as separators. The
// others carry sample results, with "100,000" one character longer than its field.
TabellaTesti Tabella(int righe) {
    TabellaTesti t;
    t.intestazioni = {"Numeri Indovinati", "Sei", "Cinque", "Quattro", "Tre", "Due", "Uno", "Per%"};
    for (int r = 0; r < righe; ++r)
        t.righe.push_back(r % 4 == 3 ? std::vector<std::string>(8)
                                     : std::vector<std::string>{"Tre", "", "", "", " 3-12", " 4",
                                                                " 0", "100,000"});
    return t;
}

std::vector<std::string> Testi(const PaginaStampata& p) {
    std::vector<std::string> v;
    for (const auto& t : p.testi)
        v.push_back(t.testo);
    return v;
}

TEST(StampaVincite, RowLines) {
    // Cells are cut to six characters: "Numeri Indovinati" prints as "Numeri" and "Quattro" as
    // "Quattr".
    const std::string riga = RigaStampaVincite(
        {"Numeri Indovinati", "Sei", "Cinque", "Quattro", "Tre", "Due", "Uno", "Per%"});
    EXPECT_EQ(riga, "   |    Numeri     Sei         Cinque       Quattr       Tre          Due     "
                    "     Uno          Per%    |");
    // 105 is the three leading blanks plus 102, the same width as the dashed rules, so the frame
    // lines up.
    EXPECT_EQ(riga.size(), 105u);
    // The last field starts at 96: six characters, two blanks and the closing bar end the line at
    // 105, and "100,000" loses its last zero.
    EXPECT_EQ(
        RigaStampaVincite({"Sei", " 1", " 6", " 0", " 0", " 0", " 0", "100,000"}).substr(96, 9),
        "100,00  |");
    // A blank first cell turns the line into a separator even when a later cell holds text.
    const std::string separatore = RigaStampaVincite({"   ", "x"});
    EXPECT_EQ(separatore.size(), 105u);
    EXPECT_EQ(separatore.substr(0, 13), "   --  --  --");
}

TEST(StampaVincite, TheHeadingTheRowsAndTheLastRowLeftOut) {
    Banco b;
    StampaDistribuzioneVincite(b.ep, Tabella(5), "prova", "martedì 5 marzo  2024", "1.0.2");
    ASSERT_EQ(b.finestra.pagine.size(), 1u);
    const auto& testi = b.finestra.pagine[0].testi;
    // Stops the test here if texts are missing, since the lines below index into the list.
    ASSERT_GE(testi.size(), 6u);
    EXPECT_EQ(testi[0].testo, "ZUV-Pavilorn   Numelio   Versione: 1.0.2");
    EXPECT_NEAR(testi[0].x, 30, 1e-4);
    EXPECT_NEAR(testi[0].y, 3, 1e-4);
    EXPECT_EQ(testi[1].testo, "Nome Sistema = prova");
    EXPECT_EQ(testi[2].testo, "martedì 5 marzo  2024");
    EXPECT_EQ(testi[3].testo.size(), 105u);
    EXPECT_EQ(testi[3].testo.substr(39, 22), "DISTRIBUZIONE  VINCITE");
    EXPECT_EQ(testi[4].testo, "   " + std::string(102, '-'));
    EXPECT_EQ(testi[0].font.nome, "Courier New");
    EXPECT_EQ(testi[0].font.peso, 400);
    // The headings and rows 1 to 4: the fifth row is the grid's last.
    ASSERT_EQ(testi.size(), 5u + 5u + 1u);
    // Texts 0 to 4 are the heading block, so 5 is the line of column headings and 6 to 9 are the
    // grid's rows 0 to 3. Lines are 2.8 mm apart: row 3 stands at 18.8 + 4 x 2.8 = 30.0.
    EXPECT_NEAR(testi[5].y, 18.8, 1e-3);
    EXPECT_EQ(testi[5].testo.substr(0, 14), "   |    Numeri");
    EXPECT_EQ(testi[9].testo.substr(0, 9), "   --  --"); // the fourth row is a separator
    EXPECT_NEAR(testi[9].y, 18.8 + 4 * 2.8, 1e-3);
    EXPECT_EQ(testi[10].testo, "   " + std::string(102, '-'));
    // The lower rule takes the place where the left-out row would have stood.
    EXPECT_NEAR(testi[10].y, 18.8 + 5 * 2.8, 1e-3);
}

// A table without rows must still give a page, with its upper block and closing rule.
TEST(StampaVincite, OnlyTheHeadingsPrintNoRow) {
    Banco b;
    TabellaTesti t = Tabella(0);
    StampaDistribuzioneVincite(b.ep, t, "prova", "oggi", "1.0.2");
    const auto testi = Testi(b.finestra.pagine.at(0));
    // The headings are the grid's last row: the heading block and the lower rule at 18.8.
    ASSERT_EQ(testi.size(), 6u);
    EXPECT_NEAR(b.finestra.pagine[0].testi[5].y, 18.8, 1e-3);
}

TEST(StampaVincite, ALongTableGoesOnToANewPage) {
    Banco b;
    StampaDistribuzioneVincite(b.ep, Tabella(120), "prova", "oggi", "1.0.2");
    ASSERT_EQ(b.finestra.pagine.size(), 2u);
    int righe = 0;
    for (const auto& p : b.finestra.pagine)
        for (const auto& t : p.testi) {
            // The extra 2.8 allows one line step below the limit.
            EXPECT_LE(t.y, FondoStampaVincite + 2.8f);
            // Counts framed lines and separators. A full rule of dashes does not match, as it has
            // no gap after its second dash.
            if (t.testo.rfind("   |", 0) == 0 || t.testo.rfind("   --  --", 0) == 0) ++righe;
        }
    EXPECT_EQ(righe, 120); // the headings and 119 rows
    // The page after a break opens with the title at once, without the version, system name and
    // date of the first.
    const auto seconda = Testi(b.finestra.pagine[1]);
    EXPECT_EQ(seconda[0].substr(39, 22), "DISTRIBUZIONE  VINCITE");
}

} // namespace
