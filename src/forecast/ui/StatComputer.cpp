/*
 * Fills the forecast numbers at random or by frequency bands and sends every change down one path.
 * A command first updates scelti_, Scrivi then puts it into the program state and refreshes the
 * forecast window, and RichiediRicalcolo asks for a new development if the progress box is in use.
 * ricalcoloRichiesto_ must be raised before that last call, which otherwise returns at once.
 * Closing passes through PuoChiudere, which keeps the dialog open while a recalculation runs and
 * asks that run to stop.
 */
#include "forecast/ui/StatComputer.h"

#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "forecast/ui/Pronostico.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

namespace numelio {

namespace {

// The count box takes digits and backspace only; a blank empties it.
class FiltroConto : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key before the line edit sees it; returning false lets it
    // through.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Keys without text, such as the arrows, pass so that the cursor still moves. The empty
        // test also has to come before t[0] is read below.
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || t.isEmpty()) return false;
        if (t == " ") {
            static_cast<QLineEdit*>(o)->clear();
            return true;
        }
        return !t[0].isDigit();
    }
};

} // namespace

StatComputer::StatComputer(StatoProgramma& stato, const CartellaProgramma& cartella,
                           Pronostico& pronostico, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), pronostico_(pronostico) {
    setObjectName("StatComputer");
    setWindowTitle("Pronostico statistico:");
    auto* principale = new QVBoxLayout(this);

    auto* casuale = new QGroupBox("Pronostico Casuale:", this);
    casuale->setObjectName("FramStatistico");
    auto* gc = new QGridLayout(casuale);
    texNumComp_ = new QLineEdit(casuale);
    texNumComp_->setObjectName("texNumComp");
    texNumComp_->setMaxLength(2);
    texNumComp_->setFixedWidth(40);
    texNumComp_->setToolTip("Inserisci un numero da uno a Novanta ");
    texNumComp_->installEventFilter(new FiltroConto(texNumComp_));
    // textEdited fires for the user's edits and not for setText, so writing the corrected text
    // back does not run this handler again. The text is replaced only when the check changed it,
    // because setText moves the cursor to the end.
    connect(texNumComp_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const ContoRichiesto c = ControllaConto(t.toStdString(), stato_.NumeroMassimo);
        if (QString::fromStdString(c.testo) != t)
            texNumComp_->setText(QString::fromStdString(c.testo));
        numeroRichiesto_ = c.numero;
    });
    // The limit is applied again when editing ends: with a NumeroMassimo of 49, a 57 still in the
    // box becomes 49 both in the box and in numeroRichiesto_.
    connect(texNumComp_, &QLineEdit::editingFinished, this, [this] {
        if (Val(texNumComp_->text().toStdString()) > stato_.NumeroMassimo) {
            numeroRichiesto_ = stato_.NumeroMassimo;
            texNumComp_->setText(QString::number(stato_.NumeroMassimo));
        }
    });
    gc->addWidget(texNumComp_, 0, 0);
    gc->addWidget(new QLabel(" Da  1  a  49", casuale), 0, 1);
    const char* testi[] = {"Pronostico casuale", "Aggiungi casualmente", "Togli casualmente",
                           "Chiudi", "Ricerca"};
    // The position in testi is the command number that CommComputer switches on, so texts and
    // cases must keep the same order. i is captured by value because the loop variable is gone by
    // the time of a click.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("commComputer%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { CommComputer(i); });
        commComputer_[static_cast<size_t>(i)] = b;
    }
    commComputer_[4]->setToolTip("  Impostazione di ricerca dell'archivio  ");
    gc->addWidget(commComputer_[0], 1, 0, 1, 2);
    gc->addWidget(commComputer_[1], 2, 0, 1, 2);
    gc->addWidget(commComputer_[2], 3, 0, 1, 2);
    principale->addWidget(casuale);

    auto* frequenza = new QGroupBox("Frequenza Usciti:", this);
    frequenza->setObjectName("Frame2");
    auto* gf = new QGridLayout(frequenza);
    const char* suggerimenti[] = {nullptr, "  Numeri Più Frequenti  ", "  Numeri Media Frequenza  ",
                                  "  Numeri Meno Frequenti  "};
    // Slot 0 of slider_ and labelPro_ stays null so that indices match the object names, 1 to 3.
    // BandaCambiata reads all three sliders; no value changes after a connect until the loop has
    // built them all.
    for (int i = 1; i <= 3; ++i) {
        auto* s = new QSlider(Qt::Horizontal, frequenza);
        s->setObjectName(QString("Slider1_%1").arg(i));
        s->setRange(0, 49);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setToolTip(QString::fromUtf8(suggerimenti[i]));
        auto* l = new QLabel("0", frequenza);
        l->setObjectName(QString("LabelPro%1").arg(i));
        l->setToolTip(QString::fromUtf8(suggerimenti[i]));
        l->setFixedWidth(34);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        connect(s, &QSlider::valueChanged, this, [this] { BandaCambiata(); });
        slider_[static_cast<size_t>(i)] = s;
        labelPro_[static_cast<size_t>(i)] = l;
        gf->addWidget(s, i - 1, 0);
        gf->addWidget(l, i - 1, 1);
    }
    commPron_ = new QPushButton("Inserisci", frequenza);
    commPron_->setObjectName("CommPron");
    commPron_->setToolTip("  Inserisci Numeri Selezionati  ");
    commPron_->setAutoDefault(false);
    connect(commPron_, &QPushButton::clicked, this, &StatComputer::CommPron);
    gf->addWidget(commPron_, 3, 0, 1, 2);
    principale->addWidget(frequenza);

    framSviluppo_ = new QGroupBox(this);
    framSviluppo_->setObjectName("FramSviluppo");
    auto* ls = new QVBoxLayout(framSviluppo_);
    pictCalcolo_ = new QProgressBar(framSviluppo_);
    pictCalcolo_->setObjectName("PictCalcolo");
    pictCalcolo_->setRange(0, 2400);
    pictCalcolo_->setTextVisible(false);
    pictCalcolo_->setFixedHeight(12);
    ls->addWidget(pictCalcolo_);
    labSegno_ = new QLabel(framSviluppo_);
    labSegno_->setObjectName("LabSegno");
    ls->addWidget(labSegno_);
    principale->addWidget(framSviluppo_);
    // The hidden state of this box doubles as the switch for immediate recalculation:
    // RichiediRicalcolo does nothing while it is hidden.
    framSviluppo_->hide();

    auto* sotto = new QHBoxLayout;
    sotto->addWidget(commComputer_[4]);
    sotto->addStretch();
    sotto->addWidget(commComputer_[3]);
    principale->addLayout(sotto);
    // Needs the sliders, the labels and commPron_ to exist; it sets the first texts, colours and
    // button state for three bands at zero.
    BandaCambiata();

    // With the option on, the box is shown and the request flag starts lowered, so opening the
    // dialog asks for no run by itself. The code 19 is also the one that RichiediRicalcolo writes
    // into FinestraCalcolo.
    if (stato_.OpzioneImmediato == 1) {
        framSviluppo_->show();
        ricalcoloRichiesto_ = false;
        labSegno_->setText(QString::fromStdString("Sistema" + Str(stato_.ColonneInMemoria)));
        if (pronostico_.Servizi().ImmediatoPer) {
            immediato_ = pronostico_.Servizi().ImmediatoPer(this, 19, pictCalcolo_, labSegno_);
        } else {
            // Without the controller, the count of the running development as its progress
            // step would write it.
            orologio_ = new QTimer(this);
            connect(orologio_, &QTimer::timeout, this, [this] {
                // The final count is shown once it is above zero; until then the conditioned count
                // stands in for it.
                const int64_t n =
                    stato_.ColonneFinali > 0 ? stato_.ColonneFinali : stato_.ColonneCondizionate;
                labSegno_->setText(QString::fromStdString("Sistema" + Str(n)));
            });
            orologio_->start(200);
        }
    }
    // Slot 31 is the one that done saves to; the two must stay equal or the position is not found
    // again.
    RipristinaPosizione(this, stato_, 31);
    texNumComp_->setFocus();
}

