/*
 * Asks for a range of grid rows and whether to add to the numbers already present, then copies
 * those rows into the forecast. The dialog works on the texts it was given at construction. It
 * ends as accepted only after the copy, and the caller uses that result to decide whether to
 * refresh the forecast.
 */
#include "statistics/ui/StatEsportaPronostico.h"

#include "common/StatoProgramma.h"
#include "shell/ui/ServiziFinestre.h"
#include "statistics/CopiaPronostico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace numelio {

StatEsportaPronostico::StatEsportaPronostico(StatoProgramma& stato, TabellaTesti griglia,
                                             QWidget* parent)
    : QDialog(parent), stato_(stato), griglia_(std::move(griglia)) {
    setObjectName("StatEsportaPronostico");
    setWindowTitle("Esporta sul Pronostico:");
    auto* radice = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Righe da esportare sul Pronostico:", this);
    auto* g = new QGridLayout(frame);
    const char* etichette[2] = {"Riga iniziale:", "Riga finale:"};
    const char* nomiEtichette[2] = {"LabPiu3", "LabPiu1"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(etichette[i], frame);
        l->setObjectName(nomiEtichette[i]);
        auto* c = new QComboBox(frame);
        c->setObjectName(QString("Combo1_%1").arg(i));
        // Row r sits at index r - 1, so index 48 below selects row 49 and the whole range is
        // offered at first.
        for (int r = 1; r <= 49; ++r)
            c->addItem(QString::number(r));
        righe_[static_cast<size_t>(i)] = c;
        g->addWidget(l, i, 0);
        g->addWidget(c, i, 1);
    }
    righe_[0]->setCurrentIndex(0);
    righe_[1]->setCurrentIndex(48);
    // The first row never stands below the last: the other list follows.
    connect(righe_[0], &QComboBox::activated, this, [this](int i) {
        // With a last row of 10, choosing 20 as the first moves the last to 20. The signal used
        // fires only on a user's choice, so this correction does not set off the other handler.
        if (i > righe_[1]->currentIndex()) righe_[1]->setCurrentIndex(i);
    });
    connect(righe_[1], &QComboBox::activated, this, [this](int i) {
        if (i < righe_[0]->currentIndex()) righe_[0]->setCurrentIndex(i);
    });
    radice->addWidget(frame);

    aggiungi_ = new QCheckBox("Aggiungi ai numeri già presenti", this);
    aggiungi_->setObjectName("Check1");
    aggiungi_->setChecked(true);
    radice->addWidget(aggiungi_);

    auto* basso = new QHBoxLayout;
    comandi_[0] = new QPushButton(this);
    comandi_[0]->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    comandi_[0]->setToolTip(" OK ");
    comandi_[0]->setDefault(true);
    comandi_[1] = new QPushButton(" Annulla ", this);
    for (int i = 0; i < 2; ++i) {
        comandi_[static_cast<size_t>(i)]->setObjectName(QString("ComandiF%1").arg(i));
        basso->addWidget(comandi_[static_cast<size_t>(i)]);
    }
    radice->addLayout(basso);
    connect(comandi_[0], &QPushButton::clicked, this, &StatEsportaPronostico::EsportaSulPronostico);
    connect(comandi_[1], &QPushButton::clicked, this, &QDialog::reject);
}

// The namespace is written out because this method hides the free function of the same name.
// Adding 1 turns list indices into row numbers.
void StatEsportaPronostico::EsportaSulPronostico() {
    numelio::EsportaSulPronostico(stato_, griglia_, righe_[0]->currentIndex() + 1,
                                  righe_[1]->currentIndex() + 1, aggiungi_->isChecked());
    accept();
}

void StatEsportaPronostico::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Entry 81 is the one the statistics windows use, so the dialog opens at their saved place;
    // this class does not store a place itself.
    RipristinaPosizione(this, stato_, 81);
}

} // namespace numelio
