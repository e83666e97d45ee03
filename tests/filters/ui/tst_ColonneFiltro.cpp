// The filter-column editor "Colonne filtro AND:" and its tool windows, as a player uses them:
// a filter column marked on the board and the presence grid reaches the development on "OK";
// "Annulla" gives every table back; matrices, draws, systems and text files are imported
// through their windows; ranges are deleted and numbers replaced; the limits on equal scores
// are set and honoured.

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "filters/CommitFiltri.h"
#include "filters/MatriceFiltro.h"
#include "filters/ui/CampoIntervallo.h"
#include "filters/ui/ColFilUscite.h"
#include "filters/ui/ColonneFiltro.h"
#include "filters/ui/ColonneFiltroIntervallo.h"
#include "filters/ui/ColonneFiltroMatr.h"
#include "filters/ui/ColonneFiltroUguali.h"
#include "filters/ui/GestioneColFiltro.h"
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

using test::Clic;
using test::Sviluppate;
using test::Testo;

struct Banco : test::BancoFiltri {
    Banco() {
        s.NumeroMassimo = 49;
        LettereLivello(s.NomiLivello);
        s.PuntiUgualiMax.fill(11111);
        s.ConsecUgualiMax.fill(11111);
    }
    // Draws in play: line k holds the numbers k, k + 1, ..., k + 5, years from 2019.
    void Estrazioni(int n) {
        ScriviEstrazioni(n, [](int k) {
            return std::array<int, 7>{
                k, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6 <= 49 ? k + 6 : 0};
        });
    }
};

void Numero(ColonneFiltro& w, int n) {
    Clic(w.MSFQuadrante(), (n - 1) / 7, (n - 1) % 7);
}

// A value cell of the presence grid: measure 0 the points, 1 the consecutive values.
void Presenza(PresenzeFiltro* p, int misura, int valore) {
    Clic(p->MSFColFilRis(), misura, valore + 1);
}

// Points and the longest run of hits that follow one another in the filter column.
std::pair<int, int> Punteggio(const std::array<int, 6>& c, const std::set<int>& f) {
    int punti = 0, corsa = 0, migliore = 0, ultimo = 0;
    for (int n : c) {
        if (!f.count(n)) continue;
        ++punti;
        bool vicini = ultimo != 0;
        for (int x = ultimo + 1; x < n; ++x)
            vicini = vicini && !f.count(x);
        corsa = vicini ? corsa + 1 : 1;
        migliore = std::max(migliore, corsa);
        ultimo = n;
    }
    return {punti, migliore};
}

} // namespace

