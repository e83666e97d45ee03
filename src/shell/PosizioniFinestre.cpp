/*
 * Decides whether a window's place in twips still leaves enough of it on the screen, and reads or
 * stores that place as two neighbouring entries of CoordinateFinestre.
 */
#include "shell/PosizioniFinestre.h"

#include "common/StatoProgramma.h"

#include <cmath>

namespace numelio {

// The limits are strict: on a screen 28,800 twips wide, a left of 27,299 passes and 27,300 does
// not.
bool PosizioneAmmessa(double left, double top, double larghezzaSchermo, double altezzaSchermo) {
    return larghezzaSchermo - 1500 > left && altezzaSchermo - 2000 > top;
}

std::optional<std::pair<int32_t, int32_t>> PosizioneSalvata(const StatoProgramma& s, int slot,
                                                            double w, double h) {
    // The top edge sits at slot + 1, so that index must exist too.
    if (slot < 1 || size_t(slot) + 1 >= s.CoordinateFinestre.size()) return std::nullopt;
    const int32_t left = s.CoordinateFinestre[slot], top = s.CoordinateFinestre[slot + 1];
    if (!PosizioneAmmessa(left, top, w, h)) return std::nullopt;
    return std::pair{left, top};
}

void SalvaPosizione(StatoProgramma& s, int slot, double left, double top, double w, double h) {
    if (slot < 1 || !PosizioneAmmessa(left, top, w, h)) return;
    if (s.CoordinateFinestre.size() < size_t(slot) + 2) s.CoordinateFinestre.resize(slot + 2, 0);
    s.CoordinateFinestre[slot] = int32_t(std::lround(left));
    s.CoordinateFinestre[slot + 1] = int32_t(std::lround(top));
}

} // namespace numelio
