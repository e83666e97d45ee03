/*
 * Develops a system: it enumerates the candidate columns, keeps those that meet the conditions and
 * reports the counts. FotografiaSviluppo copies the program state into an input, SviluppaColonne
 * works from that copy and the column store, and ApplicaRisultatoSviluppo writes the result back,
 * so they are called in this order. Inside a run, worker threads examine blocks of columns while
 * the calling thread takes the blocks in order and passes the accepted columns to the store, the
 * reductions and, when the store is full, the working file. Failures become a result with a
 * message, and a run that does not complete leaves an empty system.
 */
#include "engine/Motore.h"

#include "common/Arrotondamenti.h"
#include "common/Combinazioni.h"
#include "common/Costo.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "common/MisureColonna.h"
#include "common/StatoProgramma.h"
#include "engine/ColonneAccettate.h"
#include "engine/ColonneInPiu.h"
#include "engine/DistribuzioniSistema.h"
#include "engine/EsameColonne.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <thread>

namespace numelio {

namespace fs = std::filesystem;

namespace {

// Measured in weighted work, not in columns: with a PesoColonna of 4, 100,000 examined columns
// already reach it.
constexpr int64_t PassoAvanzamento = 500000;

// The error numbers the old program's run-time gave the failures that reach the failure path.
constexpr int ErroreDiscoPieno = 61;
constexpr int ErroreFileInaccessibile = 75;
constexpr int ErroreDispositivo = 57;
constexpr int ErroreMemoria = 7;
constexpr int ErroreInterno = 51;
constexpr int ErroreIndice = 9;

// Thrown by the working file's writer. It does not derive from std::exception, so SviluppaColonne
// needs a handler of its own for it.
struct Fallimento {
    int numero;
};

// The full disk is recognised by the wording of the message alone. If that text changes where it
// is produced, the failure is reported as number 57 instead of 61.
bool EDiscoPieno(const Esito& e) {
    return e.messaggio.find("Spazio sul disco esaurito") != std::string::npos;
}

// The working file, written through a large buffer: one line per column that does not fit in
// the store, each number as " n " and the line ended by CR LF.
class ScrittoreLavoro {
public:
    explicit ScrittoreLavoro(fs::path percorso) : file_(std::move(percorso)) {}

    // Creates the file empty (or truncates it) and opens the writing.
    void Apri() {
        // Any failure in these two steps gives number 75, whatever its cause, and it comes before
        // a single column has been examined.
        if (!ScriviFileAtomico(file_.Destinazione(), "")) throw Fallimento{ErroreFileInaccessibile};
        if (!file_.Apri()) throw Fallimento{ErroreFileInaccessibile};
        aperto_ = true;
        // A line is appended before the size is tested, so the buffer can pass Capienza by less
        // than one line of at most 32 bytes. The extra 64 avoid a reallocation.
        buffer_.reserve(Capienza + 64);
    }

    void Aggiungi(const uint8_t* sei) {
        // Five characters a number, two spaces and up to three digits, plus CR LF. A byte cannot
        // exceed 255, so the line always fits.
        char riga[6 * 5 + 2];
        char* p = riga;
        for (int k = 0; k < 6; ++k) {
            const int v = sei[k];
            *p++ = ' ';
            if (v >= 100) *p++ = static_cast<char>('0' + v / 100);
            if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
            *p++ = static_cast<char>('0' + v % 10);
            *p++ = ' ';
        }
        *p++ = '\r';
        *p++ = '\n';
        buffer_.append(riga, static_cast<size_t>(p - riga));
        // Counts lines handed over, including those still waiting in the buffer.
        ++righe_;
        if (buffer_.size() >= Capienza) Scarica();
    }

    void Chiudi() {
        if (!aperto_) return;
        Scarica();
        // Cleared before the confirmation is checked: if that fails, Svuota no longer abandons the
        // file. If the flush above throws instead, the flag is still set and Svuota does abandon
        // it.
        aperto_ = false;
        Verifica(file_.Conferma());
    }

    // Throws away everything written: the file stays empty.
    void Svuota() {
        // Works on a writer that was never opened too, as in ConcludiSviluppo. The outcome of the
        // last write is not checked, and Righe keeps its count.
        buffer_.clear();
        if (aperto_) file_.Abbandona();
        aperto_ = false;
        ScriviFileAtomico(file_.Destinazione(), "");
    }

