/*
 * Anneals a table of rows, held as bit masks, until the m-sets of positions are met in k points by
 * as many rows as each guarantee asks. The constructor counts the fixed rows, the sets that need
 * no row and the start rows, and only then takes the cost and the lists of short sets from the
 * counts. From there each step draws a move, weighs it on the unchanged counts and, if it is
 * taken, carries counts, lists, rows per position and cost forward together. These must agree
 * after each move, as the cost is not computed afresh.
 */
#include "RicercaConteggi.h"

#include "Maschere.h"
#include "common/Casuale.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace numelio::tavole {

namespace {

Blocco BloccoDi(Maschera m) {
    Blocco b;
    for (; m; m &= m - 1)
        b.push_back(std::countr_zero(m) + 1);
    return b;
}

// Every subset of `quanti` points of `m`, their index sets in ascending order. Each index set
// steps to the next greater number with as many bits, so a mask of thirty points costs only
// its subsets, not all 2^30 index sets.
std::vector<Maschera> Sottoinsiemi(Maschera m, int quanti) {
    std::vector<Maschera> v;
    const int n = std::popcount(m);
    if (quanti < 0 || quanti > n || n > 63) return v;
    for (uint64_t s = (uint64_t{1} << quanti) - 1; (s >> n) == 0;) {
        Maschera x = 0;
        for (int i = 0; i < n; ++i)
            if (s >> i & 1) x |= Maschera{1} << Punto(m, i);
        v.push_back(x);
        // The empty set is the one subset of size 0; stepping on from it would divide by c = 0.
        if (s == 0) break;
        // c is the lowest set bit and r carries it past its run of ones; the ones left over drop
        // to the bottom. From 0110, c = 2 and r = 1000, the rest is (1110 >> 2) / 2 = 1, so the
        // next set is 1001.
        const uint64_t c = s & -s, r = s + c;
        s = (((r ^ s) >> 2) / c) | r;
    }
    return v;
}

class Ricottura {
public:
    // Throws std::invalid_argument on a request this search can't take. The request is kept by
    // reference and must outlive the object; `livello_` is at least 1 because Esegui takes the
    // step number modulo it.
    Ricottura(const RichiestaGaranzia& r, int lunghezza)
        : r_(r), n_(r.nn), l_(r.posti), caso_(static_cast<int64_t>(r.seme)),
          livello_(std::max<long long>(1, static_cast<long long>(lunghezza) * r.righe)),
          inizio_(r.temperatura > 0 ? r.temperatura : 1.0) {
        if (l_ < 3 || l_ > 6 || n_ < l_ + 1 || n_ > 64)
            throw std::invalid_argument("posizioni non valide");
        if (!r.cicli.empty()) throw std::invalid_argument("niente orbite qui");
        if (r.vincoli.empty()) throw std::invalid_argument("nessuna garanzia");
        tutti_ = n_ == 64 ? ~Maschera{0} : (Maschera{1} << n_) - 1;
        for (const auto& v : r.vincoli) {
            // Esterni builds outside sets of up to three points, which is why m - k stops at 3;
            // with k = 0 there would be no k - 1 points to choose.
            if (v.k < 1 || v.k > l_ || v.m < v.k || v.m - v.k > 3 || v.m > 6 || v.volte < 1)
                throw std::invalid_argument("garanzia non valida");
            Garanzia g;
            g.k = v.k;
            g.m = v.m;
            g.volte = v.volte;
            g.conta.assign(binomiali.c[n_][v.m], 0);
            g.posto.assign(g.conta.size(), -1);
            // the k - 1 of a row's other points, as places among them
            for (Maschera a : Sottoinsiemi((Maschera{1} << (l_ - 1)) - 1, v.k - 1))
                g.altri.push_back(a);
            garanzie_.push_back(std::move(g));
        }
        conGradi_ = r.gradoMinimo > 0 || r.gradoMassimo > 0;
        dopo_ = r.dopo;
        prima_ = r.prima;
        for (const auto& v : r.vietate)
            vietate_.push_back(MascheraDi(v));
        std::sort(vietate_.begin(), vietate_.end());
        grado_.assign(n_, 0);
        for (const auto& f : r.fissate) {
            fisse_.push_back(MascheraDi(f));
            Metti(fisse_.back(), +1);
        }
        // an m-set that needs no row counts as met by as many rows as it asks
        for (const auto& s : r.senza)
            garanzie_[0].conta[RangoMaschera(MascheraDi(s))] += garanzie_[0].volte;
        // The start rows must be counted before the cost is taken: Metti touches neither cost nor
        // lists, and the loop below reads the finished counts.
        Partenza();
        costo_ = 0;
        for (auto& g : garanzie_)
            for (size_t q = 0; q < g.conta.size(); ++q)
                if (g.conta[q] < g.volte) {
                    costo_ += g.volte - g.conta[q];
                    Dentro(g, static_cast<long long>(q));
                }
        for (int p = 0; p < n_; ++p)
            costo_ += Fuori(grado_[p]);
    }

