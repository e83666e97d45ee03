/*
 * Describes the value editor for the distance between two places of a column, with one
 * sub-condition per pair of places. The labels come from the table CoppieDiPosizioni, and the
 * measure passes the column and the sub-condition number to DistanzaTraNumeri.
 */
#include "conditions/positional/ProfiloDistTraNumeri.h"

#include "common/StatoProgramma.h"

namespace numelio {

const ProfiloValori& ProfiloDistTraNumeri() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = "Distanza Tra Numeri";
        // The table is read from index 1, while the labels fill their list from 0, so pair q has
        // its label at q - 1.
        for (int q = 1; q <= 15; ++q) {
            const CoppiaPosizioni& c = CoppieDiPosizioni[static_cast<size_t>(q)];
            p.sottocondizioni.push_back("dal " + std::to_string(c.i) + " al " +
                                        std::to_string(c.j));
        }
        p.tipo = Tipo::DistTraNumeri;
        p.valoreMassimo = 49;
        p.righe = 7;
        p.colonne = 7;
        p.codiceFinestra = 144;
        p.coordinate = 99;
        p.primoValore = [](int) { return 1; };
        p.intervalloFisso = std::pair{0, 49};
        p.intestazioneAlPrimo = true;
        p.primoStatistica = 1;
        p.misure = MisurePerEstrazione([](Colonna c, int k) { return DistanzaTraNumeri(c, k); });
        p.righeFoglio = 49;
        return p;
    }();
    return p;
}

} // namespace numelio
