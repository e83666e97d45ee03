/*
 * Turns columns and draws into 64-bit masks, so that the bits two masks share are the points.
 * Worker threads count the points of the draws in chunks, in whatever order they finish, while the
 * calling thread takes the draws strictly one after the other, because delays, silent runs and
 * yearly totals build on the draws before. Each finished row goes into the result and, if the
 * caller passed a progress object, is copied there under its lock. The statistics are derived from
 * the running counters after the last draw.
 */
#include "analysis/ConfrontoArchivio.h"

#include "forecast/StatistichePronostico.h"

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <memory>
#include <thread>

namespace numelio {

namespace {

// Filled with blanks to `larghezza`; a longer text keeps all its characters.
std::string Largo(std::string testo, size_t larghezza) {
    if (testo.size() < larghezza) testo.append(larghezza - testo.size(), ' ');
    return testo;
}

// Number n sets bit n, so 1, 2 and 3 give 2 + 4 + 8 = 14. A number above 63 sets no bit, since a
// shift by 64 or more is undefined.
uint64_t Maschera(const uint8_t* sei) {
    uint64_t m = 0;
    for (int q = 0; q < 6; ++q)
        if (sei[q] <= 63) m |= uint64_t{1} << sei[q];
    return m;
}

using Punti = std::array<int64_t, 7>;

// The points of every column against the draws da..a - 1, eight draws per pass over the
// columns so that each column is read once for all of them. A column of p points adds 1 to the
// p-th field of nine bits of a draw's counter, which keeps the counting in registers; the
// fields are emptied into the counts every 511 columns, before any can overflow.
// Built a second time for processors with a popcount instruction.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("popcnt", "default")))
#endif
void ContaPunti(const std::vector<uint64_t>& colonne, const std::vector<uint64_t>& estratte,
                size_t da, size_t a, std::vector<Punti>& punti) {
    constexpr size_t Gruppo = 8;
    // Nine bits hold at most 511, so even 511 columns of the same class fit their field exactly;
    // one more would carry into the next class. Seven such fields take 63 of the 64 bits.
    constexpr size_t Passo = 511;
    for (size_t g = da; g < a; g += Gruppo) {
        const size_t n = std::min(Gruppo, a - g);
        uint64_t d[Gruppo] = {};
        for (size_t j = 0; j < n; ++j)
            d[j] = estratte[g + j];
        Punti h[Gruppo] = {};
        for (size_t inizio = 0; inizio < colonne.size(); inizio += Passo) {
            const size_t fine = std::min(colonne.size(), inizio + Passo);
            uint64_t campi[Gruppo] = {};
            for (size_t i = inizio; i < fine; ++i) {
                const uint64_t c = colonne[i];
                // Three common numbers add 1 at bit 27; six, the most a column can have, at bit
                // 54. The loop runs over all eight slots even in a short last group, whose spare
                // masks are 0 and whose counters are not copied out.
                for (size_t j = 0; j < Gruppo; ++j)
                    campi[j] += uint64_t{1} << (9 * std::popcount(c & d[j]));
            }
            for (size_t j = 0; j < n; ++j)
                for (size_t k = 0; k <= 6; ++k)
                    h[j][k] += static_cast<int64_t>((campi[j] >> (9 * k)) & 511);
        }
        for (size_t j = 0; j < n; ++j)
            punti[g + j] = h[j];
    }
}

// The points of the draws, chunk by chunk on every core, handed over in order.
class Conteggio {
public:
    Conteggio(const std::vector<uint64_t>& colonne, const std::vector<uint64_t>& estratte)
        : colonne_(colonne), estratte_(estratte), punti_(estratte.size()) {
        const size_t n = estratte.size();
        // Some millions of comparisons a chunk: a stop waits for one chunk at most.
        const size_t perColonne = 4'000'000 / std::max<size_t>(colonne.size(), 1);
        // With 100,000 columns a chunk is 40 draws; with 10,000 the quotient of 400 is cut to 64;
        // above 4,000,000 it is 0 and is raised to 1.
        blocco_ = std::clamp<size_t>(perColonne, 1, 64);
        blocchi_ = (n + blocco_ - 1) / blocco_;
        pronti_ = std::make_unique<std::atomic<bool>[]>(std::max<size_t>(blocchi_, 1));
        const unsigned hw = std::thread::hardware_concurrency();
        const size_t fili = std::clamp<size_t>(hw == 0 ? 1 : hw, 1, std::max<size_t>(blocchi_, 1));
        // The threads start last, when the flags and the chunk counts they read are already in
        // place.
        for (size_t f = 0; f < fili; ++f)
            lavoratori_.emplace_back([this] { Lavora(); });
    }
    ~Conteggio() {
        // An early return of the caller ends up here: each worker completes the chunk it holds,
        // takes no other and is joined before the vectors it uses go away.
        basta_.store(true);
        for (std::thread& t : lavoratori_)
            t.join();
    }
    Conteggio(const Conteggio&) = delete;
    Conteggio& operator=(const Conteggio&) = delete;

