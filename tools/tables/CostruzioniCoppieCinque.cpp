#include "CostruzioniCoppieCinque.h"

#include "Comandi.h"
#include "LeggiFile.h"
#include "Opzioni.h"
#include "reduced/tables/FormatoTabelle.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <utility>

namespace numelio::tavole {

// ------------------------------------------------------------------ exact cover

// Node 0 is the root; nodes 1..colonne head the columns; the cells follow, linked in rows
// (sx_, dx_) and columns (su_, giu_).
CoperturaEsatta::CoperturaEsatta(int colonne) {
    const int n = colonne + 1;
    for (int i = 0; i < n; ++i) {
        sx_.push_back((i + n - 1) % n);
        dx_.push_back((i + 1) % n);
        su_.push_back(i);
        giu_.push_back(i);
        col_.push_back(i);
        riga_.push_back(-1);
    }
    quante_.assign(n, 0);
}

void CoperturaEsatta::Riga(const std::vector<int>& colonne) {
    int prima = -1;
    for (int c0 : colonne) {
        const int c = c0 + 1;
        const int x = static_cast<int>(sx_.size());
        sx_.push_back(x);
        dx_.push_back(x);
        su_.push_back(su_[c]);
        giu_.push_back(c);
        col_.push_back(c);
        riga_.push_back(righe_);
        giu_[su_[c]] = x;
        su_[c] = x;
        ++quante_[c];
        if (prima < 0) {
            prima = x;
        } else {
            sx_[x] = sx_[prima];
            dx_[x] = prima;
            dx_[sx_[prima]] = x;
            sx_[prima] = x;
        }
    }
    ++righe_;
}

void CoperturaEsatta::Copri(int c) {
    sx_[dx_[c]] = sx_[c];
    dx_[sx_[c]] = dx_[c];
    for (int i = giu_[c]; i != c; i = giu_[i])
        for (int j = dx_[i]; j != i; j = dx_[j]) {
            su_[giu_[j]] = su_[j];
            giu_[su_[j]] = giu_[j];
            --quante_[col_[j]];
        }
}

void CoperturaEsatta::Scopri(int c) {
    for (int i = su_[c]; i != c; i = su_[i])
        for (int j = sx_[i]; j != i; j = sx_[j]) {
            ++quante_[col_[j]];
            su_[giu_[j]] = j;
            giu_[su_[j]] = j;
        }
    sx_[dx_[c]] = c;
    dx_[sx_[c]] = c;
}

bool CoperturaEsatta::Cerca() {
    if (dx_[0] == 0) return true;
    if (++nodi_ > limite_) return false;
    int c = dx_[0];
    for (int j = dx_[0]; j != 0; j = dx_[j])
        if (quante_[j] < quante_[c]) c = j;
    if (quante_[c] == 0) return false;
    Copri(c);
    for (int r = giu_[c]; r != c; r = giu_[r]) {
        soluzione_.push_back(riga_[r]);
        for (int j = dx_[r]; j != r; j = dx_[j])
            Copri(col_[j]);
        if (Cerca()) return true;
        for (int j = sx_[r]; j != r; j = sx_[j])
            Scopri(col_[j]);
        soluzione_.pop_back();
        if (nodi_ > limite_) break;
    }
    Scopri(c);
    return false;
}

bool CoperturaEsatta::Risolvi(long long nodiMassimi) {
    limite_ = nodiMassimi;
    nodi_ = 0;
    soluzione_.clear();
    return Cerca();
}

namespace {

Blocco Ordinato(Blocco b) {
    std::sort(b.begin(), b.end());
    return b;
}

// ------------------------------------------------------------------ 29 numbers

// The lines of the projective space of order 2 on 1..15: a, b and a xor b.
std::vector<Blocco> Rette() {
    std::set<Blocco> s;
    for (int a = 1; a <= 15; ++a)
        for (int b = a + 1; b <= 15; ++b)
            s.insert(Ordinato({a, b, a ^ b}));
    return {s.begin(), s.end()};
}

// Seven classes of five disjoint lines, each line in one: the first class given, the others
// in the order of the line through 1 each holds; the first such choice.
std::vector<std::vector<Blocco>> Classi(const std::vector<Blocco>& rette,
                                        const std::vector<Blocco>& prima,
                                        const std::vector<Blocco>& perUno) {
    std::vector<std::vector<Blocco>> classi = {prima};
    std::set<Blocco> usate(prima.begin(), prima.end());
    std::function<bool(size_t)> classe = [&](size_t i) {
        if (i == perUno.size()) return true;
        std::vector<Blocco> cl = {perUno[i]};
        std::vector<bool> preso(16, false);
        for (int p : perUno[i])
            preso[p] = true;
        usate.insert(perUno[i]);
        std::function<bool()> completa = [&]() {
            int p = 1;
            while (p <= 15 && preso[p])
                ++p;
            if (p > 15) {
                classi.push_back(cl);
                if (classe(i + 1)) return true;
                classi.pop_back();
                return false;
            }
            for (const auto& r : rette) {
                if (r[0] != p || usate.count(r) || preso[r[1]] || preso[r[2]]) continue;
                for (int q : r)
                    preso[q] = true;
                usate.insert(r);
                cl.push_back(r);
                if (completa()) return true;
                cl.pop_back();
                usate.erase(r);
                for (int q : r)
                    preso[q] = false;
            }
            return false;
        };
        if (completa()) return true;
        usate.erase(perUno[i]);
        return false;
    };
    if (!classe(0)) return {};
    return classi;
}

} // namespace

std::vector<Blocco> VentinoveInClassi(const std::vector<Blocco>& fisse) {
    const std::vector<Blocco> prima = {{1, 2, 3}, {4, 10, 14}, {5, 8, 13}, {6, 9, 15}, {7, 11, 12}};
    const std::vector<Blocco> perUno = {{1, 8, 9},   {1, 10, 11}, {1, 4, 5},
                                        {1, 6, 7},   {1, 12, 13}, {1, 14, 15}};
    const std::vector<Blocco> ultime = {{16, 19, 21, 24, 27}, {16, 18, 20, 26, 29},
                                        {16, 17, 22, 25, 28}, {18, 21, 23, 25, 28},
                                        {19, 22, 23, 26, 29}, {17, 20, 23, 24, 27},
                                        {24, 25, 26, 27, 28}, {1, 2, 24, 28, 29}};
    const auto rette = Rette();
    const auto classi = Classi(rette, prima, perUno);
    if (classi.empty()) return {};
    // The pairs of high positions the classes after the first hold, once each: those that
    // neither the last rows nor 16-23 (every row of the first class) hold, and one more of
    // each pair the last rows hold where the table wants it once more.
    std::set<std::pair<int, int>> tenute = {{16, 23}};
    for (const auto& r : ultime)
        for (size_t i = 0; i < r.size(); ++i)
            for (size_t j = i + 1; j < r.size(); ++j)
                tenute.insert({r[i], r[j]});
    std::vector<std::pair<int, int>> alte;
    for (int a = 16; a <= 29; ++a)
        for (int b = a + 1; b <= 29; ++b)
            if (!tenute.count({a, b})) alte.emplace_back(a, b);
    for (auto c : std::vector<std::pair<int, int>>{
             {24, 26}, {24, 27}, {24, 28}, {25, 27}, {25, 28}, {26, 28}, {26, 29}})
        alte.push_back(c);
    std::vector<Blocco> libere; // the lines of the classes after the first
    for (size_t c = 1; c < classi.size(); ++c)
        for (const auto& r : classi[c])
            libere.push_back(r);
    if (alte.size() != libere.size()) return {};
    // the pair each line given must take (-1: any)
    std::vector<int> data(libere.size(), -1);
    for (const auto& f : fisse) {
        if (f.size() != 5 || f[2] > 15 || f[3] <= 15) return {};
        const auto l = std::find(libere.begin(), libere.end(), Blocco(f.begin(), f.begin() + 3));
        const auto e = std::find(alte.begin(), alte.end(), std::make_pair(f[3], f[4]));
        if (l == libere.end() || e == alte.end()) return {};
        data[static_cast<size_t>(l - libere.begin())] = static_cast<int>(e - alte.begin());
    }
    // columns: each pair once, each line once, each low position with each of the twelve
    // high positions the pairs hold once
    std::vector<int> indice(30, -1);
    int n = 0;
    for (const auto& [a, b] : alte)
        for (int p : {a, b})
            if (indice[p] < 0) indice[p] = n++;
    const int m = static_cast<int>(alte.size());
    CoperturaEsatta x(2 * m + 15 * n);
    std::vector<std::pair<int, int>> scelte; // the pair and the line of each row of the cover
    for (int e = 0; e < m; ++e)
        for (int l = 0; l < m; ++l) {
            if (data[static_cast<size_t>(l)] >= 0 && data[static_cast<size_t>(l)] != e) continue;
            scelte.emplace_back(e, l);
            std::vector<int> c = {e, m + l};
            for (int q : libere[l])
                for (int p : {alte[e].first, alte[e].second})
                    c.push_back(2 * m + (q - 1) * n + indice[p]);
            x.Riga(c);
        }
    if (!x.Risolvi(10000000)) return {};
    std::map<Blocco, std::pair<int, int>> coppia;
    for (int r : x.Soluzione())
        coppia[libere[static_cast<size_t>(scelte[static_cast<size_t>(r)].second)]] =
            alte[static_cast<size_t>(scelte[static_cast<size_t>(r)].first)];
    std::vector<Blocco> righe;
    for (size_t c = 0; c < classi.size(); ++c) {
        std::vector<Blocco> gruppo;
        for (const auto& l : classi[c]) {
            Blocco b = l;
            const auto p = c == 0 ? std::make_pair(16, 23) : coppia[l];
            b.push_back(p.first);
            b.push_back(p.second);
            gruppo.push_back(Ordinato(b));
        }
        std::sort(gruppo.begin(), gruppo.end());
        righe.insert(righe.end(), gruppo.begin(), gruppo.end());
    }
    righe.insert(righe.end(), ultime.begin(), ultime.end());
    return righe;
}

// ------------------------------------------------------------------ 37 numbers

std::vector<Blocco> TrentasetteInGruppi() {
    // Groups 0..6 of four: the point (g, l) is position 4g + l + 1. Position 37 and the seven
    // positions 30 + t, t = 0..6, form the group of eight whose pairs the three rows within it
    // hold. Every other row holds one of the eight and one position of each of four groups:
    // the rows through 37 are the shifts (g -> g + 1 mod 7) of one base row with one position
    // of each level l, the rows through 30 + t the shifts by t of seven base rows that split
    // the 28 positions; so every pair of two groups stands in one row when the eight base rows
    // hold each orbit of such pairs under the shift once.
    using Punto = std::pair<int, int>;
    auto orbita = [](Punto p, Punto q) {
        if (p.second > q.second) std::swap(p, q);
        const int d = ((q.first - p.first) % 7 + 7) % 7;
        if (p.second < q.second) return (p.second * 4 + q.second) * 7 + d; // 0..111
        return 112 + p.second * 4 + std::min(d, 7 - d);                     // 112..127
    };
    auto orbite = [&](const std::vector<Punto>& b) {
        std::vector<int> o;
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = i + 1; j < b.size(); ++j)
                o.push_back(orbita(b[i], b[j]));
        return o;
    };
    auto distinte = [](std::vector<int> o) {
        std::sort(o.begin(), o.end());
        return std::adjacent_find(o.begin(), o.end()) == o.end();
    };
    std::vector<std::vector<Punto>> candidate; // one position in each of four groups
    for (int g0 = 0; g0 < 7; ++g0)
        for (int g1 = g0 + 1; g1 < 7; ++g1)
            for (int g2 = g1 + 1; g2 < 7; ++g2)
                for (int g3 = g2 + 1; g3 < 7; ++g3)
                    for (int l = 0; l < 256; ++l)
                        candidate.push_back({{g0, l & 3}, {g1, (l >> 2) & 3}, {g2, (l >> 4) & 3},
                                             {g3, l >> 6}});
    std::vector<Punto> base;
    std::vector<std::vector<Punto>> basi;
    for (int a1 = 1; a1 < 7 && basi.empty(); ++a1)
        for (int a2 = 1; a2 < 7 && basi.empty(); ++a2)
            for (int a3 = 1; a3 < 7 && basi.empty(); ++a3) {
                base = {{0, 0}, {a1, 1}, {a2, 2}, {a3, 3}};
                if (a1 == a2 || a1 == a3 || a2 == a3 || !distinte(orbite(base))) continue;
                // columns: the orbits the base row leaves, then the 28 positions each once
                std::vector<int> colonna(128, -1);
                for (int o : orbite(base))
                    colonna[static_cast<size_t>(o)] = -2;
                int n = 0;
                for (int p = 0; p < 28; ++p)
                    for (int q = p + 1; q < 28; ++q)
                        if (p / 4 != q / 4) {
                            const int o = orbita({p / 4, p % 4}, {q / 4, q % 4});
                            if (colonna[static_cast<size_t>(o)] == -1)
                                colonna[static_cast<size_t>(o)] = n++;
                        }
                CoperturaEsatta x(n + 28);
                std::vector<size_t> usate;
                for (size_t c = 0; c < candidate.size(); ++c) {
                    const auto o = orbite(candidate[c]);
                    if (!distinte(o) || std::any_of(o.begin(), o.end(), [&](int v) {
                            return colonna[static_cast<size_t>(v)] < 0;
                        }))
                        continue;
                    std::vector<int> riga;
                    for (int v : o)
                        riga.push_back(colonna[static_cast<size_t>(v)]);
                    for (const auto& [g, l] : candidate[c])
                        riga.push_back(n + 4 * g + l);
                    x.Riga(riga);
                    usate.push_back(c);
                }
                if (!x.Risolvi(10000000)) continue;
                for (int r : x.Soluzione())
                    basi.push_back(candidate[usate[static_cast<size_t>(r)]]);
            }
    if (basi.size() != 7) return {};
    auto posizione = [](Punto p, int t) { return 4 * ((p.first + t) % 7) + p.second + 1; };
    std::vector<Blocco> righe = {{1, 2, 3, 4, 29},     {5, 6, 7, 8, 29},     {9, 10, 11, 12, 29},
                                 {13, 14, 15, 16, 29}, {17, 18, 19, 20, 29}, {21, 22, 23, 24, 29},
                                 {25, 26, 27, 28, 29}, {29, 30, 31, 32, 33}, {29, 34, 35, 36, 37},
                                 {30, 31, 32, 34, 35}, {30, 31, 32, 36, 37}, {33, 34, 35, 36, 37}};
    for (int t = 0; t < 7; ++t) {
        Blocco b = {37};
        for (const auto& p : base)
            b.push_back(posizione(p, t));
        righe.push_back(Ordinato(b));
        for (const auto& bb : basi) {
            Blocco c = {30 + t};
            for (const auto& p : bb)
                c.push_back(posizione(p, t));
            righe.push_back(Ordinato(c));
        }
    }
    std::sort(righe.begin(), righe.end());
    return righe;
}

