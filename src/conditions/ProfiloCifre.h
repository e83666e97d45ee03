#pragma once
// The two digit conditions. Each of a column's six numbers is written in decimal without a
// leading zero (1 to 9 one digit, 10 to 49 the tens and the units digit):
// - "Presenza Cifra:" (window "CondizCifre", slots 131 to 140): for each digit 0 to 9, how many
//   of those digits equal it, 0 to 7;
// - "Numero di Cifre" (window "CondizCifree", slot 110): how many of the ten digits occur, 0 to
//   10.

#include "conditions/EditoreConteggi.h"

namespace numelio {

const ProfiloConteggi& ProfiloPresenzaCifra();
const ProfiloConteggi& ProfiloNumeroCifre();

} // namespace numelio
