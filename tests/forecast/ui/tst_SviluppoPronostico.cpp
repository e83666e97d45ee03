// A development started from the forecast window: numbers marked with the mouse and the keys,
// "Sviluppa", the dashboard while the run goes on and after it, and the stop button.

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "forecast/TavolaPronostico.h"
#include "forecast/ui/GrigliaPronostico.h"
#include "forecast/ui/Pronostico.h"
#include "support/CartellaTemporanea.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <thread>

using namespace numelio;

namespace {

// The engine's reports handed to the window, and its stop request read from the state.
class AvanzamentoFinestra : public AvanzamentoSviluppo {
public:
    AvanzamentoFinestra(StatoProgramma& s, Pronostico& w) : stato_(s), finestra_(w) {}
    void Inizio(const InizioSviluppo& i) override { finestra_.MostraInizio(i); }
    void Avanzamento(const ProgressoSviluppo& p) override {
        finestra_.MostraProgresso(p);
        ++passi;
    }
    bool StopRichiesto() override { return stato_.InterrompiCalcolo; }
    std::atomic<int> passi{0};

private:
    StatoProgramma& stato_;
    Pronostico& finestra_;
};

} // namespace

class TestSviluppoPronostico : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CartellaTemporanea> cartella_;
    std::unique_ptr<CartellaProgramma> programma_;
    std::unique_ptr<StatoProgramma> stato_;
    std::unique_ptr<Pronostico> finestra_;
    std::unique_ptr<AvanzamentoFinestra> avanzamento_;
    std::thread lavoro_;

    void Foto(const char* nome) {
        const QByteArray dove = qgetenv("NUMELIO_SCREENSHOTS");
        if (!dove.isEmpty())
            finestra_->grab().save(QString("%1/%2.png").arg(QString::fromUtf8(dove), nome));
    }
    QString Labba(int i) { return finestra_->Etichetta(i)->text().trimmed(); }
    void Clicca(int n) {
        QTest::mouseClick(finestra_->Griglia(), Qt::LeftButton, {},
                          finestra_->Griglia()->CentroCella(n));
    }

    // The development: the engine on a worker thread, its result written back on the window
    // thread.
    void Sviluppa(std::function<void()> fine) {
        stato_->SviluppoInCorso = true;
        stato_->InterrompiCalcolo = false;
        auto ingresso = std::make_shared<IngressoSviluppo>(
            FotografiaSviluppo(*stato_, (*programma_)("zuv/zuv.zuv")));
        if (lavoro_.joinable()) lavoro_.join();
        lavoro_ = std::thread([this, ingresso, fine] {
            RisultatoSviluppo r = SviluppaColonne(*ingresso, stato_->Memoria, *avanzamento_);
            QMetaObject::invokeMethod(
                finestra_.get(),
                [this, r, fine] {
                    ApplicaRisultatoSviluppo(*stato_, r);
                    finestra_->MostraFine(r);
                    stato_->SviluppoInCorso = false;
                    fine();
                },
                Qt::QueuedConnection);
        });
    }

private slots:
    void init() {
        cartella_ = std::make_unique<test::CartellaTemporanea>();
        cartella_->Scrivi("zuv/zuv.zuv", "");
        programma_ = std::make_unique<CartellaProgramma>(cartella_->Percorso());
        stato_ = std::make_unique<StatoProgramma>();
        stato_->CapacitaColonne = 200000;
        stato_->Memoria.Alloca(stato_->CapacitaColonne);
        stato_->PrezzoColonna = Currency::DaIntero(1);
        finestra_ = std::make_unique<Pronostico>(*stato_, *programma_);
        avanzamento_ = std::make_unique<AvanzamentoFinestra>(*stato_, *finestra_);
        finestra_->Servizi().SviluppaSistema = [this](std::function<void()> fine) {
            Sviluppa(std::move(fine));
        };
        finestra_->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra_.get()));
    }
    void cleanup() {
        stato_->InterrompiCalcolo = true;
        if (lavoro_.joinable()) lavoro_.join();
        QCoreApplication::processEvents();
        stato_->RichiestaChiusura = 100;
        finestra_.reset();
    }

    void developsTenNumbers() {
        for (int n : {3, 7, 12, 20, 25})
            Clicca(n);
        GrigliaPronostico* g = finestra_->Griglia();
        g->setFocus();
        finestra_->Tavola().ImpostaCorrente(4, 0); // 29
        QTest::keyClicks(g, "sxsxsxs");            // 29, 31, 33, 35
        finestra_->Tavola().ImpostaCorrente(5, 5); // 41
        QTest::keyClick(g, Qt::Key_Plus);
        QCOMPARE(Labba(ContatoreInGioco), QString("10"));
        QCOMPARE(Labba(ContatoreIntegrali), QString("210"));
        Foto("sviluppo-prima");
        finestra_->Comando(0)->click();
        QVERIFY(finestra_->Comando(2)->isVisible());
        QTRY_VERIFY(!stato_->SviluppoInCorso);
        QTRY_COMPARE(Labba(ContatoreCondizionate), QString("210"));
        QCOMPARE(stato_->ColonneInMemoria, 210);
        QVERIFY(finestra_->Comando(0)->isVisible());
        QVERIFY(!finestra_->Comando(2)->isVisible());
        Foto("sviluppo-dopo");
    }

    void stopEndsTheRunWithAnEmptySystem() {
        for (int n = 1; n <= 40; ++n)
            stato_->NumeriPronostico[n] = 1;
        finestra_->AggiornaPronostico();
        finestra_->Comando(0)->click();
        QTRY_VERIFY(avanzamento_->passi > 0);
        Foto("sviluppo-durante");
        finestra_->Comando(2)->click();
        QCOMPARE(stato_->RichiestaChiusura.load(), 200);
        QTRY_VERIFY_WITH_TIMEOUT(!stato_->SviluppoInCorso, 20000);
        QCOMPARE(stato_->ColonneInMemoria, 0);
        QCOMPARE(Labba(ContatoreEliminate), QString("0"));
    }
};

QTEST_MAIN(TestSviluppoPronostico)
#include "tst_SviluppoPronostico.moc"
