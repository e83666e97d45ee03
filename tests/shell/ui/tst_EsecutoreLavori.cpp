// The runner of long work: results back on the window thread, stop, newest wins, failures
// reported, progress, the window-thread steps of a job and the end of owner and runner.

#include "common/Messaggi.h"
#include "shell/ui/EsecutoreLavori.h"

#include <QApplication>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace numelio;

namespace {

// A job that runs until it is stopped, polling as a long count does.
int FinoAlloStop(ControlloLavoro& c, std::atomic<int>& inCorso, std::atomic<int>& massimo) {
    // The counter is raised and read in one step, so two jobs starting together get different
    // numbers.
    const int ora = ++inCorso;
    int visto = massimo.load();
    // Raises the maximum without a lock. A failed exchange reloads visto with the current value,
    // so the loop ends as soon as this or another thread has stored a number at least as large.
    while (ora > visto && !massimo.compare_exchange_weak(visto, ora)) {
    }
    int giri = 0;
    while (!c.Fermato()) {
        ++giri;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    --inCorso;
    // The number of rounds is zero or more, so callers start their variable at -1 to see whether a
    // result has arrived.
    return giri;
}

// An owner that says how many connections wait for its end.
class Proprietario : public QObject {
public:
    // QObject::receivers is protected, so a subclass is needed to read the count.
    int InAttesaDellaFine() const { return receivers(SIGNAL(destroyed(QObject*))); }
};

} // namespace

// The test thread plays the window thread. Callbacks and job steps run only while it serves
// events, which the QTRY macros, qWait and the runner's own waits do; plain code between them
// cannot be interrupted by a callback.
class TestEsecutoreLavori : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-esecutore"); }

    void ilRisultatoTornaSulThreadDellaFinestra() {
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        QObject proprietario;
        // The input is copied in; the job sees the copy, not the caller's later change.
        std::vector<int> numeri{3, 4, 5};
        std::thread::id filoDelLavoro;
        QThread* filoDellaFine = nullptr;
        int somma = -1;
        bool dopo = false;
        EsecutoreLavori::Opzioni o;
        o.dopo = [&] { dopo = true; };
        const auto id = lavori.Avvia(
            &proprietario,
            [numeri, &filoDelLavoro](ControlloLavoro&) {
                filoDelLavoro = std::this_thread::get_id();
                int s = 0;
                for (int n : numeri)
                    s += n;
                return s;
            },
            [&](int s) {
                somma = s;
                filoDellaFine = QThread::currentThread();
            },
            o);
        numeri.clear();
        // This holds even if the sum is already computed: the job counts as running until its end
        // has been handled on this thread, which has not served events yet.
        QVERIFY(lavori.InCorso(id));
        // Waits for dopo and not for the result, because dopo comes last; once it is set, somma
        // and filoDellaFine can be read.
        QTRY_VERIFY(dopo);
        QCOMPARE(somma, 12);
        QCOMPARE(filoDellaFine, QThread::currentThread());
        QVERIFY(filoDelLavoro != std::this_thread::get_id());
        QVERIFY(!lavori.InCorso(id));
        QVERIFY(!lavori.Occupato());
        QCOMPARE(m.mostrati, 0);
    }

    void loStopFermaIlLavoroCheRestituisceCioCheHa() {
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        std::atomic<int> inCorso{0}, massimo{0};
        std::atomic<bool> bandiera{false}; // a flag of the program's state
        int giri = -1;
        EsecutoreLavori::Opzioni o;
        o.ferma = [&] { bandiera = true; };
        const auto id = lavori.Avvia(
            nullptr, [&](ControlloLavoro& c) { return FinoAlloStop(c, inCorso, massimo); },
            [&](int g) { giri = g; }, o);
        // Waits until the job is really polling, so the stop reaches a running job and not one
        // that has yet to start.
        QTRY_COMPARE(inCorso.load(), 1);
        lavori.Ferma(id);
        // The ferma hook runs inside Ferma itself, so the flag is already set without serving
        // events. It lets a stop reach code that watches its own flag and not the ControlloLavoro.
        QVERIFY(bandiera);
        // A job stopped by its id still delivers what it has, unlike one replaced by a newer
        // request.
        QTRY_VERIFY(giri >= 0);
        QVERIFY(!lavori.InCorso(id));
    }

