/*
 * Draws the shop coupon into the current page with the shared pieces of the system coupon.
 * StampaCedolinaBanco prepares the marks and cost texts once, then follows one of two branches,
 * turned or horizontal, which place the same items in the same order. Each branch draws the cost
 * block first and sets the font again after it, because the block leaves its own font in force. At
 * the end both meet in the font reset and the return of the plain cost text.
 */
#include "print/CedolinaBanco.h"

#include "common/Costo.h"
#include "common/FormatoNumeri.h"
#include "print/cPrinterPreview.h"

namespace numelio {

namespace {

// Rotated: from (H, V); horizontal: from (0, H), so its points across are absolute.
constexpr SchemaCosto CostoRuotato{.barra = "------- =",
                                   .puntoBarra = {5040, 6400},
                                   .uno = {4300, 6000},
                                   .quote = {5420, 6000},
                                   .quota = {4200, 4800},
                                   .quotaLunga = {4550, 4800},
                                   .dimensioneQuota = 48,
                                   .totale = {4000, 2500},
                                   .sette = {3850, 6750},
                                   .meno = {3850, 6000},
                                   .piu = {4300, 6200}};
// These are the built-in system coupon's points with its base of 800 already added: the bar at
// -200 + 800 = 600, "1" at 120 + 800 = 920, the total at 3500 + 800 = 4300. The three points
// without shares are the same in both tables. The base passed across must therefore be 0.
constexpr SchemaCosto CostoOrizzontale{.barra = "------- =",
                                       .puntoBarra = {600, 4900},
                                       .uno = {920, 4110},
                                       .quote = {920, 5200},
                                       .quota = {2300, 3880},
                                       .quotaLunga = {2300, 4300},
                                       .angoloZeroPrimaDelTotale = true,
                                       .totale = {4300, 3750},
                                       .angoloZeroSenzaQuote = true,
                                       .sette = {550, 3500},
                                       .meno = {1050, 3500},
                                       .piu = {800, 4000}};

// Absolute across, but still measured from the horizontal print position down.
constexpr Riquadro CorniceOrizzontale[] = {
    {550, -45, 7150, 3750}, {545, -40, 7155, 3755}, {540, -30, 7160, 3760},
    {535, -35, 7160, 3765}, {530, -20, 7175, 3770}, {525, -25, 7170, 3775},
};

} // namespace

std::string StampaCedolinaBanco(cPrinterPreview& m, const DatiCedolinaBanco& d) {
    // ListaFissi and RigheNumeri take a table of 32-bit marks, so the byte table is widened first;
    // the meaning of the marks is the same.
    std::array<int32_t, 91> segni{};
    for (int n = 0; n <= 90; ++n)
        segni[n] = d.TabellaAppoggio[n];
    // The two counters of this structure stay 0: the counts shown come from the caller's data, and
    // the cost block reads only the cost and share texts.
    ContiCedolina c;
    c.listaFissi = ListaFissi(segni, d.NumeroMassimo);
    c.testoCosto = TestoCostoDi(d.NumColonne, d.PrezzoColonna, d.GiocaSuperStar, d.QuantiSuperStar);
    c.costo = "€ " + c.testoCosto;
    // The limit must agree with the one in BloccoCosto, which draws the share from 2 players up.
    if (d.Quote > 1) c.quota = TestoQuotaCedolina(d.NumColonne, d.PrezzoColonna, d.Quote);
    m.FontBold(true);

    const int32_t H = d.PosizioneOrizzontale, V = d.PosizioneVerticale;
    const std::string conti = Str(d.QuantiNumeri) + " Numeri Con" + Str(d.QuantiFissi) + " Fisse";
    // The stored number is one behind the one shown, so 0 gives "N1". The sum is made in 64 bits,
    // so the largest 32-bit value does not overflow.
    const std::string nome = "Nome Sistema = N" + TestoIntero(int64_t{d.ProgressivoSistemi} + 1);
    const auto intestazione = RigheIntestazione(d.intestazione, d.versione);
    if (d.TipoSchedina == 1) {
        m.FontName("Times New Roman");
        m.FontAngle(900);
        BloccoCosto(m, CostoRuotato, H, V, true, c, d.Quote);
        FontCedolina(m, "Arial", 14);
        TestoCedolina(m, H + 6700, V + 6200, d.DescrizioneSistema);
        m.FontSize(12);
        TestoCedolina(m, H + 7200, V + 6300, conti);
        TestoCedolina(m, H + 7550, V + 6200, "Colonne           = " + Str(d.NumColonne));
        if (!c.listaFissi.empty())
            m.DrawText(H + 7900, V + 6200, 2160, 3560, "Numeri Fissi    = " + c.listaFissi, 256,
                       Nero);
        // Without fixed numbers the name moves up into their place, leaving no gap.
        TestoCedolina(m, c.listaFissi.empty() ? H + 7900 : H + 8250, V + 6200, nome);
        m.FontSize(10);
        m.FontBold(false);
        for (int i = 0; i < 6; ++i)
            TestoCedolina(m, H + 8700 + 300 * i, V + 5500, intestazione[i]);
        FontCedolina(m, "Courier New", 12);
        m.FontBold(true);
        const auto righe = RigheNumeri(segni, d.NumeroMassimo, " -");
        for (int k = 0; k < 5; ++k)
            TestoCedolina(m, H + 100 + 400 * k, V + 6850, righe[k]);
        std::vector<Riquadro> cornice;
        // Each turn grows the rectangle by 5 on every side. The last one goes from H - 85, V - 345
        // to H + 3975, V + 6725.
        for (int k = 0; k <= 5; ++k)
            cornice.push_back(
                {H - 60 - 5 * k, V - 320 - 5 * k, H + 3950 + 5 * k, V + 6700 + 5 * k});
        Cornice(m, cornice);
    } else {
        // With a base of 0 across, relative and absolute points coincide, so `true` suits this
        // table.
        BloccoCosto(m, CostoOrizzontale, 0, H, true, c, d.Quote);
        FontCedolina(m, "Arial", 14);
        TestoCedolina(m, 900, H + 6250, d.DescrizioneSistema);
        m.FontSize(12);
        TestoCedolina(m, 800, H + 6700, conti);
        TestoCedolina(m, 900, H + 7050, "Colonne           = " + TestoIntero(d.NumColonne));
        if (!c.listaFissi.empty())
            TestoCedolina(m, 900, H + 7400, "Numeri Fissi    = " + c.listaFissi);
        TestoCedolina(m, 900, c.listaFissi.empty() ? H + 7400 : H + 7750, nome);
        m.FontSize(10);
        m.FontBold(false);
        for (int i = 0; i < 6; ++i)
            TestoCedolina(m, 1300, H + 8300 + 300 * i, intestazione[i]);
        FontCedolina(m, "Courier New", 12);
        m.FontBold(true);
        // " --" already fills the cell, whereas the turned layout's " -" is padded with a blank.
        const auto righe = RigheNumeri(segni, d.NumeroMassimo, " --");
        for (int k = 0; k < 5; ++k)
            TestoCedolina(m, 450, H + 100 + 400 * k, righe[k]);
        std::vector<Riquadro> cornice;
        for (const Riquadro& r : CorniceOrizzontale)
            cornice.push_back({r.x1, H + r.y1, r.x2, H + r.y2});
        Cornice(m, cornice);
    }
    m.FontAngle(0);
    m.FontName("Courier New");
    m.FontAngle(0);
    m.FontSize(14);
    return c.testoCosto;
}

} // namespace numelio
