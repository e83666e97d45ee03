// The digits per position and the two range editors as windows: each window's condition set
// through its cells and developed over a forecast of twelve numbers keeps exactly the columns
// that meet it; a range cell typed into, committed with Enter, kept on Esc, and the two checks
// of "OK" with the question about a recovery without a level; the statistics panels over a
// real archive; the cells of "Condizioni:" and the "&Condizioni" entries that open them.

#include "archive/FileArchivio.h"
#include "archive/Ritardi.h"
#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/ProfiloAmbo.h"
#include "conditions/delays/ProfiloRitardiVari.h"
#include "conditions/positional/ProfiloCifrePerCasella.h"
#include "conditions/ui/FinestraConteggi.h"
#include "conditions/ui/FinestraIntervalli.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/RegistroFinestre.h"
#include "support/BancoCondizioni.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace numelio;

namespace {

using Colonna6 = std::array<int, 6>;
using Banco = test::BancoCondizioni;

// The centre comes from visualRect, which is in viewport coordinates, so the click goes to the
// viewport and not to the view itself. The cell has to be laid out already, hence the show()
// before any click.
void Clicca(QTableView* g, int riga, int colonna) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(riga, colonna)).center());
}

// Looks an open cell editor up by its object name. Hidden line edits of that name are passed over,
// so null means that no cell is being edited, which one test relies on as its expected result.
QLineEdit* EditoreCella(QTableView* g) {
    for (QLineEdit* e : g->findChildren<QLineEdit*>("Text1"))
        if (e->isVisible()) return e;
    return nullptr;
}

// Types `testo` into a cell of the range grid and ends with `tasto`.
void Digita(FinestraIntervalli& w, int riga, int colonna, const QString& testo,
            Qt::Key tasto = Qt::Key_Return) {
    // Counts on a single click opening the editor, so it suits windows without the live
    // development. Grid row 0 holds the headings: row 3 here is row 2 of the condition's table.
    QTableView* g = w.MSFPunti();
    Clicca(g, riga, colonna);
    QLineEdit* e = EditoreCella(g);
    // QVERIFY2 returns from this helper alone: the failure is recorded, but the calling test goes
    // on to its next line.
    QVERIFY2(e, "the cell editor opens on a click");
    QTest::keyClicks(e, testo);
    QTest::keyClick(e, tasto);
    // Lets the events queued by the closing editor run before the caller reads the cell or clicks
    // another one.
    QCoreApplication::processEvents();
}

// Reads through the model, so it gives the text the grid shows, formatting included, and works for
// cells scrolled out of view too.
QString Cella(QTableView* g, int r, int c) {
    return g->model()->index(r, c).data().toString();
}

// The next message box: its title and text, answered with `risposta`.
struct Risposta {
    // Both texts are those of the last box answered. If no box appears they keep their earlier
    // values, so a Risposta used for several boxes tells them apart only when the titles differ.
    QString titolo, testo;
    int volte = 0;
};
void Rispondi(Risposta& r, QMessageBox::StandardButton risposta) {
    // A modal box blocks the click that opens it, so the answer has to be armed before that click.
    // The zero timer then fires inside the box's own event loop. `r` is held by reference and must
    // outlive the timer.
    QTimer::singleShot(0, [&r, risposta] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box on screen the timer does nothing, and the caller notices by the
        // title it then compares.
        if (!m) return;
        r.titolo = m->windowTitle();
        r.testo = m->text();
        ++r.volte;
        // `risposta` must be one of the buttons the box really offers, since button() gives null
        // for any other. The click closes the box and lets the blocked call return.
        m->button(risposta)->click();
    });
}

