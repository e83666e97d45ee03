#include "engine/ui/ControlloreCalcolo.h"

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "engine/LavoriStandard.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/SchermoFinestre.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"

#include <QMdiSubWindow>
#include <memory>
#include <optional>

namespace numelio {

namespace {

// While a development runs, the driver's steps for the window thread go through its job, which
// the runner serves even while it waits for the job to end.
class PassaggiDelLavoro {
public:
    PassaggiDelLavoro(SchermoFinestre& schermo, ControlloLavoro& lavoro) : schermo_(schermo) {
        schermo_.ImpostaLavoro(&lavoro);
    }
    ~PassaggiDelLavoro() { schermo_.ImpostaLavoro(nullptr); }
    PassaggiDelLavoro(const PassaggiDelLavoro&) = delete;
    PassaggiDelLavoro& operator=(const PassaggiDelLavoro&) = delete;

private:
    SchermoFinestre& schermo_;
};

} // namespace

ControlloreCalcolo::ControlloreCalcolo(StatoProgramma& stato, const CartellaProgramma& cartella,
                                       Messaggi& messaggi, EsecutoreLavori& lavori,
                                       QObject* parent)
    : QObject(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi),
      schermo_(new SchermoFinestre(stato, this)), lavori_(&lavori) {}

ControlloreCalcolo::~ControlloreCalcolo() {
    // The run works on this controller's screen: it stops and ends before the screen goes.
    if (lavori_) lavori_->FermaEAspetta(this);
}

ControlloreCalcolo& ControlloreCalcolo::Di(ZUVNumelio& principale) {
    if (auto* c = principale.findChild<ControlloreCalcolo*>(QString(), Qt::FindDirectChildrenOnly))
        return *c;
    auto* c = new ControlloreCalcolo(principale.Stato(), principale.Cartella(), principale.Avvisi(),
                                     principale.Lavori(), &principale);
    SchermoFinestre& schermo = c->Schermo();
    schermo.ImpostaPrincipale(&principale);
    ZUVNumelio* z = &principale;
    schermo.suonoFineCalcolo = [z] { SuonoFineCalcolo(z->Stato(), z->Cartella()); };
    schermo.aggiornaGrigliaCondizioni = [z] {
        z->Registro().Esegui(NomiFinestre::AggiornaGrigliaCondizioni, z->Stato(), z->Cartella(),
                             *z);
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
    return lavoro_ != 0 || stato_.SviluppoInCorso;
}

bool ControlloreCalcolo::Sviluppa(std::function<void(EsitoCalcolo)> fine) {
    if (InCorso() || !lavori_) return false;
    auto lavori = std::make_shared<LavoriStandard>(stato_, cartella_, messaggi_, *schermo_);
    lavori->Thread = Thread;
    auto esito = std::make_shared<std::optional<EsitoCalcolo>>();
    EsecutoreLavori::Opzioni o;
    o.ferma = [this] { stato_.InterrompiCalcolo = true; };
    o.dopo = [this, esito, fine = std::move(fine)] {
        lavoro_ = 0;
        if (!*esito) DopoUnGuasto();
        Finito(esito->value_or(EsitoCalcolo::Interrotto), fine);
    };
    lavoro_ = lavori_->Avvia(
        this,
        [this, lavori](ControlloLavoro& c) {
            const PassaggiDelLavoro passaggi(*schermo_, c);
            return SviluppaSistema(stato_, *schermo_, *lavori);
        },
        [esito](EsitoCalcolo e) { *esito = e; }, std::move(o));
    return true;
}

void ControlloreCalcolo::Finito(EsitoCalcolo esito, const std::function<void(EsitoCalcolo)>& fine) {
    if (fine) fine(esito);
    emit SviluppoFinito(esito);
    // A window asked for its run while another one went on.
    if (!attivo_ && inAttesa_) {
        CalcoloImmediato* prossimo = inAttesa_;
        inAttesa_ = nullptr;
        AvviaCiclo(prossimo);
    }
}

// The driver failed before its end (the runner has told the user): the run is over and the
// commands come back, as after a stopped run.
void ControlloreCalcolo::DopoUnGuasto() {
    stato_.UltimoSviluppoInterrotto = true;
    stato_.SviluppoInCorso = false;
    stato_.FinestraCalcolo = 0;
    schermo_->AbilitaMenuSistema(false);
    schermo_->SbloccaComandi();
    schermo_->AbilitaBarra(true);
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
    if (!w->Prepara()) {
        // The window refused the run (a list it cannot commit): the loop ends here.
        if (stato_.RichiestaChiusura == 200) stato_.RichiestaChiusura = 0;
        return;
    }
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
