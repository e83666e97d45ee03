#pragma once
// The marks of one slip: a cell for each slot and each number 0 to 90, slot first. On the
// built-in slip slots 1 to 5 are the play columns, slot 6 the SuperStar numbers and cell (0, 0)
// the subscription code; on the universal slip slot k is panel k. ScegliSuperStar writes its
// draw into slot 3. A cell counts as marked only when it holds exactly 1.
//
// One table serves every caller: 97 slots, the most any printing window or the calibration
// editor needs (a universal slip has at most 54 panels), so no panel goes without its slot.

#include <array>
#include <cstdint>
#include <cstring>

namespace numelio {

class SegniSchedina {
public:
    static constexpr int Slot = 97;
    static constexpr int Numeri = 91;

    uint8_t& operator()(int slot, int numero) { return celle_[slot][numero]; }
    uint8_t operator()(int slot, int numero) const { return celle_[slot][numero]; }
    // Whether a cell lies inside the table.
    static constexpr bool Dentro(int slot, int numero) {
        return slot >= 0 && slot < Slot && numero >= 0 && numero < Numeri;
    }
    // Marked: inside the table and holding 1.
    bool Segnato(int slot, int numero) const {
        return Dentro(slot, numero) && celle_[slot][numero] == 1;
    }
    void Svuota() { std::memset(celle_.data(), 0, sizeof(celle_)); }

private:
    std::array<std::array<uint8_t, Numeri>, Slot> celle_{};
};

} // namespace numelio
