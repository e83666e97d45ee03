// The windows of the personal reduced systems as a player drives them: the editor writes a
// system on its board, saves it and opens it again; its picker lists and deletes; the
// forecast's picker hands a system to the forecast, which applies it.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "forecast/ui/GrigliaPronostico.h"
#include "forecast/ui/Pronostico.h"
#include "reduced/ui/GestRidottiP.h"
#include "reduced/ui/GestioneRidotto.h"
#include "reduced/ui/Ridotti.h"
#include "shell/ui/TabelloneNumeri.h"
#include "support/CartellaTemporanea.h"
#include "systems/SistemiSalvati.h"
#include "systems/ui/ElencoFileSalvati.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace numelio;

namespace {

// Answers the message form with the codes queued, "No" when none is left.
struct Risposte : Messaggi {
    // The front code is taken out as it is given, so each answer serves one question: a queue of
    // {3} answers the first question with 3 and a second one with 2.
    std::vector<int> coda;
    // Titles are recorded before the answer is chosen, so a question that got the default answer
    // is still counted.
    std::vector<std::string> titoli;
    int Avviso(int, const std::string& titolo, const RigheAvviso&) override {
        titoli.push_back(titolo);
        if (coda.empty()) return 2;
        const int r = coda.front();
        coda.erase(coda.begin());
        return r;
    }
};

// Writes a picture of the window only when NUMELIO_SCREENSHOTS names a folder; with the variable
// unset or empty a run leaves no pictures behind.
void Foto(QWidget* w, const char* nome) {
    const QByteArray dove = qgetenv("NUMELIO_SCREENSHOTS");
    if (!dove.isEmpty()) w->grab().save(QString("%1/%2.png").arg(QString::fromUtf8(dove), nome));
}

} // namespace

// Qt Test calls init() before each test slot, so the members below are rebuilt every time and no
// test sees the files or messages of another. The windows are built on *stato_, *cartella_ and
// messaggi_, and the tests read the results back from those same objects.
class TestRidotti : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CartellaTemporanea> tmp_;
    std::unique_ptr<CartellaProgramma> cartella_;
    std::unique_ptr<StatoProgramma> stato_;
    Risposte messaggi_;

    // The board has seven numbers to a row, counted from 1: 16 gives (16 - 1) / 7 = 2 and 15 % 7 =
    // 1, so third row, second column. The click goes to the viewport because that is the widget of
    // an item view that receives the mouse.
    void Clicca(Ridotti& w, int n) {
        TabelloneNumeri* t = w.MSFCV();
        const QRect cella = t->visualRect(t->model()->index((n - 1) / 7, (n - 1) % 7));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cella.center());
    }
    // Button 6 begins a column and button 8 confirms it. The board is disabled before a column is
    // begun, so the clicks on the numbers have to come between the two.
    void Colonna(Ridotti& w, std::initializer_list<int> numeri) {
        w.TastiColViveo(6)->click();
        for (int n : numeri)
            Clicca(w, n);
        w.TastiColViveo(8)->click();
    }
    // The callable takes the place of the picker window, so a test that clicks button 0 has to
    // pass one; the others leave it empty. The last argument answers "copia" whenever the editor
    // asks it for a name.
    std::unique_ptr<Ridotti> Editor(Ridotti::Scegli scegli = {}) {
        auto w = std::make_unique<Ridotti>(*stato_, *cartella_, messaggi_, std::move(scegli),
                                           [](const std::string&) { return std::string("copia"); });
        // Shown because the tests click on laid-out cells and judge a close by isVisible().
        w->show();
        return w;
    }

