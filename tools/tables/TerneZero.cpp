/*
 * Builds a fixed list of 151 rows of five numbers from 1..21 in which every three numbers stand
 * together in some row. RigheTerneZero states two choices as exact cover problems, first sets of
 * five points against triples, then spreads against lines, and CoperturaEsatta solves both. The
 * solver returns indices into the list it was given, which lead back to the rows or lines. Nothing
 * is random, so the order in which candidates are generated shapes the result.
 */
#include "TerneZero.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace numelio::tavole {

namespace {

using sei::Riga;
using sei::Righe;

// Exact cover by backtracking: each step takes the element with the fewest sets left and tries
// them in order, so the first cover found is always the same one.
class CoperturaEsatta {
public:
    CoperturaEsatta(int elementi, std::vector<std::vector<int>> insiemi)
        : insiemi_(std::move(insiemi)), di_(elementi), coperto_(elementi, false),
          tolto_(insiemi_.size(), 0) {
        for (int s = 0; s < static_cast<int>(insiemi_.size()); ++s)
            for (int e : insiemi_[s])
                di_[e].push_back(s);
    }

    // Returns a copy, so it can be called on a temporary solver that is gone before the caller's
    // loop starts.
    std::vector<int> Risolvi() {
        if (!Cerca()) throw std::logic_error("nessuna copertura esatta");
        return scelti_;
    }

private:
    bool Cerca() {
        int meglio = -1;
        size_t quanti = 0;
        for (int e = 0; e < static_cast<int>(di_.size()); ++e) {
            if (coperto_[e]) continue;
            size_t n = 0;
            for (int s : di_[e])
                n += tolto_[s] == 0;
            // The strict comparison gives ties to the lowest element. An element with no set left
            // is chosen with a count of 0, and the loop below then fails without recursing.
            if (meglio < 0 || n < quanti) {
                meglio = e;
                quanti = n;
            }
        }
        if (meglio < 0) return true;
        for (int s : di_[meglio]) {
            if (tolto_[s]) continue;
            Prendi(s, +1);
            scelti_.push_back(s);
            if (Cerca()) return true;
            scelti_.pop_back();
            Prendi(s, -1);
        }
        return false;
    }

    // Takes set s (or gives it back): its elements are covered and every set meeting it goes.
    void Prendi(int s, int verso) {
        for (int e : insiemi_[s]) {
            coperto_[e] = verso > 0;
            // A counter, not a flag: a set sharing two elements with s is raised twice and lowered
            // twice, and one also blocked by an earlier choice stays blocked when s is given back.
            for (int t : di_[e])
                tolto_[t] += verso;
        }
    }

    std::vector<std::vector<int>> insiemi_;
    std::vector<std::vector<int>> di_;
    std::vector<bool> coperto_;
    std::vector<int> tolto_;
    std::vector<int> scelti_;
};

// The number of a triple of 1..15.
int Terna(int a, int b, int c) {
    // The sorted triple is read as three base-15 digits, so the order of the arguments does not
    // matter: 3, 1, 2 gives 0 * 225 + 1 * 15 + 2 = 17.
    std::array<int, 3> t = {a, b, c};
    std::sort(t.begin(), t.end());
    return (t[0] - 1) * 225 + (t[1] - 1) * 15 + (t[2] - 1);
}

bool Zero(int a, int b, int c) { return (a ^ b ^ c) == 0; }

} // namespace

