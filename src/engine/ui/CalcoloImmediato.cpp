/*
 * Brackets each immediate run of one window with changes to the shared program state, and turns
 * that window's changes and closes into requests to the controller. A change passes from
 * Cambiato() to the controller, which calls back around the run. PrimaDelCalcolo() and
 * DopoIlCalcolo() form a pair: the controller's loop goes on only if the second has put
 * OpzioneImmediato back to 1.
 */
#include "engine/ui/CalcoloImmediato.h"

#include "common/StatoProgramma.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/SchermoFinestre.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace numelio {

CalcoloImmediato::CalcoloImmediato(ControlloreCalcolo& controllore, QWidget* finestra,
                                   Impostazioni impostazioni)
    : QObject(finestra), controllore_(&controllore), stato_(controllore.Stato()),
      finestra_(finestra), dati_(std::move(impostazioni)) {
    // SchermoFinestre::Barra sets fraction * 1000, so 0.25 shows as 250. The code reads dati_ here
    // because impostazioni has been moved from.
    if (dati_.barra) dati_.barra->setRange(0, 1000);
    controllore.Schermo().ImpostaProgresso(dati_.codice, dati_.barra, dati_.segno);
    if (finestra) finestra->installEventFilter(this);
}

CalcoloImmediato::~CalcoloImmediato() {
    // Another window of the same code may have registered its widgets since.
    if (controllore_) controllore_->Schermo().RimuoviProgresso(dati_.codice);
}

bool CalcoloImmediato::InCorso() const {
    return controllore_ && controllore_->Attivo() == this;
}

void CalcoloImmediato::Cambiato() {
    if (!controllore_) return;
    const bool immediato = stato_.ModoCalcolo == 1 && stato_.OpzioneImmediato == 1;
    // PrimaDelCalcolo() sets OpzioneImmediato to 0, so immediato is false during a run; the test
    // on Attivo() still lets a change made then reach the controller.
    if (immediato || controllore_->Attivo() != nullptr) controllore_->Richiedi(this);
}

void CalcoloImmediato::Ferma() {
    StatoProgramma& s = stato_;
    // The controller's end handler finds the 200, clears it and starts no further run, unless
    // another window is waiting. AvviaCiclo clears a leftover one.
    s.RichiestaChiusura = 200;
    if (s.RicalcoloInCorso) s.InterrompiCalcolo = true;
}

bool CalcoloImmediato::Prepara() {
    return !dati_.prima || dati_.prima();
}

void CalcoloImmediato::PrimaDelCalcolo() {
    StatoProgramma& s = stato_;
    if (dati_.abilitaGriglia) dati_.abilitaGriglia(false);
    if (dati_.barra) dati_.barra->setValue(7); // the old bar's 30 twips
    s.FinestraCalcolo = dati_.codice;
    s.RicalcoloInCorso = true;
    s.OpzioneImmediato = 0;
    if (dati_.blocca) s.TestoScambio = "Blocca";
}

// Also called when the development could not start, so the locks set by PrimaDelCalcolo() are
// undone on that path too.
void CalcoloImmediato::DopoIlCalcolo() {
    StatoProgramma& s = stato_;
    s.TestoScambio.clear();
    s.OpzioneImmediato = 1;
    s.RicalcoloInCorso = false;
    if (dati_.dopo) dati_.dopo();
    if (dati_.abilitaGriglia) dati_.abilitaGriglia(true);
}

bool CalcoloImmediato::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == finestra_ && evento->type() == QEvent::Close) {
        if (InCorso() && !chiusuraRifiutata_) {
            // The first close only stops the run; the second one closes the window.
            Ferma();
            chiusuraRifiutata_ = true;
            evento->ignore();
            return true;
        }
        chiusuraRifiutata_ = false;
    }
    return QObject::eventFilter(oggetto, evento);
}

} // namespace numelio
