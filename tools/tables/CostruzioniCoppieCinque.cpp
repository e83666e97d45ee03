#include "CostruzioniCoppieCinque.h"

#include "Comandi.h"
#include "Opzioni.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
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

std::vector<Blocco> VentinoveInClassi() {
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
    // columns: each pair once, each line once, each low position with each of the twelve
    // high positions the pairs hold once
    std::vector<int> indice(30, -1);
    int n = 0;
    for (const auto& [a, b] : alte)
        for (int p : {a, b})
            if (indice[p] < 0) indice[p] = n++;
    const int m = static_cast<int>(alte.size());
    CoperturaEsatta x(2 * m + 15 * n);
    for (int e = 0; e < m; ++e)
        for (int l = 0; l < m; ++l) {
            std::vector<int> c = {e, m + l};
            for (int q : libere[l])
                for (int p : {alte[e].first, alte[e].second})
                    c.push_back(2 * m + (q - 1) * n + indice[p]);
            x.Riga(c);
        }
    if (!x.Risolvi(10000000)) return {};
    std::map<Blocco, std::pair<int, int>> coppia;
    for (int r : x.Soluzione())
        coppia[libere[r % m]] = alte[r / m];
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

std::vector<Blocco> TrentasetteInGruppi(long long nodi) {
    // groups 0..6 of four (1-4 .. 25-28) and one of eight, 30-37, whose pairs three rows hold
    std::vector<int> gruppo(38, -1);
    for (int p = 1; p <= 28; ++p)
        gruppo[p] = (p - 1) / 4;
    for (int p = 30; p <= 37; ++p)
        gruppo[p] = 7;
    std::vector<Blocco> fisse = {{1, 2, 3, 4, 29},      {5, 6, 7, 8, 29},     {9, 10, 11, 12, 29},
                                 {13, 14, 15, 16, 29},  {17, 18, 19, 20, 29}, {21, 22, 23, 24, 29},
                                 {25, 26, 27, 28, 29},  {29, 30, 31, 32, 33}, {29, 34, 35, 36, 37},
                                 {30, 31, 32, 34, 35},  {30, 31, 32, 36, 37}, {33, 34, 35, 36, 37}};
    const std::vector<Blocco> date = {
        {1, 12, 16, 20, 37}, {2, 11, 21, 26, 37}, {3, 6, 13, 22, 37},  {4, 8, 17, 27, 37},
        {5, 10, 15, 25, 37}, {14, 18, 23, 28, 37}, {7, 9, 19, 24, 37}, {1, 7, 18, 27, 32},
        {4, 7, 15, 22, 34},  {3, 7, 14, 21, 36},  {7, 11, 13, 28, 31}, {2, 7, 20, 25, 30},
        {7, 10, 16, 26, 33}, {7, 12, 17, 23, 35}};
    std::vector<std::vector<int>> colonna(38, std::vector<int>(38, -1));
    int n = 0;
    for (int a = 1; a <= 37; ++a)
        for (int b = a + 1; b <= 37; ++b)
            if (gruppo[a] >= 0 && gruppo[b] >= 0 && gruppo[a] != gruppo[b]) colonna[a][b] = n++;
    for (const auto& r : date)
        for (size_t i = 0; i < r.size(); ++i)
            for (size_t j = i + 1; j < r.size(); ++j)
                colonna[r[i]][r[j]] = -1;
    // renumber the pairs left
    n = 0;
    for (int a = 1; a <= 37; ++a)
        for (int b = a + 1; b <= 37; ++b)
            if (colonna[a][b] >= 0) colonna[a][b] = n++;
    CoperturaEsatta x(n);
    std::vector<Blocco> candidate;
    Blocco b;
    std::function<void(int)> scegli = [&](int da) {
        if (b.size() == 5) {
            std::vector<int> c;
            for (size_t i = 0; i < 5; ++i)
                for (size_t j = i + 1; j < 5; ++j)
                    c.push_back(colonna[b[i]][b[j]]);
            x.Riga(c);
            candidate.push_back(b);
            return;
        }
        for (int p = da; p <= 37; ++p) {
            if (gruppo[p] < 0) continue;
            bool ok = true;
            for (int q : b)
                ok = ok && colonna[q][p] >= 0;
            if (!ok) continue;
            b.push_back(p);
            scegli(p + 1);
            b.pop_back();
        }
    };
    scegli(1);
    const bool trovata = x.Risolvi(nodi);
    std::printf("nn 37: %zu righe possibili, %lld nodi, %s\n", candidate.size(), x.Nodi(),
                trovata ? "trovata" : "non trovata");
    if (!trovata) return {};
    fisse.insert(fisse.end(), date.begin(), date.end());
    for (int r : x.Soluzione())
        fisse.push_back(candidate[r]);
    std::sort(fisse.begin(), fisse.end());
    return fisse;
}

int CostruisciCinqueCoppie(const std::vector<std::string>& a) {
    auto uso = [] {
        std::fprintf(stderr, "uso: numelio-tabelle costruisci-o5 <29|37> <righe> <file> "
                             "[--nodi N]\n");
        return 2;
    };
    int nn = 0, richieste = 0;
    long long nodi = 100000000;
    if (a.size() < 4 || !LeggiIntero(a[1], 29, 37, nn) || (nn != 29 && nn != 37) ||
        !LeggiIntero(a[2], 1, 1000, richieste))
        return uso();
    std::string v;
    for (size_t i = 4; i < a.size(); ++i) {
        if (a[i] == "--nodi" && Valore(a, i, v) && LeggiIntero(v, 1, 1LL << 50, nodi)) {
        } else {
            return uso();
        }
    }
    std::string comando = "numelio-tabelle " + a[0] + " " + a[1] + " " + a[2];
    for (size_t i = 4; i < a.size(); ++i)
        comando += " " + a[i];
    const auto righe = nn == 29 ? VentinoveInClassi() : TrentasetteInGruppi(nodi);
    if (righe.empty()) return 1;
    if (nn == 29) {
        const std::vector<Blocco> testa(righe.begin(), righe.end() - 8), coda(righe.end() - 8,
                                                                              righe.end());
        return SalvaCoppie(a[3], nn, 5, richieste, righe, comando, testa, coda);
    }
    return SalvaCoppie(a[3], nn, 5, richieste, righe, comando);
}

} // namespace numelio::tavole
