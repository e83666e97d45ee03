// A development started from the forecast window: numbers marked with the mouse and the keys,
// "Sviluppa", the dashboard while the run goes on and after it, and the stop button.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "forecast/TavolaPronostico.h"
#include "forecast/ui/CollegaPronostico.h"
#include "forecast/ui/GrigliaPronostico.h"
#include "forecast/ui/Pronostico.h"
#include "forecast/ui/StatComputer.h"
#include "forecast/ui/SviluppoPronostico.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/CartellaTemporanea.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
using namespace numelio;

// Drives the forecast window as a user does, with clicks and keys, and checks the counters,
// buttons and shared state that a development leaves. Window and controller work on one
// StatoProgramma and are joined by CollegaPronostico before the window is shown. Results arrive
// while the event loop turns, so they are mostly awaited with the QTRY macros. Qt Test calls init
// before and cleanup after each test slot, so each test has its own folder, state, window and
// controller.
class TestSviluppoPronostico : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CartellaTemporanea> cartella_;
    // cleanup leaves the folder, this and stato_ in place; the next init replaces them, when no
    // window or controller is left that was built on them.
    std::unique_ptr<CartellaProgramma> programma_;
    std::unique_ptr<StatoProgramma> stato_;
    std::unique_ptr<Pronostico> finestra_;
    MessaggiSilenziosi messaggi_;
    // Made once for the whole class and shared by the controllers of all the tests. Its
    // initializer uses messaggi_, so it must stay declared after it.
    EsecutoreLavori lavori_{messaggi_};
    std::unique_ptr<ControlloreCalcolo> controllore_;

    // Saves a picture of the window only when NUMELIO_SCREENSHOTS names a folder; without the
    // variable it does nothing, and no test depends on it.
    void Foto(const char* nome) {
        const QByteArray dove = qgetenv("NUMELIO_SCREENSHOTS");
        if (!dove.isEmpty())
            finestra_->grab().save(QString("%1/%2.png").arg(QString::fromUtf8(dove), nome));
    }
    QString Labba(int i) { return finestra_->Etichetta(i)->text().trimmed(); }
    // The grid itself gives the centre of the cell, so the tests hold no pixel positions and
    // survive a change of cell size.
    void Clicca(int n) {
        QTest::mouseClick(finestra_->Griglia(), Qt::LeftButton, {},
                          finestra_->Griglia()->CentroCella(n));
    }

