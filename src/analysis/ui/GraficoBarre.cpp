/*
 * Draws one bar per class on a fixed axis of 0 to 100 and keeps a separate text over each bar. The
 * set, the category and the text of a class share one index, and every method relies on that. The
 * texts are plain scene items that the chart does not lay out, so a new height, a new text or a
 * resized plot area all end in Riposiziona.
 */
#include "analysis/ui/GraficoBarre.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace numelio {

GraficoBarre::GraficoBarre(const QStringList& classi, QWidget* parent)
    : QWidget(parent), grafico_(new QChart), vista_(new QChartView(grafico_, this)),
      serie_(new QStackedBarSeries) {
    // One set per class, holding its own class alone: each bar can take a colour of its own.
    for (int i = 0; i < classi.size(); ++i) {
        auto* b = new QBarSet(classi[i]);
        b->setColor(QColor(0x00, 0x80, 0xFF));
        b->setBorderColor(QColor(0x00, 0x40, 0x80));
        // With seven classes each set holds seven values and only the one at its own index is
        // written later; the zeros elsewhere leave the stack at a category as high as that one
        // bar.
        for (int j = 0; j < classi.size(); ++j)
            *b << 0;
        serie_->append(b);
        barre_.push_back(b);
        // As a child of the chart the text uses the chart's coordinates, the same ones that
        // mapToPosition returns.
        auto* t = new QGraphicsSimpleTextItem(grafico_);
        t->setZValue(10);
        etichette_.push_back(t);
    }
    serie_->setBarWidth(0.95);
    grafico_->addSeries(serie_);
    auto* asseX = new QBarCategoryAxis;
    asseX->append(classi);
    auto* asseY = new QValueAxis;
    asseY->setRange(0, 100);
    asseY->setTickCount(11);
    asseY->setLabelFormat("%.0f");
    QFont piccolo = asseY->labelsFont();
    piccolo.setPointSize(7);
    asseY->setLabelsFont(piccolo);
    asseX->setLabelsFont(piccolo);
    for (auto* t : etichette_)
        t->setFont(piccolo);
    grafico_->addAxis(asseX, Qt::AlignBottom);
    grafico_->addAxis(asseY, Qt::AlignLeft);
    // An axis can be attached only after both it and the series belong to the chart.
    serie_->attachAxis(asseX);
    serie_->attachAxis(asseY);
    grafico_->legend()->hide();
    grafico_->setMargins(QMargins(2, 14, 2, 2));
    grafico_->setBackgroundRoundness(0);
    vista_->setRenderHint(QPainter::Antialiasing);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(vista_);
    connect(grafico_, &QChart::plotAreaChanged, this, &GraficoBarre::Riposiziona);
}

void GraficoBarre::ImpostaAltezze(const std::vector<double>& percentuali) {
    // A class without a percentage goes to 0, so no height of an earlier call survives.
    for (size_t i = 0; i < barre_.size(); ++i)
        barre_[i]->replace(static_cast<int>(i), i < percentuali.size() ? percentuali[i] : 0);
    Riposiziona();
}

std::vector<double> GraficoBarre::Altezze() const {
    std::vector<double> v;
    for (size_t i = 0; i < barre_.size(); ++i)
        v.push_back(barre_[i]->at(static_cast<int>(i)));
    return v;
}

void GraficoBarre::ImpostaColori(const std::vector<QColor>& colori) {
    // The shorter of the two lists ends the loop; bars past it keep their present colours.
    for (size_t i = 0; i < barre_.size() && i < colori.size(); ++i) {
        barre_[i]->setColor(colori[i]);
        barre_[i]->setBorderColor(colori[i].darker(160));
    }
}

void GraficoBarre::ImpostaEtichette(const QStringList& etichette) {
    for (size_t i = 0; i < etichette_.size(); ++i)
        etichette_[i]->setText(static_cast<int>(i) < etichette.size() ? etichette[static_cast<int>(i)]
                                                                      : QString());
    Riposiziona();
}

QStringList GraficoBarre::Etichette() const {
    QStringList l;
    for (auto* t : etichette_)
        l << t->text();
    return l;
}

void GraficoBarre::Riposiziona() {
    // Each text stands centred over the top of its bar.
    for (size_t i = 0; i < etichette_.size(); ++i) {
        const double h = barre_[i]->at(static_cast<int>(i));
        // Category i lies at x = i. Bar 3 at height 40 maps the point (3, 40); a text 20 wide and
        // 12 high then moves 10 left and 13 up, since y grows downwards.
        const QPointF cima = grafico_->mapToPosition(QPointF(static_cast<double>(i), h), serie_);
        const QRectF r = etichette_[i]->boundingRect();
        etichette_[i]->setPos(cima.x() - r.width() / 2, cima.y() - r.height() - 1);
    }
}

} // namespace numelio