// A delay table set by the test: every pair and every number of the forecast its own figure.
void Ritardi(StatoProgramma& s) {
    // Only a < b is filled, so a pair is looked up with its smaller number first. The figures run
    // from 0 to 39: pair 2-4 gives (14 + 12) % 40 = 26, which a range of 5 to 20 refuses.
    for (int a = 1; a <= 49; ++a) {
        for (int b = a + 1; b <= 49; ++b)
            s.RitardoAmbi[static_cast<size_t>(a)][static_cast<size_t>(b)] = (a * 7 + b * 3) % 40;
        // Gives each number 1 to 9, so six numbers add up to between 6 and 54. The numbers 1 to 6
        // give 2+3+4+5+6+7 = 27.
        s.MisureRitardiVari[MisuraUsciti][static_cast<size_t>(a)] = a % 9 + 1;
    }
}

// Each window, the condition set through its controls, and the rule a column must meet,
// written plainly.
struct Caso {
    // `imposta` works only through the window's controls, while `ammessa` judges a column without
    // using the editors or the engine. Agreement between the two is therefore a real check and not
    // the same code run twice.
    const char* nome;
    std::function<void(Banco&, bool& modificate)> imposta;
    std::function<bool(const Colonna6&, const StatoProgramma&)> ammessa;
};

// The list is a function static, built on the first call, so the returned reference stays valid
// for the whole run.
const std::vector<Caso>& Casi() {
    static const std::vector<Caso> casi = {
        {"CondizCifrePerCasella: units of the third number 1 or 7",
         [](Banco& b, bool& modificate) {
             ServiziFinestraConteggi sv;
             sv.messaggi = &b.messaggi;
             sv.condizioniModificate = [&modificate] { modificate = true; };
             FinestraConteggi w(b.s, b.cartella, ProfiloCifrePerCasella(), std::move(sv));
             w.show();
             QVERIFY(QTest::qWaitForWindowExposed(&w));
             // Two digits marked on one row are alternatives: a column passes with either. Tens
             // and units alternate from row 0, so the units of the third number are on row 5, and
             // the column of names shifts digit 7 to grid column 8.
             for (int cifra : {1, 7})
                 Clicca(w.Griglia(), 5, cifra + 1);
             QTest::mouseClick(w.Pulsante(1), Qt::LeftButton);
             QVERIFY(!w.isVisible());
         },
         [](const Colonna6& c, const StatoProgramma&) { return c[2] % 10 == 1 || c[2] % 10 == 7; }},
        {"CondizAmbo: pair 2-4 delayed 5 to 20",
         [](Banco& b, bool& modificate) {
             ServiziFinestraIntervalli sv;
             sv.condizioniModificate = [&modificate] { modificate = true; };
             FinestraIntervalli w(b.s, b.cartella, ProfiloAmbo(), std::move(sv));
             w.show();
             QVERIFY(QTest::qWaitForWindowExposed(&w));
             // Pairs start on row 2 with 1-2 and go on in order: 1-6 is on row 6, 2-3 on row 7 and
             // 2-4 on row 8. Columns 1 and 2 are the minimum and maximum of the first range.
             Digita(w, 8, 1, "5");
             Digita(w, 8, 2, "20");
             QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
             QVERIFY(!w.isVisible());
         },
         [](const Colonna6& c, const StatoProgramma& s) {
             // Positions count from 0 here, so c[1] and c[3] are the second and fourth numbers.
             // The lookup needs the column in ascending order, as the table is filled for a < b
             // only.
             const int d = s.RitardoAmbi[static_cast<size_t>(c[1])][static_cast<size_t>(c[3])];
             return d >= 5 && d <= 20;
         }},
        {"CondRitardiVari: Usciti 20 to 30 or 40 to 45",
         [](Banco& b, bool& modificate) {
             ServiziFinestraIntervalli sv;
             sv.condizioniModificate = [&modificate] { modificate = true; };
             FinestraIntervalli w(b.s, b.cartella, ProfiloRitardiVari(), std::move(sv));
             w.show();
             QVERIFY(QTest::qWaitForWindowExposed(&w));
             // Columns 1-2 and 3-4 are two separate ranges on the same row, and a sum that falls
             // in either is allowed.
             Digita(w, 1, 1, "20");
             Digita(w, 1, 2, "30");
             Digita(w, 1, 3, "40");
             Digita(w, 1, 4, "45");
             QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
             QVERIFY(!w.isVisible());
         },
         [](const Colonna6& c, const StatoProgramma& s) {
             // The measure of a column is the sum over its six numbers. The test's figures are
             // whole, so the double is exact and the comparisons with the bounds hold at the
             // edges.
             double u = 0;
             for (int n : c)
                 u += s.MisureRitardiVari[MisuraUsciti][static_cast<size_t>(n)];
             // Both bounds of each range are included: 30 and 40 pass, while 35, between the two
             // ranges, does not.
             return (u >= 20 && u <= 30) || (u >= 40 && u <= 45);
         }},
    };
    return casi;
}

} // namespace

