/*
 * Builds the header lines as text. The column-only header is the general one fed with values
 * derived from a zero base, so both kinds share one layout.
 */
#include "common/TestataColonnare.h"

#include "common/FileTesto.h"

namespace numelio {

// Entry 0 is never written, and an N above 90 stops at 90, the array's last index.
std::string RigaSegni(const std::array<int32_t, 91>& segni, int32_t N) {
    ScrittoreTesto w;
    for (int32_t n = 1; n <= N && n <= 90; ++n)
        w.Numero(segni[static_cast<size_t>(n)]);
    return w.Prendi();
}

ValoriTestata ValoriColonnari(int64_t n, const ValoriTestata& base) {
    ValoriTestata v = base;
    v[4] = 0;
    // Indexes run one below the item numbers: 120 columns put 120 in items 6, 8 and 9.
    v[5] = v[7] = v[8] = n;
    return v;
}

std::string TestataSistema(const ValoriTestata& valori, std::string_view rigaPronostico,
                           std::string_view titolo, bool zona) {
    ScrittoreTesto w;
    for (size_t i = 0; i < valori.size(); ++i) {
        if (i == 10 && zona) w.Zona(); // the eleventh value starts at the next print zone
        w.Numero(valori[i]);
    }
    w.FineRiga();
    w.Riga(rigaPronostico);
    w.Riga(titolo);
    return w.Prendi();
}

std::string TestataSistemaColonnare(int64_t n, std::string_view rigaPronostico,
                                    std::string_view titolo) {
    return TestataSistema(ValoriColonnari(n), rigaPronostico, titolo, true);
}

} // namespace numelio
