// The two markings of a slip: where each box goes, which marks count, the ink and the label.

#include "print/MarcaturaSchedina.h"
#include "support/PaginaSchedina.h"

#include <gtest/gtest.h>

using namespace numelio;
using test::BancoSchedina;
using test::FiguraSchedina;

namespace {

// Every box of panel p, number n at (1000 p, 3000 + 10 n) before the marking's offsets.
struct Italiana {
    TabellaCoordinate X{}, Y{};
    SegniSchedina segni;
    ArgomentiMarcatura a;
    Italiana() {
        for (int p = 1; p <= 7; ++p)
            for (int n = 0; n <= 90; ++n) {
                X[p][n] = static_cast<int16_t>(1000 * p);
                Y[p][n] = static_cast<int16_t>(3000 + 10 * n);
            }
        a.Segni = &segni;
        a.AltezzaCasella = 20;
        a.LarghezzaCasella = 30;
        a.Inchiostro = 1;
        segni(0, 0) = 1;
    }
    SchedinaItaliana Schedina(int16_t sposta = 0, int32_t superStar = 1) const {
        return {&X, &Y, 49, sposta, superStar};
    }
};

std::vector<std::pair<int, int>> Angoli(const BancoSchedina& b) {
    std::vector<std::pair<int, int>> r;
    for (const FiguraSchedina& f : test::Figure(b.p, 0))
        r.emplace_back(f.x1, f.y1);
    return r;
}

TEST(MarcaturaSchedina, ColumnNumbersTakeTheRunningOffset) {
    struct Caso {
        int16_t sposta;
        int n, scarto;
    };
    const Caso casi[] = {{0, 1, 100},   {0, 14, 1400}, {0, 15, 1500}, {0, 16, 100},
                         {0, 30, 1500}, {0, 49, 400},  {1, 1, 5100},  {1, 15, 5100}};
    for (const Caso& c : casi) {
        BancoSchedina b;
        Italiana t;
        t.segni(2, c.n) = 1;
        SegnaSchedinaItaliana(b.p, t.a, t.Schedina(c.sposta));
        const auto angoli = Angoli(b);
        ASSERT_EQ(angoli.size(), 1u) << c.n;
        EXPECT_EQ(angoli[0], std::pair(2000 + c.scarto, 3000 + 10 * c.n - 460)) << c.n;
        const FiguraSchedina f = test::Figure(b.p, 0)[0];
        EXPECT_EQ(f.x2 - f.x1, 30);
        EXPECT_EQ(f.y2 - f.y1, 20);
        EXPECT_TRUE(f.pieno);
    }
}

TEST(MarcaturaSchedina, SuperStarBoxesFollowTheColumnsInARow) {
    BancoSchedina b;
    Italiana t;
    for (int c : {1, 2, 4})
        t.segni(c, 7) = 1;
    t.segni(6, 3) = 1;
    SegnaSchedinaItaliana(b.p, t.a, t.Schedina(0, 2));
    const auto angoli = Angoli(b);
    // Three column marks, the SuperStar number, the boxes of columns 1 and 2 (column 3 is
    // empty, so column 4 gets none).
    ASSERT_EQ(angoli.size(), 6u);
    EXPECT_EQ(angoli[3], std::pair(6000 + 300, 3030 - 460));
    EXPECT_EQ(angoli[4], std::pair(1000 + 1600, 3000 - 460));
    EXPECT_EQ(angoli[5], std::pair(2000 + 1600, 3000 - 460));

    // Shifted, the column boxes stand at 6600.
    BancoSchedina s;
    SegnaSchedinaItaliana(s.p, t.a, t.Schedina(1, 2));
    EXPECT_EQ(Angoli(s)[4], std::pair(1000 + 6600, 3000 - 460));
}

TEST(MarcaturaSchedina, SubscriptionBoxReplacesTheColumnSuperStarBoxes) {
    for (int codice = 2; codice <= 9; ++codice) {
        BancoSchedina b;
        Italiana t;
        t.segni(0, 0) = static_cast<uint8_t>(codice);
        t.segni(1, 5) = 1;
        SegnaSchedinaItaliana(b.p, t.a, t.Schedina(1, 2));
        const auto angoli = Angoli(b);
        ASSERT_EQ(angoli.size(), 2u);
        // Not shifted with the slip; on the y of box 1.
        EXPECT_EQ(angoli[1], std::pair(7000 + 300 + 100 * codice, 3010 - 460));
    }
}

TEST(MarcaturaSchedina, OnlyACellHoldingOneIsMarked) {
    BancoSchedina b;
    Italiana t;
    t.segni(1, 5) = 2;
    t.segni(6, 9) = 1; // SuperStar not played
    SegnaSchedinaItaliana(b.p, t.a, t.Schedina(0, 1));
    EXPECT_TRUE(Angoli(b).empty());
}

TEST(MarcaturaSchedina, InkAndLabel) {
    const std::pair<int32_t, ColoreRGB> inchiostri[] = {
        {1, 0x000000}, {2, 0x808080}, {3, 0xC0C0C0}, {0, 0x000000}, {4, 0x000000}};
    for (const auto& [i, colore] : inchiostri) {
        BancoSchedina b;
        Italiana t;
        t.segni(1, 1) = 1;
        t.a.Inchiostro = i;
        SegnaSchedinaItaliana(b.p, t.a, t.Schedina());
        EXPECT_EQ(test::Figure(b.p, 0).at(0).riempimento, colore) << i;
        EXPECT_EQ(b.p.FillColor(), colore);
    }
    BancoSchedina b;
    Italiana t;
    t.a.StampaEtichetta = 1;
    t.a.EtichettaX = 500;
    t.a.EtichettaY = 12000;
    t.a.Etichetta = "Estate =1= €1,00";
    b.p.FontAngle(900);
    SegnaSchedinaItaliana(b.p, t.a, t.Schedina());
    const auto scritte = test::Scritte(b.p, 0);
    ASSERT_EQ(scritte.size(), 1u);
    EXPECT_EQ(scritte[0].testo, "Estate =1= €1,00");
    EXPECT_EQ(scritte[0].x, 500);
    EXPECT_EQ(scritte[0].y, 12000);
    EXPECT_EQ(scritte[0].colore, Nero);
    EXPECT_EQ(b.p.FontAngle(), 0);

    // No label: the angle stays.
    BancoSchedina n;
    n.p.FontAngle(900);
    t.a.StampaEtichetta = 2;
    SegnaSchedinaItaliana(n.p, t.a, t.Schedina());
    EXPECT_TRUE(test::Scritte(n.p, 0).empty());
    EXPECT_EQ(n.p.FontAngle(), 900);
}

// A grid of 3 rows and 4 columns numbered 1 to 12 row by row.
struct Universale {
    TabellaFormaPannello forma{};
    SegniSchedina segni;
    ArgomentiMarcatura a;
    SchedinaUniversale u;
    Universale() {
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c)
                forma[r][c] = (r - 1) * 4 + c;
        a.Segni = &segni;
        a.PassoOrizzontale = 100;
        a.PassoVerticale = 80;
        a.PosizioneOrizzontale = 1000;
        a.PosizioneVerticale = 50;
        a.AltezzaCasella = 10;
        a.LarghezzaCasella = 10;
        u = {2, 3, 200, 0, &forma, 4, 3};
    }
};

