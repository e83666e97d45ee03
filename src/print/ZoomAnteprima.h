#pragma once
// The zoom list of the command engine's preview: 49 entries from 10 % to 250 % in steps of 5
// (entry 18 is 100 %), the entry that fits the printable height into the visible area, and the
// search of a list entry by the start of its text, as the platform's drop-down lists search.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

inline constexpr int VociZoom = 49;
inline constexpr int VoceCento = 18;
inline constexpr int PercentualeVoce(int voce) {
    return 10 + 5 * voce;
}
std::string TestoVoceZoom(int voce); // "100 %"
std::vector<std::string> VociListaZoom();

// The entry at which the printable height (mm) fills the visible height less 20 mm, held to
// the list: below 0 the first entry, beyond the last the last (250 %).
int VoceAdatta(double altezzaStampabileMm, double altezzaVisibileMm);

// The first entry whose text begins with the text sought, ignoring case; the search starts at
// the second entry, runs to the end and then examines the first entry last. -1 when none.
int CercaVoce(const std::vector<std::string>& voci, std::string_view cercato);

} // namespace numelio
