/*
 * Presents a range editor's bounds as editable cells and passes typed text straight to the editor.
 * ColonnaTabella() separates bound columns from captions and decides, through Modificabile(), what
 * can be edited. setData() keeps the accepted text in digitati_, which data() prefers over the
 * editor's own text until Ricarica() empties it.
 */
#include "conditions/ui/ModelloIntervalli.h"

#include <QBrush>
#include <QColor>

namespace numelio {

ModelloIntervalli::ModelloIntervalli(EditoreIntervalli& e, QObject* parent)
    : QAbstractTableModel(parent), editore_(e) {}

// Grid column 7 holds a caption, so the bounds after it shift down by one: grid 8 and 9 are table
// columns 7 and 8, while 1 to 6 keep their number.
int ModelloIntervalli::ColonnaTabella(int c) {
    if (c >= 1 && c <= 6) return c;
    if (c == 8 || c == 9) return c - 1;
    return 0;
}

bool ModelloIntervalli::Modificabile(const QModelIndex& i) {
    return i.isValid() && i.row() >= 1 && ColonnaTabella(i.column()) > 0;
}

// A table has no children, hence 0 under a valid parent; the extra row is the heading row.
int ModelloIntervalli::rowCount(const QModelIndex& g) const {
    return g.isValid() ? 0 : editore_.Righe() + 1;
}

int ModelloIntervalli::columnCount(const QModelIndex& g) const {
    return g.isValid() ? 0 : 11;
}

QVariant ModelloIntervalli::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid()) return {};
    const int r = i.row(), c = i.column();
    if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (ruolo == Qt::BackgroundRole) {
        if (r == 0 && c >= 1 && c <= 6) return QBrush(QColor(0, 255, 255));
        if (r == 0 && (c == 8 || c == 9)) return QBrush(QColor(255, 0, 0));
        if (r >= 1 && (c == 0 || c == 7) &&
            editore_.Profilo().pannello == PannelloIntervalli::RitardiVari)
            return QBrush(QColor(192, 255, 192));
        return {};
    }
    if (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole) return {};
    if (r == 0) {
        // Odd columns 1, 3 and 5 open a range and even columns 2, 4 and 6 close it.
        if (c >= 1 && c <= 6) return c % 2 == 1 ? "Min." : "Max.";
        if (c == 8) return "Min.";
        if (c == 9) return "Max.";
        return {};
    }
    if (c == 0) return QString::fromStdString(editore_.Profilo().righe[static_cast<size_t>(r - 1)]);
    if (c == 7) return "Rec.";
    const int k = ColonnaTabella(c);
    if (k == 0) return {};
    // The key is the grid's row and column, as setData() stores it, whereas the editor counts rows
    // from 0 without the heading.
    const auto d = digitati_.find({r, c});
    if (d != digitati_.end()) return d->second;
    return QString::fromStdString(editore_.Testo(r - 1, k));
}

bool ModelloIntervalli::setData(const QModelIndex& i, const QVariant& valore, int ruolo) {
    if (ruolo != Qt::EditRole || !Modificabile(i)) return false;
    const auto t =
        editore_.Digita(i.row() - 1, ColonnaTabella(i.column()), valore.toString().toStdString());
    // When the editor returns no text nothing is stored and the cell keeps what it showed before.
    if (!t) return false;
    digitati_[{i.row(), i.column()}] = QString::fromStdString(*t).trimmed();
    emit dataChanged(i, i);
    return true;
}

Qt::ItemFlags ModelloIntervalli::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (Modificabile(i)) f |= Qt::ItemIsEditable;
    return f;
}

void ModelloIntervalli::Ricarica() {
    beginResetModel();
    // Typed texts must go before the views read again, or they would still hide the values of the
    // tables.
    digitati_.clear();
    endResetModel();
}

} // namespace numelio
