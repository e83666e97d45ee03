/*
 * Turns a looked-up system into sorted columns of the forecast's numbers. One row is filled
 * straight from the forecast; more rows are copied as positions, sorted, relabelled and sorted
 * again, since relabelling can upset the order.
 */
#include "reduced/CostruisciRidotto.h"

namespace numelio {

bool CostruisciRidotto(const RidottoTrovato& r, const std::array<int32_t, 91>& NumeriPronostico,
                       int32_t NumeroMassimo, std::vector<ColonnaSei>& colonne) {
    colonne.clear();
    const int64_t righe = r.Righe();
    if (righe < 1) return false;
    if (righe == 1) {
        ColonnaSei c{};
        int n = 0;
        // Fixed numbers go in first so the cap of six cannot drop them: 40 fixed with 1 to 8
        // played gives 40 1 2 3 4 5, then sorted.
        for (int stato : {2, 1})
            for (int32_t x = 1; x <= NumeroMassimo && x <= 90 && n < 6; ++x)
                if (NumeriPronostico[static_cast<size_t>(x)] == stato)
                    c[static_cast<size_t>(n++)] = x;
        if (n < 6) return false;
        colonne.push_back(c);
        OrdinaColonneRidotto(colonne);
        return true;
    }
    if (r.larghezza != 6) return false;
    colonne.resize(static_cast<size_t>(righe));
    for (int64_t i = 0; i < righe; ++i)
        for (int k = 0; k < 6; ++k)
            colonne[static_cast<size_t>(i)][static_cast<size_t>(k)] = r.Riga(i)[k];
    // The positions of a column are taken in ascending order, as its marks are read.
    OrdinaColonneRidotto(colonne);
    if (AssegnaNumeriEtichette(colonne, NumeriPronostico, NumeroMassimo, EtichetteFisse::Prime) !=
        EsitoEtichette::Assegnate) {
        // A failed relabelling leaves the bare positions in place.
        colonne.clear();
        return false;
    }
    OrdinaColonneRidotto(colonne);
    return true;
}

} // namespace numelio
