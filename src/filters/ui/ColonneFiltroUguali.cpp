/*
 * Edits four tables of seven limits directly in StatoProgramma, with a copy taken at opening as
 * the way back. A key release passes from eventFilter to Salva, which writes the box into its
 * table through Tabella and tells calcolo_, when there is one, that the limits changed. Azzera
 * does the same for a whole group, and Mostra redraws the boxes from the tables. The ways out meet
 * in done, which decides by confermati_ whether the tables stay or take back copia_; OK sets that
 * flag only once VerificaLimitiUguali has passed.
 */
#include "filters/ui/ColonneFiltroUguali.h"

#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/MessaggiCondivisi.h"
#include "conditions/ui/CicloEditore.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "filters/LimitiUguali.h"
#include "shell/ui/ServiziFinestre.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int SlotPosizione = 13;
constexpr int CodiceFinestra = 24;

// The index is misura * 2 + k, with misura 0 for points and 1 for consecutive values, k 0 for the
// minimum and 1 for the maximum: misura 1 with k 0 gives 2, ConsecUgualiMin. box_ and copia_
// follow the same order, so a change here must reach them too. i must stay below 4.
std::array<int32_t, 7>& Tabella(StatoProgramma& s, size_t i) {
    std::array<int32_t, 7>* t[4] = {&s.PuntiUgualiMin, &s.PuntiUgualiMax, &s.ConsecUgualiMin,
                                    &s.ConsecUgualiMax};
    return *t[i];
}

bool DiMassimo(size_t i) {
    return i % 2 == 1;
}

} // namespace

