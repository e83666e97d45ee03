/*
 * Builds a modal message form from a mode, a title and four lines, and turns the way it is closed
 * into an answer code. The constructor measures the lines, has CalcolaDisposizioneAvviso work out
 * the layout in twips, then places the children in pixels. A button click or Esc ends in Rispondi,
 * while the close box ends in reject. MostraAvviso runs the form and reads the code afterwards.
 */
#include "shell/ui/Avviso.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace numelio {

namespace {

QFont FontRighe() {
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

QFont FontCasella() {
    QFont f = FontRighe();
    f.setPointSizeF(8.25);
    return f;
}

QStyle::StandardPixmap Pittogramma(IconaAvviso i) {
    switch (i) {
    case IconaAvviso::Esclamazione:
        return QStyle::SP_MessageBoxWarning;
    case IconaAvviso::Teschio:
        return QStyle::SP_MessageBoxCritical;
    case IconaAvviso::Domanda:
        // Leaves the switch for the shared return below, which also serves a value outside the
        // enumeration.
        break;
    }
    return QStyle::SP_MessageBoxQuestion;
}

} // namespace

// There are 1,440 twips to the inch, so at 96 dots per inch the factor is 1/15 and 1,500 twips
// become 100 pixels. A screen reporting no resolution is taken as 96.
double Avviso::PixelPerTwip() const {
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    return dpi / 1440.0;
}

// Position and size are rounded separately, each to the nearest pixel.
QRect Avviso::Rettangolo(double left, double top, double larghezza, double altezza) const {
    const double k = PixelPerTwip();
    return QRect(int(std::lround(left * k)), int(std::lround(top * k)),
                 int(std::lround(larghezza * k)), int(std::lround(altezza * k)));
}

// The answer starts as the mode, so a form not yet answered already reports what the close box
// would give.
Avviso::Avviso(int modo, const QString& titolo, const RigheAvviso& righe, QWidget* parent)
    : QDialog(parent), modo_(modo), risposta_(modo) {
    using namespace MisureAvviso;
    setObjectName("Avviso");
    setWindowTitle(titolo);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(103, 156, 134));
    setPalette(pal);

    const double k = PixelPerTwip();
    const QFont font = FontRighe();
    const QFontMetricsF fm(font);
    std::array<double, 4> larghezze{};
    // The labels are created before the layout is computed because it needs their text widths;
    // they get their places only in the second loop.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromStdString(righe[i]), this);
        l->setObjectName(QString("LabAvviso1_%1").arg(i + 1));
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet("color: white; background: transparent;");
        // The label's width follows its text, measured in twips as the layout wants it.
        larghezze[i] = std::ceil(fm.horizontalAdvance(l->text())) / k;
        righe_[i] = l;
    }
    disposizione_ = CalcolaDisposizioneAvviso(modo, larghezze);
    // The 2 / k adds two pixels, expressed in twips, to the measured width, as slack against
    // cutting the text.
    for (int i = 0; i < 4; ++i)
        righe_[i]->setGeometry(
            Rettangolo(disposizione_.leftRighe[i], TopRighe[i], larghezze[i] + 2 / k, AltezzaRiga));

    // Buttons are numbered from 1, so bottoni_[0] stays null. All three are created in each mode,
    // and those the mode does not use are hidden.
    for (int b = 1; b <= 3; ++b) {
        auto* p = new QPushButton(QString::fromUtf8(disposizione_.caption[b].data(),
                                                    qsizetype(disposizione_.caption[b].size())),
                                  this);
        p->setObjectName(QString("CommAvv%1").arg(b));
        p->setAutoDefault(true);
        p->setGeometry(
            Rettangolo(disposizione_.leftBottoni[b], TopBottoni, LarghezzaBottone, AltezzaBottone));
        p->setVisible(disposizione_.forma.bottoni[b]);
        connect(p, &QPushButton::clicked, this, [this, b] { Rispondi(b); });
        bottoni_[b] = p;
    }

    icona_ = new QLabel(this);
    icona_->setObjectName("ImagAvv");
    icona_->setGeometry(Rettangolo(LeftIcona, TopIcona, LatoIcona, LatoIcona));
    const int lato = int(std::lround(LatoIcona * k));
    icona_->setPixmap(
        style()->standardIcon(Pittogramma(disposizione_.forma.icona)).pixmap(lato, lato));
    icona_->setVisible(disposizione_.forma.conIcona);

    casella_ = new QCheckBox("Non visualizzare questo messaggio", this);
    casella_->setObjectName("CheckAvv");
    casella_->setFont(FontCasella());
    casella_->setStyleSheet("color: yellow;");
    QRect r = Rettangolo(LeftCasella, TopCasella, LarghezzaCasella, AltezzaCasella);
    // The design width was measured for the old font; the text must never be cut.
    r.setWidth(std::max(r.width(), casella_->sizeHint().width()));
    r.setHeight(std::max(r.height(), casella_->sizeHint().height()));
    casella_->setGeometry(r);
    casella_->setVisible(disposizione_.forma.casella);

    setFixedSize(int(std::lround(disposizione_.larghezza * k)),
                 int(std::lround(AltezzaInterna * k)));

    // A focus button of 0 means that the mode names none; the test also keeps the null entry 0
    // from being used.
    if (const int f = disposizione_.forma.bottoneFuoco; f > 0) {
        bottoni_[f]->setDefault(true);
        bottoni_[f]->setFocus();
    }
    // Takes off one override cursor, so that a wait cursor set by the caller does not stay over
    // the question. With none set the call does nothing.
    QApplication::restoreOverrideCursor();
}

void Avviso::Rispondi(int bottone) {
    // The tick counts only when the mode shows the box. The answer must be worked out before
    // done(), which hides the dialog and would make isVisible() false: button 2 with the box
    // ticked gives 12.
    risposta_ = RispostaAvviso(bottone, casella_->isVisible() && casella_->isChecked());
    done(QDialog::Accepted);
}

void Avviso::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Esc presses the mode's cancel button; the close box alone leaves the mode.
        if (const int b = disposizione_.forma.bottoneEsc; b > 0) Rispondi(b);
        // Esc is consumed even when the mode has no cancel button; passed on, QDialog would close
        // the form through reject().
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// QDialog's close event comes here, so the close box gives the mode back as the answer.
void Avviso::reject() {
    risposta_ = modo_;
    QDialog::reject();
}

int MostraAvviso(QWidget* owner, int modo, const QString& titolo, const RigheAvviso& righe) {
    Avviso a(modo, titolo, righe, owner);
    a.exec();
    // The form lives on the stack and is only hidden when exec() returns, so its answer can still
    // be read.
    return a.Risposta();
}

} // namespace numelio
