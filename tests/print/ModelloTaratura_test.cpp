// The calibration editor's shape and values, and the grid file they are kept in.

#include "print/ModelloTaratura.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

using namespace numelio;

namespace {

// A 0 outside a value's range is replaced by that value's default; where 0 is allowed, as for the
// two positions and LarghezzaCasella, it stays.
TEST(ModelloTaratura, FirstUseValues) {
    // Nothing read: every value 0 meets its check.
    ValoriEditorTaratura v;
    ControllaValori(v);
    EXPECT_EQ(v.PannelliOrizzontali, 6);
    EXPECT_EQ(v.PannelliVerticali, 1);
    EXPECT_EQ(v.PassoOrizzontale, 30);
    EXPECT_EQ(v.PassoVerticale, 30);
    EXPECT_EQ(v.AltezzaCasella, 280);
    EXPECT_EQ(v.LarghezzaCasella, 0);
    EXPECT_EQ(v.DistanzaOrizPannelli, 200);
    EXPECT_EQ(v.DistanzaVertPannelli, 200);
    EXPECT_EQ(v.EtichettaX, 1);
    EXPECT_EQ(v.EtichettaY, 1);
    EXPECT_EQ(v.Inchiostro, 1);
    EXPECT_EQ(v.PosizioneVerticale, 0);
    EXPECT_EQ(v.PosizioneOrizzontale, 0);

    // With no count of numbers set, numbering leaves the cells free but without a number.
    ModelloTaratura m;
    m.NumeraCaselle();
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 22; ++c) {
            EXPECT_TRUE(m.Libera(r, c));
            EXPECT_EQ(m.Numero(r, c), 0);
        }
}

TEST(ModelloTaratura, ChecksAcceptTheirRanges) {
    struct Caso {
        // A pointer to member lets one table test different fields with the same loop.
        int32_t ValoriEditorTaratura::*valore;
        int32_t dato, atteso;
    };
    // A value out of range takes a fixed replacement, not the nearest limit: 10 panels across
    // become 6, not 9, and -1001 becomes 1, not -1000.
    const Caso casi[] = {
        {&ValoriEditorTaratura::PannelliOrizzontali, 9, 9},
        {&ValoriEditorTaratura::PannelliOrizzontali, 10, 6},
        {&ValoriEditorTaratura::PannelliVerticali, 6, 6},
        {&ValoriEditorTaratura::PannelliVerticali, 7, 1},
        {&ValoriEditorTaratura::PosizioneVerticale, -1000, -1000},
        {&ValoriEditorTaratura::PosizioneVerticale, -1001, 1},
        {&ValoriEditorTaratura::EtichettaX, 12000, 1},
        {&ValoriEditorTaratura::LarghezzaCasella, -5, -5},
        {&ValoriEditorTaratura::Inchiostro, 4, 1},
        {&ValoriEditorTaratura::PassoVerticale, 4000, 4000},
    };
    for (const Caso& c : casi) {
        ValoriEditorTaratura v;
        v.*c.valore = c.dato;
        ControllaValori(v);
        EXPECT_EQ(v.*c.valore, c.atteso) << c.dato;
    }
}

TEST(ModelloTaratura, ValueStepsStopAtTheirFloor) {
    ValoriEditorTaratura v;
    // The step is accepted and returns true even though the value is already at its floor and does
    // not move.
    EXPECT_TRUE(ApplicaPasso(v, GruppoPassi::ComSpazAB, 3));
    EXPECT_EQ(v.PassoOrizzontale, 0);
    // Ten less would be -1005, so the step stops at -1000.
    v.PosizioneVerticale = -995;
    ApplicaPasso(v, GruppoPassi::ComPosStampa, 1);
    EXPECT_EQ(v.PosizioneVerticale, -1000);
    ApplicaPasso(v, GruppoPassi::ComPosStampa, 4);
    EXPECT_EQ(v.PosizioneOrizzontale, 10);
    ApplicaPasso(v, GruppoPassi::ComSpazAB, 5);
    EXPECT_EQ(v.AltezzaCasella, -1); // no floor
    v.DistanzaOrizPannelli = 5;
    // The floor of the distances between panels is 1, not 0: from 5 the step ends at 1.
    ApplicaPasso(v, GruppoPassi::ComSpazAB, 14);
    EXPECT_EQ(v.DistanzaOrizPannelli, 1);
    ApplicaPasso(v, GruppoPassi::ComSpazAB, 13);
    EXPECT_EQ(v.DistanzaVertPannelli, 10);
    // A step number the group does not have returns false.
    EXPECT_FALSE(ApplicaPasso(v, GruppoPassi::ComSpazAB, 9));

    // The reset sets fixed values whatever the steps above left behind.
    AzzeraValoriStampa(v);
    EXPECT_EQ(v.PosizioneVerticale, 500);
    EXPECT_EQ(v.PassoOrizzontale, 300);
    EXPECT_EQ(v.DistanzaOrizPannelli, 1);
    EXPECT_EQ(v.LarghezzaCasella, 150);
}

