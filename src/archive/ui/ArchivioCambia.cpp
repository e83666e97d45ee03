/*
 * Builds the window that picks one archive from a fixed table, and applies the pick when the
 * window closes. The button group uses the archive's own index as id, so clicks, the loaded index
 * and the lookup of the name all speak the same number. A click changes just the pending choice
 * and the name on view; done() hands over the old and the new index to be applied.
 */
#include "archive/ui/ArchivioCambia.h"

#include "archive/SceltaArchivio.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace numelio {

ArchivioCambia::ArchivioCambia(ContestoArchivio contesto, QWidget* parent)
    : QDialog(parent), c_(contesto) {
    setWindowTitle(QString::fromUtf8("Selezione Archivio:"));
    auto* layout = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QString::fromUtf8("Seleziona Archivio"), this);
    auto* lf = new QVBoxLayout(Frame1);
    Option1_ = new QButtonGroup(this);
    for (const auto& a : ArchiviPaese) {
        auto* b = new QRadioButton(QString::fromUtf8(a.etichetta), Frame1);
        b->setObjectName(QStringLiteral("Option1_%1").arg(a.indice));
        Option1_->addButton(b, a.indice);
        lf->addWidget(b);
    }
    // The placeholder of index 7 names no archive and is never shown.
    auto* segnaposto = new QRadioButton(QStringLiteral("----------------"), Frame1);
    Option1_->addButton(segnaposto, 7);
    segnaposto->hide();
    layout->addWidget(Frame1);
    // The country pictures are not shipped: the game's name stands in their place.
    gioco_ = new QLabel(this);
    gioco_->setAlignment(Qt::AlignCenter);
    gioco_->setMinimumHeight(48);
    QFont f = gioco_->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    gioco_->setFont(f);
    gioco_->setFrameShape(QFrame::Box);
    layout->addWidget(gioco_);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    layout->addWidget(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Option1_, &QButtonGroup::idClicked, this, &ArchivioCambia::Scegli);

    // Comes after the widgets are made, since the index in use ticks a button and fills the label.
    CaricaSceltaArchivio(c_.stato, c_.cartella, IndiceArchivio_);
    if (auto* b = Option1_->button(IndiceArchivio_)) b->setChecked(true);
    // Ticking a button from code does not emit idClicked, so the pending choice is set here;
    // without it, closing at once would pass 0 as the choice.
    Scegli(IndiceArchivio_);
}

void ArchivioCambia::Scegli(int indice) {
    IndiceScelto_ = static_cast<int16_t>(indice);
    if (auto* b = Option1_->button(indice)) b->setChecked(true);
    // The shared texts change only when the choice is applied, on closing.
    const auto* a = ArchivioDaIndice(indice);
    // An index for which no archive is found empties the label.
    gioco_->setText(a ? QString::fromUtf8(a->gioco) + QStringLiteral("  6/49") : QString());
}

void ArchivioCambia::done(int r) {
    // accept() and reject() both end in done(), so OK and the close box pass here; the flag lets
    // the change be applied once.
    if (!chiuso_) {
        chiuso_ = true;
        const Esito e =
            ApplicaSceltaArchivio(c_.stato, c_.cartella, IndiceArchivio_, IndiceScelto_);
        if (!e)
            c_.messaggi.Avviso(113, "Archivio:",
                               {"", "Cambio di archivio non effettuato:", e.messaggio,
                                "Resta in uso l'archivio precedente."});
    }
    QDialog::done(r);
}

} // namespace numelio
