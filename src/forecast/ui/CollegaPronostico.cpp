/*
 * Joins the forecast window and the development controller by filling callbacks on both sides. A
 * change in the window reaches the immediate recalculation, and the develop command reaches the
 * controller.
 */
#include "forecast/ui/CollegaPronostico.h"

#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/SchermoFinestre.h"
#include "forecast/ui/Pronostico.h"

#include <QPointer>
#include <QWidget>

namespace numelio {

void CollegaPronostico(Pronostico& p, ControlloreCalcolo& c) {
    c.Schermo().ImpostaCruscotto(&p);
    c.Schermo().abilitaPronostico = [&p] {
        if (p.Bloccato()) return;
        if (auto* frame = p.findChild<QWidget*>("Frame1")) frame->setEnabled(true);
    };
    CalcoloImmediato::Impostazioni dati;
    dati.codice = 0;
    dati.blocca = true;
    // While its recalculation runs the forecast window shows the run, and the conditions
    // overview waits.
    dati.abilitaGriglia = [&p](bool si) {
        p.MostraSviluppoInCorso(!si);
        if (p.Servizi().AbilitaCondizioni) p.Servizi().AbilitaCondizioni(si);
    };
    auto* immediato = new CalcoloImmediato(c, &p, std::move(dati));
    p.Servizi().CalcoloImmediato = [immediato] { immediato->Cambiato(); };
    // The window's callback may outlive the controller; the QPointer then reads as null and no run
    // is started.
    QPointer<ControlloreCalcolo> controllore(&c);
    p.Servizi().SviluppaSistema = [controllore](std::function<void()> fine) {
        const bool partito = controllore && controllore->Sviluppa([fine](EsitoCalcolo) {
            if (fine) fine();
        });
        // When no run starts, the completion callback is called here, so the caller does not wait
        // for an end that never comes.
        if (!partito && fine) fine();
    };
    // Comes last, once the services set above are in place.
    p.AggiornaComandi();
}

} // namespace numelio
