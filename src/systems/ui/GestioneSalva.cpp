#include "systems/ui/GestioneSalva.h"

#include "common/StatoProgramma.h"
#include "shell/ui/ServiziFinestre.h"
#include "systems/NomeSalvataggio.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace numelio {

namespace {
constexpr int SlotPosizione = 63; // CoordinateFinestre 63 and 64
} // namespace

GestioneSalva::GestioneSalva(StatoProgramma& stato, QWidget* parent)
    : QDialog(parent), stato_(stato), textNome_(new QLineEdit(this)),
      ok_(new QPushButton("OK", this)), annulla_(new QPushButton("Annulla", this)) {
    setObjectName("GestioneSalva");
    setWindowTitle("Salva col nome:");
    setModal(true);
    textNome_->setObjectName("TextNome");
    QFont arial("Arial");
    arial.setPointSize(12);
    textNome_->setFont(arial);
    textNome_->setText(QString::fromStdString(stato_.TestoScambio));
    textNome_->setMinimumWidth(260);
    textNome_->installEventFilter(this);
    // Only typed characters enter the name: no pasting from the context menu, no drops.
    textNome_->setContextMenuPolicy(Qt::NoContextMenu);
    textNome_->setAcceptDrops(false);
    ok_->setObjectName("CommChiudi0");
    annulla_->setObjectName("CommChiudi1");
    // The old window had a third button without caption or action; it is kept out of sight
    // of the tab order's purpose but present, as the layout had it.
    auto* vuoto = new QPushButton(this);
    vuoto->setObjectName("Command1");
    vuoto->setFixedWidth(24);
    vuoto->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : {ok_, annulla_})
        b->setAutoDefault(false);
    vuoto->setAutoDefault(false);

    auto* bottoni = new QHBoxLayout;
    bottoni->addWidget(vuoto);
    bottoni->addStretch();
    bottoni->addWidget(ok_);
    bottoni->addWidget(annulla_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textNome_);
    layout->addLayout(bottoni);

    RipristinaPosizione(this, stato_, SlotPosizione);
    connect(this, &QDialog::finished, this,
            [this] { RicordaPosizione(this, stato_, SlotPosizione); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        stato_.TestoScambio = RispostaNome(textNome_->text().toStdString());
        accept();
    });
    connect(annulla_, &QPushButton::clicked, this, [this] {
        stato_.TestoScambio.clear();
        reject();
    });
}

bool GestioneSalva::eventFilter(QObject* o, QEvent* e) {
    if (o == textNome_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (k->key() == Qt::Key_Backspace) return false;
        if (t.isEmpty()) return false; // arrows, Home, End: not characters
        const std::u32string caratteri = t.toStdU32String();
        if (caratteri.size() == 1) {
            if (auto c = CarattereNome(caratteri[0])) textNome_->insert(QString(QChar(*c)));
        }
        // Enter, Tab, punctuation and accented letters are dropped.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace numelio
