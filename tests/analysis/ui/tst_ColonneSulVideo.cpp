// The column viewer as a player uses it: the current system listed at the first activation, a
// saved system opened through the picker, a column edited and one inserted on the board, a
// draw checked, the charts, the wins table over rows 5 to 10, the save as a column system,
// and the save question when closing.

#include "analysis/RiferimentiVincite.h"
#include "analysis/VinciteGarantite.h"
#include "analysis/ui/ColonneSulVideo.h"
#include "analysis/ui/GraficoBarre.h"
#include "analysis/ui/ModelloTabellaVincite.h"
#include "forecast/ui/VistaGraficoSegni.h"
#include "shell/ui/TabelloneNumeri.h"
#include "support/BancoSpoglio.h"
#include "support/FinestreDiProva.h"
#include "support/RisposteMessaggi.h"
#include "systems/SistemiSalvati.h"
#include "systems/ui/ElencoFileSalvati.h"
#include "systems/ui/GestioneSalva.h"
#include "systems/ui/GestioneUnione.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>

using namespace numelio;
using test::Col;
using test::Fotografa;
using test::SulModale;
namespace fs = std::filesystem;

namespace {

// Develops the bench's system and checks its size: six numbers out of ten give 210 columns. A
// failed QCOMPARE returns from this helper alone, so the calling test would go on.
struct Banco : test::BancoSistema<test::RisposteMessaggi> {
    void Sviluppa() { QCOMPARE(BancoSistema::Sviluppa(), int64_t{210}); }
};

// Keeps the event loop running until the window's work ends; false means that 20 seconds were not
// enough.
bool Attendi(ColonneSulVideo& w) {
    return QTest::qWaitFor([&] { return !w.InCorso(); }, 20000);
}

// Opens the window and waits for its first listing.
void Apri(ColonneSulVideo& w, int64_t colonne) {
    w.show();
    // The count is part of the condition because a window that has not begun to list is not busy
    // either.
    QVERIFY(QTest::qWaitFor([&] { return w.Elenco().Numero() == colonne && !w.InCorso(); }, 20000));
}

QString Intestazione(ColonneSulVideo& w, int colonna) {
    return w.MSFlexGrid1()->model()->headerData(colonna, Qt::Horizontal).toString();
}

// Rows are counted from 1 here, as on screen, and from 0 in the model. Column 1 holds the text of
// the six numbers.
QString Riga(ColonneSulVideo& w, int riga) {
    return w.MSFlexGrid1()->model()->index(riga - 1, 1).data().toString();
}

// Marks numbers on the board with the space key from their own cells.
void Segna(ColonneSulVideo& w, std::initializer_list<int> numeri) {
    for (int n : numeri) {
        // The key acts on the current cell, so the cursor moves first. Space toggles: on a number
        // already marked it takes the mark away.
        w.MSFCV()->VaiA(n);
        QTest::keyClick(w.MSFCV(), Qt::Key_Space);
    }
}

int SegnatiSullaScheda(ColonneSulVideo& w) {
    int n = 0;
    // The board is seven cells wide and starts at 1: 8 is row 1, column 0, and 49 is row 6, column
    // 6. A mark is recognised by its background colour.
    for (int x = 1; x <= 49; ++x)
        n += w.MSFCV()
                 ->Modello()
                 ->index((x - 1) / 7, (x - 1) % 7)
                 .data(Qt::BackgroundRole)
                 .value<QColor>() == ColoreSegnato;
    return n;
}

} // namespace

