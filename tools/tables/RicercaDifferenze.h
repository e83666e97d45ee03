#pragma once
// Exhaustive search for cyclic pair coverings: base blocks over Z_m whose translates cover
// every pair of positions 1..m, with a few pinned rows (short orbits through extra fixed
// positions, say) taking care of the pairs they hold. Each base block contains 0; a pair
// {x, x + d} is covered by the translates of a block with a difference of class d (d and m - d
// being one class). With B base blocks there are 15B differences for the classes to be covered:
// the search places points one at a time and gives up a branch as soon as more differences
// than that margin repeat a class or fall on one the pinned rows cover. The first covering
// found in search order whose rows all hold a pair of their own is returned, so the result
// depends on the request alone.

#include "RicercaCopertura.h"

#include <vector>

namespace numelio::tavole {

struct RichiestaCiclica {
    int nn = 0;                  // positions 1..nn; 1..modulo form the cycle, the rest stay put
    int modulo = 0;              // m
    int basi = 0;                // base blocks developed over Z_m (m rows each)
    std::vector<Blocco> fissati; // rows kept as they are (positions 1..nn)
    double secondi = 60;
};

struct EsitoCiclico {
    bool trovato = false;
    std::vector<Blocco> basi;    // over 0..m-1, each with 0
    std::vector<Blocco> blocchi; // pinned rows, then every translate, positions 1..nn
    double secondi = 0;
    long long nodi = 0;
};

EsitoCiclico CercaCiclica(const RichiestaCiclica& richiesta);

} // namespace numelio::tavole
