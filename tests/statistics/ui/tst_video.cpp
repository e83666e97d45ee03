// "Condizioni sul sistema in corso:": the view it opens on, the family buttons switching views,
// the editor a right click opens with its code, the statistics option of the check box and the
// printout of the window's picture.

#include "common/StatoProgramma.h"
#include "print/EasyPrint.h"
#include "print/ui/F_Anteprima.h"
#include "statistics/ui/video.h"

#include <QApplication>
#include <QTimer>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <string>
#include <vector>

using namespace numelio;

namespace {

// Holds the state a window works on and records what the window asks of its services. The lambdas
// made by Servizi() keep this object's address, so a Banco must stay in place and outlive the
// window; each test therefore declares it before the window, which makes it the last to be
// destroyed.
struct Banco {
    StatoProgramma s;
    std::vector<std::pair<std::string, int>> aperti; // editor and TipoCondizione
    std::vector<bool> comandi;

    // Answers yes to every name passed to registrata, so no view is held back on that ground.
    ServiziVideo Servizi() {
        ServiziVideo sv;
        sv.registrata = [](std::string_view) { return true; };
        sv.apri = [this](std::string_view f) {
            // Reads TipoCondizione at the moment of the call, so a test sees the code as it stood
            // when the editor was requested. The name is copied into a string because the view may
            // not outlast the call.
            aperti.emplace_back(std::string(f), s.TipoCondizione);
        };
        sv.abilitaComandi = [this](bool si) { comandi.push_back(si); };
        return sv;
    }
};

// A blank cell and a row beyond the model both give an empty string, so comparing with QString()
// means "nothing shown there".
QString Riga(QTableView* v, int r) {
    return v->model()->index(r, 0).data().toString();
}

// The click goes to the viewport because a scroll area receives its mouse events there, not on the
// outer widget.
void ClicDestro(QTableView* v) {
    QTest::mouseClick(v->viewport(), Qt::RightButton, {}, QPoint(5, 5));
}

} // namespace

// QTest runs the private slots as separate tests, and each builds its own bench and window, so
// nothing carries over. The class is declared in a .cpp, hence the .moc included at the end.
class TestVideo : public QObject {
    Q_OBJECT
private slots:
    void OpensOnSequele() {
        Banco b;
        b.s.ColonneFinali = 0;
        b.s.ColonneCondizionate = 924;
        // The first index picks the distribution and the second its row: 400 at [1][3] must appear
        // in grid 1, row 3, as "3 = 400".
        b.s.DistribSistema.DistribConteggi[1][3] = 400;
        video w(b.s, b.Servizi());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Condizioni sul sistema in corso:"));
        QCOMPARE(w.Label1()->text(), QString("  Condizioni uno:"));
        QCOMPARE(w.Label5()->text(), QString("Col.Elaborate = 924"));
        QVERIFY(w.MSFlex(1)->isVisible() && w.MSFlex(22)->isVisible() && w.MSFlex(35)->isVisible());
        QCOMPARE(Riga(w.MSFlex(1), 3), QString("3 = 400"));
        QCOMPARE(w.MSFlex(1)->model()->headerData(0, Qt::Horizontal).toString(), QString("Pari"));
        // Until Sequele is pressed the grid of consecutive pairs keeps its first caption.
        QCOMPARE(w.MSFlex(8)->model()->headerData(0, Qt::Horizontal).toString(),
                 QString("Consecutivi 2  P.n"));
        QVERIFY(!w.MSFlex(23)->isVisible());
        QVERIFY(!w.Commvid(1)->isVisible());
    }

    void ButtonsSwitchViews() {
        Banco b;
        b.s.ColonneFinali = 12;
        video w(b.s, b.Servizi());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Statvideo(3), Qt::LeftButton);
        QCOMPARE(w.Label1()->text(), QString("  Somma totale  "));
        QVERIFY(w.MSFlex(33)->isVisible() && w.Scrol()->isVisible());
        QVERIFY(!w.MSFlex(1)->isVisible());
        QVERIFY(!w.ComStampa()->isVisible());
        QCOMPARE(w.Commvid(4)->text(), QString("S.Ritardi"));
        QVERIFY(w.Commvid(4)->isVisible() && !w.Commvid(5)->isVisible());
        // Moving the bar shifts the sums the grid lists: from position 106, the cell at row 25,
        // column 6 shows 281, which is 175 further on. The dash is what a sum without columns
        // shows here.
        w.Scrol()->setValue(106);
        QCOMPARE(w.MSFlex(33)->model()->index(25, 6).data().toString(), QString(" 281 =  -"));

