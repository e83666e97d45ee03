/*
 * Runs each job on a thread of its own and brings its outcome back to the window thread.
 * AvviaLavoro files the job in lavori_ and Parti starts it, unless a job of the same line is
 * running; the worker then posts Concludi, which joins it, starts the next in line and runs the
 * callbacks. The map belongs to the window thread, while m_ guards the finished marks and the
 * queue of steps that workers hand over. Aspetta is the blocking way out: it serves those steps
 * while it waits, then removes the jobs itself.
 */
#include "shell/ui/EsecutoreLavori.h"

#include "common/Messaggi.h"

#include <QThread>
#include <QTimer>
#include <algorithm>
#include <thread>
#include <vector>

namespace numelio {

namespace {

// An exception_ptr can be read only by throwing it again; what is not a std::exception has no
// text, so it gets a fixed one.
std::string TestoDi(const std::exception_ptr& errore) {
    try {
        std::rethrow_exception(errore);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "errore sconosciuto";
    }
}

} // namespace

// The lines below are read and written on the window thread only, except where marked.
struct EsecutoreLavori::Lavoro {
    Id id = 0;
    QPointer<QObject> proprietario;
    // Tells a job started without an owner from one whose owner has died, since the QPointer is
    // null in both cases.
    bool conProprietario = false;
    std::function<void(ControlloLavoro&)> corpo; // read by the worker
    std::function<void()> fine;
    Opzioni opzioni;
    std::unique_ptr<Controllo> controllo; // shared with the worker (atomic)
    std::thread filo;
    std::exception_ptr errore; // written by the worker before `finito`
    bool finito = false;       // under m_
    bool partito = false;
    bool superato = false;
    bool orfano = false; // no callback runs any more
    QTimer* orologio = nullptr;
    // Starts at -1 so that a first share of 0 counts as a change and is shown.
    double mostrata = -1;
    QMetaObject::Connection fineProprietario;

