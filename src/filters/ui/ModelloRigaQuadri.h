#pragma once
// A grid of one row of cells, as the board window shows its list of boards ("A" to "T", each
// coloured by its state) and its accepted OR counts ("0" to "20", light cyan when accepted):
// the texts and the colours come from the window, and the view asks for them when it paints.

#include <QAbstractTableModel>
#include <QColor>
#include <functional>

class QTableView;

namespace numelio {

class ModelloRigaQuadri : public QAbstractTableModel {
    Q_OBJECT
public:
    using Testo = std::function<QString(int colonna)>;
    using Colore = std::function<QColor(int colonna)>; // invalid: the grid's own background
    ModelloRigaQuadri(int colonne, Testo testo, Colore colore, QObject* parent = nullptr);

    int rowCount(const QModelIndex& = {}) const override { return 1; }
    int columnCount(const QModelIndex& = {}) const override { return colonne_; }
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    void Ridipingi();

private:
    int colonne_;
    Testo testo_;
    Colore colore_;
};

// A view for such a grid: no headings, equal columns filling its width, no editing.
QTableView* VistaRigaQuadri(ModelloRigaQuadri* modello, const char* nome, QWidget* parent);

} // namespace numelio
