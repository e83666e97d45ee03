// The five count-measure windows: the master table "Condizioni", "Gemelli", the even/odd
// sequences, the comparison with the last winning columns and the tens plus units. Values
// marked and kept by "OK" are honoured by the next development; each window's own controls; the
// overview's cells, the menus and the toolbar that open them; and every condition window of
// both frames opens and closes with its statistics shown.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/ProfiloCondizioniUno.h"
#include "conditions/ProfiloConfronto.h"
#include "conditions/ProfiloDecUniDiff.h"
#include "conditions/ProfiloGemelli.h"
#include "conditions/ProfiloSequele.h"
#include "conditions/TipiCondizione.h"
#include "conditions/ui/FinestraConteggi.h"
#include "conditions/ui/FinestraIntervalli.h"
#include "conditions/ui/FinestraValori.h"
#include "conditions/ui/PannelloConfronto.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "forecast/ui/Pronostico.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "support/BancoCondizioni.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <set>

using namespace numelio;

namespace {

using Colonna6 = std::array<int, 6>;

// The draws in play of the comparison: the last three mark 3, 7, 11, 15, 19, 22, 26, 9, 10, 40.
const char* const UltimeTre = "01-02-04-05-06-080001-01-2001\r\n"
                              "03-07-11-40-44-450001-02-2001\r\n"
                              "09-10-15-19-22-260001-03-2001\r\n"
                              "03-07-11-15-19-220001-04-2001\r\n";

// Gives 1 for an even number and 0 for an odd one, so the measures below can both negate it and
// add it up.
int Pari(int n) {
    return n % 2 == 0;
}

// Each window, the code it is opened with, the row and values marked, its measure written out
// plainly, and what the window needs besides.
struct Caso {
    // The start of the window's title, compared with startsWith because the title may go on after
    // it. It also names the case when a check fails inside a loop.
    const char* nome;
    // Kept as a function so that its address also identifies the case: Segna and the check on the
    // cursor compare it with a profile's function.
    const ProfiloConteggi& (*profilo)();
    // Goes into TipoCondizione before the window is built.
    int tipo;
    // The row of the window's grid, which is not the index used by the tables. "Dispari" is row 2
    // but slot 3, and the total of tens and units is row 2 but slot 79.
    int riga;
    std::vector<int> valori;
    int slot;
    // Computes the measure from the six numbers alone, without the engine, so that the two results
    // can be compared. The measures that look at neighbouring numbers expect the column in
    // ascending order.
    std::function<int(const Colonna6&)> misura;
};

// The list is built at the first call and lives until the program ends, so the references the
// tests take to its cases stay valid.
const std::vector<Caso>& Casi() {
    static const std::vector<Caso> casi = {
        {"Condizioni",
         ProfiloCondizioniUno,
         0,
         2, // "Dispari"
         {3, 4},
         3,
         [](const Colonna6& c) {
             // Counts the odd numbers: 1 2 3 4 5 7 gives 4, which is one of the two marked values.
             int n = 0;
             for (int x : c)
                 n += !Pari(x);
             return n;
         }},
        {"Gemelli",
         ProfiloGemelli,
         12,
         0,
         {3, 4},
         12,
         [](const Colonna6& c) {
             // The measure is how many different distances there are between neighbours. 1 2 4 5 9
             // 12 has distances 1 2 1 4 3, and the set counts the repeated 1 once, so the result
             // is 4.
             std::set<int> d;
             for (size_t i = 1; i < 6; ++i)
                 d.insert(c[i] - c[i - 1]);
             return static_cast<int>(d.size());
         }},
        // Sequence 1: P D, counted over the windows of two numbers.
        {"Sequele pari dispari",
         ProfiloSequele,
         23,
         0,
         {1},
         23,
         [](const Colonna6& c) {
             // An even number directly followed by an odd one counts as one. In 2 5 8 11 20 33 the
             // pairs 2-5, 8-11 and 20-33 match, so the result is 3. The loop stops at the fifth
             // number because a window needs a right neighbour.
             int n = 0;
             for (size_t i = 0; i + 1 < 6; ++i)
                 n += Pari(c[i]) && !Pari(c[i + 1]);
             return n;
         }},
        {"Confronta colonne vincenti:    Uguali + Distanza di:  (1 or -1) :",
         ProfiloConfronto,
         46,
         0,
         {1, 2},
         46,
         [](const Colonna6& c) {
             // The twelve different numbers of the last three rows of UltimeTre. Six of them come
             // out in two rows and still count once; the first row is left out. The column 1 2 3 5
             // 7 8 gives 2, for 3 and 7. Changing UltimeTre means changing this set too.
             const std::set<int> uscite = {3, 7, 11, 15, 19, 22, 26, 9, 10, 40, 44, 45};
             int n = 0;
             for (int x : c)
                 n += uscite.count(x) ? 1 : 0;
             return n;
         }},
        {"Decine + Unita Differenti",
         ProfiloDecUniDiff,
         0,
         2,
         {9, 10},
         79,
         [](const Colonna6& c) {
             // Tens and units are gathered apart, so a ten and a unit with the same digit both
             // count. 1 2 13 14 25 36 has the tens 0 1 2 3 and the units 1 2 3 4 5 6: 4 + 6 = 10,
             // a marked value.
             std::set<int> decine, unita;
             for (int x : c) {
                 decine.insert(x / 10);
                 unita.insert(x % 10);
             }
             return static_cast<int>(decine.size() + unita.size());
         }},
    };
    return casi;
}

// Sends the click to the viewport, because that is the widget of an item view that receives the
// mouse, and visualRect gives its rectangle in the viewport's coordinates. The cell must be laid
// out and in view, or its centre is no valid target.
void Clicca(QTableView* g, int riga, int colonna, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(g->viewport(), b, {},
                      g->visualRect(g->model()->index(riga, colonna)).center());
}

// Clicks the cell of value v of row r.
void CliccaValore(FinestraConteggi& w, int r, int v, Qt::MouseButton b = Qt::LeftButton) {
    // Values start at 0 in the first value column, so the column is v itself, or v + 1 when the
    // profile has a column of names in front.
    Clicca(w.Griglia(), r, v + (w.Editore().Profilo().colonnaNomi ? 1 : 0), b);
}

// Marks a case's values; the sequence first gets its cells P D.
void Segna(FinestraConteggi& w, const Caso& c) {
    // The cells are filled from left to right because one to the right of a blank is refused. Each
    // click moves a cell to its next state, blank to "D" to "P", hence two clicks for the first
    // cell and one for the second.
    if (c.profilo == ProfiloSequele) {
        Clicca(w.MSFColFil(), 0, 1);
        Clicca(w.MSFColFil(), 0, 1); // "D", then "P"
        Clicca(w.MSFColFil(), 0, 2); // "D"
    }
    // The activation cell is not clicked: marking a value is enough to switch the row on, which
    // the callers check afterwards.
    for (int v : c.valori)
        CliccaValore(w, c.riga, v);
}

// To be called before the window is built, since the window works on this state and on this
// archive. The tables are set to their initial schemes first, so what a test finds in them
// afterwards comes from the window.
void Prepara(test::BancoCondizioni& b, const Caso& c) {
    b.s.TipoCondizione = c.tipo;
    b.s.Condizioni.ImpostaSchemiIniziali();
    b.tmp.Scrivi("vosk/archivio2.cna", UltimeTre);
    // Must agree with the number of rows in UltimeTre; the comparison takes its last winning
    // columns from the draws in play.
    b.s.EstrazioniInGioco = 4;
}

QString Testo(QAbstractItemView* v, int r, int c) {
    return v->model()->index(r, c).data().toString();
}

// The expected size of the system: how many columns of the forecast have a measure among the
// marked values. It uses the case's own measure, so it does not depend on the engine it is checked
// against.
int64_t Attese(const Caso& c) {
    int64_t n = 0;
    for (const Colonna6& x : test::ColonneDelPronostico())
        n += std::find(c.valori.begin(), c.valori.end(), c.misura(x)) != c.valori.end();
    return n;
}

// A test's services: the messages of the bench, and what the window asked for.
struct Servizi {
    // Each flag turns true when the window calls the matching service, so one still false after
    // closing shows that the call was not made.
    bool modificate = false, cursore = false, azzerate = false;
    // The functions returned keep pointers to this object and to the bench, so both must outlive
    // the window. The tests declare them before it, and C++ destroys local objects in reverse
    // order.
    ServiziFinestraConteggi Di(test::BancoCondizioni& b) {
        ServiziFinestraConteggi sv;
        sv.messaggi = &b.messaggi;
        sv.condizioniModificate = [this] { modificate = true; };
        sv.cursoreSuSviluppo = [this] { cursore = true; };
        // Clears the count of columns as well as noting the call, so a window that goes on reading
        // the state after the request finds an empty system.
        sv.azzeraColonne = [this, &b] {
            azzerate = true;
            b.s.ColonneInMemoria = 0;
        };
        return sv;
    }
};

} // namespace

