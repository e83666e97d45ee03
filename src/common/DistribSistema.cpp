/*
 * Adds one set of counters to another, cell by cell, and picks a remainder table by its divisor. A
 * single recursive template serves both the flat and the nested tables.
 */
#include "common/DistribSistema.h"

#include <type_traits>

namespace numelio {

namespace {

// Goes down one array level a call until the elements are numbers.
template <class T, size_t N> void Somma(std::array<T, N>& a, const std::array<T, N>& b) {
    for (size_t i = 0; i < N; ++i) {
        if constexpr (std::is_arithmetic_v<T>)
            a[i] += b[i];
        else
            Somma(a[i], b[i]);
    }
}

} // namespace

static_assert(std::is_trivially_copyable_v<DistribSistema>);

int32_t* DistribSistema::Resti(int d) {
    // The const_cast is sound because this overload runs on a non-const object; the switch is
    // written once, in the const overload.
    return const_cast<int32_t*>(static_cast<const DistribSistema*>(this)->Resti(d));
}

const int32_t* DistribSistema::Resti(int d) const {
    switch (d) {
    case 2:
        return DistribResti2.data();
    case 3:
        return DistribResti3.data();
    case 4:
        return DistribResti4.data();
    case 5:
        return DistribResti5.data();
    case 6:
        return DistribResti6.data();
    case 7:
        return DistribResti7.data();
    case 8:
        return DistribResti8.data();
    case 9:
        return DistribResti9.data();
    // Other divisors have no table, so test for null before indexing; the table of d has d
    // entries, r = 0 to d - 1.
    default:
        return nullptr;
    }
}

// The tables are named one by one: one added to the struct but not here would miss the counts of
// `a`.
void DistribSistema::Aggiungi(const DistribSistema& a) {
    Somma(DistribConteggi, a.DistribConteggi);
    Somma(DistribSchemi, a.DistribSchemi);
    Somma(DistribSequele, a.DistribSequele);
    Somma(DistribValori, a.DistribValori);
    Somma(DistribSomme, a.DistribSomme);
    Somma(DistribResti2, a.DistribResti2);
    Somma(DistribResti3, a.DistribResti3);
    Somma(DistribResti4, a.DistribResti4);
    Somma(DistribResti5, a.DistribResti5);
    Somma(DistribResti6, a.DistribResti6);
    Somma(DistribResti7, a.DistribResti7);
    Somma(DistribResti8, a.DistribResti8);
    Somma(DistribResti9, a.DistribResti9);
    Somma(DistribDiffSomme, a.DistribDiffSomme);
    Somma(DistribDecineUnita, a.DistribDecineUnita);
    Somma(DistribDecUniDiff, a.DistribDecUniDiff);
    Somma(DistribCifre, a.DistribCifre);
    Somma(DistribAmbata, a.DistribAmbata);
    Somma(DistribAmbo, a.DistribAmbo);
    Somma(DistribCifraPosizione, a.DistribCifraPosizione);
}

} // namespace numelio
