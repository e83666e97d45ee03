/*
 * Closes the program in order: the two refusals first, then the windows, the settings and options
 * files, the column store and the work files. Hooks and saves run through Ignora, so a
 * std::exception in one does not keep the following ones from running.
 */
#include "shell/Chiusura.h"

#include "common/StatoProgramma.h"
#include "shell/Impostazioni.h"

#include <exception>

namespace numelio {

namespace {

template <class F> void Ignora(F&& passo) {
    try {
        passo();
    } catch (const std::exception&) {
    }
}

} // namespace

void ChiudiTutteLeFinestre(StatoProgramma& s, const std::function<void()>& chiudi) {
    s.RichiestaChiusura = 100;
    s.CodiceScambio = 0;
    if (chiudi) Ignora(chiudi);
}

EsitoChiusura ChiusuraPrincipale(StatoProgramma& s, const CartellaProgramma& cartella,
                                 const GanciChiusura& g, int32_t& SalvataggioAnnullato) {
    if (s.SviluppoInCorso) return EsitoChiusura::Rifiutata;
    if (g.ChiediSalvaSistema) Ignora([&] { g.ChiediSalvaSistema(SalvataggioAnnullato); });
    // The flag is cleared so that this refusal does not block the next attempt to close.
    if (SalvataggioAnnullato == 1) {
        SalvataggioAnnullato = 0;
        return EsitoChiusura::Rifiutata;
    }
    ChiudiTutteLeFinestre(s, g.ChiudiTutteLeFinestre);
    Ignora([&] { SalvaImpostazioni(s, cartella, SalvataggioAnnullato); });
    Ignora([&] { SalvaOpzioni(s, cartella); });
    s.Memoria.Libera();
    if (g.CancellaFileLavoro) Ignora(g.CancellaFileLavoro);
    return EsitoChiusura::Chiusa;
}

} // namespace numelio
