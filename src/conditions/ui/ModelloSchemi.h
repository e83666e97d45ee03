#pragma once
// The parity patterns of the window "Pari e dispari:" as a table model: one row per pattern, a
// narrow coloured strip, then its six positions reading "P", "D" or nothing for "-".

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
