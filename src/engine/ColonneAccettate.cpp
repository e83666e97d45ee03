/*
 * Receives the columns that passed the conditions and decides which become part of the system.
 * Accetta counts each one and then drops it, stores it or, in a full reduction, puts it in
 * attesa_, where blocks are thinned by a greedy choice; Fine must be called after the last column
 * to empty that list. Kept columns go through Conserva to memory and, once that is full, to the
 * file writer. IndiceComuni remembers the number groups of the columns in memory, so a new column
 * is checked without comparing it with each stored one.
 */
#include "engine/ColonneAccettate.h"

#include "common/Combinazioni.h"
#include "engine/ScelteSviluppatore.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace numelio {

namespace {

// C(n, k) for n up to 63, k up to 6.
const std::array<std::array<uint64_t, 7>, 64>& Binomi() {
    // Built once, on first use, and then shared by every index.
    static const auto tabella = [] {
        std::array<std::array<uint64_t, 7>, 64> b{};
        for (int n = 0; n < 64; ++n)
            for (int k = 0; k <= 6; ++k)
                b[static_cast<size_t>(n)][static_cast<size_t>(k)] =
                    static_cast<uint64_t>(Binomiale(n, k));
        return b;
    }();
    return tabella;
}

uint64_t Maschera(const uint8_t* sei) {
    // Bit n stands for number n, so numbers must stay below 64.
    uint64_t m = 0;
    for (int k = 0; k < 6; ++k)
        m |= uint64_t{1} << sei[k];
    return m;
}

} // namespace

IndiceComuni::IndiceComuni(int t) : t_(t) {
    // One bit for each t-subset of 63 numbers: t = 2 gives 1953 subsets and 1953 / 64 + 1 = 31
    // words. Any other t leaves the vector empty, which turns Aggiungi into a no-op and makes
    // every test answer false.
    if (t_ >= 1 && t_ <= 6)
        bit_.assign(static_cast<size_t>(Binomi()[63][static_cast<size_t>(t_)] / 64 + 1), 0);
}

// Calls f with the rank of every t-subset of the six ascending numbers (numbers 1 to 63 taken
// as 0 to 62, ranked in the combinatorial number system).
template <class F> void IndiceComuni::PerSottoinsieme(const uint8_t* sei, int quanti, F&& f) const {
    const auto& b = Binomi();
    const unsigned fine = 1u << quanti;
    for (unsigned scelta = 0; scelta < fine; ++scelta) {
        if (std::popcount(scelta) != t_) continue;
        // The i-th chosen number x adds C(x - 1, i). For t = 3, {1, 2, 3} gives 0 + 0 + 0 = 0 and
        // {1, 2, 4} gives 0 + 0 + 1 = 1. The numbers must be ascending, or the same subset would
        // get different ranks.
        uint64_t rango = 0;
        int i = 0;
        for (int k = 0; k < quanti; ++k)
            if ((scelta >> k) & 1)
                rango += b[static_cast<size_t>(sei[k] - 1)][static_cast<size_t>(++i)];
        f(rango);
    }
}

void IndiceComuni::Aggiungi(const uint8_t* sei) {
    if (bit_.empty()) return;
    PerSottoinsieme(sei, 6, [&](uint64_t r) { bit_[r / 64] |= uint64_t{1} << (r % 64); });
}

bool IndiceComuni::Condivide(const uint8_t* sei) const {
    return CondivideParte(sei, 6);
}

bool IndiceComuni::CondivideParte(const uint8_t* numeri, int quanti) const {
    if (bit_.empty()) return false;
    const uint8_t* sei = numeri;
    bool trovato = false;
    // The callback cannot stop the walk, so a hit is carried along to the end. Fewer than t
    // numbers have no subset and give false.
    PerSottoinsieme(sei, quanti,
                    [&](uint64_t r) { trovato = trovato || ((bit_[r / 64] >> (r % 64)) & 1); });
    return trovato;
}

bool IndiceComuni::CondivideConUltimo(const uint8_t* numeri, int quanti) const {
    if (bit_.empty() || quanti < t_) return false;
    const auto& b = Binomi();
    // Tests only the subsets that contain the last number. Being the greatest, it is always the
    // t-th and its term is fixed: for 3, 8, 20 and t = 2 it is C(19, 2) = 171, and the ranks tried
    // are 173 for {3, 20} and 178 for {8, 20}.
    const uint64_t ultimo = b[static_cast<size_t>(numeri[quanti - 1] - 1)][static_cast<size_t>(t_)];
    const int altri = quanti - 1;
    const unsigned fine = 1u << altri;
    for (unsigned scelta = 0; scelta < fine; ++scelta) {
        if (std::popcount(scelta) != t_ - 1) continue;
        uint64_t rango = ultimo;
        int i = 0;
        for (int k = 0; k < altri; ++k)
            if ((scelta >> k) & 1)
                rango += b[static_cast<size_t>(numeri[k] - 1)][static_cast<size_t>(++i)];
        if ((bit_[rango / 64] >> (rango % 64)) & 1) return true;
    }
    return false;
}

