/*
 * Asks for a range of filter columns and applies one operation, deletion or number replacement,
 * directly to the caller's list. The operation given to the constructor decides the texts and
 * whether the two number fields exist. The fields limit what can be typed, and Ok() checks the
 * values again before it touches the list. The caller learns from Cambiata() whether a refresh is
 * needed, since closing with "OK" alone does not say so.
 */
#include "filters/ui/ColonneFiltroIntervallo.h"

#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "filters/ElencoFiltri.h"
#include "filters/ui/CampoIntervallo.h"
#include "shell/ui/ServiziFinestre.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace numelio {

namespace {

// One slot for both operations, so the two windows reopen at the same place.
constexpr int SlotPosizione = 13;

} // namespace

ColonneFiltroIntervallo::ColonneFiltroIntervallo(StatoProgramma& stato, Messaggi& messaggi,
                                                 ElencoFiltri& elenco, int32_t righe,
                                                 OperazioneIntervallo operazione, QWidget* parent)
    : QDialog(parent), stato_(stato), messaggi_(messaggi), elenco_(elenco),
      operazione_(operazione) {
    const bool elimina = operazione_ == OperazioneIntervallo::Elimina;
    setObjectName(elimina ? "ColonneFiltroElimona" : "ColonneFiltroCambia");
    setWindowTitle(elimina ? "Elimina Colonne:" : "Sostituzione di Segni:");
    setModal(true);

    auto* frame =
        new QGroupBox(elimina ? "Elimina dalla alla..." : "Sostituisci dalla alla...", this);
    frame->setObjectName("Frame1");
    auto* f = new QGridLayout(frame);
    da_ = new CampoIntervallo("0", frame);
    a_ = new CampoIntervallo("1", frame);
    f->addWidget(new QLabel("Da:", frame), 0, 0);
    f->addWidget(da_, 0, 1);
    f->addWidget(new QLabel("A:", frame), 1, 0);
    f->addWidget(a_, 1, 1);
    // Both ends are bounded by the number of filter columns, so the range cannot reach past the
    // filled part of the list.
    da_->ImpostaMassimo(righe);
    a_->ImpostaMassimo(righe);
    if (!elimina) a_->ImpostaValore(righe);

    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    // Only replacement has these fields; in a deletion ricerca_ and sostituisci_ stay null.
    if (!elimina) {
        auto* numeri = new QGridLayout;
        ricerca_ = new QLineEdit(this);
        ricerca_->setObjectName("TexPicche");
        sostituisci_ = new QLineEdit(this);
        sostituisci_->setObjectName("TexPiccheDue");
        for (QLineEdit* e : {ricerca_, sostituisci_}) {
            e->setMaxLength(2);
            e->setAlignment(Qt::AlignCenter);
            e->setFixedWidth(48);
            // The filter goes on these two fields alone. eventFilter() counts on that, since it
            // uses sostituisci_ without testing it.
            e->installEventFilter(this);
        }
        numeri->addWidget(new QLabel("Ricerca:", this), 0, 0);
        numeri->addWidget(ricerca_, 0, 1);
        numeri->addWidget(new QLabel("Sostituisci con:", this), 1, 0);
        numeri->addWidget(sostituisci_, 1, 1);
        l->addLayout(numeri);
    }
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("Command10");
    annulla_ = new QPushButton(elimina ? " Annulla" : "Annulla", this);
    annulla_->setObjectName("Command11");
    // Otherwise Enter in a field would press a button of the dialog and could carry out the
    // operation before the range is complete.
    for (QPushButton* b : {ok_, annulla_})
        b->setAutoDefault(false);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(ok_);
    b->addWidget(annulla_);
    l->addLayout(b);
    l->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok_, &QPushButton::clicked, this, &ColonneFiltroIntervallo::Ok);
    connect(annulla_, &QPushButton::clicked, this, &ColonneFiltroIntervallo::reject);
    // Leaving "Da" pulls "A" up when it would end before the start: "Da" 8 with "A" 3 gives 8 to
    // 8.
    connect(da_, &CampoIntervallo::Lasciato, this, [this] {
        if (a_->Valore() < da_->Valore()) a_->ImpostaValore(da_->Valore());
    });
    RipristinaPosizione(this, stato_, SlotPosizione);
}

// Lets digits through and swallows other characters. Keys without text, such as the arrows, pass,
// and so do the editing and closing keys named below, which do carry a control character.
bool ColonneFiltroIntervallo::eventFilter(QObject* o, QEvent* e) {
    auto* campo = qobject_cast<QLineEdit*>(o);
    if (campo && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const bool cifra = t.size() == 1 && t.at(0).isDigit();
        if (!cifra && !t.isEmpty() && k->key() != Qt::Key_Backspace && k->key() != Qt::Key_Tab &&
            k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape)
            return true;
    }
    // Capped on release, when the text already holds the new digit: 73 becomes 49. The number to
    // search for is not corrected here but checked in Ok().
    if (campo == sostituisci_ && e->type() == QEvent::KeyRelease &&
        sostituisci_->text().toInt() > 49)
        sostituisci_->setText("49");
    return QDialog::eventFilter(o, e);
}

void ColonneFiltroIntervallo::Ok() {
    int32_t da = da_->Valore(), a = a_->Valore();
    // Repeats the rule applied on leaving "Da", so the range is in order however the fields got
    // their values.
    if (a < da) {
        a_->ImpostaValore(da);
        a = da;
    }
    const IntervalloRighe in = IntervalloRigheDi(da, a);
    if (operazione_ == OperazioneIntervallo::Elimina) {
        // The rows move up; the list keeps its length.
        cambiata_ = in.Righe() > 0;
        elenco_.Elimina(in.da, in.a);
        accept();
        return;
    }
    bool ok1 = false, ok2 = false;
    // An empty field fails the conversion and clears its flag, which keeps a missing replacement
    // apart from a typed 0, the value that removes the number.
    const int vecchio = ricerca_->text().trimmed().toInt(&ok1);
    const int nuovo = std::min(sostituisci_->text().trimmed().toInt(&ok2), 49);
    if (!ok1 || !ok2 || vecchio < 1 || vecchio > 49) {
        messaggi_.Avviso(113, "Avviso:",
                         {"", "Inserire il numero da cercare (da 1 a 49) e quello",
                          "con cui sostituirlo (da 0 a 49, 0 lo toglie).", ""});
        (ok1 && vecchio >= 1 ? sostituisci_ : ricerca_)->setFocus();
        return;
    }
    const int32_t rifiutate = elenco_.SostituisciNumero(in.da, in.a, vecchio, nuovo);
    // False only when no row of the range was left to work on: 5 rows with 2 refused give true, 5
    // with 5 refused give false.
    cambiata_ = in.Righe() > rifiutate;
    if (rifiutate > 0)
        messaggi_.Avviso(113, "Avviso:",
                         {"non e stato possibile verificare",
                          "il numero in = [" + Str(rifiutate) + "]  Colonne",
                          "Per il semplice motivo che il numero ",
                          "che si vuole inserire e presente nella colonna."});
    accept();
}

// "OK" and "Annulla" both pass through here, so the position is remembered either way.
void ColonneFiltroIntervallo::done(int risultato) {
    RicordaPosizione(this, stato_, SlotPosizione);
    QDialog::done(risultato);
}

} // namespace numelio
