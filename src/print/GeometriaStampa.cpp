/*
 * Fills in the facts of an A4 sheet and converts positions along one axis between user and device
 * units, once ImpostaAsse has set the axis.
 */
#include "print/GeometriaStampa.h"

#include "common/Arrotondamenti.h"

#include <cmath>
#include <cstdlib>

namespace numelio {

FattiStampante FattiA4(double dpi, const std::string& nome) {
    FattiStampante f;
    f.nome = nome;
    f.dpiX = f.dpiY = dpi;
    f.cartaLarghezzaMm = 210;
    f.cartaAltezzaMm = 297;
    f.larghezzaPx = CLng(PixelDaMm(210, dpi));
    f.altezzaPx = CLng(PixelDaMm(297, dpi));
    return f;
}

int32_t AsseScala::ADispositivo(int32_t utente) const {
    return CLng(static_cast<float>(fattore * static_cast<float>(utente) + scarto));
}

int32_t AsseScala::AUtente(int32_t dispositivo) const {
    return CLng(static_cast<float>((static_cast<float>(dispositivo) - scarto) / fattore));
}

bool ImpostaAsse(AsseScala& asse, int32_t dispositivo, int32_t inizio, int32_t fine) {
    const int32_t ampiezza = fine - inizio;
    if (ampiezza == 0 || ampiezza < -32768 || ampiezza > 32767) return false;
    asse.fattore = static_cast<float>(dispositivo) / static_cast<float>(ampiezza);
    // The offset brings the start of the user range to device 0: for 1000 pixels over 10 to 210
    // the factor is 5 and the offset -50, so 210 gives 1000.
    asse.scarto = -(asse.fattore * static_cast<float>(inizio));
    return true;
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    const int64_t p = static_cast<int64_t>(a) * b;
    // Half the divisor is added to the magnitude and the sign restored afterwards: -7 x 1 / 2
    // gives (7 + 1) / 2 = 4, returned as -4.
    const int64_t q = std::llabs(p) + std::llabs(static_cast<int64_t>(c)) / 2;
    const int64_t r = q / std::llabs(static_cast<int64_t>(c));
    return static_cast<int32_t>((p < 0) != (c < 0) ? -r : r);
}

} // namespace numelio
