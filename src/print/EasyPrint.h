#pragma once
// EasyPrint: the command-recording print engine of the program's listings, statistics tables,
// reports and window pictures. Positions are millimetres from the paper's top-left corner.
// After Anteprima(true) every drawing call and setting is recorded as a command of the current
// page (ClsComandi, codes 1 to 22); NewPage closes the page; EndDoc opens the preview window
// (F_Anteprima), which replays the pages on its page view and on the printer, deletes pages and
// prints a choice of them. Without Anteprima the calls draw straight on the printer.
//
// How to print with it, from a window (print/ui/StampaProgramma.h builds it on the program's
// printer, its font metrics, message boxes and preview window):
//
//     auto ep = NuovoEasyPrint();
//     ep->PrintQuality(-4); ep->ColorMode(1); ep->PaperSize(9); ep->Orientation(1);
//     ep->Anteprima(true);
//     ep->FontName("Courier New"); ep->FontBold(true); ep->FontSize(9);
//     ep->PrintLeft(30, 6, "Intestazione");
//     ep->PrintPicture(20, 20, CatturaForm(this));   // the picture is copied
//     ep->NewPage(); ...
//     ep->EndDoc();          // shows the preview modally; returns when it is closed
//
// A printer failure (a job that cannot start, a sheet or the end of a job that fails) ends the
// job and is reported in the engine's error box; the program goes on.

#include "print/ClsPagina.h"
#include "print/ClsRotator.h"
#include "print/Stampante.h"
#include "print/Superficie.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

class EasyPrint;

// The modal preview window that EndDoc opens over the recorded pages; it returns when the
// window is closed.
class AnteprimaModale {
public:
    virtual ~AnteprimaModale() = default;
    virtual void Mostra(EasyPrint& motore) = 0;
};

inline constexpr ColoreRGB RGB(int r, int g, int b) {
    return static_cast<ColoreRGB>(r) | (static_cast<ColoreRGB>(g) << 8) |
           (static_cast<ColoreRGB>(b) << 16);
}

class EasyPrint {
public:
    explicit EasyPrint(ServiziStampa servizi, AnteprimaModale* anteprima = nullptr);

    // Stored for the preview window (the area around the page, its background, the grid);
    // the ruler colours have no reader.
    ColoreRGB ColoreBordoRighelli = RGB(0, 0, 128);
    ColoreRGB ColoreGrigliaAnteprima = RGB(192, 192, 192);
    ColoreRGB ColoreLineeOffset = RGB(0, 0, 0);
    ColoreRGB ColoreCursori = RGB(255, 0, 0);
    int16_t BorderStyleRighelli = 0;
    ColoreRGB ColoreSfondoAreaAnteprima = RGB(0, 0, 128);
    ColoreRGB ColoreRighelli = RGB(0, 0, 255);
    ColoreRGB ColoreFontRighelli = RGB(0, 0, 128);
    ColoreRGB ColoreSfondoRighelli = RGB(255, 255, 255);
    ColoreRGB ColoreSfondoContainerRighelli = RGB(255, 255, 255);
    ColoreRGB ColoreSfondoFormAnteprima = RGB(255, 255, 255);

    float AreaNonStampabileX() const { return areaX_; }
    float AreaNonStampabileY() const { return areaY_; }

    void Anteprima(bool b);
    void SpaziaturaLinea(float v);
    float SpaziaturaLinea() const { return spaziatura_; }

    void FontSize(int16_t lFontSize);
    int16_t FontSize() const { return destinazione_->FontSize; }
    void FontName(const std::string& sFontName);
    std::string FontName() const { return destinazione_->FontName; }
    void FontBold(bool bFontBold);
    bool FontBold() const { return destinazione_->FontBold; }
    void FontItalic(bool b);
    bool FontItalic() const { return destinazione_->FontItalic; }
    void FontUnderLine(bool b);
    bool FontUnderLine() const { return destinazione_->FontUnderLine; }
    void ForeColor(ColoreRGB colore);
    ColoreRGB ForeColor() const { return destinazione_->ForeColor; }

    void PaperSize(int32_t lPapersize);
    int16_t PaperSize() const;
    void Copies(int16_t copie);
    int16_t Copies() const;
    void PrintQuality(int32_t Quality);
    void ColorMode(int32_t Output);
    void Orientation(int32_t X);

    void DrawStyle(int32_t stile);
    void DrawWidth(int16_t larghezza);

    float CurrentX() const;
    void CurrentX(float x);
    float CurrentY() const;
    void CurrentY(float y);

    int16_t FontCount() const { return destinazione_->FontCount(); }
    std::string Fonts(int16_t indice) const { return stampante_.Fonts(indice); }
    float PageHeight() const;
    float PageWidth() const;
    int16_t Page() const;
    int32_t PagineTotAnteprima() const;

    // The printer's own dialogs; an empty name means the current printer (and is written back).
    bool ShowPrinterProperties(std::string& DeviceName);
    bool ShowPrinterSetup(std::string& DeviceName);

