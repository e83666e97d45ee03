// The level window "Imposta livelli:" and the weight-tables window "Generazione e inserimento
// Picchetto": limits typed into their cells, "OK" keeping them and marking the conditions as
// changed, "Annulla" after a live development putting everything back and emptying the
// columns; weights typed into two tables and written to the player's file on "OK".

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "conditions/PesiPicchetto.h"
#include "conditions/ui/FinestraLivelli.h"
#include "conditions/ui/FinestraPesi.h"
#include "conditions/ui/GrigliaPesi.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "shell/ui/EditoreInCella.h"
#include "support/BancoCondizioni.h"
#include "systems/FilePicchetto.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

using namespace numelio;

namespace {

using test::BancoCondizioni;
using test::Pronostico12;

// The total sum of the twelve numbers' columns: plain values from 0 to 280, and the sums 130
// to 160 recovery values at level A of the total sum (slot 111).
struct Banco : BancoCondizioni {
    Banco() {
        auto& t = s.Condizioni;
        t.AttivazioneCondiz[111] = 1;
        for (int v = 0; v <= 280; ++v)
            t.ValoriSomma[1][static_cast<size_t>(v)] = v >= 130 && v <= 160 ? 2 : 1;
        t.LivelloCondiz[111] = 1;
    }
};

int SommaColonna(const StatoProgramma& s, int64_t r) {
    int somma = 0;
    for (int k = 1; k <= 6; ++k)
        somma += s.Memoria(static_cast<int32_t>(r), k);
    return somma;
}

// Types a value into a cell of a grid: a digit opens the box, the text is typed, Enter stores.
void Digita(QTableView* g, EditoreInCella* e, int riga, int colonna, const QString& testo) {
    g->setCurrentIndex(g->model()->index(riga, colonna));
    g->setFocus();
    QTest::keyClick(g, Qt::Key_0);
    QVERIFY(e->isVisible());
    e->selectAll();
    QTest::keyClicks(e, testo);
    QTest::keyClick(e, Qt::Key_Return);
    QVERIFY(!e->isVisible());
}

QString Testo(QTableView* g, int riga, int colonna) {
    return g->model()->index(riga, colonna).data().toString().trimmed();
}

} // namespace

