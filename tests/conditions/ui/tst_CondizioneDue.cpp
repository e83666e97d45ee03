/*
 * Drives the value window of the total sum, the development behind it and the overview of
 * conditions with real clicks and direct calls, then checks the tables in the shared program
 * state. A window writes its choices into that state, the controller develops columns from it, and
 * the tests add up those columns again by hand. The windows report back through the callbacks in
 * their services, which here only set flags or record arguments. Development ends later, through
 * the event loop, so a test has to wait for it before it reads the columns.
 */
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/MenuCondizioni.h"
#include "conditions/ProfiloSomma.h"
#include "conditions/ui/CondizioniInGioco.h"
#include "conditions/ui/FinestraValori.h"
#include "engine/DistribuzioniSistema.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "print/ui/F_Anteprima.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/BancoCondizioni.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace numelio;

namespace {

using test::Pronostico12;
using Banco = test::BancoCondizioni;

// Clicks the value cell of "Somma totale" that shows v.
void Clicca(FinestraValori& w, int v, Qt::MouseButton pulsante = Qt::LeftButton) {
    // The grid has 20 values a row behind a heading row and a heading column, hence the + 1 on
    // both. Value 100 is at row 5, column 20, and 101 at row 6, column 1. v must be at least 1, as
    // 0 would land in the heading column.
    const int r = (v - 1) / 20 + 1, c = (v - 1) % 20 + 1;
    QTableView* g = w.MSFlexGrid2();
    QTest::mouseClick(g->viewport(), pulsante, {}, g->visualRect(g->model()->index(r, c)).center());
}

// A cell of the statistics table, as shown.
QString Cella(const FinestraValori& w, int r, int c) {
    // The text comes back with the leading blank that the table puts before its counts, so
    // expected values need it too: " 1", not "1".
    return w.MSFlexGrid3()->model()->index(r, c).data().toString();
}

} // namespace

