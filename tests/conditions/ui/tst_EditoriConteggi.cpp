// The six count editors, window by window: counts marked in the grids kept by "OK" and honoured
// by the next development, "Annulla" after a live development, the levels, the patterns, the
// statistics panel with its per-year table, and the overview's cells and the condition menu.
// This program links every window file, so the program's own registry is the one under test.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/ProfiloCifre.h"
#include "conditions/ProfiloCoppie.h"
#include "conditions/ProfiloGruppi.h"
#include "conditions/ProfiloResti.h"
#include "conditions/ProfiloSchemi.h"
#include "conditions/positional/ProfiloCifrePerCasella.h"
#include "conditions/ui/CondizioniInGioco.h"
#include "conditions/ui/FinestraConteggi.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "support/BancoCondizioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <set>

using namespace numelio;

namespace {

using Colonna6 = std::array<int, 6>;

// Each window, the code it is opened with, the row and counts marked, and the measure of that
// row written out plainly from its definition.
struct Caso {
    const char* nome;
    const ProfiloConteggi& (*profilo)();
    int tipo;
    int riga;
    std::vector<int> conteggi;
    int slot;
    std::function<int(const Colonna6&)> misura;
};

int Digits(const Colonna6& c, int cifra) {
    int n = 0;
    for (int x : c) {
        if (x >= 10) n += x / 10 == cifra;
        n += x % 10 == cifra;
    }
    return n;
}

const std::vector<Caso>& Casi() {
    static const std::vector<Caso> casi = {
        {"Numeri Pari:",
         ProfiloCoppie,
         1,
         0,
         {2, 3},
         1,
         [](const Colonna6& c) {
             int n = 0;
             for (int x : c)
                 n += x % 2 == 0;
             return n;
         }},
        {"Interruzioni:",
         ProfiloGruppi,
         15,
         0,
         {1},
         15,
         [](const Colonna6& c) {
             int n = 0;
             for (size_t i = 1; i < 6; ++i)
                 n += c[i] % 2 != c[i - 1] % 2;
             return n;
         }},
        // The first pattern, P P - - - -, with two agreeing positions.
        {"Pari e dispari:",
         ProfiloSchemi,
         51,
         0,
         {2},
         51,
         [](const Colonna6& c) { return (c[0] % 2 == 0) + (c[1] % 2 == 0); }},
        {"Resti",
         ProfiloResti,
         1,
         1,
         {0},
         101,
         [](const Colonna6& c) { return (c[0] + c[1] + c[2] + c[3] + c[4] + c[5]) % 3; }},
        {"Presenza Cifra:",
         ProfiloPresenzaCifra,
         131,
         1,
         {1, 2},
         132,
         [](const Colonna6& c) { return Digits(c, 1); }},
        {"Numero di Cifre",
         ProfiloNumeroCifre,
         110,
         0,
         {6, 7},
         110,
         [](const Colonna6& c) {
             int n = 0;
             for (int d = 0; d <= 9; ++d)
                 n += Digits(c, d) > 0;
             return n;
         }},
        // The units of the second number.
        {"Posizione Unita e Decina:",
         ProfiloCifrePerCasella,
         88,
         3,
         {1, 2},
         91,
         [](const Colonna6& c) { return c[1] % 10; }},
    };
    return casi;
}

void Clicca(QTableView* g, int riga, int colonna, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(g->viewport(), b, {},
                      g->visualRect(g->model()->index(riga, colonna)).center());
}

// Clicks the cell of count v of row r of the editor.
void CliccaConteggio(FinestraConteggi& w, int r, int v, Qt::MouseButton b = Qt::LeftButton) {
    const bool una = w.Editore().Profilo().listaSottocondizioni;
    const int colonna = v + (w.Editore().Profilo().colonnaNomi ? 1 : 0);
    Clicca(w.Griglia(), una ? 0 : r, colonna, b);
}

// Marks the counts of a case in its window; the pattern first gets its positions P P.
void Segna(FinestraConteggi& w, const Caso& c) {
    if (c.profilo == ProfiloSchemi)
        for (int p : {1, 1, 2, 2})
            Clicca(w.MSFColFil(), 0, p); // "-", "D", "P"
    if (c.profilo == ProfiloGruppi) w.MSFlexGrid6()->setCurrentCell(c.riga, 0);
    for (int v : c.conteggi)
        CliccaConteggio(w, c.riga, v);
}

// The columns of the twelve numbers that the marked counts allow.
int64_t Attese(const Caso& c) {
    int64_t n = 0;
    for (const Colonna6& x : test::ColonneDelPronostico())
        n += std::find(c.conteggi.begin(), c.conteggi.end(), c.misura(x)) != c.conteggi.end();
    return n;
}

QString Testo(QTableView* v, int r, int c) {
    return v->model()->index(r, c).data().toString();
}

} // namespace

