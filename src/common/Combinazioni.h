#pragma once
// Binomial tables of column counts. The program answers "how many columns do n numbers give"
// from tables rather than arithmetic at the point of use. The tables keep the old program's
// entries below K exactly (1 where the coefficient would be 0 for K = 4, 5 and 6), because
// readers rely on them.

#include <array>
#include <cstdint>

namespace numelio {

using TabellaNumeri = std::array<int32_t, 91>; // indexed 0 to 90

// C(n, k) exactly, 0 when k > n or k < 0.
int64_t Binomiale(int n, int k);

// Fills entries 0 to 49 with C(n, 6) (1 for n = 0 to 5); entries 50 to 90 are left as they are.
void TabellaCombinazioniSei(TabellaNumeri& ColonneIntegrali);

// Refills with C(n, K) for K = 1 to 5 (entries as the program has always held them); any other
// K leaves the table as it was.
void TabellaCombinazioni(TabellaNumeri& ColonneIntegrali, int K, int NumeroMassimo);

// The number of six-number columns of n numbers that hold 4, 3, 2 or 1 given numbers,
// for n = 0 to 49 (1 for n = 0 to 5).
void TabelleGaranzia(TabellaNumeri& ColonneQuattroFissi, TabellaNumeri& ColonneTreFissi,
                     TabellaNumeri& ColonneDueFissi, TabellaNumeri& ColonneUnFisso);

} // namespace numelio
