#pragma once
// The distribution counters of the developed system: for every condition measure and every
// value it can take, how many columns of the system take that value. The engine counts them
// (engine/DistribuzioniSistema.h); the statistics window and the "Distr.Sistema" columns of the
// condition editors only read them.
//
// A counter is (row, value): the row names the measure, the value is what the column took.
// The rows of DistribConteggi are the count codes (codes 1 to 22 at their own row, 34 to 50 at
// code - 11, 62 to 64 at code - 22; rows 31 to 33 are never counted); DistribSchemi and
// DistribSequele have one row per parity pattern and sequence, by its own number; DistribAmbo
// one row per position pair (1,2), (1,3) .. (5,6). Every table is a sum over columns, so tables
// gathered apart and added at the end hold the same counts.

#include "common/Tabella2.h"

#include <array>
#include <cstdint>

namespace numelio {

struct DistribSistema {
    Tabella2<int32_t, 43, 7> DistribConteggi{}; // rows 1..42, the count measures
    Tabella2<int32_t, 12, 7> DistribSchemi{};   // rows 1..11, the parity patterns
    Tabella2<int32_t, 12, 7> DistribSequele{};  // rows 1..11, the parity sequences
    // Row 0 the numbers (six a column), 1 "Distanza Massima", 2 "Distanza Estrema", 3
    // "Distanza Minima", 4..9 the six boxes, 10 "Distanza Media", 11 never counted, 12..14 the
    // barycentres, 15..29 the distances between the fifteen position pairs.
    Tabella2<int32_t, 30, 91> DistribValori{};
    Tabella2<int32_t, 4, 282> DistribSomme{}; // total, even, odd, delays
    std::array<int32_t, 2> DistribResti2{};
    std::array<int32_t, 3> DistribResti3{};
    std::array<int32_t, 4> DistribResti4{};
    std::array<int32_t, 5> DistribResti5{};
    std::array<int32_t, 6> DistribResti6{};
    std::array<int32_t, 7> DistribResti7{};
    std::array<int32_t, 8> DistribResti8{};
    std::array<int32_t, 9> DistribResti9{};
    Tabella2<int32_t, 2, 44> DistribDiffSomme{};   // min, max
    Tabella2<int32_t, 3, 95> DistribDecineUnita{}; // tens sum, units sum, their total
    std::array<int32_t, 13> DistribDecUniDiff{};
    Tabella2<int32_t, 11, 11> DistribCifre{}; // rows 0..9 a digit's occurrences, 10 the digits
    std::array<int32_t, 301> DistribAmbata{};
    Tabella2<int32_t, 16, 5001> DistribAmbo{}; // rows 1..15
    // (sub-condition j, digit): the tens digit of the (j / 2 + 1)th number for even j, its units
    // digit for odd j, the column's numbers taken in ascending order.
    Tabella2<int32_t, 12, 10> DistribCifraPosizione{};

    // Remainder table of divisor d (2 to 9), element r at [r].
    int32_t* Resti(int d);
    const int32_t* Resti(int d) const;

    // Adds every counter of `altre`.
    void Aggiungi(const DistribSistema& altre);
    bool operator==(const DistribSistema&) const = default;
};

} // namespace numelio
