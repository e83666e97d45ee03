/*
 * Filters a table's candidate columns through ColonnaAccettata, with one plan prepared for the
 * whole run, and packs the accepted ones into the store from row 1 in their given order. The plan
 * points to the caller's stop flag, so a stop can also cut a test short.
 */
#include "engine/SviluppoRidotto.h"

#include "engine/EsameColonne.h"

#include <algorithm>

namespace numelio {

EsitoTabellaRidotta SvilupPerRid(const IngressoSviluppo& in,
                                 const std::vector<ColonnaSei>& candidati, MemoriaColonne& memoria,
                                 const std::atomic<bool>& stop) {
    EsitoTabellaRidotta esito;
    const std::unique_ptr<PianoSviluppo> piano = PreparaPiano(in);
    piano->Stop = &stop;
    const int64_t spazio = std::min<int64_t>(memoria.Capacita(), in.CapacitaColonne);
    for (const ColonnaSei& c : candidati) {
        if (stop.load(std::memory_order_relaxed)) {
            esito.interrotto = true;
            break;
        }
        // The test takes the six numbers at places 1 to 6; place 0 stays zero.
        std::array<int32_t, 7> colonna{};
        std::copy(c.begin(), c.end(), colonna.begin() + 1);
        if (!ColonnaAccettata(*piano, colonna)) {
            // The board test returns at a stop: the column is not taken, the run ends.
            if (stop.load(std::memory_order_relaxed)) esito.interrotto = true;
            if (esito.interrotto) break;
            continue;
        }
        // A full store ends the run without marking it as interrupted.
        if (esito.accettate >= spazio) break;
        ++esito.accettate;
        uint8_t* riga = memoria.Riga(static_cast<int32_t>(esito.accettate));
        for (int k = 0; k < 6; ++k)
            riga[k] = static_cast<uint8_t>(c[static_cast<size_t>(k)]);
    }
    return esito;
}

} // namespace numelio
