#pragma once
// The outcome of one condition on one measured column: the value its kind measures, the cell
// of its table that judges the value (0 not allowed, 1 allowed, 2 allowed as a recovery; a
// value beyond the table is not allowed) and the recovery level of that cell. The development
// engine reads the same cells and levels (it copies them, kind by kind, from the same rows).
//
// Only the kinds that measure a single value have a measure: the filter columns, the various
// delays, the pair delays and the weighted sums are judged by tests of their own.

#include "conditions/ColonnaMisurata.h"
#include "conditions/TipiCondizione.h"

#include <cstdint>

namespace numelio {

struct EsitoSlot {
    int32_t valore = 0;
    uint8_t cella = 0;
    int32_t livello = 0;
};

// Whether the kind of `slot` measures a single value.
bool SlotMisurabile(int slot);

// The slot must be measurable.
EsitoSlot ValutaSlot(const ColonnaMisurata& colonna, const TabelleCondizioni& t, int slot);

} // namespace numelio