StatComputer::~StatComputer() {
    // The count box loses the focus while the dialog's children are destroyed, and its
    // editingFinished would then reach a window that is already half gone.
    texNumComp_->disconnect(this);
}

// Runs at each slider movement and judges the three bands together, since BandeAmmesse weighs them
// with the fixed numbers and the maximum. The button and the label colour follow the same answer.
// CommPron reads the counts back from these labels, so their text must stay a number that toInt
// can parse; otherwise it would read 0.
void StatComputer::BandaCambiata() {
    BandeFrequenza b;
    b.PiuFrequenti = slider_[1]->value();
    b.MediaFrequenza = slider_[2]->value();
    b.MenoFrequenti = slider_[3]->value();
    const bool ammesse = BandeAmmesse(b, stato_.NumeriFissi, stato_.NumeroMassimo);
    commPron_->setEnabled(ammesse);
    for (int i = 1; i <= 3; ++i) {
        labelPro_[static_cast<size_t>(i)]->setText(
            QString::fromStdString(Str(slider_[static_cast<size_t>(i)]->value())));
        QPalette p = labelPro_[static_cast<size_t>(i)]->palette();
        p.setColor(QPalette::Window, ammesse ? Qt::white : QColor(0xFF, 0x60, 0x60));
        labelPro_[static_cast<size_t>(i)]->setPalette(p);
    }
}

