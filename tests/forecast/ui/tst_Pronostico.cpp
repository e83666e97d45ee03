// The forecast window as a user drives it: numbers marked with the mouse and the keys, the
// counters beside the board, the statistics frames, the lock and the closing rule.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "forecast/TavolaPronostico.h"
#include "forecast/ui/GrigliaPronostico.h"
#include "forecast/ui/Pronostico.h"
#include "support/CartellaTemporanea.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <fstream>
#include <set>

using namespace numelio;

// Every test starts with a shown window on a fresh state and a small archive of its own. Tests
// that need other services or another country build the window again in finestra_, since both are
// given at construction.
class TestPronostico : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CartellaTemporanea> cartella_;
    std::unique_ptr<CartellaProgramma> programma_;
    std::unique_ptr<StatoProgramma> stato_;
    std::unique_ptr<Pronostico> finestra_;

    void Foto(const char* nome) {
        const QByteArray dove = qgetenv("NUMELIO_SCREENSHOTS");
        if (!dove.isEmpty())
            finestra_->grab().save(QString("%1/%2.png").arg(QString::fromUtf8(dove), nome));
    }
    // Sends a real mouse click to the middle of the number's cell, so the widget's own conversion
    // from point to cell is tested too.
    void Clicca(int n, Qt::MouseButton b) {
        QTest::mouseClick(finestra_->Griglia(), b, {}, finestra_->Griglia()->CentroCella(n));
    }
    QString Labba(int i) { return finestra_->Etichetta(i)->text(); }

