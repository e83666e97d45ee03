/*
 * Finds, for each outcome of k forecast numbers that includes the required ones, how many columns
 * hold exactly h of them, and passes these counts to a profile. The index first counts the columns
 * containing each small subset of forecast positions. The walk then builds outcomes one position
 * at a time, sums the counts of their subsets by size and converts the sums into exact counts.
 * Both sides address a subset by the same rank, a sum of binomials over its ascending positions,
 * so positions must always be added in ascending order. Work is split over threads, and partial
 * results are merged after the join.
 */
#include "analysis/ConteggioVincite.h"

#include "common/Combinazioni.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>
#include <thread>

namespace numelio {

namespace {

// Below these sizes the work runs on the calling thread alone.
constexpr int64_t ColonneDaDividere = 20000;
constexpr int64_t EsitiDaDividere = 20000;
// A count array of up to this many entries is kept per worker and summed at the end; a
// larger one is shared and counted into with atomic additions.
constexpr size_t VoceLocaleMassima = size_t{1} << 18;

// Small work ignores even an explicit thread count. Zero or less asks for the hardware's number,
// and if that is reported as 0 one thread is used.
int Lavoratori(int thread, int64_t lavoro, int64_t soglia) {
    if (lavoro < soglia) return 1;
    int t = thread > 0 ? thread : static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, t);
}

// C(j, h) for the inclusion-exclusion.
struct Piccoli {
    int64_t c[MassimoVincite + 1][MassimoVincite + 1] = {};
    Piccoli() {
        for (int j = 0; j <= MassimoVincite; ++j)
            for (int h = 0; h <= j; ++h)
                c[j][h] = Binomiale(j, h);
    }
};
const Piccoli piccoli;

// W(h) = sum over j >= h of (-1)^(j - h) C(j, h) T_j.
inline void DaSommeAVincite(const int64_t* T, int k, int64_t* W) {
    // T_j counts a column once for each j-subset it holds. One column holding both numbers of a
    // pair gives T = 1, 2, 1, hence W(0) = 1 - 2 + 1 = 0, W(1) = 2 - 2 = 0 and W(2) = 1.
    for (int h = 0; h <= k; ++h) {
        int64_t w = 0;
        for (int j = h; j <= k; ++j) {
            const int64_t v = piccoli.c[j][h] * T[j];
            w += ((j - h) & 1) ? -v : v;
        }
        W[h] = w;
    }
}

} // namespace

