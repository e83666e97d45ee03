/*
 * Guards both exits of the dialog: QDialog::closeEvent itself calls reject(), so a close during a
 * job is dropped before it can trigger EscInLavoro().
 */
#include "systems/ui/DialogoConLavoro.h"

#include <QCloseEvent>

namespace numelio {

void DialogoConLavoro::closeEvent(QCloseEvent* e) {
    if (InLavoro()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void DialogoConLavoro::reject() {
    if (InLavoro())
        EscInLavoro();
    else
        QDialog::reject();
}

} // namespace numelio
