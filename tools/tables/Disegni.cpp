#include "Disegni.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

namespace numelio::tavole {

namespace {

std::vector<int> Ordinata(std::vector<int> r) {
    std::sort(r.begin(), r.end());
    return r;
}

// Dancing links over a 0/1 matrix: columns, then one node per 1.
class Collegamenti {
public:
    Collegamenti(int colonne, int primarie, const std::vector<std::vector<int>>& righe)
        : primarie_(primarie) {
        const int n = colonne + 1;
        sx_.resize(n);
        dx_.resize(n);
        su_.resize(n);
        giu_.resize(n);
        colonna_.resize(n);
        riga_.assign(n, -1);
        quanti_.assign(colonne + 1, 0);
        // the header lists the primary columns only; secondary ones stand alone
        for (int c = 0; c <= colonne; ++c) {
            su_[c] = giu_[c] = colonna_[c] = c;
            sx_[c] = dx_[c] = c;
        }
        int ultimo = 0;
        for (int c = 1; c <= primarie; ++c) {
            sx_[c] = ultimo;
            dx_[ultimo] = c;
            ultimo = c;
        }
        dx_[ultimo] = 0;
        sx_[0] = ultimo;
        for (size_t r = 0; r < righe.size(); ++r) {
            int primo = -1;
            for (int c0 : righe[r]) {
                const int c = c0 + 1;
                const int x = static_cast<int>(sx_.size());
                sx_.push_back(x);
                dx_.push_back(x);
                colonna_.push_back(c);
                riga_.push_back(static_cast<int>(r));
                su_.push_back(su_[c]);
                giu_.push_back(c);
                giu_[su_[c]] = x;
                su_[c] = x;
                ++quanti_[c];
                if (primo < 0) {
                    primo = x;
                } else {
                    sx_[x] = sx_[primo];
                    dx_[x] = primo;
                    dx_[sx_[primo]] = x;
                    sx_[primo] = x;
                }
            }
        }
    }

    bool Cerca() {
        if (dx_[0] == 0) return true;
        int c = dx_[0];
        for (int j = dx_[0]; j != 0; j = dx_[j])
            if (quanti_[j] < quanti_[c]) c = j;
        if (quanti_[c] == 0) return false;
        Copri(c);
        for (int r = giu_[c]; r != c; r = giu_[r]) {
            scelte_.push_back(riga_[r]);
            for (int j = dx_[r]; j != r; j = dx_[j])
                Copri(colonna_[j]);
            if (Cerca()) return true;
            for (int j = sx_[r]; j != r; j = sx_[j])
                Scopri(colonna_[j]);
            scelte_.pop_back();
        }
        Scopri(c);
        return false;
    }

    const std::vector<int>& Scelte() const { return scelte_; }

private:
    void Copri(int c) {
        if (c <= primarie_) {
            dx_[sx_[c]] = dx_[c];
            sx_[dx_[c]] = sx_[c];
        }
        for (int i = giu_[c]; i != c; i = giu_[i])
            for (int j = dx_[i]; j != i; j = dx_[j]) {
                giu_[su_[j]] = giu_[j];
                su_[giu_[j]] = su_[j];
                --quanti_[colonna_[j]];
            }
    }
    void Scopri(int c) {
        for (int i = su_[c]; i != c; i = su_[i])
            for (int j = sx_[i]; j != i; j = sx_[j]) {
                ++quanti_[colonna_[j]];
                giu_[su_[j]] = j;
                su_[giu_[j]] = j;
            }
        if (c <= primarie_) {
            dx_[sx_[c]] = c;
            sx_[dx_[c]] = c;
        }
    }

