#pragma once
// The runner of the program's long work. A development, a count over the system's columns, the
// save or the open of a system of millions of columns, and every back-test, statistic, merge or
// slip run to come: each window hands its long work to this one service instead of running it
// on the window thread, waiting in an event loop of its own or starting threads.
//
//     // On the window thread: copy what the job reads, then start it.
//     IngressoStatistica ingresso = FotografiaStatistica(stato_);
//     lavori_.Avvia(this,
//         [ingresso](ControlloLavoro& c) { return Statistica(ingresso, c); }, // a worker thread
//         [this](TabellaStatistica t) { Mostra(t); });                      // the window thread
//
// - Inputs. The job runs on a thread of its own and reads only what it was given: copies taken
//   on the window thread when it started, or steps it runs through
//   ControlloLavoro::SulThreadFinestra, which this runner serves on the window thread.
// - Result. `fine` gets the job's value on the window thread, once, unless the job failed, was
//   overtaken by a newer one or its owner (the QObject passed first) has gone. Opzioni::dopo
//   runs afterwards in every case, also after a failure or when overtaken: the place to put the
//   window's buttons back.
// - Failure. An exception that leaves the job is reported on the window thread through the
//   message form ("Errore:", "Il comando non e riuscito:" and its text), unless Opzioni::errore
//   takes it; the program goes on.
// - Stop. Ferma() sets the job's stop request (and whatever Opzioni::ferma sets, for a job that
//   polls a flag of the program's state); the job ends at its next poll and `fine` still gets
//   what it returned. A job still waiting for its turn is dropped.
// - Progress. Opzioni::avanzamento gets the share the job reported, on the window thread, at
//   most once every Opzioni::intervallo milliseconds and only when it changed.
// - Newest wins. Jobs with the same Opzioni::chiave form one line: a new one stops the job that
//   runs (its result is dropped) and starts once that one has ended; a job still waiting for
//   its turn is replaced by the newer one. Two jobs of one line never run at the same time.
// - End. When the owner goes, its jobs are told to stop and none of their callbacks runs. A job
//   that reads members of its owner (not copies) must not outlive them: the owner's destructor
//   calls FermaEAspetta(this). The runner's own end stops every job and waits for it. While
//   it waits the window thread runs the steps those jobs hand to it, and nothing else.
//
// Every call is made on the window thread; the callbacks all run there.

#include "common/ControlloLavoro.h"

#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace numelio {

class Messaggi;

class EsecutoreLavori : public QObject {
    Q_OBJECT
public:
    using Id = uint64_t;

    struct Opzioni {
        // The line of the newest-wins rule; empty: the job stands alone.
        std::string chiave;
        // On the window thread, with the share the job reported.
        std::function<void(double frazione)> avanzamento;
        int intervallo = 100; // milliseconds between two progress calls at most
        // What else a stop request sets (InterrompiCalcolo, ProseguiCaricamento...).
        std::function<void()> ferma;
        // Takes the text of a failure instead of the message form.
        std::function<void(const std::string& errore)> errore;
        // After `fine`, the failure notice or the job's replacement; not when the owner went.
        std::function<void()> dopo;
    };

    // Failures are reported through `messaggi` (the program's message form).
    explicit EsecutoreLavori(Messaggi& messaggi, QObject* parent = nullptr);
    ~EsecutoreLavori() override;

    // Starts `lavoro(ControlloLavoro&)` on a worker thread, or queues it behind the running job
    // of its line; `fine` takes what it returns (nothing for a job that returns void), or is
    // nullptr.
    template <class Corpo, class Fine>
    Id Avvia(QObject* proprietario, Corpo lavoro, Fine fine, Opzioni opzioni);
    // Without options. (Not a default argument: clang cannot take the nested struct's member
    // initializers there.)
    template <class Corpo, class Fine> Id Avvia(QObject* proprietario, Corpo lavoro, Fine fine) {
        return Avvia(proprietario, std::move(lavoro), std::move(fine), Opzioni());
    }

    void Ferma(Id lavoro);
    void Ferma(std::string_view chiave);
    // Running or waiting for its turn.
    bool InCorso(Id lavoro) const;
    bool InCorso(std::string_view chiave) const;
    bool Occupato() const;

    // Stops the owner's jobs and returns when they have ended, dropping their results: for a
    // destructor whose jobs read the object's members.
    void FermaEAspetta(const QObject* proprietario);
    // The same for every job.
    void FermaEAspettaTutti();

private:
    struct Lavoro;
    class Controllo;
    struct Passaggio {
        const std::function<void()>* passo = nullptr;
        bool fatto = false;
        std::exception_ptr errore;
    };

    Id AvviaLavoro(QObject* proprietario, std::function<void(ControlloLavoro&)> lavoro,
                   std::function<void()> fine, Opzioni opzioni);
    void Parti(Lavoro& l);
    void Concludi(Id id);
    void Avanza(Lavoro& l);
    void Richiama(const std::function<void()>& f);
    void FermaLavoro(Lavoro& l);
    void Aspetta(const std::function<bool(const Lavoro&)>& quali);
    // The window-thread steps that the workers wait for.
    void SulThreadFinestra(const std::function<void()>& passo);
    void ServiPassaggi(std::unique_lock<std::mutex>& blocco);
    void Servi();

    Messaggi& messaggi_;
    Id prossimo_ = 1;
    std::map<Id, std::unique_ptr<Lavoro>> lavori_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::deque<Passaggio*> passaggi_;
};

template <class Corpo, class Fine>
EsecutoreLavori::Id EsecutoreLavori::Avvia(QObject* proprietario, Corpo lavoro, Fine fine,
                                            Opzioni opzioni) {
    using Valore = std::invoke_result_t<Corpo&, ControlloLavoro&>;
    if constexpr (std::is_null_pointer_v<Fine>) {
        return AvviaLavoro(
            proprietario, [lavoro = std::move(lavoro)](ControlloLavoro& c) mutable { lavoro(c); },
            {}, std::move(opzioni));
    } else if constexpr (std::is_void_v<Valore>) {
        return AvviaLavoro(proprietario, std::move(lavoro), std::move(fine), std::move(opzioni));
    } else {
        auto valore = std::make_shared<std::optional<Valore>>();
        return AvviaLavoro(
            proprietario,
            [valore, lavoro = std::move(lavoro)](ControlloLavoro& c) mutable {
                valore->emplace(lavoro(c));
            },
            [valore, fine = std::move(fine)]() mutable {
                if (*valore) fine(std::move(**valore));
            },
            std::move(opzioni));
    }
}

} // namespace numelio
