#pragma once
// The value grid of a value-set editor as a table model: a header row of "v", a header column
// of "--->" and one cell per value of the selected sub-condition, coloured by its state (grey
// unreachable, white reachable, light cyan allowed, light red recovery).

#include <QAbstractTableModel>

namespace numelio {

class EditoreValori;

class ModelloGrigliaValori : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloGrigliaValori(EditoreValori& editore, QObject* parent = nullptr);

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;

    // Everything may have changed (a selection, a bulk button, a header click).
    void Ridisegna();

    static QColor ColoreGrigio();

private:
    EditoreValori& editore_;
};

} // namespace numelio