    // Text lines; a negative position keeps the surface's current one. With one line and
    // WidthMax above 0 the caller's Testo is shortened to fit (the const forms leave it).
    void PrintLeft(float XPos, float YPos, std::string& Testo, float Rientro = 0,
                   int16_t WidthMax = 0);
    void PrintLeft(float XPos, float YPos, const std::string& Testo, float Rientro = 0,
                   int16_t WidthMax = 0);
    void PrintRight(float XPos, float YPos, std::string& Testo, float Rientro = 0,
                    int16_t WidthMax = 0);
    void PrintRight(float XPos, float YPos, const std::string& Testo, float Rientro = 0,
                    int16_t WidthMax = 0);
    void PrintCentre(float XPos, float YPos, std::string& Testo, int16_t WidthMax = 0);
    void PrintCentre(float XPos, float YPos, const std::string& Testo, int16_t WidthMax = 0);
    void PrintRuotato(float XPos, float YPos, int16_t Angolo, const std::string& sTesto);
    void PrintIncasellato(float XPos, float YPos, const std::string& Testo, float WidthCaselle = 0);
    // A rectangle outline, with rounded corners when Rounded is above 0 (capped at half the
    // smaller side, and written back).
    void PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight, float& Rounded);
    void PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight,
                    const float& Rounded = 0);
    void PrintPicture(float StartX, float StartY, const Immagine& objPicture, float Height = 0,
                      float Width = 0);
    // A dotted grid every nPasso millimetres; a step not above 0 draws nothing.
    void PrintGriglia(int32_t nPasso);
    // Flows a text into columns side by side and on to new pages; nYBase receives YPaginaSucc
    // when a new page starts.
    void PrintIncolonnato(float XPos, float YPos, const std::string& Testo, int16_t& nYBase,
                          int16_t WidthMax = 0, int16_t HeightMax = 0, int16_t nWidthTraCol = 0,
                          int16_t XPaginaSucc = 0, int16_t YPaginaSucc = 0);
    void PrintIncolonnato(float XPos, float YPos, const std::string& Testo,
                          const int16_t& nYBase = 0, int16_t WidthMax = 0, int16_t HeightMax = 0,
                          int16_t nWidthTraCol = 0, int16_t XPaginaSucc = 0,
                          int16_t YPaginaSucc = 0);

    float TextWidth(const std::string& sText) const;
    float TextHeight(const std::string& sText) const;

    void EndDoc();
    void NewPage();
    void KillDoc();
    // The installed printers' names and the index of the current one (-1 when it is not there).
    void LoadComboPrinters(std::vector<std::string>& voci, int& scelto) const;

    // ---- for the preview windows ----
    static double ScalaZoom(double v, int32_t Zoom);
    // Replays a page on the preview's surface (PaginaAnteprima()); the page is painted through
    // one scale, so the zoom does not reach fonts or line widths.
    void VisualizzaPaginaAnteprima(int32_t Pagina, int32_t Zoom, int32_t nOffX, int32_t nOffY);
    // Replays a page on the printer; the caller starts new sheets and ends the job.
    void StampaPaginaAnteprima(int32_t Pagina, int32_t nOffX, int32_t nOffY);
    bool EliminaPagina(int32_t Pagina);

    SuperficieStampante& Stampante() { return stampante_; }
    Superficie& PicPrinter() { return anteprima_; }
    const DocumentoStampa& PaginaAnteprima() const { return anteprima_.Documento(); }
    const std::vector<ClsPagina>& PagineRegistrate() const { return pagine_; }
    const ClsPagina& PaginaInCorso() const { return paginaInCorso_; }
    bool InRegistrazione() const { return inRegistrazione_; }
    bool DocumentoAnteprima() const { return documentoAnteprima_; }
    bool ErroriSoppressi() const { return erroriSoppressi_; }
    const Superficie* Destinazione() const { return destinazione_; }
    MessaggiStandard& Messaggi() { return servizi_.messaggi; }
    // Takes the current printer's facts and margins again (after the preview changed printer).
    void AggiornaStampante();

private:
    bool RegistraComando(int16_t codice, std::initializer_list<ValoreComando> valori);
    void MostraErrore(int32_t numero, const std::string& descrizione);
    void CalcolaAreaNonStampabile();
    void Riga(int16_t codice, float XPos, float YPos, std::string* Testo, float Rientro,
              int16_t WidthMax);
    void Forma(float StartX, float StartY, float ObjWidth, float ObjHeight, float* Rounded);
    void Colonne(float XPos, float YPos, const std::string& Testo, int16_t* nYBase,
                 int16_t WidthMax, int16_t HeightMax, int16_t nWidthTraCol, int16_t XPaginaSucc,
                 int16_t YPaginaSucc);
    std::string RiempiColonna(float X, float Y, const std::string& testo, int16_t larghezza,
                              int16_t altezza);
    void StampaRigaGiustificata(float X, float Y, int16_t larghezza, const std::string& testo);
    void StampaTestoXY(float X, float Y, const std::string& testo);
    void TracciaLineaGriglia(double x1, double y1, double x2, double y2);
    std::string TagliaTesto(std::string testo, int16_t larghezza, bool daInizio) const;
    bool Riproduci(const ClsPagina& pagina, int32_t nOffX, int32_t nOffY);

    ServiziStampa servizi_;
    AnteprimaModale* finestra_;
    SuperficieStampante stampante_;
    Superficie anteprima_;
    Superficie* destinazione_;
    ClsRotator rotatore_;
    float areaX_ = 0, areaY_ = 0;
    float spaziatura_ = 0;
    std::vector<ClsPagina> pagine_;
    ClsPagina paginaInCorso_;
    bool inRegistrazione_ = false;
    bool documentoAnteprima_ = false;
    bool erroriSoppressi_ = false;
};

// The helpers of the text lines: the number of CR characters, and line n of a text (lines end
// at CR, then an LF is skipped; every line trimmed of blanks).
int32_t ContaRighe(const std::string& testo);
std::string EstraiRiga(const std::string& testo, int32_t n);

} // namespace numelio
