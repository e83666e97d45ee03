/*
 * Replays the recorded commands of one page, in their order, on a QPainter, multiplying
 * millimetres by the factor k to get pixels. Commands hold no styles, texts, arcs or pictures
 * themselves but index the document's tables. Text is measured and drawn in a reference font and
 * then scaled as a whole, so its proportions do not depend on the resolution. ImmaginePagina runs
 * the same painting over a white image.
 */
#include "print/ui/PittorePagina.h"

#include "print/ui/MetricheQt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <optional>

namespace numelio {

namespace {

QColor Colore(ColoreRGB c) {
    return QColor(Rosso(c), Verde(c), Blu(c));
}

Qt::PenStyle Tratto(StileLinea s) {
    switch (s) {
    case StileLinea::Tratteggiata:
        return Qt::DashLine;
    case StileLinea::Punteggiata:
        return Qt::DotLine;
    case StileLinea::TrattoPunto:
        return Qt::DashDotLine;
    case StileLinea::TrattoPuntoPunto:
        return Qt::DashDotDotLine;
    case StileLinea::Invisibile:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

QPen Penna(const StileComando& s, double k) {
    QPen pen(Colore(s.colorePenna));
    pen.setStyle(Tratto(s.stilePenna));
    const double w = s.larghezzaPennaMm * k;
    // Width 0 is Qt's cosmetic pen, one device pixel wide: a 0.1 mm line at k = 4 would be 0.4
    // pixel and gets this pen instead.
    pen.setWidthF(w < 1 ? 0 : w); // the thinnest line the surface draws
    // A flat cap ends the line exactly at its end points; Qt's default square cap would lengthen
    // it by half the pen width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A font with its measures in units of the reference size; emMm is what ties them to the paper
// when the text is scaled.
struct FontPronto {
    QFont font;
    double ascesa = 0, discesa = 0, emMm = 0;
    std::unique_ptr<QFontMetricsF> metriche;
};

} // namespace

void DipingiPagina(QPainter& p, const DocumentoStampa& d, size_t pagina, double k) {
    if (pagina >= d.pagine.size()) return;
    // Fonts are prepared at their first use on the page. The vector gets its full size here and
    // does not grow, so the references returned below stay valid.
    std::vector<std::optional<FontPronto>> fonts(d.caratteri.size());
    auto font = [&](uint32_t i) -> FontPronto& {
        auto& f = fonts[i];
        if (!f) {
            f.emplace();
            f->font = MetricheQt::FontRiferimento(d.caratteri[i]);
            f->metriche = std::make_unique<QFontMetricsF>(f->font);
            f->ascesa = f->metriche->ascent();
            f->discesa = f->metriche->descent();
            f->emMm = MetricheQt::EmMm(d.caratteri[i]);
        }
        return *f;
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const ComandoDisegno& c : d.pagine[pagina].comandi) {
        const StileComando& s = d.stili[c.stile];
        switch (c.tipo) {
        case TipoComando::Linea:
            p.setPen(Penna(s, k));
            p.drawLine(QPointF(c.x1 * k, c.y1 * k), QPointF(c.x2 * k, c.y2 * k));
            break;
        case TipoComando::Rettangolo:
        case TipoComando::Ellisse: {
            p.setPen(Penna(s, k));
            p.setBrush(s.riempito ? QBrush(Colore(s.coloreRiempimento)) : QBrush(Qt::NoBrush));
            const QRectF r =
                QRectF(QPointF(c.x1 * k, c.y1 * k), QPointF(c.x2 * k, c.y2 * k)).normalized();
            if (c.tipo == TipoComando::Rettangolo)
                p.drawRect(r);
            else
                p.drawEllipse(r);
            break;
        }
        case TipoComando::Arco: {
            p.setPen(Penna(s, k));
            p.setBrush(Qt::NoBrush);
            // For an arc x1, y1 is the centre and x2 holds the radius in millimetres.
            const double r = c.x2 * k;
            const auto a = d.archi[c.dato];
            const QRectF box(c.x1 * k - r, c.y1 * k - r, 2 * r, 2 * r);
            // The angles are in radians, and Qt wants sixteenths of a degree: a quarter turn
            // becomes 90 * 16 = 1440.
            p.drawArc(box, static_cast<int>(std::lround(a[0] * 180 / M_PI * 16)),
                      static_cast<int>(std::lround(a[1] * 180 / M_PI * 16)));
            break;
        }
        case TipoComando::Immagine: {
            const auto& f = d.immagini[c.dato];
            if (!f || f->larghezza <= 0 || f->altezza <= 0) break;
            // This QImage constructor does not copy: it reads the document's own pixels, which
            // must stay alive and unchanged until drawImage returns.
            const QImage img(reinterpret_cast<const uchar*>(f->pixel.data()), f->larghezza,
                             f->altezza, f->larghezza * 4, QImage::Format_ARGB32);
            p.drawImage(QRectF(QPointF(c.x1 * k, c.y1 * k), QPointF(c.x2 * k, c.y2 * k)), img);
            break;
        }
        case TipoComando::Testo: {
            FontPronto& f = font(s.carattere);
            const QString t = QString::fromStdString(d.testi[c.dato]);
            const double w = f.metriche->horizontalAdvance(t);
            double dx = 0;
            // The two low bits of the anchor choose the horizontal place; the remaining flags
            // choose the vertical one.
            if ((c.ancoraggio & 3) == AncoraCentro) dx = -w / 2;
            if ((c.ancoraggio & 3) == AncoraDestra) dx = -w;
            // Without a vertical flag the anchor is the top of the text, so the baseline lies one
            // ascent lower. If both flags are set, AncoraBasso wins because it is tested last.
            double base = f.ascesa;
            if (c.ancoraggio & AncoraBase) base = 0;
            if (c.ancoraggio & AncoraBasso) base = -f.discesa;
            p.save();
            p.translate(c.x1 * k, c.y1 * k);
            // The angle is in tenths of a degree, counter-clockwise, while Qt turns clockwise: 900
            // becomes -90. The turn follows the translation, so the text pivots on its anchor.
            if (s.angolo != 0) p.rotate(-s.angolo / 10.0);
            // An em of 4 mm at k = 10 must cover 40 pixels; dividing by the reference size gives
            // the factor. From here on dx, base and w, all in reference units, can be used
            // unchanged.
            const double scala = f.emMm * k / MetricheQt::Riferimento;
            p.scale(scala, scala);
            if (s.sfondoOpaco)
                p.fillRect(QRectF(dx, base - f.ascesa, w, f.ascesa + f.discesa),
                           Colore(s.coloreSfondo));
            p.setFont(f.font);
            p.setPen(Colore(s.coloreTesto));
            p.drawText(QPointF(dx, base), t);
            p.restore();
            break;
        }
        }
    }
    p.restore();
}

QImage ImmaginePagina(const DocumentoStampa& d, size_t pagina, double dpi) {
    // An A4 sheet of 210 x 297 mm at 100 dpi becomes 827 x 1169 pixels after rounding.
    const double k = dpi / 25.4;
    QImage img(static_cast<int>(std::lround(d.cartaLarghezzaMm * k)),
               static_cast<int>(std::lround(d.cartaAltezzaMm * k)), QImage::Format_ARGB32);
    img.fill(Qt::white);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    QPainter p(&img);
    DipingiPagina(p, d, pagina, k);
    return img;
}

} // namespace numelio
