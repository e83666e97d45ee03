/*
 * Carries a modal editing window from opening to closing: Pronta ties it to the immediate
 * development, Cambiato reports edits, and done, where the buttons and the close box all end,
 * keeps or undoes them. The choice rests on confermato_, set by the two button methods, and not on
 * the result passed to done.
 */
#include "conditions/ui/FinestraModifica.h"

#include "common/StatoProgramma.h"
#include "conditions/ui/CicloEditore.h"
#include "engine/ui/CalcoloImmediato.h"
#include "shell/ui/ServiziFinestre.h"

#include <QGroupBox>
#include <QLabel>

namespace numelio {

FinestraModifica::FinestraModifica(StatoProgramma& stato, const CartellaProgramma& cartella,
                                   ServiziModifica servizi, const Profilo& profilo, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), servizi_(std::move(servizi)),
      ciclo_(stato.Condizioni, profilo.parti), codiceCalcolo_(profilo.codiceCalcolo),
      slotPosizione_(profilo.slotPosizione) {
    setModal(true);
}

FinestraModifica::~FinestraModifica() = default;

QGroupBox* FinestraModifica::CreaFramSviluppo(QWidget* genitore) {
    progresso_ = CreaProgresso(genitore);
    return progresso_.frame;
}

void FinestraModifica::Pronta() {
    RipristinaPosizione(this, stato_, slotPosizione_);
    // Without a progress frame, a controller or a calculation code, calcolo_ stays null and
    // Cambiato does nothing.
    if (!progresso_.frame || !servizi_.controllore || codiceCalcolo_ == 0) return;
    const AvvioEditore avvio =
        AvvioDellEditore(stato_, stato_.OpzioneImmediato == 1 && stato_.ModoOrtogonale == 0, false);
    if (!avvio.immediato) return;
    progresso_.frame->show();
    progresso_.segno->setText(avvio.segno);
    calcolo_ = CreaCalcolo(
        this, *servizi_.controllore, codiceCalcolo_, progresso_,
        [this](bool dopo) {
            if (dopo) {
                DopoIlCalcolo();
                return;
            }
            // Reached before a run, when dopo is false: the mark makes a later cancel empty the
            // developed columns.
            ciclo_.SegnaSviluppo();
            PrimaDelCalcolo();
        },
        [] {});
}

void FinestraModifica::Cambiato() {
    if (calcolo_) calcolo_->Cambiato();
}

void FinestraModifica::ChiudiConOK() {
    confermato_ = true;
    done(Accepted);
}

void FinestraModifica::ChiudiConAnnulla() {
    confermato_ = false;
    done(Rejected);
}

void FinestraModifica::done(int risultato) {
    // A close during the window's own development only stops it.
    if (stato_.RicalcoloInCorso) {
        ChiusuraConsentita(this, stato_, calcolo_, slotPosizione_);
        return;
    }
    if (confermato_ && !PuoChiudere()) {
        // Cleared so that a later press of the close box counts as a cancel, not as this OK.
        confermato_ = false;
        return;
    }
    ChiusuraConsentita(this, stato_, calcolo_, slotPosizione_);
    if (confermato_) {
        // Comes first so that the comparison sees derived tables that match the edits.
        RicostruisciDerivate();
        if (ciclo_.Modificato() && servizi_.condizioniModificate) servizi_.condizioniModificate();
        QDialog::done(Accepted);
        return;
    }
    ciclo_.Ripristina();
    DopoRipristino();
    if (ciclo_.SviluppoEseguito() && servizi_.azzeraColonne) servizi_.azzeraColonne();
    // An accept that did not come through OK is returned as Rejected, since the edits have just
    // been undone.
    QDialog::done(risultato == Accepted ? Rejected : risultato);
}

} // namespace numelio
