/*
 * Repairs a table of rows until every m-set of each guarantee is met in at least k points by
 * enough rows, and every point's row count is within bounds. Each step takes out a few rows,
 * mostly near one unserved set, and looks for replacements with a branching search of limited
 * size. Rows are bit masks, and one running cost sums all shortages; search rows enter and leave
 * only through Aggiungi and Togli, which keep the counts and that cost in step. A step that finds
 * nothing as cheap puts the old rows back, so the cost never rises. The run ends at cost zero, at
 * the step limit or when the caller's stop flag is set.
 */
#include "Riparazione.h"

#include "Maschere.h"
#include "common/Casuale.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <stdexcept>
#include <unordered_set>

namespace numelio::tavole {

namespace {

// Calls f on every subset of `quanti` points of `m`.
template <class F>
void OgniSottoinsieme(Maschera m, int quanti, F&& f) {
    int punti[64], n = 0;
    for (; m; m &= m - 1)
        punti[n++] = std::countr_zero(m);
    // Asking for more points than there are gives no calls at all, while asking for zero gives one
    // call with the empty set.
    if (quanti > n) return;
    int scelti[8];
    for (int i = 0; i < quanti; ++i)
        scelti[i] = i;
    while (true) {
        Maschera s = 0;
        for (int i = 0; i < quanti; ++i)
            s |= Maschera{1} << punti[scelti[i]];
        f(s);
        // Finds the last index that can still grow. With 4 points taken 2 at a time, {0,3} has its
        // last index at the top (4-2+1 = 3), so the first one grows and the next choice is {1,2}.
        int i = quanti - 1;
        while (i >= 0 && scelti[i] == n - quanti + i)
            --i;
        if (i < 0) return;
        ++scelti[i];
        for (int j = i + 1; j < quanti; ++j)
            scelti[j] = scelti[j - 1] + 1;
    }
}

class Riparazione {
public:
    Riparazione(const RichiestaGaranzia& r, int togliere)
        : r_(r), n_(r.nn), l_(r.posti), togliere_(togliere), caso_(static_cast<int64_t>(r.seme)) {
        if (l_ < 3 || l_ > 6 || n_ < l_ + 1 || n_ > 64 || togliere < 1 || togliere > 8)
            throw std::invalid_argument("posizioni non valide");
        if (!r.cicli.empty() || r.vincoli.empty()) throw std::invalid_argument("richiesta");
        // Shifting a 64-bit value by 64 is undefined, so the full mask needs its own case.
        tutti_ = n_ == 64 ? ~Maschera{0} : (Maschera{1} << n_) - 1;
        for (const auto& v : r.vincoli) {
            if (v.k < 1 || v.k > l_ || v.m < v.k || v.m > 6 || v.volte < 1)
                throw std::invalid_argument("garanzia non valida");
            garanzie_.push_back({v.k, v.m, v.volte,
                                 std::vector<int>(binomiali.c[n_][v.m], 0)});
        }
        // Fixed rows add to the counts and to presenti_ but not to righe_, so no step can take
        // them out; Esegui joins them to the result.
        grado_.assign(n_, 0);
        for (const auto& f : r.fissate) {
            presenti_.insert(MascheraDi(f));
            Metti(MascheraDi(f), +1);
        }
        // An exempt set starts with its count already at volte. Togli takes back only what a row
        // added, so the count never falls below that and the set never costs anything.
        for (const auto& s : r.senza)
            garanzie_[0].conta[RangoMaschera(MascheraDi(s))] += garanzie_[0].volte;
        // Start rows of the wrong size, repeated, not admitted or beyond the number wanted are
        // passed over; random rows then fill the gaps.
        for (const auto& b : r.inizio) {
            const Maschera m = MascheraDi(b);
            if (static_cast<int>(righe_.size()) < r.righe && std::popcount(m) == l_ && Ammessa(m))
                Aggiungi(m);
        }
        while (static_cast<int>(righe_.size()) < r.righe) {
            Maschera m = 0;
            while (std::popcount(m) < l_)
                m |= Maschera{1} << caso_.Intero(n_);
            if (Ammessa(m)) Aggiungi(m);
        }
        // Metti has been adjusting the cost from zero without the initial shortages, so it is
        // summed afresh here once; from then on it is only updated.
        costo_ = 0;
        for (const auto& g : garanzie_)
            for (int c : g.conta)
                costo_ += std::max(0, g.volte - c);
        for (int d : grado_)
            costo_ += Fuori(d);
    }