ColonneFiltroUguali::ColonneFiltroUguali(StatoProgramma& stato, const CartellaProgramma& cartella,
                                         ServiziUguali servizi, QWidget* parent)
    : QDialog(parent), stato_(stato), servizi_(std::move(servizi)) {
    setObjectName("ColonneFiltroUguali");
    setWindowTitle("Somma punti uguali:");
    setModal(true);
    // Taken before Salva or Azzera can run, since both write straight into the program's state.
    for (size_t i = 0; i < 4; ++i)
        copia_[i] = Tabella(stato_, i);
    const ColonneAmmesse ammesse = ContaColonneAmmesse(stato_);

    auto* radice = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout;
    radice->addLayout(frames);
    const char* nomiBox[4] = {"TexPicche", "TexPiccheDue", "TexPiccheTre", "TexPiccheQua"};
    for (int misura = 0; misura < 2; ++misura) {
        auto* frame = new QGroupBox(misura == 0 ? "Punti:" : "Consecutivi:", this);
        frame->setObjectName(misura == 0 ? "FramePunti" : "FrameConsecutivi");
        if (misura == 0) framPunti_ = frame;
        auto* g = new QGridLayout(frame);
        g->addWidget(new QLabel("Minimo", frame), 0, 1, Qt::AlignCenter);
        g->addWidget(new QLabel("Massimo", frame), 0, 2, Qt::AlignCenter);
        g->addWidget(new QLabel("Valori Inseribili", frame), 0, 3, 1, 2, Qt::AlignCenter);
        g->addWidget(new QLabel("Da:", frame), 1, 3, Qt::AlignCenter);
        g->addWidget(new QLabel("A:", frame), 1, 4, Qt::AlignCenter);
        for (int v = 0; v <= 6; ++v) {
            auto* nome = new QLabel(misura == 0 ? QString("Punti %1").arg(v)
                                                : QString("Consecutivi  %1").arg(v),
                                    frame);
            g->addWidget(nome, v + 2, 0);
            for (int k = 0; k < 2; ++k) {
                const size_t i = static_cast<size_t>(misura * 2 + k);
                auto* box = new QLineEdit(frame);
                box->setObjectName(QString("%1%2").arg(nomiBox[i]).arg(v));
                box->setFixedWidth(60);
                box->setAlignment(Qt::AlignCenter);
                // Five characters cap an entry at 99999, so the conversion in Salva cannot
                // overflow an int32_t.
                box->setMaxLength(5);
                box->installEventFilter(this);
                box_[i][static_cast<size_t>(v)] = box;
                g->addWidget(box, v + 2, k + 1);
            }
            auto* da = new QLabel("0", frame);
            da->setObjectName(QString(misura == 0 ? "LabIns%1" : "LabCons%1").arg(v));
            auto* a = new QLabel(
                QString::fromStdString(Str(
                    (misura == 0 ? ammesse.punti : ammesse.consecutivi)[static_cast<size_t>(v)])),
                frame);
            a->setObjectName(QString(misura == 0 ? "LabIn2%1" : "LabCon2%1").arg(v));
            ammesse_[static_cast<size_t>(misura)][static_cast<size_t>(v)] = a;
            g->addWidget(da, v + 2, 3, Qt::AlignCenter);
            g->addWidget(a, v + 2, 4, Qt::AlignCenter);
        }
        auto* azzera = new QPushButton(
            QIcon::fromTheme("edit-clear", style()->standardIcon(QStyle::SP_DialogResetButton)), "",
            frame);
        azzera->setObjectName(QString("Command1%1").arg(misura + 2));
        azzera->setToolTip(" Elimina la colonnina evidenziata ");
        // An auto-default button would be clicked by Enter typed in a limit box; the other buttons
        // made here are set the same way.
        azzera->setAutoDefault(false);
        // comandi_ holds OK at 0, Annulla at 1 and the two reset buttons at 2 and 3, hence the
        // shift of misura by 2.
        comandi_[static_cast<size_t>(misura + 2)] = azzera;
        connect(azzera, &QPushButton::clicked, this, [this, misura] { Azzera(misura); });
        g->addWidget(azzera, 9, 0, 1, 5, Qt::AlignLeft);
        frames->addWidget(frame);
    }

    const ProgressoEditore progresso = CreaProgresso(this);
    framSviluppo_ = progresso.frame;
    pictCalcolo_ = progresso.barra;
    labSegno_ = progresso.segno;
    radice->addWidget(framSviluppo_);

    auto* basso = new QHBoxLayout;
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setAutoDefault(false);
    // The lambda keeps a reference to the caller's cartella, which therefore has to outlive the
    // dialog.
    connect(aiuto, &QPushButton::clicked, this,
            [this, &cartella] { ApriAiuto(cartella, "ColonneFiltroUguali"); });
    comandi_[0] = new QPushButton("OK", this);
    comandi_[0]->setObjectName("Command10");
    comandi_[1] = new QPushButton("Annulla", this);
    comandi_[1]->setObjectName("Command11");
    for (int i = 0; i < 2; ++i)
        comandi_[static_cast<size_t>(i)]->setAutoDefault(false);
    basso->addWidget(aiuto);
    basso->addStretch();
    basso->addWidget(comandi_[0]);
    basso->addWidget(comandi_[1]);
    radice->addLayout(basso);
    // The window keeps to its layout's size hint, so it grows by itself when the progress frame is
    // shown below.
    radice->setSizeConstraint(QLayout::SetFixedSize);

    connect(comandi_[0], &QPushButton::clicked, this, [this] {
        const int fallito = VerificaLimitiUguali(stato_, ContaColonneAmmesse(stato_));
        if (fallito >= 0) {
            if (servizi_.messaggi) AvvisoMinimoSuperiore(*servizi_.messaggi);
            // A result of 0 or more numbers the refused minimum as misura * 7 + valore: 9 gives 9
            // / 7 = 1 and 9 % 7 = 2, the minimum of consecutive value 2. The dialog stays open
            // with that box selected for retyping.
            QLineEdit* box = Minimo(fallito / 7, fallito % 7);
            box->setFocus();
            box->selectAll();
            return;
        }
        // Must come before done, which ignores its argument and would otherwise restore the old
        // limits.
        confermati_ = true;
        done(Accepted);
    });
    connect(comandi_[1], &QPushButton::clicked, this, [this] { done(Rejected); });

    Mostra();
    RipristinaPosizione(this, stato_, SlotPosizione);
    // Without the option or a controller calcolo_ stays null, which is why Salva, Azzera and done
    // test it before use.
    if (stato_.OpzioneImmediato == 1 && servizi_.controllore) {
        if (stato_.ModoOrtogonale == 0) {
            framSviluppo_->show();
            framPunti_->setTitle(QString::fromStdString(TitoloDistribuzione()));
            labSegno_->setText(QString::fromStdString("Sistema" + Str(stato_.ColonneInMemoria)));
        }
        CalcoloImmediato::Impostazioni imp;
        imp.codice = CodiceFinestra;
        imp.barra = pictCalcolo_;
        imp.segno = labSegno_;
        // Remembers that a development took place, so that a cancelled dialog knows it has columns
        // to empty.
        imp.dopo = [this] { sviluppoEseguito_ = true; };
        calcolo_ = new CalcoloImmediato(*servizi_.controllore, this, std::move(imp));
    }
}

ColonneFiltroUguali::~ColonneFiltroUguali() = default;

QLineEdit* ColonneFiltroUguali::Minimo(int misura, int valore) const {
    return box_[static_cast<size_t>(misura * 2)][static_cast<size_t>(valore)];
}

QLineEdit* ColonneFiltroUguali::Massimo(int misura, int valore) const {
    return box_[static_cast<size_t>(misura * 2 + 1)][static_cast<size_t>(valore)];
}

