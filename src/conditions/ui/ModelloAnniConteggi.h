#pragma once
// The per-year table of a measure over the draws in play (a count editor's current row, the
// filter column being edited), as a table model: one row per year of the draws in play (in the
// order the table holds them), how many draws of that year took each value, and the row "Media"
// last, which stays last also when the grid's frame sorts the rows.

#include "archive/StatisticheUscite.h"
#include "shell/ui/ModelloTabella.h"

namespace numelio {

class ModelloAnniConteggi : public ModelloTabella {
    Q_OBJECT
public:
    ModelloAnniConteggi(int valori, QObject* parent = nullptr, QString intestazioneAnno = {});

    void Imposta(TabellaAnni tabella);
    // Sorts the years by a column, the "Media" row staying last.
    void OrdinaPerColonna(int colonna, bool discendente);
    const TabellaAnni& Tabella() const { return tabella_; }

protected:
    int Righe() const override;
    int Colonne() const override { return valori_ + 1; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    bool FissaInFondo(int riga) const override;

private:
    int valori_;
    QString intestazioneAnno_;
    TabellaAnni tabella_;
};

} // namespace numelio
