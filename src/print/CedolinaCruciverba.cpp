/*
 * Draws the crossword coupon: the cost block, the descriptive lines, and the crossword itself as a
 * grid of cells with optional diagonal strokes. DisegnaCedolinaCruciverba writes the texts, calls
 * RigheSviluppo for the guarantee lines and Griglia for the grid, then ends the page unless a stop
 * is pending. On the universal slip everything is turned, so grid rows advance across and columns
 * run upwards; on the built-in slip they run in the usual directions. Griglia takes the vertical
 * print position first, while the cost block and RigheSviluppo take the base across first, which
 * is a different position on each layout.
 */
#include "print/CedolinaCruciverba.h"

#include "common/FormatoNumeri.h"
#include "print/cPrinterPreview.h"

#include <algorithm>
#include <cmath>

namespace numelio {

namespace {

constexpr ColoreRGB GialloChiaro = 0x80FFFF; // red 255, green 255, blue 128

// The cost block of the crossword coupon, from its base point: on the universal slip the
// system coupon's, with the cost text alone further across.
SchemaCosto CostoUniversaleCruciverba() {
    // Working on a copy keeps the system coupon's table unchanged; the layout with shares stays
    // common to both.
    SchemaCosto s = CostoCedolinaUniversale;
    s.sette = {-300, 6750};
    s.meno = {-300, 6000};
    s.piu = {-260, 6200};
    return s;
}
// The points down are negative because this block stands above the base, where the grid begins;
// the descriptive lines follow below the grid.
constexpr SchemaCosto CostoItaliana{.barra = "------ =",
                                    .puntoBarra = {-300, -2020},
                                    .uno = {100, -2800},
                                    .quote = {100, -1740},
                                    .quota = {1700, -2700},
                                    .quotaLunga = {2000, -2500},
                                    .angoloZeroPrimaDelTotale = true,
                                    .totale = {2300, -2800},
                                    .angoloZeroSenzaQuote = true,
                                    .sette = {-250, -2400},
                                    .meno = {250, -2400},
                                    .piu = {0, -2550}};

int32_t Intero(double x) {
    return static_cast<int32_t>(std::nearbyint(x));
}

// The first row is the one where both r and c = r - d are at least 0, the last the one where both
// are still inside. With H = 8, V = 6 and d = 1 the rows are 1 to 5, so 5 cells. An offset outside
// the grid gives 0.
int LunghezzaPrincipale(int H, int V, int d) { // cells with r - c = d
    const int da = std::max(0, d), a = std::min(V - 1, H - 1 + d);
    return std::max(0, a - da + 1);
}
// Here c = s - r, so the row starts late once s passes the last column. With H = 8, V = 6 and s =
// 8 the rows are 1 to 5, again 5 cells.
int LunghezzaAltra(int H, int V, int s) { // cells with r + c = s
    const int da = std::max(0, s - (H - 1)), a = std::min(V - 1, s);
    return std::max(0, a - da + 1);
}

struct Cella {
    ColoreRGB riempimento;
    std::string testo;
};

// The hundreds of the value carry the state of the cell and the rest the number: 37 and 137 both
// show "37" on white, 237 shows "37" on a black fill. Values such as 0, 100 and 199 leave a white
// cell without text.
Cella ContenutoCella(const DatiCruciverba& k, int r, int c) {
    const int v = k.Griglia[r][c];
    Cella cella{Bianco, {}};
    if (v >= 1 && v <= 99)
        cella.testo = TestoIntero(v);
    else if (v >= 101 && v <= 198)
        cella.testo = TestoIntero(v - 100);
    else if (v >= 200) {
        cella.riempimento = Nero;
        cella.testo = TestoIntero(v - 200);
    }
    const int H = k.DimensioneOrizzontale;
    // This comes after the value has been read, so the yellow replaces the fill chosen above. On a
    // grid of side 7 it takes the cells with r = c and with r + c = 6; the centre belongs to both.
    if (k.DiagonaliPrincipali == 1 && H == k.DimensioneVerticale && (r == c || r + c == H - 1))
        cella.riempimento = GialloChiaro;
    return cella;
}

// Leaves out a rectangle that does not fit in 16 bits; the text of such a cell is drawn separately
// and is not affected.
void Riquadro16(cPrinterPreview& m, bool pieno, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                std::optional<ColoreRGB> sfondo) {
    auto entra = [](int32_t v) { return v >= -32768 && v <= 32767; };
    if (!entra(x1) || !entra(y1) || !entra(x2) || !entra(y2)) return;
    m.DrawRect(pieno, static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
               static_cast<int16_t>(y2), std::nullopt, sfondo);
}

// Each line has a fixed place, so leaving one out does not move the others. Modes other than 1, 2
// and 3 write nothing.
void RigheSviluppo(cPrinterPreview& m, const DatiCruciverba& k, bool universale, int32_t bx,
                   int32_t by) {
    auto T = [&](int d) { return TestoGaranzia(k.SviluppoDirezioni[d]); };
    const bool quadrata = k.DimensioneOrizzontale == k.DimensioneVerticale;
    // The places of the four lines along the layout's line axis.
    const std::array<int32_t, 4> posto =
        universale ? std::array<int32_t, 4>{10200, 10500, 10800, quadrata ? 11100 : 10800}
                   : std::array<int32_t, 4>{8250, 8600, 8950, 9300};
    auto riga = [&](int i, const std::string& testo) {
        if (universale)
            TestoCedolina(m, bx + posto[i], by + 6400, testo);
        else
            TestoCedolina(m, bx - 100, by + posto[i], testo);
    };
    switch (k.ModoCruciverba) {
    case 3:
        riga(0, universale ? "Sistema Avanzato, Condizioni Miste"
                           : "Sistema Avanzato, Condizioni Miste.");
        break;
    case 1:
        riga(0, T(5));
        break;
    case 2:
        riga(0, "Orizzontale " + T(1));
        riga(1, "Verticale " + T(2));
        if (k.DiagonaliPrincipali == 1 && quadrata) riga(2, "Diagonale Principale " + T(3));
        if (k.DiagonaliSecondarie == 1) riga(3, "Diagonale Secondaria " + T(4));
        break;
    default:
        break;
    }
}

void Griglia(cPrinterPreview& m, const DatiCruciverba& k, bool universale, int32_t PV, int32_t PO) {
    // The limits keep row and column indexes between 0 and 44 whatever sizes the data hold.
    const int H = std::clamp<int>(k.DimensioneOrizzontale, 0, 45);
    const int V = std::clamp<int>(k.DimensioneVerticale, 0, 45);
    m.FontName("Arial");
    m.FontBold(true);
    m.FontSize(DimensioneFontGriglia(H, V));
    m.LineWidth(2);
    // Both sides are divisors for the cell size, so an empty grid must be left out here.
    if (H > 0 && V > 0) {
        if (universale) {
            const double Xg = PO + 2150, Yg = PV + 6700;
            // With 10 by 10 cells a row takes 650 units and a column 690, so cell (2, 3) goes from
            // PO + 3450 to PO + 4100 across and from PV + 4630 up to PV + 3940.
            const double rs = 6500.0 / V, cs = 6900.0 / H;
            auto cella = [&](int r, int c) {
                const Cella x = ContenutoCella(k, r, c);
                Riquadro16(m, true, Intero(Xg + rs * r), Intero(Yg - cs * c),
                           Intero(Xg + rs * (r + 1)), Intero(Yg - cs * (c + 1)), x.riempimento);
                if (x.testo.empty()) return;
                double tx = Xg + rs * r + rs / 7, ty = Yg - cs * c;
                // The number is set in from the corner of its cell; the first row and first column
                // have insets of their own.
                if (r == 0 && c == 0) {
                    tx = Xg + rs / 11;
                    ty = Yg - cs / 7;
                } else if (c == 0) {
                    ty = Yg - cs / 11;
                } else if (r == 0) {
                    tx = Xg + cs / 11;
                }
                m.DrawText(Intero(tx), Intero(ty), 2100, Intero(Yg + 2970), x.testo, 256, Nero,
                           x.riempimento);
            };
            for (int c = 0; c < H; ++c)
                for (int r = 0; r < V; ++r)
                    cella(r, c);
        } else {
            const double Xb = PV - 210, Yb = PO - 25;
            // With 10 by 10 cells, cell (2, 3) goes from PV + 1770 to PV + 2430 across and from PO
            // + 1275 to PO + 1925 down.
            const double cs = 6600.0 / H, rs = 6500.0 / V;
            for (int r = 0; r < V; ++r)
                for (int c = 0; c < H; ++c) {
                    const Cella x = ContenutoCella(k, r, c);
                    Riquadro16(m, true, Intero(Xb + cs * c), Intero(Yb + rs * r),
                               Intero(Xb + cs * (c + 1)), Intero(Yb + rs * (r + 1)), x.riempimento);
                    if (!x.testo.empty())
                        m.DrawText(Intero(Xb + cs * c + cs / 7), Intero(Yb + rs * r + rs / 11),
                                   PV + 1880, 2970, x.testo, 256, Nero, x.riempimento);
                }
        }
    }
    // Set back before the early return, so the width of 1 is left behind in every case.
    m.LineWidth(1);
    // The outer frame at the end also depends on this test: without secondary diagonals neither
    // strokes nor frame are drawn.
    if (k.DiagonaliSecondarie != 1 || H == 0 || V == 0) return;
    for (const TrattoDiagonale& t : TrattiSecondari(H, V)) {
        // Row edge a and column edge b of the grid.
        auto punto = [&](int a, int b) -> std::pair<int32_t, int32_t> {
            if (universale)
                return {Intero(PO + 2150 + 6500.0 / V * a), Intero(PV + 6700 - 6900.0 / H * b)};
            return {Intero(PV - 210 + 6600.0 / H * b), Intero(PO - 25 + 6500.0 / V * a)};
        };
        // A main-direction stroke joins the corner (r, c) to (r + 1, c + 1); the other joins (r, c
        // + 1) to (r + 1, c).
        const auto p1 = t.principale ? punto(t.r, t.c) : punto(t.r, t.c + 1);
        const auto p2 = t.principale ? punto(t.r + 1, t.c + 1) : punto(t.r + 1, t.c);
        m.DrawLine(p1.first, p1.second, p2.first, p2.second);
    }
    if (universale)
        Riquadro16(m, false, PO + 2150 - 5, PV + 6700 - 6911, PO + 2150 + 6500, PV + 6700, Bianco);
    else
        Riquadro16(m, false, PV - 220, PO - 25, PV + 6390, PO + 6490, Bianco);
}

} // namespace

std::string TestoGaranzia(int codice, const std::string& altrimenti) {
    static const char* const Testi[] = {
        "Garanzia integrale", "Garanzia. 5 su 6 N°", "Garanzia 4 su 6 N°", "Garanzia 3 su 6 N°",
        "Garanzia 5 su 5 N°", "Garanzia 4 su 4 N°",  "Garanzia 3 su 3 N°"};
    // Code 2, for example, gives "Garanzia 4 su 6 N°"; the test on both ends protects the table
    // index.
    return codice >= 0 && codice <= 6 ? Testi[codice] : altrimenti;
}

// The longer side decides, so 12 by 7 gets size 14. Sides below 6 get 8, the same as sides above
// 18.
int16_t DimensioneFontGriglia(int H, int V) {
    const int lato = std::max(H, V);
    if (lato >= 6 && lato <= 8) return 22;
    if (lato >= 9 && lato <= 10) return 18;
    if (lato >= 11 && lato <= 13) return 14;
    if (lato >= 14 && lato <= 18) return 10;
    return 8;
}

// Gives one stroke per cell and direction, for the diagonals of at least 6 cells. A square grid
// leaves out its two central ones, which ContenutoCella can colour instead. For 8 by 8 the offsets
// -2, -1, 1 and 2 remain, with 6 + 7 + 7 + 6 = 26 strokes in each direction.
std::vector<TrattoDiagonale> TrattiSecondari(int H, int V) {
    std::vector<TrattoDiagonale> tratti;
    const bool quadrata = H == V;
    for (int r = 0; r < V; ++r)
        for (int c = 0; c < H; ++c) {
            const int d = r - c, s = r + c;
            if (LunghezzaPrincipale(H, V, d) >= 6 && !(quadrata && d == 0))
                tratti.push_back({r, c, true});
            if (LunghezzaAltra(H, V, s) >= 6 && !(quadrata && s == H - 1))
                tratti.push_back({r, c, false});
        }
    return tratti;
}

void DisegnaCedolinaCruciverba(cPrinterPreview& m, const DatiCedolina& d, const ContiCedolina& c,
                               const DatiCruciverba& k) {
    const bool universale = d.TipoSchedina == 1;
    const int32_t PV = d.PosizioneVerticale, PO = d.PosizioneOrizzontale;
    const std::string misura = "Cruciverba  " + TestoIntero(k.DimensioneOrizzontale) + "x" +
                               TestoIntero(k.DimensioneVerticale);
    const auto intestazione = RigheIntestazione(d.intestazione, d.versione);
    if (universale) {
        m.FontBold(true);
        m.FontName("Times New Roman");
        m.FontAngle(900);
        BloccoCosto(m, CostoUniversaleCruciverba(), PO, PV, true, c, d.QuoteSistema);
        FontCedolina(m, "Arial", 18);
        m.FontBold(true);
        TestoCedolina(m, PO + 8650, PV + 6400, misura);
        m.FontSize(10);
        TestoCedolina(m, PO + 9300, PV + 6480, Str(c.inGioco) + " Numeri");
        TestoCedolina(m, PO + 9600, PV + 6400, "Colonne            = " + Str(d.ColonneInMemoria));
        TestoCedolina(m, PO + 9900, PV + 6400, "Nome Sistema = " + k.NomeCruciverba);
        RigheSviluppo(m, k, true, PO, PV);
        m.FontBold(false);
        for (int i = 0; i < 6; ++i)
            TestoCedolina(m, PO + 11500 + 350 * i, PV + 5600, intestazione[i]);
    } else {
        // Unlike the system coupon on this slip, the cost without shares follows the print
        // position across too, hence `true`.
        BloccoCosto(m, CostoItaliana, PV, PO, true, c, d.QuoteSistema);
        FontCedolina(m, "Arial", 22);
        TestoCedolina(m, PV - 100, PO + 6550, misura);
        m.FontSize(11);
        TestoCedolina(m, PV - 250, PO + 7200, " " + Str(c.inGioco) + " Numeri");
        TestoCedolina(m, PV - 100, PO + 7550,
                      "Colonne            = " + TestoIntero(d.ColonneInMemoria));
        TestoCedolina(m, PV - 100, PO + 7900, "Nome Sistema = " + k.NomeCruciverba);
        RigheSviluppo(m, k, false, PV, PO);
        FontCedolina(m, "Arial", 10);
        m.FontBold(false);
        for (int i = 0; i < 6; ++i)
            TestoCedolina(m, PV + 200, PO + 9800 + 300 * i, intestazione[i]);
    }
    // Comes after the texts because it changes font, weight and size for its cells; the caller
    // resets the font afterwards.
    Griglia(m, k, universale, PV, PO);
    if (!d.fermata) m.NewPage();
}

} // namespace numelio
