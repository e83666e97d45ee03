/*
 * Builds the page-choice dialog, checks what was entered and hands the chosen pages to
 * StampaPagine. Init must come before any printing: it keeps the engine pointer, fills the page
 * list and the printer name, and stores the two offsets that go with every print call. From then
 * on Conferma drives the work: it picks the range or the list path by the first radio button, and
 * both paths go through VerificaCoerenza before they print. The engine is held by pointer only, so
 * it has to outlive the dialog's use.
 */
#include "print/ui/F_SelPagine.h"

#include "print/EasyPrint.h"
#include "print/SceltaPagine.h"
#include "print/ui/ServizioStampanti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace numelio {

F_SelPagine::F_SelPagine(QWidget* parent) : QDialog(parent) {
    setObjectName("F_SelPagine");
    setWindowTitle("Seleziona pagine da stampare:");
    setModal(true);
    auto* l = new QVBoxLayout(this);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel("Stampante  :", this));
    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    // The printer is shown here, not chosen: the box stays disabled, and Init disables it again
    // after filling it.
    combo1_->setEnabled(false);
    riga->addWidget(combo1_, 1);
    l->addLayout(riga);

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    f1->addWidget(new QLabel("Selezione pagine", frame1_));
    auto* modi = new QHBoxLayout;
    option1_[0] = new QRadioButton("Usa un range", frame1_);
    option1_[1] = new QRadioButton("Seleziona numeri", frame1_);
    for (int i = 0; i < 2; ++i) {
        option1_[i]->setObjectName(QString("Option1_%1").arg(i));
        modi->addWidget(option1_[i]);
        // clicked comes from the user's action and not from setChecked, so the initial choice
        // below does not call the slot while the frames are still missing.
        connect(option1_[i], &QRadioButton::clicked, this, &F_SelPagine::VisualizzaFrameSelez);
    }
    option1_[0]->setChecked(true);
    f1->addLayout(modi);
    // Both input frames share one place.
    auto* posto = new QWidget(frame1_);
    // A box layout gives no room to a hidden widget, so whichever frame is visible takes the whole
    // place.
    auto* pila = new QVBoxLayout(posto);
    pila->setContentsMargins(0, 0, 0, 0);
    frame2_[0] = new QGroupBox(posto);
    auto* g = new QGridLayout(frame2_[0]);
    const char* etichette[2] = {"Da pagina :", "A pagina :"};
    for (int i = 0; i < 2; ++i) {
        g->addWidget(new QLabel(etichette[i], frame2_[0]), i, 0);
        text1_[i] = new QLineEdit(frame2_[0]);
        text1_[i]->setObjectName(QString("Text1_%1").arg(i));
        // The filter limits what can be typed to digits and editing keys.
        text1_[i]->installEventFilter(this);
        g->addWidget(text1_[i], i, 1);
    }
    frame2_[1] = new QGroupBox(posto);
    auto* lista = new QVBoxLayout(frame2_[1]);
    lista->addWidget(new QLabel("Numeri pagina", frame2_[1]));
    list1_ = new QListWidget(frame2_[1]);
    list1_->setObjectName("List1");
    list1_->setSelectionMode(QAbstractItemView::MultiSelection);
    lista->addWidget(list1_);
    labNumSel_ = new QLabel("-", frame2_[1]);
    labNumSel_->setObjectName("LabNumSel");
    lista->addWidget(labNumSel_);
    // The count under the list follows each change of selection; LoadLstPagine sets it to zero
    // itself after a refill.
    connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
        labNumSel_->setText(QString::fromStdString(
            TestoSelezionate(static_cast<int32_t>(list1_->selectedItems().size()))));
    });
    pila->addWidget(frame2_[0]);
    pila->addWidget(frame2_[1]);
    f1->addWidget(posto);
    l->addWidget(frame1_);

    auto* tasti = new QHBoxLayout;
    command1_[0] = new QPushButton("CONFERMA", this);
    command1_[1] = new QPushButton("CHIUDI", this);
    command1_[0]->setObjectName("Command1_0");
    command1_[1]->setObjectName("Command1_1");
    for (QPushButton* b : command1_) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        b->setAutoDefault(false);
        tasti->addWidget(b);
    }
    l->addLayout(tasti);
    connect(command1_[0], &QPushButton::clicked, this, &F_SelPagine::Conferma);
    connect(command1_[1], &QPushButton::clicked, this, &F_SelPagine::reject);
    // Runs last because it needs both frames built; it hides the list frame, as the range is the
    // initial choice.
    VisualizzaFrameSelez();
}

