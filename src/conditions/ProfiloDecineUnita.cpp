/*
 * Offers the sums of a column's tens digits, units digits and both as value conditions. One digit
 * analysis supplies all three measures, and the profile built on first use passes them to the
 * editor with a fixed interval instead of a callback.
 */
#include "conditions/ProfiloDecineUnita.h"

#include "common/StatoProgramma.h"

namespace numelio {

int MisuraDecineUnita(Colonna c, int k) {
    const MisureCifre m = CalcolaCifre(c);
    const int misure[] = {m.SommaDecine, m.SommaUnita, m.SommaDecine + m.SommaUnita};
    return k >= 1 && k <= 3 ? misure[k - 1] : 0;
}

const ProfiloValori& ProfiloDecineUnita() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = "Somma Decine e Unità:";
        p.sottocondizioni = {"Somma Decine", "Somma Unità", "Somma Tot. Dec.+Uni."};
        p.tipo = Tipo::DecineUnita;
        // The highest total comes from 49, 48, 39, 47, 38 and 29, whose digits add up to 13 + 12 +
        // 12 + 11 + 11 + 11 = 70.
        p.valoreMassimo = 70;
        // 77 cells: those after 70 are dead.
        p.righe = 7;
        p.colonne = 11;
        p.codiceFinestra = 9;
        p.coordinate = 99;
        p.baseTipo = 0;
        p.primoValore = [](int) { return 0; };
        // The same for each k and independent of the forecast, so no interval function is set.
        p.intervalloFisso = std::pair{0, 70};
        p.massivi = PulsantiMassivi::SenzaRaggiungibili;
        p.misure = MisurePerEstrazione(MisuraDecineUnita);
        p.conIntestatario = true;
        p.righeFoglio = 71;
        p.ultimaRigaFoglio = 72;
        p.titoloStatistiche = " Statistiche sulle colonne in archivio:";
        p.previsioni = true;
        return p;
    }();
    return p;
}

} // namespace numelio