private slots:
    void init() {
        tmp_ = std::make_unique<test::CartellaTemporanea>();
        std::filesystem::create_directories(*tmp_ / "ridotti");
        cartella_ = std::make_unique<CartellaProgramma>(tmp_->Percorso());
        stato_ = std::make_unique<StatoProgramma>();
        stato_->NumeroMassimo = 49;
        // A new object drops both the queued answers and the titles, which the exact count of
        // questions in everyCloseAsks() relies on.
        messaggi_ = Risposte{};
    }

    // Two columns written on the board, the guarantee chosen, saved; reopened, the same.
    void saveAndReopen() {
        auto w = Editor();
        // The number in the name follows the files on disk: rzuv0 in an empty folder, and rzuv1
        // for the second editor below, once rzuv0.rid has been saved.
        QCOMPARE(w->windowTitle(), QString("Ridotti personali   ...Nome sistema = rzuv0"));
        QVERIFY(!w->MSFCV()->parentWidget()->isEnabled());
        Colonna(*w, {1, 2, 3, 4, 5, 6});
        Colonna(*w, {1, 2, 3, 4, 5, 7});
        // A seventh mark is refused; five do not confirm.
        w->TastiColViveo(6)->click();
        // 10 to 15 fill the column with six marks, so the click on 16 adds nothing.
        for (int n : {10, 11, 12, 13, 14, 15, 16})
            Clicca(*w, n);
        QCOMPARE(w->Editor().Segnati(), 6);
        // The board is still full, so 16 is refused again; the click on the marked 15 then takes
        // it off and leaves five, 10 to 14. Button 8 answers that with a message instead of a new
        // row.
        Clicca(*w, 16);
        Clicca(*w, 15);
        w->TastiColViveo(8)->click();
        QCOMPARE(messaggi_.titoli.back(), std::string("Avviso:"));
        // After button 9 the five marks are gone from the count: the grid holds just the two
        // confirmed columns.
        w->TastiColViveo(9)->click();
        w->OptGar(1)->click();
        QCOMPARE(w->MSFlexGrid1()->rowCount(), 2);
        QCOMPARE(w->MSFlexGrid1()->horizontalHeaderItem(1)->text(), QString("Numero colonne = 2"));
        // The two columns use seven different numbers, 1 to 7, and have five in common, 1 to 5.
        QCOMPARE(w->Text1(0)->text(), QString("7"));
        QCOMPARE(w->Text1(1)->text(), QString("5"));
        QVERIFY(w->Text1(0)->isReadOnly());
        Foto(w.get(), "ridotti");
        w->TastiColViveo(2)->click();
        // The text is compared byte for byte: the column count, the two values shown in Text1, one
        // more number, an asterisk, then a line for each column. Numbers carry a space on both
        // sides and lines end with CR LF, so a change of spacing fails here even if the editor
        // could still read it.
        QCOMPARE(
            QString::fromStdString(tmp_->Leggi("ridotti/rzuv0.rid")),
            QString(
                " 2 \r\n 7 \r\n 5 \r\n 3 \r\n*\r\n 1  2  3  4  5  6 \r\n 1  2  3  4  5  7 \r\n"));
        w->close();
        QVERIFY(!w->isVisible());

        // Gives the file and its column count at once, so button 0 opens the system without a
        // modal window waiting for a user.
        auto altro = Editor([]() -> std::optional<Ridotti::SceltaFile> {
            return Ridotti::SceltaFile{"rzuv0.rid", false, 2};
        });
        QCOMPARE(altro->windowTitle(), QString("Ridotti personali   ...Nome sistema = rzuv1"));
        altro->TastiColViveo(0)->click();
        QCOMPARE(altro->windowTitle(), QString("Ridotti personali   ...Nome sistema = rzuv0"));
        QCOMPARE(altro->MSFlexGrid1()->rowCount(), 2);
        QCOMPARE(altro->MSFlexGrid1()->item(1, 1)->text().simplified(), QString("1 2 3 4 5 7"));
        QVERIFY(altro->OptGar(1)->isChecked());
        // Loading fills the grid and the guarantee but must not count as a change, or closing an
        // untouched system would ask about saving.
        QVERIFY(!altro->Editor().Modificato());
    }

    // Every close of a changed system asks, the close box too; "Annulla" keeps the window.
    void everyCloseAsks() {
        auto w = Editor();
        Colonna(*w, {1, 2, 3, 4, 5, 6});
        // 3 is the code of "Annulla": the close event is refused and the window stays.
        messaggi_.coda = {3};
        w->close();
        QVERIFY(w->isVisible());
        // 1 is "Sì": the system is saved under its proposed name before the window goes, which the
        // file on disk proves.
        messaggi_.coda = {1};
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(std::filesystem::exists(*tmp_ / "ridotti/rzuv0.rid"));
        // One question for each close; a second one on the way out would make this three.
        QCOMPARE(messaggi_.titoli.size(), size_t(2));
    }

    // A file of more than 10,000 columns is refused and the system in the editor stays.
    void aRefusedFileKeepsTheSystem() {
        // One column over the limit. The file has a header and no column lines, so the refusal
        // must come from the count in the header.
        tmp_->Scrivi("ridotti/grande.rid", " 10001 \r\n 49 \r\n 0 \r\n 5 \r\n*\r\n");
        auto w = Editor([]() -> std::optional<Ridotti::SceltaFile> {
            return Ridotti::SceltaFile{"grande.rid", false, 10001};
        });
        Colonna(*w, {1, 2, 3, 4, 5, 6});
        messaggi_.coda = {2}; // do not save first
        w->TastiColViveo(0)->click();
        // The title of the message carries the count that was refused.
        QCOMPARE(messaggi_.titoli.back(), std::string("Colonne N°=  10001"));
        QCOMPARE(w->windowTitle(), QString("Ridotti personali   ...Nome sistema = rzuv0"));
        QCOMPARE(w->Editor().Colonne(), 1);
        messaggi_.coda = {2};
    }

    // Personal systems and saved ones share one list, and the command acts on the current row, so
    // each step selects a cell first. The name is shown in lower case although the file is
    // Mio.RID, and deleting must still find the file under its real name.
    void thePickerListsAndDeletes() {
        tmp_->Scrivi("ridotti/Mio.RID", " 1 \r\n 6 \r\n 6 \r\n 5 \r\n*\r\n 1  2  3  4  5  6 \r\n");
        test::ScriviSistemaSalvato(*tmp_, "salvato", {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}});
        GestioneRidotto g(*stato_, *cartella_, messaggi_);
        ElencoFileSalvati* e = g.Elenco();
        QCOMPARE(e->rowCount(), 2);
        QCOMPARE(e->item(0, 0)->text(), QString("Ridotto"));
        QCOMPARE(e->item(0, 1)->text(), QString("mio"));
        QCOMPARE(e->item(0, 2)->text(), QString(" 1"));
        QCOMPARE(e->item(1, 0)->text(), QString("Sistema"));
        QCOMPARE(e->item(1, 2)->text(), QString(" 2"));
        Foto(&g, "gestioneridotto");
        // A saved system is not deleted here.
        e->setCurrentCell(1, 1);
        g.CommGestione()->click();
        QCOMPARE(messaggi_.titoli.back(), std::string("Questo e un Sistema!"));
        QVERIFY(std::filesystem::exists(*tmp_ / "zuv/salvato.cna"));
        // The personal one is, the file listed: "No" keeps it, "Sì" deletes it.
        e->setCurrentCell(0, 1);
        // The queue is empty here, so the question gets the default 2, "No".
        g.CommGestione()->click();
        QVERIFY(std::filesystem::exists(*tmp_ / "ridotti/Mio.RID"));
        messaggi_.coda = {1};
        g.CommGestione()->click();
        QCOMPARE(messaggi_.titoli.back(), std::string("Ridotto personale  = mio.rid"));
        QVERIFY(!std::filesystem::exists(*tmp_ / "ridotti/Mio.RID"));
        // The list is read again after the deletion, so the saved system has moved up to row 0 and
        // is what the next selection opens.
        QCOMPARE(e->rowCount(), 1);
        e->setCurrentCell(0, 1);
        g.CommApri()->click();
        QCOMPARE(QString::fromStdString(g.Scelto().file), QString("salvato.cna"));
        QVERIFY(g.Scelto().sistema);
        QCOMPARE(g.Scelto().colonne, int64_t(2));
    }

    // The forecast's picker hands the listed file to the forecast, which applies it.
    void theForecastsPickerApplies() {
        tmp_->Scrivi("ridotti/Mio.RID", " 3 \r\n 7 \r\n 0 \r\n 4 \r\n*\r\n 1  2  3  4  5  6 \r\n"
                                        " 1  2  3  4  5  7 \r\n 2  3  4  5  6  7 \r\n");
        // A header without the asterisk and without columns: the picker leaves this file out,
        // hence the single row expected below.
        tmp_->Scrivi("ridotti/testa.rid", " 3 \r\n 7 \r\n 0 \r\n 4 \r\n");
        {
            GestRidottiP g(*stato_, *cartella_);
            QCOMPARE(g.MSFGestioneS()->rowCount(), 1);
            QCOMPARE(g.MSFGestioneS()->item(0, 4)->text(), QString("mio.rid"));
            QCOMPARE(g.MSFGestioneS()->item(0, 0)->text(), QString(" 7"));
            QCOMPARE(g.MSFGestioneS()->item(0, 3)->text(), QString(" 3"));
            QCOMPARE(g.Text1()->text(), QString("mio.rid"));
            Foto(&g, "gestridottip");
            g.ComChiudi()->click();
            // Closing without a choice gives an empty name, even though the first file was already
            // shown in Text1.
            QVERIFY(g.Scelto().empty());
        }
        // The columns of the forecast go into this shared store, so it needs room before the
        // command runs; the system used here has three.
        stato_->Memoria.Alloca(1000);
        stato_->PrezzoColonna = Currency::DaIntero(1);
        Pronostico p(*stato_, *cartella_);
        p.Servizi().ScegliRidottoPersonale = [this, &p]() -> std::optional<std::string> {
            GestRidottiP g(*stato_, *cartella_, &p);
            // exec() blocks until the dialog ends, so the click is queued beforehand and runs once
            // the dialog's own event loop turns. Tying the timer to g drops the click if the
            // dialog is gone first.
            QTimer::singleShot(0, &g, [&g] { g.CommApri()->click(); });
            g.exec();
            return g.Scelto();
        };
        p.show();
        // Seven marks, because the columns in the file are written over the numbers 1 to 7.
        for (int n : {3, 7, 12, 20, 25, 31, 40})
            QTest::mouseClick(p.Griglia(), Qt::LeftButton, {}, p.Griglia()->CentroCella(n));
        p.Comando(1)->click();
        QCOMPARE(stato_->ColonneInMemoria, int64_t(3));
        // The forecast receives the name as it is on disk, not the lower-case one the list shows.
        QCOMPARE(QString::fromStdString(stato_->NomeRidotto), QString("Mio.RID"));
        QCOMPARE(QString::fromStdString(stato_->TipoSistema), QString("Ridotto Personale"));
        // 100 is the value the program's shut-down has in this field while it closes the windows;
        // it is set before p is destroyed at the end of the test.
        stato_->RichiestaChiusura = 100;
    }
};

// Supplies main() with a QApplication and runs the private slots in their order of declaration.
// The .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRidotti)
#include "tst_Ridotti.moc"