    int64_t Righe() const { return righe_; }

private:
    static constexpr size_t Capienza = 1 << 20;

    void Scarica() {
        if (buffer_.empty()) return;
        Esito e = file_.Scrivi(buffer_);
        // Emptied before the check, so that data whose writing failed is not written a second
        // time.
        buffer_.clear();
        Verifica(e);
    }
    static void Verifica(const Esito& e) {
        if (!e) throw Fallimento{EDiscoPieno(e) ? ErroreDiscoPieno : ErroreDispositivo};
    }

    FileAtomico file_;
    std::string buffer_;
    bool aperto_ = false;
    int64_t righe_ = 0;
};

// A full disk gets a plain message; the other numbers get the request to report them, with the
// number in the first line.
RisultatoSviluppo::Avviso AvvisoDelFallimento(int numero, const std::string& email) {
    RisultatoSviluppo::Avviso a;
    a.modo = 113;
    if (numero == ErroreDiscoPieno) {
        a.titolo = "Disco pieno:";
        a.righe[2] = "Spazio sul disco esaurito elaborazione interrotta";
    } else {
        a.titolo = "Errore:";
        a.righe[0] = "Errore  imprevisto  N° = " + Str(numero);
        a.righe[1] = "Mandare un E-Mail a   " + email;
        a.righe[2] = "con il numero dell'errore e Il nome";
        a.righe[3] = "della finestra dove si e verificato grazie.";
    }
    return a;
}

} // namespace

// ---- progress display ------------------------------------------------------------------------

int64_t LarghezzaAvanzamentoDi(int32_t f) {
    switch (f) {
    case 0:
        return 4300;
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 23:
        return 1900;
    case 14:
    case 17:
    case 20:
        return 2150;
    default:
        return 2400;
    }
}

// Windows not listed here have no bar, and ProgressoDi then leaves AvanzamentoCalcolo as it is.
std::optional<int32_t> ScalaBarraDi(int32_t f) {
    if (f == 0) return 4290;
    if ((f >= 1 && f <= 25) || f == 78 || f == 79 || (f >= 141 && f <= 144)) return 2400;
    return std::nullopt;
}

std::string TestoTempo(int64_t s) {
    if (s < 0) s = 0;
    return std::to_string(s / 86400) + "." + std::to_string((s / 3600) % 24) + "." +
           std::to_string((s / 60) % 60) + "." + std::to_string(s % 60);
}

// A plain proportion: 30 seconds for 2,000,000 columns out of 5,000,000 give 75 in total. There is
// no estimate before the first column or for an empty total.
std::optional<int64_t> StimaTempoTotale(double trascorsi, int64_t esaminate, int64_t totale) {
    if (esaminate <= 0 || totale <= 0) return std::nullopt;
    const double stima = trascorsi * static_cast<double>(totale) / static_cast<double>(esaminate);
    const double arrotondata = std::nearbyint(stima); // the default mode rounds half to even
    // Written as a negation so that a NaN is refused as well; the upper limit is the largest
    // 32-bit signed integer.
    if (!(arrotondata >= 0) || arrotondata > 2147483647.0) return std::nullopt;
    return static_cast<int64_t>(arrotondata);
}

ProgressoSviluppo ProgressoDi(const ContatoriSviluppo& c, int64_t totale, int32_t finestra,
                              double trascorsi) {
    ProgressoSviluppo p;
    p.contatori = c;
    p.ColonneDaEsaminare = totale;
    if (totale >= 1)
        p.frazione = static_cast<double>(c.ColonneEsaminate) / static_cast<double>(totale);
    if (auto scala = ScalaBarraDi(finestra))
        p.AvanzamentoCalcolo = Currency::DaDouble(p.frazione * *scala);
    p.TestoSegno = "Sistema" + Str(c.ColonneFinali > 0 ? c.ColonneFinali : c.ColonneCondizionate);
    // Entry 5 shows the columns dropped so far. With 1000 examined, 120 conditioned and 30 final
    // it is 970; with no final columns it is 880.
    p.contatori3_4_5 = {{4, Str(c.ColonneCondizionate)},
                        {3, Str(c.ColonneFinali)},
                        {5, Str(c.ColonneEsaminate -
                                (c.ColonneFinali != 0 ? c.ColonneFinali : c.ColonneCondizionate))}};
    // Without an estimate neither time is filled in, not even the elapsed one.
    if (auto stima = StimaTempoTotale(trascorsi, c.ColonneEsaminate, totale)) {
        p.TempoStimato = TestoTempo(*stima);
        p.TempoTrascorso = TestoTempo(static_cast<int64_t>(std::nearbyint(trascorsi)));
    }
    return p;
}

// ---- snapshot and write-back -----------------------------------------------------------------

IngressoSviluppo FotografiaSviluppo(const StatoProgramma& s, const fs::path& FileLavoro) {
    // The run reads its settings only from this copy, so a new condition in the state has no
    // effect on it until it is copied here. ColonneIniziali and Thread are not taken from the
    // state: they keep their defaults unless the caller sets them.
    IngressoSviluppo i;
    i.NumeroMassimo = s.NumeroMassimo;
    i.NumeriPronostico = s.NumeriPronostico;
    i.NumeriFissi = s.NumeriFissi;
    i.NumeroPari = s.NumeroPari;
    i.RitardoAttuale = s.RitardoAttuale;
    i.RitardoAmbata = s.RitardoAmbata;
    i.RitardoAmbi = s.RitardoAmbi;
    i.MisureRitardiVari = s.MisureRitardiVari;
    i.Condizioni = s.Condizioni;
    i.NumColonneFiltro = s.NumColonneFiltro;
    i.NumeriFiltro = s.NumeriFiltro;
    i.PuntiFiltro = s.PuntiFiltro;
    i.ConsecutiviFiltro = s.ConsecutiviFiltro;
    i.LivelliFiltro = s.LivelliFiltro;
    i.PuntiUgualiMin = s.PuntiUgualiMin;
    i.PuntiUgualiMax = s.PuntiUgualiMax;
    i.ConsecUgualiMin = s.ConsecUgualiMin;
    i.ConsecUgualiMax = s.ConsecUgualiMax;
    i.QuadriFiltro = s.QuadriFiltro;
    i.QuadroAttivo = s.QuadroAttivo;
    i.LogicaQuadro = s.LogicaQuadro;
    i.ColonneQuadro = s.ColonneQuadro;
    i.IndovinateMin = s.IndovinateMin;
    i.IndovinateMax = s.IndovinateMax;
    i.PuntiTraMin = s.PuntiTraMin;
    i.PuntiTraMax = s.PuntiTraMax;
    // A board maximum of 0 is none: the run's copy holds 10000, the state keeps its 0 (the
    // board window edits the limits while a run goes on).
    for (size_t q = 1; q <= 20; ++q) {
        if (i.IndovinateMax[q] == 0) i.IndovinateMax[q] = SenzaMassimoQuadro;
        if (i.PuntiTraMax[q] == 0) i.PuntiTraMax[q] = SenzaMassimoQuadro;
    }
    i.QuadriOrAmmessi = s.QuadriOrAmmessi;
    i.PresenzeQuadro = s.PresenzeQuadro;
    i.OpzioneGaranzia = s.OpzioneGaranzia;
    i.CoperturaSistema = s.CoperturaSistema;
    i.DifferenzaColonne = s.DifferenzaColonne;
    i.GaranziaSistema = s.GaranziaSistema;
    i.ModoOrtogonale = s.ModoOrtogonale;
    i.OpzioniSviluppo = OpzioniDelCalcolo(s);
    i.ModoSoloCalcolo = s.ModoSoloCalcolo;
    i.TipoSistema = s.TipoSistema;
    i.CapacitaColonne = s.CapacitaColonne;
    i.FileLavoro = FileLavoro;
    i.FinestraCalcolo = s.FinestraCalcolo;
    i.IndirizzoEmail = s.IndirizzoEmail;
    return i;
}

void ApplicaRisultatoSviluppo(StatoProgramma& s, const RisultatoSviluppo& r) {
    s.OpzioneGaranzia = r.OpzioneGaranzia;
    s.DifferenzaColonne = r.DifferenzaColonne;
    s.TipoSistema = r.TipoSistema;
    // The flags are set for a stopped or failed run too, because it has replaced the previous
    // system with an empty one.
    s.SistemaSviluppato = true;
    s.SistemaPresente = true;
    s.SistemaModificato = true;
    s.ColonneNonSalvate = true;
    // Comes before the counters are copied, so that the reset cannot wipe the new values.
    AzzeraRisultatiSistema(s);
    s.ColonneCondizionate = r.contatori.ColonneCondizionate;
    s.ColonneFinali = r.contatori.ColonneFinali;
    s.ColonneInMemoria = r.contatori.ColonneInMemoria;
    s.ColonneTotali = r.contatori.ColonneTotali;
    // A completed run has no distributions when OpzioniSviluppo is below 1; the old results of the
    // conditions are then cleared, as after a stop.
    if (r.esito == EsitoSviluppo::Completato && r.distribuzioni)
        s.DistribSistema = *r.distribuzioni;
    else
        AzzeraRisultatiCondizioni(s);
    if (r.esito == EsitoSviluppo::Completato) {
        if (r.contatori.ColonneFinali > 0) s.ColonneNonRidotte = r.ColonneNonRidotte;
        CalcolaCosto(s, r.ColonneDaPagare);
    } else {
        s.InterrompiCalcolo = true;
        // SviluppaColonne sets this only for a failure, so a stop asked for by the user does not
        // request the closing.
        if (r.ChiudiRicalcolo) s.RichiestaChiusura = 200;
        CostoDelSistema(s); // a stopped run leaves nothing to pay
    }
}

void MostraAvvisoSviluppo(const RisultatoSviluppo& r, Messaggi& m) {
    if (r.avviso) m.Avviso(r.avviso->modo, r.avviso->titolo, r.avviso->righe);
}

// ---- the run ---------------------------------------------------------------------------------

namespace {

// The blocks of the enumeration, in lexicographic order, examined by the workers while the
// calling thread takes them in order. With `conta`, every accepted column of a block is also
// counted into the distributions by the thread that examined it (one table per worker).
class Esecuzione {
public:
    Esecuzione(const PianoSviluppo& piano, int thread, const ContestoDistribuzioni* conta)
        : piano_(piano) {
        // A block holds the columns that share their first two positions, and the limits leave
        // room for the other four. With n = 90 there are 3655 blocks; with n below 6 there are
        // none.
        for (int i1 = 1; i1 <= piano.n - 5; ++i1)
            for (int i2 = i1 + 1; i2 <= piano.n - 4; ++i2) {
                BloccoColonne b;
                b.i1 = i1;
                b.i2 = i2;
                blocchi_.push_back(std::move(b));
            }
        pronti_ = std::vector<uint8_t>(blocchi_.size(), 0);
        // No more threads than blocks. With fewer than two no thread is started, and Prendi
        // examines the blocks on the calling thread with table 0.
        const int quanti = std::min<int>(thread, static_cast<int>(blocchi_.size()));
        if (conta) conta_ = std::make_unique<DistribuzioniPerLavoratore>(*conta, quanti);
        // The threads come last because they use the blocks, the ready marks and the tables as
        // soon as they start.
        if (quanti >= 2)
            for (int w = 0; w < quanti; ++w)
                lavoratori_.emplace_back([this, w] { Lavora(w); });
    }
    ~Esecuzione() {
        // The workers skip the blocks they have not begun and are joined before the members they
        // use go away. This also covers an exception thrown in the calling loop.
        fermo_ = true;
        for (auto& t : lavoratori_)
            t.join();
    }