class TestColonneFiltro : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-colonne-filtro"); }

    // A filter column marked on the board with accepted points, accepted consecutive values and
    // a consecutive value in recovery at level "B", kept with "OK": the next development keeps
    // exactly the columns that a plain reading of the filter column accepts.
    void AFilterColumnReachesTheDevelopment() {
        Banco b;
        b.s.Condizioni.LivelloMax[2] = 1; // at most one recovery hit at level B
        ColonneFiltro w(b.s, b.cartella, b.Servizi());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.CheckCol()->isChecked()); // an empty list opens in force
        for (int n : {3, 7, 11, 19, 30, 34, 42, 47})
            Numero(w, n);
        QCOMPARE(w.Texstat()->text(), QString(" 8"));
        for (int v : {1, 2, 3})
            Presenza(w.Presenze(), 0, v);
        for (int v : {0, 1})
            Presenza(w.Presenze(), 1, v);
        emit w.Presenze()->CombRec2(2)->activated(2); // level "B" makes the value a recovery
        QCOMPARE(Testo(w, 1, 1), QString(" 3    7    11  19  30  34  42  47  "));
        QCOMPARE(Testo(w, 1, 2), QString("123"));
        QCOMPARE(Testo(w, 1, 5), QString("01"));
        QCOMPARE(Testo(w, 1, 6), QString("2"));
        QCOMPARE(Testo(w, 1, 7), QString("----B --------"));
        Fotografa(&w, "ColonneFiltro");
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(b.modificate);
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[0], uint8_t(1));
        QCOMPARE(b.s.NumColonneFiltro, 2); // and the empty filter column that ends the list

        QVERIFY(test::SviluppaEAspetta(b.controllore));
        const std::set<int> f = {3, 7, 11, 19, 30, 34, 42, 47};
        std::vector<std::array<int, 6>> attese;
        for (const auto& c : test::ColonneDelPronostico()) {
            const auto [punti, corsa] = Punteggio(c, f);
            const bool puntiOk = punti >= 1 && punti <= 3;
            const bool corsaOk = corsa <= 2; // 2 in recovery, one hit at level B allowed
            if (puntiOk && corsaOk) attese.push_back(c);
        }
        QVERIFY(attese.size() > 50 && attese.size() < 924);
        QCOMPARE(Sviluppate(b.s), attese);
    }

    // With immediate recalculation a change develops the system again; "Annulla" then gives
    // the tables back as they were and empties the columns developed under the abandoned list.
    void AnnullaAfterALiveDevelopmentRestoresEverything() {
        Banco b;
        b.s.OpzioneImmediato = 1;
        b.s.ModoCalcolo = 1;
        ElencoFiltri prima;
        prima[1].numeri.set(3);
        prima[1].numeri.set(7);
        prima[1].punti = {1, 1, 0, 0, 0, 0, 0};
        ScriviTabelle(prima, 1, b.s);
        b.s.Condizioni.AttivazioneCondiz[0] = 0;
        const auto numeri = b.s.NumeriFiltro;
        const auto punti = b.s.PuntiFiltro;
        ColonneFiltro w(b.s, b.cartella, b.Servizi(true));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.FramSviluppo()->isHidden());
        QVERIFY(!w.CheckCol()->isChecked()); // a list the player switched off stays off
        QTest::mouseClick(w.CheckCol(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(b.s.ColonneInMemoria > 0 && !b.controllore.InCorso(), 20000);
        QCOMPARE(b.s.ColonneInMemoria, int64_t(924 - 210)); // not both 3 and 7
        QVERIFY(w.SviluppoEseguito());
        Fotografa(&w, "ColonneFiltroImmediato");
        QTest::mouseClick(w.Cancella(5), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(b.azzerate);
        QCOMPARE(b.s.ColonneInMemoria, int64_t(0));
        QCOMPARE(b.s.NumeriFiltro, numeri);
        QCOMPARE(b.s.PuntiFiltro, punti);
        QCOMPARE(b.s.Condizioni.AttivazioneCondiz[0], uint8_t(0));
        QVERIFY(!b.modificate);
        // The older program's working copy was written at the opening.
        QVERIFY(std::filesystem::exists(b.tmp / "andor/Salv.txt"));
    }

    // The statistics frames over the draws in play, with the per-year table sorted by its
    // headings ("Media" staying last), the system's distribution and the number frequencies.
    void TheStatisticsFrames() {
        Banco b;
        b.Estrazioni(30);
        b.s.OpzioniSviluppo = 1;
        ColonneFiltro w(b.s, b.cartella, b.Servizi());
        w.show();
        for (int n : {1, 2, 3})
            Numero(w, n);
        QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
        QVERIFY(!w.Fram()->isHidden());
        ModelloTabella* m = w.MSFLStatistiche()->Modello();
        // Draws 1 to 3 share 3, 2 and 1 of the numbers 1, 2, 3; the others none.
        QCOMPARE(m->TestoMostrato(0, 1), QString("27"));
        QCOMPARE(m->TestoMostrato(3, 1), QString("1"));
        QCOMPARE(m->TestoMostrato(3, 3), QString("29"));
        Fotografa(&w, "ColonneFiltroStatistiche");
        QTest::mouseClick(w.Cancella(9), Qt::LeftButton);
        ModelloTabella* anni = w.MSFlexGrid2()->Modello();
        QCOMPARE(anni->rowCount(), 4 + 1); // 2019 to 2022, and "Media"
        w.MSFlexGrid2()->ClicIntestazione(1);
        QCOMPARE(anni->TestoMostrato(0, 1), QString("10"));
        QCOMPARE(anni->TestoMostrato(4, 0), QString("Media"));
        Fotografa(&w, "ColonneFiltroAnni");
        QTest::mouseClick(w.Cancella(8), Qt::LeftButton);
        QVERIFY(!w.FramFrequenza()->isHidden());
        QVERIFY(w.Fram()->isHidden());
        QCOMPARE(w.MSFrequenza()->Modello()->TestoMostrato(0, 1), QString("1"));
        Fotografa(&w, "ColonneFiltroFrequenza");
        QTest::mouseClick(w.Cancella(4), Qt::LeftButton);
        QVERIFY(!w.Frame1()->isHidden());
        QCOMPARE(w.MSFLStatistiche2()->model()->index(0, 1).data().toString(), QString("0"));
        Fotografa(&w, "ColonneFiltroSistema");

        // Without the draws in play the figures are not shown, and the player is told.
        std::filesystem::remove(b.tmp / "vosk/archivio2.cna");
        ArchiviInMemoria().Dimentica();
        QTest::mouseClick(w.Cancella(2), Qt::LeftButton);
        QCOMPARE(b.risposte.titoli.back(), std::string("Errore:"));
        QCOMPARE(m->TestoMostrato(0, 1), QString());
    }

    // Saved as a matrix through "Salva col nome:", then imported back through the import
    // chooser and the file manager: the rows come after the last one in use.
    void AMatrixSavedAndImportedBack() {
        Banco b;
        ColonneFiltro w(b.s, b.cartella, b.Servizi());
        w.show();
        for (int n : {5, 10, 45})
            Numero(w, n);
        Presenza(w.Presenze(), 0, 2);
        SulModale([](QWidget* m) {
            auto* nome = qobject_cast<GestioneSalva*>(m);
            QVERIFY(nome);
            nome->TextNome()->setText("matrice uno");
            QTest::mouseClick(nome->CommChiudi(0), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(7), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(b.tmp.Leggi("andor/matrice uno.cac")),
                 QString("5    10  45  \r\n2ZZZZZZZ\r\n"));

        SulModale([](QWidget* m) {
            auto* scelta = qobject_cast<ColonneFiltroMatr*>(m);
            QVERIFY(scelta);
            Fotografa(scelta, "ColonneFiltroMatr");
            SulModale([](QWidget* g) {
                auto* gestione = qobject_cast<GestioneColFiltro*>(g);
                QVERIFY(gestione);
                QCOMPARE(gestione->MSFGestioneS()->Nome(), QString("matrice uno"));
                Fotografa(gestione, "GestioneColFiltro");
                QTest::keyClick(gestione->MSFGestioneS(), Qt::Key_Return);
            });
            scelta->accept();
            QTest::mouseClick(scelta->findChild<QPushButton*>("Command10"), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(6), Qt::LeftButton);
        QCOMPARE(Testo(w, 2, 1), QString(" 5    10  45  "));
        QCOMPARE(Testo(w, 2, 2), QString("2"));
        QCOMPARE(w.Editore().RigaCorrente(), 2);
        QVERIFY(w.Cancella(6)->isEnabled());
    }

    // A damaged matrix, a damaged system and a file that cannot be read are told, and the list
    // stays as it was.
    void DamagedFilesLeaveTheList() {
        Banco b;
        b.tmp.Scrivi("andor/rotta.cac", "3    7    \r\n4    50  \r\n1ZZZZZZ\r\n1ZZZZZZ\r\n");
        b.tmp.Scrivi("zuv/rotto.cna", "1  2  3  4  5  6  \r\n1  2  3  4  5  \r\n");
        ColonneFiltro w(b.s, b.cartella, b.Servizi());
        w.show();
        Numero(w, 9);
        Presenza(w.Presenze(), 0, 0);
        auto importa = [&](int sorgente) {
            SulModale([sorgente](QWidget* m) {
                auto* scelta = qobject_cast<ColonneFiltroMatr*>(m);
                QVERIFY(scelta);
                scelta->OptSistem(sorgente)->setChecked(true);
                SulModale([](QWidget* g) {
                    auto* gestione = qobject_cast<GestioneColFiltro*>(g);
                    QVERIFY(gestione);
                    gestione->Apri();
                });
                QTest::mouseClick(scelta->findChild<QPushButton*>("Command10"), Qt::LeftButton);
            });
            QTest::mouseClick(w.Cancella(6), Qt::LeftButton);
        };
        importa(0);
        QCOMPARE(b.risposte.titoli.back(), std::string("Matrice manomessa:"));
        QCOMPARE(b.risposte.ultime[0], std::string("Riga N°= 2: il numero 50 e fuori da 1 a 49"));
        importa(2);
        QCOMPARE(b.risposte.titoli.back(), std::string("Sistema non valido:"));
        QVERIFY(b.risposte.ultime[0].find("Riga 2") != std::string::npos);
        QCOMPARE(w.Elenco().RigheConNumeri(), 1);

        // A text file: one that cannot be read is told; a sound one adds a row for each line
        // with numbers, whose presences the next window sets.
        ServiziColonneFiltro sv = b.Servizi();
        std::filesystem::path file = b.tmp / "manca.txt";
        sv.scegliTesto = [&file] { return file; };
        ColonneFiltro t(b.s, b.cartella, std::move(sv));
        t.show();
        SulModale([](QWidget* m) {
            auto* scelta = qobject_cast<ColonneFiltroMatr*>(m);
            scelta->OptSistem(3)->setChecked(true);
            QTest::mouseClick(scelta->findChild<QPushButton*>("Command10"), Qt::LeftButton);
        });
        QTest::mouseClick(t.Cancella(6), Qt::LeftButton);
        QCOMPARE(b.risposte.titoli.back(), std::string("Importazione non riuscita:"));
        QCOMPARE(t.Elenco().RigheConNumeri(), 0);

        b.tmp.Scrivi("colonne.txt", "5,5,5,7\r\n\r\n50 60\r\n1 2 3 4\r\n");
        file = b.tmp / "colonne.txt";
        SulModale([](QWidget* m) {
            auto* scelta = qobject_cast<ColonneFiltroMatr*>(m);
            scelta->OptSistem(3)->setChecked(true);
            SulModale([](QWidget* p) {
                auto* presenze = qobject_cast<ColFilUscite*>(p);
                QVERIFY(presenze);
                QCOMPARE(presenze->objectName(), QString("ColFilUsciteSistem"));
                Fotografa(presenze, "ColFilUsciteSistemTesto");
                Presenza(presenze->Presenze(), 0, 1);
                QTest::mouseClick(presenze->Command1(0), Qt::LeftButton);
            });
            QTest::mouseClick(scelta->findChild<QPushButton*>("Command10"), Qt::LeftButton);
        });
        QTest::mouseClick(t.Cancella(6), Qt::LeftButton);
        QCOMPARE(Testo(t, 1, 1), QString(" 5    7    "));
        QCOMPARE(Testo(t, 2, 1), QString(" 1    2    3    4    "));
        QCOMPARE(Testo(t, 2, 2), QString("1"));
        QCOMPARE(t.Elenco().RigheConNumeri(), 2);
    }

    // Draws 3 to 5 of the draws in play imported with the presences chosen in the window, and
    // the columns of a saved system; then a range deleted and a number replaced.
    void DrawsAndSystemsImportedRangesDeletedNumbersReplaced() {
        Banco b;
        b.Estrazioni(12);
        b.tmp.Scrivi("zuv/sei.cna", "1  2  3  4  5  6  \r\n7  8  9  10 11 12 \r\n");
        ColonneFiltro w(b.s, b.cartella, b.Servizi());
        w.show();
        Numero(w, 49);
        Presenza(w.Presenze(), 0, 0);
        SulModale([](QWidget* m) {
            auto* scelta = qobject_cast<ColonneFiltroMatr*>(m);
            scelta->OptSistem(1)->setChecked(true);
            SulModale([](QWidget* p) {
                auto* u = qobject_cast<ColFilUscite*>(p);
                QVERIFY(u);
                QCOMPARE(u->Label1(3)->text(), QString("12"));
                u->Da()->ImpostaValore(3);
                u->A()->ImpostaValore(5);
                Presenza(u->Presenze(), 0, 3);
                Presenza(u->Presenze(), 1, 4);
                emit u->Presenze()->CombRec(6)->activated(1);
                Fotografa(u, "ColFilUscite");
                QTest::mouseClick(u->Command1(0), Qt::LeftButton);
            });
            QTest::mouseClick(scelta->findChild<QPushButton*>("Command10"), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(6), Qt::LeftButton);
        QCOMPARE(w.Elenco().RigheConNumeri(), 4);
        QCOMPARE(Testo(w, 2, 1), QString(" 3    4    5    6    7    8    "));
        QCOMPARE(Testo(w, 4, 1), QString(" 5    6    7    8    9    10  "));
        QCOMPARE(Testo(w, 4, 2), QString("3"));
        QCOMPARE(Testo(w, 4, 3), QString("6"));
        QCOMPARE(Testo(w, 4, 4), QString("------------A "));
        QCOMPARE(Testo(w, 4, 5), QString("4"));
        QCOMPARE(w.Editore().RigaCorrente(), 4);

        SulModale([](QWidget* m) {
            auto* scelta = qobject_cast<ColonneFiltroMatr*>(m);
            scelta->OptSistem(2)->setChecked(true);
            SulModale([](QWidget* g) {
                auto* gestione = qobject_cast<GestioneColFiltro*>(g);
                QVERIFY(gestione);
                QVERIFY(!gestione->CommGestione()->isEnabled()); // no deletion of a system here
                SulModale([](QWidget* p) {
                    auto* u = qobject_cast<ColFilUscite*>(p);
                    QVERIFY(u);
                    QCOMPARE(u->Label1(3)->text(), QString("2"));
                    u->A()->ImpostaValore(2);
                    Presenza(u->Presenze(), 0, 6);
                    Fotografa(u, "ColFilUsciteSistem");
                    QTest::mouseClick(u->Command1(0), Qt::LeftButton);
                });
                gestione->Apri();
            });
            QTest::mouseClick(scelta->findChild<QPushButton*>("Command10"), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(6), Qt::LeftButton);
        QCOMPARE(Testo(w, 6, 1), QString(" 7    8    9    10  11  12  "));
        QCOMPARE(Testo(w, 6, 2), QString("6"));

        // Rows 2 to 3 deleted: the later ones move up.
        SulModale([](QWidget* m) {
            auto* r = qobject_cast<ColonneFiltroIntervallo*>(m);
            QVERIFY(r);
            QCOMPARE(r->objectName(), QString("ColonneFiltroElimona"));
            QCOMPARE(r->A()->Valore(), 0);
            r->Da()->ImpostaValore(2);
            r->A()->ImpostaValore(3);
            Fotografa(r, "ColonneFiltroElimona");
            QTest::mouseClick(r->Command1(0), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(13), Qt::LeftButton);
        QCOMPARE(w.Elenco().RigheConNumeri(), 4);
        QCOMPARE(Testo(w, 2, 1), QString(" 5    6    7    8    9    10  "));
        QCOMPARE(Testo(w, 4, 1), QString(" 7    8    9    10  11  12  "));

        // 7 replaced by 12 everywhere: the row that holds both is refused.
        SulModale([](QWidget* m) {
            auto* r = qobject_cast<ColonneFiltroIntervallo*>(m);
            QVERIFY(r);
            QCOMPARE(r->objectName(), QString("ColonneFiltroCambia"));
            QCOMPARE(r->A()->Valore(), 4);
            QTest::keyClicks(r->TexPicche(), "7");
            QTest::keyClicks(r->TexPiccheDue(), "75");
            QCOMPARE(r->TexPiccheDue()->text(), QString("49"));
            r->TexPiccheDue()->setText("12");
            Fotografa(r, "ColonneFiltroCambia");
            QTest::mouseClick(r->Command1(0), Qt::LeftButton);
        });
        QTest::mouseClick(w.Cancella(14), Qt::LeftButton);
        QCOMPARE(b.risposte.titoli.back(), std::string("Avviso:"));
        QCOMPARE(b.risposte.ultime[1], std::string("il numero in = [ 1]  Colonne"));
        QCOMPARE(Testo(w, 2, 1), QString(" 5    6    8    9    10  12  "));
        QCOMPARE(Testo(w, 4, 1), QString(" 7    8    9    10  11  12  "));

        // A replacement needs both numbers.
        SulModale([](QWidget* m) {
            auto* r = qobject_cast<ColonneFiltroIntervallo*>(m);
            QTest::keyClicks(r->TexPiccheDue(), "3");
            QTest::mouseClick(r->Command1(0), Qt::LeftButton);
            QVERIFY(r->isVisible());
            r->reject();
        });
        QTest::mouseClick(w.Cancella(14), Qt::LeftButton);
        QCOMPARE(Testo(w, 2, 1), QString(" 5    6    8    9    10  12  "));
    }

    // "Somma punti uguali:" with a minimum and a maximum: the next development keeps the
    // columns whose counts of filter columns giving each score a plain count finds in range.
    void LimitsOnEqualScores() {
        Banco b;
        ElencoFiltri e;
        const std::vector<std::set<int>> filtri = {
            {3, 7, 11, 15}, {19, 22, 26, 30}, {3, 19, 34, 38}, {42, 47, 7, 22}};
        for (size_t i = 0; i < filtri.size(); ++i) {
            for (int n : filtri[i])
                e[static_cast<int32_t>(i) + 1].numeri.set(static_cast<size_t>(n));
            e[static_cast<int32_t>(i) + 1].punti = {1, 1, 1, 1, 1, 0, 0};
        }
        ScriviTabelle(e, 4, b.s);
        b.s.Condizioni.AttivazioneCondiz[0] = 1;
        ColonneFiltro w(b.s, b.cartella, b.Servizi());
        w.show();
        SulModale([&b](QWidget* m) {
            auto* u = qobject_cast<ColonneFiltroUguali*>(m);
            QVERIFY(u);
            QCOMPARE(u->Massimo(0, 1)->text(), QString("0"));
            QCOMPARE(u->Ammesse(0, 1)->text(), QString(" 4"));
            QCOMPARE(u->Ammesse(0, 5)->text(), QString(" 0"));
            // A minimum alone is refused; with its maximum it stands.
            u->Minimo(0, 1)->setText("2");
            QTest::keyRelease(u->Minimo(0, 1), Qt::Key_2);
            QTest::mouseClick(u->Command1(0), Qt::LeftButton);
            QVERIFY(u->isVisible());
            QCOMPARE(b.risposte.titoli.back(), std::string("Errore:"));
            u->Massimo(0, 1)->setText("3");
            QTest::keyRelease(u->Massimo(0, 1), Qt::Key_3);
            u->Massimo(0, 2)->setText("1");
            QTest::keyRelease(u->Massimo(0, 2), Qt::Key_1);
            Fotografa(u, "ColonneFiltroUguali");
            QTest::mouseClick(u->Command1(0), Qt::LeftButton);
            QVERIFY(!u->isVisible());
        });
        QTest::mouseClick(w.Cancella(16), Qt::LeftButton);
        QCOMPARE(b.s.PuntiUgualiMin[1], 2);
        QCOMPARE(b.s.PuntiUgualiMax[1], 3);
        QCOMPARE(b.s.PuntiUgualiMax[2], 1);
        QCOMPARE(b.s.PuntiUgualiMax[0], 11111);
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);

        QVERIFY(test::SviluppaEAspetta(b.controllore));
        std::vector<std::array<int, 6>> attese;
        for (const auto& c : test::ColonneDelPronostico()) {
            std::array<int, 7> uguali{};
            bool accettata = true;
            for (const auto& f : filtri) {
                const int p = Punteggio(c, f).first;
                ++uguali[static_cast<size_t>(p)];
                accettata = accettata && p <= 4;
            }
            if (accettata && uguali[1] >= 2 && uguali[1] <= 3 && uguali[2] <= 1)
                attese.push_back(c);
        }
        // Both bounds take columns away: the minimum alone keeps 216, the maximum alone 348.
        QCOMPARE(attese.size(), size_t(192));
        QCOMPARE(Sviluppate(b.s), attese);
    }

    // "Annulla" of the limits after a live development puts the limits back and empties the
    // columns developed under them.
    void LimitsAnnullaAfterALiveDevelopment() {
        Banco b;
        b.s.OpzioneImmediato = 1;
        b.s.ModoCalcolo = 1;
        ElencoFiltri e;
        e[1].numeri.set(3);
        e[1].numeri.set(7);
        e[1].punti = {1, 1, 1, 0, 0, 0, 0};
        ScriviTabelle(e, 1, b.s);
        b.s.Condizioni.AttivazioneCondiz[0] = 1;
        ServiziUguali su;
        su.messaggi = &b.risposte;
        su.controllore = &b.controllore;
        su.azzeraColonne = [&b] {
            b.azzerate = true;
            AzzeraColonne(b.s);
        };
        ColonneFiltroUguali u(b.s, b.cartella, std::move(su));
        u.show();
        QVERIFY(!u.FramSviluppo()->isHidden());
        u.Massimo(0, 2)->setText("0");
        u.Minimo(0, 0)->setText("1");
        QTest::keyRelease(u.Minimo(0, 0), Qt::Key_1);
        QTRY_VERIFY_WITH_TIMEOUT(u.SviluppoEseguito() && !b.controllore.InCorso(), 20000);
        QCOMPARE(b.s.PuntiUgualiMin[0], 1);
        QTest::mouseClick(u.Command1(1), Qt::LeftButton);
        QVERIFY(!u.isVisible());
        QCOMPARE(b.s.PuntiUgualiMin[0], 0);
        QVERIFY(b.azzerate);
        QCOMPARE(b.s.ColonneInMemoria, int64_t(0));
    }

    // Delete in the matrix manager asks, then deletes the highlighted matrix; a matrix that
    // could not be deleted is told and the list shows what the folder holds.
    void DeletingAMatrix() {
        Banco b;
        b.tmp.Scrivi("andor/Alfa.cac", "1    2    \r\n1ZZZZZZZ\r\n");
        b.tmp.Scrivi("andor/beta.cac", "3    4    \r\n1ZZZZZZZ\r\n");
        GestioneColFiltro g(b.s, b.cartella, b.risposte, FileFiltri::Matrici);
        g.show();
        QCOMPARE(g.MSFGestioneS()->Nome(), QString("alfa")); // shown in lower case
        b.risposte.risposte = {2};
        QTest::keyClick(g.MSFGestioneS(), Qt::Key_Delete);
        QVERIFY(std::filesystem::exists(b.tmp / "andor/Alfa.cac"));
        b.risposte.risposte = {1};
        QTest::keyClick(g.MSFGestioneS(), Qt::Key_Delete);
        QVERIFY(!std::filesystem::exists(b.tmp / "andor/Alfa.cac")); // by its real name
        QCOMPARE(g.MSFGestioneS()->Nome(), QString("beta"));

        std::filesystem::remove(b.tmp / "andor/beta.cac");
        b.risposte.risposte = {1};
        QTest::mouseClick(g.CommGestione(), Qt::LeftButton);
        QCOMPARE(b.risposte.titoli.back(), std::string("Eliminazione non riuscita:"));
        QCOMPARE(g.MSFGestioneS()->Nome(), QString());
    }

    // "OK" on a list with a gap names the empty row and keeps the window open; deleting the
    // selected rows asks first.
    void AGapAndTheDeletionOfSelectedRows() {
        Banco b;
        ColonneFiltro w(b.s, b.cartella, b.Servizi());
        w.show();
        for (int riga : {1, 2, 4}) {
            w.VaiARiga(riga);
            w.Editore().Carica(riga);
            w.Editore().Lavoro().numeri.set(static_cast<size_t>(riga));
            w.Editore().Lavoro().punti[0] = 1;
            w.Editore().Scrivi();
        }
        // The filter column of row 4 went to row 3, the first free one.
        QCOMPARE(Testo(w, 3, 1), QString(" 4    "));
        w.Elenco()[5] = w.Elenco()[3];
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(b.risposte.titoli.back(), std::string("Colonna filtro mancante:"));
        QCOMPARE(b.risposte.ultime[0], std::string("Nella colonna N° 4"));

        w.VaiARiga(5);
        b.risposte.risposte = {2};
        QTest::mouseClick(w.Cancella(0), Qt::LeftButton);
        QCOMPARE(w.Elenco().RigheConNumeri(), 4);
        b.risposte.risposte = {1};
        QTest::mouseClick(w.Cancella(0), Qt::LeftButton);
        QCOMPARE(b.risposte.ultime[1], std::string("Eliminare la colonne N°=  5"));
        QCOMPARE(w.Elenco().RigheConNumeri(), 3);
        QTest::mouseClick(w.Cancella(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(b.s.NumColonneFiltro, 4);
    }
};

QTEST_MAIN(TestColonneFiltro)
#include "tst_ColonneFiltro.moc"
