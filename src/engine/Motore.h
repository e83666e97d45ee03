#pragma once
// The development engine: one run enumerates every six-number column of the forecast in
// lexicographic order, tests each against the conditions in force, and keeps those that pass
// in the column store and, beyond its capacity, in the working file "zuv/zuv.zuv".
//
// A run works on copies: the caller takes a snapshot of everything the run reads
// (FotografiaSviluppo, on the window thread), hands it to SviluppaColonne on a worker thread,
// and writes the outcome back into the program's state when the run returns
// (ApplicaRisultatoSviluppo, on the window thread again). While it runs, the engine touches
// nothing of the state: it writes only the column store it was given, the working file, and
// what it reports through AvanzamentoSviluppo.
//
// Inside, the enumeration is split into ranges of the first numbers, one range at a time per
// core; the workers run the column tests (which depend only on the column and the snapshot)
// and hand back the columns that pass, in order; the accepted-column steps, which depend on
// what was kept before, take them in lexicographic order on the calling thread. So the counters,
// the kept columns and their order are those of a single-thread run, whatever the thread count.
// With the statistics option on, the distribution counters of the stored columns are gathered
// the same way: when every accepted column is stored as it comes, each worker counts the
// columns it passed into tables of its own, added up at the end; otherwise the calling thread
// counts what the accepted-column steps store. They reach the state through the result.
//
// The stop request is read where the run yields: once after its prologue, at each progress
// step (every 500,000 units of work, a column counting 1 + PesoColonna), every 201 rows of the
// scoring of a batch reduction, once after the last column (where the removal of redundant
// orthogonal columns starts, in every mode) and every 51 (or 11) columns of that removal, and
// before every AND/OR board of every column. The boards are tested by the workers, so there
// the stop is the flag of AvanzamentoSviluppo::SegnaleStop, a relaxed atomic load per board: a
// block that sees it ends at once and the run ends at that block. A stopped run ends empty
// wherever the stop was seen. Progress steps fall at the ends
// of blocks of the enumeration, and PesoColonna is the prologue's for the whole run (the old
// program changed it after some accepted columns; it only paced the progress). The core never
// pumps the window system; progress and StopRichiesto go through AvanzamentoSviluppo, always
// called on the thread that called SviluppaColonne, never on a worker.
//
// Time estimates are elapsed x total columns / examined columns, on a monotonic clock. (The
// old program scaled by the bar width, whose full width is not the bar's scale for some
// launching windows, which put the estimate off by up to a fifth, and used the time of day,
// which wraps at midnight.)

#include "common/Currency.h"
#include "common/FormatoNumeri.h"
#include "common/MemoriaColonne.h"
#include "common/Messaggi.h"
#include "common/TabellaDinamica.h"
#include "common/TabelleCondizioni.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;
struct DistribSistema;

// Everything a run reads, copied in at its start.
struct IngressoSviluppo {
    // The forecast: NumeriPronostico 0 free, 1 played, 2 fixed (numbers 1 to NumeroMassimo).
    int32_t NumeroMassimo = 0;
    std::array<int32_t, 91> NumeriPronostico{};
    int32_t NumeriFissi = 0;
    std::array<uint8_t, 91> NumeroPari{};
    std::array<int32_t, 91> RitardoAttuale{};    // current delay of each number ("Somma Ritardi")
    std::array<int32_t, 91> RitardoAmbata{};     // delay over the last 5,000 draws ("Somma Ambata")
    Tabella2<int32_t, 91, 91> RitardoAmbi{};     // pair a < b at [a][b]
    Tabella2<double, 6, 91> MisureRitardiVari{}; // the six per-number figures, by row

    // The conditions.
    TabelleCondizioni Condizioni;
    int32_t NumColonneFiltro = 0;
    TabellaDinamica<uint8_t> NumeriFiltro;      // (column 0..NumColonneFiltro, number 0..90)
    TabellaDinamica<uint8_t> PuntiFiltro;       // (column, points 0..6)
    TabellaDinamica<uint8_t> ConsecutiviFiltro; // (column, consecutive hits 0..6)
    TabellaDinamica<int32_t> LivelliFiltro;     // (column, 0..6 points, 7..13 consecutive)
    // How many filter columns may score each value; the limits are tested, minima included,
    // once some maximum is not 11111 (no limit).
    std::array<int32_t, 7> PuntiUgualiMin{};
    std::array<int32_t, 7> PuntiUgualiMax{};
    std::array<int32_t, 7> ConsecUgualiMin{};
    std::array<int32_t, 7> ConsecUgualiMax{};
    // The AND/OR boards 1 to 20, as the state holds them (QuadriFiltro by IndiceQuadro), but
    // for their maxima: one of 0 (none) is SenzaMassimoQuadro in the run.
    std::array<std::vector<uint8_t>, 21> QuadriFiltro;
    std::array<uint8_t, 21> QuadroAttivo{};
    std::array<uint8_t, 21> LogicaQuadro{};
    std::array<int32_t, 21> ColonneQuadro{};
    std::array<int32_t, 21> IndovinateMin{}, IndovinateMax{};
    std::array<int32_t, 21> PuntiTraMin{}, PuntiTraMax{};
    std::array<uint8_t, 21> QuadriOrAmmessi{};
    std::array<Tabella2<uint8_t, 1001, 7>, 21> PresenzeQuadro{};

