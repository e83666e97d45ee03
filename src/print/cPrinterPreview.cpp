/*
 * Records a print document as a list of page commands and replays it on a preview surface or as a
 * print job. StartDoc reads the printer's facts and opens the document, drawing calls add commands
 * to it until EndDoc, and after that the showing and printing members act. Coordinates go from
 * user units through UserToDevice to whole printer pixels, and from there to paper positions.
 * Setters for font, colours, pen and brush store a value in use beside the recorded one and mark
 * the style stale, so the next drawing call registers a fresh style through StileCorrente.
 */
#include "print/cPrinterPreview.h"

#include "common/Arrotondamenti.h"

#include <algorithm>

namespace numelio {

namespace {

// SetTextAlign flags.
constexpr int32_t TaUpdateCp = 1, TaRight = 2, TaCenter = 6, TaBottom = 8, TaBaseline = 24;
// DrawText flags.
constexpr int32_t DtCenter = 1, DtRight = 2, DtVCenter = 4, DtBottom = 8, DtSingleLine = 32;

// Turns SetTextAlign flags into anchor bits, with 0 meaning left and top. The two-bit values must
// be tested whole and first: TaCenter (6) contains TaRight (2), and TaBaseline (24) contains
// TaBottom (8), so testing the single bit first would take centred text for right-aligned.
uint8_t Ancoraggio(int32_t allineamento) {
    uint8_t a = 0;
    if ((allineamento & TaCenter) == TaCenter)
        a |= AncoraCentro;
    else if (allineamento & TaRight)
        a |= AncoraDestra;
    if ((allineamento & TaBaseline) == TaBaseline)
        a |= AncoraBase;
    else if (allineamento & TaBottom)
        a |= AncoraBasso;
    return a;
}

// Splits at CR, LF or the pair CR LF, which counts as one break. The result has at least one line,
// even for empty text, and blank lines are kept: "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe(1);
    for (size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
            righe.emplace_back();
        } else {
            righe.back() += c;
        }
    }
    return righe;
}

} // namespace

// Keeps a reference to the caller's cancel flag, so that variable must outlive the engine.
cPrinterPreview::cPrinterPreview(ServiziStampa servizi, int32_t& StampaAnnullata)
    : servizi_(servizi), StampaAnnullata_(StampaAnnullata) {}

// ---- document ----

void cPrinterPreview::StartDoc() {
    if (aperto_ || finito_) return; // a finished document is not started again
    // Set before the rest because ScaleMode, called below, does nothing while the document is not
    // open.
    aperto_ = true;
    ErroreStampa errore;
    if (!servizi_.stampante.Fatti(fatti_, errore)) {
        servizi_.messaggi.MsgBox(MsgAttenzione, TitoloErroreStampante, TestoErroreStampante());
        StampaAnnullata_ = 1;
        return;
    }
    orientation_ = servizi_.stampante.Orientation();
    documento_.Svuota();
    documento_.cartaLarghezzaMm = fatti_.cartaLarghezzaMm;
    documento_.cartaAltezzaMm = fatti_.cartaAltezzaMm;
    // The starting scale is the printable area in device pixels. ScaleMode takes 16-bit values, so
    // larger areas are clamped to 32767, and the minimum of 1 keeps the scale from having no
    // extent.
    ScaleMode(0, 0, static_cast<int16_t>(std::clamp(fatti_.larghezzaPx, 1, 32767)),
              static_cast<int16_t>(std::clamp(fatti_.altezzaPx, 1, 32767)));
    faccia_ = "System";
    altezzaFont_ = 16;
    peso_ = 700;
    colorePenna_ = Nero;
    larghezzaPenna_ = 0;
    stilePenna_ = 0;
    colorePennello_ = Bianco;
    pennelloPieno_ = true;
    // Makes the first drawing call register its style in the document just emptied, instead of
    // reusing a number kept from before.
    stileCambiato_ = true;
    page_ = 1;
    pages_ = 1;
}

