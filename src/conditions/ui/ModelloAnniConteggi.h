#pragma once
// The per-year table of a count editor's current row, as a table model: one row per year of the
// draws in play (in the order the table holds them), how many draws of that year took each
// value, and the row "Media" last.

#include "archive/StatisticheUscite.h"
#include "shell/ui/ModelloTabella.h"

namespace numelio {

class ModelloAnniConteggi : public ModelloTabella {
    Q_OBJECT
public:
    ModelloAnniConteggi(int valori, QObject* parent = nullptr);

    void Imposta(TabellaAnni tabella);
    // Sorts the years by a column, the "Media" row staying last.
    void OrdinaPerColonna(int colonna, bool discendente);
    const TabellaAnni& Tabella() const { return tabella_; }

protected:
    int Righe() const override;
    int Colonne() const override { return valori_ + 1; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;

private:
    int valori_;
    TabellaAnni tabella_;
};

} // namespace numelio
