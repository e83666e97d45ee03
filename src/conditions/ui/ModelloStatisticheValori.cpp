/*
 * Tabulates the statistics of a value range taken from the profile, whose first value need not be
 * 0. Both vectors are indexed by value while the view counts rows, so lookups pass through
 * Valore(). The distribution and the statistics arrive separately, each setter reloading the
 * table, and cells without an entry stay empty.
 */
#include "conditions/ui/ModelloStatisticheValori.h"

namespace numelio {

// Intestazione() does not use the last entry, taking that heading from the profile instead.
const char* const ModelloStatisticheValori::Intestazioni[8] = {
    "Distr.Sistema", "Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo", "%Uscit"};

// What is needed of the profile is copied here, so the model does not refer to it afterwards. A
// range from 3 to 10 gives 10 - 3 + 1 = 8 rows.
ModelloStatisticheValori::ModelloStatisticheValori(const ProfiloValori& p, QObject* parent)
    : ModelloTabella(parent), primo_(p.primoStatistica), ultimo_(p.valoreMassimo),
      ultimaIntestazione_(QString::fromStdString(p.ultimaIntestazione)),
      spazio_(p.distribuzioneConSpazio) {}

void ModelloStatisticheValori::ImpostaDistribuzione(std::vector<int64_t> conteggi) {
    distribuzione_ = std::move(conteggi);
    Ricarica();
}

void ModelloStatisticheValori::ImpostaStatistiche(std::vector<TestiStatistica> testi) {
    statistiche_ = std::move(testi);
    Ricarica();
}

const TestiStatistica* ModelloStatisticheValori::Statistica(int riga) const {
    // With a first value of 3, row 0 reads entry 3; entries 0 to 2 must still be in the vector or
    // the figures would shift to the wrong values.
    const size_t v = static_cast<size_t>(Valore(riga));
    return v < statistiche_.size() ? &statistiche_[v] : nullptr;
}

QString ModelloStatisticheValori::Testo(int riga, int colonna) const {
    const size_t v = static_cast<size_t>(Valore(riga));
    if (colonna == 0) {
        // Tested apart from the statistics, since the two vectors may have different lengths.
        if (v >= distribuzione_.size()) return {};
        const int64_t n = distribuzione_[v];
        return spazio_ ? QString::fromStdString(TestoConteggio(n)) : QString::number(n);
    }
    if (colonna == 1) return QString::number(Valore(riga));
    const TestiStatistica* t = Statistica(riga);
    if (!t) return {};
    const std::string* testi[6] = {&t->usciti,         &t->frequenza, &t->ritardo,
                                   &t->ritardoMassimo, &t->ciclo,     &t->percentuale};
    // Columns 0 and 1 have returned above, so columns 2 to 7 map to entries 0 to 5.
    return QString::fromStdString(*testi[colonna - 2]);
}

QString ModelloStatisticheValori::Intestazione(int colonna) const {
    return colonna == 7 ? ultimaIntestazione_ : QString::fromUtf8(Intestazioni[colonna]);
}

QColor ModelloStatisticheValori::ColoreTesto(int riga, int colonna) const {
    const TestiStatistica* t = colonna == 6 ? Statistica(riga) : nullptr;
    // A missing entry and a normal cycle both leave the view's own colour; of the other states,
    // red is tested and the rest read as orange.
    if (!t || t->colore == ColoreCiclo::Normale) return {};
    return t->colore == ColoreCiclo::Rosso ? QColor(255, 0, 0) : QColor(255, 128, 0);
}

QColor ModelloStatisticheValori::ColoreSfondo(int, int colonna) const {
    return colonna == 0 ? QColor(255, 224, 192) : QColor();
}

bool ModelloStatisticheValori::Grassetto(int riga, int colonna) const {
    const TestiStatistica* t = colonna == 6 ? Statistica(riga) : nullptr;
    return t && t->colore != ColoreCiclo::Normale;
}

} // namespace numelio