private slots:
    // The three draws are chosen for easy counting: 1 is in the first two, 49 in none, and no
    // other number comes out more than once. A line holds the six numbers, two more digits and the
    // date, with nothing between the sixth number, those digits and the day.
    void init() {
        cartella_ = std::make_unique<test::CartellaTemporanea>();
        // Three draws in play.
        cartella_->Scrivi("vosk/archivio2.cna", "01-02-03-04-05-060001-01-2020\r\n"
                                                "01-12-13-14-15-160008-01-2020\r\n"
                                                "21-22-23-24-25-260015-01-2020\r\n");
        programma_ = std::make_unique<CartellaProgramma>(cartella_->Percorso());
        stato_ = std::make_unique<StatoProgramma>();
        stato_->EstrazioniInGioco = 3;
        stato_->PrezzoColonna = Currency::DaIntero(1);
        finestra_ = std::make_unique<Pronostico>(*stato_, *programma_);
        finestra_->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra_.get()));
    }
    // At 100 the window accepts being closed. It is destroyed here, while the state and the folder
    // it was built on still exist.
    void cleanup() {
        stato_->RichiestaChiusura = 100;
        finestra_.reset();
    }

    void marksWithTheMouse() {
        Clicca(1, Qt::LeftButton);
        Clicca(2, Qt::LeftButton);
        Clicca(3, Qt::RightButton);
        QCOMPARE(stato_->NumeriPronostico[1], 1);
        QCOMPARE(stato_->NumeriPronostico[3], 2);
        // Played and fixed numbers both count as in play, 2 + 1 = 3, while the second label counts
        // only the fixed one.
        QCOMPARE(Labba(ContatoreInGioco), QString("3"));
        QCOMPARE(Labba(ContatoreCapogiochi), QString("1"));
        Clicca(2, Qt::LeftButton);
        QCOMPARE(stato_->NumeriPronostico[2], 0);
    }

    void dragsPaintAndFree() {
        GrigliaPronostico* g = finestra_->Griglia();
        QTest::mousePress(g, Qt::LeftButton, {}, g->CentroCella(8));
        for (int n : {8, 9, 10, 11}) {
            // QTest::mouseMove has no parameter for held buttons, so the events are built by hand.
            // As in a real drag, no button causes the move and the left one is reported as held.
            QMouseEvent m(QEvent::MouseMove, g->CentroCella(n), g->mapToGlobal(g->CentroCella(n)),
                          Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(g, &m);
        }
        // The release on 11 ends the drag. If it were taken as a plain click it would free 11
        // again, and the count would be 3 instead of 4.
        QTest::mouseRelease(g, Qt::LeftButton, {}, g->CentroCella(11));
        for (int n : {8, 9, 10, 11})
            QCOMPARE(stato_->NumeriPronostico[n], 1);
        QCOMPARE(Labba(ContatoreInGioco), QString("4"));
    }

    void marksWithTheKeys() {
        GrigliaPronostico* g = finestra_->Griglia();
        g->setFocus();
        // Typing starts at number 1, and each key moves to the next cell: the two s play 1 and 2,
        // the space plays 3 and f fixes 4.
        finestra_->Tavola().ImpostaCorrente(0, 0);
        QTest::keyClicks(g, "ss f");
        QCOMPARE(stato_->NumeriPronostico[1], 1);
        QCOMPARE(stato_->NumeriPronostico[2], 1);
        QCOMPARE(stato_->NumeriPronostico[3], 1);
        QCOMPARE(stato_->NumeriPronostico[4], 2);
        // Row 0, column 1 is number 2; the four keys had left the current cell on 5.
        finestra_->Tavola().ImpostaCorrente(0, 1);
        QTest::keyClick(g, Qt::Key_Backspace);
        QCOMPARE(stato_->NumeriPronostico[2], 0);
        // Only 1, 3 and 4 are left. With fewer than six numbers the counter still shows one
        // column, and the cost is that of one column.
        QCOMPARE(Labba(ContatoreIntegrali), QString("1"));
        QCOMPARE(Labba(ContatoreCosto), QString("1,00"));
    }

    void lockedBoardTakesNothing() {
        // The same call locks and unlocks. The lock also disables button 13, which would otherwise
        // mark the whole board past it.
        finestra_->AlternaBlocco();
        QVERIFY(finestra_->Bloccato());
        Clicca(5, Qt::LeftButton);
        QCOMPARE(stato_->NumeriPronostico[5], 0);
        QVERIFY(!finestra_->Comando(13)->isEnabled());
        finestra_->AlternaBlocco();
        Clicca(5, Qt::LeftButton);
        QCOMPARE(stato_->NumeriPronostico[5], 1);
    }

    void markAllAndFreeAll() {
        finestra_->Comando(13)->click();
        QCOMPARE(Labba(ContatoreInGioco), QString("49"));
        // This is the number of ways to take 6 out of 49, the largest figure the counter has to
        // show.
        QCOMPARE(Labba(ContatoreIntegrali), QString("13983816"));
        Foto("pronostico-tutti");
        finestra_->Comando(14)->click();
        QCOMPARE(Labba(ContatoreInGioco), QString("0"));
    }

    void forecastStatisticsFollowTheBoard() {
        finestra_->Comando(6)->click();
        QVERIFY(finestra_->StatistichePronosticoVisibili());
        QTableWidget* g = finestra_->GrigliaStatistiche();
        // A row stands for how many forecast numbers a draw holds, and column 1 counts the draws
        // in that class.
        QCOMPARE(g->item(0, 1)->text(), QString("3")); // empty forecast: every draw in class 0
        Clicca(1, Qt::LeftButton);
        // The frame is already open, so the click alone must refresh it: draws one and two move
        // from class 0 to class 1.
        QCOMPARE(g->item(1, 1)->text(), QString("2")); // two draws hold number 1
        // One draw, the third, has gone by since number 1 last came out.
        QCOMPARE(g->item(1, 3)->text(), QString("1"));
        Foto("pronostico-statistiche");
        // The two statistics frames share one place, so opening the frequencies closes the
        // forecast statistics.
        finestra_->Comando(10)->click();
        QVERIFY(!finestra_->StatistichePronosticoVisibili());
        QVERIFY(finestra_->FrequenzaVisibile());
        QTableWidget* f = finestra_->GrigliaFrequenza();
        QCOMPARE(f->rowCount(), 49);
        // Before any sorting the row of number n is n - 1, so row 0 is number 1 and row 48 is
        // number 49.
        QCOMPARE(f->item(0, 1)->text(), QString("2"));
        QCOMPARE(f->item(48, 3)->text(), QString("3")); // 49 never came out
        // A header click sorts descending, a second one ascending.
        f->horizontalHeader()->sectionClicked(1);
        QCOMPARE(f->item(0, 0)->text(), QString("1"));
        f->horizontalHeader()->sectionClicked(1);
        QCOMPARE(f->item(48, 0)->text(), QString("1"));
    }

    // The damaged lines have, in turn, a digit too many, too few numbers, a number above 49, a
    // letter among the digits, numbers out of order, and all six numbers above 49.
    void aDamagedArchiveShowsItsGoodDraws() {
        // The three draws of the fixture with damaged lines between them.
        cartella_->Scrivi("vosk/archivio2.cna", "01-02-03-04-05-060001-01-2020\r\n"
                                                "01-02-03-04-05-0600001-01-2020\r\n"
                                                "01-12-13\r\n"
                                                "01-12-13-14-15-550008-01-2020\r\n"
                                                "01-1a-13-14-15-160008-01-2020\r\n"
                                                "12-01-13-14-15-160008-01-2020\r\n"
                                                "90-91-92-93-94-950008-01-2020\r\n"
                                                "01-12-13-14-15-160008-01-2020\r\n"
                                                "21-22-23-24-25-260015-01-2020\r\n");
        finestra_->Comando(6)->click();
        QTableWidget* g = finestra_->GrigliaStatistiche();
        // The same three draws as with the clean archive: a damaged line is skipped and takes no
        // place among the draws in play.
        QCOMPARE(g->item(0, 1)->text(), QString("3"));
        finestra_->Comando(10)->click();
        QTableWidget* f = finestra_->GrigliaFrequenza();
        QCOMPARE(f->rowCount(), 49);
        QCOMPARE(f->item(0, 1)->text(), QString("2"));
        // Row 11 is number 12. It stands in several of the damaged lines too, but only the one
        // good draw that holds it may count.
        QCOMPARE(f->item(11, 1)->text(), QString("1"));
        QCOMPARE(f->item(48, 1)->text(), QString("0"));
    }

    void theSuperStarBoxHasItsOwnPlace() {
        // Shown by the options for the Italian slips, as at a start with an options file.
        auto* box = finestra_->findChild<QCheckBox*>("CheckItaEst");
        auto* tavola = finestra_->findChild<QWidget*>("Frame1");
        QVERIFY(box && tavola);
        box->setVisible(true);
        // Lets the event loop turn once, so that the geometry read next is the one after the box
        // appeared.
        QTest::qWait(0);
        QVERIFY(!box->geometry().intersects(tavola->geometry()));
        QVERIFY(box->width() >= box->sizeHint().width()); // the caption is not cut
        // Ticking the box is what brings up the button, which then needs a place of its own beside
        // it.
        box->setChecked(true);
        auto* comando = finestra_->findChild<QPushButton*>("CommSuperStar");
        QVERIFY(comando->isVisible());
        QVERIFY(!comando->geometry().intersects(box->geometry()));
        Foto("pronostico-superstar");
    }

    void aStatisticsFrameMakesTheWorkAreaWindowTaller() {
        // As in the program: the window in a frame of the main window's work area.
        QMdiArea area;
        area.resize(1400, 1000);
        // Wrapped by addSubWindow, the window belongs to its frame and the frame to the work area.
        // It is therefore deleted along with the area and must not be held by a smart pointer.
        auto* p = new Pronostico(*stato_, *programma_);
        QMdiSubWindow* cornice = area.addSubWindow(p);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Brings the frame to its natural height first, so that the later comparisons measure only
        // what the statistics add.
        cornice->adjustSize();
        const int altezza = cornice->height();
        const QSize tavola = p->Griglia()->size();
        p->Comando(6)->click();
        QVERIFY(p->StatistichePronosticoVisibili());
        // The frame grows only after the layout has been worked out again, so the height is waited
        // for.
        QTRY_VERIFY(cornice->height() > altezza);
        QCOMPARE(p->Griglia()->size(), tavola); // the board keeps its size
        p->Comando(10)->click();
        QTRY_COMPARE(p->Griglia()->size(), tavola);
        // A second press on the same button closes the frequencies, and the frame has to return to
        // exactly its first height.
        p->Comando(10)->click();
        QTRY_COMPARE(cornice->height(), altezza);
        stato_->RichiestaChiusura = 100;
    }

    void refusesToCloseWhileTheProgramRuns() {
        // The state starts without a request to close, so the window refuses and stays visible;
        // close returns false in that case.
        QVERIFY(!finestra_->close());
        QVERIFY(finestra_->isVisible());
        stato_->RichiestaChiusura = 100;
        QVERIFY(finestra_->close());
    }

    void musicPlayerListsAndCloses() {
        // An iterator over a stream needs a named or dereferenced object, not a temporary. The
        // unique_ptr provides one and lives until the whole call has ended, so the file stays open
        // while it is read.
        cartella_->Scrivi(
            "midi/Arpeggio.MID",
            std::string(std::istreambuf_iterator<char>(*std::make_unique<std::ifstream>(
                            NUMELIO_SOURCE_DIR "/data/midi/arpeggio.mid", std::ios::binary)),
                        {}));
        // A file that is not a MIDI file must not be listed, so one row is expected from the two
        // files.
        cartella_->Scrivi("midi/leggimi.txt", "x");
        stato_->RichiestaChiusura = 100;
        // The services are passed to the constructor, so the window made by init has to make way
        // for one that has them.
        finestra_.reset();
        bool musicaAbilitata = true;
        ServiziPronostico servizi;
        servizi.AbilitaMusica = [&](bool si) { musicaAbilitata = si; };
        finestra_ = std::make_unique<Pronostico>(*stato_, *programma_, servizi);
        finestra_->show();
        stato_->RichiestaChiusura = 0;
        finestra_->Comando(11)->click();
        QVERIFY(finestra_->MusicaVisibile());
        // The player switches the program's own music off while it is open, and closing it
        // switches the music on again.
        QVERIFY(!musicaAbilitata);
        QCOMPARE(finestra_->GrigliaMidi()->rowCount(), 1);
        // The file is Arpeggio.MID: the extension is recognised in capitals, and the name is shown
        // without it and in lower case.
        QCOMPARE(finestra_->GrigliaMidi()->item(0, 0)->text(), QString("arpeggio"));
        Foto("pronostico-musica");
        finestra_->findChild<QPushButton*>("CloseMid")->click();
        QVERIFY(!finestra_->MusicaVisibile());
        QVERIFY(musicaAbilitata);
    }

    void appliesAPersonalReducedSystem() {
        // The columns of the reduction are written to this store, which has to be allocated
        // beforehand.
        stato_->Memoria.Alloca(1000);
        // The columns name places among the chosen numbers, not the numbers themselves. The header
        // gives 3 columns for 7 numbers, and its 4 comes out as the guarantee.
        cartella_->Scrivi("ridotti/r.rid", " 3 \r\n 7 \r\n 0 \r\n 4 \r\n*\r\n"
                                           " 1  2  3  4  5  6 \r\n"
                                           " 1  2  3  4  5  7 \r\n"
                                           " 2  3  4  5  6  7 \r\n");
        // Takes the place of the file selection, so the test needs no dialog.
        finestra_->Servizi().ScegliRidottoPersonale = [] {
            return std::optional<std::string>("r.rid");
        };
        bool menu = false;
        finestra_->Servizi().AbilitaMenuSistema = [&] { menu = true; };
        // Exactly seven numbers, as many as the reduction is written for.
        for (int n : {3, 7, 12, 20, 25, 31, 40})
            Clicca(n, Qt::LeftButton);
        finestra_->Comando(1)->click();
        QCOMPARE(Labba(ContatoreRidotte), QString("3"));
        QCOMPARE(Labba(ContatoreCondizionate), QString("0"));
        QCOMPARE(Labba(ContatoreEliminate), QString("0"));
        QCOMPARE(Labba(ContatoreGaranzia), QString("4"));
        QCOMPARE(Labba(ContatoreSu), QString("6"));
        // Three columns at a price of 1 each.
        QCOMPARE(Labba(ContatoreCosto), QString("3,00"));
        QVERIFY(stato_->SistemaSviluppato);
        QCOMPARE(QString::fromStdString(stato_->TipoSistema), QString("Ridotto Personale"));
        QVERIFY(menu);
        // The second column reads 1 2 3 4 5 7; its second entry is place 2, and the second chosen
        // number is 7.
        QCOMPARE(int(stato_->Memoria(2, 2)), 7);
    }

    void tooFewNumbersDoNotDevelop() {
        int sviluppi = 0;
        finestra_->Servizi().SviluppaSistema = [&](std::function<void()> fine) {
            ++sviluppi;
            // Reports the end of the run at once. The develop button has to be usable again
            // afterwards, which the last check confirms.
            fine();
        };
        for (int n = 1; n <= 5; ++n)
            Clicca(n, Qt::LeftButton);
        finestra_->Comando(0)->click();
        // A column needs six numbers, so with five the service is not even called; the sixth makes
        // the same button work.
        QCOMPARE(sviluppi, 0);
        Clicca(6, Qt::LeftButton);
        finestra_->Comando(0)->click();
        QCOMPARE(sviluppi, 1);
        QVERIFY(finestra_->Comando(0)->isEnabled());
    }
    // "Tutti" and "Nessuno" never change the board under an ordinary development; in an
    // immediate recalculation the change is taken and the run starts again with it.
    void markAllAndClearAllWaitForTheRun() {
        Clicca(3, Qt::LeftButton);
        // The test sets the flag itself and then tells the window, so the rule is checked without
        // a real run.
        stato_->SviluppoInCorso = true;
        finestra_->MostraSviluppoInCorso(true);
        QVERIFY(!finestra_->Comando(13)->isEnabled());
        QVERIFY(!finestra_->Comando(14)->isEnabled());
        finestra_->CalcSviluppo(14); // reached another way, it is refused all the same
        finestra_->CalcSviluppo(13);
        // Label 0 counts the numbers in play. Number 3 still marked shows that freeing all was
        // refused, and 4 still free shows the same for marking all.
        QCOMPARE(Labba(0), QString("1"));
        QCOMPARE(stato_->NumeriPronostico[3], 1);
        QCOMPARE(stato_->NumeriPronostico[4], 0);

        // The development flag stays on; these two settings alone turn it into an immediate
        // recalculation, and the buttons open again.
        stato_->ModoCalcolo = 1;
        stato_->RicalcoloInCorso = true;
        finestra_->MostraSviluppoInCorso(true);
        QVERIFY(finestra_->Comando(14)->isEnabled());
        finestra_->CalcSviluppo(14);
        QCOMPARE(Labba(0), QString("0"));
        stato_->RicalcoloInCorso = false;
        stato_->SviluppoInCorso = false;
        finestra_->MostraSviluppoInCorso(false);
        QVERIFY(finestra_->Comando(13)->isEnabled());
    }

    // A button or a function key whose window is not there is disabled; one whose window is
    // there opens it (and only while no development runs).
    void commandsWithoutTheirWindowAreDisabled() {
        // The transparent comparison lets count take a string_view; a plain set of strings would
        // need a string built for each lookup.
        std::set<std::string, std::less<>> registrate = {"GestioneSistemi", "ColonneUscite",
                                                         "ChiudiProgramma"};
        std::vector<std::string> aperte;
        ServiziPronostico servizi;
        servizi.ApriFinestra = [&](std::string_view k) {
            // The name is noted before the answer is given, so even a failed attempt to open a
            // window shows up in aperte.
            aperte.emplace_back(k);
            return registrate.count(k) > 0;
        };
        servizi.Disponibile = [&](std::string_view k) { return registrate.count(k) > 0; };
        // The new window is built before the assignment destroys the old one, so the state allows
        // closing across the whole exchange and returns to a running program only afterwards.
        stato_->RichiestaChiusura = 100;
        finestra_ = std::make_unique<Pronostico>(*stato_, *programma_, servizi);
        finestra_->show();
        stato_->RichiestaChiusura = 0;
        struct Caso {
            int indice;
            bool abilitato;
        };
        // Buttons 0 and 13 develop the system and mark the board, so they stay enabled whichever
        // windows are registered.
        for (const Caso c : {Caso{3, true}, Caso{4, false}, Caso{5, false}, Caso{7, false},
                             Caso{0, true}, Caso{1, true}, Caso{8, true}, Caso{13, true}})
            QVERIFY2(finestra_->Comando(c.indice)->isEnabled() == c.abilitato,
                     qPrintable(QString::number(c.indice)));
        QVERIFY(!finestra_->findChild<QPushButton*>("CommSuperStar")->isEnabled());

        const std::pair<int, const char*> tasti[] = {
            {Qt::Key_F6, "ColonneSulVideo"}, {Qt::Key_F7, "spoglio"},
            {Qt::Key_F8, "ImpostaStampa"},   {Qt::Key_F10, "livellazione"},
            {Qt::Key_F11, "Sequele1"},       {Qt::Key_F12, "Cruciverba"},
            {Qt::Key_F4, "GestRidotti"}};
        for (const auto& [tasto, chiave] : tasti) {
            QVERIFY2(!finestra_->Tasto(tasto)->isEnabled(), chiave);
            // The key is pressed although its button is disabled, because the keyboard path has to
            // respect the same rule.
            QTest::keyClick(finestra_.get(), Qt::Key(tasto));
        }
        QVERIFY(aperte.empty());
        QVERIFY(finestra_->Tasto(Qt::Key_F9)->isEnabled());
        QTest::keyClick(finestra_.get(), Qt::Key_F9);
        QCOMPARE(aperte, std::vector<std::string>{"ColonneUscite"});
        stato_->SviluppoInCorso = true;
        finestra_->MostraSviluppoInCorso(true);
        QVERIFY(!finestra_->Tasto(Qt::Key_F9)->isEnabled());
        QVERIFY(!finestra_->Comando(3)->isEnabled());
        QTest::keyClick(finestra_.get(), Qt::Key_F9);
        // Still the one opening from before: F9 has its window, but a development is running.
        QCOMPARE(aperte.size(), size_t(1));
        stato_->SviluppoInCorso = false;
        finestra_->MostraSviluppoInCorso(false);
        QVERIFY(finestra_->Comando(3)->isEnabled());
    }

    // Each game shows its own badge, drawn by the program: none borrows the German one.
    void eachGameShowsItsOwnBadge() {
        std::vector<QImage> stemmi;
        for (const char* file : {"germania.cna", "polonia.cna", "canada.cna", "romania.cna",
                                 "bulgaria.cna", "spagna.cna"}) {
            // Set before the window is built, since each country gets a new window here.
            stato_->FileArchivioPaese = file;
            stato_->RichiestaChiusura = 100;
            finestra_ = std::make_unique<Pronostico>(*stato_, *programma_);
            stato_->RichiestaChiusura = 0;
            auto* immagine = finestra_->findChild<QLabel*>("Image1");
            QVERIFY(immagine);
            const QPixmap p = immagine->pixmap();
            QVERIFY2(!p.isNull(), file);
            const QImage i = p.toImage();
            // Compares with all the badges collected so far, so by the last file each pair has
            // been checked once.
            for (const QImage& altro : stemmi)
                QVERIFY2(i != altro, file);
            stemmi.push_back(i);
        }
    }

    // After a rework, a new system opens the board and its two buttons again.
    // A function key that a shortcut of the enclosing window takes acts there only; one that no
    // shortcut takes acts in the forecast when it is released.
    void aKeyTakenByAShortcutActsOnlyThere() {
        std::vector<std::string> aperte;
        ServiziPronostico servizi;
        servizi.ApriFinestra = [&](std::string_view k) {
            aperte.emplace_back(k);
            return true;
        };
        servizi.Disponibile = [](std::string_view) { return true; };
        QWidget principale;
        auto* menu = new QAction(&principale);
        menu->setShortcut(Qt::Key_F9);
        principale.addAction(menu);
        int dalMenu = 0;
        connect(menu, &QAction::triggered, [&] { ++dalMenu; });
        stato_->RichiestaChiusura = 100;
        finestra_ = std::make_unique<Pronostico>(*stato_, *programma_, servizi);
        // As a child, the forecast lies inside the window that holds the shortcut, so a key
        // pressed in it reaches the F9 action first. The parent's show makes it visible as well.
        finestra_->setParent(&principale);
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        finestra_->setFocus();
        stato_->RichiestaChiusura = 0;
        QTest::keyClick(finestra_.get(), Qt::Key_F9);
        QCOMPARE(dalMenu, 1);
        QVERIFY(aperte.empty());
        QTest::keyClick(finestra_.get(), Qt::Key_F10);
        QCOMPARE(aperte, std::vector<std::string>{"livellazione"});
        // A release with no press before it must not open the window a second time.
        QTest::keyRelease(finestra_.get(), Qt::Key_F10);
        QCOMPARE(aperte.size(), size_t(1));
        // The outer window would delete its child as well when it goes out of scope. Destroying
        // the forecast first takes it out of the parent, so it is deleted only once.
        finestra_.reset();
    }

    void aNewSystemLeavesTheRework() {
        stato_->ModoRielaborazione = 1;
        stato_->GaranziaSistema = 3;
        // Closes the board and its two buttons by hand, so that their return can only come from
        // NuovoSistema.
        finestra_->Griglia()->setEnabled(false);
        finestra_->Comando(13)->setEnabled(false);
        finestra_->Comando(14)->setEnabled(false);
        finestra_->NuovoSistema();
        QCOMPARE(int(stato_->ModoRielaborazione), 0);
        QVERIFY(finestra_->Griglia()->isEnabled());
        QVERIFY(finestra_->Comando(13)->isEnabled());
        QVERIFY(finestra_->Comando(14)->isEnabled());
        // Has to read 6 for the new system, although GaranziaSistema was 3 before the call.
        QCOMPARE(Labba(7), QString("6"));
    }
};

QTEST_MAIN(TestPronostico)
#include "tst_Pronostico.moc"
