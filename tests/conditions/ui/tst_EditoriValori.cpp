// The seven value-set editors after "Somma", window by window: marked values kept by "OK" and
// honoured by the next development, the statistics and their exports, the overview's cells
// and the condition menu. This program links every window file, so the program's own registry
// is the one under test.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/ProfiloBaricentro.h"
#include "conditions/ProfiloCasella.h"
#include "conditions/ProfiloDecineUnita.h"
#include "conditions/ProfiloDistanza.h"
#include "conditions/delays/ProfiloAmbata.h"
#include "conditions/positional/ProfiloDiffSomme.h"
#include "conditions/positional/ProfiloDistTraNumeri.h"
#include "conditions/ui/CondizioniInGioco.h"
#include "conditions/ui/FinestraValori.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "print/ui/F_Anteprima.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "support/BancoCondizioni.h"
#include "support/LettoreZip.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <regex>

using namespace numelio;

namespace {

using test::Pronostico12;

// Seeds the delay table the delay sum reads. The tests that develop, export or draw their own
// archive start from a fresh one, so nothing marked for one editor carries over to the next.
struct Banco : test::BancoCondizioni {
    // Delays for the delay sum: each number's remainder by 7.
    Banco() {
        // Index 0 is left alone and 1 to 49 get 0 to 6: 7 gives 0, 13 gives 6. A column's delays
        // therefore add up to between 0 and 36, and a marked range of 10 to 25 can both admit and
        // refuse columns.
        for (int n = 1; n <= 49; ++n)
            s.RitardoAmbata[static_cast<size_t>(n)] = n % 7;
    }
};

using Colonna6 = std::array<int, 6>;

// Each window's measure, written out plainly from its definition.
struct Caso {
    // Labels failures only; the window's title is checked against the profile's own caption
    // instead.
    const char* nome;
    const ProfiloValori& (*profilo)();
    // Maps to the slot primoSlot + k - 1. For the distances between numbers, 1 to 5 pair the first
    // number with each later one, so 6 is the second to the third, c[2] - c[1].
    int k; // the sub-condition marked, from 1
    // Serves twice: these are the cells clicked in the editor, and the list every measured column
    // is looked up in.
    std::vector<int> valori;
    // Expects the column in ascending order, since the distances subtract by position. The state
    // is passed in because the delay sum needs its delay table; the other measures ignore it.
    std::function<int(const Colonna6&, const StatoProgramma&)> misura;
    int righeFoglio; // rows of the workbook's sheet
    // Counted as CRLF line ends, so the last line has to end with one too. Written as three lines
    // plus those of the table.
    int righeTesto;  // lines of the text file
    const char* ultimaIntestazione;
    int pagine; // of the printout
};

// Both ends are included: DaA(30, 40) gives eleven values. An upper end below the lower one gives
// an empty list.
std::vector<int> DaA(int da, int a) {
    std::vector<int> v;
    for (int x = da; x <= a; ++x)
        v.push_back(x);
    return v;
}

// Built at the first call and then shared, read-only, by the two tests that loop over every
// editor. A new editor with a case here goes through both of them.
const std::vector<Caso>& Casi() {
    static const std::vector<Caso> casi = {
        {"Casella",
         ProfiloCasella,
         2,
         {7, 11},
         [](const Colonna6& c, const StatoProgramma&) { return c[1]; },
         51,
         3 + 50,
         "%Uscit",
         1},
        {"Distanza", ProfiloDistanza, 1, DaA(30, 40),
         [](const Colonna6& c, const StatoProgramma&) { return c[5] - c[0]; }, 51, 3 + 50, "%Uscit",
         1},
        {"Baricentro", ProfiloBaricentro, 1, DaA(20, 25),
         [](const Colonna6& c, const StatoProgramma&) {
             // Integer division drops the remainder, so a centre of 20 stands for every total from
             // 120 to 125.
             return (c[0] + c[1] + c[2] + c[3] + c[4] + c[5]) / 6;
         },
         51, 3 + 51, "%", 1},
        {"Somma Decine e Unità:", ProfiloDecineUnita, 3, DaA(30, 40),
         [](const Colonna6& c, const StatoProgramma&) {
             // Adds tens and units of each number: 28 counts 2 + 8 = 10, and 5 counts 0 + 5. The
             // column 5, 10, 15, 20, 22, 28 gives 5 + 1 + 6 + 2 + 4 + 10 = 28.
             int s = 0;
             for (int x : c)
                 s += x / 10 + x % 10;
             return s;
         },
         72, 3 + 72, "%Uscit", 1},
        {"Differenza tra Somme:", ProfiloDiffSomme, 2, DaA(0, 15),
         [](const Colonna6& c, const StatoProgramma&) {
             // Pairs the numbers from the outside in. For 5, 10, 15, 20, 22, 28 the sums are 33,
             // 32 and 35, the differences 1, 2 and 3, and the measure is the largest, 3.
             const int a = c[0] + c[5], b = c[1] + c[4], d = c[2] + c[3];
             return std::max({std::abs(a - b), std::abs(a - d), std::abs(b - d)});
         },
         45, 3 + 45, "%Uscit", 1},
        {"Distanza Tra Numeri",
         ProfiloDistTraNumeri,
         6,
         {4, 8},
         [](const Colonna6& c, const StatoProgramma&) { return c[2] - c[1]; },
         50,
         3 + 50,
         "%Uscit",
         1},
        {"Ritardo Somma Ambata", ProfiloAmbata, 1, DaA(10, 25),
         [](const Colonna6& c, const StatoProgramma& s) {
             // With the remainders set by Banco, 1 to 6 add up to 21, while 7 or 14 would add
             // nothing.
             int t = 0;
             for (int x : c)
                 t += s.RitardoAmbata[static_cast<size_t>(x)];
             return t;
         },
         302, 3 + 302, "%Uscit", 4},
    };
    return casi;
}

// TipoCondizione as the window reads it: the sub-condition in its own numbering, or a code it
// must leave alone.
int TipoDi(const Caso& c) {
    const ProfiloValori& p = c.profilo();
    // With a base of 1, k = 6 gives 6; with a base of 0 it gives 5. The 42 is compared again after
    // "OK", which shows that a window without its own numbering has not written to the field.
    return p.usaTipo ? c.k - 1 + p.baseTipo : 42;
}

// Has to run before the window is built, so that the window opens on the wanted sub-condition.
void Apri(Banco& b, const Caso& c) {
    b.s.TipoCondizione = TipoDi(c);
}

// Clicks the value cell that shows v.
void Clicca(FinestraValori& w, int v) {
    QTableView* g = w.MSFlexGrid2();
    QAbstractItemModel* m = g->model();
    // Row 0 and column 0 are skipped, so that a number shown there is never taken for a value
    // cell.
    for (int r = 1; r < m->rowCount(); ++r)
        for (int c = 1; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == QString::number(v)) {
                // visualRect gives viewport coordinates, so the click goes to the viewport and not
                // to the table widget itself.
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                                  g->visualRect(m->index(r, c)).center());
                return;
            }
    // Fails the test but, as a QtTest macro, returns from this helper only; the calling test goes
    // on to its next statement.
    QFAIL(qPrintable("no cell shows " + QString::number(v)));
}

