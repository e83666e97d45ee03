/*
 * Shows the whole working archive in a modal three-column table. The constructor builds the model
 * and the grid over it, sizes the columns and the window, puts the window back in its stored place
 * and loads the draws last. The rows go from the archive file through RigheVistaArchivio into the
 * model, which the grid then reads. Closing passes through done(), which stores the window's place
 * in the shared state.
 */
#include "archive/ui/ColonneUsciteTutte.h"

#include "archive/CopiaArchivio.h"
#include "archive/FileArchivio.h"
#include "archive/ui/ModelloColonneUsciteTutte.h"
#include "shell/ui/CorniceGriglia.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

ColonneUsciteTutte::ColonneUsciteTutte(ContestoArchivio contesto, QWidget* parent)
    : QDialog(parent), c_(contesto) {
    setWindowTitle(QString::fromUtf8("Visualizza tutto l'archivio"));
    auto* layout = new QVBoxLayout(this);
    modello_ = new ModelloColonneUsciteTutte(this);
    // The same word heads the bonus column and, further down, sets its least width.
    const QString bonus = ParolaBonus(c_.stato);
    modello_->ImpostaParolaBonus(bonus);
    MSFlexGrid6_ = new CorniceGriglia(modello_, {}, this);
    QTableView* g = MSFlexGrid6_->Vista();
    g->setObjectName(QStringLiteral("MSFlexGrid6"));
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setStyleSheet(QString::fromUtf8(StileCellaCorrente));
    // 1,220, 1,800 and 1,220 twips, or the texts' width where the font is wider.
    const QFontMetrics fm(g->font());
    // At 15 twips to the pixel, 1,220 twips are 81.3 pixels, taken as 82, and 1,800 are 120.
    g->setColumnWidth(0, std::max(82, fm.horizontalAdvance(QStringLiteral("00-00-0000")) + 16));
    g->setColumnWidth(
        1, std::max(120, fm.horizontalAdvance(QStringLiteral("00-00-00-00-00-00")) + 16));
    g->setColumnWidth(2, std::max(82, fm.horizontalAdvance(bonus) + 16));
    g->horizontalHeader()->setMinimumHeight(30);
    layout->addWidget(MSFlexGrid6_);
    auto* AggElim = new QPushButton(QStringLiteral("Chiudi"), this);
    AggElim->setObjectName(QStringLiteral("AggElim"));
    layout->addWidget(AggElim, 0, Qt::AlignLeft);
    connect(AggElim, &QPushButton::clicked, this, &QDialog::accept);
    resize(5085 / 15 + 40, 7215 / 15);
    setMinimumHeight(7215 / 15);
    // Slots 55 and 56 hold left and top. The size must be set before this call, because the stored
    // place is drawn back from the edges by the window's size.
    RipristinaPosizione(this, c_.stato, 55);
    CaricaTuttoArchivio();
}

QTableView* ColonneUsciteTutte::Griglia() const {
    return MSFlexGrid6_->Vista();
}

void ColonneUsciteTutte::CaricaTuttoArchivio() {
    modello_->Imposta(RigheVistaArchivio(c_.cartella(FileArchivioVincenti)));
    const int ultima = modello_->rowCount() - 1;
    // An empty archive gives ultima = -1, and then no cell is made current.
    if (ultima >= 0) {
        QTableView* g = Griglia();
        g->setCurrentIndex(modello_->index(ultima, 0));
        g->scrollTo(modello_->index(ultima, 0), QAbstractItemView::PositionAtTop);
    }
}

void ColonneUsciteTutte::done(int r) {
    SalvaPosizione(this, c_.stato, 55);
    QDialog::done(r);
}

} // namespace numelio
