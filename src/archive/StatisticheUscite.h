#pragma once
// How each value of a measure fell over a run of draws, oldest first: how many draws took it
// ("Usciti"), the mean interval between its appearances ("Frequenza": draws / appearances),
// the draws since it last came ("Ritardo"), its longest absence that ended with an appearance
// ("Rit.Max": the stretch before its first appearance counts, the one still open at the end
// does not), the cycle (Ritardo / Frequenza) and its share of the draws ("%Uscit"). Every
// statistic of the program over the draws in play takes these numbers from here: the archive
// editor's column statistics, the forecast window's tables, the statistics of the condition
// editors. Each caller keeps its own texts (decimal separator, cut, colours).
//
// How to feed it. Make a ContaUscite for the values 0 to n - 1 (a caller whose values start
// elsewhere shifts them), then give it the draws one by one, oldest first:
// - Estrazione(v) for a draw whose measure is v. A v outside 0 to n - 1 is still a draw of the
//   measure: every value's absence grows and none appears (a caller that wants such draws told
//   apart gives them a value of their own, n - 1 for instance);
// - Estrazione(valori) for a draw that holds several values at once (its six numbers), each
//   counted once;
// - SoloRitardo() for a draw that moves the delays' count and nothing else (the delay-sum
//   statistics give it the draws that repeat the draw before them);
// - nothing for a draw the statistic passes over: it moves nothing.
// Then Risultato(divisore): `divisore` is the number of draws the statistic divides by and
// counts its delays down from, as a rule EstrazioniInGioco. It may differ from the draws fed:
// a value last seen at the k-th draw that moved the count shows a delay of divisore - k, one
// never seen shows divisore.
//
// Frequenza, Ciclo and Percentuale are fixed point at four decimals (Currency), as the grids
// always held them; the cycle's quotient is taken in single precision before it is held. One
// draw costs a few operations per value it holds, whatever n is.
//
// The count editors' per-year tables are one more tally beside these, fed the year of each
// draw by the same calls: Estrazione(v, anno). A row holds how many draws of one year took each
// value; the rows follow the draws, so a year that comes back after another one gets a second
// row. The "Media" row under them divides each value's appearances by the number of rows, in
// single precision, held at four decimals. OrdinaAnni sorts the rows by one column; "Media" is
// no row of the table and so stays below them whatever the sort.

#include "common/Currency.h"

#include <cstdint>
#include <span>
#include <vector>

namespace numelio {

struct MisureUscite {
    int64_t Usciti = 0;
    int64_t Ritardo = 0;
    int64_t RitardoMax = 0;
    Currency Frequenza;   // divisore / Usciti; 0 when it never came out
    Currency Ciclo;       // Ritardo / Frequenza; 0 when it never came out
    Currency Percentuale; // Usciti x 100 / divisore; 0 when it never came out
};

// The per-year table of a measure.
struct RigaAnno {
    int32_t anno = 0;
    std::vector<int64_t> usciti; // by value
};
struct TabellaAnni {
    std::vector<RigaAnno> righe;
    std::vector<Currency> media; // by value; empty without rows
};

// Sorts the rows by column 0 (the year) or by column c (value c - 1), largest first when
// `discendente`; rows that are equal there keep their order.
void OrdinaAnni(TabellaAnni& tabella, int colonna, bool discendente);

class ContaUscite {
public:
    explicit ContaUscite(int valori);

    void Estrazione(int valore);
    void Estrazione(std::span<const int32_t> valori);
    // A draw of year `anno` whose measure is v: counted as above and in the per-year table.
    void Estrazione(int valore, int32_t anno);
    void SoloRitardo() { ++conteggio_; }

    // The draws of the measure fed so far.
    int64_t Estrazioni() const { return contate_; }

    std::vector<MisureUscite> Risultato(int64_t divisore) const;
    // The per-year table of the draws fed with their year.
    TabellaAnni PerAnno() const;

private:
    struct Valore {
        int64_t usciti = 0;
        int64_t ultimoConteggio = 0; // the count at its last appearance
        int64_t ultimaContata = 0;   // the draw of the measure of its last appearance
        int64_t assenzaMassima = 0;
    };
    void Appare(int valore);

    std::vector<Valore> valori_;
    int64_t conteggio_ = 0; // draws that moved the delays' count
    int64_t contate_ = 0;   // draws of the measure
    std::vector<RigaAnno> anni_;
};

} // namespace numelio
