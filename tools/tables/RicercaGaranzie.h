#pragma once
// Tabu search for tables of rows of three to six positions, of any guarantee "k if m" with m at
// most six and at most k + 3: every set of m positions of 1..nn must meet, in at least `volte`
// rows, a row in k of its positions.
// A table may be asked for several such guarantees at once (3 if 4 and 2 if 2, say); the cost
// of a table is the sum, over every guarantee and every m-set, of the rows the m-set lacks.
//
// A move puts one point y into one row in place of one of its points x. The m-sets whose
// meeting with the row changes are exactly A + B + {x}, which the row loses, and A + B + {y},
// which it gains, for A any k - 1 other points of the row and B any m - k points outside the
// row and y; so a move is weighed exactly by walking those, without making it. Each step takes
// an m-set that lacks rows, weighs every move that brings one of its points into a row already
// meeting it in k - 1, and makes the best that is not tabu (a point taken out of a row may not
// come back for a while), a tabu one only when it beats the best cost seen. Long without
// progress, a few points move at random.
//
// When the table must also be irredundant (every row the only one to give some m-set its k
// points), a covering with a row that can be left out is not the end: the search goes on with
// the count of such rows added to its cost, weighed by making each move and taking it back.
//
// Orbit search: with cycles given, the first positions form cycles of those lengths of a
// permutation g (the rest fixed) and the search moves base rows, each standing for its whole
// orbit under the powers of g; an m-set counts as met when some base row meets one m-set of its
// orbit, so the cost counts orbits of m-sets. An m-set asked to meet several rows counts the
// m-sets of its orbit that base rows meet: the rows that meet it when every orbit is whole, more
// when a row is its own image (so `cerca` checks such a table before it takes it).
//
// The search counts steps, not seconds: a run with a given seed comes out the same every time.

#include "RicercaCopertura.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace numelio::tavole {

struct Vincolo {
    int k = 3, m = 3; // k of any m positions in one row
    int volte = 1;    // in at least this many rows
};

struct RichiestaGaranzia {
    int nn = 0;
    int righe = 0; // rows wanted (base rows in an orbit search)
    int posti = 6; // positions a row, 3 to 6
    std::vector<Vincolo> vincoli;
    bool irridondante = false;   // with respect to the first guarantee
    std::vector<Blocco> inizio;  // the rows to start from; the lowest-value ones go first,
                                 // missing ones are drawn at random
    std::vector<Blocco> fissate; // rows that take part and never move (not counted in righe)
    // m-sets of the first guarantee that need no row (a block whose missing m-set another row
    // of the table completes); not with orbits
    std::vector<Blocco> senza;
    // Bounds on the rows that move: each must come after `dopo` and before `prima` in ascending
    // order (empty: no bound), so that fixed rows keep their places at the head or the foot of
    // an ascending table.
    Blocco dopo, prima;
    // Rows that no moving row may be (a family that states every row of some shape)
    std::vector<Blocco> vietate;
    // Rows per position, fixed rows included (0: no bound): a position outside the range costs
    // as much as it lies outside.
    int gradoMinimo = 0, gradoMassimo = 0;
    long long passi = 1000000;
    uint64_t seme = 1;
    int tenuta = 6;
    bool varia = false;     // the rows dropped from the start are drawn among the weakest
    std::vector<int> cicli; // orbit search: cycle lengths on positions 1, 2, ...
    // Weights: an m-set for which a step finds no move that lowers the cost weighs one more
    // from then on, and moves are chosen by the weighted cost.
    bool pesi = false;
    // Annealing instead of tabu: a random move among those of the step, taken when it does not
    // raise the cost or with a chance that falls with the rise and the temperature, which
    // starts here and cools (and starts again when cold).
    double temperatura = 0;
    const std::atomic<bool>* basta = nullptr; // another search has found one: stop
};

struct EsitoGaranzia {
    bool trovato = false;
    std::vector<Blocco> righe; // ascending rows, images of the base rows included
    long long passi = 0;
    long long migliore = 0; // least cost seen
    // Every m-set has its rows but some row can be left out (irredundant tables only): the
    // rows are those of the moment with fewest such rows.
    bool copre = false;
};

EsitoGaranzia CercaGaranzia(const RichiestaGaranzia& richiesta);

// For the first guarantee: how many m-sets each row alone gives its k points (rows with none
// can be left out).
std::vector<long long> InsiemiPropri(const std::vector<Blocco>& righe, int nn, const Vincolo& v);

// Whether the rows meet every guarantee.
bool Soddisfa(const std::vector<Blocco>& righe, int nn, const std::vector<Vincolo>& vincoli);

// Leaves out, one at a time and the first in row order each time, rows that the first
// guarantee does not need, but those of `tenute` (a family's fixed rows).
void TogliSuperflueGaranzia(std::vector<Blocco>& righe, int nn, const std::vector<Vincolo>& v,
                            const std::vector<Blocco>& tenute = {});

// Splits rows until there are `conteggio`, keeping every guarantee and irredundancy: a row B
// becomes B - x + u and B - y + w for some x, y in B and u, w outside it. The first split in
// row order that works is taken. False when none does.
bool AllargaGaranzia(std::vector<Blocco>& righe, int nn, const std::vector<Vincolo>& v,
                     int conteggio);

} // namespace numelio::tavole
