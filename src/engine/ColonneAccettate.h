#pragma once
// What happens to a column that passed every test, taken in lexicographic order on one thread:
// it is counted, it may be dropped by an immediate reduction, and the columns kept go to the
// column store and, once it is full, to the working file.
//
// The immediate reductions ask "does a column kept in the store share at least t numbers with
// this one?" (the guarantee at full coverage, t = 7 - OpzioneGaranzia; the minimum difference
// between columns, t = ComuniAmmessi + 1). Scanning the store for every column would cost
// accepted x kept comparisons; the answer is the same when every t-subset of the columns in the
// store is marked in a bitmap over the C(63, t) subsets, so a column is tested with at most
// twenty look-ups. Only the store is searched, never the working file, as in the scan.
//
// In an orthogonal mode of k numbers and guarantee g a column is dropped when every k of its
// numbers already have g of them together in a column of the store: with the g-subsets of the
// store marked, each k-subset of the column is looked up through its own g-subsets.
//
// With a guarantee at full coverage the surviving columns wait in a batch of at most 601; the
// batch is reduced greedily (highest score first, lowest row on a tie, stored scores refreshed
// lazily, a removed row replaced by the last one) down to 400 while the development goes on,
// and emptied at its end.

#include "common/MemoriaColonne.h"
#include "engine/Motore.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace numelio {

// A bitmap of the t-subsets (t = 1 to 6) of columns of numbers 1 to 63.
class IndiceComuni {
public:
    explicit IndiceComuni(int t = 0);
    int Comuni() const { return t_; }
    void Aggiungi(const uint8_t* sei);
    // Whether some column added shares at least t numbers with this one.
    bool Condivide(const uint8_t* sei) const;
    // The same for a part of a column: `quanti` ascending numbers.
    bool CondivideParte(const uint8_t* numeri, int quanti) const;
    // The same, counting only the t-subsets that hold the last of the `quanti` ascending
    // numbers: what a number added to a part already tested brings.
    bool CondivideConUltimo(const uint8_t* numeri, int quanti) const;

private:
    template <class F> void PerSottoinsieme(const uint8_t* numeri, int quanti, F&& f) const;
    int t_ = 0;
    std::vector<uint64_t> bit_;
};

struct OpzioniAccettate {
    int32_t OpzioneGaranzia = 1; // after the prologue: 1 integral, 2..5 a guarantee
    float CoperturaSistema = 100;
    int32_t DifferenzaColonne = 0;
    int32_t ModoOrtogonale = 0;
    int32_t ModoSoloCalcolo = 0;
    int64_t CapacitaColonne = 0;
};

class ColonneAccettate {
public:
    using ScriviFile = std::function<void(const uint8_t* sei)>;
    using Stop = std::function<bool()>;
    // A column these steps stored one by one, for the statistics: `scelta` when the batch
    // reduction kept it, false when it was stored as it came. Neither the partial-coverage
    // path nor an orthogonal mode nor Memorizza calls it.
    using ContaColonna = std::function<void(const uint8_t* sei, bool scelta)>;

    ColonneAccettate(const OpzioniAccettate& opzioni, MemoriaColonne& memoria,
                     ContatoriSviluppo& contatori, ScriviFile scriviFile, Stop stop);

    // No reduction and no count-only mode: every accepted column is stored as it comes, so a
    // caller can store a whole run of them at once (Memorizza).
    bool Semplici() const { return semplici_; }

    // The kept columns already at the head of the store (a development over a built-in table).
    void Iniziali(int64_t quante);
    void ContaMemorizzate(ContaColonna conta) { conta_ = std::move(conta); }

    // One accepted column; false when a stop was seen during a batch reduction.
    bool Accetta(const uint8_t* sei);
    // Stores `quante` columns in a row without any other step.
    void Memorizza(const uint8_t* sei, int64_t quante);
    // The end of the development: the last batch is reduced whole. False on a stop.
    bool Fine();

    int64_t InAttesa() const { return static_cast<int64_t>(attesa_.size()); }

private:
    struct InAttesaRiga {
        int32_t punteggio = 0;
        uint64_t maschera = 0;
        std::array<uint8_t, 6> numeri{};
    };
    bool Copre(uint64_t a, uint64_t b) const; // whether the kept a covers b
    bool CopertaOrtogonale(const uint8_t* sei) const;
    bool RiduciBlocco(bool altreInArrivo);
    void ScegliColonne(bool altreInArrivo);
    void Conserva(const uint8_t* sei);

    OpzioniAccettate o_;
    MemoriaColonne& memoria_;
    ContatoriSviluppo& c_;
    ScriviFile scriviFile_;
    Stop stop_;
    ContaColonna conta_;
    bool semplici_ = false;
    bool riduzione_ = false; // guarantee at full coverage
    bool differenza_ = false;
    bool ortogonale_ = false;
    int estratti_ = 0; // k of the orthogonal mode
    int comuniAmmessi_ = 0;
    IndiceComuni indice_;
    std::vector<InAttesaRiga> attesa_;
};

inline constexpr int LimiteAttesa = 600;
inline constexpr int ResiduoAttesa = 400;

} // namespace numelio
