#pragma once
// The digits per position ("Posizione Unita e Decina:", window "CondizCifrePerCasella", slots 88
// to 99): with a column's six numbers in ascending order, sub-condition j (slot 88 + j) is the
// tens digit of number j / 2 + 1 for even j and its units digit for odd j; each digit 0 to 9 is
// allowed, not allowed or allowed as a recovery with a level of its own. A row of the count
// frame per sub-condition, the statistics those of the digit in that place of the drawn columns.

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloCifrePerCasella();

// The digit of sub-condition j (0 to 11) of a column.
int CifraPosizione(int j, Colonna c);

} // namespace numelio
