#include "common/Combinazioni.h"

namespace numelio {

int64_t Binomiale(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

void TabellaCombinazioniSei(TabellaNumeri& t) {
    for (int n = 0; n <= 49; ++n) t[n] = n < 6 ? 1 : static_cast<int32_t>(Binomiale(n, 6));
}

void TabellaCombinazioni(TabellaNumeri& t, int K, int NumeroMassimo) {
    switch (K) {
    case 1:
        for (int n = 1; n <= NumeroMassimo && n <= 90; ++n) t[n] = n;
        break;
    case 2:
    case 3:
        for (int n = 1; n <= 49; ++n) t[n] = static_cast<int32_t>(Binomiale(n, K));
        break;
    case 4:
        for (int n = 1; n <= 49; ++n) t[n] = n < 4 ? 1 : static_cast<int32_t>(Binomiale(n, 4));
        break;
    case 5:
        for (int n = 0; n <= 49; ++n) t[n] = n < 5 ? 1 : static_cast<int32_t>(Binomiale(n, 5));
        break;
    default:
        break;
    }
}

void TabelleGaranzia(TabellaNumeri& quattro, TabellaNumeri& tre, TabellaNumeri& due,
                     TabellaNumeri& uno) {
    for (int n = 0; n <= 49; ++n) {
        const bool piccolo = n < 6;
        quattro[n] = piccolo ? 1 : static_cast<int32_t>(Binomiale(n - 4, 2));
        tre[n] = piccolo ? 1 : static_cast<int32_t>(Binomiale(n - 3, 3));
        due[n] = piccolo ? 1 : static_cast<int32_t>(Binomiale(n - 2, 4));
        uno[n] = piccolo ? 1 : static_cast<int32_t>(Binomiale(n - 1, 5));
    }
}

} // namespace numelio