// The engine is stored first because LoadLstPagine reads the page count from it. If
// LoadComboPrinters leaves scelto at -1, the box shows no printer as current.
void F_SelPagine::Init(EasyPrint& cEasy, int32_t nOffX, int32_t nOffY) {
    motore_ = &cEasy;
    LoadLstPagine();
    std::vector<std::string> nomi;
    int scelto = -1;
    motore_->LoadComboPrinters(nomi, scelto);
    combo1_->clear();
    for (const std::string& n : nomi)
        combo1_->addItem(QString::fromStdString(n));
    combo1_->setCurrentIndex(scelto);
    combo1_->setEnabled(false);
    offX_ = nOffX;
    offY_ = nOffY;
}

void F_SelPagine::VisualizzaFrameSelez() {
    const bool range = option1_[0]->isChecked();
    frame2_[0]->setVisible(range);
    frame2_[1]->setVisible(!range);
}

// Fills both inputs from the recorded page count. With 12 pages the list gets 12 entries and the
// range reads 1 to 12; with no engine the count is 0 and the list stays empty.
void F_SelPagine::LoadLstPagine() {
    list1_->clear();
    const int32_t n = motore_ ? motore_->PagineTotAnteprima() : 0;
    for (int32_t p = 1; p <= n; ++p)
        list1_->addItem(QString::fromStdString(VocePagina(p)));
    text1_[0]->setText("1");
    text1_[1]->setText(QString::number(n));
    labNumSel_->setText(QString::fromStdString(TestoSelezionate(0)));
}

// Checks only the input that is in use: the two range fields or the number of selected rows. The
// helpers answer with a message, and an empty one means the choice can be printed. Otherwise the
// message is shown under the window's title and the caller prints nothing.
bool F_SelPagine::VerificaCoerenza() {
    const int32_t n = motore_ ? motore_->PagineTotAnteprima() : 0;
    const std::string messaggio =
        option1_[0]->isChecked()
            ? VerificaRange(ValoreCifre(text1_[0]->text().toStdString()),
                            ValoreCifre(text1_[1]->text().toStdString()), n)
            : VerificaLista(static_cast<int32_t>(list1_->selectedItems().size()));
    if (messaggio.empty()) return true;
    if (motore_) motore_->Messaggi().MsgBox(MsgAttenzione, windowTitle().toStdString(), messaggio);
    return false;
}

// Needs the engine set by Init, as it is dereferenced here; Conferma tests it before calling.
void F_SelPagine::StampaRange() {
    if (!VerificaCoerenza()) return;
    StampaPagine(*motore_,
                 PagineRange(ValoreCifre(text1_[0]->text().toStdString()),
                             ValoreCifre(text1_[1]->text().toStdString())),
                 offX_, offY_);
}

void F_SelPagine::StampaConNumeri() {
    if (!VerificaCoerenza()) return;
    std::vector<bool> scelte;
    // Row i stands for page i + 1, since LoadLstPagine adds the pages in order. With 5 pages and
    // rows 2 and 5 selected, the flags are false, true, false, false, true.
    for (int i = 0; i < list1_->count(); ++i)
        scelte.push_back(list1_->item(i)->isSelected());
    StampaPagine(*motore_, PagineLista(scelte), offX_, offY_);
}

void F_SelPagine::Conferma() {
    // Disabling the frame does not cover CONFERMA, which sits outside it, so this flag is what
    // turns away a second call while one is still running.
    if (occupato_ || !motore_) return;
    occupato_ = true;
    frame1_->setEnabled(false);
    {
        // The command object exists only if the output device is a ServizioStampanti; for another
        // device the optional stays empty and printing goes on without it. The inner block ends
        // its life before the frame is enabled again.
        std::optional<ServizioStampanti::Comando> comando;
        if (auto* s = dynamic_cast<ServizioStampanti*>(&motore_->Stampante().Dispositivo()))
            comando.emplace(*s);
        if (option1_[0]->isChecked())
            StampaRange();
        else
            StampaConNumeri();
    }
    frame1_->setEnabled(true);
    occupato_ = false;
}

// Works on key presses in the two range fields only; everything else goes to the base class.
// Returning true swallows the key.
bool F_SelPagine::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == text1_[0] || o == text1_[1])) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild(); // Enter moves on, as Tab does
            return true;
        }
        const QString t = k->text();
        const bool cifra = t.size() == 1 && t[0] >= '0' && t[0] <= '9';
        // Backspace, Tab, Delete and Escape may carry a control character as their text, so they
        // are named one by one. Keys with no text, such as Home or a lone Shift, pass by the last
        // test. Escape has to get through for the dialog to close on it.
        const bool passa = cifra || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
                           k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Left ||
                           k->key() == Qt::Key_Right || k->key() == Qt::Key_Delete ||
                           k->key() == Qt::Key_Escape || t.isEmpty();
        if (!passa) return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace numelio
