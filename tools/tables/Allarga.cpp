/*
 * Pair counts drive everything here: CoppieProprie tallies the pairs that stand in exactly one
 * row, and both pruning and splitting decide from that tally. TogliSuperflue deletes rows whose
 * tally is zero, while AllargaCopertura repeats Dividi, which adds one row per success. Rows must
 * be ascending with positions in 1..nn, since a pair is looked up by its smaller position first.
 */
#include "Allarga.h"

#include <algorithm>
#include <set>

namespace numelio::tavole {

std::vector<int> CoppieProprie(const std::vector<Blocco>& righe, int nn) {
    // With nn = 9 the pair {2, 5} counts at 2 * 10 + 5 = 25; in an unsorted row it would count
    // apart, at 52.
    std::vector<int> volte((nn + 1) * (nn + 1), 0), proprie(righe.size(), 0);
    for (const auto& r : righe)
        for (size_t a = 0; a < r.size(); ++a)
            for (size_t b = a + 1; b < r.size(); ++b)
                ++volte[r[a] * (nn + 1) + r[b]];
    for (size_t i = 0; i < righe.size(); ++i)
        for (size_t a = 0; a < righe[i].size(); ++a)
            for (size_t b = a + 1; b < righe[i].size(); ++b)
                proprie[i] += volte[righe[i][a] * (nn + 1) + righe[i][b]] == 1;
    return proprie;
}

void TogliSuperflue(std::vector<Blocco>& righe, int nn) {
    for (bool tolta = true; tolta;) {
        tolta = false;
        // Recounted after each removal: two equal rows both show 0, but once one is gone the other
        // may be the sole holder of their pairs.
        const auto p = CoppieProprie(righe, nn);
        for (size_t i = 0; i < righe.size() && !tolta; ++i)
            if (p[i] == 0) {
                righe.erase(righe.begin() + static_cast<long>(i));
                tolta = true;
            }
    }
}

Blocco Cambia(const Blocco& b, int via, int dentro) {
    Blocco r;
    for (int p : b)
        if (p != via) r.push_back(p);
    r.push_back(dentro);
    std::sort(r.begin(), r.end());
    return r;
}

Blocco EntroNn(Blocco b, int nn) {
    for (auto& p : b)
        if (p > nn) p = 0;
    // With nn = 10, {1, 2, 5, 12} turns 12 into 0, then into 3, giving {1, 2, 3, 5}.
    for (auto& p : b)
        for (int q = 1; p == 0 && q <= nn; ++q)
            if (std::find(b.begin(), b.end(), q) == b.end()) p = q;
    std::sort(b.begin(), b.end());
    return b;
}

namespace {

// One split of one row, or false.
bool Dividi(std::vector<Blocco>& righe, int nn) {
    std::vector<int> volte((nn + 1) * (nn + 1), 0);
    for (const auto& r : righe)
        for (size_t a = 0; a < r.size(); ++a)
            for (size_t b = a + 1; b < r.size(); ++b)
                ++volte[r[a] * (nn + 1) + r[b]];
    std::set<Blocco> presenti(righe.begin(), righe.end());
    for (size_t i = 0; i < righe.size(); ++i) {
        const Blocco b = righe[i];
        for (size_t a = 0; a < b.size(); ++a)
            for (size_t c = a + 1; c < b.size(); ++c) {
                // Neither new row holds both b[a] and b[c], so a pair counted once would be lost.
                if (volte[b[a] * (nn + 1) + b[c]] < 2) continue;
                for (int u = 1; u <= nn; ++u) {
                    if (std::find(b.begin(), b.end(), u) != b.end()) continue;
                    const Blocco primo = Cambia(b, b[a], u);
                    if (presenti.count(primo)) continue;
                    for (int w = 1; w <= nn; ++w) {
                        if (std::find(b.begin(), b.end(), w) != b.end()) continue;
                        const Blocco secondo = Cambia(b, b[c], w);
                        if (secondo == primo || presenti.count(secondo)) continue;
                        auto prova = righe;
                        prova[i] = primo;
                        prova.push_back(secondo);
                        // The pairs that u and w bring in may rob any other row of its last own
                        // pair, so every row is recounted.
                        const auto proprie = CoppieProprie(prova, nn);
                        if (std::find(proprie.begin(), proprie.end(), 0) != proprie.end()) continue;
                        righe = std::move(prova);
                        return true;
                    }
                }
            }
    }
    return false;
}

} // namespace

bool AllargaCopertura(std::vector<Blocco>& righe, int nn, int conteggio) {
    // When a split fails, those already made stay in righe.
    while (static_cast<int>(righe.size()) < conteggio)
        if (!Dividi(righe, nn)) return false;
    return true;
}

} // namespace numelio::tavole
