#pragma once
// Plain references for the tests of searched tables: rows written "1 2 3 4;1 5 6 7", and a
// guarantee counted set by set, with no code of the generator or the verifier.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace numelio::test {

using RigheContate = std::vector<std::vector<int>>;

inline RigheContate LeggiRighe(const std::string& s) {
    RigheContate righe;
    std::istringstream tutte(s);
    for (std::string r; std::getline(tutte, r, ';');) {
        std::istringstream posizioni(r);
        std::vector<int> b;
        for (int p; posizioni >> p;)
            b.push_back(p);
        righe.push_back(b);
    }
    return righe;
}

// Whether every m of positions 1..nn meets some row in k of them.
inline bool OgniInsiemeServito(const RigheContate& righe, int nn, int k, int m) {
    std::vector<int> insieme;
    auto prova = [&](auto&& self, int da) -> bool {
        if (static_cast<int>(insieme.size()) == m) {
            for (const auto& r : righe) {
                int dentro = 0;
                for (int p : insieme)
                    dentro += static_cast<int>(std::count(r.begin(), r.end(), p));
                if (dentro >= k) return true;
            }
            return false;
        }
        for (int p = da; p <= nn; ++p) {
            insieme.push_back(p);
            const bool ok = self(self, p + 1);
            insieme.pop_back();
            if (!ok) return false;
        }
        return true;
    };
    return prova(prova, 1);
}

} // namespace numelio::test