// Where the numbers 1 to 49 stand on an all-free grid in each writing order.
TEST(ModelloTaratura, TheFourWritingOrders) {
    struct Caso {
        bool verticale;
        int direzione;
        // Zero-based row and column where 1, 22 and 49 must stand.
        int r1, c1, r22, c22, r49, c49;
    };
    // A line holds 22 cells and 49 = 2 * 22 + 5, so 49 is the fifth cell of the third line: column
    // 4 from the left, or 21 - 4 = 17 from the right. Vertical writing swaps rows and columns, and
    // direction 0 then starts from the bottom.
    const Caso casi[] = {
        {false, 1, 0, 0, 0, 21, 2, 4},
        {false, 0, 0, 21, 0, 0, 2, 17},
        {true, 1, 0, 0, 21, 0, 4, 2},
        {true, 0, 21, 0, 0, 0, 17, 2},
    };
    for (const Caso& c : casi) {
        ModelloTaratura m;
        m.Verticale = c.verticale;
        m.Direzione = c.direzione;
        m.NumeriScheda = 49;
        // Orientation, direction and count are set first because this call numbers the cells from
        // them.
        m.AzzeraForma();
        EXPECT_EQ(m.Numero(c.r1, c.c1), 1);
        EXPECT_EQ(m.Numero(c.r22, c.c22), 22);
        EXPECT_EQ(m.Numero(c.r49, c.c49), 49);
        TabellaFormaPannello forma{};
        int32_t colonne = 0, righe = 0;
        m.MemorizChiudiValori2(forma, colonne, righe);
        // The limits cover the numbered cells: three lines of 22, which are columns when writing
        // vertically.
        EXPECT_EQ(colonne, c.verticale ? 3 : 22);
        EXPECT_EQ(righe, c.verticale ? 22 : 3);
        // The table starts at index 1, so cell (2, 4) is forma[3][5].
        EXPECT_EQ(forma[c.r49 + 1][c.c49 + 1], 49);
    }
}

TEST(ModelloTaratura, ALeftOutCellShiftsTheLaterNumbers) {
    ModelloTaratura m;
    m.Direzione = 1;
    m.NumeriScheda = 49;
    m.AzzeraForma();
    // Toggling a cell renumbers at once: 2 moves on to (0, 2), and 49 moves from (2, 4) to (2, 5).
    // Toggling again puts everything back, so (2, 5) is left with no number.
    m.InvertiCasella(0, 1);
    EXPECT_EQ(m.Numero(0, 1), 0);
    EXPECT_FALSE(m.Libera(0, 1));
    EXPECT_EQ(m.Numero(0, 2), 2);
    EXPECT_EQ(m.Numero(2, 5), 49);
    m.InvertiCasella(0, 1);
    EXPECT_EQ(m.Numero(0, 1), 2);
    EXPECT_EQ(m.Numero(2, 5), 0);
}

TEST(ModelloTaratura, VerticalWritingShowsTheMaskTransposed) {
    ModelloTaratura m;
    m.Direzione = 1;
    m.NumeriScheda = 10;
    m.AzzeraForma();
    m.InvertiCasella(2, 5); // horizontal: mask (2, 5)
    EXPECT_EQ(m.Maschera[2][5], CellaEsclusa);
    // The mask is not rewritten: the cell shown at (r, c) now reads mask (c, r). Changing the flag
    // alone does not move the numbers, hence the call that follows.
    m.Verticale = true;
    m.NumeraCaselle();
    EXPECT_FALSE(m.Libera(5, 2));
    EXPECT_TRUE(m.Libera(2, 5));
    // The panel's limits follow the numbers only.
    TabellaFormaPannello forma{};
    int32_t colonne = 0, righe = 0;
    m.MemorizChiudiValori2(forma, colonne, righe);
    // The ten numbers fill rows 0 to 9 of the first column; the left-out cell at (5, 2) lies
    // outside it and does not widen the panel.
    EXPECT_EQ(colonne, 1);
    EXPECT_EQ(righe, 10);
}

// With no free cell no number is placed, so the limits are 0 and not a leftover or negative size.
// They are the first two lines of the file, columns before rows.
TEST(ModelloTaratura, EveryCellLeftOutGivesNoLimits) {
    ModelloTaratura m;
    m.NumeriScheda = 49;
    for (auto& r : m.Maschera)
        r.fill(CellaEsclusa);
    m.NumeraCaselle();
    const GrigliaTaratura g = m.Griglia();
    EXPECT_EQ(g.ColonnePannello, 0);
    EXPECT_EQ(g.RighePannello, 0);
    EXPECT_EQ(TestoGrigliaTaratura(g).substr(0, 10), " 0 \r\n 0 \r\n");
}