    EsitoGaranzia Esegui() {
        long long passo = 0;
        while (costo_ > 0 && passo < r_.passi) {
            if ((passo & 63) == 0 && r_.basta && r_.basta->load(std::memory_order_relaxed))
                break;
            ++passo;
            Passo();
            if (passo % 20000 == 0) {
                std::printf("passo %lld: costo %lld\n", passo, costo_);
                std::fflush(stdout);
            }
        }
        EsitoGaranzia e;
        e.passi = passo;
        e.trovato = costo_ == 0;
        // The last cost is also the lowest one, since no step ends dearer than it began.
        e.migliore = costo_;
        for (Maschera m : righe_) {
            Blocco b;
            for (Maschera x = m; x; x &= x - 1)
                b.push_back(std::countr_zero(x) + 1);
            e.righe.push_back(b);
        }
        e.righe.insert(e.righe.end(), r_.fissate.begin(), r_.fissate.end());
        std::sort(e.righe.begin(), e.righe.end());
        // A covering with a row that has no sets of its own under the first guarantee is reported
        // through copre, not trovato.
        if (e.trovato && r_.irridondante) {
            const auto proprie = InsiemiPropri(e.righe, n_, r_.vincoli[0]);
            if (std::find(proprie.begin(), proprie.end(), 0) != proprie.end()) {
                e.trovato = false;
                e.copre = true;
            }
        }
        return e;
    }

private:
    struct Garanzia {
        int k, m, volte;
        std::vector<int> conta; // rows meeting each m-set in k
    };

    // Distance from the allowed range, where a bound of zero means no bound. With bounds 3 and 5,
    // a count of 1 costs 2 and a count of 7 also costs 2.
    int Fuori(int grado) const {
        int f = 0;
        if (r_.gradoMinimo > 0 && grado < r_.gradoMinimo) f += r_.gradoMinimo - grado;
        if (r_.gradoMassimo > 0 && grado > r_.gradoMassimo) f += grado - r_.gradoMassimo;
        return f;
    }

    // Every m-set meeting the row in at least k points.
    template <class F>
    void Ogni(const Garanzia& g, Maschera riga, F&& f) const {
        // Splitting by the exact number of points inside the row visits each m-set once. For k =
        // 2, m = 3, a row of 6 and 10 points in all, that is 15*4 + 20 = 80 sets.
        for (int dentro = g.k; dentro <= std::min(g.m, l_); ++dentro)
            OgniSottoinsieme(riga, dentro, [&](Maschera a) {
                OgniSottoinsieme(tutti_ & ~riga, g.m - dentro, [&](Maschera b) { f(a | b); });
            });
    }

    // Adds (+1) or takes away (-1) a row's meetings, keeping the cost.
    void Metti(Maschera riga, int verso) {
        for (auto& g : garanzie_)
            Ogni(g, riga, [&](Maschera s) {
                int& c = g.conta[RangoMaschera(s)];
                // Must be tested before the count changes: only moves below volte cost or save
                // anything. With volte 2, going from 3 to 2 is free, while going from 2 to 1 costs
                // one.
                if (verso > 0 ? c < g.volte : c <= g.volte) costo_ -= verso;
                c += verso;
            });
        for (Maschera x = riga; x; x &= x - 1) {
            int& d = grado_[std::countr_zero(x)];
            costo_ -= Fuori(d);
            d += verso;
            costo_ += Fuori(d);
        }
    }

    void Aggiungi(Maschera m) {
        righe_.push_back(m);
        presenti_.insert(m);
        Metti(m, +1);
    }

