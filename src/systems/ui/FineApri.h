#pragma once
// The progress window of a system's columns being saved: the system's name, the columns to
// write and those written so far, and "Annulla", which stops the save and leaves the files
// and the columns in memory as they were. It stays up, modal, until the save has ended: the
// save's job closes it (Concluso), and a close before that is refused.

#include <QDialog>

class QLabel;
class QPushButton;

namespace numelio {

struct StatoProgramma;

class FineApri : public QDialog {
    Q_OBJECT
public:
    explicit FineApri(StatoProgramma& stato, QWidget* parent = nullptr);

    QPushButton* CommAnn() const { return annulla_; }
    QLabel* LabCarSal(int i) const { return etichette_[i]; }

    // The share of the columns written.
    void Avanzamento(double frazione);
    // The save has ended: the window closes.
    void Concluso();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    StatoProgramma& stato_;
    QLabel* etichette_[3];
    QPushButton* annulla_;
    bool inCorso_ = true;
};

} // namespace numelio
