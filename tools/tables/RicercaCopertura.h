#pragma once
// Search for pair coverings with a prescribed number of blocks: simulated annealing on the
// points of the blocks, with an incremental count of how often each pair is covered. Besides
// covering every demanded pair, a solution may be asked to be irredundant (every block holds a
// pair that no other block holds, which also makes the blocks distinct), to keep some pinned
// blocks unchanged and to keep every block between two bounds in lexicographic order.
// Independent restarts run on several threads; the first solution found wins.

#include <cstdint>
#include <utility>
#include <vector>

namespace numelio::tavole {

using Blocco = std::vector<int>; // ascending points

struct RichiestaCopertura {
    std::vector<int> punti;       // the points that take part (their pairs are demanded)
    int k = 6;                    // points per block
    int blocchi = 0;              // blocks wanted, pinned ones included
    std::vector<Blocco> fissati;  // blocks kept as they are
    std::vector<Blocco> iniziali; // a start for the free blocks (the rest start at random)
    bool irridondante = true;     // every block must hold a pair of its own
    Blocco minimo, massimo;       // lexicographic bounds for the free blocks (empty: none)
    // Symmetry: the first cicli*ciclo points form cicli cycles of length ciclo of a permutation
    // that the orbit blocks respect; orbite whole orbits of ciclo blocks each, the remaining
    // blocks free. With ciclo 0 every block is free.
    int ciclo = 0, cicli = 0, orbite = 0;
    // Degree-keeping search: the random free blocks start with every point about as often as
    // a covering needs it, ceil((points - 1) / (k - 1)) times, and most moves swap two points
    // between two free blocks, which leaves every point's count as it is. Near the lower
    // bound almost every point must have exactly that count.
    bool scambi = false;
    // Pairs of points that need no covering here (another part of the table holds them).
    std::vector<std::pair<int, int>> libere;
    // Pairs that no searched block may hold: a row kept apart holds them alone.
    std::vector<std::pair<int, int>> vietate;
    // Rows each point stands in, pinned blocks included, indexed by the point (0 or a point
    // beyond the end: any count). A block that breaks a count costs like an uncovered pair;
    // with `scambi` the random blocks start with just the counts asked.
    std::vector<int> gradi;
    // Steps without a better count before a restart gives up (0: 400,000 + 2,000 a block).
    long long pazienza = 0;
    int thread = 4;
    double secondi = 60; // give up after this long
    uint64_t seme = 1;
    // The one restart to run, by its own seed (as EsitoCopertura::avvio gives it): it ends by
    // its steps alone, found or stuck, with no time limit, so it comes out the same anywhere.
    uint64_t avvio = 0;
};

struct EsitoCopertura {
    bool trovato = false;
    std::vector<Blocco> blocchi; // pinned ones first, in their order; the rest in search order
    double secondi = 0;
    long long tentativi = 0; // restarts run
    uint64_t avvio = 0;      // the seed of the restart that found it
};

EsitoCopertura CercaCopertura(const RichiestaCopertura& richiesta);

} // namespace numelio::tavole