// Each test builds its own bench and window, so none depends on another's edits. The bench is
// declared first and so outlives the window that was built on its state, folders and messages.
class TestColonneSulVideo : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the other slots. Qt uses the application name for its default
    // settings and data locations, so the tests get a name of their own.
    void initTestCase() { QApplication::setApplicationName("numelio-test-colonne"); }

    void theFirstActivationListsTheCurrentSystem() {
        Banco b;
        b.Sviluppa();
        ColonneSulVideo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr);
        Apri(w, 210);
        QCOMPARE(w.NomeElenco(), std::string("prova"));
        // The corner header carries the column count, while column 0 below it carries the row
        // numbers.
        QCOMPARE(Intestazione(w, 0), QString(" 210"));
        QCOMPARE(Intestazione(w, 1), QString("Numero colonne = 210"));
        QCOMPARE(Riga(w, 1), QString("   1     2     3     4     5     6    "));
        QCOMPARE(w.MSFlexGrid1()->model()->index(209, 0).data().toString(), QString(" 210"));
        // The current system is not saved from here.
        QVERIFY(!w.Tasto(7)->isEnabled());
        QVERIFY(!w.Tasto(8)->isEnabled());
        QVERIFY(w.Tasto(0)->isEnabled());
        QCOMPARE(w.TextColUsc(1)->text(), QString("210"));
        // Each of the ten numbers is in 126 of the 210 columns, so there is no capogioco to show.
        QVERIFY(w.Frame3()->isHidden()); // no number in every column
        Fotografa(&w, "colonnesulvideo-elenco");
    }

    void aSavedSystemIsListedThroughThePicker() {
        Banco b;
        b.Sviluppa();
        // Indexed by the number itself, hence 50 slots with slot 0 unused. The third column below
        // holds 21, which is not marked here, and is still listed.
        std::array<int, 50> segni{};
        for (int n = 3; n <= 12; ++n)
            segni[static_cast<size_t>(n)] = 1;
        test::ScriviSistemaSalvato(
            b.dir, "salvato", {{3, 4, 5, 6, 7, 8}, {3, 4, 9, 10, 11, 12}, {3, 5, 7, 9, 11, 21}},
            segni);
        ColonneSulVideo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr);
        Apri(w, 210);
        // The handler is set up before the command, because the picker is modal and holds up the
        // calling code until it closes.
        SulModale([](QWidget* m) {
            auto* p = qobject_cast<GestioneUnione*>(m);
            QVERIFY(p);
            ElencoFileSalvati* l = p->MSFGestioneS();
            // Looks the system up by the name in column 1, so the test does not depend on the
            // order of the list.
            for (int r = 0; r < l->rowCount(); ++r)
                if (l->item(r, 1)->text() == "salvato") l->setCurrentCell(r, 1);
            p->CommApri()->click();
        });
        w.Comando(6);
        QVERIFY(QTest::qWaitFor([&] { return w.Elenco().Numero() == 3 && !w.InCorso(); }, 20000));
        QCOMPARE(w.NomeElenco(), std::string("salvato"));
        QCOMPARE(Riga(w, 3), QString("   3     5     7     9     11   21  "));
        QVERIFY(w.Tasto(7)->isEnabled());
        // Every column holds 3: the capogiochi frame names it.
        QVERIFY(w.Frame3()->isVisible());
        QCOMPARE(w.Frame3()->title(), QString("Capogiochi: 3"));
    }

    void aColumnIsEditedAndOneInserted() {
        Banco b;
        b.Sviluppa();
        ColonneSulVideo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr);
        Apri(w, 210);
        // Row 1 is 1 2 3 4 5 6, so this is the 6 that the edit will replace in the list.
        const uint8_t prima = b.stato->Memoria(1, 6);
        // Row 1 (1 2 3 4 5 6) becomes 1 2 3 4 5 7.
        w.SelezionaRighe(1, 1);
        w.Comando(0);
        QVERIFY(w.FramCV()->isVisible());
        QCOMPARE(w.FramCV()->title(), QString("Modifica  colonna"));
        QCOMPARE(SegnatiSullaScheda(w), 6);
        // The charts' command is off while the board is open for an edit.
        QVERIFY(!w.Tasto(3)->isEnabled());
        // 6 is already marked, so this clears it and then marks 7, which keeps the count at six.
        Segna(w, {6, 7});
        // A seventh mark is ignored; "C" does nothing while editing.
        Segna(w, {8});
        w.MSFCV()->VaiA(7);
        QTest::keyClick(w.MSFCV(), Qt::Key_C);
        QCOMPARE(SegnatiSullaScheda(w), 6);
        Fotografa(&w, "colonnesulvideo-scheda");
        w.PulsanteScheda(1)->click();
        QVERIFY(w.FramCV()->isHidden());
        QCOMPARE(Riga(w, 1), QString("   1     2     3     4     5     7    "));
        QCOMPARE(w.ElencoModificato(), 1);
        // 7 was in 126 columns, and the edited row adds one.
        QCOMPARE(w.Elenco().Presenze()[7], 127);
        // The state is flagged as modified at once, although its columns still have the old
        // values.
        QVERIFY(b.stato->SistemaModificato);
        QCOMPARE(b.stato->Memoria(1, 6), prima); // the store waits for the confirmation

        // Five marks are refused with the count; the board stays open.
        w.Comando(2);
        QCOMPARE(w.FramCV()->title(), QString("Inserisci nuova colonna"));
        Segna(w, {40, 41, 42, 43, 44});
        // The refusal keeps the five marks, so adding 45 below is enough to complete the column.
        w.PulsanteScheda(1)->click();
        QVERIFY(w.FramCV()->isVisible());
        QCOMPARE(b.messaggi.tutte.back()[1], std::string("Ai evidenziato =  5  Caselle"));
        QCOMPARE(b.messaggi.tutte.back()[2], std::string("Ne devi evidenziare = 6"));
        Segna(w, {45});
        w.PulsanteScheda(1)->click();
        QCOMPARE(w.Elenco().Numero(), 211);
        QCOMPARE(Intestazione(w, 1), QString("Numero colonne = 211"));
        QCOMPARE(Riga(w, 211), QString("   40   41   42   43   44   45  "));
        // The cursor goes to the inserted row, the 211th, which is index 210.
        QCOMPARE(w.MSFlexGrid1()->currentIndex().row(), 210);

        // "Sì" to the question puts the edits into the store.
        b.messaggi.Rispondi({1});
        w.Comando(5);
        QCOMPARE(b.messaggi.modi.back(), 120);
        QCOMPARE(b.messaggi.tutte.back()[1], std::string("Il sistema in uso e stato modificato,"));
        // The store is written as a job of the window, so the counts below hold only after the
        // wait.
        QVERIFY(Attendi(w));
        QCOMPARE(b.stato->ColonneTotali, int64_t{211});
        QCOMPARE(b.stato->Memoria(1, 6), 7);
        // An inserted column goes after the existing ones, here to row 211.
        QCOMPARE(b.stato->Memoria(211, 1), 40);
        QVERIFY(b.stato->SistemaPresente);
    }

    void rowsThreeToFiveOfTenAreDeleted() {
        Banco b;
        b.Sviluppa();
        ColonneSulVideo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr);
        Apri(w, 210);
        w.SelezionaRighe(3, 5);
        w.Comando(1);
        QCOMPARE(w.Elenco().Numero(), 207);
        QCOMPARE(Intestazione(w, 1), QString("Numero colonne = 207"));
        // Rows are numbered again after a deletion: the third row is the former sixth, 1 2 3 4 6
        // 7, and shows 3.
        QCOMPARE(w.MSFlexGrid1()->model()->index(2, 0).data().toString(), QString(" 3"));
        QCOMPARE(Riga(w, 3), QString("   1     2     3     4     6     7    "));
        // The end of the row range follows the shorter list.
        QCOMPARE(w.TextColUsc(1)->text(), QString("207"));
    }

    void aDrawIsChecked() {
        Banco b;
        b.Sviluppa();
        for (int n = 1; n <= 6; ++n)
            b.stato->NumeriEstratti[static_cast<size_t>(n)] = 1;
        ColonneSulVideo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr);
        Apri(w, 210);
        w.Comando(9);
        QVERIFY(Attendi(w));
        QCOMPARE(w.PannelloAttivo(), std::string("Spoglio"));
        // 1..6 drawn against the 210 columns of 1..10.
        QCOMPARE(w.ConteggioSpoglio(), (std::array<int64_t, 8>{0, 0, 15, 80, 90, 24, 0, 1}));
        const std::vector<double> h = w.GraficoSpoglio()->Altezze();
        // Heights are percentages of 2080, about 59.6 here and 99.5 for slot 7. They are doubles,
        // so they are compared within a tolerance.
        QVERIFY(std::abs(h[5] - 100.0 * 1240 / 2080) < 1e-9);
        QVERIFY(std::abs(h[7] - 100.0 * 2070 / 2080) < 1e-9);
        QCOMPARE(w.GraficoSpoglio()->Etichette()[4], QString("90"));
        QVERIFY(w.FramCV()->isVisible());
        QCOMPARE(w.FramCV()->title(), QString("Spoglio"));
        QVERIFY(w.PulsanteScheda(0)->isEnabled());
        Fotografa(&w, "colonnesulvideo-spoglio");
        // An unmark key on a drawn number removes it; the check again finds no six.
        w.MSFCV()->VaiA(6);
        QTest::keyClick(w.MSFCV(), Qt::Key_Minus);
        // Unlike a column edit, a change to the draw reaches the shared state at once, without a
        // confirmation.
        QCOMPARE(b.stato->NumeriEstratti[6], 0);
        w.Comando(9);
        QVERIFY(Attendi(w));
        QCOMPARE(w.ConteggioSpoglio()[7], 0);
        // With 1 to 5 drawn, the five hits come from 1 2 3 4 5 joined with each of 6, 7, 8, 9 and
        // 10.
        QCOMPARE(w.ConteggioSpoglio()[5], 5);
        // "Stop" after a completed check only asks; the next one clears the panel.
        w.PulsanteScheda(3)->click();
        QCOMPARE(w.PannelloAttivo(), std::string("Spoglio"));
        w.PulsanteScheda(3)->click();
        QVERIFY(w.FramCV()->isHidden());
        QCOMPARE(w.PannelloAttivo(), std::string());
    }

    void theChartsKeepTheirResultForTheSelection() {
        Banco b;
        b.Sviluppa();
        ColonneSulVideo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr);
        Apri(w, 210);
        w.Comando(3);
        QVERIFY(Attendi(w));
        QCOMPARE(w.RisultatiPronti()[0], std::string("CalcoloProbabilita"));
        // The full development: every outcome scores 6.
        QCOMPARE(w.GraficoProbabilita()->Etichette()[6], QString("100,00"));
        QCOMPARE(w.GraficoProbabilita()->Etichette()[5], QString("000,00"));
        Fotografa(&w, "colonnesulvideo-probabilita");
        // The same selection: the kept chart, no computation.
        w.Comando(3);
        // Checked straight after the command: a new calculation would still be running here.
        QVERIFY(!w.InCorso());
        QCOMPARE(w.GraficoProbabilita()->Etichette()[6], QString("100,00"));
        // Rows 1 to 4 alone: four of the 210 outcomes score 6.
        w.SelezionaRighe(1, 4);
        w.Comando(3);
        // The changed selection makes the kept result unusable, so a job must start. This has to
        // be checked before the wait, which ends the job.
        QVERIFY(w.InCorso());
        QVERIFY(Attendi(w));
        // 4 / 210 is 1.90 percent, shown with three digits before the comma.
        QCOMPARE(w.GraficoProbabilita()->Etichette()[6], QString("001,90"));
        // The distribution of the numbers over rows 1 to 4.
        w.Comando(4);
        QCOMPARE(w.PannelloAttivo(), std::string("Torta"));
        // The first four rows are 1 2 3 4 5 followed by 6, 7, 8 and 9: 1 is in all four, 6 in one,
        // and 10 first appears in row 5.
        QCOMPARE(w.Torta()->Conteggi()[1], 4);
        QCOMPARE(w.Torta()->Conteggi()[6], 1);
        QCOMPARE(w.Torta()->Conteggi()[10], 0);
        Fotografa(&w, "colonnesulvideo-torta");
    }

    void theWinsTableOverRowsFiveToTen() {
        Banco b;
        b.Sviluppa();
        ColonneSulVideo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr);
        Apri(w, 210);
        // Rows 5 to 10 all hold 1 2 3 4. With the option on, these would restrict the choices, and
        // the table would no longer match the reference, which is given no capogiochi.
        w.Check1()->click(); // the capogiochi option off
        w.SelezionaRighe(5, 10);
        w.Comando(10);
        QVERIFY(Attendi(w));
        QCOMPARE(w.PrimaRiga(), int64_t{5});
        QCOMPARE(w.UltimaRiga(), int64_t{10});
        QCOMPARE(w.RisultatiPronti()[2], std::string("VinciteGarantite"));
        // The reference is built from the rows the window lists, so both sides start from the same
        // six columns.
        std::vector<Col> righe;
        for (int r = 5; r <= 10; ++r) {
            Col c;
            for (int k = 0; k < 6; ++k)
                c[static_cast<size_t>(k)] = w.Elenco().Colonna(r)[static_cast<size_t>(k)];
            righe.push_back(c);
        }
        std::vector<test::Celle8> attese;
        for (int k = 3; k <= 6; ++k)
            for (const auto& r :
                 test::GarantitePiane(righe, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, k))
                attese.push_back(r);
        ModelloTabellaVincite* m = w.Vincite();
        // Compared first, because the loop below uses the model's row numbers to index the
        // expected rows.
        QCOMPARE(m->rowCount(), static_cast<int>(attese.size()));
        // Seven cells are compared; the eighth of an expected row is the separator mark, not a
        // displayed value.
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < 7; ++c)
                QCOMPARE(m->TestoMostrato(r, c).toStdString(),
                         attese[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        QVERIFY(w.Frame2()->isVisible());
        Fotografa(&w, "colonnesulvideo-vincite");
    }

    void anOpenedSystemIsSavedAsAColumnSystem() {
        Banco b;
        b.Sviluppa();
        test::ScriviSistemaSalvato(b.dir, "vecchio", {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
        ColonneSulVideo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr);
        Apri(w, 210);
        SulModale([](QWidget* m) {
            auto* p = qobject_cast<GestioneUnione*>(m);
            ElencoFileSalvati* l = p->MSFGestioneS();
            for (int r = 0; r < l->rowCount(); ++r)
                if (l->item(r, 1)->text() == "vecchio") l->setCurrentCell(r, 1);
            p->CommApri()->click();
        });
        w.Comando(6);
        QVERIFY(QTest::qWaitFor([&] { return w.Elenco().Numero() == 2 && !w.InCorso(); }, 20000));
        // Deleting the first column leaves the list different from its file, so the save must
        // write the list and not copy the old system.
        w.SelezionaRighe(1, 1);
        w.Comando(1);
        // The save dialog is modal too, so its handler must be in place before the command that
        // opens it.
        SulModale([](QWidget* m) {
            auto* g = qobject_cast<GestioneSalva*>(m);
            QVERIFY(g);
            g->TextNome()->setText("nuovo");
            g->CommChiudi(0)->click();
        });
        w.Comando(8);
        QCOMPARE(w.NomeElenco(), std::string("nuovo"));
        // Saving clears the count of edits, and the list takes the new name.
        QCOMPARE(w.ElencoModificato(), 0);
        QCOMPARE(test::ColonneDi(b.dir, "zuv/nuovo.cna"),
                 (std::vector<Col>{{7, 8, 9, 10, 11, 12}}));
        // The total in the settings file must agree with the columns file: one column is left of
        // the two.
        QCOMPARE(test::TotaleDi(b.dir, "zuv/nuovo.sse"), 1LL);
        QCOMPARE(test::RigaDi(b.dir, "zuv/nuovo.sse", 3), std::string("Sistema Colonnare"));
        QVERIFY(w.windowTitle().endsWith("Sistema colonnare = nuovo.cna"));
        // The old system is as it was.
        QCOMPARE(test::ColonneDi(b.dir, "zuv/vecchio.cna").size(), size_t(2));
    }

    void closingAfterAnEditAsks() {
        Banco b;
        b.Sviluppa();
        ColonneSulVideo w(*b.stato, b.cartella, b.lavori, b.messaggi, nullptr);
        Apri(w, 210);
        w.SelezionaRighe(1, 1);
        w.Comando(1);
        // "Annulla" keeps the window with its edits.
        b.messaggi.Rispondi({3});
        w.Comando(11);
        QVERIFY(w.isVisible());
        QCOMPARE(w.Elenco().Numero(), 209);
        // Esc closes without a question; nothing reached the store.
        const size_t domande = b.messaggi.modi.size();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isHidden());
        QCOMPARE(b.messaggi.modi.size(), domande);
        // The deletion lived in the window's list alone, so the store still has its 210 columns.
        QCOMPARE(b.stato->ColonneTotali, int64_t{210});
    }
};

// Provides main with a QApplication and runs the slots. The test class is declared in a .cpp file,
// so the moc output for its Q_OBJECT has to be included here, after the class.
QTEST_MAIN(TestColonneSulVideo)
#include "tst_ColonneSulVideo.moc"
