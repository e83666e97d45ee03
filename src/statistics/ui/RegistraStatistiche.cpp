// The six statistics windows of the numbers in the main window's registry, opened modeless by
// the Statistiche menu; a window already open only takes the focus.

#include "common/NomiFinestre.h"
#include "forecast/ui/Pronostico.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "statistics/ui/FinestraStatistica.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace numelio {

namespace {

// The services capture the state, the folder and the main window by reference, so these must
// outlive the window.
void ApriStatistica(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z,
                    StatisticaNumeri tipo) {
    const ProfiloFinestraStatistica& p = ProfiloFinestra(tipo);
    const QString nome = QString::fromUtf8(p.nome.data(), static_cast<qsizetype>(p.nome.size()));
    // The search works because the window's constructor takes its object name from the same
    // profile.
    for (QMdiSubWindow* w : z.Area()->subWindowList())
        if (w->widget() && w->widget()->objectName() == nome) {
            z.MostraNonModale(w->widget());
            return;
        }
    ServiziStatistica sv;
    sv.messaggi = &z.Avvisi();
    // Without a registered search window the function stays empty, which disables button 4.
    if (z.Registro().Registrata(NomiFinestre::Ricerca))
        sv.ricerca = [&s, &c, &z] { z.Registro().Esegui(NomiFinestre::Ricerca, s, c, z); };
    // An open forecast leaves its rework first; only then is the refresh run.
    sv.pronosticoCambiato = [&s, &c, &z] {
        if (z.Pronostico())
            if (auto* p = qobject_cast<Pronostico*>(z.Pronostico()->widget()))
                p->LasciaRielaborazione();
        z.Registro().Esegui(NomiFinestre::AggiornaPronostico, s, c, z);
    };
    auto* f = new FinestraStatistica(s, c, tipo, std::move(sv));
    // The window is shown with headings only and computed afterwards, so a notice of missing draws
    // appears over a visible window.
    z.MostraNonModale(f);
    f->Calcola();
}

bool RegistraStatistiche() {
    // Each entry captures its own kind by value, as the loop variable is gone when the window is
    // opened.
    for (StatisticaNumeri t :
         {StatisticaNumeri::Ritardi, StatisticaNumeri::Cicli, StatisticaNumeri::Frequenze,
          StatisticaNumeri::Bonus, StatisticaNumeri::Ambi, StatisticaNumeri::Terni})
        RegistraFinestra(ProfiloFinestra(t).nome,
                         [t](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                             ApriStatistica(s, c, z, t);
                         });
    return true;
}

// Initialising this constant performs the registration at program start, without an explicit call.
[[maybe_unused]] const bool StatisticheRegistrate = RegistraStatistiche();

} // namespace

} // namespace numelio
