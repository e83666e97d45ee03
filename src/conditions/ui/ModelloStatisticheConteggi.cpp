/*
 * Shows two independently computed results side by side, both indexed by value from 0, which is
 * also the row. ImpostaDistribuzione() fills column 0 and ImpostaStatistiche() turns the measures
 * into texts for columns 2 onward. Either may come first or be missing: a row beyond the end of
 * its vector reads as empty.
 */
#include "conditions/ui/ModelloStatisticheConteggi.h"

namespace numelio {

ModelloStatisticheConteggi::ModelloStatisticheConteggi(int valori, Testi testi, QObject* parent)
    : ModelloTabella(parent), valori_(valori), testi_(testi) {}

void ModelloStatisticheConteggi::ImpostaDistribuzione(std::vector<int64_t> conteggi) {
    distribuzione_ = std::move(conteggi);
    // The number of rows is fixed by valori_, so new figures change cells and not the table's
    // shape.
    CelleCambiate();
}

void ModelloStatisticheConteggi::ImpostaStatistiche(const std::vector<MisureUscite>& valori) {
    statistiche_.clear();
    for (const MisureUscite& m : valori)
        statistiche_.push_back(TestiDelConteggio(m));
    CelleCambiate();
}

// Returns nullptr past the computed values; a negative row becomes a huge size_t and fails the
// same test. The pointer lasts until the next ImpostaStatistiche().
const TestiConteggio* ModelloStatisticheConteggi::Statistica(int riga) const {
    const auto v = static_cast<size_t>(riga);
    return v < statistiche_.size() ? &statistiche_[v] : nullptr;
}

QString ModelloStatisticheConteggi::Testo(int riga, int colonna) const {
    const auto v = static_cast<size_t>(riga);
    if (colonna == 0) {
        if (v >= distribuzione_.size()) return {};
        const QString n = QString::number(distribuzione_[v]);
        // With the flag set, 12 reads " 12", the space standing where a minus sign would be; a
        // negative number gets no space.
        return testi_.distribuzioneConSegno && distribuzione_[v] >= 0 ? " " + n : n;
    }
    if (colonna == 1) return QString::number(riga);
    const TestiConteggio* t = Statistica(riga);
    if (!t) return {};
    // Entry 0 belongs to column 2, so column 7 reads entry 5, the percentage, a column present
    // when testi_.percentuale is set.
    const std::string* testi[6] = {testi_.uscitiConSegno ? &t->uscitiConSegno : &t->usciti,
                                   &t->frequenza,
                                   &t->ritardo,
                                   &t->ritardoMassimo,
                                   &t->ciclo,
                                   &t->percentuale};
    return QString::fromStdString(*testi[colonna - 2]);
}

QString ModelloStatisticheConteggi::Intestazione(int colonna) const {
    static const char* const intestazioni[8] = {"Distr.Sistema", "Val.",    "Usciti", "Frequenza",
                                                "Ritardo",       "Rit.Max", "Ciclo",  "%"};
    return QString::fromLatin1(intestazioni[colonna]);
}

QColor ModelloStatisticheConteggi::ColoreTesto(int riga, int colonna) const {
    // Other columns get no entry and so fall into the no-colour case below, as does a cycle not
    // yet computed.
    const TestiConteggio* t = colonna == 6 ? Statistica(riga) : nullptr;
    if (!t || t->colore == ColoreCiclo::Normale) return {};
    return t->colore == ColoreCiclo::Rosso ? QColor(255, 0, 0) : QColor(255, 128, 0);
}

QColor ModelloStatisticheConteggi::ColoreSfondo(int, int colonna) const {
    return colonna == 0 ? QColor(255, 224, 192) : QColor();
}

bool ModelloStatisticheConteggi::Grassetto(int riga, int colonna) const {
    const TestiConteggio* t = colonna == 6 ? Statistica(riga) : nullptr;
    return t && t->colore != ColoreCiclo::Normale;
}

} // namespace numelio
