/*
 * Draws the system coupon and supplies the text, font, cost and frame pieces that the other
 * coupons reuse. DisegnaCedolina first has PreparaCedolina work out the counts and cost texts,
 * then returns at once, hands over to the crossword coupon, or draws its own page from one of two
 * SchemaCedolina tables. The printer object keeps font, size, weight and angle in force until they
 * are changed, so the order of the font calls decides how each text looks. On the built-in slip
 * the cost block has to come first, since it is what sets angle 0 for the texts after it.
 */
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
    int32_t angolo = 0;
    int16_t dimensioneTitolo = 12;
    PuntoCedolina titolo, conti, colonne;
    PuntoCedolina nome;          // the fixed numbers, or the name when none
    PuntoCedolina nomeDopoFissi; // the name after the fixed numbers
    // Line i stands at intestazione + i * passoIntestazione, so the step runs across on the turned
    // layout and down on the horizontal one. passoGriglia does the same for the rows of the number
    // grid.
    PuntoCedolina intestazione, passoIntestazione;
    PuntoCedolina griglia, passoGriglia;
    // Six rectangles a few units apart, drawn over one another, make up the thick line of the
    // frame.
    std::array<Riquadro, 6> cornice{};
    // Set in both tables below; DisegnaCedolina dereferences it without a test, so a new table
    // must set it too.
    const SchemaCosto* costo = nullptr;
};

// Without shares the built-in block's points across are absolute: it moves the base across to
// 800 (550, 1050 and 800 are 800 - 250, 800 + 250 and 800).
constexpr SchemaCosto CostoCedolinaItaliana{.barra = "----- =",
                                            .puntoBarra = {-200, 4900},
                                            .uno = {120, 4110},
                                            .quote = {120, 5200},
                                            .quota = {1500, 3880},
                                            .quotaLunga = {1500, 4300},
                                            .angoloZeroPrimaDelTotale = true,
                                            .totale = {3500, 3750},
                                            .angoloZeroSenzaQuote = true,
                                            .sette = {550, 3500},
                                            .meno = {1050, 3500},
                                            .piu = {800, 4000}};

// The text is turned, so lines follow one another across: the grid rows stand at 2300, 2700, 3100,
// 3500 and 3900 from the base, all at the same 6850 down. Only the address of the cost table is
// taken here, so its definition can follow later.
const SchemaCedolina CedolinaUniversale{.angolo = 900,
                                        .titolo = {6450, 6800},
                                        .conti = {6900, 6800},
                                        .colonne = {7300, 6800},
                                        .nome = {7700, 6800},
                                        .nomeDopoFissi = {8100, 6800},
                                        .intestazione = {8700, 5500},
                                        .passoIntestazione = {300, 0},
                                        .griglia = {2300, 6850},
                                        .passoGriglia = {400, 0},
                                        .cornice = {{{2140, -320, 6150, 6700},
                                                     {2135, -325, 6155, 6705},
                                                     {2130, -330, 6160, 6710},
                                                     {2125, -335, 6165, 6715},
                                                     {2120, -340, 6170, 6720},
                                                     {2115, -345, 6175, 6725}}},
                                        .costo = &CostoCedolinaUniversale};

// The points across are measured from the vertical print position with shares and from 800
// without. In the second case the first frame rectangle runs from 800 - 250 = 550 to 800 + 6350 =
// 7150.
constexpr SchemaCedolina CedolinaItaliana{.angolo = 0,
                                          .dimensioneTitolo = 14,
                                          .titolo = {100, 6250},
                                          .conti = {0, 6700},
                                          .colonne = {100, 7050},
                                          .nome = {100, 7400},
                                          .nomeDopoFissi = {100, 7750},
                                          .intestazione = {500, 8300},
                                          .passoIntestazione = {0, 300},
                                          .griglia = {-350, 100},
                                          .passoGriglia = {0, 400},
                                          .cornice = {{{-250, -45, 6350, 3750},
                                                       {-255, -40, 6355, 3755},
                                                       {-260, -30, 6360, 3760},
                                                       {-265, -35, 6360, 3765},
                                                       {-270, -20, 6375, 3770},
                                                       {-275, -25, 6370, 3775}}},
                                          .costo = &CostoCedolinaItaliana};

// Pads on the right or cuts, so that every cell has exactly three characters and the grid columns
// stay in line.
std::string Cella3(std::string s) {
    s.resize(3, ' ');
    return s;
}

} // namespace

