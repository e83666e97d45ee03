/*
 * Places a line edit over a grid cell and ends each edit with one of two signals. Apri remembers
 * the cell and shows the box; Commit sends Conferma with the text, while Chiudi sends Chiuso
 * without it. Both hide the box and return the focus to the grid, under a flag that keeps the
 * resulting focus loss from closing it again.
 */
#include "shell/ui/EditoreInCella.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace numelio {

EditoreInCella::EditoreInCella(QAbstractItemView* vista)
    : QLineEdit(vista->viewport()), vista_(vista) {
    setObjectName("Text1");
    setFrame(false);
    hide();
    // A scroll would leave the box over the wrong cell. The Aperto() test keeps Chiuso from being
    // sent when no edit is open.
    auto nascondi = [this] {
        if (Aperto()) Chiudi();
    };
    connect(vista->horizontalScrollBar(), &QScrollBar::valueChanged, this, nascondi);
    connect(vista->verticalScrollBar(), &QScrollBar::valueChanged, this, nascondi);
}

void EditoreInCella::Apri(const QModelIndex& cella, const QString& testo, bool tuttoSelezionato,
                          bool daDoppioClic) {
    if (!vista_ || !cella.isValid()) return;
    cella_ = cella;
    daDoppioClic_ = daDoppioClic;
    setGeometry(vista_->visualRect(cella));
    setText(testo);
    show();
    raise();
    setFocus();
    if (tuttoSelezionato)
        selectAll();
    else
        setCursorPosition(0);
}

// The cell is copied first and the flag cleared before the signal goes out, so a slot may open the
// editor again at once.
void EditoreInCella::Chiudi() {
    if (inChiusura_) return;
    inChiusura_ = true;
    const QModelIndex c = cella_;
    hide();
    if (vista_) vista_->setFocus();
    inChiusura_ = false;
    emit Chiuso(c);
}

void EditoreInCella::Commit() {
    const QModelIndex c = cella_;
    const QString t = text();
    inChiusura_ = true;
    hide();
    if (vista_) vista_->setFocus();
    inChiusura_ = false;
    emit Conferma(c, t);
}

void EditoreInCella::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Commit();
        return;
    case Qt::Key_Escape:
        Chiudi();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        QLineEdit::keyPressEvent(e);
        return;
    default:
        break;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint()) {
        QString dopo = text();
        // The filter sees the text as it will be without the selection: in "125" with "2"
        // selected, typing 7 asks accetta('7', "15"). With no selection the removed length is 0.
        dopo.remove(selectionStart() < 0 ? cursorPosition() : selectionStart(),
                    selectedText().size());
        if (accetta && !accetta(t[0], dopo)) return;
    }
    QLineEdit::keyPressEvent(e);
}

void EditoreInCella::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Hiding the box or moving the focus in Commit lands here as well; without the flag a commit
    // could also send Chiuso.
    if (isVisible() && !inChiusura_) Chiudi();
}

void EditoreInCella::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    const bool primo = daDoppioClic_;
    // Any release uses the flag up, so just the first one after a double click is spared from
    // committing.
    daDoppioClic_ = false;
    if (confermaAlRilascio && e->button() == Qt::LeftButton && !primo) Commit();
}

} // namespace numelio