private slots:
    void init() {
        cartella_ = std::make_unique<test::CartellaTemporanea>();
        cartella_->Scrivi("zuv/zuv.zuv", "");
        programma_ = std::make_unique<CartellaProgramma>(cartella_->Percorso());
        stato_ = std::make_unique<StatoProgramma>();
        // Capacity and allocation take the same figure and must change together. It is far above
        // the 210 and 462 columns that the finished runs reach.
        stato_->CapacitaColonne = 200000;
        stato_->Memoria.Alloca(stato_->CapacitaColonne);
        stato_->PrezzoColonna = Currency::DaIntero(1);
        finestra_ = std::make_unique<Pronostico>(*stato_, *programma_);
        controllore_ = std::make_unique<ControlloreCalcolo>(*stato_, *programma_, messaggi_, lavori_);
        CollegaPronostico(*finestra_, *controllore_);
        CollegaCompagni(*finestra_, *controllore_);
        finestra_->show();
        // Clicks need a window that is really on the screen. If this check fails in init, Qt Test
        // does not run the test slot.
        QVERIFY(QTest::qWaitForWindowExposed(finestra_.get()));
    }
    void cleanup() {
        // A run that still goes on is stopped first; the window's immediate recalculation
        // belongs to the controller, so the window goes before it.
        stato_->InterrompiCalcolo = true;
        // The wait keeps the event loop turning, so the controller still exists when the end of
        // the run is reported to it.
        QTRY_VERIFY_WITH_TIMEOUT(!controllore_->InCorso(), 20000);
        stato_->RichiestaChiusura = 100;
        finestra_.reset();
        controllore_.reset();
    }

    // Ten numbers are marked in three ways: five by mouse, four by letter keys and one by the plus
    // key. An integral system of six then has C(10, 6) = 210 columns.
    void developsTenNumbers() {
        for (int n : {3, 7, 12, 20, 25})
            Clicca(n);
        GrigliaPronostico* g = finestra_->Griglia();
        g->setFocus();
        // Row and column count from 0 with seven numbers to a row: 4 * 7 + 0 + 1 = 29, and below 5
        // * 7 + 5 + 1 = 41.
        finestra_->Tavola().ImpostaCorrente(4, 0); // 29
        QTest::keyClicks(g, "sxsxsxs");            // 29, 31, 33, 35
        finestra_->Tavola().ImpostaCorrente(5, 5); // 41
        QTest::keyClick(g, Qt::Key_Plus);
        QCOMPARE(Labba(ContatoreInGioco), QString("10"));
        QCOMPARE(Labba(ContatoreIntegrali), QString("210"));
        Foto("sviluppo-prima");
        finestra_->Comando(0)->click();
        // Read without waiting: the stop button must already show when the click returns.
        QVERIFY(finestra_->Comando(2)->isVisible());
        QTRY_VERIFY(!stato_->SviluppoInCorso);
        QTRY_COMPARE(Labba(ContatoreCondizionate), QString("210"));
        // The label shows the last count while the run still puts its files away.
        QTRY_COMPARE(stato_->ColonneInMemoria, 210);
        // The buttons swap back when the window hears of the end, after the state's flag.
        QTRY_VERIFY(finestra_->Comando(0)->isVisible());
        QVERIFY(!finestra_->Comando(2)->isVisible());
        Foto("sviluppo-dopo");
    }

    void immediateRecalculationFollowsTheBoard() {
        stato_->ModoCalcolo = 1;
        stato_->OpzioneImmediato = 1;
        // The clicks do not wait for the runs they start. Only with the sixth number is there a
        // column, C(6, 6) = 1; the seventh makes it C(7, 6) = 7.
        for (int n = 1; n <= 6; ++n)
            Clicca(n);
        QTRY_VERIFY(!controllore_->InCorso());
        QTRY_COMPARE(Labba(ContatoreCondizionate), QString("1"));
        Clicca(7); // each change develops the forecast again
        QTRY_COMPARE(Labba(ContatoreCondizionate), QString("7"));
        QTRY_VERIFY(!controllore_->InCorso());
        // The runs must leave the immediate option switched on and the frame enabled, or the next
        // change on the board would not be followed.
        QCOMPARE(stato_->OpzioneImmediato, 1);
        QVERIFY(finestra_->findChild<QWidget*>("Frame1")->isEnabled());
    }

    void theStatisticalForecastDevelopsEachChange() {
        stato_->ModoCalcolo = 1;
        stato_->OpzioneImmediato = 1;
        // Built on finestra_, so it is a local: it goes at the end of the slot, before cleanup
        // destroys the forecast window.
        StatComputer w(*stato_, *programma_, *finestra_);
        w.show();
        QTest::keyClicks(w.ContoNumeri(), "10");
        w.Comando(0)->click();
        QTRY_VERIFY(!controllore_->InCorso());
        QTRY_COMPARE(stato_->ColonneCondizionate, int64_t(210));
        w.Comando(1)->click(); // one more number: C(11, 6)
        QTRY_COMPARE(stato_->ColonneCondizionate, int64_t(462));
        QTRY_VERIFY(!controllore_->InCorso());
    }

    void stopEndsTheRunWithAnEmptySystem() {
        // Forty numbers make C(40, 6) = 3,838,380 columns, which gives the run enough work to be
        // caught halfway.
        for (int n = 1; n <= 40; ++n)
            stato_->NumeriPronostico[n] = 1;
        // The marks were written straight into the state, not through the grid, so the window has
        // to be told to take them up.
        finestra_->AggiornaPronostico();
        finestra_->Comando(0)->click();
        // Stopping waits for the first progress, so that the request meets a run already at work
        // and not one about to start.
        QTRY_VERIFY(finestra_->findChild<QProgressBar*>("PictCalcolo")->value() > 0);
        Foto("sviluppo-durante");
        finestra_->Comando(2)->click();
        // The click itself must place the request, hence no wait here; the run notices it later,
        // so its end is awaited below.
        QCOMPARE(stato_->RichiestaChiusura.load(), 200);
        QTRY_VERIFY_WITH_TIMEOUT(!stato_->SviluppoInCorso, 20000);
        QCOMPARE(stato_->ColonneInMemoria, 0);
        QCOMPARE(Labba(ContatoreEliminate), QString("0"));
    }
};

QTEST_MAIN(TestSviluppoPronostico)
#include "tst_SviluppoPronostico.moc"
