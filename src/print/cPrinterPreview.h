#pragma once
// cPrinterPreview: the page-recording print engine behind slips, coupons, listings, posters
// and calibration sheets. A printing routine records a document page by page in the engine's
// own user scale over the printer's printable area, then shows it in a preview window or
// prints it. The pages are kept in memory in the page model (print/DocumentoStampa.h).
//
// How to print with it (the preview windows own one each: frm_PrinterPreview::Preview,
// Frm_P2::Preview2, print/ui/frm_PrinterPreview.h):
//
//     frm_PrinterPreview anteprima(stato, this);
//     cPrinterPreview& p = anteprima.Preview();
//     p.Orientation(1);                 // optional, before StartDoc
//     p.StartDoc();                     // a printer failure sets StampaAnnullata to 1
//     p.ScaleMode(0, 0, 2100, 2970);    // A4 in tenths of a millimetre
//     p.FontName("Courier New"); p.FontSize(10);
//     p.PrintOut(100, 100, "Testo"); p.DrawRect(true, 100, 200, 400, 300);
//     p.NewPage(); ...
//     p.EndDoc(); p.ShowReport();
//     if (stato.StampaAnnullata != 1) anteprima.exec();   // or p.PrintReport()
//
// States: idle, open (StartDoc to EndDoc: drawing and attribute members act), finished
// (ShowPage, ShowReport, PrintPage and PrintReport act). Nothing moves back. Coordinates pass
// through UserToDevice (made whole in device pixels of the printer) before they reach the page,
// so what the preview shows is what the printer gets. Colours: red in the lowest byte.

#include "print/DocumentoStampa.h"
#include "print/GeometriaStampa.h"
#include "print/Stampante.h"

#include <cstdint>
#include <optional>
#include <string>

namespace numelio {

// The surface a finished page is shown on (the preview's page view).
class SuperficieAnteprima {
public:
    virtual ~SuperficieAnteprima() = default;
    virtual void MostraPagina(const DocumentoStampa& documento, int32_t pagina) = 0;
};

class cPrinterPreview {
public:
    cPrinterPreview(ServiziStampa servizi, int32_t& StampaAnnullata);

    SuperficieAnteprima* PCT = nullptr;

    // ---- document ----
    void StartDoc();
    void EndDoc();
    void NewPage();
    void ShowReport();
    void ShowPage(int32_t Pagina);
    void PrintPage(std::optional<int32_t> Pagina = std::nullopt);
    void PrintReport();
    int32_t Page() const { return page_; }
    int32_t Pages() const { return pages_; }
    bool Aperto() const { return aperto_; }
    bool Finito() const { return finito_; }
    const DocumentoStampa& Documento() const { return documento_; }

    // ---- scale ----
    void ScaleMode(int16_t ScaleLeft, int16_t ScaleTop, int16_t ScaleRight, int16_t ScaleBottom);
    void ScaleMode2(int16_t ScaleLeft, int16_t ScaleTop, int16_t ScaleRight, int16_t ScaleBottom);
    int16_t ScaleLeft() const { return scaleLeft_; }
    int16_t ScaleTop() const { return scaleTop_; }
    int16_t ScaleRight() const { return scaleRight_; }
    int16_t ScaleBottom() const { return scaleBottom_; }
    int16_t ScaleWidth() const { return scaleWidth_; }
    int16_t ScaleHeight() const { return scaleHeight_; }

    // ---- attributes (writes act only while open) ----
    void Orientation(int16_t vData);
    int16_t Orientation() const { return orientation_; }
    void FontName(const std::string& vData);
    const std::string& FontName() const { return fontName_; }
    void FontSize(int16_t vData);
    int16_t FontSize() const { return fontSize_; }
    void FontBold(bool vData);
    bool FontBold() const { return fontBold_; }
    void FontItalic(bool vData);
    bool FontItalic() const { return fontItalic_; }
    void FontUnderLine(bool vData);
    bool FontUnderLine() const { return fontUnderLine_; }
    void FontStrikethru(bool vData);
    bool FontStrikethru() const { return fontStrikethru_; }
    void FontAngle(int32_t vData);
    int32_t FontAngle() const { return fontAngle_; }
    void ForeColor(ColoreRGB vData);
    ColoreRGB ForeColor() const { return foreColor_; }
    void backColor(ColoreRGB vData);
    ColoreRGB backColor() const { return backColor_; }
    void FillColor(ColoreRGB vData);
    ColoreRGB FillColor() const { return fillColor_; }
    void LineColor(ColoreRGB vData);
    ColoreRGB LineColor() const { return lineColor_; }
    void LineWidth(int32_t vData);
    int32_t LineWidth() const { return lineWidth_; }
    void LineStyle(int32_t vData);
    int32_t LineStyle() const { return lineStyle_; }
    void Alignment(int32_t vData);
    int32_t Alignment() const { return alignment_; }
    int16_t FillStyle() const { return 0; }
    void PageWidth(int32_t vData);
    int32_t PageWidth() const { return pageWidth_; }
    void PageHeight(int32_t vData);
    int32_t PageHeight() const { return pageHeight_; }
    void CurrentX(int32_t vData);
    int32_t CurrentX() const;
    void CurrentY(int32_t vData);
    int32_t CurrentY() const;