// Each test builds its own bench, so no condition, archive or count passes from one test to the
// next.
class TestEditoriIntervalli : public QObject {
    Q_OBJECT
private slots:
    void EachWindowDevelopsOnlyTheColumnsThatMeetIt() {
        for (const Caso& c : Casi()) {
            Banco b;
            // The tables must be in place before the development, because both the engine and the
            // plain rule read them from this same state.
            Ritardi(b.s);
            bool modificate = false;
            // A check that fails inside the lambda ends the lambda only, so the flag tested next
            // also stops a case whose window never reached its "OK".
            c.imposta(b, modificate);
            QVERIFY2(modificate, c.nome);
            ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
            QVERIFY2(test::SviluppaEAspetta(controllore), c.nome);
            int64_t attese = 0;
            for (const Colonna6& x : test::ColonneDelPronostico())
                attese += c.ammessa(x, b.s);
            // Twelve numbers taken six at a time give 924 columns. A rule that kept none or all of
            // them would pass without showing that the condition filters anything.
            QVERIFY2(attese > 0 && attese < 924, c.nome);
            QCOMPARE(b.s.ColonneInMemoria, attese);
            // An equal count alone would let a wrong column stand in for a right one, so each kept
            // column is tested too. Rows and positions in memory count from 1, the array from 0.
            for (int64_t r = 1; r <= b.s.ColonneInMemoria; ++r) {
                Colonna6 x{};
                for (int k = 1; k <= 6; ++k)
                    x[static_cast<size_t>(k - 1)] = b.s.Memoria(static_cast<int32_t>(r), k);
                QVERIFY2(c.ammessa(x, b.s), c.nome);
            }
        }
    }

