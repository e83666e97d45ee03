/*
 * Connects the forecast window to the calculation controller in both directions. The controller's
 * screen gets the window as its dashboard and a way to enable its frame; the window's services get
 * the calls that start an immediate or a full development.
 */
#include "engine/ui/CollegaPronostico.h"

#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/SchermoFinestre.h"
#include "forecast/ui/Pronostico.h"

#include <QWidget>

namespace numelio {

void CollegaPronostico(Pronostico& p, ControlloreCalcolo& c) {
    c.Schermo().ImpostaCruscotto(&p);
    c.Schermo().abilitaPronostico = [&p] {
        if (p.Bloccato()) return;
        if (auto* frame = p.findChild<QWidget*>("Frame1")) frame->setEnabled(true);
    };
    CalcoloImmediato::Impostazioni dati;
    // Code 0 sends progress to the dashboard in SchermoFinestre::Barra, so no bar or label is
    // given here.
    dati.codice = 0;
    dati.blocca = true;
    // While its recalculation runs the forecast window shows the run, and the conditions
    // overview waits.
    dati.abilitaGriglia = [&p](bool si) {
        p.MostraSviluppoInCorso(!si);
        if (p.Servizi().AbilitaCondizioni) p.Servizi().AbilitaCondizioni(si);
    };
    // The window becomes the parent and deletes the object with itself; the raw pointer captured
    // below relies on that.
    auto* immediato = new CalcoloImmediato(c, &p, std::move(dati));
    p.Servizi().CalcoloImmediato = [immediato] { immediato->Cambiato(); };
    // A refused start does not call the handler, so fine is called here at once and the caller's
    // next step still happens.
    p.Servizi().SviluppaSistema = [&c](std::function<void()> fine) {
        if (!c.Sviluppa([fine](EsitoDriver) {
                if (fine) fine();
            }) &&
            fine)
            fine();
    };
}

} // namespace numelio
