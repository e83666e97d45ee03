/*
 * Presents the statistics of one column as a table of six columns, one row per value. Imposta()
 * takes over the finished rows and reloads; nothing is calculated here. Testo() and Chiave() give
 * the same cell as text and as number, so their column orders must agree with each other and with
 * the headings.
 */
#include "archive/ui/ModelloStatisticaColonna.h"

#include "common/FormatoNumeri.h"

namespace numelio {

void ModelloStatisticaColonna::Imposta(std::vector<RigaStatistica> righe) {
    righe_ = std::move(righe);
    Ricarica();
}

QString ModelloStatisticaColonna::Intestazione(int colonna) const {
    static const char* const Testi[6] = {"Val.",    "Usciti",  "Frequenza",
                                         "Ritardo", "Rit.Max", "Ciclo"};
    // The column must be 0 to 5; the array is read without a check.
    return QString::fromUtf8(Testi[colonna]);
}

QString ModelloStatisticaColonna::Testo(int riga, int colonna) const {
    const RigaStatistica& s = righe_[static_cast<size_t>(riga)];
    switch (colonna) {
    case 0:
        return QString::fromStdString(Str(s.valore));
    case 1:
        return QString::fromStdString(Str(s.usciti));
    case 2:
        return QString::fromStdString(s.testoFrequenza);
    case 3:
        return QString::fromStdString(Str(s.ritardo));
    case 4:
        return QString::fromStdString(Str(s.ritardoMassimo));
    default:
        return QString::fromStdString(s.testoCiclo);
    }
}

// As numbers 9 comes before 10, while as text "10" would come first.
double ModelloStatisticaColonna::Chiave(int riga, int colonna) const {
    const RigaStatistica& s = righe_[static_cast<size_t>(riga)];
    const double valori[6] = {double(s.valore),  double(s.usciti),         s.frequenza,
                              double(s.ritardo), double(s.ritardoMassimo), s.ciclo};
    return valori[colonna];
}

QColor ModelloStatisticaColonna::ColoreTesto(int riga, int colonna) const {
    if (colonna != 5) return {};
    const int c = righe_[static_cast<size_t>(riga)].coloreCiclo;
    // 0 gives an invalid QColor, meaning no colour of its own; 1 gives orange and other values
    // red.
    return c == 0 ? QColor() : c == 1 ? QColor(255, 128, 0) : QColor(255, 0, 0);
}

bool ModelloStatisticaColonna::Grassetto(int riga, int colonna) const {
    // Bold goes with the coloured cycles, those with coloreCiclo above 0.
    return colonna == 5 && righe_[static_cast<size_t>(riga)].coloreCiclo > 0;
}

} // namespace numelio
