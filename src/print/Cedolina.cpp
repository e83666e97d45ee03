#include "print/Cedolina.h"

#include "common/Costo.h"
#include "common/FormatoNumeri.h"
#include "print/CedolinaCruciverba.h"
#include "print/MetricheCarattere.h"
#include "print/cPrinterPreview.h"

namespace numelio {

namespace {

// Where the items of the system coupon stand, from the base point of its layout: on the
// universal slip x from the horizontal print position and y from the vertical one, on the
// built-in slip the other way round.
struct SchemaCedolina {
    int32_t angolo;
    int16_t dimensioneTitolo;
    int32_t titoloX, titoloY;
    int32_t contiX, contiY;
    int32_t colonneX, colonneY;
    int32_t nomeX, nomeY;                   // the fixed numbers, or the name when none
    int32_t nomeDopoFissiX, nomeDopoFissiY; // the name after the fixed numbers
    int32_t intestazioneX, intestazioneY, passoIntestazioneX, passoIntestazioneY;
    int32_t grigliaX, grigliaY, passoGrigliaX, passoGrigliaY;
    std::array<Riquadro, 6> cornice;
    SchemaCosto costo;
};

constexpr SchemaCedolina CedolinaUniversale = {
    900,
    12,
    6450,
    6800,
    6900,
    6800,
    7300,
    6800,
    7700,
    6800,
    8100,
    6800,
    8700,
    5500,
    300,
    0,
    2300,
    6850,
    400,
    0,
    {{{2140, -320, 6150, 6700},
      {2135, -325, 6155, 6705},
      {2130, -330, 6160, 6710},
      {2125, -335, 6165, 6715},
      {2120, -340, 6170, 6720},
      {2115, -345, 6175, 6725}}},
    {"Times New Roman",
     "------- =",
     150,
     6900,
     -390,
     6500,
     450,
     6500,
     -268,
     5100,
     0,
     5100,
     72,
     48,
     false,
     -280,
     4000,
     false,
     300,
     6750,
     300,
     6000,
     260,
     6200},
};

constexpr SchemaCedolina CedolinaItaliana = {
    0,
    14,
    100,
    6250,
    0,
    6700,
    100,
    7050,
    100,
    7400,
    100,
    7750,
    500,
    8300,
    0,
    300,
    -350,
    100,
    0,
    400,
    {{{-250, -45, 6350, 3750},
      {-255, -40, 6355, 3755},
      {-260, -30, 6360, 3760},
      {-265, -35, 6360, 3765},
      {-270, -20, 6375, 3770},
      {-275, -25, 6370, 3775}}},
    // Without shares the points across are absolute (the block moves the base across to 800).
    {"", "----- =", -200, 4900, 120,  4110, 120, 5200, 1500, 3880, 1500, 4300,
     72, 48,        true, 3500, 3750, true, 550, 3500, 1050, 3500, 800,  4000},
};

std::string Cella3(std::string s) {
    s.resize(3, ' ');
    return s;
}

} // namespace

std::array<std::string, 6> RigheIntestazione(const Intestazione& i,
                                             const std::array<int32_t, 3>& versione) {
    static const char* const Etichette[] = {
        "", "Ricevitoria di:", "Bar di:", "Tabacchi di:", "Edicola di:"};
    std::string etichetta;
    if (i.Tipo >= 1 && i.Tipo <= 4)
        etichetta = Etichette[i.Tipo];
    else if (i.Tipo == 5)
        etichetta = i.Altro;
    return {"ZUV-Pavilorn " + TestoIntero(versione[0]) + "." + TestoIntero(versione[1]) + "." +
                TestoIntero(versione[2]),
            etichetta,
            i.Nome,
            "Via: " + i.Via,
            i.Citta,
            "Tel. " + i.Telefono};
}

std::string TestoQuotaCedolina(int64_t colonne, Currency prezzo, int32_t quote) {
    if (quote < 2) return {};
    const std::optional<Currency> totale = prezzo.PerIntero(colonne);
    if (!totale || *totale <= Currency()) return {};
    const std::optional<Currency> quota =
        Currency::DaDouble(totale->ComeDouble() / static_cast<double>(quote));
    if (!quota) return {};
    const std::string testo = StrValuta(*quota);
    std::string copia;
    int decimali = -1; // -1: no separator met yet
    for (char c : testo) {
        if (decimali >= 0) ++decimali;
        if (c == '.') {
            c = ',';
            decimali = 0;
        }
        copia += c;
        if (decimali >= 2) break;
    }
    if (decimali < 0)
        copia += ",00";
    else if (decimali == 0)
        copia += "00";
    else if (decimali == 1)
        copia += "0";
    const auto a = copia.find_first_not_of(' ');
    const auto b = copia.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : copia.substr(a, b - a + 1);
}

std::string ListaFissi(const std::array<int32_t, 91>& segni, int32_t NumeroMassimo) {
    std::string lista;
    for (int n = 1; n <= NumeroMassimo && n <= 90; ++n)
        if (segni[n] == 2) lista += TestoIntero(n) + ",";
    return lista;
}

std::array<std::string, 5> RigheNumeri(const std::array<int32_t, 91>& segni, int32_t NumeroMassimo,
                                       const std::string& vuota) {
    std::array<std::string, 5> righe;
    const int ultimo = std::min(NumeroMassimo, 90);
    int riga = 0;
    std::string testo;
    for (int n = 1; n <= ultimo; ++n) {
        testo += Cella3(segni[n] > 0 ? Str(n) : vuota);
        if ((n % 10 == 0 || n == ultimo) && riga < 5) {
            righe[riga++] = testo;
            testo.clear();
        }
    }
    return righe;
}

void TestoCedolina(cPrinterPreview& m, int32_t x, int32_t y, const std::string& testo) {
    m.DrawText(x, y, 20000, 28700, testo, 256, Nero);
}

void FontCedolina(cPrinterPreview& m, const std::string& nome, int16_t dimensione) {
    if (!nome.empty()) m.FontName(nome);
    if (dimensione > 0) m.FontSize(dimensione);
}

void Cornice(cPrinterPreview& m, const std::vector<Riquadro>& riquadri) {
    for (const Riquadro& r : riquadri) {
        // Rectangle corners are 16-bit: one that does not fit is left out.
        auto entra = [](int32_t v) { return v >= -32768 && v <= 32767; };
        if (!entra(r.x1) || !entra(r.y1) || !entra(r.x2) || !entra(r.y2)) continue;
        m.DrawRect(false, static_cast<int16_t>(r.x1), static_cast<int16_t>(r.y1),
                   static_cast<int16_t>(r.x2), static_cast<int16_t>(r.y2), std::nullopt, Bianco);
    }
}

ContiCedolina PreparaCedolina(const DatiCedolina& d) {
    ContiCedolina c;
    for (int n = 1; n <= d.NumeroMassimo && n <= 90; ++n) {
        if (d.NumeriPronostico[n] > 0) ++c.inGioco;
        if (d.NumeriPronostico[n] == 2) ++c.fissi;
    }
    c.listaFissi = ListaFissi(d.NumeriPronostico, d.NumeroMassimo);
    c.testoCosto =
        TestoCostoDi(d.ColonneInMemoria, d.PrezzoColonna, d.GiocaSuperStar, d.QuantiSuperStar);
    c.costo = "€ " + c.testoCosto;
    if (d.QuoteSistema >= 2)
        c.quota = TestoQuotaCedolina(d.ColonneInMemoria, d.PrezzoColonna, d.QuoteSistema);
    return c;
}

void BloccoCosto(cPrinterPreview& m, const SchemaCosto& s, int32_t bx, int32_t by,
                 bool relativoSenzaQuote, const ContiCedolina& c, int32_t quote) {
    if (quote >= 2) {
        FontCedolina(m, s.fontFrazione, 14);
        TestoCedolina(m, bx + s.barraX, by + s.barraY, s.barra);
        m.FontSize(28);
        TestoCedolina(m, bx + s.unoX, by + s.unoY, "1");
        TestoCedolina(m, bx + s.quoteX, by + s.quoteY, TestoIntero(quote));
        const bool lunga = ContaCaratteri(c.quota) > 5;
        FontCedolina(m, "Times New Roman", lunga ? s.quotaLunga : s.quotaCorta);
        TestoCedolina(m, bx + (lunga ? s.quotaLungaX : s.quotaX),
                      by + (lunga ? s.quotaLungaY : s.quotaY), c.quota);
        if (s.angoloZeroPrimaDelTotale) m.FontAngle(0);
        FontCedolina(m, "Arial", 14);
        TestoCedolina(m, bx + s.totaleX, by + s.totaleY, c.costo);
        return;
    }
    m.FontName("Times New Roman");
    if (s.angoloZeroSenzaQuote) m.FontAngle(0);
    const size_t n = ContaCaratteri(c.costo);
    m.FontSize(n <= 7 ? 72 : 48);
    const int32_t x = n == 7 ? s.setteX : n < 7 ? s.menoX : s.piuX;
    const int32_t y = n == 7 ? s.setteY : n < 7 ? s.menoY : s.piuY;
    TestoCedolina(m, relativoSenzaQuote ? bx + x : x, by + y, c.costo);
}

std::string DisegnaCedolina(cPrinterPreview& m, const DatiCedolina& d) {
    const ContiCedolina c = PreparaCedolina(d);
    auto fine = [&] {
        m.FontName("Courier New");
        m.FontAngle(0);
        m.FontSize(14);
    };
    if (d.ModoStampa != 1) {
        fine();
        return c.testoCosto;
    }
    if (d.cruciverba) {
        DisegnaCedolinaCruciverba(m, d, c, *d.cruciverba);
        fine();
        return c.testoCosto;
    }
    const bool universale = d.TipoSchedina == 1;
    const SchemaCedolina& s = universale ? CedolinaUniversale : CedolinaItaliana;
    int32_t bx = universale ? d.PosizioneOrizzontale : d.PosizioneVerticale;
    const int32_t by = universale ? d.PosizioneVerticale : d.PosizioneOrizzontale;
    if (universale) {
        m.FontName("Times New Roman");
        m.FontAngle(900);
    }
    BloccoCosto(m, s.costo, bx, by, universale, c, d.QuoteSistema);
    // Without shares the built-in coupon is measured from 800 across, whatever the calibration.
    if (!universale && d.QuoteSistema < 2) bx = 800;

    FontCedolina(m, "Arial", s.dimensioneTitolo);
    TestoCedolina(m, bx + s.titoloX, by + s.titoloY, d.TipoSistema);
    m.FontSize(12);
    TestoCedolina(m, bx + s.contiX, by + s.contiY,
                  Str(c.inGioco) + " Numeri Con" + Str(c.fissi) + " Fisse");
    TestoCedolina(m, bx + s.colonneX, by + s.colonneY,
                  "Colonne           = " + Str(d.ColonneInMemoria));
    if (c.listaFissi.empty()) {
        TestoCedolina(m, bx + s.nomeX, by + s.nomeY, "Nome Sistema = " + d.NomeSistema);
    } else {
        TestoCedolina(m, bx + s.nomeX, by + s.nomeY, "Numeri Fissi    = " + c.listaFissi);
        TestoCedolina(m, bx + s.nomeDopoFissiX, by + s.nomeDopoFissiY,
                      "Nome Sistema = " + d.NomeSistema);
    }
    FontCedolina(m, "Arial", 10);
    m.FontBold(false);
    const auto righe = RigheIntestazione(d.intestazione, d.versione);
    for (int i = 0; i < 6; ++i)
        TestoCedolina(m, bx + s.intestazioneX + i * s.passoIntestazioneX,
                      by + s.intestazioneY + i * s.passoIntestazioneY, righe[i]);
    FontCedolina(m, "Courier New", 12);
    m.FontBold(true);
    const auto numeri = RigheNumeri(d.NumeriPronostico, d.NumeroMassimo, " -");
    for (int k = 0; k < 5; ++k)
        TestoCedolina(m, bx + s.grigliaX + k * s.passoGrigliaX,
                      by + s.grigliaY + k * s.passoGrigliaY, numeri[k]);
    std::vector<Riquadro> cornice;
    for (const Riquadro& r : s.cornice)
        cornice.push_back({bx + r.x1, by + r.y1, bx + r.x2, by + r.y2});
    Cornice(m, cornice);
    if (universale) m.FontAngle(0);
    if (!d.fermata) m.NewPage();
    fine();
    return c.testoCosto;
}

} // namespace numelio
