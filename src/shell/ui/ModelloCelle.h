#pragma once
// A table model whose cells a window describes with functions: its size, the text, colours and
// alignment of a cell and the texts and colours of the headings. The editing grids of the
// condition windows use it over their core models, which hold the data; the model stores
// nothing and is told when to repaint.

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <optional>

namespace numelio {

class ModelloCelle : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloCelle(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    std::function<int()> righe;
    std::function<int()> colonne;
    std::function<QString(int riga, int colonna)> testo;
    std::function<std::optional<QColor>(int riga, int colonna)> sfondo;
    std::function<std::optional<QColor>(int riga, int colonna)> colore;
    std::function<Qt::Alignment(int riga, int colonna)> allineamento;
    std::function<QString(Qt::Orientation o, int sezione)> intestazione;
    std::function<std::optional<QColor>(Qt::Orientation o, int sezione)> sfondoIntestazione;

    int rowCount(const QModelIndex& genitore = {}) const override {
        return genitore.isValid() || !righe ? 0 : righe();
    }
    int columnCount(const QModelIndex& genitore = {}) const override {
        return genitore.isValid() || !colonne ? 0 : colonne();
    }
    QVariant data(const QModelIndex& i, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo = Qt::DisplayRole) const override;

    // Every cell again, the size too.
    void Ricarica();
    // The same cells with new contents.
    void Ridipingi();
};

} // namespace numelio
