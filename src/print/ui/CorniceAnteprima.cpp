/*
 * Builds the common body of the preview dialogs: a toolbar above a page view that takes the
 * remaining height. Derived windows add their buttons by key, and a click sends the key to their
 * Comando, so buttons and direct calls share one path.
 */
#include "print/ui/CorniceAnteprima.h"

#include "print/ui/VistaPagina.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace numelio {

CorniceAnteprima::CorniceAnteprima(const QString& titolo, QWidget* parent) : QDialog(parent) {
    setWindowTitle(titolo);
    setModal(true);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    barra_ = new QToolBar(this);
    barra_->setObjectName("Bar");
    barra_->setIconSize(QSize(24, 24));
    l->addWidget(barra_);
    vista_ = new VistaPagina(this);
    vista_->setObjectName("PicContainer");
    l->addWidget(vista_, 1);
    resize(900, 700);
}

QAction* CorniceAnteprima::AggiungiPulsante(const QString& chiave, const QString& suggerimento,
                                            QStyle::StandardPixmap icona, bool fisso) {
    QAction* a = barra_->addAction(style()->standardIcon(icona), QString());
    a->setObjectName(chiave);
    a->setToolTip(suggerimento);
    a->setCheckable(fisso);
    // The key is captured by value because the argument is gone by the time of a click.
    connect(a, &QAction::triggered, this, [this, chiave] { Comando(chiave); });
    pulsanti_[chiave] = a;
    return a;
}

void CorniceAnteprima::Spazio(int larghezza) {
    auto* w = new QWidget(barra_);
    w->setFixedWidth(larghezza);
    barra_->addWidget(w);
}

void CorniceAnteprima::AggiungiWidget(QWidget* w) {
    // The fixed width policy keeps the toolbar from stretching the widget.
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    barra_->addWidget(w);
}

void CorniceAnteprima::CasellePagine(QLineEdit*& sopra, QLineEdit*& sotto, bool sottoScrivibile) {
    auto* box = new QWidget(barra_);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(2, 0, 2, 0);
    v->setSpacing(1);
    QFont f("Arial", 9);
    f.setBold(true);
    // Goes through the addresses of the caller's own pointers, so both are set on return. The
    // boxes belong to the container, which goes into the toolbar.
    for (QLineEdit** e : {&sopra, &sotto}) {
        *e = new QLineEdit("0", box);
        (*e)->setAlignment(Qt::AlignCenter);
        (*e)->setFont(f);
        (*e)->setFixedWidth(48);
        v->addWidget(*e);
    }
    sopra->setReadOnly(true);
    sotto->setReadOnly(!sottoScrivibile);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    barra_->addWidget(box);
}

// Gives nullptr for a key that was never added, so callers unsure of the key must check.
QAction* CorniceAnteprima::Pulsante(const QString& chiave) const {
    const auto it = pulsanti_.find(chiave);
    return it == pulsanti_.end() ? nullptr : it->second;
}

} // namespace numelio
