/*
 * Edits go through a private copy of one row, loaded by Carica and stored by Scrivi, with row
 * numbers clamped to the list's capacity on the way in.
 */
#include "filters/EditoreFiltri.h"

#include <algorithm>

namespace numelio {

EditoreFiltri::EditoreFiltri(ElencoFiltri& elenco, ProfiloPresenze presenze)
    : elenco_(elenco), presenze_(presenze) {}

void EditoreFiltri::Inizia(int32_t ultima, int32_t riga) {
    ultima_ = std::clamp(ultima, 0, elenco_.Capienza());
    Carica(riga);
}

void EditoreFiltri::Carica(int32_t riga) {
    corrente_ = std::clamp(riga, 1, elenco_.Capienza());
    lavoro_ = elenco_[corrente_];
}

void EditoreFiltri::Adotta(int32_t riga) {
    ultima_ = std::clamp(riga, 0, elenco_.Capienza());
    Carica(riga);
}

int32_t EditoreFiltri::Scrivi() {
    if (ultima_ == 0) ultima_ = 1;
    // With rows 1 to 3 in use, an edit on row 8 lands on row 4, or on row 3 if that one has no
    // numbers.
    if (corrente_ > ultima_ && ultima_ < elenco_.Capienza())
        corrente_ = elenco_[ultima_].SenzaNumeri() ? ultima_ : ultima_ + 1;
    ultima_ = std::max(ultima_, corrente_);
    elenco_[corrente_] = lavoro_;
    return corrente_;
}

void EditoreFiltri::EliminaRighe(int32_t da, int32_t a) {
    if (a < da) std::swap(da, a);
    ultima_ = std::max(0, ultima_ - elenco_.Elimina(da, a));
    // Row corrente_ may now hold a row that moved up; without the reload the next Scrivi would put
    // the old content back.
    Carica(corrente_);
}

} // namespace numelio