    Lavoro() = default;
    Lavoro(const Lavoro&) = delete;
    Lavoro& operator=(const Lavoro&) = delete;
    // A long-lived owner (the development's controller) starts thousands of jobs: nothing of a
    // job stays behind it.
    ~Lavoro() {
        QObject::disconnect(fineProprietario);
        delete orologio;
        // Destroying a joinable std::thread would end the program. The join also keeps this object
        // alive for as long as the worker uses its pointer to it.
        if (filo.joinable()) filo.join();
    }
};

class EsecutoreLavori::Controllo : public ControlloLavoro {
public:
    explicit Controllo(EsecutoreLavori& esecutore) : esecutore_(esecutore) {}
    void SulThreadFinestra(const std::function<void()>& passo) override {
        esecutore_.SulThreadFinestra(passo);
    }

private:
    EsecutoreLavori& esecutore_;
};

EsecutoreLavori::EsecutoreLavori(Messaggi& messaggi, QObject* parent)
    : QObject(parent), messaggi_(messaggi) {}

EsecutoreLavori::~EsecutoreLavori() {
    // Must come before the members go, because workers still use the mutex, the condition variable
    // and the queue.
    FermaEAspettaTutti();
}

EsecutoreLavori::Id EsecutoreLavori::AvviaLavoro(QObject* proprietario,
                                                 std::function<void(ControlloLavoro&)> lavoro,
                                                 std::function<void()> fine, Opzioni opzioni) {
    auto nuovo = std::make_unique<Lavoro>();
    const Id id = prossimo_++;
    nuovo->id = id;
    nuovo->proprietario = proprietario;
    nuovo->conProprietario = proprietario != nullptr;
    nuovo->corpo = std::move(lavoro);
    nuovo->fine = std::move(fine);
    nuovo->opzioni = std::move(opzioni);
    nuovo->controllo = std::make_unique<Controllo>(*this);
    if (proprietario)
        nuovo->fineProprietario = connect(proprietario, &QObject::destroyed, this, [this, id] {
            // The lookup goes by id, not by pointer, because the job may have left the map
            // already.
            const auto it = lavori_.find(id);
            if (it == lavori_.end()) return;
            // The owner is half gone: only the job's own flag is set.
            it->second->orfano = true;
            it->second->controllo->Ferma();
        });

    // Its line: the job that runs is overtaken, the one that waits gives way.
    Lavoro* inCorso = nullptr;
    std::unique_ptr<Lavoro> rimpiazzato;
    const std::string chiave = nuovo->opzioni.chiave;
    if (!chiave.empty()) {
        // A line holds at most one running and one waiting job. With 1 running and 2 waiting,
        // starting 3 takes 2 out, marks 1 as overtaken and leaves 3 waiting until Concludi handles
        // 1.
        for (auto it = lavori_.begin(); it != lavori_.end();) {
            Lavoro& l = *it->second;
            if (l.opzioni.chiave != chiave) {
                ++it;
            } else if (l.partito) {
                inCorso = &l;
                ++it;
            } else {
                rimpiazzato = std::move(it->second);
                it = lavori_.erase(it);
            }
        }
    }
    Lavoro& questo = *nuovo;
    lavori_[id] = std::move(nuovo);
    if (inCorso) {
        inCorso->superato = true;
        FermaLavoro(*inCorso);
    } else {
        Parti(questo);
    }
    // The replaced job's `dopo` runs last, when the map is complete again, so it may itself start
    // or stop jobs.
    if (rimpiazzato && !rimpiazzato->orfano &&
        !(rimpiazzato->conProprietario && !rimpiazzato->proprietario) && rimpiazzato->opzioni.dopo)
        Richiama(rimpiazzato->opzioni.dopo);
    return id;
}

void EsecutoreLavori::Parti(Lavoro& l) {
    l.partito = true;
    // The raw pointer stays good when the map changes, because the map holds the job through a
    // unique_ptr.
    Lavoro* p = &l;
    const Id id = l.id;
    l.filo = std::thread([this, p, id] {
        try {
            p->corpo(*p->controllo);
        } catch (...) {
            p->errore = std::current_exception();
        }
        {
            // Setting the mark under the mutex makes `errore`, written just before, visible to
            // whoever reads the mark, and keeps Aspetta from missing the wake-up.
            std::lock_guard blocco(m_);
            p->finito = true;
        }
        cv_.notify_all();
        // If Aspetta removes the job before this call is delivered, Concludi finds no such id and
        // returns.
        QMetaObject::invokeMethod(this, [this, id] { Concludi(id); }, Qt::QueuedConnection);
    });
    if (l.opzioni.avanzamento) {
        l.orologio = new QTimer(this);
        // An interval of 0 would fire at every turn of the event loop, so the least is 1 ms.
        l.orologio->setInterval(std::max(1, l.opzioni.intervallo));
        connect(l.orologio, &QTimer::timeout, this, [this, id] {
            const auto it = lavori_.find(id);
            if (it != lavori_.end()) Avanza(*it->second);
        });
        l.orologio->start();
    }
}

void EsecutoreLavori::Avanza(Lavoro& l) {
    if (l.orfano || l.superato || (l.conProprietario && !l.proprietario)) return;
    const double f = l.controllo->Frazione();
    if (f == l.mostrata) return;
    l.mostrata = f;
    const auto avanzamento = l.opzioni.avanzamento; // the call may end the job
    Richiama([&] { avanzamento(f); });
}

void EsecutoreLavori::Concludi(Id id) {
    const auto it = lavori_.find(id);
    if (it == lavori_.end()) return; // already waited for
    // The job leaves the map before its callbacks run, so InCorso(id) is already false inside
    // them, and the local pointer keeps the callbacks alive while they execute.
    std::unique_ptr<Lavoro> l = std::move(it->second);
    lavori_.erase(it);
    if (l->filo.joinable()) l->filo.join();
    delete l->orologio;
    // Cleared because the destructor deletes the timer too.
    l->orologio = nullptr;
    QObject::disconnect(l->fineProprietario);

    // The next job of its line starts before anything of this one runs.
    if (!l->opzioni.chiave.empty())
        for (auto& [altro, attesa] : lavori_)
            if (!attesa->partito && attesa->opzioni.chiave == l->opzioni.chiave) {
                Parti(*attesa);
                break;
            }

    if (l->orfano || (l->conProprietario && !l->proprietario)) return;
    // The failure is looked at before `superato`: an overtaken job loses its result, but its error
    // is still reported.
    if (l->errore) {
        const std::string testo = TestoDi(l->errore);
        Richiama([&] {
            if (l->opzioni.errore)
                l->opzioni.errore(testo);
            else
                messaggi_.Avviso(ModoErrore, "Errore:", RigheFallimento(testo));
        });
    } else if (!l->superato && l->fine) {
        Richiama(l->fine);
    }
    if (l->opzioni.dopo) Richiama(l->opzioni.dopo);
}

// A callback that throws is reported like a job that failed; it never reaches the event loop.
void EsecutoreLavori::Richiama(const std::function<void()>& f) {
    try {
        f();
    } catch (...) {
        messaggi_.Avviso(ModoErrore, "Errore:", RigheFallimento(TestoDi(std::current_exception())));
    }
}

void EsecutoreLavori::FermaLavoro(Lavoro& l) {
    // The job's own request is set first; the extra stop action applies to a started job alone.
    l.controllo->Ferma();
    if (l.partito && l.opzioni.ferma) Richiama(l.opzioni.ferma);
}

void EsecutoreLavori::Ferma(Id id) {
    const auto it = lavori_.find(id);
    if (it == lavori_.end()) return;
    if (it->second->partito) {
        FermaLavoro(*it->second);
        return;
    }
    // A job still waiting for its turn never starts.
    std::unique_ptr<Lavoro> l = std::move(it->second);
    lavori_.erase(it);
    if (!l->orfano && !(l->conProprietario && !l->proprietario) && l->opzioni.dopo)
        Richiama(l->opzioni.dopo);
}

void EsecutoreLavori::Ferma(std::string_view chiave) {
    // The ids are gathered first because Ferma(id) erases waiting jobs and runs callbacks that may
    // change the map. An id gone by then is ignored.
    std::vector<Id> linea;
    for (const auto& [id, l] : lavori_)
        if (l->opzioni.chiave == chiave) linea.push_back(id);
    for (Id id : linea)
        Ferma(id);
}

bool EsecutoreLavori::InCorso(Id id) const {
    // A job counts until it leaves the map, so one whose worker has ended but whose Concludi is
    // still queued is reported as under way.
    return lavori_.count(id) > 0;
}

bool EsecutoreLavori::InCorso(std::string_view chiave) const {
    return std::any_of(lavori_.begin(), lavori_.end(),
                       [&](const auto& l) { return l.second->opzioni.chiave == chiave; });
}

bool EsecutoreLavori::Occupato() const {
    return !lavori_.empty();
}

void EsecutoreLavori::FermaEAspetta(const QObject* proprietario) {
    Aspetta([proprietario](const Lavoro& l) {
        // In the owner's destructor the QPointer still holds its address, so the first test finds
        // its jobs; the second also takes those whose owner has already gone.
        return l.proprietario == proprietario || (l.conProprietario && !l.proprietario);
    });
}

void EsecutoreLavori::FermaEAspettaTutti() {
    Aspetta([](const Lavoro&) { return true; });
}

void EsecutoreLavori::Aspetta(const std::function<bool(const Lavoro&)>& quali) {
    std::vector<Id> bersagli;
    for (auto it = lavori_.begin(); it != lavori_.end();) {
        Lavoro& l = *it->second;
        if (!quali(l)) {
            ++it;
            continue;
        }
        // Set before the stop, so no progress or closing callback of these jobs runs later.
        l.orfano = true;
        if (!l.partito) {
            it = lavori_.erase(it);
            continue;
        }
        FermaLavoro(l);
        bersagli.push_back(l.id);
        ++it;
    }
    auto finiti = [&] {
        // Reads `finito`, so it must be called with m_ held. An id no longer in the map counts as
        // finished.
        return std::all_of(bersagli.begin(), bersagli.end(), [&](Id id) {
            const auto it = lavori_.find(id);
            return it == lavori_.end() || it->second->finito;
        });
    };
    {
        std::unique_lock blocco(m_);
        for (;;) {
            // A worker may be blocked until the window thread runs its step; joining it without
            // serving the queue would leave both waiting for ever. The wait below wakes for a new
            // step as well as for a finished job.
            ServiPassaggi(blocco);
            if (finiti()) break;
            cv_.wait(blocco, [&] { return !passaggi_.empty() || finiti(); });
        }
    }
    for (Id id : bersagli) {
        const auto it = lavori_.find(id);
        if (it == lavori_.end()) continue;
        // Destroying the local pointer joins the thread, here with m_ released, and the wait is
        // short since the job has marked itself finished.
        std::unique_ptr<Lavoro> l = std::move(it->second);
        lavori_.erase(it);
    }
}

void EsecutoreLavori::SulThreadFinestra(const std::function<void()>& passo) {
    // On the window thread the step runs directly; queued, it would wait for the very thread that
    // has to serve it.
    if (QThread::currentThread() == thread()) {
        passo();
        return;
    }
    // Lives on the worker's stack, and the queue holds just its address. That holds because this
    // call does not return until `fatto` is set.
    Passaggio p;
    p.passo = &passo;
    {
        std::lock_guard blocco(m_);
        passaggi_.push_back(&p);
    }
    cv_.notify_all();
    // Two wake-ups are needed: the notify reaches a window thread blocked in Aspetta, the posted
    // call one in its event loop. Whichever comes second finds the step already taken.
    QMetaObject::invokeMethod(this, [this] { Servi(); }, Qt::QueuedConnection);
    std::unique_lock blocco(m_);
    cv_.wait(blocco, [&] { return p.fatto; });
    // The step's exception continues in the worker, so it fails the job unless the job catches it.
    if (p.errore) std::rethrow_exception(p.errore);
}

void EsecutoreLavori::Servi() {
    std::unique_lock blocco(m_);
    ServiPassaggi(blocco);
}

void EsecutoreLavori::ServiPassaggi(std::unique_lock<std::mutex>& blocco) {
    while (!passaggi_.empty()) {
        Passaggio* p = passaggi_.front();
        passaggi_.pop_front();
        // The step runs unlocked so that other workers can queue theirs or finish meanwhile.
        blocco.unlock();
        try {
            (*p->passo)();
        } catch (...) {
            p->errore = std::current_exception();
        }
        blocco.lock();
        // Once the lock is released after this, the worker may return and its Passaggio is gone,
        // so `p` must not be touched again. All waiters are woken because workers and Aspetta
        // share one condition variable.
        p->fatto = true;
        cv_.notify_all();
    }
}

} // namespace numelio
