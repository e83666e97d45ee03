#pragma once
// Small tables for the tests of the lookup and of what uses it.

#include "reduced/FonteTabelle.h"

#include <string>
#include <vector>

namespace numelio::test {

inline TabellaRidotta TabellaDiProva(const std::string& nome, const std::string& modulo, int nn,
                                     std::vector<std::vector<int>> righe,
                                     std::vector<std::string> codici = {}) {
    TabellaRidotta t;
    t.codice = nome;
    t.modulo = modulo;
    t.nn = nn;
    t.k = righe.empty() ? 0 : static_cast<int>(righe.front().size());
    t.righe = std::move(righe);
    t.codici = std::move(codici);
    return t;
}

} // namespace numelio::test
