/*
 * Builds the dialog that splits the system's cost into shares, and recomputes the share cost
 * whenever the text of the box changes. The scroll bar writes its value to QuoteSistema at once
 * and then into the box, whose change signal triggers the calculation; typed text reaches
 * QuoteSistema only on OK.
 */
#include "forecast/ui/Quote.h"

#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"
#include "forecast/Quote.h"
#include "shell/ui/ServiziFinestre.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

namespace numelio {

Quote::Quote(StatoProgramma& stato, int32_t NumeriInGioco, QWidget* parent)
    : QDialog(parent), stato_(stato) {
    setObjectName("Quote");
    setWindowTitle("Quote:");
    auto* principale = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Divisione in quote:", this);
    frame->setObjectName("Frame1");
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel("Dividi in quote da  =", frame), 0, 0);
    quotes_ = new QLineEdit(frame);
    quotes_->setObjectName("Quotes");
    // Up to 9,999 shares: the box takes the number itself, never its print form.
    quotes_->setMaxLength(4);
    quotes_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), quotes_));
    quotes_->setFixedWidth(70);
    g->addWidget(quotes_, 0, 1);
    barra_ = new QScrollBar(Qt::Horizontal, frame);
    barra_->setObjectName("HScrSequele2");
    g->addWidget(barra_, 1, 0, 1, 2);
    g->addWidget(new QLabel("Costo del sistema :", frame), 2, 0);
    costo_ = new QLabel(frame);
    costo_->setObjectName("Labba2");
    g->addWidget(costo_, 2, 1);
    g->addWidget(new QLabel("Costo  singole quote:", frame), 3, 0);
    quota_ = new QLabel(frame);
    quota_->setObjectName("Labba4");
    g->addWidget(quota_, 3, 1);
    principale->addWidget(frame);
    auto* tasti = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("CommQuote0");
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("CommQuote1");
    connect(ok, &QPushButton::clicked, this, &Quote::accept);
    connect(annulla, &QPushButton::clicked, this, &Quote::reject);
    tasti->addStretch();
    tasti->addWidget(ok);
    tasti->addWidget(annulla);
    principale->addLayout(tasti);

    // The cost must be known before the box is filled below, because CalcolaQuota returns at once
    // while it still equals a default Currency.
    costoSistema_ = CostoSistema(stato_, NumeriInGioco);
    costo_->setText(QString::fromStdString(stato_.TestoCosto));
    if (stato_.QuoteSistema == 0) stato_.QuoteSistema = 1;
    // Connected before the first setText, so that filling the empty box already computes the share
    // cost shown at opening.
    connect(quotes_, &QLineEdit::textChanged, this, &Quote::CalcolaQuota);
    quotes_->setText(QString::fromStdString(TestoIntero(stato_.QuoteSistema)));
    barra_->setRange(1, MassimoQuote);
    barra_->setValue(std::clamp(stato_.QuoteSistema, 1, MassimoQuote));
    connect(barra_, &QScrollBar::valueChanged, this, [this](int v) {
        if (caricamento_) return;
        stato_.QuoteSistema = v;
        quotes_->setText(QString::fromStdString(TestoIntero(v)));
    });
    caricamento_ = false;
    RipristinaPosizione(this, stato_, 57);
}

void Quote::CalcolaQuota() {
    if (costoSistema_ == Currency{}) return;
    // An emptied box goes back to "1"; that setText re-enters this method through textChanged, and
    // the nested call does the calculation, hence the return.
    if (quotes_->text().trimmed().isEmpty()) {
        quotes_->setText("1");
        return;
    }
    // When TestoQuota gives no text, the label keeps the previous share cost.
    if (auto t =
            TestoQuota(costoSistema_, static_cast<int64_t>(Val(quotes_->text().toStdString()))))
        quota_->setText(QString::fromStdString(*t));
}

// CalcolaQuota runs first because, with a cost present, it turns an empty box into "1" before the
// count is read.
void Quote::accept() {
    CalcolaQuota();
    stato_.QuoteSistema = static_cast<int32_t>(Val(quotes_->text().toStdString()));
    QDialog::accept();
}

// Both OK and Annulla end here through QDialog, so the position is stored either way; 57 must
// match the number the constructor restores from.
void Quote::done(int risultato) {
    RicordaPosizione(this, stato_, 57);
    QDialog::done(risultato);
}

} // namespace numelio
