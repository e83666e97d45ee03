#pragma once
// A modal window that carries a long job of its own on the runner (a merge, an import, a copy,
// an operation between systems): it refuses to close while the job runs, and Esc then does
// what the window says, its "Annulla" or nothing.

#include <QDialog>

namespace numelio {

class DialogoConLavoro : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    virtual bool InLavoro() const = 0;
    virtual void EscInLavoro() {}
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
};

} // namespace numelio