        QTest::mouseClick(w.Statvideo(2), Qt::LeftButton);
        QCOMPARE(w.Label1()->text(), QString("  Resti  "));
        QVERIFY(w.MSFlex(23)->isVisible() && w.MSFlex(30)->isVisible() &&
                !w.MSFlex(31)->isVisible());
        QCOMPARE(Riga(w.MSFlex(23), 1), QString("1 = 0"));
        QCOMPARE(Riga(w.MSFlex(23), 2), QString());
        QVERIFY(w.ComStampa()->isVisible());

        QTest::mouseClick(w.Statvideo(5), Qt::LeftButton);
        QVERIFY(w.Grafico()->isVisible() && w.MSFlex(0)->isVisible());
        QCOMPARE(w.Label1()->text(), QString("  Distanze estreme  "));
        // The view's number is not the button's index: family button 5 leads to view 2, and its
        // sub-table button 4 to view 10.
        QCOMPARE(w.VistaCorrente(), 2);
        QTest::mouseClick(w.Commvid(4), Qt::LeftButton);
        QCOMPARE(w.Label1()->text(), QString("Distanza media"));
        QCOMPARE(w.VistaCorrente(), 10);

        QTest::mouseClick(w.Statvideo(4), Qt::LeftButton);
        QVERIFY(!w.Label6()->isVisible());
        QTest::mouseClick(w.Commvid(2), Qt::LeftButton);
        QVERIFY(w.Label6()->isVisible());
        QCOMPARE(w.Label6()->text(), QString(" 0 =  0"));