class TestEditoriMisure : public QObject {
    Q_OBJECT
private slots:
    void MarkedValuesDevelopOnlyThoseColumns() {
        for (const Caso& c : Casi()) {
            // A new bench for each case: values kept by "OK" in one window would otherwise still
            // be active and narrow the next case's development.
            test::BancoCondizioni b;
            Prepara(b, c);
            Servizi servizi;
            FinestraConteggi w(b.s, b.cartella, c.profilo(), servizi.Di(b));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY2(w.windowTitle().startsWith(QString::fromUtf8(c.nome)), c.nome);
            Segna(w, c);
            // Button 1 is "OK": it closes the window and leaves the marked values in the tables,
            // from which the controller below develops.
            QTest::mouseClick(w.Pulsante(1), Qt::LeftButton);
            QVERIFY2(!w.isVisible(), c.nome);
            QVERIFY2(servizi.modificate, c.nome);
            // Of the five windows, the master table alone asks for the cursor to go to the
            // development.
            QCOMPARE(servizi.cursore, c.profilo == ProfiloCondizioniUno);
            QCOMPARE(b.s.Condizioni.AttivazioneCondiz[static_cast<size_t>(c.slot)], uint8_t(1));
            // The expected count below holds only if no other row is active, because a second
            // condition would drop more columns.
            test::AltreRigheSpente(w.Editore(), b.s.Condizioni, c.slot);

            // Created after the window has closed, so this development depends on what "OK" left
            // in the state and not on the window.
            ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
            QVERIFY2(test::SviluppaEAspetta(controllore), c.nome);
            const int64_t attese = Attese(c);
            // The strict bounds keep the comparison meaningful: with an expected count of zero, an
            // empty system would pass.
            QVERIFY2(attese > 0 && attese < 924, c.nome);
            QCOMPARE(b.s.ColonneInMemoria, attese);
            // The count alone could agree by chance, so the measure is also handed over together
            // with the marked values to check the developed system itself.
            test::MisureAmmesse(b.s, c.misura, c.valori, c.nome);
        }
    }

