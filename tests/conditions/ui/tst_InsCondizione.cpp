// "Nati stanchi:": the ranked list after a development of twelve numbers, the removal of a value
// by each of the grid's gestures with the development off the window thread and a close refused
// meanwhile, the sort buttons, and the notice that replaces the window when the system has no
// conditioned development to show.

#include "conditions/ui/InsCondizione.h"
#include "conditions/ui/ModelloNatiStanchi.h"
#include "support/BancoCondizioni.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <functional>

using namespace numelio;

namespace {

// The measure "Pari" written plainly: the even numbers of a column.
int Pari(const StatoProgramma& s, int64_t riga) {
    int n = 0;
    for (int k = 1; k <= 6; ++k)
        n += s.Memoria(static_cast<int32_t>(riga), k) % 2 == 0;
    return n;
}

struct Banco : test::BancoCondizioni {
    ControlloreCalcolo controllore{s, cartella, messaggi, lavori};
    int ridisegni = 0;

    Banco() {
        std::filesystem::create_directories(tmp / "vosk");
        std::filesystem::copy_file(std::filesystem::path(NUMELIO_SOURCE_DIR) /
                                       "data/archivii/polonia.cna",
                                   tmp / "vosk/archivio2.cna");
        s.EstrazioniInGioco = 2000;
    }

    ServiziInsCondizione Servizi() {
        ServiziInsCondizione sv;
        sv.messaggi = &messaggi;
        sv.controllore = &controllore;
        sv.aggiornaGriglia = [this] { ++ridisegni; };
        return sv;
    }
};

// The window shown and its first refresh ended.
bool Pronta(InsCondizione& w) {
    w.show();
    return QTest::qWaitForWindowExposed(&w) &&
           QTest::qWaitFor([&] { return !w.Occupata() && w.Griglia()->isEnabled(); }, 30000);
}

// The shown row that lists a value of a measure; -1 when none does.
int RigaDi(const InsCondizione& w, int numero, int valore) {
    ModelloNatiStanchi* m = w.Modello();
    for (int r = 0; r < m->rowCount(); ++r) {
        const ValoreNatiStanchi* v = m->Valore(m->RigaDati(r));
        if (v && v->numero == numero && v->valore == valore) return r;
    }
    return -1;
}

QString Cella(const InsCondizione& w, int r, int c) {
    return w.Modello()->index(r, c).data().toString();
}

} // namespace

