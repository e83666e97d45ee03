#include "engine/SviluppaSistema.h"

#include "common/StatoProgramma.h"
#include "conditions/InVigore.h"
#include "engine/Motore.h"

#include <exception>

namespace numelio {

namespace {

constexpr int32_t SenzaMassimo = 10000;

// A failing step must not keep the later ones, the unlock above all, from running.
template <class F> void Passo(StatoProgramma& s, F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        s.InterrompiCalcolo = true;
    }
}

} // namespace

bool CondizioniOQuadriInVigore(const StatoProgramma& s) {
    if (QualcheCondizioneInVigore(s.Condizioni, s.NumeroMassimo)) return true;
    for (int q = 0; q <= 20; ++q)
        if (s.QuadroAttivo[static_cast<size_t>(q)] > 0) return true;
    return false;
}

EsitoDriver SviluppaSistema(StatoProgramma& s, SchermoSviluppo& schermo, LavoriSviluppo& lavori) {
    bool libero = false;
    if (!s.SviluppoInCorso.compare_exchange_strong(libero, true)) return EsitoDriver::Rifiutato;

    s.LarghezzaAvanzamento = LarghezzaAvanzamentoDi(s.FinestraCalcolo);
    int numeri = 0;
    for (int n = 1; n <= s.NumeroMassimo; ++n)
        numeri += s.NumeriPronostico[static_cast<size_t>(n)] > 0;
    if (numeri < 6) {
        s.SviluppoInCorso = false;
        return EsitoDriver::PochiNumeri;
    }

    schermo.AzzeraEliminate();
    for (int q = 1; q <= 20; ++q) {
        if (s.IndovinateMax[static_cast<size_t>(q)] == 0)
            s.IndovinateMax[static_cast<size_t>(q)] = SenzaMassimo;
        if (s.PuntiTraMax[static_cast<size_t>(q)] == 0)
            s.PuntiTraMax[static_cast<size_t>(q)] = SenzaMassimo;
    }
    if (s.TestoScambio == "Blocca") schermo.BloccaComandi();
    schermo.ProteggiSistema();
    s.CondizModificate = false;
    schermo.MostraCondizioniModificate(false);
    schermo.AbilitaBarra(false);

    auto riduci = [&] {
        if (s.CoperturaSistema < 100 && s.OpzioneGaranzia > 1 && !s.InterrompiCalcolo)
            Passo(s, [&] { lavori.SwiluppoRid(); });
    };
    if (s.ModoOrtogonale <= 0) {
        if (s.ModoRielaborazione != 0) {
            Passo(s, [&] { lavori.SvilRicalcolaSistema(); });
            riduci();
        } else {
            if (s.OpzioniSviluppo == 1 || s.OpzioniSviluppo == 3)
                schermo.MostraStatisticheInCorso(true);
            Passo(s, [&] { lavori.SviluppoS(); });
            riduci();
            schermo.MostraStatisticheInCorso(false);
        }
    } else {
        if (!CondizioniOQuadriInVigore(s))
            Passo(s, [&] { lavori.SviluppoOrtogonale(); });
        else
            Passo(s, [&] { lavori.SviluppoS(); });
    }
    if (s.MescolaColonne == 1) Passo(s, [&] { lavori.MescolaLeColonne(); });

    const bool interrotto = s.InterrompiCalcolo;
    s.SviluppoInCorso = false;
    s.FinestraCalcolo = 0;
    if (s.ModoSoloCalcolo != 0 || interrotto)
        schermo.AbilitaMenuSistema(false);
    else if (s.ColonneInMemoria >= 1)
        schermo.AbilitaMenuSistema(true);
    schermo.SbloccaComandi();
    schermo.AbilitaBarra(true);
    if (s.ModoRielaborazione == 0) schermo.AbilitaPronostico();
    for (int q = 1; q <= 20; ++q) {
        if (s.IndovinateMax[static_cast<size_t>(q)] == SenzaMassimo)
            s.IndovinateMax[static_cast<size_t>(q)] = 0;
        if (s.PuntiTraMax[static_cast<size_t>(q)] == SenzaMassimo)
            s.PuntiTraMax[static_cast<size_t>(q)] = 0;
    }
    if (s.AvvisoFineCalcolo == 1) schermo.SuonoFineCalcolo();
    return interrotto ? EsitoDriver::Interrotto : EsitoDriver::Completato;
}

} // namespace numelio
