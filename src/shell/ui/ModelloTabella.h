#pragma once
// The base of the program's table models. A derived model says how many rows and columns it
// has and computes a cell when the view asks for it (its text, the number it sorts by, its
// colours); nothing is stored per cell, so a grid of thousands of rows costs only what is on
// screen. Rows are numbered in the derived model's own order (its natural order); the base
// keeps the order in which they are shown, so a sort moves no data and a refresh puts the rows
// back in their natural order. A row may be kept below every sorted row (a "Media" row stays
// last whatever the sort).

#include "common/TabellaTesti.h"

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

namespace numelio {

class ModelloTabella : public QAbstractTableModel {
    Q_OBJECT
public:
    // The role under which data() gives the number a cell sorts by.
    static constexpr int RuoloChiave = Qt::UserRole + 1;

    explicit ModelloTabella(QObject* parent = nullptr);

    int rowCount(const QModelIndex& genitore = {}) const final;
    int columnCount(const QModelIndex& genitore = {}) const final;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo = Qt::DisplayRole) const override;

    // The natural row shown at a place of the view.
    int RigaDati(int rigaMostrata) const;
    // Sorts the shown rows by a column's numbers, keeping equal rows in the order shown before;
    // the rows kept last stay below, in their natural order.
    void Ordina(int colonna, bool discendente);
    void OrdineNaturale();

    // The headings and the cell texts in the order shown, as the exports read them.
    TabellaTesti Testi() const;

    // The text of a cell as shown (row of the view).
    QString TestoMostrato(int rigaMostrata, int colonna) const;

protected:
    virtual int Righe() const = 0;
    virtual int Colonne() const = 0;
    virtual QString Testo(int riga, int colonna) const = 0;
    virtual QString Intestazione(int colonna) const;
    // The number a cell sorts by: by default its text read as a number ("2,00" is 2, a text
    // that is no number 0).
    virtual double Chiave(int riga, int colonna) const;
    virtual QColor ColoreTesto(int riga, int colonna) const;
    virtual QColor ColoreSfondo(int riga, int colonna) const;
    virtual bool Grassetto(int riga, int colonna) const;
    virtual Qt::Alignment Allineamento(int riga, int colonna) const;
    virtual bool FissaInFondo(int riga) const;

    // The derived model's data changed: the number of rows, their contents or both. The rows
    // are shown again in their natural order.
    void Ricarica();
    // The same rows with new texts (a cell's state, a refreshed column): the order shown stays.
    void CelleCambiate();

private:
    std::vector<int> ordine_; // shown row -> natural row; empty while in natural order
};

// A text read as a number, as the grids' numeric sort reads it: blanks around it ignored, a
// comma or a point as the decimal separator; 0 when it is no number.
double NumeroDelTesto(const QString& testo);

} // namespace numelio
