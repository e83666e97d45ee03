#pragma once
// The edit cycle of the windows that edit the recovery levels, the links, the point boards, the
// weighted sums and the weight tables: each takes a copy of the tables it edits when it opens
// and then edits them in place. "OK" keeps the edits, and the conditions count as changed when
// anything differs from the copy; "Annulla" and the close box put the copy back, and the
// columns developed meanwhile by an immediate development no longer match and are emptied.
//
// The tables of a window are named by parts, so that a window that opens another editor (the
// link windows open the editor of a listed condition) keeps what that editor changed.

#include "common/TabelleCondizioni.h"

#include <cstdint>
#include <vector>

namespace numelio {

enum class ParteTabelle : uint8_t {
    Livelli,   // the level limits and the level sums
    Link,      // the links, their ranges and the common ranges
    Punti,     // the point boards, their ranges and the range of wrong boards
    Picchetto, // the weighted-sum sets, their ranges and levels, and the activation of slot 143
    Pesi,      // the ten weight tables
};

class CicloModifica {
public:
    CicloModifica(TabelleCondizioni& t, std::vector<ParteTabelle> parti);

    // Whether any table of the parts differs from the copy.
    bool Modificato() const;
    // Puts the copy back.
    void Ripristina();
    // The copy itself (for the checks that compare with the opening).
    const TabelleCondizioni& Copia() const { return copia_; }

    // An immediate development ran from the window.
    void SegnaSviluppo() { sviluppo_ = true; }
    bool SviluppoEseguito() const { return sviluppo_; }

private:
    TabelleCondizioni& t_;
    TabelleCondizioni copia_;
    std::vector<ParteTabelle> parti_;
    bool sviluppo_ = false;
};

} // namespace numelio
