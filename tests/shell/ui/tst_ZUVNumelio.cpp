// The main window's menus, toolbar and window registry.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "shell/ComandiPrincipali.h"
#include "shell/ui/Avviso.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "support/CartellaTemporanea.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <tuple>

using namespace numelio;

namespace {

// A program's folder, state and registry of its own for each test.
struct Banco {
    // The order of the members matters: cartella is built from dir's path, so dir must be declared
    // first. Tests declare the main window after the Banco, so the window is destroyed before the
    // state and registry it works on.
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    StatoProgramma stato;
    RegistroFinestre registro;
    // The tuple holds references, so "auto [s, c, r]" names the Banco's own objects. A change made
    // through s or r is therefore what the window sees, and nothing is copied.
    std::tuple<StatoProgramma&, CartellaProgramma&, RegistroFinestre&> Parti() {
        return {stato, cartella, registro};
    }
};

// Answers the next message form with a button and remembers its title (0: no form came).
struct Risponditore {
    explicit Risponditore(int b) : bottone(b) {}
    int bottone;
    QString titolo;
    QString motivo; // the form's third line
    int mostrati = 0;
    // Call this before the action that opens the form: a modal form blocks its caller, and the
    // timer fires inside the form's own event loop. It looks once, 50 ms later; if no Avviso is
    // active then, mostrati stays 0 and a later form gets no answer. The timer keeps this pointer,
    // so the object must live until it has fired.
    void Arma() {
        QTimer::singleShot(50, [this] {
            if (auto* a = qobject_cast<Avviso*>(QApplication::activeModalWidget())) {
                ++mostrati;
                // The texts are copied before the click, because the click answers the form and it
                // may be gone afterwards.
                titolo = a->windowTitle();
                motivo = a->Riga(3)->text();
                a->Bottone(bottone)->click();
            }
        });
    }
};

} // namespace

