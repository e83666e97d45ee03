// The six statistics windows of the numbers: opened from the Statistiche menu over a real
// archive in play, sorted by a click on a heading, rows copied into the forecast, the choice
// of each window's own controls, the new computation after the search settings, the shared
// place, a missing file of draws, and the outputs of the grid as the user left it. This
// program links every window file, so the program's own registry is the one under test.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "forecast/ui/Pronostico.h"
#include "print/ui/F_Anteprima.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "statistics/ui/FinestraStatistica.h"
#include "statistics/ui/ModelloStatistica.h"
#include "statistics/ui/StatEsportaPronostico.h"
#include "support/CartellaTemporanea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

using namespace numelio;

namespace {

namespace fs = std::filesystem;

// Opens the archive in binary so that carriage returns come through on every platform; getline
// takes off only the line feed. A line without a carriage return gets one, so Banco can add a line
// feed and write CRLF lines throughout.
std::vector<std::string> LineePolonia() {
    std::ifstream f(fs::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna", std::ios::binary);
    std::vector<std::string> righe;
    std::string r;
    while (std::getline(f, r))
        righe.push_back(r + (r.empty() || r.back() != '\r' ? "\r" : ""));
    return righe;
}

// What a window needs to run on a temporary folder, with messages recorded for the tests to look
// at. The order of the fields matters: cartella is built from tmp, and righe must be filled before
// the constructor's body uses it.
struct Banco {
    test::CartellaTemporanea tmp;
    CartellaProgramma cartella{tmp.Percorso()};
    StatoProgramma s;
    MessaggiSilenziosi messaggi;
    std::vector<std::string> righe = LineePolonia();

    explicit Banco(size_t quante = 0) {
        fs::create_directories(tmp / "vosk");
        InGioco(quante ? quante : righe.size());
    }
    // The first draws of the real archive as the draws in play.
    void InGioco(size_t quante) {
        // Writes the file of draws and sets the count together, since the two must agree. quante
        // must not pass the number of lines read. righe itself keeps the whole archive, so a test
        // can change the draws in play later on.
        std::string testo;
        for (size_t i = 0; i < quante; ++i)
            testo += righe[i] + "\n";
        tmp.Scrivi("vosk/archivio2.cna", testo);
        s.EstrazioniInGioco = static_cast<int32_t>(quante);
    }
    // Per number, the draws in play that hold it, counted plainly.
    std::array<int, 50> Usciti() const {
        // Reads the text of the lines and not the program's parsed draws, to have a result of its
        // own. The numbers stand two digits wide every three characters, so k = 2 starts at
        // character 6; only the first six count, and entry 0 stays unused.
        std::array<int, 50> u{};
        for (size_t i = 0; i < static_cast<size_t>(s.EstrazioniInGioco); ++i)
            for (int k = 0; k < 6; ++k)
                ++u[static_cast<size_t>(std::stoi(righe[i].substr(static_cast<size_t>(3 * k), 2)))];
        return u;
    }
};

// Finds a window by its object name, and gives null when it is not open or is of another class.
// Null after a close is what the tests wait for.
FinestraStatistica* Aperta(ZUVNumelio& z, const char* nome) {
    for (QMdiSubWindow* w : z.Area()->subWindowList())
        if (w->widget() && w->widget()->objectName() == nome)
            return qobject_cast<FinestraStatistica*>(w->widget());
    return nullptr;
}

// The area puts each widget inside a sub window, which is then its parent; place and size belong
// to that sub window. A window built on its own, without a parent, gives null here.
QMdiSubWindow* Sotto(FinestraStatistica* f) {
    return qobject_cast<QMdiSubWindow*>(f->parentWidget());
}

QString Cella(FinestraStatistica* f, int r, int c) {
    return f->MSFrequenza()->model()->index(r, c).data().toString();
}

std::vector<QString> TestiColonna(FinestraStatistica* f, int c) {
    std::vector<QString> v;
    for (int r = 0; r < f->MSFrequenza()->model()->rowCount(); ++r)
        v.push_back(Cella(f, r, c));
    return v;
}

// A click on a heading; one click each, never taken for a double click.
void ClicIntestazione(FinestraStatistica* f, int c) {
    // The click goes to the header's viewport, which receives the mouse, and to the middle of the
    // section, away from the edges where a drag would resize the column.
    QHeaderView* h = f->MSFrequenza()->horizontalHeader();
    QTest::mouseClick(
        h->viewport(), Qt::LeftButton, {},
        QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2),
        QApplication::doubleClickInterval() + 20);
}

// Runs f on the next modal window of type W, once it is shown.
template <typename W, typename F> void AlProssimo(F f) {
    // The timer must be set before the call that opens the window: that call blocks in its own
    // event loop, and there the timer fires. f is copied, but what it captures by reference must
    // live until then. If no window of type W is active, f does not run and nothing fails by
    // itself, so a test must also check what f should have done.
    QTimer::singleShot(0, [f] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) f(w);
    });
}

} // namespace

