/*
 * Holds one computed table and answers the grid's questions about it: texts, sort keys, colours
 * and weight. The table is replaced whole by Imposta, and the base model is then told to reload;
 * the overrides only read it, and a row may be shorter than the headings.
 */
#include "statistics/ui/ModelloStatistica.h"

namespace numelio {

ModelloStatistica::ModelloStatistica(QObject* parent) : ModelloTabella(parent) {}

// The table must be in place before the reload, which makes the base model work from the new
// contents.
void ModelloStatistica::Imposta(TabellaStatistica tabella) {
    tabella_ = std::move(tabella);
    Ricarica();
}

// Sends no change signal, so it is meant to be called before a table is set.
void ModelloStatistica::ImpostaSfondoColonna(int colonna, QColor colore) {
    colonnaSfondo_ = colonna;
    sfondo_ = colore;
}

QVariant ModelloStatistica::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (ruolo == Qt::TextAlignmentRole && o == Qt::Horizontal)
        return static_cast<int>(Qt::AlignCenter) |
               (aCapo_ ? static_cast<int>(Qt::TextWordWrap) : 0);
    return ModelloTabella::headerData(sezione, o, ruolo);
}

int ModelloStatistica::Righe() const {
    return static_cast<int>(tabella_.righe.size());
}

int ModelloStatistica::Colonne() const {
    return static_cast<int>(tabella_.intestazioni.size());
}

// A missing cell is shown blank.
QString ModelloStatistica::Testo(int r, int c) const {
    const auto& celle = tabella_.righe[static_cast<size_t>(r)].celle;
    return static_cast<size_t>(c) < celle.size()
               ? QString::fromStdString(celle[static_cast<size_t>(c)])
               : QString();
}

QString ModelloStatistica::Intestazione(int c) const {
    return QString::fromStdString(tabella_.intestazioni[static_cast<size_t>(c)]);
}

// A cell without a key sorts as zero.
double ModelloStatistica::Chiave(int r, int c) const {
    const auto& chiavi = tabella_.righe[static_cast<size_t>(r)].chiavi;
    return static_cast<size_t>(c) < chiavi.size() ? chiavi[static_cast<size_t>(c)] : 0;
}

// An invalid colour leaves the text outside the cycle column to the default.
QColor ModelloStatistica::ColoreTesto(int r, int c) const {
    if (c != tabella_.colonnaCiclo) return {};
    switch (tabella_.righe[static_cast<size_t>(r)].ciclo) {
    case ColoreCiclo::Rosso:
        return QColor(255, 0, 0);
    case ColoreCiclo::Arancio:
        return QColor(255, 128, 0);
    case ColoreCiclo::Normale:
        break;
    }
    return QColor(0, 0, 0);
}

QColor ModelloStatistica::ColoreSfondo(int, int c) const {
    return c == colonnaSfondo_ ? sfondo_ : QColor();
}

bool ModelloStatistica::Grassetto(int r, int c) const {
    return c == tabella_.colonnaCiclo &&
           tabella_.righe[static_cast<size_t>(r)].ciclo != ColoreCiclo::Normale;
}

} // namespace numelio
