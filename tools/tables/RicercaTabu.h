#pragma once
// Tabu search for pair coverings with k-point blocks, meant to lower a covering already known
// by a row or two. The rows with fewest pairs of their own are dropped down to the count aimed
// at; then each step takes an uncovered pair {a, b}, weighs every way of putting it into a row
// (a row with a gives up one of its points for b, or a row with b one for a) by the pairs it
// covers and those it leaves uncovered, and takes the best that is not tabu: a point taken out
// of a row may not come back to it for a few steps; long without progress, a few points are
// moved at random. The search counts steps, not seconds, so a run with a given seed comes out
// the same every time.

#include "RicercaCopertura.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numelio::tavole {

struct RichiestaTabu {
    int nn = 0;                 // points 1..nn, every pair demanded
    int k = 6;                  // points per block
    int blocchi = 0;            // blocks wanted
    std::vector<Blocco> inizio; // the covering to start from
    long long passi = 1000000;  // give up after this many steps
    uint64_t seme = 1;
    // The rows dropped from the start are drawn at random among those with fewest pairs of
    // their own, so each seed starts elsewhere.
    bool varia = false;
    // Orbit search: the first cicli*ciclo points form cicli cycles of length ciclo of a
    // permutation, the rest stay fixed; the blocks are whole orbits of ciclo blocks under it,
    // started at random (the start rows are not used). The search runs on one base block per
    // orbit and counts covered orbits of pairs, so a move costs what it costs without orbits.
    int ciclo = 0, cicli = 0;
    // Or cycles of the lengths given, on the first positions in turn; ciclo is then the
    // permutation's order (the least common multiple), and a row's orbit may be shorter.
    std::vector<int> lunghezze;
    // The fixed positions (six at most) make a row of their own, outside the orbits, which
    // covers their pairs; the orbits then take the rows left but that one.
    bool fisseAParte = false;
    // Half the steps swap a point between two rows, which keeps every point's count of rows:
    // near the lower bound almost every point has just the count a covering needs.
    bool scambi = false;
    int tenuta = 8; // steps a point taken out of a row stays out, at least (up to twice that)
};

struct EsitoTabu {
    bool trovato = false;
    std::vector<Blocco> blocchi; // ascending rows
    long long passi = 0;         // steps taken
    int migliore = 0;            // fewest uncovered pairs seen
};

EsitoTabu CercaTabu(const RichiestaTabu& richiesta);

// numelio-tabelle tabu-o6 <nn> <righe> <file> <tabella di partenza> --obiettivo R --passi N
// --seme s [--numeri m]: a six-number pair table of R rows (brought up to the demanded count
// when R is below it) from the pair table for m numbers (nn unless told) in the start file,
// adapted to nn; the file written keeps the start's chain of commands when it is the same table.
int CercaTabuSeiCoppie(const std::vector<std::string>& argomenti);

} // namespace numelio::tavole