ColonneAccettate::ColonneAccettate(const OpzioniAccettate& o, MemoriaColonne& memoria,
                                   ContatoriSviluppo& c, ScriviFile scriviFile, Stop stop)
    : o_(o), memoria_(memoria), c_(c), scriviFile_(std::move(scriviFile)), stop_(std::move(stop)) {
    // Reduction, difference and orthogonal mode exclude one another, so at most one of the
    // assignments below sets the index. A guarantee with coverage under 100 turns the reduction
    // off.
    const bool guarantee = o_.OpzioneGaranzia >= 2;
    const bool parziale = guarantee && o_.CoperturaSistema < 100;
    riduzione_ = guarantee && !parziale && o_.ModoOrtogonale == 0;
    differenza_ = !guarantee && o_.DifferenzaColonne >= 1 && o_.ModoOrtogonale == 0;
    if (o_.DifferenzaColonne >= 2 && o_.DifferenzaColonne <= 6)
        comuniAmmessi_ = 6 - o_.DifferenzaColonne;
    if (o_.ModoOrtogonale >= 1 && o_.ModoOrtogonale <= 14) {
        const DescrizioneModoOrtogonale& modo = ModiOrtogonali[o_.ModoOrtogonale - 1];
        ortogonale_ = true;
        estratti_ = modo.estratti;
        indice_ = IndiceComuni(modo.garanzia);
    }
    // Matches Copre: with OpzioneGaranzia 2 a column is covered when at most one number is
    // missing, that is when five are shared, and 7 - 2 = 5.
    if (riduzione_) indice_ = IndiceComuni(7 - o_.OpzioneGaranzia);
    // One more than the shared numbers allowed: a difference of 3 allows 3 in common, so a shared
    // group of 4 refuses the column.
    if (differenza_) indice_ = IndiceComuni(comuniAmmessi_ + 1);
    semplici_ = !riduzione_ && !differenza_ && !ortogonale_ && o_.ModoSoloCalcolo == 0;
}

void ColonneAccettate::Iniziali(int64_t quante) {
    // Rows are numbered from 1. This only feeds the index with columns already in memory; the
    // counters stay as they are.
    for (int64_t r = 1; r <= quante && r <= memoria_.Capacita(); ++r)
        indice_.Aggiungi(memoria_.Riga(static_cast<int32_t>(r)));
}

void ColonneAccettate::Memorizza(const uint8_t* sei, int64_t quante) {
    // Memory is filled first and the rest goes to the file one column at a time: with room for
    // 1000, 998 held and 5 arriving, 2 go to rows 999 and 1000 and 3 to the file.
    const int64_t spazio = std::max<int64_t>(0, o_.CapacitaColonne - c_.ColonneInMemoria);
    const int64_t inMemoria = std::min(quante, spazio);
    if (inMemoria > 0) {
        // The store must hold what its capacity promises.
        if (c_.ColonneInMemoria + inMemoria > memoria_.Capacita())
            throw std::out_of_range("MemoriaColonne");
        std::memcpy(memoria_.Riga(static_cast<int32_t>(c_.ColonneInMemoria + 1)), sei,
                    static_cast<size_t>(inMemoria) * 6);
        c_.ColonneInMemoria += inMemoria;
    }
    for (int64_t k = inMemoria; k < quante; ++k)
        scriviFile_(sei + k * 6);
}

void ColonneAccettate::Conserva(const uint8_t* sei) {
    // Asked before Memorizza, which moves the counter. Only columns that stay in memory enter the
    // index, so later ones are not compared with those written to the file.
    const bool inMemoria = c_.ColonneInMemoria < o_.CapacitaColonne;
    Memorizza(sei, 1);
    if (inMemoria) indice_.Aggiungi(sei);
}

bool ColonneAccettate::Copre(uint64_t a, uint64_t b) const {
    // Counts the numbers of b missing from a. For two columns of six the answer is the same both
    // ways, and RiduciBlocco relies on that.
    return std::popcount(b & ~a) < o_.OpzioneGaranzia;
}

