/*
 * Serves three kinds of statistics grid from one model, the kind being fixed at construction.
 * Imposta and ImpostaDistribuzione turn computed figures into finished texts, kept in two separate
 * vectors, and the cell methods only look those texts up when a view asks for them. The number of
 * rows does not depend on the figures: a row that has none yet keeps its label in column 0 and
 * leaves its other cells blank.
 */
#include "filters/ui/ModelloStatisticheFiltro.h"

#include "filters/StatisticheFiltro.h"

namespace numelio {

ModelloStatisticheFiltro::ModelloStatisticheFiltro(TabellaFiltro tabella, int righe,
                                                   QObject* parent)
    : ModelloTabella(parent), tabella_(tabella), righe_(righe) {
    Ricarica();
}

// Row 0 shows misure[primo], so a list whose entry 0 is not wanted is passed with primo 1: row 0,
// labelled "1", then shows misure[1]. If primo reaches the size, the grid is left without figures.
void ModelloStatisticheFiltro::Imposta(const std::vector<MisureUscite>& misure, size_t primo) {
    testi_.clear();
    for (size_t i = primo; i < misure.size(); ++i)
        testi_.push_back(TestiDelConteggio(misure[i]));
    Ricarica();
}

void ModelloStatisticheFiltro::ImpostaDistribuzione(
    const std::optional<std::array<int64_t, 7>>& conteggi) {
    // All seven texts are reset first, so the four lines of the notice leave rows 4 to 6 blank
    // instead of showing older counts.
    distribuzione_.assign(7, QString());
    if (conteggi) {
        for (size_t v = 0; v < 7; ++v)
            distribuzione_[v] = QString::number((*conteggi)[v]);
    } else {
        const QString troppe[4] = {"Troppe", "Colonne",
                                   "Max:", QString::number(MassimoColonneDistribuzione)};
        for (size_t v = 0; v < 4; ++v)
            distribuzione_[v] = troppe[v];
    }
    CelleCambiate();
}

void ModelloStatisticheFiltro::Svuota() {
    testi_.clear();
    distribuzione_.clear();
    Ricarica();
}

const TestiConteggio* ModelloStatisticheFiltro::Statistica(int riga) const {
    // A negative row turns into a huge size_t, so the one bound test below rejects it too.
    const auto r = static_cast<size_t>(riga);
    return r < testi_.size() ? &testi_[r] : nullptr;
}

QString ModelloStatisticheFiltro::Testo(int riga, int colonna) const {
    if (colonna == 0) {
        switch (tabella_) {
        case TabellaFiltro::Valori:
            return QString::number(riga) + " =";
        case TabellaFiltro::Numeri:
            return QString::number(riga + 1);
        case TabellaFiltro::Sistema:
            return " " + QString::number(riga) + " =";
        }
    }
    if (tabella_ == TabellaFiltro::Sistema) {
        const auto r = static_cast<size_t>(riga);
        return r < distribuzione_.size() ? distribuzione_[r] : QString();
    }
    const TestiConteggio* t = Statistica(riga);
    if (!t) return {};
    // Column 0 has already returned its label, so columns 1 to 5 pick entries 0 to 4.
    const std::string* testi[5] = {&t->usciti, &t->frequenza, &t->ritardo, &t->ritardoMassimo,
                                   &t->ciclo};
    return QString::fromStdString(*testi[colonna - 1]).trimmed();
}

QString ModelloStatisticheFiltro::Intestazione(int colonna) const {
    if (tabella_ == TabellaFiltro::Sistema) return colonna == 0 ? "Val." : "Distribuz.";
    static const char* const titoli[6] = {"", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    if (colonna == 0) return tabella_ == TabellaFiltro::Valori ? "Valore" : "Val";
    return QString::fromLatin1(titoli[colonna]);
}

QColor ModelloStatisticheFiltro::ColoreTesto(int riga, int colonna) const {
    // Only the cycle column looks up a row; null then covers both the other columns and the rows
    // without figures.
    const TestiConteggio* t = colonna == 5 ? Statistica(riga) : nullptr;
    if (!t || t->colore == ColoreCiclo::Normale) return {};
    return t->colore == ColoreCiclo::Rosso ? QColor(255, 0, 0) : QColor(255, 128, 0);
}

bool ModelloStatisticheFiltro::Grassetto(int riga, int colonna) const {
    const TestiConteggio* t = colonna == 5 ? Statistica(riga) : nullptr;
    return t && t->colore != ColoreCiclo::Normale;
}

Qt::Alignment ModelloStatisticheFiltro::Allineamento(int, int) const {
    return Qt::AlignCenter;
}

} // namespace numelio
