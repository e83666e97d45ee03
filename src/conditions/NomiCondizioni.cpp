/*
 * Finds a slot's name in its kind's list, where the kind's first slot has index 0.
 */
#include "conditions/NomiCondizioni.h"

#include "conditions/TipiCondizione.h"

namespace numelio {

const char* NomeCondizione(int slot) {
    const DescrizioneTipo* d = TipoDelloSlot(slot);
    if (d == nullptr || d->nomi.empty()) return "";
    return d->nomi[static_cast<size_t>(slot - d->primoSlot)];
}

} // namespace numelio
