#pragma once
// The patterns of a count window as a table model: one row per pattern, a narrow coloured
// strip, then its six cells: the odd/even positions of "Pari e dispari:" read "P", "D" or
// nothing for "-"; the even/odd sequences of "Sequele pari dispari" read "D", "P", "PD" or
// nothing for a blank.

#include "shell/ui/ModelloTabella.h"

namespace numelio {

class EditoreConteggi;

class ModelloSchemi : public ModelloTabella {
    Q_OBJECT
public:
    ModelloSchemi(const EditoreConteggi& editore, QObject* parent = nullptr);
    void Ridisegna() { CelleCambiate(); }

protected:
    int Righe() const override;
    int Colonne() const override { return 7; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;

private:
    const EditoreConteggi& e_;
};

} // namespace numelio
