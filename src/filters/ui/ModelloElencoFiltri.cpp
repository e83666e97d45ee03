/*
 * Presents an ElencoFiltri to a QTableView without copying it: data asks the list for each text
 * when the view needs it. List and level names are references and must outlive the model. Whoever
 * alters the list has to call Cambiate, which makes the view repaint the rows and brings their
 * heights up to date through Altezze.
 */
#include "filters/ui/ModelloElencoFiltri.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace numelio {

int AltezzaRigaElenco(int numeri) {
    return AltezzaRigaFiltro(numeri) / 12; // twips, at the grids' scale
}

ModelloElencoFiltri::ModelloElencoFiltri(const ElencoFiltri& elenco, int32_t N,
                                         const NomiDeiLivelli& NomiLivello, QObject* parent)
    : QAbstractTableModel(parent), elenco_(elenco), N_(N), nomi_(NomiLivello) {}

int ModelloElencoFiltri::columnCount(const QModelIndex&) const {
    return elenco_.Profilo() == ProfiloElenco::Filtri ? 8 : 3;
}

QVariant ModelloElencoFiltri::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid()) return {};
    const int32_t r = Riga(i);
    switch (ruolo) {
    case Qt::DisplayRole:
        if (i.column() == 0) return " " + QString::number(r);
        return QString::fromStdString(elenco_.Testo(r, i.column(), N_, nomi_));
    case Qt::TextAlignmentRole:
        return i.column() == 1 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    case Qt::FontRole:
        if (i.column() == 1 || i.column() == 4 || i.column() == 7) {
            QFont f("Monospace");
            f.setStyleHint(QFont::TypeWriter);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant ModelloElencoFiltri::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (o != Qt::Horizontal || ruolo != Qt::DisplayRole) return {};
    if (elenco_.Profilo() == ProfiloElenco::Quadro) return sezione == 2 ? " Presenze" : "";
    static const char* const titoli[8] = {
        "", "", " Punti", "  Recupero", "Livello", "Consecutivi", "  Recupero", "Livello"};
    return sezione >= 0 && sezione < 8 ? QString::fromLatin1(titoli[sezione]) : QVariant();
}

// The view must already have this model, or it has no rows to size. Until this call Altezze does
// nothing.
void ModelloElencoFiltri::ImpostaVista(QTableView* vista) {
    vista_ = vista;
    Altezze(1, elenco_.Capienza());
}

// List rows count from 1 and view rows from 0, hence r - 1. Equal heights are skipped to spare the
// view needless layout work.
void ModelloElencoFiltri::Altezze(int32_t da, int32_t a) {
    if (!vista_) return;
    for (int32_t r = da; r <= a; ++r) {
        const int h = AltezzaRigaElenco(elenco_[r].Numeri());
        if (vista_->rowHeight(r - 1) != h) vista_->setRowHeight(r - 1, h);
    }
}

// A negative a means up to the last row, and the range is cut to the list: 0 to 20000 on 1,000
// rows becomes 1 to 1000. An empty range returns before any signal.
void ModelloElencoFiltri::Cambiate(int32_t da, int32_t a) {
    if (a < 0) a = elenco_.Capienza();
    da = std::max(da, 1);
    a = std::min(a, elenco_.Capienza());
    if (a < da) return;
    emit dataChanged(Indice(da, 0), Indice(a, columnCount() - 1));
    Altezze(da, a);
}

} // namespace numelio
