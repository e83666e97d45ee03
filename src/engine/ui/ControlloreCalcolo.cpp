#include "engine/ui/ControlloreCalcolo.h"

#include "common/StatoProgramma.h"
#include "engine/LavoriStandard.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/SchermoFinestre.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QThread>
#include <memory>

namespace numelio {

ControlloreCalcolo::ControlloreCalcolo(StatoProgramma& stato, const CartellaProgramma& cartella,
                                       Messaggi& messaggi, QObject* parent)
    : QObject(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi),
      schermo_(new SchermoFinestre(stato, this)) {}

ControlloreCalcolo::~ControlloreCalcolo() {
    if (lavoro_ && lavoro_->isRunning()) {
        stato_.InterrompiCalcolo = true;
        // The worker may be waiting for the window thread: keep serving it until it ends.
        while (!lavoro_->wait(20))
            QCoreApplication::processEvents();
    }
}

ControlloreCalcolo& ControlloreCalcolo::Di(ZUVNumelio& principale) {
    if (auto* c = principale.findChild<ControlloreCalcolo*>(QString(), Qt::FindDirectChildrenOnly))
        return *c;
    auto* c = new ControlloreCalcolo(principale.Stato(), principale.Cartella(), principale.Avvisi(),
                                     &principale);
    SchermoFinestre& schermo = c->Schermo();
    schermo.ImpostaPrincipale(&principale);
    ZUVNumelio* z = &principale;
    schermo.suonoFineCalcolo = [z] { SuonoFineCalcolo(z->Stato(), z->Cartella()); };
    schermo.aggiornaGrigliaCondizioni = [z] {
        z->Registro().Esegui("AggiornaGrigliaCondizioni", z->Stato(), z->Cartella(), *z);
    };
    // The conditions overview's notice "Condizioni Modificate:".
    schermo.mostraCondizioniModificate = [z](bool si) {
        if (!z->CondizioniInGioco() || !z->CondizioniInGioco()->widget()) return;
        if (auto* l = z->CondizioniInGioco()->widget()->findChild<QWidget*>("LabModifichato"))
            l->setVisible(si);
    };
    return *c;
}

CalcoloImmediato* ControlloreCalcolo::Attivo() const {
    return attivo_;
}

bool ControlloreCalcolo::InCorso() const {
    // A run lasts until its end has been handled on the window thread.
    return lavoro_ != nullptr || stato_.SviluppoInCorso;
}

bool ControlloreCalcolo::Sviluppa(std::function<void(EsitoCalcolo)> fine) {
    if (InCorso()) return false;
    auto esito = std::make_shared<EsitoCalcolo>(EsitoCalcolo::Rifiutato);
    auto lavori = std::make_shared<LavoriStandard>(stato_, cartella_, messaggi_, *schermo_);
    lavori->Thread = Thread;
    QThread* t = QThread::create(
        [this, esito, lavori] { *esito = SviluppaSistema(stato_, *schermo_, *lavori); });
    lavoro_ = t;
    connect(t, &QThread::finished, this, [this, t, esito, fine = std::move(fine)] {
        if (lavoro_ == t) lavoro_ = nullptr;
        t->deleteLater();
        if (fine) fine(*esito);
        emit SviluppoFinito(*esito);
        // A window asked for its run while another one went on.
        if (!attivo_ && inAttesa_) {
            CalcoloImmediato* prossimo = inAttesa_;
            inAttesa_ = nullptr;
            AvviaCiclo(prossimo);
        }
    });
    t->start();
    return true;
}

void ControlloreCalcolo::Richiedi(CalcoloImmediato* finestra) {
    if (attivo_ || InCorso()) {
        // Stop what runs; the newest request is served when it has ended.
        inAttesa_ = finestra;
        stato_.InterrompiCalcolo = true;
        return;
    }
    AvviaCiclo(finestra);
}

void ControlloreCalcolo::AvviaCiclo(CalcoloImmediato* finestra) {
    if (!finestra) return;
    if (stato_.RichiestaChiusura == 200) stato_.RichiestaChiusura = 0;
    stato_.InterrompiCalcolo = true;
    Iterazione(finestra);
}

void ControlloreCalcolo::Iterazione(CalcoloImmediato* finestra) {
    if (stato_.OpzioneImmediato != 1) return;
    QPointer<CalcoloImmediato> w(finestra);
    w->PrimaDelCalcolo();
    attivo_ = w;
    const bool partito = Sviluppa([this, w](EsitoCalcolo) {
        attivo_ = nullptr;
        if (w)
            w->DopoIlCalcolo();
        else {
            stato_.TestoScambio.clear();
            stato_.OpzioneImmediato = 1;
            stato_.RicalcoloInCorso = false;
        }
        if (inAttesa_ && inAttesa_ != w) return; // another window asked last: it goes next
        // A change during the run asks for a new one, even when it came too early for the
        // engine to see the stop.
        const bool cambiata = inAttesa_ == w;
        inAttesa_ = nullptr;
        if (stato_.RichiestaChiusura == 200) {
            stato_.RichiestaChiusura = 0;
            return;
        }
        if (!(stato_.InterrompiCalcolo || cambiata) || !w) return;
        stato_.InterrompiCalcolo = false;
        Iterazione(w);
    });
    if (!partito) {
        attivo_ = nullptr;
        w->DopoIlCalcolo();
    }
}

} // namespace numelio