class TestInsCondizione : public QObject {
    Q_OBJECT
private slots:
    void ListsRankedValuesAfterADevelopment() {
        Banco b;
        b.s.OpzioniSviluppo = 0;
        InsCondizione w(b.s, b.cartella, b.Servizi());
        QCOMPARE(w.windowTitle(),
                 QString("Nati stanchi:     (Seleziona le condizioni da togliere)"));
        QCOMPARE(w.LabSegno()->text(), QString(" 0Sistema"));
        QVERIFY(Pronta(w));
        // Developed for the list, with the tally, and the saved option untouched.
        QCOMPARE(b.s.ColonneInMemoria, int64_t(924));
        QCOMPARE(b.s.OpzioniSviluppo, 0);
        QVERIFY(!b.s.DistribuzioneRichiesta);
        ModelloNatiStanchi* m = w.Modello();
        QVERIFY(m->Elencati() > 10);
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QString("Num. Colonne Sistema"));
        for (int r = 0; r < m->rowCount(); ++r) {
            QCOMPARE(Cella(w, r, 9), " " + QString::number(r + 1));
            QVERIFY(Cella(w, r, 3).toLongLong() > 0);
        }
        // Every even count of the twelve numbers (six even, six odd) is listed with its columns.
        const int64_t colonne[7] = {1, 36, 225, 400, 225, 36, 1};
        for (int v = 0; v <= 6; ++v) {
            const int r = RigaDi(w, 1, v);
            QVERIFY2(r >= 0, qPrintable(QString::number(v)));
            QCOMPARE(Cella(w, r, 1), QString("Pari"));
            QCOMPARE(Cella(w, r, 3).toLongLong(), colonne[v]);
        }
        QVERIFY(w.CommVai()->isVisible() && w.Chiudi()->isVisible());
        QVERIFY(!w.ComAnnulla()->isVisible());
    }

    // Each gesture removes the value of its row: the condition is switched on with only that
    // value refused, the system is developed again off the window thread with the window kept
    // open meanwhile, and no new column takes the value.
    void EachGestureRemovesTheValueOfItsRow() {
        const std::vector<std::pair<const char*, std::function<void(QTableView*, int)>>> gesti = {
            {"double click",
             [](QTableView* g, int r) {
                 const QPoint p = g->visualRect(g->model()->index(r, 1)).center();
                 QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
                 QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
             }},
            {"right button",
             [](QTableView* g, int r) {
                 QTest::mouseClick(g->viewport(), Qt::RightButton, {},
                                   g->visualRect(g->model()->index(r, 2)).center());
             }},
            {"Space",
             [](QTableView* g, int r) {
                 g->setCurrentIndex(g->model()->index(r, 1));
                 QTest::keyClick(g, Qt::Key_Space);
             }},
        };
        int valore = 2;
        for (const auto& [nome, gesto] : gesti) {
            Banco b;
            b.s.SistemaSviluppato = true;
            InsCondizione w(b.s, b.cartella, b.Servizi());
            QVERIFY(Pronta(w));
            const int r = RigaDi(w, 1, valore);
            QVERIFY2(r >= 0, nome);
            gesto(w.Griglia(), r);
            QVERIFY2(w.InSviluppo(), nome);
            QVERIFY(b.controllore.InCorso());
            QVERIFY(w.ComAnnulla()->isVisible());
            // A close meanwhile is refused.
            w.close();
            QVERIFY2(w.isVisible(), nome);
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY2(w.isVisible(), nome);
            QVERIFY(QTest::qWaitFor([&] { return !w.Occupata(); }, 30000));

            for (int v = 0; v <= 6; ++v)
                QCOMPARE(b.s.Condizioni.ValoriConteggio[1][static_cast<size_t>(v)],
                         uint8_t(v == valore ? 0 : 1));
            QCOMPARE(b.s.Condizioni.AttivazioneCondiz[1], uint8_t(1));
            QCOMPARE(b.ridisegni, 1);
            QCOMPARE(b.s.ColonneInMemoria, int64_t(924 - (valore == 2 ? 225 : 400)));
            for (int64_t k = 1; k <= b.s.ColonneInMemoria; ++k)
                QVERIFY2(Pari(b.s, k) != valore, nome);
            QCOMPARE(RigaDi(w, 1, valore), -1);
            // The changed system is still offered for saving.
            QCOMPARE(b.s.SistemaModificato, 1);
            QVERIFY(b.s.SistemaSviluppato);
            QVERIFY(!w.ComAnnulla()->isVisible());
            QCOMPARE(w.Griglia()->currentIndex().row(), std::min(r, w.Modello()->rowCount() - 1));
            w.close();
            QVERIFY2(!w.isVisible(), nome);
            valore = valore == 2 ? 3 : 2;
        }
    }

    // Each "<>" from column 2 to 8 sorts from the largest down, then up; "R" puts the ranking
    // back, the first "<>" groups by measure.
    void SortButtons() {
        Banco b;
        InsCondizione w(b.s, b.cartella, b.Servizi());
        QVERIFY(Pronta(w));
        ModelloNatiStanchi* m = w.Modello();
        const auto colonna = [&](int c) {
            std::vector<double> v;
            for (int r = 0; r < m->rowCount(); ++r)
                v.push_back(NumeroDelTesto(Cella(w, r, c)));
            return v;
        };
        for (int i = 2; i <= 8; ++i) {
            QTest::mouseClick(w.Ordinamento(i), Qt::LeftButton);
            const std::vector<double> giu = colonna(i);
            QVERIFY2(std::is_sorted(giu.rbegin(), giu.rend()), qPrintable(QString::number(i)));
            QTest::mouseClick(w.Ordinamento(i), Qt::LeftButton);
            const std::vector<double> su = colonna(i);
            QVERIFY2(std::is_sorted(su.begin(), su.end()), qPrintable(QString::number(i)));
            QCOMPARE(w.Griglia()->currentIndex().column(), i);
        }
        QTest::mouseClick(w.Ordinamento(1), Qt::LeftButton);
        const std::vector<double> misure = colonna(0);
        QVERIFY(std::is_sorted(misure.begin(), misure.end()));
        QTest::mouseClick(w.Ordinamento(0), Qt::LeftButton);
        for (int r = 0; r < m->rowCount(); ++r)
            QCOMPARE(Cella(w, r, 9), " " + QString::number(r + 1));
    }

    // With nothing developed the list is empty: one empty row and no headings.
    void NoColumnsNoList() {
        Banco b;
        for (int& n : b.s.NumeriPronostico)
            n = 0;
        InsCondizione w(b.s, b.cartella, b.Servizi());
        QVERIFY(Pronta(w));
        QCOMPARE(w.Modello()->rowCount(), 1);
        QCOMPARE(w.Modello()->Elencati(), 0);
        QCOMPARE(w.Modello()->headerData(1, Qt::Horizontal).toString(), QString());
        // A gesture on the empty row removes nothing and refreshes again.
        QTest::mouseDClick(w.Griglia()->viewport(), Qt::LeftButton, {},
                           w.Griglia()->visualRect(w.Modello()->index(0, 1)).center());
        QVERIFY(QTest::qWaitFor([&] { return !w.Occupata(); }, 30000));
        QVERIFY(b.s.Condizioni.AttivazioneCondiz == TabelleCondizioni{}.AttivazioneCondiz);
        QCOMPARE(b.s.SistemaModificato, 0);
    }

    void NoticeInsteadOfTheWindow() {
        struct Caso {
            const char* nome;
            std::function<void(StatoProgramma&)> imposta;
            bool avviso;
        };
        const Caso casi[] = {
            {"stopped", [](StatoProgramma& s) { s.UltimoSviluppoInterrotto = true; }, true},
            {"orthogonal", [](StatoProgramma& s) { s.ModoOrtogonale = 1; }, true},
            {"difference", [](StatoProgramma& s) { s.DifferenzaColonne = 2; }, true},
            {"rework",
             [](StatoProgramma& s) {
                 s.UltimoSviluppoInterrotto = true;
                 s.ModoRielaborazione = 1;
             },
             false},
        };
        for (const Caso& c : casi) {
            Banco b;
            c.imposta(b.s);
            bool aperta = false;
            // A window that opens is closed at once.
            QTimer::singleShot(0, [&] {
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* w = qobject_cast<InsCondizione*>(t)) {
                        aperta = true;
                        if (!QTest::qWaitFor([&] { return !w->Occupata(); }, 30000)) return;
                        w->close();
                    }
            });
            ApriInsCondizione(b.s, b.cartella, b.Servizi(), nullptr);
            QCOMPARE(b.messaggi.mostrati, c.avviso ? 1 : 0);
            QCOMPARE(aperta, !c.avviso);
            if (!c.avviso) continue;
            QCOMPARE(b.messaggi.ultimoModo, 113);
            QCOMPARE(b.messaggi.ultimoTitolo, std::string("Sistema non Sviluppato"));
            QCOMPARE(b.messaggi.ultimeRighe[0], std::string("Sistema non sviluppato."));
            QCOMPARE(b.messaggi.ultimeRighe[3],
                     std::string("Ortogonale, o differenza tra colonne"));
        }
    }
};

QTEST_MAIN(TestInsCondizione)
#include "tst_InsCondizione.moc"
