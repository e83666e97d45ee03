#pragma once
// How the numbers of a filter column are marked on the 7 x 7 board of the numbers 1 to 49, in
// the filter list and on the AND/OR boards alike: the board's window forwards its keys and
// its pointer here and repaints.
//
// - A key on the current number: "-", "C", "c" and Backspace take it out, the blank, "+", "S"
//   and "s" put it in, and the current cell moves on in reading order (from 49 back to 1);
//   any other key does nothing.
// - A left click toggles the number; a right or a middle click changes nothing.
// - A drag (the pointer leaves the cell it was pressed on with a button held) puts in, with
//   the left button, or takes out, with the right one, every number it crosses, the first
//   included; its release toggles nothing.

#include "filters/TestiFiltro.h"

#include <cstdint>

namespace numelio {

enum class PulsanteFiltro : uint8_t { Nessuno = 0, Sinistro = 1, Destro = 2, Centrale = 4 };

// What a release did: nothing, a click that changed the number, or the end of a drag (which
// changed the numbers it crossed, when `cambiato`).
struct RilascioNumeri {
    bool cambiato = false;
    bool fineTrascinamento = false;
};

class SegnaNumeri {
public:
    // True when the key marked or unmarked `numero`; `prossimo` is then the next current cell.
    static bool Tasto(InsiemeNumeri& numeri, int numero, char tasto, int& prossimo);

    void Premi(int numero, PulsanteFiltro pulsante);
    // The pointer over `numero` with these buttons held; true when the numbers changed.
    bool Movimento(InsiemeNumeri& numeri, int numero, bool sinistro, bool destro);
    RilascioNumeri Rilascio(InsiemeNumeri& numeri, int numero);
    bool InTrascinamento() const { return trascina_; }

private:
    bool Applica(InsiemeNumeri& numeri, int numero, bool metti);

    int premuto_ = 0;
    PulsanteFiltro pulsante_ = PulsanteFiltro::Nessuno;
    bool trascina_ = false;
    bool cambiatoTrascinando_ = false;
};

} // namespace numelio
