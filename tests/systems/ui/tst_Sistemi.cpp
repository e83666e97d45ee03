// The save-as name window, the systems manager and the Sistemi menu's new, open, save and
// save-as from end to end.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "forecast/ui/Pronostico.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "support/CartellaTemporanea.h"
#include "support/FinestreDiProva.h"
#include "systems/FinestreSistema.h"
#include "systems/SistemaCorrente.h"
#include "systems/ui/ComandiSistemi.h"
#include "systems/ui/FineApri.h"
#include "systems/ui/FinestreSistemaReali.h"
#include "systems/ui/GestioneSalva.h"
#include "systems/ui/GestioneSistemi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

using namespace numelio;
using test::Fotografa;
using test::SulModale;
namespace fs = std::filesystem;

namespace {

// Tests the life of a saved system: naming it, saving, listing, opening, deleting, and recovering
// it when its files disagree. Banco gives each test its own temporary folder, state and job
// runner. SalvaProva writes a system through the real save and leaves it as the current one, and
// the tests then open it either in a manager built directly or through ApriDalMenu and the main
// window. Loads run on the job runner, so a directly built manager is waited for, while the menu
// command returns when its modal window has closed. Results are read from the state and from the
// files.
struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    std::unique_ptr<StatoProgramma> stato = std::make_unique<StatoProgramma>();
    MessaggiSilenziosi guasti; // what the runner reports of a job that failed
    // Needs guasti to exist already, so the order of the two members matters.
    EsecutoreLavori lavori{guasti};
    Banco() {
        fs::create_directories(dir / "zuv");
        // Small enough for the developed system of a later test to overflow the store, which
        // brings the working file into play.
        stato->CapacitaColonne = 500;
        stato->Memoria.Alloca(500);
        stato->SalvaColonne = 1;
    }
};

// Saves a system of `colonne` columns 1..12 under `nome`, with `titolo`.
void SalvaProva(Banco& b, const std::string& nome, const std::string& titolo, int colonne) {
    // The current state itself is what gets saved, so `nome` is the current system afterwards. A
    // test that needs another one renames the state or saves again.
    StatoProgramma& s = *b.stato;
    s.NomeSistema = nome;
    s.TipoSistema = titolo;
    // Each column keeps 1 to 5 and raises the last number: column i ends in 5 + i, so the fifth is
    // 1 2 3 4 5 10. The caller must keep the count within the 500 rows of the store.
    uint8_t c[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 1; i <= colonne; ++i) {
        std::copy(c, c + 6, s.Memoria.Riga(i));
        c[5] = static_cast<uint8_t>(c[5] + 1);
    }
    // Total and in-memory counts are equal here, meaning nothing is expected in the working file.
    s.ColonneInMemoria = s.ColonneTotali = colonne;
    s.SistemaPresente = true;
    MessaggiSilenziosi m(1);
    FinestreSistema f;
    // A failed check leaves this helper and not the test that called it.
    QVERIFY(SalvaSistema(s, b.cartella, m, f));
}



// "Apri" of the Sistemi menu, then Enter on the saved system `nome` in the manager.
void ApriDalMenu(ZUVNumelio& z, const QString& nome) {
    // Prepared before the menu command, because that command opens the manager and returns when it
    // is closed. The name is captured by value since the handler runs later.
    SulModale([nome](QWidget* w) {
        auto* g = qobject_cast<GestioneSistemi*>(w);
        QVERIFY(g);
        // With this ticked the manager closes itself once the system is open; otherwise the modal
        // window would stay up and the menu command wouldn't return.
        g->CheckAprChiudi()->setChecked(true);
        QTableWidget* l = g->MSFGestioneS();
        for (int r = 0; r < l->rowCount(); ++r)
            if (l->item(r, 1)->text() == nome) l->setCurrentCell(r, 1);
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Return);
    });
    z.EseguiVoce("MenuFile(2)");
}

// Progress receiver for a development run directly from a test: it never asks for a stop, so the
// run goes to its natural end.
class Avanzamento : public AvanzamentoSviluppo {
public:
    bool StopRichiesto() override { return false; }
};

} // namespace

