#pragma once
// The coupon of a shop system: a receipt-like block drawn, for each reduced or orthogonal
// system a shop counter generates, on the page ahead of the system's slips. It holds the
// amount to pay (for a system shared by N players the share of one in large type over the
// fraction 1/N, with the whole cost in small type), the kind of system, its numbers and fixed
// numbers, its columns, its progressive name "N" + number, the firm and version line, the
// shop's header, the grid of the numbers 1 to 49 with the system's numbers, and a thick frame.
// Turned by 90 degrees and placed from both print positions on the universal slip; horizontal
// at fixed positions across, placed down by the horizontal print position, on the built-in one.
// It draws into the current page and starts none.

#include "common/Currency.h"
#include "print/Cedolina.h"

#include <array>
#include <cstdint>
#include <string>

namespace numelio {

struct DatiCedolinaBanco {
    int64_t NumColonne = 0;
    int32_t PosizioneOrizzontale = 0;
    int32_t PosizioneVerticale = 0;
    std::string DescrizioneSistema;
    int32_t QuantiNumeri = 0;
    uint8_t QuantiFissi = 0;
    // Per number: 2 fixed, 1 in the system, 0 not.
    std::array<uint8_t, 91> TabellaAppoggio{};
    int32_t NumeroMassimo = 49;
    int32_t TipoSchedina = 0;
    Currency PrezzoColonna;
    int32_t GiocaSuperStar = 0;
    int32_t QuantiSuperStar = 0;
    int32_t Quote = 1; // the players sharing the system
    int32_t ProgressivoSistemi = 0;
    Intestazione intestazione;
    std::array<int32_t, 3> versione{};
};

// Draws the coupon; returns the cost text it worked out (the caller's TestoCosto). Leaves the
// engine with Courier New 14 bold at angle 0.
std::string StampaCedolinaBanco(cPrinterPreview& m, const DatiCedolinaBanco& d);

} // namespace numelio