    void laRichiestaPiuRecenteVince() {
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        std::atomic<int> inCorso{0}, massimo{0};
        std::vector<std::string> fini, dopo, partiti;
        auto avvia = [&](std::string nome) {
            EsecutoreLavori::Opzioni o;
            // Jobs with the same key form one line: one runs, and at most one waits behind it.
            o.chiave = "statistica";
            o.dopo = [&dopo, nome] { dopo.push_back(nome); };
            return lavori.Avvia(
                nullptr,
                [&, nome](ControlloLavoro& c) {
                    // The name is recorded on the window thread, so the plain vector needs no
                    // lock, and the list shows which jobs really began.
                    c.SulThreadFinestra([&] { partiti.push_back(nome); });
                    return FinoAlloStop(c, inCorso, massimo);
                },
                [&fini, nome](int) { fini.push_back(nome); }, o);
        };
        const auto primo = avvia("primo");
        QTRY_COMPARE(inCorso.load(), 1);
        const auto secondo = avvia("secondo"); // stops the first, waits for its end
        const auto terzo = avvia("terzo");     // takes the second's place in the line
        QVERIFY(lavori.InCorso("statistica"));
        // The second is dropped as soon as the third arrives; its id is no longer running although
        // it never started.
        QVERIFY(!lavori.InCorso(secondo));
        QTRY_COMPARE(partiti, (std::vector<std::string>{"primo", "terzo"}));
        QVERIFY(!lavori.InCorso(primo));
        QTRY_COMPARE(inCorso.load(), 1); // the third counts itself after its first step
        lavori.Ferma(terzo);
        QTRY_VERIFY(!lavori.Occupato());
        // Only the newest request gives a result. The first one did return a value after its stop,
        // but a newer request had taken over and the value is discarded.
        QCOMPARE(fini, std::vector<std::string>{"terzo"});
        // dopo comes for each request, even one that never ran, so a window can undo its busy
        // state there. The second is first in the list because it was dropped while the first was
        // still ending.
        QCOMPARE(dopo, (std::vector<std::string>{"secondo", "primo", "terzo"}));
        QCOMPARE(massimo.load(), 1); // never two of one line at once
    }

    void unLavoroCheFallisceEDetto_data() {
        QTest::addColumn<bool>("nelPassaggio");
        QTest::newRow("in the job") << false;
        // An exception thrown in a window-thread step is carried back into the job and ends it
        // like one thrown in the job itself.
        QTest::newRow("in a window-thread step") << true;
    }
    void unLavoroCheFallisceEDetto() {
        QFETCH(bool, nelPassaggio);
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        bool fine = false, dopo = false;
        EsecutoreLavori::Opzioni o;
        o.dopo = [&] { dopo = true; };
        lavori.Avvia(
            nullptr,
            [nelPassaggio](ControlloLavoro& c) {
                auto guasto = [] { throw std::runtime_error("disco pieno"); };
                if (nelPassaggio)
                    c.SulThreadFinestra(guasto);
                else
                    guasto();
                return 1;
            },
            [&](int) { fine = true; }, o);
        QTRY_VERIFY(dopo);
        // After a failure the result callback is skipped, but dopo still runs.
        QVERIFY(!fine);
        // One message only, even when the exception has crossed from the window thread to the job
        // and back.
        QCOMPARE(m.mostrati, 1);
        QCOMPARE(m.ultimoModo, 114);
        QCOMPARE(m.ultimoTitolo, std::string("Errore:"));
        QCOMPARE(m.ultimeRighe[1], std::string("Il comando non e riuscito:"));
        QCOMPARE(m.ultimeRighe[2], std::string("disco pieno"));
    }

    void unGestoreProprioPrendeIlFallimento() {
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        std::string errore;
        EsecutoreLavori::Opzioni o;
        o.errore = [&](const std::string& e) { errore = e; };
        // The job returns nothing and the end callback is null; both are accepted. With an errore
        // handler set, the text goes there and no message is shown.
        lavori.Avvia(nullptr, [](ControlloLavoro&) { throw std::logic_error("rotto"); }, nullptr,
                     o);
        QTRY_COMPARE(errore, std::string("rotto"));
        QCOMPARE(m.mostrati, 0);
    }

