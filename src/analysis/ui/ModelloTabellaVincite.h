#pragma once
// The rows of a win table (the guaranteed wins of the column viewer, the win distribution) as
// a table model on the grid frame: the texts the core wrote, centred but for the last column,
// and the separator rows painted light cyan past their first cell.

#include "analysis/TabellaVincite.h"
#include "shell/ui/ModelloTabella.h"

#include <QStringList>

namespace numelio {

class ModelloTabellaVincite : public ModelloTabella {
    Q_OBJECT
public:
    ModelloTabellaVincite(QStringList intestazioni, QObject* parent = nullptr);

    void Mostra(RigheTabella righe);
    void Aggiungi(const RigheTabella& righe);
    void Svuota() { Mostra({}); }
    const RigheTabella& TutteLeRighe() const { return righe_; }
    const RigaVincite& Riga(int r) const { return righe_[static_cast<size_t>(r)]; }

protected:
    int Righe() const override { return static_cast<int>(righe_.size()); }
    int Colonne() const override { return static_cast<int>(intestazioni_.size()); }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;
    bool Grassetto(int riga, int colonna) const override;
    Qt::Alignment Allineamento(int riga, int colonna) const override;

private:
    QStringList intestazioni_;
    RigheTabella righe_;
};

// The light cyan of the separators.
inline const QColor ColoreSeparatore(0, 255, 255);

} // namespace numelio
