#pragma once
// A window thread for the development driver's tests. Esegui runs the driver on a worker thread
// while the test's own thread plays the window thread: it serves the work the driver hands over
// through SulThreadFinestra, one piece at a time, and checks that the watched state (the
// `impronta` of the fields the windows read) never changes between two pieces of work, that is
// that no write to it happens on the worker thread. Outside Esegui the work runs at once, as
// the interface's default does.

#include "engine/SchermoSviluppo.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace numelio::test {

class FinestraDiProva : public SchermoSviluppo {
public:
    std::function<std::string()> impronta = [] { return std::string(); };
    int consegne = 0;          // pieces of work handed over to the window thread
    int cambiateFuori = 0;     // changes of the watched state found outside the work
    std::string primaModifica; // the watched state before and after the first such change

    void Esegui(const std::function<void()>& driver) {
        finestra_ = std::this_thread::get_id();
        {
            std::lock_guard l(m_);
            servita_ = true;
            finito_ = false;
        }
        std::string ultima = impronta();
        std::thread lavoro([&] {
            driver();
            std::lock_guard l(m_);
            finito_ = true;
            cv_.notify_all();
        });
        std::unique_lock l(m_);
        for (;;) {
            cv_.wait(l, [&] { return daFare_ || finito_; });
            if (!daFare_) break;
            const std::function<void()>* pezzo = daFare_;
            l.unlock();
            Controlla(ultima, impronta());
            ++consegne;
            (*pezzo)();
            ultima = impronta();
            l.lock();
            daFare_ = nullptr;
            cv_.notify_all();
        }
        servita_ = false;
        l.unlock();
        lavoro.join();
        Controlla(ultima, impronta());
    }

    void SulThreadFinestra(const std::function<void()>& lavoro) override {
        std::unique_lock l(m_);
        if (!servita_ || std::this_thread::get_id() == finestra_) {
            l.unlock();
            lavoro();
            return;
        }
        daFare_ = &lavoro;
        cv_.notify_all();
        cv_.wait(l, [&] { return daFare_ == nullptr; });
    }

private:
    void Controlla(const std::string& attesa, const std::string& trovata) {
        if (attesa == trovata) return;
        if (cambiateFuori++ == 0) primaModifica = attesa + " -> " + trovata;
    }

    std::mutex m_;
    std::condition_variable cv_;
    const std::function<void()>* daFare_ = nullptr;
    bool servita_ = false;
    bool finito_ = false;
    std::thread::id finestra_;
};

} // namespace numelio::test
