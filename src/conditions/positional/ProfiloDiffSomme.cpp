/*
 * Measures a column by its smallest or largest difference between sums and describes the value
 * editor for the two. The profile is built once, on the first call, and hands MisuraDiffSomme to
 * MisurePerEstrazione as its measure.
 */
#include "conditions/positional/ProfiloDiffSomme.h"

#include "common/StatoProgramma.h"

namespace numelio {

// Both differences are computed on each call and k picks one; any k other than 1 or 2 gives 0.
int MisuraDiffSomme(Colonna c, int k) {
    const DiffSomme d = CalcolaDiffSomme(c);
    return k == 1 ? d.DiffSommeMin : k == 2 ? d.DiffSommeMax : 0;
}

const ProfiloValori& ProfiloDiffSomme() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = "Differenza tra Somme:";
        p.sottocondizioni = {"Somma Minima", "Somma Massima"};
        p.tipo = Tipo::DiffSomme;
        p.valoreMassimo = 43;
        // 0 to 48: the cells of 44 to 48 are dead.
        p.righe = 7;
        p.colonne = 7;
        p.codiceFinestra = 23;
        p.coordinate = 99;
        p.baseTipo = 0;
        p.primoValore = [](int) { return 0; };
        p.intervalloFisso = std::pair{0, 43};
        p.massivi = PulsantiMassivi::Nessuno;
        p.misure = MisurePerEstrazione(MisuraDiffSomme);
        // One row for each value from 0 to 43.
        p.righeFoglio = 44;
        p.titoloDistribuzione = true;
        return p;
    }();
    return p;
}

} // namespace numelio