// The slots share no state, as each builds its own Banco, so they can be run singly or in another
// order.
class TestSistemi : public QObject {
    Q_OBJECT
private slots:
    // Runs before the tests, and so before any window or command uses the application name.
    void initTestCase() { QApplication::setApplicationName("numelio-test-sistemi"); }

    // TestoScambio brings in the proposed name and takes out the answer. There are four endings:
    // confirming stores the cleaned name, cancelling empties it, closing the window leaves the
    // proposal, and confirming blanks gives the same empty text as cancelling.
    void nameWindowKeepsOnlyPlainCharacters() {
        Banco b;
        StatoProgramma& s = *b.stato;
        s.TestoScambio = "12N";
        {
            GestioneSalva w(s);
            w.show();
            QCOMPARE(w.windowTitle(), QString("Salva col nome:"));
            QCOMPARE(w.TextNome()->text(), QString("12N"));
            // Moves to the end with nothing selected, so that typing adds to the proposal instead
            // of replacing it.
            w.TextNome()->end(false);
            QTest::keyClicks(w.TextNome(), "Abc 2!.,");
            // An event with a text but no known key, so that the character itself has to be judged
            // and dropped.
            QKeyEvent accentata(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "è");
            QApplication::sendEvent(w.TextNome(), &accentata);
            // Typed letters are lowered and the punctuation dropped, while the space stays. The
            // capital N was part of the proposal, which isn't filtered.
            QCOMPARE(w.TextNome()->text(), QString("12Nabc 2"));
            QTest::keyClick(w.TextNome(), Qt::Key_Return);
            QVERIFY(w.isVisible()); // Enter is dropped like every control character
            // The two trailing spaces don't reach the name: the confirmed text still ends in 2.
            QTest::keyClicks(w.TextNome(), "  ");
            Fotografa(&w, "GestioneSalva");
            QTest::mouseClick(w.CommChiudi(0), Qt::LeftButton);
            QCOMPARE(s.TestoScambio, std::string("12Nabc 2"));
        }
        {
            GestioneSalva w(s);
            w.show();
            QTest::mouseClick(w.CommChiudi(1), Qt::LeftButton);
            // Empty, although "12Nabc 2" was there before: cancelling wipes the proposal.
            QCOMPARE(s.TestoScambio, std::string());
        }
        {
            s.TestoScambio = "proposto";
            GestioneSalva w(s);
            w.show();
            QTest::keyClicks(w.TextNome(), "xyz");
            w.close();
            // The typed "xyz" is lost and the proposal survives, which sets closing the window
            // apart from cancelling.
            QCOMPARE(s.TestoScambio, std::string("proposto"));
        }
        {
            s.TestoScambio = "   ";
            GestioneSalva w(s);
            w.show();
            QTest::mouseClick(w.CommChiudi(0), Qt::LeftButton);
            QCOMPARE(s.TestoScambio, std::string());
        }
    }

