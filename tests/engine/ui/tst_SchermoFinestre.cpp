#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "engine/ui/SchermoFinestre.h"
#include "forecast/Cruscotto.h"

#include <QApplication>
#include <QtTest>

using namespace numelio;

class TestSchermoFinestre : public QObject {
    Q_OBJECT
private slots:
    // The forecast window's bar shows from the start of its run, not from the first progress
    // step; a run launched by another window leaves the forecast's bar alone.
    void barraAllInizio_data() {
        QTest::addColumn<int>("finestra");
        QTest::addColumn<bool>("visibile");
        QTest::newRow("forecast window") << 0 << true;
        QTest::newRow("condition window") << 6 << false;
    }
    void barraAllInizio() {
        QFETCH(int, finestra);
        QFETCH(bool, visibile);
        StatoProgramma s;
        s.FinestraCalcolo = finestra;
        CruscottoMemoria cruscotto;
        SchermoFinestre schermo(s);
        schermo.ImpostaCruscotto(&cruscotto);

        schermo.InizioMotore(InizioSviluppo{});
        QTRY_COMPARE(cruscotto.stimato, std::string("00.00.00.00"));
        QCOMPARE(cruscotto.visibile, visibile);
        if (visibile) QCOMPARE(cruscotto.frazione, 30.0 / 4290);

        schermo.FineMotore(RisultatoSviluppo{});
        QTRY_VERIFY(!cruscotto.visibile);
    }

    // "Col. ridotte" takes its colour from an engine's start and from a system taken from a
    // built-in table.
    void coloreRidotte() {
        StatoProgramma s;
        CruscottoMemoria cruscotto;
        SchermoFinestre schermo(s);
        schermo.ImpostaCruscotto(&cruscotto);
        schermo.InizioMotore(InizioSviluppo{});
        QTRY_COMPARE(cruscotto.riduzione, 0);
        schermo.ColoreRidotte(true);
        QTRY_COMPARE(cruscotto.riduzione, 1);
    }
};

QTEST_MAIN(TestSchermoFinestre)
#include "tst_SchermoFinestre.moc"
