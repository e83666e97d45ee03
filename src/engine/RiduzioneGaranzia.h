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

#include <cstdint>
#include <functional>
#include <string>

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;

// The counters of the reduction at a progress step.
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

struct AmbienteRiduzione {
    const CartellaProgramma* cartella = nullptr;
    Messaggi* messaggi = nullptr;
    std::function<void(const QuadroRiduzione&)> avanzamento;
    // Counts a kept column into the distributions of the developed system (entries 1..6).
    std::function<void(const int32_t colonna[7])> contaDistribuzioni;
    std::function<void()> azzeraRisultati; // erases the results of the previous run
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

// The worker of the reduction: prepares and runs the covering pass and returns what to show.
RisultatoRiduzione SwiluppoRid(StatoProgramma& stato, const AmbienteRiduzione& ambiente);

} // namespace numelio
