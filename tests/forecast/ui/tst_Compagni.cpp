// The forecast window's companions: the random and frequency forecast, the cost shares and the
// distribution chart, driven as a user drives them.

#include "archive/RigaVincente.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "forecast/ui/Pronostico.h"
#include "forecast/ui/Quote.h"
#include "forecast/ui/StatComputer.h"
#include "forecast/ui/Tortaa.h"
#include "forecast/ui/VistaGraficoSegni.h"
#include "print/EasyPrint.h"
#include "print/ui/F_Anteprima.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/CartellaTemporanea.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <array>

using namespace numelio;

// Each test gets its own folder, state and forecast window from init. The members are declared in
// the order in which they depend on each other, so the window is destroyed first and the folder
// last.
class TestCompagni : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CartellaTemporanea> cartella_;
    std::unique_ptr<CartellaProgramma> programma_;
    std::unique_ptr<StatoProgramma> stato_;
    std::unique_ptr<Pronostico> pronostico_;

    // Saves a picture only when NUMELIO_SCREENSHOTS names a folder, so an ordinary run writes
    // nothing.
    void Foto(QWidget* w, const char* nome) {
        const QByteArray dove = qgetenv("NUMELIO_SCREENSHOTS");
        if (!dove.isEmpty())
            w->grab().save(QString("%1/%2.png").arg(QString::fromUtf8(dove), nome));
    }
    // Counts exact matches, so Segnati(1) leaves out the fixed numbers, which hold 2.
    int Segnati(int valore) {
        int k = 0;
        for (int n = 1; n <= 49; ++n)
            k += stato_->NumeriPronostico[n] == valore;
        return k;
    }

