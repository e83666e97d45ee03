// The slip printing windows: the slip window's preview and print into PDF files, its refusals,
// the calibration editor with its manager, the SuperStar choice, and the ink of printed slips.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "print/CoordinateSchedina.h"
#include "print/CorsaSchedine.h"
#include "print/MarcaturaSchedina.h"
#include "print/cPrinterPreview.h"
#include "print/ui/GestionePanello.h"
#include "print/ui/ImSuperStar.h"
#include "print/ui/ImpostaStampa.h"
#include "print/ui/MetricheQt.h"
#include "print/ui/PannelloCreazone.h"
#include "print/ui/SchizzoTaratura.h"
#include "print/ui/ServizioStampanti.h"
#include "print/ui/frm_PrinterPreview.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/CartellaTemporanea.h"
#include "support/PagineDi.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <fstream>

using namespace numelio;
using numelio::test::PagineDi;
namespace fs = std::filesystem;

namespace {

// The message form: answers in order (then "Sì"), and what it was asked.
struct Domande : Messaggi {
    std::deque<int> risposte;
    // Titles alone are kept; the tests recognise a message by its title.
    std::vector<std::string> titoli;
    int Avviso(int, const std::string& titolo, const RigheAvviso&) override {
        titoli.push_back(titolo);
        // 1 is consent and 2 refusal, so a test queues an answer just where it wants to refuse.
        if (risposte.empty()) return 1;
        const int r = risposte.front();
        risposte.pop_front();
        return r;
    }
};

struct Standard : MessaggiStandard {
    // Kept apart from Domande: an empty list after a print means that the printing services raised
    // no message box, whatever the program's own form has asked.
    std::vector<std::string> testi;
    int MsgBox(int, const std::string&, const std::string& t) override {
        testi.push_back(t);
        return 1;
    }
};

// The order of the members matters. The folder comes first because `cartella` is built from its
// path, and `guasti` precedes `lavori`, which is built on it; destruction runs the other way
// round, so the folder goes last.
struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    StatoProgramma stato;
    Domande domande;
    MessaggiSilenziosi guasti;
    EsecutoreLavori lavori{guasti};
    ServizioStampanti servizio;
    MetricheQt metriche;
    Standard standard;

    Banco() {
        // These folders have to exist first: copy_file does not create the directory it copies
        // into.
        fs::create_directories(dir / "vosk");
        fs::create_directories(dir / "giocate");
        // The program's real data files are copied, so a test can write and delete under vosk
        // without touching the source tree.
        const fs::path dati = fs::path(NUMELIO_SOURCE_DIR) / "data" / "vosk";
        fs::copy_file(dati / "stampaver.txt", dir / "vosk" / "stampaver.txt");
        fs::copy_file(dati / "generic.txt", dir / "vosk" / "generic.txt");
        stato.CoordinateSchedinaComplete = static_cast<bool>(
            CaricaCoordinateSchedina(dir / "vosk" / "stampaver.txt", 49, stato.CoordinateSchedinaX,
                                     stato.CoordinateSchedinaY));
        // Capacity and allocation are the same number and must change together; Colonne may not be
        // asked for more than this.
        stato.CapacitaColonne = 1000;
        stato.Memoria.Alloca(1000);
        stato.PrezzoColonna = Currency::DaIntero(1);
        stato.NomeSistema = "estate";
        stato.TipoSistema = "Sistema Integrale";
        // The state and the printer service both name the PDF printer, so the window's choice and
        // the service agree.
        stato.StampanteSchedine = ServizioStampanti::NomePdf;
        servizio.Seleziona(ServizioStampanti::NomePdf);
    }
    ServiziStampa Servizi() { return ServiziStampa{servizio, metriche, standard, 96}; }
    // `n` columns of the numbers 1 to 12.
    void Colonne(int n) {
        // Column c holds six consecutive numbers from (c - 1) % 12 + 1, wrapping after 12: column
        // 1 is 1 to 6, column 12 is 12, 1, 2, 3, 4, 5, and column 13 repeats column 1. Columns and
        // places count from 1.
        for (int c = 1; c <= n; ++c)
            for (int k = 1; k <= 6; ++k)
                stato.Memoria(c, k) = static_cast<uint8_t>((c + k - 2) % 12 + 1);
        for (int x = 1; x <= 12; ++x)
            stato.NumeriPronostico[x] = 1;
        // The two counts are equal because the whole system is in memory.
        stato.ColonneInMemoria = stato.ColonneTotali = n;
    }
    // Names the file for the next print and returns its path. It has to run before the print
    // command, since the service holds one current path.
    QString Pdf(const char* nome) {
        const QString f = QString::fromStdString((dir / nome).string());
        servizio.ImpostaFilePdf(f);
        return f;
    }
};

