// The windows between saved systems and outside files: the picker of saved files, the merge,
// the text import, the copies to and from a volume and the operations between saved systems,
// each new system opened in the systems manager afterwards.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/FinestreDiProva.h"
#include "support/RisposteMessaggi.h"
#include "systems/FinestreSistema.h"
#include "systems/SistemaCorrente.h"
#include "systems/SistemiSalvati.h"
#include "systems/ui/ConfrontaColonne.h"
#include "systems/ui/ElencoFileSalvati.h"
#include "systems/ui/GestioneSalva.h"
#include "systems/ui/GestioneSistemi.h"
#include "systems/ui/GestioneUnione.h"
#include "systems/ui/Importa.h"
#include "systems/ui/ImportaDaTesto.h"
#include "systems/ui/UnisciColonne.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>

using namespace numelio;
using test::Col;
using test::Fotografa;
using test::SulModale;
namespace fs = std::filesystem;

namespace {

using Risposte = test::RisposteMessaggi;

// Drives the windows that turn saved systems into new ones, then checks the files on disk and the
// shared program state. Each test builds its own Banco: a temporary program folder, a state, a
// list of prepared answers to messages and a job runner. A window that opens another modal one
// needs its SulModale handler set beforehand, because the handler has to act while the opening
// call is still under way. Merges, imports, copies and comparisons go on after the call that
// starts them, so the tests wait for the window's busy flag before reading results. ApriNelGestore
// then reopens several of the results from disk.
struct Banco {
    test::CartellaTemporanea dir;
    // Built from the path of dir, so dir has to stay declared above it.
    CartellaProgramma cartella{dir.Percorso()};
    std::unique_ptr<StatoProgramma> stato = std::make_unique<StatoProgramma>();
    Risposte messaggi;
    // The runner is built on messaggi, so it is declared after it and destroyed before it.
    std::unique_ptr<EsecutoreLavori> lavori = std::make_unique<EsecutoreLavori>(messaggi);
    Banco() {
        fs::create_directories(dir / "zuv");
        fs::create_directories(dir / "picchetto");
        stato->NumeroMassimo = 49;
        stato->CapacitaColonne = 1000;
        // The store gets the same 1000 rows that CapacitaColonne announces; change the two figures
        // together.
        stato->Memoria.Alloca(1000);
        stato->SalvaColonne = 1;
        stato->NomeSistema = "corrente";
    }
};

// Selects a row by the name in column 1; with duplicates the last match wins. The closing check
// catches a name that isn't listed, but a failed QCOMPARE returns from this helper alone and the
// calling test goes on.
void ScegliRiga(ElencoFileSalvati* l, const QString& nome) {
    for (int r = 0; r < l->rowCount(); ++r)
        if (l->item(r, 1)->text() == nome) l->setCurrentCell(r, 1);
    QCOMPARE(l->Nome(), nome);
}

// Opens a saved system as the current one through the systems manager.
void ApriNelGestore(Banco& b, const QString& nome) {
    // A message object of its own leaves the answers and counts of b.messaggi untouched and lets
    // the last line prove that the opening asked and reported nothing.
    MessaggiSilenziosi si(1);
    GestioneSistemi w(*b.stato, b.cartella, si, *b.lavori, nullptr);
    w.show();
    ScegliRiga(w.MSFGestioneS(), nome);
    w.Apri();
    // Apri() returns while the load is still running; the state is read, and the window destroyed,
    // after the flag has fallen.
    QTRY_VERIFY_WITH_TIMEOUT(!w.InCaricamento(), 10000);
    QCOMPARE(b.stato->NomeSistema, nome.toStdString());
    QCOMPARE(si.mostrati, 0);
}

// Copies the columns held in the store into a comparable list. Rows and positions count from 1,
// and the limit is ColonneInMemoria, not ColonneTotali, since a system can have more columns than
// the store holds. With none in memory the list is empty.
std::vector<Col> Correnti(const StatoProgramma& s) {
    std::vector<Col> v;
    for (int r = 1; r <= s.ColonneInMemoria; ++r)
        v.push_back({s.Memoria(r, 1), s.Memoria(r, 2), s.Memoria(r, 3), s.Memoria(r, 4),
                     s.Memoria(r, 5), s.Memoria(r, 6)});
    return v;
}

// A, B and C share no number, while Avicina has five of its six in common with A; the reduced
// merge depends on that closeness.
const Col A{1, 2, 3, 4, 5, 6}, B{7, 8, 9, 10, 11, 12}, C{13, 14, 15, 16, 17, 18},
    Avicina{1, 2, 3, 4, 5, 7};

} // namespace

