#pragma once
// The condition report of the drawn column as a table model on the grid frame: a row per
// report row, the caption, the value (its cell light red when not allowed, black for a level
// within its limits) and "1" for a row that failed. The code a click opens stays with the row.

#include "analysis/RigheRapporto.h"
#include "shell/ui/ModelloTabella.h"

#include <vector>

namespace numelio {

class ModelloRapporto : public ModelloTabella {
    Q_OBJECT
public:
    explicit ModelloRapporto(QObject* parent = nullptr);

    void Mostra(std::vector<RigaRapporto> righe);
    const std::vector<RigaRapporto>& RigheMostrate() const { return righe_; }
    // CodiceRiga of a row as shown; 0 for a row that cannot be read.
    int32_t CodiceRiga(int riga) const;

protected:
    int Righe() const override { return static_cast<int>(righe_.size()); }
    int Colonne() const override { return 3; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;
    QColor ColoreTesto(int riga, int colonna) const override;
    Qt::Alignment Allineamento(int riga, int colonna) const override;

private:
    std::vector<RigaRapporto> righe_;
};

} // namespace numelio