// Each test builds a Banco, registers small recorders in place of real windows, creates the main
// window over them and drives it by command key. Results are read from the shared state, from what
// the recorders noted and from the form a Risponditore answered. A command reads as enabled only
// after the window has looked at the registry, so registrations come before the constructor or are
// followed by AggiornaComandi().
class TestZUVNumelio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-zuv"); }

    // Walks the command tables and the built menus side by side, so an entry added to a table is
    // covered without touching this test.
    void menusHoldEveryCommandWithCaptionAndShortcut() {
        Banco b;
        auto [s, c, r] = b.Parti();
        ZUVNumelio z(s, c, r);
        const auto tops = z.menuBar()->actions();
        const auto menu = MenuDellaFinestra();
        // The sizes are compared first, since the loop indexes tops by the position in menu.
        QCOMPARE(tops.size(), qsizetype(menu.size()));
        for (size_t i = 0; i < menu.size(); ++i) {
            QCOMPARE(tops[qsizetype(i)]->text(),
                     QString::fromUtf8(menu[i].caption.data(), qsizetype(menu[i].caption.size())));
            for (const Comando& cmd : menu[i].comandi) {
                // ChiaveVoce gives the object name the action must carry, such as "MenuFile(2)";
                // tests and window find commands by this key.
                const std::string k = ChiaveVoce(menu[i], cmd);
                QAction* a =
                    tops[qsizetype(i)]->menu()->findChild<QAction*>(QString::fromStdString(k));
                QVERIFY2(a, k.c_str());
                if (cmd.Separatore()) {
                    QVERIFY(a->isSeparator());
                    continue;
                }
                QCOMPARE(a->text().toStdString(), std::string(cmd.caption));
                QCOMPARE(a->shortcut(),
                         QKeySequence(QString::fromUtf8(cmd.scorciatoia.data(),
                                                        qsizetype(cmd.scorciatoia.size()))));
                // Only entries that start as Nascosto are invisible; one that is merely disabled
                // must still be seen in its menu.
                QCOMPARE(a->isVisible(), cmd.stato != StatoIniziale::Nascosto);
            }
        }
        // Two shortcuts are spelt out here, because the loop only proves that the menus agree with
        // the table, not that the table is right.
        QCOMPARE(z.Azione("MenuFile(2)")->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(z.Azione("Ricevitori(0)")->shortcut(), QKeySequence("Ctrl+A"));
    }

    void toolbarHoldsEveryButton() {
        Banco b;
        auto [s, c, r] = b.Parti();
        ZUVNumelio z(s, c, r);
        const auto azioni = z.Barra()->actions();
        const auto pulsanti = PulsantiBarra();
        // Separators are counted too, so button i of the table is action i of the bar and the
        // order is checked along with the contents.
        QCOMPARE(azioni.size(), qsizetype(pulsanti.size()));
        for (size_t i = 0; i < pulsanti.size(); ++i) {
            QAction* a = azioni[qsizetype(i)];
            if (pulsanti[i].Separatore()) {
                QVERIFY(a->isSeparator());
                continue;
            }
            QCOMPARE(a->objectName().toStdString(), std::string(pulsanti[i].chiave));
            QCOMPARE(a->toolTip().toStdString(), std::string(pulsanti[i].tooltip));
        }
        QVERIFY(!z.Azione("SoloCalcolo")->isVisible());
        QVERIFY(z.Azione("Chiudi")->isEnabled());
    }

    void unregisteredCommandsStayDisabled() {
        Banco b;
        auto [s, c, r] = b.Parti();
        ZUVNumelio z(s, c, r);
        // The registry is still empty, so a command that needs a registered window must be off.
        QVERIFY(!z.Abilitato("CondProgramma(17)"));
        QVERIFY(!z.Abilitato("Sequele1"));
        QVERIFY(z.Abilitato("MenuFile(11)")); // "Esci" is the shell's own

        int aperta = 0;
        // The checks inside the recorder show what the shell has set before the window is called.
        // QCOMPARE leaves only the lambda on failure, but the failure is still recorded for the
        // test.
        r.Registra("ConBuconero", [&](StatoProgramma& st, const CartellaProgramma&, ZUVNumelio&) {
            ++aperta;
            QCOMPARE(st.TipoCondizione, 3);
            QCOMPARE(int(st.RichiestaChiusura), 0);
        });
        // The window was built before the registration, so it must be told to look at the registry
        // again.
        z.AggiornaComandi();
        QVERIFY(z.Abilitato("CondProgramma(17)"));
        // A value other than 0 is put in beforehand, so the 0 seen by the recorder proves that the
        // shell resets it before the call.
        s.RichiestaChiusura = 200;
        // Entries 10 and 17 both depend on "ConBuconero": one registration serves both, and
        // TipoCondizione, here 3, tells the window which condition was chosen.
        z.EseguiVoce("CondProgramma(10)"); // "Dispari"
        QCOMPARE(aperta, 1);
        // "Ritardo Ambi" leaves the code as it was.
        r.Registra("CondizAmbo", [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio&) {});
        z.AggiornaComandi();
        // 42 is only a marker: finding it again after the call shows that this entry does not
        // write the code.
        s.TipoCondizione = 42;
        z.EseguiVoce("CondProgramma(8)");
        QCOMPARE(s.TipoCondizione, 42);
        // "Livello" leaves 87.
        r.Registra("livellazione", [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio&) {});
        z.AggiornaComandi();
        z.EseguiVoce("CondProgramma(44)");
        QCOMPARE(s.TipoCondizione, 87);
    }

    void systemCommandsFollowTheColumns() {
        Banco b;
        auto [s, c, r] = b.Parti();
        for (std::string_view f : {"CondRitardiVari", "Tortaa", "ColonneSulVideo"})
            r.Registra(std::string(f),
                       [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio&) {});
        ZUVNumelio z(s, c, r);
        // These start enabled before any system exists, while "Torta" is off although its window
        // is registered: registration is needed but not always enough.
        QVERIFY(z.Abilitato("CondProgramma(35)"));
        QVERIFY(z.Abilitato("ColonneVideo"));
        QVERIFY(!z.Abilitato("Torta"));
        z.DisabilitaMenuSistema();
        QVERIFY(!z.Abilitato("CondProgramma(35)"));
        QVERIFY(!z.Abilitato("MenuColSistema"));
        z.AbilitaMenuSistema(); // no columns: nothing changes
        QVERIFY(!z.Abilitato("ColonneVideo"));
        // With 5 columns in memory the same call that changed nothing above now turns the system
        // commands on.
        s.ColonneInMemoria = 5;
        z.AbilitaMenuSistema();
        QVERIFY(z.Abilitato("Torta"));
        QVERIFY(z.Abilitato("MenuColSistema"));
    }

    void permanentWindowsRefuseToCloseUntilTheEnd() {
        Banco b;
        auto [s, c, r] = b.Parti();
        // Only the forecast gets a factory, so one test covers both cases: the registered widget
        // is used, and the conditions window falls back to a placeholder. The new widget has no
        // parent here; the subwindow that holds it takes ownership.
        r.RegistraPronostico([](StatoProgramma&, const CartellaProgramma&, ZUVNumelio&) {
            auto* w = new QWidget;
            w->setObjectName("PronosticoVero");
            return w;
        });
        ZUVNumelio z(s, c, r);
        z.CaricaCondizioniInGioco();
        z.CaricaPronostico();
        QVERIFY(z.Pronostico()->widget()->objectName() == "PronosticoVero");
        QVERIFY(z.CondizioniInGioco()->widget()); // the placeholder
        QVERIFY(z.Pronostico()->windowTitle().startsWith("Pronostico   ...Nome sistema = "));
        // The state does not ask for the end yet, so the subwindow ignores the request; once
        // RichiestaChiusura is 100 the close goes through.
        QVERIFY(!z.Pronostico()->close());
        s.RichiestaChiusura = 100;
        QVERIFY(z.CondizioniInGioco()->close());
    }

    void closeIsRefusedDuringADevelopment() {
        Banco b;
        auto [s, c, r] = b.Parti();
        ZUVNumelio z(s, c, r);
        z.show();
        // Both flags are set on purpose: the running development must win, so the close is refused
        // before the question about saving is asked.
        s.SviluppoInCorso = true;
        s.SistemaModificato = true;
        Risponditore ris(1);
        ris.Arma();
        QVERIFY(!z.close());
        // The 50 ms timer must have fired before a count of 0 proves that no form came.
        QTest::qWait(100);
        QCOMPARE(ris.mostrati, 0);
        // The refusal must also come before the file that a completed close writes.
        QVERIFY(!std::filesystem::exists(b.dir / "vosk/varie.csv"));
    }

    // During a development a command that would change the forecast, the conditions or the
    // system is refused with a notice, however it is reached; one that only shows runs.
    void commandsThatChangeTheSystemWaitForTheRun() {
        Banco b;
        auto [s, c, r] = b.Parti();
        std::vector<std::string> aperte;
        for (const char* nome : {"GestioneSistemi", "Sviluppatore", "CondizioneDue",
                                 "AzzeraCondizioni", "StatisticheS"})
            r.Registra(nome, [&aperte, nome](StatoProgramma&, const CartellaProgramma&,
                                             ZUVNumelio&) { aperte.emplace_back(nome); });
        ZUVNumelio z(s, c, r);
        z.show();
        s.SviluppoInCorso = true;
        for (const char* chiave :
             {"MenuFile(2)", "Condizioni(1)", "CondProgramma(28)", "Apri", "MenuFile(1)"}) {
            // A new one for each command, so mostrati counts from 0 and 1 means exactly one notice
            // for this key.
            Risponditore ris(2);
            ris.Arma();
            QAction* a = z.Azione(chiave);
            QVERIFY2(a, chiave);
            a->setEnabled(true); // as a shortcut reaches it, whatever the menus show
            a->trigger();
            QTRY_COMPARE(ris.mostrati, 1);
            QCOMPARE(ris.titolo, QString("Sviluppo in corso:"));
        }
        // A notice alone would not be enough: none of the five commands may have reached its
        // window as well.
        QVERIFY(aperte.empty());
        // This one only shows statistics, so it runs with the flag still set and without a notice.
        z.EseguiVoce("StatistTutte(1)");
        QCOMPARE(aperte, std::vector<std::string>{"StatisticheS"});
        // The same command that was refused now reaches its window, which shows that the flag
        // alone was holding it back.
        s.SviluppoInCorso = false;
        z.EseguiVoce("MenuFile(2)");
        QCOMPARE(aperte.back(), std::string("GestioneSistemi"));
    }

    void closeAsksToSaveAModifiedSystem() {
        Banco b;
        auto [s, c, r] = b.Parti();
        int salvati = 0;
        // The recorder clears SistemaModificato as a successful save would, and counts its calls
        // so the test can tell a save from a close without one.
        r.Registra("SalvaSistema", [&](StatoProgramma& st, const CartellaProgramma&, ZUVNumelio&) {
            ++salvati;
            st.SistemaModificato = false;
        });
        ZUVNumelio z(s, c, r);
        QSignalSpy fine(&z, &ZUVNumelio::Terminato);
        z.show();
        s.NomeSistema = "zuv0";
        s.SistemaModificato = true;

        // Button 3 cancels: the window stays, nothing is saved, vosk/varie.csv is not written and
        // Terminato is not sent. SalvataggioAnnullato must be back at 0, so that the cancel does
        // not weigh on the next attempt.
        Risponditore annulla(3);
        annulla.Arma();
        QVERIFY(!z.close());
        QCOMPARE(annulla.mostrati, 1);
        QCOMPARE(annulla.titolo, QString("Nome sistema = zuv0.cna"));
        QCOMPARE(z.SalvataggioAnnullato, 0);
        QVERIFY(!std::filesystem::exists(b.dir / "vosk/varie.csv"));
        QCOMPARE(fine.count(), 0);

        // Button 1 saves and goes on. The system is still marked as modified after the cancel, so
        // the question comes again; then one save, the file written and a single Terminato.
        Risponditore si(1);
        si.Arma();
        QVERIFY(z.close());
        QCOMPARE(si.mostrati, 1);
        QCOMPARE(salvati, 1);
        QVERIFY(std::filesystem::exists(b.dir / "vosk/varie.csv"));
        QCOMPARE(fine.count(), 1);
    }

    // A command that throws, from the menus or the toolbar, is reported and the program goes
    // on; a failed system command also drops the old-format open it may have started.
    void failedCommandIsReportedAndTheProgramGoesOn_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("finestra");
        // The test sets FormatoPrecedente to 5 before each command. An expected 0 means that the
        // failure cleared it, as for the two ways of saving; an expected 5 means that a failure
        // elsewhere left it alone.
        QTest::addColumn<int>("formato");
        QTest::newRow("Sistemi menu") << "MenuFile(4)" << "SalvaSistema" << 0;
        QTest::newRow("toolbar system button") << "Salva" << "SalvaSistema" << 0;
        QTest::newRow("toolbar window") << "Quote" << "Quote" << 5;
        QTest::newRow("other menu") << "ColonneSistema(1)" << "ColonneSulVideo" << 5;
    }
    void failedCommandIsReportedAndTheProgramGoesOn() {
        QFETCH(QString, voce);
        QFETCH(QString, finestra);
        QFETCH(int, formato);
        Banco b;
        auto [s, c, r] = b.Parti();
        // The exception is thrown from inside the registered call, so it passes through the shell
        // just as an error in a real window would.
        r.Registra(finestra.toStdString(),
                   [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio&) {
                       throw std::runtime_error("disco pieno");
                   });
        ZUVNumelio z(s, c, r);
        z.show();
        z.AbilitaMenuSistema();
        s.FormatoPrecedente = 5;
        Risponditore ok(2);
        ok.Arma();
        // Checked before running, so that a command left disabled fails here and not as a missing
        // error form.
        QVERIFY(z.Abilitato(voce.toStdString()));
        z.EseguiVoce(voce.toStdString());
        QCOMPARE(ok.mostrati, 1);
        QCOMPARE(ok.titolo, QString("Errore:"));
        // The third line of the form must be the exception's own text, so the user learns the
        // cause.
        QCOMPARE(ok.motivo, QString("disco pieno"));
        QCOMPARE(s.FormatoPrecedente, formato);
        QVERIFY(z.isVisible());
    }

    void toolbarDevelopsOnlyWithSixNumbers() {
        Banco b;
        auto [s, c, r] = b.Parti();
        // The mode is noted at the moment of each run, because its value after the command returns
        // would not tell how the run was started.
        std::vector<int32_t> sviluppi; // ModoSoloCalcolo of each run
        r.Registra("SviluppaSistema", [&](StatoProgramma& st, const CartellaProgramma&,
                                          ZUVNumelio&) { sviluppi.push_back(st.ModoSoloCalcolo); });
        ZUVNumelio z(s, c, r);
        z.show();
        // The board is indexed from 1, and a number is played when its entry is not 0. Five are
        // set, one short of what the toolbar asks for.
        for (int n = 1; n <= 5; ++n)
            s.NumeriPronostico[n] = 1;
        z.Azione("SviluppaLeColonne")->trigger();
        z.Azione("SoloCalcolo")->trigger();
        QVERIFY(sviluppi.empty());
        // A refused calculation must not leave its mode on, or the next ordinary development would
        // only calculate.
        QCOMPARE(s.ModoSoloCalcolo, 0);
        z.EseguiVoce("Condizioni(3)"); // the menu leaves the check to the development
        QCOMPARE(sviluppi.size(), size_t(1));
        // The sixth number has the value 2, so the check must count entries that are not 0 instead
        // of adding them up: five ones and a 2 are six numbers, though their sum is 7.
        s.NumeriPronostico[6] = 2;
        z.Azione("SoloCalcolo")->trigger();
        z.Azione("SviluppaLeColonne")->trigger();
        // The first 0 is the run from the menu, 1 the calculation only, and the last 0 shows that
        // the mode does not carry over to the development after it.
        QCOMPARE(sviluppi, (std::vector<int32_t>{0, 1, 0}));
        QVERIFY(!z.Abilitato("Statistiches"));
    }

    void newSystemAsksFirst() {
        Banco b;
        auto [s, c, r] = b.Parti();
        int azzerate = 0;
        r.Registra("AzzeraCondizioni",
                   [&](StatoProgramma&, const CartellaProgramma&, ZUVNumelio&) { ++azzerate; });
        ZUVNumelio z(s, c, r);
        z.show();
        // The first file stands for the old system's columns, which must be gone afterwards. The
        // second uses the name zuv0, and the new system is then expected to be called zuv1.
        b.dir.Scrivi("zuv/zuv.zuv", "colonne");
        b.dir.Scrivi("zuv/zuv0.sse", "");
        s.NomeSistema = "mio";
        s.SistemaModificato = true;

        // Cancelling must leave everything as it was: name, modified mark and conditions.
        Risponditore annulla(3);
        annulla.Arma();
        z.EseguiVoce("MenuFile(1)");
        QCOMPARE(annulla.mostrati, 1);
        QCOMPARE(s.NomeSistema, std::string("mio"));
        QVERIFY(s.SistemaModificato);
        QCOMPARE(azzerate, 0);
        QCOMPARE(z.SalvataggioAnnullato, 0);

        // Button 2 goes on without saving. Nothing is registered for saving here, and the new
        // system starts with its conditions cleared once, not modified, and without the old
        // columns.
        Risponditore no(2);
        no.Arma();
        z.EseguiVoce("MenuFile(1)");
        QCOMPARE(no.mostrati, 1);
        QCOMPARE(s.NomeSistema, std::string("zuv1"));
        QVERIFY(!s.SistemaModificato);
        QCOMPARE(azzerate, 1);
        QVERIFY(!std::filesystem::exists(b.dir / "zuv/zuv.zuv"));
        QVERIFY(z.windowTitle().endsWith("zuv1.cna"));
        // A new system has no columns yet, so the menu that works on them must be off.
        QVERIFY(!z.Abilitato("MenuColSistema"));
    }

    void conditionEntriesCarryCheckMarks() {
        Banco b;
        auto [s, c, r] = b.Parti();
        ZUVNumelio z(s, c, r);
        QVERIFY(z.Azione("CondProgramma(1)")->isCheckable());
        QVERIFY(z.Azione("CondProgramma(42)")->isCheckable());
        QVERIFY(!z.Azione("CondProgramma(44)")->isCheckable());
        QVERIFY(z.Sottomenu("Attivacc"));
        // A closed popup menu is not visible in any case, so the test asks the action that stands
        // for it in its parent. The submenu must exist so that code can find it, but not be
        // offered.
        QVERIFY(!z.Sottomenu("Attivacc")->menuAction()->isVisible());
    }
};

// Supplies a main() with a QApplication, which widgets need. The .moc file is included below
// because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestZUVNumelio)
#include "tst_ZUVNumelio.moc"