    // Works through three saved systems with the keyboard: moving, opening with Enter, deleting
    // with Delete, and at the end the reserved name "archivio".
    void managerListsOpensWithEnterAndDeletesWithDelete() {
        Banco b;
        SalvaProva(b, "alfa", "Sistema Integrale", 3);
        SalvaProva(b, "beta", "Sistema Colonnare", 5);
        SalvaProva(b, "gamma", "", 0);
        StatoProgramma& s = *b.stato;
        // The last system saved is still current, so a name outside the list makes it visible when
        // an opening changes it.
        s.NomeSistema = "altro";
        s.ColonneTotali = s.ColonneInMemoria = 0;
        MessaggiSilenziosi si(1);
        {
            GestioneSistemi w(s, b.cartella, si, b.lavori, nullptr);
            w.show();
            QTableWidget* l = w.MSFGestioneS();
            QCOMPARE(l->rowCount(), 3);
            QCOMPARE(l->item(1, 0)->text(), QString("Sistema Colonnare"));
            QCOMPARE(l->item(1, 1)->text(), QString("beta"));
            QCOMPARE(l->item(1, 2)->text(), QString(" 5"));
            QCOMPARE(l->item(2, 0)->text(), QString("Sistema Sconosciuto"));
            QCOMPARE(w.Text1()->text(), QString("alfa"));
            QVERIFY(w.CheckRical()->isEnabled());
            w.CheckRical()->click();
            QVERIFY(w.Frame3()->isVisible());
            Fotografa(&w, "GestioneSistemi");
            // Unticked again, or the system would be opened further down as a rework.
            w.CheckRical()->click();

            // Arrow keys only move through the list.
            l->setFocus();
            QTest::keyClick(l, Qt::Key_Down);
            QCOMPARE(l->currentRow(), 1);
            QCOMPARE(w.Text1()->text(), QString("beta"));
            QCOMPARE(s.NomeSistema, std::string("altro"));
            QTest::keyClick(l, Qt::Key_Down);
            QVERIFY(!w.CheckRical()->isEnabled()); // a system without columns opens plainly
            QTest::keyClick(l, Qt::Key_Up);

            // Enter opens the highlighted system and, as ticked, closes the window.
            QVERIFY(w.CheckAprChiudi()->isChecked());
            QTest::keyClick(l, Qt::Key_Return);
            // Enter has only started the load; name, counts and columns are compared after the
            // flag falls.
            QVERIFY(w.InCaricamento());
            QTRY_VERIFY(!w.InCaricamento());
            QCOMPARE(s.NomeSistema, std::string("beta"));
            QCOMPARE(s.ColonneTotali, int64_t(5));
            QCOMPARE(s.TipoSistema, std::string("Sistema Colonnare"));
            // Last number of the fifth column, 5 + 5, which shows that the whole of "beta" was
            // loaded.
            QCOMPARE(int(s.Memoria(5, 6)), 10);
            QVERIFY(!w.isVisible());
        }
        {
            GestioneSistemi w(s, b.cartella, si, b.lavori, nullptr);
            w.show();
            QTableWidget* l = w.MSFGestioneS();
            l->setFocus();
            // Delete acts on the highlighted row, "alfa", and not on the current system, which is
            // "beta" by now. The next row then moves up and fills the name box.
            QTest::keyClick(l, Qt::Key_Delete);
            QCOMPARE(si.ultimoModo, 104);
            QCOMPARE(si.ultimoTitolo, std::string("Elimina sistema  = alfa"));
            QVERIFY(!fs::exists(b.dir / "zuv/alfa.sse"));
            QVERIFY(!fs::exists(b.dir / "zuv/alfa.cna"));
            QCOMPARE(l->rowCount(), 2);
            QCOMPARE(w.Text1()->text(), QString("beta"));
            QVERIFY(w.isVisible());
        }
        {
            // "archivio" opens only as a rework, after its question.
            SalvaProva(b, "zeta", "Archivio", 4);
            // Both files are renamed together, since a system is a pair. The list takes its name
            // from the file, so the row reads "archivio".
            fs::rename(b.dir / "zuv/zeta.sse", b.dir / "zuv/archivio.sse");
            fs::rename(b.dir / "zuv/zeta.cna", b.dir / "zuv/archivio.cna");
            // Answer 2 declines the question, so the opening must stop there with the current name
            // unchanged.
            MessaggiSilenziosi no(2);
            GestioneSistemi w(s, b.cartella, no, b.lavori, nullptr);
            w.show();
            w.MSFGestioneS()->setCurrentCell(0, 1);
            QCOMPARE(w.Text1()->text(), QString("archivio"));
            s.NomeSistema = "beta";
            w.Apri();
            QCOMPARE(no.ultimoModo, 101);
            QCOMPARE(s.NomeSistema, std::string("beta"));
            MessaggiSilenziosi si2(1);
            GestioneSistemi w2(s, b.cartella, si2, b.lavori, nullptr);
            w2.show();
            // No row is chosen in this window: "archivio" is first in the list and already
            // current.
            w2.Apri();
            QTRY_VERIFY(!w2.InCaricamento());
            QCOMPARE(s.NomeSistema, std::string("archivio"));
            QCOMPARE(int(s.ModoRielaborazione), 1);
            // Accepting turns the opening into a rework of the four saved columns, though the
            // rework box was never ticked.
            QCOMPARE(s.ColonneDaRielaborare, int64_t(4));
            s.ModoRielaborazione = 0;
        }
    }

