/*
 * Three passes walk the store in place and swap row j, from 1 to n, with a row drawn from the
 * generator, so the result depends on the exact number and order of the draws.
 */
#include "engine/MescolaLeColonne.h"

#include "common/Arrotondamenti.h"
#include "common/Casuale.h"
#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

void MescolaLeColonne(StatoProgramma& s) {
    Casuale generatore(-1);
    const int64_t n = s.ColonneInMemoria;
    if (n > LimiteMescola || n < 1 || !s.Memoria.Allocata()) return;
    for (int passo = 0; passo < 3; ++passo) {
        for (int64_t j = 1; j <= n; ++j) {
            const auto t =
                static_cast<int32_t>(Int(generatore.Reale() * static_cast<double>(n) + 1));
            std::swap_ranges(s.Memoria.Riga(static_cast<int32_t>(j)),
                             s.Memoria.Riga(static_cast<int32_t>(j)) + 6, s.Memoria.Riga(t));
        }
    }
}

} // namespace numelio