    // Runs until the cost is 0, the steps run out or the caller's flag is seen. A run that stops
    // short gives back the best rows met, not the last ones, since the annealing may have climbed
    // in between.
    EsitoGaranzia Esegui() {
        EsitoGaranzia e;
        long long migliore = costo_;
        std::vector<Maschera> migliori = righe_;
        double t = inizio_;
        long long passo = 0;
        while (costo_ > 0 && passo < r_.passi) {
            if ((passo & 1023) == 0 && r_.basta && r_.basta->load(std::memory_order_relaxed))
                break;
            ++passo;
            if (passo % livello_ == 0) {
                t *= 0.99;
                if (t < inizio_ / 100) t = inizio_;
            }
            Passo(t);
            if (costo_ < migliore) {
                migliore = costo_;
                migliori = righe_;
            }
            if (passo % 5000000 == 0) {
                std::printf("passo %lld: costo %lld (meglio %lld) a %.3f\n", passo, costo_,
                            migliore, t);
                std::fflush(stdout);
            }
        }
        e.passi = passo;
        const bool copre = costo_ == 0;
        std::vector<Blocco> tutte;
        for (Maschera m : copre ? righe_ : migliori)
            tutte.push_back(BloccoDi(m));
        for (const auto& f : r_.fissate)
            tutte.push_back(f);
        std::sort(tutte.begin(), tutte.end());
        tutte.erase(std::unique(tutte.begin(), tutte.end()), tutte.end());
        e.migliore = copre ? 0 : migliore;
        e.trovato = copre;
        if (copre && r_.irridondante) {
            const auto proprie = InsiemiPropri(tutte, n_, r_.vincoli[0]);
            if (std::find(proprie.begin(), proprie.end(), 0) != proprie.end()) {
                // rows that can be left out: the caller takes them off and splits rows back
                e.trovato = false;
                e.copre = true;
            }
        }
        e.righe = std::move(tutte);
        return e;
    }

private:
    // The counts of one guarantee. `lista` and `posto` together make a set with constant-time
    // entry, removal and random draw; once construction is done, an m-set is listed exactly while
    // its count is below `volte`.
    struct Garanzia {
        int k = 0, m = 0, volte = 1;
        std::vector<int> conta;          // rows meeting each m-set in k
        std::vector<long long> lista;    // the m-sets below `volte`
        std::vector<long long> posto;    // each one's place in the list, or -1
        std::vector<Maschera> altri;     // (k - 1)-subsets of the places 0..l-2
    };

    void Dentro(Garanzia& g, long long q) {
        g.posto[q] = static_cast<long long>(g.lista.size());
        g.lista.push_back(q);
    }
    // Fills the gap with the last entry, so the list keeps no order. The -1 must be written last:
    // when q is itself the last entry, the line that records the moved entry's place writes to q's
    // own cell.
    void Via(Garanzia& g, long long q) {
        const long long p = g.posto[q];
        g.lista[p] = g.lista.back();
        g.posto[g.lista[p]] = p;
        g.lista.pop_back();
        g.posto[q] = -1;
    }

    // How far a count of rows lies outside its range, a bound of 0 meaning none: with 3 to 5
    // asked, 1 row gives 2, 4 rows give 0 and 7 rows give 2.
    int Fuori(int grado) const {
        int f = 0;
        if (r_.gradoMinimo > 0 && grado < r_.gradoMinimo) f += r_.gradoMinimo - grado;
        if (r_.gradoMassimo > 0 && grado > r_.gradoMassimo) f += grado - r_.gradoMassimo;
        return f;
    }