// The crossword coupon copies this table and replaces only the three points used without shares,
// so a change to any other item moves both coupons. Both angle flags stay false: the block must
// keep the 900 set by the caller, because the texts drawn after it rely on it.
const SchemaCosto CostoCedolinaUniversale{.fontFrazione = "Times New Roman",
                                          .barra = "------- =",
                                          .puntoBarra = {150, 6900},
                                          .uno = {-390, 6500},
                                          .quote = {450, 6500},
                                          .quota = {-268, 5100},
                                          .quotaLunga = {0, 5100},
                                          .totale = {-280, 4000},
                                          .sette = {300, 6750},
                                          .meno = {300, 6000},
                                          .piu = {260, 6200}};

std::array<std::string, 6> RigheIntestazione(const Intestazione& i,
                                             const std::array<int32_t, 3>& versione) {
    static const char* const Etichette[] = {
        "", "Ricevitoria di:", "Bar di:", "Tabacchi di:", "Edicola di:"};
    std::string etichetta;
    // The test keeps the type inside the label table. With 0 or a value above 5 the label is
    // empty, but it still takes its line, so the name remains the third one.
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

// Ten columns at 1.00 among 3 players give 10 / 3 = 3.333..., which is cut to "3,33". An amount
// that cannot be worked out gives an empty text, just like too few shares.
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
        // The separator sets the counter to 0 and each later digit raises it, so leaving the loop
        // at 2 is what cuts without rounding. For "12.5" the loop ends with the counter at 1 and
        // one zero is added: "12,50". For "4" it is still -1 and ",00" is added.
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
    // The tables have 91 entries with the number itself as index, so entry 0 is passed over and 90
    // is the last one read, whatever the maximum given.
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
        // A row closes at each multiple of ten and at the last number, so with 49 the fifth row
        // holds nine cells. Once five rows are filled nothing more is stored, and with a maximum
        // above 50 the numbers from 51 on do not appear.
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
        // The test has to precede the casts, which would otherwise turn a large coordinate into a
        // different one. The remaining rectangles are still drawn.
        if (!entra(r.x1) || !entra(r.y1) || !entra(r.x2) || !entra(r.y2)) continue;
        m.DrawRect(false, static_cast<int16_t>(r.x1), static_cast<int16_t>(r.y1),
                   static_cast<int16_t>(r.x2), static_cast<int16_t>(r.y2), std::nullopt, Bianco);
    }
}

// Runs for every print mode, since the caller gets the cost text back even when no coupon is
// drawn.
ContiCedolina PreparaCedolina(const DatiCedolina& d) {
    ContiCedolina c;
    for (int n = 1; n <= d.NumeroMassimo && n <= 90; ++n) {
        // A fixed number also counts as in play: marks 1, 2 and 2 give three in play and two
        // fixed.
        if (d.NumeriPronostico[n] > 0) ++c.inGioco;
        if (d.NumeriPronostico[n] == 2) ++c.fissi;
    }
    c.listaFissi = ListaFissi(d.NumeriPronostico, d.NumeroMassimo);
    c.testoCosto =
        TestoCostoDi(d.ColonneInMemoria, d.PrezzoColonna, d.GiocaSuperStar, d.QuantiSuperStar);
    // The text with the sign is the one drawn; the plain one is what the drawing methods return.
    c.costo = "€ " + c.testoCosto;
    if (d.QuoteSistema >= 2)
        c.quota = TestoQuotaCedolina(d.ColonneInMemoria, d.PrezzoColonna, d.QuoteSistema);
    return c;
}