    size_t Blocchi() const { return blocchi_.size(); }

    // Block j, examined; waits for a worker or examines it here when there is none.
    BloccoColonne& Prendi(size_t j) {
        if (lavoratori_.empty()) {
            Esamina(0, blocchi_[j]);
            return blocchi_[j];
        }
        std::unique_lock<std::mutex> lock(mutex_);
        pronto_.wait(lock, [&] { return pronti_[j] != 0; });
        // Whatever a worker threw arrives here as bad_alloc, so SviluppaColonne reports it as
        // number 7. Examined on the calling thread, a block lets its own exception through.
        if (guasto_) throw std::bad_alloc();
        return blocchi_[j];
    }
    // Block j was taken: its buffer goes back to the pool, so that the workers do not map and
    // unmap fresh memory block after block.
    void Rilascia(size_t j) {
        BloccoColonne& b = blocchi_[j];
        // A block without a buffer has nothing to give back. After this call pointers obtained
        // from b.Colonna are no longer the block's, so the columns must have been consumed first.
        if (!b.accettate) return;
        std::lock_guard<std::mutex> lock(mutex_);
        liberi_.push_back({std::move(b.accettate), b.capienza});
        b.capienza = 0;
    }
    // Only raises the flag and does not wait; the destructor joins the threads.
    void Ferma() { fermo_ = true; }
    // Every block taken: the workers' counts added to `d`.
    void AggiungiDistribuzioni(DistribSistema& d) const {
        // Needs no lock: a worker finishes counting a block before marking it ready, so once
        // Prendi has returned every block the tables no longer change.
        if (conta_) conta_->AggiungiA(d);
    }

private:
    void Esamina(int w, BloccoColonne& b) {
        EsaminaBlocco(piano_, b);
        if (conta_ && b.numAccettate > 0) conta_->Conta(w, b.Colonna(0), b.numAccettate);
    }
    void Lavora(int w) {
        for (;;) {
            // The atomic counter gives a block to one worker only and hands them out in order, so
            // the blocks the calling thread needs first are begun first.
            const size_t j = prossimo_.fetch_add(1);
            if (j >= blocchi_.size()) return;
            bool riuscito = true;
            // After a stop the remaining blocks are not examined but are still marked ready below,
            // otherwise a Prendi waiting for one would never wake.
            if (!fermo_) {
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    if (!liberi_.empty()) {
                        blocchi_[j].accettate = std::move(liberi_.back().first);
                        blocchi_[j].capienza = liberi_.back().second;
                        liberi_.pop_back();
                    }
                }
                // An exception leaving a thread's function would end the whole program, so it is
                // turned into a flag for the calling thread.
                try {
                    Esamina(w, blocchi_[j]);
                } catch (...) {
                    riuscito = false;
                }
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                pronti_[j] = 1;
                if (!riuscito) {
                    // Both flags are set under the lock, this one first. A worker that skips its
                    // block because of fermo_ can mark it ready only afterwards, so Prendi throws
                    // instead of handing out an unexamined block.
                    guasto_ = true;
                    fermo_ = true;
                }
            }
            pronto_.notify_all();
        }
    }

