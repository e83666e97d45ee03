/*
 * Holds the rows handed to Imposta() and works out their texts and colours as cells are asked for.
 */
#include "conditions/ui/ModelloRitardiVari.h"

namespace numelio {

void ModelloRitardiVari::Imposta(std::vector<RigaRitardiVari> righe) {
    righe_ = std::move(righe);
    Ricarica();
}

QString ModelloRitardiVari::Testo(int r, int c) const {
    // The texts of the whole row are built and one is taken; r + 1 is the number shown, so row 0
    // is numbered 1.
    return QString::fromStdString(
        TestiRitardiVari(r + 1, righe_[static_cast<size_t>(r)])[static_cast<size_t>(c)]);
}

QString ModelloRitardiVari::Intestazione(int c) const {
    return QString::fromUtf8(IntestazioniRitardiVari[c]);
}

QColor ModelloRitardiVari::ColoreTesto(int r, int c) const {
    // The cycle column alone has a text colour, and Grassetto() applies the same rule, so colour
    // and bold go together.
    if (c != 6) return {};
    switch (ColoreRitardiVari(righe_[static_cast<size_t>(r)])) {
    case ColoreCiclo::Rosso:
        return QColor(255, 0, 0);
    case ColoreCiclo::Arancio:
        return QColor(255, 128, 0);
    default:
        return {};
    }
}

QColor ModelloRitardiVari::ColoreSfondo(int, int c) const {
    return c == 1 ? QColor(255, 224, 192) : QColor();
}

bool ModelloRitardiVari::Grassetto(int r, int c) const {
    return c == 6 && ColoreRitardiVari(righe_[static_cast<size_t>(r)]) != ColoreCiclo::Normale;
}

} // namespace numelio
