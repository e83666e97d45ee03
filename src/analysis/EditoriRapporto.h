#pragma once
// Which editor a row of the condition report opens: by the row's code (analysis/
// RapportoCondizioni.h, CodiceRiga), the window registered under that name and the code it
// finds in TipoCondizione when it opens. The condition rows carry their slot; the report's own
// rows carry 141 (levels), 142 (links), 143 (point boards), 144 (the delay sum of the six
// numbers), 241 (AND/OR boards), 242 (pair delays), 246 (weighted sums) and 250 (filter
// columns). Any other code, 0 among them, opens nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace numelio {

struct EditoreRiga {
    std::string_view finestra;
    // The code to store in TipoCondizione before it opens; nullopt keeps the current one.
    std::optional<int32_t> TipoCondizione;
    // The levels window: afterwards TipoCondizione is 87 and the conditions overview is
    // repainted.
    bool livelli = false;
};

std::optional<EditoreRiga> EditoreDellaRiga(int32_t codice);

} // namespace numelio
