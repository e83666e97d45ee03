// The windows of the draw archive over a program folder of real draws: their controls and
// texts, and what their buttons do to the files. With NUMELIO_SCREENSHOTS set to a folder, each
// window is also saved there as a picture.

#include "AiutoFinestre.h"
#include "archive/ArchivioPersonale.h"
#include "archive/Ritardi.h"
#include "archive/ui/ArchivioCambia.h"
#include "archive/ui/ColonneUsciteTutte.h"
#include "archive/ui/CopiaArchivio.h"
#include "archive/ui/Ricerca.h"
#include "archive/ui/Ricercapersonale.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

using namespace numelio;

namespace {

using test::Foto;
using test::Spedito;

} // namespace

// Drives the archive windows through their own widgets and then checks the files and the shared
// program state they leave behind. QtTest runs init() before each test slot, so a test starts from
// a fresh folder and a fresh state and may change both freely. Contesto() hands the same state,
// folder and message sink to the windows a test opens, which is how one window can see what an
// earlier one left.
class FinestreArchivio : public QObject {
    Q_OBJECT
    std::unique_ptr<test::CartellaArchivio> c;
    // Read back after a window has acted: choices such as FileArchivioPaese, TestoScambio and
    // EstrazioniInGioco are checked here as well as on disk.
    std::unique_ptr<StatoProgramma> stato;
    // Takes the place of message boxes, so no test blocks on a dialog; ultimeRighe keeps the lines
    // of the last message, and the checks read the line at index 1.
    MessaggiSilenziosi messaggi{1};
    ContestoArchivio Contesto() { return {*stato, c->cartella, messaggi}; }

private slots:
    // Lays out two country archives under archivii and two identical copies of the German one
    // under vosk. canada.cna and spagna.cna are left out, and the failed copy test depends on
    // that.
    void init() {
        c = std::make_unique<test::CartellaArchivio>();
        stato = std::make_unique<StatoProgramma>();
        stato->NumeroMassimo = 49;
        for (const char* n : {"germania.cna", "polonia.cna"})
            c->Scrivi(std::string("archivii/") + n, Spedito(n));
        c->Scrivi("vosk/archivio.cna", Spedito("germania.cna"));
        c->Scrivi("vosk/archivio2.cna", Spedito("germania.cna"));
        // A new object drops the last message, so text left by one test cannot satisfy a check in
        // the next.
        messaggi = MessaggiSilenziosi(1);
    }

    void ArchivioCambiaSwitchesToPoland() {
        ArchivioCambia w(Contesto());
        QCOMPARE(w.windowTitle(), QString("Selezione Archivio:"));
        auto* germania = w.findChild<QRadioButton*>("Option1_1");
        QVERIFY(germania && germania->isChecked());
        QCOMPARE(germania->text(), QString("Germania 6 - 49"));
        QCOMPARE(w.findChild<QRadioButton*>("Option1_6")->text(),
                 QString("LaPrimitiva  Spagna  6 - 49"));
        Foto(w, "ArchivioCambia");
        // The choice goes to Poland, back to Germany and to Poland again before "OK": the last
        // choice alone must decide what is applied.
        w.Scegli(2);
        w.Scegli(1);
        w.Scegli(2);
        w.findChild<QPushButton*>("cmdOK")->click();
        // The choice file has three CRLF lines: the option number with a space on both sides, the
        // name of the country file, and the number of draws in it. EstrazioniBase holds that same
        // number as text.
        QCOMPARE(c->Leggi("vosk/tuttigliarchivi.txt"),
                 std::string(" 2 \r\npolonia.cna\r\n7007\r\n"));
        // The working archive must be a byte-for-byte copy of the shipped Polish file, not a
        // rewritten one.
        QCOMPARE(c->Leggi("vosk/archivio.cna"), Spedito("polonia.cna"));
        QCOMPARE(stato->EstrazioniBase, std::string("7007"));
    }

    void ArchivioCambiaReportsAFailedCopy() {
        ArchivioCambia w(Contesto());
        w.Scegli(3); // no canada.cna
        w.show();
        w.close(); // the close box applies the choice as "OK" does
        QCOMPARE(messaggi.ultimeRighe[1], std::string("Cambio di archivio non effettuato:"));
        // A failed copy must leave no trace: neither the choice file nor the country in the state
        // may name an archive that was not installed.
        QVERIFY(!c->Esiste("vosk/tuttigliarchivi.txt"));
        QCOMPARE(stato->FileArchivioPaese, std::string("germania.cna"));
    }

