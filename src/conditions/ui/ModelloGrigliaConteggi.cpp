/*
 * Maps the cells of a view onto a count editor it reads but does not own, keeping no copy of the
 * data. Testo() and ColoreSfondo() first turn the view's row and column into an editor row and a
 * count through RigaEditore() and Valore(), then ask the editor. After the editor changes,
 * Ridisegna() has the cells shown again.
 */
#include "conditions/ui/ModelloGrigliaConteggi.h"

#include "conditions/EditoreConteggi.h"

namespace numelio {

ModelloGrigliaConteggi::ModelloGrigliaConteggi(const EditoreConteggi& e, QObject* parent)
    : ModelloTabella(parent), e_(e) {}

QColor ModelloGrigliaConteggi::Stato(int stato) {
    if (stato == 1) return {0, 255, 255};
    if (stato == 2) return {255, 0, 0};
    return {};
}

QColor ModelloGrigliaConteggi::Striscia(int riga) {
    return riga % 2 == 0 ? QColor(255, 192, 192) : QColor(255, 224, 192);
}

int ModelloGrigliaConteggi::Righe() const {
    return e_.Profilo().listaSottocondizioni ? 1 : e_.Righe();
}

int ModelloGrigliaConteggi::Colonne() const {
    const ProfiloConteggi& p = e_.Profilo();
    return (p.colonnaNomi ? 1 : 0) + p.celle +
           (p.attivazione == AttivazioneConteggi::Colonna ? 1 : 0);
}

// With a list of sub-conditions the view has the single row 0, which stands for whichever row the
// editor has current.
int ModelloGrigliaConteggi::RigaEditore(int riga) const {
    return e_.Profilo().listaSottocondizioni ? e_.Corrente() : riga;
}

// With a name column, column 0 gives -1 and column 1 gives count 0; without one, column 0 is
// already count 0. Colonna() is the inverse.
int ModelloGrigliaConteggi::Valore(int colonna) const {
    return colonna - (e_.Profilo().colonnaNomi ? 1 : 0);
}

int ModelloGrigliaConteggi::Colonna(int valore) const {
    return valore + (e_.Profilo().colonnaNomi ? 1 : 0);
}

QString ModelloGrigliaConteggi::Testo(int riga, int colonna) const {
    const int r = RigaEditore(riga), v = Valore(colonna);
    if (v < 0) return QString::fromStdString(e_.Riga(r).nome);
    if (v == e_.Celle()) {
        // Until the row's activation has been touched its texts come from the initial pair; in
        // both pairs entry 0 is the active text.
        const auto& testi = e_.AttivazioneToccata(r) ? e_.Profilo().testiAttivazione
                                                     : e_.Profilo().testiAttivazioneIniziali;
        return QString::fromStdString(testi[e_.Attivazione(r) ? 0 : 1]);
    }
    if (!e_.Viva(r, v)) return QString::fromStdString(e_.Profilo().testoMorta);
    return " " + QString::number(v);
}

QString ModelloGrigliaConteggi::Intestazione(int colonna) const {
    const int v = Valore(colonna);
    return v >= 0 && v < e_.Celle() ? QString::number(v) : QString();
}

QColor ModelloGrigliaConteggi::ColoreSfondo(int riga, int colonna) const {
    const int r = RigaEditore(riga), v = Valore(colonna);
    // The stripe follows the view's row, so a one-row view keeps the first colour whatever the
    // current sub-condition is.
    if (v < 0) return Striscia(riga);
    if (v == e_.Celle()) return e_.Attivazione(r) ? QColor(159, 159, 159) : QColor();
    if (!e_.Viva(r, v)) return {};
    return Stato(e_.Valore(r, v));
}

} // namespace numelio
