/*
 * Keeps a text box and a scroll bar on one number between 0 and a movable maximum. Typing moves
 * the bar with its signals blocked, while moving the bar rewrites the text, and the value is read
 * back from the text. The maximum starts at 0, so it has to be set before a typed number can
 * stand.
 */
#include "filters/ui/CampoIntervallo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace numelio {

CampoIntervallo::CampoIntervallo(const QString& nome, QWidget* parent)
    : QWidget(parent), testo_(new QLineEdit("0", this)),
      barra_(new QScrollBar(Qt::Horizontal, this)) {
    testo_->setObjectName("TextColUsc" + nome);
    barra_->setObjectName("Scrol1" + nome);
    testo_->setAlignment(Qt::AlignCenter);
    testo_->setMaxLength(6);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(testo_);
    l->addWidget(barra_);
    barra_->setRange(0, 0);
    // One row per step either way: with Qt's page of ten a short range draws the handle as
    // nearly the whole bar, and a click beside it would jump ten rows.
    barra_->setPageStep(1);
    testo_->installEventFilter(this);
    barra_->installEventFilter(this);
    // textEdited comes only from the user, so the corrections made with setText below do not call
    // this handler again.
    connect(testo_, &QLineEdit::textEdited, this, [this](const QString& t) {
        bool ok = false;
        int v = t.trimmed().toInt(&ok);
        if (!ok || v < 1) {
            // An emptied box stays empty so that typing can go on; Valore reads it as 0.
            if (t.trimmed() != "0" && !t.isEmpty()) testo_->setText("0");
            v = 0;
        } else if (v > massimo_) {
            v = massimo_;
            testo_->setText(QString::number(v));
        }
        // Without the blocker the bar would write its value back and turn a box just emptied into
        // "0".
        const QSignalBlocker b(barra_);
        barra_->setValue(v);
    });
    connect(barra_, &QScrollBar::valueChanged, this,
            [this](int v) { testo_->setText(QString::number(v)); });
}

void CampoIntervallo::ImpostaMassimo(int massimo) {
    massimo_ = std::max(massimo, 0);
    barra_->setRange(0, massimo_);
    if (Valore() > massimo_) ImpostaValore(massimo_);
}

int CampoIntervallo::Valore() const {
    return testo_->text().trimmed().toInt();
}

void CampoIntervallo::ImpostaValore(int valore) {
    valore = std::clamp(valore, 0, massimo_);
    const QSignalBlocker b(barra_);
    barra_->setValue(valore);
    testo_->setText(QString::number(valore));
}

bool CampoIntervallo::eventFilter(QObject* o, QEvent* e) {
    // Sent when either the box or the bar loses the focus; the event still goes on to its widget.
    if (e->type() == QEvent::FocusOut) emit Lasciato();
    if (o == testo_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only the keypad's signs step the value; those of the main keyboard fall to the character
        // test below and are swallowed.
        const bool tastierino = k->modifiers() & Qt::KeypadModifier;
        if (tastierino && k->key() == Qt::Key_Plus) {
            if (Valore() < massimo_) ImpostaValore(Valore() + 1);
            return true;
        }
        if (tastierino && k->key() == Qt::Key_Minus) {
            // Stepping down stops at 1; 0 is reached with the space key or by typing.
            if (Valore() > 1) ImpostaValore(Valore() - 1);
            return true;
        }
        if (k->key() == Qt::Key_Space) {
            ImpostaValore(0);
            return true;
        }
        const QString t = k->text();
        const bool cifra = t.size() == 1 && t.at(0).isDigit();
        // Keys that carry no text, such as the arrows, pass, so the cursor can still be moved.
        const bool passa = cifra || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete ||
                           t.isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Return ||
                           k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape;
        if (!passa) return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace numelio
