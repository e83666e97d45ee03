// The draw check "Spoglio:" and the column debug window, as a player uses them.

#include "analysis/ListatoDebug.h"
#include "analysis/ui/DebuGG.h"
#include "analysis/ui/GraficoBarre.h"
#include "analysis/ui/ModelloRapporto.h"
#include "analysis/ui/ModelloVincite.h"
#include "analysis/ui/Spoglio.h"
#include "shell/ui/TabelloneNumeri.h"
#include "common/CartellaProgramma.h"
#include "archive/RigaVincente.h"
#include "common/Codifica.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "common/NomiFinestre.h"
#include "conditions/ProfiloSomma.h"
#include "conditions/ui/FinestraValori.h"
#include "engine/Motore.h"
#include "print/ui/ServizioStampanti.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/BancoSpoglio.h"
#include "support/FinestreDiProva.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace numelio;
namespace fs = std::filesystem;

namespace {

// The bench of the checks, with the marks files of the two boards.
struct Banco : test::BancoSpoglio {
    // Hides the version of the base so that each test also checks the size its figures rest on:
    // ten numbers give 210 columns of six.
    void Sviluppa() { QCOMPARE(BancoSpoglio::Sviluppa(), int64_t{210}); }
    void Marche(const char* file, std::vector<int> numeri) {
        std::string s;
        // One line of five bytes for each number from 1 to 49, so the line of number n starts at
        // byte (n - 1) x 5. The test of the saved marks uses this to find number 40 at byte 195.
        for (int n = 1; n <= 49; ++n)
            s += std::find(numeri.begin(), numeri.end(), n) != numeri.end() ? " 1 \r\n" : " 0 \r\n";
        dir.Scrivi(file, s);
    }
};

// The totals are the last row of the table, whatever the number of slips above them. The table
// must have at least one row, so callers wait for a check to end first.
std::vector<QString> RigaTotali(Spoglio& w) {
    ModelloVincite* m = w.ModelloDelleVincite();
    std::vector<QString> r;
    const int ultima = m->rowCount() - 1;
    for (int c = 0; c < 8; ++c)
        r.push_back(m->TestoMostrato(ultima, c));
    return r;
}

bool Attendi(Spoglio& w) {
    return QTest::qWaitFor([&] { return !w.InCorso(); }, 10000);
}

// Shown, active and done with the check its activation started.
bool Pronta(Spoglio& w) {
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w) && Attendi(w);
}

// The result of drawing 1 to 6 against all 210 columns of the numbers 1 to 10. A column with k
// hits takes k of the six drawn and 6 - k of the four others: 15 x 1 = 15 for two, 20 x 4 = 80 for
// three, 15 x 6 = 90 for four, 6 x 4 = 24 for five, 1 for six. Fewer than two hits cannot occur,
// for only four other numbers exist.
const std::vector<QString> TotaliUnoASei = {"Vincite", "0", "15", "80", "90", "24", "1", "0"};

// The report as shown: caption, value, mark of each row.
std::vector<std::array<QString, 3>> Righe(const Spoglio& w) {
    std::vector<std::array<QString, 3>> r;
    ModelloRapporto* m = w.ModelloDelRapporto();
    for (int i = 0; i < m->rowCount(); ++i)
        r.push_back({m->TestoMostrato(i, 0), m->TestoMostrato(i, 1), m->TestoMostrato(i, 2)});
    return r;
}

// The sum (21 to 60 allowed), the even count (0 to 3) and the smallest gap (only 2) in force.
void Condizioni(StatoProgramma& s) {
    // A condition needs both its switch and its allowed values. For the column 1 to 6 the sum 21
    // is the lowest allowed and the three even numbers are the most allowed, so both pass; the
    // smallest gap is 1 where only 2 is allowed, so it is the single error in the reports below.
    TabelleCondizioni& t = s.Condizioni;
    t.AttivazioneCondiz[111] = t.AttivazioneCondiz[1] = t.AttivazioneCondiz[116] = 1;
    for (int v = 21; v <= 60; ++v)
        t.ValoriSomma[1][static_cast<size_t>(v)] = 1;
    for (int v = 0; v <= 3; ++v)
        t.ValoriConteggio[1][static_cast<size_t>(v)] = 1;
    t.ValoriDistanza[2][2] = 1;
}

