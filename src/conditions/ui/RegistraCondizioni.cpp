// The conditions windows in the main window: the permanent overview "Condizioni:", the
// repaint routine other windows call after changing the condition tables, and the editors of
// the condition kinds built on the value-set, count and range frames (conditions/TipiCondizione.h),
// opened from the condition menu and the overview.

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "conditions/TipiCondizione.h"
#include "conditions/ui/FinestraIntervalli.h"
#include "conditions/ui/CondizioniInGioco.h"
#include "conditions/ui/FinestraConteggi.h"
#include "conditions/ui/FinestraValori.h"
#include "conditions/ui/InsCondizione.h"
#include "conditions/ui/ServiziCondizioni.h"
#include "engine/CondizioniModificate.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/SchermoFinestre.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "systems/FileColonne.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace numelio {

namespace {

// Null while the overview's subwindow does not exist or holds a widget of another class, so
// callers test the result before using it.
CondizioniInGioco* PanoramicaDi(ZUVNumelio& z) {
    return z.CondizioniInGioco() ? qobject_cast<CondizioniInGioco*>(z.CondizioniInGioco()->widget())
                                 : nullptr;
}

} // namespace

ServiziModifica ServiziModificaDi(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    // The functions stored here capture the state, the folder and the main window by reference, so
    // those three must outlive every window that gets the services.
    ServiziModifica sv;
    sv.messaggi = &z.Avvisi();
    sv.controllore = &ControlloreCalcolo::Di(z);
    // The screen hooks are looked up at each call, so hooks that CreaCondizioniInGioco installs
    // after the services were built still take effect.
    sv.condizioniModificate = [&s, &z] {
        CondizioniModificate(s, ControlloreCalcolo::Di(z).Schermo());
    };
    // The state is emptied first, then what shows it follows: the panel's text, the system menus
    // and, if it is open, the overview's mark of changed conditions.
    sv.azzeraColonne = [&s, &z] {
        AzzeraColonne(s);
        z.ScriviPannello(4, "Colonne finali = 0");
        z.DisabilitaMenuSistema();
        if (CondizioniInGioco* p = PanoramicaDi(z)) p->MostraCondizioniModificate(false);
    };
    // Windows open one another by name through the registry, which spares them including each
    // other's headers; registrata lets them ask beforehand whether a name is known.
    sv.apri = [&s, &c, &z](std::string_view nome) { return z.Registro().Esegui(nome, s, c, z); };
    sv.registrata = [&z](std::string_view nome) { return z.Registro().Registrata(nome); };
    return sv;
}

namespace {

// What a condition editor calls of the program.
ServiziFinestraValori ServiziEditore(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    // Takes over the shared services that the editor frames use and adds the two that run other
    // registry entries.
    const ServiziModifica comuni = ServiziModificaDi(s, c, z);
    ServiziFinestraValori sv;
    sv.messaggi = comuni.messaggi;
    sv.controllore = comuni.controllore;
    sv.condizioniModificate = comuni.condizioniModificate;
    sv.azzeraColonne = comuni.azzeraColonne;
    // Left unset when no search window is registered, so an editor can tell from the member
    // whether it has a search to offer.
    if (z.Registro().Registrata(NomiFinestre::Ricerca))
        sv.ricerca = [&s, &c, &z] { z.Registro().Esegui(NomiFinestre::Ricerca, s, c, z); };
    sv.cursoreSuSviluppo = [&s, &c, &z] {
        z.Registro().Esegui(NomiFinestre::CursoreSuSviluppo, s, c, z);
    };
    return sv;
}

void ApriValori(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z,
                const ProfiloValori& profilo, std::string_view nome) {
    // The window lives on the stack and exec returns only when it closes, so a temporary profile
    // passed by the caller lasts as long as the window needs it.
    FinestraValori w(s, c, profilo, ServiziEditore(s, c, z), &z);
    // A string_view need not end in a zero byte, hence the explicit length.
    w.setObjectName(QString::fromUtf8(nome.data(), qsizetype(nome.size())));
    w.exec();
}

QWidget* CreaCondizioniInGioco(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    // Builds the overview in two steps: first the services it calls, then the two screen hooks
    // through which the controller calls it back. The hooks need the finished object, so they come
    // last.
    ControlloreCalcolo& controllore = ControlloreCalcolo::Di(z);
    CondizioniInGioco::Servizi sv;
    sv.messaggi = &z.Avvisi();
    sv.controllore = &controllore;
    sv.registrata = [&z](const std::string& f) { return z.Registro().Registrata(f); };
    sv.apri = [&s, &c, &z](const std::string& f) { z.Registro().Esegui(f, s, c, z); };
    // The menu entry is found by its built name, "CondProgramma(3)" for voce 3; a number without
    // an entry does nothing. The action is made checkable first because only a checkable action
    // shows a mark.
    sv.spunta = [&z](int voce, bool si) {
        if (QAction* a = z.Azione("CondProgramma(" + std::to_string(voce) + ")")) {
            a->setCheckable(true);
            a->setChecked(si);
        }
    };
    // Plays a key on the forecast window as if it were typed there: the window is activated, then
    // gets a press and a release. sendEvent delivers at once and does not take ownership, so both
    // events can live on the stack.
    sv.tastoPronostico = [&z](int tasto) {
        if (!z.Pronostico() || !z.Pronostico()->widget()) return;
        z.Area()->setActiveSubWindow(z.Pronostico());
        QWidget* w = z.Pronostico()->widget();
        QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier);
        QKeyEvent rilasciato(QEvent::KeyRelease, tasto, Qt::NoModifier);
        QApplication::sendEvent(w, &premuto);
        QApplication::sendEvent(w, &rilasciato);
    };
    auto* p = new CondizioniInGioco(s, std::move(sv));
    // The hooks keep the bare pointer p, so they may be called only while the overview exists.
    controllore.Schermo().mostraCondizioniModificate = [p](bool si) {
        p->MostraCondizioniModificate(si);
    };
    controllore.Schermo().aggiornaGrigliaCondizioni = [p] { p->AggiornaGrigliaCondizioni(); };
    return p;
}

} // namespace

