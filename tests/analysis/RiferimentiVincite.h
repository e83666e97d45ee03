#pragma once
// Deliberately plain win tables, written from the rules alone: every choice of k forecast
// numbers is visited by nested positions in lexicographic order, tested against the required
// numbers as the rules say, and matched against every column one number at a time. They are
// the yardstick of the counting index, on systems small enough for them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace numelio::test {

using Colonna6 = std::array<int, 6>;
using Celle8 = std::array<std::string, 8>;

// Every choice of k of `s` (ascending), positions i1 < i2 < ... in lexicographic order.
inline void OgniScelta(const std::vector<int>& s, int k,
                       const std::function<void(const std::vector<int>&)>& fai) {
    std::vector<int> scelta;
    std::function<void(size_t)> giu = [&](size_t da) {
        if (static_cast<int>(scelta.size()) == k) {
            fai(scelta);
            return;
        }
        for (size_t i = da; i < s.size(); ++i) {
            scelta.push_back(s[i]);
            giu(i + 1);
            scelta.pop_back();
        }
    };
    giu(0);
}

// How many of the chosen numbers stand among the column's six.
inline int Colpi(const std::vector<int>& scelta, const Colonna6& c) {
    int h = 0;
    for (int x : scelta)
        for (int y : c)
            if (x == y) {
                ++h;
                break;
            }
    return h;
}

// The required-numbers test as the rules write it: for j = 1 to min(c, k), the j-th required
// number equals one of the choice's numbers at places j to k.
inline bool TieneRichiesti(const std::vector<int>& scelta, const std::vector<int>& richiesti) {
    const size_t m = std::min(richiesti.size(), scelta.size());
    for (size_t j = 0; j < m; ++j) {
        bool trovato = false;
        for (size_t p = j; p < scelta.size(); ++p)
            if (scelta[p] == richiesti[j]) trovato = true;
        if (!trovato) return false;
    }
    return true;
}

inline std::string Numero(int64_t v) {
    return " " + std::to_string(v);
}

inline std::string Intervallo(int64_t minimo, int64_t massimo) {
    if (minimo == massimo) return Numero(massimo);
    return Numero(minimo) + "-" + std::to_string(massimo);
}

// quanti / esaminati in per cent, in thousandths rounded half up, as "dd,ddd" (at least two
// digits before the comma).
inline std::string Quota(int64_t quanti, int64_t esaminati, int interi = 2, int decimali = 3) {
    int64_t scala = 1;
    for (int i = 0; i < decimali; ++i)
        scala *= 10;
    const int64_t unita = (2 * quanti * 100 * scala + esaminati) / (2 * esaminati);
    std::string intera = std::to_string(unita / scala);
    while (static_cast<int>(intera.size()) < interi)
        intera = "0" + intera;
    std::string frazione = std::to_string(unita % scala);
    while (static_cast<int>(frazione.size()) < decimali)
        frazione = "0" + frazione;
    return intera + "," + frazione;
}

struct Minmax {
    int64_t lo = 0, hi = 0;
    bool visto = false;
    void Metti(int64_t v) {
        if (!visto) lo = hi = v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        visto = true;
    }
};

// The guaranteed-wins block of k: seven cells a row; the separator as an empty row marked
// "SEP" in cell 7.
inline std::vector<Celle8> GarantitePiane(const std::vector<Colonna6>& colonne,
                                          const std::vector<int>& numeri,
                                          const std::vector<int>& capogiochi, int k) {
    struct Classe {
        int64_t n = 0;
        Minmax livello[7];
    } classi[7][6];
    int64_t esaminate = 0, nessuna = 0;
    OgniScelta(numeri, k, [&](const std::vector<int>& s) {
        if (!capogiochi.empty() && !TieneRichiesti(s, capogiochi)) return;
        ++esaminate;
        int64_t conta[7] = {};
        for (const Colonna6& c : colonne) {
            const int h = Colpi(s, c);
            if (h >= 2) ++conta[h];
        }
        int b = 0;
        for (int h = k; h >= 2; --h)
            if (conta[h] >= 1) {
                b = h;
                break;
            }
        if (b == 0) {
            ++nessuna;
            return;
        }
        Classe& cl = classi[b][conta[b] >= 5 ? 5 : conta[b]];
        ++cl.n;
        for (int h = b; h >= 2; --h)
            cl.livello[h].Metti(conta[h]);
    });
    const std::string nome = k == 6 ? "Sei" : std::to_string(k);
    std::vector<Celle8> righe;
    if (k >= 4) {
        Celle8 sep;
        sep[7] = "SEP";
        righe.push_back(sep);
    }
    for (int b = k; b >= 2; --b)
        for (int c = 5; c >= 1; --c) {
            const Classe& cl = classi[b][c];
            if (cl.n == 0) continue;
            Celle8 r;
            r[0] = nome;
            for (int h = b; h >= 2; --h)
                r[7 - h] = (h == b && c < 5) ? Numero(c) : Intervallo(cl.livello[h].lo, cl.livello[h].hi);
            r[6] = Quota(cl.n, esaminate);
            righe.push_back(r);
        }
    if (nessuna > 0) {
        Celle8 r;
        r[0] = nome;
        r[6] = Quota(nessuna, esaminate);
        righe.push_back(r);
    }
    return righe;
}