TEST(ModelloTaratura, TheGridFileRoundTrips) {
    ModelloTaratura m;
    m.Verticale = true;
    m.Direzione = 0;
    m.NumeriScheda = 30;
    m.AzzeraForma();
    // Written upwards from the bottom, number 1 would stand here, so leaving this cell out starts
    // the numbering at (20, 0). The 30 numbers end in the second column, so the next cell, in the
    // fifth, changes the mask alone.
    m.InvertiCasella(21, 0);
    m.InvertiCasella(3, 4);
    const GrigliaTaratura g = m.Griglia();
    const std::string testo = TestoGrigliaTaratura(g);
    // Two limits, a number and a mask for each of the 22 * 22 = 484 cells, then the count,
    // orientation and direction: 2 + 968 + 3 = 973.
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 973);

    test::CartellaTemporanea dir;
    ASSERT_TRUE(ScriviGrigliaTaratura(dir / "p.txr", g));
    // The editor's reader gives the same shape back, and so the same numbering.
    MascheraTaratura maschera{};
    // The starting values differ from the saved 30, 1 and 0, so an equal numbering can only come
    // from what was read.
    int32_t numeri = 0, verticale = 0, direzione = 1;
    ASSERT_TRUE(LeggiFormaPannello(dir / "p.txr", 49, maschera, numeri, verticale, direzione));
    ModelloTaratura letto;
    // Numbers are not taken from the file here: the model works them out again from mask, count,
    // orientation and direction.
    letto.DaGriglia(maschera, numeri, verticale, direzione);
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 22; ++c)
            EXPECT_EQ(letto.Numero(r, c), m.Numero(r, c));
    // The printing side's reader gives what MemorizChiudiValori2 computed.
    TabellaFormaPannello forma{};
    int32_t colonne = 0, righe = 0;
    ASSERT_TRUE(CaricaFormaPannello(dir / "p.txr", forma, colonne, righe));
    EXPECT_EQ(forma, g.Forma);
    EXPECT_EQ(colonne, g.ColonnePannello);
    EXPECT_EQ(righe, g.RighePannello);
    // With vertical writing the pair of cell (r, c) holds the mask of cell (c, r).
    EXPECT_EQ(g.Maschera[0][21], CellaEsclusa);
}

TEST(ModelloTaratura, ShortOrOddGridFilesStopWhereTheyMust) {
    test::CartellaTemporanea dir;
    // Limits 3 and 2, one whole pair (number 1, mask 200), then a number whose mask is missing.
    dir.Scrivi("corto.txr", " 3 \r\n 2 \r\n 1 \r\n 200 \r\n 2 \r\n");
    TabellaFormaPannello forma{};
    forma[1][2] = 9;
    int32_t colonne = 0, righe = 0;
    ASSERT_TRUE(CaricaFormaPannello(dir / "corto.txr", forma, colonne, righe));
    EXPECT_EQ(colonne, 3);
    EXPECT_EQ(righe, 2);
    EXPECT_EQ(forma[1][1], 1);
    // The last number is stored even without its mask, replacing the 9 set above.
    EXPECT_EQ(forma[1][2], 2);

    MascheraTaratura maschera{};
    int32_t numeri = 7, verticale = 0, direzione = 0;
    // A file that ends early still returns true, and the pair it did hold is kept.
    ASSERT_TRUE(LeggiFormaPannello(dir / "corto.txr", 49, maschera, numeri, verticale, direzione));
    EXPECT_EQ(maschera[0][0], CellaEsclusa);
    EXPECT_EQ(numeri, 7); // ended early: the count stays

    GrigliaTaratura g;
    g.NumeriScheda = 0;
    g.Verticale = 3;
    std::string t = TestoGrigliaTaratura(g);
    dir.Scrivi("strano.txr", t);
    // Values different from the expected ones show which fields the reader replaces and which it
    // leaves.
    numeri = 5;
    verticale = 1;
    ASSERT_TRUE(LeggiFormaPannello(dir / "strano.txr", 49, maschera, numeri, verticale, direzione));
    EXPECT_EQ(numeri, 49);   // 0 becomes the game's highest number
    EXPECT_EQ(verticale, 1); // 3 is no orientation: left as it was
    EXPECT_FALSE(CaricaFormaPannello(dir / "manca.txr", forma, colonne, righe));
    dir.Scrivi("vuoto.txr", "");
    // An empty file counts as a failure, unlike one that is merely short.
    EXPECT_FALSE(LeggiFormaPannello(dir / "vuoto.txr", 49, maschera, numeri, verticale, direzione));
}

} // namespace
