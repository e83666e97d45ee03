// The draw check "Spoglio:" and the column debug window, as a player uses them.

#include "analysis/ListatoDebug.h"
#include "analysis/ui/DebuGG.h"
#include "analysis/ui/GraficoBarre.h"
#include "analysis/ui/ModelloVincite.h"
#include "analysis/ui/Spoglio.h"
#include "shell/ui/TabelloneNumeri.h"
#include "common/CartellaProgramma.h"
#include "common/Codifica.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/CartellaTemporanea.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace numelio;
namespace fs = std::filesystem;

namespace {

class Avanzamento : public AvanzamentoSviluppo {
public:
    bool StopRichiesto() override { return false; }
};

void Fotografa(QWidget* w, const char* nome) {
    const QByteArray cartella = qgetenv("NUMELIO_SCREENSHOTS");
    if (!cartella.isEmpty()) w->grab().save(QString::fromUtf8(cartella) + "/" + nome + ".png");
}

struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    std::unique_ptr<StatoProgramma> stato = std::make_unique<StatoProgramma>();
    MessaggiSilenziosi messaggi;
    EsecutoreLavori lavori{messaggi};
    Banco() {
        fs::create_directories(dir / "zuv");
        fs::create_directories(dir / "vosk");
        stato->NumeroMassimo = 49;
        stato->CapacitaColonne = 500;
        stato->Memoria.Alloca(500);
        stato->NomeSistema = "prova";
    }
    // Develops the forecast 1..10 without conditions: 210 columns.
    void Sviluppa() {
        for (int n = 1; n <= 10; ++n)
            stato->NumeriPronostico[static_cast<size_t>(n)] = 1;
        const IngressoSviluppo in = FotografiaSviluppo(*stato, dir / "zuv" / "zuv.zuv");
        Avanzamento a;
        ApplicaRisultatoSviluppo(*stato, SviluppaColonne(in, stato->Memoria, a));
        QCOMPARE(stato->ColonneTotali, int64_t{210});
    }
    void Marche(const char* file, std::vector<int> numeri) {
        std::string s;
        for (int n = 1; n <= 49; ++n)
            s += std::find(numeri.begin(), numeri.end(), n) != numeri.end() ? " 1 \r\n" : " 0 \r\n";
        dir.Scrivi(file, s);
    }
};

std::vector<QString> RigaTotali(Spoglio& w) {
    ModelloVincite* m = w.ModelloDelleVincite();
    std::vector<QString> r;
    const int ultima = m->rowCount() - 1;
    for (int c = 0; c < 8; ++c)
        r.push_back(m->TestoMostrato(ultima, c));
    return r;
}

bool Attendi(Spoglio& w) {
    return QTest::qWaitFor([&] { return !w.InCorso(); }, 10000);
}

const std::vector<QString> TotaliUnoASei = {"Vincite", "0", "15", "80", "90", "24", "1", "0"};

} // namespace

