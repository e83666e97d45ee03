#pragma once
// The text box that a grid opens over one of its cells to type a value: it takes the cell's
// place and text, lets through only the characters its window accepts, and hands the text back
// on Enter or Space. Escape, a click elsewhere, the loss of the focus and a scroll of the grid
// hide it and store nothing; each is told, so that a window can act on it. The window stores
// the value itself, in its tables and its cell.

#include <QLineEdit>
#include <QModelIndex>
#include <QPointer>
#include <functional>

class QAbstractItemView;

namespace numelio {

class EditoreInCella : public QLineEdit {
    Q_OBJECT
public:
    explicit EditoreInCella(QAbstractItemView* vista);

    // Which characters reach the text, given the text they would join; by default any.
    std::function<bool(QChar carattere, const QString& testo)> accetta;
    // A release of the left mouse button over the editor also commits (but the first one after
    // the double click that opened it).
    bool confermaAlRilascio = false;

    // Opens over a cell with a text; `tuttoSelezionato` selects the whole text, else the caret
    // stands at its start.
    void Apri(const QModelIndex& cella, const QString& testo, bool tuttoSelezionato = true,
              bool daDoppioClic = false);
    void Chiudi();
    QModelIndex Cella() const { return cella_; }
    bool Aperto() const { return isVisible(); }

signals:
    void Conferma(const QModelIndex& cella, const QString& testo);
    // Hidden without a commit (Escape, the focus lost, a scroll).
    void Chiuso(const QModelIndex& cella);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Commit();

    QPointer<QAbstractItemView> vista_;
    QPersistentModelIndex cella_;
    bool daDoppioClic_ = false;
    bool inChiusura_ = false;
};

} // namespace numelio