QLabel* ColonneFiltroUguali::Ammesse(int misura, int valore) const {
    return ammesse_[static_cast<size_t>(misura)][static_cast<size_t>(valore)];
}

// Maxima pass through MassimoMostrato because the table marks a missing limit with SenzaLimite;
// minima are shown as stored.
void ColonneFiltroUguali::Mostra() {
    for (size_t i = 0; i < 4; ++i)
        for (size_t v = 0; v <= 6; ++v) {
            const int32_t x = Tabella(stato_, i)[v];
            box_[i][v]->setText(QString::number(DiMassimo(i) ? MassimoMostrato(x) : x));
        }
}

// Finds the box's table and value by searching box_ for the pointer. Text that is empty or not a
// number converts to 0, and the box is rewritten only if its text differs from the number's plain
// form: "007" becomes "7" and "" becomes "0". Skipping equal text matters because setText would
// move the cursor to the end after each key.
void ColonneFiltroUguali::Salva(QLineEdit* box) {
    for (size_t i = 0; i < 4; ++i)
        for (size_t v = 0; v <= 6; ++v) {
            if (box_[i][v] != box) continue;
            const int32_t x = box->text().trimmed().toInt();
            Tabella(stato_, i)[v] = DiMassimo(i) ? MassimoDellaTabella(x) : x;
            if (box->text() != QString::number(x)) box->setText(QString::number(x));
        }
    if (calcolo_) calcolo_->Cambiato();
}

// Removes the limits of one group: minima go to 0 and maxima to SenzaLimite, not 0, which would be
// a limit. Mostra has to follow, as filling the tables does not touch the boxes.
void ColonneFiltroUguali::Azzera(int misura) {
    for (size_t k = 0; k < 2; ++k) {
        const size_t i = static_cast<size_t>(misura) * 2 + k;
        Tabella(stato_, i).fill(DiMassimo(i) ? SenzaLimite : 0);
    }
    Mostra();
    if (calcolo_) calcolo_->Cambiato();
}

bool ColonneFiltroUguali::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (!box) return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn) {
        // Delayed to the next turn of the event loop because a mouse click gives focus first and
        // then places the cursor, which would undo a selection made now. With box as context, the
        // call is dropped if the box is destroyed meanwhile.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            for (size_t i = 0; i < 4; ++i)
                for (size_t v = 0; v <= 6; ++v)
                    if (box_[i][v] == box) {
                        // Moves within the same column and wraps round: Up from 0 gives (0 + 6) %
                        // 7 = 6, Down from 6 gives 7 % 7 = 0.
                        const size_t altro = k->key() == Qt::Key_Up ? (v + 6) % 7 : (v + 1) % 7;
                        box_[i][altro]->setFocus();
                    }
            return true;
        }
        const QString t = k->text();
        const bool cifra = t.size() == 1 && t.at(0).isDigit();
        // Returning true swallows the key. Keys without text pass, and so do the editing and
        // dialog keys listed, Escape among them, since QDialog uses it to close.
        if (!cifra && !t.isEmpty() && k->key() != Qt::Key_Backspace && k->key() != Qt::Key_Tab &&
            k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape)
            return true;
    } else if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Storing waits for the release because at the press the box does not hold the new
        // character yet. Tab and the arrows are left out: their press has already moved the focus,
        // so the release reaches the box just entered, where nothing was typed.
        if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab && k->key() != Qt::Key_Up &&
            k->key() != Qt::Key_Down)
            Salva(box);
    }
    return QDialog::eventFilter(o, e);
}

// OK, Annulla, Escape and the close box all arrive here, the last two through QDialog's reject.
// The argument is unused: confermati_ alone fixes both the fate of the limits and the result
// returned.
void ColonneFiltroUguali::done(int) {
    // A close during a live run only stops the run.
    if (stato_.RicalcoloInCorso) {
        stato_.RichiestaChiusura = 200;
        stato_.InterrompiCalcolo = true;
        return;
    }
    if (calcolo_) calcolo_->Ferma();
    stato_.RichiestaChiusura = 200;
    RicordaPosizione(this, stato_, SlotPosizione);
    // The old limits go back before the columns are emptied, so azzeraColonne already finds the
    // restored tables. If no development ran, the columns in memory are left alone.
    if (!confermati_) {
        for (size_t i = 0; i < 4; ++i)
            Tabella(stato_, i) = copia_[i];
        // The columns were developed under the limits now abandoned.
        if (sviluppoEseguito_ && servizi_.azzeraColonne) servizi_.azzeraColonne();
    }
    QDialog::done(confermati_ ? Accepted : Rejected);
}

} // namespace numelio