    int primarie_;
    std::vector<int> sx_, dx_, su_, giu_, colonna_, riga_, quanti_, scelte_;
};

} // namespace

std::vector<int> CoperturaEsatta(int colonne, int primarie,
                                 const std::vector<std::vector<int>>& candidati,
                                 const std::vector<int>& fissi) {
    // the columns the fixed candidates cover are out, with every candidate touching them
    std::vector<bool> coperta(colonne, false);
    for (int f : fissi)
        for (int c : candidati[f]) {
            if (coperta[c]) return {};
            coperta[c] = true;
        }
    std::vector<int> nuova(colonne, -1);
    int n = 0, nuovePrimarie = 0;
    for (int c = 0; c < primarie; ++c)
        if (!coperta[c]) nuova[c] = n++;
    nuovePrimarie = n;
    for (int c = primarie; c < colonne; ++c)
        if (!coperta[c]) nuova[c] = n++;
    std::vector<std::vector<int>> restanti;
    std::vector<int> indice;
    for (size_t i = 0; i < candidati.size(); ++i) {
        if (std::find(fissi.begin(), fissi.end(), static_cast<int>(i)) != fissi.end()) continue;
        std::vector<int> x;
        bool buono = true;
        for (int c : candidati[i]) {
            if (coperta[c]) buono = false;
            x.push_back(nuova[c]);
        }
        if (!buono) continue;
        restanti.push_back(x);
        indice.push_back(static_cast<int>(i));
    }
    Collegamenti l(n, nuovePrimarie, restanti);
    if (!l.Cerca()) return {};
    std::vector<int> v = fissi;
    for (int r : l.Scelte())
        v.push_back(indice[r]);
    std::sort(v.begin(), v.end());
    return v;
}

RigheDisegno PianoDiOrdine3() {
    RigheDisegno r;
    for (int i = 0; i < 13; ++i) {
        std::vector<int> l;
        for (int d : {0, 1, 3, 9})
            l.push_back((i + d) % 13 + 1);
        r.push_back(Ordinata(l));
    }
    std::sort(r.begin(), r.end());
    return r;
}

RigheDisegno PianoAffine3() {
    RigheDisegno r;
    auto punto = [](int x, int y) { return 3 * x + y + 1; };
    const int direzioni[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}};
    for (const auto& d : direzioni) {
        std::set<std::vector<int>> classe;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                std::vector<int> l;
                for (int t = 0; t < 3; ++t)
                    l.push_back(punto((x + t * d[0]) % 3, (y + t * d[1]) % 3));
                classe.insert(Ordinata(l));
            }
        r.insert(r.end(), classe.begin(), classe.end());
    }
    return r;
}