NUMELIO_REGISTRA_PERMANENTE(NomiFinestre::CondizioniInGioco, CreaCondizioniInGioco);

// A routine registered like a window although it opens nothing: other windows ask for the repaint
// by name, as ApriNatiStanchi does below. Without an overview the call does nothing.
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::AggiornaGrigliaCondizioni,
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              if (CondizioniInGioco* p = PanoramicaDi(z))
                                  p->AggiornaGrigliaCondizioni();
                          });

namespace {

// Every kind whose editor is built on the value-set frame, under its window's name.
bool RegistraEditoriValori() {
    for (const DescrizioneTipo& d : TabellaTipi) {
        // Kinds without a value profile have their editors registered elsewhere or under another
        // frame, so they are passed over here.
        if (!d.profiloValori) continue;
        // The profile function and the name are copied into the stored function, which runs long
        // after this loop has ended. The profile itself is asked for at each opening, not at
        // registration.
        const auto profilo = d.profiloValori;
        std::string nome(d.finestra);
        RegistraFinestra(nome,
                         [profilo, nome](StatoProgramma& s, const CartellaProgramma& c,
                                         ZUVNumelio& z) { ApriValori(s, c, z, profilo(), nome); });
    }
    return true;
}

// Nothing reads the constant: its initialiser exists to run the registration during static
// initialisation, before a menu can ask for a window.
[[maybe_unused]] const bool EditoriValoriRegistrati = RegistraEditoriValori();

// Every window built on the count frame, under its name.
bool RegistraEditoriConteggi() {
    for (const EditoreConteggio& e : EditoriConteggi) {
        // Works as for the value-set editors, but from a table that lists windows, not kinds, so
        // no entry has to be skipped.
        const auto profilo = e.profilo;
        RegistraFinestra(e.finestra,
                         [profilo](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                             // A new window and a new set of services for each opening; nothing of
                             // the window outlasts exec.
                             FinestraConteggi w(s, c, profilo(), ServiziEditore(s, c, z), &z);
                             w.exec();
                         });
    }
    return true;
}

[[maybe_unused]] const bool EditoriConteggiRegistrati = RegistraEditoriConteggi();

// Every window built on the range frame, under its name.
bool RegistraEditoriIntervalli() {
    for (const EditoreIntervallo& e : EditoriIntervalli) {
        // Same steps as the count editors, with the range frame as the window.
        const auto profilo = e.profilo;
        RegistraFinestra(e.finestra,
                         [profilo](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                             FinestraIntervalli w(s, c, profilo(), ServiziEditore(s, c, z), &z);
                             w.exec();
                         });
    }
    return true;
}

[[maybe_unused]] const bool EditoriIntervalliRegistrati = RegistraEditoriIntervalli();

} // namespace

namespace {

// "Nati stanchi:", from the condition menu, the development menu and the overview's cell.
void ApriNatiStanchi(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    // This window has a service set of its own, smaller than that of the editor frames. After a
    // change it repaints the overview through the registry entry above.
    ServiziInsCondizione sv;
    sv.messaggi = &z.Avvisi();
    sv.controllore = &ControlloreCalcolo::Di(z);
    sv.aggiornaGriglia = [&s, &c, &z] {
        z.Registro().Esegui(NomiFinestre::AggiornaGrigliaCondizioni, s, c, z);
    };
    // As in ServiziEditore, the search is offered only when its window is registered.
    if (z.Registro().Registrata(NomiFinestre::Ricerca))
        sv.ricerca = [&s, &c, &z] { z.Registro().Esegui(NomiFinestre::Ricerca, s, c, z); };
    ApriInsCondizione(s, c, std::move(sv), &z);
}

} // namespace

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::InsCondizione, ApriNatiStanchi);

} // namespace numelio
