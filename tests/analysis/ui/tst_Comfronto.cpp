// The win distribution and the win graph of the current system, as a player uses them: the
// run at the first activation, the kept results on reopening, a stop, the refusals, the fixed
// numbers, the exports and the printouts.

#include "analysis/RiferimentiVincite.h"
#include "analysis/ui/Comfronto.h"
#include "analysis/ui/Comfronto2.h"
#include "analysis/ui/GraficoBarre.h"
#include "analysis/ui/ModelloTabellaVincite.h"
#include "print/DocumentoStampa.h"
#include "print/EasyPrint.h"
#include "print/ui/F_Anteprima.h"
#include "shell/ui/CorniceGriglia.h"
#include "support/BancoSpoglio.h"
#include "support/FinestreDiProva.h"
#include "support/RisposteMessaggi.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

using namespace numelio;
using test::Colonna6;
using test::Fotografa;
namespace fs = std::filesystem;

namespace {

// A column store large enough for the full development of 20 numbers.
struct Banco : test::BancoSistema<test::RisposteMessaggi> {
    // The capacity set here shows up in theRefusals: one column more than it gives the 40001
    // expected in the message title, so a change here has to be followed there. Twenty numbers
    // give 38,760 columns and still fit.
    Banco() : BancoSistema(40000) {}
    // Copies the developed columns out of the store, whose rows and positions both count from 1.
    // Only the first ColonneInMemoria rows are read, since the capacity is larger than any system
    // developed here. The copy feeds the reference calculation that the window's table is compared
    // with.
    std::vector<Colonna6> Colonne() const {
        std::vector<Colonna6> v;
        for (int r = 1; r <= stato->ColonneInMemoria; ++r)
            v.push_back({stato->Memoria(r, 1), stato->Memoria(r, 2), stato->Memoria(r, 3),
                         stato->Memoria(r, 4), stato->Memoria(r, 5), stato->Memoria(r, 6)});
        return v;
    }
};

// The first activation is what starts a run, so showing the window is not enough: it must also
// become active. A failed QVERIFY returns only from this helper, so the calling test goes on to
// its next line.
template <class W> void Mostra(W& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

std::vector<std::string> Riga(ModelloTabellaVincite* m, int r) {
    std::vector<std::string> v;
    for (int c = 0; c < 8; ++c)
        v.push_back(m->TestoMostrato(r, c).toStdString());
    return v;
}

} // namespace

class TestComfronto : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-comfronto"); }

