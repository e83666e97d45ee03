/*
 * Keeps a ranked list together with its display texts, computed once when the list arrives.
 * Imposta() and Svuota() replace both vectors and the heading flag before reloading, so that the
 * same row index is valid in elenco_ and testi_. An empty list still gives one blank row, which
 * the cell methods recognise by comparing the row with Elencati().
 */
#include "conditions/ui/ModelloNatiStanchi.h"

#include <algorithm>

namespace numelio {

ModelloNatiStanchi::ModelloNatiStanchi(QObject* parent) : ModelloTabella(parent) {}

void ModelloNatiStanchi::Imposta(std::vector<ValoreNatiStanchi> elenco) {
    elenco_ = std::move(elenco);
    testi_.clear();
    for (const ValoreNatiStanchi& v : elenco_)
        testi_.push_back(TestiNatiStanchi(v));
    // Set even for an empty list: the headings then stand over one blank row, while Svuota()
    // blanks them too.
    intestazioni_ = true;
    Ricarica();
}

void ModelloNatiStanchi::Svuota() {
    elenco_.clear();
    testi_.clear();
    intestazioni_ = false;
    Ricarica();
}

// The pointer leads into elenco_, so it must not be kept across the next Imposta() or Svuota().
const ValoreNatiStanchi* ModelloNatiStanchi::Valore(int riga) const {
    return riga >= 0 && riga < Elencati() ? &elenco_[static_cast<size_t>(riga)] : nullptr;
}

int ModelloNatiStanchi::Righe() const {
    // The minimum of 1 makes row 0 exist with nothing listed; reading testi_ for it without a
    // check would go out of bounds.
    return std::max(1, Elencati());
}

int ModelloNatiStanchi::Colonne() const {
    return ColonneNatiStanchi;
}

QString ModelloNatiStanchi::Testo(int riga, int colonna) const {
    if (riga >= Elencati()) return {};
    return QString::fromStdString(
        testi_[static_cast<size_t>(riga)].celle[static_cast<size_t>(colonna)]);
}

QString ModelloNatiStanchi::Intestazione(int colonna) const {
    return intestazioni_ ? QString::fromUtf8(IntestazioniNatiStanchi[static_cast<size_t>(colonna)])
                         : QString();
}

QColor ModelloNatiStanchi::ColoreTesto(int riga, int colonna) const {
    // Column 8 is the cycle; the row check covers the blank row, which has no entry in testi_.
    if (colonna != 8 || riga >= Elencati()) return {};
    switch (testi_[static_cast<size_t>(riga)].colore) {
    case ColoreCiclo::Arancio:
        return {255, 128, 0};
    case ColoreCiclo::Rosso:
        return {255, 0, 0};
    default:
        return {};
    }
}

bool ModelloNatiStanchi::Grassetto(int riga, int colonna) const {
    return colonna == 8 && riga < Elencati() &&
           testi_[static_cast<size_t>(riga)].colore != ColoreCiclo::Normale;
}

Qt::Alignment ModelloNatiStanchi::Allineamento(int, int colonna) const {
    if (colonna == 1) return Qt::AlignLeft | Qt::AlignVCenter;
    if (colonna == 9) return Qt::AlignHCenter | Qt::AlignTop;
    return Qt::AlignCenter;
}

} // namespace numelio
