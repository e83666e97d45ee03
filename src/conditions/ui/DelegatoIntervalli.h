#pragma once
// The cell editor of a range grid: a line editor over the cell that takes only what the row's
// bounds can hold (digits, and one decimal comma on the rows of two decimals), typed or pasted
// alike. Every change of its text is committed to the cell at once, so Esc only closes it and
// the value typed stays; Enter or Space commit and close it.

#include <QStyledItemDelegate>
#include <QValidator>

namespace numelio {

class EditoreIntervalli;

class ValidatoreIntervalli : public QValidator {
    Q_OBJECT
public:
    ValidatoreIntervalli(const EditoreIntervalli& editore, int riga, QObject* parent);
    State validate(QString& testo, int& posizione) const override;

private:
    const EditoreIntervalli& editore_;
    int riga_;
};

class DelegatoIntervalli : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegatoIntervalli(const EditoreIntervalli& editore, QObject* parent);

    QWidget* createEditor(QWidget* genitore, const QStyleOptionViewItem& opzioni,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modello,
                      const QModelIndex& indice) const override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    const EditoreIntervalli& editore_;
};

} // namespace numelio
