// The two families of preview windows: frm_PrinterPreview (and Frm_P2) over a document of the
// page-recording engine, F_Anteprima and F_SelPagine over one of EasyPrint, printing into PDF
// files through the program's PDF printer.

#include "common/StatoStampa.h"
#include "print/EasyPrint.h"
#include "print/ui/F_Anteprima.h"
#include "print/ui/F_SelPagine.h"
#include "print/ui/MetricheQt.h"
#include "print/ui/ServizioStampanti.h"
#include "print/ui/VistaPagina.h"
#include "print/ui/frm_PrinterPreview.h"
#include "support/CartellaTemporanea.h"
#include "support/PagineDi.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <deque>
#include <functional>

using namespace numelio;
using numelio::test::PagineDi;

namespace {

class Risposte : public MessaggiStandard {
public:
    std::vector<std::string> testi;
    std::deque<int> risposte;
    int MsgBox(int stile, const std::string&, const std::string& testo) override {
        testi.push_back(testo);
        if (!risposte.empty()) {
            const int r = risposte.front();
            risposte.pop_front();
            return r;
        }
        // With no answer queued, a yes/no question gets yes, which lets "Elimina" go through, and
        // other boxes get 1. The style is a set of flags, hence the mask instead of a comparison.
        return (stile & MsgSiNo) ? RispostaSi : 1;
    }
};

struct Servizi {
    ServizioStampanti servizio;
    MetricheQt metriche;
    Risposte messaggi;
    test::CartellaTemporanea tmp;
    // Selected before a window exists, so the tests print to files and not to a printer installed
    // on the machine.
    Servizi() { servizio.Seleziona(ServizioStampanti::NomePdf); }
    // 96 is the screen resolution in dots an inch; the sheet widths expected below are computed
    // from it.
    ServiziStampa operator()() { return ServiziStampa{servizio, metriche, messaggi, 96}; }
    // Redirects the PDF printer to a file in this test's folder and returns the path for the page
    // count. What is printed afterwards goes there, until the next call names another file.
    QString File(const char* nome) {
        const QString f = QString::fromStdString((tmp / nome).string());
        servizio.ImpostaFilePdf(f);
        return f;
    }
};

// The preview of EasyPrint, shown without its own event loop: the test acts on it instead.
class AnteprimaDiProva : public AnteprimaModale {
public:
    // Must be set before EndDoc: calling an empty std::function throws.
    std::function<void(F_Anteprima&, EasyPrint&)> azione;
    // The window is a local, so it lives just as long as azione runs; neither reference may be
    // kept. It is really shown, because isVisible() on its controls would otherwise be false.
    void Mostra(EasyPrint& e) override {
        F_Anteprima f;
        f.Init(e);
        f.ShowFirstPage();
        f.show();
        azione(f, e);
    }
};

// Leaves the document open: the caller's EndDoc is what opens the preview. The first page needs no
// NewPage, so three pages take two calls.
void Registra(EasyPrint& ep, int pagine) {
    ep.Anteprima(true);
    ep.FontName("Courier New");
    ep.FontSize(12);
    for (int p = 1; p <= pagine; ++p) {
        if (p > 1) ep.NewPage();
        // The number in the text lets a test tell which page is being replayed.
        ep.PrintLeft(20, 20, "Pagina " + std::to_string(p));
        ep.PrintShape(20, 40, 100, 50);
    }
}

} // namespace