void cPrinterPreview::NewPage() {
    if (!aperto_) return;
    documento_.NuovaPagina();
    // A new page takes over the font, pen, brush and colours, not the alignment nor the
    // mapping of ScaleMode2.
    allineamentoInUso_ = 0;
    // Coordinates go back to the axes of the last ScaleMode alone, so a routine that draws with
    // ScaleMode2 has to call it again on the new page.
    anisotropico_ = false;
    ++page_;
    ++pages_;
}

void cPrinterPreview::EndDoc() {
    if (!aperto_) return;
    aperto_ = false;
    finito_ = true;
    documento_.pagine.back().comandi.shrink_to_fit();
}

// Goes back to page 1 without drawing it; ShowPage is what sends a page to the surface.
void cPrinterPreview::ShowReport() {
    if (finito_) page_ = 1;
}

// Pages count from 1, and a number out of range leaves the current page as it was. Without a
// surface in PCT the page number still changes.
void cPrinterPreview::ShowPage(int32_t Pagina) {
    if (!finito_ || Pagina < 1 || Pagina > pages_) return;
    page_ = Pagina;
    if (PCT) PCT->MostraPagina(documento_, Pagina);
}

// Without an argument the current page is printed, that is the one last chosen by ShowPage or
// ShowReport.
void cPrinterPreview::PrintPage(std::optional<int32_t> Pagina) {
    if (!finito_) return;
    const int32_t p = Pagina.value_or(page_);
    if (p >= 1 && p <= pages_) Stampa(p, p);
}

void cPrinterPreview::PrintReport() {
    if (finito_) Stampa(1, pages_);
}

void cPrinterPreview::Stampa(int32_t da, int32_t a) {
    // One job, a sheet for each page; a printer that fails ends the job and is reported.
    bool annullato = false;
    ErroreStampa errore;
    auto lavoro = servizi_.stampante.NuovoLavoro(annullato, errore);
    if (!lavoro) {
        // No job can mean that the user cancelled, which passes silently, or that the printer
        // failed, which is reported.
        if (!annullato)
            servizi_.messaggi.MsgBox(MsgAttenzione, TitoloErroreStampante, TestoErroreStampante());
        return;
    }
    bool riuscito = true;
    // Page numbers start at 1 here while the job takes an index from 0. The loop stops at the
    // first page that fails.
    for (int32_t p = da; p <= a && riuscito; ++p)
        riuscito = lavoro->Pagina(documento_, static_cast<size_t>(p - 1), errore);
    // Fine is reached only when the pages have gone through, because of the short circuit. A
    // failure in a page or in Fine itself takes the same way out: the job is cancelled and one
    // message is shown.
    if (!riuscito || !lavoro->Fine(errore)) {
        lavoro->Annulla();
        servizi_.messaggi.MsgBox(MsgAttenzione, TitoloErroreStampante, TestoErroreStampante());
    }
}

// ---- scale ----

void cPrinterPreview::ScaleMode(int16_t l, int16_t t, int16_t r, int16_t b) {
    if (!aperto_) return;
    // A new plain scale ends the mapping of ScaleMode2.
    anisotropico_ = false;
    ImpostaAsse(asseY_, fatti_.altezzaPx, t, b);
    ImpostaAsse(asseX_, fatti_.larghezzaPx, l, r);
    scaleLeft_ = l;
    scaleTop_ = t;
    scaleRight_ = r;
    scaleBottom_ = b;
    scaleWidth_ = static_cast<int16_t>(r - l);
    scaleHeight_ = static_cast<int16_t>(b - t);
}