RigheDisegno PianoDiOrdine4APosto() {
    RigheDisegno r;
    for (int g = 3; g <= 19; g += 4)
        r.push_back({2, g, g + 1, g + 2, g + 3});
    const int s[4][3] = {{0, 0, 0}, {1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
    for (int t = 0; t < 4; ++t)
        for (int a = 0; a < 4; ++a)
            r.push_back({3 + t, 7 + a, 11 + (a ^ s[t][0]), 15 + (a ^ s[t][1]), 19 + (a ^ s[t][2])});
    return r;
}

RigheDisegno IperOvali(const RigheDisegno& linee, int punti) {
    std::vector<int> elenco;
    {
        std::set<int> p;
        for (const auto& l : linee)
            p.insert(l.begin(), l.end());
        elenco.assign(p.begin(), p.end());
    }
    if (static_cast<int>(elenco.size()) != punti) throw std::invalid_argument("punti del piano");
    std::map<int, int> indice;
    for (int i = 0; i < punti; ++i)
        indice[elenco[i]] = i;
    // the line through each two points, as a mask
    std::vector<std::vector<uint64_t>> retta(punti, std::vector<uint64_t>(punti, 0));
    for (const auto& l : linee) {
        uint64_t m = 0;
        for (int p : l)
            m |= uint64_t{1} << indice[p];
        for (int a : l)
            for (int b : l)
                retta[indice[a]][indice[b]] = m;
    }
    RigheDisegno ovali;
    std::vector<int> scelti;
    auto ricorri = [&](auto&& self, int da, uint64_t vietati) -> void {
        if (scelti.size() == 6) {
            std::vector<int> o;
            for (int i : scelti)
                o.push_back(elenco[i]);
            ovali.push_back(o);
            return;
        }
        for (int p = da; p < punti; ++p) {
            if (vietati >> p & 1) continue;
            uint64_t v = vietati;
            for (int q : scelti)
                v |= retta[p][q];
            scelti.push_back(p);
            self(self, p + 1, v);
            scelti.pop_back();
        }
    };
    ricorri(ricorri, 0, 0);
    return ovali;
}

RigheDisegno Steiner322() {
    const RigheDisegno linee = PianoDiOrdine4APosto();
    RigheDisegno r;
    for (const auto& l : linee) {
        std::vector<int> x = {1};
        x.insert(x.end(), l.begin(), l.end());
        r.push_back(x);
    }
    const std::vector<int> riferimento = {2, 3, 7, 12, 18, 21};
    for (const auto& o : IperOvali(linee, 21)) {
        std::vector<int> comune;
        std::set_intersection(o.begin(), o.end(), riferimento.begin(), riferimento.end(),
                              std::back_inserter(comune));
        if (comune.size() == 0 || comune.size() == 2 || comune.size() == 6) r.push_back(o);
    }
    std::sort(r.begin(), r.end());
    return r;
}

RigheDisegno Steiner5612() {
    // points 0..10 of GF(11) and infinity (11); a map x -> (a x + b) / (c x + d)
    const int inf = 11;
    auto inverso = [](int x) {
        for (int y = 1; y < 11; ++y)
            if (x * y % 11 == 1) return y;
        return 0;
    };
    auto applica = [&](const std::array<int, 4>& g, int x) {
        const int a = g[0], b = g[1], c = g[2], d = g[3];
        if (x == inf) return c == 0 ? inf : a * inverso(c) % 11;
        const int num = (a * x + b) % 11, den = (c * x + d) % 11;
        return den == 0 ? inf : num * inverso(den) % 11;
    };
    std::set<std::vector<int>> blocchi;
    std::vector<std::vector<int>> coda = {{0, 1, 3, 4, 5, 9}};
    blocchi.insert(coda[0]);
    const std::array<int, 4> generatori[] = {{1, 1, 0, 1}, {3, 0, 0, 1}, {0, 10, 1, 0}};
    while (!coda.empty()) {
        const auto b = coda.back();
        coda.pop_back();
        for (const auto& g : generatori) {
            std::vector<int> x;
            for (int p : b)
                x.push_back(applica(g, p));
            std::sort(x.begin(), x.end());
            if (blocchi.insert(x).second) coda.push_back(x);
        }
    }
    RigheDisegno r;
    for (const auto& b : blocchi) {
        std::vector<int> x;
        for (int p : b)
            x.push_back(p == inf ? 12 : p + 1);
        r.push_back(Ordinata(x));
    }
    std::sort(r.begin(), r.end());
    return r;
}

RigheDisegno Quadruple10() {
    std::map<std::vector<int>, int> terna;
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            for (int c = b + 1; c <= 10; ++c)
                terna[{a, b, c}] = static_cast<int>(terna.size());
    RigheDisegno quattro;
    std::vector<std::vector<int>> colonne;
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            for (int c = b + 1; c <= 10; ++c)
                for (int d = c + 1; d <= 10; ++d) {
                    quattro.push_back({a, b, c, d});
                    colonne.push_back(
                        {terna[{a, b, c}], terna[{a, b, d}], terna[{a, c, d}], terna[{b, c, d}]});
                }
    RigheDisegno r;
    for (int i : CoperturaEsatta(120, 120, colonne))
        r.push_back(quattro[i]);
    return r;
}

RigheDisegno Spazio32SeiInsiemi() {
    using Piano = std::vector<std::vector<int>>;
    const Piano fano = {{0, 1, 2}, {0, 3, 4}, {0, 5, 6}, {1, 3, 5},
                        {1, 4, 6}, {2, 3, 6}, {2, 4, 5}};
    std::set<Piano> piani;
    std::vector<int> p(7);
    std::iota(p.begin(), p.end(), 0);
    do {
        int inversioni = 0;
        for (int i = 0; i < 7; ++i)
            for (int j = i + 1; j < 7; ++j)
                inversioni += p[i] > p[j];
        if (inversioni % 2) continue;
        Piano x;
        for (const auto& l : fano)
            x.push_back(Ordinata({p[l[0]], p[l[1]], p[l[2]]}));
        std::sort(x.begin(), x.end());
        piani.insert(x);
    } while (std::next_permutation(p.begin(), p.end()));
    const std::vector<Piano> numerati(piani.begin(), piani.end()); // position i + 1
    auto conLinea = [&](const std::vector<int>& t) {
        std::vector<int> v;
        for (size_t i = 0; i < numerati.size(); ++i)
            if (std::find(numerati[i].begin(), numerati[i].end(), t) != numerati[i].end())
                v.push_back(static_cast<int>(i) + 1);
        return v;
    };
    std::vector<std::vector<int>> terne;
    for (int a = 0; a < 7; ++a)
        for (int b = a + 1; b < 7; ++b)
            for (int c = b + 1; c < 7; ++c)
                terne.push_back({a, b, c});
    RigheDisegno r;
    for (size_t i = 0; i < terne.size(); ++i)
        for (size_t j = i + 1; j < terne.size(); ++j) {
            std::vector<int> comune;
            std::set_intersection(terne[i].begin(), terne[i].end(), terne[j].begin(),
                                  terne[j].end(), std::back_inserter(comune));
            if (!comune.empty()) continue;
            auto x = conLinea(terne[i]);
            const auto y = conLinea(terne[j]);
            x.insert(x.end(), y.begin(), y.end());
            r.push_back(Ordinata(x));
        }
    std::sort(r.begin(), r.end());
    return r;
}

RigheDisegno Steiner326() {
    std::set<std::vector<int>> r;
    for (const std::vector<int>& b : RigheDisegno{{1, 2, 3, 6, 15, 24},
                                                  {1, 2, 4, 8, 10, 11},
                                                  {1, 2, 7, 12, 13, 20},
                                                  {1, 3, 5, 13, 16, 19},
                                                  {1, 3, 8, 12, 18, 22}})
        for (int s = 0; s < 26; ++s) {
            std::vector<int> x;
            for (int p : b)
                x.push_back((p - 1 + s) % 26 + 1);
            r.insert(Ordinata(x));
        }
    return RigheDisegno(r.begin(), r.end());
}

RigheDisegno PianoInversivo5(const std::vector<int>& numeri) {
    auto punto = [&](int x, int y) { return numeri[5 * ((y % 5 + 5) % 5) + (x % 5 + 5) % 5]; };
    std::set<std::vector<int>> r;
    const int direzioni[6][2] = {{1, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
    for (const auto& d : direzioni)
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) {
                std::vector<int> l = {numeri[25]};
                for (int t = 0; t < 5; ++t)
                    l.push_back(punto(x + t * d[0], y + t * d[1]));
                r.insert(Ordinata(l));
            }
    for (int cx = 0; cx < 5; ++cx)
        for (int cy = 0; cy < 5; ++cy)
            for (int q = 1; q <= 4; ++q) {
                std::vector<int> c;
                for (int x = 0; x < 5; ++x)
                    for (int y = 0; y < 5; ++y) {
                        const int dx = x - cx, dy = y - cy;
                        if (((dx * dx - 2 * dy * dy) % 5 + 5) % 5 == q) c.push_back(punto(x, y));
                    }
                r.insert(Ordinata(c));
            }
    return RigheDisegno(r.begin(), r.end());
}

} // namespace numelio::tavole