    // Adds (+1) or takes away (-1) a row's meetings from the counts, not from the cost.
    void Metti(Maschera riga, int verso) {
        for (auto& g : garanzie_)
            Ogni(riga, g.k, g.m, [&](Maschera s) { g.conta[RangoMaschera(s)] += verso; });
        for (Maschera x = riga; x; x &= x - 1)
            grado_[std::countr_zero(x)] += verso;
    }

    // Calls f on every m-set that meets the row in at least k points.
    template <class F>
    void Ogni(Maschera riga, int k, int m, F&& f) const {
        // An m-set splits in one way into points inside and outside the row, so none is visited
        // twice. For 4 if 5 with rows of five on 15 positions, 5 x 10 sets meet the row in four
        // points and 1 in five, 51 in all.
        for (int dentro = k; dentro <= std::min(m, l_); ++dentro)
            for (Maschera a : Sottoinsiemi(riga, dentro))
                for (Maschera b : Sottoinsiemi(tutti_ & ~riga, m - dentro))
                    f(a | b);
    }

    bool Ammessa(Maschera nuova) const {
        if (std::find(righe_.begin(), righe_.end(), nuova) != righe_.end()) return false;
        if (std::find(fisse_.begin(), fisse_.end(), nuova) != fisse_.end()) return false;
        if (std::binary_search(vietate_.begin(), vietate_.end(), nuova)) return false;
        if (dopo_.empty() && prima_.empty()) return true;
        const Blocco b = BloccoDi(nuova);
        return (dopo_.empty() || dopo_ < b) && (prima_.empty() || b < prima_);
    }

    Maschera Caso() {
        Maschera m = 0;
        while (std::popcount(m) < l_)
            m |= Maschera{1} << caso_.Intero(n_);
        return m;
    }

    // Takes the usable start rows of the request, cuts them when they are more than `r_.righe` and
    // fills up with random ones when they are fewer.
    void Partenza() {
        std::vector<Blocco> inizio;
        for (const auto& b : r_.inizio)
            if (static_cast<int>(b.size()) == l_ && Ammessa(MascheraDi(b)) &&
                std::find(inizio.begin(), inizio.end(), b) == inizio.end())
                inizio.push_back(b);
        if (static_cast<int>(inizio.size()) > r_.righe) {
            // the rows with most m-sets of their own stay
            auto con = inizio;
            con.insert(con.end(), r_.fissate.begin(), r_.fissate.end());
            const auto proprie = InsiemiPropri(con, n_, r_.vincoli[0]);
            std::vector<int> ordine(inizio.size());
            std::iota(ordine.begin(), ordine.end(), 0);
            std::stable_sort(ordine.begin(), ordine.end(),
                             [&](int a, int b) { return proprie[a] > proprie[b]; });
            ordine.resize(r_.righe);
            std::sort(ordine.begin(), ordine.end());
            std::vector<Blocco> tenute;
            for (int i : ordine)
                tenute.push_back(inizio[i]);
            inizio = std::move(tenute);
        }
        for (const auto& b : inizio)
            righe_.push_back(MascheraDi(b));
        while (static_cast<int>(righe_.size()) < r_.righe) {
            const Maschera m = Caso();
            if (Ammessa(m)) righe_.push_back(m);
        }
        for (Maschera m : righe_)
            Metti(m, +1);
    }

    // The outside sets E of `quanti` points for a row moving from `riga` by taking in y.
    void Esterni(Maschera fuori, int quanti, std::vector<Maschera>& v) const {
        v.clear();
        if (quanti == 0) {
            v.push_back(0);
            return;
        }
        for (Maschera a = fuori; a; a &= a - 1) {
            const Maschera pa = a & -a;
            if (quanti == 1) {
                v.push_back(pa);
                continue;
            }
            for (Maschera b = a & (a - 1); b; b &= b - 1) {
                const Maschera pb = b & -b;
                if (quanti == 2) {
                    v.push_back(pa | pb);
                    continue;
                }
                for (Maschera c = b & (b - 1); c; c &= c - 1)
                    v.push_back(pa | pb | (c & -c));
            }
        }
    }

