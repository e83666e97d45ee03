#pragma once
// The archive editor's statistics table as a model: one row per value of the column the player
// stands on, with "Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max" and "Ciclo". Rows sort by
// their numbers, not by their texts; the cycle is orange from 1, red from 2, bold in both.

#include "archive/StatisticaColonna.h"
#include "shell/ui/ModelloTabella.h"

#include <vector>

namespace numelio {

class ModelloStatisticaColonna : public ModelloTabella {
    Q_OBJECT
public:
    using ModelloTabella::ModelloTabella;

    // New figures, shown in value order.
    void Imposta(std::vector<RigaStatistica> righe);

protected:
    int Righe() const override { return static_cast<int>(righe_.size()); }
    int Colonne() const override { return 6; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    double Chiave(int riga, int colonna) const override;
    QColor ColoreTesto(int riga, int colonna) const override;
    bool Grassetto(int riga, int colonna) const override;

private:
    std::vector<RigaStatistica> righe_;
};

} // namespace numelio