void cPrinterPreview::ScaleMode2(int16_t l, int16_t t, int16_t r, int16_t b) {
    if (!aperto_) return;
    // An empty extent would become a division by zero in UserToDevice, so the call is ignored and
    // the previous mapping stays.
    if (r == l || t == b) return;
    anisotropico_ = true;
    finestraX_ = l;
    finestraY_ = t;
    estensioneX_ = r - l;
    // The vertical extent is taken as top minus bottom, opposite to the horizontal one.
    // UserToDevice multiplies by a negative page height, so the two signs cancel and y still grows
    // down the page when b is greater than t.
    estensioneY_ = t - b;
    scaleLeft_ = l;
    scaleTop_ = t;
    scaleRight_ = r;
    scaleBottom_ = b;
    scaleWidth_ = static_cast<int16_t>(r - l);
    scaleHeight_ = static_cast<int16_t>(b - t);
}

// The ScaleMode axes are applied first, and the ScaleMode2 window works on their result, so the
// two mappings add up. For a window from t = 0 to b = 3000 on a page 6000 pixels high, a y of 1500
// after the axes gives 1500 * -6000 / -3000 = 3000, half way down.
cPrinterPreview::Punto cPrinterPreview::UserToDevice(int32_t x, int32_t y) const {
    Punto p{asseX_.ADispositivo(x), asseY_.ADispositivo(y)};
    if (anisotropico_) {
        // Window (l, t) with extent (r - l, t - b) onto the viewport (0, 0) with extent
        // (page right, -page bottom).
        p.x = CLng(static_cast<double>(p.x - finestraX_) * fatti_.larghezzaPx / estensioneX_);
        p.y = CLng(static_cast<double>(p.y - finestraY_) * -fatti_.altezzaPx / estensioneY_);
    }
    return p;
}

// Undoes the ScaleMode axes alone; the ScaleMode2 window plays no part here.
cPrinterPreview::Punto cPrinterPreview::DeviceToUser(int32_t x, int32_t y) const {
    return {asseX_.AUtente(x), asseY_.AUtente(y)};
}

// ---- attributes ----

void cPrinterPreview::Orientation(int16_t vData) {
    // Unlike the other setters this one acts before StartDoc, which then reads the printer's facts
    // and its orientation. The value is recorded only if the printer accepts it.
    if (aperto_ || finito_) return;
    if (servizi_.stampante.ImpostaOrientation(vData)) orientation_ = vData;
}

void cPrinterPreview::FontName(const std::string& vData) {
    if (!aperto_) return;
    // The face field holds 31 characters and its end mark.
    std::string nome;
    // Counts UTF-8 characters, not bytes: continuation bytes (binary 10xxxxxx) do not raise n. The
    // loop breaks on the first byte of the 32nd character, so no character is cut in half; 31
    // accented letters of two bytes keep their 62 bytes. FontName() still returns the full name.
    size_t n = 0;
    for (size_t i = 0; i < vData.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(vData[i]);
        if ((c & 0xC0) != 0x80 && ++n > 31) break;
        nome += vData[i];
    }
    faccia_ = nome;
    stileCambiato_ = true;
    fontName_ = vData;
}

void cPrinterPreview::FontSize(int16_t vData) {
    if (!aperto_) return;
    // From points to printer pixels: 12 points at 600 dpi give 12 * 600 / 72 = 100.
    const int32_t h = MulDiv(vData, CLng(fatti_.dpiY), 72);
    altezzaFont_ = CLng(h + 0.5);
    stileCambiato_ = true;
    fontSize_ = vData;
}

void cPrinterPreview::FontBold(bool vData) {
    if (!aperto_) return;
    peso_ = vData ? 700 : 400;
    stileCambiato_ = true;
    fontBold_ = vData;
}

void cPrinterPreview::FontItalic(bool vData) {
    if (!aperto_) return;
    corsivo_ = vData;
    stileCambiato_ = true;
    fontItalic_ = vData;
}

void cPrinterPreview::FontUnderLine(bool vData) {
    if (!aperto_) return;
    sottolineato_ = vData;
    stileCambiato_ = true;
    fontUnderLine_ = vData;
}

void cPrinterPreview::FontStrikethru(bool vData) {
    if (!aperto_) return;
    barrato_ = vData;
    stileCambiato_ = true;
    fontStrikethru_ = vData;
}