    // A deletion the folder refuses says so, and the list keeps the system's row.
    void aRefusedDeletionIsReportedAndKeepsTheRow() {
        Banco b;
        SalvaProva(b, "alfa", "Sistema Integrale", 3);
        SalvaProva(b, "beta", "Sistema Colonnare", 5);
        // The columns file is replaced by a folder with something in it, which a plain file
        // deletion can't remove.
        fs::remove(b.dir / "zuv/alfa.cna");
        fs::create_directories(b.dir / "zuv/alfa.cna/dentro");
        StatoProgramma& s = *b.stato;
        s.NomeSistema = "altro";
        MessaggiSilenziosi si(1);
        GestioneSistemi w(s, b.cartella, si, b.lavori, nullptr);
        w.show();
        QTableWidget* l = w.MSFGestioneS();
        QCOMPARE(l->rowCount(), 2);
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Delete);
        // The last message is the failure report and not the question, so the deletion was
        // confirmed and then refused.
        QCOMPARE(si.ultimoModo, 113);
        QCOMPARE(si.ultimoTitolo, std::string("Eliminazione non riuscita:"));
        QCOMPARE(l->rowCount(), 2);
        QCOMPARE(w.Text1()->text(), QString("alfa"));
    }

    // Follows one system all the way: develop, save under a name, start an empty one, reopen, save
    // again. Copies taken before the save are the measure for what the reopening brings back.
    void developSaveNewAndReopenFromTheMenus() {
        Banco b;
        StatoProgramma& s = *b.stato;
        s.NomeSistema = "zuv0";
        RegistroFinestre registro;
        // The registry is filled before the main window is built on it, because the menu entries
        // used below run through it.
        RegistraComandiSistemi(registro);
        ZUVNumelio z(s, b.cartella, registro);

        // Twelve numbers with a sum condition.
        for (int n : {2, 5, 8, 11, 14, 19, 23, 27, 31, 36, 40, 44})
            s.NumeriPronostico[n] = 1;
        // Switches on the condition whose allowed sums are set next. Twelve numbers make 924
        // columns of six; the range 120 to 160 takes some away but must leave more than 500, or
        // the store wouldn't overflow.
        s.Condizioni.AttivazioneCondiz[111] = 1;
        for (int v = 120; v <= 160; ++v)
            s.Condizioni.ValoriSomma[1][v] = 1;
        Avanzamento avanzamento;
        // The development works from a snapshot of the state and writes to the store, with the
        // working file for the rest. Its counts reach the state in the separate step below, after
        // the outcome has been checked.
        const RisultatoSviluppo r = SviluppaColonne(
            FotografiaSviluppo(s, b.cartella("zuv/zuv.zuv")), s.Memoria, avanzamento);
        QCOMPARE(int(r.esito), int(EsitoSviluppo::Completato));
        ApplicaRisultatoSviluppo(s, r);
        QVERIFY(s.ColonneTotali > 10);
        QVERIFY(s.SistemaPresente);
        // More columns than the store holds: the rest are in the working file.
        const int64_t colonne = s.ColonneTotali;
        QCOMPARE(s.ColonneInMemoria, int64_t(500));
        // The 500 rows of six numbers lie one after the other, so 3000 bytes from row 1 cover the
        // whole store.
        std::vector<uint8_t> memoria(s.Memoria.Riga(1), s.Memoria.Riga(1) + 6 * 500);
        const std::string lavoro = b.dir.Leggi("zuv/zuv.zuv");
        QVERIFY(!lavoro.empty());
        // Real copies, because "Nuovo" is about to clear the conditions and numbers in the state.
        const auto condizioni = s.Condizioni.ValoriSomma;
        const auto pronostico = s.NumeriPronostico;

        // "Salva col nome": the name window, then the save.
        QVERIFY(z.Abilitato("MenuFile(5)"));
        // The handler must be waiting before the menu command opens the name window. It clears the
        // box first, since typed text would otherwise be added to the proposed name.
        SulModale([](QWidget* w) {
            auto* g = qobject_cast<GestioneSalva*>(w);
            QVERIFY(g);
            g->TextNome()->clear();
            QTest::keyClicks(g->TextNome(), "Dodici");
            QTest::mouseClick(g->CommChiudi(0), Qt::LeftButton);
        });
        z.EseguiVoce("MenuFile(5)");
        // "Dodici" was typed with a capital; the name window lowers it, and the files carry the
        // lowered name.
        QCOMPARE(s.NomeSistema, std::string("dodici"));
        QVERIFY(fs::exists(b.dir / "zuv/dodici.sse"));
        QVERIFY(fs::exists(b.dir / "zuv/dodici.cna"));
        QVERIFY(!s.SistemaModificato);
        QVERIFY(z.windowTitle().contains("dodici.cna"));

        // "Nuovo": an empty system under the first free default name.
        z.EseguiVoce("MenuFile(1)");
        // The state began as zuv0 but was saved as "dodici", so no files hold zuv0 and the name is
        // free.
        QCOMPARE(s.NomeSistema, std::string("zuv0"));
        QCOMPARE(s.ColonneTotali, int64_t(0));
        QCOMPARE(int(s.Condizioni.AttivazioneCondiz[111]), 0);

        // "Apri": the manager, Enter on the saved system.
        ApriDalMenu(z, "dodici");
        QCOMPARE(s.NomeSistema, std::string("dodici"));
        QCOMPARE(s.ColonneTotali, colonne);
        QCOMPARE(s.ColonneInMemoria, int64_t(500));
        QVERIFY(std::equal(memoria.begin(), memoria.end(), s.Memoria.Riga(1)));
        // Reopening rebuilds the working file byte for byte, so the columns beyond the first 500
        // are back as well.
        QCOMPARE(b.dir.Leggi("zuv/zuv.zuv"), lavoro);
        QCOMPARE(int(s.Condizioni.AttivazioneCondiz[111]), 1);
        QVERIFY(s.Condizioni.ValoriSomma == condizioni);
        QVERIFY(s.NumeriPronostico == pronostico);

        // "Salva" of the reopened system keeps both files as they were.
        const std::string sse = b.dir.Leggi("zuv/dodici.sse");
        z.EseguiVoce("MenuFile(4)");
        QCOMPARE(b.dir.Leggi("zuv/dodici.sse"), sse);
    }
    // A columns save runs on the runner behind its progress window, which shows the columns
    // written, refuses to close while the save lasts ("Annulla" asks the save to stop) and
    // closes once the save has ended.
    void aSaveRunsBehindItsProgressWindow() {
        Banco b;
        StatoProgramma& s = *b.stato;
        s.NomeSistema = "lungo";
        s.ColonneTotali = 1000;
        RegistroFinestre registro;
        ZUVNumelio z(s, b.cartella, registro);
        FinestreSistemaReali finestre(z);
        // Written by the window's handler and read by the job on another thread, hence atomic.
        std::atomic<bool> via{false};
        std::thread::id filo;
        bool vista = false;
        // Runs while the job waits for `via`, so the checks see the window in the middle of a save
        // and can't race with its end.
        SulModale([&](QWidget* w) {
            auto* f = qobject_cast<FineApri*>(w);
            QVERIFY(f);
            // Half of the 1000 columns set above: progress 0.5 is shown as 500. It is retried
            // because the figure arrives from the job's thread.
            QTRY_COMPARE(f->LabCarSal(2)->text(), QString("500"));
            QTest::keyClick(f, Qt::Key_Escape);
            QVERIFY(!f->close());
            QVERIFY(f->isVisible());
            // Set to true first, so that finding it false afterwards can be put down to the
            // button.
            s.ProseguiCaricamento = true;
            f->CommAnn()->click();
            QVERIFY(!s.ProseguiCaricamento);
            vista = true;
            // Lets the job finish; with it the save ends and the progress window closes.
            via = true;
        });
        finestre.SalvaInAvanzamento("lungo", [&](AvanzamentoFile* a) {
            filo = std::this_thread::get_id();
            a->Avanzamento(0.5);
            // Holds the save open until the handler has done its checks.
            while (!via)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        QVERIFY(vista);
        // The job had a thread of its own, which kept the interface free to answer the keys and
        // the button.
        QVERIFY(filo != std::this_thread::get_id());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A save that fails on the runner comes back to its caller as the failure it was.
    void aFailedSaveComesBackToItsCaller() {
        Banco b;
        RegistroFinestre registro;
        ZUVNumelio z(*b.stato, b.cartella, registro);
        FinestreSistemaReali finestre(z);
        std::string errore;
        try {
            finestre.SalvaInAvanzamento(
                "guasto", [](AvanzamentoFile*) { throw std::runtime_error("disco pieno"); });
        } catch (const std::runtime_error& e) {
            errore = e.what();
        }
        QCOMPARE(errore, std::string("disco pieno"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A system that cannot be opened leaves the current one as it was: its name (so that the
    // next save does not overwrite the damaged file), its guarantee, its counters and its mode.
    void aRefusedOpenChangesNothing() {
        Banco b;
        SalvaProva(b, "rotto", "Rotto", 3);
        // A damaged settings file (a damaged columns file under sound settings is offered for
        // recovery instead: SistemaCorrente_test).
        b.dir.Scrivi("zuv/rotto.sse", " x" + b.dir.Leggi("zuv/rotto.sse").substr(2));
        // Kept for the end, where a save of the current system must leave these damaged bytes
        // alone.
        const std::string rotto = b.dir.Leggi("zuv/rotto.sse");
        StatoProgramma& s = *b.stato;
        // Saved second, so that "corrente" is the current system when the damaged one is tried.
        SalvaProva(b, "corrente", "Corrente", 2);
        // These values differ from what was saved with "corrente", so a partial load or a silent
        // reset of the state would show.
        s.GaranziaSistema = 4;
        s.ColonneFinali = 2;
        s.ColonneCondizionate = 9;
        s.ModoRielaborazione = 0;
        s.SistemaModificato = true;
        MessaggiSilenziosi si(1);
        {
            GestioneSistemi w(s, b.cartella, si, b.lavori, nullptr);
            w.show();
            QTableWidget* l = w.MSFGestioneS();
            for (int r = 0; r < l->rowCount(); ++r)
                if (l->item(r, 1)->text() == "rotto") l->setCurrentCell(r, 1);
            QCOMPARE(w.Text1()->text(), QString("rotto"));
            w.CheckRical()->setChecked(true); // even as a rework
            w.Apri();
            QTRY_VERIFY(!w.InCaricamento());
        }
        // The refusal is explained by name, and the checks after it go through the state field by
        // field.
        QCOMPARE(si.ultimeRighe[0],
                 std::string("Il sistema ( rotto.cna ) Non esiste o e stato manomesso!"));
        QCOMPARE(s.NomeSistema, std::string("corrente"));
        QCOMPARE(s.GaranziaSistema, 4);
        QCOMPARE(s.ColonneTotali, int64_t(2));
        QCOMPARE(s.ColonneFinali, int64_t(2));
        QCOMPARE(s.ColonneCondizionate, int64_t(9));
        QCOMPARE(int(s.ModoRielaborazione), 0);
        QCOMPARE(s.TipoSistema, std::string("Corrente"));
        FinestreSistema f;
        // The practical point of keeping the name: this save goes to "corrente" and not over
        // "rotto".
        QVERIFY(SalvaSistema(s, b.cartella, si, f));
        QCOMPARE(b.dir.Leggi("zuv/rotto.sse"), rotto);
    }

    // A columns file one line short of its settings (a save cut between its two renames by an
    // older program): the manager offers to open the columns the file holds.
    void aMismatchedPairOpensWithTheOfferedRecovery() {
        Banco b;
        SalvaProva(b, "corto", "Corto", 5);
        const std::string cna = b.dir.Leggi("zuv/corto.cna");
        // Twenty bytes are one line of the file, so the last of five columns goes while the
        // settings still say five.
        b.dir.Scrivi("zuv/corto.cna", cna.substr(0, cna.size() - 20));
        StatoProgramma& s = *b.stato;
        SalvaProva(b, "corrente", "Corrente", 2);
        // Answer 1 accepts the recovery the manager offers.
        MessaggiSilenziosi si(1);
        {
            GestioneSistemi w(s, b.cartella, si, b.lavori, nullptr);
            w.show();
            QTableWidget* l = w.MSFGestioneS();
            for (int r = 0; r < l->rowCount(); ++r)
                if (l->item(r, 1)->text() == "corto") l->setCurrentCell(r, 1);
            w.Apri();
            QTRY_VERIFY(!w.InCaricamento());
        }
        QCOMPARE(si.ultimoModo, 105);
        QCOMPARE(si.ultimeRighe[2], std::string("Aprire il sistema con le 4 colonne del file?"));
        QCOMPARE(s.NomeSistema, std::string("corto"));
        QCOMPARE(s.ColonneTotali, int64_t(4));
        // What is in memory no longer matches the saved pair, four columns against five, so it
        // counts as modified and still has to be saved.
        QVERIFY(s.SistemaModificato);
    }

    // A reopened system shows the cost of its own columns and its reduction factor cut, not
    // rounded, to two decimals.
    void aReopenedSystemShowsTheCostOfItsColumns() {
        Banco b;
        StatoProgramma& s = *b.stato;
        // The raw value has four decimals, so 5000 is 0,50 a column, and nine columns cost 4,50.
        s.PrezzoColonna = Currency::DaGrezzo(5000);
        for (int n = 1; n <= 12; ++n)
            s.NumeriPronostico[n] = 1;
        s.ColonneFinali = 9;
        // 860 columns before the reduction and 9 after give 860 / 9 = 95,555..., shown as 95,55;
        // rounding would give 95,56.
        s.ColonneCondizionate = 860;
        s.ColonneNonRidotte = 860;
        s.GaranziaSistema = 3;
        s.OpzioneGaranzia = 4;
        // Called after the fields above are set, as the save takes them from the state as they
        // stand.
        SalvaProva(b, "nove", "Ridotto", 9);
        RegistroFinestre registro;
        RegistraComandiSistemi(registro);
        // Tells the registry how to build the forecast window, which CaricaPronostico needs just
        // below.
        registro.RegistraPronostico([](StatoProgramma& st, const CartellaProgramma& c,
                                       ZUVNumelio&) -> QWidget* { return new Pronostico(st, c); });
        ZUVNumelio z(s, b.cartella, registro);
        z.CaricaPronostico();
        auto* p = qobject_cast<Pronostico*>(z.Pronostico()->widget());
        QVERIFY(p);
        // Empties the state first, so that the figures checked next can't be left over from before
        // the save.
        z.EseguiVoce("MenuFile(1)");
        QCOMPARE(s.ColonneTotali, int64_t(0));
        ApriDalMenu(z, "nove");
        QCOMPARE(s.NomeSistema, std::string("nove"));
        QCOMPARE(s.ColonneTotali, int64_t(9));
        QCOMPARE(p->Etichetta(0)->text(), QString("12"));
        QCOMPARE(p->Etichetta(2)->text(), QString("4,50"));
        QCOMPARE(p->Etichetta(8)->text().trimmed(), QString("95,55"));
        QCOMPARE(p->Etichetta(9)->text(), QString(" 860"));
        QCOMPARE(p->Etichetta(3)->text(), QString(" 9"));

        // Emptying the system leaves nothing to pay.
        registro.Esegui("AzzeraColonne", s, b.cartella, z);
        // The cost follows the columns and not the twelve numbers, so without columns it falls to
        // zero.
        QCOMPARE(p->Etichetta(2)->text(), QString("0"));
    }
};

// Creates the QApplication the widgets need and runs the slots; the .moc include has to follow the
// class it describes.
QTEST_MAIN(TestSistemi)
#include "tst_Sistemi.moc"