    // A live development from each window, then "Annulla": the tables back, the system empty.
    void CancelAfterALiveRunEmptiesTheColumns() {
        for (const Caso& c : Casi()) {
            test::BancoCondizioni b;
            Prepara(b, c);
            // Both options are set before the window is built; with them and a controller among
            // its services the window shows its development frame and develops while values are
            // being marked.
            b.s.ModoCalcolo = 1;
            b.s.OpzioneImmediato = 1;
            // A full copy taken before the window exists, against which the tables are compared
            // after "Annulla".
            const TabelleCondizioni prima = b.s.Condizioni;
            // Declared before the window because the window holds a pointer to it through its
            // services.
            ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
            Servizi servizi;
            ServiziFinestraConteggi sv = servizi.Di(b);
            sv.controllore = &controllore;
            FinestraConteggi w(b.s, b.cartella, c.profilo(), std::move(sv));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(w.FramSviluppo()->isVisible());
            Segna(w, c);
            QTest::mouseMove(w.Griglia()->viewport(), QPoint(2, 2));
            // Both halves are needed: a run that has not started yet is also not in progress, and
            // a run in progress may already have counted some columns.
            QVERIFY2(QTest::qWaitFor(
                         [&] { return b.s.ColonneInMemoria > 0 && !controllore.InCorso(); }, 30000),
                     c.nome);
            // Several clicks can ask for more than one run, so the count is compared only after
            // the recalculation has ended as well.
            QTRY_VERIFY_WITH_TIMEOUT(!b.s.RicalcoloInCorso, 30000);
            QCOMPARE(b.s.ColonneInMemoria, Attese(c));
            QTest::mouseClick(w.PulsanteAnnulla(), Qt::LeftButton);
            QVERIFY2(!w.isVisible(), c.nome);
            QVERIFY2(servizi.azzerate, c.nome);
            // Cancelling must not report changed conditions, even though a system was developed
            // from the values marked meanwhile.
            QVERIFY2(!servizi.modificate, c.nome);
            // The tables are compared one by one, so a failure shows which of them was not put
            // back.
            QVERIFY2(b.s.Condizioni.AttivazioneCondiz == prima.AttivazioneCondiz, c.nome);
            QVERIFY2(b.s.Condizioni.ValoriConteggio == prima.ValoriConteggio, c.nome);
            QVERIFY2(b.s.Condizioni.SchemiSequele == prima.SchemiSequele, c.nome);
            QVERIFY2(b.s.Condizioni.ValoriDecUniDiff == prima.ValoriDecUniDiff, c.nome);
            QVERIFY2(b.s.Condizioni.NumeriUltimeUscite == prima.NumeriUltimeUscite, c.nome);
        }
    }