// Draw k of an archive: the numbers k .. k + 5, the bonus 40 ("00" for the second), dated by k.
std::string ArchivioDi(int quante) {
    std::string testo;
    // Draw 3, for example, holds 3 to 8 and is dated 03-03-2020. Neighbouring draws share five
    // numbers, so a step that failed to erase the old draw would leave its first number marked. As
    // k is also the day of the month, the count has to stay within 31.
    for (int k = 1; k <= quante; ++k)
        testo += ComponiRiga({k, k + 1, k + 2, k + 3, k + 4, k + 5}, k == 2 ? 0 : 40, k, 3, 2020) +
                 "\r\n";
    return testo;
}

} // namespace

class TestSpoglio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-spoglio"); }

    void theFirstActivationChecksTheSystem() {
        Banco b;
        b.Sviluppa();
        // Written before the window is built, since the check started by the first activation
        // already works with these marks.
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // More than one row shows that the check has delivered its slips; the wait after it covers
        // the rest. Waiting only for no check under way could succeed before the first one had
        // started.
        QVERIFY(QTest::qWaitFor([&] { return w.ModelloDelleVincite()->rowCount() > 1; }, 10000));
        QVERIFY(Attendi(w));
        QCOMPARE(RigaTotali(w), TotaliUnoASei);
        QCOMPARE(w.Conteggio(4)->text(), QString("90"));
        QCOMPARE(w.Conteggio(0)->text(), QString("0"));
        // 210 columns in 42 slips; the first slip (1..5 6, 1..5 7, ...) wins with a six.
        QCOMPARE(w.ModelloDelleVincite()->rowCount(), 43);
        QCOMPARE(w.ModelloDelleVincite()->TestoMostrato(0, 0), QString("prova"));
        QCOMPARE(w.ModelloDelleVincite()->TestoMostrato(0, 6), QString("1"));
        // Bars of 5 and 6 points at their fixed heights, 0 and 1 point none.
        const std::vector<double> h = w.Grafico()->Altezze();
        QCOMPARE(h[0], 0.0);
        QVERIFY(h[6] > 79 && h[6] < 80);
        w.Pulsante(5)->click();
        test::Fotografa(&w, "spoglio-grafico");
        w.Pulsante(6)->click();
        test::Fotografa(&w, "spoglio-vincite");
    }

    void sixNumbersMarkedByKeysAndChecked() {
        Banco b;
        b.Sviluppa();
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        QVERIFY(Pronta(w));
        w.Pulsante(0)->click();
        QCOMPARE(ContaMarche(b.stato->NumeriEstratti, 49), 0);
        TabelloneNumeri* t = w.Tabellone();
        t->setFocus();
        // From number 1 each key moves the cursor on by one, whether or not it marks. Seven
        // presses mark 1 to 6 and end on 8, because a seventh number is refused while the cursor
        // still advances. The two keys after that lead to 10.
        t->VaiA(1);
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(t, Qt::Key_S, Qt::NoModifier);
        QCOMPARE(ContaMarche(b.stato->NumeriEstratti, 49), 6); // the seventh S marks nothing
        QCOMPARE(t->NumeroCorrente(), 8);
        QTest::keyClick(t, Qt::Key_C, Qt::ShiftModifier); // "C" on 8: nothing, and on
        QTest::keyClick(t, Qt::Key_X, Qt::NoModifier);    // any other key, the cursor moves on
        QCOMPARE(t->NumeroCorrente(), 10);
        // Keys on the board do not count as the player's own intervention, so the value is still
        // 0; only the mouse click at the end changes it.
        QCOMPARE(w.InterazioneUtente(), 0);
        w.Pulsante(1)->click();
        QVERIFY(Attendi(w));
        QCOMPARE(RigaTotali(w), TotaliUnoASei);
        // A click on the board is the player's own: activations no longer check.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 0)).center());
        QCOMPARE(b.stato->NumeriEstratti[1], 0);
        QCOMPARE(w.InterazioneUtente(), int(Qt::LeftButton));
    }

    void numbersFromTheForecast() {
        Banco b;
        b.Sviluppa();
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        QVERIFY(Pronta(w));
        w.Pulsante(8)->click();
        QVERIFY(Attendi(w));
        const auto& m = b.stato->NumeriEstratti;
        QCOMPARE(ContaMarche(m, 49), 6);
        // Place 0 of the marks holds the bonus number itself and not a mark, and this too must
        // come from the forecast. The places from 1 on belong to the numbers.
        QVERIFY(m[0] >= 1 && m[0] <= 10);
        for (int n = 11; n <= 49; ++n)
            QCOMPARE(m[static_cast<size_t>(n)], 0);
        // Six of the forecast: exactly one column holds them all.
        QCOMPARE(w.Conteggio(6)->text(), QString("1"));
        // The six numbers differ from one run to the next, but the system is full, so the counts
        // do not: a column with five of them leaves out one of the six and takes one of the four
        // others, 6 x 4 = 24.
        QCOMPARE(w.Conteggio(5)->text(), QString("24"));
    }

    void aStopEndsTheCheckAndTheWindowStays() {
        Banco b;
        // Three million equal columns, written straight into the store, make the check long enough
        // for the stop to land within it. Each scores six, so the total of sixes is also the
        // number of columns checked before the stop.
        b.stato->Memoria.Alloca(3000000);
        b.stato->CapacitaColonne = 3000000;
        for (int r = 1; r <= 3000000; ++r)
            for (int k = 1; k <= 6; ++k)
                b.stato->Memoria(r, k) = static_cast<uint8_t>(k);
        b.stato->ColonneInMemoria = b.stato->ColonneTotali = 3000000;
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        // Started directly and without showing the window, so no activation adds a check of its
        // own. The stop is asked for at once: "Stop" is the state until the check has really
        // ended, and then it is empty again.
        w.IniziaSpoglio();
        w.Interrompi();
        QCOMPARE(w.StatoSpoglio(), std::string("Stop"));
        QVERIFY(Attendi(w));
        // Below three million proves that the check was cut short; at least one proves that the
        // part already done was still shown.
        QVERIFY(RigaTotali(w)[6].toLongLong() < 3000000);
        QVERIFY(RigaTotali(w)[6].toLongLong() >= 1);
        QVERIFY(!w.isHidden() || w.result() == 0);
        QCOMPARE(w.StatoSpoglio(), std::string());
    }

    void aCloseDuringACheckStopsItThenCloses() {
        Banco b;
        b.Sviluppa();
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        QVERIFY(Pronta(w));
        // A mark that no file holds, and below the marks file is removed: if the file is there
        // again after the closing and has number 40 marked, it was written by the closing itself.
        b.stato->NumeriEstratti[40] = 1;
        fs::remove(b.dir / "vosk" / "colonnavincente.txt");
        w.IniziaSpoglio();
        // The request is remembered: the check stops first and the window then closes without a
        // second one, unlike in Confrontiamo.
        w.reject(); // Esc during the check
        QVERIFY(QTest::qWaitFor([&] { return w.isHidden(); }, 10000));
        // The marks were saved when the close was accepted.
        QVERIFY(fs::exists(b.dir / "vosk" / "colonnavincente.txt"));
        QCOMPARE(b.dir.Leggi("vosk/colonnavincente.txt").substr(39 * 5, 5), std::string(" 1 \r\n"));
    }

    void aShortWorkingFileIsReportedAndClosesTheWindow() {
        Banco b;
        b.Sviluppa();
        // The check meets the end of the data at column 210 of 230. The message names both the
        // system and the working file, and the window closes, since there is nothing it could
        // show.
        b.stato->ColonneTotali = 230; // twenty more than the store and the file hold
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        w.IniziaSpoglio();
        QVERIFY(QTest::qWaitFor([&] { return w.isHidden(); }, 10000));
        QCOMPARE(b.messaggi.ultimoTitolo, std::string("Sistema inesistente  = prova.cna"));
        QVERIFY(b.messaggi.ultimeRighe[0].find("zuv.zuv") != std::string::npos);
        QCOMPARE(b.messaggi.ultimeRighe[3], std::string("sviluppare il sistema prima!"));
    }

    void everySavedSystemOneDamaged() {
        Banco b;
        b.Sviluppa();
        // Three cases in one folder. "altro" is complete, with two columns; "guasto" lacks its
        // .sse file; "prova" is the system in memory, and its files on disk hold a single column
        // on purpose, so that counting the file instead of the store would be noticed.
        b.dir.Scrivi("zuv/altro.sse", " 1  0  0  0  0  0  0  0  2 \r\n");
        b.dir.Scrivi("zuv/altro.cna", " 1  2  3  4  5  6\r\n 1  2  3 40 41 42\r\n");
        b.dir.Scrivi("zuv/guasto.cna", " 1  2  3  4  5  6\r\n");
        b.dir.Scrivi("zuv/prova.sse", " 1  0  0  0  0  0  0  0  1 \r\n");
        b.dir.Scrivi("zuv/prova.cna", " 1  2  3  4  5  6\r\n");
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        // The first activation starts a check of its own: wait for it before the walk.
        QVERIFY(Pronta(w));
        w.Pulsante(4)->click();
        QVERIFY(Attendi(w));
        ModelloVincite* m = w.ModelloDelleVincite();
        QCOMPARE(m->rowCount(), 7); // altro, guasto, an empty row, prova from memory
        QCOMPARE(m->TestoMostrato(0, 0), QString("   Vincite   altro.cna"));
        // Against 1 to 6, the first column of "altro" scores six and the second, 1 2 3 40 41 42,
        // scores three: one win in each of these two cells.
        QCOMPARE(m->TestoMostrato(0, 3), QString(" 1"));
        QCOMPARE(m->TestoMostrato(0, 6), QString(" 1"));
        QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QString("Colonne"));
        QVERIFY(m->TestoMostrato(2, 1).startsWith("Mancante o manomesso!"));
        QVERIFY(m->TestoMostrato(2, 1).contains("guasto.sse"));
        QCOMPARE(m->TestoMostrato(5, 0), QString("   Vincite   prova.cna"));
        // 90 fours and 210 columns are the figures of the store; the file with its one column
        // would give no four at all.
        QCOMPARE(m->TestoMostrato(5, 4), QString(" 90"));
        QCOMPARE(m->TestoMostrato(5, 7), QString(" 210"));
        QVERIFY(w.isVisible());
        test::Fotografa(&w, "spoglio-sistemi");
    }

    void debugShowsTheReportAndTheErrorsOnly() {
        Banco b;
        b.Sviluppa();
        Condizioni(*b.stato);
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        QVERIFY(Pronta(w));
        QVERIFY(!w.Rapporto()->isVisible());
        QVERIFY(!w.StampaDebug(0)->isEnabled());
        QVERIFY(w.Pulsante(7)->isEnabled());
        w.Pulsante(7)->click();
        QVERIFY(w.RapportoVisibile());
        // For 1 to 6: all six lie in the forecast, 2, 4 and 6 are even, the sum is 21 and
        // neighbours differ by 1. Only the last value is not allowed, and the third cell marks it
        // with "1".
        const std::vector<std::array<QString, 3>> tutte = {{"Pronostico", " 6", ""},
                                                            {"Numeri pari", " 3", ""},
                                                            {"Somma Totale", " 21", ""},
                                                            {"Distanza minima", " 1", "1"}};
        QCOMPARE(Righe(w), tutte);
        QVERIFY(w.StampaDebug(0)->isEnabled());
        test::Fotografa(&w, "spoglio-rapporto");
        w.Pulsante(9)->click();
        QVERIFY(w.SoloErrori());
        // Errors only: the forecast row stays on top, the failed measure follows and an empty row
        // ends the list. The "1" is no longer written in the third cell; the background colour of
        // the value shows the error instead.
        const std::vector<std::array<QString, 3>> errori = {
            {"Pronostico", " 6", ""}, {"Distanza minima", " 1", ""}, {"", "", ""}};
        QCOMPARE(Righe(w), errori);
        // The row has moved from place 3 to place 1 but still carries the code of its condition.
        // Code that used the place in the table would take it for another measure.
        QCOMPARE(w.ModelloDelRapporto()->CodiceRiga(1), 116);
        QCOMPARE(w.ModelloDelRapporto()->data(w.ModelloDelRapporto()->index(1, 1),
                                              Qt::BackgroundRole)
                     .value<QColor>(),
                 ColoreSegnato);
        test::Fotografa(&w, "spoglio-rapporto-errori");
        w.Pulsante(9)->click();
        QCOMPARE(Righe(w), tutte);
        // A check rebuilds the report: five numbers marked leave the forecast row alone.
        b.stato->NumeriEstratti[6] = 0;
        w.IniziaSpoglio();
        QVERIFY(Attendi(w));
        // A column of five cannot be measured against the conditions, so their rows disappear, and
        // the forecast row counts the five marks that are left.
        QCOMPARE(Righe(w), (std::vector<std::array<QString, 3>>{{"Pronostico", " 5", ""}}));
        // "Debug" hides it again.
        b.stato->NumeriEstratti[6] = 1;
        w.Pulsante(7)->click();
        QVERIFY(!w.RapportoVisibile());
        QVERIFY(!w.Rapporto()->isVisible());
    }

    void aRightClickOnTheSumRowOpensItsEditorAndRecomputes() {
        Banco b;
        b.Sviluppa();
        Condizioni(*b.stato);
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        std::vector<std::string> aperte;
        ServiziSpoglio sv;
        StatoProgramma& s = *b.stato;
        // Stands for the opening of a window by name. False means that no such window is known
        // here, true that the editor has run and closed. The name is noted first, so refused
        // requests are recorded as well.
        sv.apri = [&](std::string_view nome) {
            aperte.emplace_back(nome);
            if (nome != NomiFinestre::CondizioneDue) return false;
            ServiziFinestraValori servizi;
            servizi.messaggi = &b.messaggi;
            FinestraValori editore(s, b.cartella, ProfiloSomma(), std::move(servizi));
            // The player takes 21 off the allowed sums and confirms.
            test::SulModale([](QWidget* m) {
                auto* f = qobject_cast<FinestraValori*>(m);
                QVERIFY(f);
                // The editor must open on the sum condition whose row was clicked, the same 1 that
                // the window leaves in TipoCondizione.
                QCOMPARE(f->Editore().Selezionata(), 1);
                EditoreValori& e = f->Editore();
                // Looks for the cell by its value, so the test does not depend on how the editor
                // lays out its grid. Mode 2 takes the value away: once it is confirmed, the sum of
                // 21 fails in the recomputed report.
                for (int riga = 1; riga <= e.Profilo().righe; ++riga)
                    for (int colonna = 1; colonna <= e.Profilo().colonne; ++colonna)
                        if (e.ValoreCella(riga, colonna) == 21) e.Segna(riga, colonna, 2);
                QTest::mouseClick(f->Cancella(1), Qt::LeftButton);
            });
            editore.exec();
            return true;
        };
        // The service keeps references to the state, the bench and the list of names. All of them
        // are declared before the window, so they are still there for as long as it can call back.
        Spoglio w(s, b.cartella, b.lavori, b.messaggi, nullptr, std::move(sv));
        QVERIFY(Pronta(w));
        w.Pulsante(7)->click();
        QTableView* r = w.Rapporto();
        auto clicca = [&](int riga, Qt::MouseButton pulsante) {
            // The events go to the viewport, which is where a table view receives the mouse; the
            // rectangle of the cell is in the same coordinates. The row is looked up at each click
            // because the report is rebuilt between clicks.
            const QPoint p = r->visualRect(w.ModelloDelRapporto()->index(riga, 0)).center();
            QTest::mouseMove(r->viewport(), p);
            QTest::mouseClick(r->viewport(), pulsante, {}, p);
        };
        // A left click only moves the current cell; a click on the forecast row opens nothing.
        clicca(2, Qt::LeftButton);
        QVERIFY(aperte.empty());
        QCOMPARE(w.InterazioneUtente(), int(Qt::LeftButton));
        clicca(0, Qt::RightButton);
        QVERIFY(aperte.empty());
        QVERIFY(Attendi(w));
        clicca(2, Qt::RightButton);
        QCOMPARE(aperte, std::vector<std::string>{"CondizioneDue"});
        QCOMPARE(s.TipoCondizione, 1);
        QVERIFY(Attendi(w));
        QCOMPARE(Righe(w)[2], (std::array<QString, 3>{"Somma Totale", " 21", "1"}));
        // The report was rebuilt after the editor closed, and the current cell must be back on the
        // same row, so that the player can go on from there.
        QCOMPARE(r->currentIndex().row(), 2);
        // A key released on a row opens its editor too: the even count's is not registered, so
        // the check and the report only run again.
        r->setCurrentIndex(w.ModelloDelRapporto()->index(1, 0));
        QTest::keyClick(r, Qt::Key_Space);
        // The service was asked for this window and answered false. TipoCondizione keeps the 1 of
        // the sum condition, so a refused opening leaves the earlier choice as it was.
        QCOMPARE(aperte.back(), std::string("ConBuconero"));
        QCOMPARE(s.TipoCondizione, 1);
        QVERIFY(Attendi(w));
        // 2 is the value of Qt::RightButton, left by the last right click: the key opened a row
        // without being counted as a mouse action.
        QCOMPARE(w.InterazioneUtente(), 2);
    }

    void theArchiveStepsTheDrawnColumnAndChecksIt() {
        Banco b;
        b.Sviluppa();
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        b.dir.Scrivi("vosk/archivio.cna", ArchivioDi(5));
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        QVERIFY(Pronta(w));
        // Before any step the window stands on the newest draw, the fifth. The steps below go to
        // the first, on to the second and from there straight to the last.
        QCOMPARE(w.EtichettaArchivio()->text(), QString("Del 05-03-2020"));
        w.Pulsante(7)->click();
        w.Archivio(2)->click(); // "<<"
        QVERIFY(Attendi(w));
        QCOMPARE(w.CorniceArchivio()->title(), QString("Archivio 1"));
        QCOMPARE(w.EtichettaArchivio()->text(), QString("Del 01-03-2020"));
        const auto& m = b.stato->NumeriEstratti;
        QCOMPARE(ContaMarche(m, 49), 6);
        QCOMPARE(m[1], 1);
        QCOMPARE(m[6], 1);
        // The bonus is marked with 2 and the drawn numbers with 1, and its number is also kept in
        // place 0. ContaMarche still gives 6, so it does not count the 2.
        QCOMPARE(m[40], 2);
        QCOMPARE(m[0], 40);
        QCOMPARE(RigaTotali(w), TotaliUnoASei);
        QCOMPARE(Righe(w)[0][1], QString(" 6"));
        w.Archivio(1)->click(); // "-->": 2 .. 7, bonus "00"
        QVERIFY(Attendi(w));
        QCOMPARE(w.CorniceArchivio()->title(), QString("Archivio 2"));
        // A bonus of "00" means none: place 0 is zero, and the 2 that the first draw left on
        // number 40 must be gone. Number 1, which only the first draw holds, must be unmarked as
        // well.
        QCOMPARE(m[0], 0);
        QCOMPARE(m[40], 0);
        QCOMPARE(m[7], 1);
        QCOMPARE(m[1], 0);
        QCOMPARE(Righe(w)[0][1], QString(" 6")); // 2 .. 7, all in the forecast 1 .. 10
        w.Archivio(3)->click();
        QVERIFY(Attendi(w));
        QCOMPARE(w.CorniceArchivio()->title(), QString("Archivio 5"));
        QCOMPARE(m[10], 1);
        QCOMPARE(Righe(w)[0][1], QString(" 6")); // 5 .. 10
    }

    void withoutAnArchiveTheNavigationSaysSoAndChangesNothing() {
        Banco b;
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        // A full copy taken before the click. Comparing all the marks, and not just their count,
        // would also reveal one number replaced by another.
        const MarcheNumeri prima = b.stato->NumeriEstratti;
        w.Archivio(1)->click();
        QCOMPARE(b.messaggi.ultimoTitolo, std::string("Archivio colonne vincenti mancante:"));
        QVERIFY(b.stato->NumeriEstratti == prima);
        QCOMPARE(w.CorniceArchivio()->title(), QString("Archivio, Ultime 5000 Colonne:"));
    }

    void twoSortsKeepTheTotalsLast() {
        Banco b;
        b.Sviluppa();
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        QVERIFY(Pronta(w));
        auto* cornice = w.findChild<CorniceGriglia*>("MSFVincite");
        QVERIFY(cornice);
        ModelloVincite* m = w.ModelloDelleVincite();
        for (int volte = 0; volte < 2; ++volte) {
            // The click sorts by the wins of four points, then in the opposite order the second
            // time. The totals row takes no part in it; with its larger sum it would otherwise
            // move to one end of the table.
            cornice->ClicIntestazione(4);
            QCOMPARE(m->TestoMostrato(m->rowCount() - 1, 0), QString("Vincite"));
        }
        // The second sort on the same column reverses the first.
        QVERIFY(m->TestoMostrato(0, 4).toInt() <= m->TestoMostrato(m->rowCount() - 2, 4).toInt());
    }

    void theDebugPrintoutGoesToTheListingPrinter() {
        Banco b;
        b.Sviluppa();
        Condizioni(*b.stato);
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        // Answers 1, the confirmation, to the question asked before printing. The second window
        // below gets an object that answers 2, so the same path can be tried with a refusal.
        MessaggiSilenziosi si(1);
        Spoglio w(*b.stato, b.cartella, b.lavori, si);
        QVERIFY(Pronta(w));
        w.Pulsante(7)->click();
        ServizioStampanti& stampanti = ServizioStampanti::Programma();
        // The listing goes to the PDF printer and into a file of the test folder, so no real
        // printer is needed and the result can be examined.
        b.stato->StampanteTabulato = ServizioStampanti::NomePdf;
        const fs::path pdf = b.dir / "debug.pdf";
        stampanti.ImpostaFilePdf(QString::fromStdString(pdf.string()));
        w.StampaDebug(0)->click();
        QCOMPARE(si.ultimoModo, 105);
        QCOMPARE(si.ultimoTitolo, std::string("Stampante in corso... PDF"));
        QCOMPARE(si.ultimeRighe[2], std::string("è che la stampante sia accesa."));
        QVERIFY(fs::exists(pdf));
        QVERIFY(fs::file_size(pdf) > 500);
        const QByteArray cartella = qgetenv("NUMELIO_SCREENSHOTS");
        if (!cartella.isEmpty())
            fs::copy_file(pdf, fs::path(cartella.toStdString()) / "spoglio-debug.pdf",
                          fs::copy_options::overwrite_existing);
        // "Annulla" prints nothing.
        fs::remove(pdf);
        // The first PDF has just been removed, so a file found at the end could only come from
        // this refused printout.
        MessaggiSilenziosi no(2);
        Spoglio w2(*b.stato, b.cartella, b.lavori, no);
        w2.Pulsante(7)->click();
        w2.StampaDebug(1)->click();
        QVERIFY(!fs::exists(pdf));
        // The printer service is one for the whole program and would keep this path for later
        // tests, although the folder belongs to this bench.
        stampanti.ImpostaFilePdf({});
    }

    void theDebugWindowListsTheNinetyMeasures() {
        Banco b;
        // Marks chosen for figures that are easy to verify: the extreme distance is 49 - 7 = 42.
        // The delays are set equal to the numbers themselves, so their sum is 7 + 14 + 22 + 23 +
        // 35 + 49 = 150.
        b.Marche("vosk/colonnadebug.txt", {7, 14, 22, 23, 35, 49});
        // Even an empty file of draws is enough for the delays to be shown. The last test leaves
        // the file out and gets the notice instead.
        b.dir.Scrivi("vosk/archivio2.cna", "");
        for (int n = 1; n <= 49; ++n)
            b.stato->RitardoAttuale[static_cast<size_t>(n)] = n;
        // Created with new and not deleted here, because the window destroys itself when it
        // closes; on the stack it would be destroyed twice.
        auto* w = new DebuGG(*b.stato, b.cartella, b.messaggi);
        w->show();
        QTableWidget* l = w->Listato();
        QCOMPARE(l->item(55, 0)->text(), QString("Distanza Estrema"));
        QCOMPARE(l->item(55, 1)->text(), QString("42"));
        QCOMPARE(l->item(51, 1)->text(), QString::number(7 + 14 + 22 + 23 + 35 + 49));
        QVERIFY(w->AvvisoRitardi()->isHidden());
        QVERIFY(w->Pulsante(2)->isEnabled() && w->Pulsante(3)->isEnabled());
        test::Fotografa(w, "debugg");

        QVERIFY(w->SalvaListato(QString::fromStdString((b.dir / "listato.txt").string())));
        std::string atteso;
        // Rebuilds the expected file from the values on show. Row 0 of the table is its heading,
        // hence r + 1.
        std::array<std::string, RigheListato> valori;
        for (int r = 0; r < RigheListato; ++r)
            valori[size_t(r)] = l->item(r + 1, 1)->text().toStdString();
        for (const std::string& linea : LineeListatoDebug(valori))
            atteso += linea + "\r\n";
        // The file keeps the program's Windows-1252 text.
        QVERIFY(b.dir.Leggi("listato.txt") == AWindows1252(atteso));

        // One number unmarked: the listing empties, names included, and the buttons go off.
        TabelloneNumeri* t = w->Tabellone();
        // Cell 6 of the first row is number 7, as the columns count from 0. With five marks the
        // measures can no longer be formed, so the listing has to empty.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 6)).center());
        QVERIFY(!l->item(55, 0));
        QVERIFY(!w->Pulsante(2)->isEnabled() && !w->Pulsante(3)->isEnabled());
        // "p" closes the window and keeps the five marks.
        QPointer<DebuGG> guardia(w);
        // From here on the window may be gone at any moment, so the pointer w must not be used
        // again; only the guarded pointer tells when that has happened. The marks are then read
        // back from the file.
        QTest::keyClick(t, Qt::Key_P, Qt::NoModifier);
        QVERIFY(QTest::qWaitFor([&] { return guardia.isNull(); }, 5000));
        MarcheNumeri m = LeggiMarcheDebug(b.dir / "vosk" / "colonnadebug.txt", 49);
        QCOMPARE(ContaMarche(m, 49), 5);
        QCOMPARE(m[7], 0);
    }

    void withoutTheDrawsInPlaySommaRitardiIsEmpty() {
        Banco b;
        b.Marche("vosk/colonnadebug.txt", {1, 2, 3, 4, 5, 6});
        DebuGG w(*b.stato, b.cartella, b.messaggi);
        QVERIFY(!w.AvvisoRitardi()->isHidden());
        // The row keeps its name while its value is empty, so the missing draws do not look like a
        // sum of zero.
        QCOMPARE(w.Listato()->item(51, 0)->text(), QString("Somma Ritardi"));
        QCOMPARE(w.Listato()->item(51, 1)->text(), QString());
    }
};

QTEST_MAIN(TestSpoglio)
#include "tst_Spoglio.moc"