void cPrinterPreview::FontAngle(int32_t vData) {
    if (!aperto_) return;
    escapement_ = vData;
    stileCambiato_ = true;
    fontAngle_ = vData;
}

void cPrinterPreview::ForeColor(ColoreRGB vData) {
    if (!aperto_) return;
    coloreTesto_ = vData;
    stileCambiato_ = true;
    foreColor_ = vData;
}

void cPrinterPreview::backColor(ColoreRGB vData) {
    if (!aperto_) return;
    coloreSfondo_ = vData;
    stileCambiato_ = true;
    backColor_ = vData;
}

void cPrinterPreview::FillColor(ColoreRGB vData) {
    if (!aperto_) return;
    // The brush keeps its style (a hollow brush stays hollow until a shape sets its own).
    colorePennello_ = vData;
    stileCambiato_ = true;
    fillColor_ = vData;
}

void cPrinterPreview::LineColor(ColoreRGB vData) {
    if (!aperto_) return;
    colorePenna_ = vData;
    stileCambiato_ = true;
    lineColor_ = vData;
}

void cPrinterPreview::LineWidth(int32_t vData) {
    if (!aperto_) return;
    // In printer pixels; StileCorrente turns it into millimetres with the horizontal resolution.
    larghezzaPenna_ = vData;
    stileCambiato_ = true;
    lineWidth_ = vData;
}

void cPrinterPreview::LineStyle(int32_t vData) {
    if (!aperto_) return;
    stilePenna_ = vData;
    stileCambiato_ = true;
    lineStyle_ = vData;
}

void cPrinterPreview::Alignment(int32_t vData) {
    if (!aperto_) return;
    // The style is not marked stale because the alignment travels with each text as its anchor.
    // NewPage clears this value while Alignment() goes on returning the last one set.
    allineamentoInUso_ = vData;
    alignment_ = vData;
}

void cPrinterPreview::PageWidth(int32_t vData) {
    // Recorded for the getter alone; neither the scale nor the drawing reads it.
    if (aperto_) pageWidth_ = vData;
}

void cPrinterPreview::PageHeight(int32_t vData) {
    if (aperto_) pageHeight_ = vData;
}

void cPrinterPreview::CurrentX(int32_t vData) {
    if (!aperto_) return;
    // The position is held in device pixels, so it is brought to user units, one coordinate is
    // replaced and both are converted back.
    Punto u = DeviceToUser(cp_.x, cp_.y);
    u.x = vData;
    cp_ = UserToDevice(u.x, u.y);
    currentX_ = vData;
}

void cPrinterPreview::CurrentY(int32_t vData) {
    if (!aperto_) return;
    Punto u = DeviceToUser(cp_.x, cp_.y);
    u.y = vData;
    cp_ = UserToDevice(u.x, u.y);
    currentY_ = vData;
}

int32_t cPrinterPreview::CurrentX() const {
    // Worked out from the pixel position rather than from the last value set, so it follows Move,
    // DrawLine and text that moves the position.
    return DeviceToUser(cp_.x, cp_.y).x;
}

int32_t cPrinterPreview::CurrentY() const {
    return DeviceToUser(cp_.x, cp_.y).y;
}

// ---- measures ----

Carattere cPrinterPreview::FontInUso() const {
    Carattere c;
    c.nome = faccia_;
    c.altezzaMm = static_cast<float>(MmDaPixel(altezzaFont_, fatti_.dpiY));
    c.altezzaCella = true;
    c.peso = peso_;
    c.corsivo = corsivo_;
    c.sottolineato = sottolineato_;
    c.barrato = barrato_;
    return c;
}

