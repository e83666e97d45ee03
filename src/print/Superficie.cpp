/*
 * Turns drawing calls given in the current scale into page commands in paper millimetres, and
 * sends the finished pages to a print job. A drawing method converts its coordinates, records a
 * style made from the present font, colour and pen, and marks the page as drawn on. For the
 * printer, Invia opens the job when the first page goes out, NewPage sends and empties the page,
 * and EndDoc or KillDoc closes the job and makes the surface ready for another.
 */
#include "print/Superficie.h"

#include "common/Arrotondamenti.h"

#include <cmath>

namespace numelio {

namespace {

// A pen of one pixel or less is recorded with width 0 instead of a size in millimetres.
double Spessore(int16_t larghezzaPx, double dpi) {
    return larghezzaPx <= 1 ? 0.0 : MmDaPixel(larghezzaPx, dpi);
}

} // namespace

// Starts from A4 facts at 600 dpi, so the scale and the page size are usable before a printer's
// facts arrive.
Superficie::Superficie(const MetricheCarattere& metriche) : metriche_(metriche) {
    ImpostaFatti(FattiA4(600));
}

// The facts are stored first because ScalaMillimetri takes the scale's size from them. A user
// scale set earlier is lost and must be set again after this call.
void Superficie::ImpostaFatti(const FattiStampante& fatti) {
    fatti_ = fatti;
    documento_.cartaLarghezzaMm = fatti.cartaLarghezzaMm;
    documento_.cartaAltezzaMm = fatti.cartaAltezzaMm;
    ScalaMillimetri();
}

void Superficie::ScalaMillimetri() {
    scaleMode_ = 6;
    larghezzaScala_ = fatti_.StampabileLarghezzaMm();
    altezzaScala_ = fatti_.StampabileAltezzaMm();
}

void Superficie::ScalaUtente(double larghezza, double altezza) {
    scaleMode_ = 0;
    larghezzaScala_ = larghezza;
    altezzaScala_ = altezza;
}

double Superficie::ScaleWidth() const {
    return larghezzaScala_;
}

double Superficie::ScaleHeight() const {
    return altezzaScala_;
}

// Stretches the scale over the printable width and adds the paper margin. With 200 mm printable
// and a user width of 1000, k is 0.2, so x = 500 lies 100 mm from the margin. In the millimetre
// scale k is 1; a scale of width 0 also uses 1, which avoids the division.
float Superficie::XCarta(double x) const {
    const double w = fatti_.StampabileLarghezzaMm();
    const double k = larghezzaScala_ != 0 ? w / larghezzaScala_ : 1.0;
    return static_cast<float>(fatti_.MargineXMm() + x * k);
}

float Superficie::YCarta(double y) const {
    const double h = fatti_.StampabileAltezzaMm();
    const double k = altezzaScala_ != 0 ? h / altezzaScala_ : 1.0;
    return static_cast<float>(fatti_.MargineYMm() + y * k);
}

Carattere Superficie::Font() const {
    Carattere c;
    c.nome = FontName;
    c.altezzaMm = static_cast<float>(MmDaPunti(FontSize));
    c.peso = FontWeight();
    c.corsivo = FontItalic;
    c.sottolineato = FontUnderLine;
    c.barrato = FontStrikethru;
    return c;
}

int16_t Superficie::FontCount() const {
    return static_cast<int16_t>(metriche_.Famiglie().size());
}

std::string Superficie::Fonts(int16_t indice) const {
    const auto f = metriche_.Famiglie();
    return indice >= 0 && static_cast<size_t>(indice) < f.size() ? f[static_cast<size_t>(indice)]
                                                                 : std::string();
}

// Divides by the factor XCarta multiplies with, so the result is in scale units and can be added
// to CurrentX. With k = 0.2, a text 50 mm wide measures 250.
double Superficie::TextWidth(std::string_view testo) const {
    const double mm = metriche_.Larghezza(Font(), testo);
    const double k = larghezzaScala_ != 0 ? fatti_.StampabileLarghezzaMm() / larghezzaScala_ : 1;
    return mm / k;
}

// The text is not looked at: the result is the height of one line of the current font, its cell
// plus the line gap, in scale units.
double Superficie::TextHeight(std::string_view) const {
    const MisureCarattere m = metriche_.Misure(Font());
    const double k = altezzaScala_ != 0 ? fatti_.StampabileAltezzaMm() / altezzaScala_ : 1;
    return (m.Cella() + m.interlinea) / k;
}

// Pen and text both take ForeColor, and the line style carries the current font too, since lines
// and texts share this one kind of style.
uint32_t Superficie::StileTesto(const Carattere& font, int32_t angolo) {
    StileComando s;
    s.colorePenna = ForeColor;
    s.larghezzaPennaMm = static_cast<float>(Spessore(DrawWidth, fatti_.dpiX));
    s.stilePenna = StileDaCodice(DrawStyle);
    s.carattere = documento_.Font(font);
    s.coloreTesto = ForeColor;
    s.sfondoOpaco = !FontTransparent;
    s.angolo = angolo;
    return documento_.Stile(s);
}

uint32_t Superficie::StileLinee() {
    return StileTesto(Font(), 0);
}

// An empty text draws nothing and leaves the page unmarked, but still moves down one line.
void Superficie::Print(std::string_view testo) {
    if (!testo.empty()) {
        documento_.Testo(XCarta(CurrentX), YCarta(CurrentY), std::string(testo),
                         StileTesto(Font(), 0));
        sporca_ = true;
    }
    CurrentY += TextHeight(testo);
    CurrentX = ScaleLeft();
}

void Superficie::Line(double x1, double y1, double x2, double y2) {
    documento_.Linea(XCarta(x1), YCarta(y1), XCarta(x2), YCarta(y2), StileLinee());
    sporca_ = true;
    CurrentX = x2;
    CurrentY = y2;
}

void Superficie::LineB(double x, double y, double larghezza, double altezza) {
    documento_.Rettangolo(XCarta(x), YCarta(y), XCarta(x + larghezza), YCarta(y + altezza),
                          StileLinee());
    sporca_ = true;
    CurrentX = x + larghezza;
    CurrentY = y + altezza;
}

void Superficie::Circle(double cx, double cy, double r, double a0, double a1) {
    constexpr double DuePi = 6.283185307179586;
    double ampiezza = a1 - a0;
    // Brings the sweep above 0 by adding one turn: from 270 to 90 degrees it is -180 + 360 = 180,
    // and equal angles give the whole circle.
    if (ampiezza <= 0) ampiezza += DuePi;
    // The radius uses the horizontal factor alone, so the arc stays circular under a user scale
    // that differs between the axes.
    const double k = larghezzaScala_ != 0 ? fatti_.StampabileLarghezzaMm() / larghezzaScala_ : 1;
    documento_.Arco(XCarta(cx), YCarta(cy), static_cast<float>(r * k), static_cast<float>(a0),
                    static_cast<float>(ampiezza), StileLinee());
    sporca_ = true;
    CurrentX = cx;
    CurrentY = cy;
}

// Unlike the lines, a picture leaves the current position where it was.
void Superficie::PaintPicture(std::shared_ptr<const Immagine> figura, double x, double y,
                              double larghezza, double altezza) {
    if (!figura) return;
    const double kx = larghezzaScala_ != 0 ? fatti_.StampabileLarghezzaMm() / larghezzaScala_ : 1;
    const double ky = altezzaScala_ != 0 ? fatti_.StampabileAltezzaMm() / altezzaScala_ : 1;
    // A given size is in scale units and is converted; the picture's own size is already in
    // millimetres and is used as it is.
    const double w = larghezza > 0 ? larghezza * kx : figura->larghezzaMm;
    const double h = altezza > 0 ? altezza * ky : figura->altezzaMm;
    const float x1 = XCarta(x), y1 = YCarta(y);
    documento_.Figura(x1, y1, static_cast<float>(x1 + w), static_cast<float>(y1 + h),
                      std::move(figura), StileLinee());
    sporca_ = true;
}

// Device pixels go to paper through the printer's facts, so neither the user scale nor the current
// position plays a part, and CurrentX and CurrentY do not move.
void Superficie::TestoRuotato(int32_t px, int32_t py, const Carattere& font, int32_t angolo,
                              std::string_view testo) {
    documento_.Testo(fatti_.XCarta(px), fatti_.YCarta(py), std::string(testo),
                     StileTesto(font, angolo));
    sporca_ = true;
}

// The paper size is set again after the emptying, so the blank page has the current paper's
// measures. Font, colours and scale carry over to it.
void Superficie::SvuotaPagina() {
    documento_.Svuota();
    documento_.cartaLarghezzaMm = fatti_.cartaLarghezzaMm;
    documento_.cartaAltezzaMm = fatti_.cartaAltezzaMm;
    sporca_ = false;
}

// ---- the printer ----

SuperficieStampante::SuperficieStampante(Stampante& stampante, const MetricheCarattere& metriche)
    : Superficie(metriche), stampante_(stampante) {
    Aggiorna();
}

// On failure the facts held before stay in force, which in the constructor are the A4 ones. On
// success the scale returns to millimetres.
bool SuperficieStampante::Aggiorna() {
    FattiStampante f;
    ErroreStampa e;
    if (!stampante_.Fatti(f, e)) return false;
    ImpostaFatti(f);
    return true;
}

// The job is dropped and further pages are refused before the handler is called. The refusal lasts
// until EndDoc or KillDoc, so one failure is not followed by a new job for each remaining page.
void SuperficieStampante::Fallito(const ErroreStampa& errore) {
    if (lavoro_) lavoro_->Annulla();
    lavoro_.reset();
    rifiutato_ = true;
    if (SegnalaErrore) SegnalaErrore(errore);
}

bool SuperficieStampante::Invia() {
    if (rifiutato_) return false;
    ErroreStampa errore;
    if (!lavoro_) {
        bool annullato = false;
        lavoro_ = stampante_.NuovoLavoro(annullato, errore);
        if (!lavoro_) {
            // A job dropped by the user is refused without a message; any other missing job is
            // reported as a failure.
            if (annullato)
                rifiutato_ = true;
            else
                Fallito(errore);
            return false;
        }
    }
    // The index is 0 for every sheet because documento_ holds just the page being drawn and is
    // emptied between sheets.
    if (!lavoro_->Pagina(documento_, 0, errore)) {
        Fallito(errore);
        return false;
    }
    return true;
}

// A page is sent here even when blank, unlike in EndDoc. The result of Invia is not needed: after
// a refusal, drawing and page numbering go on and the pages are discarded.
void SuperficieStampante::NewPage() {
    Invia();
    SvuotaPagina();
    ++Page;
    CurrentX = CurrentY = 0;
}

void SuperficieStampante::EndDoc() {
    // Skips a last page with nothing drawn on it. If no page was sent before, no job is opened at
    // all.
    if (PaginaSporca()) Invia();
    if (lavoro_) {
        ErroreStampa errore;
        if (!lavoro_->Fine(errore)) Fallito(errore);
    }
    lavoro_.reset();
    // Cleared after the possible Fallito above, which sets it; otherwise the next document would
    // be refused too.
    rifiutato_ = false;
    SvuotaPagina();
    Page = 1;
}

// Cancels the job along with the pages already handed to it, and discards the page being drawn.
void SuperficieStampante::KillDoc() {
    if (lavoro_) lavoro_->Annulla();
    lavoro_.reset();
    rifiutato_ = false;
    SvuotaPagina();
    Page = 1;
}

} // namespace numelio
