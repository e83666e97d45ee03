/*
 * Reads the patterns of a count editor cell by cell, storing none of them, and marks the editor's
 * current row.
 */
#include "conditions/ui/ModelloSchemi.h"

#include "conditions/EditoreConteggi.h"
#include "conditions/ui/ModelloGrigliaConteggi.h"

namespace numelio {

ModelloSchemi::ModelloSchemi(const EditoreConteggi& e, QObject* parent)
    : ModelloTabella(parent), e_(e) {}

int ModelloSchemi::Righe() const {
    return e_.Righe();
}

QString ModelloSchemi::Testo(int riga, int colonna) const {
    // Column 0 is the strip, so positions are asked for from column 1 on.
    if (colonna == 0) return {};
    const uint8_t p = e_.Posizione(riga, colonna);
    // The value 2 reads "PD" just for sequences; in the other windows it falls through to an empty
    // text.
    if (p == 2 && e_.Profilo().schemi == SchemiConteggi::Sequele) return "PD";
    return p == 0 ? "D" : p == 1 ? "P" : QString();
}

QString ModelloSchemi::Intestazione(int colonna) const {
    return colonna == 0 ? QString() : QString::number(colonna);
}

QColor ModelloSchemi::ColoreSfondo(int riga, int colonna) const {
    if (colonna == 0) return ModelloGrigliaConteggi::Striscia(riga + 1);
    // The highlight depends on the editor's current row, so a change of selection calls for
    // Ridisegna().
    return riga == e_.Corrente() ? QColor(255, 255, 224) : QColor();
}

} // namespace numelio