    void CopiaArchivioBackupAndRestore() {
        test::CartellaTemporanea fuori;
        // The exchange text selects the mode: "DuplicaArchivio" opens the window for a backup, an
        // empty text for a restore.
        stato->TestoScambio = "DuplicaArchivio";
        {
            CopiaArchivio w(Contesto());
            QCOMPARE(w.windowTitle(), QString("Copia di riserva Dell'archivio:"));
            w.MostraCartella(QString::fromStdString(fuori.Percorso().string()));
            Foto(w, "CopiaArchivio");
            w.Copia();
            QCOMPARE(messaggi.ultimeRighe[1], std::string("Copia effettuata con successo:"));
        }
        // The text is used up by the first window, so the next CopiaArchivio, built with nothing
        // set in between, opens for a restore.
        QCOMPARE(stato->TestoScambio, std::string());
        QCOMPARE(fuori.Leggi("archivio.cna"), Spedito("germania.cna"));
        CopiaArchivio r(Contesto());
        QCOMPARE(r.windowTitle(), QString("Ripristina Archivio:"));
        test::CartellaTemporanea vuota;
        r.MostraCartella(QString::fromStdString(vuota.Percorso().string()));
        // The window has not been shown, so isVisible() would be false for the button in either
        // case; isHidden() tells whether the button itself was hidden.
        QVERIFY(r.findChild<QPushButton*>("CommEseg")->isHidden());
        // One good row followed by "55-56", which is no draw. The button still appears because the
        // file is there; the content is judged only when the restore runs, and one bad row is
        // enough to refuse the file.
        fuori.Scrivi("archivio.cna", test::Righe({test::RigaDiProva(1), "55-56"}));
        r.MostraCartella(QString::fromStdString(fuori.Percorso().string()));
        QVERIFY(!r.findChild<QPushButton*>("CommEseg")->isHidden());
        r.Copia();
        QCOMPARE(messaggi.ultimeRighe[1], std::string("Ripristino non effettuato:"));
        // The refused restore leaves the working archive as it was, without even the good row
        // taken over.
        QCOMPARE(c->Leggi("vosk/archivio.cna"), Spedito("germania.cna"));
    }

