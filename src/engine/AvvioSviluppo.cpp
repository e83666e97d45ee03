#include "engine/AvvioSviluppo.h"

#include "common/StatoProgramma.h"
#include "engine/SviluppaSistema.h"

#include <cstdio>

namespace numelio {

std::string CodiceRidottoPronto(int giocati, int fissi, int32_t GaranziaSistema) {
    if (giocati + fissi > 6 && fissi < GaranziaSistema && giocati >= 0 && giocati <= 99) {
        char codice[32];
        std::snprintf(codice, sizeof codice, "R6N%02dF%dG%d6", giocati, fissi, GaranziaSistema);
        return codice;
    }
    return "R0N00F0G00V00";
}

bool RidottoProntoPossibile(const StatoProgramma& s) {
    return s.CoperturaSistema == 100 && s.OpzioneGaranzia >= 2 && !CondizioniOQuadriInVigore(s);
}

void AvviaSviluppo(StatoProgramma& s, const std::function<void()>& sviluppaColonne) {
    s.InterrompiCalcolo = false;
    if (RidottoProntoPossibile(s)) {
        const ContoPronostico conto = ContaNumeriPronostico(s);
        s.NumeriFissiRidotto = conto.Fissi;
        s.NomeRidotto = CodiceRidottoPronto(conto.Giocati, conto.Fissi, s.GaranziaSistema);
    }
    sviluppaColonne();
}

} // namespace numelio
