/*
 * Shows how far a save has got and relays the request to stop it. "Annulla" only lowers
 * ProseguiCaricamento in the shared state; the window stays up until Concluso is called. Until
 * then inCorso_ makes closeEvent and reject do nothing.
 */
#include "systems/ui/FineApri.h"

#include "common/StatoProgramma.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace numelio {

FineApri::FineApri(StatoProgramma& stato, QWidget* parent)
    : QDialog(parent), stato_(stato), annulla_(new QPushButton("Annulla", this)) {
    setObjectName("FineApri");
    setWindowTitle(QString::fromStdString("Carica sistema = " + stato_.NomeSistema + ".cna"));
    setModal(true);
    for (auto*& e : etichette_)
        e = new QLabel(this);
    etichette_[0]->setText(
        QString::fromStdString("Salvataggio sistema \n" + stato_.NomeSistema + "\n ATTENDI"));
    etichette_[0]->setAlignment(Qt::AlignCenter);
    etichette_[1]->setText(QString::number(stato_.ColonneTotali));
    etichette_[2]->setText("0");
    annulla_->setObjectName("CommAnn");
    auto* l = new QGridLayout(this);
    l->addWidget(etichette_[0], 0, 0, 1, 2);
    l->addWidget(new QLabel("Colonne:", this), 1, 0);
    l->addWidget(etichette_[1], 1, 1);
    l->addWidget(new QLabel("Salvate:", this), 2, 0);
    l->addWidget(etichette_[2], 2, 1);
    l->addWidget(annulla_, 3, 0, 1, 2, Qt::AlignCenter);
    connect(annulla_, &QPushButton::clicked, this, [this] { stato_.ProseguiCaricamento = false; });
}

void FineApri::Avanzamento(double frazione) {
    // The share becomes a count, its fraction cut off: 0.25 of 2001 columns shows 500.
    etichette_[2]->setText(QString::number(
        static_cast<qint64>(frazione * static_cast<double>(stato_.ColonneTotali))));
}

void FineApri::Concluso() {
    // Lowered before done(), so that no close check still sees a save in progress.
    inCorso_ = false;
    done(QDialog::Accepted);
}

void FineApri::closeEvent(QCloseEvent* e) {
    if (inCorso_)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void FineApri::reject() {
    if (!inCorso_) QDialog::reject();
}

} // namespace numelio
