#pragma once
// A system for the tests of the readers of a system's columns: its first `inMemoria` columns
// stand in a column store, the rest in a working file of a folder of its own, one column a
// line as a development writes them.

#include "analysis/ColonneSistema.h"
#include "common/MemoriaColonne.h"
#include "support/CartellaTemporanea.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

namespace numelio::test {

struct Sistema {
    CartellaTemporanea dir;
    MemoriaColonne memoria;
    ColonneSistema colonne;
    Sistema(const std::vector<std::array<int, 6>>& tutte, int64_t inMemoria) {
        memoria.Alloca(static_cast<int32_t>(std::max<int64_t>(inMemoria, 1)));
        std::ofstream lavoro(dir / "zuv.zuv", std::ios::binary);
        for (size_t i = 0; i < tutte.size(); ++i) {
            if (static_cast<int64_t>(i) < inMemoria) {
                for (int k = 0; k < 6; ++k)
                    memoria(static_cast<int32_t>(i + 1), k + 1) = static_cast<uint8_t>(tutte[i][k]);
            } else {
                for (int n : tutte[i])
                    lavoro << ' ' << n << ' ';
                lavoro << "\r\n";
            }
        }
        colonne = {&memoria, inMemoria, static_cast<int64_t>(tutte.size()), dir / "zuv.zuv", 49};
    }
};

} // namespace numelio::test
