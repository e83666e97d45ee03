#pragma once
// The even/odd sequences of the window "SequeleDue" ("Sequele pari dispari"): eleven sequences
// (count codes 23 to 33, sequence k in slot 22 + k), each a pattern of cells "D", "P" and "PD"
// entered from the left (conditions/Sequele.h) and the counts 0 to 6 of its matching windows a
// column may have. The window edits a working copy of the sequences, their counts, levels and
// activations, compacts it (CompattaSequele) so that the sequences in use come first, and writes
// it into the tables before each live development and on "OK".

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloSequele();

// The count of a sequence (cells [1..6]; the length is taken from them) over a column.
int MisuraSequela(const RigaSchema& celle, Colonna c);

} // namespace numelio
