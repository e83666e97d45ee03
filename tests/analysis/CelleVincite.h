#pragma once
// The rows of a win table as its tests compare them: the eight cells of each, a separator
// written as "SEP" in its last cell.

#include "analysis/TabellaVincite.h"

#include <array>
#include <string>
#include <vector>

namespace numelio::test {

inline std::vector<std::array<std::string, 8>> Celle(const RigheTabella& righe) {
    std::vector<std::array<std::string, 8>> v;
    for (const RigaVincite& r : righe) {
        std::array<std::string, 8> c = r.celle;
        if (r.Separatore()) c[7] = "SEP";
        v.push_back(c);
    }
    return v;
}

} // namespace numelio::test
