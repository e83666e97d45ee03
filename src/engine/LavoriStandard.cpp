/*
 * Carries a development from the shared state to its result. A first block on the window thread
 * usually copies out what the run needs, the run then works on the column store from the calling
 * thread, and another window-thread block writes the outcome back before the screen gets it. Plain
 * development tries three sources in turn: a ready-made system, a built-in table passed through
 * the conditions, and the engine, which can carry on after the columns that the table left. The
 * runs watch one stop flag in the state, while rows 1 up to the current count of the store hold
 * the columns kept so far.
 */
#include "engine/LavoriStandard.h"

#include "common/CartellaProgramma.h"
#include "common/Combinazioni.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/MisureColonna.h"
#include "common/StatoProgramma.h"
#include "engine/AvvioSviluppo.h"
#include "engine/ColonneInPiu.h"
#include "engine/DistribuzioniSistema.h"
#include "engine/MescolaLeColonne.h"
#include "engine/Motore.h"
#include "engine/PreparaRidotto.h"
#include "engine/RiduzioneGaranzia.h"
#include "engine/SviluppoOrtogonale.h"
#include "engine/SviluppoRidotto.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace numelio {

namespace {

// The engine's progress goes to the development's windows; the stop request is the state's.
class AvanzamentoDriver : public AvanzamentoSviluppo {
public:
    AvanzamentoDriver(const StatoProgramma& s, SchermoSviluppo& schermo)
        : s_(s), schermo_(schermo) {}
    void Inizio(const InizioSviluppo& i) override { schermo_.InizioMotore(i); }
    void Avanzamento(const ProgressoSviluppo& p) override { schermo_.AvanzamentoMotore(p); }
    bool StopRichiesto() override { return s_.InterrompiCalcolo.load(); }
    // Hands out the address of the state's own flag, so a reader sees a stop as soon as it is set;
    // the pointer is good only while the state lives.
    const std::atomic<bool>* SegnaleStop() const override { return &s_.InterrompiCalcolo; }

private:
    const StatoProgramma& s_;
    SchermoSviluppo& schermo_;
};

// The construction's progress: the launching window's bar, the kept columns and the subsets
// examined, the times; a step at most every tenth of a second, the stop at every one.
class AvanzamentoOrtogonaleDriver : public AvanzamentoOrtogonale {
public:
    AvanzamentoOrtogonaleDriver(const StatoProgramma& s, SchermoSviluppo& schermo, int32_t finestra)
        : s_(s), schermo_(schermo), finestra_(finestra), inizio_(std::chrono::steady_clock::now()) {
    }
    void Passo(int64_t esaminati, int64_t totale, int64_t finali) override {
        const auto ora = std::chrono::steady_clock::now();
        // ultimo_ starts at the clock's epoch, so the first step normally passes at once. After a
        // shown step, one 40 ms later is dropped and not kept, while one 120 ms later is shown and
        // restarts the interval.
        if (ora - ultimo_ < std::chrono::milliseconds(100)) return;
        ultimo_ = ora;
        ContatoriSviluppo c;
        c.ColonneEsaminate = esaminati;
        c.ColonneFinali = finali;
        ProgressoSviluppo p =
            ProgressoDi(c, totale, finestra_, std::chrono::duration<double>(ora - inizio_).count());
        // The assignment replaces whatever this list held: number 3 carries the kept columns,
        // number 4 the subsets examined.
        p.contatori3_4_5 = {{3, Str(finali)}, {4, Str(esaminati)}};
        schermo_.AvanzamentoMotore(p);
    }
    bool StopRichiesto() override { return s_.InterrompiCalcolo.load(); }

private:
    const StatoProgramma& s_;
    SchermoSviluppo& schermo_;
    int32_t finestra_;
    // inizio_ is taken at construction, so the object must be created just before the run for the
    // elapsed time to be right.
    std::chrono::steady_clock::time_point inizio_, ultimo_{};
};

// The message form answers on the window thread.
class MessaggiDallaFinestra : public Messaggi {
public:
    MessaggiDallaFinestra(Messaggi& m, SchermoSviluppo& schermo) : m_(m), schermo_(schermo) {}
    int Avviso(int modo, const std::string& titolo, const RigheAvviso& righe) override {
        // The answer is captured by reference and read straight after the call, which relies on
        // SulThreadFinestra returning only once the work has run.
        int risposta = 0;
        schermo_.SulThreadFinestra([&] { risposta = m_.Avviso(modo, titolo, righe); });
        return risposta;
    }

private:
    Messaggi& m_;
    SchermoSviluppo& schermo_;
};

} // namespace

