#pragma once
// The statistics table of the various delays as a model: one row per draw of the last draws in
// play, oldest first, numbered from 1 in "Val", with the six sums of its winning column; the
// winning column on a light orange ground, the cycle orange from 1 and red from 2, in bold.

#include "conditions/delays/ProfiloRitardiVari.h"
#include "shell/ui/ModelloTabella.h"

#include <vector>

namespace numelio {

class ModelloRitardiVari : public ModelloTabella {
    Q_OBJECT
public:
    using ModelloTabella::ModelloTabella;
    void Imposta(std::vector<RigaRitardiVari> righe);

protected:
    int Righe() const override { return static_cast<int>(righe_.size()); }
    int Colonne() const override { return 8; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreTesto(int riga, int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;
    bool Grassetto(int riga, int colonna) const override;

private:
    std::vector<RigaRitardiVari> righe_;
};

} // namespace numelio