    const PianoSviluppo& piano_;
    // A block belongs to the worker that drew it until its entry in pronti_ is set, then to the
    // calling thread. The mutex guards pronti_, liberi_ and guasto_.
    std::vector<BloccoColonne> blocchi_;
    std::vector<uint8_t> pronti_;
    std::vector<std::pair<std::unique_ptr<uint8_t[]>, int64_t>> liberi_;
    std::atomic<size_t> prossimo_{0};
    std::atomic<bool> fermo_{false};
    bool guasto_ = false;
    std::mutex mutex_;
    std::condition_variable pronto_;
    std::unique_ptr<DistribuzioniPerLavoratore> conta_;
    std::vector<std::thread> lavoratori_;
};

// The run's options and title.
void OpzioniDellaCorsa(const IngressoSviluppo& in, RisultatoSviluppo& r) {
    // Option 0 is treated as 1, and both mean no reduction. The input stays untouched; the
    // effective values travel in the result.
    r.OpzioneGaranzia = in.OpzioneGaranzia == 0 ? 1 : in.OpzioneGaranzia;
    r.DifferenzaColonne = in.DifferenzaColonne;
    r.TipoSistema = in.TipoSistema;
    if (r.OpzioneGaranzia < 2)
        r.TipoSistema = "Sistema Condizionato";
    else if (in.ModoOrtogonale == 0)
        r.TipoSistema = "Sistema Cond. + Rid.";
    // A guarantee from 21 up stands for a difference between columns: 23 gives 3. It replaces the
    // difference set on its own, and the title follows it.
    if (in.GaranziaSistema >= 21) r.DifferenzaColonne = in.GaranziaSistema - 20;
    if (r.DifferenzaColonne >= 1) r.TipoSistema = "Differ. tra Colonne:" + Str(r.DifferenzaColonne);
}

// The end of a run: the system's total, and the texts. A run that did not complete leaves an
// empty system: counters zeroed, the store zeroed, the working file emptied.
void Conclusione(const IngressoSviluppo& in, RisultatoSviluppo& r, MemoriaColonne& memoria,
                 ScrittoreLavoro& lavoro) {
    ContatoriSviluppo& c = r.contatori;
    // With ModoSoloCalcolo set, the total stays as it was. Final columns take precedence over
    // conditioned ones when there are any.
    if (in.ModoSoloCalcolo == 0)
        c.ColonneTotali = c.ColonneFinali >= 1 ? c.ColonneFinali : c.ColonneCondizionate;
    if (r.esito != EsitoSviluppo::Completato) {
        c = ContatoriSviluppo{};
        if (memoria.Allocata()) std::memset(memoria.Riga(0), 0, memoria.Byte());
        lavoro.Svuota();
        r.testiFinali = {{9, "0"}, {8, "0"}, {5, "0"}, {4, "0"}, {3, "0"}, {2, "0"}};
        r.TestoStato = "Colonne finali = 0";
        return;
    }
    // Entries 9 and 8 are set to zero first and listed again below when a reduction took place, so
    // the list has to be applied in order.
    r.testiFinali = {{9, "0"}, {8, "0"}};
    r.testiFinali.push_back({4, Str(c.ColonneCondizionate)});
    r.testiFinali.push_back({3, Str(c.ColonneFinali)});
    r.TestoStato =
        "Colonne finali = " + Str(c.ColonneFinali > 0 ? c.ColonneFinali : c.ColonneCondizionate);
    if (c.ColonneFinali > 0) {
        r.ColonneNonRidotte = c.ColonneCondizionate;
        r.testiFinali.push_back({9, Str(r.ColonneNonRidotte)});
        // Conditioned columns over final ones: 1200 reduced to 300 give a factor of 4.
        r.testiFinali.push_back({8, TestoFattoreRiduzione(static_cast<float>(r.ColonneNonRidotte) /
                                                          static_cast<float>(c.ColonneFinali))});
    }
    r.ColonneDaPagare = c.ColonneFinali > 0 ? c.ColonneFinali : c.ColonneCondizionate;
}

} // namespace

