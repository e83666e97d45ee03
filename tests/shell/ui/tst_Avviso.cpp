// The message form: keys, answers and the close box.

#include "common/StatoProgramma.h"
#include "shell/ui/Avviso.h"
#include "shell/ui/MessaggiFinestra.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace numelio;

namespace {

// The form numbers its lines from 1, so Riga(2) shows the second string here.
const RigheAvviso Righe{"", "per poter andare allo sviluppo", "inserire almeno 6 numeri", ""};

// Shows the form and, once it is up, runs `azione` on it; returns the answer.
template <class F> int Rispondi(int modo, F azione) {
    int risposta = -1;
    // The timer is set before the form opens because MostraAvviso blocks until an answer. The shot
    // fires inside the form's own event loop, when the form is already the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* a = qobject_cast<Avviso*>(QApplication::activeModalWidget());
        QVERIFY(a);
        azione(*a);
    });
    risposta = MostraAvviso(nullptr, modo, "Sviluppo:", Righe);
    return risposta;
}

} // namespace

// QTest runs each private slot as a test; a slot whose name ends in _data supplies the rows that
// its namesake fetches by column name.
class TestAvviso : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-avviso"); }

    void escapePressesTheCancelButton_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("risposta");
        // The answer is the number of the button pressed, so this row says that Escape stands for
        // button 3 in mode 120, while in the other rows it stands for button 2.
        QTest::newRow("120") << 120 << 3;
        QTest::newRow("100") << 100 << 2;
        QTest::newRow("104 Annulla") << 104 << 2;
        QTest::newRow("113 OK") << 113 << 2;
    }
    void escapePressesTheCancelButton() {
        QFETCH(int, modo);
        QFETCH(int, risposta);
        QCOMPARE(Rispondi(modo, [](Avviso& a) { QTest::keyClick(&a, Qt::Key_Escape); }), risposta);
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("risposta");
        // The expected answer also tells which button has the focus when the form opens: the
        // second in modes 106 and 114, the first in 100 and 120.
        QTest::newRow("106") << 106 << 2;
        QTest::newRow("100") << 100 << 1;
        QTest::newRow("120") << 120 << 1;
        QTest::newRow("114") << 114 << 2;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, modo);
        QFETCH(int, risposta);
        QCOMPARE(Rispondi(modo,
                          [](Avviso& a) {
                              // The key goes to the focused widget, as a real one would; the form
                              // itself receives it only when nothing has the focus.
                              QTest::keyClick(
                                  QApplication::focusWidget() ? QApplication::focusWidget() : &a,
                                  Qt::Key_Return);
                          }),
                 risposta);
    }

    void tickedBoxAddsTen() {
        // Button 2 with the box ticked gives 2 + 10 = 12, so one number carries both the button
        // and the tick.
        QCOMPARE(Rispondi(101,
                          [](Avviso& a) {
                              QVERIFY(a.Casella()->isVisible());
                              a.Casella()->setChecked(true);
                              a.Bottone(2)->click();
                          }),
                 12);
        QCOMPARE(Rispondi(112,
                          [](Avviso& a) {
                              a.Casella()->setChecked(true);
                              a.Bottone(2)->click();
                          }),
                 12);
    }

    void closeBoxLeavesTheMode() {
        // Closing without a button returns the mode itself, here 120, which the caller can tell
        // from the button answers 1 to 3.
        QCOMPARE(Rispondi(120, [](Avviso& a) { a.close(); }), 120);
    }

    void buttonsAndCaptionsOfTheMode() {
        Avviso a(105, "Avviso:", Righe);
        a.show();
        QVERIFY(a.Bottone(1)->isVisible());
        QCOMPARE(a.Bottone(2)->text(), QString("Annulla"));
        QVERIFY(!a.Bottone(3)->isVisible());
        QVERIFY(!a.Casella()->isVisible());
        QCOMPARE(a.windowTitle(), QString("Avviso:"));
        QCOMPARE(a.Riga(2)->text(), QString("per poter andare allo sviluppo"));
        // The minimum width is given in twips and converted with the form's own scale; one pixel
        // is allowed for rounding.
        QVERIFY(a.width() >= int(5040 * a.PixelPerTwip()) - 1);
    }

    void messagesLeaveTheAnswerInModoAvviso() {
        StatoProgramma s;
        MessaggiFinestra m(nullptr, &s);
        QTimer::singleShot(0, [] {
            auto* a = qobject_cast<Avviso*>(QApplication::activeModalWidget());
            QVERIFY(a);
            a->Bottone(1)->click();
        });
        QCOMPARE(
            m.Avviso(120, "Nome sistema = zuv0.cna", {"", "", "Salvare il sistema?  zuv0.cna", ""}),
            1);
        // The answer is both returned and written to the state, so code that reads only ModoAvviso
        // later sees the same button number.
        QCOMPARE(s.ModoAvviso, 1);
    }
};

// The macro creates the QApplication that the widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAvviso)
#include "tst_Avviso.moc"
