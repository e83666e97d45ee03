/*
 * Looks for blocks of k points that together hold each asked pair of points, by annealing. Threads
 * run separate attempts, each from its own seed, until one reaches cost 0 or the time is up; a
 * request that names a start seed runs that one attempt alone. Within an attempt a move is carried
 * out first, the cost is read from running counters, and the move is taken back when refused.
 * After the start, blocks change only through Sposta, which keeps the pair counts, the uncovered
 * list, the rows per point and the bounds in step.
 */
#include "RicercaCopertura.h"

#include "common/Casuale.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace numelio::tavole {

namespace {

using Orologio = std::chrono::steady_clock;

// One annealing run over local points 0..n-1.
class Ricottura {
public:
    Ricottura(const RichiestaCopertura& r, uint64_t seme)
        : req_(r), n_(static_cast<int>(r.punti.size())), k_(r.k), b_(r.blocchi),
          fissi_(static_cast<int>(r.fissati.size())), caso_(static_cast<int64_t>(seme)) {
        locale_.assign(100, -1);
        for (int i = 0; i < n_; ++i)
            locale_[r.punti[i]] = i;
        m_ = r.ciclo > 0 ? r.ciclo : 1;
        orbite_ = r.ciclo > 0 ? r.orbite : 0;
        // Blocks lie in three runs: pinned, then orbits of `m_` blocks each, then free ones. With
        // 2 pinned blocks and 3 orbits of length 5 the free ones start at 17. Without a cycle `m_`
        // is 1, so the divisions by it still work.
        primoLibero_ = fissi_ + orbite_ * m_;
        // Entry t is the rotation by t steps: points below cicli x m turn within their group of m,
        // the others stay. With m = 5, point 8 after 3 steps becomes 5 + (3 + 3) % 5 = 6.
        potenza_.assign(m_, std::vector<int>(n_));
        for (int t = 0; t < m_; ++t)
            for (int p = 0; p < n_; ++p)
                potenza_[t][p] =
                    (r.ciclo > 0 && p < r.cicli * m_) ? (p / m_) * m_ + (p % m_ + t) % m_ : p;
        minimo_ = r.minimo;
        massimo_ = r.massimo;
    }

    // Returns false, with `uscita` untouched, when it is told to stop, runs out of time or goes
    // too long without a new best; it returns true only at cost 0.
    bool Esegui(const std::atomic<bool>& basta, Orologio::time_point scadenza,
                std::vector<Blocco>& uscita) {
        Inizia();
        double t = 0.6;
        long long passi = 0, ultimoMiglioramento = 0;
        long long migliore = Costo();
        const long long pazienza = req_.pazienza > 0 ? req_.pazienza : 400000LL + 2000LL * b_;
        while (true) {
            const long long c = Costo();
            if (c == 0) break;
            if ((++passi & 4095) == 0) {
                if (basta.load(std::memory_order_relaxed) || Orologio::now() > scadenza)
                    return false;
                t *= 0.995;
                if (t < 0.05) t = 0.35;
            }
            if (c < migliore) {
                migliore = c;
                ultimoMiglioramento = passi;
            } else if (passi - ultimoMiglioramento > pazienza) {
                return false; // stuck: the caller restarts from scratch
            }
            int blocco, slot, nuovo;
            int blocco2 = -1, slot2 = 0, nuovo2 = 0;
            if (req_.scambi && caso_.Reale() < 0.7) {
                if (!ScegliScambio(blocco, slot, nuovo, blocco2, slot2, nuovo2)) continue;
            } else if (!ScegliMossa(blocco, slot, nuovo)) {
                continue;
            }
            // The move is made before it is weighed. Undoing it goes through the same functions in
            // reverse order; blocks and counts come back, but the order within `occ_` and
            // `scoperteLista_` can differ, and later draws depend on that order.
            const int vecchio = punti_[blocco][slot];
            SpostaOrbita(blocco, slot, nuovo);
            if (blocco2 >= 0) Sposta(blocco2, slot2, nuovo2);
            const long long d = Costo() - c;
            if (d <= 0 || caso_.Reale() < std::exp(-static_cast<double>(d) / t)) continue;
            if (blocco2 >= 0) Sposta(blocco2, slot2, nuovo); // a swap gave it `nuovo`
            SpostaOrbita(blocco, slot, vecchio);
        }
        uscita.clear();
        for (int i = 0; i < b_; ++i) {
            Blocco bl;
            // A pinned block is given back as the request had it, because `punti_` leaves out its
            // points that are not searched.
            if (i < fissi_)
                bl = req_.fissati[i];
            else
                for (int p : punti_[i])
                    bl.push_back(req_.punti[p]);
            std::sort(bl.begin(), bl.end());
            uscita.push_back(bl);
        }
        return true;
    }

private:
    // Both orders of a pair share one cell, with the smaller point as the quotient: on 13 points,
    // 5 and 2 give 2 x 13 + 5 = 31, read back as 31 / 13 = 2 and 31 % 13 = 5.
    int Coppia(int a, int b) const { return a < b ? a * n_ + b : b * n_ + a; }

