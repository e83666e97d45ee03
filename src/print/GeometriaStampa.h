#pragma once
// Every conversion between the units of printing, in one place. The page model is in
// millimetres from the paper's top-left corner. A printer works in device pixels from the
// corner of its printable area, which stands the physical offset in from the paper's corner.
// cPrinterPreview maps its own user scale over the printable area (factor and offset per
// axis, made whole in device units); EasyPrint measures from the paper's corner and draws at
// that position plus AreaNonStampabileX/Y, the negated offsets in millimetres. Fonts are sized
// in points (1/72 inch); the preview at 100 % shows the paper at the screen's logical
// resolution (the old program's "printer size in twips", 1/1440 inch). Values made whole round
// half to even.

#include <cstdint>
#include <string>

namespace numelio {

inline constexpr double MmPerPollice = 25.4;

inline double MmDaPixel(double px, double dpi) {
    return px * MmPerPollice / dpi;
}
inline double PixelDaMm(double mm, double dpi) {
    return mm * dpi / MmPerPollice;
}
inline double MmDaPunti(double punti) {
    return punti * MmPerPollice / 72.0;
}
inline double PuntiDaMm(double mm) {
    return mm * 72.0 / MmPerPollice;
}
inline double TwipDaMm(double mm) {
    return mm * 1440.0 / MmPerPollice;
}
inline double MmDaTwip(double twip) {
    return twip * MmPerPollice / 1440.0;
}
// A length on paper as pixels of the screen at a zoom in percent.
inline double PixelSchermo(double mm, double dpiSchermo, double zoom) {
    return PixelDaMm(mm, dpiSchermo) * zoom / 100.0;
}

// What a printer tells of itself.
struct FattiStampante {
    std::string nome;
    double dpiX = 600;       // LOGPIXELSX
    double dpiY = 600;       // LOGPIXELSY
    int32_t larghezzaPx = 0; // HORZRES: the printable area
    int32_t altezzaPx = 0;   // VERTRES
    int32_t margineXPx = 0;  // PHYSICALOFFSETX: the printable area's corner from the paper's
    int32_t margineYPx = 0;  // PHYSICALOFFSETY
    double cartaLarghezzaMm = 210;
    double cartaAltezzaMm = 297;

    double MargineXMm() const { return MmDaPixel(margineXPx, dpiX); }
    double MargineYMm() const { return MmDaPixel(margineYPx, dpiY); }
    double StampabileLarghezzaMm() const { return MmDaPixel(larghezzaPx, dpiX); }
    double StampabileAltezzaMm() const { return MmDaPixel(altezzaPx, dpiY); }
    // A device point of the printable area as millimetres on the paper.
    float XCarta(double px) const { return static_cast<float>(MargineXMm() + MmDaPixel(px, dpiX)); }
    float YCarta(double px) const { return static_cast<float>(MargineYMm() + MmDaPixel(px, dpiY)); }
};

// A sheet of A4 at the given resolution with no unprintable border: the PDF printer.
FattiStampante FattiA4(double dpi, const std::string& nome = "PDF");

// The user scale of cPrinterPreview on one axis: device = factor x user + offset, made whole.
struct AsseScala {
    float fattore = 1;
    float scarto = 0;
    int32_t ADispositivo(int32_t utente) const;
    int32_t AUtente(int32_t dispositivo) const;
};

// ScaleMode(l, t, r, b) over a printable area of the given device size; false on an axis
// whose bounds are equal or whose span leaves 16 bits (that axis is then left as it was).
bool ImpostaAsse(AsseScala& asse, int32_t dispositivo, int32_t inizio, int32_t fine);

// MulDiv: a x b / c rounded to the nearest whole number, halves away from zero.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

} // namespace numelio
