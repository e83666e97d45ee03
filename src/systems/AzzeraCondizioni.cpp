#include "systems/AzzeraCondizioni.h"

#include "common/StatoProgramma.h"
#include "engine/DistribuzioniSistema.h"
#include "systems/FinestreSistema.h"

namespace numelio {

void AzzeraCondizioni(StatoProgramma& s) {
    // Every per-system table goes, the recovery levels of the value conditions and the limits
    // across links and point boards included, so that nothing leaks into the next system.
    // The comparison with the latest winning columns belongs to the archive's draws and stays.
    TabelleCondizioni nuove;
    nuove.NumeriUltimeUscite = s.Condizioni.NumeriUltimeUscite;
    nuove.UltimeColonne = s.Condizioni.UltimeColonne;
    nuove.ImpostaSchemiIniziali();
    s.Condizioni = nuove;

    s.QuadroAttivo = {};
    s.ColonneQuadro = {};
    s.LogicaQuadro = {};
    s.PresenzeQuadro = {};
    s.FileScelto.clear();
    s.IndovinateMax = {};
    s.IndovinateMin = {};
    s.QuadriOrAmmessi = {};
    s.PuntiTraMin = {};
    s.PuntiTraMax = {};
    for (int k = 1; k <= 20; ++k)
        s.QuadriFiltro[k].assign(1, 0);

    s.NumColonneFiltro = 0;
    s.TestoCosto.clear();
    s.QuoteSistema = 0;
    s.SistemaSviluppato = false;
    s.CondizModificate = false;
    s.LivelliFiltro.Ridimensiona(2, 14);
    s.NumeriPronostico = {};
    s.NumeriFiltro.Ridimensiona(2, 91);
    s.PuntiFiltro.Ridimensiona(2, 7);
    s.ConsecutiviFiltro.Ridimensiona(2, 7);

    s.NumeriFissi = 0;
    s.DifferenzaColonne = 0;
    s.SistemaModificato = false;
    s.OpzioneGaranzia = 1;
    s.GaranziaSistema = 0;
    s.ModoOrtogonale = 0;

    s.PuntiUgualiMin = {};
    s.ConsecUgualiMin = {};
    s.PuntiUgualiMax.fill(11111);
    s.ConsecUgualiMax.fill(11111);

    s.CoperturaSistema = 100;
    AzzeraRisultatiSistema(s);
    AzzeraRisultatiCondizioni(s);
    s.NomeColonneSalvate.clear();
    s.ColonneInMemoria = 0;
    s.ColonneTotali = 0;
    s.ColonneFinali = 0;
    s.ColonneCondizionate = 0;
    s.ColonneNonRidotte = 0;
}

void AzzeraCondizioni(StatoProgramma& s, FinestreSistema& finestre) {
    AzzeraCondizioni(s);
    finestre.AggiornaPronostico();
    finestre.CondizioniAzzerate();
}

} // namespace numelio
