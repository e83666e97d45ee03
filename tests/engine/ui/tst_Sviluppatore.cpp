#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/ui/Sviluppatore.h"
#include "shell/Impostazioni.h"
#include "support/CartellaTemporanea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

using namespace numelio;

// Each slot builds its own state and window, so the tests do not depend on their order.
class TestSviluppatore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-sviluppatore"); }

    void aperturaConDifferenza() {
        StatoProgramma s;
        // The difference is stored with 20 added: 24 opens the window with the box ticked and the
        // bar on 4, and a bar on 5 is later saved as 25.
        s.GaranziaSistema = 24;
        s.CoperturaSistema = 100;
        MessaggiSilenziosi m;
        Sviluppatore w(s, m);
        QVERIFY(w.Check2()->isChecked());
        QCOMPARE(w.VScroll1()->value(), 4);
        QCOMPARE(w.TexMR()->text(), QString(" 4"));
        // While the difference is in force, the five guarantee choices and the coverage controls
        // are locked and only the difference bar can be moved.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!w.Option1(i)->isEnabled());
        QVERIFY(!w.HScroll1()->isEnabled());
        QVERIFY(!w.Text1()->isEnabled());
        QVERIFY(w.VScroll1()->isEnabled());
    }

    void aperturaOrtogonale() {
        StatoProgramma s;
        s.ModoOrtogonale = 9;
        MessaggiSilenziosi m;
        // It starts as true, so the check at the end fails if the window never calls back while it
        // opens.
        bool statistiche = true;
        Sviluppatore w(s, m, {[&](bool v) { statistiche = v; }, {}, {}, {}});
        QVERIFY(w.Check3()->isChecked());
        QCOMPARE(w.Combs()->currentText(), QString("3 Punti con 4 estratti"));
        QVERIFY(w.Combs()->isEnabled());
        QVERIFY(!w.Check2()->isEnabled());
        QVERIFY(!statistiche);
    }

    void aperturaSuoniEImmediato() {
        StatoProgramma s;
        s.AvvisoFineCalcolo = 0;
        s.OpzioneImmediato = 1;
        MessaggiSilenziosi m;
        Sviluppatore w(s, m);
        QVERIFY(!w.Check5()->isChecked());
        QVERIFY(!w.Option2(0)->isEnabled());
        QVERIFY(w.Check8()->isChecked());
        QVERIFY(w.OptImmediato()->isEnabled());
        QCOMPARE(s.ModoCalcolo, uint8_t(1));
    }

    void garanziaAbilitaLaCopertura() {
        StatoProgramma s;
        MessaggiSilenziosi m;
        bool soloCalcolo = true;
        // Callbacks left empty are allowed: the window has to work with only some of them, or with
        // none as in other tests.
        Sviluppatore w(s, m, {{}, [&](bool v) { soloCalcolo = v; }, {}, {}});
        QVERIFY(!w.HScroll1()->isEnabled());
        QTest::mouseClick(w.Option1(3), Qt::LeftButton);
        QVERIFY(w.HScroll1()->isEnabled());
        QVERIFY(!soloCalcolo);
        // The bar counts tenths of a percent, so 255 reads as 25.5 and a typed 60 puts the bar on
        // 600. Bar and box follow each other in both directions.
        w.HScroll1()->setValue(255);
        QCOMPARE(w.Text1()->text(), QString("25.5"));
        w.Text1()->clear();
        QTest::keyClicks(w.Text1(), "60");
        QCOMPARE(w.HScroll1()->value(), 600);
        QTest::mouseClick(w.Ok(), Qt::LeftButton);
        // The state keeps the choice counted from 1, so button 3 is saved as 4, while the text of
        // the result keeps the 3 with a space before it.
        QCOMPARE(s.OpzioneGaranzia, 4);
        QCOMPARE(s.CoperturaSistema, 60.0f);
        QCOMPARE(QString::fromStdString(s.TestoScambio), QString("Ok"));
        QCOMPARE(QString::fromStdString(w.Esito().garanzia), QString(" 3"));
    }

    void annullaNonConferma() {
        StatoProgramma s;
        MessaggiSilenziosi m;
        Sviluppatore w(s, m);
        QTest::mouseClick(w.Option1(2), Qt::LeftButton);
        QTest::mouseClick(w.Annulla(), Qt::LeftButton);
        // The click on button 2 would have been saved as 3. The guarantee stays at 1 and the
        // exchange text stays empty, which is how a caller tells a cancel from an "Ok".
        QCOMPARE(s.OpzioneGaranzia, 1);
        QVERIFY(s.TestoScambio.empty());
    }

    void prezzoEConcorso() {
        StatoProgramma s;
        // Raw currency units are ten-thousandths, so 599000 is 59,90. A left click leaves this
        // price as it is and a right click takes off 0,10, which gives 598000 at the end.
        s.PrezzoColonna = Currency::DaGrezzo(599000);
        s.NumeroConcorso = 12;
        MessaggiSilenziosi m;
        Sviluppatore w(s, m);
        QCOMPARE(w.CmdCosto()->text(), QString("59,90"));
        QTest::mouseClick(w.CmdCosto(), Qt::LeftButton);
        QCOMPARE(w.CmdCosto()->text(), QString("59,90"));
        QTest::mouseClick(w.CmdCosto(), Qt::RightButton);
        QCOMPARE(w.CmdCosto()->text(), QString("59,80"));
        w.TexNumConcorso()->clear();
        // The letter is dropped, and the 501 that remains is brought back to 500. A 0 becomes 1,
        // so the box holds a number from 1 to 500.
        QTest::keyClicks(w.TexNumConcorso(), "5x01");
        QCOMPARE(w.TexNumConcorso()->text(), QString("500"));
        w.TexNumConcorso()->clear();
        QTest::keyClicks(w.TexNumConcorso(), "0");
        QCOMPARE(w.TexNumConcorso()->text(), QString("1"));
        QTest::mouseClick(w.Ok(), Qt::LeftButton);
        QCOMPARE(s.NumeroConcorso, 1);
        QCOMPARE(s.PrezzoColonna, Currency::DaGrezzo(598000));
    }

    // The box holds three characters: a contest number of three digits must reach it whole and
    // come back from "OK" and from the options file unchanged.
    void concorsoATreCifre_data() {
        QTest::addColumn<int>("concorso");
        QTest::addColumn<QString>("testo");
        QTest::newRow("one digit") << 7 << "7";
        QTest::newRow("three digits") << 500 << "500";
        QTest::newRow("hundred") << 100 << "100";
    }
    void concorsoATreCifre() {
        QFETCH(int, concorso);
        QFETCH(QString, testo);
        test::CartellaTemporanea dir;
        CartellaProgramma cartella(dir.Percorso());
        StatoProgramma s;
        s.NumeroConcorso = concorso;
        MessaggiSilenziosi m;
        {
            // The first window is closed and destroyed inside this block, before the options are
            // saved and opened again.
            Sviluppatore w(s, m);
            QCOMPARE(w.TexNumConcorso()->text(), testo);
            QTest::mouseClick(w.Ok(), Qt::LeftButton);
        }
        QCOMPARE(s.NumeroConcorso, concorso);
        SalvaOpzioni(s, cartella);
        // A new state is used for reading, so the number can only have come from the file.
        StatoProgramma riaperto;
        QCOMPARE(CaricaOpzioni(riaperto, cartella), EsitoOpzioni::Letto);
        QCOMPARE(riaperto.NumeroConcorso, concorso);
        Sviluppatore w(riaperto, m);
        QCOMPARE(w.TexNumConcorso()->text(), testo);
    }

    // Orthogonal development is there, with or without conditions: ticking it asks nothing.
    void ortogonaleSenzaAvvisi() {
        StatoProgramma s;
        MessaggiSilenziosi m;
        Sviluppatore w(s, m);
        QTest::mouseClick(w.Check3(), Qt::LeftButton);
        QVERIFY(w.Check3()->isChecked());
        QCOMPARE(m.mostrati, 0);
    }

    void statisticheAvvisa() {
        StatoProgramma s;
        s.OpzioniSviluppo = 0;
        MessaggiSilenziosi m;
        Sviluppatore w(s, m);
        QVERIFY(!w.Check1()->isChecked());
        // Opening the window with the box clear shows nothing; the message belongs to the user's
        // tick alone.
        QCOMPARE(m.mostrati, 0);
        QTest::mouseClick(w.Check1(), Qt::LeftButton);
        QCOMPARE(m.mostrati, 1);
        QCOMPARE(QString::fromStdString(m.ultimoTitolo), QString("Visualizza condizioni"));
        QTest::mouseClick(w.Check8(), Qt::LeftButton);
        QTest::mouseClick(w.Ok(), Qt::LeftButton);
        // Both boxes were ticked from a starting value of 0, and the two choices are saved
        // together as 3.
        QCOMPARE(s.OpzioniSviluppo, 3);
    }

    void regoleOrtogonaleEDifferenza() {
        StatoProgramma s;
        s.OpzioniSviluppo = 1;
        MessaggiSilenziosi m;
        // Both flags start as true, so the two false values after the first click prove that the
        // callbacks were made. The second click must bring both back to true.
        bool statistiche = true, soloCalcolo = true;
        Sviluppatore w(
            s, m, {[&](bool v) { statistiche = v; }, [&](bool v) { soloCalcolo = v; }, {}, {}});
        QTest::mouseClick(w.Check3(), Qt::LeftButton);
        QVERIFY(w.Combs()->isEnabled());
        QVERIFY(!w.Check2()->isEnabled());
        QVERIFY(!w.Check1()->isEnabled());
        QVERIFY(!w.Option1(0)->isEnabled());
        QVERIFY(!statistiche);
        QVERIFY(!soloCalcolo);
        // Clearing the box gives back what ticking it had locked, except the coverage, which still
        // depends on the guarantee chosen.
        QTest::mouseClick(w.Check3(), Qt::LeftButton);
        QVERIFY(!w.Combs()->isEnabled());
        QVERIFY(w.Option1(0)->isEnabled());
        QVERIFY(!w.HScroll1()->isEnabled()); // "  Integrale" keeps the coverage off
        QVERIFY(statistiche);
        QVERIFY(soloCalcolo);

        QTest::mouseClick(w.Check2(), Qt::LeftButton);
        QVERIFY(w.VScroll1()->isEnabled());
        QVERIFY(!w.Option1(2)->isEnabled());
        w.VScroll1()->setValue(5);
        QCOMPARE(w.TexMR()->text(), QString(" 5"));
        QTest::mouseClick(w.Ok(), Qt::LeftButton);
        QCOMPARE(s.GaranziaSistema, 25);
        // With a difference in force no guarantee is chosen, and that is saved as 0.
        QCOMPARE(s.OpzioneGaranzia, 0);
    }

    void chiusuraRicordaLaPosizione() {
        StatoProgramma s;
        MessaggiSilenziosi m;
        Sviluppatore w(s, m);
        w.move(100, 80);
        QTest::mouseClick(w.Annulla(), Qt::LeftButton);
        // The size is checked first, because a list that was never filled would be read past its
        // end. The position is kept at 15 units a pixel: 100 x 15 = 1500 and 80 x 15 = 1200.
        QVERIFY(s.CoordinateFinestre.size() > 30);
        QCOMPARE(s.CoordinateFinestre[29], 1500);
        QCOMPARE(s.CoordinateFinestre[30], 1200);
    }

    void immagine() {
        const QByteArray dove = qgetenv("NUMELIO_SCREENSHOT_DIR");
        // The picture is made only when a folder is named in the environment; an ordinary run
        // skips this slot. The values below just fill the controls, and nothing is compared.
        if (dove.isEmpty()) QSKIP("no screenshot folder");
        StatoProgramma s;
        s.OpzioneGaranzia = 3;
        s.CoperturaSistema = 90;
        s.AvvisoFineCalcolo = 1;
        s.PrezzoColonna = Currency::DaGrezzo(10000);
        s.NumeroConcorso = 25;
        s.TipoSchedina = 1;
        MessaggiSilenziosi m;
        Sviluppatore w(s, m);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grab().save(QString::fromUtf8(dove) + "/sviluppatore.png");
    }
};

QTEST_MAIN(TestSviluppatore)
#include "tst_Sviluppatore.moc"
