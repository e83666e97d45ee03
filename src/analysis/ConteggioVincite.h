#pragma once
// How many columns meet each outcome of the forecast in exactly h numbers.
//
// The guaranteed wins, the win distribution and the two win charts take every k-subset S of
// the forecast numbers (an outcome: the draw that brings exactly those forecast numbers) and
// ask of each how many columns hold exactly h of its numbers, W(h) for h = 0 to k. Matching
// every outcome against every column costs C(n, k) x columns tests, about 10^12 at 49 numbers
// and 100,000 columns. The index instead counts once, for every t-subset of the forecast
// (t <= k), the columns that hold it. For an outcome S let T_j be the sum of those counts over
// the j-subsets of S: a column meeting S in m numbers adds C(m, j) to it, so
//     W(h) = sum over j >= h of (-1)^(j - h) C(j, h) T_j.
//
// The forecast numbers are given positions 0 to n - 1 and a subset of positions is ranked in
// colex order (the sum of C(p_i, i) over its positions p_1 < p_2 < ..., i from 1), so the
// counts of the t-subsets are one array of C(n, t) entries. An outcome is built one position at
// a time in ascending order; each step adds the new subsets that end in the new position, so
// an outcome of six costs 32 lookups at its last step.
//
// Some outcomes must hold given numbers (the capogiochi, the fixed numbers): those numbers
// take the first positions, and the outcomes are the first r positions plus every choice of
// k - r among the rest. The outcomes are split over the machine's cores; each worker feeds a
// copy of the caller's profile, the copies are merged at the end, and the stop request is
// polled after every block of outcomes. Nothing depends on the order of the outcomes.

#include "common/ControlloLavoro.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace numelio {

// The largest outcome: six numbers.
inline constexpr int MassimoVincite = 6;

// What a caller does with the outcomes: W(0) .. W(k) of each, counted into its own classes.
class ProfiloVincite {
public:
    virtual ~ProfiloVincite() = default;
    // An empty profile of the same kind, for another worker.
    virtual std::unique_ptr<ProfiloVincite> Vuoto() const = 0;
    // One outcome; W[h] for h = 0 to k.
    virtual void Esito(const int64_t* W) = 0;
    // Adds what another profile of the same kind counted.
    virtual void Unisci(const ProfiloVincite& altro) = 0;
};

class IndiceVincite {
public:
    // `numeri`: the forecast numbers, 1 to 90, each once. `primi`: numbers that the outcomes
    // may be asked to hold, in that order; they take the first positions, up to the first of
    // them that is no forecast number (Primi() says how many did). `colonne`:
    // six numbers a column, `quante` columns one after the other. `tMassimo`: the largest
    // outcome that will be asked for (1 to 6). `thread`: workers of the count (0: every core).
    IndiceVincite(const std::vector<int>& numeri, const std::vector<int>& primi,
                  const uint8_t* colonne, int64_t quante, int tMassimo, int thread = 0);

    int Numeri() const { return n_; }
    int Primi() const { return static_cast<int>(primi_); }
    int TMassimo() const { return tMassimo_; }
    int64_t Colonne() const { return colonne_; }
    // The forecast number at a position.
    int Numero(int posizione) const { return ordine_[static_cast<size_t>(posizione)]; }
    // The columns that hold the t-subset of positions of this rank.
    uint32_t Conta(int t, uint32_t rango) const { return conte_[static_cast<size_t>(t)][rango]; }
    // C(p, t) for a position p below n and t from 0 to tMassimo.
    uint32_t Binomio(int p, int t) const { return binomi_[static_cast<size_t>(p) * 7 + static_cast<size_t>(t)]; }

private:
    int n_ = 0;
    size_t primi_ = 0;
    int tMassimo_ = 0;
    int64_t colonne_ = 0;
    std::vector<int> ordine_;
    std::vector<uint32_t> binomi_;
    std::array<std::vector<uint32_t>, MassimoVincite + 1> conte_;
};

struct EsitoConteggio {
    int64_t esaminati = 0; // outcomes handed to the profile
    bool fermato = false;  // the stop request came before the last outcome
};

// Every k-subset of the index's positions that holds the first `richiesti` positions (1 <= k
// <= tMassimo, richiesti <= k), each handed to `profilo` with its W. `avanzamento` (called from
// the workers, any of them, so it must be safe to call at once from several) gets the share
// of the outcomes done after each block. A stopped count leaves the profile incomplete.
EsitoConteggio ContaVincite(const IndiceVincite& indice, int k, int richiesti,
                            ProfiloVincite& profilo, const ControlloLavoro* controllo = nullptr,
                            const std::function<void(double)>& avanzamento = {}, int thread = 0);

// C(n - r, k - r): the outcomes a count of k visits with r required numbers (0 when n < k).
int64_t EsitiPrevisti(int n, int k, int richiesti);

} // namespace numelio