// Only references are kept, so the four objects must outlive this one.
LavoriStandard::LavoriStandard(StatoProgramma& stato, const CartellaProgramma& cartella,
                               Messaggi& messaggi, SchermoSviluppo& schermo)
    : stato_(stato), cartella_(cartella), messaggi_(messaggi), schermo_(schermo) {}

// Reads the shared state without switching thread itself, so both callers call it from inside a
// window-thread block.
AmbienteRidotti LavoriStandard::Ambiente() const {
    AmbienteRidotti a;
    a.tabelle = Tabelle;
    a.cartellaRidotti = cartella_("ridotti");
    a.NumeroMassimo = stato_.NumeroMassimo;
    return a;
}

// The name shown comes from the state, so callers store NomeRidotto there before calling.
void LavoriStandard::MostraManomesso() {
    MessaggiDallaFinestra(messaggi_, schermo_)
        .Avviso(114, TitoloRidottoManomesso, RigheRidottoManomesso(stato_.NomeRidotto));
}

// Builds the result from a fresh snapshot and the given counters, applies it to the state, then
// tells the screen. FineMotore comes last, for an interrupted run too, after the colour and the
// full bar.
void LavoriStandard::Concludi(const ContatoriSviluppo& c, bool interrotto, bool daTabella) {
    RisultatoSviluppo r;
    schermo_.SulThreadFinestra([&] {
        const IngressoSviluppo ingresso = FotografiaSviluppo(stato_, cartella_("zuv/zuv.zuv"));
        r = ConcludiSviluppo(ingresso, c, stato_.Memoria, interrotto);
        // Clearing must come before ApplicaRisultatoSviluppo, otherwise it could wipe what the
        // result has just written.
        AzzeraRisultatiCondizioni(stato_);
        // The statistics of the stored columns, with the option on.
        if (!interrotto && daTabella && OpzioniDelCalcolo(stato_) >= 1) {
            const ContestoDistribuzioni contesto = PreparaContestoDistribuzioni(stato_);
            auto d = std::make_shared<DistribSistema>();
            // Store rows are numbered from 1, so the last count is included: 12 columns are read
            // from rows 1 to 12.
            for (int64_t k = 1; k <= c.ColonneInMemoria; ++k)
                ContaDistribuzioni(*d, contesto,
                                   Colonna(stato_.Memoria.Riga(static_cast<int32_t>(k)), 6));
            r.distribuzioni = std::move(d);
        }
        ApplicaRisultatoSviluppo(stato_, r);
    });
    // No engine's start has coloured "Col. ridotte" for this system, which is a reduction.
    if (!interrotto && daTabella) schermo_.ColoreRidotte(true);
    if (!interrotto) {
        // The bar at its end, as though every column of the forecast had been examined.
        schermo_.AvanzamentoMotore(
            ProgressoDi(r.contatori, r.contatori.ColonneEsaminate, stato_.FinestraCalcolo, 0));
    }
    schermo_.FineMotore(r);
}

