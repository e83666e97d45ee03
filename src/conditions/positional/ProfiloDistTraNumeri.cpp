#include "conditions/positional/ProfiloDistTraNumeri.h"

#include "common/DistribSistema.h"
#include "common/StatoProgramma.h"

namespace numelio {

const ProfiloValori& ProfiloDistTraNumeri() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = "Distanza Tra Numeri";
        for (int q = 1; q <= 15; ++q) {
            const CoppiaPosizioni& c = CoppieDiPosizioni[static_cast<size_t>(q)];
            p.sottocondizioni.push_back("dal " + std::to_string(c.i) + " al " +
                                        std::to_string(c.j));
        }
        p.primoSlot = 145;
        p.valoreMassimo = 49;
        p.righe = 7;
        p.colonne = 7;
        p.codiceFinestra = 144;
        p.coordinate = 99;
        p.primoValore = [](int) { return 1; };
        p.riga = [](TabelleCondizioni& t, int k) {
            return RigaValori(t.ValoriDistTraNumeri[static_cast<size_t>(k)].data());
        };
        p.intervalloFisso = std::pair{0, 49};
        p.intestazioneAlPrimo = true;
        p.primoStatistica = 1;
        p.misure = MisurePerEstrazione([](Colonna c, int k) { return DistanzaTraNumeri(c, k); });
        // Rows 15 to 29 of the value counters.
        p.distribuzione = [](const DistribSistema& d, int k) -> std::span<const int32_t> {
            if (k < 1 || k > 15) return {};
            return d.DistribValori[static_cast<size_t>(14 + k)];
        };
        p.righeFoglio = 49;
        return p;
    }();
    return p;
}

} // namespace numelio