    void theDistributionRunsAndIsKept() {
        Banco b;
        b.Sviluppa(10);
        // A known value in the shared table, read again after the run: the run works with numbers
        // of combinations, and this checks that it leaves this entry alone. 13,983,816 is the
        // count of ways to take 6 numbers out of 49.
        b.stato->ColonneIntegrali[49] = 13983816;
        {
            Comfronto2 w(*b.stato, b.cartella, b.lavori, b.messaggi);
            Mostra(w);
            // Both halves are needed. Before the run has begun InCorso is already false, and while
            // it is going the table may hold only its first rows; rows present and no run under
            // way together mean a finished table.
            QVERIFY(QTest::qWaitFor([&] { return w.Tabella()->rowCount() > 0 && !w.InCorso(); },
                                    20000));
            std::vector<test::Celle8> attese;
            // The expected table is worked out apart from the window, one block for each K from 1
            // to 6, joined in the order in which the window must show them. The empty list says
            // that no number is fixed.
            for (int K = 1; K <= 6; ++K)
                for (const auto& r :
                     test::DistribuzionePiana(b.Colonne(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, K))
                    attese.push_back(r);
            ModelloTabellaVincite* m = w.Tabella();
            QCOMPARE(m->rowCount(), static_cast<int>(attese.size()));
            for (int r = 0; r < m->rowCount(); ++r) {
                test::Celle8 a = attese[static_cast<size_t>(r)];
                // The reference marks a separator row with "SEP" in its last cell, while the
                // window shows that cell empty. Only the local copy is cleared, so the two rows
                // can then be compared cell by cell.
                if (a[7] == "SEP") a[7].clear();
                const std::vector<std::string> v = Riga(m, r);
                QCOMPARE(v, std::vector<std::string>(a.begin(), a.end()));
            }
            // The kept results hold their extent as text in cell [1][0]: the number of rows plus
            // one. The same cell stays empty when a run does not reach its end, as theRefusals
            // checks.
            QCOMPARE(b.stato->RisultatiVincite[1][0], std::to_string(m->rowCount() + 1));
            QVERIFY(w.Frame1()->isHidden());
            // The binomial table of the program stays as it was.
            QCOMPARE(b.stato->ColonneIntegrali[49], 13983816);
            Fotografa(&w, "comfronto2");
            // With no run under way this button closes the window. The block then destroys it, so
            // whatever the next window shows at once can only come from the program state, not
            // from the old window.
            w.ComandiF(5)->click();
            QVERIFY(w.isHidden());
        }
        // Reopened for the same system: the kept table at once, row 1 labelled again.
        Comfronto2 w(*b.stato, b.cartella, b.lavori, b.messaggi);
        // Read before the window is shown: the constructor alone has already taken over the kept
        // table. The value is 1 for a kept table and 0, further down, once the results have been
        // emptied.
        QCOMPARE(w.DistribuzioneMostrata(), 1);
        Mostra(w);
        QVERIFY(!w.InCorso());
        QCOMPARE(w.Tabella()->TestoMostrato(0, 0), QString("Uno"));
        QVERIFY(w.Tabella()->Riga(w.Tabella()->rowCount() - 1).Separatore());
        // A change of the forecast empties the kept table.
        AzzeraRisultatiSistema(*b.stato);
        Comfronto2 w2(*b.stato, b.cartella, b.lavori, b.messaggi);
        QCOMPARE(w2.DistribuzioneMostrata(), 0);
    }

    void aStopKeepsWholePassesAndTheWindow() {
        Banco b;
        b.Sviluppa(20); // 38,760 columns
        Comfronto2 w(*b.stato, b.cartella, b.lavori, b.messaggi);
        Mostra(w);
        // Either state is right here, since a quick machine may finish some passes while the
        // window becomes active. The click below still has to land during the run, because the
        // same button closes a window that is idle; hence the large system.
        QVERIFY(w.InCorso() || w.Tabella()->rowCount() > 0);
        w.ComandiF(5)->click(); // a stop, not a close
        QVERIFY(QTest::qWaitFor([&] { return !w.InCorso(); }, 20000));
        QVERIFY(w.isVisible());
        QVERIFY(w.ComandiF(1)->isEnabled());
        // Whatever was done is whole passes: each block ends with its total row.
        ModelloTabellaVincite* m = w.Tabella();
        // A stop during the very first pass leaves no row at all, which is a valid outcome, so the
        // last row is looked at only when there is one.
        if (m->rowCount() > 0) {
            const RigaVincite& ultima = m->Riga(m->rowCount() - 1);
            QVERIFY(ultima.tipo == TipoRigaVincite::Totale || ultima.Separatore());
        }
        w.ComandiF(5)->click();
        QVERIFY(w.isHidden());
    }

    void theRefusals() {
        {
            // No column: nothing, no message.
            Banco b;
            Comfronto2 w(*b.stato, b.cartella, b.lavori, b.messaggi);
            Mostra(w);
            QVERIFY(!w.InCorso());
            QCOMPARE(w.Tabella()->rowCount(), 0);
            QVERIFY(b.messaggi.modi.empty());
        }
        {
            // More columns than the store holds: the message, and the window closes.
            Banco b;
            b.Sviluppa(8);
            // Only the declared total is raised; the store still holds the 28 columns that eight
            // numbers give (8 x 7 / 2). The expected message shows both figures: 40,000 + 1 in the
            // title and 28 in its last checked line.
            b.stato->ColonneTotali = b.stato->CapacitaColonne + 1;
            Comfronto2 w(*b.stato, b.cartella, b.lavori, b.messaggi);
            // Mostra is not used here: it waits for the window to be active, and this one closes
            // itself as soon as it is activated.
            w.show();
            w.activateWindow(); // its first activation refuses and closes it
            QVERIFY(QTest::qWaitFor([&] { return w.isHidden(); }, 5000));
            QCOMPARE(b.messaggi.titoli.back(), std::string("Colonne N°=  40001"));
            QCOMPARE(b.messaggi.tutte.back()[1], std::string("Troppe colonne,"));
            QCOMPARE(b.messaggi.tutte.back()[3], std::string("Max colonne. 28"));
        }
        {
            // A forecast of three numbers after the development: the passes of 1 to 3, then
            // the reason, and the window stays.
            Banco b;
            b.Sviluppa(8);
            // Zeroing places 4 to 8 leaves three numbers in the forecast, while the 28 columns
            // stay in the store. Passes for K = 1, 2 and 3 can still be formed; K = 4 would need a
            // fourth number, and there the run ends with the message.
            for (int x = 4; x <= 8; ++x)
                b.stato->NumeriPronostico[static_cast<size_t>(x)] = 0;
            Comfronto2 w(*b.stato, b.cartella, b.lavori, b.messaggi);
            Mostra(w);
            QVERIFY(QTest::qWaitFor([&] { return !b.messaggi.modi.empty(); }, 20000));
            QCOMPARE(b.messaggi.tutte.back()[0], std::string("Il pronostico ha 3 numeri:"));
            QVERIFY(w.isVisible());
            QCOMPARE(w.Tabella()->TestoMostrato(w.Tabella()->rowCount() - 1, 0),
                     QString("Di Fare.."));
            // An incomplete table is shown but not kept: with this cell empty, a window opened
            // later has nothing to take over.
            QCOMPARE(b.stato->RisultatiVincite[1][0], std::string());
        }
    }

    void theFixedNumbersTickTheOption() {
        Banco b;
        b.Sviluppa(10, {2, 5});
        Comfronto2 w(*b.stato, b.cartella, b.lavori, b.messaggi);
        // The window has not been shown yet, so isVisible is false for its children whatever their
        // own setting. The second half decides: isHidden is false as long as the box itself has
        // not been hidden.
        QVERIFY(w.Check1()->isVisible() || !w.Check1()->isHidden());
        QVERIFY(w.Check1()->isChecked());
        Mostra(w);
        QVERIFY(
            QTest::qWaitFor([&] { return w.Tabella()->rowCount() > 0 && !w.InCorso(); }, 20000));
        // K = 1 takes the smaller fixed number alone: held by every column.
        QCOMPARE(w.Tabella()->TestoMostrato(0, 6), QString(" 70"));
        QCOMPARE(w.Tabella()->TestoMostrato(0, 7), QString("100,000"));
    }

    void theExportsAndThePrintout() {
        Banco b;
        b.Sviluppa(7);
        Comfronto2 w(*b.stato, b.cartella, b.lavori, b.messaggi);
        Mostra(w);
        QVERIFY(
            QTest::qWaitFor([&] { return w.Tabella()->rowCount() > 0 && !w.InCorso(); }, 20000));
        for (int i : {0, 2, 3})
            QVERIFY(w.ComandiF(i)->isEnabled());
        QVERIFY(w.Cornice()->EsportaTesto(QString::fromStdString((b.dir / "d.txt").string())));
        QVERIFY(w.Cornice()->EsportaExcel(QString::fromStdString((b.dir / "d.xlsx").string())));
        QVERIFY(fs::file_size(b.dir / "d.xlsx") > 0);
        QVERIFY(b.dir.Leggi("d.txt").rfind("ZUV-Pavilorn   Numelio   Versione: ", 0) == 0);
        // A file that cannot be written is said, and nothing else changes.
        QVERIFY(
            !w.Cornice()->EsportaTesto(QString::fromStdString((b.dir / "manca/d.txt").string())));
        QCOMPARE(b.messaggi.tutte.back()[0], std::string("Il file non può essere scritto:"));
        std::vector<std::string> testi;
        // The preview is modal, so the click further down does not return until it closes. The
        // timer is therefore set first and fires inside the preview's own event loop, where it
        // reads the first page and then closes it. Without "Chiudi" the click would never come
        // back.
        QTimer::singleShot(0, [&] {
            if (auto* f = qobject_cast<F_Anteprima*>(QApplication::activeModalWidget())) {
                const DocumentoStampa& d = f->Motore()->PaginaAnteprima();
                for (const auto& c : d.pagine.at(0).comandi)
                    if (c.tipo == TipoComando::Testo) testi.push_back(d.testi[c.dato]);
                f->Comando("Chiudi");
            }
        });
        w.ComandiF(3)->click();
        // Checked before testi[1] is read. It also catches a preview that never opened, for then
        // the timer finds no such window and the list stays empty.
        QVERIFY(testi.size() > 6);
        QCOMPARE(testi[1], std::string("Nome Sistema = prova"));
        QCOMPARE(w.DistribuzioneMostrata(), 10);
        QVERIFY(!w.InCorso()); // the preview's closing starts no run
    }

    void theGraphOfAFullSystem() {
        Banco b;
        b.Sviluppa(10);
        {
            Comfronto w(*b.stato, b.cartella, b.lavori, b.messaggi);
            Mostra(w);
            QVERIFY(QTest::qWaitFor(
                [&] { return !w.InCorso() && !b.stato->RisultatiGrafico[0][6].empty(); }, 20000));
            // All 210 columns of ten numbers are in play, so whichever six of the ten are drawn,
            // one column holds them all: six points in 100 percent of the cases and zero points in
            // none.
            QCOMPARE(w.Grafico()->Etichette()[6], QString("100,0000"));
            QCOMPARE(w.Grafico()->Etichette()[0], QString("000,0000"));
            QCOMPARE(w.Grafico()->Altezze()[6], 100.0);
            QVERIFY(w.Check1()->isHidden());
            QVERIFY(w.Esci(1)->isEnabled());
            Fotografa(&w, "comfronto");
            // The print: the picture under the system's name.
            int figure = 0;
            // The same arrangement as for the text printout: the timer is set before the click
            // that opens the modal preview. Each picture command adds one, so a count of 0 would
            // mean no picture or no preview, and 2 a repeated one.
            QTimer::singleShot(0, [&] {
                if (auto* f = qobject_cast<F_Anteprima*>(QApplication::activeModalWidget())) {
                    for (const auto& c : f->Motore()->PaginaAnteprima().pagine.at(0).comandi)
                        figure += c.tipo == TipoComando::Immagine;
                    f->Comando("Chiudi");
                }
            });
            w.ComStampa()->click();
            QCOMPARE(figure, 1);
            QCOMPARE(w.GraficoMostrato(), 10);
            QVERIFY(w.Check1()->isHidden());
            w.Esci(0)->click();
            QVERIFY(w.isHidden());
        }
        // Reopened: the kept graph, no run.
        Comfronto w(*b.stato, b.cartella, b.lavori, b.messaggi);
        QCOMPARE(w.GraficoMostrato(), 1);
        Mostra(w);
        QVERIFY(!w.InCorso());
        QCOMPARE(w.Grafico()->Etichette()[6], QString("100,0000"));
    }

    void theGraphWithTheFixedNumbers() {
        Banco b;
        b.Sviluppa(10, {2, 5}); // the 70 columns that hold 2 and 5
        QCOMPARE(b.stato->ColonneTotali, int64_t{70});
        Comfronto w(*b.stato, b.cartella, b.lavori, b.messaggi);
        QVERIFY(w.Check1()->isChecked());
        Mostra(w);
        QVERIFY(QTest::qWaitFor(
            [&] { return !w.InCorso() && !b.stato->RisultatiGrafico[0][6].empty(); }, 20000));
        // The 70 outcomes that hold both are the columns themselves.
        QCOMPARE(w.Grafico()->Etichette()[6], QString("100,0000"));
        // Without the option every outcome of the ten counts: 70 of 210 score six.
        w.Check1()->click();
        w.Esci(1)->click();
        QVERIFY(QTest::qWaitFor([&] { return !w.InCorso(); }, 20000));
        QCOMPARE(w.Grafico()->Etichette()[6], QString("033,3333"));
    }

    void aGraphOfTooFewNumbersIsSaidAndTheWindowStays() {
        Banco b;
        b.Sviluppa(8);
        // Five numbers cannot make an outcome of six, so the graph has nothing to count. Unlike
        // the distribution, which still shows its smaller passes, it leaves no result at all, as
        // the last check confirms.
        for (int x = 6; x <= 8; ++x)
            b.stato->NumeriPronostico[static_cast<size_t>(x)] = 0;
        Comfronto w(*b.stato, b.cartella, b.lavori, b.messaggi);
        Mostra(w);
        QVERIFY(QTest::qWaitFor([&] { return !b.messaggi.modi.empty(); }, 5000));
        QCOMPARE(b.messaggi.tutte.back()[0], std::string("Il pronostico ha 5 numeri:"));
        QVERIFY(w.isVisible());
        QVERIFY(!w.InCorso());
        QCOMPARE(b.stato->RisultatiGrafico[0][6], std::string());
    }

    void aStopClosesTheGraph() {
        Banco b;
        b.Sviluppa(20);
        Comfronto w(*b.stato, b.cartella, b.lavori, b.messaggi);
        Mostra(w);
        // One click is enough here, whether it lands during the run or after it: the graph closes
        // once the run has stopped. Comfronto2 stays open after a stop and needs a second click.
        w.Esci(0)->click();
        QVERIFY(QTest::qWaitFor([&] { return w.isHidden(); }, 20000));
    }
};

QTEST_MAIN(TestComfronto)
#include "tst_Comfronto.moc"
