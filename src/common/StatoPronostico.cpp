/*
 * Counts the forecast's marks and empties the kept results; SeiNumeriInGioco rests on the same
 * count.
 */
#include "common/StatoPronostico.h"

#include <algorithm>

namespace numelio {

ContoPronostico ContaNumeriPronostico(const std::array<int32_t, 91>& NumeriPronostico,
                                      int32_t NumeroMassimo) {
    ContoPronostico c;
    // Capped at 90, the table's last index, whatever NumeroMassimo holds.
    for (int n = 1; n <= std::min(NumeroMassimo, 90); ++n) {
        const int32_t segno = NumeriPronostico[static_cast<size_t>(n)];
        // Each comparison adds 0 or 1: marks 1, 2, 2 give InGioco 3, Giocati 1, Fissi 2.
        c.InGioco += segno > 0;
        c.Giocati += segno == 1;
        c.Fissi += segno == 2;
    }
    return c;
}

ContoPronostico ContaNumeriPronostico(const StatoPronostico& p) {
    return ContaNumeriPronostico(p.NumeriPronostico, p.NumeroMassimo);
}

void AzzeraRisultatiSistema(StatoPronostico& p) {
    p.RisultatiSegni.fill(0);
    p.RisultatiVincite = {};
    p.RisultatiGrafico = {};
}

bool SeiNumeriInGioco(const StatoPronostico& p) {
    return ContaNumeriPronostico(p).InGioco >= 6;
}

} // namespace numelio
