/*
 * Gives the shared state its start values; the constructor runs ImpostaValoriIniziali, so a new
 * instance has them before anyone reads it.
 */
#include "common/StatoProgramma.h"

namespace numelio {

StatoProgramma::StatoProgramma() { ImpostaValoriIniziali(*this); }

void ImpostaValoriIniziali(StatoProgramma& s) {
    s.NumeroMassimo = 49;
    s.CoperturaSistema = 100;
    s.QuoteStampa = 1;
    s.CapacitaColonne = CapacitaIniziale;
    for (int i = 0; i <= 6; ++i) {
        // Only a 0 becomes "no limit": a maximum already set, say 3, survives another call.
        if (s.PuntiUgualiMax[i] == 0) s.PuntiUgualiMax[i] = 11111;
        if (s.ConsecUgualiMax[i] == 0) s.ConsecUgualiMax[i] = 11111;
    }
    s.OpzioneGaranzia = 1;
    s.NumeriFiltro.Ridimensiona(2, 91);
    s.PuntiFiltro.Ridimensiona(2, 7);
    s.ConsecutiviFiltro.Ridimensiona(2, 7);
    for (int q = 1; q <= 20; ++q) s.QuadriFiltro[q].assign(1, 0);
    RiempiLettereQuadro(s.LettereQuadro);
    RiempiNumeroPari(s.NumeroPari);
    s.Condizioni.ImpostaSchemiIniziali();
    LettereLivello(s.NomiLivello);
    TabellaCombinazioniSei(s.ColonneIntegrali);
}

} // namespace numelio