    // ---- measures (0 unless open) ----
    int32_t TextWidth(const std::string& Stringa) const;
    int32_t TextHeight() const;

    // ---- drawing (only while open) ----
    int16_t DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     std::optional<ColoreRGB> ForeColor = std::nullopt);
    void Move(int32_t X, int32_t Y);
    int16_t DrawRect(bool Filled, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     std::optional<ColoreRGB> ForeColor = std::nullopt,
                     std::optional<ColoreRGB> backColor = std::nullopt);
    int16_t DrawEllipse(bool Filled, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                        std::optional<ColoreRGB> ForeColor = std::nullopt,
                        std::optional<ColoreRGB> backColor = std::nullopt);
    int16_t DrawCircle(bool Filled, int32_t cx, int32_t cy, int32_t raggio,
                       std::optional<ColoreRGB> ForeColor = std::nullopt,
                       std::optional<ColoreRGB> backColor = std::nullopt);
    void DrawText(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& Stringa,
                  int32_t formattazione, std::optional<ColoreRGB> ForeColor = std::nullopt,
                  std::optional<ColoreRGB> backColor = std::nullopt);
    void PrintOut(int32_t X, int32_t Y, const std::string& Stringa,
                  std::optional<ColoreRGB> ForeColor = std::nullopt,
                  std::optional<ColoreRGB> backColor = std::nullopt);
    // Copies the rectangle (XSrc, YSrc, SrcW, SrcH) of a screen picture to (X, Y), sized by
    // the printer's over the screen's resolution times sx and sy.
    void Stretch(const Immagine& sorgente, int32_t X, int32_t Y, int32_t XSrc, int32_t YSrc,
                 int32_t SrcW, int32_t SrcH, float sx, float sy);
    void ClearPage();

    // The printer's facts the document was started with.
    const FattiStampante& Fatti() const { return fatti_; }

private:
    struct Punto {
        int32_t x = 0, y = 0;
    };
    Punto UserToDevice(int32_t x, int32_t y) const;
    Punto DeviceToUser(int32_t x, int32_t y) const;
    float XCarta(int32_t px) const { return fatti_.XCarta(px); }
    float YCarta(int32_t px) const { return fatti_.YCarta(px); }
    uint32_t StileCorrente();
    void Stampa(int32_t da, int32_t a);
    void Forma(TipoComando tipo, bool Filled, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
               std::optional<ColoreRGB> ForeColor, std::optional<ColoreRGB> backColor);
    void Scrivi(int32_t dx, int32_t dy, const std::string& testo, int32_t allineamento);
    Carattere FontInUso() const;

    ServiziStampa servizi_;
    int32_t& StampaAnnullata_;
    bool aperto_ = false;
    bool finito_ = false;
    FattiStampante fatti_;
    DocumentoStampa documento_;
    AsseScala asseX_, asseY_;
    // The platform mapping of ScaleMode2, applied after UserToDevice until the next ScaleMode.
    bool anisotropico_ = false;
    int32_t finestraX_ = 0, finestraY_ = 0, estensioneX_ = 1, estensioneY_ = 1;
    Punto cp_; // the printer copy's current position, device pixels

    // The objects in use: the font, the pen and the brush.
    std::string faccia_ = "System";
    int32_t altezzaFont_ = 16; // device pixels, the cell height
    int16_t peso_ = 700;
    bool corsivo_ = false, sottolineato_ = false, barrato_ = false;
    int32_t escapement_ = 0;
    ColoreRGB coloreTesto_ = Nero, coloreSfondo_ = Bianco;
    ColoreRGB colorePenna_ = Nero;
    int32_t larghezzaPenna_ = 0;
    int32_t stilePenna_ = 0;
    ColoreRGB colorePennello_ = Bianco;
    bool pennelloPieno_ = true;
    int32_t allineamentoInUso_ = 0; // each page starts with the default alignment
    bool stileCambiato_ = true;
    uint32_t stile_ = 0;

    // The recorded property values.
    int16_t orientation_ = 0;
    std::string fontName_;
    int16_t fontSize_ = 0;
    bool fontBold_ = false, fontItalic_ = false, fontUnderLine_ = false, fontStrikethru_ = false;
    int32_t fontAngle_ = 0;
    ColoreRGB foreColor_ = 0, backColor_ = 0, fillColor_ = 0, lineColor_ = 0;
    int32_t lineWidth_ = 0, lineStyle_ = 0, alignment_ = 0;
    int32_t pageWidth_ = 0, pageHeight_ = 0;
    int32_t currentX_ = 0, currentY_ = 0;
    int16_t scaleLeft_ = 0, scaleTop_ = 0, scaleRight_ = 0, scaleBottom_ = 0;
    int16_t scaleWidth_ = 0, scaleHeight_ = 0;
    int32_t page_ = 0, pages_ = 0;
};

} // namespace numelio