// Each test builds its own Servizi, so pages, messages and files do not carry over from one to the
// next.
class TestAnteprime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-anteprime"); }

    void metafileTrePagine() {
        Servizi s;
        StatoStampa stato;
        // A value other than "Stampato", so that the change made by a full print shows.
        stato.ContestoStampa = "Cedolina";
        frm_PrinterPreview w(stato, nullptr, s());
        cPrinterPreview& p = w.Preview();
        p.StartDoc();
        // A4 in tenths of a millimetre: the text at 200, 200 stands 20 mm from both edges.
        p.ScaleMode(0, 0, 2100, 2970);
        p.FontName("Courier New");
        p.FontSize(12);
        for (int n = 1; n <= 3; ++n) {
            if (n > 1) p.NewPage();
            p.PrintOut(200, 200, "Pagina " + std::to_string(n));
            p.DrawRect(false, 200, 400, 1000, 900);
        }
        p.EndDoc();
        p.ShowReport();
        w.show();
        // Text1 holds the number of pages, Text2 the page on view.
        QCOMPARE(w.Text1()->text(), QStringLiteral("3"));
        QCOMPARE(w.Text2()->text(), QStringLiteral("1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Anteprima di Stampa:    ZUV-Pavilorn"));
        // The sheet at 100 %: the paper at the screen's resolution.
        QCOMPARE(w.Vista()->DimensioneFoglio().width(), qRound(210 * 96 / 25.4));

        // Moving back from page 1, or forward from page 3 below, leaves the page where it is.
        w.Comando("PaginaMeno");
        QCOMPARE(p.Page(), 1);
        w.Comando("UltimaPagina");
        QCOMPARE(w.Text2()->text(), QStringLiteral("3"));
        w.Comando("PaginaPiu");
        QCOMPARE(p.Page(), 3);
        w.Comando("PaginaMeno");
        QCOMPARE(w.Text2()->text(), QStringLiteral("2"));
        w.Comando("PrimaPagina");
        QCOMPARE(p.Page(), 1);

        // From 100 % down to 20 % in six steps, then up to 200 % in twelve. With an even step at
        // least one loop must end against a limit, since 80 / 6 and 180 / 12 differ.
        for (int i = 0; i < 6; ++i)
            w.Comando("ZoomMeno");
        QCOMPARE(w.PercentualeZoom(), 20);
        // 210 mm at 96 dots an inch are 793.7 pixels; a fifth of that rounds to 159.
        QCOMPARE(w.Vista()->DimensioneFoglio().width(), qRound(210 * 96 / 25.4 * 0.2));
        for (int i = 0; i < 12; ++i)
            w.Comando("ZoomPiu");
        QCOMPARE(w.PercentualeZoom(), 200);

        const QString file = s.File("tutto.pdf");
        w.Pulsante("StampaTutto")->trigger();
        QCOMPARE(PagineDi(file), 3);
        QCOMPARE(stato.ContestoStampa, std::string("Stampato"));
        QVERIFY(s.messaggi.testi.empty());

        // A second file, so that the count of 1 cannot be read from the three-page one.
        const QString una = s.File("una.pdf");
        w.Comando("UltimaPagina");
        w.Comando("StampaPagina");
        QCOMPARE(PagineDi(una), 1);
    }

    void listaStampanti() {
        Servizi s;
        StatoStampa stato;
        stato.StampanteTabulato = "Nessuna";
        frm_PrinterPreview w(stato, nullptr, s());
        w.Preview().StartDoc();
        w.Preview().EndDoc();
        w.show();
        QVERIFY(w.Combo1());
        QCOMPARE(w.Combo1()->currentIndex(), -1); // a name not in the list selects nothing
        QCOMPARE(w.Combo1()->itemText(w.Combo1()->count() - 1), QStringLiteral("PDF"));
        // A name that matches nothing is left in the state; the window does not replace it with a
        // printer from the list.
        QCOMPARE(stato.StampanteTabulato, std::string("Nessuna"));
        // An empty name is treated differently: the window fills in the first entry. Which one
        // that is depends on the machine, so it is compared with the list itself.
        StatoStampa vuoto;
        frm_PrinterPreview v(vuoto, nullptr, s());
        v.show();
        QCOMPARE(vuoto.StampanteTabulato, v.Combo1()->itemText(0).toStdString());

        Frm_P2 p2(stato, nullptr, s());
        p2.show();
        QCOMPARE(p2.windowTitle(), QStringLiteral("Anteprima Tabulato:"));
        // Combo1() is null in this window, so code that handles both windows has to test it first.
        QVERIFY(!p2.Combo1());
        QVERIFY(p2.Pulsante("StampaTutto"));
    }

    void eliminaLUnicaPagina() {
        Servizi s;
        AnteprimaDiProva finestra;
        // The engine gets the address of the preview, so azione can still be assigned after the
        // recording, up to EndDoc.
        EasyPrint ep(s(), &finestra);
        Registra(ep, 1);
        // A failed check inside the lambda returns from the lambda alone. The flag stays false
        // then, and also when the preview was not opened.
        bool eseguito = false;
        finestra.azione = [&](F_Anteprima& f, EasyPrint& e) {
            QCOMPARE(f.Text1()->text(), QStringLiteral("1"));
            QCOMPARE(f.TxtPag()->text(), QStringLiteral("1"));
            QVERIFY(!f.TxtPag()->isEnabled()); // one page: nothing to type
            QVERIFY(f.Vista()->FoglioVisibile());
            QCOMPARE(f.CmbZoom()->count(), 49);
            // Entry 18 is 100 %: navigazioneEZoom goes from it to entry 8, 50 %, and finds the
            // sheet half as wide. Ten entries for 50 points make 5 % an entry.
            QCOMPARE(f.CmbZoom()->currentIndex(), 18);
            f.Comando("Avanti");
            QCOMPARE(f.PaginaCorrente(), 1);
            f.Comando("Elimina");
            QCOMPARE(e.PagineTotAnteprima(), 0);
            QCOMPARE(f.PaginaCorrente(), 0);
            QVERIFY(!f.Vista()->FoglioVisibile());
            QCOMPARE(f.Text1()->text(), QStringLiteral("0"));
            // With no pages left the total reads "0", while the page box is blank.
            QCOMPARE(f.TxtPag()->text(), QString());
            QVERIFY(!f.CmbZoom()->isEnabled());
            QVERIFY(!f.CmbPrinter()->isEnabled());
            // "Elimina" with no page on view: the engine refuses.
            f.Comando("Elimina");
            QCOMPARE(s.messaggi.testi.back(), std::string("Errore pagina non eliminata"));
            eseguito = true;
        };
        ep.EndDoc();
        QVERIFY(eseguito);
        // The first message is the question for page 1; the refusal of the second "Elimina" was
        // added after it.
        QCOMPARE(s.messaggi.testi.front(), std::string("Eliminare la pagina corrente n° 1 ?"));
    }

    void navigazioneEZoom() {
        Servizi s;
        AnteprimaDiProva finestra;
        EasyPrint ep(s(), &finestra);
        Registra(ep, 3);
        finestra.azione = [&](F_Anteprima& f, EasyPrint& e) {
            f.Comando("Ultima");
            QCOMPARE(f.PaginaCorrente(), 3);
            f.Comando("Avanti");
            QCOMPARE(f.PaginaCorrente(), 3);
            f.Comando("Indietro");
            QCOMPARE(f.TxtPag()->text(), QStringLiteral("2"));
            f.Comando("Prima");
            QCOMPARE(f.PaginaCorrente(), 1);
            f.Comando("Prima");
            QCOMPARE(f.PaginaCorrente(), 1);
            // The page on view is the replayed page.
            QCOMPARE(e.PaginaAnteprima().testi.at(0), std::string("Pagina 1"));
            const int largo = f.Vista()->DimensioneFoglio().width();
            f.CmbZoom()->setCurrentIndex(8); // 50 %
            // One pixel of tolerance, because the halved width and the window's own size may round
            // differently.
            QVERIFY(qAbs(f.Vista()->DimensioneFoglio().width() - largo / 2) <= 1);
            f.Comando("Zoom");
            QCOMPARE(f.ZoomCorrente(), 100);
            f.Comando("Adatta");
            // The fitted zoom depends on the size of the window, so the test asks for a selected
            // entry without saying which.
            QVERIFY(f.CmbZoom()->currentIndex() >= 0);
            f.Pulsante("Griglia")->trigger();
            QVERIFY(f.Pulsante("Griglia")->isChecked());
            f.Pulsante("Griglia")->trigger();
            // A page typed out of range.
            f.TxtPag()->setText("7");
            // setText alone does not commit the number; the Enter key does.
            QTest::keyClick(f.TxtPag(), Qt::Key_Return);
            QCOMPARE(s.messaggi.testi.back(), std::string("Numero di pagina non valido"));
            QCOMPARE(f.PaginaCorrente(), 1);
            f.TxtPag()->setText("3");
            QTest::keyClick(f.TxtPag(), Qt::Key_Return);
            QCOMPARE(f.PaginaCorrente(), 3);
            // Deleting the last of several pages shows the new last page.
            f.Comando("Elimina");
            QCOMPARE(f.PaginaCorrente(), 2);
            QCOMPARE(f.Text1()->text(), QStringLiteral("2"));
        };
        ep.EndDoc();
    }

    void stampaPagineScelte() {
        Servizi s;
        AnteprimaDiProva finestra;
        EasyPrint ep(s(), &finestra);
        Registra(ep, 3);
        finestra.azione = [&](F_Anteprima&, EasyPrint& e) {
            F_SelPagine sel;
            sel.Init(e, 0, 0);
            sel.show();
            QCOMPARE(sel.windowTitle(), QStringLiteral("Seleziona pagine da stampare:"));
            QCOMPARE(sel.List1()->count(), 3);
            QCOMPARE(sel.List1()->item(2)->text(), QStringLiteral("Pagina       3"));
            QCOMPARE(sel.Text1(1)->text(), QStringLiteral("3"));
            QCOMPARE(sel.LabNumSel()->text(), QStringLiteral("Pagine selezionate 0"));
            QVERIFY(!sel.Combo1()->isEnabled());
            // Option1 chooses between two frames: 0 is the page range, 1 the list of pages.
            QVERIFY(sel.Frame2(0)->isVisible());

            sel.Option1(1)->click();
            QVERIFY(sel.Frame2(1)->isVisible());
            QVERIFY(!sel.Frame2(0)->isVisible());
            sel.Command1(0)->click();
            QCOMPARE(s.messaggi.testi.back(),
                     std::string("Nessun numero di pagina è stato selezionato"));
            // Selected in reverse, 3 and then 1; the count on the label follows each change.
            sel.List1()->item(2)->setSelected(true);
            sel.List1()->item(0)->setSelected(true);
            QCOMPARE(sel.LabNumSel()->text(), QStringLiteral("Pagine selezionate 2"));
            const QString file = s.File("scelte.pdf");
            sel.Command1(0)->click();
            QCOMPARE(PagineDi(file), 2);
            QVERIFY(sel.isVisible()); // the window stays for another choice

            sel.Option1(0)->click();
            sel.Text1(0)->setText("3");
            sel.Text1(1)->setText("2");
            sel.Command1(0)->click();
            QCOMPARE(s.messaggi.testi.back(),
                     std::string("Pagina DA non può essere maggiore di Pagina A"));
            // Both ends belong to the range, so 2 to 3 prints two pages.
            sel.Text1(0)->setText("2");
            sel.Text1(1)->setText("3");
            const QString range = s.File("range.pdf");
            sel.Command1(0)->click();
            QCOMPARE(PagineDi(range), 2);
            // Keys in the range boxes: digits pass, letters do not, Enter moves on.
            sel.Text1(0)->clear();
            // Typed as key events, since setText would put the letter in without passing through
            // the key handling.
            QTest::keyClicks(sel.Text1(0), "1a2");
            QCOMPARE(sel.Text1(0)->text(), QStringLiteral("12"));
        };
        ep.EndDoc();
    }

    void paginaCorrente() {
        Servizi s;
        AnteprimaDiProva finestra;
        EasyPrint ep(s(), &finestra);
        Registra(ep, 2);
        // Declared outside the lambda because the file is read after EndDoc has returned and the
        // window is gone.
        QString file;
        finestra.azione = [&](F_Anteprima& f, EasyPrint&) {
            f.Comando("Avanti");
            file = s.File("corrente.pdf");
            f.Comando("PaginaCorrente");
        };
        ep.EndDoc();
        QCOMPARE(PagineDi(file), 1);
    }
};

QTEST_MAIN(TestAnteprime)
#include "tst_Anteprime.moc"
