// The main window's development commands through the program's registry: "Sviluppa Colonne"
// develops the forecast with its progress on the forecast window, and "Imposta sistema" opens
// the options window.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "engine/ui/ComandiSviluppo.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/Sviluppatore.h"
#include "forecast/Cruscotto.h"
#include "forecast/ui/CollegaPronostico.h"
#include "forecast/ui/Pronostico.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "support/CartellaTemporanea.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace numelio;

// Both commands are driven in one slot on the same main window, so the second part starts from the
// state that the finished development leaves.
class TestComandiSviluppo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-comandi-sviluppo"); }

    void sviluppaColonneEImpostaSistema() {
        test::CartellaTemporanea tmp;
        tmp.Scrivi("zuv/zuv.zuv", "");
        CartellaProgramma cartella(tmp.Percorso());
        StatoProgramma s;
        s.CapacitaColonne = 10000;
        s.Memoria.Alloca(s.CapacitaColonne);
        // The test links only what it names: register the commands and the forecast window.
        RegistroFinestre registro;
        registro.Registra("Sviluppatore", ImpostaSistema);
        registro.Registra("SviluppaSistema", SviluppaColonneDalMenu);
        // The forecast window is tied to the controller found through the main window. The test
        // waits on that same controller below, so the menu command and the form must share it.
        registro.RegistraPronostico(
            [](StatoProgramma& st, const CartellaProgramma& c, ZUVNumelio& zz) -> QWidget* {
                auto* w = new Pronostico(st, c);
                CollegaPronostico(*w, ControlloreCalcolo::Di(zz));
                return w;
            });
        // The window is built last and so destroyed first, while the state, the folder and the
        // registry it was given still exist.
        ZUVNumelio z(s, cartella, registro);
        z.resize(1200, 900);
        z.CaricaCondizioniInGioco();
        z.CaricaPronostico();
        z.show();
        QVERIFY(QTest::qWaitForWindowExposed(&z));
        auto* p = qobject_cast<Pronostico*>(z.Pronostico()->widget());
        QVERIFY(p);
        // Ten numbers give 10 x 9 x 8 x 7 x 6 x 5 / 720 = 210 columns. They are written straight
        // into the state, so the form has to be refreshed by hand.
        for (int n = 1; n <= 10; ++n)
            s.NumeriPronostico[n] = 1;
        p->AggiornaPronostico();

        z.EseguiVoce("Condizioni(3)"); // "Sviluppa Colonne"
        // The run goes on after the command returns, and this wait keeps the event loop turning
        // until it ends. The counts and the menu entries are checked only then.
        QTRY_VERIFY(!ControlloreCalcolo::Di(z).InCorso());
        QCOMPARE(s.ColonneInMemoria, int64_t(210));
        QCOMPARE(p->Etichetta(ContatoreCondizionate)->text().trimmed(), QString("210"));
        QVERIFY(z.Abilitato("MenuColSistema"));
        QVERIFY(z.Abilitato("Condizion"));
        const QByteArray dove = qgetenv("NUMELIO_SCREENSHOT_DIR");
        if (!dove.isEmpty()) z.grab().save(QString::fromUtf8(dove) + "/dopo-sviluppo.png");

        // "Imposta sistema": the options window, closed with "Annulla".
        bool aperta = false;
        // The options window is modal and holds up the command until it closes, so the timer that
        // clicks "Annulla" must be set before the command is given. It fires inside the dialog's
        // own event loop, where the captured locals are still alive.
        QTimer::singleShot(200, [&] {
            auto* w = qobject_cast<Sviluppatore*>(QApplication::activeModalWidget());
            aperta = w != nullptr;
            if (w) {
                if (!dove.isEmpty()) w->grab().save(QString::fromUtf8(dove) + "/f11.png");
                w->Annulla()->click();
            }
        });
        z.EseguiVoce("Condizioni(1)");
        QVERIFY(aperta);
        s.RichiestaChiusura = 100;
    }
};

QTEST_MAIN(TestComandiSviluppo)
#include "tst_ComandiSviluppo.moc"
