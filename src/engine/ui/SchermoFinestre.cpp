/*
 * Turns the driver's reports into updates of the menus, toolbar, status panel, dashboard and
 * progress bars. Most calls come from the worker thread and go through Posta(), which copies their
 * data and queues the update; SulThreadFinestra() waits for its work instead. The private helpers
 * Contatore(), Barra() and Menu() touch widgets directly, so they are called from inside posted
 * work. FinestraCalcolo in the shared state selects which window's bar moves.
 */
#include "engine/ui/SchermoFinestre.h"

#include "common/ControlloLavoro.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"
#include "forecast/Cruscotto.h"
#include "shell/ui/ZUVNumelio.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QToolBar>

namespace numelio {

namespace {
// The main window's eleven top menus; "A&nalizza sistema" follows the system's columns.
constexpr const char* MenuPrincipali[] = {
    "ElCon",     "Condizion",   "MenuStatistiche", "Ricevitorie",  "MenuFile1",
    "MenuStamp", "MenuArchivi", "MenHel",          "CondProgramm", "Statis"};
// Kept out of the list because unlocking the commands must not enable it; AbilitaMenuSistema()
// decides that separately.
constexpr const char* MenuSistema = "MenuColSistema";
} // namespace

SchermoFinestre::SchermoFinestre(StatoProgramma& stato, QObject* parent)
    : QObject(parent), stato_(stato) {}

void SchermoFinestre::ImpostaPrincipale(ZUVNumelio* principale) {
    principale_ = principale;
}

// A second registration under the same code replaces the first. The widgets are held by QPointer,
// so one that is destroyed reads as null in Barra().
void SchermoFinestre::ImpostaProgresso(int codice, QProgressBar* barra, QLabel* segno) {
    progressi_[codice] = {barra, segno};
}

void SchermoFinestre::RimuoviProgresso(int codice) {
    progressi_.erase(codice);
}

// On the window thread f runs at once, ahead of anything still queued; from another thread it is
// queued and the caller goes on. Work posted from the worker must therefore capture copies, since
// the caller's arguments may be gone when it runs.
void SchermoFinestre::Posta(std::function<void()> f) {
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

// Returns once the work is done, which is why it can take it by reference. The job is preferred
// because the runner serves it even while the window thread waits for the job to end; a blocking
// queued call would then wait for an event loop that is not turning. The first test matters too: a
// blocking call to one's own thread deadlocks.
void SchermoFinestre::SulThreadFinestra(const std::function<void()>& lavoro) {
    if (QThread::currentThread() == thread())
        lavoro();
    else if (ControlloLavoro* l = lavoro_)
        l->SulThreadFinestra(lavoro);
    else
        QMetaObject::invokeMethod(this, lavoro, Qt::BlockingQueuedConnection);
}

void SchermoFinestre::Menu(bool si, bool ancheSistema) {
    if (!principale_) return;
    for (const char* m : MenuPrincipali)
        principale_->ImpostaAbilitato(m, si);
    // Locking passes true and unlocking false, so the system menu is disabled with the others but
    // does not come back with them.
    if (ancheSistema) principale_->ImpostaAbilitato(MenuSistema, si);
}

void SchermoFinestre::BloccaComandi() {
    Posta([this] { Menu(false, true); });
}

void SchermoFinestre::SbloccaComandi() {
    Posta([this] { Menu(true, false); });
}

void SchermoFinestre::ProteggiSistema() {
    Posta([this] {
        // Tested when the work runs, not when it is posted, because the main window may be
        // destroyed in between.
        if (!principale_) return;
        principale_->ImpostaAbilitato("MenuFile1", false);
        principale_->ImpostaAbilitato("Condizion", false);
    });
}

void SchermoFinestre::AbilitaBarra(bool si) {
    Posta([this, si] {
        // This Barra() is the main window's toolbar, not the progress helper of the same name
        // below.
        if (principale_ && principale_->Barra()) principale_->Barra()->setEnabled(si);
    });
}

void SchermoFinestre::MostraStatisticheInCorso(bool) {
    // The forecast window shows its statistics command itself while its run lasts.
}

void SchermoFinestre::AbilitaMenuSistema(bool si) {
    Posta([this, si] {
        if (!principale_) return;
        if (si)
            principale_->AbilitaMenuSistema();
        else
            principale_->DisabilitaMenuSistema();
    });
}

void SchermoFinestre::AbilitaPronostico() {
    Posta([this] {
        if (abilitaPronostico) abilitaPronostico();
    });
}

// Does not post by itself: call it on the window thread. Without a dashboard the text is dropped.
void SchermoFinestre::Contatore(int indice, const std::string& testo) {
    if (cruscotto_) cruscotto_->Contatore(indice, testo);
}

void SchermoFinestre::AzzeraEliminate() {
    Posta([this] { Contatore(ContatoreEliminate, "0"); });
}

void SchermoFinestre::MostraCondizioniModificate(bool si) {
    Posta([this, si] {
        if (mostraCondizioniModificate) mostraCondizioniModificate(si);
    });
}

void SchermoFinestre::AggiornaGrigliaCondizioni() {
    Posta([this] {
        if (aggiornaGrigliaCondizioni) aggiornaGrigliaCondizioni();
    });
}

void SchermoFinestre::SuonoFineCalcolo() {
    Posta([this] {
        if (suonoFineCalcolo) suonoFineCalcolo();
    });
}

// A launching window's bar; the forecast window's is its dashboard's.
void SchermoFinestre::Barra(int codice, double frazione, const std::string& segno) {
    // The dashboard takes the fraction itself, while the registered bars take it in thousandths.
    // The count text is not used for code 0.
    if (codice == 0) {
        if (cruscotto_) cruscotto_->Avanzamento(true, frazione);
        return;
    }
    auto aggiorna = [&](int c) {
        const auto it = progressi_.find(c);
        if (it == progressi_.end()) return;
        // The cast truncates: 0.4567 gives 456. QProgressBar ignores a value outside its range, so
        // a fraction of 1.2 would leave the bar where it was.
        if (it->second.barra) it->second.barra->setValue(static_cast<int>(frazione * 1000));
        if (it->second.segno && !segno.empty())
            it->second.segno->setText(QString::fromStdString(segno));
    };
    aggiorna(codice);
    // One way: progress for 24 also moves the bar registered under 1, but progress for 1 leaves 24
    // alone. A code with no registration is skipped.
    if (codice == 24) aggiorna(1); // the filter columns' window follows its companion
}

void SchermoFinestre::InizioMotore(const InizioSviluppo& inizio) {
    Posta([this, inizio] {
        for (const TestoContatore& c : inizio.contatori)
            Contatore(c.indice, c.testo);
        if (!cruscotto_) return;
        cruscotto_->ColoreRidotte(inizio.sfondoRiduzione);
        cruscotto_->Tempi(inizio.TempoStimato, inizio.TempoTrascorso);
        // A run of the forecast window shows its bar at once, 30 twips into its track, so even
        // a short run is seen to start.
        if (stato_.FinestraCalcolo == 0) {
            const auto scala = ScalaBarraDi(0);
            // The dashboard wants a fraction, so the 30 twips are divided by the track's scale:
            // with a scale of 3000 the bar would start at 0.01. Without a scale it starts at 0.
            cruscotto_->Avanzamento(true, scala ? 30.0 / *scala : 0);
        }
    });
}

void SchermoFinestre::ColoreRidotte(bool riduzione) {
    Posta([this, riduzione] {
        if (cruscotto_) cruscotto_->ColoreRidotte(riduzione);
    });
}

// The launching window's code is read where the state lives, on the window thread.
void SchermoFinestre::AvanzamentoMotore(const ProgressoSviluppo& p) {
    Posta([this, p] {
        // The bar moves only when the report says so, while the counters are written in either
        // case. The times need both values; with one missing, the old pair stays.
        if (p.AvanzamentoCalcolo) Barra(stato_.FinestraCalcolo, p.frazione, p.TestoSegno);
        for (const TestoContatore& c : p.contatori3_4_5)
            Contatore(c.indice, c.testo);
        if (cruscotto_ && p.TempoStimato && p.TempoTrascorso)
            cruscotto_->Tempi(*p.TempoStimato, *p.TempoTrascorso);
    });
}

void SchermoFinestre::FineMotore(const RisultatoSviluppo& r) {
    Posta([this, r] {
        for (const TestoContatore& c : r.testiFinali)
            Contatore(c.indice, c.testo);
        // The cost comes from the state and not from the result, so it is read here on the window
        // thread.
        Contatore(ContatoreCosto, stato_.TestoCosto);
        if (principale_) principale_->ScriviPannello(4, QString::fromStdString(r.TestoStato));
        if (cruscotto_) cruscotto_->Avanzamento(false, 0); // the bar and its track go
    });
}

// A negative field means there is nothing to show and leaves its counter alone; 0 is a real value
// and is written. For example, ridotte 120 and avanzamento 1500 on a scale of 3000 write 120 to
// the counter and the panel, and give a fraction of 0.5, which is 500 on a registered bar.
void SchermoFinestre::AvanzamentoRiduzione(const QuadroRiduzione& q) {
    Posta([this, q] {
        const int codice = stato_.FinestraCalcolo;
        if (q.ridotte >= 0) {
            Contatore(ContatoreRidotte, Str(q.ridotte));
            if (principale_)
                principale_->ScriviPannello(
                    4, QString::fromStdString("Colonne finali = " + Str(q.ridotte)));
        }
        if (q.condizionate >= 0) Contatore(ContatoreCondizionate, Str(q.condizionate));
        if (q.eliminate >= 0) Contatore(ContatoreEliminate, Str(q.eliminate));
        if (q.avanzamento >= 0) {
            const auto scala = ScalaBarraDi(codice);
            // The cast keeps the division fractional; a window without a scale gets 0.
            const double frazione = scala ? static_cast<double>(q.avanzamento) / *scala : 0;
            Barra(codice, frazione, q.ridotte >= 0 ? "Sistema" + Str(q.ridotte) : std::string());
        }
    });
}

// Unlike the progress reports, this writes its six counters unconditionally, replacing the last
// partial figures, and overwrites panel 4. It then ends the dashboard's bar; the bars of launching
// windows keep their last value here.
void SchermoFinestre::RisultatiRiduzione(const RisultatoRiduzione& e) {
    Posta([this, e] {
        Contatore(ContatoreRidotte, e.ridotte);
        Contatore(ContatoreCondizionate, e.condizionate);
        Contatore(ContatoreEliminate, e.eliminate);
        Contatore(ContatoreRappresentate, e.rappresentate);
        Contatore(ContatoreFattore, e.fattore);
        Contatore(ContatoreCosto, e.costo);
        if (principale_) principale_->ScriviPannello(4, QString::fromStdString(e.pannello));
        if (cruscotto_) cruscotto_->Avanzamento(false, 0);
    });
}

} // namespace numelio
