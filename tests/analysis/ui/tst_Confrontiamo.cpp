// "Confronta Sistema Archivio:", the back-test of the current system, as a player uses it.

#include "analysis/ui/Confrontiamo.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/BancoSpoglio.h"
#include "support/FinestreDiProva.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace numelio;
namespace fs = std::filesystem;

namespace {

// The first `quante` draws of the Polish archive as the draws in play.
std::string Polonia(int quante) {
    // Opened in binary mode so that each line reaches the test file byte for byte: getline removes
    // only the "\n", which the loop puts back. If the archive has fewer lines than asked for, the
    // text simply ends earlier, and the totals expected by the tests would no longer match.
    std::ifstream f(fs::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna", std::ios::binary);
    std::string riga, testo;
    for (int k = 0; k < quante && std::getline(f, riga); ++k)
        testo += riga + "\n";
    return testo;
}

// The developed system of 210 columns and the first draws of the Polish archive in play.
struct Banco : test::BancoSpoglio {
    explicit Banco(int estrazioni = 60) {
        Sviluppa();
        InGioco(estrazioni);
    }
    // The file and the counter must change together, since the run takes its draws from the one
    // and their number from the other. Tests call this again, also with a window already open, to
    // change the draws for the next run.
    void InGioco(int estrazioni) {
        dir.Scrivi("vosk/archivio2.cna", Polonia(estrazioni));
        stato->EstrazioniInGioco = estrazioni;
    }
};

// Returns at once when no run is under way, so a caller has to be sure that one has started;
// otherwise it reads the lists as they were before.
bool Attendi(Confrontiamo& w) {
    return QTest::qWaitFor([&] { return !w.InCorso(); }, 20000);
}

// Each column scores between 0 and 6 points against each draw and so is counted in exactly one of
// the seven totals. Their sum is the number of pairs compared, which tells a whole run from a
// stopped one.
int64_t Somma(Confrontiamo& w) {
    int64_t s = 0;
    for (int k = 0; k <= 6; ++k)
        s += w.Totale(k)->text().toLongLong();
    return s;
}

} // namespace

class TestConfrontiamo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-confrontiamo"); }

    void theRunStartsOnOpening() {
        Banco b;
        Confrontiamo w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A short run may be over before this line looks, so lines in the list count as proof of a
        // start too. The list has its heading as item 0, hence more than 1 and not more than 0.
        QVERIFY(QTest::qWaitFor([&] { return w.InCorso() || w.ListaEstrazioni()->count() > 1; }));
        QVERIFY(Attendi(w));
        // 210 columns against 60 draws: 12,600 pairs, in the totals and in "Usciti".
        QCOMPARE(Somma(w), int64_t{210 * 60});
        int64_t usciti = 0;
        for (int k = 0; k <= 6; ++k) {
            // Row 0 of the table is the heading, so the figures for k points stand in row k + 1:
            // six points are in row 7, whose caption is checked below.
            usciti += w.Statistiche()->item(k + 1, 1)->text().trimmed().toLongLong();
            QCOMPARE(w.Statistiche()->item(k + 1, 1)->text().trimmed(), w.Totale(k)->text());
        }
        QCOMPARE(usciti, int64_t{210 * 60});
        QCOMPARE(w.Statistiche()->item(0, 5)->text(), QString("Ciclo"));
        QCOMPARE(w.Statistiche()->item(7, 0)->text(), QString("6 ="));
        QVERIFY(w.Statistiche()->item(2, 2)->text().contains(','));
        QCOMPARE(w.ListaEstrazioni()->item(0)->text(), QString(IntestazioneEstrazioni));
        QVERIFY(w.ListaEstrazioni()->count() > 1);
        QVERIFY(w.ListaAnni()->count() > 1);
        QVERIFY(w.ListaEstrazioni()->item(1)->text().endsWith("]"));
        QVERIFY(w.AvvisoStatistiche()->isHidden());
        QCOMPARE(w.Esci(0)->text(), QString("Chiudi"));
        QVERIFY(w.Esci(1)->isEnabled());
        test::Fotografa(&w, "confrontiamo");
        // A later activation starts nothing.
        w.Esci(1)->setFocus();
        QVERIFY(!w.InCorso());
    }

