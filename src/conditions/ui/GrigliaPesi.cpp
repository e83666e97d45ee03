/*
 * Shows up to five pairs of label and weight columns whose texts and colours are worked out on
 * demand by callbacks given to the cell model, so the grid keeps no copy of the weights. The
 * callbacks and the public lookups share NumeroDellaCellaPeso for going from a cell to its number.
 * A move of the current cell repaints by itself, while a change of the weights needs a call to
 * Ridipingi.
 */
#include "conditions/ui/GrigliaPesi.h"

#include "conditions/PesiPicchetto.h"
#include "shell/ui/ModelloCelle.h"

#include <QHeaderView>

namespace numelio {

GrigliaPesi::GrigliaPesi(int NumeroMassimo, std::function<QString(int numero)> peso,
                         int larghezzaEtichetta, int larghezzaPeso, QWidget* parent)
    : QTableView(parent), NumeroMassimo_(NumeroMassimo), modello_(new ModelloCelle(this)) {
    setObjectName("Picchetto90");
    modello_->righe = [] { return 10; };
    modello_->colonne = [] { return 10; };
    modello_->testo = [this, peso](int r, int c) -> QString {
        if (c % 2 == 1) {
            const int n = NumeroDellaCellaPeso(r, c, NumeroMassimo_);
            return n > 0 ? peso(n) : QString();
        }
        // Row 3 of column 4 gives (4 / 2) * 10 + 3 + 1 = 24.
        const int n = (c / 2) * 10 + r + 1;
        return n <= NumeroMassimo_ ? QString::number(n) : QString();
    };
    modello_->colore = [](int, int c) -> std::optional<QColor> {
        if (c % 2 == 1) return QColor(255, 0, 0);
        return std::nullopt;
    };
    // Selection is switched off below, so the cyan of the current cell has to come from here. A
    // blank weight cell stays plain.
    modello_->sfondo = [this](int r, int c) -> std::optional<QColor> {
        const QModelIndex i = currentIndex();
        if (evidenzia_ && c % 2 == 1 && i.isValid() && i.row() == r && i.column() == c &&
            NumeroDellaCellaPeso(r, c, NumeroMassimo_) > 0)
            return QColor(0, 255, 255);
        return std::nullopt;
    };
    modello_->allineamento = [](int, int c) -> Qt::Alignment {
        return c % 2 == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    };
    setModel(modello_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Lowered before the sizes are set, since a header raises a narrower section to its minimum.
    horizontalHeader()->setMinimumSectionSize(10);
    verticalHeader()->setMinimumSectionSize(10);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 10; ++c)
        setColumnWidth(c, c % 2 == 1 ? larghezzaPeso : larghezzaEtichetta);
    const int alto = 24;
    for (int r = 0; r < 10; ++r)
        setRowHeight(r, alto);
    larghezza_ = 5 * (larghezzaEtichetta + larghezzaPeso) + 2 * frameWidth();
    altezza_ = 10 * alto + 2 * frameWidth();
    setFixedSize(larghezza_, altezza_);
    // Connected after setModel, which gives the view its selection model.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex&) { Ridipingi(); });
}

int GrigliaPesi::NumeroDellaCella(const QModelIndex& cella) const {
    return cella.isValid() ? NumeroDellaCellaPeso(cella.row(), cella.column(), NumeroMassimo_) : 0;
}

QModelIndex GrigliaPesi::CellaDelNumero(int numero) const {
    const CellaPeso c = CellaDelPeso(numero);
    return modello_->index(c.riga, c.colonna);
}

void GrigliaPesi::Ridipingi() {
    modello_->Ridipingi();
}

QSize GrigliaPesi::sizeHint() const {
    return {larghezza_, altezza_};
}

} // namespace numelio