    void unaFineCheFallisceEDettaAncheLei() {
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        // The job succeeds here and its end callback throws. The runner catches that too, since an
        // exception must not escape into the Qt event loop.
        lavori.Avvia(nullptr, [](ControlloLavoro&) {},
                     [] { throw std::runtime_error("finestra chiusa"); });
        QTRY_COMPARE(m.mostrati, 1);
        QCOMPARE(m.ultimeRighe[2], std::string("finestra chiusa"));
    }

    void lAvanzamentoArrivaSoloQuandoCambia() {
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        // A handshake between the two threads: the job sets 1 and 3 after its reports, the test
        // sets 2 and 4 to let it go on. This keeps the job alive while the test checks what has
        // been shown.
        std::atomic<int> fase{0};
        std::vector<double> visti;
        std::vector<QThread*> fili;
        EsecutoreLavori::Opzioni o;
        o.intervallo = 5;
        o.avanzamento = [&](double f) {
            visti.push_back(f);
            fili.push_back(QThread::currentThread());
        };
        lavori.Avvia(
            nullptr,
            [&](ControlloLavoro& c) {
                // Many reports cost nothing: the windows see the newest one.
                for (int i = 1; i <= 100000; ++i)
                    c.Avanzamento(i / 200000.0);
                fase = 1;
                while (fase != 2)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                c.Avanzamento(7); // held to the bound
                fase = 3;
                while (fase != 4)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            },
            nullptr, o);
        // The last report is 100000/200000 = 0.5. How many earlier ones were seen depends on
        // timing, so only the newest is checked.
        QTRY_VERIFY(fase == 1 && !visti.empty() && visti.back() == 0.5);
        const size_t primi = visti.size();
        QTest::qWait(50); // ten intervals with nothing new
        // The timer keeps running, but an unchanged value is not passed on again.
        QCOMPARE(visti.size(), primi);
        fase = 2;
        // The reported 7 arrives as 1.0, the upper bound.
        QTRY_VERIFY(fase == 3 && visti.back() == 1.0);
        fase = 4;
        QTRY_VERIFY(!lavori.Occupato());
        // The interval may skip values but never shows an older one after a newer one.
        QVERIFY(std::is_sorted(visti.begin(), visti.end()));
        for (QThread* f : fili)
            QCOMPARE(f, QThread::currentThread());
    }

    void iPassaggiCorronoSulThreadDellaFinestra() {
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        int stato = 0; // stands for the program's state, read and written on the window thread
        std::vector<QThread*> fili;
        int letto = -1;
        lavori.Avvia(
            nullptr,
            [&](ControlloLavoro& c) {
                int preso = 0;
                // The call returns only when the step has run, so preso is set before the next
                // step uses it and the captured locals stay valid.
                c.SulThreadFinestra([&] {
                    fili.push_back(QThread::currentThread());
                    preso = stato;
                });
                c.SulThreadFinestra([&] {
                    fili.push_back(QThread::currentThread());
                    stato = preso + 5;
                });
                return preso;
            },
            [&](int v) { letto = v; });
        // Set after the start but before events are served, so the first step cannot have run yet.
        // It reads 2, the second step writes 2 + 5 = 7, and the job returns 2.
        stato = 2;
        QTRY_COMPARE(letto, 2);
        QCOMPARE(stato, 7);
        QCOMPARE(fili.size(), size_t(2));
        for (QThread* f : fili)
            QCOMPARE(f, QThread::currentThread());
    }

    void senzaProprietarioNessunaRisposta() {
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        std::atomic<int> inCorso{0}, massimo{0};
        bool risposto = false;
        EsecutoreLavori::Opzioni o;
        o.dopo = [&] { risposto = true; };
        auto proprietario = std::make_unique<QObject>();
        lavori.Avvia(
            proprietario.get(),
            [&](ControlloLavoro& c) { return FinoAlloStop(c, inCorso, massimo); },
            [&](int) { risposto = true; }, o);
        QTRY_COMPARE(inCorso.load(), 1);
        // With the owner gone neither the result nor dopo may be called, since both could touch a
        // window that no longer exists.
        proprietario.reset(); // the job is told to stop
        QTRY_VERIFY(!lavori.Occupato());
        // Serves events a little longer, to catch a callback that would arrive late.
        QTest::qWait(20);
        QVERIFY(!risposto);
    }