    // The lists open on the program's folder, not on the folder the program was started from.
    void CopiaArchivioOpensOnTheProgramFolder() {
        test::CartellaTemporanea fuori;
        // A nested folder unrelated to the program's, so that opening on the current directory
        // would give a clearly different path.
        const std::filesystem::path altrove = fuori / "copie/dell/archivio";
        std::filesystem::create_directories(altrove);
        const std::filesystem::path profonda = c->cartella.Radice();
        const QString prima = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(altrove.string()));
        stato->TestoScambio = "DuplicaArchivio";
        // The folder list is read in the background: each listing comes in, then the list is
        // sorted again.
        QStringList lette;
        // Declared after lette, so the window is destroyed first and a listing reported during its
        // destruction still finds a live list.
        CopiaArchivio w(Contesto());
        // The current directory belongs to the whole process. It is put back as soon as the window
        // is built, before a failing check can leave the function early and pass the wrong folder
        // on to later tests.
        QDir::setCurrent(prima);
        auto* cartelle = w.findChild<QTreeView*>("Dir1");
        auto* modello = static_cast<QFileSystemModel*>(cartelle->model());
        connect(modello, &QFileSystemModel::directoryLoaded, this,
                [&](const QString& c) { lette << c; });
        w.show();
        const QString attesa = QString::fromStdString(profonda.string());
        QCOMPARE(w.Cartella(), attesa);
        // Waits for the listings from the parent of the program folder up to the root; for /tmp/x
        // these are /tmp and then /. The row of a folder comes from the listing of its parent, so
        // the folder's own listing is not needed. The root is its own parent, so the exit must
        // come after its check or the loop would not end.
        for (auto a = profonda.parent_path();; a = a.parent_path()) {
            QTRY_VERIFY(lette.contains(QString::fromStdString(a.string())));
            if (a == a.root_path()) break;
        }
        QCoreApplication::processEvents();
        modello->sort(0); // whether or not the sort after the last listing has run yet
        QCoreApplication::processEvents();
        // The view puts off its layout after a sort. Laying it out now gives visualRect() the
        // final row positions.
        cartelle->doItemsLayout();
        // The current folder is selected and in view.
        QCOMPARE(modello->filePath(cartelle->currentIndex()), attesa);
        QVERIFY(cartelle->selectionModel()->isSelected(cartelle->currentIndex()));
        // Both rectangles are in viewport coordinates, so an overlap means that at least part of
        // the row can be seen.
        QVERIFY(cartelle->visualRect(cartelle->currentIndex())
                    .intersects(cartelle->viewport()->rect()));
        Foto(w, "CopiaArchivioCartellaProgramma");
    }

    // The file list holds the folder's files only: in restore mode the archive alone, and never
    // a sub-folder.
    void CopiaArchivioListsFilesNotFolders() {
        test::CartellaTemporanea fuori;
        fuori.Scrivi("archivio.cna", Spedito("germania.cna"));
        fuori.Scrivi("note.txt", "x");
        std::filesystem::create_directories(fuori / "sotto");
        // A folder called like the archive without its extension, to show that a matching name
        // does not bring a folder into the list.
        std::filesystem::create_directories(fuori / "archivio");
        struct Caso {
            const char* scambio;
            QStringList attesi;
        };
        for (const Caso& caso :
             {Caso{"DuplicaArchivio", {"archivio.cna", "note.txt"}}, Caso{"", {"archivio.cna"}}}) {
            // Set again on each pass, because an earlier window may have emptied it.
            stato->TestoScambio = caso.scambio;
            CopiaArchivio w(Contesto());
            w.MostraCartella(QString::fromStdString(fuori.Percorso().string()));
            QStringList elencati;
            const QAbstractItemModel* m = w.ElencoFile()->model();
            // Rows are counted under the root index of the view, as the model may hold other
            // folders too. The names are compared in order, so the list must also be sorted.
            for (int r = 0; r < m->rowCount(w.ElencoFile()->rootIndex()); ++r)
                elencati << m->index(r, 0, w.ElencoFile()->rootIndex()).data().toString();
            QCOMPARE(elencati, caso.attesi);
        }
    }

    void ColonneUsciteTutteOpensOnTheLatestDraw() {
        ColonneUsciteTutte w(Contesto());
        QCOMPARE(w.windowTitle(), QString("Visualizza tutto l'archivio"));
        const QAbstractItemModel* m = w.Griglia()->model();
        QCOMPARE(m->rowCount(), 4780);
        // Rows count from 0, so 4779 is the last of 4780 and holds the latest draw; the oldest is
        // in row 0.
        QCOMPARE(w.Griglia()->currentIndex().row(), 4779);
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QString("Zusatzzahl"));
        QCOMPARE(m->index(0, 1).data().toString(), QString("03-12-13-16-23-41"));
        QCOMPARE(m->index(0, 2).data().toString(), QString("00 - 00"));
        QCOMPARE(m->index(4779, 0).data().toString(), QString("24-02-2024"));
        QCOMPARE(m->index(4779, 2).data().toString(), QString("00 - 02"));
        Foto(w, "ColonneUsciteTutte");
    }

    // Each game names its own bonus number: the German word belongs to the German game.
    void EachGameNamesItsBonus() {
        const std::pair<const char*, const char*> casi[] = {{"germania.cna", "Zusatzzahl"},
                                                            {"polonia.cna", "Bonus"},
                                                            {"canada.cna", "Bonus"},
                                                            {"spagna.cna", "Complementario"}};
        for (const auto& [file, parola] : casi) {
            // Only the country name in the state changes; the working archive stays the German
            // one. The heading must therefore follow FileArchivioPaese and not the content of the
            // file.
            stato->FileArchivioPaese = file;
            ColonneUsciteTutte w(Contesto());
            QCOMPARE(w.Griglia()->model()->headerData(2, Qt::Horizontal).toString(),
                     QString(parola));
        }
    }

    void RicercaCountsAndWritesTheSelection() {
        Ricerca w(Contesto());
        QCOMPARE(w.NumeroEstrazioniArchivio(), 4780);
        QCOMPARE(w.TestoConteggio(), QString("Concorsi in Gioco =  4780"));
        // findText() looks for the whole text by default, so "archivio2" cannot pass for
        // "archivio". The second archive exists in vosk and must still be missing from the list.
        QVERIFY(w.DataSchede()->findText("archivio") >= 0);
        QVERIFY(w.DataSchede()->findText("archivio2") < 0);
        Foto(w, "Ricerca");
        w.findChild<QRadioButton*>()->setChecked(false);
        for (auto* r : w.findChildren<QRadioButton*>())
            if (r->text() == "Selezione dei concorsi") r->setChecked(true);
        // Both ends belong to the range: 4780 - 4771 + 1 = 10 draws.
        w.ImpostaIntervallo(4771, 4780);
        QCOMPARE(w.TestoConteggio(), QString("Concorsi in Gioco =  10"));
        // With no weekday ticked no draw is left, although the range still holds ten: a draw must
        // pass the range and the weekday boxes together.
        for (int g = 1; g <= 7; ++g)
            w.CheGiorno(g)->setChecked(false);
        QCOMPARE(w.TestoConteggio(), QString("Concorsi in Gioco =  0"));
        // Ticks the weekdays again without widening the range, so "OK" stores 10 and not 4780.
        w.SelezionaTutto(true);
        w.Ok();
        QCOMPARE(stato->EstrazioniInGioco, 10);
        QVERIFY(c->Esiste("vosk/Ricerca.txt"));
        // The next opening reads the settings back.
        Ricerca di_nuovo(Contesto());
        QCOMPARE(di_nuovo.TestoConteggio(), QString("Concorsi in Gioco =  10"));
        // Cancelling must leave the stored number of draws alone.
        di_nuovo.reject();
        QCOMPARE(stato->EstrazioniInGioco, 10);
    }

    void RicercaShowsAndKeepsGreyedBoxes() {
        // Every box ticked, March and Saturday greyed, the selection of the whole range.
        std::vector<std::string> righe(33, " 1 ");
        // The file starts with 12 month lines, then 14 others, then 7 weekday lines, 33 in all.
        // March is line index 2, and Saturday, day 6, is 12 + 14 + 5 = 31.
        righe[2] = righe[12 + 14 + 5] = " 2 ";
        for (const char* r : {" 0 ", "-1 ", " 0 ", " 4780 "})
            righe.push_back(r);
        c->Scrivi("vosk/Ricerca.txt", test::Righe(righe));
        Ricerca w(Contesto());
        QCOMPARE(w.CheMese(3)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(w.CheGiorno(6)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(w.CheMese(4)->checkState(), Qt::Checked);
        QCOMPARE(w.TestoConteggio(), QString("Concorsi in Gioco =  4780")); // greyed is ticked
        Foto(w, "RicercaGrigie");
        // The months are indexed from 1, and a greyed box has the value 2, the same number the
        // file uses.
        QCOMPARE(w.Impostazioni().mesi[3], 2);

        // A click ticks a greyed box; from there it only ticks and unticks.
        w.CheGiorno(6)->click();
        QCOMPARE(w.CheGiorno(6)->checkState(), Qt::Checked);
        w.CheGiorno(6)->click();
        QCOMPARE(w.CheGiorno(6)->checkState(), Qt::Unchecked);
        QVERIFY(w.TestoConteggio() != QString("Concorsi in Gioco =  4780"));
        // A Qt box left in three-state mode would turn grey on this click, going from unticked to
        // partly ticked. Going straight to ticked shows that the grey state cannot be reached by
        // clicking.
        w.CheGiorno(6)->click();
        QCOMPARE(w.CheGiorno(6)->checkState(), Qt::Checked);

        // "OK" keeps the greyed box that was not touched.
        w.Ok();
        const std::string scritto = c->Leggi("vosk/Ricerca.txt");
        // Each line takes five characters, so the first 15 are January, February and March, with
        // March still 2.
        QCOMPARE(scritto.substr(0, 15), std::string(" 1 \r\n 1 \r\n 2 \r\n"));
        Ricerca di_nuovo(Contesto());
        QCOMPARE(di_nuovo.CheMese(3)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(di_nuovo.CheGiorno(6)->checkState(), Qt::Checked);
        di_nuovo.SelezionaTutto(false);
        QCOMPARE(di_nuovo.CheMese(3)->checkState(), Qt::Unchecked);
        di_nuovo.reject();
    }

    void RicercapersonaleConditionGridByMouseAndKeys() {
        Ricercapersonale w(Contesto());
        w.show();
        QTableWidget* g = w.GrigliaCondizioni();
        // Gives the centre of a cell in viewport coordinates, which is why the mouse events below
        // are sent to the viewport and not to the table.
        auto centro = [g](int m, int v) { return g->visualRect(g->model()->index(m, v)).center(); };
        // A drag with the left button from "2" to "4" of "Segni Pari" selects both.
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centro(0, 2));
        // The pointer jumps from cell 2 to cell 4 with no event over cell 3, which must stay
        // unselected: cells are taken where an event lands, not filled in between.
        QTest::mouseMove(g->viewport(), centro(0, 4));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centro(0, 4));
        QVERIFY(w.CellaScelta(0, 2) && w.CellaScelta(0, 4) && !w.CellaScelta(0, 3));
        // The expected mark is worked out from the first draw in the file, 03-12-13-16-23-41. Its
        // even numbers are 12 and 16, so it meets the "2" cell; cells chosen in the same row are
        // alternatives.
        const auto m = ContaPariDispari(AnalizzaRiga(Spedito("germania.cna").substr(0, 29))->numeri);
        QCOMPARE(w.Segnata(0), m.pari == 2 || m.pari == 4);
        // A click toggles.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro(0, 4));
        QVERIFY(!w.CellaScelta(0, 4));
        // "S" toggles, "C" clears; the current cell moves one to the right.
        g->setCurrentCell(2, 0);
        QTest::keyClick(g, Qt::Key_S);
        QVERIFY(w.CellaScelta(2, 0));
        QCOMPARE(g->currentColumn(), 1);
        // The cell is already empty, so a toggle would select it here. "C" must leave it empty and
        // still move on.
        QTest::keyClick(g, Qt::Key_C);
        QVERIFY(!w.CellaScelta(2, 1));
        QCOMPARE(g->currentColumn(), 2);
    }

    void RicercapersonaleMarksAndSaves() {
        Ricercapersonale w(Contesto());
        QCOMPARE(w.ArchivioCorrente(), std::string("archivio"));
        QCOMPARE(w.RigheMostrate(), 4780);
        QVERIFY(!w.BottoneSalva()->isEnabled());
        // Saving becomes possible only once a condition is chosen.
        w.CambiaCellaCondizione(0, 6); // six even numbers
        QVERIFY(w.BottoneSalva()->isEnabled());
        int segnate = 0;
        for (int r = 0; r < w.RigheMostrate(); ++r)
            segnate += w.Segnata(r);
        // Of the numbers 1 to 49, 24 are even, so about 134596 in 13983816 draws are all even, or
        // some 46 of 4780. The bounds leave wide room but catch a condition that marks nothing or
        // nearly everything.
        QVERIFY(segnate > 0 && segnate < 200);
        Foto(w, "Ricercapersonale");
        // The working archive's name is refused whatever its case: "Archivio" counts as
        // "archivio".
        w.SalvaCon("Archivio");
        QCOMPARE(messaggi.ultimeRighe[1],
                 std::string("Non e possibile salvare un sistema col nome ''archivio''"));
        w.SalvaCon("archivio2");
        // "archivio2" is not overwritten either: a save would have left only the marked draws in
        // it.
        QCOMPARE(c->Leggi("vosk/archivio2.cna"), Spedito("germania.cna"));
        w.SalvaCon("tutti pari");
        // A successful save also opens the new archive, so the rows shown drop to the marked ones.
        QCOMPARE(w.ArchivioCorrente(), std::string("tutti pari"));
        QCOMPARE(w.RigheMostrate(), segnate);
        // Deletes the archive now open, and the window falls back to "archivio".
        w.Elimina(); // the answer is "Sì"
        QVERIFY(!c->Esiste("vosk/tutti pari.cna"));
        QCOMPARE(w.ArchivioCorrente(), std::string("archivio"));
    }
};

QTEST_MAIN(FinestreArchivio)
#include "tst_FinestreArchivio.moc"