void Fotografa(QWidget* w, const char* nome) {
    const QByteArray cartella = qgetenv("NUMELIO_SCREENSHOTS");
    // Without the variable nothing happens and the window is not even shown, so a normal run does
    // not depend on the pictures.
    if (cartella.isEmpty()) return;
    w->show();
    // Lets the pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    w->grab().save(QString::fromUtf8(cartella) + "/" + nome + ".png");
}

// A calibration of the universal slip written as the editor writes it: a grid of 3 rows and 4
// columns numbered 1 to 12 row by row, the steps and position of the marking's example.
void TaraturaDiProva(Banco& b, int across, int down) {
    // 1000, 100, 80, 40 and 50 are the same measures that inchiostroAlPostoDeiSegni gives to
    // ArgomentiMarcatura. The second record carries the number of panels across and down.
    b.dir.Scrivi("vosk/prova.txx", " 50  1000  100  80  40  1  1  50 \r\n 200  0  " +
                                       std::to_string(across) + "  " + std::to_string(down) +
                                       "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
    // Columns come before rows here: 4, then 3.
    std::string txr = " 4 \r\n 3 \r\n";
    // The file holds the whole 22 x 22 grid, two lines a cell, whatever part of it the panel uses.
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 22; ++c) {
            // Cells inside the panel are numbered r * 4 + c + 1: the first cell of the second row
            // is 5 and the last of the third is 12. Those outside carry 0 as their number.
            const bool dentro = r < 3 && c < 4;
            txr += " " + std::to_string(dentro ? r * 4 + c + 1 : 0) + " \r\n";
            txr += dentro ? " 0 \r\n" : " 200 \r\n";
        }
    txr += " 12 \r\n 0 \r\n 1 \r\n";
    b.dir.Scrivi("vosk/prova.txr", txr);
    // The name goes without extension; together with type 1 it makes the window use the universal
    // slip with the two files just written.
    b.stato.NomeTaratura = "prova";
    b.stato.TipoSchedina = 1;
}

// Whether the page image is dark (ink) at a point of the slip scale.
bool Inchiostro(const QImage& pagina, double x, double y) {
    // The slip scale is 20000 units across the page and 28700 down, whatever the size of the
    // image. On 3307 x 4677 pixels the point (1100, 2150) falls on pixel (181, 350).
    const int px = static_cast<int>(x * pagina.width() / 20000.0);
    const int py = static_cast<int>(y * pagina.height() / 28700.0);
    // The rendered page has no background of its own: ink is an opaque dark pixel.
    const QRgb c = pagina.pixel(px, py);
    return qAlpha(c) > 128 && qGray(c) < 128;
}

} // namespace