// Changes the font as it goes and does not restore it: it ends with Arial 14 with shares, or Times
// New Roman 72 or 48 without. Callers must set name and size again before their next text.
void BloccoCosto(cPrinterPreview& m, const SchemaCosto& s, int32_t bx, int32_t by,
                 bool relativoSenzaQuote, const ContiCedolina& c, int32_t quote) {
    auto testo = [&](const PuntoCedolina& p, const std::string& t) {
        TestoCedolina(m, bx + p.x, by + p.y, t);
    };
    if (quote >= 2) {
        FontCedolina(m, s.fontFrazione, 14);
        testo(s.puntoBarra, s.barra);
        m.FontSize(28);
        testo(s.uno, "1");
        testo(s.quote, TestoIntero(quote));
        // A share such as "12,50" has 5 characters and keeps the large size; "123,45" has 6 and
        // takes the other point and size.
        const bool lunga = ContaCaratteri(c.quota) > 5;
        FontCedolina(m, "Times New Roman", lunga ? s.dimensioneQuotaLunga : s.dimensioneQuota);
        testo(lunga ? s.quotaLunga : s.quota, c.quota);
        if (s.angoloZeroPrimaDelTotale) m.FontAngle(0);
        FontCedolina(m, "Arial", 14);
        testo(s.totale, c.costo);
        return;
    }
    m.FontName("Times New Roman");
    if (s.angoloZeroSenzaQuote) m.FontAngle(0);
    // The sign and the blank after it are part of the length, so "€ 12,50" counts 7 and uses
    // `sette` at size 72, while "€ 123,45" counts 8 and uses `piu` at 48.
    const size_t n = ContaCaratteri(c.costo);
    m.FontSize(n <= 7 ? 72 : 48);
    const PuntoCedolina& p = n == 7 ? s.sette : n < 7 ? s.meno : s.piu;
    // Only the place across can be absolute; the place down is always measured from the base.
    TestoCedolina(m, relativoSenzaQuote ? bx + p.x : p.x, by + p.y, c.costo);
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
        // That method ends the page itself, so no page break may follow here.
        DisegnaCedolinaCruciverba(m, d, c, *d.cruciverba);
        fine();
        return c.testoCosto;
    }
    const bool universale = d.TipoSchedina == 1;
    const SchemaCedolina& s = universale ? CedolinaUniversale : CedolinaItaliana;
    // The two print positions swap roles between the layouts, because the tables measure across
    // and down from different calibration values.
    int32_t bx = universale ? d.PosizioneOrizzontale : d.PosizioneVerticale;
    const int32_t by = universale ? d.PosizioneVerticale : d.PosizioneOrizzontale;
    if (universale) {
        m.FontName("Times New Roman");
        m.FontAngle(900);
    }
    BloccoCosto(m, *s.costo, bx, by, universale, c, d.QuoteSistema);
    // Without shares the built-in coupon is measured from 800 across, whatever the calibration.
    if (!universale && d.QuoteSistema < 2) bx = 800;

    FontCedolina(m, "Arial", s.dimensioneTitolo);
    TestoCedolina(m, bx + s.titolo.x, by + s.titolo.y, d.TipoSistema);
    m.FontSize(12);
    TestoCedolina(m, bx + s.conti.x, by + s.conti.y,
                  Str(c.inGioco) + " Numeri Con" + Str(c.fissi) + " Fisse");
    TestoCedolina(m, bx + s.colonne.x, by + s.colonne.y,
                  "Colonne           = " + Str(d.ColonneInMemoria));
    // The list of fixed numbers takes the place of the name, which moves one line on: on the
    // built-in slip from 7400 to 7750 down.
    if (c.listaFissi.empty()) {
        TestoCedolina(m, bx + s.nome.x, by + s.nome.y, "Nome Sistema = " + d.NomeSistema);
    } else {
        TestoCedolina(m, bx + s.nome.x, by + s.nome.y, "Numeri Fissi    = " + c.listaFissi);
        TestoCedolina(m, bx + s.nomeDopoFissi.x, by + s.nomeDopoFissi.y,
                      "Nome Sistema = " + d.NomeSistema);
    }
    FontCedolina(m, "Arial", 10);
    m.FontBold(false);
    const auto righe = RigheIntestazione(d.intestazione, d.versione);
    // One component of the step is 0 in each table, so one formula serves both layouts. The last
    // line falls at 8700 + 5 * 300 = 10200 across on the universal slip and at 8300 + 1500 = 9800
    // down on the built-in one.
    for (int i = 0; i < 6; ++i)
        TestoCedolina(m, bx + s.intestazione.x + i * s.passoIntestazione.x,
                      by + s.intestazione.y + i * s.passoIntestazione.y, righe[i]);
    // The grid needs a fixed-width font: its columns line up only because all cells have the same
    // number of characters.
    FontCedolina(m, "Courier New", 12);
    m.FontBold(true);
    const auto numeri = RigheNumeri(d.NumeriPronostico, d.NumeroMassimo, " -");
    for (int k = 0; k < 5; ++k)
        TestoCedolina(m, bx + s.griglia.x + k * s.passoGriglia.x,
                      by + s.griglia.y + k * s.passoGriglia.y, numeri[k]);
    std::vector<Riquadro> cornice;
    // The sums are made in 32 bits, so Cornice can still recognise a corner that calibration has
    // pushed out of the 16-bit range.
    for (const Riquadro& r : s.cornice)
        cornice.push_back({bx + r.x1, by + r.y1, bx + r.x2, by + r.y2});
    Cornice(m, cornice);
    if (universale) m.FontAngle(0);
    if (!d.fermata) m.NewPage();
    fine();
    return c.testoCosto;
}

} // namespace numelio
