#include "archive/ui/ColonneUsciteTutte.h"

#include "archive/CopiaArchivio.h"
#include "archive/FileArchivio.h"

#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace numelio {

ColonneUsciteTutte::ColonneUsciteTutte(ContestoArchivio contesto, QWidget* parent)
    : QDialog(parent), c_(contesto) {
    setWindowTitle(QString::fromUtf8("Visualizza tutto l'archivio"));
    auto* layout = new QVBoxLayout(this);
    MSFlexGrid6_ = new QTableWidget(0, 3, this);
    MSFlexGrid6_->setObjectName(QStringLiteral("MSFlexGrid6"));
    const QString bonus = ParolaBonus(c_.stato);
    MSFlexGrid6_->setHorizontalHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Numeri usciti"), bonus});
    MSFlexGrid6_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid6_->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid6_->setSelectionBehavior(QAbstractItemView::SelectItems);
    MSFlexGrid6_->setStyleSheet(QString::fromUtf8(StileCellaCorrente));
    // 1,220, 1,800 and 1,220 twips, or the texts' width where the font is wider.
    const QFontMetrics fm(MSFlexGrid6_->font());
    MSFlexGrid6_->setColumnWidth(
        0, std::max(82, fm.horizontalAdvance(QStringLiteral("00-00-0000")) + 16));
    MSFlexGrid6_->setColumnWidth(
        1, std::max(120, fm.horizontalAdvance(QStringLiteral("00-00-00-00-00-00")) + 16));
    MSFlexGrid6_->setColumnWidth(
        2, std::max(82, fm.horizontalAdvance(bonus) + 16));
    MSFlexGrid6_->horizontalHeader()->setMinimumHeight(30);
    layout->addWidget(MSFlexGrid6_);
    auto* AggElim = new QPushButton(QStringLiteral("Chiudi"), this);
    AggElim->setObjectName(QStringLiteral("AggElim"));
    layout->addWidget(AggElim, 0, Qt::AlignLeft);
    connect(AggElim, &QPushButton::clicked, this, &QDialog::accept);
    resize(5085 / 15 + 40, 7215 / 15);
    setMinimumHeight(7215 / 15);
    RipristinaPosizione(this, c_.stato, 55);
    CaricaTuttoArchivio();
}

void ColonneUsciteTutte::CaricaTuttoArchivio() {
    const auto righe = RigheVistaArchivio(c_.cartella(FileArchivioVincenti));
    MSFlexGrid6_->setRowCount(static_cast<int>(righe.size()));
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
        const auto& v = righe[static_cast<size_t>(r)];
        int col = 0;
        for (const std::string* t : {&v.data, &v.numeri, &v.bonus}) {
            auto* cella = new QTableWidgetItem(QString::fromStdString(*t));
            cella->setTextAlignment(Qt::AlignCenter);
            MSFlexGrid6_->setItem(r, col++, cella);
        }
    }
    if (!righe.empty()) {
        const int ultima = static_cast<int>(righe.size()) - 1;
        MSFlexGrid6_->setCurrentCell(ultima, 0);
        MSFlexGrid6_->scrollTo(MSFlexGrid6_->model()->index(ultima, 0),
                               QAbstractItemView::PositionAtTop);
    }
}

void ColonneUsciteTutte::done(int r) {
    SalvaPosizione(this, c_.stato, 55);
    QDialog::done(r);
}

} // namespace numelio
