// The weighted-sum window "Somma + Somma Picchetto": numbers marked on the board make a set in
// the first row, a range typed in its grid reaches the tables at once, "OK" commits the set and
// marks the conditions as changed, and a development keeps only the columns whose sum over the
// set lies in the range; a drag marks and unmarks, a right click marks nothing, "Annulla" puts
// everything back.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "conditions/ListaPicchetto.h"
#include "conditions/ui/FinestraPicchettoSomma.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "shell/ui/EditoreInCella.h"
#include "shell/ui/TabelloneNumeri.h"
#include "support/BancoCondizioni.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace numelio;

namespace {

using test::BancoCondizioni;

QPoint Centro(TabelloneNumeri* t, int numero) {
    return t->visualRect(t->model()->index((numero - 1) / 7, (numero - 1) % 7)).center();
}

void Clic(TabelloneNumeri* t, int numero, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(t->viewport(), b, {}, Centro(t, numero));
}

QString Testo(QTableView* g, int riga, int colonna) {
    return g->model()->index(riga, colonna).data().toString();
}

// Types a range value: a click on its cell opens the box, the text is typed, Enter stores.
void Digita(FinestraPicchettoSomma& w, int riga, int colonna, const QString& testo) {
    QTableView* g = w.MSFPunti();
    g->setCurrentIndex(g->model()->index(riga, colonna));
    g->setFocus();
    QTest::keyClick(g, Qt::Key_0); // a key opens the box and is not typed
    QVERIFY(w.Text1()->isVisible());
    w.Text1()->selectAll();
    QTest::keyClicks(w.Text1(), testo);
    QTest::keyClick(w.Text1(), Qt::Key_Return);
    QVERIFY(!w.Text1()->isVisible());
}

int SommaSuInsieme(const StatoProgramma& s, int64_t r, std::initializer_list<int> insieme) {
    int somma = 0;
    for (int k = 1; k <= 6; ++k)
        for (int n : insieme)
            if (s.Memoria(static_cast<int32_t>(r), k) == n) somma += n;
    return somma;
}

} // namespace

