#pragma once
// The value grid of a value-set editor as a table model: a header row of "v", a header column
// of "--->" and one cell per value of the selected sub-condition, coloured by its state (grey
// unreachable, white reachable, light cyan allowed, light red recovery).

#include "shell/ui/ModelloTabella.h"

namespace numelio {

class EditoreValori;

class ModelloGrigliaValori : public ModelloTabella {
    Q_OBJECT
public:
    explicit ModelloGrigliaValori(EditoreValori& editore, QObject* parent = nullptr);

    // Everything may have changed (a selection, a bulk button, a header click).
    void Ridisegna() { CelleCambiate(); }

    static QColor ColoreGrigio();

protected:
    int Righe() const override;
    int Colonne() const override;
    QString Testo(int riga, int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;

private:
    EditoreValori& editore_;
};

} // namespace numelio
