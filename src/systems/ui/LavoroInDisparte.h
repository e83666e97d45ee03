#pragma once
// Runs a long file operation off the window thread and waits for it while the windows stay
// responsive (their "Annulla" buttons clear ProseguiCaricamento, which the operation polls).
// The progress the operation reports from its thread is kept in an atomic value that the
// window reads on a timer.

#include "systems/FileColonne.h"

#include <atomic>
#include <functional>

namespace numelio {

class AvanzamentoCondiviso : public AvanzamentoFile {
public:
    void Avanzamento(double frazione) override { frazione_ = frazione; }
    double Frazione() const { return frazione_; }

private:
    std::atomic<double> frazione_{0};
};

// Returns once `lavoro` has ended on its worker thread.
void EseguiInDisparte(const std::function<void()>& lavoro);

} // namespace numelio
