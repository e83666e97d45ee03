/*
 * Shows the selected values of a value-set editor as a grid with one extra row and one extra
 * column for the headers. Cell texts and colours are asked of the editor at each call, so
 * Ridisegna() is enough after a change there.
 */
#include "conditions/ui/ModelloGrigliaValori.h"

#include "conditions/EditoreValori.h"

namespace numelio {

ModelloGrigliaValori::ModelloGrigliaValori(EditoreValori& e, QObject* parent)
    : ModelloTabella(parent), editore_(e) {}

// The extra row is header row 0, so the editor's cells are addressed from 1 in both directions.
int ModelloGrigliaValori::Righe() const {
    return editore_.Profilo().righe + 1;
}
int ModelloGrigliaValori::Colonne() const {
    return editore_.Profilo().colonne + 1;
}

QColor ModelloGrigliaValori::ColoreGrigio() {
    return QColor(224, 224, 224);
}

QString ModelloGrigliaValori::Testo(int r, int c) const {
    if (r == 0 && c > 0) return QStringLiteral("v");
    if (c == 0 && r > 0) return QStringLiteral("--->");
    if (r == 0 || c == 0) return {};
    return QString::number(editore_.ValoreCella(r, c));
}

QColor ModelloGrigliaValori::ColoreSfondo(int r, int c) const {
    // With 3 profile rows, column 0 takes n from 0 to 3 and row 0 goes on with 4 at column 1, so
    // the two colours keep alternating across the turn.
    if (r == 0 || c == 0) {
        // Column 0 top to bottom, then row 0 left to right, alternating.
        const int n = c == 0 ? r : editore_.Profilo().righe + c;
        return n % 2 == 0 ? QColor(255, 192, 192) : QColor(255, 224, 192);
    }
    switch (editore_.Colore(editore_.ValoreCella(r, c))) {
    case ColoreValore::Grigio:
        return ColoreGrigio();
    case ColoreValore::Bianco:
        return QColor(Qt::white);
    case ColoreValore::Ammesso:
        return QColor(0, 255, 255);
    case ColoreValore::Recupero:
        return QColor(255, 0, 0);
    case ColoreValore::Morta:
        return QColor(160, 160, 160);
    }
    // Reached just for a state outside the cases above; an invalid colour means no background of
    // its own.
    return {};
}

} // namespace numelio
