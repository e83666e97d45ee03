// The windows "Link:" and "Punti tra Condizioni:": a condition moved into a group, its range
// picked, "OK", and a development that honours it (a failure the link tolerates, a board's
// points); the statistics panel over three draws; the common ranges kept by "OK" as a change
// and put back by the close box.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "conditions/ui/FinestraGruppi.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "support/BancoCondizioni.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace numelio;

namespace {

using test::BancoCondizioni;
using test::Pronostico12;
using test::SviluppaEAspetta;
using Riga = GruppiCondizioni::Riga;

// The total sum (slot 111) in force, allowing the sums 100 to 150 only.
struct Banco : BancoCondizioni {
    Banco() {
        auto& t = s.Condizioni;
        t.AttivazioneCondiz[111] = 1;
        for (int v = 100; v <= 150; ++v)
            t.ValoriSomma[1][static_cast<size_t>(v)] = 1;
        // Sums 21, 100 and 182.
        tmp.Scrivi("vosk/archivio2.cna", "01-02-03-04-05-060701-01-2000\r\n"
                                         "05-10-15-20-22-284408-01-2000\r\n"
                                         "07-12-33-40-41-490015-01-2000\r\n");
        s.EstrazioniInGioco = 3;
    }
};

QString Cella(QTableView* g, int riga, int colonna) {
    return g->model()->index(riga, colonna).data().toString();
}

// The row of "Condizioni in Gioco" that lists a slot.
int RigaDelloSlot(FinestraGruppi& w, int slot) {
    QTableView* g = w.MSFLink1();
    for (int r = 0; r < g->model()->rowCount(); ++r)
        if (Cella(g, r, 1).trimmed() == QString::number(slot)) return r;
    return -1;
}

// Moves a slot into the group shown, as the player does: its row, then "<>".
void Inserisci(FinestraGruppi& w, int slot) {
    const int r = RigaDelloSlot(w, slot);
    QVERIFY(r >= 0);
    QTableView* g = w.MSFLink1();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(r, 0)).center());
    QTest::mouseClick(w.ComTogAgg(0), Qt::LeftButton);
}

// A value picked in one of a range row's lists, as a click in the list does.
void Scegli(FinestraGruppi& w, Riga r, int i, int valore) {
    QComboBox* c = w.Combo(r, i);
    const int indice = c->findData(valore);
    QVERIFY2(indice >= 0, qPrintable(QString::number(valore)));
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

int SommaColonna(const StatoProgramma& s, int64_t r) {
    int somma = 0;
    for (int k = 1; k <= 6; ++k)
        somma += s.Memoria(static_cast<int32_t>(r), k);
    return somma;
}

} // namespace

