// The shared services of the windows: Qt's own dialogs in Italian, the toolbar's pictures from
// the icon theme, and the help in the program's own help window.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "shell/ComandiPrincipali.h"
#include "shell/ui/FinestraAiuto.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "support/CartellaTemporanea.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <filesystem>

using namespace numelio;

// The tests share no fixture, so each builds what it needs. The help window is the exception: it
// is found through the static FinestraAiuto::Aperta(), so one left by a test can still be there in
// the next.
class TestServiziFinestre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-servizi-finestre"); }

    // The standard buttons and dialogs of Qt speak the program's language.
    void qtDialogsSpeakItalian() {
        // Loaded before the box is built, because the standard buttons get their texts when the
        // box creates them.
        QVERIFY(CaricaTraduzioniQt());
        QDialogButtonBox b(QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                           QDialogButtonBox::Close);
        QCOMPARE(b.button(QDialogButtonBox::Cancel)->text(), QString("Annulla"));
        QCOMPARE(b.button(QDialogButtonBox::Save)->text(), QString("Salva"));
        QCOMPARE(b.button(QDialogButtonBox::Close)->text(), QString("Chiudi"));
    }

    // Each toolbar button shows the theme's picture of what it does.
    void toolbarPicturesComeFromTheIconTheme() {
        test::CartellaTemporanea dir;
        CartellaProgramma cartella(dir.Percorso());
        StatoProgramma s;
        RegistroFinestre r;
        // The registry is empty here: the pictures must be there even when no window is registered
        // behind a button.
        ZUVNumelio z(s, cartella, r);
        // QIcon::name() gives the theme name an icon was made from, so comparing names tells a
        // theme picture from one drawn or loaded otherwise. "Chiudi" may carry either of two
        // names.
        const std::pair<const char*, QStringList> attesi[] = {
            {"Nuovo", {"document-new"}},
            {"Apri", {"document-open"}},
            {"Salva", {"document-save"}},
            {"StampaSchedine", {"document-print"}},
            {"Quote", {"system-users"}},
            {"SviluppaLeColonne", {"media-playback-start"}},
            {"Chiudi", {"application-exit", "system-log-out"}},
        };
        for (const auto& [chiave, nomi] : attesi) {
            QAction* a = z.Azione(chiave);
            QVERIFY2(a, chiave);
            QVERIFY2(nomi.contains(a->icon().name()), qPrintable(a->icon().name()));
        }
        // This pass also covers the buttons missing from the table above, but asks only for some
        // picture. An action's isVisible() is its own flag, so the window need not be shown.
        for (QAction* a : z.Barra()->actions())
            if (!a->isSeparator() && a->isVisible())
                QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
    }

    // The help opens in the program's window at the topic asked for; the index goes back to
    // the top.
    void helpOpensInTheProgramsWindowAtTheTopic() {
        test::CartellaTemporanea dir;
        std::filesystem::create_directories(dir / "help");
        std::filesystem::copy_file(NUMELIO_SOURCE_DIR "/data/help/numelio.html",
                                   dir / "help/numelio.html");
        CartellaProgramma cartella(dir.Percorso());
        ApriAiuto(cartella, QStringLiteral("CopiaArchivio"));
        FinestraAiuto* f = FinestraAiuto::Aperta();
        QVERIFY(f);
        // The scroll positions checked below mean something only once the window has been laid out
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->Argomento(), QString("CopiaArchivio"));
        QVERIFY(f->Testo()->toPlainText().contains("Guida di Numelio"));
        // Retried because the scroll may come after the call returns; a value above 0 shows that
        // the page left its top for the topic.
        QTRY_VERIFY(f->Testo()->verticalScrollBar()->value() > 0);
        const QByteArray dove = qgetenv("NUMELIO_SCREENSHOTS");
        if (!dove.isEmpty()) f->grab().save(QString::fromUtf8(dove) + "/aiuto.png");
        f->findChild<QPushButton*>("AiutoIndice")->click();
        QTRY_COMPARE(f->Testo()->verticalScrollBar()->value(), 0);
        // The same window serves the next topic.
        ApriAiuto(cartella, QStringLiteral("Pronostico"));
        // Comparing pointers proves that the window was reused, not replaced by a second one
        // showing the same topic.
        QCOMPARE(FinestraAiuto::Aperta(), f);
        QCOMPARE(f->Argomento(), QString("Pronostico"));
        f->close();
    }

    // The folder has no help page, so asking for a topic must leave nothing on screen. A window
    // object that exists but is hidden is accepted too.
    void noHelpNoWindow() {
        test::CartellaTemporanea dir;
        CartellaProgramma cartella(dir.Percorso());
        // A help window still open from an earlier test would make the check below fail for the
        // wrong reason.
        if (FinestraAiuto* f = FinestraAiuto::Aperta()) f->close();
        QApplication::processEvents();
        ApriAiuto(cartella, QStringLiteral("Pronostico"));
        QVERIFY(!FinestraAiuto::Aperta() || !FinestraAiuto::Aperta()->isVisible());
    }
};

QTEST_MAIN(TestServiziFinestre)
#include "tst_ServiziFinestre.moc"
