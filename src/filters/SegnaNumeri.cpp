/*
 * Changes the caller's set of numbers from keys and from the pointer. Tasto stands alone, while
 * Premi, Movimento and Rilascio share the pressed number (0 for none) and the drag flags: Premi
 * starts a sequence and Rilascio clears it.
 */
#include "filters/SegnaNumeri.h"

namespace numelio {

bool SegnaNumeri::Tasto(InsiemeNumeri& numeri, int numero, char tasto, int& prossimo) {
    if (numero < 1 || numero > 49) return false;
    bool metti;
    switch (tasto) {
    case '-':
    case 'C':
    case 'c':
    case '\b':
        metti = false;
        break;
    case ' ':
    case '+':
    case 'S':
    case 's':
        metti = true;
        break;
    default:
        return false;
    }
    numeri.set(static_cast<size_t>(numero), metti);
    // Wraps at the last cell: 12 gives 13, and 49 gives 49 % 49 + 1 = 1.
    prossimo = numero % 49 + 1;
    return true;
}

void SegnaNumeri::Premi(int numero, PulsanteFiltro pulsante) {
    premuto_ = numero;
    pulsante_ = pulsante;
    trascina_ = false;
    cambiatoTrascinando_ = false;
}

bool SegnaNumeri::Applica(InsiemeNumeri& numeri, int numero, bool metti) {
    if (numero < 1 || numero > 90 || numeri[static_cast<size_t>(numero)] == metti) return false;
    numeri.set(static_cast<size_t>(numero), metti);
    cambiatoTrascinando_ = true;
    return true;
}

bool SegnaNumeri::Movimento(InsiemeNumeri& numeri, int numero, bool sinistro, bool destro) {
    if (premuto_ == 0 || (!sinistro && !destro)) return false;
    if (!trascina_ && numero == premuto_) return false;
    bool cambiato = false;
    if (!trascina_) {
        trascina_ = true;
        cambiato = Applica(numeri, premuto_, sinistro);
    }
    // Applica stands on the left so that the short circuit cannot skip it. With 10 pressed and the
    // pointer now on 11, both numbers are marked in this one call.
    return Applica(numeri, numero, sinistro) || cambiato;
}

RilascioNumeri SegnaNumeri::Rilascio(InsiemeNumeri& numeri, int numero) {
    RilascioNumeri r;
    if (trascina_) {
        // A drag is reported as ended even when it changed no number.
        r.fineTrascinamento = true;
        r.cambiato = cambiatoTrascinando_;
    } else if (premuto_ != 0 && pulsante_ == PulsanteFiltro::Sinistro && numero >= 1 &&
               numero <= 90) {
        numeri.flip(static_cast<size_t>(numero));
        r.cambiato = true;
    }
    premuto_ = 0;
    trascina_ = false;
    cambiatoTrascinando_ = false;
    return r;
}

} // namespace numelio