    void unProprietarioLongevoNonAccumulaNulla() {
        // The development's controller starts a job at every change: none stays behind.
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        Proprietario proprietario;
        // The count before the first job is the reference: each job may connect to the owner's
        // end, but must disconnect when it is over.
        const int prima = proprietario.InAttesaDellaFine();
        int fini = 0;
        EsecutoreLavori::Opzioni o;
        // A progress callback is set, even an empty one, so that each job gets the timer whose
        // removal is checked at the end.
        o.avanzamento = [](double) {};
        for (int i = 0; i < 20; ++i) {
            lavori.Avvia(&proprietario, [](ControlloLavoro& c) { c.Avanzamento(0.5); },
                         [&] { ++fini; }, o);
            // Waiting in each round makes the jobs run one after the other, so leftovers would add
            // up over the twenty rounds.
            QTRY_VERIFY(!lavori.Occupato());
        }
        QCOMPARE(fini, 20);
        QCOMPARE(proprietario.InAttesaDellaFine(), prima);
        QCOMPARE(lavori.findChildren<QObject*>().size(), qsizetype(0)); // no progress timer left
    }

    void aspettareServeIPassaggiDelLavoro() {
        // A job that keeps handing steps to the window thread ends while its owner waits for
        // it: the wait serves the steps, no callback runs afterwards.
        MessaggiSilenziosi m;
        EsecutoreLavori lavori(m);
        QObject proprietario;
        std::atomic<bool> partito{false};
        int passi = 0;
        bool risposto = false;
        lavori.Avvia(
            &proprietario,
            [&](ControlloLavoro& c) {
                partito = true;
                while (!c.Fermato())
                    c.SulThreadFinestra([&] { ++passi; });
                // The job blocks here until the window thread runs the step, while the window
                // thread is already waiting for the job. Without serving steps during the wait,
                // both would stand still forever.
                c.SulThreadFinestra([&] { ++passi; }); // its last step, after the stop
            },
            [&] { risposto = true; });
        QTRY_VERIFY(partito && passi > 0);
        lavori.FermaEAspetta(&proprietario);
        QVERIFY(!lavori.Occupato());
        const int finali = passi;
        QTest::qWait(20);
        // Nothing may be left in the event queue once the wait is over: no further step, and no
        // result for the owner that stopped the job.
        QCOMPARE(passi, finali);
        QVERIFY(!risposto);
    }

    void laFineDellEsecutoreFermaEAspettaTutto() {
        MessaggiSilenziosi m;
        // These outlive the inner block, because the jobs write to them while the runner is being
        // destroyed.
        std::atomic<bool> partito{false}, finito{false};
        std::atomic<int> inCorso{0}, massimo{0};
        {
            EsecutoreLavori lavori(m);
            lavori.Avvia(
                nullptr,
                [&](ControlloLavoro& c) {
                    partito = true;
                    while (!c.Fermato())
                        c.SulThreadFinestra([] {});
                    finito = true;
                },
                nullptr);
            // Makes sure the first job is running, so that the destructor has something to stop.
            QTRY_VERIFY(partito);
            EsecutoreLavori::Opzioni o;
            o.chiave = "linea";
            for (int i = 0; i < 2; ++i) // the second waits for a turn that never comes
                lavori.Avvia(
                    nullptr,
                    [&](ControlloLavoro& c) { return FinoAlloStop(c, inCorso, massimo); },
                    nullptr, o);
        }
        QVERIFY(finito);
        // Zero shows that each job that began has also ended before the destructor returned. The
        // maximum of 1 shows that the waiting job of the line was not started beside the first.
        QCOMPARE(inCorso.load(), 0);
        QCOMPARE(massimo.load(), 1);
    }
};

QTEST_MAIN(TestEsecutoreLavori)
#include "tst_EsecutoreLavori.moc"