int32_t cPrinterPreview::TextWidth(const std::string& Stringa) const {
    if (!aperto_) return 0;
    // An estimate from the average character width: capitals count one and a half.
    const double media = static_cast<double>(
        CLng(PixelDaMm(servizi_.metriche.Misure(FontInUso()).larghezzaMedia, fatti_.dpiX)));
    // UTF-8 continuation bytes are skipped, so an accented letter counts once, and the sum is
    // rounded after each character. With an average of 41 pixels, "Ab" gives 61.5, rounded to 62,
    // then 103.
    double totale = 0;
    for (unsigned char c : Stringa) {
        if ((c & 0xC0) == 0x80) continue;
        totale = ArrotondaPari(totale + (c >= 'A' && c <= 'Z' ? media * 1.5 : media));
    }
    // The user position of pixel 0 is subtracted to get a length instead of a position, which
    // matters when the scale does not start at 0.
    return DeviceToUser(CLng(totale), 0).x - DeviceToUser(0, 0).x;
}

int32_t cPrinterPreview::TextHeight() const {
    if (!aperto_) return 0;
    const MisureCarattere m = servizi_.metriche.Misure(FontInUso());
    // The cell height plus the font's line gap, both in device pixels before the conversion to
    // user units.
    const int32_t h = altezzaFont_ + CLng(PixelDaMm(m.interlinea, fatti_.dpiY));
    return DeviceToUser(0, h).y - DeviceToUser(0, 0).y;
}

// ---- drawing ----

uint32_t cPrinterPreview::StileCorrente() {
    // The style is registered again only after a change, so a run of drawings with the same
    // attributes shares one style number. A setter that alters anything read below must set
    // stileCambiato_, or the drawing keeps the old look.
    if (!stileCambiato_) return stile_;
    StileComando s;
    s.colorePenna = colorePenna_;
    s.larghezzaPennaMm = static_cast<float>(MmDaPixel(larghezzaPenna_, fatti_.dpiX));
    s.stilePenna = StileDaCodice(stilePenna_);
    s.riempito = pennelloPieno_;
    s.coloreRiempimento = colorePennello_;
    s.carattere = documento_.Font(FontInUso());
    s.coloreTesto = coloreTesto_;
    s.sfondoOpaco = true; // the background mode stays the platform's default, opaque
    s.coloreSfondo = coloreSfondo_;
    s.angolo = escapement_;
    stile_ = documento_.Stile(s);
    stileCambiato_ = false;
    return stile_;
}

int16_t cPrinterPreview::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                  std::optional<ColoreRGB> ForeColor) {
    if (!aperto_) return 0;
    // A colour passed here stays as the line colour for later drawings too.
    if (ForeColor) LineColor(*ForeColor);
    const Punto a = UserToDevice(x1, y1), b = UserToDevice(x2, y2);
    documento_.Linea(XCarta(a.x), YCarta(a.y), XCarta(b.x), YCarta(b.y), StileCorrente());
    // The end of the line becomes the current position. The result is 0 whether or not a line was
    // recorded.
    cp_ = b;
    return 0;
}

void cPrinterPreview::Move(int32_t X, int32_t Y) {
    if (!aperto_) return;
    cp_ = UserToDevice(X, Y);
}

// Shared by rectangles, ellipses and circles; the callers check that the document is open. The
// brush colour is the argument or else the recorded FillColor, so a backColor given to one shape
// does not pass to the next, while ForeColor stays as the line colour.
void cPrinterPreview::Forma(TipoComando tipo, bool Filled, int32_t x1, int32_t y1, int32_t x2,
                            int32_t y2, std::optional<ColoreRGB> ForeColor,
                            std::optional<ColoreRGB> backColor) {
    colorePennello_ = backColor.value_or(fillColor_);
    pennelloPieno_ = Filled;
    stileCambiato_ = true;
    if (ForeColor) LineColor(*ForeColor);
    const Punto a = UserToDevice(x1, y1), b = UserToDevice(x2, y2);
    // Taken after the pen and brush are set, since it freezes them into the style.
    const uint32_t s = StileCorrente();
    if (tipo == TipoComando::Rettangolo)
        documento_.Rettangolo(XCarta(a.x), YCarta(a.y), XCarta(b.x), YCarta(b.y), s);
    else
        documento_.Ellisse(XCarta(a.x), YCarta(a.y), XCarta(b.x), YCarta(b.y), s);
}

