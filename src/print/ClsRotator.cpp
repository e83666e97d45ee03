/*
 * Converts a surface's current position from its scale units to device pixels and has the text
 * drawn there at the set angle. Device must be called before PrintText, which otherwise draws
 * nothing, and again after a change of scale, because the factors are kept from that call.
 */
#include "print/ClsRotator.h"

#include "common/Arrotondamenti.h"

namespace numelio {

void ClsRotator::Device(Superficie* objDevice) {
    if (!objDevice) return;
    const double larghezza = objDevice->ScaleWidth(), altezza = objDevice->ScaleHeight();
    // A zero side would divide by zero below; the previous surface and factors stay in force.
    if (larghezza == 0 || altezza == 0) return;
    Dispositivo = objDevice;
    ScalaSinistra = objDevice->ScaleLeft();
    ScalaAlto = objDevice->ScaleTop();
    PixelPerUnitaX = objDevice->Fatti().larghezzaPx / larghezza;
    PixelPerUnitaY = objDevice->Fatti().altezzaPx / altezza;
}

int32_t ClsRotator::ConvertiXInPixel(double x) const {
    return CLng((x - ScalaSinistra) * PixelPerUnitaX);
}

int32_t ClsRotator::ConvertiYInPixel(double y) const {
    return CLng((y - ScalaAlto) * PixelPerUnitaY);
}

void ClsRotator::PrintText(const std::string& sTesto) {
    if (!Dispositivo) return;
    const FattiStampante& f = Dispositivo->Fatti();
    Carattere font = Dispositivo->Font();
    // Rounded first, then cut by the whole division: 600 dpi at size 14 gives 8400 / 72 = 116.
    const int32_t lfHeight = CLng(f.dpiY * Dispositivo->FontSize) / 72;
    font.altezzaMm = static_cast<float>(MmDaPixel(lfHeight, f.dpiY));
    font.altezzaCella = true;
    Dispositivo->TestoRuotato(ConvertiXInPixel(Dispositivo->CurrentX),
                              ConvertiYInPixel(Dispositivo->CurrentY), font, Angolo * 10, sTesto);
}

} // namespace numelio
