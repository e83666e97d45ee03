#pragma once
// The progress window of a system's columns being saved: the system's name, the columns to
// write and those written so far, and "Annulla", which stops the save and leaves the files
// and the columns in memory as they were. It refuses to close while the file is being written.

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace numelio {

struct StatoProgramma;
class AvanzamentoCondiviso;

class FineApri : public QDialog {
    Q_OBJECT
public:
    FineApri(StatoProgramma& stato, const AvanzamentoCondiviso& avanzamento,
             QWidget* parent = nullptr);

    QPushButton* CommAnn() const { return annulla_; }
    QLabel* LabCarSal(int i) const { return etichette_[i]; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Aggiorna();

    StatoProgramma& stato_;
    const AvanzamentoCondiviso& avanzamento_;
    QLabel* etichette_[3];
    QPushButton* annulla_;
};

} // namespace numelio