// Reads the text as displayed, which is why the expected figures carry a leading blank or a
// decimal comma. Row and column count from 0.
QString Cella(const FinestraValori& w, int r, int c) {
    return w.MSFlexGrid3()->model()->index(r, c).data().toString();
}

// The search resumes one character after each hit, so overlapping matches would count separately.
// The strings searched for here, a line end and "<row ", cannot overlap themselves.
int Conta(const std::string& testo, const std::string& cosa) {
    int n = 0;
    for (size_t p = testo.find(cosa); p != std::string::npos; p = testo.find(cosa, p + 1))
        ++n;
    return n;
}

} // namespace

// Each slot builds its own state and windows, so the order in which they run does not matter. A
// failed check inside a loop over the editors leaves the slot, and the editors after it are not
// tried.
class TestEditoriValori : public QObject {
    Q_OBJECT
private slots:
    // Values marked and kept with "OK", then a development of twelve numbers: it keeps the
    // columns whose measure is allowed, and only those.
    void MarkedValuesDevelopOnlyThoseColumns() {
        for (const Caso& c : Casi()) {
            Banco b;
            Apri(b, c);
            const ProfiloValori& p = c.profilo();
            ServiziFinestraValori sv;
            sv.messaggi = &b.messaggi;
            // Declared before the window, whose callback holds a reference to it, so it outlives
            // every call.
            bool modificate = false;
            sv.condizioniModificate = [&] { modificate = true; };
            FinestraValori w(b.s, b.cartella, p, std::move(sv));
            w.show();
            // The clicks below are sent by position, so the window must be on screen and laid out
            // first.
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.windowTitle().toStdString(), p.caption);
            for (int v : c.valori)
                Clicca(w, v);
            // A move without a button applies the changes, as a key release does.
            QTest::mouseMove(w.MSFlexGrid2()->viewport(), QPoint(3, 3));
            QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
            QVERIFY2(!w.isVisible(), c.nome);
            QCOMPARE(b.s.TipoCondizione, TipoDi(c));
            QVERIFY2(modificate, c.nome);
            const DescrizioneTipo& tipo = Descrizione(p.tipo);
            // The sub-conditions of one type occupy consecutive slots, the first at primoSlot.
            const int slot = tipo.primoSlot + c.k - 1;
            QCOMPARE(b.s.Condizioni.AttivazioneCondiz[static_cast<size_t>(slot)], uint8_t(1));
            // The delay sum keeps its values in a table of its own.
            auto stato = [&](int v) -> int {
                return tipo.valori
                           ? ValoriDelloSlot(b.s.Condizioni, tipo, slot)[static_cast<size_t>(v)]
                           : b.s.Condizioni.ValoriAmbata[static_cast<size_t>(v)];
            };
            // Walks the whole range, both ends included, so a value marked by mistake is caught as
            // well as one that was lost.
            for (int v = 0; v <= p.valoreMassimo; ++v) {
                const bool marcato =
                    std::find(c.valori.begin(), c.valori.end(), v) != c.valori.end();
                QVERIFY2(stato(v) == (marcato ? 1 : 0),
                         qPrintable(QString("%1 value %2").arg(c.nome).arg(v)));
            }
            // Every other sub-condition was armed empty and is off again.
            for (int k = 1; k <= static_cast<int>(p.sottocondizioni.size()); ++k)
                if (k != c.k)
                    QCOMPARE(b.s.Condizioni
                                 .AttivazioneCondiz[static_cast<size_t>(tipo.primoSlot + k - 1)],
                             uint8_t(0));

            ControlloreCalcolo controllore(b.s, b.cartella, b.messaggi, b.lavori);
            bool finito = false;
            // The development reports back through this callback. With any outcome but Completato,
            // QCOMPARE returns from the lambda before finito is set, and the wait below runs out.
            QVERIFY(controllore.Sviluppa([&](EsitoCalcolo e) {
                QCOMPARE(e, EsitoCalcolo::Completato);
                finito = true;
            }));
            QTRY_VERIFY_WITH_TIMEOUT(finito, 30000);

            auto ammessa = [&](const Colonna6& col) {
                const int m = c.misura(col, b.s);
                return std::find(c.valori.begin(), c.valori.end(), m) != c.valori.end();
            };
            // Counted independently of the engine. Six strictly rising indexes visit each
            // combination of the twelve numbers once, 924 in all, and ammessa adds 1 for each
            // allowed one.
            int64_t attese = 0;
            const int* n = Pronostico12;
            for (int a = 0; a < 12; ++a)
                for (int bb = a + 1; bb < 12; ++bb)
                    for (int cc = bb + 1; cc < 12; ++cc)
                        for (int d = cc + 1; d < 12; ++d)
                            for (int e = d + 1; e < 12; ++e)
                                for (int f = e + 1; f < 12; ++f)
                                    attese += ammessa({n[a], n[bb], n[cc], n[d], n[e], n[f]});
            // At 0 or 924 the case would prove little: a development that ignored the condition
            // would also keep all 924.
            QVERIFY2(attese > 0 && attese < 924, c.nome);
            QCOMPARE(b.s.ColonneInMemoria, attese);
            // The count alone could hide a wrong column standing in for a right one, so each
            // stored column is measured too. Memoria numbers both rows and positions from 1, hence
            // the k - 1.
            for (int64_t r = 1; r <= b.s.ColonneInMemoria; ++r) {
                Colonna6 col{};
                for (int k = 1; k <= 6; ++k)
                    col[static_cast<size_t>(k - 1)] = b.s.Memoria(static_cast<int32_t>(r), k);
                QVERIFY2(ammessa(col), c.nome);
            }
        }
    }

    // The statistics panel over a small archive, and its two exports read back.
    void StatisticsAndTheirExports() {
        for (const Caso& c : Casi()) {
            Banco b;
            Apri(b, c);
            // Given a value so that the text export can be searched for it: it must appear exactly
            // when the profile says conIntestatario.
            b.s.IntestazioneNome = "Bar Sport";
            // In each record two more digits and the date follow the sixth number without a
            // separator: "284408-01-2000" reads 28, 44, 08-01-2000.
            b.tmp.Scrivi("vosk/archivio2.cna", "01-02-03-04-05-060701-01-2000\r\n"
                                               "05-10-15-20-22-284408-01-2000\r\n"
                                               "07-12-33-40-41-490015-01-2000\r\n");
            // Matches the number of records just written.
            b.s.EstrazioniInGioco = 3;
            const ProfiloValori& p = c.profilo();
            ServiziFinestraValori sv;
            sv.messaggi = &b.messaggi;
            FinestraValori w(b.s, b.cartella, p, std::move(sv));
            w.show();
            QVERIFY(!w.Frame1()->isVisible());
            QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
            QVERIFY(w.Frame1()->isVisible());
            QCOMPARE(w.MSFlexGrid3()->model()->headerData(7, Qt::Horizontal).toString(),
                     QString::fromUtf8(c.ultimaIntestazione));
            QCOMPARE(Cella(w, 0, 1), QString::number(p.primoStatistica));

            const std::string txt = (b.tmp / "stat.txt").string();
            QVERIFY(w.EsportaTesto(QString::fromStdString(txt)));
            const std::string testo = b.tmp.Leggi("stat.txt");
            QCOMPARE(Conta(testo, "\r\n"), c.righeTesto);
            const size_t intestazioni = testo.find("Distr.Sistema");
            // Measured from the start of "Distr.Sistema" to the end of its line, so a changed
            // column width in the heading shows up here.
            QCOMPARE(testo.find("\r\n", intestazioni) - intestazioni, size_t(111));
            QCOMPARE(testo.find("Bar Sport") != std::string::npos, p.conIntestatario);

            const std::string xlsx = (b.tmp / "stat.xlsx").string();
            QVERIFY(w.EsportaExcel(QString::fromStdString(xlsx)));
            const auto membri = test::MembriZip(b.tmp.Leggi("stat.xlsx"));
            const std::string& foglio = membri.at("xl/worksheets/sheet1.xml");
            QCOMPARE(Conta(foglio, "<row "), c.righeFoglio);
            const std::string& stringhe = membri.at("xl/sharedStrings.xml");
            QVERIFY(stringhe.find("<t>Distr.Sistema</t>") != std::string::npos);
            // B2 holds the first value of the table, as a text.
            std::smatch m;
            // With t="s" the cell holds no text but a zero-based index into the shared strings,
            // which is looked up below.
            QVERIFY(
                std::regex_search(foglio, m, std::regex("<c r=\"B2\"[^>]*t=\"s\"><v>(\\d+)</v>")));
            std::vector<std::string> testi;
            const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
            // Collects the strings in document order, so that position in the vector equals the
            // shared index. An entry built of several text runs would not match and would shift
            // those after it.
            for (auto it = std::sregex_iterator(stringhe.begin(), stringhe.end(), si);
                 it != std::sregex_iterator(); ++it)
                testi.push_back((*it)[1]);
            QCOMPARE(testi.at(static_cast<size_t>(std::stoi(m[1]))),
                     std::to_string(p.primoStatistica));
            QVERIFY(membri.at("xl/styles.xml").find("FF00FFFF") != std::string::npos);

            // "Anteprima di Stampa": the table on pages of 90 rows, in the preview.
            QPushButton* anteprima = w.ComandiF(3);
            QVERIFY(anteprima && anteprima->isEnabled());
            QString pagine;
            // Queued before the click because the preview is modal: the click returns only once it
            // closes. The timer fires inside the preview's own event loop, reads the page count
            // and closes it. If another window is active, pagine stays empty and the comparison
            // fails.
            QTimer::singleShot(0, [&] {
                if (auto* f = qobject_cast<F_Anteprima*>(QApplication::activeModalWidget())) {
                    pagine = f->Text1()->text();
                    f->Comando("Chiudi");
                }
            });
            QTest::mouseClick(anteprima, Qt::LeftButton);
            QCOMPARE(pagine, QString::number(c.pagine));
        }
    }

    // Choosing another distance between numbers with the statistics open shows that
    // distance's figures, as every editor does.
    void AnotherDistanceRefreshesTheStatistics() {
        Banco b;
        // First to second number: 7 - 2 = 5 and 6 - 5 = 1. First to sixth: 45 - 2 = 43 and 48 - 5
        // = 43.
        b.tmp.Scrivi("vosk/archivio2.cna", "02-07-19-30-41-450001-01-2000\r\n"
                                           "05-06-12-20-33-480008-01-2000\r\n");
        b.s.EstrazioniInGioco = 2;
        b.s.TipoCondizione = 1;
        ServiziFinestraValori sv;
        sv.messaggi = &b.messaggi;
        FinestraValori w(b.s, b.cartella, ProfiloDistTraNumeri(), std::move(sv));
        w.show();
        QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
        // The table starts at 1 here, so row 4 is the value 5 and row 42, used below, is 43.
        QCOMPARE(Cella(w, 4, 2), QString(" 1")); // "dal 1 al 2": 5 once
        QCOMPARE(Cella(w, 4, 3), QString("2,00"));
        QCOMPARE(Cella(w, 4, 6), QString("0,50"));
        QTableWidget* lista = w.MSFlexGrid1();
        // Only the list's current row changes; the statistics button is not pressed again, so the
        // new figures must come from the selection itself.
        lista->setCurrentCell(4, 0); // "dal 1 al 6": 43 and 43
        QCOMPARE(b.s.TipoCondizione, 5);
        QCOMPARE(Cella(w, 4, 2), QString(" 0"));
        QCOMPARE(Cella(w, 42, 2), QString(" 2"));
    }

    void DelaySumShowsTheLatestDraw() {
        Banco b;
        // The last record is the latest draw, and the two before it supply the delays of its
        // numbers.
        b.tmp.Scrivi("vosk/archivio2.cna", "01-02-03-04-05-060001-01-2000\r\n"
                                           "07-08-09-10-11-120008-01-2000\r\n"
                                           "01-08-20-21-22-230015-01-2000\r\n");
        b.s.EstrazioniInGioco = 3;
        ServiziFinestraValori sv;
        sv.messaggi = &b.messaggi;
        FinestraValori w(b.s, b.cartella, ProfiloAmbata(), std::move(sv));
        w.show();
        QVERIFY(!w.MSFlexGrid1()->isVisible()); // one sub-condition, no list
        QVERIFY(!w.Frame2()->isVisible());
        QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
        QVERIFY(w.Frame2()->isVisible());
        QCOMPARE(w.Frame2()->title(), QString("Ultima Colonna di Ricerca 15-01-2000"));
        QCOMPARE(w.Label1()->text(), QString("01-08-20-21-22-23"));
        // 1 last in row 1 (2), 8 in row 2 (1), the others never (2 each).
        QCOMPARE(w.LabelS(1)->text(), QString::fromUtf8("1° Ambata =  2"));
        QCOMPARE(w.LabelS(2)->text(), QString::fromUtf8("2° Ambata =  1"));
        // 2 for the number 1, 1 for the number 8 and 2 for each of 20, 21, 22 and 23: 2 + 1 + 8 =
        // 11. This table starts at 0, so the same sum is found in row 11 below.
        QCOMPARE(w.LabelS(0)->text(), QString("Tot. Ambi =  11"));
        QVERIFY(!w.Label4()->isVisible());
        QCOMPARE(Cella(w, 11, 2), QString(" 1"));
        QCOMPARE(Cella(w, 11, 4), QString(" 1")); // the latest draw shows 1
        // The same button that opened the statistics closes them, and the latest draw's frame goes
        // with them.
        QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
        QVERIFY(!w.Frame2()->isVisible());
    }

    // Which bulk buttons each window offers.
    void BulkButtonsOfEachWindow() {
        struct Pulsanti {
            const ProfiloValori& (*profilo)();
            // massivi covers buttons 1 to 5 and raggiungibili 6 and 7; button 0 is expected in
            // every window. The two flags differ only for the digit sums.
            bool massivi, raggiungibili;
        };
        const Pulsanti casi[] = {
            {ProfiloCasella, true, true},     {ProfiloDistanza, true, true},
            {ProfiloBaricentro, true, true},  {ProfiloDecineUnita, true, false},
            {ProfiloDiffSomme, false, false}, {ProfiloDistTraNumeri, true, true},
            {ProfiloAmbata, true, true}};
        for (const Pulsanti& c : casi) {
            Banco b;
            // Selects the first sub-condition in the profile's own numbering, which may not start
            // at 0.
            b.s.TipoCondizione = c.profilo().baseTipo;
            ServiziFinestraValori sv;
            sv.messaggi = &b.messaggi;
            FinestraValori w(b.s, b.cartella, c.profilo(), std::move(sv));
            // isVisible is false for any child of a window not shown, so the checks below depend
            // on this call.
            w.show();
            QVERIFY(w.ComConRec(0)->isVisible());
            for (int i = 1; i <= 5; ++i)
                QCOMPARE(w.ComConRec(i)->isVisible(), c.massivi);
            for (int i = 6; i <= 7; ++i)
                QCOMPARE(w.ComConRec(i)->isVisible(), c.raggiungibili);
        }
    }

    // The differences of sums title their statistics as the system's distribution while the
    // live development is on.
    void LiveDevelopmentTitlesTheDifferencesOfSums() {
        Banco b;
        b.s.OpzioneImmediato = 1;
        b.s.TipoCondizione = 0;
        ServiziFinestraValori sv;
        sv.messaggi = &b.messaggi;
        FinestraValori w(b.s, b.cartella, ProfiloDiffSomme(), std::move(sv));
        QCOMPARE(w.Frame1()->title(), QString("Distribuzione del sistema in corso:"));
        // This window is never shown, so isVisible would be false either way; isHidden tells
        // whether the frame itself was hidden.
        QVERIFY(!w.FramSviluppo()->isHidden());
        QCOMPARE(w.LabSegno()->text(), QString("Sistema 0"));
        // In an orthogonal mode only the centres of gravity and the delay sum develop live.
        b.s.ModoOrtogonale = 1;
        // The state is changed first and a new window built after it, as each check here is about
        // what a window offers when it opens.
        FinestraValori d(b.s, b.cartella, ProfiloDiffSomme(), {});
        QVERIFY(d.FramSviluppo()->isHidden());
        FinestraValori a(b.s, b.cartella, ProfiloAmbata(), {});
        QVERIFY(!a.FramSviluppo()->isHidden());
        // In calculation mode 2 the digit sums count the forecast columns.
        b.s.ModoOrtogonale = 0;
        b.s.ModoCalcolo = 2;
        b.s.NumPrevisioni = 12;
        FinestraValori u(b.s, b.cartella, ProfiloDecineUnita(), {});
        QCOMPARE(u.LabSegno()->text(), QString("Previsioni 12"));
        // Calculation mode 2 is still on, so only this option separates the hidden frame from the
        // one just checked.
        b.s.OpzioneGaranzia = 2;
        FinestraValori g(b.s, b.cartella, ProfiloDecineUnita(), {});
        QVERIFY(g.FramSviluppo()->isHidden());
    }

    // The overview's cells and the condition menu open the seven editors; the editors not
    // built yet stay greyed.
    void TheOverviewAndTheMenuOpenTheSevenEditors() {
        Banco b;
        ZUVNumelio z(b.s, b.cartella, RegistroFinestre::Programma());
        // The first number follows from the other two: 19 times the second, plus the third, plus
        // one. "Somma" is 19 + 8 + 1 = 28. It is listed beside the seven editors because it is
        // built as well.
        const test::VoceCondizioni costruite[] = {{1, 0, 0, "Baricentro"},
                                                  {2, 0, 1, "Casella"},
                                                  {9, 0, 8, "Differenza tra Somme"},
                                                  {11, 0, 10, "Distanza"},
                                                  {19, 0, 18, "Ritardo Somma Ambata"},
                                                  {28, 1, 8, "Somma"},
                                                  {29, 1, 9, "Distanza tra Numeri"},
                                                  {30, 1, 10, "Somma Decine Un."}};
        // Every other cell of the family is built too: the AND/OR boards were the last.
        test::VerificaVoci(z, costruite, {});
        // Set while the overview still exists: z was declared after b, so it is destroyed first
        // and the state outlives it.
        b.s.RichiestaChiusura = 100;
    }
};

QTEST_MAIN(TestEditoriValori)
#include "tst_EditoriValori.moc"