    // The points of draw i (from 0), once its chunk is done.
    const Punti& Di(size_t i) {
        const size_t b = i / blocco_;
        // The acquire load pairs with the release store in Lavora, so a flag seen as true also
        // makes the chunk's counts visible, without taking the mutex.
        if (!pronti_[b].load(std::memory_order_acquire)) {
            std::unique_lock blocco(m_);
            cv_.wait(blocco, [&] { return pronti_[b].load(std::memory_order_acquire); });
        }
        return punti_[i];
    }

private:
    void Lavora() {
        while (!basta_.load(std::memory_order_relaxed)) {
            // The counter gives each chunk to one worker only, so the writes into punti_ never
            // overlap and need no lock.
            const size_t b = prossimo_.fetch_add(1);
            if (b >= blocchi_) return;
            const size_t da = b * blocco_, a = std::min(estratte_.size(), da + blocco_);
            ContaPunti(colonne_, estratte_, da, a, punti_);
            {
                // The flag is atomic, yet it is set under the mutex: otherwise it could change
                // between the waiter's test and its going to sleep, and the notification would be
                // lost.
                std::lock_guard blocco(m_);
                pronti_[b].store(true, std::memory_order_release);
            }
            cv_.notify_all();
        }
    }

    // Only references are kept, so both lists must outlive this object and stay unchanged while
    // the workers run.
    const std::vector<uint64_t>& colonne_;
    const std::vector<uint64_t>& estratte_;
    std::vector<Punti> punti_;
    size_t blocco_ = 1, blocchi_ = 0;
    std::unique_ptr<std::atomic<bool>[]> pronti_;
    std::atomic<size_t> prossimo_{0};
    std::atomic<bool> basta_{false};
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::thread> lavoratori_;
};

StatisticheConfronto Statistiche(int64_t N, const Punti& usciti, const Punti& ritardo,
                                 const Punti& ritardoMassimo) {
    StatisticheConfronto s;
    for (size_t k = 0; k <= 6; ++k) {
        StatisticaClasse& c = s[k];
        c.usciti = usciti[k];
        c.ritardo = ritardo[k];
        c.ritardoMassimo = ritardoMassimo[k];
        // A class that never came out keeps frequency and cycle at their defaults, which also
        // avoids a division by zero.
        if (c.usciti == 0) continue;
        c.frequenza = Currency::DaDouble(static_cast<double>(N) / static_cast<double>(c.usciti))
                          .value_or(Currency{});
        // With N = 1000, 40 pairs and a delay of 10, the frequency is 25 and the cycle 10 / 25 =
        // 0.4. The fallback to 1 keeps the divisor from being 0 when there are far more pairs than
        // draws.
        const double W = c.frequenza == Currency{} ? 1.0 : c.frequenza.ComeDouble();
        const float ciclo = static_cast<float>(c.ritardo) / static_cast<float>(W);
        c.ciclo = Currency::DaDouble(static_cast<double>(ciclo)).value_or(Currency{});
    }
    return s;
}

} // namespace

std::string RigaEstrazioneConfronto(int64_t silenti, const std::array<int64_t, 7>& p,
                                    const Estrazione& e) {
    constexpr size_t larghezze[7] = {0, 8, 8, 7, 6, 4, 2};
    // The fields take 5 + 35 characters as long as no number outgrows its own, so the draw's
    // numbers then start after 41 characters, the extra blank included.
    std::string r = Largo(std::to_string(silenti), 5);
    for (size_t k = 1; k <= 6; ++k)
        r += Largo(std::to_string(p[k]), larghezze[k]);
    r += " ";
    r += e.Numeri();
    r += " [";
    r += e.Data();
    r += "]";
    return r;
}

std::string RigaAnnoConfronto(const std::string& anno, const std::array<int64_t, 7>& y) {
    constexpr size_t larghezze[7] = {0, 7, 7, 7, 6, 5, 2};
    std::string r = anno + " ";
    for (size_t k = 1; k <= 6; ++k)
        r += Largo(" " + std::to_string(y[k]), larghezze[k]);
    return r;
}

std::array<std::array<std::string, 5>, 7> TestiStatistiche(const StatisticheConfronto& s) {
    std::array<std::array<std::string, 5>, 7> t;
    for (size_t k = 0; k <= 6; ++k)
        t[k] = {" " + std::to_string(s[k].usciti), TestoFrequenza(s[k].frequenza),
                " " + std::to_string(s[k].ritardo), " " + std::to_string(s[k].ritardoMassimo),
                TestoCiclo(s[k].ciclo)};
    return t;
}

EsitoConfrontoArchivio ConfrontaSistemaArchivio(const ColonneSistema& sistema,
                                        const std::vector<Estrazione>& estrazioni,
                                        ControlloLavoro& lavoro, ConfrontoInCorso* inCorso) {
    EsitoConfrontoArchivio e;
    e.N = static_cast<int64_t>(estrazioni.size());

    std::vector<uint64_t> colonne;
    colonne.reserve(static_cast<size_t>(std::max<int64_t>(sistema.totali, 0)));
    LettoreColonneSistema lettore(sistema);
    for (int64_t i = 0; i < sistema.totali; ++i) {
        const uint8_t* sei = lettore.Prossima();
        // The loop asks for no more than the declared total, so null here means a failure and not
        // the end of the columns.
        if (!sei) {
            e.errore = lettore.Errore();
            return e;
        }
        colonne.push_back(Maschera(sei));
        // A stop seen while the columns are still being read returns with no draw scored.
        if (i > 0 && i % 65536 == 0 && lavoro.Fermato()) {
            e.fermato = true;
            return e;
        }
    }
    std::vector<uint64_t> estratte;
    estratte.reserve(estrazioni.size());
    for (const Estrazione& x : estrazioni) {
        // Bit 0 is never set in a draw's mask, so a 0 in a column could not score.
        uint64_t m = 0;
        for (int32_t n : x.numeri)
            if (n >= 1 && n <= 63) m |= uint64_t{1} << n;
        estratte.push_back(m);
    }

    const int64_t N = e.N;
    Punti U{}, R{}, L{}, M{}, Y{};
    // A class that never appears keeps this starting value as its delay.
    R.fill(N);
    int64_t C = 0;
    std::string anno;
    // Copies the last row of each list, so it must be called after the row has been added to the
    // result. The totals are atomics and are stored without the lock, which guards the two lists
    // alone.
    auto pubblica = [&](bool riga, bool rigaAnno) {
        if (!inCorso) return;
        for (size_t k = 0; k <= 6; ++k)
            inCorso->vincite[k].store(U[k], std::memory_order_relaxed);
        if (!riga && !rigaAnno) return;
        std::lock_guard blocco(inCorso->m);
        if (riga) inCorso->estrazioni.push_back(e.estrazioni.back());
        if (rigaAnno) inCorso->anni.push_back(e.anni.back());
    };

    Conteggio conteggio(colonne, estratte);
    for (int64_t i = 1; i <= N; ++i) {
        const Estrazione& x = estrazioni[static_cast<size_t>(i - 1)];
        const Punti& P = conteggio.Di(static_cast<size_t>(i - 1));
        // For a class missing in draws 1 and 2, present in 3 and missing in 4 of 4, L runs 1, 2,
        // 0, 1; M ends at 2 and R at 4 - 3 = 1.
        for (size_t k = 0; k <= 6; ++k) {
            U[k] += P[k];
            if (P[k] > 0) R[k] = N - i;
            if (P[k] == 0) ++L[k];
            M[k] = std::max(M[k], L[k]);
            if (P[k] > 0) L[k] = 0;
        }
        bool listata = false, nuovoAnno = false;
        // Class 0 is left out of the sum: a draw in which all columns score 0 is a silent one.
        if (P[1] + P[2] + P[3] + P[4] + P[5] + P[6] == 0) {
            ++C;
        } else {
            e.estrazioni.push_back(RigaEstrazioneConfronto(C, P, x));
            listata = true;
            C = 0;
            const std::string a = x.riga.substr(25, 4);
            if (a != anno) {
                // A year's row is written when the first listed draw of another year arrives, and
                // the totals are cleared before that draw's points are added. A year without
                // listed draws therefore gets no row.
                if (!anno.empty()) {
                    e.anni.push_back(RigaAnnoConfronto(anno, Y));
                    nuovoAnno = true;
                    Y.fill(0);
                }
                anno = a;
            }
            for (size_t k = 1; k <= 6; ++k)
                Y[k] += P[k];
        }
        // Kept up to date at each draw, so that a stopped run returns the totals of the draws it
        // did score.
        e.fatte = i;
        e.vincite = U;
        pubblica(listata, nuovoAnno);
        lavoro.Avanzamento(static_cast<double>(i) / static_cast<double>(N));
        if (lavoro.Fermato()) {
            e.fermato = true;
            return e;
        }
    }
    // No later draw closes the last year, so it is written here. A stopped run has returned before
    // this point and leaves its open year out.
    if (!anno.empty()) {
        e.anni.push_back(RigaAnnoConfronto(anno, Y));
        pubblica(false, true);
    }
    e.statistiche = Statistiche(N, U, R, M);
    return e;
}

} // namespace numelio
