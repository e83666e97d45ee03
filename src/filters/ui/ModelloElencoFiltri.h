#pragma once
// The list of filter columns as the editor's grid shows it: one row per row of the list (all
// 10,000, or a board's 1,000), column 0 the row's number and the others the row's texts
// (filters/TestiFiltro.h), computed when the view asks. Column 1 wraps, and a row is as high as
// its numbers need.

#include "common/Nomi.h"
#include "filters/ElencoFiltri.h"

#include <QAbstractTableModel>

class QTableView;

namespace numelio {

class ModelloElencoFiltri : public QAbstractTableModel {
    Q_OBJECT
public:
    ModelloElencoFiltri(const ElencoFiltri& elenco, int32_t NumeroMassimo,
                        const NomiDeiLivelli& NomiLivello, QObject* parent = nullptr);

    int rowCount(const QModelIndex& = {}) const override { return elenco_.Capienza(); }
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo = Qt::DisplayRole) const override;

    // The row r of the list (from 1) and back.
    QModelIndex Indice(int32_t riga, int colonna) const { return index(riga - 1, colonna); }
    static int32_t Riga(const QModelIndex& i) { return i.row() + 1; }

    // The texts of rows da to a changed (all rows without arguments); the view's row heights
    // follow.
    void Cambiate(int32_t da = 1, int32_t a = -1);
    void ImpostaVista(QTableView* vista);

private:
    void Altezze(int32_t da, int32_t a);

    const ElencoFiltri& elenco_;
    int32_t N_;
    const NomiDeiLivelli& nomi_;
    QTableView* vista_ = nullptr;
};

// A list row's height in pixels for `numeri` numbers.
int AltezzaRigaElenco(int numeri);

} // namespace numelio
