/*
 * Feeds the calibration grid to a Qt table view by asking the shape for a cell's number and state
 * at each paint, keeping no copy of its own.
 */
#include "print/ui/ModelloGrigliaTaratura.h"

#include <QColor>

namespace numelio {

ModelloGrigliaTaratura::ModelloGrigliaTaratura(ModelloTaratura& forma, QObject* parent)
    : QAbstractTableModel(parent), forma_(forma) {}

int ModelloGrigliaTaratura::rowCount(const QModelIndex& genitore) const {
    // A valid parent is a cell, and cells of a table have no children.
    return genitore.isValid() ? 0 : 22;
}

int ModelloGrigliaTaratura::columnCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : 22;
}

QVariant ModelloGrigliaTaratura::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid()) return {};
    const int r = i.row(), c = i.column();
    switch (ruolo) {
    case Qt::DisplayRole: {
        const int32_t n = forma_.Numero(r, c);
        // Zero or less means that the cell has no number, and it shows empty.
        return n > 0 ? QVariant(QString::number(n)) : QVariant(QString());
    }
    case Qt::BackgroundRole:
        return forma_.Libera(r, c) ? QColor(0, 0, 0) : QColor(192, 192, 192);
    case Qt::ForegroundRole:
        return QColor(255, 255, 255);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

void ModelloGrigliaTaratura::Aggiorna() {
    // Both corners are inclusive, so 0 to 21 covers the 22 rows and columns.
    emit dataChanged(index(0, 0), index(21, 21));
}

} // namespace numelio
