/*
 * Serves the column list to a table view without copying it: each cell is read from elenco_ when
 * the view asks, so whoever changes the list must call Ricarica or RigaCambiata afterwards.
 */
#include "analysis/ui/ModelloElenco.h"

#include "common/FormatoNumeri.h"

#include <QFontDatabase>

namespace numelio {

// The list is held by reference and must outlive the model.
ModelloElenco::ModelloElenco(const ElencoColonne& elenco, QObject* parent)
    : QAbstractTableModel(parent), elenco_(elenco) {}

int ModelloElenco::rowCount(const QModelIndex& genitore) const {
    if (genitore.isValid()) return 0;
    return std::max<int>(1, static_cast<int>(elenco_.Numero()));
}

QVariant ModelloElenco::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid()) return {};
    // View rows count from 0 and list rows from 1. With an empty list view row 0 gives r = 1,
    // which is above 0, hence the blank row.
    const int64_t r = i.row() + 1;
    const bool vuota = r > elenco_.Numero();
    switch (ruolo) {
    case Qt::DisplayRole:
        if (vuota) return QString();
        return QString::fromStdString(i.column() == 0 ? Str(r) : elenco_.Riga(r));
    case Qt::FontRole:
        return i.column() == 1 ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ModelloElenco::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (o != Qt::Horizontal || ruolo != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sezione, o, ruolo);
    const std::string n = Str(elenco_.Numero());
    return QString::fromStdString(sezione == 0 ? n : "Numero colonne =" + n);
}

void ModelloElenco::Ricarica() {
    beginResetModel();
    endResetModel();
}

void ModelloElenco::RigaCambiata(int64_t riga) {
    // riga counts from 1: row 5 of the list is model row 4. The headings are announced too because
    // both show the count.
    const QModelIndex a = index(static_cast<int>(riga - 1), 0);
    emit dataChanged(a, index(static_cast<int>(riga - 1), 1));
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

} // namespace numelio
