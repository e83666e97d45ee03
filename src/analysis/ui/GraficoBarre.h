#pragma once
// A bar chart of a few classes (the points 0 to 6 of a check, the wins of a distribution) on a
// scale of 0 to 100 per cent of the whole, with the grid of the percentage axis every 10. The
// window sets each bar's height as a share of the scale (a bar of height 0 is not drawn), and
// may give each bar a colour of its own and a text over it (a count, a share); the core says
// what the heights and the texts are.

#include <QWidget>
#include <vector>

class QBarSet;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QStackedBarSeries;

namespace numelio {

class GraficoBarre : public QWidget {
    Q_OBJECT
public:
    GraficoBarre(const QStringList& classi, QWidget* parent = nullptr);

    // Heights in per cent of the scale (0 to 100), one per class.
    void ImpostaAltezze(const std::vector<double>& percentuali);
    std::vector<double> Altezze() const;
    // One colour per class (the missing ones keep the common colour).
    void ImpostaColori(const std::vector<QColor>& colori);
    // The texts over the bars, one per class (an empty text shows nothing).
    void ImpostaEtichette(const QStringList& etichette);
    QStringList Etichette() const;
    QChart* Grafico() const { return grafico_; }

private:
    void Riposiziona();

    QChart* grafico_;
    QChartView* vista_;
    QStackedBarSeries* serie_;
    std::vector<QBarSet*> barre_;
    std::vector<QGraphicsSimpleTextItem*> etichette_;
};

} // namespace numelio
