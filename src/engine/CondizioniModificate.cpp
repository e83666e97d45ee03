/*
 * Records a condition change in the program state, then refreshes the screen from it.
 */
#include "engine/CondizioniModificate.h"

#include "common/StatoProgramma.h"
#include "engine/SchermoSviluppo.h"

namespace numelio {

void CondizioniModificate(StatoProgramma& s, SchermoSviluppo& schermo) {
    s.SistemaModificato = true;
    if (!(s.ModoCalcolo == 1 && s.OpzioneImmediato == 1)) {
        // Only ever raised here: without a developed system, the flag's earlier value is shown
        // unchanged.
        if (s.SistemaSviluppato) s.CondizModificate = true;
        schermo.MostraCondizioniModificate(s.CondizModificate);
    }
    schermo.AggiornaGrigliaCondizioni();
}

} // namespace numelio
