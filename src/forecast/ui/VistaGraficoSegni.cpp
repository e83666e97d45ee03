/*
 * Draws the bar chart in millimetres on a nominal sheet and turns it into pixels with the single
 * factor from Scala. Painting and the tooltip both take each bar from GeometriaBarra with the same
 * counts and total, so the area that answers the mouse is the bar on screen. New data arrives
 * through ImpostaConteggi or Azzera, which store it and ask for a repaint.
 */
#include "forecast/ui/VistaGraficoSegni.h"

#include "forecast/GraficoSegni.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace numelio {

namespace {

// One fixed colour per number, as RGB.
constexpr uint32_t ColoriBarre[50] = {
    0,        0xFF8080, 0xC0FFFF, 0x804040, 0xFFFFC0, 0x008080, 0xFFC0C0, 0xFF80FF, 0x8080FF,
    0x80FFFF, 0x80FF80, 0xFFFF80, 0xFFC080, 0xFF8080, 0xFF00FF, 0x0000FF, 0x00FFFF, 0x00FF00,
    0xFFFF00, 0xFF8000, 0xFF0000, 0xC000C0, 0x0000C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC04000,
    0xC00000, 0x800080, 0x000080, 0x008080, 0x008000, 0x808000, 0x804000, 0x804040, 0x000000,
    0x000000, 0xFF8080, 0x00FF00, 0xFF8000, 0xC0C0FF, 0x800000, 0xFFFF80, 0x008000, 0xC0C0FF,
    0xFFC080, 0x008080, 0x80FFFF, 0x0000FF, 0xFF80FF};

// The scale lines from 10 % (top) down to the baseline.
constexpr double LineeScala[10] = {10.4, 17.3, 24.2, 31.0, 37.9, 44.8, 51.7, 58.6, 65.4, 72.5};

} // namespace

// The cap at 49 protects ColoriBarre, which is indexed by number and ends at 49.
VistaGraficoSegni::VistaGraficoSegni(int NumeroMassimo, QWidget* parent)
    : QWidget(parent), numeroMassimo_(std::min(NumeroMassimo, 49)) {
    setObjectName("GraficoSegni");
    setMinimumSize(static_cast<int>(LarghezzaMm * 4), static_cast<int>(AltezzaMm * 4));
    setMouseTracking(true);
}

// The smaller of the two ratios lets the whole sheet fit undistorted; spare room is left at the
// right or at the bottom.
double VistaGraficoSegni::Scala() const {
    return std::min(width() / LarghezzaMm, height() / AltezzaMm);
}

// Counts and total are replaced together, since a bar's height depends on both. update only
// schedules the paint, so frequent calls during a count can merge into one.
void VistaGraficoSegni::ImpostaConteggi(const std::array<int64_t, 91>& conteggi, int64_t totali) {
    conteggi_ = conteggi;
    totali_ = totali;
    update();
}

void VistaGraficoSegni::Azzera() {
    conteggi_.fill(0);
    totali_ = 0;
    update();
}

// Returns the number whose bar lies under the point, or 0 for none; the search starts at 1, so 0
// cannot be mistaken for a bar.
int VistaGraficoSegni::BarraSotto(const QPoint& p) const {
    const double s = Scala();
    for (int n = 1; n <= numeroMassimo_; ++n) {
        const BarraSegno b = GeometriaBarra(n, conteggi_[static_cast<size_t>(n)], totali_);
        if (b.Visibile &&
            QRectF(b.Sinistra * s, b.Alto * s, b.Larghezza * s, b.Altezza * s).contains(p))
            return n;
    }
    return 0;
}

bool VistaGraficoSegni::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int n = BarraSotto(h->pos());
        if (n > 0)
            QToolTip::showText(h->globalPos(),
                               " " + QString::number(conteggi_[static_cast<size_t>(n)]) + " ",
                               this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void VistaGraficoSegni::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double s = Scala();
    const auto mm = [s](double x, double y) { return QPointF(x * s, y * s); };
    p.setPen(Qt::black);
    QFont f = font();
    f.setPointSizeF(7);
    p.setFont(f);
    for (int i = 0; i < 10; ++i) {
        const double y = LineeScala[i];
        p.drawLine(mm(8.5, y), mm(158.0, y));
        // Labels run from 90 at the top line (i = 0) to 10 (i = 8); the tenth line is the baseline
        // and has none.
        if (i < 9) {
            const QString testo = QString::number((9 - i) * 10);
            p.drawText(QRectF(mm(1.0, y - 2), mm(8.3, y + 2)), Qt::AlignLeft | Qt::AlignVCenter,
                       testo);
            p.drawText(QRectF(mm(158.5, y - 2), mm(167, y + 2)), Qt::AlignLeft | Qt::AlignVCenter,
                       testo);
        }
    }
    p.drawLine(mm(10.6, LineaCento), mm(158.0, LineaCento));
    p.drawText(QRectF(mm(1.0, LineaCento - 2), mm(10.5, LineaCento + 2)),
               Qt::AlignLeft | Qt::AlignVCenter, "100");
    p.drawText(QRectF(mm(158.5, LineaCento - 2), mm(168, LineaCento + 2)),
               Qt::AlignLeft | Qt::AlignVCenter, "100");
    p.drawLine(mm(10.6, 3.5), mm(10.6, 72.8));
    p.drawLine(mm(155.2, 3.5), mm(155.2, 72.8));

    for (int n = 1; n <= numeroMassimo_; ++n) {
        const BarraSegno b = GeometriaBarra(n, conteggi_[static_cast<size_t>(n)], totali_);
        // Sinistra and Larghezza are used before Visibile is tested, so GeometriaBarra must fill
        // them even for a bar that is not shown. A number without a bar thus keeps its tick and
        // label.
        const double centro = b.Sinistra + b.Larghezza / 2;
        p.drawLine(mm(centro, 72.8), mm(centro, 73.6)); // the tick under the bar
        // With a maximum of 49 the labels are 1, 5, 10 and so on to 45, then 49.
        if (n == 1 || n % 5 == 0 || n == numeroMassimo_)
            p.drawText(QRectF(mm(centro - 3, 74.9), mm(centro + 3, 78.9)), Qt::AlignCenter,
                       QString::number(n));
        if (!b.Visibile) continue;
        const QRectF barra(mm(b.Sinistra, b.Alto), QSizeF(b.Larghezza * s, b.Altezza * s));
        const uint32_t rgb = ColoriBarre[n];
        // Splits the packed colour into its bytes: 0xFF8080 gives 255, 128, 128. The outline is
        // drawn after the fill, which would otherwise cover it.
        p.fillRect(barra, QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        p.drawRect(barra);
    }
}

} // namespace numelio
