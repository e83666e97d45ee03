#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/SchermoFinestre.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/CartellaTemporanea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

using namespace numelio;

namespace {

struct Banco {
    test::CartellaTemporanea tmp;
    CartellaProgramma cartella{tmp.Percorso()};
    MessaggiSilenziosi messaggi;
    StatoProgramma s;
    EsecutoreLavori lavori{messaggi};
    ControlloreCalcolo controllore{s, cartella, messaggi, lavori};

    explicit Banco(int numeri) {
        std::filesystem::create_directories(tmp / "zuv");
        s.CapacitaColonne = 10000;
        s.Memoria.Alloca(s.CapacitaColonne);
        for (int n = 1; n <= numeri; ++n)
            s.NumeriPronostico[n] = 1;
        s.OpzioneGaranzia = 1;
        s.CoperturaSistema = 100;
        s.ModoCalcolo = 1;
    }
    // A long run: every column of many numbers, only counted.
    void Lungo() {
        for (int n = 1; n <= 44; ++n)
            s.NumeriPronostico[n] = 1;
        s.ModoSoloCalcolo = 1;
    }
};

struct Finestra {
    QWidget w;
    QProgressBar* barra = new QProgressBar(&w);
    QLabel* segno = new QLabel(&w);
    bool griglia = true;
    int corse = 0;
    CalcoloImmediato* calcolo = nullptr;
    // The step before a run says whether it may go; the step after is counted.
    bool consenti = true;
    int dopo = 0;
    Finestra(ControlloreCalcolo& c, int codice) {
        CalcoloImmediato::Impostazioni imp;
        imp.codice = codice;
        imp.barra = barra;
        imp.segno = segno;
        imp.abilitaGriglia = [this](bool si) {
            griglia = si;
            if (!si) ++corse;
        };
        imp.prima = [this] { return consenti; };
        imp.dopo = [this] { ++dopo; };
        calcolo = new CalcoloImmediato(c, &w, std::move(imp));
    }
};

} // namespace

