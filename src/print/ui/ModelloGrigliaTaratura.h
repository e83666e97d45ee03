#pragma once
// The 22 x 22 grid of the calibration editor as a table model over the editor's shape: each
// cell shows the number the writing order gives it, on black when it takes a number and on
// light grey when it is left out.

#include "print/ModelloTaratura.h"

#include <QAbstractTableModel>

namespace numelio {

class ModelloGrigliaTaratura : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloGrigliaTaratura(ModelloTaratura& forma, QObject* parent = nullptr);

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    // The shape changed: every cell is shown again.
    void Aggiorna();

private:
    ModelloTaratura& forma_;
};

} // namespace numelio
