/*
 * Shows the numbers 1 to 90 in a grid and lets the user mark them by mouse or keyboard, with an
 * editable box beside the count. The choice itself lives in the SceltaSuperStar object, created
 * from the program state: input handlers pass events to it, and Mostra redraws the widgets from
 * it. While Mostra writes to the widgets riempimento_ is true, which keeps their signals from
 * being taken for user input. Conferma is the step that passes the choice on to the state and
 * saves it; the cancel button closes without it.
 */
#include "print/ui/ImSuperStar.h"

#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace numelio {

namespace {

const QColor Nero(0, 0, 0);
const QColor RossoChiaro(255, 0, 0); // the 16-colour palette's light red

} // namespace

ImSuperStar::ImSuperStar(StatoProgramma& stato, const CartellaProgramma& cartella,
                         Messaggi& messaggi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi) {
    setObjectName(
        QString::fromUtf8(NomiFinestre::ImSuperStar.data(), int(NomiFinestre::ImSuperStar.size())));
    setWindowTitle("SuperStar:");
    // Created before the widgets, because Mostra and the handlers connected below read it.
    scelta_ = std::make_unique<SceltaSuperStar>(stato_.NumeriSuperStar, stato_.QuantiSuperStar);

    auto* l = new QVBoxLayout(this);
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    auto* f = new QVBoxLayout(frame1_);
    griglia_ = new QTableWidget(9, 10, frame1_);
    griglia_->setObjectName("MSFlexGrid3");
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionMode(QAbstractItemView::NoSelection);
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    griglia_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    griglia_->setMinimumSize(380, 250);
    QFont grassetto = griglia_->font();
    grassetto.setBold(true);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) {
            // The cell in row r and column c holds 10 * r + c + 1: row 3, column 6 is 37, and the
            // last cell, row 8, column 9, is 90. Mostra and the event filter use the same mapping.
            auto* cella = new QTableWidgetItem(QString::fromStdString(Str(10 * r + c + 1)));
            cella->setTextAlignment(Qt::AlignCenter);
            cella->setForeground(Qt::white);
            cella->setFont(grassetto);
            griglia_->setItem(r, c, cella);
        }
    // Mouse events of a table arrive at its viewport and key events at the table itself, so the
    // filter is installed on both.
    griglia_->viewport()->installEventFilter(this);
    griglia_->installEventFilter(this);
    // Keeps the current number in step when the user moves through the grid, with the arrow keys
    // for instance. Rows or columns of -1 mean no current cell and are ignored.
    connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        if (!riempimento_ && r >= 0 && c >= 0) scelta_->ImpostaCorrente(10 * r + c + 1);
    });
    f->addWidget(griglia_);

    auto* sotto = new QHBoxLayout;
    numero_ = new QLineEdit(frame1_);
    numero_->setObjectName("texNumComp");
    numero_->setToolTip("Inserisci un numero da uno a Novanta ");
    numero_->setReadOnly(true);
    numero_->setMaximumWidth(60);
    auto* etichetta = new QLabel("N° Per ogni Schedina        Max 38 Numeri", frame1_);
    etichetta->setObjectName("Label1");
    elenco_ = new QComboBox(frame1_);
    elenco_->setObjectName("CombRec");
    elenco_->setEditable(true);
    elenco_->setMinimumWidth(70);
    // activated is sent for a user's pick only, so refilling the list in Mostra does not come
    // through here.
    connect(elenco_, &QComboBox::activated, this,
            [this](int i) { scelta_->VoceScelta(elenco_->itemText(i).toStdString()); });
    // Sent on Enter or when the field loses focus. The typed text goes to the choice first, then
    // everything is redrawn from it.
    connect(elenco_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (riempimento_) return;
        scelta_->FineDigitazione(elenco_->currentText().toStdString());
        Mostra();
    });
    sotto->addWidget(numero_);
    sotto->addWidget(etichetta);
    sotto->addWidget(elenco_);
    f->addLayout(sotto);
    l->addWidget(frame1_);

    auto* tasti = new QHBoxLayout;
    cancella_[0] = new QPushButton(this);
    // The style's own icon serves where the icon theme has no "edit-clear".
    cancella_[0]->setIcon(
        QIcon::fromTheme("edit-clear", style()->standardIcon(QStyle::SP_DialogResetButton)));
    cancella_[0]->setToolTip(" Cancella ");
    cancella_[1] = new QPushButton(" Annulla ", this);
    cancella_[2] = new QPushButton("OK", this);
    for (int i = 0; i < 3; ++i) {
        cancella_[i]->setObjectName(QString("Cancella(%1)").arg(i));
        // Enter in the editable box then ends the typing without pressing a button.
        cancella_[i]->setAutoDefault(false);
    }
    tasti->addWidget(cancella_[0]);
    tasti->addStretch();
    tasti->addWidget(cancella_[1]);
    tasti->addWidget(cancella_[2]);
    l->addLayout(tasti);
    connect(cancella_[0], &QPushButton::clicked, this, [this] {
        scelta_->Cancella();
        Mostra();
    });
    connect(cancella_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(cancella_[2], &QPushButton::clicked, this, [this] { Conferma(); });

    Mostra();
    // The grid cursor goes to the first cell, and the flag keeps ImpostaCorrente from being called
    // for it.
    riempimento_ = true;
    griglia_->setCurrentCell(0, 0);
    riempimento_ = false;
}

