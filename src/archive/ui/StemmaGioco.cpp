#include "archive/ui/StemmaGioco.h"

#include "archive/SceltaArchivio.h"

#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace numelio {

namespace {

struct Bandiera {
    bool verticale;
    // Stripes in order, each with its share of the flag.
    std::vector<std::pair<QColor, int>> strisce;
};

Bandiera BandieraDi(int indice) {
    switch (indice) {
    case 2: // Poland
        return {false, {{QColor(255, 255, 255), 1}, {QColor(220, 20, 60), 1}}};
    case 3: // Canada
        return {true,
                {{QColor(216, 6, 33), 1}, {QColor(255, 255, 255), 2}, {QColor(216, 6, 33), 1}}};
    case 4: // Romania
        return {true,
                {{QColor(0, 43, 127), 1}, {QColor(252, 209, 22), 1}, {QColor(206, 17, 38), 1}}};
    case 5: // Bulgaria
        return {false,
                {{QColor(255, 255, 255), 1}, {QColor(0, 150, 110), 1}, {QColor(214, 38, 18), 1}}};
    case 6: // Spain
        return {false,
                {{QColor(170, 21, 27), 1}, {QColor(241, 191, 0), 2}, {QColor(170, 21, 27), 1}}};
    default: // Germany
        return {false, {{QColor(0, 0, 0), 1}, {QColor(221, 0, 0), 1}, {QColor(255, 206, 0), 1}}};
    }
}

} // namespace

QPixmap StemmaGioco(const ArchivioPaese& a, QSize d) {
    QPixmap p(d);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF tutto(0.5, 0.5, d.width() - 1.0, d.height() - 1.0);
    QPainterPath bordo;
    bordo.addRoundedRect(tutto, 6, 6);
    g.fillPath(bordo, QColor(250, 248, 236));
    g.setClipPath(bordo);

    // The flag over the upper half.
    const QRectF bandiera(tutto.left(), tutto.top(), tutto.width(), tutto.height() * 0.5);
    const Bandiera b = BandieraDi(a.indice);
    int parti = 0;
    for (const auto& s : b.strisce)
        parti += s.second;
    double inizio = 0;
    for (const auto& [colore, quota] : b.strisce) {
        const double frazione = static_cast<double>(quota) / parti;
        const QRectF striscia =
            b.verticale ? QRectF(bandiera.left() + inizio * bandiera.width(), bandiera.top(),
                                 frazione * bandiera.width(), bandiera.height())
                        : QRectF(bandiera.left(), bandiera.top() + inizio * bandiera.height(),
                                 bandiera.width(), frazione * bandiera.height());
        g.fillRect(striscia, colore);
        inizio += frazione;
    }
    g.setClipping(false);
    g.setPen(QPen(QColor(120, 120, 120), 1));
    g.drawPath(bordo);
    g.drawLine(bandiera.bottomLeft(), bandiera.bottomRight());

    // The game's name below, as large as fits.
    const QRectF testo(tutto.left() + 4, bandiera.bottom() + 2, tutto.width() - 8,
                       tutto.bottom() - bandiera.bottom() - 4);
    QFont f = g.font();
    f.setBold(true);
    const QString nome = QString::fromUtf8(a.nomeGioco);
    for (int punti = 16; punti >= 6; --punti) {
        f.setPointSize(punti);
        if (QFontMetricsF(f).horizontalAdvance(nome) <= testo.width()) break;
    }
    g.setFont(f);
    g.setPen(QColor(120, 0, 0));
    g.drawText(testo, Qt::AlignCenter, nome);
    return p;
}

} // namespace numelio
