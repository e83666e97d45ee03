// The page-recording engine: its states, its user scale over the printer's printable area, its
// text estimate, font heights, shapes, lasting colours and print jobs.

#include "print/cPrinterPreview.h"
#include "support/StampanteFinta.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace numelio;
using numelio::test::MessaggiFinti;
using numelio::test::StampanteFinta;

namespace {

// The engine is declared last because it works on the other members: they are built before it and
// destroyed after it. Tests change the printer through the bench and the engine sees the change.
struct Banco {
    StampanteFinta stampante;
    MetrichePasso metriche;
    MessaggiFinti messaggi;
    int32_t StampaAnnullata = 0;
    cPrinterPreview p{ServiziStampa{stampante, metriche, messaggi, 96}, StampaAnnullata};
};

// A printer of 600 dpi whose printable area (4800 x 6800 pixels) starts 0.5 inch into the paper.
FattiStampante Stampante600() {
    FattiStampante f;
    f.nome = "Finta";
    f.dpiX = f.dpiY = 600;
    f.larghezzaPx = 4800;
    f.altezzaPx = 6800;
    f.margineXPx = 300;
    f.margineYPx = 300;
    // The paper is 8.5 by 12 inches. Across, the half-inch margin and the 8 printable inches reach
    // exactly to its right edge.
    f.cartaLarghezzaMm = 215.9;
    f.cartaAltezzaMm = 304.8;
    return f;
}

// The last command of the last page, which must have at least one. Read the result before drawing
// again, since a further command may move the stored ones.
const ComandoDisegno& Ultimo(const cPrinterPreview& p) {
    return p.Documento().pagine.back().comandi.back();
}

// Covers the two states in which calls are ignored, before StartDoc and after EndDoc. Setters
// leave no trace, and readers give 0 instead of the value just set.
TEST(cPrinterPreview, MembersDoNothingOutsideAnOpenDocument) {
    Banco b;
    b.p.FontSize(14);
    b.p.ForeColor(0xFF);
    EXPECT_EQ(b.p.DrawRect(true, 0, 0, 10, 10), 0);
    EXPECT_EQ(b.p.TextWidth("Ab"), 0);
    EXPECT_EQ(b.p.FontSize(), 0);
    EXPECT_EQ(b.p.ForeColor(), 0u);
    EXPECT_EQ(b.p.Pages(), 0);
    EXPECT_EQ(b.p.Page(), 0);
    b.p.ShowPage(1);
    b.p.PrintReport();
    EXPECT_TRUE(b.stampante.lavori.empty());
    // The recording has a first page even before a document is opened, though Pages() reports 0.
    EXPECT_TRUE(b.p.Documento().pagine.front().comandi.empty());

    // Closing the document brings back the same silence: the rectangle is not recorded and the
    // font size reads 0.
    b.p.StartDoc();
    b.p.EndDoc();
    b.p.DrawRect(true, 0, 0, 10, 10);
    b.p.FontSize(14);
    EXPECT_EQ(b.p.FontSize(), 0);
    EXPECT_TRUE(b.p.Documento().pagine.front().comandi.empty());
}

TEST(cPrinterPreview, SecondStartDocKeepsTheOpenDocument) {
    Banco b;
    b.p.StartDoc();
    b.p.ScaleMode(0, 0, 2100, 2970);
    b.p.DrawLine(0, 0, 100, 100);
    b.p.NewPage();
    // The second call must change nothing: both pages, the scale and the line already drawn are
    // still there.
    b.p.StartDoc();
    EXPECT_EQ(b.p.Pages(), 2);
    EXPECT_EQ(b.p.ScaleRight(), 2100);
    EXPECT_EQ(b.p.Documento().pagine.front().comandi.size(), 1u);
}

TEST(cPrinterPreview, OrientationIsTakenOnlyBeforeTheDocument) {
    Banco b;
    b.p.Orientation(2);
    EXPECT_EQ(b.stampante.orientamento, 2);
    b.p.StartDoc();
    EXPECT_EQ(b.p.Orientation(), 2);
    // With the document open the new value is dropped, and neither the printer nor the value read
    // back changes. The same holds after EndDoc, so orientation has to be set before StartDoc.
    b.p.Orientation(1);
    EXPECT_EQ(b.stampante.orientamento, 2);
    EXPECT_EQ(b.p.Orientation(), 2);
    b.p.EndDoc();
    b.p.Orientation(1);
    EXPECT_EQ(b.p.Orientation(), 2);
}

TEST(cPrinterPreview, PagesAndCurrentPage) {
    Banco b;
    b.p.StartDoc();
    EXPECT_EQ(b.p.Pages(), 1);
    EXPECT_EQ(b.p.Page(), 1);
    b.p.NewPage();
    b.p.NewPage(); // an empty last page still counts
    EXPECT_EQ(b.p.Pages(), 3);
    EXPECT_EQ(b.p.Page(), 3);
    b.p.EndDoc();
    EXPECT_EQ(b.p.Documento().Pagine(), 3u);
    // Recording ended on page 3, while showing the report starts from page 1.
    b.p.ShowReport();
    EXPECT_EQ(b.p.Page(), 1);
    // The cases run in order and each starts from the page the last one left. Requests for 0, 4
    // and -1 are out of range and keep the current page, which is why -1 gives 3.
    const struct { int32_t chiesta, attesa; } casi[] = {{0, 1}, {4, 1}, {3, 3}, {-1, 3}, {2, 2}};
    for (auto c : casi) {
        b.p.ShowPage(c.chiesta);
        EXPECT_EQ(b.p.Page(), c.attesa) << c.chiesta;
    }
}

TEST(cPrinterPreview, UserScaleMapsOntoThePrintableArea) {
    Banco b;
    b.stampante.fatti = Stampante600();
    b.p.StartDoc();
    b.p.ScaleMode(0, 0, 20000, 28700);
    // The middle of the user scale is the middle of the printable area, its far corner the
    // area's far corner: half of 4800 x 6800 device pixels, 300 pixels in from the paper.
    const struct {
        int16_t x, y;
        double xPx, yPx;
    } casi[] = {{10000, 14350, 2400, 3400}, {20000, 28700, 4800, 6800}, {0, 0, 0, 0}};
    for (auto c : casi) {
        // A rectangle with equal corners records a single point, so one command checks the mapping
        // of both axes. For x 10000 of 20000 that is 2400 pixels, plus the 300 of the margin: 2700
        // pixels, or 114.3 mm from the paper's edge.
        b.p.DrawRect(false, c.x, c.y, c.x, c.y);
        const ComandoDisegno& k = Ultimo(b.p);
        EXPECT_NEAR(k.x1, (300 + c.xPx) * 25.4 / 600, 1e-3) << c.x;
        EXPECT_NEAR(k.y1, (300 + c.yPx) * 25.4 / 600, 1e-3) << c.y;
    }
    EXPECT_EQ(b.p.ScaleWidth(), 20000);
    EXPECT_EQ(b.p.ScaleHeight(), 28700);
}

TEST(cPrinterPreview, EqualBoundsLeaveThatAxisAsItWas) {
    Banco b;
    b.stampante.fatti = Stampante600();
    b.p.StartDoc();
    b.p.ScaleMode(0, 0, 2400, 3400); // two device pixels a unit
    // Equal bounds would mean dividing by a height of zero, so the old factor stays. Across, 4800
    // units over 4800 pixels now give one pixel a unit, so the same 10 units make 10 pixels across
    // and 20 down.
    b.p.ScaleMode(0, 0, 4800, 0);    // y keeps its factor of 2
    b.p.Move(0, 0);
    b.p.DrawLine(0, 0, 10, 10);
    const ComandoDisegno& k = Ultimo(b.p);
    EXPECT_NEAR(k.x2 - k.x1, 10 * 25.4 / 600, 1e-4);
    EXPECT_NEAR(k.y2 - k.y1, 20 * 25.4 / 600, 1e-4);
}

TEST(cPrinterPreview, FontHeightIsTheCellHeightInDevicePixels) {
    // In these cases the height is points x dpi / 72 taken up to an even number: 14 points at 600
    // dpi are 116.7 pixels and become 118, while 12 points are exactly 100 and stay so.
    const struct {
        double dpi;
        int16_t punti;
        double altezzaPx;
    } casi[] = {{600, 14, 118}, {96, 14, 20}, {600, 12, 100}, {300, 10, 42}};
    for (auto c : casi) {
        Banco b;
        b.stampante.fatti = FattiA4(c.dpi);
        b.p.StartDoc();
        b.p.FontSize(c.punti);
        b.p.PrintOut(0, 0, "x");
        const auto& d = b.p.Documento();
        // A command holds the index of its style, and the style the index of its font, so the font
        // is reached in two steps.
        const Carattere& f = d.caratteri[d.stili[Ultimo(b.p).stile].carattere];
        EXPECT_TRUE(f.altezzaCella);
        EXPECT_NEAR(f.altezzaMm, c.altezzaPx * 25.4 / c.dpi, 1e-4) << c.punti << "@" << c.dpi;
    }
}

TEST(cPrinterPreview, TextWidthEstimatesFromTheAverageWidth) {
    // An average width of 7 device pixels: "A" counts 10.5, made whole to 10, then "b" 7.
    StampanteFinta stampante;
    MetrichePasso metriche(0.6, 7 * 25.4 / 600);
    MessaggiFinti messaggi;
    int32_t annullata = 0;
    cPrinterPreview p(ServiziStampa{stampante, metriche, messaggi}, annullata);
    p.StartDoc();
    // The rounding is done for each capital and not on the sum: "AA" gives 10 + 10 = 20, where
    // 10.5 + 10.5 would give 21.
    const struct {
        const char* testo;
        int32_t attesa;
    } casi[] = {{"", 0}, {"Ab", 17}, {"bb", 14}, {"AA", 20}, {"ÀZ", 18}};
    for (auto c : casi)
        EXPECT_EQ(p.TextWidth(c.testo), c.attesa) << c.testo;
    stampante.fatti = Stampante600();
    cPrinterPreview q(ServiziStampa{stampante, metriche, messaggi}, annullata);
    q.StartDoc();
    q.ScaleMode(0, 0, 2400, 3400);   // two device pixels a unit
    EXPECT_EQ(q.TextWidth("Ab"), 8); // 17 pixels are 8.5 units, made whole to the even 8
}

TEST(cPrinterPreview, DrawCircleBoxIsMadeWholeHalvesToEven) {
    Banco b;
    b.stampante.fatti = FattiA4(254); // ten pixels a millimetre
    b.p.StartDoc();
    // The last argument is the diameter. Half of 11 is 5.5, so the box runs from 94.5 to 105.5;
    // halves go to the even number, giving 94 and 106, a box 12 pixels wide.
    b.p.DrawCircle(true, 100, 100, 11);
    const ComandoDisegno& k = Ultimo(b.p);
    EXPECT_EQ(k.tipo, TipoComando::Ellisse);
    EXPECT_NEAR(k.x1, 9.4, 1e-4);
    EXPECT_NEAR(k.y1, 9.4, 1e-4);
    EXPECT_NEAR(k.x2, 10.6, 1e-4);
    EXPECT_NEAR(k.y2, 10.6, 1e-4);
}

TEST(cPrinterPreview, ColoursGivenToShapes) {
    Banco b;
    b.p.StartDoc();
    // A colour given to DrawLine stays as the line colour for later calls, but a fill given to
    // DrawRect holds for that rectangle alone.
    b.p.FillColor(0x00FF00);
    b.p.DrawLine(0, 0, 10, 10, 0x0000FF);
    b.p.DrawLine(0, 0, 20, 20); // the line colour lasts
    // The nullopt skips the line colour, so that the fill can be given without changing it.
    b.p.DrawRect(true, 0, 0, 10, 10, std::nullopt, 0xFF0000);
    b.p.DrawRect(true, 0, 0, 10, 10); // the fill returns to FillColor
    b.p.DrawRect(false, 0, 0, 10, 10);
    const auto& d = b.p.Documento();
    const auto& c = d.pagine[0].comandi;
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(d.stili[c[1].stile].colorePenna, 0x0000FFu);
    EXPECT_EQ(b.p.LineColor(), 0x0000FFu);
    EXPECT_EQ(d.stili[c[2].stile].coloreRiempimento, 0xFF0000u);
    EXPECT_EQ(d.stili[c[3].stile].coloreRiempimento, 0x00FF00u);
    EXPECT_TRUE(d.stili[c[3].stile].riempito);
    EXPECT_FALSE(d.stili[c[4].stile].riempito);
}

// The cut applies to the font recorded for drawing. The property still reads back the 40
// characters it was given.
TEST(cPrinterPreview, FontNameKeepsItsFirst31Characters) {
    Banco b;
    b.p.StartDoc();
    b.p.FontName(std::string(40, 'F'));
    b.p.PrintOut(0, 0, "x");
    const auto& d = b.p.Documento();
    EXPECT_EQ(d.caratteri[d.stili[Ultimo(b.p).stile].carattere].nome, std::string(31, 'F'));
    EXPECT_EQ(b.p.FontName(), std::string(40, 'F'));
}

// Never calling FontBold differs from passing false: untouched text is recorded at weight 700, and
// the explicit false brings it to 400.
TEST(cPrinterPreview, BoldNeverSetKeepsTheStockFontWeight) {
    Banco b;
    b.p.StartDoc();
    b.p.PrintOut(0, 0, "x");
    b.p.FontBold(false);
    b.p.PrintOut(0, 0, "y");
    const auto& d = b.p.Documento();
    const auto& c = d.pagine[0].comandi;
    EXPECT_EQ(d.caratteri[d.stili[c[0].stile].carattere].peso, 700);
    EXPECT_EQ(d.caratteri[d.stili[c[1].stile].carattere].peso, 400);
}

// The position is held in whole device pixels, so a value survives the round trip only if it falls
// on one. 100 units at three pixels each are 300 and come back as 100.
TEST(cPrinterPreview, CurrentXReadsBackThroughWholeDevicePixels) {
    Banco b;
    b.stampante.fatti = Stampante600();
    b.p.StartDoc();
    b.p.ScaleMode(0, 0, 1600, 2267); // three device pixels a unit across
    b.p.CurrentX(100);
    EXPECT_EQ(b.p.CurrentX(), 100);
    b.p.ScaleMode(0, 0, 9600, 13600); // half a device pixel a unit
    b.p.CurrentX(101);
    EXPECT_EQ(b.p.CurrentX(), 100); // 50.5 pixels made whole to 50, which reads back as 100
}

TEST(cPrinterPreview, NewPageKeepsAttributesButNotTheAlignment) {
    Banco b;
    b.p.StartDoc();
    b.p.ForeColor(0x123456);
    // The alignment still reads 6 on the second page, yet the text there is recorded with anchor
    // 0. A caller who wants centred text on a new page has to set the alignment again after
    // NewPage.
    b.p.Alignment(6);
    b.p.PrintOut(0, 0, "a");
    b.p.NewPage();
    b.p.PrintOut(0, 0, "b");
    const auto& d = b.p.Documento();
    EXPECT_EQ(d.pagine[0].comandi[0].ancoraggio, AncoraCentro);
    EXPECT_EQ(d.pagine[1].comandi[0].ancoraggio, 0);
    EXPECT_EQ(d.stili[d.pagine[1].comandi[0].stile].coloreTesto, 0x123456u);
    EXPECT_EQ(b.p.Alignment(), 6);
}

TEST(cPrinterPreview, PrintPageAndReportMakeTheirJobs) {
    Banco b;
    b.p.StartDoc();
    for (int pagina = 1; pagina <= 3; ++pagina) {
        if (pagina > 1) b.p.NewPage();
        b.p.PrintOut(0, 0, "pagina " + std::to_string(pagina));
    }
    b.p.EndDoc();
    b.p.ShowPage(2);
    // Without a number the page being shown is printed. A given number prints that page and leaves
    // the shown one alone, so Page() is still 2 afterwards.
    b.p.PrintPage();
    b.p.PrintPage(3);
    EXPECT_EQ(b.p.Page(), 2);
    b.p.PrintReport();
    // Each call makes its own job: one page, one page, then the whole report of three.
    ASSERT_EQ(b.stampante.lavori.size(), 3u);
    EXPECT_EQ(b.stampante.lavori[0][0].testi[0].testo, "pagina 2");
    EXPECT_EQ(b.stampante.lavori[1][0].testi[0].testo, "pagina 3");
    ASSERT_EQ(b.stampante.lavori[2].size(), 3u);
    EXPECT_EQ(b.stampante.lavori[2][2].testi[0].testo, "pagina 3");
}

TEST(cPrinterPreview, AFailingPrinterIsReported) {
    Banco b;
    // Set before StartDoc, where the printer's facts are asked for. A failure there raises the
    // flag shared with the caller as well as showing the message.
    b.stampante.fattiFalliscono = true;
    b.p.StartDoc();
    EXPECT_EQ(b.StampaAnnullata, 1);
    ASSERT_EQ(b.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(b.messaggi.mostrati[0].titolo, "Errore Stampante:");
    EXPECT_EQ(b.messaggi.mostrati[0].stile, 48);
    EXPECT_EQ(b.messaggi.mostrati[0].testo.rfind("Esiste qualche problema", 0), 0u);

    // A second bench keeps the first one's message and flag out of the counts. Here the document
    // is complete and the printer fails on a page: the job is cancelled and the message shown
    // once, but the flag stays 0.
    Banco c;
    c.p.StartDoc();
    c.p.EndDoc();
    c.stampante.paginaFallisce = 1;
    c.p.PrintReport();
    EXPECT_TRUE(c.stampante.lavori.empty());
    EXPECT_EQ(c.stampante.annullati, 1);
    EXPECT_EQ(c.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(c.StampaAnnullata, 0);
}

// When the new job is turned down at its start there is neither a job nor a message, unlike the
// failure of a page above.
TEST(cPrinterPreview, DroppedFileQuestionPrintsNothingQuietly) {
    Banco b;
    b.p.StartDoc();
    b.p.EndDoc();
    b.stampante.nuovoRifiutato = true;
    b.p.PrintReport();
    EXPECT_TRUE(b.stampante.lavori.empty());
    EXPECT_TRUE(b.messaggi.mostrati.empty());
}

TEST(cPrinterPreview, ClearPageRestoresTheColours) {
    Banco b;
    b.p.StartDoc();
    b.p.ScaleMode(0, 0, 210, 297);
    b.p.LineColor(0x0000FF);
    b.p.FillColor(0x00FF00);
    // Clearing records a white shape over the scale's whole area. White must serve for that shape
    // alone, or whatever is drawn next would not show.
    b.p.ClearPage();
    const auto& d = b.p.Documento();
    const ComandoDisegno& k = Ultimo(b.p);
    EXPECT_EQ(d.stili[k.stile].coloreRiempimento, Bianco);
    EXPECT_EQ(d.stili[k.stile].colorePenna, Bianco);
    // The scale is 210 units wide, and the white shape reaches its far edge.
    EXPECT_NEAR(k.x2, 210, 0.05);
    EXPECT_EQ(b.p.LineColor(), 0x0000FFu);
    EXPECT_EQ(b.p.FillColor(), 0x00FF00u);
}

} // namespace