bool ColonneAccettate::CopertaOrtogonale(const uint8_t* sei) const {
    // Every group of estratti_ numbers of the column must share a guaranteed subset with some
    // indexed column; one group that does not is enough to keep the column.
    for (unsigned scelta = 0; scelta < 64; ++scelta) {
        if (std::popcount(scelta) != estratti_) continue;
        uint8_t parte[6];
        int n = 0;
        for (int k = 0; k < 6; ++k)
            if ((scelta >> k) & 1) parte[n++] = sei[k];
        if (!indice_.CondivideParte(parte, n)) return false;
    }
    return true;
}

bool ColonneAccettate::Accetta(const uint8_t* sei) {
    // Counts refused columns too. The result does not tell whether the column was kept: false
    // comes only from a stop during RiduciBlocco.
    ++c_.ColonneCondizionate;
    if (o_.ModoSoloCalcolo != 0) return true; // counted, never stored, in every mode
    const bool parziale = o_.OpzioneGaranzia >= 2 && o_.CoperturaSistema < 100;
    if (ortogonale_ && !parziale) {
        if (CopertaOrtogonale(sei)) return true;
        ++c_.ColonneFinali;
        Conserva(sei);
        return true;
    }
    if (riduzione_) {
        // A column already covered by a kept one never enters the waiting list, which keeps the
        // pairwise work of RiduciBlocco small.
        if (c_.ColonneFinali >= 1 && indice_.Condivide(sei)) return true;
        InAttesaRiga riga;
        std::memcpy(riga.numeri.data(), sei, 6);
        riga.maschera = Maschera(sei);
        attesa_.push_back(riga);
        // The block is thinned as soon as it outgrows the limit, with more columns still to come.
        if (static_cast<int>(attesa_.size()) > LimiteAttesa) return RiduciBlocco(true);
        return true;
    }
    if (differenza_) {
        if (indice_.Condivide(sei)) return true;
        ++c_.ColonneFinali;
    }
    Conserva(sei);
    if (conta_ && !parziale) conta_(sei, false);
    return true;
}

bool ColonneAccettate::Fine() {
    // Only the reduction holds columns back; in the other modes there is nothing left to do here.
    if (!riduzione_ || attesa_.empty()) return true;
    return RiduciBlocco(false);
}

bool ColonneAccettate::RiduciBlocco(bool altreInArrivo) {
    const size_t n = attesa_.size();
    // Each row starts with 1 because it covers itself. Scores are recounted from scratch for each
    // block, since rows left from the last one now meet new ones.
    for (auto& r : attesa_)
        r.punteggio = 1;
    int righe = 0;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j)
            if (Copre(attesa_[i].maschera, attesa_[j].maschera)) {
                // Coverage is mutual, so one test per pair credits both rows.
                ++attesa_[i].punteggio;
                ++attesa_[j].punteggio;
            }
        if (++righe > 200) {
            righe = 0;
            // A stop leaves the rows waiting and chooses none of them.
            if (stop_()) return false;
        }
    }
    ScegliColonne(altreInArrivo);
    return true;
}

void ColonneAccettate::ScegliColonne(bool altreInArrivo) {
    for (;;) {
        // Greedy choice: the row that covers the most waiting rows goes first, the earliest one on
        // a tie.
        size_t migliore = 0;
        int32_t punteggio = 0;
        for (size_t r = 0; r < attesa_.size(); ++r)
            if (attesa_[r].punteggio > punteggio) {
                punteggio = attesa_[r].punteggio;
                migliore = r;
            }
        if (punteggio <= 0) return;
        // A copy, because the removal below overwrites places in the list, this row's own
        // included.
        const InAttesaRiga scelta = attesa_[migliore];
        int32_t copre = 0;
        for (const auto& r : attesa_)
            copre += Copre(scelta.maschera, r.maschera) ? 1 : 0;
        // Rows leave as others are chosen, so a stored score can only be too high. A leader scored
        // 9 that now covers 5 is set to 5 and the search repeats; a leader whose score still holds
        // is the true best.
        if (copre < scelta.punteggio) {
            attesa_[migliore].punteggio = copre;
            continue;
        }
        ++c_.ColonneFinali;
        Conserva(scelta.numeri.data());
        if (conta_) conta_(scelta.numeri.data(), true);
        const size_t inizio = attesa_.size();
        for (size_t r = 0; r < inizio && r < attesa_.size();) {
            if (Copre(scelta.maschera, attesa_[r].maschera)) {
                // The last row fills the gap and r stays put, so the moved row is tested too. The
                // chosen row covers itself and leaves as well, so each choice shortens the list.
                attesa_[r] = attesa_.back();
                attesa_.pop_back();
            } else {
                ++r;
            }
        }
        // Between blocks a remainder is left to compete with the columns still to come; on the
        // final call the loop runs until the list is empty.
        if (static_cast<int>(attesa_.size()) <= ResiduoAttesa && altreInArrivo) return;
    }
}

} // namespace numelio