    // The master table: the statistics follow the row under work and leave its number in
    // TipoCondizione; "Ponte Passo n" counts the tested measure; the draws-in-play button is
    // shown with them.
    void TheMasterTablesStatisticsFollowTheRow() {
        test::BancoCondizioni b;
        b.tmp.Scrivi("vosk/archivio2.cna", "01-03-05-07-09-110001-01-2001\r\n"
                                           "02-04-10-20-30-400001-02-2001\r\n"
                                           "01-03-05-10-12-300001-01-2002\r\n");
        // The three rows above are all in play, so every count in the statistics can be worked out
        // by hand.
        b.s.EstrazioniInGioco = 3;
        b.s.TipoCondizione = 46;
        // Opened with no services at all: the statistics, the activation and "Annulla" have to
        // work without them.
        FinestraConteggi w(b.s, b.cartella, ProfiloCondizioniUno(), {});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.windowTitle().startsWith("Condizioni "));
        QCOMPARE(b.s.TipoCondizione, 46); // not read at opening
        QCOMPARE(Testo(w.Griglia(), 8, 8), QString("Attivo"));
        QTest::mouseClick(w.Pulsante(2), Qt::LeftButton);
        QVERIFY(w.Frame1()->isVisible() && w.Pulsante(6)->isVisible());
        QCOMPARE(w.Pulsante(2)->toolTip(), QString(" Statistiche sulle colonne vincenti "));
        QCOMPARE(w.Pulsante(0)->text(), QString("Annulla"));
        QTest::mouseMove(w.Griglia()->viewport(),
                         w.Griglia()->visualRect(w.Griglia()->model()->index(13, 3)).center());
        QCOMPARE(w.Frame1()->title(), QString("Ponte Passo n"));
        // The number left is the grid's row counted from one: row 13 leaves 14, and row 22 further
        // on leaves 23.
        QCOMPARE(b.s.TipoCondizione, 14);
        // Chains of 5, then 1 bridge, then 2 and 1: counts 3, 1 and 2.
        QTableView* v = w.MSFlexGrid2();
        // In the statistics the row is the value of the measure and column 2 tells how many draws
        // had it. Each of the values 1, 2 and 3 came out in one of the three draws.
        QCOMPARE(Testo(v, 1, 2), QString("1"));
        QCOMPARE(Testo(v, 2, 2), QString("1"));
        QCOMPARE(Testo(v, 3, 2), QString("1"));
        // Column 4 is the delay. The last draw has the value 2, so that row's delay is 0.
        QCOMPARE(Testo(v, 2, 4), QString(" 0"));
        QTest::mouseMove(w.Griglia()->viewport(),
                         w.Griglia()->visualRect(w.Griglia()->model()->index(22, 1)).center());
        QCOMPARE(w.Frame1()->title(), QString("Decine differenti"));
        QCOMPARE(b.s.TipoCondizione, 23);
        // A toggled activation reads "Disattiva"; the table keeps its own until "OK".
        Clicca(w.Griglia(), 22, 8);
        QCOMPARE(Testo(w.Griglia(), 22, 8), QString("Disattiva"));
        // Grid row 22 has slot 45. The toggle is already in the state while the window is open,
        // and "Annulla" below brings it back to 0.
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[45], uint8_t(1));
        QTest::mouseClick(w.Pulsante(0), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[45], uint8_t(0));
        // "Annulla" restores the conditions but not TipoCondizione, which keeps the last row
        // pointed at.
        QCOMPARE(b.s.TipoCondizione, 23);
    }

    // The sequences: a cell right of a blank one is refused with "Informazione"; the label
    // shows the selected sequence; "<--Canc." empties it; the developed system's column has a
    // leading blank.
    void TheSequencesGrid() {
        test::BancoCondizioni b;
        b.s.Condizioni.ImpostaSchemiIniziali();
        b.tmp.Scrivi("vosk/archivio2.cna", "02-05-08-11-20-330001-01-2001\r\n");
        b.s.EstrazioniInGioco = 1;
        // Sequence 2, shown in grid row 1, has 12 columns of the system with the value 1. The
        // number is chosen here so that it can be recognised in the panel.
        b.s.DistribSistema.DistribSequele[2][1] = 12;
        // A developed system with its statistics: the panel opens with the window.
        b.s.ColonneInMemoria = 20;
        b.s.OpzioniSviluppo = 1;
        ServiziFinestraConteggi sv;
        // Declared before the window, which keeps a pointer to it; it records the title of the
        // last message so that the refusal can be checked.
        MessaggiSilenziosi m(2);
        sv.messaggi = &m;
        FinestraConteggi w(b.s, b.cartella, ProfiloSequele(), std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableView* s = w.MSFColFil();
        // The first cell of this row is still blank, so the click on the second must give the
        // message and leave the cell empty.
        Clicca(s, 1, 2);
        QCOMPARE(m.ultimoTitolo, std::string("Informazione"));
        QCOMPARE(Testo(s, 1, 2), QString());
        Clicca(s, 1, 1);
        Clicca(s, 1, 1);
        Clicca(s, 1, 2);
        Clicca(s, 1, 3);
        Clicca(s, 1, 3);
        Clicca(s, 1, 3); // "PD"
        QCOMPARE(Testo(s, 1, 3), QString("PD"));
        // The label writes a cell that accepts both even and odd as "*", while the grid shows it
        // as "PD"; the unused cells appear as dashes.
        QCOMPARE(w.LabSeg()->text(), QString("PD *  -  -  -"));
        QVERIFY(w.Frame1()->isVisible());
        QCOMPARE(w.Frame1()->title(), QString("PD *  -  -  - "));
        QCOMPARE(Testo(w.MSFlexGrid2(), 1, 0), QString(" 12"));
        // P D * on 2 5 8 11 20 33: windows at positions 1 and 3.
        QCOMPARE(Testo(w.MSFlexGrid2(), 2, 2), QString("1"));
        QTest::mouseClick(w.Pulsante(0), Qt::LeftButton); // " Annulla "
        QVERIFY(!w.isVisible());
        // The code 3 stands for a blank cell here: the row was empty at opening, and "Annulla"
        // takes back the P put in its first cell.
        QCOMPARE(b.s.Condizioni.SchemiSequele[2][1], uint8_t(3));

        FinestraConteggi c(b.s, b.cartella, ProfiloSequele(), {});
        c.show();
        QCOMPARE(c.Pulsante(0)->text(), QString(" Annulla "));
        Clicca(c.MSFColFil(), 4, 1);
        CliccaValore(c, 4, 3);
        // The signal is emitted directly instead of clicking, so this checks the answer to it and
        // not the position of the cell. Emptying a sequence must also drop its marked value and
        // switch its row off.
        emit c.MSFlCancella()->cellClicked(4, 0);
        QCOMPARE(Testo(c.MSFColFil(), 4, 1), QString());
        QCOMPARE(c.Editore().Valore(4, 3), uint8_t(0));
        QCOMPARE(Testo(c.Griglia(), 4, 7), QString("Attiva"));
    }

    // The comparison: K, the range boxes, the winning columns, "Vai" and the file of how many
    // are shown (kept by "OK" only).
    void TheComparisonsOwnControls() {
        test::BancoCondizioni b;
        std::string archivio;
        for (int i = 1; i <= 300; ++i)
            archivio += (i % 4 == 3 ? "01-02-03-04-05-06" : "01-02-30-31-32-33") +
                        std::string("0001-01-") + std::to_string(2000 + i / 100) + "\r\n";
        b.tmp.Scrivi("vosk/archivio2.cna", archivio);
        b.s.EstrazioniInGioco = 300;
        b.s.ConfrontoA = 200;
        b.s.ConfrontoDa = 500; // past the draws in play: "Da:" opens at 0
        b.s.TipoCondizione = 46;
        // The file says how many winning columns to show, here 4; it is read when the window is
        // built, so it has to be written before.
        b.tmp.Scrivi("vosk/DistInVert.txt", " 4 \r\n");
        FinestraConteggi w(b.s, b.cartella, ProfiloConfronto(), {});
        w.show();
        w.activateWindow();
        // Focus changes reach the boxes only in an active window, and the checks on "Da:" and "A:"
        // depend on them; being exposed would not be enough.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        PannelloConfronto* p = w.Confronto();
        QVERIFY(p);
        QCOMPARE(p->HScroll1()->value(), 3);
        QCOMPARE(p->Label2()->text(), QString("3"));
        QCOMPARE(p->TextColUsc2(0)->text(), QString("0"));
        QCOMPARE(p->TextColUsc2(1)->text(), QString("200"));
        QCOMPARE(b.s.ConfrontoLimite, 300);
        QCOMPARE(p->Scrol1(2)->value(), 4);
        QCOMPARE(p->Frame6()->title(), QString("Confronta colonne vincenti N°: 3"));
        QTableWidget* g = p->MSFlCVincenti();
        QCOMPARE(g->item(0, 0)->text(), QString("01"));
        // Four rows ending at "A:" 200 show draws 197 to 200. 199 leaves a remainder of 3 and so
        // is 1 to 6, and 200 is of the other kind and sits in the last row, the orange one.
        QCOMPARE(g->item(2, 5)->text(), QString("06")); // draw 199
        QCOMPARE(g->item(3, 5)->text(), QString("33")); // draw 200
        QCOMPARE(g->item(3, 0)->foreground().color(), QColor(255, 128, 0));
        // Rows past the four asked for may have no item at all, so the pointer is tested before
        // the text.
        QVERIFY(!g->item(4, 0) || g->item(4, 0)->text().isEmpty());

        // The boxes: a letter changes nothing, a number past the draws is cut, a blank is "0".
        QLineEdit* da = p->TextColUsc2(0);
        da->setFocus();
        da->selectAll();
        QTest::keyClicks(da, "x");
        QCOMPARE(da->text(), QString("0"));
        QTest::keyClicks(da, "99999");
        QCOMPARE(da->text(), QString("300"));
        QTest::keyClick(da, Qt::Key_Space);
        QCOMPARE(da->text(), QString("0"));
        // Selecting the text first makes the typed number replace the "0" rather than follow it.
        da->selectAll();
        QTest::keyClicks(da, "101");
        // The scroll bar follows what is typed in the box, without waiting for the focus to leave
        // it.
        QCOMPARE(p->Scrol1(0)->value(), 101);
        // "Vai": draws 100 to 103, 104 to 107...: each measured draw is 1 2 3 4 5 6 against three
        // of 1 2 30 31 32 33 before it, two equal numbers, 25 times; the last one measured has
        // Ritardo 0.
        QTest::mouseClick(p->CommVai(), Qt::LeftButton);
        QCOMPARE(b.s.ConfrontoDa, 101);
        QCOMPARE(b.s.ConfrontoA, 200);
        // The measured draws are 103, 107 and so on up to 199: (199 - 103) / 4 + 1 = 25. All of
        // them have the value 2, so the value 0 did not come out in any and its delay is 25 as
        // well.
        QCOMPARE(Testo(w.MSFlexGrid2(), 2, 2), QString("25"));
        QCOMPARE(Testo(w.MSFlexGrid2(), 2, 4), QString(" 0"));
        QCOMPARE(Testo(w.MSFlexGrid2(), 2, 3), QString("1,00"));
        QCOMPARE(Testo(w.MSFlexGrid2(), 0, 4), QString(" 25"));
        // Leaving "Da:" above "A:" brings "A:" up to it.
        da->setFocus();
        da->selectAll();
        QTest::keyClicks(da, "250");
        // Moving the focus away is what brings the two boxes into order; during typing "Da:" may
        // stand above "A:".
        p->CommVai()->setFocus();
        QCOMPARE(p->TextColUsc2(1)->text(), QString("250"));
        // K.
        p->HScroll1()->setValue(5);
        QCOMPARE(p->Label2()->text(), QString("5"));
        QCOMPARE(w.Editore().UltimeColonne(), 5);
        // Changed just before "Annulla" to show that the file is not touched by moving the bar: it
        // must still read 4.
        p->Scrol1(2)->setValue(6);
        QTest::mouseClick(w.PulsanteAnnulla(), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(b.tmp.Leggi("vosk/DistInVert.txt"), std::string(" 4 \r\n"));

        FinestraConteggi o(b.s, b.cartella, ProfiloConfronto(), {});
        o.show();
        o.Confronto()->Scrol1(2)->setValue(7);
        QTest::mouseClick(o.Pulsante(1), Qt::LeftButton);
        QVERIFY(!o.isVisible());
        QCOMPARE(b.tmp.Leggi("vosk/DistInVert.txt"), std::string(" 7 \r\n"));
        // K is 3 and not the 5 tried in the first window, which was cancelled.
        QCOMPARE(b.s.Condizioni.UltimeColonne, int16_t(3));
        // Each number that came out is kept at its own index. The last three draws include both
        // kinds of column, so 30 comes from one and 4 from the other.
        QCOMPARE(b.s.Condizioni.NumeriUltimeUscite[30], 30);
        QCOMPARE(b.s.Condizioni.NumeriUltimeUscite[4], 4);
    }

    // The tens plus units: the statistics of the grid under the pointer, thirteen values with
    // the share of the draws; no question about a recovery without a level.
    void TheTensPlusUnitsStatistics() {
        test::BancoCondizioni b;
        b.tmp.Scrivi("vosk/archivio2.cna", "01-02-03-11-12-130001-01-2001\r\n"
                                           "04-10-15-21-32-430001-02-2001\r\n"
                                           "09-19-29-39-48-490001-01-2002\r\n"
                                           "01-02-03-04-05-060001-01-2002\r\n");
        b.s.EstrazioniInGioco = 4;
        // The total 7 is set to 2 instead of 1, with no level beside it. It must survive "OK"
        // unchanged and without a question, as the last two checks of this test verify.
        b.s.Condizioni.ValoriDecUniDiff[7] = 2;
        MessaggiSilenziosi si(1);
        ServiziFinestraConteggi sv;
        sv.messaggi = &si;
        FinestraConteggi w(b.s, b.cartella, ProfiloDecUniDiff(), std::move(sv));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Pulsante(2), Qt::LeftButton);
        QCOMPARE(w.Frame1()->title(), QString("Decine"));
        QTest::mouseMove(w.Griglia()->viewport(),
                         w.Griglia()->visualRect(w.Griglia()->model()->index(2, 5)).center());
        QCOMPARE(w.Frame1()->title(), QString("Totale Unità + Decine"));
        QTableView* v = w.MSFlexGrid2();
        // One row for each total from 0 to 12, so the row number is the total itself.
        QCOMPARE(v->model()->rowCount(), 13);
        QCOMPARE(v->model()->columnCount(), 8);
        QCOMPARE(v->model()->headerData(7, Qt::Horizontal).toString(), QString("%"));
        // Totals 5, 11, 7, 7.
        QCOMPARE(Testo(v, 7, 2), QString(" 2"));
        // Two of the four draws have the total 7, hence 50 per cent, written with a decimal comma.
        QCOMPARE(Testo(v, 7, 7), QString("50,0"));
        QCOMPARE(Testo(v, 11, 2), QString(" 1"));
        // A total that did not come out still has its row, with a count of 0.
        QCOMPARE(Testo(v, 12, 2), QString(" 0"));
        QCOMPARE(w.MSFlexGrid1()->model()->columnCount(), 14);
        QTest::mouseMove(w.Griglia()->viewport(),
                         w.Griglia()->visualRect(w.Griglia()->model()->index(1, 3)).center());
        QCOMPARE(w.Frame1()->title(), QString("Unità"));
        QTest::mouseClick(w.Pulsante(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(si.mostrati, 0);
        QCOMPARE(b.s.Condizioni.ValoriDecUniDiff[7], uint8_t(2));
    }

    // Every condition window of the three frames opens, shows its statistics with a developed
    // system's column, and goes again, by each way out.
    void EveryConditionWindowOpensAndCloses() {
        std::vector<const ProfiloValori*> valori;
        std::vector<const ProfiloConteggi*> conteggi;
        // Several types can share one profile, so profiles are compared by address and each window
        // is opened once per way out. This relies on the profile functions returning the same
        // object at every call.
        for (const DescrizioneTipo& d : TabellaTipi)
            if (d.profiloValori &&
                std::find(valori.begin(), valori.end(), &d.profiloValori()) == valori.end())
                valori.push_back(&d.profiloValori());
        for (const EditoreConteggio& e : EditoriConteggi)
            conteggi.push_back(&e.profilo());
        QVERIFY(valori.size() >= 8);
        // An exact count: adding a count window to EditoriConteggi means changing this number as
        // well.
        QCOMPARE(conteggi.size(), size_t(12));
        // The three ways out: 0 presses button 1, 1 closes the window, and 2 destroys it while it
        // is still shown.
        for (int uscita = 0; uscita < 3; ++uscita) {
            for (const ProfiloValori* p : valori) {
                test::BancoCondizioni b;
                b.tmp.Scrivi("vosk/archivio2.cna", UltimeTre);
                b.s.EstrazioniInGioco = 4;
                b.s.ColonneInMemoria = 5;
                // Together with a non-zero count of columns, this makes the statistics panel open
                // with the window, with no click on its button.
                b.s.OpzioniSviluppo = 1;
                ServiziFinestraValori sv;
                sv.messaggi = &b.messaggi;
                auto w = std::make_unique<FinestraValori>(b.s, b.cartella, *p, std::move(sv));
                w->show();
                QVERIFY(w->Frame1()->isVisible());
                if (uscita == 0) QTest::mouseClick(w->Cancella(1), Qt::LeftButton);
                if (uscita == 1) w->close();
                // The window is destroyed here, before the bench whose state it refers to, and in
                // the third round while still visible.
                w.reset();
            }
            for (const ProfiloConteggi* p : conteggi) {
                test::BancoCondizioni b;
                b.tmp.Scrivi("vosk/archivio2.cna", UltimeTre);
                b.s.EstrazioniInGioco = 4;
                b.s.ColonneInMemoria = 5;
                b.s.OpzioniSviluppo = 1;
                // The sequences need their initial schemes, as in Prepara; the other two loops do
                // without them.
                b.s.Condizioni.ImpostaSchemiIniziali();
                ServiziFinestraConteggi sv;
                sv.messaggi = &b.messaggi;
                auto w = std::make_unique<FinestraConteggi>(b.s, b.cartella, *p, std::move(sv));
                w->show();
                QVERIFY2(w->Frame1()->isVisible(), p->finestra.c_str());
                if (uscita == 0) QTest::mouseClick(w->Pulsante(1), Qt::LeftButton);
                if (uscita == 1) w->close();
                w.reset();
            }
            for (const EditoreIntervallo& e : EditoriIntervalli) {
                test::BancoCondizioni b;
                b.tmp.Scrivi("vosk/archivio2.cna", UltimeTre);
                b.s.EstrazioniInGioco = 4;
                b.s.ColonneInMemoria = 5;
                b.s.OpzioniSviluppo = 1;
                auto w = std::make_unique<FinestraIntervalli>(b.s, b.cartella, e.profilo(),
                                                              ServiziFinestraIntervalli{});
                w->show();
                QVERIFY2(w->Frame1()->isVisible(), e.profilo().finestra.c_str());
                if (uscita == 0) QTest::mouseClick(w->Cancella(1), Qt::LeftButton);
                if (uscita == 1) w->close();
                w.reset();
            }
        }
    }

    // The overview's four cells, their "&Condizioni" entries, "Condizioni uno" of
    // "&Elaborazione", the toolbar button and the forecast's F11 open these windows.
    void TheOverviewTheMenusAndTheToolbarOpenThem() {
        test::BancoCondizioni b;
        ZUVNumelio z(b.s, b.cartella, RegistroFinestre::Programma());
        const test::VoceCondizioni costruite[] = {{4, 0, 3, "Confronta Col.Vin."},
                                                  {13, 0, 12, "Gemelli"},
                                                  {27, 1, 7, "Sequele pari disp."},
                                                  {31, 1, 11, "Somma Uni.Dec. Diff."}};
        test::VerificaVoci(z, costruite, {});
        QVERIFY(z.Abilitato("Condizioni(8)"));
        QVERIFY(z.Abilitato("Sequele1"));
        z.CaricaPronostico();
        // The forecast has to be loaded first; the cast gives null if the subwindow holds another
        // widget, and the check stops the test before the pointer is used.
        auto* p = qobject_cast<Pronostico*>(z.Pronostico()->widget());
        QVERIFY(p);
        QVERIFY(p->Tasto(Qt::Key_F11)->isEnabled());
        b.s.RichiestaChiusura = 100;
    }

    // Screenshots of the five windows with their statistics open, over a real archive.
    void Screenshots() {
        const QString cartella = qEnvironmentVariable("NUMELIO_SCREENSHOT");
        // Without the variable the test is skipped and not failed: it writes pictures to look at
        // and compares none of them.
        if (cartella.isEmpty()) QSKIP("NUMELIO_SCREENSHOT names no folder");
        test::BancoCondizioni b;
        test::ArchivioPolonia(b);
        b.s.EstrazioniInGioco = 7007;
        b.s.ConfrontoDa = 5001;
        b.s.ConfrontoA = 7000;
        TabelleCondizioni& t = b.s.Condizioni;
        t.ImpostaSchemiIniziali();
        // Fills some sequences, values and levels directly in the tables so that the pictures show
        // marked cells; nothing is developed.
        t.SchemiSequele[1] = {3, 1, 0, 2, 3, 3, 3};
        t.ValoriConteggio[23][1] = 1;
        t.ValoriConteggio[23][2] = 2;
        t.LivelliConteggio[23][2] = 3;
        t.AttivazioneCondiz[23] = 1;
        t.SchemiSequele[2] = {2, 1, 1, 3, 3, 3, 3};
        t.ValoriConteggio[1][3] = 1;
        t.ValoriConteggio[12][4] = 1;
        t.ValoriConteggio[46][1] = 1;
        t.ValoriConteggio[47][2] = 2;
        t.LivelliConteggio[47][2] = 1;
        t.ValoriDecUniDiff[9] = 1;
        for (const Caso& c : Casi()) {
            b.s.TipoCondizione = c.tipo;
            FinestraConteggi w(b.s, b.cartella, c.profilo(), {});
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTest::mouseClick(w.Pulsante(2), Qt::LeftButton);
            // Confronto() gives null in the windows without the comparison panel. Where there is
            // one, "Vai" is pressed so that the picture shows the statistics of the range set
            // above.
            if (w.Confronto()) QTest::mouseClick(w.Confronto()->CommVai(), Qt::LeftButton);
            // Lets the event loop run so that pending layout and painting are done before the
            // window is grabbed.
            QTest::qWait(100);
            // The picture takes its name from the profile's window, so a later run writes over the
            // earlier files. The folder must already exist, because save does not create it.
            w.grab().save(cartella + "/" + QString::fromStdString(c.profilo().finestra) + ".png");
        }
    }
};

// Creates the application object that widgets need and runs the private slots as tests. The moc
// file is included after it because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestEditoriMisure)
#include "tst_EditoriMisure.moc"
