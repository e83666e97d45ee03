#pragma once
// The conditions of the current system: the condition tables (one value type, so that a run or
// an editor can take a snapshot), the condition kind last chosen and the names of the levels.

#include "common/Nomi.h"
#include "common/TabelleCondizioni.h"

#include <cstdint>

namespace numelio {

struct StatoCondizioni {
    TabelleCondizioni Condizioni;
    int32_t TipoCondizione = 0;
    NomiDeiLivelli NomiLivello;
};

} // namespace numelio
