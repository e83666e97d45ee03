#include "conditions/ui/ModelloGrigliaValori.h"

#include "conditions/EditoreValori.h"

#include <QColor>

namespace numelio {

ModelloGrigliaValori::ModelloGrigliaValori(EditoreValori& e, QObject* parent)
    : QAbstractTableModel(parent), editore_(e) {}

int ModelloGrigliaValori::rowCount(const QModelIndex&) const {
    return editore_.Profilo().righe + 1;
}
int ModelloGrigliaValori::columnCount(const QModelIndex&) const {
    return editore_.Profilo().colonne + 1;
}

QColor ModelloGrigliaValori::ColoreGrigio() {
    return QColor(224, 224, 224);
}

QVariant ModelloGrigliaValori::data(const QModelIndex& i, int ruolo) const {
    const int r = i.row(), c = i.column();
    const bool intestazione = r == 0 || c == 0;
    if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (ruolo == Qt::DisplayRole) {
        if (r == 0 && c > 0) return QStringLiteral("v");
        if (c == 0 && r > 0) return QStringLiteral("--->");
        if (intestazione) return {};
        return QString::number(editore_.ValoreCella(r, c));
    }
    if (ruolo == Qt::BackgroundRole) {
        if (intestazione) {
            // Column 0 top to bottom, then row 0 left to right, alternating.
            const int n = c == 0 ? r : editore_.Profilo().righe + c;
            return n % 2 == 0 ? QColor(255, 192, 192) : QColor(255, 224, 192);
        }
        switch (editore_.Colore(editore_.ValoreCella(r, c))) {
        case ColoreValore::Grigio:
            return ColoreGrigio();
        case ColoreValore::Bianco:
            return QColor(Qt::white);
        case ColoreValore::Ammesso:
            return QColor(0, 255, 255);
        case ColoreValore::Recupero:
            return QColor(255, 0, 0);
        }
    }
    return {};
}

void ModelloGrigliaValori::Ridisegna() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace numelio