ImSuperStar::~ImSuperStar() = default;

// Redraws every widget from the choice; handlers call it after each change they pass on. The flag
// must cover the whole body, since clearing the list and moving the current cell both send
// signals.
void ImSuperStar::Mostra() {
    riempimento_ = true;
    // The inverse of the cell mapping: 37 gives row 36 / 10 = 3 and column 36 % 10 = 6.
    for (int n = 1; n <= 90; ++n)
        griglia_->item((n - 1) / 10, (n - 1) % 10)
            ->setBackground(scelta_->Scelto(n) ? RossoChiaro : Nero);
    numero_->setText(QString::number(scelta_->QuantiScelti()));
    frame1_->setTitle(QString::number(scelta_->Titolo()));
    elenco_->clear();
    for (int i = 1; i <= scelta_->VociElenco(); ++i)
        elenco_->addItem(QString::fromStdString(Str(i)));
    // Has to follow the refill, because adding the first entry to an empty box makes it current
    // and overwrites the edit text.
    elenco_->setEditText(QString::fromStdString(scelta_->TestoElenco()));
    const int n = scelta_->Corrente();
    griglia_->setCurrentCell((n - 1) / 10, (n - 1) % 10);
    riempimento_ = false;
}

bool ImSuperStar::eventFilter(QObject* o, QEvent* e) {
    if (o == griglia_->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        // The cell under the pointer at release is the one that counts, even if the button went
        // down on another; a release outside the cells changes nothing.
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (i.isValid()) {
            // Right is passed as 2, middle as 4, and the left or any other button as 1.
            const int tasto = m->button() == Qt::RightButton    ? 2
                              : m->button() == Qt::MiddleButton ? 4
                                                                : 1;
            scelta_->Clic(10 * i.row() + i.column() + 1, tasto);
            Mostra();
        }
        // The table still gets the release and finishes its own mouse handling.
        return false;
    }
    if (o == griglia_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        int codice = 0;
        // Backspace is tested by key, as its text lies below the printable range. Printable ASCII
        // goes by its code, so the key 7 is passed as 55.
        if (k->key() == Qt::Key_Backspace)
            codice = 8;
        else if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 127)
            codice = t[0].unicode();
        // Keys without a code, such as the arrows and Escape, go on to the table and the dialog,
        // so moving the cursor and closing still work. A key with a code stops here and does not
        // start the table's own search.
        if (codice) {
            scelta_->Tasto(codice);
            Mostra();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void ImSuperStar::Conferma() {
    // Takes the box's text as it stands now. It must run before the save, which writes out
    // NumeriSuperStar.
    scelta_->Conferma(elenco_->currentText().toStdString(), stato_.NumeriSuperStar);
    const Esito e =
        SalvaSuperStar(cartella_(FileSuperStar), stato_.NumeriSuperStar, stato_.QuantiSuperStar);
    // A failed save is reported, but the window closes as accepted all the same and the state
    // keeps its values.
    if (!e) messaggi_.Avviso(ModoErrore, "Errore:", RigheFallimento(e.messaggio));
    accept();
}

} // namespace numelio
