#pragma once
// The shuffle of a developed system: the columns of the store in a new order, nothing added,
// removed or changed. The program's own generator restarts from the fixed seed -1 at every
// call, so a store of the same n columns always receives the same permutation, on every
// machine. Stores above 20,000 columns keep their order.

namespace numelio {

struct StatoProgramma;

inline constexpr long long LimiteMescola = 20000;

void MescolaLeColonne(StatoProgramma& stato);

} // namespace numelio