// Each way out ends in exactly one call of Concludi or of the private SviluppaColonne, and these
// are what report the end to the screen. A new exit has to keep to that, or the screen is never
// told that the run is over.
void LavoriStandard::SviluppoS() {
    AmbienteRidotti ambiente;

    // The ready-made system of the forecast, with nothing in force.
    bool finito = false, manomesso = false;
    ContatoriSviluppo c;
    schermo_.SulThreadFinestra([&] {
        // Cleared before any work, so that a stop left from an earlier job does not end this one.
        stato_.InterrompiCalcolo = false;
        ambiente = Ambiente();
        // This leaves only the block, not the method: with finito and manomesso still false, the
        // code goes on to the built-in table. ambiente is filled before the test because that
        // second attempt needs it.
        if (stato_.ModoOrtogonale != 0 || !RidottoProntoPossibile(stato_)) return;
        RidottoPronto pronto = AdottaRidottoPronto(stato_, ambiente);
        // Stored before the outcome is looked at, since the notice of a rejected table reads the
        // name from the state.
        stato_.NomeRidotto = pronto.NomeRidotto;
        stato_.NumeriFissiRidotto = pronto.NumeriFissiRidotto;
        if (pronto.manomesso) {
            manomesso = true;
            return;
        }
        if (!pronto.adottato) return;
        const int64_t n = static_cast<int64_t>(pronto.colonne.size());
        if (stato_.Memoria.Capacita() < n) stato_.Memoria.Alloca(static_cast<int32_t>(n));
        // The list counts from 0 and the store from 1: number [0][0] goes to cell (1, 1), and
        // number [4][5] to cell (5, 6).
        for (int64_t k = 0; k < n; ++k)
            for (int j = 0; j < 6; ++j)
                stato_.Memoria(static_cast<int32_t>(k + 1), j + 1) = static_cast<uint8_t>(
                    pronto.colonne[static_cast<size_t>(k)][static_cast<size_t>(j)]);
        c.ColonneEsaminate = pronto.esaminate;
        c.ColonneCondizionate = pronto.condizionate;
        c.ColonneFinali = c.ColonneInMemoria = n;
        finito = true;
    });
    if (manomesso) {
        MostraManomesso();
        // Empty counters with `interrotto` set leave an empty system, and this happens only after
        // the notice has been answered.
        Concludi({}, true, false);
        return;
    }
    if (finito) {
        Concludi(c, false, true);
        return;
    }

    // The built-in table of the forecast through the conditions in force.
    CandidatiRidotto candidati;
    IngressoSviluppo ingresso;
    bool prepara = false;
    int32_t modo = 0;
    schermo_.SulThreadFinestra([&] {
        modo = stato_.ModoOrtogonale;
        // ModoOrtogonale 1 does not ask for a table by itself: with OpzioneGaranzia 1 as well,
        // prepara stays false and the engine runs from an empty store.
        prepara = stato_.OpzioneGaranzia >= 2 || stato_.ModoOrtogonale >= 2;
        if (!prepara) return;
        IngressoRidotto r;
        r.NumeroMassimo = stato_.NumeroMassimo;
        r.NumeriPronostico = stato_.NumeriPronostico;
        r.GaranziaSistema = stato_.GaranziaSistema;
        r.ModoOrtogonale = stato_.ModoOrtogonale;
        r.ambiente = ambiente;
        candidati = PreparaRidotto(r);
        stato_.NomeRidotto = candidati.NomeRidotto;
        stato_.NumeriFissiRidotto = candidati.NumeriFissiRidotto;
        // The type changes only when the lookup supplies one; otherwise the current type stands.
        if (candidati.TipoSistema) stato_.TipoSistema = *candidati.TipoSistema;
        if (!candidati.preparati || candidati.manomesso) return;
        // Taken after the name, fixed numbers and type have been updated, so the snapshot is drawn
        // from the new state.
        ingresso = FotografiaSviluppo(stato_, cartella_("zuv/zuv.zuv"));
        // The store holds the kept columns and what the engine may add after them.
        const int64_t n = ContaNumeriPronostico(stato_).InGioco;
        // With 10 numbers in play and a table of 50 columns this asks for 210 + 100001 = 100211
        // rows, unless CapacitaColonne is lower. The second term grows only for a table longer
        // than 100001 columns.
        const int64_t servono = std::min<int64_t>(
            stato_.CapacitaColonne,
            Binomiale(static_cast<int>(n), 6) +
                std::max<int64_t>(100001, static_cast<int64_t>(candidati.colonne.size())));
        if (stato_.Memoria.Capacita() < servono)
            stato_.Memoria.Alloca(static_cast<int32_t>(servono));
        AzzeraRisultatiCondizioni(stato_);
    });
    if (candidati.manomesso) {
        MostraManomesso();
        Concludi({}, true, false);
        return;
    }
    if (!prepara || !candidati.preparati) {
        SviluppaColonne(0);
        return;
    }

    // Runs outside the window thread, so it is given the snapshot rather than the state; only the
    // stop flag is read live.
    const EsitoTabellaRidotta tabella =
        SvilupPerRid(ingresso, candidati.colonne, stato_.Memoria, stato_.InterrompiCalcolo);
    c = ContatoriSviluppo{};
    c.ColonneInMemoria = c.ColonneCondizionate = tabella.accettate;
    bool interrotto = tabella.interrotto;
    // In the modes 1 to 4 the kept columns that the others cover go.
    if (!interrotto && modo >= 1 && modo <= 4 && c.ColonneInMemoria >= 1) {
        c.ColonneFinali = c.ColonneInMemoria;
        AmbienteColonneInPiu a;
        a.StopRichiesto = [this] { return stato_.InterrompiCalcolo.load(); };
        // A false return is treated as a stopped run, hence the negation.
        interrotto = !EliminaColonneInPiu(modo, stato_.Memoria, c, 0, a);
    }
    // The flag is read again because a stop may arrive after the last check inside the runs; the
    // partial columns are then dropped, not kept as a system.
    if (interrotto || stato_.InterrompiCalcolo) {
        Concludi({}, true, false);
        return;
    }
    // The count is compared after the covered columns have gone. If 50 of 50 columns remain, the
    // work ends here; if 49 remain, the engine continues from those 49.
    if (c.ColonneInMemoria == static_cast<int64_t>(candidati.colonne.size())) {
        // Every column of the table passed: the table is the system.
        c.ColonneEsaminate = Binomiale(
            ContaNumeriPronostico(ingresso.NumeriPronostico, ingresso.NumeroMassimo).InGioco, 6);
        c.ColonneFinali = c.ColonneInMemoria;
        Concludi(c, false, true);
        return;
    }
    SviluppaColonne(c.ColonneInMemoria);
}

