#pragma once
// The run state of a development: shared with the worker thread, hence atomic where the worker
// reads or writes while a window does.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace numelio {

struct StatoCalcolo {
    std::atomic<bool> SviluppoInCorso{false};
    std::atomic<bool> InterrompiCalcolo{false};
    std::atomic<bool> RicalcoloInCorso{false};
    std::atomic<int32_t> RichiestaChiusura{0}; // 100 closing, 200 stop the immediate loop
    int32_t FinestraCalcolo = 0;               // 0 the forecast window
    std::chrono::steady_clock::time_point InizioCalcolo{};
    std::atomic<int64_t> AvanzamentoCalcolo{0};
    int64_t LarghezzaAvanzamento = 0;
    // How the last development ended: stopped, or ended by a failure. Whether a system was
    // developed is judged on this, not on InterrompiCalcolo, which every window's stop sets.
    bool UltimoSviluppoInterrotto = false;
    // A window asks the tally of the next development for itself, whatever the statistics
    // option says; the option stays as the player saved it (OpzioniDelCalcolo).
    bool DistribuzioneRichiesta = false;
};

} // namespace numelio
