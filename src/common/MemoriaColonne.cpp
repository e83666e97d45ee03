/*
 * Allocates the column store through a replaceable allocator, stepping down to a smaller capacity
 * each time the allocator throws std::bad_alloc.
 */
#include "common/MemoriaColonne.h"

#include <cstdlib>
#include <new>

namespace numelio {

uint8_t* MemoriaColonne::AllocatoreDiSistema(size_t byte) {
    // calloc hands out zero pages lazily, so an unused store costs no memory.
    void* p = std::calloc(byte, 1);
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<uint8_t*>(p);
}

// Pairs with std::calloc, so memory from a replacement allocator must also be releasable with
// std::free.
void MemoriaColonne::Rilascio::operator()(uint8_t* p) const { std::free(p); }

void MemoriaColonne::Alloca(int32_t capacita, const Allocatore& allocatore) {
    // Releasing first keeps the old and new blocks from coexisting; if the allocator then throws,
    // the store stays empty with capacity 0.
    Libera();
    if (capacita < 0) throw std::bad_alloc();
    uint8_t* p = allocatore((static_cast<size_t>(capacita) + 1) * 6);
    dati_.reset(p);
    capacita_ = capacita;
}

void MemoriaColonne::Libera() {
    dati_.reset();
    capacita_ = 0;
}

int32_t CapacitaSuccessiva(int32_t capacita) {
    return capacita > 1000000 ? capacita - 1000000 : capacita - 100000;
}

bool PreparaMemoriaColonne(MemoriaColonne& memoria, int32_t& CapacitaColonne,
                           const MemoriaColonne::Allocatore& allocatore) {
    while (CapacitaColonne > 0) {
        try {
            memoria.Alloca(CapacitaColonne, allocatore);
            break;
        } catch (const std::bad_alloc&) {
            CapacitaColonne = CapacitaSuccessiva(CapacitaColonne);
        }
    }
    // A failed try at 50,000 steps to -50,000.
    if (CapacitaColonne < 0) CapacitaColonne = 0;
    return memoria.Allocata() && CapacitaColonne >= CapacitaMinima;
}

} // namespace numelio
