// The crossword coupon: the strokes of the secondary diagonals, the grid's font and cells, the
// development lines.

#include "print/CedolinaCruciverba.h"
#include "support/PaginaSchedina.h"

#include <gtest/gtest.h>

using namespace numelio;
using test::BancoSchedina;
using test::Scritta;
using test::Trova;

namespace {

// Tests the crossword coupon from its parts to the whole: first the strokes and font size computed
// from the grid's dimensions alone, then coupons drawn on a test page and read back as lines,
// boxes and texts. A drawing takes the coupon data, what PreparaCedolina derives from them, and
// the grid data, so the same DatiCedolina must go to both calls.
TEST(CedolinaCruciverba, StrokesOfTheSecondaryDiagonals) {
    struct Caso {
        int H, V;
        size_t tratti;
    };
    // 7 x 7: the two six-cell diagonals beside each principal one; 6 x 6: none; 6 rows by
    // 8 columns: three six-cell diagonals each way, corners included.
    const Caso casi[] = {{7, 7, 24}, {6, 6, 0}, {8, 6, 36}, {5, 5, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(TrattiSecondari(c.H, c.V).size(), c.tratti) << c.H << "x" << c.V;
    for (const TrattoDiagonale& t : TrattiSecondari(7, 7)) {
        EXPECT_NE(t.principale ? t.r - t.c : t.r + t.c - 6, 0); // never a principal diagonal
        EXPECT_EQ(std::abs(t.principale ? t.r - t.c : t.r + t.c - 6), 1);
    }
}

TEST(CedolinaCruciverba, GridFontBySize) {
    // The size does not simply fall as the grid grows: 8 x 8 has 22, but 5 x 5 and 45 x 45 both
    // have 8.
    const std::tuple<int, int, int16_t> casi[] = {{8, 8, 22},  {10, 8, 18}, {12, 12, 14},
                                                  {45, 45, 8}, {15, 3, 10}, {5, 5, 8}};
    for (const auto& [h, v, f] : casi)
        EXPECT_EQ(DimensioneFontGriglia(h, v), f) << h << "x" << v;
}

// The two start positions differ, so a coupon that mixed them up would put its texts in the wrong
// place.
DatiCedolina Dati(int32_t tipo) {
    DatiCedolina d;
    d.ModoStampa = 1;
    d.TipoSchedina = tipo;
    d.PosizioneVerticale = 1000;
    d.PosizioneOrizzontale = 3000;
    d.ColonneInMemoria = 84;
    d.PrezzoColonna = Currency::DaIntero(1);
    return d;
}

TEST(CedolinaCruciverba, CellsStrokesAndOutline) {
    DatiCruciverba k;
    k.DimensioneOrizzontale = k.DimensioneVerticale = 7;
    // A cell's value carries its kind in the hundreds, and only the rest is printed: 118 shows as
    // 18 on white, 205 as 5 on black.
    k.Griglia[0][1] = 17;
    k.Griglia[0][3] = 118;
    k.Griglia[0][2] = 205;
    k.Griglia[1][1] = 209; // a black cell on a principal diagonal
    k.DiagonaliSecondarie = 1;
    k.DiagonaliPrincipali = 1;
    for (int32_t tipo : {0, 1}) {
        BancoSchedina b;
        const DatiCedolina d = Dati(tipo);
        DisegnaCedolinaCruciverba(b.p, d, PreparaCedolina(d), k);
        const auto linee = test::Figure(b.p, 0, TipoComando::Linea);
        // The same 24 that TrattiSecondari gives for 7 x 7: four diagonals of six cells.
        EXPECT_EQ(linee.size(), 24u);
        const auto riquadri = test::Figure(b.p, 0);
        ASSERT_EQ(riquadri.size(), 49u + 1); // the cells and the outline
        // The outline is the last box drawn and has no filling, so it does not cover the cells
        // under it.
        EXPECT_FALSE(riquadri.back().pieno);
        const auto s = test::Scritte(b.p, 0);
        auto cella = [&](const char* t) { return &Scritta(s, t); };
        ASSERT_TRUE(cella("17"));
        EXPECT_EQ(cella("17")->sfondo, Bianco);
        EXPECT_EQ(cella("18")->sfondo, Bianco);
        EXPECT_EQ(cella("5")->sfondo, Nero);
        // The principal diagonal's colour wins over the black of 209, while 205, off both
        // principal diagonals, stays black.
        EXPECT_EQ(cella("9")->sfondo, 0x80FFFFu); // yellow, with its text
        EXPECT_EQ(cella("17")->font, "Arial");
        EXPECT_EQ(b.p.LineWidth(), 1);
        // The drawing is on page 0 and the count is 2 afterwards, so this coupon moves on to a new
        // page.
        EXPECT_EQ(b.p.Pages(), 2);
    }
}

TEST(CedolinaCruciverba, NoSecondaryDiagonalsNoStrokesNoOutline) {
    DatiCruciverba k;
    k.DimensioneOrizzontale = 8;
    k.DimensioneVerticale = 6;
    // Principal diagonals are asked for, but with 8 columns and 6 rows the request has no effect
    // and the cells stay white.
    k.DiagonaliPrincipali = 1; // not square: no yellow
    BancoSchedina b;
    const DatiCedolina d = Dati(0);
    DisegnaCedolinaCruciverba(b.p, d, PreparaCedolina(d), k);
    EXPECT_TRUE(test::Figure(b.p, 0, TipoComando::Linea).empty());
    const auto riquadri = test::Figure(b.p, 0);
    // 8 * 6 = 48 cells and nothing more; an outline would make it 49.
    EXPECT_EQ(riquadri.size(), 48u);
    for (const auto& r : riquadri)
        EXPECT_EQ(r.riempimento, Bianco);
}

TEST(CedolinaCruciverba, DevelopmentLines) {
    DatiCruciverba k;
    k.DimensioneOrizzontale = k.DimensioneVerticale = 9;
    k.ModoCruciverba = 2;
    // DiagonaliPrincipali is left unset, which is why the line of the principal diagonal must be
    // missing below.
    k.DiagonaliSecondarie = 1;
    k.SviluppoDirezioni = {0, 0, 1, 2, 3, 0, 0};
    BancoSchedina b;
    const DatiCedolina d = Dati(1);
    DisegnaCedolinaCruciverba(b.p, d, PreparaCedolina(d), k);
    const auto s = test::Scritte(b.p, 0);
    // The lines stand 300 apart from 10200 on, so the fourth place is 10200 + 3 * 300 = 11100.
    EXPECT_EQ(Scritta(s, "Orizzontale Garanzia integrale").x, 3000 + 10200);
    EXPECT_EQ(Scritta(s, "Verticale Garanzia. 5 su 6 N°").x, 3000 + 10500);
    EXPECT_FALSE(Trova(s, "Diagonale Principale"));
    // Square grid: the secondary line takes the fourth place, the third stays empty.
    EXPECT_EQ(Scritta(s, "Diagonale Secondaria Garanzia 3 su 6 N°").x, 3000 + 11100);
    EXPECT_EQ(Scritta(s, "Cruciverba  9x9").angolo, 900);

    EXPECT_EQ(TestoGaranzia(6), "Garanzia 3 su 3 N°");
    // For code 7 the text comes from the caller and is returned as it is, whereas code 6 has a
    // wording of its own.
    EXPECT_EQ(TestoGaranzia(7, "prima"), "prima");
}

} // namespace
