#pragma once
// The pair conditions: eight pairs of neighbouring count codes, each pair edited in the window
// "ConBuconero" with its two sub-conditions one above the other: even and odd numbers and their
// longest runs by position (1 to 4), bridges (13, 14), even and odd gaps (19, 20), parity groups
// of even and odd length (21, 22), the vortex walk and its arms, direct and inverse (34 to 37),
// and the consecutive numbers in total and in the longest run (63, 64).

#include "conditions/EditoreConteggi.h"

#include <array>

namespace numelio {

const ProfiloConteggi& ProfiloCoppie();

// The group a code opens: the pair it belongs to, opened by its first code; any other code
// opens the first pair.
GruppoConteggi GruppoCoppie(int TipoCondizione);

// The levels of the shared count table.
int32_t LivelloDelConteggio(const TabelleCondizioni& t, int slot, int v);
void ImpostaLivelloDelConteggio(TabelleCondizioni& t, int slot, int v, int32_t livello);

} // namespace numelio
