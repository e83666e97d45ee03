/*
 * Copies the headings and each row's cell texts into a plain table, without keys or bands.
 */
#include "statistics/TabellaStatistica.h"

namespace numelio {

TabellaTesti TabellaStatistica::Testi() const {
    TabellaTesti t;
    t.intestazioni = intestazioni;
    t.righe.reserve(righe.size());
    for (const RigaStatisticaNumeri& r : righe)
        t.righe.push_back(r.celle);
    return t;
}

} // namespace numelio
