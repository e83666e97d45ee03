#pragma once
// The column viewer's list as a table model: column 0 the row's number, column 1 the column's
// text (RigaElenco), drawn from the list's numbers when shown. The headings carry the count:
// Str(N) over the numbers and "Numero colonne =" with Str(N) over the texts. An empty list
// shows one blank row.

#include "analysis/ElencoColonne.h"

#include <QAbstractTableModel>

namespace numelio {

class ModelloElenco : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloElenco(const ElencoColonne& elenco, QObject* parent = nullptr);

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 2; }
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo = Qt::DisplayRole) const override;

    // The list changed: rows added, removed or rewritten.
    void Ricarica();
    void RigaCambiata(int64_t riga);

private:
    const ElencoColonne& elenco_;
};

} // namespace numelio
