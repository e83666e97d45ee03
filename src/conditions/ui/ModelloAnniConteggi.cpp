/*
 * Turns a table of yearly counts into grid text, one row per year and a closing row of averages.
 * Imposta takes over a new table and reloads the rows, while OrdinaPerColonna reorders the years
 * in place and only reports changed cells, as the number of rows stays the same.
 */
#include "conditions/ui/ModelloAnniConteggi.h"

#include "conditions/StatisticheConteggi.h"

namespace numelio {

ModelloAnniConteggi::ModelloAnniConteggi(int valori, QObject* parent, QString intestazioneAnno)
    : ModelloTabella(parent), valori_(valori), intestazioneAnno_(std::move(intestazioneAnno)) {}

void ModelloAnniConteggi::Imposta(TabellaAnni tabella) {
    tabella_ = std::move(tabella);
    Ricarica();
}

void ModelloAnniConteggi::OrdinaPerColonna(int colonna, bool discendente) {
    OrdinaAnni(tabella_, colonna, discendente);
    CelleCambiate();
}

int ModelloAnniConteggi::Righe() const {
    const int anni = static_cast<int>(tabella_.righe.size());
    // No years means no averages row either; five years give six rows.
    return anni == 0 ? 0 : anni + 1;
}

QString ModelloAnniConteggi::Testo(int riga, int colonna) const {
    const auto r = static_cast<size_t>(riga);
    // Column 3 reads count 2, matching its heading " 2". For column 0 this wraps to a huge index,
    // which is never used because that column returns earlier.
    const auto v = static_cast<size_t>(colonna - 1);
    if (r == tabella_.righe.size()) {
        if (colonna == 0) return "Media";
        return v < tabella_.media.size() ? QString::fromStdString(TestoMedia(tabella_.media[v]))
                                         : QString();
    }
    const RigaAnno& a = tabella_.righe[r];
    if (colonna == 0) return QString::number(a.anno);
    return v < a.usciti.size() ? QString::number(a.usciti[v]) : QString();
}

QString ModelloAnniConteggi::Intestazione(int colonna) const {
    return colonna == 0 ? intestazioneAnno_ : " " + QString::number(colonna - 1);
}

bool ModelloAnniConteggi::FissaInFondo(int riga) const {
    return static_cast<size_t>(riga) == tabella_.righe.size();
}

} // namespace numelio