class TestEditoriConteggi : public QObject {
    Q_OBJECT
private slots:
    void MarkedCountsDevelopOnlyThoseColumns() {
        for (const Caso& c : Casi()) {
            test::BancoCondizioni b;
            b.s.TipoCondizione = c.tipo;
            ServiziFinestraConteggi sv;
            sv.messaggi = &b.messaggi;
            bool modificate = false;
            sv.condizioniModificate = [&] { modificate = true; };
            FinestraConteggi w(b.s, b.cartella, c.profilo(), std::move(sv));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.windowTitle(), QString::fromUtf8(c.nome));
            Segna(w, c);
            QTest::mouseClick(w.Pulsante(1), Qt::LeftButton);
            QVERIFY2(!w.isVisible(), c.nome);
            QVERIFY2(modificate, c.nome);
            QCOMPARE(b.s.Condizioni.AttivazioneCondiz[static_cast<size_t>(c.slot)], uint8_t(1));
            // The other rows, empty, are off again.
            test::AltreRigheSpente(w.Editore(), b.s.Condizioni, c.slot);

            ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
            QVERIFY2(test::SviluppaEAspetta(controllore), c.nome);
            const int64_t attese = Attese(c);
            QVERIFY2(attese > 0 && attese < 924, c.nome);
            QCOMPARE(b.s.ColonneInMemoria, attese);
            test::MisureAmmesse(b.s, c.misura, c.conteggi, c.nome);
        }
    }

    void CancelAfterALiveRunEmptiesTheColumns() {
        for (const Caso& c : Casi()) {
            test::BancoCondizioni b;
            b.s.TipoCondizione = c.tipo;
            b.s.ModoCalcolo = 1;
            b.s.OpzioneImmediato = 1;
            const TabelleCondizioni prima = b.s.Condizioni;
            ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
            ServiziFinestraConteggi sv;
            sv.messaggi = &b.messaggi;
            sv.controllore = &controllore;
            bool azzerate = false;
            sv.azzeraColonne = [&] {
                azzerate = true;
                b.s.ColonneInMemoria = 0;
            };
            FinestraConteggi w(b.s, b.cartella, c.profilo(), std::move(sv));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(w.FramSviluppo()->isVisible());
            QCOMPARE(w.LabSegno()->text(), QString("Sistema 0"));
            Segna(w, c);
            QTRY_VERIFY_WITH_TIMEOUT(b.s.ColonneInMemoria > 0 && !controllore.InCorso(), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!b.s.RicalcoloInCorso, 30000);
            QCOMPARE(b.s.ColonneInMemoria, Attese(c));
            QVERIFY2(w.LabSegno()->text().startsWith("Sistema "), c.nome);
            QTest::mouseClick(w.PulsanteAnnulla(), Qt::LeftButton);
            QVERIFY2(!w.isVisible(), c.nome);
            QVERIFY2(azzerate, c.nome);
            QCOMPARE(b.s.ColonneInMemoria, int64_t(0));
            QVERIFY2(b.s.Condizioni.AttivazioneCondiz == prima.AttivazioneCondiz, c.nome);
            QVERIFY2(b.s.Condizioni.ValoriConteggio == prima.ValoriConteggio, c.nome);
            QVERIFY2(b.s.Condizioni.ValoriResti == prima.ValoriResti, c.nome);
            QVERIFY2(b.s.Condizioni.ValoriPresenzaCifra == prima.ValoriPresenzaCifra, c.nome);
            QVERIFY2(b.s.Condizioni.ValoriNumeroCifre == prima.ValoriNumeroCifre, c.nome);
        }
    }

    // A level chosen in the combo makes a recovery, "----" makes the count not allowed, a
    // click on a recovery makes it allowed again; with a recovery without a level, "OK" asks
    // and "Sì" keeps the window open on that count's level.
    void LevelsAndTheQuestionOnOk() {
        test::BancoCondizioni b;
        b.s.TipoCondizione = 63;
        b.s.Condizioni.ValoriConteggio[64][6] = 2; // a recovery without a level
        MessaggiSilenziosi si(1);
        ServiziFinestraConteggi sv;
        sv.messaggi = &si;
        FinestraConteggi w(b.s, b.cartella, ProfiloCoppie(), std::move(sv));
        w.show();
        QCOMPARE(w.windowTitle(), QString("Consecutivita Tot"));
        QCOMPARE(Testo(w.Griglia(), 1, 0), QString("Consecutivita Max"));
        QTableView* livelli = w.GrigliaLivelli();
        Clicca(livelli, 1, 3); // the combo under count 2 of the second row
        QVERIFY(w.CombRec()->isVisible());
        emit w.CombRec()->activated(5);
        QCOMPARE(b.s.Condizioni.ValoriConteggio[64][2], uint8_t(2));
        QCOMPARE(b.s.Condizioni.LivelliConteggio[64][2], 5);
        QCOMPARE(Testo(livelli, 1, 3), QString(" E"));
        CliccaConteggio(w, 0, 4);
        w.ScegliLivello(0, 4, 0); // "----" on an allowed count
        QCOMPARE(b.s.Condizioni.ValoriConteggio[63][4], uint8_t(0));
        CliccaConteggio(w, 1, 2);
        QCOMPARE(b.s.Condizioni.ValoriConteggio[64][2], uint8_t(1));
        QCOMPARE(b.s.Condizioni.LivelliConteggio[64][2], 0);
        QTest::mouseClick(w.Pulsante(1), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(si.ultimoTitolo, std::string("Recupero Senza Livello:"));
        QCOMPARE(livelli->currentIndex().row(), 1);
        QCOMPARE(livelli->currentIndex().column(), 7);
        QTest::mouseClick(w.PulsanteAnnulla(), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(b.s.Condizioni.ValoriConteggio[64][2], uint8_t(0));
    }

    // Left drag paints allowed cells and the release toggles nothing; keys mark and walk right.
    void DragAndKeysOnTheGrid() {
        test::BancoCondizioni b;
        b.s.TipoCondizione = 131;
        FinestraConteggi w(b.s, b.cartella, ProfiloPresenzaCifra(), {});
        w.show();
        QTableView* g = w.Griglia();
        auto centro = [g](int r, int c) { return g->visualRect(g->model()->index(r, c)).center(); };
        auto manda = [g](QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
            QMouseEvent e(t, p, g->viewport()->mapToGlobal(p), b, bs, Qt::NoModifier);
            QApplication::sendEvent(g->viewport(), &e);
        };
        manda(QEvent::MouseButtonPress, centro(3, 2), Qt::LeftButton, Qt::LeftButton);
        for (int c = 2; c <= 5; ++c)
            manda(QEvent::MouseMove, centro(3, c), Qt::NoButton, Qt::LeftButton);
        manda(QEvent::MouseButtonRelease, centro(3, 5), Qt::LeftButton, Qt::NoButton);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(b.s.Condizioni.ValoriPresenzaCifra[3][static_cast<size_t>(k)], uint8_t(1));
        QCOMPARE(w.Frame1()->title(), QString("Statistiche sulle colonne in archivio"));
        g->setFocus();
        g->setCurrentIndex(g->model()->index(5, 7));
        QTest::keyClick(g, Qt::Key_S);
        QCOMPARE(b.s.Condizioni.ValoriPresenzaCifra[5][6], uint8_t(1));
        QCOMPARE(g->currentIndex().column(), 8);
        QTest::keyClick(g, Qt::Key_S);
        QCOMPARE(b.s.Condizioni.ValoriPresenzaCifra[5][7], uint8_t(1));
        QCOMPARE(g->currentIndex().column(), 8); // the last count
        // "<--Canc." empties the digit and leaves it on; the activation column switches it.
        emit w.MSFlCancella()->cellClicked(3, 0);
        QCOMPARE(b.s.Condizioni.ValoriPresenzaCifra[3][2], uint8_t(0));
        Clicca(g, 5, 9);
        QCOMPARE(Testo(g, 5, 9), QString("Disattiva"));
        QTest::mouseClick(w.Pulsante(1), Qt::LeftButton);
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[136], uint8_t(0));
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[134], uint8_t(0));
    }

    // The statistics of the current row over the draws in play: by value, by year with "Media",
    // its sorts keeping "Media" last; they follow the row, and a level chosen many times over
    // still lets them follow it.
    void StatisticsFollowTheRow() {
        test::BancoCondizioni b;
        b.tmp.Scrivi("vosk/archivio2.cna", "01-02-03-04-05-060001-01-2001\r\n"
                                           "01-02-03-04-05-070001-02-2001\r\n"
                                           "02-03-04-05-06-070001-01-2002\r\n"
                                           "01-02-03-04-05-090001-01-2003\r\n");
        b.s.EstrazioniInGioco = 4;
        FinestraConteggi w(b.s, b.cartella, ProfiloResti(), {});
        w.show();
        QTest::mouseClick(w.Pulsante(2), Qt::LeftButton);
        QVERIFY(w.Frame1()->isVisible() && w.Frame3()->isVisible());
        QVERIFY(w.Pulsante(6)->isVisible());
        QCOMPARE(w.Frame1()->title(), QString("Diviso 2"));
        // Sums 21, 22, 27, 24: remainders by 2: 1, 0, 1, 0.
        QTableView* v = w.MSFlexGrid2();
        QCOMPARE(v->model()->rowCount(), 9);
        QCOMPARE(Testo(v, 0, 2), QString("2"));
        QCOMPARE(Testo(v, 0, 3), QString("2,00"));
        QCOMPARE(Testo(v, 0, 4), QString(" 0"));
        QCOMPARE(Testo(v, 1, 4), QString(" 1"));
        QCOMPARE(Testo(v, 5, 4), QString(" 4"));
        QTableView* a = w.MSFlexGrid1();
        QCOMPARE(a->model()->rowCount(), 4);
        QCOMPARE(Testo(a, 0, 0), QString("2001"));
        QCOMPARE(Testo(a, 0, 1), QString("1"));
        QCOMPARE(Testo(a, 3, 0), QString("Media"));
        QCOMPARE(Testo(a, 3, 1), QString("0,67"));
        QCOMPARE(a->currentIndex().row(), 3);
        // Two sorts on value 0 (1, 0 and 1 a year): descending, then ascending; "Media" stays
        // below.
        w.OrdinaAnni(1);
        QCOMPARE(Testo(a, 0, 0), QString("2001"));
        QCOMPARE(Testo(a, 1, 0), QString("2003"));
        QCOMPARE(Testo(a, 3, 0), QString("Media"));
        w.OrdinaAnni(1);
        QCOMPARE(Testo(a, 0, 0), QString("2002"));
        QCOMPARE(Testo(a, 3, 0), QString("Media"));
        QCOMPARE(a->currentIndex().row(), 3);
        // The level of divisor 8 keeps the cursor, and the statistics, on divisor 8.
        w.ScegliLivello(6, 0, 3);
        QCOMPARE(w.Griglia()->currentIndex().row(), 6);
        QCOMPARE(w.Frame1()->title(), QString("Diviso 8"));
        QCOMPARE(Testo(v, 8, 0), QString());    // no developed counter past the divisor
        QCOMPARE(Testo(v, 5, 2), QString("1")); // 21 % 8 = 5
        for (int i = 0; i < 40; ++i)
            w.ScegliLivello(2, 0, 1 + i % 2);
        QCOMPARE(w.Frame1()->title(), QString("Diviso 4"));
        w.ScegliLivello(3, 0, 1);
        QCOMPARE(w.Frame1()->title(), QString("Diviso 5"));
        QCOMPARE(Testo(v, 1, 2), QString("1")); // 21 % 5 = 1

        // The digits' levels chosen one after another never stop the statistics.
        b.s.TipoCondizione = 131;
        FinestraConteggi c(b.s, b.cartella, ProfiloPresenzaCifra(), {});
        c.show();
        QTest::mouseClick(c.Pulsante(2), Qt::LeftButton);
        for (int i = 0; i < 40; ++i)
            c.ScegliLivello(3, i % 8, 1 + i % 40);
        QCOMPARE(c.Frame1()->title(), QString("Segno 3"));
        c.ScegliLivello(5, 0, 2);
        QCOMPARE(c.Frame1()->title(), QString("Segno 5"));
        QCOMPARE(Testo(c.MSFlexGrid2(), 1, 2), QString("4")); // a 5 in every draw
        QCOMPARE(Testo(c.MSFlexGrid2(), 0, 2), QString("0"));
    }

    void PatternsAreEditedOnTheirGrid() {
        test::BancoCondizioni b;
        FinestraConteggi w(b.s, b.cartella, ProfiloSchemi(), {});
        w.show();
        QTableView* s = w.MSFColFil();
        Clicca(s, 2, 1);                  // "-" to "D"
        Clicca(s, 2, 2);                  // "-" to "D"
        Clicca(s, 2, 2);                  // "D" to "P"
        Clicca(s, 2, 3, Qt::RightButton); // cleared
        QCOMPARE(Testo(s, 2, 1), QString("D"));
        QCOMPARE(Testo(s, 2, 2), QString("P"));
        QCOMPARE(Testo(s, 2, 3), QString());
        QCOMPARE(w.LabSeg()->text(), QString("DP -  -  -  -"));
        CliccaConteggio(w, 2, 1);
        QCOMPARE(b.s.Condizioni.ValoriConteggio[53][1], uint8_t(0)); // a working copy
        QTest::mouseClick(w.Pulsante(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // The pattern moved up to the first slot.
        QCOMPARE(b.s.Condizioni.SchemiPariDispari[1][1], uint8_t(0));
        QCOMPARE(b.s.Condizioni.SchemiPariDispari[1][2], uint8_t(1));
        QCOMPARE(b.s.Condizioni.ValoriConteggio[51][1], uint8_t(1));
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[51], uint8_t(1));
        QCOMPARE(b.s.Condizioni.SchemiPariDispari[3][1], uint8_t(2));
    }

    // The overview's cells and the condition menu open the count editors; the editors not
    // built yet stay greyed.
    void TheOverviewAndTheMenuOpenTheCountEditors() {
        test::BancoCondizioni b;
        ZUVNumelio z(b.s, b.cartella, RegistroFinestre::Programma());
        const test::VoceCondizioni costruite[] = {{5, 0, 4, "Consecutivi Tot+Max"},
                                                  {6, 0, 5, "Consecutivi"},
                                                  {7, 0, 6, "Cosecut.Pronostico"},
                                                  {10, 0, 9, "Dispari"},
                                                  {12, 0, 11, "Distanze pari disp."},
                                                  {14, 0, 13, "Gruppi pari dispari"},
                                                  {15, 0, 14, "Interruzioni"},
                                                  {16, 0, 15, "Numero di Cifre"},
                                                  {17, 0, 16, "Pari"},
                                                  {18, 0, 17, "Pari dispari"},
                                                  {20, 1, 0, "Ponte"},
                                                  {21, 1, 1, "Presenza Cifra"},
                                                  {22, 1, 2, "Posiz. Decina Unità"},
                                                  {23, 1, 3, "Resto"},
                                                  {25, 1, 5, "Simmetrie"},
                                                  {26, 1, 6, "Sequenze"},
                                                  {32, 1, 12, "Vortice Diretto"},
                                                  {33, 1, 13, "Vortice Inverso"}};
        QCOMPARE(std::size(costruite), size_t(18));
        // Every other cell of the family is built too: the AND/OR boards were the last.
        test::VerificaVoci(z, costruite, {});
    }

    // Screenshots of every window with its statistics open, over a real archive.
    void Screenshots() {
        const QString cartella = qEnvironmentVariable("NUMELIO_SCREENSHOT");
        if (cartella.isEmpty()) QSKIP("NUMELIO_SCREENSHOT names no folder");
        test::BancoCondizioni b;
        test::ArchivioPolonia(b);
        b.s.EstrazioniInGioco = 7007;
        b.s.Condizioni.SchemiPariDispari[1][1] = 1;
        b.s.Condizioni.SchemiPariDispari[1][2] = 0;
        b.s.Condizioni.ValoriConteggio[51][1] = 1;
        b.s.Condizioni.ValoriConteggio[51][2] = 2;
        b.s.Condizioni.LivelliConteggio[51][2] = 3;
        for (const Caso& c : Casi()) {
            b.s.TipoCondizione = c.tipo;
            FinestraConteggi w(b.s, b.cartella, c.profilo(), {});
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTest::mouseClick(w.Pulsante(2), Qt::LeftButton);
            QTest::qWait(50);
            w.grab().save(cartella + "/" + QString::fromStdString(c.profilo().finestra) + ".png");
        }
    }
};

QTEST_MAIN(TestEditoriConteggi)
#include "tst_EditoriConteggi.moc"
