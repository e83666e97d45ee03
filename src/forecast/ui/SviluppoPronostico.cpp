/*
 * Joins the forecast window to the development controller, resetting the dashboard when a run ends
 * and giving companion windows a way to ask for immediate recalculation.
 */
#include "forecast/ui/SviluppoPronostico.h"

#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "forecast/ui/Pronostico.h"

namespace numelio {

void CollegaCompagni(Pronostico& p, ControlloreCalcolo& controllore) {
    // With p as the context object, Qt drops this connection when p is destroyed, so the captured
    // reference is not used afterwards.
    QObject::connect(&controllore, &ControlloreCalcolo::SviluppoFinito, &p, [&p] {
        p.Avanzamento(false, 0);
        p.MostraSviluppoInCorso(false);
    });
    // The stored function keeps a reference to controllore, which must outlive its use.
    p.Servizi().ImmediatoPer = [&controllore](QWidget* finestra, int codice, QProgressBar* barra,
                                              QLabel* segno) -> std::function<void()> {
        CalcoloImmediato::Impostazioni i;
        i.codice = codice;
        i.barra = barra;
        i.segno = segno;
        auto* calcolo = new CalcoloImmediato(controllore, finestra, std::move(i));
        // Holds a bare pointer: call it only while calcolo exists.
        return [calcolo] { calcolo->Cambiato(); };
    };
}

} // namespace numelio