    // Walks the sets that the move of row i from x to y loses (f(s, -1)) and gains (f(s, +1)).
    template <class F>
    void Cambi(Garanzia& g, Maschera riga, int x, int y, F&& f) {
        const Maschera bx = Maschera{1} << x, by = Maschera{1} << y;
        // A set changes only when it holds one of x and y and exactly k - 1 of the points that
        // stay. For 4 if 5 with rows of five on 15 positions that is 4 choices times 9 outside
        // points: 36 sets lost and 36 gained.
        const Maschera resto = riga & ~bx;
        int punti[6], quanti = 0;
        for (Maschera a = resto; a; a &= a - 1)
            punti[quanti++] = std::countr_zero(a);
        Esterni(tutti_ & ~(riga | by), g.m - g.k, esterni_);
        for (Maschera scelta : g.altri) {
            Maschera a = 0;
            for (int i = 0; i < quanti; ++i)
                if (scelta >> i & 1) a |= Maschera{1} << punti[i];
            for (Maschera e : esterni_) {
                // A lost set holds x and not y, a gained one y and not x, so no set comes up twice
                // in a walk. That lets Delta weigh each one by its count before the move.
                f(RangoMaschera(a | e | bx), -1);
                f(RangoMaschera(a | e | by), +1);
            }
        }
    }

    long long Delta(Maschera riga, int x, int y) {
        long long d = 0;
        for (auto& g : garanzie_)
            Cambi(g, riga, x, y, [&](long long q, int verso) {
                // With `volte` 1, losing a row at count 1 costs 1 and at count 2 nothing, while
                // gaining one at count 0 saves 1. `verso` is -1 for a loss, so subtracting it
                // raises d.
                if (verso < 0 ? g.conta[q] <= g.volte : g.conta[q] < g.volte) d -= verso;
            });
        d += Fuori(grado_[x] - 1) - Fuori(grado_[x]) + Fuori(grado_[y] + 1) - Fuori(grado_[y]);
        return d;
    }

    void Muovi(int i, int x, int y) {
        const Maschera riga = righe_[i];
        for (auto& g : garanzie_)
            Cambi(g, riga, x, y, [&](long long q, int verso) {
                const int prima = g.conta[q];
                g.conta[q] += verso;
                // The cost follows each row lacking, the list only the crossing of `volte`: with
                // `volte` 2, going from 2 to 1 lists the set, and from 1 to 0 only raises the
                // cost. The conditions must match those in Delta.
                if (verso < 0 && prima <= g.volte) {
                    ++costo_;
                    if (prima == g.volte) Dentro(g, q);
                } else if (verso > 0 && prima < g.volte) {
                    --costo_;
                    if (prima + 1 == g.volte) Via(g, q);
                }
            });
        // This reads the rows of x and y before the move, so it has to stand ahead of the two
        // changes below.
        costo_ += Fuori(grado_[x] - 1) - Fuori(grado_[x]) + Fuori(grado_[y] + 1) - Fuori(grado_[y]);
        --grado_[x];
        ++grado_[y];
        righe_[i] = (riga & ~(Maschera{1} << x)) | (Maschera{1} << y);
    }

    // A move for a position outside its range of rows: out of a row when it stands in too
    // many, into one when in too few.
    bool PassoGrado(int& i, int& x, int& y) {
        std::vector<int> fuori;
        for (int p = 0; p < n_; ++p)
            if (Fuori(grado_[p]) > 0) fuori.push_back(p);
        const int p = fuori[caso_.Intero(fuori.size())];
        const Maschera bp = Maschera{1} << p;
        const bool troppe = r_.gradoMassimo > 0 && grado_[p] > r_.gradoMassimo;
        candidate_.clear();
        for (int j = 0; j < static_cast<int>(righe_.size()); ++j)
            if (static_cast<bool>(righe_[j] & bp) == troppe) candidate_.push_back(j);
        if (candidate_.empty()) return false;
        i = candidate_[caso_.Intero(candidate_.size())];
        const Maschera altri = troppe ? tutti_ & ~righe_[i] : righe_[i];
        const int q = Punto(altri, caso_.Intero(std::popcount(altri)));
        x = troppe ? p : q;
        y = troppe ? q : p;
        return true;
    }