// ------------------------------------------------------------------ 33 numbers

namespace {

// The rows of the orbits of the base rows under the map (`mappa[p]`, the image of position p).
std::set<Blocco> Orbite(const std::vector<Blocco>& basi, const std::vector<int>& mappa) {
    std::set<Blocco> righe;
    for (const auto& b : basi) {
        Blocco x = b;
        do {
            righe.insert(x);
            for (int& p : x)
                p = mappa[static_cast<size_t>(p)];
            x = Ordinato(x);
        } while (x != b);
    }
    return righe;
}

// The map of nn positions that takes each listed cycle a step on and fixes the rest.
std::vector<int> MappaDiCicli(int nn, const std::vector<std::vector<int>>& cicli) {
    std::vector<int> mappa(static_cast<size_t>(nn) + 1);
    for (int p = 0; p <= nn; ++p)
        mappa[static_cast<size_t>(p)] = p;
    for (const auto& c : cicli)
        for (size_t i = 0; i < c.size(); ++i)
            mappa[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return mappa;
}

} // namespace

std::vector<Blocco> TrentatreInOrbite() {
    // Every row but 1 2 3 27 32 holds one of 1, 12 and 26..32 (H) or more, so that the table of
    // 66 numbers ends as it does; with the pairs the table holds twice, that leaves one shape:
    // four rows within H, eight rows each a pair of 12, 26, 29 and 30 (12-26, 12-29, 26-30 and
    // 29-30, twice each) with three of the other 24 positions, and 42 rows each one position of
    // H with four of them; every pair of two of the 24, and of one of them with one of H, stands
    // in exactly one of these rows. The map turns eight triples of the 24 positions, each triple
    // the three positions of a row with a pair of 12, 26, 29 and 30, and fixes H; the base rows
    // were found once by a solver over its orbits, the numbers then chosen so that 1 14 15 16 23
    // is the row of 1 with no other position of H that the table of 66 numbers ends with, and
    // so that no row stands in another five-number table of 6 to 67 numbers but that one, which
    // the table of 58 numbers keeps as it is.
    const auto mappa = MappaDiCicli(33, {{2, 14, 6},   {3, 11, 18},  {4, 15, 8},   {5, 22, 20},
                                         {7, 16, 9},   {10, 13, 33}, {17, 23, 19}, {21, 25, 24}});
    auto righe = Orbite(
        {{1, 2, 4, 7, 17},      {1, 3, 10, 22, 25},    {1, 12, 28, 30, 32},   {1, 26, 27, 29, 31},
         {2, 3, 8, 20, 32},     {2, 5, 19, 24, 28},    {2, 6, 14, 26, 30},    {2, 9, 22, 29, 33},
         {2, 10, 18, 23, 27},   {2, 11, 16, 25, 31},   {2, 12, 13, 15, 21},   {3, 4, 16, 28, 33},
         {3, 5, 9, 23, 30},     {3, 11, 12, 18, 29},   {3, 15, 17, 24, 26},   {4, 8, 15, 29, 30},
         {4, 9, 20, 21, 27},    {4, 13, 22, 23, 31},   {5, 12, 20, 22, 26},   {7, 9, 12, 16, 26},
         {7, 23, 24, 32, 33},   {10, 13, 26, 30, 33},  {12, 17, 19, 23, 29},  {12, 27, 28, 30, 31},
         {21, 24, 25, 29, 30},  {26, 28, 29, 31, 32}},
        mappa);
    righe.insert({1, 2, 3, 27, 32});
    return {righe.begin(), righe.end()};
}

// ------------------------------------------------------------------ 28 numbers

std::vector<Blocco> VentottoInClassi() {
    // 2, 3, 6 and 26 meet 1 and 16 in 1 2 3 6 26 and 2 3 6 16 26 alone (but 1 3), and 2, 6 and
    // 26 meet 4 and 5 in 2 4 5 6 26; each of 2, 6 and 26 then has five rows of four splitting the
    // other twenty positions, 3 six rows of four over those and 1, 4 and 5, and sixteen rows of
    // five hold the pairs of the 24 positions but 2, 3, 6 and 26 that those rows leave. The
    // rows of four and of five were found once by an annealing over this shape.
    std::vector<Blocco> righe = {{1, 2, 3, 6, 26}, {2, 3, 6, 16, 26}, {2, 4, 5, 6, 26}};
    const std::vector<std::pair<int, std::vector<Blocco>>> quattro = {
        {2,
         {{7, 10, 13, 25}, {8, 21, 24, 27}, {9, 14, 18, 28}, {11, 12, 15, 20}, {17, 19, 22, 23}}},
        {6,
         {{7, 17, 20, 28}, {8, 13, 18, 23}, {9, 15, 19, 27}, {10, 12, 14, 24}, {11, 21, 22, 25}}},
        {26,
         {{7, 14, 22, 27}, {8, 10, 19, 20}, {9, 12, 23, 25}, {11, 17, 18, 24}, {13, 15, 21, 28}}},
        {3,
         {{1, 13, 20, 22},
          {4, 10, 27, 28},
          {5, 14, 17, 25},
          {7, 8, 9, 11},
          {7, 15, 23, 24},
          {12, 18, 19, 21}}}};
    for (const auto& [p, q] : quattro)
        for (Blocco x : q) {
            x.push_back(p);
            righe.push_back(Ordinato(x));
        }
    for (const Blocco& x : std::vector<Blocco>{
             {1, 4, 7, 12, 18},   {1, 5, 11, 23, 27},   {1, 8, 14, 15, 16},   {1, 9, 10, 17, 21},
             {1, 19, 24, 25, 28}, {4, 8, 15, 17, 25},   {4, 9, 16, 22, 24},   {4, 11, 13, 14, 19},
             {4, 14, 20, 21, 23}, {5, 7, 16, 19, 21},   {5, 8, 12, 22, 28},   {5, 9, 13, 20, 24},
             {5, 10, 15, 18, 22}, {10, 11, 16, 23, 28}, {12, 13, 16, 17, 27}, {16, 18, 20, 25, 27}})
        righe.push_back(x);
    std::sort(righe.begin(), righe.end());
    return righe;
}

// ------------------------------------------------------------------ 32 and 48 numbers

std::vector<Blocco> TrentadueInOttoClassi() {
    // Eight classes of rows of four that split 1..24, together holding every pair of 1..24 and
    // the twelve pairs 1-2, 3-4, .. 23-24 twice: the map turns eight triples of 1..24 (three of
    // those pairs onto one another each time) and 26, 32, 31 and 28, 29, 30 along, so that the
    // classes of each of these triples are turns of one another (six base rows a triple), and
    // keeps 25 and 27, whose classes are two orbits each. The base rows were found once by a
    // solver over the orbits of such a map, the numbers then chosen so that the table holds the
    // rows the 2 if 3 tables read (1 2 17 19 32 first; 2 4 11 12 31, 6 8 18 19 31 and 15 16 21
    // 22 31 for the tables of 63, 64, 67, 69 and 73 numbers). The pairs of 25..32 take four
    // rows, the first the only one with 28 and 25, 26 or 27.
    const auto mappa =
        MappaDiCicli(32, {{1, 11, 18},  {2, 12, 17}, {3, 14, 20},  {4, 13, 19}, {5, 16, 22},
                          {6, 15, 21},  {7, 10, 24}, {8, 9, 23},   {26, 32, 31}, {28, 29, 30}});
    auto righe = Orbite({{1, 2, 17, 19, 32}, {1, 2, 22, 23, 25}, {1, 3, 13, 14, 31},
                         {1, 4, 9, 15, 26},  {1, 5, 18, 24, 30}, {1, 6, 10, 12, 27},
                         {1, 8, 20, 21, 29}, {2, 3, 10, 16, 26}, {2, 5, 9, 14, 29},
                         {2, 6, 20, 24, 28}, {2, 8, 13, 15, 30}, {3, 4, 21, 24, 25},
                         {3, 5, 19, 23, 27}, {4, 5, 10, 13, 28}, {5, 6, 15, 16, 32},
                         {7, 8, 9, 10, 32}},
                        mappa);
    for (const Blocco& x : {Blocco{21, 25, 26, 27, 28}, Blocco{25, 26, 27, 29, 30},
                            Blocco{25, 26, 27, 31, 32}, Blocco{28, 29, 30, 31, 32}})
        righe.insert(x);
    return {righe.begin(), righe.end()};
}

std::vector<Blocco> QuarantottoInDodiciClassi() {
    // As for 32, twelve classes on 1..36 (a perfect matching of pairs twice): the map steps the
    // nine groups of four 1-4, 5-8, .. 33-36 (4a + i to 4(a + 1) + i, a of Z9), one class with
    // its nine steps (37 to 45, which the map steps along) and three classes the map keeps (46,
    // 47 and 48, the last the groups themselves), each the orbit of a row. The base rows were
    // found once by a solver over the orbits of this map. Nine rows, a covering of the pairs of
    // twelve positions, hold those of 37..48.
    std::vector<std::vector<int>> cicli(4);
    for (int i = 1; i <= 4; ++i)
        for (int a = 0; a < 9; ++a)
            cicli[static_cast<size_t>(i - 1)].push_back(4 * a + i);
    cicli.push_back({37, 38, 39, 40, 41, 42, 43, 44, 45});
    auto righe = Orbite({{1, 23, 29, 36, 37}, {2, 5, 17, 21, 37},  {3, 13, 26, 32, 37},
                         {4, 20, 25, 35, 37}, {6, 16, 24, 28, 37}, {7, 9, 14, 34, 37},
                         {8, 11, 19, 33, 37}, {10, 15, 27, 31, 37}, {12, 18, 22, 30, 37},
                         {1, 19, 28, 30, 46}, {1, 7, 10, 24, 47},  {1, 2, 3, 4, 48}},
                        MappaDiCicli(48, cicli));
    for (const Blocco& x :
         {Blocco{37, 38, 40, 41, 44}, Blocco{37, 39, 43, 45, 46}, Blocco{37, 40, 46, 47, 48},
          Blocco{37, 42, 45, 46, 48}, Blocco{38, 39, 42, 44, 48}, Blocco{38, 41, 44, 45, 46},
          Blocco{38, 42, 43, 44, 47}, Blocco{39, 40, 41, 45, 47}, Blocco{40, 41, 42, 43, 48}})
        righe.insert(x);
    return {righe.begin(), righe.end()};
}

int CostruisciCinqueCoppie(const std::vector<std::string>& a) {
    auto uso = [] {
        std::fprintf(stderr,
                     "uso: numelio-tabelle costruisci-o5 <28|29|32|33|37|48> <righe> <file> "
                     "[--fissa r ...]\n");
        return 2;
    };
    int nn = 0, richieste = 0;
    if (a.size() < 4 || !LeggiIntero(a[1], 28, 48, nn) ||
        (nn != 28 && nn != 29 && nn != 32 && nn != 33 && nn != 37 && nn != 48) ||
        !LeggiIntero(a[2], 1, 1000, richieste))
        return uso();
    std::string comando = "numelio-tabelle " + a[0] + " " + a[1] + " " + a[2];
    // rows the table of 29 must hold
    std::vector<Blocco> fisse;
    std::string v;
    for (size_t i = 4; i < a.size(); ++i) {
        std::vector<int> x;
        if (nn != 29 || a[i] != "--fissa" || !Valore(a, i, v) || !LeggiLista(v, 1, nn, x) ||
            x.size() != 5)
            return uso();
        std::sort(x.begin(), x.end());
        if (std::adjacent_find(x.begin(), x.end()) != x.end()) return uso();
        fisse.push_back(x);
        comando += " --fissa " + v;
    }
    const auto righe = nn == 28   ? VentottoInClassi()
                       : nn == 29 ? VentinoveInClassi(fisse)
                       : nn == 32 ? TrentadueInOttoClassi()
                       : nn == 33 ? TrentatreInOrbite()
                       : nn == 37 ? TrentasetteInGruppi()
                                  : QuarantottoInDodiciClassi();
    if (righe.empty()) {
        if (!fisse.empty()) std::fprintf(stderr, "nessuna tabella con le righe date\n");
        return 1;
    }
    if (nn == 29) {
        const std::vector<Blocco> testa(righe.begin(), righe.end() - 8),
            coda(righe.end() - 8, righe.end());
        return SalvaCoppie(a[3], nn, 5, richieste, righe, comando, testa, coda);
    }
    return SalvaCoppie(a[3], nn, 5, richieste, righe, comando);
}

std::vector<Blocco> Rinumera(const std::vector<Blocco>& righe, int nn, const Blocco& prima,
                             const Blocco& ultima, uint64_t seme, bool crescente) {
    auto comuni = [](const Blocco& x, const Blocco& y) {
        int n = 0;
        for (int p : x)
            n += std::count(y.begin(), y.end(), p) > 0;
        return n;
    };
    const int s = comuni(prima, ultima);
    std::mt19937_64 caso(seme);
    for (size_t a = 0; a < righe.size(); ++a)
        for (size_t b = 0; b < righe.size(); ++b) {
            if (a == b || comuni(righe[a], righe[b]) != s) continue;
            // the positions of the two rows take the labels of the two targets, in order: the
            // shared ones, those of the first only, those of the last only
            std::vector<int> nome(nn + 1, 0);
            std::vector<bool> usato(nn + 1, false), fisso(nn + 1, false);
            auto parti = [](const Blocco& x, const Blocco& y) {
                Blocco dentro, fuori;
                for (int p : x)
                    (std::count(y.begin(), y.end(), p) ? dentro : fuori).push_back(p);
                return std::make_pair(dentro, fuori);
            };
            const auto [ab, aSolo] = parti(righe[a], righe[b]);
            const auto bSolo = parti(righe[b], righe[a]).second;
            const auto [fl, fSolo] = parti(prima, ultima);
            const auto lSolo = parti(ultima, prima).second;
            auto dai = [&](const Blocco& da, const Blocco& a2) {
                for (size_t i = 0; i < da.size(); ++i) {
                    nome[da[i]] = a2[i];
                    usato[a2[i]] = fisso[da[i]] = true;
                }
            };
            dai(ab, fl);
            dai(aSolo, fSolo);
            dai(bSolo, lSolo);
            std::vector<int> liberi, etichette;
            for (int p = 1; p <= nn; ++p) {
                if (!fisso[p]) liberi.push_back(p);
                if (!usato[p]) etichette.push_back(p);
            }
            std::shuffle(etichette.begin(), etichette.end(), caso);
            for (size_t i = 0; i < liberi.size(); ++i)
                nome[liberi[i]] = etichette[i];
            // a row costs when it would stand before the first or after the last
            auto costo = [&](const Blocco& x, size_t i) {
                if (!crescente || i == a || i == b) return 0;
                Blocco y;
                for (int p : x)
                    y.push_back(nome[p]);
                std::sort(y.begin(), y.end());
                return (y <= prima || y >= ultima) ? 1 : 0;
            };
            auto totale = [&]() {
                int c = 0;
                for (size_t i = 0; i < righe.size(); ++i)
                    c += costo(righe[i], i);
                return c;
            };
            if (ScambiaLeEtichette(nome, liberi, caso, totale) > 0) continue;
            std::vector<Blocco> r;
            for (const auto& x : righe) {
                Blocco y;
                for (int p : x)
                    y.push_back(nome[p]);
                r.push_back(Ordinato(y));
            }
            std::sort(r.begin(), r.end());
            return r;
        }
    return {};
}

std::vector<Blocco> RinumeraTestaCoda(const std::vector<Blocco>& righe, int nn,
                                     const std::vector<Blocco>& testa,
                                     const std::vector<Blocco>& coda,
                                     const std::vector<Blocco>& ovunque, uint64_t seme,
                                     int sorteggi, const VincoliNomi& vincoli) {
    std::vector<Blocco> mete = testa;
    mete.insert(mete.end(), coda.begin(), coda.end());
    mete.insert(mete.end(), ovunque.begin(), ovunque.end());
    const size_t m = mete.size();
    if (m == 0 || m > 16 || righe.size() < m || testa.empty() || coda.empty()) return {};
    auto comuni = [](const Blocco& x, const Blocco& y) {
        int n = 0;
        for (int p : x)
            n += std::count(y.begin(), y.end(), p) > 0;
        return n;
    };
    // the rows of the table that take the targets' places, and each position's mark: which
    // of them hold it (a target label has the mark of the targets that hold it)
    auto segni = [&](const std::vector<Blocco>& scelte) {
        std::vector<unsigned> s(static_cast<size_t>(nn) + 1, 0);
        for (size_t i = 0; i < scelte.size(); ++i)
            for (int p : scelte[i])
                s[static_cast<size_t>(p)] |= 1u << i;
        return s;
    };
    const auto segnoMeta = segni(mete);
    // the group of each position, and the group each name belongs to (-1 none)
    std::vector<int> gruppo(static_cast<size_t>(nn) + 1, -1), gruppoNome = gruppo;
    for (size_t g = 0; g < vincoli.gruppi.size(); ++g) {
        for (int p : vincoli.gruppi[g].first)
            gruppo[static_cast<size_t>(p)] = static_cast<int>(g);
        for (int p : vincoli.gruppi[g].second)
            gruppoNome[static_cast<size_t>(p)] = static_cast<int>(g);
    }
    auto gruppiDi = [](const Blocco& x, const std::vector<int>& di) {
        std::vector<int> v;
        for (int p : x)
            v.push_back(di[static_cast<size_t>(p)]);
        std::sort(v.begin(), v.end());
        return v;
    };
    // whether a row of the table may take target t
    auto adatta = [&](size_t i, size_t t) {
        return (t >= vincoli.da.size() || vincoli.da[t].empty() || righe[i] == vincoli.da[t]) &&
               gruppiDi(righe[i], gruppo) == gruppiDi(mete[t], gruppoNome);
    };
    const Blocco& basso = testa.back(); // every other row stands after it
    const Blocco& alto = coda.front();  // and before it
    std::mt19937_64 caso(seme);
    std::vector<size_t> scelta;
    std::vector<Blocco> risultato;
    auto prova = [&]() {
        std::vector<Blocco> scelte;
        for (size_t i : scelta)
            scelte.push_back(righe[i]);
        const auto segno = segni(scelte);
        // positions and labels of each mark and group, in order; the unmarked ones shuffled
        std::map<std::pair<unsigned, int>, std::vector<int>> posizioni, etichette;
        for (int p = 1; p <= nn; ++p) {
            posizioni[{segno[static_cast<size_t>(p)], gruppo[static_cast<size_t>(p)]}].push_back(p);
            etichette[{segnoMeta[static_cast<size_t>(p)], gruppoNome[static_cast<size_t>(p)]}]
                .push_back(p);
        }
        if (posizioni.size() != etichette.size()) return false;
        std::vector<int> nome(static_cast<size_t>(nn) + 1, 0);
        std::vector<std::vector<int>> classi;
        for (auto& [s, ps] : posizioni) {
            auto e = etichette.find(s);
            if (e == etichette.end() || e->second.size() != ps.size()) return false;
            if (s.first == 0) std::shuffle(e->second.begin(), e->second.end(), caso);
            for (size_t i = 0; i < ps.size(); ++i)
                nome[static_cast<size_t>(ps[i])] = e->second[i];
            if (ps.size() > 1) classi.push_back(ps);
        }
        std::vector<bool> presa(righe.size(), false);
        for (size_t i : scelta)
            presa[i] = true;
        // a row costs when it would stand among the targets at the head or the tail (the
        // targets kept anywhere stand between them by the caller's choice), a target given a
        // place by how far it stands from it
        auto totale = [&]() {
            int c = 0;
            std::vector<Blocco> nuove;
            for (size_t i = 0; i < righe.size(); ++i) {
                Blocco y;
                for (int p : righe[i])
                    y.push_back(nome[static_cast<size_t>(p)]);
                std::sort(y.begin(), y.end());
                if (!presa[i]) c += (y <= basso || y >= alto) ? 1 : 0;
                if (!vincoli.posti.empty()) nuove.push_back(std::move(y));
            }
            for (size_t j = 0; j < vincoli.posti.size() && j < ovunque.size(); ++j) {
                if (vincoli.posti[j] == 0) continue;
                const auto prima = std::count_if(nuove.begin(), nuove.end(), [&](const Blocco& y) {
                    return y < ovunque[j];
                });
                c += std::abs(1 + static_cast<int>(prima) - vincoli.posti[j]);
            }
            return c;
        };
        int attuale = totale(), ultimoCalo = 0;
        // positions exchange their labels only within a mark, so the targets stay in place; a
        // drawn choice of rows is given up once the cost has not fallen for a while
        for (int passo = 0; passo < 20000 && attuale > 0 && !classi.empty(); ++passo) {
            if (sorteggi > 0 && passo - ultimoCalo > 2000) break;
            const auto& k = classi[caso() % classi.size()];
            const int x = k[caso() % k.size()], y = k[caso() % k.size()];
            if (x == y) continue;
            std::swap(nome[static_cast<size_t>(x)], nome[static_cast<size_t>(y)]);
            const int nuovo = totale();
            if (nuovo < attuale) ultimoCalo = passo;
            if (nuovo <= attuale)
                attuale = nuovo;
            else
                std::swap(nome[static_cast<size_t>(x)], nome[static_cast<size_t>(y)]);
        }
        if (attuale > 0) return false;
        for (const auto& x : righe) {
            Blocco y;
            for (int p : x)
                y.push_back(nome[static_cast<size_t>(p)]);
            risultato.push_back(Ordinato(y));
        }
        std::sort(risultato.begin(), risultato.end());
        if (vincoli.nomi) *vincoli.nomi = nome;
        return true;
    };
    // the rows in the targets' order, each sharing with those before as many positions as its
    // target shares with theirs
    std::function<bool()> scegli = [&]() {
        if (scelta.size() == m) return prova();
        const size_t t = scelta.size();
        for (size_t i = 0; i < righe.size(); ++i) {
            if (std::find(scelta.begin(), scelta.end(), i) != scelta.end()) continue;
            bool va = adatta(i, t);
            for (size_t j = 0; j < t && va; ++j)
                va = comuni(righe[i], righe[scelta[j]]) == comuni(mete[t], mete[j]);
            if (!va) continue;
            scelta.push_back(i);
            if (scegli()) return true;
            scelta.pop_back();
        }
        return false;
    };
    if (sorteggi == 0) {
        scegli();
        return risultato;
    }
    // a table with many choices of rows for the targets: each draw takes, target after
    // target, one row at random among those that fit the ones drawn before
    for (int n = 0; n < sorteggi; ++n) {
        scelta.clear();
        while (scelta.size() < m) {
            const size_t t = scelta.size();
            std::vector<size_t> adatte;
            for (size_t i = 0; i < righe.size(); ++i) {
                bool va = std::find(scelta.begin(), scelta.end(), i) == scelta.end() && adatta(i, t);
                for (size_t j = 0; j < t && va; ++j)
                    va = comuni(righe[i], righe[scelta[j]]) == comuni(mete[t], mete[j]);
                if (va) adatte.push_back(i);
            }
            if (adatte.empty()) break;
            scelta.push_back(adatte[caso() % adatte.size()]);
        }
        if (scelta.size() == m && prova()) break;
    }
    return risultato;
}

std::vector<Blocco> RinumeraConISemi(const std::vector<Blocco>& righe, int nn,
                                     const std::vector<Blocco>& testa,
                                     const std::vector<Blocco>& coda,
                                     const std::vector<Blocco>& ovunque, VincoliNomi vincoli,
                                     std::vector<Blocco>* posti,
                                     const std::function<bool(const std::vector<Blocco>&)>& accetta) {
    std::vector<int> nome;
    vincoli.nomi = &nome;
    for (uint64_t seme = 1; seme <= 50; ++seme) {
        auto nuove = RinumeraTestaCoda(righe, nn, testa, coda, ovunque, seme, 0, vincoli);
        if (nuove.empty() || (accetta && !accetta(nuove))) continue;
        if (posti)
            for (auto& x : *posti) {
                for (auto& p : x)
                    p = nome[static_cast<size_t>(p)];
                std::sort(x.begin(), x.end());
            }
        return nuove;
    }
    return {};
}

int RinumeraCinqueCoppie(const std::vector<std::string>& a) {
    auto uso = [] {
        std::fprintf(stderr, "uso: numelio-tabelle rinumera-o5 <nn> <righe> <file> <partenza> "
                             "--prima r ... --ultima r ... [--fissa r ...] [--seme n]\n");
        return 2;
    };
    int nn = 0, richieste = 0;
    if (a.size() < 5 || !LeggiIntero(a[1], 7, 90, nn) || !LeggiIntero(a[2], 1, 1000, richieste))
        return uso();
    std::vector<Blocco> testa, coda, ovunque;
    uint64_t seme = 1;
    std::string v;
    for (size_t i = 5; i < a.size(); ++i) {
        std::vector<int> x;
        if ((a[i] == "--prima" || a[i] == "--ultima" || a[i] == "--fissa") &&
            Valore(a, i, v) && LeggiLista(v, 1, nn, x) && x.size() == 5) {
            std::sort(x.begin(), x.end());
            if (std::adjacent_find(x.begin(), x.end()) != x.end()) return uso();
            (a[i - 1] == "--prima" ? testa : a[i - 1] == "--ultima" ? coda : ovunque).push_back(x);
        } else if (a[i] == "--seme" && Valore(a, i, v) && LeggiSeme(v, seme)) {
        } else {
            return uso();
        }
    }
    // the rows given stand in ascending order, the first ones before the last ones
    if (testa.empty() || coda.empty() || !std::is_sorted(testa.begin(), testa.end()) ||
        !std::is_sorted(coda.begin(), coda.end()) || !(testa.back() < coda.front()) ||
        std::adjacent_find(testa.begin(), testa.end()) != testa.end() ||
        std::adjacent_find(coda.begin(), coda.end()) != coda.end() ||
        std::any_of(ovunque.begin(), ovunque.end(),
                    [&](const Blocco& r) { return !(testa.back() < r && r < coda.front()); }))
        return uso();
    const std::string file = a[3], partenza = a[4];
    const std::string testo = LeggiFile(partenza);
    std::vector<TabellaRidotta> tabelle;
    std::string errore;
    if (!LeggiTabelle(testo, tabelle, errore)) {
        std::fprintf(stderr, "%s: %s\n", partenza.c_str(), errore.c_str());
        return 1;
    }
    const auto t = std::find_if(tabelle.begin(), tabelle.end(), [&](const TabellaRidotta& x) {
        return x.k == 5 && x.garanzia == "coppie" && x.nn == nn;
    });
    if (t == tabelle.end()) {
        std::fprintf(stderr, "%s: nessuna tabella di coppie per %d numeri\n", partenza.c_str(), nn);
        return 1;
    }
    auto righe = testa.size() == 1 && coda.size() == 1 && ovunque.empty()
                     ? Rinumera(t->righe, nn, testa[0], coda[0], seme)
                     : RinumeraTestaCoda(t->righe, nn, testa, coda, ovunque, seme);
    std::printf("nn %d righe %zu: %s\n", nn, t->righe.size(),
                righe.empty() ? "nessuna numerazione trovata" : "rinumerata");
    if (righe.empty()) return 1;
    // the chain of the start when it is the same table, then this step
    std::error_code ec;
    const bool stesso = std::filesystem::equivalent(file, partenza, ec);
    std::string comando;
    if (stesso) {
        std::istringstream righeTesto(testo);
        const std::string prefisso = "# trovata da: ";
        for (std::string l; std::getline(righeTesto, l);)
            if (l.rfind(prefisso, 0) == 0) comando += l.substr(prefisso.size()) + "\n" + prefisso;
    }
    comando += "numelio-tabelle " + a[0] + " " + a[1] + " " + a[2] + " " +
               (stesso ? std::string("<la tabella precedente>") : partenza);
    for (size_t i = 5; i < a.size(); ++i)
        comando += " " + a[i];
    if (stesso) std::filesystem::remove(file, ec); // the renumbered table replaces its start
    return SalvaCoppie(file, nn, 5, richieste, std::move(righe), comando);
}

} // namespace numelio::tavole
