/*
 * Takes a ready-made reduced system for the forecast when one applies: it counts the numbers,
 * builds the code, looks the table up and turns it into columns. A result with neither adottato
 * nor manomesso set means that no table serves.
 */
#include "engine/AvvioSviluppo.h"

#include "common/Combinazioni.h"
#include "common/StatoProgramma.h"
#include "engine/PreparaRidotto.h"
#include "engine/SviluppaSistema.h"
#include "reduced/CostruisciRidotto.h"

namespace numelio {

std::string CodiceRidottoPronto(int giocati, int fissi, int32_t GaranziaSistema) {
    // Needs more than six numbers in all and fewer fixed ones than the guarantee; up to 99 played
    // numbers fit the code's two digits.
    if (giocati + fissi > 6 && fissi < GaranziaSistema && giocati >= 0 && giocati <= 99)
        return CodiceRidottoDi(giocati, fissi, GaranziaSistema);
    return "R0N00F0G00V00";
}

bool RidottoProntoPossibile(const StatoProgramma& s) {
    return s.CoperturaSistema == 100 && s.OpzioneGaranzia >= 2 && !CondizioniOQuadriInVigore(s);
}

RidottoPronto AdottaRidottoPronto(const StatoProgramma& s, const AmbienteRidotti& ambiente) {
    RidottoPronto p;
    if (!RidottoProntoPossibile(s)) return p;
    const ContoPronostico conto = ContaNumeriPronostico(s);
    p.NumeriFissiRidotto = conto.Fissi;
    const RidottoTrovato r = ApriRidProgramma(
        CodiceRidottoPronto(conto.Giocati, conto.Fissi, s.GaranziaSistema), conto.Fissi, ambiente);
    p.NomeRidotto = r.codice;
    if (r.esito == EsitoRicerca::Manomesso) {
        p.manomesso = true;
        return p;
    }
    if (r.esito != EsitoRicerca::Servito) return p;
    if (!CostruisciRidotto(r, s.NumeriPronostico, s.NumeroMassimo, p.colonne)) {
        p.manomesso = true;
        return p;
    }
    p.adottato = true;
    // With 8 played and 1 fixed number: C(9, 6) = 84 examined, C(8, 5) = 56 conditioned.
    p.esaminate = Binomiale(conto.Giocati + conto.Fissi, 6);
    p.condizionate = Binomiale(conto.Giocati, 6 - conto.Fissi);
    return p;
}

} // namespace numelio
