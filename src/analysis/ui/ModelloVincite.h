#pragma once
// The win list of the draw check as a table model on the grid frame: the rows of the check of
// the current system (one per winning slip, then the totals row "Vincite", kept last by a sort)
// or those of the walk over every saved system (a row per system with a painted row below it,
// a system that could not be counted with its reason across the counts).

#include "analysis/SpoglioSistema.h"
#include "analysis/SpoglioSistemi.h"
#include "shell/ui/ModelloTabella.h"

#include <vector>

namespace numelio {

class ModelloVincite : public ModelloTabella {
    Q_OBJECT
public:
    explicit ModelloVincite(QObject* parent = nullptr);

    void MostraSpoglio(std::vector<RigaTesti> righe);
    void MostraSistemi(const std::vector<RigaSistemiTesti>& righe);
    void Svuota();
    // The natural row whose texts say a system could not be counted (its cells span the row).
    bool RigaGuasta(int riga) const;
    bool Sistemi() const { return sistemi_; }

protected:
    int Righe() const override { return static_cast<int>(righe_.size()); }
    int Colonne() const override { return 8; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;
    QColor ColoreTesto(int riga, int colonna) const override;
    Qt::Alignment Allineamento(int riga, int colonna) const override;
    bool FissaInFondo(int riga) const override;

private:
    std::vector<RigaTesti> righe_;
    std::vector<TipoRigaSistemi> tipi_; // the walk's rows only
    bool sistemi_ = false;
    bool colonne_ = false; // a saved system's row stands: the last heading is "Colonne"
};

} // namespace numelio