class TestSpoglio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-spoglio"); }

    void theFirstActivationChecksTheSystem() {
        Banco b;
        b.Sviluppa();
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(QTest::qWaitFor([&] { return w.ModelloDelleVincite()->rowCount() > 1; }, 10000));
        QVERIFY(Attendi(w));
        QCOMPARE(RigaTotali(w), TotaliUnoASei);
        QCOMPARE(w.Conteggio(4)->text(), QString("90"));
        QCOMPARE(w.Conteggio(0)->text(), QString("0"));
        // 210 columns in 42 slips; the first slip (1..5 6, 1..5 7, ...) wins with a six.
        QCOMPARE(w.ModelloDelleVincite()->rowCount(), 43);
        QCOMPARE(w.ModelloDelleVincite()->TestoMostrato(0, 0), QString("prova"));
        QCOMPARE(w.ModelloDelleVincite()->TestoMostrato(0, 6), QString("1"));
        // Bars of 5 and 6 points at their fixed heights, 0 and 1 point none.
        const std::vector<double> h = w.Grafico()->Altezze();
        QCOMPARE(h[0], 0.0);
        QVERIFY(h[6] > 79 && h[6] < 80);
        w.Pulsante(5)->click();
        Fotografa(&w, "spoglio-grafico");
        w.Pulsante(6)->click();
        Fotografa(&w, "spoglio-vincite");
    }

    void sixNumbersMarkedByKeysAndChecked() {
        Banco b;
        b.Sviluppa();
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        QVERIFY(Attendi(w));
        w.Pulsante(0)->click();
        QCOMPARE(ContaMarche(b.stato->NumeriEstratti, 49), 0);
        TabelloneNumeri* t = w.Tabellone();
        t->setFocus();
        t->VaiA(1);
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(t, Qt::Key_S, Qt::NoModifier);
        QCOMPARE(ContaMarche(b.stato->NumeriEstratti, 49), 6); // the seventh S marks nothing
        QCOMPARE(t->NumeroCorrente(), 8);
        QTest::keyClick(t, Qt::Key_C, Qt::ShiftModifier); // "C" on 8: nothing, and on
        QTest::keyClick(t, Qt::Key_X, Qt::NoModifier);    // any other key, the cursor moves on
        QCOMPARE(t->NumeroCorrente(), 10);
        QCOMPARE(w.InterazioneUtente(), 0);
        w.Pulsante(1)->click();
        QVERIFY(Attendi(w));
        QCOMPARE(RigaTotali(w), TotaliUnoASei);
        // A click on the board is the player's own: activations no longer check.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 0)).center());
        QCOMPARE(b.stato->NumeriEstratti[1], 0);
        QCOMPARE(w.InterazioneUtente(), int(Qt::LeftButton));
    }

    void numbersFromTheForecast() {
        Banco b;
        b.Sviluppa();
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        QVERIFY(Attendi(w));
        w.Pulsante(8)->click();
        QVERIFY(Attendi(w));
        const auto& m = b.stato->NumeriEstratti;
        QCOMPARE(ContaMarche(m, 49), 6);
        QVERIFY(m[0] >= 1 && m[0] <= 10);
        for (int n = 11; n <= 49; ++n)
            QCOMPARE(m[static_cast<size_t>(n)], 0);
        // Six of the forecast: exactly one column holds them all.
        QCOMPARE(w.Conteggio(6)->text(), QString("1"));
        QCOMPARE(w.Conteggio(5)->text(), QString("24"));
    }

    void aStopEndsTheCheckAndTheWindowStays() {
        Banco b;
        b.stato->Memoria.Alloca(3000000);
        b.stato->CapacitaColonne = 3000000;
        for (int r = 1; r <= 3000000; ++r)
            for (int k = 1; k <= 6; ++k)
                b.stato->Memoria(r, k) = static_cast<uint8_t>(k);
        b.stato->ColonneInMemoria = b.stato->ColonneTotali = 3000000;
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.IniziaSpoglio();
        w.Interrompi();
        QCOMPARE(w.StatoSpoglio(), std::string("Stop"));
        QVERIFY(Attendi(w));
        QVERIFY(RigaTotali(w)[6].toLongLong() < 3000000);
        QVERIFY(RigaTotali(w)[6].toLongLong() >= 1);
        QVERIFY(!w.isHidden() || w.result() == 0);
        QCOMPARE(w.StatoSpoglio(), std::string());
    }

    void aCloseDuringACheckStopsItThenCloses() {
        Banco b;
        b.Sviluppa();
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        QVERIFY(Attendi(w));
        b.stato->NumeriEstratti[40] = 1;
        fs::remove(b.dir / "vosk" / "colonnavincente.txt");
        w.IniziaSpoglio();
        w.reject(); // Esc during the check
        QVERIFY(QTest::qWaitFor([&] { return w.isHidden(); }, 10000));
        // The marks were saved when the close was accepted.
        QVERIFY(fs::exists(b.dir / "vosk" / "colonnavincente.txt"));
        QCOMPARE(b.dir.Leggi("vosk/colonnavincente.txt").substr(39 * 5, 5), std::string(" 1 \r\n"));
    }

    void aShortWorkingFileIsReportedAndClosesTheWindow() {
        Banco b;
        b.Sviluppa();
        b.stato->ColonneTotali = 230; // twenty more than the store and the file hold
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        w.IniziaSpoglio();
        QVERIFY(QTest::qWaitFor([&] { return w.isHidden(); }, 10000));
        QCOMPARE(b.messaggi.ultimoTitolo, std::string("Sistema inesistente  = prova.cna"));
        QVERIFY(b.messaggi.ultimeRighe[0].find("zuv.zuv") != std::string::npos);
        QCOMPARE(b.messaggi.ultimeRighe[3], std::string("sviluppare il sistema prima!"));
    }

    void everySavedSystemOneDamaged() {
        Banco b;
        b.Sviluppa();
        b.dir.Scrivi("zuv/altro.sse", " 1  0  0  0  0  0  0  0  2 \r\n");
        b.dir.Scrivi("zuv/altro.cna", " 1  2  3  4  5  6\r\n 1  2  3 40 41 42\r\n");
        b.dir.Scrivi("zuv/guasto.cna", " 1  2  3  4  5  6\r\n");
        b.dir.Scrivi("zuv/prova.sse", " 1  0  0  0  0  0  0  0  1 \r\n");
        b.dir.Scrivi("zuv/prova.cna", " 1  2  3  4  5  6\r\n");
        b.Marche("vosk/colonnavincente.txt", {1, 2, 3, 4, 5, 6});
        Spoglio w(*b.stato, b.cartella, b.lavori, b.messaggi);
        w.show();
        QVERIFY(Attendi(w));
        w.Pulsante(4)->click();
        QVERIFY(Attendi(w));
        ModelloVincite* m = w.ModelloDelleVincite();
        QCOMPARE(m->rowCount(), 7); // altro, guasto, an empty row, prova from memory
        QCOMPARE(m->TestoMostrato(0, 0), QString("   Vincite   altro.cna"));
        QCOMPARE(m->TestoMostrato(0, 3), QString(" 1"));
        QCOMPARE(m->TestoMostrato(0, 6), QString(" 1"));
        QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QString("Colonne"));
        QVERIFY(m->TestoMostrato(2, 1).startsWith("Mancante o manomesso!"));
        QVERIFY(m->TestoMostrato(2, 1).contains("guasto.sse"));
        QCOMPARE(m->TestoMostrato(5, 0), QString("   Vincite   prova.cna"));
        QCOMPARE(m->TestoMostrato(5, 4), QString(" 90"));
        QCOMPARE(m->TestoMostrato(5, 7), QString(" 210"));
        QVERIFY(w.isVisible());
        Fotografa(&w, "spoglio-sistemi");
    }

    void theDebugWindowListsTheNinetyMeasures() {
        Banco b;
        b.Marche("vosk/colonnadebug.txt", {7, 14, 22, 23, 35, 49});
        b.dir.Scrivi("vosk/archivio2.cna", "");
        for (int n = 1; n <= 49; ++n)
            b.stato->RitardoAttuale[static_cast<size_t>(n)] = n;
        auto* w = new DebuGG(*b.stato, b.cartella, b.messaggi);
        w->show();
        QTableWidget* l = w->Listato();
        QCOMPARE(l->item(55, 0)->text(), QString("Distanza Estrema"));
        QCOMPARE(l->item(55, 1)->text(), QString("42"));
        QCOMPARE(l->item(51, 1)->text(), QString::number(7 + 14 + 22 + 23 + 35 + 49));
        QVERIFY(w->AvvisoRitardi()->isHidden());
        QVERIFY(w->Pulsante(2)->isEnabled() && w->Pulsante(3)->isEnabled());
        Fotografa(w, "debugg");

        QVERIFY(w->SalvaListato(QString::fromStdString((b.dir / "listato.txt").string())));
        std::string atteso;
        std::array<std::string, RigheListato> valori;
        for (int r = 0; r < RigheListato; ++r)
            valori[size_t(r)] = l->item(r + 1, 1)->text().toStdString();
        for (const std::string& linea : LineeListatoDebug(valori))
            atteso += linea + "\r\n";
        // The file keeps the program's Windows-1252 text.
        QVERIFY(b.dir.Leggi("listato.txt") == AWindows1252(atteso));

        // One number unmarked: the listing empties, names included, and the buttons go off.
        TabelloneNumeri* t = w->Tabellone();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 6)).center());
        QVERIFY(!l->item(55, 0));
        QVERIFY(!w->Pulsante(2)->isEnabled() && !w->Pulsante(3)->isEnabled());
        // "p" closes the window and keeps the five marks.
        QPointer<DebuGG> guardia(w);
        QTest::keyClick(t, Qt::Key_P, Qt::NoModifier);
        QVERIFY(QTest::qWaitFor([&] { return guardia.isNull(); }, 5000));
        MarcheNumeri m = LeggiMarcheDebug(b.dir / "vosk" / "colonnadebug.txt", 49);
        QCOMPARE(ContaMarche(m, 49), 5);
        QCOMPARE(m[7], 0);
    }

    void withoutTheDrawsInPlaySommaRitardiIsEmpty() {
        Banco b;
        b.Marche("vosk/colonnadebug.txt", {1, 2, 3, 4, 5, 6});
        DebuGG w(*b.stato, b.cartella, b.messaggi);
        QVERIFY(!w.AvvisoRitardi()->isHidden());
        QCOMPARE(w.Listato()->item(51, 0)->text(), QString("Somma Ritardi"));
        QCOMPARE(w.Listato()->item(51, 1)->text(), QString());
    }
};

QTEST_MAIN(TestSpoglio)
#include "tst_Spoglio.moc"