// Qt Test runs each private slot as a test, so a new one needs no registration.
class TestOperazioniSistemi : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the others, so the name is set before a window exists.
    void initTestCase() { QApplication::setApplicationName("numelio-test-operazioni"); }

    // NomeRidotto carries data both ways: on opening it tells the picker which list to show, and
    // on a choice it receives the name. Closing without a choice leaves it as it was.
    void thePickerChoosesCancelsAndDeletes() {
        Banco b;
        StatoProgramma& s = *b.stato;
        test::ScriviSistemaSalvato(b.dir, "alfa", {A, B});
        test::ScriviSistemaSalvato(b.dir, "corrente", {A});
        // "corrente" is both saved on disk and the current system, so its row must show the
        // state's type and its 77 columns, not the single column of the saved file.
        s.TipoSistema = "In memoria";
        s.ColonneTotali = 77;
        {
            // Emptied before the window is built, because a value left there could select the
            // other list or pass for a choice.
            s.NomeRidotto.clear();
            GestioneUnione w(s, b.cartella, b.messaggi);
            w.show();
            QCOMPARE(w.windowTitle(), QString("Apri sistemi colonnari:"));
            ElencoFileSalvati* l = w.MSFGestioneS();
            QCOMPARE(l->rowCount(), 2);
            QCOMPARE(l->item(1, 0)->text(), QString("In memoria"));
            QCOMPARE(l->item(1, 2)->text(), QString(" 77"));
            Fotografa(&w, "GestioneUnione");
            l->setFocus();
            // Only Enter and a double click choose; any other key does nothing.
            QTest::keyClick(l, Qt::Key_X);
            QTest::keyClick(l, Qt::Key_Space);
            QVERIFY(w.isVisible());
            QCOMPARE(s.NomeRidotto, std::string());
            QTest::keyClick(l, Qt::Key_Return);
            QVERIFY(!w.isVisible());
            // The first row was already current, so Enter takes "alfa" and hands it back with its
            // extension.
            QCOMPARE(s.NomeRidotto, std::string("alfa.cna"));
        }
        // A fresh object starts the record of messages from zero, which the count of two further
        // down relies on. The two answers cover the two deletions.
        b.messaggi = Risposte({1, 1});
        {
            s.NomeRidotto.clear();
            GestioneUnione w(s, b.cartella, b.messaggi);
            w.show();
            ScegliRiga(w.MSFGestioneS(), "corrente");
            w.MSFGestioneS()->setFocus();
            QTest::keyClick(w.MSFGestioneS(), Qt::Key_Delete);
            QCOMPARE(b.messaggi.modi.back(), 103);
            QCOMPARE(b.messaggi.titoli.back(), std::string("Eliminare il sistema  = corrente"));
            QVERIFY(!fs::exists(b.dir / "zuv/corrente.cna"));
            QVERIFY(!fs::exists(b.dir / "zuv/corrente.sse"));
            QCOMPARE(w.MSFGestioneS()->rowCount(), 1);
            // The last row is emptied, and an empty row deletes and chooses nothing.
            QTest::keyClick(w.MSFGestioneS(), Qt::Key_Delete);
            // Third press of Delete: the first removed "corrente", the second "alfa", and this one
            // lands on the emptied row. The count stays at two questions.
            QTest::keyClick(w.MSFGestioneS(), Qt::Key_Delete);
            QCOMPARE(b.messaggi.modi.size(), size_t(2));
            QCOMPARE(w.MSFGestioneS()->Nome(), QString());
            QVERIFY(!fs::exists(b.dir / "zuv/alfa.sse"));
            QTest::keyClick(w.MSFGestioneS(), Qt::Key_Return);
            QVERIFY(w.isVisible());
            w.ComChiudi()->click();
            QCOMPARE(s.NomeRidotto, std::string());
        }
        {
            // Of these three files one is listed: the upper-case extension is accepted, while
            // picchetto.txt and salvpicchetto.txt are left out.
            b.dir.Scrivi("picchetto/Uno.TXT", "x");
            b.dir.Scrivi("picchetto/picchetto.txt", "x");
            b.dir.Scrivi("picchetto/salvpicchetto.txt", "x");
            // This constant switches the picker from saved systems to the text files in the
            // picchetto folder.
            s.NomeRidotto = NomeElencoPicchetto;
            GestioneUnione w(s, b.cartella, b.messaggi);
            w.show();
            QCOMPARE(w.windowTitle(), QString("Apri Colonne Picchetto Salvate"));
            QCOMPARE(w.MSFGestioneS()->rowCount(), 1);
            QCOMPARE(w.MSFGestioneS()->item(0, 0)->text(), QString("Picchetto"));
            w.ComChiudi()->click();
            // Since closing keeps the constant, the second picker shows the same list without
            // setting it again.
            QCOMPARE(s.NomeRidotto, std::string(NomeElencoPicchetto));
            GestioneUnione w2(s, b.cartella, b.messaggi);
            w2.show();
            w2.CommApri()->click();
            // Here the name comes back in lower case and without extension, unlike the "alfa.cna"
            // of a system.
            QCOMPARE(s.NomeRidotto, std::string("uno"));
        }
    }

    // Five columns go in: A and B, then Avicina, C and A again. A is repeated and Avicina differs
    // from it by one number, so guarantee 4 leaves three columns and drops two, the " 3" and " 2"
    // of the labels.
    void aReducedMergeOpensInTheManager() {
        Banco b;
        StatoProgramma& s = *b.stato;
        test::ScriviSistemaSalvato(b.dir, "uno", {A, B});
        test::ScriviSistemaSalvato(b.dir, "due", {Avicina, C, A});
        UnisciColonne w(s, b.cartella, b.messaggi, *b.lavori, nullptr);
        w.show();
        QVERIFY(w.Check1()->isChecked());
        QVERIFY(w.OptElimina(0)->isChecked());
        // The reduction is chosen before the systems, because the options are locked once both
        // have been picked.
        w.OptElimina(2)->setChecked(true); // "Ridotto con garanzia 4"
        for (int i = 0; i < 2; ++i) {
            // Set before ScegliSistema, which opens the picker and comes back when it has closed.
            // The index is captured by value, so each handler picks its own system.
            SulModale([i](QWidget* m) {
                auto* p = qobject_cast<GestioneUnione*>(m);
                QVERIFY(p);
                ScegliRiga(p->MSFGestioneS(), i == 0 ? "uno" : "due");
                p->CommApri()->click();
            });
            w.ScegliSistema(i);
            QVERIFY(!w.CommElimina(i)->isEnabled());
        }
        QVERIFY(!w.Check1()->isEnabled());
        QVERIFY(!w.OptElimina(1)->isEnabled());
        QCOMPARE(w.Labnome(1)->text(), QString::fromUtf8("2° Sistema = due.cna\n   colonne =  3"));
        SulModale([](QWidget* m) {
            auto* n = qobject_cast<GestioneSalva*>(m);
            QVERIFY(n);
            n->TextNome()->setText("unito");
            n->CommChiudi(0)->click();
        });
        w.SalvaColNome();
        // SalvaColNome leaves the merge running on the job runner; labels and file are final when
        // the flag falls.
        QTRY_VERIFY_WITH_TIMEOUT(!w.UnioneInCorso(), 10000);
        Fotografa(&w, "UnisciColonne");
        QCOMPARE(w.Labnome(3)->text(), QString(" 3"));
        QCOMPARE(w.Labnome(5)->text(), QString(" 2"));
        QVERIFY(w.CommElimina(3)->isEnabled());
        QVERIFY(!w.CommElimina(2)->isEnabled());
        // "unito" is a new name, so no overwrite question was due, and no failure was reported
        // either.
        QVERIFY(b.messaggi.modi.empty());
        QCOMPARE(test::ColonneDi(b.dir, "zuv/unito.cna").size(), size_t(3));
        ApriNelGestore(b, "unito");
        QCOMPARE(s.ColonneTotali, int64_t(3));
        QCOMPARE(s.TipoSistema, std::string("Sistema Unito"));
    }

    // The second system announces more columns than its file holds, so the merge fails after the
    // overwrite has been agreed. The target must survive even then, which means its files can't be
    // given up before the merge has succeeded.
    void aMergeIntoAnExistingNameAsksAndAFailureLeavesIt() {
        Banco b;
        test::ScriviSistemaSalvato(b.dir, "uno", {A});
        test::ScriviSistemaSalvato(b.dir, "due", {B}, {}, 5); // its columns file is short
        test::ScriviSistemaSalvato(b.dir, "vecchio", {C});
        // Both files are kept as raw bytes, so that any rewriting shows, even one with equal
        // columns.
        const std::string cna = b.dir.Leggi("zuv/vecchio.cna"),
                          sse = b.dir.Leggi("zuv/vecchio.sse");
        b.messaggi = Risposte({1}); // "Sì" to the overwrite question
        UnisciColonne w(*b.stato, b.cartella, b.messaggi, *b.lavori, nullptr);
        w.show();
        for (int i = 0; i < 2; ++i) {
            SulModale([i](QWidget* m) {
                auto* p = qobject_cast<GestioneUnione*>(m);
                ScegliRiga(p->MSFGestioneS(), i == 0 ? "uno" : "due");
                p->CommApri()->click();
            });
            w.ScegliSistema(i);
        }
        SulModale([](QWidget* m) {
            auto* n = qobject_cast<GestioneSalva*>(m);
            n->TextNome()->setText("vecchio");
            n->CommChiudi(0)->click();
        });
        w.SalvaColNome();
        QTRY_VERIFY_WITH_TIMEOUT(!w.UnioneInCorso(), 10000);
        // Two messages in this order: the overwrite question, then the report of the failure.
        QCOMPARE(b.messaggi.modi, (std::vector<int>{120, 113}));
        QCOMPARE(b.messaggi.titoli[1], std::string("Sistema non elaborato:"));
        QCOMPARE(b.dir.Leggi("zuv/vecchio.cna"), cna);
        QCOMPARE(b.dir.Leggi("zuv/vecchio.sse"), sse);
        QVERIFY(w.CommElimina(0)->isEnabled()); // reset
    }

    // Imports a bad file and then a good one over a current system holding column A. Full lines
    // become columns, a short line marks its numbers as played, and the result is saved under a
    // new default name.
    void aTextImportMakesANewReworkSystem() {
        Banco b;
        StatoProgramma& s = *b.stato;
        s.NomeSistema = "corrente";
        // One column in memory gives the refused import something to spoil and the accepted one
        // something to replace.
        s.ColonneInMemoria = s.ColonneTotali = 1;
        std::copy(A.begin(), A.end(), s.Memoria.Riga(1));
        // The first line is a plain column, the second has three numbers and so marks 1, 2 and 3,
        // and the third shows that a stray letter and commas are tolerated.
        b.dir.Scrivi("prova.txt", "5 9 10 22 31 49\r\n1 2 3\r\nx 40,41,42,43,44,45\r\n");
        // The first line is valid and the second repeats 7, so the refusal comes after a good
        // column has been read.
        b.dir.Scrivi("rotta.txt", "1 2 3 4 5 6\r\n7 7 1 2 3 4\r\n");
        FinestreSistema finestre;
        {
            ImportaDaTesto w(s, b.cartella, b.messaggi, *b.lavori, &finestre);
            w.show();
            QVERIFY(w.OptAggiungi(0)->isChecked());
            QVERIFY(w.CheckRical()->isChecked());
            // The box stays ticked when clicked, and SalvaColonne keeps its value both here and
            // after the window has gone.
            w.CheckRical()->click();
            QVERIFY(w.CheckRical()->isChecked());
            QCOMPARE(s.SalvaColonne, 1);
            // A refused file changes nothing, and says which line.
            w.Importa(QString::fromStdString((b.dir / "rotta.txt").string()));
            QTRY_VERIFY_WITH_TIMEOUT(!w.InCorso(), 10000);
            QCOMPARE(b.messaggi.titoli.back(), std::string("Sistema non Idoneo:"));
            QCOMPARE(b.messaggi.tutte.back()[1],
                     std::string("(qualche numero e uguale nel valore)"));
            QVERIFY(b.messaggi.tutte.back()[3].find("riga 2") != std::string::npos);
            // Not even the valid first line of the refused file leaves a trace: there is still one
            // column, and 1 isn't marked as played.
            QCOMPARE(s.ColonneInMemoria, int64_t(1));
            QCOMPARE(s.NumeriPronostico[1], 0);

            // With this choice the imported columns take the place of the current ones: A is
            // missing from the result below.
            w.OptAggiungi(1)->click();
            Fotografa(&w, "ImportaDaTesto");
            w.Importa(QString::fromStdString((b.dir / "prova.txt").string()));
            QTRY_VERIFY_WITH_TIMEOUT(!w.InCorso(), 10000);
        }
        QCOMPARE(s.SalvaColonne, 1);
        QCOMPARE(s.NomeSistema, std::string("zuv0"));
        QCOMPARE(int(s.ModoRielaborazione), 1);
        QCOMPARE(s.GaranziaSistema, 6);
        QCOMPARE(Correnti(s), (std::vector<Col>{{5, 9, 10, 22, 31, 49}, {40, 41, 42, 43, 44, 45}}));
        QCOMPARE(s.NumeriPronostico[2], 1); // from the short line
        // 6 was in the old column A and in no line of the file, so the replaced system leaves no
        // mark here.
        QCOMPARE(s.NumeriPronostico[6], 0);
        // The import has already saved the new system, which is why it can be reopened from disk
        // at once.
        QVERIFY(!s.SistemaModificato);
        ApriNelGestore(b, "zuv0");
        QCOMPARE(s.ColonneTotali, int64_t(2));
    }

    // Copies a system out to a second temporary folder that plays the volume, changes the copy
    // there, then brings it back over the program's own file.
    void aCopyToAFolderAndBack() {
        Banco b;
        test::CartellaTemporanea unita;
        test::ScriviSistemaSalvato(b.dir, "alfa", {A, B});
        b.dir.Scrivi("andor/schema.sck", "schema");
        // Answers are used in order: 2 for the report of the first copy, 2 as "No" and 1 as "Sì"
        // to the replacement question, then 2 after the second copy.
        b.messaggi = Risposte({2, 2, 1, 2}, 2);
        Importa w(*b.stato, b.cartella, b.messaggi, *b.lavori, {{"prova", unita.Percorso()}});
        w.show();
        ElencoFileSalvati* l = w.MSFGestioneS();
        // The list joins the system from zuv and the file from andor, each with its kind in the
        // first column.
        QCOMPARE(l->rowCount(), 2);
        QCOMPARE(l->item(0, 0)->text(), QString("Sistema"));
        QCOMPARE(l->item(1, 0)->text(), QString("Cruciverba"));
        Fotografa(&w, "Importa");
        // An arrow only moves.
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Up);
        QVERIFY(!fs::exists(unita / "alfa.sse"));
        QTest::keyClick(l, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!w.InCorso(), 10000);
        QCOMPARE(b.messaggi.titoli.back(), std::string(" Sistema trasferito:"));
        QCOMPARE(unita.Leggi("alfa.sse"), b.dir.Leggi("zuv/alfa.sse"));
        QCOMPARE(unita.Leggi("alfa.cna"), b.dir.Leggi("zuv/alfa.cna"));

        // Back, over the program's own files: asked first; "No" copies nothing.
        unita.Scrivi("alfa.cna", test::RigaCna(C) + "\r\n");
        // Turns the direction round: the button changes its text and the same list is refilled
        // from the volume, where there is just one system.
        w.Option1(1)->click();
        QCOMPARE(w.CommApri()->text(), QString("Importa"));
        QCOMPARE(l->rowCount(), 1);
        const size_t prima = b.messaggi.modi.size();
        w.CommApri()->click();
        QCOMPARE(b.messaggi.modi.size(), prima + 1);
        QCOMPARE(b.messaggi.tutte.back()[2], std::string("Sostituire il file?"));
        QVERIFY(!w.InCorso());
        // Still the two original columns; the copy on the volume now holds C alone, so the count
        // tells which file is in place.
        QCOMPARE(test::ColonneDi(b.dir, "zuv/alfa.cna").size(), size_t(2));
        w.CommApri()->click(); // "Sì"
        QTRY_VERIFY_WITH_TIMEOUT(!w.InCorso(), 10000);
        QCOMPARE(test::ColonneDi(b.dir, "zuv/alfa.cna"), (std::vector<Col>{C}));
    }

    // Goes through the operators' layouts, then runs an OR to the end and stops an XOR halfway.
    // Both write to "terzo", the destination the window proposes, so the second run meets the
    // first one's result.
    void anOrRunAndAStoppedRun() {
        Banco b;
        StatoProgramma& s = *b.stato;
        test::ScriviSistemaSalvato(b.dir, "uno", {A, B});
        // A name longer than eight characters is the name of its system.
        test::ScriviSistemaSalvato(b.dir, "secondosistema", {B, C});
        s.ColonneInMemoria = s.ColonneTotali = 1;
        std::copy(A.begin(), A.end(), s.Memoria.Riga(1));
        FinestreSistema finestre;
        ConfrontaColonne w(s, b.cartella, b.messaggi, *b.lavori, &finestre);
        w.show();
        QCOMPARE(w.ComboS1(3)->count(), 14);
        QCOMPARE(w.ComboS1(3)->currentText(), QString("Confronta Colonne"));
        QVERIFY(w.Frame6()->isVisible());
        QCOMPARE(w.Frame2(2)->title(), QString("Secondo Sistema:"));
        // At the first opening both lists show the last system listed.
        QCOMPARE(w.ComboS1(0)->currentText(), QString::fromUtf8("uno   N° Colonne= 2"));
        QCOMPARE(w.ComboS1(1)->currentText(), QString::fromUtf8("uno   N° Colonne= 2"));
        QCOMPARE(w.ComboS1(0)->itemText(0), QString::fromUtf8("secondosistema   N° Colonne= 2"));
        QCOMPARE(w.TexPiccheDue(3)->text(), QString("2"));
        Fotografa(&w, "ConfrontaColonne-Confronta");
        w.ScegliOperatore("Spezza Colonne");
        QVERIFY(!w.ComboS1(1)->isVisible());
        QCOMPARE(w.Frame2(2)->title(), QString("Spezza Colonne:"));
        Fotografa(&w, "ConfrontaColonne-Spezza");
        w.ScegliOperatore("Sostituzione di Segni");
        QVERIFY(w.Frame7()->isVisible());
        QCOMPARE(w.TextColUsc(3)->text(), QString("2"));
        w.MostraSegni();
        // The window is disabled while the table is being filled; being enabled again is the sign
        // that its cells can be read.
        QTRY_VERIFY_WITH_TIMEOUT(w.isEnabled(), 10000);
        QCOMPARE(w.MSFSegni()->item(7, 1)->text(), QString("1"));
        Fotografa(&w, "ConfrontaColonne-Sostituzione");

        w.ScegliOperatore("OR");
        QVERIFY(!w.Frame6()->isVisible() && !w.Frame7()->isVisible());
        w.ScegliSistema(0, "uno");
        w.ScegliSistema(1, "secondosistema");
        Fotografa(&w, "ConfrontaColonne-OR");
        // "Annulla" to the save question of a modified system runs nothing.
        s.SistemaModificato = true;
        // The prepared answer 3 is "Annulla", so Esegui returns with no run started and no file
        // written.
        b.messaggi = Risposte({3});
        w.Esegui();
        QVERIFY(!w.ConfrontoInCorso());
        QCOMPARE(s.ColonneInMemoria, int64_t(1));
        QVERIFY(!fs::exists(b.dir / "zuv/terzo.cna"));
        s.SistemaModificato = false;
        w.Esegui();
        QTRY_VERIFY_WITH_TIMEOUT(!w.ConfrontoInCorso(), 10000);
        // A and B joined with B and C give three columns; B is in both and written once, hence "
        // 3" kept and " 1" dropped.
        QCOMPARE(test::ColonneDi(b.dir, "zuv/terzo.cna"), (std::vector<Col>{A, B, C}));
        QCOMPARE(w.Labnome(3)->text(), QString(" 3"));
        QCOMPARE(w.Labnome(5)->text(), QString(" 1"));
        QVERIFY(w.CommElimina(6)->isVisible());
        QVERIFY(!w.CommElimina(2)->isEnabled());
        QCOMPARE(s.ColonneInMemoria, int64_t(0));      // the current system's columns went first
        QVERIFY(w.ComboS1(0)->findData("terzo") >= 0); // listed at once
        // The finished run leaves the start button disabled until a new calculation is asked for.
        w.NuovoCalcolo();
        QVERIFY(w.CommElimina(2)->isEnabled());

        // A stopped run leaves the destination as it was.
        std::vector<Col> molte(300000, A);
        // The first number runs from 1 to 40 and the last from 46 to 49, so each column is
        // ascending with no repeats inside it: i = 5 gives 6, 42, 43, 44, 45, 47, and i = 45 gives
        // the same again. The quantity matters here, since the run must still be going when it is
        // stopped.
        for (size_t i = 0; i < molte.size(); ++i)
            molte[i] = {1 + int(i % 40), 42, 43, 44, 45, 46 + int(i % 4)};
        test::ScriviSistemaSalvato(b.dir, "grande", molte);
        test::ScriviSistemaSalvato(b.dir, "grande2", molte);
        // Built after the two large systems are on disk, so that its lists can include them.
        ConfrontaColonne w2(s, b.cartella, b.messaggi, *b.lavori, &finestre);
        w2.show();
        w2.ScegliOperatore("XOR");
        w2.ScegliSistema(0, "grande");
        w2.ScegliSistema(1, "grande2");
        const std::string prima = b.dir.Leggi("zuv/terzo.cna");
        b.messaggi = Risposte({1}); // replace "terzo"
        w2.Esegui();
        QVERIFY(w2.ConfrontoInCorso());
        QVERIFY(w2.CommElimina(5)->isVisible());
        w2.CommElimina(5)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w2.ConfrontoInCorso(), 20000);
        // The window's flag and the runner are waited for separately, because the reopening below
        // needs the same runner free.
        QTRY_VERIFY_WITH_TIMEOUT(!b.lavori->Occupato(), 20000);
        QCOMPARE(b.dir.Leggi("zuv/terzo.cna"), prima);
        // The count label stays empty, since a stopped run has no result to show.
        QCOMPARE(w2.Labnome(3)->text(), QString());
        QVERIFY(w2.CommElimina(2)->isEnabled());
        ApriNelGestore(b, "terzo");
        QCOMPARE(s.ColonneTotali, int64_t(3));
        QCOMPARE(s.TipoSistema, std::string("Sistema Colonnare"));
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because a Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestOperazioniSistemi)
#include "tst_OperazioniSistemi.moc"
