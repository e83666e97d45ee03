#pragma once
// The value grid of a count editor as a table model: one row per sub-condition (or only the
// current one, in a window that shows one at a time), its name first where the window names its
// rows, one cell per count coloured by its state (the grid's own colour not allowed, light cyan
// allowed, light red a recovery), a dead cell with its own text, and the activation column
// ("Attiva" on grey, "Disattiva") where the window has one.

#include "shell/ui/ModelloTabella.h"

namespace numelio {

class EditoreConteggi;

class ModelloGrigliaConteggi : public ModelloTabella {
    Q_OBJECT
public:
    ModelloGrigliaConteggi(const EditoreConteggi& editore, QObject* parent = nullptr);

    void Ridisegna() { CelleCambiate(); }
    // The row of the editor a row of the view shows, and the count (or -1 for the name column,
    // celle for the activation column) a column shows.
    int RigaEditore(int riga) const;
    int Valore(int colonna) const;
    int Colonna(int valore) const;

    static QColor Stato(int stato);
    static QColor Striscia(int riga);

protected:
    int Righe() const override;
    int Colonne() const override;
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;

private:
    const EditoreConteggi& e_;
};

} // namespace numelio
