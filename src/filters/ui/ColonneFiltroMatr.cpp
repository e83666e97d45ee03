/*
 * Shows four radio buttons in a modal dialog and, on OK, turns the checked button's group id into
 * the SorgenteFiltri held in scelta_. Annulla leaves scelta_ without a value, so a caller can tell
 * a refusal from a choice.
 */
#include "filters/ui/ColonneFiltroMatr.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace numelio {

ColonneFiltroMatr::ColonneFiltroMatr(QWidget* parent) : QDialog(parent) {
    setObjectName("ColonneFiltroMatr");
    setWindowTitle("Inserisci Matrici Sistemi e Col. Vincenti:");
    setModal(true);
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto* f = new QVBoxLayout(frame);
    auto* gruppo = new QButtonGroup(this);
    const char* testi[4] = {"Matrici", "Colonne Vincenti", "Sistemi",
                            "File Testo (solo colonne filtro)"};
    // The loop index serves as group id, object name suffix and enum value at once, so testi must
    // keep the order of SorgenteFiltri: id 2 is "Sistemi" and casts to SorgenteFiltri::Sistemi.
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(testi[i], frame);
        o->setObjectName(QString("OptSistem%1").arg(i));
        gruppo->addButton(o, i);
        f->addWidget(o);
        opzioni_[static_cast<size_t>(i)] = o;
    }
    opzioni_[0]->setChecked(true);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command10");
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("Command11");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this, gruppo] {
        // checkedId gives -1 when no button is checked; max turns that into 0, Matrici.
        scelta_ = static_cast<SorgenteFiltri>(std::max(gruppo->checkedId(), 0));
        accept();
    });
    connect(annulla, &QPushButton::clicked, this, [this] { reject(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(ok);
    b->addWidget(annulla);
    l->addLayout(b);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace numelio
