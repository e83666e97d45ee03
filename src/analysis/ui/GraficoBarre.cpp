#include "analysis/ui/GraficoBarre.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <QVBoxLayout>

namespace numelio {

GraficoBarre::GraficoBarre(const QStringList& classi, QWidget* parent)
    : QWidget(parent), grafico_(new QChart), vista_(new QChartView(grafico_, this)),
      barre_(new QBarSet(QString())) {
    barre_->setColor(QColor(0x00, 0x80, 0xFF));
    barre_->setBorderColor(QColor(0x00, 0x40, 0x80));
    for (int i = 0; i < classi.size(); ++i)
        *barre_ << 0;
    auto* serie = new QBarSeries;
    serie->append(barre_);
    serie->setBarWidth(0.95);
    grafico_->addSeries(serie);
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
    grafico_->addAxis(asseX, Qt::AlignBottom);
    grafico_->addAxis(asseY, Qt::AlignLeft);
    serie->attachAxis(asseX);
    serie->attachAxis(asseY);
    grafico_->legend()->hide();
    grafico_->setMargins(QMargins(2, 2, 2, 2));
    grafico_->setBackgroundRoundness(0);
    vista_->setRenderHint(QPainter::Antialiasing);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(vista_);
}

void GraficoBarre::ImpostaAltezze(const std::vector<double>& percentuali) {
    for (int i = 0; i < barre_->count(); ++i)
        barre_->replace(i, i < static_cast<int>(percentuali.size()) ? percentuali[size_t(i)] : 0);
}

std::vector<double> GraficoBarre::Altezze() const {
    std::vector<double> v;
    for (int i = 0; i < barre_->count(); ++i)
        v.push_back(barre_->at(i));
    return v;
}

} // namespace numelio
