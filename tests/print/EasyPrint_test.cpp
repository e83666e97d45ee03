// The command-recording engine: recording and its page counts, the replay with its shift, page
// deletion, the zoom of the page box, the drawing routines and the error box.

#include "print/EasyPrint.h"
#include "support/StampanteFinta.h"

#include <functional>
#include <gtest/gtest.h>

using namespace numelio;
using numelio::test::CopiaPagina;
using numelio::test::MessaggiFinti;
using numelio::test::PaginaStampata;
using numelio::test::StampanteFinta;

namespace {

// A printer of 600 dpi whose printable area starts 100 pixels (4.2333 mm) in from the paper's
// edges on every side of an A4 sheet.
FattiStampante ConMargini() {
    // The printable size loses 200 pixels each way, 100 for each of the two opposite margins; the
    // paper stays A4.
    FattiStampante f = FattiA4(600, "Finta");
    f.margineXPx = f.margineYPx = 100;
    f.larghezzaPx -= 200;
    f.altezzaPx -= 200;
    return f;
}
constexpr double Margine = 100 * 25.4 / 600;

// Stands in for the preview window. EndDoc opens it while the recorded pages still exist and drops
// them afterwards, so checks on a replay have to run inside azione, which must be set before
// EndDoc.
class AnteprimaDiProva : public AnteprimaModale {
public:
    std::function<void(EasyPrint&)> azione;
    int aperta = 0;
    void Mostra(EasyPrint& e) override {
        ++aperta;
        if (azione) azione(e);
    }
};

// Everything an EasyPrint needs, with fakes for printer and messages. ep is declared last so that
// it is destroyed first, while the services and the window it was given still exist.
struct Banco {
    StampanteFinta stampante;
    MetrichePasso metriche; // 0.6 of the cell a character
    MessaggiFinti messaggi;
    AnteprimaDiProva finestra;
    std::unique_ptr<EasyPrint> ep;
    explicit Banco(FattiStampante f = ConMargini()) {
        stampante.fatti = f;
        ep = std::make_unique<EasyPrint>(ServiziStampa{stampante, metriche, messaggi}, &finestra);
    }
    // The preview page of recorded page n, replayed with a shift.
    PaginaStampata Replay(int n, int dx = 0, int dy = 0) {
        ep->VisualizzaPaginaAnteprima(n, 100, dx, dy);
        return CopiaPagina(ep->PaginaAnteprima(), 0);
    }
};

TEST(EasyPrint, UnprintableAreaAndPageSize) {
    Banco b;
    // The offsets are negative: seen from the start of the printable area, the paper's corner lies
    // one margin to the left and above.
    EXPECT_NEAR(b.ep->AreaNonStampabileX(), -Margine, 1e-5);
    EXPECT_NEAR(b.ep->AreaNonStampabileY(), -Margine, 1e-5);
    // The page from edge to edge is the printable width plus twice the margin.
    EXPECT_NEAR(b.ep->PageWidth(), b.ep->Stampante().ScaleWidth() + 2 * Margine, 1e-4);
    EXPECT_NEAR(b.ep->PageWidth(), 210, 0.05);
}

TEST(EasyPrint, LineSpacingZeroRecordsOne) {
    Banco b;
    EXPECT_EQ(b.ep->SpaziaturaLinea(), 0);
    b.ep->Anteprima(true);
    b.ep->SpaziaturaLinea(0);
    // Spacing starts at 0, but setting 0 stores 1. The corrected value is also the one recorded,
    // so a replay spaces lines as the setter reports.
    EXPECT_EQ(b.ep->SpaziaturaLinea(), 1);
    ASSERT_EQ(b.ep->PaginaInCorso().Param.size(), 1u);
    EXPECT_EQ(b.ep->PaginaInCorso().Param[0].Comando, 1);
    EXPECT_EQ(b.ep->PaginaInCorso().Param[0].Numero(1), 1);
}

// Page is the page being recorded, while the total counts only the closed ones. Two NewPage calls
// close two, and EndDoc closes the third before the preview opens, which therefore sees 3.
TEST(EasyPrint, PageCountsWhileRecordingAndAfterEndDoc) {
    Banco b;
    b.ep->Anteprima(true);
    EXPECT_EQ(b.ep->Page(), 1);
    EXPECT_EQ(b.ep->PagineTotAnteprima(), 0);
    b.ep->PrintLeft(10, 10, "uno");
    b.ep->NewPage();
    EXPECT_EQ(b.ep->Page(), 2);
    EXPECT_EQ(b.ep->PagineTotAnteprima(), 1);
    b.ep->NewPage();
    int32_t vistePagine = 0;
    b.finestra.azione = [&](EasyPrint& e) { vistePagine = e.PagineTotAnteprima(); };
    b.ep->EndDoc();
    EXPECT_EQ(b.finestra.aperta, 1);
    EXPECT_EQ(vistePagine, 3); // the empty last page counts
    // Once the window returns, the recording is gone and drawing goes to the printer again.
    EXPECT_FALSE(b.ep->DocumentoAnteprima());
    EXPECT_EQ(b.ep->PagineTotAnteprima(), 0);
    EXPECT_EQ(b.ep->Destinazione(), &b.ep->Stampante());
}

TEST(EasyPrint, FontSettersActOnThePrinterWhileRecording) {
    Banco b;
    b.ep->Anteprima(true);
    b.ep->FontName("Courier New");
    b.ep->FontSize(9);
    b.ep->FontBold(true);
    EXPECT_EQ(b.ep->FontSize(), 9);
    // Setters both record a command and change the printer's font at once. If they only recorded,
    // measuring would use the old font.
    EXPECT_EQ(b.ep->Stampante().FontName, "Courier New");
    EXPECT_TRUE(b.ep->Stampante().FontBold);
    // So text can be measured while recording: 5 characters of 0.6 x 9 points.
    EXPECT_NEAR(b.ep->TextWidth("abcde"), 5 * 0.6 * 9 * 25.4 / 72, 1e-4);
    EXPECT_EQ(b.ep->PaginaInCorso().Param.size(), 3u);
}

TEST(EasyPrint, ReplayPlacesTextsFromThePaperCornerWithTheShift) {
    Banco b;
    b.ep->Anteprima(true);
    b.ep->PrintLeft(10, 20, "testo");
    b.ep->CurrentX(10);
    b.ep->PrintRuotato(30, 40, 90, "su");
    b.ep->PrintShape(50, 60, 20, 10);
    // The margin is not taken off while recording; placing from the paper's corner and the shift
    // are left to the replay. Command 1 is the CurrentX that follows the first text.
    EXPECT_EQ(b.ep->PaginaInCorso().Param[1].Numero(1), 10); // the position given is stored
    b.finestra.azione = [&](EasyPrint& e) {
        const struct { int dx, dy; } scosse[] = {{0, 0}, {5, 0}, {0, 3}};
        for (auto s : scosse) {
            e.VisualizzaPaginaAnteprima(1, 100, s.dx, s.dy);
            const PaginaStampata p = CopiaPagina(e.PaginaAnteprima(), 0);
            // ASSERT_EQ leaves only this lambda, not the test, so EndDoc still finishes normally.
            ASSERT_EQ(p.testi.size(), 2u);
            EXPECT_NEAR(p.testi[0].x, 10 + s.dx, 1e-4);
            EXPECT_NEAR(p.testi[0].y, 20 + s.dy, 1e-4);
            // The rotated text lands on the printer's whole pixels.
            EXPECT_NEAR(p.testi[1].x, 30 + s.dx, 25.4 / 600);
            EXPECT_EQ(p.testi[1].angolo, 900);
            const ComandoDisegno& r = p.comandi.back();
            EXPECT_EQ(r.tipo, TipoComando::Rettangolo);
            EXPECT_NEAR(r.x1, 50 + s.dx, 1e-4);
            // The rectangle is given by corner, width and height, so its lower edge is 60 + 10 =
            // 70 plus the shift.
            EXPECT_NEAR(r.y2, 70 + s.dy, 1e-4);
            // Each replay must put back the recording state and the destination, or the next
            // command would go to the wrong surface.
            EXPECT_TRUE(e.InRegistrazione());
            EXPECT_EQ(e.Destinazione(), &e.PicPrinter());
        }
        // The printer gets the same page.
        e.StampaPaginaAnteprima(1, 5, 0);
        // Replaying to the printer leaves its document open; EndDoc on the printer's surface sends
        // the job. With a shift of 5 the text at 10 comes out at 15.
        e.Stampante().EndDoc();
    };
    b.ep->EndDoc();
    ASSERT_EQ(b.stampante.lavori.size(), 1u);
    EXPECT_NEAR(b.stampante.lavori[0][0].testi[0].x, 15, 1e-4);
}

TEST(EasyPrint, PreviewAndPrintReplaysSetTheSameFontsAtAnyZoom) {
    Banco b;
    b.ep->Anteprima(true);
    b.ep->FontSize(9);
    b.ep->DrawWidth(3);
    b.ep->PrintLeft(10, 10, "x");
    // Zoom must not enter the replayed drawing: at each zoom 9 points stay 3.175 mm and a pen of 3
    // pixels at 600 dpi stays 0.127 mm.
    b.finestra.azione = [&](EasyPrint& e) {
        for (int zoom : {10, 100, 250}) {
            e.VisualizzaPaginaAnteprima(1, zoom, 0, 0);
            const PaginaStampata p = CopiaPagina(e.PaginaAnteprima(), 0);
            EXPECT_NEAR(p.testi[0].font.altezzaMm, 9 * 25.4 / 72, 1e-4) << zoom;
            EXPECT_NEAR(p.stili[0].larghezzaPennaMm, 3 * 25.4 / 600, 1e-5) << zoom;
        }
    };
    b.ep->EndDoc();
}

TEST(EasyPrint, UnknownCodesAndPageEndsDrawNothing) {
    Banco b;
    b.ep->Anteprima(true);
    b.ep->NewPage();
    b.finestra.azione = [&](EasyPrint& e) {
        // The comma makes the replay run before the page is read. Page 1 holds only its page end,
        // so it must come out empty.
        EXPECT_TRUE(CopiaPagina((e.VisualizzaPaginaAnteprima(1, 100, 0, 0), e.PaginaAnteprima()), 0)
                        .comandi.empty());
        // A page end met in a replay starts no sheet.
        e.StampaPaginaAnteprima(1, 0, 0);
        e.StampaPaginaAnteprima(2, 0, 0);
        EXPECT_TRUE(b.stampante.lavori.empty());
        // Neither replay may start a sheet on its own account, even though page 1 ends in a page
        // break; otherwise paper would be fed for nothing.
        EXPECT_EQ(b.stampante.fogli, 0);
    };
    b.ep->EndDoc();
}

// Page 2 of a one-page recording and page 0 are both outside the range. Each shows a critical box
// titled with the method that failed, and recording goes on as before the call.
TEST(EasyPrint, ReplayOfAMissingPageReportsIt) {
    Banco b;
    b.ep->Anteprima(true);
    b.finestra.azione = [&](EasyPrint& e) {
        e.VisualizzaPaginaAnteprima(2, 100, 0, 0);
        e.StampaPaginaAnteprima(0, 0, 0);
        EXPECT_TRUE(e.InRegistrazione());
        EXPECT_EQ(e.Destinazione(), &e.PicPrinter());
    };
    b.ep->EndDoc();
    ASSERT_EQ(b.messaggi.mostrati.size(), 2u);
    EXPECT_EQ(b.messaggi.mostrati[0].titolo, "EasyPrint.VisualizzaPaginaAnteprima");
    EXPECT_EQ(b.messaggi.mostrati[1].titolo, "EasyPrint.StampaPaginaAnteprima");
    EXPECT_EQ(b.messaggi.mostrati[0].stile, MsgCritico);
}

// The value is multiplied by zoom / 100, but where that would fall below 1 it comes back unscaled:
// 9 at 10 percent would be 0.9 and stays 9, while 10 at 50 percent becomes 5.
TEST(EasyPrint, ScalaZoom) {
    const struct {
        double v;
        int zoom;
        double atteso;
    } casi[] = {{10, 50, 5}, {1, 50, 1}, {9, 10, 9}, {8, 200, 16}, {100, 100, 100}, {3, 250, 7.5}};
    for (auto c : casi)
        EXPECT_DOUBLE_EQ(EasyPrint::ScalaZoom(c.v, c.zoom), c.atteso) << c.v << " " << c.zoom;
}

// Pages count from 1, so 0 and 4 are refused and nothing changes. After a deletion the later pages
// move up: without page 2, the old page 3 is replayed as page 2.
TEST(EasyPrint, EliminaPagina) {
    const struct {
        int32_t pagina;
        bool tolta;
        std::vector<std::string> restano;
    } casi[] = {{0, false, {"1", "2", "3"}},
                {4, false, {"1", "2", "3"}},
                {2, true, {"1", "3"}},
                {3, true, {"1", "2"}},
                {1, true, {"2", "3"}}};
    for (const auto& c : casi) {
        Banco b;
        b.ep->Anteprima(true);
        for (const char* t : {"1", "2", "3"}) {
            // The break comes before each text but the first, so the recording has three pages and
            // no empty one at the end.
            if (*t != '1') b.ep->NewPage();
            b.ep->PrintLeft(10, 10, t);
        }
        b.finestra.azione = [&](EasyPrint& e) {
            EXPECT_EQ(e.EliminaPagina(c.pagina), c.tolta) << c.pagina;
            ASSERT_EQ(e.PagineTotAnteprima(), static_cast<int32_t>(c.restano.size()));
            for (size_t i = 0; i < c.restano.size(); ++i) {
                e.VisualizzaPaginaAnteprima(static_cast<int32_t>(i + 1), 100, 0, 0);
                EXPECT_EQ(CopiaPagina(e.PaginaAnteprima(), 0).testi.at(0).testo, c.restano[i]);
            }
        };
        b.ep->EndDoc();
    }
}

// ---- drawing routines, drawn straight on the printer ----

struct Diretto : Banco {
    // What the printer got, after EndDoc.
    PaginaStampata Stampato() {
        // Without Anteprima(true) the routines draw on the printer directly. This ends the
        // document, so it must come after the last drawing call. It returns the last page of the
        // last job, or an empty page when no job came out.
        ep->EndDoc();
        return stampante.lavori.empty() ? PaginaStampata() : stampante.lavori.back().back();
    }
};

TEST(EasyPrint, PrintLeftLinesIndentAndSpacing) {
    Diretto b;
    b.ep->FontSize(10);
    b.ep->SpaziaturaLinea(2);
    // The text is split at the line break and each line is trimmed. The indent of 5 applies to the
    // first line only, giving x 25 and then 20.
    b.ep->PrintLeft(20, 30, "prima\r\n   seconda  ", 5);
    const PaginaStampata p = b.Stampato();
    ASSERT_EQ(p.testi.size(), 2u);
    EXPECT_EQ(p.testi[1].testo, "seconda");
    EXPECT_NEAR(p.testi[0].x, 25, 1e-4);
    EXPECT_NEAR(p.testi[1].x, 20, 1e-4);
    // The step is the 10 point line height, 3.528 mm, plus the 2 mm of spacing.
    EXPECT_NEAR(p.testi[1].y - p.testi[0].y, 10 * 25.4 / 72 + 2, 1e-4);
}

TEST(EasyPrint, LineFeedAloneIsOneLine) {
    Diretto b;
    b.ep->PrintLeft(20, 30, "a\nb");
    // Only a carriage return with a line feed splits the text; a lone line feed stays inside the
    // one line.
    EXPECT_EQ(b.Stampato().testi.size(), 1u);
}

TEST(EasyPrint, NegativePositionFollowsOn) {
    Diretto b;
    b.ep->PrintLeft(20, 30, "a");
    // A negative x means the current position, while the y given is still used. After a printed
    // line that position is the left end of the printable area, one margin in from the paper's
    // edge.
    b.ep->PrintLeft(-1, 50, "b"); // the printer's position is the start of the next line
    const PaginaStampata p = b.Stampato();
    EXPECT_NEAR(p.testi[1].x, Margine, 1e-4);
    EXPECT_NEAR(p.testi[1].y, 50, 1e-4);
}

TEST(EasyPrint, WidthMaxCutsFromTheRightEnd) {
    // Characters 0.6 x 10 points = 2.1167 mm: 10 mm hold 4.
    const struct {
        bool destra;
        const char* atteso;
    } casi[] = {{false, "abcd"}, {true, "efgh"}};
    // Left-aligned text loses its end and right-aligned text its beginning, so "abcdefgh" leaves
    // "abcd" or "efgh".
    for (auto c : casi) {
        Diretto b;
        b.ep->FontSize(10);
        std::string testo = "abcdefgh";
        if (c.destra)
            b.ep->PrintRight(100, 10, testo, 0, 10);
        else
            b.ep->PrintLeft(100, 10, testo, 0, 10);
        // The text is passed by reference and changed, so callers that need the whole string
        // afterwards must keep a copy.
        EXPECT_EQ(testo, c.atteso); // one line: the caller's text is shortened
        const PaginaStampata p = b.Stampato();
        EXPECT_EQ(p.testi[0].testo, c.atteso);
        if (c.destra) {
            // For PrintRight x is the right edge, so the start is 100 less the width of the four
            // characters kept, about 91.53.
            EXPECT_NEAR(p.testi[0].x, 100 - 4 * 0.6 * 10 * 25.4 / 72, 1e-4);
        }
    }
}

TEST(EasyPrint, PrintCentre) {
    Diretto b;
    b.ep->FontSize(10);
    b.ep->PrintCentre(100, 10, "abcd");
    // Half of four characters lies left of the centre: 100 - 4.23 = 95.77.
    EXPECT_NEAR(b.Stampato().testi[0].x, 100 - 2 * 0.6 * 10 * 25.4 / 72, 1e-4);
}

TEST(EasyPrint, PrintShapeCapsTheRadius) {
    Diretto b;
    float r = 30;
    b.ep->PrintShape(10, 10, 40, 20, r);
    // The radius is held to half the shorter side, 20 / 2 = 10, and written back to the caller's
    // variable. A larger one would make opposite corners overlap.
    EXPECT_EQ(r, 10);
    const PaginaStampata p = b.Stampato();
    // Four edges and four corner arcs.
    ASSERT_EQ(p.comandi.size(), 8u);
    EXPECT_EQ(p.comandi[1].tipo, TipoComando::Arco);
    EXPECT_NEAR(p.comandi[1].x2, 10, 1e-4);
    EXPECT_NEAR(p.comandi[0].x1, 20, 1e-4); // the top edge starts one radius in
    EXPECT_NEAR(p.comandi[0].x2, 40, 1e-4);
}

TEST(EasyPrint, PrintIncasellatoStopsAtThePageWidth) {
    Diretto b;
    b.ep->FontSize(10);
    const double x = 0.6 * 10 * 25.4 / 72; // the width of "X"
    b.ep->PrintIncasellato(200, 10, "abcdef");
    const PaginaStampata p = b.Stampato();
    // Boxes of the width of "X" from 200 mm: the first always; the next while its box ends
    // within the 210 mm page.
    const int attesi = 1 + static_cast<int>((210 - 200) / x - 1);
    EXPECT_EQ(static_cast<int>(p.testi.size()), attesi);
    EXPECT_NEAR(p.testi[1].x, 200 + x, 1e-4);
}

TEST(EasyPrint, PicturesAreCopiedAndRecordedAtTheirOwnSize) {
    Banco b;
    auto figura = std::make_unique<Immagine>();
    figura->larghezza = figura->altezza = 2;
    figura->pixel = {0xFF000000u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u};
    figura->larghezzaMm = 40;
    figura->altezzaMm = 30;
    b.ep->Anteprima(true);
    b.ep->PrintPicture(20, 20, *figura);
    figura.reset(); // the caller's picture is gone before the preview
    const ClsComandi& c = b.ep->PaginaInCorso().Param[0];
    EXPECT_EQ(c.Comando, 16);
    // With no size given, the picture's own millimetres are recorded, height in argument 4 and
    // width in argument 5. The order matters to whatever reads the command back.
    EXPECT_EQ(c.Numero(4), 30);
    EXPECT_EQ(c.Numero(5), 40);
    b.finestra.azione = [&](EasyPrint& e) {
        e.VisualizzaPaginaAnteprima(1, 100, 0, 0);
        const auto& d = e.PaginaAnteprima();
        const ComandoDisegno& k = d.pagine[0].comandi.at(0);
        EXPECT_EQ(k.tipo, TipoComando::Immagine);
        EXPECT_NEAR(k.x2 - k.x1, 40, 1e-4);
        EXPECT_NEAR(k.y2 - k.y1, 30, 1e-4);
        // The command carries an index into the document's pictures. Finding all four pixels there
        // shows the recording holds its own copy.
        EXPECT_EQ(d.immagini.at(k.dato)->pixel.size(), 4u);
    };
    b.ep->EndDoc();
}

TEST(EasyPrint, GridWithAStepNotAbovZeroDrawsNothing) {
    // A step of 0 would not move from one line to the next and a negative one would run backwards,
    // so both must return at once. The single command counted is the text drawn after the grid.
    for (int passo : {0, -5}) {
        Diretto b;
        b.ep->PrintGriglia(passo);
        b.ep->PrintLeft(10, 10, "x");
        EXPECT_EQ(b.Stampato().comandi.size(), 1u) << passo;
    }
    Diretto b;
    b.ep->PrintGriglia(100);
    const PaginaStampata p = b.Stampato();
    // Lines at 0, 100 and 200 mm across the 288 mm printable height, 0 and 100 mm up the 201.5
    // mm width (and 200 beyond it).
    EXPECT_EQ(p.comandi.size(), 3u + 3u);
    EXPECT_EQ(p.stili[0].stilePenna, StileLinea::Punteggiata);
    EXPECT_EQ(p.stili[0].colorePenna, RGB(192, 192, 192));
}

TEST(EasyPrint, ColumnsFlowDownAndAcross) {
    Diretto b;
    b.ep->FontSize(10); // lines 3.5278 mm apart, characters 2.1167 mm wide
    // Passed by reference: the routine changes it when the text runs on to a new page.
    int16_t base = 30;
    // Columns of 20 mm (9 characters) and 10 mm high: the column at y 30 ends below 40 - 4.23.
    b.ep->PrintIncolonnato(10, 30, "aaaa bbbb cccc dddd eeee", base, 20, 10, 5, 10, 50);
    const PaginaStampata p = b.Stampato();
    std::vector<std::pair<float, std::string>> righe;
    for (const auto& t : p.testi)
        righe.push_back({t.x, t.testo});
    // "aaaa bbbb" fills a line and is justified word by word; the column holds two lines.
    ASSERT_GE(righe.size(), 4u);
    EXPECT_EQ(righe[0].second, "aaaa");
    EXPECT_EQ(righe[1].second, "bbbb");
    // Justifying pushes the last word against the column's right edge at 30: 30 less four
    // characters is about 21.53.
    EXPECT_NEAR(righe[1].first, 10 + 20 - 4 * 2.1167, 1e-3);
    // The next column starts 25 mm further on.
    bool secondaColonna = false;
    // Columns repeat every 25 mm, the 20 of width plus the gap of 5, so the second starts at 10 +
    // 25 = 35.
    for (const auto& r : righe)
        if (std::abs(r.first - 35) < 1e-3) secondaColonna = true;
    EXPECT_TRUE(secondaColonna);
}

TEST(EasyPrint, AColumnNarrowerThanACharacterTakesOneALine) {
    Diretto b;
    b.ep->FontSize(10);
    int16_t base = 10;
    // The column is 1 mm wide and a character about 2.12 mm, so nothing fits. Each line must still
    // take one character, or the text would make no progress.
    b.ep->PrintIncolonnato(10, 10, "abc", base, 1, 4, 2, 10, 10);
    const PaginaStampata p = b.Stampato();
    std::string letti;
    for (const auto& t : p.testi)
        letti += t.testo;
    // Joining the pieces in the order drawn shows that no letter was lost or repeated between
    // lines and columns.
    EXPECT_EQ(letti, "abc");
}

TEST(EasyPrint, ColumnsGoOnToANewPage) {
    Banco b;
    b.ep->Anteprima(true);
    b.ep->FontSize(10);
    int16_t base = 0;
    // A line of 150 mm holds 70 characters, so 8000 need 115 lines, about 406 mm and more than an
    // A4 page.
    b.ep->PrintIncolonnato(10, 10, std::string(8000, 'x'), base, 150, 0, 10, 20, 40);
    // After the page change base holds the starting height for new pages, the last argument, so
    // the caller knows where the text went on.
    EXPECT_EQ(base, 40);
    EXPECT_GE(b.ep->PagineTotAnteprima(), 1);
}

TEST(EasyPrint, PrinterFailuresEndTheJobInTheErrorBox) {
    Diretto b;
    b.stampante.paginaFallisce = 1;
    // The answers are used in order: the first closes the error box, and No to the question about
    // further errors suppresses later boxes.
    b.messaggi.risposte = {1, RispostaNo};
    b.ep->PrintLeft(10, 10, "uno");
    b.ep->NewPage();
    b.ep->PrintLeft(10, 10, "due");
    // The job has already been cancelled, so this call must neither show another box nor cancel
    // again.
    b.ep->NewPage();
    EXPECT_TRUE(b.stampante.lavori.empty());
    EXPECT_EQ(b.stampante.annullati, 1);
    ASSERT_EQ(b.messaggi.mostrati.size(), 2u);
    EXPECT_EQ(b.messaggi.mostrati[0].titolo, "EasyPrint");
    EXPECT_EQ(b.messaggi.mostrati[0].testo,
              "Errore nella routine di stampa\r\nErrore numero: 482\r\nfoglio");
    EXPECT_EQ(b.messaggi.mostrati[1].testo, "Visualizzare ulteriori errori ?");
    EXPECT_TRUE(b.ep->ErroriSoppressi());
    b.ep->EndDoc(); // a new document shows the box again
    EXPECT_FALSE(b.ep->ErroriSoppressi());
}

TEST(EasyPrint, LoadComboPrinters) {
    Banco b;
    b.stampante.nomi = {"Uno", "Finta", "Finta"};
    std::vector<std::string> voci;
    // Starts at a value outside the list, so the test shows that the call sets it.
    int scelto = 7;
    b.ep->LoadComboPrinters(voci, scelto);
    EXPECT_EQ(voci.size(), 3u);
    // Two printers share the current name; both stay in the list and the first match, index 1, is
    // selected. When no name matches, the selection is -1.
    EXPECT_EQ(scelto, 1);
    b.stampante.fatti.nome = "Altra";
    b.ep->LoadComboPrinters(voci, scelto);
    EXPECT_EQ(scelto, -1);
}

TEST(EasyPrint, TextLineHelpers) {
    // Only the pair of carriage return and line feed separates lines; the lone ones in "b\rc\nd"
    // do not count, which leaves two lines.
    EXPECT_EQ(ContaRighe("a\r\nb\rc\nd"), 2);
    EXPECT_EQ(EstraiRiga("a \r\n  b  \r\nc", 1), "b");
    EXPECT_EQ(EstraiRiga("a\r\n\r\nc", 2), "c");
    EXPECT_EQ(EstraiRiga("a", 3), "");
}

} // namespace
