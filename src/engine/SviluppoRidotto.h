#pragma once
// The development over a built-in table (`SvilupPerRid`): the candidate columns of
// PreparaRidotto.h, in their order, go through the engine's own column test (EsameColonne.h:
// the same stages, tables and rules), so a column of the table passes exactly when the engine
// would accept it; those that pass become the first rows of the column store, and the engine
// then develops the forecast after them.

#include "common/MemoriaColonne.h"
#include "engine/Motore.h"
#include "reduced/EtichetteRidotto.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace numelio {

struct EsitoTabellaRidotta {
    int64_t accettate = 0; // rows 1.. of the store
    bool interrotto = false;
};

// Tests the candidates against the conditions of `ingresso`; `stop` is looked at before every
// column. The store must hold the candidates (Capacita() at least their count).
EsitoTabellaRidotta SvilupPerRid(const IngressoSviluppo& ingresso,
                                 const std::vector<ColonnaSei>& candidati, MemoriaColonne& memoria,
                                 const std::atomic<bool>& stop);

} // namespace numelio
