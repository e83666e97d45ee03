#include "forecast/ui/SviluppoPronostico.h"

#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/SchermoFinestre.h"
#include "forecast/ui/Pronostico.h"

namespace numelio {

void CollegaSviluppo(Pronostico& p, ControlloreCalcolo& controllore) {
    controllore.Schermo().ImpostaCruscotto(&p);
    controllore.Schermo().abilitaPronostico = [&p] { p.MostraSviluppoInCorso(false); };
    // The end of every development, also of one started from another window.
    QObject::connect(&controllore, &ControlloreCalcolo::SviluppoFinito, &p, [&p] {
        p.Avanzamento(false, 0);
        p.MostraSviluppoInCorso(false);
    });
    CalcoloImmediato::Impostazioni impostazioni;
    impostazioni.codice = 0;
    impostazioni.blocca = true;
    // During an immediate recalculation the board stays open: a change restarts the run.
    impostazioni.abilitaGriglia = [&p](bool si) { p.MostraSviluppoInCorso(!si, true); };
    auto* immediato = new CalcoloImmediato(controllore, &p, std::move(impostazioni));
    p.Servizi().CalcoloImmediato = [immediato] { immediato->Cambiato(); };
    p.Servizi().ImmediatoPer = [&controllore](QWidget* finestra, int codice, QProgressBar* barra,
                                              QLabel* segno) -> std::function<void()> {
        CalcoloImmediato::Impostazioni i;
        i.codice = codice;
        i.barra = barra;
        i.segno = segno;
        auto* calcolo = new CalcoloImmediato(controllore, finestra, std::move(i));
        return [calcolo] { calcolo->Cambiato(); };
    };
    p.Servizi().SviluppaSistema = [&controllore](std::function<void()> fine) {
        if (!controllore.Sviluppa([fine](EsitoDriver) { fine(); })) fine();
    };
}

} // namespace numelio
