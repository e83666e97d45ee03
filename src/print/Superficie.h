#pragma once
// A drawing surface of EasyPrint, with the state the old run-time's printer object and picture
// boxes carry: the scale (millimetres from the printable area's corner, or a user scale laid
// over the same area), the current position, the font, the colour, the line style and width.
// Its drawing goes into a page of the page model, in millimetres on the paper. The printer's
// surface (SuperficieStampante) sends its pages to a print job; the preview's surface keeps the
// page it was given for the page view. Both take the printer's facts, so a page replayed on
// the preview is the page the printer gets.

#include "print/DocumentoStampa.h"
#include "print/GeometriaStampa.h"
#include "print/MetricheCarattere.h"
#include "print/Stampante.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace numelio {

class Superficie {
public:
    explicit Superficie(const MetricheCarattere& metriche);
    virtual ~Superficie() = default;

    // The device geometry; the scale returns to millimetres.
    void ImpostaFatti(const FattiStampante& fatti);
    const FattiStampante& Fatti() const { return fatti_; }

    // ScaleMode 6: millimetres from the printable area's corner; 0: a user scale of the given
    // width and height over the same area.
    int16_t ScaleMode() const { return scaleMode_; }
    void ScalaMillimetri();
    void ScalaUtente(double larghezza, double altezza);
    double ScaleLeft() const { return 0; }
    double ScaleTop() const { return 0; }
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX = 0;
    double CurrentY = 0;
    std::string FontName = "Arial";
    int16_t FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderLine = false;
    bool FontStrikethru = false;
    ColoreRGB ForeColor = Nero;
    int32_t DrawStyle = 0;
    int16_t DrawWidth = 1;
    bool FontTransparent = true;
    int32_t Page = 1;

    int16_t FontWeight() const { return FontBold ? 700 : 400; }
    Carattere Font() const;
    int16_t FontCount() const;
    std::string Fonts(int16_t indice) const;

    double TextWidth(std::string_view testo) const;
    double TextHeight(std::string_view testo) const;

    // Prints a text at the current position, then moves to the start of the next line.
    void Print(std::string_view testo);
    void Line(double x1, double y1, double x2, double y2);
    // The outline of a rectangle given by a corner, its width and its height.
    void LineB(double x, double y, double larghezza, double altezza);
    // An arc of the circle of centre (cx, cy) and radius r, from angle a0 to a1 (radians,
    // counter-clockwise, 0 at three o'clock).
    void Circle(double cx, double cy, double r, double a0, double a1);
    // A picture with its corner at (x, y), at the given size or, where it is not above 0, its
    // own.
    void PaintPicture(std::shared_ptr<const Immagine> figura, double x, double y,
                      double larghezza = 0, double altezza = 0);
    // A text turned by `angolo` tenths of a degree with its corner at the device pixel (px, py),
    // in the given font.
    void TestoRuotato(int32_t px, int32_t py, const Carattere& font, int32_t angolo,
                      std::string_view testo);

    // The page being drawn.
    DocumentoStampa& Documento() { return documento_; }
    const DocumentoStampa& Documento() const { return documento_; }
    bool PaginaSporca() const { return sporca_; }
    void SvuotaPagina();

    virtual void NewPage() {}
    virtual void EndDoc() {}
    virtual void KillDoc() {}

    float XCarta(double x) const;
    float YCarta(double y) const;

protected:
    uint32_t StileTesto(const Carattere& font, int32_t angolo);
    uint32_t StileLinee();

    const MetricheCarattere& metriche_;
    FattiStampante fatti_;
    int16_t scaleMode_ = 6;
    double larghezzaScala_ = 0, altezzaScala_ = 0;
    DocumentoStampa documento_;
    bool sporca_ = false;
};

// The printer as a surface: a page goes out when a new one starts; EndDoc sends the last page
// (when anything was drawn on it) and ends the job. A failure of the printer is handed to the
// error handler and ends the job.
class SuperficieStampante : public Superficie {
public:
    SuperficieStampante(Stampante& stampante, const MetricheCarattere& metriche);

    std::function<void(const ErroreStampa&)> SegnalaErrore;

    // Takes the facts of the current printer again; false when it cannot give them.
    bool Aggiorna();
    Stampante& Dispositivo() { return stampante_; }

    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

private:
    bool Invia();
    void Fallito(const ErroreStampa& errore);

    Stampante& stampante_;
    std::unique_ptr<LavoroStampa> lavoro_;
    bool rifiutato_ = false; // the user dropped this job: its pages go nowhere
};

} // namespace numelio