TEST(MarcaturaSchedina, UniversalCellsLieWhereTheCalibrationSays) {
    const GeometriaUniversale g{1000, 50, 100, 80, 200, 0, 4, 3};
    EXPECT_EQ(PosizioneCella(g, 1, 1, 1, 1), (PuntoSchedina{1000, 50}));
    EXPECT_EQ(PosizioneCella(g, 1, 2, 1, 1), (PuntoSchedina{1600, 50}));
    EXPECT_EQ(PosizioneCella(g, 1, 1, 3, 4), (PuntoSchedina{1300, 210}));

    BancoSchedina b;
    Universale t;
    t.segni(1, 1) = 1;  // panel 1, row 0, column 0
    t.segni(2, 1) = 1;  // panel 2 (second across)
    t.segni(1, 12) = 1; // panel 1, row 2, column 3
    t.segni(3, 6) = 2;  // not a mark
    t.segni(1, 0) = 1;  // no cell holds 0
    SegnaSchedinaUniversale(b.p, t.a, t.u);
    EXPECT_EQ(Angoli(b), (std::vector<std::pair<int, int>>{{1000, 50}, {1300, 210}, {1600, 50}}));
}

TEST(MarcaturaSchedina, PanelsAreNumberedRowByRow) {
    BancoSchedina b;
    Universale t;
    t.segni(3, 1) = 1; // two across, three down: slot 3 is the second row's first panel
    SegnaSchedinaUniversale(b.p, t.a, t.u);
    EXPECT_EQ(Angoli(b), (std::vector<std::pair<int, int>>{{1000, 50 + 3 * 80}}));
}

TEST(MarcaturaSchedina, UniversalWithoutAShapeOrBeyondTheTableMarksNothing) {
    BancoSchedina b;
    Universale t;
    t.segni(1, 1) = 1;
    t.u.RighePannello = 0;
    t.a.StampaEtichetta = 1;
    t.a.Etichetta = "x";
    b.p.FontAngle(900);
    SegnaSchedinaUniversale(b.p, t.a, t.u);
    EXPECT_TRUE(Angoli(b).empty());
    ASSERT_EQ(test::Scritte(b.p, 0).size(), 1u);
    EXPECT_EQ(test::Scritte(b.p, 0)[0].angolo, 0); // the angle is set before the label

    // 9 panels across and 12 down: slots beyond 96 have no table, their panels stay empty.
    BancoSchedina g;
    Universale w;
    for (int k = 1; k < SegniSchedina::Slot; ++k)
        w.segni(k, 1) = 1;
    w.u.PannelliOrizzontali = 9;
    w.u.PannelliVerticali = 12;
    w.forma[1][2] = 95; // a number without a column in the table
    SegnaSchedinaUniversale(g.p, w.a, w.u);
    EXPECT_EQ(Angoli(g).size(), 96u);
}

TEST(MarcaturaSchedina, ABoxBeyondSixteenBitsIsLeftOut) {
    BancoSchedina b;
    Universale t;
    t.segni(1, 1) = 1;
    t.segni(2, 1) = 1;
    t.a.PosizioneOrizzontale = 32760;
    SegnaSchedinaUniversale(b.p, t.a, t.u);
    EXPECT_EQ(Angoli(b).size(), 0u);
}

} // namespace
