/*
 * Edits a cell of a range grid in a QLineEdit whose text EditoreIntervalli must accept at each
 * change. createEditor ties the line to the cell, setEditorData fills it once, and typing writes
 * straight to the model, while a commit goes through setModelData.
 */
#include "conditions/ui/DelegatoIntervalli.h"

#include "conditions/delays/EditoreIntervalli.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>

namespace numelio {

ValidatoreIntervalli::ValidatoreIntervalli(const EditoreIntervalli& e, int riga, QObject* parent)
    : QValidator(parent), editore_(e), riga_(riga) {}

// There is no Intermediate answer, so a half-typed text must already pass TestoAmmesso or the key
// is refused.
QValidator::State ValidatoreIntervalli::validate(QString& testo, int&) const {
    return editore_.TestoAmmesso(riga_, testo.toStdString()) ? Acceptable : Invalid;
}

DelegatoIntervalli::DelegatoIntervalli(const EditoreIntervalli& e, QObject* parent)
    : QStyledItemDelegate(parent), editore_(e) {}

QWidget* DelegatoIntervalli::createEditor(QWidget* genitore, const QStyleOptionViewItem&,
                                          const QModelIndex& indice) const {
    auto* riga = new QLineEdit(genitore);
    riga->setObjectName("Text1");
    riga->setAlignment(Qt::AlignCenter);
    // Row 0 of the model is no row of the editor: model row 3 is checked against the bounds of row
    // 2. The validator is a child of the line and goes with it.
    riga->setValidator(new ValidatoreIntervalli(editore_, indice.row() - 1, riga));
    // The table follows the typing.
    const QPersistentModelIndex cella(indice);
    auto* modello = const_cast<QAbstractItemModel*>(indice.model());
    // textEdited fires for the user's changes but not for setText, so filling the line does not
    // write back to the model.
    connect(riga, &QLineEdit::textEdited, riga, [modello, cella](const QString& t) {
        if (cella.isValid()) modello->setData(cella, t, Qt::EditRole);
    });
    return riga;
}

void DelegatoIntervalli::setEditorData(QWidget* editor, const QModelIndex& indice) const {
    // Only when the editor opens: the commits while typing refresh the cell, not the editor.
    if (editor->property("aperto").toBool()) return;
    // Without this mark each key would select the whole text again and the next one would replace
    // it.
    editor->setProperty("aperto", true);
    auto* riga = static_cast<QLineEdit*>(editor);
    riga->setText(indice.data(Qt::EditRole).toString());
    riga->selectAll();
}

void DelegatoIntervalli::setModelData(QWidget* editor, QAbstractItemModel* modello,
                                      const QModelIndex& indice) const {
    modello->setData(indice, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

bool DelegatoIntervalli::eventFilter(QObject* oggetto, QEvent* evento) {
    // Space commits as Enter does.
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
        if (auto* editor = qobject_cast<QWidget*>(oggetto)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(oggetto, evento);
}

} // namespace numelio
