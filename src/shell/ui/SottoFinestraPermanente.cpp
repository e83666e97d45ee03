#include "shell/ui/SottoFinestraPermanente.h"

#include "common/StatoProgramma.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCloseEvent>

namespace numelio {

SottoFinestraPermanente::SottoFinestraPermanente(StatoProgramma& stato, int slotSinistra,
                                                 QWidget* parent)
    : QMdiSubWindow(parent), stato_(stato), slot_(slotSinistra) {}

void SottoFinestraPermanente::RipristinaPosizione() {
    numelio::RipristinaPosizione(this, stato_, slot_);
}

void SottoFinestraPermanente::closeEvent(QCloseEvent* e) {
    if (stato_.RichiestaChiusura != 100) {
        e->ignore();
        return;
    }
    // The window inside may still refuse on its own: the base class asks it.
    QMdiSubWindow::closeEvent(e);
    if (e->isAccepted()) RicordaPosizione(this, stato_, slot_);
}

} // namespace numelio