        QTest::mouseClick(w.Statvideo(9), Qt::LeftButton);
        QCOMPARE(w.MSFlex(17)->model()->headerData(0, Qt::Horizontal).toString(),
                 QString("Consec. Tot"));
        QCOMPARE(Riga(w.MSFlex(17), 6), QString("6 = 0"));
        QCOMPARE(Riga(w.MSFlex(19), 6), QString());
    }

    void RightClickOpensTheEditor() {
        Banco b;
        video w(b.s, b.Servizi());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Statvideo(3), Qt::LeftButton);
        for (int k = 1; k <= 4; ++k) {
            QTest::mouseClick(w.Commvid(k), Qt::LeftButton);
            ClicDestro(w.MSFlex(33));
            // The size grows by exactly one per right click, so a click that opened two editors,
            // or none, fails here.
            QCOMPARE(b.aperti.size(), size_t(k));
            QCOMPARE(b.aperti.back().first, std::string("CondizioneDue"));
            QCOMPARE(b.aperti.back().second, k);
        }
        // A left click opens nothing; nor does a right click during a development.
        QTest::mouseClick(w.MSFlex(33)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // Set after the window was built, so the check passes only if the window reads the flag at
        // the time of the click.
        b.s.SviluppoInCorso = true;
        ClicDestro(w.MSFlex(33));
        QCOMPARE(b.aperti.size(), size_t(4));
        b.s.SviluppoInCorso = false;

        QTest::mouseClick(w.Statvideo(1), Qt::LeftButton);
        ClicDestro(w.MSFlex(12));
        QCOMPARE(b.aperti.back(), std::make_pair(std::string("CondizSola"), 12));
        // A value no earlier step produced: finding 77 again shows that this editor is opened
        // without the code being rewritten.
        b.s.TipoCondizione = 77;
        ClicDestro(w.MSFlex(34));
        QCOMPARE(b.aperti.back(), std::make_pair(std::string("ConDecPiuUniDiff"), 77));
        QTest::mouseClick(w.Statvideo(5), Qt::LeftButton);
        QTest::mouseClick(w.Commvid(4), Qt::LeftButton);
        ClicDestro(w.MSFlex(0));
        QCOMPARE(b.aperti.back(), std::make_pair(std::string("CondizioniTre"), 4));
        // The numbers' chart has no editor.
        QTest::mouseClick(w.Statvideo(0), Qt::LeftButton);
        // Grid 0 opened an editor in the view just left, so the count before the click is what
        // shows that the same grid now opens none.
        const size_t prima = b.aperti.size();
        ClicDestro(w.MSFlex(0));
        QCOMPARE(b.aperti.size(), prima);
    }

    // The print: the window's picture under the system's name in the preview, taken without
    // the buttons and the check box; afterwards the window looks as before, and a sub-table
    // button hidden before the print stays hidden.
    void PrintsTheWindowsPicture() {
        Banco b;
        b.s.NomeSistema = "prova";
        video w(b.s, b.Servizi());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Statvideo(5), Qt::LeftButton);
        QVERIFY(w.Commvid(1)->isVisible() && !w.Commvid(15)->isVisible());
        const QString foglio = w.MSFlex(0)->styleSheet();
        // The grid's light grey (224) on the screen, and what of it is left in the picture.
        const QImage schermo = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int grigiSchermo = 0;
        for (int y = 0; y < schermo.height(); ++y)
            for (int x = 0; x < schermo.width(); ++x)
                grigiSchermo += (schermo.pixel(x, y) & 0xFFFFFFu) == 0xE0E0E0u;
        std::vector<std::string> testi;
        // Starting at -1 tells "no picture found" apart from "a picture without any grey", which
        // gives 0.
        int figure = 0, grigi = -1, bianchi = 0;
        bool nascosti = false, bianco = false;
        // Queued before the click because the preview is modal: click() returns only once it
        // closes, and the timer fires inside its event loop. The lambda only gathers values; a
        // failing QCOMPARE in it would leave the lambda alone and skip the closing command,
        // blocking the test.
        QTimer::singleShot(0, [&] {
            if (auto* f = qobject_cast<F_Anteprima*>(QApplication::activeModalWidget())) {
                const DocumentoStampa& d = f->Motore()->PaginaAnteprima();
                for (const auto& c : d.pagine.at(0).comandi) {
                    // The meaning of dato depends on the command's type: an index into testi for a
                    // text, into immagini for a picture.
                    if (c.tipo == TipoComando::Testo) testi.push_back(d.testi[c.dato]);
                    if (c.tipo == TipoComando::Immagine) {
                        ++figure;
                        grigi = 0;
                        for (uint32_t px : d.immagini[c.dato]->pixel) {
                            grigi += (px & 0xFFFFFFu) == 0xE0E0E0u;
                            bianchi += (px & 0xFFFFFFu) == 0xFFFFFFu;
                        }
                    }
                }
                // isHidden() reports the widget's own hidden flag, so the answer does not depend
                // on whether its parents are showing.
                nascosti = w.Commvid(1)->isHidden() || w.Check1()->isHidden();
                bianco = w.MSFlex(0)->styleSheet() != foglio;
                f->Comando("Chiudi");
            }
        });
        w.ComStampa()->click();
        QCOMPARE(testi.size(), size_t(2));
        QCOMPARE(testi[0], std::string("Nome Sistema = prova"));
        QCOMPARE(figure, 1);
        // Enough grey on the screen is needed for the next ratio to mean anything. The picture
        // must keep less than one hundredth of it: with 5000 grey pixels on screen, 49 pass and 50
        // fail.
        QVERIFY(grigiSchermo > 1000);
        QVERIFY2(grigi >= 0 && grigi * 100 < grigiSchermo, qPrintable(QString::number(grigi)));
        QVERIFY(bianchi > 0);
        // The preview opens after the picture is taken, with the window already back.
        QVERIFY(!nascosti && !bianco);
        QVERIFY(w.Commvid(1)->isVisible() && w.Check1()->isVisible() && w.ComStampa()->isVisible());
        QVERIFY(!w.Commvid(15)->isVisible());
        QCOMPARE(w.MSFlex(0)->styleSheet(), foglio);
    }

    // The close button in the main window closes the window's frame too, not the window alone.
    void CloseButtonClosesTheSubWindow() {
        Banco b;
        QMdiArea area;
        // Allocated on the heap because the area's frame takes ownership of it; a window on the
        // stack would be destroyed twice.
        auto* w = new video(b.s, b.Servizi());
        QMdiSubWindow* sotto = area.addSubWindow(w);
        area.show();
        sotto->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        auto* chiudi = w->findChild<QPushButton*>("Statvideo10");
        QVERIFY(chiudi && chiudi->isEnabled());
        QTest::mouseClick(chiudi, Qt::LeftButton);
        // Checked straight after the click: a wait in between could let the frame's deferred
        // deletion run and leave both pointers dangling.
        QVERIFY(!sotto->isVisible());
        QVERIFY(!w->isVisible());
    }

    void CheckBoxFlipsTheOption() {
        struct Caso {
            int32_t prima;
            int32_t dopo;
            bool si;
        };
        // Only the lowest bit follows the box and the other bit is kept: 3 becomes 2 when
        // unchecked, 2 becomes 3 when checked. `si` is the box's state after the click, so before
        // it the box must show the opposite.
        for (const Caso& c :
             {Caso{3, 2, false}, Caso{0, 1, true}, Caso{1, 0, false}, Caso{2, 3, true}}) {
            Banco b;
            b.s.OpzioniSviluppo = c.prima;
            video w(b.s, b.Servizi());
            w.show();
            QCOMPARE(w.Check1()->isChecked(), !c.si);
            QTest::mouseClick(w.Check1(), Qt::LeftButton);
            QCOMPARE(b.s.OpzioniSviluppo, c.dopo);
            // Comparing the whole list also shows that building and showing the window sent no
            // call of its own.
            QCOMPARE(b.comandi, std::vector<bool>{c.si});
        }
        // Opened during a development, the box is disabled.
        Banco b;
        // Set before construction, since the box's state is checked without showing the window or
        // sending it any event.
        b.s.SviluppoInCorso = true;
        video w(b.s, b.Servizi());
        QVERIFY(!w.Check1()->isEnabled());
    }
};

QTEST_MAIN(TestVideo)
#include "tst_video.moc"