    // No term can go below 0, so the sum is 0 only when each of them is. A block out of bounds
    // weighs 3, the other terms 1 a unit.
    long long Costo() const {
        return scoperte_ + (req_.irridondante ? righeVuote_ : 0) + 3LL * fuoriLimiti_ +
               vietateTenute_ + scartoGradi_;
    }

    void Inizia() {
        conta_.assign(n_ * n_, 0);
        somma_.assign(n_ * n_, 0);
        proprie_.assign(b_, 0);
        fuori_.assign(b_, 0);
        occ_.assign(n_, {});
        punti_.assign(b_, std::vector<int>(k_));
        posScoperta_.assign(n_ * n_, -1);
        scoperteLista_.clear();
        chiesta_.assign(n_ * n_, 1);
        for (const auto& [a, b] : req_.libere)
            if (locale_[a] >= 0 && locale_[b] >= 0) chiesta_[Coppia(locale_[a], locale_[b])] = 0;
        vietata_.assign(n_ * n_, 0);
        for (const auto& [a, b] : req_.vietate)
            if (locale_[a] >= 0 && locale_[b] >= 0) {
                chiesta_[Coppia(locale_[a], locale_[b])] = 0;
                vietata_[Coppia(locale_[a], locale_[b])] = 1;
            }
        vietateTenute_ = 0;
        voluto_.assign(n_, -1);
        for (int i = 0; i < n_; ++i)
            if (req_.punti[i] < static_cast<int>(req_.gradi.size()) && req_.gradi[req_.punti[i]] > 0)
                voluto_[i] = req_.gradi[req_.punti[i]];
        scartoGradi_ = 0;
        for (int i = 0; i < n_; ++i)
            if (voluto_[i] >= 0) scartoGradi_ += voluto_[i];
        for (int a = 0; a < n_; ++a)
            for (int b = a + 1; b < n_; ++b)
                if (chiesta_[Coppia(a, b)]) AggiungiScoperta(Coppia(a, b));
        scoperte_ = static_cast<long long>(scoperteLista_.size());
        righeVuote_ = b_;
        fuoriLimiti_ = 0;
        for (int i = 0; i < b_; ++i) {
            std::vector<int> scelti;
            if (i < fissi_) {
                // a pinned block may reach outside the points searched: only its pairs
                // among them count
                for (int p : req_.fissati[i])
                    if (locale_[p] >= 0) scelti.push_back(locale_[p]);
            } else if (i < primoLibero_ && (i - fissi_) % m_ != 0) {
                // Copy t of an orbit is the image of its first block, slot by slot: with 2 pinned
                // blocks and m = 5, block 9 is block 7 turned by 2. SpostaOrbita relies on the
                // slots matching.
                const int base = i - (i - fissi_) % m_;
                for (int p : punti_[base])
                    scelti.push_back(potenza_[(i - fissi_) % m_][p]);
            } else if (i >= primoLibero_ &&
                       i - primoLibero_ < static_cast<int>(req_.iniziali.size())) {
                for (int p : req_.iniziali[i - primoLibero_])
                    scelti.push_back(locale_[p]);
            } else {
                if (req_.scambi && !sacco_) RiempiSacco(i);
                while (static_cast<int>(scelti.size()) < k_) {
                    const int p = Estrai(scelti);
                    if (std::find(scelti.begin(), scelti.end(), p) == scelti.end())
                        scelti.push_back(p);
                }
            }
            punti_[i] = scelti;
            for (int s = 0; s < static_cast<int>(scelti.size()); ++s) {
                // Grado reads the length of `occ_` as the count before the change, so it comes
                // before the push.
                Grado(scelti[s], +1);
                occ_[scelti[s]].push_back(i);
                for (int u = 0; u < s; ++u)
                    Aggiungi(Coppia(scelti[s], scelti[u]), i);
            }
            AggiornaLimiti(i);
        }
    }