    void ACellIsTypedCommittedAndKept() {
        Banco b;
        FinestraIntervalli w(b.s, b.cartella, ProfiloAmbo(), {});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableView* g = w.MSFPunti();
        QCOMPARE(Cella(g, 0, 1), QString("Min."));
        QCOMPARE(Cella(g, 2, 0), QString("Ritardo Ambo 1-2"));
        QCOMPARE(Cella(g, 2, 7), QString("Rec."));
        QVERIFY(w.CheckCol()->isChecked()); // an empty condition opens in force
        Digita(w, 3, 1, "12345");
        // 12345 goes in and 9999 comes out, in the table and in the cell alike, so the limit
        // applies to the stored value and not just to the display.
        QCOMPARE(b.s.Condizioni.IntervalliAmbo[2][1], 9999);
        QCOMPARE(Cella(g, 3, 1), QString("9999"));
        // Esc closes the editor and keeps what was typed.
        Digita(w, 3, 2, "0012", Qt::Key_Escape);
        // Esc must end at the cell editor: if it reached the window, the window could close and
        // take the entry with it.
        QVERIFY(w.isVisible());
        QCOMPARE(b.s.Condizioni.IntervalliAmbo[2][2], 12);
        QCOMPARE(Cella(g, 3, 2), QString("12"));
        // The recovery range lands in the table's columns 7 and 8.
        Digita(w, 16, 9, "300", Qt::Key_Space);
        // Grid column 7 holds the recovery level, which is stored elsewhere, so the two bounds
        // after it sit one place lower in the table: grid column 9 is table column 8. Space
        // commits just as Enter does.
        QCOMPARE(b.s.Condizioni.IntervalliAmbo[15][8], 300);
        // Neither a comma nor a letter gets in, typed or pasted.
        Clicca(g, 4, 1);
        QLineEdit* e = EditoreCella(g);
        QVERIFY(e);
        // Typed characters are judged one by one: the comma and the letter are dropped, and 4 and
        // 5 stay.
        QTest::keyClicks(e, "4,a5");
        QCOMPARE(e->text(), QString("45"));
        // An insertion is judged as a whole. "1,5" replaces the selection, is refused, and the old
        // 45 comes back; it is not filtered down to 15.
        e->selectAll();
        e->insert("1,5");
        QCOMPARE(e->text(), QString("45"));
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(b.s.Condizioni.IntervalliAmbo[3][1], 45);
        // A key on the grid opens the editor; it is not typed into it.
        QCoreApplication::processEvents();
        // The current cell is set by code because a click would open the editor by itself and hide
        // what the key does.
        g->setCurrentIndex(g->model()->index(5, 3));
        g->setFocus();
        QTest::keyClick(g, Qt::Key_8);
        e = EditoreCella(g);
        QVERIFY(e);
        // The cell's own 0 shows that the 8 served only to open the editor. Esc keeps the editor's
        // text, so 0 is also what must be stored.
        QCOMPARE(e->text(), QString("0"));
        QTest::keyClick(e, Qt::Key_Escape);
        QCOMPARE(b.s.Condizioni.IntervalliAmbo[4][3], 0);
        // The clear command empties every bound and level and puts the condition in force.
        w.CombRec(15)->setCurrentIndex(6);
        // The combo's index is itself the level, and index 0 stands for no level. Combo 15 belongs
        // to grid row 16, the row given a recovery bound above.
        QCOMPARE(b.s.Condizioni.LivelliRitardoAmbo[15], 6);
        // Switched off first, so that the checked box found after the clear can only come from the
        // clear command.
        w.CheckCol()->setChecked(false);
        QTest::mouseClick(w.Cancella(3), Qt::LeftButton);
        QCOMPARE(b.s.Condizioni.IntervalliAmbo[2][1], 0);
        QCOMPARE(b.s.Condizioni.IntervalliAmbo[15][8], 0);
        QCOMPARE(b.s.Condizioni.LivelliRitardoAmbo[15], 0);
        QCOMPARE(w.CombRec(15)->currentIndex(), 0);
        QCOMPARE(Cella(g, 3, 1), QString("0"));
        QVERIFY(w.CheckCol()->isChecked());
        // 142 is the activation slot of the pair delays. The clear writes it at once, before any
        // "OK", so "Annulla" has something to put back.
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[142], uint8_t(1));
        // "Annulla" puts back what the window found: an empty condition out of force.
        QTest::mouseClick(w.Cancella(0), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[142], uint8_t(0));
    }

    // With the live development on, a click only selects a cell and a key opens its editor.
    void WithTheLiveDevelopmentAKeyOpensTheEditor() {
        Banco b;
        // Set before the window is built, so that it opens with the development panel on view.
        b.s.OpzioneImmediato = 1;
        FinestraIntervalli w(b.s, b.cartella, ProfiloRitardiVari(), {});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.FramSviluppo()->isVisible());
        QTableView* g = w.MSFPunti();
        Clicca(g, 2, 3);
        // No editor opens here, so Digita, which expects one after its click, cannot be used in
        // this mode.
        QVERIFY(!EditoreCella(g));
        QCOMPARE(g->currentIndex(), g->model()->index(2, 3));
        QTest::keyClick(g, Qt::Key_5);
        QLineEdit* e = EditoreCella(g);
        QVERIFY(e);
        QTest::keyClicks(e, "2,75");
        QTest::keyClick(e, Qt::Key_Return);
        // Currency keeps ten-thousandths, so 2,75 is the raw value 27500. Had the opening 5 been
        // typed as well, the result would be 52,75. Unlike the pair delays, this window accepts a
        // decimal comma.
        QCOMPARE(b.s.Condizioni.IntervalliRitardiVari[1][3], Currency::DaGrezzo(27500));
        QCOMPARE(Cella(g, 2, 3), QString("2,75"));
    }

    void TheChecksOfOk() {
        Banco b;
        ServiziFinestraIntervalli sv;
        // A counter and not a flag, so the test can tell that refused attempts report nothing and
        // that the accepted one reports exactly once.
        int modificate = 0;
        sv.condizioniModificate = [&] { ++modificate; };
        FinestraIntervalli w(b.s, b.cartella, ProfiloAmbo(), std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Digita(w, 3, 1, "5");
        Digita(w, 3, 2, "3");
        Risposta r;
        // Armed anew before each "OK", since one call answers one box.
        Rispondi(r, QMessageBox::Ok);
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QCOMPARE(r.titolo, QString("Errore:"));
        QCOMPARE(r.testo, QString("Errore di intervalli..\nErrore di inserimento somma ammessa\n"
                                  "il valore Minimo e superiore a quello Massimo\n"));
        QVERIFY(w.isVisible());
        // Min 5 and Max 0 passes the first check and not the second.
        Digita(w, 3, 2, "0");
        // Moves the cursor well away from the wrong row, so that finding it on row 3 afterwards
        // proves the check brought it there.
        w.MSFPunti()->setCurrentIndex(w.MSFPunti()->model()->index(10, 4));
        Rispondi(r, QMessageBox::Ok);
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QCOMPARE(r.titolo, QString("Il valore Max. e Minore del valore Min:"));
        QVERIFY(r.testo.startsWith("Nella colonna N° 3\n"));
        QCOMPARE(w.MSFPunti()->currentIndex().row(), 3);
        QVERIFY(w.isVisible());
        // A recovery range without a level: "Sì" stays, "No" closes with level 0.
        Digita(w, 3, 2, "8");
        // Grid row 5, columns 8 and 9, are table row 4, columns 7 and 8: a recovery range of 1 to
        // 6 whose level is still 0, which is what raises the question.
        Digita(w, 5, 8, "1");
        Digita(w, 5, 9, "6");
        Rispondi(r, QMessageBox::Yes);
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QCOMPARE(r.titolo, QString("inserito Recupero Senza Livello:"));
        QVERIFY(w.isVisible());
        // Three refused attempts so far, two for the bounds and one answered "Sì", and no change
        // reported by any of them.
        QCOMPARE(modificate, 0);
        Rispondi(r, QMessageBox::No);
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(modificate, 1);
        // "No" keeps the range as typed and leaves its level at 0; it does not clear the row.
        QCOMPARE(b.s.Condizioni.IntervalliAmbo[4][8], 6);
        QCOMPARE(b.s.Condizioni.LivelliRitardoAmbo[4], 0);
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[142], uint8_t(1));
    }

    void OkWithNothingChangedReportsNothing() {
        Banco b;
        // Raw 123400 is 12,34. The value and its slot are already in force, so opening the window
        // and pressing "OK" has nothing to alter.
        b.s.Condizioni.IntervalliRitardiVari[1][2] = Currency::DaGrezzo(123400);
        b.s.Condizioni.AttivazioneCondiz[78] = 1;
        // Both rounds share one bench, so the second also shows that the first "OK" left the
        // stored 12,34 as it was.
        for (bool cambia : {false, true}) {
            ServiziFinestraIntervalli sv;
            bool modificate = false;
            sv.condizioniModificate = [&] { modificate = true; };
            FinestraIntervalli w(b.s, b.cartella, ProfiloRitardiVari(), std::move(sv));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(Cella(w.MSFPunti(), 2, 2), QString("12,34"));
            // A level on a row with no recovery range is dropped on "OK": no change.
            w.CombRec(3)->setCurrentIndex(4);
            // Writes 7 as the maximum of the second range on table row 4. Its minimum stays 0, so
            // the bounds are in order and "OK" asks nothing.
            if (cambia) Digita(w, 5, 4, "7");
            QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
            QVERIFY(!w.isVisible());
            // The level is chosen in both rounds, but a change is reported only in the one that
            // also types a bound.
            QCOMPARE(modificate, cambia);
        }
        QCOMPARE(b.s.Condizioni.LivelliRitardiVari[3], 0); // no recovery range on that row
    }

    void TheStatisticsPanelsReadTheDrawsInPlay() {
        Banco b;
        // The folder has to exist first, as copy_file does not create it.
        std::filesystem::create_directories(b.tmp / "vosk");
        std::filesystem::copy_file(std::filesystem::path(NUMELIO_SOURCE_DIR) /
                                       "data/archivii/polonia.cna",
                                   b.tmp / "vosk/archivio2.cna");
        // Read from the same copy the window will use, so the expected figures and the shown ones
        // come from the same draws.
        const auto letto = LeggiArchivio(b.tmp / "vosk/archivio2.cna");
        b.s.EstrazioniInGioco = static_cast<int64_t>(letto.estrazioni.size());
        // A marker in the system's distribution for option 3 and value 17. It must turn up on row
        // 16 of the grid, which proves both the option and the row offset.
        b.s.DistribSistema.DistribAmbo[3][17] = 42;
        {
            FinestraIntervalli w(b.s, b.cartella, ProfiloAmbo(), {});
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(!w.Frame1()->isVisible());
            w.Option1(3)->click(); // chosen while the panel is hidden: waits for it
            QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
            QVERIFY(w.Frame1()->isVisible());
            QVERIFY(w.Label4()->isVisible());
            QTableView* g = w.MSFlexGrid3();
            QCOMPARE(g->model()->rowCount(), 1200);
            // The expected figures are worked out on a separate state, so the calculation cannot
            // touch the one the window reads.
            StatoProgramma s;
            // The 3 matches the option clicked above. With another index the grid and these
            // figures would describe different pairs.
            const auto st = CalcolaStatisticheArchivio(s, ProfiloStatisticheAmbo(), 3,
                                                       letto.estrazioni, b.s.EstrazioniInGioco);
            // Value v stands on row v - 1, as values start at 1 and this model has no heading row.
            for (int v : {1, 17, 250}) {
                const TestiStatistica t = TestiDi(st[static_cast<size_t>(v)]);
                QCOMPARE(Cella(g, v - 1, 1), QString::number(v));
                QCOMPARE(Cella(g, v - 1, 2), QString::fromStdString(t.usciti));
                QCOMPARE(Cella(g, v - 1, 6), QString::fromStdString(t.ciclo));
            }
            QCOMPARE(Cella(g, 16, 0), QString("42"));
            const UltimaColonnaAmbi u = UltimaColonnaAmbo(letto.estrazioni, b.s.EstrazioniInGioco);
            QCOMPARE(w.Label1()->text(), QString::fromStdString(u.numeri));
            QCOMPARE(w.LabelS(0)->text(),
                     QString::fromStdString(TestoRitardoAmbo(0, u.ritardi[0])));
            QCOMPARE(w.Frame2()->title(),
                     QString::fromStdString("Ultima Colonna di Ricerca " + u.data));
            QVERIFY(w.ComandiF(2)->isEnabled());
            QVERIFY(w.ComandiF(3)->isEnabled());
            // The same button opens and closes the panel, and the label of the last draw goes with
            // it.
            QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
            QVERIFY(!w.Frame1()->isVisible());
            QVERIFY(!w.Label4()->isVisible());
        }
        {
            FinestraIntervalli w(b.s, b.cartella, ProfiloRitardiVari(), {});
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // This button belongs to the statistics panel, so it must stay hidden until the panel
            // is open.
            QVERIFY(!w.Cancella(6)->isVisible());
            QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
            QVERIFY(w.Cancella(6)->isVisible());
            QTableView* g = w.MSFlexGrid3();
            QCOMPARE(g->model()->rowCount(), 5000);
            QCOMPARE(Cella(g, 0, 2), QString(" 6"));
            QCOMPARE(Cella(g, 0, 3), QString("30000"));
            QCOMPARE(Cella(g, 4999, 4), QString(" 0"));
        }
    }

    void TheOverviewAndTheMenuOpenTheThreeWindows() {
        Banco b;
        // Uses the registry the program itself fills, so a window that is not registered there
        // cannot be opened from its cell or menu entry.
        ZUVNumelio z(b.s, b.cartella, RegistroFinestre::Programma());
        const test::VoceCondizioni costruite[] = {{8, 0, 7, "Ritardo Ambi"},
                                                  {22, 1, 2, "Posiz. Decina Unità"},
                                                  {35, 1, 15, "Ritardi Vari"}};
        test::VerificaVoci(z, costruite, {});
    }

    // Screenshots of the three windows with their statistics open, over a real archive.
    void Screenshots() {
        const QString cartella = qEnvironmentVariable("NUMELIO_SCREENSHOT");
        // QSKIP leaves the function here, so an ordinary run writes no pictures and copies no
        // archive.
        if (cartella.isEmpty()) QSKIP("NUMELIO_SCREENSHOT names no folder");
        Banco b;
        std::filesystem::create_directories(b.tmp / "vosk");
        std::filesystem::copy_file(std::filesystem::path(NUMELIO_SOURCE_DIR) /
                                       "data/archivii/polonia.cna",
                                   b.tmp / "vosk/archivio2.cna");
        b.s.EstrazioniInGioco =
            static_cast<int64_t>(LeggiArchivio(b.tmp / "vosk/archivio2.cna").estrazioni.size());
        // Gives the pictures something to show: a plain range on the first row, and on table row 3
        // a recovery range of 1 to 40 with its level.
        b.s.Condizioni.IntervalliAmbo[0][1] = 200;
        b.s.Condizioni.IntervalliAmbo[0][2] = 900;
        b.s.Condizioni.IntervalliAmbo[3][7] = 1;
        b.s.Condizioni.IntervalliAmbo[3][8] = 40;
        b.s.Condizioni.LivelliRitardoAmbo[3] = 2;
        b.s.Condizioni.IntervalliRitardiVari[1][1] = Currency::DaIntero(40);
        // Raw 652500 is 65,25, so the picture shows a decimal bound next to the whole 40.
        b.s.Condizioni.IntervalliRitardiVari[1][2] = Currency::DaGrezzo(652500);
        // 1 marks an allowed digit and 2 a recovery, and the recovery on digit 7 gets level 3 on
        // the next line but one.
        b.s.Condizioni.ValoriCifraPosizione[3][4] = 1;
        b.s.Condizioni.ValoriCifraPosizione[3][7] = 2;
        b.s.Condizioni.LivelliCifraPosizione[3][7] = 3;
        {
            b.s.TipoCondizione = 88;
            FinestraConteggi w(b.s, b.cartella, ProfiloCifrePerCasella(), {});
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTest::mouseClick(w.Pulsante(2), Qt::LeftButton);
            // Gives the opened panel time to be laid out and painted before the window is grabbed.
            QTest::qWait(50);
            w.grab().save(cartella + "/CondizCifrePerCasella.png");
        }
        // The loop keeps the addresses of the profiles, so the accessors have to return references
        // to objects that outlive it.
        for (const ProfiloIntervalli* p : {&ProfiloAmbo(), &ProfiloRitardiVari()}) {
            FinestraIntervalli w(b.s, b.cartella, *p, {});
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
            QTest::qWait(50);
            w.grab().save(cartella + "/" + QString::fromStdString(p->finestra) + ".png");
        }
    }
};

// Supplies main() with the QApplication that the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestEditoriIntervalli)
#include "tst_EditoriIntervalli.moc"