// Qt Test runs the private slots in turn. Each test builds its own state, so no draws or settings
// pass from one to the next; the program's registry of windows is shared by them.
class TestStatistiche : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. Paths and settings that Qt derives from the application name
    // then stay apart from those of a program with another name.
    void initTestCase() { QApplication::setApplicationName("numelio-test-statistiche"); }

    void FrequencyFromTheMenuSortedAndCopied() {
        // The bench comes before the main window so that it is destroyed after it: the window
        // works on b.s and b.cartella.
        Banco b;
        ZUVNumelio z(b.s, b.cartella, RegistroFinestre::Programma());
        // The forecast window has to be loaded here, as the end of the test looks at its board
        // after the copy.
        z.CaricaPronostico();
        z.show();
        QVERIFY(z.Abilitato("StatistTutte(5)"));
        z.EseguiVoce("StatistTutte(5)");
        FinestraStatistica* f = Aperta(z, "StatAnalisi4");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Frequenza dei 49 Numeri:"));
        QCOMPARE(f->MSFrequenza()->model()->rowCount(), 49);
        QCOMPARE(Cella(f, 0, 0), QString(" 1"));
        QVERIFY(f->ComandiF(1)->isVisible());
        QVERIFY(f->ImageHelp() == nullptr);
        const auto usciti = b.Usciti();
        for (int n = 1; n <= 49; ++n)
            QCOMPARE(Cella(f, n - 1, 1), " " + QString::number(usciti[static_cast<size_t>(n)]));

        // Usciti from the largest down, then from the smallest up, then down again.
        auto chiavi = [&] {
            std::vector<int> v;
            for (const QString& t : TestiColonna(f, 1))
                v.push_back(t.trimmed().toInt());
            return v;
        };
        // A column's first click sorts downwards and each later click on it turns the direction,
        // which is remembered for each column: Ritardo in between does not reset Usciti. The cells
        // are compared as numbers, since as text " 10" would come before " 9".
        ClicIntestazione(f, 1);
        auto giu = chiavi();
        QVERIFY(std::is_sorted(giu.rbegin(), giu.rend()));
        ClicIntestazione(f, 3); // another column keeps its own direction
        ClicIntestazione(f, 1);
        auto su = chiavi();
        QVERIFY(std::is_sorted(su.begin(), su.end()));
        ClicIntestazione(f, 1);
        giu = chiavi();
        QVERIFY(std::is_sorted(giu.rbegin(), giu.rend()));
        // A click on a data row sorts nothing.
        const auto prima = TestiColonna(f, 0);
        QTest::mouseClick(f->MSFrequenza()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(TestiColonna(f, 0), prima);

        // Rows 1 to 10 into an emptied forecast: the ten numbers drawn most.
        b.s.NumeriPronostico[30] = 2;
        // Starts at 1 so that the 0 expected below proves that the copy resets it.
        b.s.ModoRielaborazione = 1;
        AlProssimo<StatEsportaPronostico>([](StatEsportaPronostico* d) {
            QCOMPARE(d->windowTitle(), QString("Esporta sul Pronostico:"));
            QCOMPARE(d->Combo1(0)->currentText(), QString("1"));
            QCOMPARE(d->Combo1(1)->currentText(), QString("49"));
            QVERIFY(d->Check1()->isChecked());
            // Index 9 is row 10, as the list starts at 1. With Check1 off the old choice is
            // dropped, which is why number 30 must lose its 2.
            d->Combo1(1)->setCurrentIndex(9);
            d->Check1()->setChecked(false);
            d->ComandiF(0)->click();
        });
        // Blocks until the function queued above has confirmed the dialog, so the checks that
        // follow see the finished copy.
        QTest::mouseClick(f->ComandiF(1), Qt::LeftButton);
        QCOMPARE(b.s.CodiceScambio, 2);
        std::vector<int> attesi;
        for (int r = 0; r < 10; ++r)
            attesi.push_back(Cella(f, r, 0).trimmed().toInt());
        std::vector<int> ordinati(49);
        for (int n = 1; n <= 49; ++n)
            ordinati[static_cast<size_t>(n - 1)] = n;
        // A stable sort leaves equal counts in number order, and the grid must do the same even
        // after being sorted by another column; otherwise a tie could change the ten rows or their
        // order.
        std::stable_sort(ordinati.begin(), ordinati.end(), [&](int x, int y) {
            return usciti[static_cast<size_t>(x)] > usciti[static_cast<size_t>(y)];
        });
        QCOMPARE(attesi, std::vector<int>(ordinati.begin(), ordinati.begin() + 10));
        for (int n = 1; n <= 49; ++n)
            QCOMPARE(b.s.NumeriPronostico[static_cast<size_t>(n)],
                     std::count(attesi.begin(), attesi.end(), n) ? 1 : 0);
        QCOMPARE(b.s.ContestoStampa, std::string("1x"));
        QCOMPARE(static_cast<int>(b.s.ModoRielaborazione), 0);
        auto* p = qobject_cast<Pronostico*>(z.Pronostico()->widget());
        QVERIFY(p);
        QGroupBox* tavola = p->findChild<QGroupBox*>("Frame1");
        QVERIFY(tavola);
        QCOMPARE(tavola->title(), QString("Pronostico:"));
        QVERIFY(tavola->isEnabled());

        // The menu again: the open window takes the focus, as it is.
        const auto ordine = TestiColonna(f, 0);
        z.EseguiVoce("StatistTutte(5)");
        QCOMPARE(Aperta(z, "StatAnalisi4"), f);
        QCOMPARE(TestiColonna(f, 0), ordine);
        QCOMPARE(z.Area()->activeSubWindow(), Sotto(f));
    }

    void CancelChangesNothingAndRowsKeepTheirOrder() {
        StatoProgramma s;
        s.NumeriPronostico[5] = 2;
        TabellaTesti t;
        t.intestazioni = {"Val"};
        for (int n = 1; n <= 49; ++n)
            t.righe.push_back({" " + std::to_string(n)});
        StatEsportaPronostico d(s, t);
        d.show();
        QComboBox* prima = d.Combo1(0);
        QComboBox* ultima = d.Combo1(1);
        ultima->setCurrentIndex(19);
        // A first row picked below the last moves the last, and the other way round.
        prima->setCurrentIndex(29);
        // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so the
        // test sends it by hand. Index 29 is row 30, past the last row 20, and so the last moves
        // to 30.
        emit prima->activated(29);
        QCOMPARE(ultima->currentText(), QString("30"));
        prima->setCurrentIndex(11);
        ultima->setCurrentIndex(4);
        emit ultima->activated(4);
        QCOMPARE(prima->currentText(), QString("5"));
        d.ComandiF(1)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(s.NumeriPronostico[5], 2);
        QVERIFY(s.ContestoStampa.empty());
    }

    void PairsOfOneNumberAndTheCycleViews() {
        Banco b;
        ZUVNumelio z(b.s, b.cartella, RegistroFinestre::Programma());
        z.show();
        z.EseguiVoce("StatistTutte(8)");
        FinestraStatistica* ambi = Aperta(z, "StatAmbi");
        QVERIFY(ambi);
        QCOMPARE(ambi->Combo1()->currentText(), QString("Tutti"));
        QCOMPARE(ambi->MSFrequenza()->model()->rowCount(), 1176);
        QCOMPARE(Cella(ambi, 1175, 0), QString("48,49"));
        QVERIFY(!ambi->ComandiF(1)->isVisible());
        // The entries carry a leading space, and findText matches exactly by default, so "7" alone
        // would not be found. Changing the entry computes the table anew without another command:
        // 48 pairs instead of 1176.
        ambi->Combo1()->setCurrentIndex(ambi->Combo1()->findText(" 7"));
        QCOMPARE(ambi->MSFrequenza()->model()->rowCount(), 48);
        QCOMPARE(Cella(ambi, 0, 0), QString("07,01"));
        QCOMPARE(Cella(ambi, 6, 0), QString("07,08"));
        // A sort on the label gives back the natural order.
        ClicIntestazione(ambi, 0);
        QCOMPARE(Cella(ambi, 0, 0), QString("07,49"));
        ClicIntestazione(ambi, 0);
        QCOMPARE(Cella(ambi, 0, 0), QString("07,01"));

        z.EseguiVoce("StatistTutte(4)");
        FinestraStatistica* cicli = Aperta(z, "StatAnalisi3");
        QVERIFY(cicli);
        QVERIFY(cicli->ImageHelp());
        QCOMPARE(cicli->Combo1()->currentText(), QString("8"));
        QCOMPARE(cicli->MSFrequenza()->model()->rowCount(), 49);
        // Keeps all five columns of the hot view before the switch. The cold view must keep the
        // row order and the last two columns, and change only the two of consecutive cycles.
        std::array<std::vector<QString>, 5> caldi;
        for (int c = 0; c < 5; ++c)
            caldi[static_cast<size_t>(c)] = TestiColonna(cicli, c);
        QTest::mouseClick(cicli->CommCalFre(1), Qt::LeftButton);
        QCOMPARE(TestiColonna(cicli, 0), caldi[0]);
        QVERIFY(TestiColonna(cicli, 1) != caldi[1]);
        QVERIFY(TestiColonna(cicli, 2) != caldi[2]);
        QCOMPARE(TestiColonna(cicli, 3), caldi[3]);
        QCOMPARE(TestiColonna(cicli, 4), caldi[4]);
        QVERIFY(cicli->CommCalFre(1)->styleSheet().contains("#00FFFF"));
        QVERIFY(cicli->CommCalFre(0)->styleSheet().isEmpty());
        // The outputs' titles follow the view.
        const QString file = QString::fromStdString((b.tmp / "cicli.txt").string());
        QVERIFY(cicli->Cornice()->EsportaTesto(file));
        QVERIFY(b.tmp.Leggi("cicli.txt").find("Statistiche sui numeri fredi, con Ciclo =  8\r\n") !=
                std::string::npos);
    }

    // The length of 8 used at the start does not fit 5 draws, so both the list and the choice in
    // use must fall to 5. The window is built here without the menu, and the test calls Calcola
    // itself.
    void ACycleLongerThanTheDrawsIsCut() {
        Banco b(5);
        FinestraStatistica f(b.s, b.cartella, StatisticaNumeri::Cicli, {&b.messaggi, {}, {}});
        f.Calcola();
        QCOMPARE(f.Combo1()->currentText(), QString("5"));
        QCOMPARE(f.Scelta().lunghezzaCiclo, 5);
    }

    void TheSearchSettingsComputeAgain() {
        Banco b;
        int ricerche = 0;
        // Registers a function in place of the search settings before the main window is built: it
        // opens nothing, counts the call and leaves 100 draws in play. It refers to locals of this
        // test, so it may be called only while the test runs.
        RegistroFinestre::Programma().Registra(
            NomiFinestre::Ricerca, [&](StatoProgramma&, const CartellaProgramma&, ZUVNumelio&) {
                ++ricerche;
                b.InGioco(100);
            });
        ZUVNumelio z(b.s, b.cartella, RegistroFinestre::Programma());
        z.show();
        z.EseguiVoce("StatistTutte(5)");
        FinestraStatistica* f = Aperta(z, "StatAnalisi4");
        QVERIFY(f && f->ComandiF(4)->isEnabled());
        // Leaves the natural order on purpose, and the check after it makes sure of that; only
        // then does the return of number 1 to the first row prove anything.
        ClicIntestazione(f, 3);
        QVERIFY(Cella(f, 0, 0) != QString(" 1"));
        QTest::mouseClick(f->ComandiF(4), Qt::LeftButton);
        QCOMPARE(ricerche, 1);
        // The rows stand in their natural order again, over the 100 draws now in play.
        QCOMPARE(Cella(f, 0, 0), QString(" 1"));
        const auto usciti = b.Usciti();
        int somma = 0;
        for (int n = 1; n <= 49; ++n) {
            QCOMPARE(Cella(f, n - 1, 1), " " + QString::number(usciti[static_cast<size_t>(n)]));
            somma += Cella(f, n - 1, 1).trimmed().toInt();
        }
        // 100 draws of 6 numbers each make 600 hits.
        QCOMPARE(somma, 600);
        // The column's direction was kept: the next click on Ritardo sorts it upwards.
        ClicIntestazione(f, 3);
        const auto ritardi = TestiColonna(f, 3);
        QVERIFY(ritardi.front().trimmed().toInt() <= ritardi.back().trimmed().toInt());
    }

    void TheStatisticsWindowsShareOnePlace() {
        Banco b(200);
        ZUVNumelio z(b.s, b.cartella, RegistroFinestre::Programma());
        z.resize(1400, 900);
        z.show();
        z.EseguiVoce("StatistTutte(9)");
        FinestraStatistica* terni = Aperta(z, "StataaTerni");
        QVERIFY(terni);
        QCOMPARE(terni->Combo1()->currentText(), QString("1"));
        QCOMPARE(terni->MSFrequenza()->model()->rowCount(), 1128);
        // A fixed width, the window's own unless a text needs more; a least height.
        QVERIFY(Sotto(terni)->width() >= 8085 / 15);
        // Equal limits fix the width, so the resize to 300 by 900 changes only the height.
        QCOMPARE(Sotto(terni)->minimumWidth(), Sotto(terni)->maximumWidth());
        Sotto(terni)->resize(300, 900);
        QCOMPARE(Sotto(terni)->width(), Sotto(terni)->minimumWidth());
        QCOMPARE(Sotto(terni)->height(), 900);
        // The sizes are written in units of 15 to a pixel: 7605 / 15 = 507 pixels. The stored
        // places use the same unit, so 150 pixels are kept as 2250.
        QCOMPARE(Sotto(terni)->minimumHeight(), 7605 / 15);
        Sotto(terni)->move(150, 90);
        QTest::mouseClick(terni->ComandiF(5), Qt::LeftButton);
        // The window goes only once the event loop has dealt with the close, so the check is
        // repeated until then.
        QTRY_VERIFY(!Aperta(z, "StataaTerni"));
        QCOMPARE(b.s.CoordinateFinestre[81], 150 * 15);
        QCOMPARE(b.s.CoordinateFinestre[82], 90 * 15);
        // A window closed while minimised stores the place it has when shown normally.
        z.EseguiVoce("StatistTutte(5)");
        FinestraStatistica* numeri = Aperta(z, "StatAnalisi4");
        QVERIFY(numeri);
        Sotto(numeri)->move(120, 60);
        Sotto(numeri)->showMinimized();
        Sotto(numeri)->close();
        QTRY_VERIFY(!Aperta(z, "StatAnalisi4"));
        QCOMPARE(b.s.CoordinateFinestre[81], 120 * 15);
        QCOMPARE(b.s.CoordinateFinestre[82], 60 * 15);
        // Sets the place by hand, so that the window opened next, of another kind, shows that it
        // reads the same two entries: 81 across and 82 down.
        b.s.CoordinateFinestre[81] = 150 * 15;
        b.s.CoordinateFinestre[82] = 90 * 15;
        z.EseguiVoce("StatistTutte(7)");
        FinestraStatistica* bonus = Aperta(z, "StatAnalisi5");
        QVERIFY(bonus);
        QCOMPARE(Sotto(bonus)->pos(), QPoint(150, 90));
        QVERIFY(Sotto(bonus)->width() >= 7875 / 15);
        // Esc closes it.
        QApplication::setActiveWindow(&z);
        // Keyboard focus needs an active window, which the platform may grant only after a moment.
        QVERIFY(QTest::qWaitForWindowActive(&z));
        bonus->MSFrequenza()->setFocus();
        QTest::keyClick(bonus->MSFrequenza(), Qt::Key_Escape);
        QTRY_VERIFY(!Aperta(z, "StatAnalisi5"));
    }

    void NoCopyDuringADevelopmentAndAFailedExportIsSaid() {
        Banco b(49);
        FinestraStatistica f(b.s, b.cartella, StatisticaNumeri::Frequenze, {&b.messaggi, {}, {}});
        f.Calcola();
        b.s.SviluppoInCorso = true;
        // Clears the count after Calcola, so that only the message of the refused copy is counted.
        b.messaggi.mostrati = 0;
        bool dialogo = false;
        // Should the dialog open after all, this rejects it, so the test fails at the check below
        // and does not hang.
        AlProssimo<StatEsportaPronostico>([&dialogo](StatEsportaPronostico* d) {
            dialogo = true;
            d->reject();
        });
        f.EsportaPronostico();
        // Without a dialog no event loop of its own has run, so the timer may still be waiting. It
        // must fire here, before dialogo is checked, or the check would prove nothing.
        QCoreApplication::processEvents();
        QVERIFY(!dialogo);
        QCOMPARE(b.messaggi.mostrati, 1);
        QCOMPARE(b.messaggi.ultimoTitolo, std::string("Sviluppo in corso:"));
        b.s.SviluppoInCorso = false;
        // A file that cannot be written is reported, and nothing is left behind.
        const QString dove = QString::fromStdString((b.tmp / "manca/stat.txt").string());
        // The folder manca does not exist, and the export must fail without making it.
        QVERIFY(!f.Cornice()->EsportaTesto(dove));
        QCOMPARE(b.messaggi.ultimeRighe[0], std::string("Il file non può essere scritto:"));
        QVERIFY(!fs::exists(b.tmp / "manca"));
    }

    void BonusColumnsAndTheirTitles() {
        Banco b(3000);
        FinestraStatistica f(b.s, b.cartella, StatisticaNumeri::Bonus, {&b.messaggi, {}, {}});
        f.Calcola();
        QCOMPARE(f.Combos()->currentText(), QString("Zusatzzahl"));
        QCOMPARE(f.MSFrequenza()->model()->rowCount(), 49);
        f.Combos()->setCurrentIndex(1); // Polonia has no Superzahl: no draw counted
        QCOMPARE(Cella(&f, 0, 1), QString(" 0"));
        QCOMPARE(Cella(&f, 0, 3), QString(" 0"));
        const QString file = QString::fromStdString((b.tmp / "bonus.txt").string());
        QVERIFY(f.Cornice()->EsportaTesto(file));
        std::istringstream righe(b.tmp.Leggi("bonus.txt"));
        std::string r;
        // After three reads r holds the third line, the title. getline cuts at the line feed, so
        // the carriage return is still at its end.
        for (int i = 0; i < 3; ++i)
            std::getline(righe, r);
        QCOMPARE(QString::fromStdString(r), QString(33, ' ') + "Statistiche sul Numero Jolly\r");
        std::getline(righe, r);
        QVERIFY(r.rfind("Val", 0) == 0);
    }

    void AMissingFileShowsNoTable() {
        Banco b;
        // Takes away only the file, while the state still holds the count of draws that the bench
        // has set.
        fs::remove(b.tmp / "vosk/archivio2.cna");
        for (StatisticaNumeri t : {StatisticaNumeri::Ritardi, StatisticaNumeri::Frequenze,
                                   StatisticaNumeri::Bonus, StatisticaNumeri::Ambi}) {
            b.messaggi.mostrati = 0;
            FinestraStatistica f(b.s, b.cartella, t, {&b.messaggi, {}, {}});
            f.Calcola();
            QCOMPARE(f.MSFrequenza()->model()->rowCount(), 0);
            QVERIFY(f.MSFrequenza()->model()->columnCount() >= 6);
            QCOMPARE(b.messaggi.mostrati, 1);
            QCOMPARE(b.messaggi.ultimeRighe[2], std::string("vosk/archivio2.cna"));
            QVERIFY(!f.ComandiF(1)->isEnabled());
        }
    }

    void TheDelayTableShowsItsLastRowAndDoesNotSort() {
        Banco b;
        FinestraStatistica f(b.s, b.cartella, StatisticaNumeri::Ritardi, {&b.messaggi, {}, {}});
        f.resize(500, 300);
        f.show();
        f.Calcola();
        QCOMPARE(f.windowTitle(), QString("Ritardi:"));
        QVERIFY(f.ImageHelp());
        QVERIFY(!f.ComandiF(1)->isVisible());
        QVERIFY(!f.ComandiF(4)->isEnabled()); // no search settings given
        const int righe = f.MSFrequenza()->model()->rowCount();
        QVERIFY(righe > 1 && righe <= 300);
        // The rows run from the longest delay down to the newest draw, whose delay of 0 comes
        // last.
        QCOMPARE(Cella(&f, righe - 1, 0), QString(" 0"));
        QCOMPARE(f.MSFrequenza()->model()->headerData(2, Qt::Horizontal).toString(),
                 QString::fromUtf8("1°"));
        QCOMPARE(f.MSFrequenza()->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(),
                 QColor(0xC0, 0xFF, 0xC0));
        // The scroll can take effect after Calcola has returned, so the comparison is repeated
        // while events run.
        QTRY_COMPARE(f.MSFrequenza()->verticalScrollBar()->value(),
                     f.MSFrequenza()->verticalScrollBar()->maximum());
        const auto prima = TestiColonna(&f, 0);
        ClicIntestazione(&f, 0);
        QCOMPARE(TestiColonna(&f, 0), prima);
    }

    void ThePrintoutOfTheTriples() {
        Banco b(500);
        FinestraStatistica f(b.s, b.cartella, StatisticaNumeri::Terni, {&b.messaggi, {}, {}});
        f.show();
        // The list for triples starts at 1, so index 6 is the number 7.
        f.Combo1()->setCurrentIndex(6);
        f.Calcola();
        QCOMPARE(Cella(&f, 0, 0), QString("07,01,02"));
        // The Ciclo cell is coloured by its band.
        for (int r = 0; r < f.MSFrequenza()->model()->rowCount(); ++r) {
            const QModelIndex i = f.MSFrequenza()->model()->index(r, 5);
            // The colour is worked out from the text as shown: a cycle rounded up to 2,00 is red
            // even if the exact value is just below.
            const double ciclo = i.data().toString().replace(',', '.').toDouble();
            const QColor atteso = ciclo >= 2   ? QColor(255, 0, 0)
                                  : ciclo >= 1 ? QColor(255, 128, 0)
                                               : QColor(0, 0, 0);
            QCOMPARE(i.data(Qt::ForegroundRole).value<QColor>(), atteso);
        }
        QString pagine;
        // The preview is modal and would block the click below, so it is closed from here. Its
        // page text is copied first, for the check after the click.
        AlProssimo<F_Anteprima>([&pagine](F_Anteprima* a) {
            pagine = a->Text1()->text();
            a->Comando("Chiudi");
        });
        QTest::mouseClick(f.ComandiF(3), Qt::LeftButton);
        QCOMPARE(pagine, QString("13"));
    }
};

// Makes the main function with its QApplication. The .moc file is included after it because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestStatistiche)
#include "tst_Statistiche.moc"
