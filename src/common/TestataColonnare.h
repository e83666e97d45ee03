#pragma once
// The settings file of a system that has columns and no conditions: the three header lines of
// a settings file alone. Line 1 holds twenty whole numbers in the print style, all 0 but the
// conditioned columns, the columns held in memory and the total (items 6, 8 and 9), which are
// the system's column count; the eleventh starts at the next print zone of 14 characters, as
// the run-time's "," separator puts it. Line 2 is the forecast, a mark per number (0 free,
// 1 played, 2 fixed); line 3 the title. The archive saved as a system, the merge of two
// systems, the operations between saved systems and the column viewer write such files, and
// every reader of settings files takes them as a system with columns only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace numelio {

// The forecast line of the marks of numbers 1 to NumeroMassimo (entries 1 to 90 are read).
std::string RigaSegni(const std::array<int32_t, 91>& segni, int32_t NumeroMassimo);

// The three lines, each ended by CR LF. `rigaPronostico` is line 2 without its line end (a
// forecast line read from another system is written back as it stood); `titolo` holds no comma.
std::string TestataSistemaColonnare(int64_t colonne, std::string_view rigaPronostico,
                                    std::string_view titolo);

// Line 1's twenty values: `base` (an older header's values, 0 where it had none) with item 5
// (the final columns) at 0 and items 6, 8 and 9 at the column count.
using ValoriTestata = std::array<int64_t, 20>;
ValoriTestata ValoriColonnari(int64_t colonne, const ValoriTestata& base = {});
// The three lines from line 1's values. With `zona` the eleventh value starts at the next
// print zone; without it the twenty values follow one another.
std::string TestataSistema(const ValoriTestata& valori, std::string_view rigaPronostico,
                           std::string_view titolo, bool zona);

} // namespace numelio
