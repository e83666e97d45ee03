#pragma once
// The column store: one contiguous byte array of (capacity + 1) rows of six bytes, row r holding
// the six ascending numbers of column r (rows 1 to ColonneInMemoria are in use; row 0 is kept
// for the old program's indexing). It is allocated once at start-up, as large as memory allows
// (largest first: 14,000,000 columns, then one million less at a time while above a million,
// then 100,000 less), and reused by every later system: a reset only clears counters.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace numelio {

class MemoriaColonne {
public:
    // Returns zeroed memory of the given size or throws std::bad_alloc.
    using Allocatore = std::function<uint8_t*(size_t byte)>;
    static uint8_t* AllocatoreDiSistema(size_t byte);

    MemoriaColonne() = default;

    // Allocates rows 0 to `capacita`; throws std::bad_alloc when the allocator fails.
    void Alloca(int32_t capacita, const Allocatore& allocatore = AllocatoreDiSistema);
    void Libera();

    int32_t Capacita() const { return capacita_; }
    bool Allocata() const { return dati_ != nullptr; }
    size_t Byte() const { return dati_ ? (static_cast<size_t>(capacita_) + 1) * 6 : 0; }

    // Entry k (1 to 6) of row r (0 to capacity).
    uint8_t& operator()(int32_t r, int k) { return dati_.get()[static_cast<size_t>(r) * 6 + k - 1]; }
    uint8_t operator()(int32_t r, int k) const {
        return dati_.get()[static_cast<size_t>(r) * 6 + k - 1];
    }
    // The six entries of row r, entry 1 first.
    uint8_t* Riga(int32_t r) { return dati_.get() + static_cast<size_t>(r) * 6; }
    const uint8_t* Riga(int32_t r) const { return dati_.get() + static_cast<size_t>(r) * 6; }

private:
    struct Rilascio {
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t[], Rilascio> dati_;
    int32_t capacita_ = 0;
};

// The capacity tried after `capacita` failed: one million less while above a million, else
// 100,000 less.
int32_t CapacitaSuccessiva(int32_t capacita);

// The smallest capacity the program runs with.
inline constexpr int32_t CapacitaMinima = 200000;
inline constexpr int32_t CapacitaIniziale = 14000000;

// Allocates the store at `CapacitaColonne`, stepping down on std::bad_alloc; leaves the capacity
// that succeeded in `CapacitaColonne` (0 when none did). Returns false when the program cannot
// run (capacity below CapacitaMinima): the caller shows "Poca memoria:" and ends.
bool PreparaMemoriaColonne(MemoriaColonne& memoria, int32_t& CapacitaColonne,
                           const MemoriaColonne::Allocatore& allocatore =
                               MemoriaColonne::AllocatoreDiSistema);

} // namespace numelio