int16_t cPrinterPreview::DrawRect(bool Filled, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                  std::optional<ColoreRGB> ForeColor,
                                  std::optional<ColoreRGB> backColor) {
    if (aperto_) Forma(TipoComando::Rettangolo, Filled, x1, y1, x2, y2, ForeColor, backColor);
    return 0;
}

int16_t cPrinterPreview::DrawEllipse(bool Filled, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                     std::optional<ColoreRGB> ForeColor,
                                     std::optional<ColoreRGB> backColor) {
    if (aperto_) Forma(TipoComando::Ellisse, Filled, x1, y1, x2, y2, ForeColor, backColor);
    return 0;
}

int16_t cPrinterPreview::DrawCircle(bool Filled, int32_t cx, int32_t cy, int32_t raggio,
                                    std::optional<ColoreRGB> ForeColor,
                                    std::optional<ColoreRGB> backColor) {
    if (!aperto_) return 0;
    // raggio is the side of the box, the circle's diameter.
    const double m = raggio / 2.0;
    // With centre (100, 80) and raggio 50, m is 25 and the box goes from (75, 55) to (125, 105).
    Forma(TipoComando::Ellisse, Filled, CLng(cx - m), CLng(cy - m), CLng(cx + m), CLng(cy + m),
          ForeColor, backColor);
    return 0;
}

// Takes device pixels, already converted by PrintOut or DrawText, and the alignment to anchor the
// text with.
void cPrinterPreview::Scrivi(int32_t dx, int32_t dy, const std::string& testo,
                             int32_t allineamento) {
    documento_.Testo(XCarta(dx), YCarta(dy), testo, StileCorrente(), Ancoraggio(allineamento));
}

void cPrinterPreview::PrintOut(int32_t X, int32_t Y, const std::string& Stringa,
                               std::optional<ColoreRGB> ForeColor,
                               std::optional<ColoreRGB> backColor) {
    if (!aperto_) return;
    // The parameter hides the method of the same name, hence this->. The colours given stay in
    // force for later text.
    if (ForeColor) this->ForeColor(*ForeColor);
    if (backColor) this->backColor(*backColor);
    // In this mode X and Y are ignored.
    if (allineamentoInUso_ & TaUpdateCp) {
        // The current position is the reference point and moves on past the text.
        Scrivi(cp_.x, cp_.y, Stringa, allineamentoInUso_);
        const int32_t w =
            CLng(PixelDaMm(servizi_.metriche.Larghezza(FontInUso(), Stringa), fatti_.dpiX));
        // Centred text leaves the position where it is. This test has to come before the next one
        // because TaCenter includes the TaRight bit; right-aligned text moves the position to the
        // left.
        if ((allineamentoInUso_ & TaCenter) == TaCenter) return;
        cp_.x += (allineamentoInUso_ & TaRight) ? -w : w;
        return;
    }
    const Punto p = UserToDevice(X, Y);
    Scrivi(p.x, p.y, Stringa, allineamentoInUso_);
}

