/*
 * Answers the view's questions by calling the functions a window has set, with a default for each
 * one left empty. Ricarica() and Ridipingi() tell the view to ask again.
 */
#include "shell/ui/ModelloCelle.h"

#include <algorithm>

namespace numelio {

QVariant ModelloCelle::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid()) return {};
    const int r = i.row(), c = i.column();
    switch (ruolo) {
    case Qt::DisplayRole:
        return testo ? testo(r, c) : QString();
    case Qt::BackgroundRole:
        // Both the function and its result are optional: either one missing leaves the view's own
        // colour.
        if (sfondo)
            if (const auto s = sfondo(r, c)) return *s;
        return {};
    case Qt::ForegroundRole:
        if (colore)
            if (const auto s = colore(r, c)) return *s;
        return {};
    case Qt::TextAlignmentRole:
        return int(allineamento ? allineamento(r, c) : Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ModelloCelle::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (ruolo == Qt::DisplayRole) return intestazione ? intestazione(o, sezione) : QVariant();
    if (ruolo == Qt::BackgroundRole && sfondoIntestazione)
        if (const auto s = sfondoIntestazione(o, sezione)) return *s;
    if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

// The reset makes the view drop its selection and current cell, which Ridipingi() keeps.
void ModelloCelle::Ricarica() {
    beginResetModel();
    endResetModel();
}

void ModelloCelle::Ridipingi() {
    // An empty grid has no valid corner indexes to announce.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(columnCount() - 1, 0));
    emit headerDataChanged(Qt::Vertical, 0, std::max(rowCount() - 1, 0));
}

} // namespace numelio
