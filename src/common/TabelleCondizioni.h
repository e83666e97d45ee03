#pragma once
// The condition tables: everything a development tests, as the editors write it and the
// engines, reports and system files read it. One activation byte per condition slot (0 to 200)
// and, per family, a table of cell states for the values of the family's measure:
// 0 not allowed, 1 allowed, 2 allowed as a recovery ("recupero") at a recovery level 1 to 40
// (level 0: an ordinary allowed value). Only an activation byte of 1 switches a slot on.
//
// The tables keep the old program's index ranges: an array is sized to its highest index + 1,
// so that ValoriSomma[k][v] reads as the row and value the editors and files use. The whole
// set is one value type, so an editor's snapshot for "Annulla" and a run's snapshot of the
// conditions at its start are plain copies.
//
// Slots 1 to 64 are also the rows of the count table ValoriConteggio (the count code).

#include "common/Currency.h"
#include "common/Tabella2.h"

#include <array>
#include <cstdint>

namespace numelio {

struct TabelleCondizioni {
    // Activation, by slot.
    std::array<uint8_t, 201> AttivazioneCondiz{};

    // The shared count table: (count code 0 to 100, count 0 to 6) and its recovery levels.
    Tabella2<uint8_t, 101, 7> ValoriConteggio{};
    Tabella2<int32_t, 100, 7> LivelliConteggio{};
    // Parity patterns of count codes 51 to 61: (pattern 1 to 11, position 1 to 6) =
    // 0 odd "D", 1 even "P", 2 any "-".
    Tabella2<uint8_t, 12, 7> SchemiPariDispari{};
    // Parity sequences of count codes 23 to 33: (sequence, 0) = length 0 to 6 (0 = not
    // defined); (sequence, 1 to 6) = 0 odd, 1 even, 2 any, 3 not part of the sequence.
    Tabella2<uint8_t, 12, 7> SchemiSequele{};
    // Per number: the number itself when it is among the last winning columns compared by
    // count codes 46 and 47, else 0.
    std::array<int32_t, 92> NumeriUltimeUscite{};
    int16_t UltimeColonne = 0;

    // Value-set conditions with one recovery level per sub-condition (in LivelloCondiz).
    Tabella2<uint8_t, 10, 11> ValoriResti{};         // divisor 2..9 as rows 0..7, slots 100..107
    Tabella2<uint8_t, 2, 46> ValoriDiffSomme{};      // 0 "Somma Minima" 108, 1 "Somma Massima" 109
    Tabella2<uint8_t, 5, 281> ValoriSomma{};         // rows 1..4, slots 111..114
    Tabella2<uint8_t, 5, 91> ValoriDistanza{};       // rows 1..4, slots 115..118
    Tabella2<uint8_t, 7, 91> ValoriCasella{};        // positions 1..6, slots 119..124
    Tabella2<uint8_t, 4, 91> ValoriBaricentro{};     // rows 1..3, slots 125..127
    Tabella2<uint8_t, 3, 71> ValoriDecineUnita{};    // rows 0..2, slots 128..130
    std::array<int32_t, 301> ValoriAmbata{};         // slot 141
    Tabella2<uint8_t, 16, 91> ValoriDistTraNumeri{}; // pairs 1..15, slots 145..159
    std::array<int32_t, 201> LivelloCondiz{};        // recovery level by slot, 100 to 200

    // Digit and position conditions, with a recovery level per cell.
    Tabella2<uint8_t, 10, 8> ValoriPresenzaCifra{}; // (digit, occurrences 0..7), slots 131..140
    Tabella2<int32_t, 10, 8> LivelliPresenzaCifra{};
    std::array<uint8_t, 11> ValoriNumeroCifre{}; // slot 110
    std::array<int32_t, 11> LivelliNumeroCifre{};
    Tabella2<uint8_t, 12, 11> ValoriCifraPosizione{}; // (slot - 88, digit 0..9), slots 88..99
    Tabella2<int16_t, 12, 10> LivelliCifraPosizione{};
    std::array<uint8_t, 13> ValoriDecUniDiff{}; // slot 79
    std::array<uint8_t, 13> LivelliDecUniDiff{};

    // Range conditions: columns 1-2, 3-4, 5-6 are min and max of three allowed ranges, 7-8 min
    // and max of the recovery range.
    Tabella2<int32_t, 16, 9> IntervalliAmbo{}; // slot 142; row 0 total, rows 1..15 the pairs
    std::array<int32_t, 16> LivelliRitardoAmbo{};
    Tabella2<Currency, 6, 9> IntervalliRitardiVari{}; // slot 78; rows 0..5
    std::array<int32_t, 6> LivelliRitardiVari{};
    Tabella2<uint8_t, 51, 91> FiltriPicchetto{}; // slot 143: (set 1..50, number 1..90)
    uint8_t NumFiltriPicchetto = 0;
    std::array<uint8_t, 51> TabellaPicchetto{};
    // (set 1..50, row 1..5, plane 1..4): planes 1-2 allowed min/max, 3-4 recovery min/max,
    // sums x 100.
    std::array<Tabella2<int32_t, 6, 5>, 51> IntervalliPicchetto{};
    Tabella2<uint8_t, 51, 6> LivelliPicchetto{};
    Tabella2<int32_t, 11, 91> PesiNumeri{}; // (table 1..10, number 1..90) = weight x 100

    // Recovery levels: bounds of the hits per level 1 to 40 and per level sum 1 to 40.
    std::array<int32_t, 41> LivelloMin{};
    std::array<int32_t, 41> LivelloMax{};
    Tabella2<uint8_t, 41, 41> SommaLivelloMembri{};
    std::array<int32_t, 41> SommaLivelloMin{};
    std::array<int32_t, 41> SommaLivelloMax{};

    // Links (1 to 15) and point boards (1 to 15) between conditions, keyed by slot.
    std::array<uint8_t, 201> LinkCondiz{};
    Tabella2<int16_t, 16, 201> PosizioneLink{};
    std::array<uint8_t, 16> LinkUsato{};
    Tabella2<int16_t, 2, 16> ErroriLink{};
    int32_t ErroriTotaliMin = 0;
    int32_t ErroriTotaliMax = 0;
    int32_t LinkSbagliatiMin = 0;
    int32_t LinkSbagliatiMax = 0;
    std::array<uint8_t, 201> PuntiCondiz{};
    Tabella2<int16_t, 16, 201> PosizionePunti{};
    std::array<uint8_t, 16> QuadroPuntiUsato{};
    Tabella2<int16_t, 2, 16> PuntiIndovinati{};
    int32_t QuadriSbagliatiMin = 0;
    int32_t QuadriSbagliatiMax = 0;

    // The parity patterns all "any" and the sequences empty, as at start-up and in a new system.
    void ImpostaSchemiIniziali();
};

} // namespace numelio
