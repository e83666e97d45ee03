#pragma once
// The filter column being edited in a list of filter columns: the row it comes from, a working
// copy that the board, the presence grid and the level choices change, and the writing of the
// copy back into the list after every edit. The list's rows in use end at UltimaRiga: a filter
// column edited on a row after them moves up to the first row after the last one in use (or
// into that row, when it holds no numbers), so that one edit never leaves a gap.

#include "filters/ElencoFiltri.h"
#include "filters/SegnaNumeri.h"
#include "filters/SegnaPresenze.h"

#include <cstdint>

namespace numelio {

class EditoreFiltri {
public:
    EditoreFiltri(ElencoFiltri& elenco, ProfiloPresenze presenze);

    ElencoFiltri& Elenco() { return elenco_; }
    const ElencoFiltri& Elenco() const { return elenco_; }
    int32_t RigaCorrente() const { return corrente_; }
    int32_t UltimaRiga() const { return ultima_; }

    // The list was filled: its rows in use end at `ultima`, and row `riga` is loaded.
    void Inizia(int32_t ultima, int32_t riga);
    // Loads a row into the working copy.
    void Carica(int32_t riga);
    // After an import whose last row is `riga`: the rows in use end there, and it is loaded.
    void Adotta(int32_t riga);

    RigaFiltro& Lavoro() { return lavoro_; }
    const RigaFiltro& Lavoro() const { return lavoro_; }
    SegnaNumeri& Numeri() { return numeri_; }
    SegnaPresenze& Presenze() { return presenze_; }

    // Writes the working copy back; returns the row it went to (the current row from then on).
    int32_t Scrivi();

    // Deletes the rows da to a of the list; the rows in use shrink by those that held numbers,
    // and the row now current is loaded.
    void EliminaRighe(int32_t da, int32_t a);

private:
    ElencoFiltri& elenco_;
    RigaFiltro lavoro_;
    SegnaNumeri numeri_;
    SegnaPresenze presenze_;
    int32_t corrente_ = 1;
    int32_t ultima_ = 0;
};

} // namespace numelio
