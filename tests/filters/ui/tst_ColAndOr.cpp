// The AND/OR boards' window "Quadro" as a player uses it: boards filled on the number board and
// the presence grid, with their limits, logic and accepted OR counts, reach the development on
// "OK"; "Annulla " gives every board back; "OK" needs an accepted OR count; draws, board files
// and text files are imported; the statistics frames measure the edited filter column.

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "filters/ui/CampoIntervallo.h"
#include "filters/ui/ColAndOr.h"
#include "filters/ui/ColFilUscite.h"
#include "filters/ui/ColonneFiltroMatr.h"
#include "filters/ui/GestioneColFiltro.h"
#include "filters/ui/PannelliStatisticheFiltro.h"
#include "filters/ui/PresenzeFiltro.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/TabelloneNumeri.h"
#include "support/BancoFiltri.h"
#include "support/FinestreDiProva.h"
#include "systems/FileColonne.h"
#include "systems/ui/ElencoFileSalvati.h"
#include "systems/ui/GestioneSalva.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <deque>
#include <set>

using namespace numelio;

namespace {

using test::Fotografa;
using test::SulModale;

using test::Centro;
using test::Clic;
using test::Sviluppate;
using test::Testo;

struct Banco : test::BancoFiltri {
    std::filesystem::path testo;

    ServiziColAndOr Servizi(bool immediato = false) {
        ServiziColAndOr sv = BancoFiltri::Servizi(immediato);
        sv.scegliTesto = [this] { return testo; };
        return sv;
    }
    // Draws in play: line k holds the numbers k, k + 1, ..., k + 5, years from 2019.
    void Estrazioni(int n) {
        ScriviEstrazioni(n, [](int k) {
            return std::array<int, 7>{k % 44 + 1, k % 44 + 2, k % 44 + 3, k % 44 + 4,
                                      k % 44 + 5, k % 44 + 6, 0};
        });
    }
    // A board of the tables: filter columns of the numbers given, each with the presences.
    void Quadro(int k, uint8_t logica, std::vector<std::vector<int>> colonne,
                std::vector<int> presenze) {
        const auto q = static_cast<size_t>(k);
        s.QuadroAttivo[q] = 1;
        s.LogicaQuadro[q] = logica;
        s.ColonneQuadro[q] = static_cast<int32_t>(colonne.size());
        s.QuadriFiltro[q].assign((colonne.size() + 1) * 50, 0);
        for (size_t c = 0; c < colonne.size(); ++c) {
            for (int n : colonne[c])
                s.QuadriFiltro[q][(c + 1) * 50 + static_cast<size_t>(n)] = 1;
            for (int p : presenze)
                s.PresenzeQuadro[q][c + 1][static_cast<size_t>(p)] = 1;
        }
    }
};

// A filter column typed on the current row: its numbers, then its presences.
void Filtro(ColAndOr& w, std::vector<int> numeri, std::vector<int> presenze) {
    for (int n : numeri)
        Clic(w.MSFQuadrante(), (n - 1) / 7, (n - 1) % 7);
    for (int p : presenze)
        Clic(w.Presenze()->MSFColFilRis(), 0, p + 1);
}

void Riga(ColAndOr& w, int r) {
    Clic(w.MSFGrande(), r - 1, 1);
}

void Quadro(ColAndOr& w, int k) {
    Clic(w.MSFlQuadri(), 0, k - 1);
}

QStringList Voci(QComboBox* c) {
    QStringList v;
    for (int i = 0; i < c->count(); ++i)
        v << c->itemText(i);
    return v;
}

int Punti(const std::array<int, 6>& c, const std::set<int>& f) {
    int p = 0;
    for (int n : c)
        p += f.count(n) ? 1 : 0;
    return p;
}

// The board tables, as one value to compare.
std::string Tabelle(const StatoProgramma& s) {
    auto t = std::make_unique<TabelleQuadri>();
    t->PrendiDa(s);
    ScrittoreTesto w;
    (void)SalvaQuadri(w, *t, 49);
    return w.Prendi();
}

} // namespace

