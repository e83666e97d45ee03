/*
 * Builds one dialog in two forms, chosen by modo at construction: an About box ended by its OK
 * button, or a start-up splash with a waiting button. The version, the links and the button row
 * are laid out once, so a later change to the state's addresses does not reach an open window.
 * While CodiceScambio is 12345, closeEvent() and reject() both refuse, whichever form is shown.
 */
#include "shell/ui/Forum.h"

#include "common/StatoProgramma.h"
#include "shell/Predefiniti.h"
#include "shell/ui/ServiziFinestre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace numelio {

namespace {
QFrame* Linea(QWidget* parent) {
    auto* l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
} // namespace

Forum::Forum(StatoProgramma& stato, Modo modo, QWidget* parent) : QDialog(parent), stato_(stato) {
    setObjectName("Forum");
    setWindowTitle("Informazioni su  ZUV-Numelio");
    auto* v = new QVBoxLayout(this);

    auto* testa = new QHBoxLayout;
    auto* icona = new QLabel(this);
    icona->setObjectName("picIcon");
    icona->setPixmap(QApplication::windowIcon().isNull()
                         ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48)
                         : QApplication::windowIcon().pixmap(48, 48));
    testa->addWidget(icona, 0, Qt::AlignTop);
    auto* titoli = new QVBoxLayout;
    auto* titolo = new QLabel("ZUV-Numelio", this);
    titolo->setObjectName("lblTitle");
    QFont f = titolo->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    titolo->setFont(f);
    auto* versione = new QLabel(QString::fromStdString(TestoVersione()), this);
    versione->setObjectName("lblVersion");
    titoli->addWidget(titolo);
    titoli->addWidget(versione);
    testa->addLayout(titoli, 1);
    v->addLayout(testa);

    v->addWidget(Linea(this));
    // The addresses are read here, so CaricaIndirizzi() must have filled the state first.
    const QString sito = QString::fromStdString(stato.IndirizzoSito);
    auto* descrizione = new QLabel(this);
    descrizione->setObjectName("lblDescription");
    // The address goes into both an attribute and the visible text of rich text, so a "&" or a
    // quote in it has to be escaped in each place.
    descrizione->setText("Programma per il gioco al Numelio: <a href=\"" + sito.toHtmlEscaped() +
                         "\">" + sito.toHtmlEscaped() + "</a>");
    descrizione->setTextFormat(Qt::RichText);
    // QLabel does not open links by itself by default; it emits linkActivated, and ApriDocumento()
    // does the opening.
    connect(descrizione, &QLabel::linkActivated, this,
            [](const QString& indirizzo) { ApriDocumento(indirizzo); });
    v->addWidget(descrizione);
    auto* email = new QLabel("  E-Mail:   " + QString::fromStdString(stato.IndirizzoEmail), this);
    email->setObjectName("lblDisclaimer");
    email->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(email);
    auto* credito = new QLabel(
        QString::fromUtf8(CreditoPredefinito.data(), qsizetype(CreditoPredefinito.size())), this);
    credito->setObjectName("Label1");
    v->addWidget(credito);
    v->addWidget(Linea(this));

    auto* basso = new QHBoxLayout;
    basso->addStretch();
    if (modo == Modo::Informazioni) {
        auto* ok = new QPushButton("OK", this);
        ok->setObjectName("cmdOK");
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        basso->addWidget(ok);
    } else {
        auto* attesa =
            new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), "Attendi:", this);
        attesa->setObjectName("ComAttesa");
        attesa->setFocusPolicy(Qt::NoFocus);
        basso->addWidget(attesa);
        basso->addStretch();
        // Removing the hint only takes away the button; a close request from elsewhere still
        // arrives and is refused in closeEvent().
        setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    }
    v->addLayout(basso);
    // 5550 / 15 gives a minimum of 370 pixels.
    setMinimumWidth(5550 / 15);
}

// Ignoring the event keeps the window open, even for a close() from the program itself, so
// CodiceScambio has to change before the splash is closed this way.
void Forum::closeEvent(QCloseEvent* e) {
    if (stato_.CodiceScambio == 12345) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Esc calls reject() without a close event, so the check in closeEvent() alone would let the key
// dismiss the splash.
void Forum::reject() {
    if (stato_.CodiceScambio == 12345) return; // the splash stays until the start-up is over
    QDialog::reject();
}

} // namespace numelio
