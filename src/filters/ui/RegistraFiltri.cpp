// The filter columns in the main window: the editor "Colonne filtro AND:" and the AND/OR
// boards' window "Quadro", each opened from the condition menu and from the conditions overview.

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "conditions/ui/CondizioniInGioco.h"
#include "engine/CondizioniModificate.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/SchermoFinestre.h"
#include "filters/ui/ColAndOr.h"
#include "filters/ui/ColonneFiltro.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "systems/FileColonne.h"

#include <QMdiSubWindow>

namespace numelio {

namespace {

// The callbacks keep references to the state, the folder and the main window, so the structure
// must not outlive them. Both functions below use it only for a window that has closed by the time
// they return.
ServiziColonneFiltro Servizi(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    ServiziColonneFiltro sv;
    sv.messaggi = &z.Avvisi();
    sv.controllore = &ControlloreCalcolo::Di(z);
    sv.condizioniModificate = [&s, &z] {
        CondizioniModificate(s, ControlloreCalcolo::Di(z).Schermo());
    };
    sv.azzeraColonne = [&s, &z] {
        AzzeraColonne(s);
        z.ScriviPannello(4, "Colonne finali = 0");
        z.DisabilitaMenuSistema();
        // The overview may not be open, and its subwindow may hold another widget, so both are
        // checked before it is told.
        if (z.CondizioniInGioco())
            if (auto* p = qobject_cast<CondizioniInGioco*>(z.CondizioniInGioco()->widget()))
                p->MostraCondizioniModificate(false);
    };
    // When no search window is registered the callback stays empty, which the import takes to mean
    // that no new search can be offered.
    if (z.Registro().Registrata(NomiFinestre::Ricerca))
        sv.ricerca = [&s, &c, &z] { z.Registro().Esegui(NomiFinestre::Ricerca, s, c, z); };
    return sv;
}

void ApriColonneFiltro(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    // Cleared before the window is built, so that it does not start with a value left by an
    // earlier one.
    s.RichiestaChiusura = 0;
    ColonneFiltro w(s, c, Servizi(s, c, z), &z);
    w.exec();
}

void ApriColAndOr(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    // Set before construction, so the window already finds it in the state it receives.
    s.TipoCondizione = 1;
    s.RichiestaChiusura = 0;
    ColAndOr w(s, c, Servizi(s, c, z), &z);
    w.exec();
}

} // namespace

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ColonneFiltro, ApriColonneFiltro);
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ColAndOr, ApriColAndOr);

} // namespace numelio
