#include "common/TestataColonnare.h"

#include "common/FileTesto.h"

namespace numelio {

std::string RigaSegni(const std::array<int32_t, 91>& segni, int32_t N) {
    ScrittoreTesto w;
    for (int32_t n = 1; n <= N && n <= 90; ++n)
        w.Numero(segni[static_cast<size_t>(n)]);
    return w.Prendi();
}

std::string TestataSistemaColonnare(int64_t n, std::string_view rigaPronostico,
                                    std::string_view titolo) {
    ScrittoreTesto w;
    const int64_t valori[20] = {0, 0, 0, 0, 0, n, 0, n, n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 20; ++i) {
        if (i == 10) w.Zona(); // the eleventh value starts at the next print zone
        w.Numero(valori[i]);
    }
    w.FineRiga();
    w.Riga(rigaPronostico);
    w.Riga(titolo);
    return w.Prendi();
}

} // namespace numelio
