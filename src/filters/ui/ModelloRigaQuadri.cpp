/*
 * Feeds a strip of cells whose text and colour come from two functions given at construction and
 * called with the column each time the view asks. Nothing is cached, so after their answers change
 * Ridipingi must be called to have the cells drawn again.
 */
#include "filters/ui/ModelloRigaQuadri.h"

#include <QHeaderView>
#include <QTableView>

namespace numelio {

ModelloRigaQuadri::ModelloRigaQuadri(int colonne, Testo testo, Colore colore, QObject* parent)
    : QAbstractTableModel(parent), colonne_(colonne), testo_(std::move(testo)),
      colore_(std::move(colore)) {}

QVariant ModelloRigaQuadri::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid()) return {};
    switch (ruolo) {
    case Qt::DisplayRole:
        return testo_(i.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    // An invalid colour means an unpainted cell: both roles then return nothing and the view's own
    // palette applies, while painted cells get black text.
    case Qt::BackgroundRole: {
        const QColor c = colore_(i.column());
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::ForegroundRole:
        return colore_(i.column()).isValid() ? QVariant(QColor(Qt::black)) : QVariant();
    default:
        return {};
    }
}

void ModelloRigaQuadri::Ridipingi() {
    emit dataChanged(index(0, 0), index(0, colonne_ - 1));
}

QTableView* VistaRigaQuadri(ModelloRigaQuadri* modello, const char* nome, QWidget* parent) {
    auto* v = new QTableView(parent);
    v->setObjectName(nome);
    // setModel does not take ownership; the model must be kept alive elsewhere.
    v->setModel(modello);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setFixedHeight(v->fontMetrics().height() + 14);
    // Lets the view notice the mouse over a cell with no button pressed.
    v->setMouseTracking(true);
    return v;
}

} // namespace numelio