Righe RigheTerneZero() {
    // the sets of five in general position and their triples
    std::vector<std::vector<int>> cinquine;
    Righe righeCinquine;
    // Maps each triple to its element number in the cover, 0 to 419; zero triples keep -1 and are
    // not elements.
    std::vector<int> numero(15 * 225, -1);
    int triple = 0;
    for (int a = 1; a <= 15; ++a)
        for (int b = a + 1; b <= 15; ++b)
            for (int c = b + 1; c <= 15; ++c)
                if (!Zero(a, b, c)) numero[Terna(a, b, c)] = triple++;
    Riga x(5);
    for (x[0] = 1; x[0] <= 15; ++x[0])
        for (x[1] = x[0] + 1; x[1] <= 15; ++x[1])
            for (x[2] = x[1] + 1; x[2] <= 15; ++x[2])
                for (x[3] = x[2] + 1; x[3] <= 15; ++x[3])
                    for (x[4] = x[3] + 1; x[4] <= 15; ++x[4]) {
                        // For example 1 2 4 8 15 passes, since 1 ^ 2 ^ 4 ^ 8 is 15.
                        if ((x[0] ^ x[1] ^ x[2] ^ x[3] ^ x[4]) != 0) continue;
                        std::vector<int> sue;
                        for (int i = 0; i < 5; ++i)
                            for (int j = i + 1; j < 5; ++j)
                                for (int k = j + 1; k < 5; ++k)
                                    if (!Zero(x[i], x[j], x[k]))
                                        sue.push_back(numero[Terna(x[i], x[j], x[k])]);
                        if (sue.size() < 10) continue;
                        // Both lists grow together, so an index chosen by the solver also finds
                        // the row.
                        cinquine.push_back(sue);
                        righeCinquine.push_back(x);
                    }
    Righe dentro;
    for (int s : CoperturaEsatta(triple, cinquine).Risolvi())
        dentro.push_back(righeCinquine[s]);

    // the lines, the spreads and a packing of the lines into seven spreads
    Righe linee;
    // The third point must be the largest, so each line is listed once: 1, 2 gives 3 and is kept,
    // while 1, 3 gives 2 and is dropped.
    for (int a = 1; a <= 15; ++a)
        for (int b = a + 1; b <= 15; ++b)
            if ((a ^ b) > b) linee.push_back({a, b, a ^ b});
    std::vector<std::vector<int>> fasci;
    auto disgiunte = [&](int i, int j) {
        for (int p : linee[i])
            if (std::find(linee[j].begin(), linee[j].end(), p) != linee[j].end()) return false;
        return true;
    };
    const int n = static_cast<int>(linee.size());
    std::vector<int> f;
    auto estendi = [&](auto&& self, int da) -> void {
        if (f.size() == 5) {
            fasci.push_back(f);
            return;
        }
        // Lines are added in ascending index, so each spread is found once and not in every order
        // of its five lines.
        for (int i = da; i < n; ++i)
            if (std::all_of(f.begin(), f.end(), [&](int j) { return disgiunte(i, j); })) {
                f.push_back(i);
                self(self, i + 1);
                f.pop_back();
            }
    };
    estendi(estendi, 0);
    // The spreads already hold line indices, which serve directly as elements; 35 lines at five a
    // spread make the seven used below.
    const std::vector<int> impacco = CoperturaEsatta(n, fasci).Risolvi();

    // seven splits of 16..21 into pairs: a one-factorisation of the six points, then two more
    const std::array<std::array<std::array<int, 2>, 3>, 7> divisioni = {{
        {{{16, 17}, {18, 19}, {20, 21}}},
        {{{16, 18}, {17, 20}, {19, 21}}},
        {{{16, 19}, {17, 21}, {18, 20}}},
        {{{16, 20}, {17, 19}, {18, 21}}},
        {{{16, 21}, {17, 18}, {19, 20}}},
        {{{16, 17}, {18, 20}, {19, 21}}},
        {{{16, 18}, {17, 19}, {20, 21}}},
    }};
    Righe conLinee;
    for (int i = 0; i < 7; ++i)
        for (int l : fasci[impacco[i]])
            for (const auto& coppia : divisioni[i])
                conLinee.push_back(
                    sei::Ordinata({linee[l][0], linee[l][1], linee[l][2], coppia[0], coppia[1]}));
    // The cuts at 36 and 74 below count in sorted order, so this has to come first.
    std::sort(conLinee.begin(), conLinee.end());

    Righe r = dentro;
    r.insert(r.end(), conLinee.begin(), conLinee.begin() + 36);
    // Only these 78 rows are merged by sorting; sorting again after the later insertions would
    // destroy the stored order.
    std::sort(r.begin(), r.end());
    r.insert(r.end(), conLinee.begin() + 36, conLinee.begin() + 74);
    r.push_back({16, 17, 18, 19, 20});
    r.push_back({16, 17, 18, 19, 21});
    r.push_back({16, 17, 18, 20, 21});
    r.insert(r.end(), conLinee.begin() + 74, conLinee.end());
    // The three rows inside 16..21 each hold 16 17 18 and two of 19 20 21, which leaves just the
    // triple 19 20 21 for this row.
    r.push_back({1, 2, 19, 20, 21});
    return r;
}

} // namespace numelio::tavole
