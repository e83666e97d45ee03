/*
 * Gives editor windows a shared life cycle around the immediate calculation: what to start, the
 * progress widgets, the calculation loop, closing and teardown. CreaProgresso must run before
 * CreaCalcolo, which keeps pointers to its bar and label. For that reason SmontaFigli deletes the
 * loop before the widgets.
 */
#include "conditions/ui/CicloEditore.h"

#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "shell/ui/ServiziFinestre.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace numelio {

AvvioEditore AvvioDellEditore(const StatoProgramma& s, bool immediato, bool previsioni) {
    AvvioEditore a;
    const bool modoPrevisioni = previsioni && s.ModoCalcolo == 2;
    const bool altreColonne =
        s.ModoRielaborazione != 0 || s.OpzioneGaranzia != 1 || s.DifferenzaColonne > 0;
    // Only a requested immediate calculation can be excluded, and the exclusion turns the
    // statistics off as well. When `immediato` is false, the statistics depend on the other tests
    // alone.
    const bool escluso = immediato && modoPrevisioni && altreColonne;
    a.immediato = immediato && !escluso;
    a.statistiche =
        !escluso && s.ModoOrtogonale == 0 && s.OpzioniSviluppo >= 1 && s.ColonneInMemoria >= 1;
    a.segno = QString::fromStdString(modoPrevisioni ? "Previsioni" + Str(s.NumPrevisioni)
                                                    : "Sistema" + Str(s.ColonneInMemoria));
    return a;
}

ProgressoEditore CreaProgresso(QWidget* finestra) {
    ProgressoEditore p;
    p.frame = new QGroupBox(finestra);
    p.frame->setObjectName("FramSviluppo");
    auto* l = new QHBoxLayout(p.frame);
    p.barra = new QProgressBar(p.frame);
    p.barra->setObjectName("PictCalcolo");
    p.barra->setTextVisible(false);
    p.segno = new QLabel(p.frame);
    p.segno->setObjectName("LabSegno");
    l->addWidget(p.barra, 1);
    l->addWidget(p.segno);
    // Starts hidden; the bar and label inside belong to the frame and are deleted with it.
    p.frame->hide();
    return p;
}

CalcoloImmediato* CreaCalcolo(QWidget* finestra, ControlloreCalcolo& controllore, int codice,
                              const ProgressoEditore& progresso, std::function<void(bool)> abilita,
                              std::function<void()> finito) {
    CalcoloImmediato::Impostazioni imp;
    imp.codice = codice;
    imp.barra = progresso.barra;
    imp.segno = progresso.segno;
    imp.abilitaGriglia = std::move(abilita);
    auto* calcolo = new CalcoloImmediato(controllore, finestra, std::move(imp));
    // Tied to the loop, a child of the window: gone with the window's children, before the
    // editor the callback reads.
    QObject::connect(&controllore, &ControlloreCalcolo::SviluppoFinito, calcolo,
                     [finito = std::move(finito)] { finito(); });
    return calcolo;
}

void SmontaFigli(QWidget* finestra) {
    // The live loop first, which still names the progress widgets; then the widgets.
    QObjectList figli = finestra->children();
    // Works on a copy of the child list, because each deletion removes the child from the window's
    // own list. Non-widgets move to the front, and both groups keep their order.
    std::stable_partition(figli.begin(), figli.end(),
                          [](const QObject* o) { return !o->isWidgetType(); });
    qDeleteAll(figli);
}

bool ChiusuraConsentita(QWidget* finestra, StatoProgramma& s, CalcoloImmediato* calcolo,
                        int coordinate) {
    // A running recalculation refuses the close and is only asked to stop, so the caller must keep
    // the window open.
    if (s.RicalcoloInCorso) {
        s.RichiestaChiusura = 200;
        s.InterrompiCalcolo = true;
        return false;
    }
    // Without a recalculation under way, the loop, if there is one, is stopped before the position
    // is stored and the close allowed.
    if (calcolo) calcolo->Ferma();
    s.RichiestaChiusura = 200;
    RicordaPosizione(finestra, s, coordinate);
    return true;
}

} // namespace numelio
