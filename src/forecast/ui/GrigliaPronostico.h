#pragma once
// The 7 x 7 board drawn from NumeriPronostico: black free cells, light red played ones, yellow
// fixed ones. It forwards its clicks, pointer moves and keys to the board's model and repaints.

#include <QWidget>

namespace numelio {

struct StatoProgramma;
class TavolaPronostico;

class GrigliaPronostico : public QWidget {
    Q_OBJECT
public:
    GrigliaPronostico(StatoProgramma& stato, TavolaPronostico& tavola, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The centre of the cell of number n, in this widget's coordinates.
    QPoint CentroCella(int numero) const;

signals:
    // An event asked the window to run its recalculation request.
    void RicalcoloDaRichiedere();
    void InvioPremuto();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool CellaSotto(const QPoint& p, int& riga, int& colonna) const;
    QRectF Cella(int riga, int colonna) const;

    StatoProgramma& stato_;
    TavolaPronostico& tavola_;
};

} // namespace numelio