    // Development options, as the state holds them before the run.
    int32_t OpzioneGaranzia = 0;
    float CoperturaSistema = 100;
    int32_t DifferenzaColonne = 0;
    int32_t GaranziaSistema = 0;
    int32_t ModoOrtogonale = 0;
    int32_t OpzioniSviluppo = 0;
    int32_t ModoSoloCalcolo = 0; // 1: only count the accepted columns
    std::string TipoSistema;     // the title kept when the run gives none

    // Where the kept columns go: the store holds rows 1 to CapacitaColonne (the test is
    // against this value, not against the store's allocation), the rest goes to FileLavoro.
    int32_t CapacitaColonne = 0;
    std::filesystem::path FileLavoro;
    // Columns already kept in rows 1..ColonneIniziali of the store by a development over a
    // built-in table; 0 starts from scratch.
    int64_t ColonneIniziali = 0;

    // Where progress is shown (the launching window's code) and the support address of the
    // unexpected-error message.
    int32_t FinestraCalcolo = 0;
    std::string IndirizzoEmail;

    // Worker threads; 0 = every core. The results never depend on it.
    int32_t Thread = 0;

    // For tests: called, on any thread, right before each AND/OR board is tested.
    std::function<void()> SondaQuadri;
};

inline constexpr int32_t SenzaMassimoQuadro = 10000;

// Takes the snapshot of a run from the state; `FileLavoro` is the working file's full path.
IngressoSviluppo FotografiaSviluppo(const StatoProgramma& stato,
                                    const std::filesystem::path& FileLavoro);

struct ContatoriSviluppo {
    int64_t ColonneEsaminate = 0;    // columns examined
    int64_t ColonneCondizionate = 0; // columns that passed the conditions
    int64_t ColonneFinali = 0;       // columns kept by an immediate reduction (0 without one)
    int64_t ColonneInMemoria = 0;    // rows of the store in use
    int64_t ColonneTotali = 0;       // columns of the system at the end
    int64_t ColonneInFile = 0;       // lines written to the working file
};

// A text for one of the forecast window's counters (the index of forecast/Cruscotto.h:
// 2 cost, 3 final, 4 conditioned, 5 eliminated, 7, 8 factor, 9 represented columns).
struct TestoContatore {
    int indice = 0;
    std::string testo;
    bool operator==(const TestoContatore&) const = default;
};

// What the run shows once, after its prologue, before the first column.
struct InizioSviluppo {
    std::vector<TestoContatore> contatori; // Labba(2) cleared, Labba(7) "0" in difference mode
    bool sfondoRiduzione = false;          // Labba(3) in the colour of a reduction (128, 255, 255),
                                           // else 255, 192, 192
    std::string TempoStimato = "00.00.00.00";
    std::string TempoTrascorso = "00.00.00.00";
};

// What a progress step shows.
struct ProgressoSviluppo {
    ContatoriSviluppo contatori;
    int64_t ColonneDaEsaminare = 0; // C(n, 6)
    // The launching window's bar in twips (4290 for the forecast window, 2400 for the others),
    // and as a fraction of its track; nullopt for a launcher without a bar.
    std::optional<Currency> AvanzamentoCalcolo;
    double frazione = 0;
    // "Sistema" and the count, for a launcher's LabSegno (every launcher but the forecast
    // window).
    std::string TestoSegno;
    std::vector<TestoContatore> contatori3_4_5; // Labba(4), (3), (5), in that order
    // The estimated total and the elapsed time as days.hours.minutes.seconds; nullopt when the
    // estimate cannot be made yet (the labels keep what they show).
    std::optional<std::string> TempoStimato;
    std::optional<std::string> TempoTrascorso;
};

// The window layer's side of a run. Every call comes on the thread that runs
// SviluppaColonne; an implementation hands the texts over to its window thread.
class AvanzamentoSviluppo {
public:
    virtual ~AvanzamentoSviluppo() = default;
    virtual void Inizio(const InizioSviluppo&) {}
    virtual void Avanzamento(const ProgressoSviluppo&) {}
    // Read right after each yield point; true ends the run as stopped.
    virtual bool StopRichiesto() = 0;
    // The same request as a flag that any thread may read at any moment: the workers read it
    // before every AND/OR board they test, and true ends the run as stopped. nullptr: the stop
    // is seen only through StopRichiesto.
    virtual const std::atomic<bool>* SegnaleStop() const { return nullptr; }
};

