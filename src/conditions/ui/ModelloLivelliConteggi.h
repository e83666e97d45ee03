#pragma once
// The recovery levels of a count editor as a table model, laid out as its value grid: one cell
// per count of each row shown (or one per row where the window has a level per row), reading
// the level's name from the 41 items of the level combos; under a value grid that names its
// rows, the first column names them too.

#include "shell/ui/ModelloTabella.h"

namespace numelio {

class EditoreConteggi;

class ModelloLivelliConteggi : public ModelloTabella {
    Q_OBJECT
public:
    ModelloLivelliConteggi(const EditoreConteggi& editore, QObject* parent = nullptr);

    void Ridisegna() { CelleCambiate(); }
    int RigaEditore(int riga) const;
    // The count a column stands for: -1 for the names, 0 for a level per row.
    int Valore(int colonna) const;
    int Colonna(int valore) const;

protected:
    int Righe() const override;
    int Colonne() const override;
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;

private:
    bool ConNomi() const;
    const EditoreConteggi& e_;
};

} // namespace numelio
