#pragma once
// How the accept codes of a filter column are marked on its presence grid: one row of the
// values 0 to 6 per measure, the points values in row 0 and, in the filter list, the
// consecutive values in row 1. The grid's window forwards its keys, clicks and pointer here,
// configured by a profile:
//
// - in the filter list a value is not accepted (0), accepted (1) or accepted as a recovery (2)
//   with a level from 1 to 40; only a level chosen for a value makes it a recovery, "----"
//   (level 0) makes it not accepted, and any mark by key, click or drag takes the level away;
// - on a board a value is a presence or not.
//
// A click toggles between accepted and not accepted (a recovery becomes accepted), whatever the
// button. The keys: Backspace, "-", "C" and "c" make the value not accepted, the blank, "+",
// "S" and "s" accepted, "R" and "r" toggle; in the profile of the boards' import windows any key
// toggles. After any key the current value moves one on (on a board from 6 back to 0). A drag
// (the pointer leaves the cell it was pressed on with a button held) accepts, with the left
// button, or rejects, with the right one, every value it crosses, the first included; when it
// changed any, its release changes nothing, otherwise the release is a click on its cell.

#include "filters/ElencoFiltri.h"
#include "filters/SegnaNumeri.h"

#include <cstdint>

namespace numelio {

struct ProfiloPresenze {
    int righe = 2;                 // the measures shown
    bool recupero = true;          // three codes with levels; else two
    bool avvolge = false;          // a key on the value 6 moves to the value 0
    bool ogniTastoAlterna = false; // any key toggles the value
};

inline constexpr ProfiloPresenze PresenzeFiltri{};
inline constexpr ProfiloPresenze PresenzeQuadro{1, false, true, false};
inline constexpr ProfiloPresenze PresenzeImportaQuadro{1, false, true, true};

class SegnaPresenze {
public:
    explicit SegnaPresenze(ProfiloPresenze profilo = PresenzeFiltri) : profilo_(profilo) {}
    const ProfiloPresenze& Profilo() const { return profilo_; }

    // The code of a value of a measure (0 the points, 1 the consecutive values) and its level.
    static uint8_t Codice(const RigaFiltro& r, int misura, int valore);
    static uint8_t Livello(const RigaFiltro& r, int misura, int valore);

    void Clic(RigaFiltro& r, int misura, int valore);
    // A key on a value (-1: the grid's heading cell, where no code changes). Returns the value
    // that becomes current.
    int Tasto(RigaFiltro& r, int misura, int valore, char tasto);
    // A level for a value: 0 not accepted, 1 to 40 a recovery at that level.
    void ScegliLivello(RigaFiltro& r, int misura, int valore, int livello);

    void Premi(int misura, int valore);
    // True when a code changed.
    bool Movimento(RigaFiltro& r, int misura, int valore, bool sinistro, bool destro);
    RilascioNumeri Rilascio(RigaFiltro& r, int misura, int valore);

private:
    static uint8_t& Cella(RigaFiltro& r, int misura, int valore);
    void Imposta(RigaFiltro& r, int misura, int valore, uint8_t codice);
    bool Valido(int misura, int valore) const;

    ProfiloPresenze profilo_;
    int premutoMisura_ = -1, premutoValore_ = -1;
    bool trascina_ = false;
    bool cambiatoTrascinando_ = false;
};

} // namespace numelio