// The win distribution pass of K; `fissi` the fixed numbers the option takes (empty: off).
// Separators as above; the total row's cell 0 is "Di Fare..".
inline std::vector<Celle8> DistribuzionePiana(const std::vector<Colonna6>& colonne,
                                              const std::vector<int>& numeri,
                                              const std::vector<int>& fissi, int K) {
    static const char* parole[7] = {"", "Uno", "Due", "Tre", "Quattro", "Cinque", "Sei"};
    struct Gruppo {
        int64_t n = 0;
        Minmax classe[7];
    } gruppi[7][6];
    int64_t esiti = 0, perdenti = 0;
    OgniScelta(numeri, K, [&](const std::vector<int>& s) {
        if (!fissi.empty() && !TieneRichiesti(s, fissi)) return;
        ++esiti;
        int64_t W[7] = {};
        for (const Colonna6& c : colonne) {
            const int h = Colpi(s, c);
            if (h >= 1) ++W[h];
        }
        int b = 0;
        for (int c = K; c >= 1; --c)
            if (W[c] >= 1) {
                b = c;
                break;
            }
        if (b == 0) {
            ++perdenti;
            return;
        }
        int livello; // place in row order
        if (K == 6 && b == 6) {
            if (W[6] >= 2) livello = 0;
            else if (W[5] >= 4) livello = 1;
            else livello = 5 - static_cast<int>(W[5]);
        } else {
            livello = W[b] >= 5 ? 0 : 5 - static_cast<int>(W[b]);
        }
        Gruppo& g = gruppi[b][livello];
        ++g.n;
        for (int c = b; c >= 1; --c)
            g.classe[c].Metti(W[c]);
    });
    std::vector<Celle8> righe;
    Celle8 sep;
    sep[7] = "SEP";
    if (K >= 2) righe.push_back(sep);
    int64_t totali[7] = {};
    for (int b = K; b >= 1; --b)
        for (int l = 0; l < (K == 6 && b == 6 ? 6 : 5); ++l) {
            const Gruppo& g = gruppi[b][l];
            if (g.n == 0) continue;
            Celle8 r;
            r[0] = parole[K];
            for (int c = b; c >= 1; --c)
                r[7 - c] = Intervallo(g.classe[c].lo, g.classe[c].hi);
            r[7] = Quota(g.n, esiti);
            totali[b] += g.n;
            righe.push_back(r);
        }
    if (perdenti > 0) {
        Celle8 r;
        r[0] = parole[K];
        r[7] = Quota(perdenti, esiti);
        righe.push_back(r);
    }
    Celle8 t;
    t[0] = "Di Fare..";
    for (int c = K; c >= 1; --c)
        t[7 - c] = Quota(totali[c], esiti);
    t[7] = Quota(perdenti, esiti);
    righe.push_back(t);
    if (K == 6) righe.push_back(sep);
    return righe;
}

// The best score of every six-number outcome holding all the required numbers, as the rules
// scan it: from the column of the last six on, round to the start, stopping at a six.
inline std::array<int64_t, 7> PuntiPiani(const std::vector<Colonna6>& colonne,
                                         const std::vector<int>& numeri,
                                         const std::vector<int>& richiesti) {
    std::array<int64_t, 7> punti{};
    size_t inizio = 0;
    OgniScelta(numeri, 6, [&](const std::vector<int>& s) {
        for (int x : richiesti)
            if (std::find(s.begin(), s.end(), x) == s.end()) return;
        int migliore = 0;
        for (size_t i = 0; i < colonne.size(); ++i) {
            const size_t r = (inizio + i) % colonne.size();
            const int h = Colpi(s, colonne[r]);
            migliore = std::max(migliore, h);
            if (h == 6) {
                inizio = r;
                break;
            }
        }
        ++punti[static_cast<size_t>(migliore)];
    });
    return punti;
}

} // namespace numelio::test
