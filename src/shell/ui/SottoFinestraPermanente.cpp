#include "shell/ui/SottoFinestraPermanente.h"

#include "common/StatoProgramma.h"

#include <QCloseEvent>

namespace numelio {

SottoFinestraPermanente::SottoFinestraPermanente(StatoProgramma& stato, QWidget* parent)
    : QMdiSubWindow(parent), stato_(stato) {}

void SottoFinestraPermanente::closeEvent(QCloseEvent* e) {
    if (stato_.RichiestaChiusura != 100) {
        e->ignore();
        return;
    }
    // The window inside may still refuse on its own: the base class asks it.
    QMdiSubWindow::closeEvent(e);
}

} // namespace numelio
