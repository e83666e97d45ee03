// The views of the developed system's condition statistics: the value lines of every count
// grid, the sums grid at both ends of its scroll, the pattern headers, the chart's bars and
// value grid, the editor each right click opens, the columns line and the statistics option.

#include "common/StatoPronostico.h"
#include "statistics/VisteSistema.h"

#include <gtest/gtest.h>
#include <string>

namespace numelio {
namespace {

// Finds a grid by its own number within the view of a button. A grid that is not there is reported
// as a failure and the view's first grid is returned instead, because the function must still give
// a reference and the test can go on with its other checks.
const GrigliaVideo& Griglia(int pulsante, int griglia) {
    const VistaGriglie* v = VistaGriglieDi(pulsante);
    EXPECT_NE(v, nullptr);
    for (const GrigliaVideo& g : v->griglie)
        if (g.griglia == griglia) return g;
    ADD_FAILURE() << "no grid " << griglia << " in view " << pulsante;
    return v->griglie.front();
}

TEST(VisteSistema, AllCountsZero) {
    const DistribSistema d{};
    for (int pulsante : {1, 2, 7, 8, 9})
        for (const GrigliaVideo& g : VistaGriglieDi(pulsante)->griglie) {
            const std::vector<std::string> righe = RigheGriglia(g, d);
            ASSERT_EQ(int(righe.size()), g.valori);
            // A count grid writes a zero as 0, while the sums grid and the chart's value grid
            // below write a dash; the chart's separate line for the value 0 keeps its 0.
            for (int v = 0; v < g.valori; ++v)
                EXPECT_EQ(righe[size_t(v)], std::to_string(v) + " = 0");
        }
    EXPECT_EQ(CellaSomma(d, 0, 0, 0, 0), " 0 =  -");
    const DatiGrafico c = Grafico(d, 0);
    for (const BarraGrafico& b : c.barre)
        EXPECT_FALSE(b.visibile);
    // The value grid runs down columns of ten, starting from 1: 49 stands in row 48 % 10 = 8 and
    // column 48 / 10 = 4.
    for (int v = 1; v <= 49; ++v)
        EXPECT_EQ(c.valori[size_t((v - 1) % 10)][size_t((v - 1) / 10)],
                  std::to_string(v) + " =  -");
    EXPECT_EQ(c.zero, " 0 =  0");
}

// Which count each grid reads: the value 3 of its row set to a count of its own.
TEST(VisteSistema, GridsReadTheirRows) {
    DistribSistema d{};
    d.DistribConteggi[1][3] = 125;
    d.DistribConteggi[40][3] = 7;  // "Unità Differenti"
    d.DistribConteggi[34][3] = 9;  // "Decine Differenti"
    d.DistribConteggi[41][6] = 2;  // six consecutive numbers
    d.DistribConteggi[37][3] = 11; // consecutive in the forecast, four
    d.DistribResti5[3] = 13;
    d.DistribSchemi[4][3] = 17;
    d.DistribSequele[11][3] = 19;
    // Each row was given a count of its own, so a grid that reads the wrong row shows a wrong
    // number and not a lucky match. The grid number is not always the row number: grid 35 reads
    // row 40 and grid 19 reads row 37.
    EXPECT_EQ(RigheGriglia(Griglia(1, 1), d)[3], "3 = 125");
    EXPECT_EQ(RigheGriglia(Griglia(1, 35), d)[3], "3 = 7");
    EXPECT_EQ(RigheGriglia(Griglia(1, 34), d)[3], "3 = 9");
    EXPECT_EQ(RigheGriglia(Griglia(2, 26), d).size(), 5u);
    EXPECT_EQ(RigheGriglia(Griglia(2, 26), d)[3], "3 = 13");
    EXPECT_EQ(RigheGriglia(Griglia(7, 4), d)[3], "3 = 17");
    EXPECT_EQ(RigheGriglia(Griglia(8, 11), d)[3], "3 = 19");
    // The grids of consecutive numbers show a column of six of them; the forecast's up to 5.
    EXPECT_EQ(RigheGriglia(Griglia(9, 17), d).size(), 7u);
    EXPECT_EQ(RigheGriglia(Griglia(9, 17), d)[6], "6 = 2");
    EXPECT_EQ(RigheGriglia(Griglia(9, 18), d).size(), 7u);
    EXPECT_EQ(RigheGriglia(Griglia(9, 19), d).size(), 6u);
    EXPECT_EQ(RigheGriglia(Griglia(9, 19), d)[3], "3 = 11");
    EXPECT_STREQ(Griglia(1, 8).intestazione, "Consec. 2 P.n");
    EXPECT_STREQ(IntestazioneIniziale(8), "Consecutivi 2  P.n");
    EXPECT_STREQ(Griglia(9, 17).intestazione, "Consec. Tot");
    EXPECT_STREQ(VistaGriglieDi(1)->titolo, "  Condizioni uno:");
}

// The value of a cell is the start of the scroll, plus the row, plus 25 for each column: 106 + 25
// + 6 * 25 = 281. Row 25 of one column therefore shows the same value as row 0 of the next.
TEST(VisteSistema, SumsGridAtBothEnds) {
    DistribSistema d{};
    d.DistribSomme[0][25] = 4;
    d.DistribSomme[2][281] = 6;
    d.DistribSomme[2][106] = 1;
    EXPECT_EQ(CellaSomma(d, 0, 0, 0, 0), " 0 =  -");
    EXPECT_EQ(CellaSomma(d, 0, 0, 25, 0), " 25 = 4");
    EXPECT_EQ(CellaSomma(d, 0, 0, 0, 1), " 25 = 4");
    EXPECT_EQ(CellaSomma(d, 2, 106, 25, 6), " 281 = 6");
    EXPECT_EQ(CellaSomma(d, 2, 106, 0, 0), " 106 = 1");
    // A sub-table above 3 is the total.
    EXPECT_EQ(CellaSomma(d, 5, 0, 25, 0), " 25 = 4");
    EXPECT_STREQ(TitoloSomma(3), "  Somma ritardi  ");
}

// A header is written from entries 1 to 6; entry 0 is not shown. 0 gives D, 1 gives P and 9 gives
// nothing. In SchemiPariDispari 2 is the dash; in SchemiSequele 2 is the asterisk and 3 the dash.
// Dash and asterisk have a space on each side and the ends are trimmed, so 2, 9, 1, 2, 9, 9
// becomes "- P -".
TEST(VisteSistema, PatternHeaders) {
    TabelleCondizioni t{};
    t.SchemiPariDispari[1] = {0, 2, 2, 2, 2, 2, 2};
    t.SchemiPariDispari[2] = {0, 0, 1, 2, 2, 2, 2};
    t.SchemiSequele[3] = {3, 1, 2, 0, 3, 3, 3};
    t.SchemiPariDispari[4] = {0, 2, 9, 1, 2, 9, 9};
    EXPECT_EQ(IntestazioneSchema(t, 1, false), "-  -  -  -  -  -");
    EXPECT_EQ(IntestazioneSchema(t, 2, false), "DP -  -  -  -");
    EXPECT_EQ(IntestazioneSchema(t, 3, true), "P * D -  -  -");
    EXPECT_EQ(IntestazioneSchema(t, 4, false), "- P -");
}

TEST(VisteSistema, ChartBars) {
    DistribSistema d{};
    // A reference, so that the counts go into d itself and not into a copy.
    auto& r = d.DistribValori[12];
    r[0] = 3;
    r[7] = 1000;
    r[14] = 500;
    r[15] = 1;
    r[50] = 2000;
    const DatiGrafico g = Grafico(d, 12);
    // The bar of the greatest count is 42 high and the others follow in proportion: 500 / 1000 *
    // 42 = 21. The 2000 at value 50 takes no part in the maximum, so its bar goes past 42 to 84.
    EXPECT_EQ(g.massimo, 1000);
    EXPECT_DOUBLE_EQ(g.barre[7].altezza, 42.0);
    EXPECT_DOUBLE_EQ(g.barre[14].altezza, 21.0);
    EXPECT_TRUE(g.barre[15].visibile);
    EXPECT_NEAR(g.barre[15].altezza, 0.042, 1e-12);
    EXPECT_FALSE(g.barre[16].visibile);
    EXPECT_DOUBLE_EQ(g.barre[50].altezza, 84.0); // scaled by the greatest among 0 to 49
    EXPECT_EQ(g.barre[7].suggerimento, " 1000 ");
    EXPECT_EQ(g.barre[15].colore, g.barre[0].colore);
    EXPECT_EQ(g.barre[0].colore, 8);
    EXPECT_EQ(g.barre[14].colore, 15);
    EXPECT_EQ(g.barre[1].colore, 9);
    EXPECT_EQ(g.valori[6][0], "7 = 1000");
    EXPECT_EQ(g.valori[4][1], "15 = 1");
    EXPECT_EQ(g.valori[8][4], "49 =  -");
    EXPECT_EQ(g.zero, " 0 =  3");
    EXPECT_EQ(TestoBarra(7, 1000), "N° =  7 Quantita =  1000");
}

TEST(VisteSistema, RightClickEditors) {
    // Several conditions open the same window and are told apart by tipo alone, which often is not
    // the number of the grid: grid 14 of view 1 opens ConBuconero with 13, and grid 2 of view 9
    // opens it with 34.
    struct Caso {
        int pulsante, griglia;
        std::string_view finestra;
        int tipo;
    };
    const Caso casi[] = {
        {1, 2, "ConBuconero", 1},        {1, 4, "ConBuconero", 3},
        {1, 5, "CondizSequenze", 5},     {1, 18, "CondizSequenze", 18},
        {1, 12, "CondizSola", 12},       {1, 14, "ConBuconero", 13},
        {1, 20, "ConBuconero", 19},      {1, 22, "ConBuconero", 21},
        {1, 34, "ConDecPiuUniDiff", -1}, {2, 23, "CondResti", -1},
        {7, 1, "CondizTre", -1},         {8, 5, "SequeleDue", -1},
        {9, 2, "ConBuconero", 34},       {9, 3, "ConBuconero", 36},
        {9, 12, "CondizSequenze", 41},   {9, 18, "ConBuconero", 63},
        {9, 21, "CondizSequenze", 50},
    };
    for (const Caso& c : casi) {
        const GrigliaVideo& g = Griglia(c.pulsante, c.griglia);
        EXPECT_EQ(g.editore.finestra, c.finestra) << c.pulsante << " " << c.griglia;
        EXPECT_EQ(g.editore.tipo, c.tipo) << c.pulsante << " " << c.griglia;
    }
    for (int s = 0; s <= 3; ++s) {
        EXPECT_EQ(EditoreSomma(s).finestra, "CondizioneDue");
        EXPECT_EQ(EditoreSomma(s).tipo, s + 1);
    }
    struct CasoGrafico {
        int pulsante, sotto, misura;
        std::string_view finestra;
        int tipo;
        const char* titolo;
    };
    const CasoGrafico grafici[] = {
        {0, 0, 0, "", -1, "  Picchetto  "},
        {4, 2, 13, "CondBaricentro", 2, "  Baricentro pari  "},
        {5, 1, 2, "CondizioniTre", 1, "  Distanze estreme  "},
        {5, 3, 1, "CondizioniTre", 3, "  Distanza massima  "},
        {5, 4, 10, "CondizioniTre", 4, "Distanza media"},
        {6, 6, 9, "Condizioni3", 6, "  6° casella  "},
        {11, 12, 26, "Condizioni4", 12, "   Distanza tra il N°3 e il N°6 "},
    };
    for (const CasoGrafico& c : grafici) {
        const TabellaGrafico* t = TabellaGraficoDi(c.pulsante, c.sotto);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->misura, c.misura);
        EXPECT_EQ(t->editore.finestra, c.finestra);
        EXPECT_EQ(t->editore.tipo, c.tipo);
        EXPECT_STREQ(t->titolo, c.titolo);
    }
    EXPECT_TRUE(TabellaGraficoDi(4, 2)->mostraZero);
    EXPECT_FALSE(TabellaGraficoDi(4, 1)->mostraZero);
}

TEST(VisteSistema, ColumnsLineAndOption) {
    // The line shows the final columns when there are some, and falls back to the conditioned ones
    // while that count is 0.
    StatoPronostico p;
    p.ColonneFinali = 0;
    p.ColonneCondizionate = 924;
    EXPECT_EQ(TestoColonneElaborate(p), "Col.Elaborate = 924");
    p.ColonneFinali = 12;
    EXPECT_EQ(TestoColonneElaborate(p), "Col.Elaborate = 12");
    // Each case is the option before, the wish for statistics and the option after. The lowest bit
    // takes the wish and the bit above it is kept: 3 without gives 2, 2 with gives 3, and 1 with
    // stays 1.
    const int casi[][3] = {{3, 0, 2}, {0, 1, 1}, {1, 0, 0}, {2, 1, 3}, {1, 1, 1}, {2, 0, 2}};
    for (const auto& c : casi)
        EXPECT_EQ(OpzioniConStatistiche(c[0], c[1] != 0), c[2]);
}

} // namespace
} // namespace numelio