void cPrinterPreview::DrawText(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               const std::string& Stringa, int32_t formattazione,
                               std::optional<ColoreRGB> ForeColor,
                               std::optional<ColoreRGB> backColor) {
    if (!aperto_) return;
    if (ForeColor) this->ForeColor(*ForeColor);
    if (backColor) this->backColor(*backColor);
    const Punto a = UserToDevice(x1, y1), b = UserToDevice(x2, y2);
    std::vector<std::string> righe;
    // Line breaks are dropped rather than replaced, so "a\r\nb" is written as "ab".
    if (formattazione & DtSingleLine) {
        std::string una;
        for (char c : Stringa)
            if (c != '\r' && c != '\n') una += c;
        righe.push_back(una);
    } else {
        righe = Righe(Stringa);
    }
    // Lines follow each other at the cell height, without the line gap that TextHeight adds.
    const int32_t passo = altezzaFont_;
    int32_t y = a.y;
    // Vertical placement applies to single-line text alone; other text starts at the top. With a.y
    // = 100, b.y = 300 and a cell of 100, bottom gives 200 and centre gives (100 + 300 - 100) / 2
    // = 150.
    if (formattazione & DtSingleLine) {
        if (formattazione & DtBottom)
            y = b.y - passo;
        else if (formattazione & DtVCenter)
            y = (a.y + b.y - passo) / 2;
    }
    // The anchor comes from the format flags here, not from the Alignment in use. The right edge
    // serves just to place the text, which is neither wrapped nor shortened to fit.
    int32_t x = a.x, ancora = 0;
    if (formattazione & DtCenter) {
        x = (a.x + b.x) / 2;
        ancora = TaCenter;
    } else if (formattazione & DtRight) {
        x = b.x;
        ancora = TaRight;
    }
    for (const std::string& r : righe) {
        // An empty line records nothing but still takes its height.
        if (!r.empty()) Scrivi(x, y, r, ancora);
        y += passo;
    }
}

void cPrinterPreview::Stretch(const Immagine& sorgente, int32_t X, int32_t Y, int32_t XSrc,
                              int32_t YSrc, int32_t SrcW, int32_t SrcH, float sx, float sy) {
    if (!aperto_ || SrcW <= 0 || SrcH <= 0) return;
    const Punto p = UserToDevice(X, Y);
    // Keeps the physical size the picture has on screen: 50 pixels at 100 dpi with sx = 1 become
    // 600 / 100 * 50 = 300 pixels on a 600 dpi printer.
    const int32_t w = CLng(fatti_.dpiX / servizi_.dpiSchermo * SrcW * sx);
    const int32_t h = CLng(fatti_.dpiY / servizi_.dpiSchermo * SrcH * sy);
    // The document gets its own copy of the part, so the caller's picture need not outlive the
    // call.
    auto parte = std::make_shared<Immagine>();
    parte->larghezza = SrcW;
    parte->altezza = SrcH;
    parte->pixel.assign(static_cast<size_t>(SrcW) * static_cast<size_t>(SrcH), 0xFFFFFFFFu);
    for (int32_t r = 0; r < SrcH; ++r)
        for (int32_t c = 0; c < SrcW; ++c) {
            const int32_t sr = YSrc + r, sc = XSrc + c;
            // Positions outside the source keep the fill value, so a rectangle reaching past the
            // picture's edge is accepted.
            if (sr < 0 || sc < 0 || sr >= sorgente.altezza || sc >= sorgente.larghezza) continue;
            parte->pixel[static_cast<size_t>(r) * static_cast<size_t>(SrcW) +
                         static_cast<size_t>(c)] =
                sorgente.pixel[static_cast<size_t>(sr) * static_cast<size_t>(sorgente.larghezza) +
                               static_cast<size_t>(sc)];
        }
    parte->larghezzaMm = MmDaPixel(SrcW, servizi_.dpiSchermo);
    parte->altezzaMm = MmDaPixel(SrcH, servizi_.dpiSchermo);
    documento_.Figura(XCarta(p.x), YCarta(p.y), XCarta(p.x + w), YCarta(p.y + h), std::move(parte),
                      StileCorrente());
}

void cPrinterPreview::ClearPage() {
    if (!aperto_) return;
    // The page is cleared by recording a filled white rectangle over the whole scale. Both colours
    // go through their setters, as Forma falls back on the recorded FillColor, and are put back
    // the same way afterwards.
    const ColoreRGB linea = lineColor_, riempimento = fillColor_;
    LineColor(Bianco);
    FillColor(Bianco);
    DrawRect(true, scaleLeft_, scaleTop_, scaleRight_, scaleBottom_);
    LineColor(linea);
    FillColor(riempimento);
}

} // namespace numelio
