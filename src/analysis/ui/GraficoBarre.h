#pragma once
// A bar chart of a few classes (the points 0 to 6 of a check, the wins of a distribution) on a
// scale of 0 to 100 per cent of the whole, with the grid of the percentage axis every 10. The
// window sets each bar's height as a share of the scale; a bar of height 0 is not drawn.

#include <QWidget>
#include <vector>

class QBarSet;
class QChart;
class QChartView;

namespace numelio {

class GraficoBarre : public QWidget {
    Q_OBJECT
public:
    GraficoBarre(const QStringList& classi, QWidget* parent = nullptr);

    // Heights in per cent of the scale (0 to 100), one per class.
    void ImpostaAltezze(const std::vector<double>& percentuali);
    std::vector<double> Altezze() const;
    QChart* Grafico() const { return grafico_; }

private:
    QChart* grafico_;
    QChartView* vista_;
    QBarSet* barre_;
};

} // namespace numelio
