/*
 * Turns print calls in millimetres from the paper's edge into drawing on a surface, the printer or
 * the preview, or into a recorded list of commands. While recording, a drawing method stores its
 * arguments and returns, whereas a font or pen setting is stored and also applied, so that text
 * measured for column layout has the right font. EndDoc hands the recorded pages to the preview
 * window, and Riproduci feeds their commands back through the public methods with recording off.
 * inRegistrazione_, documentoAnteprima_ and destinazione_ carry the mode; areaX_ and areaY_ are
 * the shift from paper to printable area.
 */
#include "print/EasyPrint.h"

#include "common/Arrotondamenti.h"

#include <algorithm>
#include <cmath>

namespace numelio {

namespace {

constexpr int32_t ErroreIndice = 9;
const char* const DescrizioneIndice = "Indice non compreso nell'intervallo";

std::string Rifila(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string RifilaDestra(const std::string& s) {
    const size_t b = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(0, b + 1);
}

// The characters of a UTF-8 text, each as its own bytes.
std::vector<std::string> Caratteri(const std::string& s) {
    std::vector<std::string> v;
    for (size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and join the character before them. The
        // v.empty() test gives a stray one at the start its own entry, since back() needs an
        // element.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 || v.empty())
            v.emplace_back(1, s[i]);
        else
            v.back() += s[i];
    }
    return v;
}

bool Alfanumerico(const std::string& c) {
    // A character of several bytes, such as an accented letter, does not count as alphanumeric, so
    // RiempiColonna may break a line right beside it.
    if (c.size() != 1) return false;
    const char x = c[0];
    return (x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z') || (x >= '0' && x <= '9');
}

// Clamps before narrowing, so 40000 becomes 32767 and does not wrap to a negative number.
int16_t Intero(double v) {
    return static_cast<int16_t>(std::clamp(CLng(v), -32768, 32767));
}

} // namespace

int32_t ContaRighe(const std::string& testo) {
    return static_cast<int32_t>(std::count(testo.begin(), testo.end(), '\r'));
}

// Drops one line per turn from the front of the remainder until line n is at its head. A break is
// a carriage return with or without a line feed after it. Lines come back without outer spaces,
// and an n past the last line gives an empty text.
std::string EstraiRiga(const std::string& testo, int32_t n) {
    std::string resto = testo;
    for (int32_t i = 0;; ++i) {
        const size_t cr = resto.find('\r');
        const std::string riga = resto.substr(0, cr);
        if (i == n) return Rifila(riga);
        if (cr == std::string::npos) return {};
        size_t dopo = cr + 1;
        if (dopo < resto.size() && resto[dopo] == '\n') ++dopo;
        resto = Rifila(resto.substr(dopo));
    }
}

EasyPrint::EasyPrint(ServiziStampa servizi, AnteprimaModale* anteprima)
    : servizi_(servizi), finestra_(anteprima), stampante_(servizi.stampante, servizi.metriche),
      anteprima_(servizi.metriche), destinazione_(&stampante_) {
    // The callback holds this, and destinazione_ points at a member, so both are bound to this
    // object's address. A report numbered 0 gets a substitute code because MostraErrore ignores 0.
    stampante_.SegnalaErrore = [this](const ErroreStampa& e) {
        MostraErrore(e.numero ? e.numero : ErroreStampante, e.descrizione);
    };
    stampante_.ScalaMillimetri();
    CalcolaAreaNonStampabile();
    // Starting at the shift itself makes CurrentX() and CurrentY() read 0, the paper's corner, so
    // the shift has to be computed first.
    stampante_.CurrentX = areaX_;
    stampante_.CurrentY = areaY_;
    anteprima_.ImpostaFatti(stampante_.Fatti());
}

void EasyPrint::CalcolaAreaNonStampabile() {
    const FattiStampante& f = stampante_.Fatti();
    // Pixels to millimetres with the sign turned: a margin of 100 pixels at 600 dpi gives about
    // -4.23. Adding this to a paper coordinate yields one measured from the edge of the printable
    // area.
    areaX_ = static_cast<float>(f.margineXPx * -25.4 / f.dpiX);
    areaY_ = static_cast<float>(f.margineYPx * -25.4 / f.dpiY);
}

void EasyPrint::AggiornaStampante() {
    stampante_.Aggiorna();
    CalcolaAreaNonStampabile();
    anteprima_.ImpostaFatti(stampante_.Fatti());
}

// Returns true when the call was recorded, which tells a drawing method to stop there; settings
// ignore the result and go on. Values beyond the size of P are dropped. Riproduci reads the values
// by position, counting from 1, so a change to the list a method passes must be matched there.
bool EasyPrint::RegistraComando(int16_t codice, std::initializer_list<ValoreComando> valori) {
    if (!inRegistrazione_) return false;
    ClsComandi c;
    c.Comando = codice;
    size_t i = 0;
    for (const ValoreComando& v : valori)
        if (i < c.P.size()) c.P[i++] = v;
    paginaInCorso_.Param.push_back(std::move(c));
    return true;
}

void EasyPrint::MostraErrore(int32_t numero, const std::string& descrizione) {
    // Answering No to the question below silences later errors until EndDoc clears the flag.
    if (numero == 0 || erroriSoppressi_) return;
    servizi_.messaggi.MsgBox(MsgCritico, "EasyPrint",
                             "Errore nella routine di stampa\r\nErrore numero: " +
                                 std::to_string(numero) + "\r\n" + descrizione);
    if (servizi_.messaggi.MsgBox(MsgDomanda + MsgSiNo, "EasyPrint",
                                 "Visualizzare ulteriori errori ?") == RispostaNo)
        erroriSoppressi_ = true;
}

// ---- modes ----

void EasyPrint::Anteprima(bool b) {
    // Either way the recorded pages are discarded. Turning the mode on leaves destinazione_ as it
    // is, so settings and measurements made while recording go to that surface.
    if (b) {
        pagine_.clear();
        paginaInCorso_ = ClsPagina();
        inRegistrazione_ = true;
        documentoAnteprima_ = true;
        return;
    }
    pagine_.clear();
    paginaInCorso_ = ClsPagina();
    destinazione_ = &stampante_;
    inRegistrazione_ = false;
    documentoAnteprima_ = false;
    // The rotator may still hold the preview surface from a replayed PrintRuotato.
    rotatore_.Device(&stampante_);
}

// Zero is replaced by 1 before recording, so live drawing and replay use the same spacing.
// Negative values pass through.
void EasyPrint::SpaziaturaLinea(float v) {
    if (v == 0) v = 1;
    RegistraComando(1, {static_cast<double>(v)});
    spaziatura_ = v;
}

// ---- settings ----

void EasyPrint::FontSize(int16_t lFontSize) {
    RegistraComando(2, {static_cast<double>(lFontSize)});
    if (lFontSize > 0) destinazione_->FontSize = lFontSize;
}

void EasyPrint::FontName(const std::string& sFontName) {
    RegistraComando(3, {sFontName});
    if (!sFontName.empty()) destinazione_->FontName = sFontName;
}

void EasyPrint::FontBold(bool bFontBold) {
    RegistraComando(4, {bFontBold});
    destinazione_->FontBold = bFontBold;
}

void EasyPrint::FontItalic(bool b) {
    RegistraComando(5, {b});
    destinazione_->FontItalic = b;
}

void EasyPrint::FontUnderLine(bool b) {
    RegistraComando(6, {b});
    destinazione_->FontUnderLine = b;
}

void EasyPrint::ForeColor(ColoreRGB colore) {
    RegistraComando(7, {static_cast<double>(colore)});
    // A value above the 24 colour bits is drawn in black. The raw value is what gets recorded, and
    // replay maps it again here.
    destinazione_->ForeColor = colore <= 0xFFFFFF ? colore : Nero;
}

void EasyPrint::PaperSize(int32_t lPapersize) {
    if (servizi_.stampante.ImpostaPaperSize(static_cast<int16_t>(lPapersize)))
        stampante_.Aggiorna();
}

int16_t EasyPrint::PaperSize() const {
    return servizi_.stampante.PaperSize();
}

void EasyPrint::Copies(int16_t copie) {
    servizi_.stampante.ImpostaCopies(copie);
}

int16_t EasyPrint::Copies() const {
    return servizi_.stampante.Copies();
}

void EasyPrint::PrintQuality(int32_t Quality) {
    if (servizi_.stampante.ImpostaPrintQuality(static_cast<int16_t>(Quality)))
        stampante_.Aggiorna();
}

void EasyPrint::ColorMode(int32_t Output) {
    servizi_.stampante.ImpostaColorMode(static_cast<int16_t>(Output));
}

void EasyPrint::Orientation(int32_t X) {
    if (servizi_.stampante.ImpostaOrientation(static_cast<int16_t>(X))) stampante_.Aggiorna();
}

void EasyPrint::DrawStyle(int32_t stile) {
    RegistraComando(8, {static_cast<double>(stile)});
    destinazione_->DrawStyle = stile;
}

void EasyPrint::DrawWidth(int16_t larghezza) {
    RegistraComando(9, {static_cast<double>(larghezza)});
    if (larghezza > 0) destinazione_->DrawWidth = larghezza;
}

float EasyPrint::CurrentX() const {
    // Undoes the shift of the setter: with areaX_ at -4, CurrentX(10) puts 6 on the surface and
    // this returns 10.
    return static_cast<float>(destinazione_->CurrentX - areaX_);
}

void EasyPrint::CurrentX(float x) {
    RegistraComando(10, {static_cast<double>(x)});
    destinazione_->CurrentX = x + areaX_;
}

float EasyPrint::CurrentY() const {
    return static_cast<float>(destinazione_->CurrentY - areaY_);
}

void EasyPrint::CurrentY(float y) {
    RegistraComando(11, {static_cast<double>(y)});
    destinazione_->CurrentY = y + areaY_;
}

float EasyPrint::PageHeight() const {
    // Subtracting the negative shift twice adds the margin on both sides: a printable height of
    // 289 with areaY_ at -4 gives 297.
    return static_cast<float>(stampante_.ScaleHeight() - 2 * areaY_);
}

float EasyPrint::PageWidth() const {
    return static_cast<float>(stampante_.ScaleWidth() - 2 * areaX_);
}

int16_t EasyPrint::Page() const {
    if (documentoAnteprima_) return static_cast<int16_t>(pagine_.size() + 1);
    return static_cast<int16_t>(destinazione_->Page);
}

int32_t EasyPrint::PagineTotAnteprima() const {
    return documentoAnteprima_ ? static_cast<int32_t>(pagine_.size()) : 0;
}

bool EasyPrint::ShowPrinterProperties(std::string& DeviceName) {
    if (DeviceName.empty()) DeviceName = servizi_.stampante.DeviceName();
    return servizi_.stampante.MostraProprieta(DeviceName);
}

bool EasyPrint::ShowPrinterSetup(std::string& DeviceName) {
    if (DeviceName.empty()) DeviceName = servizi_.stampante.DeviceName();
    const bool confermato = servizi_.stampante.MostraImpostazioni(DeviceName);
    if (confermato) stampante_.Aggiorna();
    return confermato;
}

// ---- text lines ----

float EasyPrint::TextWidth(const std::string& sText) const {
    return static_cast<float>(destinazione_->TextWidth(sText));
}

float EasyPrint::TextHeight(const std::string& sText) const {
    return static_cast<float>(destinazione_->TextHeight(sText));
}

std::string EasyPrint::TagliaTesto(std::string testo, int16_t larghezza, bool daInizio) const {
    auto c = Caratteri(testo);
    // Removes one whole character per turn and measures again, so no UTF-8 sequence is split.
    // Right-aligned text loses its start, other text its end. The result is empty when not even
    // one character fits.
    while (!c.empty() && TextWidth(testo) > larghezza) {
        if (daInizio)
            c.erase(c.begin());
        else
            c.pop_back();
        testo.clear();
        for (const auto& x : c)
            testo += x;
    }
    return testo;
}

void EasyPrint::Riga(int16_t codice, float XPos, float YPos, std::string* Testo, float Rientro,
                     int16_t WidthMax) {
    // Centred text has no indent, so its width limit is the fourth value, against the fifth for
    // codes 12 and 13. The text is recorded uncut and *Testo stays unchanged; splitting and
    // cutting happen on replay.
    const bool registrato =
        codice == 14
            ? RegistraComando(codice, {static_cast<double>(XPos), static_cast<double>(YPos), *Testo,
                                       static_cast<double>(WidthMax)})
            : RegistraComando(codice,
                              {static_cast<double>(XPos), static_cast<double>(YPos), *Testo,
                               static_cast<double>(Rientro), static_cast<double>(WidthMax)});
    if (registrato) return;
    const bool destra = codice == 13, centro = codice == 14;
    auto stampa = [&](const std::string& riga, int32_t i) {
        double x = XPos;
        // The indent applies to the first line alone and moves it inward: rightwards for
        // left-aligned text, leftwards for right-aligned text.
        if (i == 0) x = destra ? XPos - Rientro : centro ? XPos : XPos + Rientro;
        // A negative XPos or YPos leaves the surface's current position on that axis in force.
        if (XPos >= 0) {
            double cx = x + areaX_;
            if (destra) cx -= TextWidth(riga);
            if (centro) cx -= TextWidth(riga) / 2;
            destinazione_->CurrentX = cx;
        }
        if (YPos >= 0)
            destinazione_->CurrentY =
                YPos + areaY_ + i * TextHeight(riga) + i * static_cast<double>(spaziatura_);
        destinazione_->Print(riga);
    };
    const int32_t n = ContaRighe(*Testo);
    if (n > 0) {
        // n breaks make n + 1 lines, hence <=. Cuts are made on copies here, while the single-line
        // case below writes the cut text back through Testo.
        for (int32_t i = 0; i <= n; ++i) {
            std::string riga = EstraiRiga(*Testo, i);
            if (WidthMax > 0) riga = TagliaTesto(riga, WidthMax, destra);
            stampa(riga, i);
        }
        return;
    }
    if (WidthMax > 0) *Testo = TagliaTesto(*Testo, WidthMax, destra);
    stampa(*Testo, 0);
}

void EasyPrint::PrintLeft(float XPos, float YPos, std::string& Testo, float Rientro,
                          int16_t WidthMax) {
    Riga(12, XPos, YPos, &Testo, Rientro, WidthMax);
}

void EasyPrint::PrintLeft(float XPos, float YPos, const std::string& Testo, float Rientro,
                          int16_t WidthMax) {
    // The const overloads work on a copy, so a cut does not reach the caller.
    std::string t = Testo;
    Riga(12, XPos, YPos, &t, Rientro, WidthMax);
}

void EasyPrint::PrintRight(float XPos, float YPos, std::string& Testo, float Rientro,
                           int16_t WidthMax) {
    Riga(13, XPos, YPos, &Testo, Rientro, WidthMax);
}

void EasyPrint::PrintRight(float XPos, float YPos, const std::string& Testo, float Rientro,
                           int16_t WidthMax) {
    std::string t = Testo;
    Riga(13, XPos, YPos, &t, Rientro, WidthMax);
}

void EasyPrint::PrintCentre(float XPos, float YPos, std::string& Testo, int16_t WidthMax) {
    Riga(14, XPos, YPos, &Testo, 0, WidthMax);
}

void EasyPrint::PrintCentre(float XPos, float YPos, const std::string& Testo, int16_t WidthMax) {
    std::string t = Testo;
    Riga(14, XPos, YPos, &t, 0, WidthMax);
}

void EasyPrint::StampaTestoXY(float X, float Y, const std::string& testo) {
    if (RegistraComando(19, {static_cast<double>(X), static_cast<double>(Y), testo})) return;
    destinazione_->CurrentX = X + areaX_;
    destinazione_->CurrentY = Y + areaY_;
    destinazione_->Print(testo);
}

void EasyPrint::PrintIncasellato(float XPos, float YPos, const std::string& Testo,
                                 float WidthCaselle) {
    if (RegistraComando(22, {static_cast<double>(XPos), static_cast<double>(YPos), Testo,
                             static_cast<double>(WidthCaselle)}))
        return;
    if (WidthCaselle <= 0) WidthCaselle = TextWidth("X");
    float x = XPos;
    for (const std::string& c : Caratteri(Testo)) {
        StampaTestoXY(x, YPos, c);
        x += WidthCaselle;
        // Tested after each character, so the first is drawn whatever the width, and characters
        // past the page edge are dropped. From x 80 with boxes of 10 on a page 100 wide, two are
        // drawn, at 80 and 90.
        if (x + WidthCaselle > PageWidth()) break;
    }
}

void EasyPrint::PrintRuotato(float XPos, float YPos, int16_t Angolo, const std::string& sTesto) {
    if (RegistraComando(20, {static_cast<double>(XPos), static_cast<double>(YPos),
                             static_cast<double>(Angolo), sTesto}))
        return;
    // destinazione_ switches between printer and preview, so the rotator is pointed at it on each
    // call.
    rotatore_.Device(destinazione_);
    destinazione_->CurrentX = XPos + areaX_;
    destinazione_->CurrentY = YPos + areaY_;
    rotatore_.Angle(Angolo);
    rotatore_.PrintText(sTesto);
}

// ---- shapes and pictures ----

void EasyPrint::Forma(float StartX, float StartY, float ObjWidth, float ObjHeight, float* Rounded) {
    if (RegistraComando(15, {static_cast<double>(StartX), static_cast<double>(StartY),
                             static_cast<double>(ObjWidth), static_cast<double>(ObjHeight),
                             static_cast<double>(*Rounded)}))
        return;
    const double x0 = StartX + areaX_, y0 = StartY + areaY_, W = ObjWidth, H = ObjHeight;
    Superficie& d = *destinazione_;
    // The radius is capped at half the shorter side and written back: for a 40 by 10 box, 8
    // becomes 5. The outline runs clockwise from the top edge, each corner being a quarter circle
    // whose angles grow counter-clockwise from the right. The end angle 0 of the bottom-right
    // corner stands for a full turn.
    if (*Rounded > 0) {
        *Rounded = std::min(*Rounded, static_cast<float>(std::min(W, H) / 2));
        const double r = *Rounded;
        d.Line(x0 + r, y0, x0 + W - r, y0);
        d.Circle(x0 + W - r, y0 + r, r, 0, 1.570796325);
        d.Line(x0 + W, y0 + r, x0 + W, y0 + H - r);
        d.Circle(x0 + W - r, y0 + H - r, r, 4.712388975, 0);
        d.Line(x0 + W - r, y0 + H, x0 + r, y0 + H);
        d.Circle(x0 + r, y0 + H - r, r, 3.14159265, 4.712388975);
        d.Line(x0, y0 + H - r, x0, y0 + r);
        d.Circle(x0 + r, y0 + r, r, 1.570796325, 3.14159265);
    } else {
        d.LineB(x0, y0, W, H);
    }
    d.CurrentX = x0 + W;
    d.CurrentY = y0 + H;
}

void EasyPrint::PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight,
                           float& Rounded) {
    Forma(StartX, StartY, ObjWidth, ObjHeight, &Rounded);
}

void EasyPrint::PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight,
                           const float& Rounded) {
    float r = Rounded;
    Forma(StartX, StartY, ObjWidth, ObjHeight, &r);
}

void EasyPrint::PrintPicture(float StartX, float StartY, const Immagine& objPicture, float Height,
                             float Width) {
    // A recorded command outlives this call, so it shares this copy and not the caller's object.
    auto copia = std::make_shared<const Immagine>(objPicture);
    // A size of 0 or less falls back to the picture's own millimetres. The command stores height
    // before width, while PaintPicture takes width first.
    const double h = Height > 0 ? Height : objPicture.altezzaMm;
    const double w = Width > 0 ? Width : objPicture.larghezzaMm;
    if (RegistraComando(16, {static_cast<double>(StartX), static_cast<double>(StartY), copia,
                             static_cast<double>(static_cast<float>(h)),
                             static_cast<double>(static_cast<float>(w))}))
        return;
    destinazione_->PaintPicture(std::move(copia), StartX + areaX_, StartY + areaY_,
                                Width > 0 ? Width : 0, Height > 0 ? Height : 0);
}

void EasyPrint::TracciaLineaGriglia(double x1, double y1, double x2, double y2) {
    Superficie& d = *destinazione_;
    const ColoreRGB colore = d.ForeColor;
    const double cx = d.CurrentX, cy = d.CurrentY;
    d.ForeColor = ColoreGrigliaAnteprima;
    d.Line(ArrotondaPari(x1), ArrotondaPari(y1), ArrotondaPari(x2), ArrotondaPari(y2));
    d.ForeColor = colore;
    d.CurrentX = cx;
    d.CurrentY = cy;
}

void EasyPrint::PrintGriglia(int32_t nPasso) {
    if (RegistraComando(18, {static_cast<double>(nPasso)})) return;
    // Neither loop below would end with a step of 0 or less.
    if (nPasso <= 0) return;
    Superficie& d = *destinazione_;
    const int32_t stile = d.DrawStyle;
    d.DrawStyle = 2;
    const double alto = ArrotondaPari(d.ScaleHeight()), largo = ArrotondaPari(d.ScaleWidth());
    for (double y = 0; y <= alto; y += nPasso)
        TracciaLineaGriglia(areaX_, y + areaY_, d.ScaleWidth(), y + areaY_);
    for (double x = 0; x <= largo; x += nPasso)
        TracciaLineaGriglia(x + areaX_, areaY_, x + areaX_, d.ScaleHeight());
    d.DrawStyle = stile;
}

// ---- columns of flowing text ----

void EasyPrint::StampaRigaGiustificata(float X, float Y, int16_t larghezza,
                                       const std::string& testo) {
    if (RegistraComando(21, {static_cast<double>(X), static_cast<double>(Y),
                             static_cast<double>(larghezza), testo}))
        return;
    std::string s;
    for (char c : Rifila(testo))
        if (c != ' ' || s.empty() || s.back() != ' ') s += c;
    if (s.empty()) return;
    std::vector<std::string> parole;
    size_t inizio = 0;
    for (size_t p; (p = s.find(' ', inizio)) != std::string::npos; inizio = p + 1)
        parole.push_back(s.substr(inizio, p - inizio));
    parole.push_back(s.substr(inizio));
    // The spare width is shared among the gaps: three words measuring 54 in a column of 60, with a
    // space of 2, get gaps of 2 + 6 / 2 = 5. A single word has no gap, and the k > 0 test avoids
    // dividing by zero.
    const double extra = larghezza - TextWidth(s);
    const size_t k = parole.size() - 1;
    const double spazio = k > 0 ? TextWidth(" ") + extra / static_cast<double>(k) : 0;
    double x = X;
    for (const std::string& parola : parole) {
        StampaTestoXY(static_cast<float>(x), Y, parola);
        x += TextWidth(parola) + spazio;
    }
}

// Fills one column from Y down and returns the text that did not fit, empty when all was placed.
// The layout is worked out here even while recording: the lines are recorded one by one, not this
// call. The limit is tested after a line is handled, so each call uses up some text, which the
// loop in Colonne needs in order to end.
std::string EasyPrint::RiempiColonna(float X, float Y, const std::string& testo, int16_t larghezza,
                                     int16_t altezza) {
    const double passo = TextHeight("X") + spaziatura_;
    double limite;
    if (altezza > 0) {
        // With Y 20, areaY_ -4, a height of 100 and a step of 5 the limit is 116, if the page
        // reaches that far. Lines then go from 20 to 115, twenty in all.
        limite = ArrotondaPari(Y + areaY_ + altezza);
        limite = std::min(limite, ArrotondaPari(PageHeight() - passo));
    } else {
        limite = ArrotondaPari(destinazione_->ScaleHeight() + areaY_ - passo);
    }
    std::vector<std::string> paragrafi;
    size_t inizio = 0;
    for (size_t p; (p = testo.find("\r\n", inizio)) != std::string::npos; inizio = p + 2)
        paragrafi.push_back(testo.substr(inizio, p - inizio));
    paragrafi.push_back(testo.substr(inizio));
    auto seguenti = [&](size_t dopo) {
        std::string r;
        for (size_t j = dopo; j < paragrafi.size(); ++j)
            r += (j == dopo ? "" : "\r\n") + paragrafi[j];
        return r;
    };
    double y = Y;
    for (size_t pi = 0; pi < paragrafi.size(); ++pi) {
        const auto c = Caratteri(paragrafi[pi]);
        std::string riga;
        for (size_t ci = 0; ci < c.size(); ++ci) {
            // A column narrower than one character still takes one on each line.
            if (TextWidth(Rifila(riga + c[ci])) <= larghezza || Rifila(riga).empty()) {
                riga += c[ci];
                continue;
            }
            std::string riporto;
            // Two alphanumerics in a row mean that the break falls inside a word, so the part
            // after the last space moves on: "casa gra" followed by "n" prints "casa" and
            // continues with "gran". With no space to use, the word is split where it stands.
            if (!riga.empty() && Alfanumerico(Caratteri(riga).back()) && Alfanumerico(c[ci])) {
                const std::string t = RifilaDestra(riga);
                const size_t p = t.rfind(' ');
                if (p != std::string::npos && p > 0) {
                    riporto = riga.substr(p + 1);
                    riga = riga.substr(0, p);
                }
            }
            StampaRigaGiustificata(X, static_cast<float>(y), larghezza, Rifila(riga));
            riga = riporto + c[ci];
            y += passo;
            if (y >= limite) {
                // The remainder joins the carried part, the unread characters of this paragraph
                // and the later paragraphs, so the next column can resume in mid-paragraph.
                std::string resto = riga;
                for (size_t j = ci + 1; j < c.size(); ++j)
                    resto += c[j];
                for (size_t j = pi + 1; j < paragrafi.size(); ++j)
                    resto += "\r\n" + paragrafi[j];
                return resto;
            }
        }
        // The last line of a paragraph is drawn unstretched. An empty paragraph draws nothing and
        // takes no height.
        if (!riga.empty()) {
            StampaTestoXY(X, static_cast<float>(y), Rifila(riga));
            y += passo;
            if (y >= limite) return seguenti(pi + 1);
        }
    }
    return {};
}

void EasyPrint::Colonne(float XPos, float YPos, const std::string& Testo, int16_t* nYBase,
                        int16_t WidthMax, int16_t HeightMax, int16_t nWidthTraCol,
                        int16_t XPaginaSucc, int16_t YPaginaSucc) {
    std::string resto = Testo;
    float x = XPos, y = YPos;
    while (!resto.empty()) {
        resto = RiempiColonna(x, y, resto, WidthMax, HeightMax);
        if (resto.empty()) break;
        // With a width of 60, a gap of 5 and a start at 10 on a page 210 wide, columns stand at
        // 10, 75 and 140; then 205 + 60 passes the edge and a new page begins. *nYBase takes
        // YPaginaSucc at that point, so the following columns start at the new page's top.
        x += static_cast<float>(WidthMax + nWidthTraCol);
        y = *nYBase;
        if (x + WidthMax > PageWidth()) {
            *nYBase = YPaginaSucc;
            x = XPaginaSucc;
            y = YPaginaSucc;
            NewPage();
        }
    }
}

void EasyPrint::PrintIncolonnato(float XPos, float YPos, const std::string& Testo, int16_t& nYBase,
                                 int16_t WidthMax, int16_t HeightMax, int16_t nWidthTraCol,
                                 int16_t XPaginaSucc, int16_t YPaginaSucc) {
    Colonne(XPos, YPos, Testo, &nYBase, WidthMax, HeightMax, nWidthTraCol, XPaginaSucc,
            YPaginaSucc);
}

void EasyPrint::PrintIncolonnato(float XPos, float YPos, const std::string& Testo,
                                 const int16_t& nYBase, int16_t WidthMax, int16_t HeightMax,
                                 int16_t nWidthTraCol, int16_t XPaginaSucc, int16_t YPaginaSucc) {
    // The base is copied, so a caller of this overload does not see it change with the page.
    int16_t base = nYBase;
    Colonne(XPos, YPos, Testo, &base, WidthMax, HeightMax, nWidthTraCol, XPaginaSucc, YPaginaSucc);
}

// ---- pages and the document ----

void EasyPrint::NewPage() {
    if (inRegistrazione_) {
        // Code 17 becomes the last command of the page it closes, so it has to be stored before
        // the page is moved away.
        RegistraComando(17, {});
        pagine_.push_back(std::move(paginaInCorso_));
        paginaInCorso_ = ClsPagina();
        return;
    }
    if (documentoAnteprima_) return; // a page reached during a replay starts no sheet
    destinazione_->NewPage();
}

void EasyPrint::EndDoc() {
    erroriSoppressi_ = false;
    if (!inRegistrazione_) {
        stampante_.EndDoc();
        return;
    }
    // No NewPage call closes the page in progress, so it is added here, even when it is empty.
    pagine_.push_back(std::move(paginaInCorso_));
    paginaInCorso_ = ClsPagina();
    anteprima_.ImpostaFatti(stampante_.Fatti());
    destinazione_ = &anteprima_;
    // The window receives this object and needs its pages while Mostra runs. Anteprima(false)
    // discards them, so it has to come last; with no window the recording is dropped unseen.
    if (finestra_) finestra_->Mostra(*this);
    Anteprima(false);
}

void EasyPrint::KillDoc() {
    stampante_.KillDoc();
}

void EasyPrint::LoadComboPrinters(std::vector<std::string>& voci, int& scelto) const {
    voci = servizi_.stampante.Installate();
    scelto = -1;
    const std::string corrente = servizi_.stampante.DeviceName();
    for (size_t i = 0; i < voci.size(); ++i)
        if (voci[i] == corrente) {
            scelto = static_cast<int>(i);
            break;
        }
}

// ---- replay ----

double EasyPrint::ScalaZoom(double v, int32_t Zoom) {
    // Equals v * Zoom / 100, except that a result under 1 gives back v: 10 at 150 becomes 15,
    // while 1 at 50 stays 1.
    const double p = v + v * (Zoom - 100) / 100.0;
    return p >= 1 ? p : v;
}

// Replays a page mostly through the methods that recorded it, so inRegistrazione_ must be false,
// or the commands would be recorded again instead of drawn. The offsets shift positions but not
// sizes, widths or indents. Commands run in stored order, since a setting affects what follows it.
bool EasyPrint::Riproduci(const ClsPagina& pagina, int32_t nOffX, int32_t nOffY) {
    auto sx = [&](const ClsComandi& c, int i) { return static_cast<float>(c.Numero(i)) + nOffX; };
    auto sy = [&](const ClsComandi& c, int i) { return static_cast<float>(c.Numero(i)) + nOffY; };
    auto f = [](const ClsComandi& c, int i) { return static_cast<float>(c.Numero(i)); };
    for (const ClsComandi& c : pagina.Param) {
        switch (c.Comando) {
        case 1:
            SpaziaturaLinea(f(c, 1));
            break;
        case 2:
            FontSize(Intero(c.Numero(1)));
            break;
        case 3:
            FontName(c.Testo(1));
            break;
        case 4:
            FontBold(c.Vero(1));
            break;
        case 5:
            FontItalic(c.Vero(1));
            break;
        case 6:
            FontUnderLine(c.Vero(1));
            break;
        case 7:
            ForeColor(static_cast<ColoreRGB>(c.Numero(1)));
            break;
        case 8:
            DrawStyle(static_cast<int32_t>(c.Numero(1)));
            break;
        case 9:
            DrawWidth(Intero(c.Numero(1)));
            break;
        case 10:
            CurrentX(sx(c, 1));
            break;
        case 11:
            CurrentY(sy(c, 1));
            break;
        case 12:
            PrintLeft(sx(c, 1), sy(c, 2), c.Testo(3), f(c, 4), Intero(c.Numero(5)));
            break;
        case 13:
            PrintRight(sx(c, 1), sy(c, 2), c.Testo(3), f(c, 4), Intero(c.Numero(5)));
            break;
        case 14:
            PrintCentre(sx(c, 1), sy(c, 2), c.Testo(3), Intero(c.Numero(4)));
            break;
        case 15:
            PrintShape(sx(c, 1), sy(c, 2), f(c, 3), f(c, 4), f(c, 5));
            break;
        case 16:
            // Goes straight to the surface, sparing the copy that PrintPicture makes. Value 4 is
            // the height and 5 the width; a command without a picture is skipped.
            if (auto figura = c.Figura(3)) {
                const float h = f(c, 4), w = f(c, 5);
                destinazione_->PaintPicture(figura, sx(c, 1) + areaX_, sy(c, 2) + areaY_,
                                            w > 0 ? w : 0, h > 0 ? h : 0);
            }
            break;
        case 18:
            PrintGriglia(static_cast<int32_t>(c.Numero(1)));
            break;
        case 19:
            StampaTestoXY(sx(c, 1), sy(c, 2), c.Testo(3));
            break;
        case 20:
            PrintRuotato(sx(c, 1), sy(c, 2), Intero(c.Numero(3)), c.Testo(4));
            break;
        case 21:
            StampaRigaGiustificata(sx(c, 1), sy(c, 2), Intero(c.Numero(3)), c.Testo(4));
            break;
        case 22:
            PrintIncasellato(sx(c, 1), sy(c, 2), c.Testo(3), f(c, 4));
            break;
        default:
            break; // 17 and unknown codes draw nothing
        }
    }
    return true;
}

void EasyPrint::VisualizzaPaginaAnteprima(int32_t Pagina, int32_t, int32_t nOffX, int32_t nOffY) {
    anteprima_.ImpostaFatti(stampante_.Fatti());
    anteprima_.SvuotaPagina();
    // For the replay the preview takes the printer's extent as its scale, so coordinates meant for
    // the printer fit unchanged.
    anteprima_.ScalaUtente(stampante_.ScaleWidth(), stampante_.ScaleHeight());
    // Recording is off for the replay and on again after it, as the preview document is still
    // open. The message box waits until that state is back. A page number out of range leaves the
    // preview page empty.
    inRegistrazione_ = false;
    destinazione_ = &anteprima_;
    const bool valida = Pagina >= 1 && static_cast<size_t>(Pagina) <= pagine_.size();
    if (valida) Riproduci(pagine_[static_cast<size_t>(Pagina - 1)], nOffX, nOffY);
    anteprima_.ScalaMillimetri();
    inRegistrazione_ = true;
    destinazione_ = &anteprima_;
    if (!valida)
        servizi_.messaggi.MsgBox(MsgCritico, "EasyPrint.VisualizzaPaginaAnteprima",
                                 std::to_string(ErroreIndice) + "- " + DescrizioneIndice);
}

void EasyPrint::StampaPaginaAnteprima(int32_t Pagina, int32_t nOffX, int32_t nOffY) {
    inRegistrazione_ = false;
    // The same replay aimed at the printer; afterwards destinazione_ returns to the preview
    // surface.
    destinazione_ = &stampante_;
    const bool valida = Pagina >= 1 && static_cast<size_t>(Pagina) <= pagine_.size();
    if (valida) Riproduci(pagine_[static_cast<size_t>(Pagina - 1)], nOffX, nOffY);
    inRegistrazione_ = true;
    destinazione_ = &anteprima_;
    if (!valida)
        servizi_.messaggi.MsgBox(MsgCritico, "EasyPrint.StampaPaginaAnteprima",
                                 std::to_string(ErroreIndice) + "- " + DescrizioneIndice);
}

bool EasyPrint::EliminaPagina(int32_t Pagina) {
    // Pages count from 1, and later ones move down: after removing page 2 of 4, the old page 3 is
    // page 2. A number out of range changes nothing and shows no message.
    if (Pagina < 1 || static_cast<size_t>(Pagina) > pagine_.size()) return false;
    pagine_.erase(pagine_.begin() + (Pagina - 1));
    return true;
}

} // namespace numelio