IndiceVincite::IndiceVincite(const std::vector<int>& numeri, const std::vector<int>& primi,
                             const uint8_t* colonne, int64_t quante, int tMassimo, int thread)
    : tMassimo_(std::clamp(tMassimo, 1, MassimoVincite)), colonne_(quante) {
    std::array<int, 91> posizione;
    posizione.fill(-1);
    // Required numbers take the first positions, which the walk's prefix relies on. The list ends
    // at the first number that is out of range, repeated or not in the forecast: forecast 5, 9, 12
    // with 9, 40 required gives the order 9, 5, 12 and one required number.
    for (int x : primi) {
        if (x < 1 || x > 90 || posizione[static_cast<size_t>(x)] >= 0 ||
            std::find(numeri.begin(), numeri.end(), x) == numeri.end())
            break;
        posizione[static_cast<size_t>(x)] = static_cast<int>(ordine_.size());
        ordine_.push_back(x);
    }
    primi_ = ordine_.size();
    std::vector<int> resto(numeri);
    std::sort(resto.begin(), resto.end());
    // A number that already has a position is skipped, so duplicates in the forecast count once.
    for (int x : resto)
        if (x >= 1 && x <= 90 && posizione[static_cast<size_t>(x)] < 0) {
            posizione[static_cast<size_t>(x)] = static_cast<int>(ordine_.size());
            ordine_.push_back(x);
        }
    n_ = static_cast<int>(ordine_.size());
    // C(n, t) grows up to t = n / 2: the largest array is that of the smaller of the two.
    if (Binomiale(n_, std::min(tMassimo_, n_ / 2)) > 0x7FFFFFFF)
        throw std::length_error("Troppi numeri per il conteggio delle vincite.");

    // Seven entries per position: C(p, t) is at p * 7 + t.
    binomi_.assign(static_cast<size_t>(std::max(n_, 1)) * 7, 0);
    for (int p = 0; p < n_; ++p)
        for (int t = 0; t <= tMassimo_; ++t)
            binomi_[static_cast<size_t>(p) * 7 + static_cast<size_t>(t)] =
                static_cast<uint32_t>(Binomiale(p, t));
    // The empty subset is part of each column, so its single entry is the number of columns.
    conte_[0].assign(1, static_cast<uint32_t>(quante));
    for (int t = 1; t <= tMassimo_; ++t)
        conte_[static_cast<size_t>(t)].assign(static_cast<size_t>(Binomiale(n_, t)), 0);
    if (n_ == 0 || quante <= 0) return;

    // Each column adds 1 to every subset of the forecast positions it holds.
    const int T = Lavoratori(thread, quante, ColonneDaDividere);
    std::vector<std::array<std::vector<uint32_t>, MassimoVincite + 1>> locali(
        static_cast<size_t>(T));
    auto conta = [&](int w, int64_t da, int64_t a) {
        auto& mie = locali[static_cast<size_t>(w)];
        // A local array left empty tells the counting loop below to use the shared one.
        for (int t = 1; t <= tMassimo_; ++t)
            if (T > 1 && conte_[static_cast<size_t>(t)].size() <= VoceLocaleMassima)
                mie[static_cast<size_t>(t)].assign(conte_[static_cast<size_t>(t)].size(), 0);
        uint32_t rango[64];
        for (int64_t c = da; c < a; ++c) {
            const uint8_t* sei = colonne + c * 6;
            // The column's forecast positions, ascending (inserted in place: six at most).
            int p[6];
            int quanti = 0;
            for (int i = 0; i < 6; ++i) {
                const int x = sei[i];
                if (x < 1 || x > 90) continue;
                const int q = posizione[static_cast<size_t>(x)];
                if (q < 0) continue;
                int j = quanti;
                while (j > 0 && p[j - 1] > q)
                    --j;
                // A number repeated within a column is dropped, or its subsets would be counted
                // twice.
                if (j > 0 && p[j - 1] == q) continue;
                for (int m = quanti; m > j; --m)
                    p[m] = p[m - 1];
                p[j] = q;
                ++quanti;
            }
            rango[0] = 0;
            // Bit i of a mask stands for the column's i-th held position. Adding position i as the
            // largest to each earlier mask m gives the new mask fino | m, whose rank grows by C(p,
            // s). Positions 1, 3, 4 have rank C(1,1) + C(3,2) + C(4,3) = 1 + 3 + 4 = 8.
            for (int i = 0; i < quanti; ++i) {
                const uint32_t* b = &binomi_[static_cast<size_t>(p[i]) * 7];
                const int fino = 1 << i;
                for (int m = 0; m < fino; ++m) {
                    const int s = std::popcount(static_cast<unsigned>(m)) + 1;
                    // The rank of a skipped mask stays unset, but nothing reads it, because its
                    // supersets are too large as well.
                    if (s > tMassimo_) continue;
                    const uint32_t r = rango[m] + b[s];
                    rango[fino | m] = r;
                    auto& locale = mie[static_cast<size_t>(s)];
                    if (!locale.empty()) {
                        ++locale[r];
                    } else if (T == 1) {
                        ++conte_[static_cast<size_t>(s)][r];
                    } else {
                        // Relaxed order is enough: the additions must not be lost, but the sums
                        // are read only after the threads are joined.
                        std::atomic_ref<uint32_t>(conte_[static_cast<size_t>(s)][r])
                            .fetch_add(1, std::memory_order_relaxed);
                    }
                }
            }
        }
    };
    if (T == 1) {
        conta(0, 0, quante);
        return;
    }
    std::vector<std::thread> lavoratori;
    // The ranges meet without gaps: 20,000 columns over 3 workers split at 6,666 and 13,333.
    for (int w = 0; w < T; ++w)
        lavoratori.emplace_back(conta, w, quante * w / T, quante * (w + 1) / T);
    for (auto& l : lavoratori)
        l.join();
    for (auto& mie : locali)
        for (int t = 1; t <= tMassimo_; ++t) {
            const auto& locale = mie[static_cast<size_t>(t)];
            auto& tutte = conte_[static_cast<size_t>(t)];
            // Sizes that were counted in the shared array have empty local ones and add nothing
            // here.
            for (size_t r = 0; r < locale.size(); ++r)
                tutte[r] += locale[r];
        }
}

