#include "reduced/EtichetteRidotto.h"

#include <algorithm>

namespace numelio {

EsitoEtichette AssegnaNumeriEtichette(std::vector<ColonnaSei>& colonne,
                                      const std::array<int32_t, 91>& NumeriPronostico,
                                      int32_t NumeroMassimo, EtichetteFisse fisse) {
    // The work is done on a copy, with a separate mark per cell, so that a value of the file
    // can never be taken for a number already given and a failure leaves the columns intact.
    std::vector<ColonnaSei> numeri = colonne;
    std::vector<std::array<bool, 6>> dato(colonne.size(), std::array<bool, 6>{});
    std::array<bool, 91> assegnato{};
    std::vector<int32_t> fissiPronostico;
    for (int32_t n = 1; n <= NumeroMassimo && n <= 90; ++n)
        if (NumeriPronostico[n] == 2) fissiPronostico.push_back(n);
    const auto numeroDelPronostico = [&](int32_t n) {
        return n >= 1 && n <= NumeroMassimo && n <= 90 && NumeriPronostico[n] > 0;
    };
    // Gives `numero` to every cell still holding the label; answers whether any did.
    const auto dai = [&](int32_t etichetta, int32_t numero) {
        bool trovata = false;
        for (size_t c = 0; c < numeri.size(); ++c)
            for (int p = 0; p < 6; ++p)
                if (!dato[c][p] && numeri[c][p] == etichetta) {
                    numeri[c][p] = numero;
                    dato[c][p] = true;
                    trovata = true;
                }
        return trovata;
    };

    bool fissaSenzaNumero = false;
    size_t prossimoFisso = 0;
    const auto daiFissa = [&](int32_t etichetta) {
        if (prossimoFisso < fissiPronostico.size()) {
            const int32_t f = fissiPronostico[prossimoFisso++];
            dai(etichetta, f);
            assegnato[f] = true;
        } else {
            fissaSenzaNumero = true;
            dai(etichetta, 0);
        }
    };
    if (fisse == EtichetteFisse::Prime) {
        for (size_t k = 0; k < fissiPronostico.size(); ++k)
            daiFissa(static_cast<int32_t>(k) + 1);
    } else if (!numeri.empty()) {
        for (int32_t b = 1; b <= NumeroMassimo; ++b) {
            const bool ultimaOvunque = std::all_of(numeri.begin(), numeri.end(),
                                                   [&](const ColonnaSei& c) { return c[5] == b; });
            // Only labels not yet given: the cells of a label that stood last everywhere are
            // already marked.
            if (ultimaOvunque && !dato[0][5]) daiFissa(b);
        }
    }

    for (int32_t c = 1; c <= NumeroMassimo && c <= 90; ++c)
        if (numeroDelPronostico(c) && !assegnato[c] && dai(c, c)) assegnato[c] = true;

    for (int32_t c = 1; c <= NumeroMassimo && c <= 90; ++c) {
        if (!numeroDelPronostico(c) || assegnato[c]) continue;
        int32_t etichetta = 0;
        for (size_t k = 0; k < numeri.size() && etichetta == 0; ++k)
            for (int p = 0; p < 6; ++p)
                if (!dato[k][p] && numeri[k][p] >= 1 && numeri[k][p] <= NumeroMassimo) {
                    etichetta = numeri[k][p];
                    break;
                }
        if (etichetta == 0) break; // every label has its number
        dai(etichetta, c);
        assegnato[c] = true;
    }

    for (const auto& d : dato)
        for (bool b : d)
            if (!b) return EsitoEtichette::EtichettaSenzaNumero;
    if (fissaSenzaNumero) return EsitoEtichette::FissaSenzaNumero;
    colonne = std::move(numeri);
    return EsitoEtichette::Assegnate;
}

void OrdinaColonneRidotto(std::vector<ColonnaSei>& colonne) {
    for (auto& c : colonne)
        std::sort(c.begin(), c.end());
}

} // namespace numelio
