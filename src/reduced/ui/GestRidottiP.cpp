/*
 * Fills a grid once, in the constructor, with the files that ElencaRidotti marks as complete, and
 * lets the user pick one. The real file name travels as item data on the last cell of each row,
 * because the text shown there is built from the name instead. Moving the current cell repaints it
 * and copies the row's file text to the read-only line. The button, a double click and Enter all
 * end in Apri, which stores the name in scelto_ before accepting; a rejection leaves scelto_
 * empty.
 */
#include "reduced/ui/GestRidottiP.h"

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "reduced/ElencoRidotti.h"
#include "shell/ui/ServiziFinestre.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int ColonnaFile = 4;
constexpr int RuoloFile = Qt::UserRole;
// Rows are counted from 1 for the colours: index 0 is the first, odd row and takes Dispari.
const QColor Dispari(255, 224, 192), Pari(255, 192, 192), Ciano(128, 255, 255);

} // namespace

GestRidottiP::GestRidottiP(StatoProgramma& stato, const CartellaProgramma& cartella,
                           QWidget* parent)
    : QDialog(parent), stato_(stato) {
    setObjectName("GestRidottiP");
    setWindowTitle("Ridotti personali");
    setModal(true);
    auto* frame = new QGroupBox("Apertura: ridotti personali", this);
    frame->setObjectName("Frame1");
    griglia_ = new QTableWidget(0, 5, frame);
    griglia_->setObjectName("MSFGestioneS");
    griglia_->setHorizontalHeaderLabels(
        {"Numeri in gioco", "Garanzia di vincita", "Fisse", "Colonne", ""});
    griglia_->verticalHeader()->hide();
    griglia_->verticalHeader()->setDefaultSectionSize(24);
    // The current cell, painted by hand below, is the highlight; Qt's own selection colour would
    // cover it.
    griglia_->setSelectionMode(QAbstractItemView::NoSelection);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int larghezze[5] = {115, 130, 60, 75, 140};
    for (int c = 0; c < 5; ++c)
        griglia_->setColumnWidth(c, larghezze[c]);
    griglia_->setMinimumSize(540, 280);
    griglia_->installEventFilter(this);
    text1_ = new QLineEdit(frame);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    auto* lf = new QVBoxLayout(frame);
    lf->addWidget(griglia_);
    lf->addWidget(text1_);

    apri_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton), "Apri", this);
    apri_->setObjectName("CommApri");
    chiudi_ = new QPushButton("Annulla", this);
    chiudi_->setObjectName("ComChiudi");
    auto* aiuto = new QPushButton("?", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setFixedWidth(28);
    // An autoDefault button with the focus would be pressed by Enter, which here belongs to the
    // grid.
    for (QPushButton* b : {apri_, chiudi_, aiuto})
        b->setAutoDefault(false);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(apri_);
    pulsanti->addWidget(chiudi_);
    pulsanti->addWidget(aiuto);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    l->addLayout(pulsanti);
    l->setSizeConstraint(QLayout::SetFixedSize);

    // The files whose head is whole, each row painted in its colour.
    int r = 0;
    for (const VoceRidotto& v : ElencaRidotti(cartella("ridotti"))) {
        // Skipped before v.colonne is dereferenced below. Since r grows only for accepted files,
        // rows stay contiguous and their colours alternate.
        if (!v.completo) continue;
        griglia_->insertRow(r);
        const QString testi[5] = {" " + QString::number(v.P), " " + QString::number(v.G),
                                  " " + QString::number(v.H), " " + QString::number(*v.colonne),
                                  QString::fromStdString(v.nome) + ".rid"};
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem(testi[c]);
            it->setTextAlignment(Qt::AlignCenter);
            it->setBackground(r % 2 == 0 ? Dispari : Pari);
            griglia_->setItem(r, c, it);
        }
        griglia_->item(r, ColonnaFile)->setData(RuoloFile, QString::fromStdString(v.file));
        ++r;
    }
    // Connected after the fill but before setCurrentCell, so that the first selection already runs
    // it. Then the previous cell is (-1, -1), item() gives null and nothing is restored. Moving
    // from row 3 to row 4 gives the old cell back Pari (3 % 2 is 1) and paints the new one Ciano.
    connect(griglia_, &QTableWidget::currentCellChanged, this,
            [this](int riga, int colonna, int primaRiga, int primaColonna) {
                if (QTableWidgetItem* prima = griglia_->item(primaRiga, primaColonna))
                    prima->setBackground(primaRiga % 2 == 0 ? Dispari : Pari);
                if (QTableWidgetItem* ora = griglia_->item(riga, colonna))
                    ora->setBackground(Ciano);
                const QTableWidgetItem* file = griglia_->item(riga, ColonnaFile);
                text1_->setText(file ? file->text() : QString());
            });
    if (griglia_->rowCount() > 0) griglia_->setCurrentCell(0, 0);

    connect(apri_, &QPushButton::clicked, this, &GestRidottiP::Apri);
    connect(griglia_, &QTableWidget::cellDoubleClicked, this, &GestRidottiP::Apri);
    connect(chiudi_, &QPushButton::clicked, this, &GestRidottiP::reject);
    // Holds a reference to the caller's folder object, which must therefore outlive the dialog.
    connect(aiuto, &QPushButton::clicked, this,
            [&cartella] { ApriAiuto(cartella, "GestRidottiP"); });
    RipristinaPosizione(this, stato_, SlotPosizione);
    // QDialog emits finished on accept and on reject alike, so the position is kept either way.
    connect(this, &QDialog::finished, this,
            [this] { RicordaPosizione(this, stato_, SlotPosizione); });
}

// Sees the grid's keys before the grid does. Returning true consumes Return and the keypad's
// Enter; other events take the normal path.
bool GestRidottiP::eventFilter(QObject* o, QEvent* e) {
    if (o == griglia_ && e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            Apri();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Works from the current row, whatever its current column. With an empty grid the row is -1,
// item() returns null and the dialog stays open.
void GestRidottiP::Apri() {
    const QTableWidgetItem* it = griglia_->item(griglia_->currentRow(), ColonnaFile);
    if (!it) return;
    scelto_ = it->data(RuoloFile).toString().toStdString();
    accept();
}

} // namespace numelio
