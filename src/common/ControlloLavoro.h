#pragma once
// What a long job sees of the runner that carries it off the window thread: a stop request to
// poll and a place to say how far it has got.
//
// The job polls Fermato() at the points its behaviour defines (or hands SegnaleStop() to a
// routine that polls an atomic flag) and, once it is set, returns what it has. It may report
// its share done with Avanzamento() as often as it likes: a report is one store into an atomic
// value, and the windows read the newest value at their own pace, so a report per column costs
// next to nothing and never floods the window thread. A job that must read or write the
// program's state while it runs does so inside SulThreadFinestra(), which runs that step where
// the state lives and returns when it has run; everything else the job reads it was given as a
// copy when it started.
//
// This plain control serves the core's tests and front ends without windows: it stops when told,
// keeps the newest share and runs the steps of SulThreadFinestra in place. The windows' runner
// (shell/ui/EsecutoreLavori.h) hands each job one of its own.

#include <atomic>
#include <cmath>
#include <functional>

namespace numelio {

class ControlloLavoro {
public:
    ControlloLavoro() = default;
    ControlloLavoro(const ControlloLavoro&) = delete;
    ControlloLavoro& operator=(const ControlloLavoro&) = delete;
    virtual ~ControlloLavoro() = default;

    bool Fermato() const { return stop_.load(std::memory_order_relaxed); }
    const std::atomic<bool>& SegnaleStop() const { return stop_; }
    void Ferma() { stop_.store(true); }

    // The share done, 0 to 1; values outside are held to the bounds, a NaN is ignored.
    void Avanzamento(double frazione) {
        if (std::isnan(frazione)) return;
        frazione_.store(frazione < 0 ? 0 : frazione > 1 ? 1 : frazione, std::memory_order_relaxed);
    }
    double Frazione() const { return frazione_.load(std::memory_order_relaxed); }

    // Runs `passo` where the program's state may be read and written whole (the window thread)
    // and returns once it has run; an exception of the step comes out here.
    virtual void SulThreadFinestra(const std::function<void()>& passo) { passo(); }

private:
    std::atomic<bool> stop_{false};
    std::atomic<double> frazione_{0};
};

} // namespace numelio