// Commands 0 to 2 change the numbers and go on to the common ending; 3 and 4 return from their own
// case. The generator is seeded from the clock at every call, so a sequence of draws does not
// carry on from one click to the next.
void StatComputer::CommComputer(int indice) {
    caso_.Riavvia(std::chrono::steady_clock::now().time_since_epoch().count());
    bool cambiato = false;
    switch (indice) {
    case 0:
        cambiato = PronosticoCasuale(stato_.NumeriPronostico, stato_.NumeroMassimo,
                                     numeroRichiesto_, caso_, scelti_);
        break;
    case 1:
        cambiato = AggiungiCasuale(stato_.NumeriPronostico, stato_.NumeroMassimo, caso_, scelti_);
        break;
    case 2:
        cambiato = TogliCasuale(stato_.NumeriPronostico, stato_.NumeroMassimo, caso_, scelti_);
        break;
    case 3:
        // Goes through this class's reject, so the button obeys the same closing rule as Escape.
        reject();
        return;
    case 4:
        if (pronostico_.Servizi().ApriFinestra)
            pronostico_.Servizi().ApriFinestra(NomiFinestre::Ricerca);
        return;
    default:
        return;
    }
    // When the draw reports no change, neither the board nor a running development is touched.
    if (!cambiato) return;
    Scrivi();
    ricalcoloRichiesto_ = true;
    RichiediRicalcolo();
}

// Reads the draws and counts the frequencies afresh at each press. The bands are expected to be
// ones that BandeAmmesse accepts: BandaCambiata disables the button for others, and they are not
// checked again here.
void StatComputer::CommPron() {
    const auto estrazioni = NumeriEstrazioniInGioco(cartella_);
    const auto frequenze = ContaFrequenze(estrazioni, stato_.EstrazioniInGioco);
    BandeFrequenza b;
    b.PiuFrequenti = labelPro_[1]->text().toInt();
    b.MediaFrequenza = labelPro_[2]->text().toInt();
    b.MenoFrequenti = labelPro_[3]->text().toInt();
    PronosticoFrequenze(stato_.NumeriPronostico, stato_.NumeroMassimo, frequenze,
                        stato_.EstrazioniInGioco, b, scelti_);
    Scrivi();
    ricalcoloRichiesto_ = true;
    RichiediRicalcolo();
}

// The state is written before the refresh, so that the forecast window is updated from the new
// numbers.
void StatComputer::Scrivi() {
    ScriviPronostico(stato_, scelti_, pronostico_.Servizi().AzzeraColonne);
    pronostico_.AggiornaPronostico();
}

// Each raised flag gives one request: it is lowered before the call, so calling again without a
// new change does nothing. FinestraCalcolo is set first, so it already names this window when the
// service runs. Without the service, the stop flag is raised instead.
void StatComputer::RichiediRicalcolo() {
    if (!ricalcoloRichiesto_ || framSviluppo_->isHidden()) return;
    ricalcoloRichiesto_ = false;
    stato_.FinestraCalcolo = 19;
    if (pronostico_.Servizi().CalcoloImmediato)
        pronostico_.Servizi().CalcoloImmediato();
    else
        stato_.InterrompiCalcolo = true;
}

// More than a question: while a recalculation runs it also records the closing request, raises the
// stop flag and answers false. The dialog then stays open for now.
bool StatComputer::PuoChiudere() {
    if (stato_.RicalcoloInCorso) {
        stato_.RichiestaChiusura = 200;
        stato_.InterrompiCalcolo = true;
        return false;
    }
    return true;
}

void StatComputer::reject() {
    if (PuoChiudere()) QDialog::reject();
}

// For a visible dialog the base handler calls reject, which asks PuoChiudere once more; with no
// run going on, both answers are yes.
void StatComputer::closeEvent(QCloseEvent* e) {
    if (PuoChiudere())
        QDialog::closeEvent(e);
    else
        e->ignore();
}

// Accepting and rejecting both end here, so the position is saved whichever way the dialog closes.
void StatComputer::done(int risultato) {
    RicordaPosizione(this, stato_, 31);
    QDialog::done(risultato);
}

} // namespace numelio
