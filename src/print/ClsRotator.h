#pragma once
// ClsRotator prints a text turned by an angle on a drawing surface, in the surface's current
// font and from its current position. EasyPrint owns one for PrintRuotato. The font is sized by
// its cell height, (the surface's vertical resolution x the font size) \ 72 device pixels, and
// the position is made whole in device pixels, as the platform's rotated fonts are drawn.

#include "print/Superficie.h"

#include <cstdint>
#include <string>

namespace numelio {

class ClsRotator {
public:
    void Angle(int16_t nAngle) { Angolo = nAngle; }
    int16_t Angle() const { return Angolo; }
    // Takes the surface and its present scale; a null surface changes nothing.
    void Device(Superficie* objDevice);
    void PrintText(const std::string& sTesto);

private:
    int32_t ConvertiXInPixel(double x) const;
    int32_t ConvertiYInPixel(double y) const;

    Superficie* Dispositivo = nullptr;
    double ScalaSinistra = 0, ScalaAlto = 0;
    double PixelPerUnitaX = 1, PixelPerUnitaY = 1;
    int16_t Angolo = 0;
};

} // namespace numelio
