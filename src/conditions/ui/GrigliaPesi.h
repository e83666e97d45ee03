#pragma once
// The 10 x 10 grid of the weights of one table ("Picchetto90"), shared by the weight-tables
// window and the weighted-sum window: number n's label in column 2 (n - 1) / 10 and its weight,
// in red, in the next column, both in row (n - 1) % 10; the cells beyond NumeroMassimo stay
// blank. The window gives the weight texts and, when it edits them, the cell it edits.

#include <QTableView>
#include <functional>

namespace numelio {

class ModelloCelle;

class GrigliaPesi : public QTableView {
    Q_OBJECT
public:
    // `peso`: the text of number n's weight cell; the label and weight columns' widths.
    GrigliaPesi(int NumeroMassimo, std::function<QString(int numero)> peso, int larghezzaEtichetta,
                int larghezzaPeso, QWidget* parent = nullptr);

    ModelloCelle* Modello() const { return modello_; }
    // The number of a weight cell, 0 for any other cell.
    int NumeroDellaCella(const QModelIndex& cella) const;
    QModelIndex CellaDelNumero(int numero) const;
    // The current weight cell is painted light cyan (the weight-tables window).
    void EvidenziaCorrente(bool si) { evidenzia_ = si; }
    void Ridipingi();
    QSize sizeHint() const override;

private:
    int NumeroMassimo_;
    ModelloCelle* modello_;
    bool evidenzia_ = false;
    int larghezza_ = 0, altezza_ = 0;
};

} // namespace numelio
