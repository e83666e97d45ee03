#pragma once
// The places that windows remember from one run to the next: each such window owns a pair of
// entries of CoordinateFinestre (its left and top edge, in twips). A stored place is used only
// while it leaves the window on the screen (left below the screen width less 1,500 twips, top
// below its height less 2,000); a window closed beyond those limits leaves its pair as it was.

#include <cstdint>
#include <optional>
#include <utility>

namespace numelio {

struct StatoProgramma;

inline constexpr int TwipPerPixel = 15; // at 96 dots per inch

bool PosizioneAmmessa(double left, double top, double larghezzaSchermo, double altezzaSchermo);

// The place to open the window at (twips), or nullopt to keep its own.
std::optional<std::pair<int32_t, int32_t>> PosizioneSalvata(const StatoProgramma& stato,
                                                            int slotSinistra,
                                                            double larghezzaSchermo,
                                                            double altezzaSchermo);
// Stores the place of a closing window (twips) when it is on the screen.
void SalvaPosizione(StatoProgramma& stato, int slotSinistra, double left, double top,
                    double larghezzaSchermo, double altezzaSchermo);

} // namespace numelio