// Each test builds its own bench, so no state passes from one to the next. The bench is declared
// first and therefore outlives the windows and controllers that hold references to it.
class TestCondizioneDue : public QObject {
    Q_OBJECT
private slots:
    void TotalSum100To150DevelopsOnlyThoseColumns() {
        Banco b;
        ServiziFinestraValori sv;
        sv.messaggi = &b.messaggi;
        bool modificate = false;
        // The flag is captured by reference, so it has to be declared before the window that may
        // call this.
        sv.condizioniModificate = [&] { modificate = true; };
        FinestraValori w(b.s, b.cartella, ProfiloSomma(), std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int v = 100; v <= 150; ++v)
            Clicca(w, v);
        // Button 1 closes the window and keeps the choices, button 0 closes it and takes them
        // back, and button 2 opens the statistics.
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(modificate);
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[111], uint8_t(1));
        // The table covers totals 0 to 280; the highest that can occur is 44 + 45 + 46 + 47 + 48 +
        // 49 = 279. Checking all of it shows that no click hit a neighbouring cell.
        for (int v = 0; v <= 280; ++v)
            QCOMPARE(b.s.Condizioni.ValoriSomma[1][static_cast<size_t>(v)],
                     uint8_t(v >= 100 && v <= 150 ? 1 : 0));
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[112], uint8_t(0)); // armed, empty, off again

        ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
        bool finito = false;
        // A failed comparison in here leaves only the lambda, so finito stays false and the wait
        // below fails too.
        QVERIFY(controllore.Sviluppa([&](EsitoCalcolo e) {
            QCOMPARE(e, EsitoCalcolo::Completato);
            finito = true;
        }));
        // The wait keeps the event loop running, without which the end of the development could
        // not be delivered.
        QTRY_VERIFY_WITH_TIMEOUT(finito, 30000);

        // Every column of the twelve numbers whose total lies in 100..150, and only those.
        int64_t attese = 0;
        const int* p = Pronostico12;
        for (int a = 0; a < 12; ++a)
            for (int bb = a + 1; bb < 12; ++bb)
                for (int c = bb + 1; c < 12; ++c)
                    for (int d = c + 1; d < 12; ++d)
                        for (int e = d + 1; e < 12; ++e)
                            for (int f = e + 1; f < 12; ++f) {
                                const int somma = p[a] + p[bb] + p[c] + p[d] + p[e] + p[f];
                                attese += somma >= 100 && somma <= 150;
                            }
        // Twelve numbers make 924 columns of six. The range must drop some and keep some, or the
        // comparison below would prove nothing about the filter.
        QVERIFY(attese > 0 && attese < 924);
        QCOMPARE(b.s.ColonneInMemoria, attese);
        for (int64_t r = 1; r <= b.s.ColonneInMemoria; ++r) {
            int somma = 0;
            // Both the column and the place within it count from 1.
            for (int k = 1; k <= 6; ++k)
                somma += b.s.Memoria(static_cast<int32_t>(r), k);
            QVERIFY2(somma >= 100 && somma <= 150, qPrintable(QString::number(somma)));
        }
    }

    void LiveDevelopmentThenCancelEmptiesTheColumns() {
        Banco b;
        // Both settings are in place before the window opens, and the window is given the
        // controller, so that it can start a development by itself while values are being chosen.
        b.s.ModoCalcolo = 1;
        b.s.OpzioneImmediato = 1;
        ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
        ServiziFinestraValori sv;
        sv.messaggi = &b.messaggi;
        sv.controllore = &controllore;
        bool azzerate = false;
        sv.azzeraColonne = [&] { azzerate = true; };
        FinestraValori w(b.s, b.cartella, ProfiloSomma(), std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int v = 100; v <= 110; ++v)
            Clicca(w, v);
        // Moving the pointer without a button starts the run.
        QTest::mouseMove(w.MSFlexGrid2()->viewport(), QPoint(5, 5));
        // Columns in memory alone are not enough, since they could be there while the run is still
        // going; the second condition waits for its end.
        QTRY_VERIFY_WITH_TIMEOUT(b.s.ColonneInMemoria > 0 && !controllore.InCorso(), 30000);
        // The recalculation flag is waited for separately, because the slot checked next is only
        // compared once the recalculation is over.
        QTRY_VERIFY_WITH_TIMEOUT(!b.s.RicalcoloInCorso, 30000);
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[112], uint8_t(1)); // back as its box shows
        for (int64_t r = 1; r <= b.s.ColonneInMemoria; ++r) {
            int somma = 0;
            for (int k = 1; k <= 6; ++k)
                somma += b.s.Memoria(static_cast<int32_t>(r), k);
            QVERIFY(somma >= 100 && somma <= 110);
        }
        // Since a live development has filled the columns, cancelling must also ask for them to be
        // emptied, besides putting the values back.
        QTest::mouseClick(w.Cancella(0), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(azzerate);
        QCOMPARE(b.s.Condizioni.ValoriSomma[1][105], uint8_t(0));
    }

    void CancelPutsTheTablesBack() {
        Banco b;
        // Slot 112 gets contents before the window opens, so the test can tell putting back the
        // earlier state from simply clearing everything.
        b.s.Condizioni.ValoriSomma[2][40] = 2;
        b.s.Condizioni.LivelloCondiz[112] = 3;
        ServiziFinestraValori sv;
        sv.messaggi = &b.messaggi;
        bool azzerate = false, modificate = false;
        sv.azzeraColonne = [&] { azzerate = true; };
        sv.condizioniModificate = [&] { modificate = true; };
        FinestraValori w(b.s, b.cartella, ProfiloSomma(), std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Clicca(w, 120);
        QTest::mouseClick(w.ComConRec(5), Qt::LeftButton); // "T"
        w.CheckCol(1)->setChecked(true);
        QTest::mouseClick(w.Cancella(0), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // The clicked value returns to 0, while the 2 stored beforehand at value 40 survives.
        QCOMPARE(b.s.Condizioni.ValoriSomma[1][120], uint8_t(0));
        QCOMPARE(b.s.Condizioni.ValoriSomma[1][7], uint8_t(0));
        QCOMPARE(b.s.Condizioni.ValoriSomma[2][40], uint8_t(2));
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[112], uint8_t(0));
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[111], uint8_t(0));
        // With no columns developed from the cancelled choices there is nothing to empty, and with
        // the tables as before nothing counts as modified.
        QVERIFY(!azzerate); // no live development ran
        QVERIFY(!modificate);
    }

    void StatisticsPanelReadsTheDrawsInPlay() {
        Banco b;
        // The totals are 1+2+3+4+5+6 = 21 and 5+10+15+20+22+28 = 100. The two digits before each
        // date, 07 and 44, are not part of the sum.
        b.tmp.Scrivi("vosk/archivio2.cna",
                     "01-02-03-04-05-060701-01-2000\r\n05-10-15-20-22-284408-01-2000\r\n");
        b.s.EstrazioniInGioco = 2;
        ServiziFinestraValori sv;
        sv.messaggi = &b.messaggi;
        FinestraValori w(b.s, b.cartella, ProfiloSomma(), std::move(sv));
        w.show();
        QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
        QVERIFY(w.Frame1()->isVisible());
        // Values start at 0, so before any sorting the row number equals the value.
        QCOMPARE(Cella(w, 21, 1), QString("21"));
        QCOMPARE(Cella(w, 21, 2), QString(" 1"));
        QCOMPARE(Cella(w, 21, 4), QString(" 1"));
        QCOMPARE(Cella(w, 100, 2), QString(" 1"));
        // One exit in two draws gives a frequency of 2 / 1 = 2,00 and a share of 50,0 per cent.
        QCOMPARE(Cella(w, 100, 3), QString("2,00"));
        QCOMPARE(Cella(w, 100, 7), QString("50,0"));

        const QString xlsx = QString::fromStdString((b.tmp / "stat.xlsx").string());
        QVERIFY(w.EsportaExcel(xlsx));
        QVERIFY(QFileInfo(xlsx).size() > 0);
        const QString txt = QString::fromStdString((b.tmp / "stat.txt").string());
        QVERIFY(w.EsportaTesto(txt));
        const std::string testo = b.tmp.Leggi("stat.txt");
        // Four heading lines and one line for each of the 281 values, 0 to 280, make 285.
        QCOMPARE(std::count(testo.begin(), testo.end(), '\n'), std::ptrdiff_t(285));
        QCOMPARE(testo.substr(testo.find("Distr.Sistema"), 17), std::string("Distr.Sistema   V"));

        // A click on "Usciti" puts the two values drawn first, and the export follows the grid.
        w.Statistiche()->ClicIntestazione(2);
        QCOMPARE(Cella(w, 0, 2), QString(" 1"));
        QCOMPARE(Cella(w, 1, 2), QString(" 1"));
        QCOMPARE(Cella(w, 0, 1), QString("21")); // equal counts keep value order
        QCOMPARE(Cella(w, 1, 1), QString("100"));
        QVERIFY(w.EsportaTesto(txt));
        const std::string ordinato = b.tmp.Leggi("stat.txt");
        // The search finds the line break that ends the column headings; two characters further on
        // is the fifth line, the first with values. "Distr.Sistema" and three blanks fill 16
        // characters, so the value column begins at offset 16.
        const size_t quinta = ordinato.find("\r\n", ordinato.find("Distr.Sistema")) + 2;
        QCOMPARE(ordinato.substr(quinta + 16, 3), std::string("21 "));
        // The next refresh shows the values in order again.
        w.MostraDistribSistema();
        QCOMPARE(Cella(w, 21, 1), QString("21"));
    }

    // "Anteprima di Stampa" records the table on four pages and opens the print preview.
    void PreviewButtonShowsTheTablePrintout() {
        Banco b;
        ServiziFinestraValori sv;
        sv.messaggi = &b.messaggi;
        FinestraValori w(b.s, b.cartella, ProfiloSomma(), std::move(sv));
        w.show();
        QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
        auto* anteprima = w.findChild<QPushButton*>("ComandiF3");
        QVERIFY(anteprima && anteprima->isEnabled());
        QString pagine, intestazione;
        // The timer is set before the click because the preview is modal and the click does not
        // return until it closes; the timer fires inside the preview's own event loop. If no
        // preview is open then, pagine stays empty and the last comparison fails.
        QTimer::singleShot(0, [&] {
            if (auto* f = qobject_cast<F_Anteprima*>(QApplication::activeModalWidget())) {
                pagine = f->Text1()->text();
                // Closing the preview from here lets the blocked click return.
                f->Comando("Chiudi");
            }
        });
        QTest::mouseClick(anteprima, Qt::LeftButton);
        // Three full pages take 270 rows, and the last 11 go on the fourth.
        QCOMPARE(pagine, QString("4")); // 281 rows, 90 a page
    }

    // "Distr.Sistema" shows what the development counted of each total sum, not a recount.
    void SystemColumnShowsTheDevelopmentsTally() {
        Banco b;
        // Set before the development starts, as the column checked below shows what that run
        // counted.
        b.s.OpzioniSviluppo = 1;
        b.s.Condizioni.AttivazioneCondiz[111] = 1;
        for (int v = 100; v <= 150; ++v)
            b.s.Condizioni.ValoriSomma[1][static_cast<size_t>(v)] = 1;
        ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
        bool finito = false;
        QVERIFY(controllore.Sviluppa([&](EsitoCalcolo) { finito = true; }));
        QTRY_VERIFY_WITH_TIMEOUT(finito, 30000);
        // Indexed directly by the total, which cannot pass 279, so 281 places are enough.
        std::array<int, 281> perSomma{};
        for (int64_t r = 1; r <= b.s.ColonneInMemoria; ++r) {
            int somma = 0;
            for (int k = 1; k <= 6; ++k)
                somma += b.s.Memoria(static_cast<int32_t>(r), k);
            ++perSomma[static_cast<size_t>(somma)];
        }
        {
            ServiziFinestraValori sv;
            sv.messaggi = &b.messaggi;
            FinestraValori w(b.s, b.cartella, ProfiloSomma(), std::move(sv));
            w.show();
            // 99 and 151 lie just outside the chosen range and must show 0; 100 and 150 are its
            // ends and belong to it.
            for (int v : {99, 100, 120, 137, 150, 151})
                QCOMPARE(Cella(w, v, 0), " " + QString::number(perSomma[size_t(v)]));
            // Makes sure that the 0 expected for 120 after the reset is a real change.
            QVERIFY(perSomma[120] > 0);
        }
        // The first window is gone by now, so the 0 has to come from a new window reading the
        // cleared results.
        AzzeraRisultatiCondizioni(b.s);
        ServiziFinestraValori sv;
        sv.messaggi = &b.messaggi;
        FinestraValori w(b.s, b.cartella, ProfiloSomma(), std::move(sv));
        w.show();
        QCOMPARE(Cella(w, 120, 0), QString(" 0"));
    }

    void OverviewOpensAndSwitches() {
        Banco b;
        std::vector<std::string> aperte;
        std::map<int, bool> spunte;
        int sceltaMenu = 1;
        std::string ultimoMenu;
        CondizioniInGioco::Servizi sv;
        sv.messaggi = &b.messaggi;
        // Only one form counts as registered. That decides which cells are enabled and which
        // clicks open something.
        sv.registrata = [](const std::string& f) { return f == "CondizioneDue"; };
        sv.apri = [&](const std::string& f) { aperte.push_back(f); };
        sv.spunta = [&](int v, bool si) { spunte[v] = si; };
        // Stands in for the popup menu: it notes which menu was asked for and answers at once with
        // entry 1.
        sv.mostraMenu = [&](const MenuCondizione& m) {
            ultimoMenu = m.nome;
            return sceltaMenu;
        };
        CondizioniInGioco w(b.s, std::move(sv));
        w.show();
        QTableWidget* g = w.MSFlexGrid3();
        QCOMPARE(g->item(8, 1)->text(), QString("Somma"));
        QVERIFY(g->item(8, 1)->flags() & Qt::ItemIsEnabled);
        QCOMPARE(g->item(0, 0)->foreground().color(), QColor(Qt::gray)); // not in the program

        g->setCurrentCell(8, 1);
        // Starts at a different type, so that the 1 checked after the click must have been written
        // by it.
        b.s.TipoCondizione = 3;
        w.Clic(1);
        QCOMPARE(aperte, std::vector<std::string>{"CondizioneDue"});
        QCOMPARE(b.s.TipoCondizione, 1);
        g->setCurrentCell(0, 0);
        w.Clic(1);
        // The click on the unregistered cell opened nothing, so the count is still the one from
        // "Somma".
        QCOMPARE(aperte.size(), size_t(1));

        // A right click on "Somma" with a value set: the menu switches slot 111 on.
        b.s.Condizioni.ValoriSomma[1][120] = 1;
        w.AggiornaGrigliaCondizioni();
        // The pale yellow marks a condition that has values while its slot is off; the grey
        // checked further down marks it switched on.
        QCOMPARE(g->item(8, 1)->background().color(), QColor(255, 255, 128));
        g->setCurrentCell(8, 1);
        w.Clic(2);
        QCOMPARE(ultimoMenu, std::string("Sommaa"));
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[111], uint8_t(1));
        QCOMPARE(g->item(8, 1)->background().color(), QColor(159, 159, 159));
        // Looking up a missing key in the map yields false, so this also fails if the tick was
        // never set.
        QVERIFY(spunte[28]);
        // Refreshing the grid must keep the current cell, since the later clicks act on it without
        // selecting it again.
        QCOMPARE(g->currentRow(), 8);

        // The change marks the system modified, so the close asks to save it; on a developed
        // system the conditions show as changed since the development.
        QVERIFY(b.s.SistemaModificato);
        QLabel* modificate = w.findChild<QLabel*>("LabModifichato");
        // The slot has already changed, but the system is not developed yet, so the label stays
        // hidden.
        QVERIFY(!modificate->isVisible());
        b.s.SistemaSviluppato = true;
        w.Clic(2); // entry 1 again: slot 111 off
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[111], uint8_t(0));
        QVERIFY(b.s.CondizModificate);
        QVERIFY(modificate->isVisible());
        // Switches slot 111 on again, so that the check after the damaged levels can show it was
        // left alone.
        w.Clic(2);
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[111], uint8_t(1));

        // Damaged levels: reported, nothing reset.
        b.s.Condizioni.LivelliConteggio[4][1] = 41;
        b.s.Condizioni.AttivazioneCondiz[4] = 1;
        w.AggiornaGrigliaCondizioni();
        QCOMPARE(b.messaggi.ultimoTitolo, std::string("Condizioni:"));
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[111], uint8_t(1));
        w.grab().save("/tmp/condizioniingioco.png");
    }
};

// Supplies main with the application object the widgets need. The moc output is included after the
// class because Q_OBJECT is used in a source file, not in a header.
QTEST_MAIN(TestCondizioneDue)
#include "tst_CondizioneDue.moc"