// Each test builds its own Banco, with a new folder and a new state, so the order of the tests
// does not matter.
class TestSchedine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-schedine"); }

    void conCedolinaAnteprimaEStampa() {
        Banco b;
        b.Colonne(12);
        // Written before Carica, which takes the window's options from it; the checked OpCedola(1)
        // below shows that they were read.
        b.dir.Scrivi("vosk/variestampa.txt", " 1  1  0  1 \r\n");
        ImpostaStampa w(b.stato, b.cartella, b.domande, b.lavori, b.Servizi());
        int pagine = 0;
        std::vector<std::string> primaPagina;
        // Receives the finished preview. What the test needs is copied out here, because the
        // reference is not kept after the call.
        w.MostraAnteprima = [&](frm_PrinterPreview& f) {
            const DocumentoStampa& d = f.Preview().Documento();
            pagine = f.Preview().Pages();
            // A text command does not hold its string: `dato` is the index of it in the document's
            // list of texts.
            for (const auto& c : d.pagine[0].comandi)
                if (c.tipo == TipoComando::Testo) primaPagina.push_back(d.testi[c.dato]);
        };
        QVERIFY(w.Carica());
        QVERIFY(w.OpCedola(1)->isChecked());
        QCOMPARE(w.Conteggio().TotaleSchedine, int64_t{3});
        QCOMPARE(w.Textboxx(6)->text(), QStringLiteral(" 3"));
        QVERIFY(!w.ComStampaTab()->isEnabled());

        w.Anteprima();
        // The preview is delivered through the event loop, after Anteprima has returned, so the
        // check is repeated until it arrives. Twelve columns fill three slips, and the coupon adds
        // a page.
        QTRY_COMPARE(pagine, 4); // the coupon and three slips
        QVERIFY(std::find(primaPagina.begin(), primaPagina.end(), "Sistema Integrale") !=
                primaPagina.end());
        // Both marks of a running print must be gone, or the direct print below would start on top
        // of an unfinished one.
        QVERIFY(!w.InCorso());
        QVERIFY(b.stato.StampaInCorso.empty());
        QVERIFY(b.domande.titoli.empty());

        const QString file = b.Pdf("schedine.pdf");
        w.StampaDiretta();
        // The preview asked nothing; the direct print asks once, naming the printer, and the
        // default answer lets it go on.
        QCOMPARE(b.domande.titoli.size(), size_t{1});
        QCOMPARE(b.domande.titoli[0], std::string("Stampante in corso... PDF"));
        QTRY_COMPARE(PagineDi(file), 4);
        QVERIFY(b.standard.testi.empty());
    }

    void annullaAlPromptNonStampa() {
        Banco b;
        b.Colonne(12);
        // Set beforehand to show that a refused print leaves the state as it was.
        b.stato.ContestoStampa = "Cedolina";
        ImpostaStampa w(b.stato, b.cartella, b.domande, b.lavori, b.Servizi());
        QVERIFY(w.Carica());
        const QString file = b.Pdf("niente.pdf");
        // 2 refuses the prompt. The refusal comes before a job is started, so the checks can
        // follow at once without waiting.
        b.domande.risposte = {2};
        w.StampaDiretta();
        QVERIFY(!w.InCorso());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(b.stato.ContestoStampa, std::string("Cedolina"));
    }

    void senzaColonne() {
        Banco b;
        ImpostaStampa w(b.stato, b.cartella, b.domande, b.lavori, b.Servizi());
        // The state has no columns, as Colonne was not called. Carica then returns false, shows
        // the message and sets StampaAnnullata to 1.
        QVERIFY(!w.Carica());
        QCOMPARE(b.domande.titoli.back(), std::string("Colonne inesistenti:"));
        QCOMPARE(b.stato.StampaAnnullata, 1);
    }

    void universaleSenzaFormaRifiuta() {
        Banco b;
        b.Colonne(12);
        b.stato.TipoSchedina = 1;
        b.stato.NomeTaratura = "manca";
        ImpostaStampa w(b.stato, b.cartella, b.domande, b.lavori, b.Servizi());
        bool mostrata = false;
        w.MostraAnteprima = [&](frm_PrinterPreview&) { mostrata = true; };
        // The window still opens when the calibration has no files; the refusal comes when a
        // preview is asked for.
        QVERIFY(w.Carica());
        // isHidden() is used because the window itself is not shown, and isVisible() would be
        // false for its children in either case.
        QVERIFY(w.Frame2()->isHidden());
        QVERIFY(w.Frame1()->isHidden());
        w.Anteprima();
        QCOMPARE(b.domande.titoli.back(), std::string("Taratura mancante:"));
        QVERIFY(!w.InCorso());
        // A preview would arrive through the event loop; without this wait the next check would
        // pass before one had the chance to appear.
        QTest::qWait(50);
        QVERIFY(!mostrata);
    }

    void universaleSeiPanelli() {
        Banco b;
        b.Colonne(13);
        // Three panels across and two down take six columns a slip, so 13 columns need three
        // slips: 6, 6 and 1. No coupon is added here, and the preview has three pages.
        TaraturaDiProva(b, 3, 2);
        ImpostaStampa w(b.stato, b.cartella, b.domande, b.lavori, b.Servizi());
        int pagine = 0;
        w.MostraAnteprima = [&](frm_PrinterPreview& f) { pagine = f.Preview().Pages(); };
        QVERIFY(w.Carica());
        QCOMPARE(b.stato.RighePannello, 3);
        QCOMPARE(b.stato.ColonnePannello, 4);
        QCOMPARE(w.Conteggio().ColonnePerSchedina, 6);
        QCOMPARE(w.Conteggio().TotaleSchedine, int64_t{3});
        w.Anteprima();
        QTRY_COMPARE(pagine, 3);
        Fotografa(&w, "ImpostaStampa-universale");
    }

    void taraturaRinumerataERiaperta() {
        Banco b;
        // An empty .txx is enough for the manager to list the name; with no .txr beside it, the
        // calibration has no shape.
        b.dir.Scrivi("vosk/prova.txx", "");
        std::vector<std::vector<int32_t>> numeri;
        {
            // The inner block destroys this editor before the second one opens, so the shape found
            // there has to come from the saved files.
            PannelloCreazone e(b.stato, b.cartella, b.domande, b.Servizi());
            QVERIFY(e.windowTitle().endsWith("Nome taratura = Prova"));
            e.CombNumeri()->setCurrentIndex(48);
            // setCurrentIndex does not emit `activated`, which Qt keeps for a choice made by the
            // user, so the test sends it itself.
            emit e.CombNumeri()->activated(48);
            e.OptScrittaN(1)->setChecked(true);
            QCOMPARE(e.Forma().Numero(0, 0), 1);
            // Two cells left out: every later number moves on.
            const QRect r = e.MSFlStampa()->visualRect(e.MSFlStampa()->model()->index(0, 1));
            // Mouse events of a Qt item view go to its viewport, and visualRect is in the
            // viewport's coordinates.
            QTest::mouseClick(e.MSFlStampa()->viewport(), Qt::LeftButton, {}, r.center());
            e.InvertiCasella(1, 3);
            QCOMPARE(e.Forma().Numero(0, 1), 0);
            QCOMPARE(e.Forma().Numero(0, 2), 2);
            // With two cells out, the first row ends at 21 and the second runs from 22 to 42. The
            // third starts at 43, so its seventh cell is 49; with no gaps 49 would be its fifth.
            QCOMPARE(e.Forma().Numero(2, 6), 49);
            for (int rr = 0; rr < 22; ++rr) {
                numeri.emplace_back();
                for (int c = 0; c < 22; ++c)
                    numeri.back().push_back(e.Forma().Numero(rr, c));
            }
            QVERIFY(!e.TastiColViveo(2)->isEnabled());
            // Takes the place of the name dialog, which hands its answer back through
            // TestoScambio. "Save as" stays disabled until such a callback is set.
            e.ImpostaChiediNome([&] { b.stato.TestoScambio = "casa"; });
            QVERIFY(e.TastiColViveo(2)->isEnabled());
            e.SalvaConNome();
            QCOMPARE(b.stato.NomeTaratura, std::string("casa"));
            QVERIFY(fs::exists(b.dir / "vosk" / "casa.txr"));
            QVERIFY(fs::exists(b.dir / "vosk" / "casa.txx"));
            e.CambiaVista();
            QVERIFY(e.VistaStampa());
            Fotografa(&e, "PannelloCreazone-stampa");
            e.CambiaVista();
            Fotografa(&e, "PannelloCreazone-forma");
            e.reject();
        }
        // Saving made "casa" the current calibration; the name is put back so that the second
        // editor opens on "prova" and has to load "casa" through the manager.
        b.stato.NomeTaratura = "prova";
        PannelloCreazone e(b.stato, b.cartella, b.domande, b.Servizi());
        QCOMPARE(e.Forma().Numero(0, 0), 0); // "prova" has no shape yet
        bool elencate = false;
        e.ScegliTaratura = [&] {
            GestionePanello g(b.stato, b.cartella, b.domande, &e);
            // Names are in column 1, sorted, which puts "casa" in the first row, the one that Apri
            // takes.
            const QTableWidget* l = g.MSFGestioneS();
            elencate = l->rowCount() == 2 && l->item(0, 1)->text() == "casa" &&
                       l->item(1, 1)->text() == "prova";
            Fotografa(&g, "GestionePanello");
            g.Apri();
        };
        e.ApriTaratura();
        // Also false when ApriTaratura did not call the callback at all.
        QVERIFY(elencate);
        QCOMPARE(b.stato.NomeTaratura, std::string("casa"));
        for (int r = 0; r < 22; ++r)
            for (int c = 0; c < 22; ++c)
                QCOMPARE(e.Forma().Numero(r, c), numeri[r][c]);
        // FormaPannello counts from 1, the editor's grid from 0: [3][7] is the cell (2, 6) checked
        // above.
        QCOMPARE(b.stato.FormaPannello[3][7], 49);
        QCOMPARE(b.stato.ColonnePannello, 22);
        // 49 falls in the third row, so three of the 22 rows are in use, while the first row spans
        // all 22 columns.
        QCOMPARE(b.stato.RighePannello, 3);
        QVERIFY(!e.TaraturaModificata());
    }

    void gestioneElimina() {
        Banco b;
        // Upper and lower case are mixed on purpose: "Casa.TXX" must be listed as "casa" and be
        // paired with "casa.txr". The .txt file must not appear.
        for (const char* f : {"prova.txx", "Casa.TXX", "casa.txr", "nota.txt"})
            b.dir.Scrivi(std::string("vosk/") + f, "");
        // On entry FileScelto carries the extension to list; after a cancel it is empty, which
        // tells the caller that nothing was chosen.
        b.stato.FileScelto = ".txx";
        GestionePanello g(b.stato, b.cartella, b.domande);
        QCOMPARE(g.MSFGestioneS()->rowCount(), 2);
        QCOMPARE(g.Text1()->text(), QStringLiteral("casa"));
        b.domande.risposte = {2};
        g.Elimina();
        QVERIFY(fs::exists(b.dir / "vosk" / "Casa.TXX"));
        g.Elimina(); // "Sì"
        QVERIFY(!fs::exists(b.dir / "vosk" / "Casa.TXX"));
        // Both files of the calibration go, although their names differ in case.
        QVERIFY(!fs::exists(b.dir / "vosk" / "casa.txr"));
        QCOMPARE(g.MSFGestioneS()->rowCount(), 1);
        QCOMPARE(g.Text1()->text(), QStringLiteral("prova"));
        g.Elimina(); // the last one: its row is emptied and stays
        QCOMPARE(g.MSFGestioneS()->rowCount(), 1);
        QCOMPARE(g.MSFGestioneS()->item(0, 1)->text(), QString());
        // An empty row: no question, nothing deleted.
        const size_t chieste = b.domande.titoli.size();
        g.Elimina();
        QCOMPARE(b.domande.titoli.size(), chieste);
        g.reject();
        QCOMPARE(b.stato.FileScelto, std::string());
    }

    void superStarTastiEOk() {
        Banco b;
        b.stato.QuantiSuperStar = 0;
        ImSuperStar w(b.stato, b.cartella, b.domande);
        QTableWidget* g = w.MSFlexGrid3();
        g->setCurrentCell(0, 6); // number 7
        // Each key acts on the current number and then moves on by one, even when it has no
        // meaning, so the five keys walk from 7 to 11.
        QTest::keyClick(g, Qt::Key_S);
        QTest::keyClick(g, Qt::Key_Plus);  // 8
        QTest::keyClick(g, Qt::Key_X);     // 9: nothing
        QTest::keyClick(g, Qt::Key_Space); // 10
        QTest::keyClick(g, Qt::Key_Minus); // 11: clears nothing
        QVERIFY(w.Scelta().Scelto(7) && w.Scelta().Scelto(8) && w.Scelta().Scelto(10));
        QVERIFY(!w.Scelta().Scelto(9));
        QCOMPARE(w.texNumComp()->text(), QStringLiteral("3"));
        // The list offers as many entries as there are chosen numbers, and the quantity in the
        // state has risen from 0 to 1.
        QCOMPARE(w.CombRec()->count(), 3);
        QCOMPARE(b.stato.QuantiSuperStar, 1);
        // A right click only selects; a left one toggles.
        const QRect r = g->visualRect(g->model()->index(0, 7));
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, r.center());
        QVERIFY(w.Scelta().Scelto(8));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(!w.Scelta().Scelto(8));
        // 7 and 10 are still chosen, so 2 is a quantity that the choice can cover.
        w.CombRec()->setEditText("2");
        Fotografa(&w, "ImSuperStar");
        // This is the button that confirms: after the click the choice is in the state and in
        // superstar.txt.
        QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
        QCOMPARE(b.stato.QuantiSuperStar, 2);
        QCOMPARE(b.stato.NumeriSuperStar[7], 1);
        QCOMPARE(b.stato.NumeriSuperStar[8], 0);
        const std::string testo = b.dir.Leggi("vosk/superstar.txt");
        // The file has a line for each index from 0, so number 7 is on the eighth line, after
        // seven zeros. rfind with position 0 tests the beginning of the text.
        QVERIFY(testo.rfind("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n", 0) == 0);
        // The quantity closes the file, five characters with its blanks and line end.
        QVERIFY(testo.size() > 5 && testo.substr(testo.size() - 5) == " 2 \r\n");
    }

    void inchiostroAlPostoDeiSegni() {
        Banco b;
        const QString file = b.Pdf("prova-inchiostro.pdf");
        {
            // Printing is gathered into one file that is written when the command ends, so the PDF
            // can be opened only after this block.
            ServizioStampanti::Comando comando(b.servizio);
            frm_PrinterPreview f(b.stato, nullptr, b.Servizi());
            cPrinterPreview& m = f.Preview();
            PreparaDocumento(m);
            // Page 1: the built-in slip, columns 1 and 3.
            SegniSchedina segni;
            segni(0, 0) = 1;
            // On rows of seven, 1, 9, 17 and 25 lie on a diagonal, while 7 and 49 close the first
            // and the last row. An error in the row length or in either step would move at least
            // one of them.
            for (int n : {1, 9, 17, 25})
                segni(1, n) = 1;
            for (int n : {7, 13, 49})
                segni(3, n) = 1;
            ArgomentiMarcatura a;
            a.Segni = &segni;
            a.AltezzaCasella = 300;
            a.LarghezzaCasella = 400;
            a.Inchiostro = 1;
            SegnaSchedinaItaliana(
                m, a, {&b.stato.CoordinateSchedinaX, &b.stato.CoordinateSchedinaY, 49, 0, 1});
            // Page 2: the universal example, 2 panels across.
            m.NewPage();
            TabellaFormaPannello forma{};
            // Index 0 is left unused: the table counts rows and columns from 1.
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 4; ++c)
                    forma[r][c] = (r - 1) * 4 + c;
            SegniSchedina u;
            // On four columns 1, 6 and 11 are the diagonal of the first panel; 4 and 9 below are
            // the last cell of the second panel's first row and the first of its third.
            for (int n : {1, 6, 11})
                u(1, n) = 1;
            for (int n : {4, 9})
                u(2, n) = 1;
            ArgomentiMarcatura au;
            au.Segni = &u;
            au.PassoOrizzontale = 100;
            au.PassoVerticale = 80;
            au.PosizioneOrizzontale = 1000;
            au.PosizioneVerticale = 50;
            au.AltezzaCasella = 40;
            au.LarghezzaCasella = 50;
            SegnaSchedinaUniversale(m, au, {2, 1, 200, 0, &forma, 4, 3});
            m.EndDoc();
            m.PrintReport();
        }
        QPdfDocument pdf;
        QCOMPARE(pdf.load(file), QPdfDocument::Error::None);
        QCOMPARE(pdf.pageCount(), 2);
        // Enough resolution for the smallest marks: 50 x 40 units come to about 8 x 6 pixels, so
        // the middle of a mark and the middle of a gap fall on different pixels.
        const QSize dimensione(3307, 4677); // A4 at 400 dots an inch
        // The built-in slip: the program's own layout, boxes 400 x 300 with gaps of 100 across
        // and 300 down.
        const QImage p1 = pdf.render(0, dimensione);
        if (!qEnvironmentVariableIsEmpty("NUMELIO_SCREENSHOTS"))
            p1.save(qEnvironmentVariable("NUMELIO_SCREENSHOTS") + "/Pdf-schedina.png");
        // Top left corner of a number's box. For 13 in column 3: x = 900 + 7400 + 5 * 500 = 10800
        // and y = 2000 + 600 = 2600.
        auto italiana = [](int colonna, int n) {
            return QPointF(900 + 3700 * (colonna - 1) + 500 * ((n - 1) % 7),
                           2000 + 600 * ((n - 1) / 7));
        };
        const std::pair<int, int> segnati[] = {{1, 1}, {1, 9},  {1, 17}, {1, 25},
                                               {3, 7}, {3, 13}, {3, 49}};
        for (const auto& [c, n] : segnati) {
            const QPointF q = italiana(c, n);
            // The middle of a box 400 wide and 300 high. The points after it are the middles of
            // the gaps, 50 beyond its sides and 150 below it, so a mark that is too large or
            // shifted is caught.
            QVERIFY2(Inchiostro(p1, q.x() + 200, q.y() + 150), qPrintable(QString::number(n)));
            QVERIFY2(!Inchiostro(p1, q.x() + 450, q.y() + 150),
                     qPrintable(QString::number(n)));           // the gap to the right
            QVERIFY(!Inchiostro(p1, q.x() + 200, q.y() + 450)); // the gap below
            QVERIFY(!Inchiostro(p1, q.x() - 50, q.y() + 150));  // the gap to the left
        }
        // Column 2 was given no marks and must stay white between two marked ones.
        QVERIFY(!Inchiostro(p1, italiana(2, 1).x() + 200, italiana(2, 1).y() + 150));
        // The universal slip: cell (o, l) of panel m at (1000 + 600 (m - 1) + 100 (l - 1),
        // 50 + 80 (o - 1)), marks 50 x 40.
        const QImage p2 = pdf.render(1, dimensione);
        // 600 from panel to panel is four columns of 100 plus the 200 between panels passed to the
        // marking. The fourth cell of panel 2's first row is at x = 1000 + 600 + 300 = 1900.
        auto cella = [](int m, int o, int l) {
            return QPointF(1000 + 600 * (m - 1) + 100 * (l - 1), 50 + 80 * (o - 1));
        };
        const std::tuple<int, int, int> celle[] = {
            {1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {2, 1, 4}, {2, 3, 1}};
        for (const auto& [m, o, l] : celle) {
            const QPointF q = cella(m, o, l);
            // The middle of the mark, then the middle of the gap on its right (50 to 100) and of
            // the one below it (40 to 80).
            QVERIFY(Inchiostro(p2, q.x() + 25, q.y() + 20));
            QVERIFY(!Inchiostro(p2, q.x() + 75, q.y() + 20));
            QVERIFY(!Inchiostro(p2, q.x() + 25, q.y() + 60));
        }
        // The neighbour of a marked cell, left unmarked: ink here would mean that whole rows are
        // being filled.
        QVERIFY(!Inchiostro(p2, cella(1, 1, 2).x() + 25, cella(1, 1, 2).y() + 20));
    }

    void fotografieAnteprima() {
        if (qEnvironmentVariableIsEmpty("NUMELIO_SCREENSHOTS")) QSKIP("no screenshot folder");
        Banco b;
        b.Colonne(12);
        b.dir.Scrivi("vosk/variestampa.txt", " 1  1  0  1 \r\n");
        b.stato.GiocaSuperStar = 2;
        ImpostaStampa w(b.stato, b.cartella, b.domande, b.lavori, b.Servizi());
        int viste = 0;
        w.MostraAnteprima = [&](frm_PrinterPreview& f) {
            f.resize(900, 800);
            Fotografa(&f, "Anteprima-cedolina");
            // The coupon is the first page, so one step forward shows the first slip.
            f.Comando("PaginaPiu");
            Fotografa(&f, "Anteprima-schedina");
            // Counted last, so the wait at the end of the test covers both pictures.
            ++viste;
        };
        QVERIFY(w.Carica());
        Fotografa(&w, "ImpostaStampa-italiana");
        w.Anteprima();
        QTRY_COMPARE(viste, 1);
    }
};

QTEST_MAIN(TestSchedine)
#include "tst_Schedine.moc"