// Gives the result its final form when the counters are already known, with no enumeration. The
// working file is emptied first, and the distributions are left unset, so ApplicaRisultatoSviluppo
// clears the results of the conditions.
RisultatoSviluppo ConcludiSviluppo(const IngressoSviluppo& in, const ContatoriSviluppo& c,
                                   MemoriaColonne& memoria, bool interrotto) {
    RisultatoSviluppo r;
    OpzioniDellaCorsa(in, r);
    r.contatori = c;
    r.esito = interrotto ? EsitoSviluppo::Interrotto : EsitoSviluppo::Completato;
    ScrittoreLavoro lavoro(in.FileLavoro);
    lavoro.Svuota();
    Conclusione(in, r, memoria, lavoro);
    return r;
}

namespace {

int ThreadDaUsare(int32_t richiesti) {
    // A request of 1 or more is taken as it is; 0 or less means one thread per hardware thread,
    // and 1 when the library cannot tell how many there are.
    if (richiesti >= 1) return richiesti;
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

} // namespace

RisultatoSviluppo SviluppaColonne(const IngressoSviluppo& in, MemoriaColonne& memoria,
                                  AvanzamentoSviluppo& avanzamento) {
    RisultatoSviluppo r;
    // A reference into the result: the steps below update these counters directly, and the
    // progress display reads the same ones.
    ContatoriSviluppo& c = r.contatori;
    ScrittoreLavoro lavoro(in.FileLavoro);
    const auto inizio = std::chrono::steady_clock::now();

    OpzioniDellaCorsa(in, r);

    int64_t totale = 0;
    bool interrotto = false;
    std::shared_ptr<DistribSistema> distribuzioni;
    try {
        // The stop signal is put into the plan before the workers exist; from then on they only
        // read the plan, through a const reference. With the signal they can leave a block half
        // way.
        const std::unique_ptr<PianoSviluppo> pianoPreparato = PreparaPiano(in);
        if (const std::atomic<bool>* segnale = avanzamento.SegnaleStop())
            pianoPreparato->Stop = segnale;
        const PianoSviluppo& piano = *pianoPreparato;
        totale = piano.ColonneDaEsaminare;
        lavoro.Apri();

        // The statistics of the stored columns, gathered apart and handed back with the result.
        std::unique_ptr<ContestoDistribuzioni> contesto;
        // The context and the table are created together, so testing one of them is enough further
        // down.
        if (in.OpzioniSviluppo >= 1) {
            contesto = std::make_unique<ContestoDistribuzioni>(PreparaContestoDistribuzioni(
                in.Condizioni, piano.liste, in.NumeriPronostico, in.NumeroMassimo,
                in.RitardoAttuale, in.RitardoAmbata, in.RitardoAmbi));
            distribuzioni = std::make_shared<DistribSistema>();
        }

        InizioSviluppo avvio;
        avvio.contatori.push_back({2, ""});
        avvio.sfondoRiduzione = r.OpzioneGaranzia >= 2 || r.DifferenzaColonne >= 1;
        if (r.DifferenzaColonne >= 1) avvio.contatori.push_back({7, "0"});
        avanzamento.Inizio(avvio);
        interrotto = avanzamento.StopRichiesto();

        // These columns are already in the store, from row 1, and count as final from the start.
        if (in.ColonneIniziali > 0) {
            c.ColonneInMemoria = in.ColonneIniziali;
            c.ColonneFinali = in.ColonneIniziali;
            // The columns kept by the development over a built-in table count as the
            // reductions count theirs.
            if (contesto && in.ModoOrtogonale == 0)
                for (int64_t k = 1; k <= std::min<int64_t>(in.ColonneIniziali, memoria.Capacita());
                     ++k)
                    ContaDistribuzioni(*distribuzioni, *contesto,
                                       Colonna(memoria.Riga(static_cast<int32_t>(k)), 6));
        }

        auto passo = [&] {
            // Nothing is shown before the first examined column or for an empty total.
            if (c.ColonneEsaminate < 1 || totale < 1) return;
            const double trascorsi =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
            avanzamento.Avanzamento(ProgressoDi(c, totale, in.FinestraCalcolo, trascorsi));
        };

        OpzioniAccettate opzioni;
        opzioni.OpzioneGaranzia = r.OpzioneGaranzia;
        opzioni.CoperturaSistema = in.CoperturaSistema;
        opzioni.DifferenzaColonne = r.DifferenzaColonne;
        opzioni.ModoOrtogonale = in.ModoOrtogonale;
        opzioni.ModoSoloCalcolo = in.ModoSoloCalcolo;
        opzioni.CapacitaColonne = in.CapacitaColonne;
        ColonneAccettate accettate(
            opzioni, memoria, c, [&](const uint8_t* sei) { lavoro.Aggiungi(sei); },
            [&] { return avanzamento.StopRichiesto(); });
        accettate.Iniziali(c.ColonneInMemoria);
        // Stored as they come, the accepted columns are counted by the workers; the others as
        // the steps store them. A partial coverage is counted by the reduction that follows.
        const bool parziale = r.OpzioneGaranzia >= 2 && in.CoperturaSistema < 100;
        // Exactly one of the two ways of counting is used when there is a context; with both, a
        // stored column would enter the statistics twice.
        const bool contaBlocchi = contesto && accettate.Semplici() && !parziale;
        if (contesto && !contaBlocchi)
            accettate.ContaMemorizzate([&](const uint8_t* sei, bool scelta) {
                (scelta ? ContaDistribuzioni : AggiornaDistribuzioni)(*distribuzioni, *contesto,
                                                                      Colonna(sei, 6));
            });

        if (!interrotto && totale >= 1) {
            // Declared after the plan and the context it refers to. Its scope ends before the
            // later steps, so the workers have been joined by then.
            Esecuzione esecuzione(piano, ThreadDaUsare(in.Thread),
                                  contaBlocchi ? contesto.get() : nullptr);
            int64_t contatore = 0;
            // Blocks are taken by index, whichever worker finishes first, so the order in which
            // columns reach the store does not depend on the number of threads.
            for (size_t j = 0; j < esecuzione.Blocchi() && !interrotto; ++j) {
                BloccoColonne& b = esecuzione.Prendi(j);
                if (b.interrotto) {
                    // The board test saw the stop: the block was left half done.
                    esecuzione.Ferma();
                    interrotto = true;
                    break;
                }
                if (accettate.Semplici()) {
                    // No reduction: the block's columns go to the store as they stand.
                    c.ColonneCondizionate += b.numAccettate;
                    if (b.numAccettate > 0) accettate.Memorizza(b.Colonna(0), b.numAccettate);
                } else {
                    for (int64_t k = 0; k < b.numAccettate && !interrotto; ++k) {
                        const int64_t finali = c.ColonneFinali;
                        // Accetta returns false when the run has to stop.
                        interrotto = !accettate.Accetta(b.Colonna(k));
                        // A batch reduction ran: its kept columns show at once.
                        if (!interrotto && c.ColonneFinali > finali + 1) passo();
                    }
                }
                // Added once per block, after its columns have been handled, so the display
                // advances in whole blocks.
                c.ColonneEsaminate += b.esaminate;
                contatore += b.esaminate * (piano.PesoColonna + 1);
                // The buffer goes back only here, after the last use of the block's columns.
                esecuzione.Rilascia(j);
                if (interrotto) {
                    esecuzione.Ferma();
                    break;
                }
                if (contatore >= PassoAvanzamento) {
                    // The remainder carries over, and one large block causes a single update:
                    // 1,300,000 leaves 300,000.
                    contatore %= PassoAvanzamento;
                    passo();
                    if (avanzamento.StopRichiesto()) {
                        esecuzione.Ferma();
                        interrotto = true;
                    }
                }
            }
            if (!interrotto && distribuzioni) esecuzione.AggiungiDistribuzioni(*distribuzioni);
        }
        // In the orthogonal modes 1 to 4 the columns that the other stored ones cover go; the
        // working file's columns stay outside this, as outside every search of the store.
        if (!interrotto) {
            AmbienteColonneInPiu ambiente;
            ambiente.Aggiorna = passo;
            ambiente.StopRichiesto = [&] { return avanzamento.StopRichiesto(); };
            // The function returns true when it reached its end, hence the negation.
            interrotto =
                !EliminaColonneInPiu(in.ModoOrtogonale, memoria, c, lavoro.Righe(), ambiente);
        }
        passo();
        if (!interrotto) interrotto = !accettate.Fine();
        passo();
        // Kept inside the try: writing the last lines can still find the disk full, and that must
        // become a failed run.
        lavoro.Chiudi();
        c.ColonneInFile = lavoro.Righe();
    } catch (const Fallimento& f) {
        r.esito = EsitoSviluppo::Fallito;
        r.avviso = AvvisoDelFallimento(f.numero, in.IndirizzoEmail);
    } catch (const std::out_of_range&) {
        r.esito = EsitoSviluppo::Fallito;
        r.avviso = AvvisoDelFallimento(ErroreIndice, in.IndirizzoEmail);
    } catch (const std::bad_alloc&) {
        r.esito = EsitoSviluppo::Fallito;
        r.avviso = AvvisoDelFallimento(ErroreMemoria, in.IndirizzoEmail);
    } catch (const std::exception&) {
        // Has to stay the last handler, since out_of_range and bad_alloc derive from
        // std::exception and would otherwise lose their own numbers.
        r.esito = EsitoSviluppo::Fallito;
        r.avviso = AvvisoDelFallimento(ErroreInterno, in.IndirizzoEmail);
    }
    // A failure takes precedence over a stop.
    if (r.esito != EsitoSviluppo::Fallito && interrotto) r.esito = EsitoSviluppo::Interrotto;
    if (r.esito == EsitoSviluppo::Fallito) r.ChiudiRicalcolo = true;

    // Runs for every outcome, after the handlers. For a run that did not complete it zeroes the
    // counters and the store, which is why the writer is declared outside the try.
    Conclusione(in, r, memoria, lavoro);
    if (r.esito != EsitoSviluppo::Completato) return r;
    r.distribuzioni = std::move(distribuzioni);
    // The title for a full system: every candidate column is in the store, with no reduction and
    // no fixed numbers. Columns sent to the working file would make the two counts differ.
    if (c.ColonneInMemoria == totale && r.OpzioneGaranzia == 1 && in.NumeriFissi == 0)
        r.TipoSistema = "Sistema Integrale";
    return r;
}

} // namespace numelio