class TestPicchettoSomma : public QObject {
    Q_OBJECT
private slots:
    void NumbersARangeOkAndADevelopment() {
        BancoCondizioni b;
        b.s.NumeroMassimo = 49;
        b.s.ModoCalcolo = 1;
        b.s.OpzioneImmediato = 1;
        ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
        ServiziModifica sv;
        sv.messaggi = &b.messaggi;
        sv.controllore = &controllore;
        int modificate = 0;
        sv.condizioniModificate = [&] { ++modificate; };
        FinestraPicchettoSomma w(b.s, b.cartella, std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Somma + Somma Picchetto"));
        QVERIFY(w.CheckCol()->isChecked()); // no set yet: switched on
        QVERIFY(w.Option1(0)->isChecked());
        QVERIFY(w.FramePicchetto()->isVisible());
        QVERIFY(w.FramSviluppo()->isVisible());

        // From row 30 the set goes into the first row.
        w.MSFGrande()->setCurrentIndex(w.MSFGrande()->model()->index(29, 1));
        QTest::mouseClick(w.Option1(1), Qt::LeftButton, {}, QPoint(8, w.Option1(1)->height() / 2));
        QVERIFY(!w.FramePicchetto()->isVisible());
        for (int n : {3, 7, 11})
            Clic(w.MSFQuadrante(), n);
        QCOMPARE(Testo(w.MSFGrande(), 0, 1), QString(" 3    7    11  "));
        QCOMPARE(Testo(w.MSFGrande(), 0, 2), QString("Somma"));
        QCOMPARE(w.MSFGrande()->currentIndex().row(), 0);
        QCOMPARE(w.texstat()->text(), QString("3"));
        QCOMPARE(w.Frame1()->title(), QString(" Somma Ammessa:    Min = 21    Max = 21"));
        QCOMPARE(b.s.Condizioni.NumFiltriPicchetto, 0); // numbers wait for a commit

        // Allowed 5 to 10: the columns holding 7 and not 11.
        Digita(w, 1, 2, "10");
        QCOMPARE(b.s.Condizioni.IntervalliPicchetto[1][1][2], 1000);
        Digita(w, 1, 1, "5");
        QCOMPARE(Testo(w.MSFPunti(), 1, 1), QString("5"));
        QTRY_VERIFY_WITH_TIMEOUT(b.s.ColonneInMemoria > 0 && !b.s.RicalcoloInCorso, 30000);
        QVERIFY(b.s.ColonneInMemoria < 924);
        for (int64_t r = 1; r <= b.s.ColonneInMemoria; ++r) {
            const int somma = SommaSuInsieme(b.s, r, {3, 7, 11});
            QVERIFY2(somma >= 5 && somma <= 10, qPrintable(QString::number(r)));
        }

        // "OK" during a development only stops it; the player closes again.
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!b.s.RicalcoloInCorso, 30000);
        if (w.isVisible()) QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 30000);
        QCOMPARE(modificate, 1);
        const auto& t = b.s.Condizioni;
        QCOMPARE(t.NumFiltriPicchetto, 1);
        QCOMPARE(t.TabellaPicchetto[1], 0);
        QCOMPARE(t.AttivazioneCondiz[143], 1);
        for (int n = 1; n <= 49; ++n)
            QCOMPARE(t.FiltriPicchetto[1][static_cast<size_t>(n)], n == 3 || n == 7 || n == 11);
        QCOMPARE(t.IntervalliPicchetto[1][1][1], 500);
    }

    // A drag with the left button marks what it crosses, with the right one unmarks; a right
    // click marks nothing; "Annulla" gives back the set of the opening.
    void DragRightClickAndCancel() {
        BancoCondizioni b;
        b.s.NumeroMassimo = 49;
        auto& t = b.s.Condizioni;
        t.NumFiltriPicchetto = 1;
        t.FiltriPicchetto[1][40] = 1;
        t.TabellaPicchetto[1] = 2;
        t.IntervalliPicchetto[1][1][2] = 300;
        t.AttivazioneCondiz[143] = 0;
        const TabelleCondizioni prima = t;
        ServiziModifica sv;
        sv.messaggi = &b.messaggi;
        bool modificate = false;
        sv.condizioniModificate = [&] { modificate = true; };
        FinestraPicchettoSomma w(b.s, b.cartella, std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.CheckCol()->isChecked());
        QVERIFY(w.Option2(2)->isChecked());
        QCOMPARE(Testo(w.MSFGrande(), 0, 2), QString("2"));

        TabelloneNumeri* q = w.MSFQuadrante();
        auto trascina = [&](std::initializer_list<int> numeri, Qt::MouseButton pulsante) {
            const int primo = *numeri.begin();
            QTest::mousePress(q->viewport(), pulsante, {}, Centro(q, primo));
            for (int n : numeri) {
                QMouseEvent m(QEvent::MouseMove, Centro(q, n), q->viewport()->mapToGlobal(Centro(q, n)),
                              Qt::NoButton, pulsante, {});
                QApplication::sendEvent(q->viewport(), &m);
            }
            QTest::mouseRelease(q->viewport(), pulsante, {}, Centro(q, *(numeri.end() - 1)));
        };
        trascina({1, 2, 3}, Qt::LeftButton);
        QCOMPARE(w.Lista().Segnati(), 4);
        trascina({2, 3}, Qt::RightButton);
        QCOMPARE(w.Lista().Segnati(), 2);
        Clic(q, 20, Qt::RightButton);
        QCOMPARE(w.Lista().Segnati(), 2);
        QCOMPARE(Testo(w.MSFGrande(), 0, 1), QString(" 1    40  "));

        QTest::mouseClick(w.Cancella(5), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(!modificate);
        QCOMPARE(t.FiltriPicchetto, prima.FiltriPicchetto);
        QCOMPARE(t.IntervalliPicchetto, prima.IntervalliPicchetto);
        QCOMPARE(t.AttivazioneCondiz[143], 0);
    }

    // "OK" with a Max below its Min stays open and tells it.
    void OkWithABadRangeStays() {
        BancoCondizioni b;
        b.s.NumeroMassimo = 49;
        auto& t = b.s.Condizioni;
        t.NumFiltriPicchetto = 1;
        t.FiltriPicchetto[1][5] = 1;
        t.IntervalliPicchetto[1][1][1] = 900;
        t.IntervalliPicchetto[1][1][2] = 300;
        ServiziModifica sv;
        sv.messaggi = &b.messaggi;
        FinestraPicchettoSomma w(b.s, b.cartella, std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(b.messaggi.ultimoTitolo, std::string("Errore:"));
        QTest::mouseClick(w.Cancella(5), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestPicchettoSomma)
#include "tst_PicchettoSomma.moc"
