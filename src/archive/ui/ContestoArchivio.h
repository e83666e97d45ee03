#pragma once
// What every window of the draw archive works with: the shared state, the program's folder and
// the message form. The main window builds one and hands it to each window it opens.
//
// The window positions are kept in CoordinateFinestre as left and top in twips, two slots per
// window; a stored place is taken back only when it still lies on the screen.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"

#include <QLabel>
#include <QWidget>

namespace numelio {

struct ContestoArchivio {
    StatoProgramma& stato;
    const CartellaProgramma& cartella;
    Messaggi& messaggi;
};

// Moves the window to the place stored in slots (slotSinistra, slotSinistra + 1) when it fits:
// left below the screen width less 1,500 twips and top below the screen height less 2,000.
void RipristinaPosizione(QWidget* finestra, const StatoProgramma& stato, size_t slotSinistra);
// Stores the window's place in the same slots, under the same test.
void SalvaPosizione(const QWidget* finestra, StatoProgramma& stato, size_t slotSinistra);

// A label whose text opens the address in the browser.
QLabel* EtichettaIndirizzo(const QString& testo, const QString& indirizzo, QWidget* parent);

// The chosen game's word for its bonus number ("Zusatzzahl", "Complementario", ...).
QString ParolaBonus(const StatoProgramma& stato);

// Reports the bad lines of an archive file once, through the message form.
void SegnalaRigheNonValide(Messaggi& messaggi);

} // namespace numelio
