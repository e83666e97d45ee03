/*
 * Runs the given function on its own QThread and spins a local event loop until the thread
 * finishes, then joins it.
 */
#include "systems/ui/LavoroInDisparte.h"

#include <QEventLoop>
#include <QThread>
#include <memory>

namespace numelio {

void EseguiInDisparte(const std::function<void()>& lavoro) {
    std::unique_ptr<QThread> filo(QThread::create(lavoro));
    QEventLoop attesa;
    QObject::connect(filo.get(), &QThread::finished, &attesa, &QEventLoop::quit);
    filo->start();
    if (!filo->isFinished()) attesa.exec();
    filo->wait();
}

} // namespace numelio
