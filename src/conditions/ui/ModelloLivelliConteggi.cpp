/*
 * Lays out the recovery levels of a count editor, which it reads without owning, beside or under
 * the value grid. RigaEditore() and Valore() translate view positions into editor ones before the
 * texts are looked up, and Colonna() goes the other way.
 */
#include "conditions/ui/ModelloLivelliConteggi.h"

#include "conditions/EditoreConteggi.h"
#include "conditions/ui/ModelloGrigliaConteggi.h"

namespace numelio {

ModelloLivelliConteggi::ModelloLivelliConteggi(const EditoreConteggi& e, QObject* parent)
    : ModelloTabella(parent), e_(e) {}

// Names are left out when the levels stand beside the value grid, even if the profile has a name
// column there.
bool ModelloLivelliConteggi::ConNomi() const {
    return e_.Profilo().colonnaNomi && !e_.Profilo().livelliAccanto;
}

int ModelloLivelliConteggi::Righe() const {
    return e_.Profilo().listaSottocondizioni ? 1 : e_.Righe();
}

int ModelloLivelliConteggi::Colonne() const {
    const bool perRiga = e_.Profilo().livelli == LivelliConteggi::PerRiga;
    return (ConNomi() ? 1 : 0) + (perRiga ? 1 : e_.Celle());
}

int ModelloLivelliConteggi::RigaEditore(int riga) const {
    return e_.Profilo().listaSottocondizioni ? e_.Corrente() : riga;
}

// Gives -1 for the name column when there is one; with a level per row the single level column
// gives 0.
int ModelloLivelliConteggi::Valore(int colonna) const {
    return colonna - (ConNomi() ? 1 : 0);
}

int ModelloLivelliConteggi::Colonna(int valore) const {
    return valore + (ConNomi() ? 1 : 0);
}

QString ModelloLivelliConteggi::Testo(int riga, int colonna) const {
    const int r = RigaEditore(riga), v = Valore(colonna);
    if (v < 0) return QString::fromStdString(e_.Riga(r).nome);
    const bool perRiga = e_.Profilo().livelli == LivelliConteggi::PerRiga;
    // With a level per row, column 0 is not a count, so whether count 0 is alive must not blank
    // it.
    if (!perRiga && !e_.Viva(r, v)) return {};
    const int32_t l = e_.Livello(r, v);
    // The range check keeps the index within the 41 items; a level outside 0 to 40 reads as empty.
    return l >= 0 && l <= 40 ? QString::fromLatin1(VociLivello[static_cast<size_t>(l)]) : QString();
}

QString ModelloLivelliConteggi::Intestazione(int colonna) const {
    const int v = Valore(colonna);
    if (v < 0) return {};
    if (e_.Profilo().livelli == LivelliConteggi::PerRiga) return "Livello";
    return QString::number(v);
}

QColor ModelloLivelliConteggi::ColoreSfondo(int riga, int colonna) const {
    if (Valore(colonna) < 0) return ModelloGrigliaConteggi::Striscia(riga);
    // One step ahead of the name column, so in row 0 the name is pink and the levels are light
    // orange.
    return ModelloGrigliaConteggi::Striscia(riga + 1);
}

} // namespace numelio