    // Later rows move down one place, so positions above j are stale after the call.
    void Togli(int j) {
        Metti(righe_[j], -1);
        presenti_.erase(righe_[j]);
        righe_.erase(righe_.begin() + j);
    }

    // Judged against the current counts, so the answer changes as rows come and go. The limits
    // dopo and prima are both exclusive and compared with the row as ascending points from 1.
    bool Ammessa(Maschera m) const {
        if (presenti_.count(m)) return false;
        if (r_.gradoMassimo > 0)
            for (Maschera x = m; x; x &= x - 1)
                if (grado_[std::countr_zero(x)] >= r_.gradoMassimo) return false;
        if (r_.dopo.empty() && r_.prima.empty()) return true;
        Blocco b;
        for (Maschera x = m; x; x &= x - 1)
            b.push_back(std::countr_zero(x) + 1);
        return (r_.dopo.empty() || r_.dopo < b) && (r_.prima.empty() || b < r_.prima);
    }

    // The m-sets lacking rows, of every guarantee, as (guarantee, set).
    std::vector<std::pair<int, Maschera>> Mancanti() const {
        std::vector<std::pair<int, Maschera>> v;
        for (size_t i = 0; i < garanzie_.size(); ++i) {
            const auto& g = garanzie_[i];
            OgniSottoinsieme(tutti_, g.m, [&](Maschera s) {
                if (g.conta[RangoMaschera(s)] < g.volte) v.push_back({static_cast<int>(i), s});
            });
        }
        return v;
    }

    // The rows that would give the m-set its k points.
    std::vector<Maschera> Servono(int i, Maschera s) const {
        // Tries each row with at least k points of s once, keeping those admitted now. The list
        // can be long: for a pair, with rows of 6 out of 49 points, it is C(47,4) = 178365 before
        // Ammessa.
        const auto& g = garanzie_[i];
        std::vector<Maschera> v;
        for (int dentro = g.k; dentro <= std::min(g.m, l_); ++dentro)
            OgniSottoinsieme(s, dentro, [&](Maschera a) {
                OgniSottoinsieme(tutti_ & ~s, l_ - dentro, [&](Maschera b) {
                    if (Ammessa(a | b)) v.push_back(a | b);
                });
            });
        return v;
    }

    // Places up to `resta` more rows (`posate` placed so far, the last rows); keeps in
    // `meglio_` the cheapest whole placing seen, or one that leaves nothing to pay.
    void Piazza(int resta, int posate) {
        // The strict comparison keeps the first of equally cheap placings. The rows placed in this
        // search are the last ones of righe_, so they can be copied from its end.
        if (resta == 0 || costo_ == 0) {
            if (costo_ < costoMeglio_) {
                costoMeglio_ = costo_;
                meglio_.assign(righe_.end() - posate, righe_.end());
            }
            return;
        }
        if (++nodi_ > kNodi) return;
        std::vector<Maschera> scelta;
        bool una = false;
        int guardate = 0;
        // The list made at the start of the step is enough: placing rows only raises counts, so no
        // other set can become short meanwhile.
        for (const auto& [i, s] : mancanti_) {
            const auto& g = garanzie_[i];
            if (g.conta[RangoMaschera(s)] >= g.volte) continue;
            auto v = Servono(i, s);
            // Branches on the set with fewest candidate rows. Any placing that leaves nothing to
            // pay must hold one of them, so trying only these loses no full solution until the
            // node budget runs out.
            if (!una || v.size() < scelta.size()) scelta = std::move(v);
            una = true;
            if (scelta.empty()) return; // a set no row can serve now
            if (++guardate == kGuardate) break;
        }
        for (Maschera m : scelta) {
            Aggiungi(m);
            Piazza(resta - 1, posate + 1);
            // The row is taken off before any early return, so each caller finds the table as it
            // left it.
            Togli(static_cast<int>(righe_.size()) - 1);
            if (costoMeglio_ == 0 || nodi_ > kNodi) return;
        }
    }