class TestColAndOr : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-col-and-or"); }

    // Board A (AND: three filter columns hit at 1 or 2 points, at least two hits) and boards B
    // and C (OR, exactly one of them to pass), kept with "OK": the next development of the
    // twelve numbers keeps exactly the columns the boards' rule accepts.
    void BoardsReachTheDevelopment() {
        Banco b;
        ColAndOr w(b.s, b.cartella, b.Servizi());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Quadro  = A       colonne filtro AND OR"));
        QVERIFY(w.CheckCol()->isChecked()); // an empty board opens active
        const std::vector<std::set<int>> a = {{3, 7, 11, 15}, {19, 22, 26, 30}, {34, 38, 42, 47}};
        for (size_t i = 0; i < a.size(); ++i) {
            Riga(w, static_cast<int>(i) + 1);
            Filtro(w, {a[i].begin(), a[i].end()}, {1, 2});
        }
        QCOMPARE(Testo(w, 1, 1), QString(" 3    7    11  15  "));
        QCOMPARE(Testo(w, 3, 2), QString("12"));
        QCOMPARE(Voci(w.Combo1(1)), QStringList({"0", "1", "2", "3"}));
        QCOMPARE(w.Combo1(3)->count(), 19);
        QCOMPARE(w.TexstatLimite(3)->text(), QString("Max= 18"));
        // At least two hits: the minimum 2 crosses the maximum 0 and takes it along, and the
        // maximum goes to all three.
        emit w.Combo1(0)->activated(2);
        QCOMPARE(b.s.IndovinateMax[1], 2);
        emit w.Combo1(1)->activated(3);
        QCOMPARE(w.Combo1(1)->currentText(), QString("3"));
        w.Option1(0)->click();
        Fotografa(&w, "ColAndOr");

        // The OR boards pass when their one filter column is hit (1 to 1 hits).
        Quadro(w, 2);
        QCOMPARE(w.QuadroCorrente(), 2);
        QVERIFY(w.Option1(1)->isChecked());
        QVERIFY(w.CheckCol()->isChecked());
        Filtro(w, {3, 19, 34}, {0});
        emit w.Combo1(0)->activated(1);
        Quadro(w, 3);
        Filtro(w, {7, 22, 38, 42}, {2, 3});
        emit w.Combo1(0)->activated(1);
        Clic(w.MSFQuadro(), 0, 1);
        QCOMPARE(b.s.QuadriOrAmmessi[1], uint8_t(1));
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(b.modificate);
        QCOMPARE(b.s.ColonneQuadro[1], 3);
        QCOMPARE(b.s.LogicaQuadro[1], uint8_t(1));
        QCOMPARE(b.s.IndovinateMin[1], 2);
        QCOMPARE(b.s.TipoCondizione, 86);

        QVERIFY(test::SviluppaEAspetta(b.controllore));
        std::vector<std::array<int, 6>> attese;
        for (const auto& c : test::ColonneDelPronostico()) {
            int colpiti = 0;
            for (const auto& f : a)
                colpiti += Punti(c, f) == 1 || Punti(c, f) == 2 ? 1 : 0;
            const int passanti =
                (Punti(c, {3, 19, 34}) == 0 ? 1 : 0) +
                (Punti(c, {7, 22, 38, 42}) >= 2 && Punti(c, {7, 22, 38, 42}) <= 3 ? 1 : 0);
            if (colpiti >= 2 && passanti == 1) attese.push_back(c);
        }
        QVERIFY(attese.size() > 20 && attese.size() < 600);
        QCOMPARE(Sviluppate(b.s), attese);
    }

    // Two boards edited with a switch between them, then "Annulla ": every table is as it was,
    // also after a live development, whose columns are emptied.
    void AnnullaGivesEveryBoardBack() {
        Banco b;
        b.s.OpzioneImmediato = 1;
        b.s.ModoCalcolo = 1;
        b.Quadro(1, 1, {{3, 7}, {11, 15, 19}}, {1});
        b.Quadro(4, 0, {{22}}, {0, 1});
        b.s.QuadroAttivo[4] = 0;
        b.s.IndovinateMax[1] = 2;
        b.s.QuadriOrAmmessi[0] = 1;
        const std::string prima = Tabelle(b.s);
        ColAndOr w(b.s, b.cartella, b.Servizi(true));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.FramSviluppo()->isHidden());
        QCOMPARE(w.Editore().RigaCorrente(), 2);
        Filtro(w, {26}, {3});
        w.Combo1(1)->setCurrentIndex(1);
        emit w.Combo1(1)->activated(1);
        QTRY_VERIFY_WITH_TIMEOUT(b.s.ColonneInMemoria > 0 && !b.controllore.InCorso(), 20000);
        QVERIFY(w.SviluppoEseguito());
        Quadro(w, 4);
        QVERIFY(!w.CheckCol()->isChecked()); // a board with filter columns keeps its activation
        QTest::mouseClick(w.CheckCol(), Qt::LeftButton);
        Riga(w, 2);
        Filtro(w, {40, 41}, {2});
        Clic(w.MSFQuadro(), 0, 3);
        QTRY_VERIFY_WITH_TIMEOUT(!b.controllore.InCorso(), 20000);
        Fotografa(&w, "ColAndOrImmediato");
        QVERIFY(Tabelle(b.s) != prima);
        QTest::mouseClick(w.Cancella(4), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(Tabelle(b.s), prima);
        QVERIFY(b.azzerate);
        QCOMPARE(b.s.ColonneInMemoria, int64_t(0));
        QVERIFY(!b.modificate);
        QCOMPARE(QString::fromStdString(b.tmp.Leggi("andor/AndOr.txt")),
                 QString::fromStdString(prima));
    }

    // "OK" with two active OR boards and no accepted count is refused with the yellow counts;
    // one count marked, "OK" closes and the counts above 2 are cleared.
    void OkNeedsAnAcceptedOrCount() {
        Banco b;
        b.Quadro(1, 0, {{1, 2}}, {1});
        b.Quadro(2, 0, {{3, 4}}, {1});
        b.s.QuadriOrAmmessi[5] = 1;
        ColAndOr w(b.s, b.cartella, b.Servizi());
        w.show();
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(b.risposte.titoli.back(), std::string("Quadri in OR Inseriti: 2"));
        QCOMPARE(b.risposte.ultime[3], std::string("quadri in OR bisogna indovinarne!"));
        QCOMPARE(b.s.QuadriOrAmmessi[5], uint8_t(0));
        QCOMPARE(w.MassimoQuadriOr(), 2);
        for (int c = 0; c <= 2; ++c)
            QVERIFY(w.ConteggioGiallo(c));
        QVERIFY(!w.ConteggioGiallo(3));
        Fotografa(&w, "ColAndOrQuadriOr");
        Clic(w.MSFQuadro(), 0, 4); // above the active OR boards: nothing
        QCOMPARE(b.s.QuadriOrAmmessi[4], uint8_t(0));
        Clic(w.MSFQuadro(), 0, 1);
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(b.s.QuadriOrAmmessi[1], uint8_t(1));
        QVERIFY(b.modificate);
    }

    // A gap, or a filled row without presences, keeps the board on show; the limit boxes follow
    // the filled rows; board T's caption.
    void SwitchesAndLimits() {
        Banco b;
        ColAndOr w(b.s, b.cartella, b.Servizi());
        w.show();
        for (int r = 1; r <= 4; ++r) {
            Riga(w, r);
            Filtro(w, {r, r + 10}, {1});
        }
        QCOMPARE(Voci(w.Combo1(0)), QStringList({"0", "1", "2", "3", "4"}));
        QCOMPARE(w.Combo1(2)->count(), 25);
        QCOMPARE(w.TexstatLimite(1)->text(), QString("Max= 4"));
        QCOMPARE(w.TexstatLimite(3)->text(), QString("Max= 24"));
        emit w.Combo1(1)->activated(3);
        emit w.Combo1(3)->activated(15);
        emit w.Combo1(0)->activated(4); // above the maximum: both 4
        QCOMPARE(b.s.IndovinateMax[1], 4);
        emit w.Combo1(1)->activated(3);
        QCOMPARE(b.s.IndovinateMin[1], 3);
        // Rows 3 and 4 deleted: 3 becomes 2 and 15 becomes 12.
        b.risposte.risposte = {1};
        w.MSFGrande()->setCurrentIndex(w.MSFGrande()->model()->index(2, 1));
        w.MSFGrande()->selectionModel()->select(QItemSelection(w.MSFGrande()->model()->index(2, 1),
                                                               w.MSFGrande()->model()->index(3, 1)),
                                                QItemSelectionModel::ClearAndSelect);
        QTest::mouseClick(w.Cancella(0), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(b.risposte.ultime[1]),
                 QString("Eliminare le colonne dalla=  3 Alla=  4"));
        QCOMPARE(b.s.IndovinateMax[1], 2);
        QCOMPARE(b.s.IndovinateMin[1], 2);
        QCOMPARE(b.s.PuntiTraMax[1], 12);

        // Row 4 filled after the empty row 3: refused, naming row 3.
        Riga(w, 3);
        Riga(w, 4);
        QCOMPARE(w.Editore().RigaCorrente(), 4);
        w.Elenco()[4].numeri.set(9);
        w.Elenco()[4].punti[1] = 1;
        Quadro(w, 2);
        QCOMPARE(w.QuadroCorrente(), 1);
        QCOMPARE(b.risposte.titoli.back(), std::string("Colonna filtro mancante:"));
        QCOMPARE(b.risposte.ultime[0], std::string("Nella colonna N° 3"));
        QCOMPARE(w.Editore().RigaCorrente(), 3);
        w.Elenco()[4] = RigaFiltro{};
        w.Elenco()[2].punti.fill(0);
        Quadro(w, 2);
        QCOMPARE(b.risposte.titoli.back(), std::string("Punti colonna o consecutivi mancanti:"));
        w.Elenco()[2].punti[0] = 1;
        Quadro(w, 20);
        QCOMPARE(w.QuadroCorrente(), 20);
        QCOMPARE(w.windowTitle(), QString("Quadro  = T       colonne filtro AND OR"));
        QCOMPARE(b.s.ColonneQuadro[1], 2);
        QCOMPARE(w.Combo1(0)->count(), 1);
        // Back to board A: its current row shows on the board.
        Quadro(w, 1);
        QCOMPARE(w.Texstati()->text(), QString("2"));
        w.Option1(0)->click();
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(b.s.QuadroAttivo[20], uint8_t(0)); // still empty at "OK": switched off
        QCOMPARE(b.s.QuadroAttivo[1], uint8_t(1));
    }

    // Draws in play imported into a board through "Importazione colonne vincenti:" with the
    // presences 3 and 4, after the last row with numbers; then the presences changed; too many
    // draws refused.
    void DrawsImportedIntoABoard() {
        Banco b;
        b.Estrazioni(30);
        ColAndOr w(b.s, b.cartella, b.Servizi());
        w.show();
        Filtro(w, {49}, {});
        auto importa = [&](int da, int a, std::function<void(ColFilUscite*)> controllo) {
            SulModale([=](QWidget* m) {
                auto* scelta = qobject_cast<ColonneFiltroMatr*>(m);
                QVERIFY(scelta);
                scelta->OptSistem(1)->setChecked(true);
                SulModale([=](QWidget* p) {
                    auto* u = qobject_cast<ColFilUscite*>(p);
                    QVERIFY(u);
                    controllo(u);
                    u->Da()->ImpostaValore(da);
                    u->A()->ImpostaValore(a);
                    Clic(u->Presenze()->MSFColFilRis(), 0, 4);
                    Clic(u->Presenze()->MSFColFilRis(), 0, 5);
                    QTest::mouseClick(u->Command1(0), Qt::LeftButton);
                });
                QTest::mouseClick(scelta->findChild<QPushButton*>("Command10"), Qt::LeftButton);
            });
            QTest::mouseClick(w.Cancella(6), Qt::LeftButton);
        };
        importa(0, 5, [](ColFilUscite* u) {
            QCOMPARE(u->objectName(), QString("ColAndOrUscite"));
            QCOMPARE(u->windowTitle(), QString("Importazione colonne vincenti:"));
            QCOMPARE(u->Label1(3)->text(), QString("30"));
            Fotografa(u, "ColAndOrUscite");
        });
        // Row 1 holds a number but no presences: the draws come after it.
        QCOMPARE(Testo(w, 1, 1), QString(" 49  "));
        QCOMPARE(Testo(w, 2, 1), QString(" 2    3    4    5    6    7    "));
        QCOMPARE(Testo(w, 6, 2), QString("34"));
        QCOMPARE(w.Editore().RigaCorrente(), 6);

        // The presences of rows 1 to 2 changed.
        SulModale([](QWidget* m) {
            auto* u = qobject_cast<ColFilUscite*>(m);
            QVERIFY(u);
            QCOMPARE(u->windowTitle(), QString("Modifica Punteggi"));
            QCOMPARE(u->Label1(3)->text(), QString("6"));
            u->Da()->ImpostaValore(1);
            u->A()->ImpostaValore(2);
            Clic(u->Presenze()->MSFColFilRis(), 0, 1);
            Fotografa(u, "ColAndOrUsciteModifica");
            QTest::mouseClick(u->Command1(0), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(12), Qt::LeftButton);
        QCOMPARE(Testo(w, 1, 2), QString("0"));
        QCOMPARE(Testo(w, 3, 2), QString("34"));

        // 995 rows and 10 draws: refused with 1005, nothing added.
        for (int r = 7; r <= 995; ++r) {
            w.Elenco()[r].numeri.set(1);
            w.Elenco()[r].punti[1] = 1;
        }
        importa(1, 10, [](ColFilUscite*) {});
        QCOMPARE(b.risposte.titoli.back(), std::string("Colonne filtro:"));
        QCOMPARE(b.risposte.ultime[1], std::string("Troppe colonne  N°= 1005"));
        QCOMPARE(w.Elenco().RigheConNumeri(), 995);
    }

    // A board saved as a board file and loaded back; a damaged board file and a text file
    // too long for the board change nothing; a text file's lines become rows with the presences
    // chosen in "Inserire i punti per le colonne di Testo:".
    void BoardFilesAndTextFiles() {
        Banco b;
        ColAndOr w(b.s, b.cartella, b.Servizi());
        w.show();
        Filtro(w, {5, 10, 45}, {3, 4});
        Riga(w, 2);
        Filtro(w, {1}, {0});
        SulModale([](QWidget* m) {
            auto* nome = qobject_cast<GestioneSalva*>(m);
            QVERIFY(nome);
            nome->TextNome()->setText("quadro uno");
            QTest::mouseClick(nome->CommChiudi(0), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(7), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(b.tmp.Leggi("andor/quadro uno.car")),
                 QString("5    10  45  \r\n1    \r\n34\r\n0\r\n"));

        auto carica = [&](const char* nome) {
            SulModale([nome](QWidget* m) {
                auto* scelta = qobject_cast<ColonneFiltroMatr*>(m);
                QVERIFY(scelta);
                SulModale([nome](QWidget* g) {
                    auto* gestione = qobject_cast<GestioneColFiltro*>(g);
                    QVERIFY(gestione);
                    ElencoFileSalvati* e = gestione->MSFGestioneS();
                    for (int r = 0; r < e->rowCount(); ++r)
                        for (int c = 0; c < e->columnCount(); ++c)
                            if (e->item(r, c) && e->item(r, c)->text() == nome)
                                e->setCurrentCell(r, c);
                    QCOMPARE(e->Nome(), QString(nome));
                    Fotografa(gestione, "GestioneColFiltroQuadri");
                    gestione->Apri();
                });
                QTest::mouseClick(scelta->findChild<QPushButton*>("Command10"), Qt::LeftButton);
            });
            QTest::mouseClick(w.Cancella(6), Qt::LeftButton);
        };
        carica("quadro uno");
        QCOMPARE(Testo(w, 3, 1), QString(" 5    10  45  "));
        QCOMPARE(Testo(w, 4, 2), QString("0"));
        QCOMPARE(w.Editore().RigaCorrente(), 4);

        b.tmp.Scrivi("andor/rotto.car", "1    2  \r\n3    77  \r\n1\r\n2\r\n");
        carica("rotto");
        QCOMPARE(b.risposte.titoli.back(), std::string("Matrice manomessa:"));
        QCOMPARE(b.risposte.ultime[3].rfind("Riga N°= 2:", 0), 0u);
        QCOMPARE(w.Elenco().RigheConNumeri(), 4);

        // A text file: two lines give rows 5 and 6, a blank one none.
        b.tmp.Scrivi("zuv/righe.txt", "1-2-3\r\n\r\n123456\r\n");
        b.testo = b.tmp / "zuv/righe.txt";
        SulModale([](QWidget* m) {
            auto* scelta = qobject_cast<ColonneFiltroMatr*>(m);
            scelta->OptSistem(3)->setChecked(true);
            SulModale([](QWidget* p) {
                auto* u = qobject_cast<ColFilUscite*>(p);
                QVERIFY(u);
                QCOMPARE(u->objectName(), QString("ColAndOrUsciteSist"));
                QCOMPARE(u->windowTitle(), QString("Inserire i punti per le colonne di Testo:"));
                QTest::mouseClick(u->Command1(0), Qt::LeftButton); // no presence yet
                Clic(u->Presenze()->MSFColFilRis(), 0, 7);
                Fotografa(u, "ColAndOrUsciteSistTesto");
                QTest::mouseClick(u->Command1(0), Qt::LeftButton);
            });
            QTest::mouseClick(scelta->findChild<QPushButton*>("Command10"), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(6), Qt::LeftButton);
        QVERIFY(std::find(b.risposte.titoli.begin(), b.risposte.titoli.end(), "Colonne filtro:") !=
                b.risposte.titoli.end());
        QCOMPARE(Testo(w, 5, 1), QString(" 1    2    3    "));
        QCOMPARE(Testo(w, 6, 1), QString(" 12  34  "));
        QCOMPARE(Testo(w, 6, 2), QString("6"));
        QCOMPARE(Testo(w, 3, 2), QString("34"));

        // A board file of 600 lines (300 filter columns) onto 701 rows: refused with 1001.
        for (int r = 7; r <= 701; ++r)
            w.Elenco()[r].numeri.set(2);
        std::string seicento;
        for (int r = 0; r < 600; ++r)
            seicento += r < 300 ? "1    2  \r\n" : "1\r\n";
        b.tmp.Scrivi("andor/seicento.car", seicento);
        carica("seicento");
        QCOMPARE(b.risposte.titoli.back(), std::string("Troppe colonne filtro: Max 1000"));
        QCOMPARE(b.risposte.ultime[1], std::string("Troppe colonne  N°= 1001"));
        QCOMPARE(w.Elenco().RigheConNumeri(), 701);
        // A text file that cannot be read.
        b.testo = b.tmp / "zuv/manca.txt";
        SulModale([](QWidget* m) {
            qobject_cast<ColonneFiltroMatr*>(m)->OptSistem(3)->setChecked(true);
            QTest::mouseClick(m->findChild<QPushButton*>("Command10"), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(6), Qt::LeftButton);
        QCOMPARE(b.risposte.titoli.back(), std::string("Matrice manomessa:"));
        QCOMPARE(w.Elenco().RigheConNumeri(), 701);
        QVERIFY(w.Cancella(6)->isEnabled());
    }

    // The statistics frames of the edited filter column (points only), the system's
    // distribution and its refusal above 2,000,000 columns, the number frequencies.
    void TheStatisticsFrames() {
        Banco b;
        b.Estrazioni(30);
        b.s.OpzioniSviluppo = 1;
        ColAndOr w(b.s, b.cartella, b.Servizi());
        w.show();
        Filtro(w, {2, 3, 4}, {1});
        QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
        PannelliStatisticheFiltro* p = w.Pannelli();
        QVERIFY(!p->Fram()->isHidden());
        QVERIFY(!w.Cancella(3)->isHidden());
        // Draws 1 to 3 share 3, 2 and 1 numbers with 2, 3, 4 (draw k holds k + 1 to k + 6).
        ModelloTabella* m = p->MSFLStatistiche()->Modello();
        QCOMPARE(m->TestoMostrato(0, 1), QString("27"));
        QCOMPARE(m->TestoMostrato(3, 1), QString("1"));
        Fotografa(&w, "ColAndOrStatistiche");
        QTest::mouseClick(w.Cancella(9), Qt::LeftButton);
        QVERIFY(!p->MSFlexGrid2()->isHidden());
        Fotografa(&w, "ColAndOrAnni");
        QTest::mouseClick(w.Cancella(8), Qt::LeftButton);
        QVERIFY(!p->FramFrequenza()->isHidden());
        QVERIFY(p->Fram()->isHidden());
        QVERIFY(w.Cancella(3)->isHidden());
        Fotografa(&w, "ColAndOrFrequenza");
        QTest::mouseClick(w.Cancella(5), Qt::LeftButton);
        QVERIFY(!p->Frame1()->isHidden());
        Fotografa(&w, "ColAndOrSistema");
        b.s.ColonneInMemoria = 2000001;
        QTest::mouseClick(w.Cancella(5), Qt::LeftButton);
        QAbstractItemModel* sistema = p->MSFLStatistiche2()->model();
        QCOMPARE(sistema->index(0, 1).data().toString(), QString("Troppe"));
        QCOMPARE(sistema->index(3, 1).data().toString(), QString("2000000"));
        b.s.ColonneInMemoria = 0;
        // A click on the window's background hides the frames.
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(p->Frame1()->isHidden());
        // Without the development's statistics the distribution is not offered.
        b.s.OpzioniSviluppo = 0;
        QTest::mouseClick(w.Cancella(5), Qt::LeftButton);
        QCOMPARE(b.risposte.titoli.back(), std::string("Il sistema può essere non Sviluppato:"));
        QTest::mouseClick(w.Cancella(4), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestColAndOr)
#include "tst_ColAndOr.moc"
