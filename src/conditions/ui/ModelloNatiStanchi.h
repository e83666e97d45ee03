#pragma once
// The grid of "Nati stanchi:" as a table model: one row per listed value in the ranking order
// (conditions/StatisticheNatiStanchi.h), the cycle's cell orange or red and bold as its text
// says; with nothing listed one empty row, and the headings too are empty after a refresh that
// ended without a list.

#include "conditions/StatisticheNatiStanchi.h"
#include "shell/ui/ModelloTabella.h"

#include <vector>

namespace numelio {

class ModelloNatiStanchi : public ModelloTabella {
    Q_OBJECT
public:
    explicit ModelloNatiStanchi(QObject* parent = nullptr);

    // A new list, in ranking order, under the headings.
    void Imposta(std::vector<ValoreNatiStanchi> elenco);
    // No list and no headings.
    void Svuota();

    // The listed value of a row of the model's own order; nullptr for the empty row.
    const ValoreNatiStanchi* Valore(int riga) const;
    int Elencati() const { return static_cast<int>(elenco_.size()); }

protected:
    int Righe() const override;
    int Colonne() const override;
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreTesto(int riga, int colonna) const override;
    bool Grassetto(int riga, int colonna) const override;
    Qt::Alignment Allineamento(int riga, int colonna) const override;

private:
    std::vector<ValoreNatiStanchi> elenco_;
    std::vector<RigaNatiStanchi> testi_;
    bool intestazioni_ = true;
};

} // namespace numelio
