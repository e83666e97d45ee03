/*
 * Draws the 7 x 7 number grid and turns keys and pointer into signals that carry a board number.
 * The model stores no marks: for each cell it asks the window's colour function, so after a change
 * of marks the window must call Ridipingi to have the cells drawn again. The view keeps only the
 * current cell, and every number it reports comes from NumeroDelTabellone on a row and a column.
 * Pointer handlers make the cell current before they emit, so a slot that calls NumeroCorrente
 * gets the number it was sent.
 */
#include "shell/ui/TabelloneNumeri.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace numelio {

ModelloTabellone::ModelloTabellone(Colore colore, QObject* parent)
    : QAbstractTableModel(parent), colore_(std::move(colore)) {}

QVariant ModelloTabellone::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    const int n = NumeroDelTabellone(indice.row(), indice.column());
    switch (ruolo) {
    case Qt::DisplayRole:
        return QString::number(n);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return colore_ ? colore_(n) : ColoreLibero;
    // The text turns white below lightness 100: black cells (0) get white text, while grey 159 and
    // the light red (lightness about 175) get black.
    case Qt::ForegroundRole: {
        const QColor c = colore_ ? colore_(n) : ColoreLibero;
        return c.lightness() < 100 ? QColor(Qt::white) : QColor(Qt::black);
    }
    default:
        return {};
    }
}

void ModelloTabellone::Ridipingi() {
    emit dataChanged(index(0, 0), index(6, 6), {Qt::BackgroundRole, Qt::ForegroundRole});
}

TabelloneNumeri::TabelloneNumeri(ModelloTabellone::Colore colore, QWidget* parent)
    : QTableView(parent), modello_(new ModelloTabellone(std::move(colore), this)) {
    setModel(modello_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(false);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setCurrentIndex(modello_->index(0, 0));
}

int TabelloneNumeri::NumeroCorrente() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? NumeroDelTabellone(i.row(), i.column()) : 1;
}

// Numbers outside 1 to 49 leave the current cell alone. For 30, 29 / 7 gives row 4 and 29 % 7
// gives column 1.
void TabelloneNumeri::VaiA(int numero) {
    if (numero < 1 || numero > 49) return;
    setCurrentIndex(modello_->index((numero - 1) / 7, (numero - 1) % 7));
}

// The remainder comes before the + 1: 48 gives 49, and 49 gives 0 + 1 = 1.
void TabelloneNumeri::Avanza() {
    VaiA(NumeroCorrente() % 49 + 1);
}

QSize TabelloneNumeri::sizeHint() const {
    return {7 * 34 + 2, 7 * 26 + 2};
}

void TabelloneNumeri::keyPressEvent(QKeyEvent* e) {
    // Arrows and the like move the current cell as in any grid; a character is the window's.
    if (e->text().isEmpty() || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab ||
        e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QTableView::keyPressEvent(e);
        return;
    }
    emit Tasto(NumeroCorrente(), e->text());
}

// The base class is not called, so the grid's own press handling does not run and focus and
// current cell are set here by hand.
void TabelloneNumeri::mousePressEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid()) return;
    setFocus(Qt::MouseFocusReason);
    setCurrentIndex(i);
    emit Pressione(NumeroDelTabellone(i.row(), i.column()), e->button());
}

void TabelloneNumeri::mouseMoveEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid() || e->buttons() == Qt::NoButton) return;
    if (i != currentIndex()) setCurrentIndex(i);
    emit Movimento(NumeroDelTabellone(i.row(), i.column()), e->buttons());
}

void TabelloneNumeri::mouseReleaseEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid()) return;
    setCurrentIndex(i);
    emit Rilascio(NumeroDelTabellone(i.row(), i.column()), e->button());
}

} // namespace numelio