class TestLivelli : public QObject {
    Q_OBJECT
private slots:
    // One recovery value in force at A: "Liv. inser." counts it, a Max above it is capped,
    // and "OK" keeps the limits and marks the conditions as changed.
    void OkKeepsTheLimitsAndMarksTheChange() {
        Banco b;
        ServiziModifica sv;
        sv.messaggi = &b.messaggi;
        int modificate = 0;
        sv.condizioniModificate = [&] { ++modificate; };
        FinestraLivelli w(b.s, b.cartella, std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Imposta livelli:"));
        QCOMPARE(w.Label1()->text(),
                 QString("Inserire per primo il valore Max, dopo il valore Min."));
        QTableView* g = w.MSFLivello();
        QCOMPARE(Testo(g, 0, 2), QString("1"));
        QCOMPARE(Testo(g, 1, 2), QString("---"));
        QCOMPARE(g->model()->headerData(0, Qt::Vertical).toString(), QString("A"));
        QCOMPARE(g->model()->headerData(20, Qt::Vertical).toString(), QString("AA"));

        Digita(g, w.ListUna(), 0, 1, "5");
        QCOMPARE(Testo(g, 0, 1), QString("1"));
        QCOMPARE(b.s.Condizioni.LivelloMax[1], 1);
        // A Min above the Max is lowered to it.
        Digita(g, w.ListUna(), 0, 0, "3");
        QCOMPARE(b.s.Condizioni.LivelloMin[1], 1);

        // A sum holding A; its Max is capped by the row total.
        QTableView* somme = w.MSFLiv2();
        QTest::mouseClick(somme->viewport(), Qt::LeftButton, {},
                          somme->visualRect(somme->model()->index(0, 0)).center());
        QVERIFY(b.s.Condizioni.SommaLivelloMembri[1][1] != 0);
        QCOMPARE(Testo(somme, 0, 42), QString("1"));
        Digita(somme, w.ListDue(), 0, FinestraLivelli::ColonnaMaxSomma, "9");
        QCOMPARE(b.s.Condizioni.SommaLivelloMax[1], 1);

        QTest::mouseClick(w.ComButt(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(modificate, 1);
        QCOMPARE(b.s.Condizioni.LivelloMin[1], 1);
        QCOMPARE(b.s.Condizioni.LivelloMax[1], 1);
        QCOMPARE(b.s.Condizioni.SommaLivelloMax[1], 1);
    }

    // "OK" with nothing changed marks nothing.
    void OkWithoutChangesMarksNothing() {
        Banco b;
        b.s.Condizioni.LivelloMax[1] = 1;
        ServiziModifica sv;
        bool modificate = false;
        sv.condizioniModificate = [&] { modificate = true; };
        FinestraLivelli w(b.s, b.cartella, std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.ComButt(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(!modificate);
    }

    // With "Calcolo Immediato:" a typed Max re-develops at once (a recovery hit at A is
    // allowed now, so every column stays); "Annulla" then puts the limits back and empties
    // the columns.
    void CancelAfterALiveRunRestoresAndEmptiesTheColumns() {
        Banco b;
        b.s.ModoCalcolo = 1;
        b.s.OpzioneImmediato = 1;
        ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
        ServiziModifica sv;
        sv.messaggi = &b.messaggi;
        sv.controllore = &controllore;
        bool azzerate = false, modificate = false;
        sv.azzeraColonne = [&] { azzerate = true; };
        sv.condizioniModificate = [&] { modificate = true; };
        FinestraLivelli w(b.s, b.cartella, std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.FramSviluppo()->isVisible());
        QCOMPARE(b.s.ColonneInMemoria, int64_t(0)); // nothing runs before a change
        Digita(w.MSFLivello(), w.ListUna(), 0, 1, "1");
        QTRY_VERIFY_WITH_TIMEOUT(b.s.ColonneInMemoria > 0 && !b.s.RicalcoloInCorso, 30000);
        QCOMPARE(b.s.ColonneInMemoria, int64_t(924));
        QCOMPARE(w.LabSegno()->text(), QString("Sistema 924"));
        // Back to 0: no column whose sum is a recovery value is kept.
        Digita(w.MSFLivello(), w.ListUna(), 0, 1, "0");
        QTRY_VERIFY_WITH_TIMEOUT(b.s.ColonneInMemoria < 924 && !b.s.RicalcoloInCorso, 30000);
        QVERIFY(b.s.ColonneInMemoria > 0);
        for (int64_t r = 1; r <= b.s.ColonneInMemoria; ++r) {
            const int somma = SommaColonna(b.s, r);
            QVERIFY(somma < 130 || somma > 160);
        }

        QTest::mouseClick(w.ComButt(0), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 30000);
        QVERIFY(azzerate);
        QVERIFY(!modificate);
        QCOMPARE(b.s.Condizioni.LivelloMax[1], 0);
    }

    // Weights typed into tables 1 and 3, a tab change between them, "OK": the file holds
    // them, table 3 moved up over the empty table 2.
    void WeightsTypedAreWrittenOnOk() {
        Banco b;
        b.s.NumeroMassimo = 49;
        b.s.Condizioni.PesiNumeri[5][7] = 300; // the system's own weights
        ServiziModifica sv;
        sv.messaggi = &b.messaggi;
        FinestraPesi w(b.s, b.cartella, std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Generazione e inserimento Picchetto"));
        // The window opens on the file (there is none yet), not on the system's weights.
        QCOMPARE(b.s.Condizioni.PesiNumeri[5][7], 0);
        GrigliaPesi* g = w.Picchetto90();
        QCOMPARE(g->currentIndex(), g->CellaDelNumero(1));

        auto digita = [&](int numero, const QString& testo) {
            g->setCurrentIndex(g->CellaDelNumero(numero));
            g->setFocus();
            QTest::keyClick(g, Qt::Key_X); // any key opens the box and is not typed
            QVERIFY(w.Text1()->isVisible());
            QCOMPARE(w.Text1()->cursorPosition(), 0);
            w.Text1()->clear();
            QTest::keyClicks(w.Text1(), testo);
        };
        digita(1, "12,345");
        QCOMPARE(w.TestoCella(1), QString("12,34")); // the cell follows the typing
        QTest::keyClick(w.Text1(), Qt::Key_Return);
        digita(12, "12345678");
        QTest::keyClick(w.Text1(), Qt::Key_Return);
        QCOMPARE(w.TestoCella(12), QString("9999"));

        w.TabStrip1()->setCurrentIndex(2);
        QCOMPARE(w.PicchettoCorrente(), 3);
        QCOMPARE(b.s.Condizioni.PesiNumeri[1][1], 1234);
        digita(2, ",5");
        QTest::keyClick(w.Text1(), Qt::Key_Return);
        QCOMPARE(w.TestoCella(2), QString("0,5"));
        w.TabStrip1()->setCurrentIndex(0);
        QCOMPARE(w.TestoCella(1), QString("12,34"));

        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        TabellePesi letti{};
        const LetturaPesi l = CaricaPesiPicchetto(b.tmp / "picchetto/picchetto.txt", letti);
        QVERIFY(l.trovato && !l.errore);
        QCOMPARE(letti[1][1], 1234);
        QCOMPARE(letti[1][12], 999900);
        QCOMPARE(letti[2][2], 50);
        QCOMPARE(letti[3][2], 0);
        QCOMPARE(b.s.Condizioni.PesiNumeri[2][2], 50);
    }

    // "Annulla" gives back the system's weights and writes nothing.
    void CancelGivesBackTheSystemsWeights() {
        Banco b;
        b.s.NumeroMassimo = 49;
        b.tmp.Scrivi("picchetto/picchetto.txt", [] {
            std::string f;
            for (int riga = 0; riga < 50; ++riga) {
                for (int i = 0; i < 10; ++i)
                    f += riga == 0 && i == 0 ? " 813 " : " 0 ";
                f += "\r\n";
            }
            return f;
        }());
        b.s.Condizioni.PesiNumeri[5][7] = 300;
        ServiziModifica sv;
        FinestraPesi w(b.s, b.cartella, std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.TestoCella(1), QString("8,13"));
        QTest::mouseClick(w.Cancella(3), Qt::LeftButton); // " Azzera picchetto  "
        QCOMPARE(w.TestoCella(1), QString("0"));
        QTest::mouseClick(w.Cancella(0), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(b.s.Condizioni.PesiNumeri[5][7], 300);
        QCOMPARE(b.s.Condizioni.PesiNumeri[1][1], 0);
        TabellePesi letti{};
        CaricaPesiPicchetto(b.tmp / "picchetto/picchetto.txt", letti);
        QCOMPARE(letti[1][1], 813);
    }
};

QTEST_MAIN(TestLivelli)
#include "tst_Livelli.moc"