    void Passo(double t) {
        // With no bound on the rows per position the first test fails and no random number is
        // drawn. While a position is out of range the step ends inside this branch, even when no
        // row could be found for it.
        if (conGradi_ && caso_.Intero(4) == 0) {
            bool fuori = false;
            for (int p = 0; p < n_ && !fuori; ++p)
                fuori = Fuori(grado_[p]) > 0;
            int i = 0, x = 0, y = 0;
            if (fuori) {
                if (PassoGrado(i, x, y)) Prova(t, i, x, y);
                return;
            }
        }
        long long mancanti = 0;
        for (const auto& g : garanzie_)
            mancanti += static_cast<long long>(g.lista.size());
        int i = -1;
        Maschera entra = 0, esce = 0;
        if (mancanti > 0) {
            // an m-set that lacks rows, and a row one point short of meeting it
            long long u = static_cast<long long>(caso_.Intero(mancanti));
            const Garanzia* g = nullptr;
            for (const auto& h : garanzie_) {
                if (u < static_cast<long long>(h.lista.size())) {
                    g = &h;
                    break;
                }
                u -= static_cast<long long>(h.lista.size());
            }
            const Maschera s = Decodifica(g->lista[u], g->m);
            candidate_.clear();
            for (int j = 0; j < static_cast<int>(righe_.size()); ++j)
                if (std::popcount(righe_[j] & s) == g->k - 1) candidate_.push_back(j);
            i = candidate_.empty() ? static_cast<int>(caso_.Intero(righe_.size()))
                                   : candidate_[caso_.Intero(candidate_.size())];
            // For a row that meets s in k - 1 points the trade brings it to k: with k = 4 and s =
            // 1 2 3 9, the row 1 2 3 5 6 takes 9 and gives up 5 or 6.
            entra = s & ~righe_[i];
            esce = righe_[i] & ~s;
        } else {
            // every m-set has its rows, and only the rows per position are off
            i = static_cast<int>(caso_.Intero(righe_.size()));
            entra = tutti_ & ~righe_[i];
            esce = righe_[i];
        }
        if (!entra || !esce) return;
        const int y = Punto(entra, caso_.Intero(std::popcount(entra)));
        const int x = Punto(esce, caso_.Intero(std::popcount(esce)));
        Prova(t, i, x, y);
    }

    void Prova(double t, int i, int x, int y) {
        const Maschera riga = righe_[i];
        const Maschera nuova = (riga & ~(Maschera{1} << x)) | (Maschera{1} << y);
        if (!Ammessa(nuova)) return;
        const long long d = Delta(riga, x, y);
        // A rise of 1 at temperature 0.5 passes with chance exp(-2), about 0.135. A move that
        // costs nothing draws no random number, so changing this test changes what a seed replays.
        if (d <= 0 || caso_.Reale() < std::exp(-static_cast<double>(d) / t)) Muovi(i, x, y);
    }

    // The m-set of a rank.
    Maschera Decodifica(long long q, int m) const {
        // Undoes RangoMaschera by taking, from the m-th point down, the largest p whose binomial
        // still fits in q. For m = 2 and q = 4 it takes p = 3 (3 fits, 6 doesn't), which leaves 1,
        // and then p = 1.
        Maschera s = 0;
        for (int i = m; i >= 1; --i) {
            int p = i - 1;
            while (binomiali.c[p + 1][i] <= q)
                ++p;
            q -= binomiali.c[p][i];
            s |= Maschera{1} << p;
        }
        return s;
    }

    const RichiestaGaranzia& r_;
    int n_, l_;
    Casuale caso_;
    long long livello_;
    double inizio_;
    Maschera tutti_ = 0;
    std::vector<Garanzia> garanzie_;
    bool conGradi_ = false;
    Blocco dopo_, prima_;
    std::vector<Maschera> vietate_; // ascending
    std::vector<int> grado_;
    std::vector<Maschera> righe_, fisse_;
    long long costo_ = 0;
    std::vector<Maschera> esterni_;
    std::vector<int> candidate_;
};

} // namespace

// A request for no rows comes back as an empty result before the checks, since the steps draw from
// the rows; one that fails the checks throws from the constructor.
EsitoGaranzia CercaConConteggi(const RichiestaGaranzia& richiesta, int lunghezza) {
    if (richiesta.righe < 1) return {};
    Ricottura r(richiesta, lunghezza);
    return r.Esegui();
}

} // namespace numelio::tavole
