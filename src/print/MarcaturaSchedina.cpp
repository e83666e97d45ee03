/*
 * Draws the marks of one slip as filled boxes, for the built-in layout or for a calibrated one.
 * Both routines pick the ink, look up each number in the marks table through Segnato, work out the
 * box corner in 64 bits and leave the drawing to Casella. Casella is the one place where
 * coordinates are narrowed to 16 bits. The label comes last, after the boxes.
 */
#include "print/MarcaturaSchedina.h"

#include "print/cPrinterPreview.h"

#include <algorithm>
#include <limits>

namespace numelio {

namespace {

constexpr int64_t Minimo16 = std::numeric_limits<int16_t>::min();
constexpr int64_t Massimo16 = std::numeric_limits<int16_t>::max();

bool Entra16(int64_t v) {
    return v >= Minimo16 && v <= Massimo16;
}

// One filled box with its top-left corner at (x, y), in the ink as its fill and the pen as it
// stands; a box that does not fit the rectangle's 16-bit corners is left out.
void Casella(cPrinterPreview& motore, const ArgomentiMarcatura& a, ColoreRGB colore, int64_t x,
             int64_t y) {
    const int64_t x2 = x + a.LarghezzaCasella, y2 = y + a.AltezzaCasella;
    // Tested before the casts, which would otherwise wrap a large coordinate round to another
    // place on the page.
    if (!Entra16(x) || !Entra16(y) || !Entra16(x2) || !Entra16(y2)) return;
    motore.DrawRect(true, static_cast<int16_t>(x), static_cast<int16_t>(y),
                    static_cast<int16_t>(x2), static_cast<int16_t>(y2), std::nullopt, colore);
}

void Etichetta(cPrinterPreview& motore, const ArgomentiMarcatura& a) {
    motore.DrawText(a.EtichettaX, a.EtichettaY, 20000, 28700, a.Etichetta, 256, Nero, Bianco);
}

// Without a marks table nothing is marked. The slot is checked before it is narrowed to int, and
// numbers above 90 are refused before the lookup.
bool Segnato(const ArgomentiMarcatura& a, int64_t slot, int64_t numero) {
    return a.Segni && slot <= std::numeric_limits<int>::max() && numero <= 90 &&
           a.Segni->Segnato(static_cast<int>(slot), static_cast<int>(numero));
}

} // namespace

ColoreRGB ColoreInchiostro(int32_t Inchiostro) {
    switch (Inchiostro) {
    case 2:
        return 0x808080;
    case 3:
        return 0xC0C0C0;
    default:
        return Nero;
    }
}

void SegnaSchedinaItaliana(cPrinterPreview& motore, const ArgomentiMarcatura& a,
                           const SchedinaItaliana& s) {
    const ColoreRGB colore = ColoreInchiostro(a.Inchiostro);
    motore.FillColor(colore);
    // Keeps the loop within numbers 1 to 90; a maximum of zero or less marks nothing.
    const int massimo = std::clamp(s.NumeroMassimo, 0, 90);
    auto casella = [&](int pannello, int numero, int64_t scarto) {
        if (!s.X || !s.Y) return;
        Casella(motore, a, colore, (*s.X)[pannello][numero] + scarto,
                static_cast<int64_t>((*s.Y)[pannello][numero]) - 460);
    };
    // With the shift, the first number already brings the offset to 5100, above 1400, so it
    // returns to 5000 each time and every number gets 5100. Without it, number 15 gets 1500 and
    // number 16 gets 100 again.
    const int64_t base = s.SpostaSchedina == 1 ? 5000 : 0;
    // Within a column the offset runs 100, 200 ... 1500 and starts again.
    auto pannello = [&](int p, bool* usata) {
        int64_t scarto = base;
        for (int n = 1; n <= massimo; ++n) {
            scarto += 100;
            if (Segnato(a, p, n)) {
                casella(p, n, scarto);
                // Set for a marked number even when Casella leaves its box out, so it records the
                // play and not the drawing.
                if (usata) *usata = true;
            }
            if (scarto > 1400) scarto = base;
        }
    };
    std::array<bool, 6> usata{};
    for (int c = 1; c <= 5; ++c)
        pannello(c, &usata[c]);
    // Cell (0, 0) of the marks holds a code, not a mark: 1 asks for the SuperStar boxes and 2 to 9
    // choose a subscription box.
    const int codice = a.Segni ? (*a.Segni)(0, 0) : 0;
    if (s.GiocaSuperStar == 2) {
        pannello(6, nullptr);
        // The SuperStar box of each column, as long as the columns follow one another.
        for (int c = 1; c <= 5 && usata[c]; ++c)
            if (codice == 1) casella(c, 0, base + 1600);
    }
    // Code 3 takes the x of entry 2 in row 7 and adds 300 + 300 = 600. The y is that of entry 1
    // for every code.
    if (codice >= 2 && codice <= 9 && s.X && s.Y)
        Casella(motore, a, colore, (*s.X)[7][codice - 1] + 300 + 100 * codice,
                static_cast<int64_t>((*s.Y)[7][1]) - 460);
    if (a.StampaEtichetta == 1) {
        Etichetta(motore, a);
        motore.FontAngle(0);
    }
}

// The distance between panels is added to the full width of a panel. With a pitch of 100, 10
// columns and a distance of 50, panel column 2 and grid column 3 lie 1050 + 200 = 1250 right of
// the origin. The factors are widened first so that the products do not overflow 32 bits.
PuntoSchedina PosizioneCella(const GeometriaUniversale& g, int32_t i, int32_t m, int32_t o,
                             int32_t l) {
    PuntoSchedina p;
    p.x = static_cast<int64_t>(g.PosizioneOrizzontale) +
          static_cast<int64_t>(m - 1) *
              (static_cast<int64_t>(g.PassoOrizzontale) * g.ColonnePannello +
               g.DistanzaOrizPannelli) +
          static_cast<int64_t>(l - 1) * g.PassoOrizzontale;
    p.y = static_cast<int64_t>(g.PosizioneVerticale) +
          static_cast<int64_t>(o - 1) * g.PassoVerticale +
          static_cast<int64_t>(i - 1) *
              (static_cast<int64_t>(g.PassoVerticale) * g.RighePannello + g.DistanzaVertPannelli);
    return p;
}

GeometriaUniversale Geometria(const ArgomentiMarcatura& a, const SchedinaUniversale& u) {
    // The values are matched by position, so their order must follow the fields of
    // GeometriaUniversale.
    return {a.PosizioneOrizzontale, a.PosizioneVerticale,   a.PassoOrizzontale, a.PassoVerticale,
            u.DistanzaOrizPannelli, u.DistanzaVertPannelli, u.ColonnePannello,  u.RighePannello};
}

void SegnaSchedinaUniversale(cPrinterPreview& motore, const ArgomentiMarcatura& a,
                             const SchedinaUniversale& u) {
    const ColoreRGB colore = ColoreInchiostro(a.Inchiostro);
    motore.FillColor(colore);
    const GeometriaUniversale g = Geometria(a, u);
    // Forma has indices up to 22, so the loops are clamped to it. The geometry keeps the counts as
    // given, and the panel spacing follows those.
    const int righe = std::clamp(u.RighePannello, 0, 22);
    const int colonne = std::clamp(u.ColonnePannello, 0, 22);
    if (u.Forma && righe > 0 && colonne > 0) {
        for (int32_t i = 1; i <= u.PannelliVerticali; ++i) {
            // Slots grow from row to row, so once the first panel of a row has none, no later row
            // can have one. With 3 panels across, row 2 begins at slot 4.
            if (SlotPannello(u.PannelliOrizzontali, i, 1) >= SegniSchedina::Slot) break;
            for (int32_t m = 1; m <= u.PannelliOrizzontali; ++m) {
                const int64_t slot = SlotPannello(u.PannelliOrizzontali, i, m);
                if (slot >= SegniSchedina::Slot) break; // no slot, nothing to draw
                for (int o = 1; o <= righe; ++o)
                    for (int l = 1; l <= colonne; ++l) {
                        const int32_t n = (*u.Forma)[o][l];
                        // Zero or a negative number means an empty cell, skipped before the marks
                        // are consulted.
                        if (n <= 0 || !Segnato(a, slot, n)) continue;
                        const PuntoSchedina p = PosizioneCella(g, i, m, o, l);
                        Casella(motore, a, colore, p.x, p.y);
                    }
            }
        }
    }
    if (a.StampaEtichetta == 1) {
        motore.FontAngle(0);
        Etichetta(motore, a);
    }
}

} // namespace numelio