private slots:
    void init() {
        cartella_ = std::make_unique<test::CartellaTemporanea>();
        // Draw d holds d + 1 to d + 6, those past 49 wrapped round to 7 on: 1 never comes out,
        // 2 to 6 fewer than six times, 7 eleven times, 8 ten, 9 nine, 10 eight, 11 seven and
        // 12 to 49 six times.
        std::string righe;
        for (int d = 1; d <= 48; ++d) {
            std::array<int32_t, 6> numeri{};
            for (int k = 0; k < 6; ++k) {
                const int n = d + 1 + k;
                // Subtracting 43 sends 50 to 7 and 54 to 11. Draw 44, for example, becomes 45, 46,
                // 47, 48, 49 and 7.
                numeri[static_cast<size_t>(k)] = n <= 49 ? n : n - 43;
            }
            // A wrapped number ends up behind larger ones, and the lines of the archive hold their
            // numbers in ascending order.
            std::sort(numeri.begin(), numeri.end());
            righe += ComponiRiga(numeri, 0, 1, 1, 2020) + "\r\n";
        }
        cartella_->Scrivi("vosk/archivio2.cna", righe);
        programma_ = std::make_unique<CartellaProgramma>(cartella_->Percorso());
        stato_ = std::make_unique<StatoProgramma>();
        // All 48 draws are in play; with fewer the frequencies worked out above would no longer
        // hold.
        stato_->EstrazioniInGioco = 48;
        stato_->PrezzoColonna = Currency::DaIntero(1);
        pronostico_ = std::make_unique<Pronostico>(*stato_, *programma_);
    }
    // The window goes here, because init replaces the state it refers to before it builds the next
    // one.
    void cleanup() {
        stato_->RichiestaChiusura = 100;
        pronostico_.reset();
    }

    void randomForecastKeepsFixedNumbers() {
        stato_->NumeriPronostico[7] = 2;
        StatComputer w(*stato_, *programma_, *pronostico_);
        w.Comando(0)->click();
        QCOMPARE(Segnati(1), 0); // nothing typed: nothing happens
        // The box corrects what is typed: 75 is more than the board holds and becomes 49.
        QTest::keyClicks(w.ContoNumeri(), "75");
        QCOMPARE(w.ContoNumeri()->text(), QString("49"));
        w.ContoNumeri()->clear();
        QTest::keyClicks(w.ContoNumeri(), "12");
        // Twelve numbers are drawn around the fixed 7, which keeps its mark, so the forecast
        // window counts 12 + 1 = 13 in play.
        w.Comando(0)->click();
        QCOMPARE(Segnati(1), 12);
        QCOMPARE(stato_->NumeriPronostico[7], 2);
        QCOMPARE(pronostico_->Etichetta(ContatoreInGioco)->text(), QString("13"));
        // Button 1 adds one played number and button 2 takes one away, so the count goes from 12
        // to 13 and then down to 11.
        w.Comando(1)->click();
        QCOMPARE(Segnati(1), 13);
        w.Comando(2)->click();
        w.Comando(2)->click();
        QCOMPARE(Segnati(1), 11);
        Foto(&w, "statcomputer");
    }

    void frequencyBands() {
        StatComputer w(*stato_, *programma_, *pronostico_);
        w.Banda(1)->setValue(20);
        w.Banda(2)->setValue(20);
        w.Banda(3)->setValue(10);
        // The three bands together may not ask for more than the 49 numbers: 20 + 20 + 10 = 50
        // blocks the button, while 20 + 19 + 10 = 49 is just allowed.
        QVERIFY(!w.Inserisci()->isEnabled());
        w.Banda(2)->setValue(19);
        QVERIFY(w.Inserisci()->isEnabled());
        w.Banda(1)->setValue(3);
        w.Banda(2)->setValue(0);
        w.Banda(3)->setValue(0);
        w.Inserisci()->click();
        // The most frequent.
        QCOMPARE(Segnati(1), 3);
        // With 11, 10 and 9 appearances these three stand alone at the top, so no tie can change
        // the choice.
        for (int n : {7, 8, 9})
            QCOMPARE(stato_->NumeriPronostico[n], 1);
        // The least frequent: 1 never came out, then 2, 3.
        w.Banda(1)->setValue(0);
        w.Banda(3)->setValue(3);
        w.Inserisci()->click();
        // Still three and not six: inserting replaces the earlier forecast instead of adding to
        // it.
        QCOMPARE(Segnati(1), 3);
        for (int n : {1, 2, 3})
            QCOMPARE(stato_->NumeriPronostico[n], 1);
    }

    void sharesOfTheCost() {
        stato_->ColonneFinali = 8;
        // Zero shares cannot divide a cost, so the window raises the value to 1 when it opens.
        stato_->QuoteSistema = 0;
        Quote w(*stato_, 10);
        QCOMPARE(w.CostoTotale()->text(), QString("8,00"));
        QCOMPARE(stato_->QuoteSistema, 1);
        QCOMPARE(w.CostoQuota()->text(), QString("8"));
        w.Quotes()->setText("3");
        // The share is cut, not rounded: 8 / 3 = 2,666... shows as 2,66.
        QCOMPARE(w.CostoQuota()->text(), QString("2,66"));
        // Moving the bar writes to the state at once and updates the box, without waiting for the
        // window to be accepted.
        w.Barra()->setValue(7);
        QCOMPARE(stato_->QuoteSistema, 7);
        QCOMPARE(w.Quotes()->text(), QString("7"));
        w.Barra()->setValue(9999); // four digits fit the box whole
        QCOMPARE(w.Quotes()->text(), QString("9999"));
        w.Barra()->setValue(7);
        Foto(&w, "quote");
        w.reject();
        QCOMPARE(stato_->QuoteSistema, 7); // "Annulla" keeps what the scroll bar stored
        Quote w2(*stato_, 10);
        // Text typed in the box reaches the state through accept, so here 4 replaces the 7 stored
        // by the bar.
        w2.Quotes()->setText("4");
        w2.accept();
        QCOMPARE(stato_->QuoteSistema, 4);
    }

    void distributionOfTheNumbers() {
        stato_->Memoria.Alloca(100);
        // Each of the 25 columns holds 1 to 5 and one number of its own, from 6 in the first to 30
        // in the last. So 1 to 5 come out 25 times and 6 to 30 once each. Rows and places in the
        // store count from 1.
        for (int r = 1; r <= 25; ++r) {
            const uint8_t c[6] = {1, 2, 3, 4, 5, static_cast<uint8_t>(5 + r)};
            for (int k = 0; k < 6; ++k)
                stato_->Memoria(r, k + 1) = c[k];
        }
        stato_->ColonneInMemoria = stato_->ColonneTotali = 25;
        MessaggiSilenziosi messaggi;
        EsecutoreLavori lavori(messaggi);
        Tortaa w(*stato_, *programma_, &messaggi, lavori);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        // The count is not finished when the window opens, so the test keeps the event loop
        // turning until the figures arrive.
        QTRY_COMPARE(stato_->RisultatiSegni[1], 25);
        QTRY_VERIFY(!w.ConteggioInCorso());
        QCOMPARE(stato_->RisultatiSegni[30], 1);
        // Table rows count from 0, so row 0 is number 1, while the chart's counts are indexed by
        // the number itself. The text is padded to three places.
        QCOMPARE(w.Tabella()->item(0, 1)->text(), QString(" 25"));
        QCOMPARE(w.Grafico()->Conteggi()[6], 1);
        Foto(&w, "tortaa");
        // The print: the window's picture under the system's name and the date, in the preview.
        stato_->NomeSistema = "prova";
        std::vector<std::string> testi;
        int figure = 0;
        bool bottoniNascosti = false;
        // The preview is modal and holds up the click on the print button until it closes. The
        // inspection must therefore be queued beforehand, to run inside the preview's own event
        // loop and close it.
        QTimer::singleShot(0, [&] {
            if (auto* f = qobject_cast<F_Anteprima*>(QApplication::activeModalWidget())) {
                const DocumentoStampa& d = f->Motore()->PaginaAnteprima();
                for (const auto& c : d.pagine.at(0).comandi) {
                    // For a text command dato is the index into the document's list of texts.
                    if (c.tipo == TipoComando::Testo) testi.push_back(d.testi[c.dato]);
                    if (c.tipo == TipoComando::Immagine) ++figure;
                }
                // Must be read while the preview is open, because the buttons come back once it
                // has closed. isHidden tells whether the button itself was hidden, whatever the
                // state of its window.
                bottoniNascosti = w.Esci(0)->isHidden() && w.Stampa()->isHidden();
                f->Comando("Chiudi");
            }
        });
        w.Stampa()->click();
        QCOMPARE(testi.size(), size_t(2));
        QCOMPARE(testi[0], std::string("Nome Sistema = prova"));
        QCOMPARE(figure, 1);
        QVERIFY(bottoniNascosti);
        QVERIFY(!w.Esci(0)->isHidden());
        w.Esci(2)->click();
        Foto(&w, "tortaa-tabella");
        QCOMPARE(messaggi.mostrati, 0);
    }

    void aSystemNotDevelopedIsSaid() {
        // With five columns in total and none in memory, the count has to turn to the working
        // file.
        stato_->ColonneInMemoria = 0;
        stato_->ColonneTotali = 5; // in the working file, which is missing
        stato_->NomeSistema = "zuv3";
        MessaggiSilenziosi messaggi;
        EsecutoreLavori lavori(messaggi);
        Tortaa w(*stato_, *programma_, &messaggi, lavori);
        w.ContaSegni();
        // The message comes out of the background count, so it is waited for and not expected as
        // soon as ContaSegni returns.
        QTRY_COMPARE(messaggi.mostrati, 1);
        QCOMPARE(messaggi.ultimoModo, 113);
        QCOMPARE(QString::fromStdString(messaggi.ultimoTitolo),
                 QString("Sistema senza sviluppato = zuv3.cna"));
        QCOMPARE(QString::fromStdString(messaggi.ultimeRighe[2]),
                 QString("non e sviluppato, sviluppa il sistema prima!"));
    }
};

QTEST_MAIN(TestCompagni)
#include "tst_Compagni.moc"
