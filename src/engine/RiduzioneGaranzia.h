#pragma once
// The reduction of a developed system to a guarantee with a coverage below 100 %. The
// conditioned columns (the store, then the working file "zuv/zuv.zuv" beyond it) are read in
// batches of 2,000; in each batch the column that covers the most others is kept (lazy greedy:
// a stale score is recounted before the column is taken), the batch rows and the unread store
// rows it covers drop out, and the pass stops as soon as the covered columns reach the coverage
// target. A kept column covers another when the two share at least 7 - OpzioneGaranzia numbers.
//
// Columns read from the working file are compared only with the latest 10,000 kept columns (a
// ring); older kept columns wait in "zuv/zuv2.zuv" until the end, when all kept columns replace
// the store's contents (and those beyond its capacity go to the working file).
//
// A stop request, an error or a full disk empties the system: the counters go to 0 and the
// working file is emptied, so that no half-reduced store can be saved. A full disk is told once
// and also ends an immediate-recalculation loop.
//
// A run works on copies, as the development engine does: AvvioRiduzione takes what the run reads
// of the state (on the window thread), RiduciColonne runs on a worker thread touching only the
// column store it was given, the working files and what it reports through its environment (the
// stop request is read from the state's atomic flag), and ApplicaRisultatoRiduzione writes the
// outcome back into the state (on the window thread again).

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class MemoriaColonne;
class Messaggi;

// The counters of the reduction at a progress step, for the forecast window's labels; -1
// leaves a label as it is.
struct QuadroRiduzione {
    int64_t ridotte = -1;      // "Col. ridotte" and status panel 4: the kept columns
    int64_t condizionate = -1; // "Col. condizionate"
    int64_t eliminate = -1;    // "Col. Eliminate"
    int64_t avanzamento = -1;  // width of the launching window's bar; -1 for no bar
};

// What the forecast window and the status bar show at the end.
struct RisultatoRiduzione {
    bool interrotta = false;
    std::string ridotte;       // "Col. ridotte"
    std::string condizionate;  // "Col. condizionate"
    std::string eliminate;     // "Col. Eliminate"
    std::string rappresentate; // "Col. Rappr."
    std::string fattore;       // "Fatt. Riduz."
    std::string costo;         // "Lire, Euro"
    std::string pannello;      // status panel 4
};

// What a run reports through, all called on the thread of RiduciColonne.
struct AmbienteRiduzione {
    const CartellaProgramma* cartella = nullptr;
    Messaggi* messaggi = nullptr;
    std::function<void(const QuadroRiduzione&)> avanzamento;
    // Counts a kept column into the run's own distribution tables (entries 1..6), while the
    // statistics option is on.
    std::function<void(const int32_t colonna[7])> contaDistribuzioni;
    // Test seam: false marks the store rows as the plain scan does, without the index.
    bool usaIndice = true;
};

// The rows of a batch, the kept columns a file column is compared with, and when a batch step
// runs.
inline constexpr int RigheGruppo = 2000;
inline constexpr int RestoGruppo = 1000;
inline constexpr int PostiRecenti = 10000;

// The coverage target: (conditioned + 1) / 100 x coverage, halves to even.
int64_t ObiettivoDiCopertura(int64_t condizionate, float copertura);

// The system's counters, as the state names them.
struct ContatoriRiduzione {
    int64_t ColonneCondizionate = 0;
    int64_t ColonneInMemoria = 0;
    int64_t ColonneTotali = 0;
    int64_t ColonneFinali = 0;
    int64_t ColonneNonRidotte = 0;
};

// Everything a run reads, copied in at its start.
struct IngressoRiduzione {
    ContatoriRiduzione contatori; // as the development left them
    int32_t OpzioneGaranzia = 0;
    float CoperturaSistema = 100;
    int32_t CapacitaColonne = 0; // the store holds at most this many rows of the system
    int32_t FinestraCalcolo = 0; // the launching window's code, for its bar
    int32_t OpzioniSviluppo = 0; // above 0: the kept columns go to contaDistribuzioni
    std::string IndirizzoEmail;  // for the unexpected-error message
};

// What a run gives back to the state.
struct FineRiduzione {
    bool interrotta = false;      // a stop, an error or a full disk was seen
    bool svuotato = false;        // the system was emptied (and the working file with it)
    bool ChiudiRicalcolo = false; // RichiestaChiusura := 200 (after a write failure)
    ContatoriRiduzione contatori; // all 0 once the system was emptied
    int64_t eliminate = 0;        // covered columns that were not kept
    std::optional<int64_t> AvanzamentoCalcolo; // the last width of the launching window's bar
};

// The start of a run, on the window thread: clears the stop request and the kept count, and
// takes the snapshot.
IngressoRiduzione AvvioRiduzione(StatoProgramma& stato);

// One run over the store `memoria` (rows 1 to the conditioned or stored count) and the working
// file; at the end the kept columns replace the store's contents. `stop` is the stop request.
// An error inside the pass (a damaged working file, a failed write) ends it as a stop does.
FineRiduzione RiduciColonne(const IngressoRiduzione& ingresso, MemoriaColonne& memoria,
                            const std::atomic<bool>& stop, const AmbienteRiduzione& ambiente);

// Writes the outcome into the state (the counters, AvanzamentoCalcolo, InterrompiCalcolo and
// RichiestaChiusura after a stop or a failure, TestoCosto) and returns what to show.
RisultatoRiduzione ApplicaRisultatoRiduzione(StatoProgramma& stato, const FineRiduzione& fine);

// The three steps on the calling thread, for a caller that owns the state (the benchmark, the
// tests).
RisultatoRiduzione SwiluppoRid(StatoProgramma& stato, const AmbienteRiduzione& ambiente);

} // namespace numelio
