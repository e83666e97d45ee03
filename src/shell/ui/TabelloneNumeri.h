#pragma once
// The 7 x 7 board of the numbers 1 to 49 on which a window marks numbers by hand: number n
// stands in row (n - 1) / 7, column (n - 1) % 7. The board only shows: each cell's colour comes
// from the window, and its keys and its pointer (presses, moves with a button held, releases)
// go back to the window as signals, which applies its own marking rules and repaints. The
// current cell moves in reading order. The draw check, the column debug window, the filter
// columns and the AND/OR boards mark their numbers on it.

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <functional>

namespace numelio {

// The number of board cell (riga, colonna), 0 to 6 each.
inline int NumeroDelTabellone(int riga, int colonna) {
    return riga * 7 + colonna + 1;
}

class ModelloTabellone : public QAbstractTableModel {
    Q_OBJECT
public:
    using Colore = std::function<QColor(int numero)>;
    explicit ModelloTabellone(Colore colore, QObject* parent = nullptr);

    int rowCount(const QModelIndex& = {}) const override { return 7; }
    int columnCount(const QModelIndex& = {}) const override { return 7; }
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    // The colours changed.
    void Ridipingi();

private:
    Colore colore_;
};

class TabelloneNumeri : public QTableView {
    Q_OBJECT
public:
    explicit TabelloneNumeri(ModelloTabellone::Colore colore, QWidget* parent = nullptr);

    ModelloTabellone* Modello() const { return modello_; }
    void Ridipingi() { modello_->Ridipingi(); }
    // The number of the current cell, and making a number's cell current.
    int NumeroCorrente() const;
    void VaiA(int numero);
    // One cell on in reading order, from 49 back to 1.
    void Avanza();
    QSize sizeHint() const override;

signals:
    // A character typed on the board (its text, one character) while `numero` was current.
    void Tasto(int numero, QString testo);
    // A mouse button released over number `numero`, which is now current.
    void Rilascio(int numero, Qt::MouseButton pulsante);
    // A button pressed over `numero`, and the pointer over `numero` with buttons held.
    void Pressione(int numero, Qt::MouseButton pulsante);
    void Movimento(int numero, Qt::MouseButtons pulsanti);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    ModelloTabellone* modello_;
};

// The board's colours: a marked number light red, a number of the forecast grey, any other
// black, with a text that reads on each.
inline const QColor ColoreSegnato(0xFF, 0x60, 0x60);
inline const QColor ColorePronostico(159, 159, 159);
inline const QColor ColoreLibero(0, 0, 0);

} // namespace numelio