// The required numbers are fixed and only the rest is chosen: 10 numbers, outcomes of 4 and 1
// required give C(9, 3) = 84.
int64_t EsitiPrevisti(int n, int k, int richiesti) {
    if (k < 0 || richiesti > k || n < k) return 0;
    return Binomiale(n - richiesti, k - richiesti);
}

namespace {

// One worker's walk: the outcome under construction, its subsets' ranks and the running sums.
class Cammino {
public:
    Cammino(const IndiceVincite& ix, int k, ProfiloVincite& profilo)
        : ix_(ix), k_(k), n_(ix.Numeri()), profilo_(profilo) {}

    // Positions 0 to r - 1, the required numbers.
    void Prefisso(int r) {
        // Must run before any other step: it sets up depth 0, where only the empty subset counts,
        // and the levels up to r that all later steps of this worker build on.
        rango_[0] = 0;
        for (int j = 0; j <= MassimoVincite; ++j)
            T_[0][j] = 0;
        T_[0][0] = static_cast<int64_t>(ix_.Conta(0, 0));
        for (int d = 0; d < r; ++d)
            Aggiungi(d, d);
    }

    // Element e at depth d (0-based), larger than every element before it.
    void Aggiungi(int d, int e) {
        // Depth d is read and depth d + 1 written, and new ranks go only to masks from 2^d on.
        // Going back therefore needs no undoing: the next element at the same depth simply
        // overwrites what the last one left.
        const int64_t* prima = T_[d];
        int64_t* dopo = T_[d + 1];
        for (int j = 0; j <= k_; ++j)
            dopo[j] = prima[j];
        const int fino = 1 << d;
        for (int m = 0; m < fino; ++m) {
            const int s = std::popcount(static_cast<unsigned>(m)) + 1;
            const uint32_t r = rango_[m] + ix_.Binomio(e, s);
            rango_[fino | m] = r;
            dopo[s] += ix_.Conta(s, r);
        }
    }

    // The outcome is complete at depth k.
    void Completo() {
        int64_t W[MassimoVincite + 1];
        DaSommeAVincite(T_[k_], k_, W);
        profilo_.Esito(W);
        ++esaminati_;
    }

    // Element e as the last one, at depth k - 1: its new subsets are read, not kept.
    void Ultimo(int e) {
        // Most of the time goes into this last level, so it leaves T_ and rango_ untouched; for k
        // = 4 it adds the 8 subsets that contain e.
        const int d = k_ - 1;
        const int fino = 1 << d;
        int64_t T[MassimoVincite + 1];
        for (int j = 0; j <= k_; ++j)
            T[j] = T_[d][j];
        for (int m = 0; m < fino; ++m) {
            const int s = std::popcount(static_cast<unsigned>(m)) + 1;
            T[s] += ix_.Conta(s, rango_[m] + ix_.Binomio(e, s));
        }
        int64_t W[MassimoVincite + 1];
        DaSommeAVincite(T, k_, W);
        profilo_.Esito(W);
        ++esaminati_;
    }

    // Chooses depth d and the rest from position `da` on.
    void Scendi(int d, int da) {
        // Reached at once when the block's two free elements already complete the outcome.
        if (d == k_) {
            Completo();
            return;
        }
        if (d == k_ - 1) {
            for (int e = da; e < n_; ++e)
                Ultimo(e);
            return;
        }
        // The bound leaves room for the elements still to come: with 10 positions, k = 4 and d =
        // 1, e stops at 7, followed by 8 and 9.
        for (int e = da; e <= n_ - (k_ - d); ++e) {
            Aggiungi(d, e);
            Scendi(d + 1, e + 1);
        }
    }