    void Passo() {
        auto mancanti = Mancanti();
        // a table short only of rows per position: any rows may go
        Maschera s = 0;
        int k = 0;
        if (!mancanti.empty()) {
            const auto& [i, x] = mancanti[caso_.Intero(mancanti.size())];
            s = x;
            k = garanzie_[i].k;
        }
        // a row that would serve the set, and the rows near it (sharing all but two points)
        std::vector<int> vicine, via;
        if (s) {
            // This row is only a guide for choosing which rows to remove; it is not itself added.
            // Repeated draws set the same bit, hence the loops on the number of points.
            Maschera nuova = 0;
            while (std::popcount(nuova) < k)
                nuova |= Maschera{1} << Punto(s, caso_.Intero(std::popcount(s)));
            while (std::popcount(nuova) < l_)
                nuova |= Maschera{1} << caso_.Intero(n_);
            for (int j = 0; j < static_cast<int>(righe_.size()); ++j)
                if (std::popcount(righe_[j] & nuova) >= l_ - 2) vicine.push_back(j);
        }
        while (!vicine.empty() && static_cast<int>(via.size()) < togliere_) {
            const size_t u = caso_.Intero(vicine.size());
            via.push_back(vicine[u]);
            vicine.erase(vicine.begin() + static_cast<long>(u));
        }
        // Makes up the number with random rows. The smaller of the two limits matters: with fewer
        // rows than togliere_, the loop would otherwise never end.
        while (static_cast<int>(via.size()) < std::min<int>(togliere_, righe_.size())) {
            const int j = static_cast<int>(caso_.Intero(righe_.size()));
            if (std::find(via.begin(), via.end(), j) == via.end()) via.push_back(j);
        }
        // Highest positions first, because each removal shifts the rows after it.
        std::sort(via.rbegin(), via.rend());
        const long long prima = costo_;
        std::vector<Maschera> tolte;
        for (int j : via) {
            tolte.push_back(righe_[j]);
            Togli(j);
        }
        mancanti_ = Mancanti();
        // Starting one above the old cost lets a placing of equal cost be recorded, so the search
        // can move sideways between tables that cost the same.
        costoMeglio_ = prima + 1; // no placing seen yet
        meglio_.clear();
        nodi_ = 0;
        const int quanteTolte = static_cast<int>(tolte.size());
        Piazza(quanteTolte, 0);
        // the best placing when it costs no more than the rows taken out (or fewer rows that
        // leave nothing to pay: the caller splits rows back)
        const bool tiene = costoMeglio_ == 0 ||
                           (costoMeglio_ <= prima && static_cast<int>(meglio_.size()) == quanteTolte);
        // Putting back the removed rows restores every count and the old cost, though they now
        // stand at the end of righe_.
        for (Maschera m : tiene ? meglio_ : tolte)
            Aggiungi(m);
    }

    static constexpr long long kNodi = 20000;
    static constexpr int kGuardate = 12; // sets weighed for the branching at each level

    // Held by reference, so the request must outlive this object.
    const RichiestaGaranzia& r_;
    int n_, l_, togliere_;
    Casuale caso_;
    Maschera tutti_ = 0;
    std::vector<Garanzia> garanzie_;
    // Rows through each point, fixed ones included.
    std::vector<int> grado_;
    std::vector<Maschera> righe_, meglio_;
    std::unordered_set<Maschera> presenti_; // rows, fixed ones too
    std::vector<std::pair<int, Maschera>> mancanti_; // the sets lacking rows at the step's start
    long long costo_ = 0, costoMeglio_ = 0, nodi_ = 0;
};

} // namespace

// Asking for no rows returns an empty result before any checks; otherwise a request out of range
// throws std::invalid_argument. togliere is the number of rows taken out per step, from 1 to 8.
EsitoGaranzia RiparaGaranzia(const RichiestaGaranzia& richiesta, int togliere) {
    if (richiesta.righe < 1) return {};
    Riparazione r(richiesta, togliere);
    return r.Esegui();
}

} // namespace numelio::tavole