class TestControlloreCalcolo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-controllore"); }

    void unoSviluppoAllaVolta() {
        Banco b(10);
        bool finito = false;
        EsitoCalcolo esito = EsitoCalcolo::Rifiutato;
        QVERIFY(b.controllore.Sviluppa([&](EsitoCalcolo e) {
            finito = true;
            esito = e;
        }));
        QVERIFY(!b.controllore.Sviluppa());
        QTRY_VERIFY(finito);
        QCOMPARE(esito, EsitoCalcolo::Completato);
        QCOMPARE(b.s.ColonneInMemoria, int64_t(210));
        QVERIFY(!b.s.SviluppoInCorso);
    }

    void ilRicalcoloRiparteDopoUnaModifica() {
        Banco b(10);
        b.Lungo();
        b.s.OpzioneImmediato = 1;
        Finestra f(b.controllore, 3);
        f.calcolo->Cambiato();
        QVERIFY(f.calcolo->InCorso());
        QVERIFY(!f.griglia);
        QCOMPARE(b.s.OpzioneImmediato, 0);
        QCOMPARE(b.s.FinestraCalcolo, 3);
        // A change during the run stops it; the loop runs again.
        f.calcolo->Cambiato();
        QTRY_VERIFY_WITH_TIMEOUT(f.corse >= 2, 20000);
        // "OK" ends the loop after its run.
        f.calcolo->Ferma();
        QTRY_VERIFY_WITH_TIMEOUT(!f.calcolo->InCorso() && !b.controllore.InCorso(), 20000);
        QVERIFY(f.griglia);
        QCOMPARE(b.s.OpzioneImmediato, 1);
        QVERIFY(!b.s.RicalcoloInCorso);
    }

    void laRichiestaPiuRecenteVince() {
        Banco b(10);
        b.Lungo();
        b.s.OpzioneImmediato = 1;
        Finestra a(b.controllore, 3);
        Finestra c(b.controllore, 6);
        a.calcolo->Cambiato();
        QVERIFY(a.calcolo->InCorso());
        c.calcolo->Cambiato();
        QTRY_VERIFY_WITH_TIMEOUT(c.calcolo->InCorso(), 20000);
        QVERIFY(a.griglia);
        QCOMPARE(a.corse, 1);
        // The driver clears the launcher code when a run ends, on its own thread, and a short
        // run may already have ended here: the newest window's run is seen by its own count.
        QVERIFY(c.corse >= 1);
        c.calcolo->Ferma();
        b.s.InterrompiCalcolo = true;
        QTRY_VERIFY_WITH_TIMEOUT(!b.controllore.InCorso(), 20000);
    }

    // A window that cannot commit its settings refuses the run: nothing runs, and the next
    // change that it accepts runs, with the step after it.
    void unPassoPrimaRifiutaLaCorsa() {
        Banco b(10);
        b.s.OpzioneImmediato = 1;
        Finestra f(b.controllore, 1);
        f.consenti = false;
        f.calcolo->Cambiato();
        QVERIFY(!f.calcolo->InCorso());
        QVERIFY(!b.controllore.InCorso());
        QCOMPARE(f.corse, 0);
        QCOMPARE(b.s.OpzioneImmediato, 1);
        f.consenti = true;
        f.calcolo->Cambiato();
        QTRY_VERIFY_WITH_TIMEOUT(!b.controllore.InCorso() && f.corse == 1, 20000);
        QCOMPARE(f.dopo, 1);
        QCOMPARE(b.s.ColonneInMemoria, int64_t(210));
    }

    void laPrimaChiusuraFermaLaSecondaChiude() {
        Banco b(10);
        b.Lungo();
        b.s.OpzioneImmediato = 1;
        Finestra f(b.controllore, 3);
        f.w.show();
        f.calcolo->Cambiato();
        QVERIFY(f.calcolo->InCorso());
        QVERIFY(!f.w.close());
        QVERIFY(f.w.isVisible());
        QCOMPARE(b.s.RichiestaChiusura.load(), 200);
        QVERIFY(f.w.close());
        QTRY_VERIFY_WITH_TIMEOUT(!b.controllore.InCorso(), 20000);
        QCOMPARE(f.corse, 1); // the stopped run did not start again
        QCOMPARE(b.s.RichiestaChiusura.load(), 0);
    }

    void laFinestraGemellaSegueLaBarra() {
        // A run launched from the equal-filter window (24) moves the filter window's bar too.
        Banco b(10);
        QWidget w;
        QProgressBar uno(&w), ventiquattro(&w);
        QLabel segnoUno(&w), segnoVentiquattro(&w);
        uno.setRange(0, 1000);
        ventiquattro.setRange(0, 1000);
        b.controllore.Schermo().ImpostaProgresso(1, &uno, &segnoUno);
        b.controllore.Schermo().ImpostaProgresso(24, &ventiquattro, &segnoVentiquattro);
        b.s.FinestraCalcolo = 24;
        QuadroRiduzione q;
        q.ridotte = 12;
        q.avanzamento = 1200;
        b.controllore.Schermo().AvanzamentoRiduzione(q);
        QCOMPARE(uno.value(), 500);
        QCOMPARE(ventiquattro.value(), 500);
        QCOMPARE(segnoUno.text(), QString("Sistema 12"));
        QCOMPARE(segnoVentiquattro.text(), QString("Sistema 12"));
    }

    void laFineDelControlloreFermaLoSviluppo() {
        // The controller goes while its run lasts: the run stops, its last steps on the window
        // thread are served while the controller waits, and no run is left behind.
        Banco b(10);
        b.Lungo();
        auto altro = std::make_unique<ControlloreCalcolo>(b.s, b.cartella, b.messaggi, b.lavori);
        bool finito = false;
        QVERIFY(altro->Sviluppa([&](EsitoCalcolo) { finito = true; }));
        QTRY_VERIFY(b.s.SviluppoInCorso);
        b.s.FinestraCalcolo = 9;
        altro.reset();
        QVERIFY(!b.s.SviluppoInCorso);
        QCOMPARE(b.s.FinestraCalcolo, 0);
        QVERIFY(!b.lavori.Occupato());
        QVERIFY(!finito);
    }

    void senzaCalcoloImmediatoNonParte() {
        Banco b(10);
        b.s.OpzioneImmediato = 0;
        Finestra f(b.controllore, 3);
        f.calcolo->Cambiato();
        QVERIFY(!b.controllore.InCorso());
        QCOMPARE(f.corse, 0);
    }
};

QTEST_MAIN(TestControlloreCalcolo)
#include "tst_ControlloreCalcolo.moc"
