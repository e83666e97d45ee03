#pragma once
// The marking of one slip: filled boxes, one for each marked number, drawn into the current
// page of a cPrinterPreview document whose scale runs 0 to 20000 across and 0 to 28700 down
// the printable area. Two layouts:
//
// - the built-in slip (SegnaSchedinaItaliana): five play columns, the SuperStar numbers, the
//   SuperStar box of each column and the subscription box, at the coordinates of the shipped
//   file (print/CoordinateSchedina.h). Within a column number n gets the running offset
//   100 x (1 + (n - 1) mod 15) across (5100 for every number when the slip is shifted), and
//   every box stands 460 above the y of the file;
// - the universal slip (SegnaSchedinaUniversale): panels across and down, each of the
//   calibrated shape, panel k showing slot k of the marks; PosizioneCella gives where a cell
//   lies, for the marking and for the calibration editor's sketch alike.
//
// Both write the slip label, when asked, from its position to the page's far corner. Neither
// starts a page. A box whose corners leave the 16 bits of a rectangle's coordinates is not
// drawn, nor a panel without a slot in the marks table or a cell whose number has no column
// there.

#include "print/CoordinateSchedina.h"
#include "print/DocumentoStampa.h"
#include "print/SegniSchedina.h"

#include <array>
#include <cstdint>
#include <string>

namespace numelio {

class cPrinterPreview;

using TabellaFormaPannello = std::array<std::array<int32_t, 23>, 23>;

// The thirteen arguments of both markings, the engine apart, as the printing windows pass them
// from their print options and calibration.
struct ArgomentiMarcatura {
    int32_t StampaEtichetta = 0; // 1: write the label
    int32_t PassoVerticale = 0;
    int32_t PassoOrizzontale = 0;
    int32_t PosizioneOrizzontale = 0;
    int32_t PosizioneVerticale = 0;
    const SegniSchedina* Segni = nullptr;
    int32_t EtichettaX = 0;
    int32_t EtichettaY = 0;
    int32_t AltezzaCasella = 0;
    int32_t LarghezzaCasella = 0;
    int32_t Inchiostro = 1;
    std::string Etichetta;
};

// 1 black, 2 grey (808080 hex), 3 light grey (C0C0C0 hex), anything else black.
ColoreRGB ColoreInchiostro(int32_t Inchiostro);

struct SchedinaItaliana {
    const TabellaCoordinate* X = nullptr;
    const TabellaCoordinate* Y = nullptr;
    int32_t NumeroMassimo = 49;
    int16_t SpostaSchedina = 0; // 1: every mark shifted 5000 across
    int32_t GiocaSuperStar = 0; // 2: the SuperStar numbers and boxes are marked
};

struct SchedinaUniversale {
    int32_t PannelliOrizzontali = 0;
    int32_t PannelliVerticali = 0;
    int32_t DistanzaOrizPannelli = 0;
    int32_t DistanzaVertPannelli = 0;
    const TabellaFormaPannello* Forma = nullptr;
    int32_t ColonnePannello = 0;
    int32_t RighePannello = 0;
};

// Where a box of the universal slip lies: its top-left corner for panel row i and panel column
// m (from 1) and grid row o and grid column l (from 1).
struct PuntoSchedina {
    int64_t x = 0;
    int64_t y = 0;
    bool operator==(const PuntoSchedina&) const = default;
};
struct GeometriaUniversale {
    int32_t PosizioneOrizzontale = 0;
    int32_t PosizioneVerticale = 0;
    int32_t PassoOrizzontale = 0;
    int32_t PassoVerticale = 0;
    int32_t DistanzaOrizPannelli = 0;
    int32_t DistanzaVertPannelli = 0;
    int32_t ColonnePannello = 0;
    int32_t RighePannello = 0;
};
PuntoSchedina PosizioneCella(const GeometriaUniversale& g, int32_t i, int32_t m, int32_t o,
                             int32_t l);
GeometriaUniversale Geometria(const ArgomentiMarcatura& a, const SchedinaUniversale& u);

// The slot of the panel in panel row i, panel column m.
inline int64_t SlotPannello(int32_t PannelliOrizzontali, int32_t i, int32_t m) {
    return static_cast<int64_t>(i - 1) * PannelliOrizzontali + m;
}

void SegnaSchedinaItaliana(cPrinterPreview& motore, const ArgomentiMarcatura& a,
                           const SchedinaItaliana& s);
void SegnaSchedinaUniversale(cPrinterPreview& motore, const ArgomentiMarcatura& a,
                             const SchedinaUniversale& u);

} // namespace numelio