    // The points the random free blocks from `primo` on start with: each point as many times
    // as it falls short of the count a covering needs, then at random.
    void RiempiSacco(int primo) {
        sacco_ = true;
        // A point has n - 1 others to meet and meets k - 1 in a block, so it needs the quotient
        // rounded up: 14 points in blocks of 5 give (13 + 3) / 4 = 4 blocks.
        const int serve = (n_ - 1 + k_ - 2) / (k_ - 1);
        std::vector<int> grado(n_, 0);
        for (int i = 0; i < primo; ++i)
            for (int p : punti_[i])
                ++grado[p];
        grado_.clear();
        for (int p = 0; p < n_; ++p)
            for (int g = grado[p]; g < (voluto_[p] >= 0 ? voluto_[p] : serve); ++g)
                grado_.push_back(p);
        for (size_t i = grado_.size(); i > 1; --i)
            std::swap(grado_[i - 1], grado_[caso_.Intero(i)]);
    }

    // The next start point not yet in the block: from the bag while it lasts.
    int Estrai(const std::vector<int>& scelti) {
        // Points the block already holds stay in the bag for later blocks. With nothing usable
        // left the draw is free and may repeat a held point, which the loop in Inizia checks for.
        for (size_t i = 0; i < grado_.size(); ++i)
            if (std::find(scelti.begin(), scelti.end(), grado_[i]) == scelti.end()) {
                const int p = grado_[i];
                grado_.erase(grado_.begin() + static_cast<long>(i));
                return p;
            }
        return static_cast<int>(caso_.Intero(n_));
    }

    // A swap between two free blocks aimed at an uncovered pair {a, c}: a block with a takes c
    // in place of one of its points x, and a block with c takes x in its place.
    bool ScegliScambio(int& blocco, int& slot, int& nuovo, int& blocco2, int& slot2, int& nuovo2) {
        if (scoperte_ == 0 || b_ - primoLibero_ < 2) return false;
        const int c = scoperteLista_[caso_.Intero(scoperteLista_.size())];
        int a = c / n_, porta = c % n_;
        if (caso_.Intero(2)) std::swap(a, porta);
        const auto& conA = occ_[a];
        const auto& conP = occ_[porta];
        if (conA.empty() || conP.empty()) return false;
        blocco = conA[caso_.Intero(conA.size())];
        blocco2 = conP[caso_.Intero(conP.size())];
        // Orbit blocks are left out as well as pinned ones, since a change in one would have to
        // move its whole orbit.
        if (blocco < primoLibero_ || blocco2 < primoLibero_ || blocco == blocco2) return false;
        if (Contiene(blocco, porta)) return false;
        do
            slot = static_cast<int>(caso_.Intero(k_));
        while (punti_[blocco][slot] == a);
        const int x = punti_[blocco][slot];
        if (Contiene(blocco2, x)) return false;
        slot2 = static_cast<int>(std::find(punti_[blocco2].begin(), punti_[blocco2].end(), porta) -
                                 punti_[blocco2].begin());
        // Each point leaves one block and enters another, so the rows per point stay the same:
        // with 1 4 uncovered, the blocks 1 2 3 and 4 5 6 can become 1 2 4 and 3 5 6.
        nuovo = porta;
        nuovo2 = x;
        return true;
    }

    void AggiungiScoperta(int c) {
        posScoperta_[c] = static_cast<int>(scoperteLista_.size());
        scoperteLista_.push_back(c);
    }
    void TogliScoperta(int c) {
        const int pos = posScoperta_[c];
        const int ultima = scoperteLista_.back();
        scoperteLista_[pos] = ultima;
        posScoperta_[ultima] = pos;
        scoperteLista_.pop_back();
        posScoperta_[c] = -1;
    }

    // `proprie_` counts the pairs that a row alone covers and `righeVuote_` the rows where that is
    // 0: the row is taken out of the total before the change and put back if it stands at 0 after
    // it.
    void Propria(int riga, int delta) {
        if (proprie_[riga] == 0) --righeVuote_;
        proprie_[riga] += delta;
        if (proprie_[riga] == 0) ++righeVuote_;
    }

    // A point's count of rows against the count asked of it.
    void Grado(int p, int delta) {
        if (voluto_[p] < 0) return;
        const int prima = static_cast<int>(occ_[p].size());
        scartoGradi_ += std::abs(prima + delta - voluto_[p]) - std::abs(prima - voluto_[p]);
    }

