#pragma once
// The single count editor "CondizSola", captioned "Gemelli" whatever it edits: one row of seven
// counts of the code its caller stored in TipoCondizione, as a rule 12 (the number of different
// gaps between the column's numbers). Opened with 45 or 62 it edits the different tens or the
// different units; a code whose values do not live in the shared count table opens 12.

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloGemelli();

GruppoConteggi GruppoGemelli(int TipoCondizione);

} // namespace numelio
