/*
 * Shows the help file in a single window with its own back, forward and index buttons. Apri finds
 * the window through the pointer kept by Unica, or creates it, then has MostraArgomento load the
 * file and scroll to the topic. Closing deletes the window, which empties that pointer, so the
 * next Apri builds a new one.
 */
#include "shell/ui/FinestraAiuto.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace numelio {

namespace {

// A QPointer turns null by itself when the window is deleted, so Aperta gives null after a close
// instead of a dangling address.
QPointer<FinestraAiuto>& Unica() {
    static QPointer<FinestraAiuto> finestra;
    return finestra;
}

} // namespace

FinestraAiuto::FinestraAiuto(const QString& file, QWidget* parent)
    : QWidget(parent, Qt::Window), file_(file) {
    setObjectName(QStringLiteral("FinestraAiuto"));
    setWindowTitle(QStringLiteral("Guida di Numelio"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    auto* tasti = new QHBoxLayout;
    indietro_ = new QPushButton(QStringLiteral("Indietro"), this);
    indietro_->setObjectName(QStringLiteral("AiutoIndietro"));
    avanti_ = new QPushButton(QStringLiteral("Avanti"), this);
    avanti_->setObjectName(QStringLiteral("AiutoAvanti"));
    auto* indice = new QPushButton(QStringLiteral("Indice"), this);
    indice->setObjectName(QStringLiteral("AiutoIndice"));
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("AiutoChiudi"));
    tasti->addWidget(indietro_);
    tasti->addWidget(avanti_);
    tasti->addWidget(indice);
    tasti->addStretch();
    tasti->addWidget(chiudi);
    l->addLayout(tasti);
    testo_ = new QTextBrowser(this);
    testo_->setObjectName(QStringLiteral("TestoAiuto"));
    // Links inside the help move within it; a web address goes to the desktop's browser.
    testo_->setOpenExternalLinks(true);
    l->addWidget(testo_);
    // There is no history yet; from here on the browser's signals switch the two buttons.
    indietro_->setEnabled(false);
    avanti_->setEnabled(false);
    connect(testo_, &QTextBrowser::backwardAvailable, indietro_, &QPushButton::setEnabled);
    connect(testo_, &QTextBrowser::forwardAvailable, avanti_, &QPushButton::setEnabled);
    connect(indietro_, &QPushButton::clicked, testo_, &QTextBrowser::backward);
    connect(avanti_, &QPushButton::clicked, testo_, &QTextBrowser::forward);
    // The empty topic stands for the start of the help.
    connect(indice, &QPushButton::clicked, this, [this] { MostraArgomento({}); });
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    resize(720, 560);
}

void FinestraAiuto::MostraArgomento(const QString& argomento) {
    argomento_ = argomento;
    QUrl url = QUrl::fromLocalFile(file_);
    // The fragment is left out of the comparison: at "guida.html#stampa" the file "guida.html"
    // counts as loaded and is not set again. If a link has led to another file, the help file is
    // loaded anew.
    if (testo_->source().isEmpty() || testo_->source().adjusted(QUrl::RemoveFragment) != url)
        testo_->setSource(url);
    if (argomento.isEmpty()) {
        testo_->scrollToAnchor(QStringLiteral("top"));
        // Moving the caret to the start brings the top into view even if the page has no "top"
        // anchor.
        testo_->moveCursor(QTextCursor::Start);
        testo_->ensureCursorVisible();
    } else {
        testo_->scrollToAnchor(argomento);
    }
}

FinestraAiuto* FinestraAiuto::Aperta() {
    return Unica();
}

FinestraAiuto* FinestraAiuto::Apri(const QString& file, const QString& argomento) {
    // A reference to the shared pointer itself, so the assignments below are what Aperta sees
    // later.
    QPointer<FinestraAiuto>& f = Unica();
    // Above a modal window the help must belong to it, or the modal window would block it.
    QWidget* sopra = QApplication::activeModalWidget();
    // With the help open on its own and a modal dialog now active, the parents differ (null
    // against the dialog), so the window is replaced. deleteLater lets a running slot of the old
    // window finish first.
    if (f && f->parentWidget() != sopra) {
        f->deleteLater();
        f = nullptr;
    }
    // `file` is used just for a new window; one that is kept goes on with the file it was created
    // with.
    if (!f) f = new FinestraAiuto(file, sopra);
    f->MostraArgomento(argomento);
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}

} // namespace numelio