    // A pair that needs no covering counts for nothing, not even as a row's own pair.
    void Aggiungi(int c, int riga) {
        if (vietata_[c] && riga >= fissi_) ++vietateTenute_;
        if (!chiesta_[c]) return;
        const int prima = conta_[c]++;
        // `somma_` adds up the numbers of the rows holding the pair, so when one row holds it the
        // sum is that row. Row 4 alone gives 4; row 9 joins and makes 13, and 13 - 9 finds row 4,
        // whose pair is no longer its own.
        somma_[c] += riga;
        if (prima == 0) {
            --scoperte_;
            TogliScoperta(c);
            Propria(riga, +1);
        } else if (prima == 1) {
            Propria(somma_[c] - riga, -1);
        }
    }
    void Togli(int c, int riga) {
        if (vietata_[c] && riga >= fissi_) --vietateTenute_;
        if (!chiesta_[c]) return;
        const int dopo = --conta_[c];
        somma_[c] -= riga;
        if (dopo == 0) {
            ++scoperte_;
            AggiungiScoperta(c);
            Propria(riga, -1);
        } else if (dopo == 1) {
            // The reverse case: when row 4 leaves a pair held by 4 and 9, the sum falls from 13 to
            // 9, and row 9 now has the pair to itself.
            Propria(somma_[c], +1);
        }
    }

    void AggiornaLimiti(int i) {
        if (i < fissi_ || (minimo_.empty() && massimo_.empty())) return;
        Blocco bl;
        for (int p : punti_[i])
            bl.push_back(req_.punti[p]);
        std::sort(bl.begin(), bl.end());
        // The bounds are exclusive: a block equal to one of them is out. The total takes only the
        // change against the stored flag.
        const int f =
            ((!minimo_.empty() && bl <= minimo_) || (!massimo_.empty() && bl >= massimo_)) ? 1 : 0;
        fuoriLimiti_ += f - fuori_[i];
        fuori_[i] = f;
    }

    // `nuovo` must not be in the block already, which the functions that choose a move check; a
    // repeated point would list the block twice in `occ_`. The old point's pairs go before the
    // slot is written, the new one's are added after.
    void Sposta(int blocco, int slot, int nuovo) {
        auto& bl = punti_[blocco];
        const int vecchio = bl[slot];
        for (int s = 0; s < k_; ++s)
            if (s != slot) Togli(Coppia(vecchio, bl[s]), blocco);
        auto& ov = occ_[vecchio];
        Grado(vecchio, -1);
        ov.erase(std::find(ov.begin(), ov.end(), blocco));
        bl[slot] = nuovo;
        Grado(nuovo, +1);
        occ_[nuovo].push_back(blocco);
        for (int s = 0; s < k_; ++s)
            if (s != slot) Aggiungi(Coppia(nuovo, bl[s]), blocco);
        AggiornaLimiti(blocco);
    }

    // A block of an orbit moves with its whole orbit: the copy t steps on takes the image of the
    // new point under the t-th power of the permutation, in the same slot.
    void SpostaOrbita(int blocco, int slot, int nuovo) {
        if (blocco < fissi_ || blocco >= primoLibero_) {
            Sposta(blocco, slot, nuovo);
            return;
        }
        const int dentro = (blocco - fissi_) % m_;
        const int base = blocco - dentro;
        for (int t = 0; t < m_; ++t) {
            // The steps from the moved copy to copy t, wrapped round: with m = 5, moved copy 3 and
            // t = 1 this is 3, since three steps on from 3 is 1.
            const int passo = (t - dentro + m_) % m_;
            Sposta(base + t, slot, potenza_[passo][nuovo]);
        }
    }

    bool Contiene(int blocco, int p) const {
        const auto& bl = punti_[blocco];
        return std::find(bl.begin(), bl.end(), p) != bl.end();
    }