    int64_t Esaminati() const { return esaminati_; }

private:
    const IndiceVincite& ix_;
    int k_;
    int n_;
    ProfiloVincite& profilo_;
    uint32_t rango_[64] = {};
    int64_t T_[MassimoVincite + 1][MassimoVincite + 1] = {};
    int64_t esaminati_ = 0;
};

} // namespace

EsitoConteggio ContaVincite(const IndiceVincite& ix, int k, int r, ProfiloVincite& profilo,
                            const ControlloLavoro* controllo,
                            const std::function<void(double)>& avanzamento, int thread) {
    EsitoConteggio esito;
    const int n = ix.Numeri();
    // Arguments out of range give an empty result and leave the profile as it was. The required
    // numbers can be no more than those the index placed first.
    if (k < 1 || k > ix.TMassimo() || r < 0 || r > k || r > ix.Primi() || n < k) return esito;
    const int q = k - r;
    const int64_t totali = EsitiPrevisti(n, k, r);

    // The blocks: the first two free elements of an outcome (the first one, or the prefix
    // alone, when fewer are free).
    struct Blocco {
        int a = -1, b = -1;
        int64_t esiti = 1;
    };
    std::vector<Blocco> blocchi;
    if (q == 0) {
        blocchi.push_back({});
    } else if (q == 1) {
        for (int a = r; a < n; ++a)
            blocchi.push_back({a, -1, 1});
    } else {
        // With n = 6, k = 3 and none required, the block 0, 1 stands for C(4, 1) = 4 outcomes, and
        // all blocks together for 20 = C(6, 3).
        for (int a = r; a <= n - q; ++a)
            for (int b = a + 1; b <= n - q + 1; ++b)
                blocchi.push_back({a, b, Binomiale(n - 1 - b, q - 2)});
    }

    const int T = std::min<int>(Lavoratori(thread, totali, EsitiDaDividere),
                                static_cast<int>(blocchi.size()));
    std::atomic<size_t> prossimo{0};
    std::atomic<int64_t> fatti{0};
    std::atomic<bool> fermato{false};
    std::vector<std::unique_ptr<ProfiloVincite>> profili;
    // Each worker writes to its own profile and reports its count once at the end, so the walk
    // itself takes no lock.
    std::vector<int64_t> esaminati(static_cast<size_t>(T), 0);
    for (int w = 0; w < T; ++w)
        profili.push_back(profilo.Vuoto());

    auto lavora = [&](int w) {
        Cammino c(ix, k, *profili[static_cast<size_t>(w)]);
        c.Prefisso(r);
        for (;;) {
            // A stop is looked for between blocks, so a block once begun is always counted whole.
            if (controllo && controllo->Fermato()) {
                fermato = true;
                break;
            }
            const size_t i = prossimo.fetch_add(1);
            if (i >= blocchi.size()) break;
            const Blocco& b = blocchi[i];
            if (b.a < 0) {
                c.Completo();
            } else if (b.b < 0) {
                c.Ultimo(b.a);
            } else {
                // Depths r and r + 1 are rebuilt for each block, so nothing depends on which block
                // this worker did before.
                c.Aggiungi(r, b.a);
                c.Aggiungi(r + 1, b.b);
                c.Scendi(r + 2, b.b + 1);
            }
            const int64_t ora = fatti.fetch_add(b.esiti) + b.esiti;
            // Called from the worker threads, possibly several at once, so the callback must cope
            // with that and with fractions arriving out of order.
            if (avanzamento && totali > 0) avanzamento(static_cast<double>(ora) / totali);
        }
        esaminati[static_cast<size_t>(w)] = c.Esaminati();
    };
    if (T <= 1) {
        lavora(0);
    } else {
        std::vector<std::thread> lavoratori;
        for (int w = 0; w < T; ++w)
            lavoratori.emplace_back(lavora, w);
        for (auto& l : lavoratori)
            l.join();
    }
    // Also done after a stop, so that the profile and the number of outcomes examined describe the
    // same set.
    for (size_t w = 0; w < profili.size(); ++w) {
        profilo.Unisci(*profili[w]);
        esito.esaminati += esaminati[w];
    }
    esito.fermato = fermato.load();
    return esito;
}

} // namespace numelio