class TestGruppi : public QObject {
    Q_OBJECT
private slots:
    // The sum linked with one failure allowed: every column of the twelve numbers stays.
    void ALinkedFailureIsTolerated() {
        Banco b;
        ServiziModifica sv;
        sv.messaggi = &b.messaggi;
        int modificate = 0;
        sv.condizioniModificate = [&] { ++modificate; };
        FinestraGruppi w(b.s, b.cartella, std::move(sv), TipoGruppo::Link);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Link:"));
        QCOMPARE(w.MSFLink1()->model()->headerData(0, Qt::Horizontal).toString(),
                 QString("Condizioni in Gioco"));
        QCOMPARE(w.MSFLink2()->model()->headerData(0, Qt::Horizontal).toString(),
                 QString("Link N° 1"));
        QCOMPARE(w.FrameGruppo()->title(), QString("Condizioni Inserite nella Link 0"));
        Inserisci(w, 111);
        QCOMPARE(w.FrameGruppo()->title(), QString("Condizioni Inserite nella Link 1"));
        QCOMPARE(Cella(w.MSFLink2(), 0, 1), QString("111"));
        QCOMPARE(RigaDelloSlot(w, 111), -1);
        QCOMPARE(w.Combo(Riga::Gruppo, 1)->count(), 2); // "0" and "1"
        Scegli(w, Riga::Gruppo, 1, 1);
        QCOMPARE(b.s.Condizioni.ErroriLink[1][1], int16_t(1));
        // "+" goes on from a link with conditions, not from an empty one.
        QTest::mouseClick(w.ComTogAgg(2), Qt::LeftButton);
        QCOMPARE(w.LabLinkNum()->text(), QString("2"));
        QTest::mouseClick(w.ComTogAgg(2), Qt::LeftButton);
        QCOMPARE(w.LabLinkNum()->text(), QString("2"));
        QTest::mouseClick(w.ComTogAgg(1), Qt::LeftButton);
        QCOMPARE(w.Label1()->text(), QString("Numero =1"));
        QTest::mouseClick(w.CommOkAnn(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(modificate, 1);
        QCOMPARE(b.s.Condizioni.LinkCondiz[111], uint8_t(1));
        QCOMPARE(b.s.Condizioni.LinkUsato[1], uint8_t(1));

        ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
        QVERIFY(SviluppaEAspetta(controllore));
        QCOMPARE(b.s.ColonneInMemoria, int64_t(924));
        // Without the tolerance only the allowed sums stay.
        b.s.Condizioni.ErroriLink[1][1] = 0;
        QVERIFY(SviluppaEAspetta(controllore));
        QVERIFY(b.s.ColonneInMemoria > 0 && b.s.ColonneInMemoria < 924);
        for (int64_t r = 1; r <= b.s.ColonneInMemoria; ++r) {
            const int somma = SommaColonna(b.s, r);
            QVERIFY(somma >= 100 && somma <= 150);
        }
    }

    // The board's points are the sum: its range keeps only the columns scoring in it.
    void ABoardKeepsTheColumnsInItsRange() {
        Banco b;
        ServiziModifica sv;
        bool modificate = false;
        sv.condizioniModificate = [&] { modificate = true; };
        FinestraGruppi w(b.s, b.cartella, std::move(sv), TipoGruppo::Punti);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Punti tra Condizioni:"));
        QCOMPARE(w.MSFLink2()->model()->headerData(0, Qt::Horizontal).toString(),
                 QString("Quadro N°  1"));
        Inserisci(w, 111);
        QCOMPARE(w.FrameGruppo()->title(), QString("Condizioni Inserite nel quadro  1"));
        QCOMPARE(Cella(w.MSFLink2(), 0, 1), QString(" 111"));
        // The scores the board can reach, each after a blank; the range starts at the lowest.
        QComboBox* da = w.Combo(Riga::Gruppo, 0);
        QCOMPARE(da->count(), 51);
        QCOMPARE(da->itemText(0), QString(" 100"));
        QCOMPARE(da->itemText(50), QString(" 150"));
        QCOMPARE(da->currentText(), QString(" 100"));
        QCOMPARE(w.Combo(Riga::Gruppo, 1)->currentText(), QString(" 100"));
        // A above Da, then Da above A moves A up.
        Scegli(w, Riga::Gruppo, 1, 125);
        Scegli(w, Riga::Gruppo, 0, 130);
        QCOMPARE(w.Combo(Riga::Gruppo, 1)->currentText(), QString(" 130"));
        Scegli(w, Riga::Gruppo, 0, 120);
        QCOMPARE(b.s.Condizioni.PuntiIndovinati[0][1], int16_t(120));
        QCOMPARE(b.s.Condizioni.PuntiIndovinati[1][1], int16_t(130));
        QTest::mouseClick(w.ComTogAgg(4), Qt::LeftButton); // "Ordina"
        QCOMPARE(w.FrameGruppo()->title(), QString("Condizioni Inserite nel Quadro:  1"));
        QTest::mouseClick(w.CommOkAnn(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(modificate);
        QCOMPARE(b.s.Condizioni.PuntiCondiz[111], uint8_t(1));

        ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
        QVERIFY(SviluppaEAspetta(controllore));
        QVERIFY(b.s.ColonneInMemoria > 0);
        int64_t attese = 0;
        for (const auto& c : test::ColonneDelPronostico()) {
            const int somma = c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
            attese += somma >= 120 && somma <= 130;
        }
        QCOMPARE(b.s.ColonneInMemoria, attese);
        for (int64_t r = 1; r <= b.s.ColonneInMemoria; ++r) {
            const int somma = SommaColonna(b.s, r);
            QVERIFY(somma >= 120 && somma <= 130);
        }
    }

    // The panels over three draws (sums 21, 100, 182), of which only the second has an
    // allowed sum.
    void StatisticsOverTheDrawsInPlay() {
        {
            Banco b;
            FinestraGruppi w(b.s, b.cartella, ServiziModifica{}, TipoGruppo::Link);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(!w.FrameStatistiche()->isVisible());
            QCOMPARE(w.FrameStatistiche()->title(), QString("Statistiche del Link:"));
            QTest::mouseClick(w.ComTogAgg(5), Qt::LeftButton);
            QVERIFY(w.FrameStatistiche()->isVisible());
            QTableView* g = w.MSFColFilRis();
            QCOMPARE(g->model()->rowCount(), 201);
            // An empty link: every draw fails nothing.
            QCOMPARE(Cella(g, 0, 1), QString("100,"));
            QCOMPARE(Cella(g, 1, 1), QString("0,00"));
            Inserisci(w, 111);
            QCOMPARE(Cella(g, 0, 0), QString("0"));
            QCOMPARE(Cella(g, 0, 1), QString("33,3"));
            QCOMPARE(Cella(g, 1, 1), QString("66,6"));
            QCOMPARE(Cella(g, 2, 1), QString("0,00"));
            QCOMPARE(Cella(g, 200, 0), QString("200"));
        }
        {
            Banco b;
            FinestraGruppi w(b.s, b.cartella, ServiziModifica{}, TipoGruppo::Punti);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.FrameStatistiche()->title(), QString("Statistiche del Quadro:"));
            Inserisci(w, 111);
            QTest::mouseClick(w.ComTogAgg(5), Qt::LeftButton);
            QTableView* g = w.MSFColFilRis();
            QCOMPARE(g->model()->rowCount(), 3001);
            QCOMPARE(Cella(g, 100, 1), QString("33,33%"));
            QCOMPARE(Cella(g, 21, 1), QString(" 0"));
            QCOMPARE(Cella(g, 101, 1), QString(" 0"));
            QCOMPARE(w.LabSt()->text(), QString("Condizioni Sbagliate= 66,67%"));
            // Hidden again, a move reads nothing.
            QTest::mouseClick(w.ComTogAgg(5), Qt::LeftButton);
            QVERIFY(!w.FrameStatistiche()->isVisible());
        }
    }

    // The common ranges count as a change on "OK", and the close box puts them back as
    // "Annulla" does.
    void TheCommonRangesAreKeptByOkAndRestoredByTheCloseBox() {
        for (TipoGruppo tipo : {TipoGruppo::Link, TipoGruppo::Punti}) {
            Banco b;
            auto sbagliatiMax = [&]() -> int32_t {
                return tipo == TipoGruppo::Link ? b.s.Condizioni.LinkSbagliatiMax
                                                : b.s.Condizioni.QuadriSbagliatiMax;
            };
            {
                bool modificate = false;
                ServiziModifica sv;
                sv.condizioniModificate = [&] { modificate = true; };
                FinestraGruppi w(b.s, b.cartella, std::move(sv), tipo);
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                QCOMPARE(w.Combo(Riga::Sbagliati, 1)->count(), 16);
                Scegli(w, Riga::Sbagliati, 1, 3);
                QTest::mouseClick(w.CommOkAnn(1), Qt::LeftButton);
                QVERIFY(!w.isVisible());
                QVERIFY(modificate);
                QCOMPARE(sbagliatiMax(), 3);
            }
            {
                bool modificate = false;
                ServiziModifica sv;
                sv.condizioniModificate = [&] { modificate = true; };
                FinestraGruppi w(b.s, b.cartella, std::move(sv), tipo);
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                Scegli(w, Riga::Sbagliati, 1, 7);
                Inserisci(w, 111);
                QVERIFY(w.close()); // the close box
                QVERIFY(!modificate);
                QCOMPARE(sbagliatiMax(), 3);
                QCOMPARE(b.s.Condizioni.PosizioneLink[1][111], int16_t(0));
                QCOMPARE(b.s.Condizioni.PosizionePunti[1][111], int16_t(0));
            }
        }
    }
};

QTEST_MAIN(TestGruppi)
#include "tst_Gruppi.moc"
