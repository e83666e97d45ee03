/*
 * Runs real developments through the forecast window and the calculation controller joined by
 * CollegaPronostico, and checks what comes back in the state and on the window's labels. One test
 * takes the same window through an integral run, an immediate recalculation and a reduction. The
 * runs go on while the event loop turns, so each result is read only after InCorso has become
 * false.
 */
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "forecast/Cruscotto.h"
#include "forecast/TavolaPronostico.h"
#include "forecast/ui/CollegaPronostico.h"
#include "forecast/ui/Pronostico.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/CartellaTemporanea.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace numelio;

class TestCollegaPronostico : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, so the name is set before the first window exists.
    void initTestCase() { QApplication::setApplicationName("numelio-test-collega"); }

    void sviluppoEImmediato() {
        test::CartellaTemporanea tmp;
        tmp.Scrivi("zuv/zuv.zuv", "");
        CartellaProgramma cartella(tmp.Percorso());
        MessaggiSilenziosi messaggi;
        StatoProgramma s;
        s.CapacitaColonne = 10000;
        // The column store needs its room before a run: the largest integral system here has 462
        // columns, far below 10000.
        s.Memoria.Alloca(s.CapacitaColonne);
        EsecutoreLavori lavori(messaggi);
        ControlloreCalcolo controllore(s, cartella, messaggi, lavori);
        Pronostico p(s, cartella);
        CollegaPronostico(p, controllore);
        for (int n = 1; n <= 10; ++n)
            s.NumeriPronostico[n] = 1;
        p.AggiornaPronostico();

        p.Comando(0)->click();
        QTRY_VERIFY(!controllore.InCorso());
        // Ten numbers taken six at a time give 210 columns, all of them kept in memory.
        QCOMPARE(s.ColonneInMemoria, int64_t(210));
        QCOMPARE(p.Etichetta(ContatoreCondizionate)->text().trimmed(), QString("210"));
        QVERIFY(s.TestoScambio.empty());
        // "Col. ridotte" took the colour of an integral run.
        const auto sfondo = [&] {
            // Reads the palette afresh at each call, so the same lambda serves to compare the
            // colour after later runs.
            return p.Etichetta(ContatoreRidotte)->palette().color(QPalette::Window);
        };
        QCOMPARE(sfondo(), QColor(255, 192, 192));

        // With immediate recalculation a change develops the system again.
        s.OpzioneImmediato = 1;
        s.ModoCalcolo = 1;
        s.NumeriPronostico[11] = 1;
        p.Servizi().CalcoloImmediato();
        // The run must already be under way when the call returns; without this check the wait
        // below could pass with no run at all.
        QVERIFY(controllore.InCorso());
        QTRY_VERIFY(!controllore.InCorso());
        // Eleven numbers taken six at a time give 462, so the figure cannot be left over from the
        // first run.
        QCOMPARE(s.ColonneInMemoria, int64_t(462));
        QCOMPARE(s.OpzioneImmediato, 1);
        QVERIFY(!s.RicalcoloInCorso);

        // A run with a guarantee that no built-in table serves (2 points for ten numbers)
        // shows the colour of a reduction.
        s.OpzioneImmediato = 0;
        // Back to the ten numbers, so that only the guarantee differs from the first run.
        s.NumeriPronostico[11] = 0;
        s.OpzioneGaranzia = 5;
        s.GaranziaSistema = 2;
        s.CoperturaSistema = 90;
        p.Comando(0)->click();
        QTRY_VERIFY(!controllore.InCorso());
        QCOMPARE(sfondo(), QColor(128, 255, 255));
        s.RichiestaChiusura = 100;
    }
};

QTEST_MAIN(TestCollegaPronostico)
#include "tst_CollegaPronostico.moc"