// Runs the engine after the first `iniziali` rows, which must already hold the kept columns; 0
// starts from nothing. It applies the result and reports the end itself, so callers must not call
// Concludi as well.
void LavoriStandard::SviluppaColonne(int64_t iniziali) {
    IngressoSviluppo ingresso;
    schermo_.SulThreadFinestra([&] {
        ingresso = FotografiaSviluppo(stato_, cartella_("zuv/zuv.zuv"));
        ingresso.Thread = Thread;
        ingresso.ColonneIniziali = iniziali;
        // The previous system's counts go as the run starts; the run's own come with its end.
        AzzeraRisultatiCondizioni(stato_);
        // The store must hold the run's columns up to its capacity, after those kept.
        const int n = ContaNumeriPronostico(stato_).InGioco;
        // With 40 columns kept and 10 numbers in play this asks for 40 + 210 = 250 rows, or for
        // CapacitaColonne if that is smaller.
        const int64_t servono =
            std::min<int64_t>(stato_.CapacitaColonne, iniziali + Binomiale(n, 6));
        if (stato_.Memoria.Capacita() < servono) {
            // The kept columns are set aside and put back, so they survive whatever Alloca does to
            // the old contents. The copy treats rows as adjacent blocks of six bytes: 40 columns
            // are 240 bytes from row 1.
            std::vector<uint8_t> tenute(stato_.Memoria.Riga(1),
                                        stato_.Memoria.Riga(1) + iniziali * 6);
            stato_.Memoria.Alloca(static_cast<int32_t>(servono));
            std::copy(tenute.begin(), tenute.end(), stato_.Memoria.Riga(1));
        }
    });
    AvanzamentoDriver avanzamento(stato_, schermo_);
    const RisultatoSviluppo risultato =
        numelio::SviluppaColonne(ingresso, stato_.Memoria, avanzamento);
    schermo_.SulThreadFinestra([&] {
        ApplicaRisultatoSviluppo(stato_, risultato);
        // This block is already on the window thread, so the message form is used directly,
        // without MessaggiDallaFinestra. The state holds the new result by the time the notice
        // opens.
        MostraAvvisoSviluppo(risultato, messaggi_);
    });
    schermo_.FineMotore(risultato);
}

// ambiente holds pointers and callbacks into this method's locals, so it must not be used after
// the method returns.
void LavoriStandard::SwiluppoRid() {
    MessaggiDallaFinestra messaggi(messaggi_, schermo_);
    AmbienteRiduzione ambiente;
    ambiente.cartella = &cartella_;
    ambiente.messaggi = &messaggi;
    ambiente.avanzamento = [this](const QuadroRiduzione& q) { schermo_.AvanzamentoRiduzione(q); };
    // What the run reads is taken on the window thread; the run works on the column store, the
    // working files and its own distribution tables, and its outcome goes back on the window
    // thread.
    IngressoRiduzione ingresso;
    // Stays null when OpzioniSviluppo is not above 0, and that null later turns off both the
    // counting and the storing of the distributions.
    std::unique_ptr<ContestoDistribuzioni> contesto;
    schermo_.SulThreadFinestra([&] {
        ingresso = AvvioRiduzione(stato_);
        // The previous system's counts go as the run starts; the run's own come with its end.
        AzzeraRisultatiCondizioni(stato_);
        if (ingresso.OpzioniSviluppo > 0)
            contesto =
                std::make_unique<ContestoDistribuzioni>(PreparaContestoDistribuzioni(stato_));
    });
    std::unique_ptr<DistribSistema> distribuzioni;
    if (contesto) {
        distribuzioni = std::make_unique<DistribSistema>();
        ambiente.contaDistribuzioni = [&](const int32_t colonna[7]) {
            uint8_t sei[6];
            // The run's column keeps its numbers in entries 1 to 6, so entry 0 is skipped and each
            // number moves down one place.
            for (int k = 0; k < 6; ++k)
                sei[k] = static_cast<uint8_t>(colonna[k + 1]);
            ContaDistribuzioni(*distribuzioni, *contesto, Colonna(sei));
        };
    }
    const FineRiduzione fine =
        RiduciColonne(ingresso, stato_.Memoria, stato_.InterrompiCalcolo, ambiente);
    RisultatoRiduzione esito;
    schermo_.SulThreadFinestra([&] {
        esito = ApplicaRisultatoRiduzione(stato_, fine);
        // An emptied system has no counts.
        if (fine.svuotato)
            AzzeraRisultatiCondizioni(stato_);
        else if (distribuzioni)
            stato_.DistribSistema = *distribuzioni;
    });
    schermo_.RisultatiRiduzione(esito);
}