enum class EsitoSviluppo {
    Completato, // every column examined
    Interrotto, // a stop request was seen: the system is empty
    Fallito,    // a run-time failure (a full disk): the system is empty, Avviso says why
};

struct RisultatoSviluppo {
    EsitoSviluppo esito = EsitoSviluppo::Completato;
    ContatoriSviluppo contatori;
    int64_t ColonneNonRidotte = 0;

    // Values the run gives the state (ApplicaRisultatoSviluppo writes them).
    int32_t OpzioneGaranzia = 0;
    int32_t DifferenzaColonne = 0;
    std::string TipoSistema;
    bool ChiudiRicalcolo = false; // RichiestaChiusura := 200 (after a failure)
    // The distribution counters of the stored columns, gathered while OpzioniSviluppo is 1 or
    // more; none after a stop or a failure, or with the option off.
    std::shared_ptr<const DistribSistema> distribuzioni;

    // What the end of the run shows: the counters in the order they are written, and the text
    // of panel 4 of the main window's status bar ("Colonne finali = ...").
    // Labba(2), the cost, comes last: it shows the state's TestoCosto, which
    // ApplicaRisultatoSviluppo computes ("0" after a stop or a failure).
    std::vector<TestoContatore> testiFinali;
    std::string TestoStato;
    // The number of columns the cost is to be computed for (the caller owns the price).
    int64_t ColonneDaPagare = 0;

    // The failure message (mode 113, one "OK"), shown once by the caller after the run.
    struct Avviso {
        int modo = 113;
        std::string titolo;
        RigheAvviso righe;
    };
    std::optional<Avviso> avviso;
};

// One run. `memoria` is the column store: rows 1..ColonneIniziali are kept, the run writes the
// rows after them up to CapacitaColonne (the store must hold at least
// min(CapacitaColonne, ColonneIniziali + C(n, 6)) rows). After a stop or a failure the store
// is zeroed and the working file emptied. Never throws.
RisultatoSviluppo SviluppaColonne(const IngressoSviluppo& ingresso, MemoriaColonne& memoria,
                                  AvanzamentoSviluppo& avanzamento);

// The end of a development whose columns the engine did not develop (a ready-made system, or a
// built-in table every column of which passed): rows 1 to c.ColonneInMemoria of the store with
// the counters `c`, given the title, options, totals and texts that the end of a run gives
// them. `interrotto`: the empty system of a stopped development, its store zeroed. The working
// file is emptied either way.
RisultatoSviluppo ConcludiSviluppo(const IngressoSviluppo& ingresso, const ContatoriSviluppo& c,
                                   MemoriaColonne& memoria, bool interrotto);

// Writes the outcome into the state: the counters, the run's options and title, the system's
// flags (SistemaSviluppato, SistemaPresente, SistemaModificato, ColonneNonSalvate), the cleared
// per-system results, the distribution counters (empty after a stop or failure), and, after a
// stop or failure, InterrompiCalcolo (and RichiestaChiusura 200 after a failure). Also
// computes TestoCosto for the columns to pay.
void ApplicaRisultatoSviluppo(StatoProgramma& stato, const RisultatoSviluppo& risultato);

// Shows the failure message of a run, if any, through the program's message form.
void MostraAvvisoSviluppo(const RisultatoSviluppo& risultato, Messaggi& messaggi);

// ---- the pieces of the progress display, also used by the other engines ----

// The full width of the launching window's bar (the denominator of the old width-based
// estimate; the driver stores it in LarghezzaAvanzamento).
int64_t LarghezzaAvanzamentoDi(int32_t FinestraCalcolo);
// The scale of the launching window's bar in twips: 4290 for the forecast window, 2400 for
// the other launchers, nullopt for a code without a bar.
std::optional<int32_t> ScalaBarraDi(int32_t FinestraCalcolo);
// Seconds as days.hours.minutes.seconds, no leading zeros: 3725 -> "0.1.2.5".
std::string TestoTempo(int64_t secondi);
// The estimated total seconds, elapsed x total / examined rounded half to even; nullopt when
// nothing was examined yet or the result does not fit.
std::optional<int64_t> StimaTempoTotale(double trascorsi, int64_t esaminate, int64_t totale);
// What a progress step shows after `trascorsi` seconds with the counters at hand.
ProgressoSviluppo ProgressoDi(const ContatoriSviluppo& contatori, int64_t ColonneDaEsaminare,
                              int32_t FinestraCalcolo, double trascorsi);

} // namespace numelio