    // A move replaces the point in one slot of one free block by a point it does not hold.
    bool ScegliMossa(int& blocco, int& slot, int& nuovo) {
        if (b_ == fissi_) return false;
        // One draw picks the kind of move. With `irridondante` set, and uncovered pairs, rows
        // without a pair of their own and blocks out of bounds all present, the shares are 85, 10
        // and 2 percent, and the last 3 go to a block at random.
        const double r = caso_.Reale();
        if (scoperte_ > 0 && r < 0.85) {
            const int c = scoperteLista_[caso_.Intero(scoperteLista_.size())];
            int tieni = c / n_, porta = c % n_;
            if (caso_.Intero(2)) std::swap(tieni, porta);
            const auto& lista = occ_[tieni];
            if (lista.empty()) return false;
            blocco = lista[caso_.Intero(lista.size())];
            if (blocco < fissi_) return false;
            do
                slot = static_cast<int>(caso_.Intero(k_));
            while (punti_[blocco][slot] == tieni);
            nuovo = porta;
            return !Contiene(blocco, nuovo);
        }
        if (req_.irridondante && righeVuote_ > 0 && r < 0.95) {
            // a block without a pair of its own: move one of its points
            for (int tent = 0; tent < 8; ++tent) {
                blocco = fissi_ + static_cast<int>(caso_.Intero(b_ - fissi_));
                if (proprie_[blocco] == 0) break;
            }
        } else if (fuoriLimiti_ > 0 && r < 0.97) {
            for (int tent = 0; tent < 16; ++tent) {
                blocco = fissi_ + static_cast<int>(caso_.Intero(b_ - fissi_));
                if (fuori_[blocco]) break;
            }
        } else {
            blocco = fissi_ + static_cast<int>(caso_.Intero(b_ - fissi_));
        }
        slot = static_cast<int>(caso_.Intero(k_));
        nuovo = static_cast<int>(caso_.Intero(n_));
        return !Contiene(blocco, nuovo);
    }

    const RichiestaCopertura& req_;
    int n_, k_, b_, fissi_;
    int m_ = 1, orbite_ = 0, primoLibero_ = 0;
    std::vector<std::vector<int>> potenza_;
    Casuale caso_;
    std::vector<int> locale_;
    Blocco minimo_, massimo_;
    std::vector<int> conta_, somma_, proprie_, fuori_, posScoperta_, scoperteLista_;
    std::vector<std::vector<int>> occ_, punti_;
    long long scoperte_ = 0, righeVuote_ = 0, fuoriLimiti_ = 0, vietateTenute_ = 0,
              scartoGradi_ = 0;
    std::vector<char> vietata_;
    std::vector<int> voluto_; // rows asked of each local point, -1 for any
    bool sacco_ = false;
    // The bag of points for the random start blocks, a point once for each row it still lacks; it
    // does not hold the rows per point.
    std::vector<int> grado_;
    std::vector<char> chiesta_;
};

} // namespace

EsitoCopertura CercaCopertura(const RichiestaCopertura& richiesta) {
    EsitoCopertura esito;
    const auto inizio = Orologio::now();
    // A replay has no deadline and a stop flag that is never set, so its outcome hangs on the
    // request and the seed alone. The `avvio` of a found result is such a seed.
    if (richiesta.avvio) {
        std::atomic<bool> mai{false};
        Ricottura r(richiesta, richiesta.avvio);
        esito.trovato = r.Esegui(mai, Orologio::time_point::max(), esito.blocchi);
        esito.avvio = richiesta.avvio;
        esito.tentativi = 1;
        esito.secondi = std::chrono::duration<double>(Orologio::now() - inizio).count();
        return esito;
    }
    const auto scadenza =
        inizio + std::chrono::milliseconds(static_cast<long long>(richiesta.secondi * 1000));
    std::atomic<bool> basta{false};
    std::atomic<long long> tentativi{0};
    std::mutex guardia;
    auto lavoro = [&](int quale) {
        for (uint64_t giro = 0; !basta.load(); ++giro) {
            if (Orologio::now() > scadenza) return;
            // The seed comes from the request, the thread's number and the round, so the draws of
            // an attempt don't hang on timing; which attempt finishes first does.
            const uint64_t seme = richiesta.seme * 1000003ULL + quale * 7919ULL + giro * 104729ULL;
            Ricottura r(richiesta, seme);
            std::vector<Blocco> trovati;
            ++tentativi;
            if (r.Esegui(basta, scadenza, trovati)) {
                std::lock_guard<std::mutex> l(guardia);
                // Two attempts may both succeed before the flag is seen; under the lock, the first
                // one's blocks and seed stand.
                if (!esito.trovato) {
                    esito.trovato = true;
                    esito.blocchi = std::move(trovati);
                    esito.avvio = seme;
                }
                basta = true;
            }
        }
    };
    std::vector<std::thread> fili;
    for (int i = 0; i < std::max(1, richiesta.thread); ++i)
        fili.emplace_back(lavoro, i);
    for (auto& f : fili)
        f.join();
    esito.secondi = std::chrono::duration<double>(Orologio::now() - inizio).count();
    esito.tentativi = tentativi.load();
    return esito;
}

} // namespace numelio::tavole