RigheAvviso AvvisoRielaborazioneMancante() {
    return {"La rielaborazione delle colonne di un sistema salvato",
            "non e ancora disponibile: le colonne si aprono,",
            "ma lo sviluppo le lascia come sono.", ""};
}

void LavoriStandard::SvilRicalcolaSistema() {
    stato_.InterrompiCalcolo = false;
    MessaggiDallaFinestra(messaggi_, schermo_)
        .Avviso(113, TitoloRielaborazioneMancante, AvvisoRielaborazioneMancante());
}

void LavoriStandard::SviluppoOrtogonale() {
    IngressoOrtogonale ingresso;
    AmbienteRidotti ambiente;
    int32_t finestra = 0;
    schermo_.SulThreadFinestra([&] {
        ambiente = Ambiente();
        finestra = stato_.FinestraCalcolo;
        stato_.InterrompiCalcolo = false;
        stato_.ColonneNonSalvate = true;
        stato_.SistemaSviluppato = true;
        ingresso.ModoOrtogonale = stato_.ModoOrtogonale;
        ingresso.NumeroMassimo = stato_.NumeroMassimo;
        ingresso.NumeriPronostico = stato_.NumeriPronostico;
        ingresso.CapacitaColonne = stato_.CapacitaColonne;
        AzzeraRisultatiCondizioni(stato_);
        AzzeraRisultatiSistema(stato_);
        // An existing store is reused whatever its size; one is allocated only when there is none
        // and the capacity is above 0.
        if (!stato_.Memoria.Allocata() && stato_.CapacitaColonne > 0)
            stato_.Memoria.Alloca(stato_.CapacitaColonne);
    });
    // The construction's progress object has no start call, so the start is announced here by
    // hand, with counter 2 blank.
    InizioSviluppo avvio;
    avvio.contatori.push_back({2, ""});
    schermo_.InizioMotore(avvio);

    AvanzamentoOrtogonaleDriver avanzamento(stato_, schermo_, finestra);
    const RisultatoOrtogonale r =
        numelio::SviluppaOrtogonale(ingresso, ambiente, stato_.Memoria, avanzamento);
    if (r.esito == EsitoOrtogonale::Manomesso) {
        // The name must reach the state first, because MostraManomesso reads it from there.
        schermo_.SulThreadFinestra([&] { stato_.NomeRidotto = r.NomeRidotto; });
        MostraManomesso();
    } else if (r.esito == EsitoOrtogonale::Capienza) {
        int32_t capienza = 0;
        schermo_.SulThreadFinestra([&] { capienza = stato_.CapacitaColonne; });
        MessaggiDallaFinestra(messaggi_, schermo_)
            .Avviso(113, "Interruzione calcolo:",
                    {"", "E stato superato il numero di", "colonne accettate:" + Str(capienza),
                     "Calcolo interrotto"});
    }
    RisultatoSviluppo fine;
    // Every outcome passes through here, after any notice has been answered.
    schermo_.SulThreadFinestra([&] { fine = ConcludiOrtogonale(stato_, r); });
    // The start showed the construction's colour; a table's system is a reduction.
    if (r.tabella && r.esito == EsitoOrtogonale::Completato) schermo_.ColoreRidotte(true);
    schermo_.FineMotore(fine);
}

void LavoriStandard::MescolaLeColonne() {
    // The qualified name is needed: inside the class the plain one finds this method, which takes
    // no argument, and hides the free function.
    schermo_.SulThreadFinestra([this] { numelio::MescolaLeColonne(stato_); });
}

} // namespace numelio
