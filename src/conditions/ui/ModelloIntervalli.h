#pragma once
// The range grid of a range editor as a model: row 0 the headings ("Min." and "Max." over each
// range, the allowed ranges on light cyan, the recovery range on red), then one row per row of
// the condition with its caption, the bounds of its three allowed ranges, "Rec." and the bounds
// of its recovery range; column 10 holds the row's level combo. A bound cell is edited in
// place: each text the cell editor holds is committed at once, and the cell then shows the
// text as cleaned until the grid is filled again from the tables.

#include "conditions/delays/EditoreIntervalli.h"

#include <QAbstractTableModel>
#include <map>

namespace numelio {

class ModelloIntervalli : public QAbstractTableModel {
    Q_OBJECT
public:
    ModelloIntervalli(EditoreIntervalli& editore, QObject* parent = nullptr);

    static constexpr int ColonnaLivello = 10;
    // The table column (1 to 8) of a grid column, 0 for the columns that are not bounds.
    static int ColonnaTabella(int colonnaGriglia);
    static bool Modificabile(const QModelIndex& indice);

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valore,
                 int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // Every cell from the tables again (opening, clearing).
    void Ricarica();

private:
    EditoreIntervalli& editore_;
    std::map<std::pair<int, int>, QString> digitati_; // (grid row, column) -> the text shown
};

} // namespace numelio