    void aStopKeepsTheListsAndThePreviousStatistics() {
        Banco b(200);
        Confrontiamo w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.Avvia();
        QVERIFY(Attendi(w));
        // Kept as the figure of the last whole run. A stopped run must leave it in the table,
        // while its own lists already show the partial count.
        QString usciti = w.Statistiche()->item(1, 1)->text();
        b.InGioco(400);
        // The run takes a millisecond or two: on a busy machine it can end before the stop
        // lands, and then its results stand whole. Try until a stop comes first.
        bool fermato = false;
        for (int prova = 0; prova < 50 && !fermato; ++prova) {
            // No event is handled between the start and the stop, so the two checks in between see
            // the buttons exactly as Avvia leaves them: the first now offers to stop, the second
            // is off.
            w.Avvia();
            QCOMPARE(w.Esci(0)->text(), QString("Annulla calcolo"));
            QVERIFY(!w.Esci(1)->isEnabled());
            w.Annulla();
            QVERIFY(Attendi(w));
            QCOMPARE(w.Esci(0)->text(), QString("Chiudi"));
            QVERIFY(w.Esci(1)->isEnabled());
            // The notice beside the statistics tells the two endings apart. When the run was
            // quicker than the stop, the table was renewed, so the remembered figure has to be
            // renewed too or the last comparison would use an outdated one.
            fermato = !w.AvvisoStatistiche()->isHidden();
            if (!fermato) {
                QCOMPARE(Somma(w), int64_t{210 * 400});
                usciti = w.Statistiche()->item(1, 1)->text();
            }
        }
        QVERIFY(fermato);
        QVERIFY(Somma(w) < 210 * 400);
        QCOMPARE(w.Statistiche()->item(1, 1)->text(), usciti);
    }

    void aCloseDuringTheRunStopsItAndTheNextCloses() {
        Banco b(400);
        Confrontiamo w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        w.Avvia();
        // The first request only stops the run, and the window is still there after the wait; it
        // does not close later by itself. Only a request made with no run under way closes it.
        w.reject();
        QVERIFY(w.isVisible());
        QVERIFY(Attendi(w));
        QVERIFY(w.isVisible());
        w.reject();
        QVERIFY(!w.isVisible());
    }

    void theSearchSettingsThenARun() {
        Banco b(60);
        ServiziConfrontiamo sv;
        int aperta = 0;
        // Takes the place of the search settings: it notes the call and leaves 25 draws in play.
        // The total of 210 x 25 = 5,250 then shows that the run started after this returned, for
        // the earlier 60 draws would give 12,600. Both captured variables are declared before the
        // window and so outlive it.
        sv.ricerca = [&] {
            ++aperta;
            b.InGioco(25);
        };
        Confrontiamo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr, std::move(sv));
        QVERIFY(w.Esci(2)->isEnabled());
        w.Esci(2)->click();
        QCOMPARE(aperta, 1);
        QVERIFY(Attendi(w));
        QCOMPARE(Somma(w), int64_t{210 * 25});
        // Without the search settings, their button is off.
        Confrontiamo senza(*b.stato, b.cartella, b.lavori, b.messaggi);
        QVERIFY(!senza.Esci(2)->isEnabled());
    }

    void nothingToRunOrAMissingArchive() {
        Banco b;
        b.stato->EstrazioniInGioco = 0;
        Confrontiamo w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.Avvia();
        QVERIFY(!w.InCorso());
        QCOMPARE(b.messaggi.mostrati, 0);
        QCOMPARE(w.ListaEstrazioni()->count(), 1);
        // The draws are counted again, so the missing file is now the one reason for not running.
        // With zero draws the window stayed silent; here it says what is missing.
        b.stato->EstrazioniInGioco = 60;
        fs::remove(b.dir / "vosk" / "archivio2.cna");
        w.Avvia();
        QVERIFY(!w.InCorso());
        QCOMPARE(b.messaggi.ultimoTitolo, std::string("Archivio colonne vincenti mancante:"));
        QCOMPARE(b.messaggi.ultimeRighe[3],
                 std::string("internet l'archivio delle colonne vincenti."));
    }

    void aShortWorkingFileIsNamedAndTheStatisticsAreStale() {
        Banco b;
        // The run finds 210 columns where 230 are announced. It names the working file, leaves the
        // heading alone in the list and marks the statistics as out of date, so no partial figure
        // passes for a result.
        b.stato->ColonneTotali = 230; // twenty more than the store and the file hold
        Confrontiamo w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.Avvia();
        QVERIFY(Attendi(w));
        QVERIFY(b.messaggi.ultimeRighe[0].find("zuv.zuv") != std::string::npos);
        QCOMPARE(w.ListaEstrazioni()->count(), 1);
        QVERIFY(!w.AvvisoStatistiche()->isHidden());
    }
};

QTEST_MAIN(TestConfrontiamo)
#include "tst_Confrontiamo.moc"
