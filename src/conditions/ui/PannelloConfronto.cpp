/*
 * Keeps each range box, its scroll bar and the grid of winning columns in step. A key passes
 * eventFilter, the box's text change reaches TestoCambiato, and that sets the bar; the bar's
 * valueChanged writes the box back and, for the upper end, refills the grid from the archive in
 * play. The bars hold the bounded values, and AggiornaLimite takes their limit from the count of
 * draws in stato_. The constructor sets the starting values before it makes the connections, so
 * none of the panel's own signals leaves during construction.
 */
#include "conditions/ui/PannelloConfronto.h"

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "conditions/UltimeUscite.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace numelio {

namespace {

constexpr int RigheVincenti = 11;

// The number a box's text begins with; 0 without digits.
int64_t NumeroIniziale(const QString& testo) {
    // Stops at the first character that is not a digit: "12a3" gives 12, "a3" gives 0. The cap
    // applied at each digit keeps a long run of digits from overflowing n.
    int64_t n = 0;
    for (QChar c : testo) {
        if (!c.isDigit()) break;
        n = std::min<int64_t>(n * 10 + c.digitValue(), 1'000'000'000);
    }
    return n;
}

QScrollBar* NuovaBarra(int minimo, int massimo, const QString& nome, QWidget* parent) {
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setObjectName(nome);
    b->setRange(minimo, massimo);
    // For the range bars eventFilter waits for FocusOut to put the range in order, and only a
    // widget that can take the focus sends one; a QScrollBar takes none by default.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

PannelloConfronto::PannelloConfronto(StatoProgramma& stato, const CartellaProgramma& cartella,
                                     int ultimeColonne, QWidget* parent)
    : QWidget(parent), stato_(stato), cartella_(cartella) {
    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(0, 0, 0, 0);

    auto* riga = new QHBoxLayout;
    auto* label1 = new QLabel("Ultime colonne uscite da confrontare:", this);
    label1->setObjectName("Label1");
    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    label2_->setMinimumWidth(24);
    hScroll1_ = NuovaBarra(1, 10, "HScroll1", this);
    hScroll1_->setMinimumWidth(160);
    hScroll1_->setValue(std::clamp(ultimeColonne, 1, 10));
    label2_->setText(QString::number(hScroll1_->value()));
    riga->addWidget(label1);
    riga->addWidget(label2_);
    riga->addWidget(hScroll1_);
    riga->addStretch();
    radice->addLayout(riga);

    auto* basso = new QHBoxLayout;
    radice->addLayout(basso);
    auto* frame5 = new QGroupBox("Confronta colonne vincenti N°:", this);
    frame5->setObjectName("Frame5");
    auto* g = new QGridLayout(frame5);
    const char* etichette[2] = {"Da:", "A:"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(etichette[i], frame5);
        l->setObjectName(QString("LabPiu%1").arg(i));
        testo_[i] = new QLineEdit("0", frame5);
        testo_[i]->setObjectName(QString("TextColUsc2%1").arg(i));
        testo_[i]->setStyleSheet("background-color: rgb(255, 224, 192);");
        testo_[i]->setFixedWidth(70);
        testo_[i]->installEventFilter(this);
        scrol1_[i] = NuovaBarra(0, 0, QString("Scrol1%1").arg(i), frame5);
        scrol1_[i]->setFixedWidth(70);
        scrol1_[i]->installEventFilter(this);
        g->addWidget(l, 0, 2 * i);
        g->addWidget(testo_[i], 0, 2 * i + 1);
        g->addWidget(scrol1_[i], 1, 2 * i + 1);
    }
    vai_ = new QPushButton("Vai", frame5);
    vai_->setObjectName("CommVai");
    g->addWidget(vai_, 0, 4, 2, 1);
    basso->addWidget(frame5, 0, Qt::AlignTop);

    frame6_ = new QGroupBox(this);
    frame6_->setObjectName("Frame6");
    auto* f6 = new QVBoxLayout(frame6_);
    scrol1_[2] = NuovaBarra(2, 11, "Scrol12", frame6_);
    vincenti_ = new QTableWidget(RigheVincenti, 6, frame6_);
    vincenti_->setObjectName("MSFlCVincenti");
    vincenti_->horizontalHeader()->hide();
    vincenti_->verticalHeader()->hide();
    vincenti_->verticalHeader()->setDefaultSectionSize(16);
    vincenti_->horizontalHeader()->setDefaultSectionSize(30);
    vincenti_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vincenti_->setSelectionMode(QAbstractItemView::NoSelection);
    vincenti_->setFocusPolicy(Qt::NoFocus);
    vincenti_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vincenti_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Eleven rows of 16 pixels and six columns of 30 fit exactly, with the frame on both sides, so
    // the hidden scroll bars are not missed.
    vincenti_->setFixedSize(6 * 30 + 2 * vincenti_->frameWidth(),
                            RigheVincenti * 16 + 2 * vincenti_->frameWidth());
    f6->addWidget(scrol1_[2]);
    f6->addWidget(vincenti_);
    basso->addWidget(frame6_, 0, Qt::AlignTop);
    basso->addStretch();

    // The range bars were built with the range 0 to 0: without the limit first, the two setValue
    // calls that follow would be cut to 0.
    AggiornaLimite();
    // A stored end beyond the draws in play falls back to the last draw, a stored start beyond
    // them to 0: with 100 draws, 90 and 120 become 90 and 100.
    scrol1_[1]->setValue(stato_.ConfrontoA <= stato_.EstrazioniInGioco
                             ? static_cast<int>(stato_.ConfrontoA)
                             : static_cast<int>(limite_));
    scrol1_[0]->setValue(
        stato_.ConfrontoDa <= stato_.EstrazioniInGioco ? static_cast<int>(stato_.ConfrontoDa) : 0);
    // The bars are not connected yet, so the boxes get their text by hand.
    for (int i = 0; i < 2; ++i)
        testo_[i]->setText(QString::number(scrol1_[i]->value()));
    // The bar's own range cuts whatever number the file gives to 2 to 11.
    scrol1_[2]->setValue(LeggiColonneConfronto(cartella_(FileDistanzaVerticale)));
    MostraColonneVincenti();

    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int k) {
        label2_->setText(QString::number(k));
        emit UltimeColonneCambiate(k);
    });
    for (int i = 0; i < 2; ++i) {
        connect(testo_[i], &QLineEdit::textChanged, this, [this, i] {
            if (digitazione_) TestoCambiato(i);
        });
        connect(scrol1_[i], &QScrollBar::valueChanged, this, [this, i](int v) {
            // The comparison ends the round from box to bar and back. It also tidies typed text: 5
            // typed after a lone 0 gives "05", the bar moves from 0 to 5, and the box is rewritten
            // as "5".
            if (testo_[i]->text() != QString::number(v)) testo_[i]->setText(QString::number(v));
            // The grid ends with the draw of the upper bar, so a move of the lower one leaves it
            // as it is.
            if (i == 1) MostraColonneVincenti();
        });
    }
    connect(scrol1_[2], &QScrollBar::valueChanged, this, [this] {
        MostraColonneVincenti();
        emit ColonneCambiate();
    });
    connect(vai_, &QPushButton::clicked, this, [this] {
        // The grid is refilled before the signal because Precedenti counts its rows: a receiver
        // that asks for it gets the new number.
        MostraColonneVincenti();
        emit Vai();
    });
}

void PannelloConfronto::AggiornaLimite() {
    // The upper bound keeps the count within int, the type the bars work with.
    limite_ = std::clamp<int64_t>(stato_.EstrazioniInGioco, 0, 2'000'000'000);
    stato_.ConfrontoLimite = static_cast<int32_t>(limite_);
    // A maximum below a bar's value pulls the value down; once the connections exist, valueChanged
    // then corrects the box as well.
    for (int i = 0; i < 2; ++i)
        scrol1_[i]->setMaximum(static_cast<int>(limite_));
}

int64_t PannelloConfronto::Da() const {
    return NumeroIniziale(testo_[0]->text());
}

int64_t PannelloConfronto::A() const {
    return NumeroIniziale(testo_[1]->text());
}

int PannelloConfronto::ColonneConfronto() const {
    return scrol1_[2]->value();
}

int PannelloConfronto::Precedenti() const {
    // Counts the rows MostraColonneVincenti managed to fill and leaves out one for the draw being
    // measured: five rows give 4, an empty grid gives 0. Near the start of the archive or without
    // an archive this can be less than ColonneConfronto() - 1.
    int piene = 0;
    for (int r = 0; r < vincenti_->rowCount(); ++r)
        piene += vincenti_->item(r, 0) && !vincenti_->item(r, 0)->text().isEmpty();
    return std::max(piene - 1, 0);
}

bool PannelloConfronto::SalvaColonne() const {
    return static_cast<bool>(
        SalvaColonneConfronto(cartella_(FileDistanzaVerticale), ColonneConfronto()));
}

void PannelloConfronto::MostraColonneVincenti() {
    const int colonne = ColonneConfronto();
    // One less than the rows asked for, since the last row is the measured draw itself.
    frame6_->setTitle("Confronta colonne vincenti N°: " + QString::number(colonne - 1));
    // Cleared before the archive is read, so a failed reading leaves an empty grid and not the
    // rows of an earlier choice.
    vincenti_->clearContents();
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    if (!letto || !letto->aperto) return;
    const std::vector<size_t> righe = ColonneVincentiMostrate(
        letto->estrazioni, stato_.EstrazioniInGioco, scrol1_[1]->value(), colonne);
    for (size_t r = 0; r < righe.size() && r < RigheVincenti; ++r) {
        const std::string& testo = letto->estrazioni[righe[r]].riga;
        const bool ultima = r + 1 == righe.size();
        for (int p = 0; p < 6; ++p) {
            // The numbers stand three characters apart in the row's text: p = 2 takes characters 6
            // and 7. substr throws when it starts past the end, so a row needs at least 15
            // characters.
            auto* it = new QTableWidgetItem(
                QString::fromStdString(testo.substr(static_cast<size_t>(3 * p), 2)));
            it->setTextAlignment(Qt::AlignCenter);
            if (ultima) {
                it->setForeground(QColor(255, 128, 0));
                QFont f = it->font();
                f.setBold(true);
                it->setFont(f);
            }
            // The table takes ownership of the item; the next clearContents deletes it.
            vincenti_->setItem(static_cast<int>(r), p, it);
        }
    }
}

void PannelloConfronto::TestoCambiato(int i) {
    QLineEdit* t = testo_[i];
    const int64_t n = NumeroIniziale(t->text());
    // With 250 draws in play "300" becomes "250", and an emptied box becomes "0"; text within the
    // limits is left to the user.
    const int64_t preso = std::min(n, limite_);
    QString giusto;
    if (n > limite_)
        giusto = QString::number(limite_);
    else if (n < 1)
        giusto = "0";
    if (!giusto.isEmpty() && t->text() != giusto) {
        // Without the blocker the corrected text would send textChanged and enter this method
        // again.
        const QSignalBlocker blocco(t);
        t->setText(giusto);
    }
    scrol1_[i]->setValue(static_cast<int>(std::max<int64_t>(preso, 0)));
}

void PannelloConfronto::Lascia(int i) {
    // The side just left wins. With "Da:" at 40 and "A:" at 25, leaving "Da:" raises "A:" to 40,
    // while leaving "A:" lowers "Da:" to 25. The boxes follow through valueChanged.
    if (scrol1_[1]->value() >= scrol1_[0]->value()) return;
    if (i == 0)
        scrol1_[1]->setValue(scrol1_[0]->value());
    else
        scrol1_[0]->setValue(scrol1_[1]->value());
}

bool PannelloConfronto::eventFilter(QObject* oggetto, QEvent* evento) {
    for (int i = 0; i < 2; ++i) {
        // Leaving the box or its bar counts alike. The event is not consumed, so the widget still
        // handles its own loss of focus.
        if (evento->type() == QEvent::FocusOut && (oggetto == testo_[i] || oggetto == scrol1_[i]))
            Lascia(i);
        if (oggetto != testo_[i] || evento->type() != QEvent::KeyPress) continue;
        auto* k = static_cast<QKeyEvent*>(evento);
        // Keys that type nothing (the arrows, Delete) go on as usual.
        const QString testo = k->text();
        if (k->key() != Qt::Key_Backspace && (testo.isEmpty() || !testo.at(0).isPrint()))
            return false;
        // Set before the key goes on: the box changes its text only after this filter returns, and
        // the textChanged handler looks at the flag then.
        digitazione_ = true;
        if (k->key() == Qt::Key_Backspace || (testo.size() == 1 && testo.at(0).isDigit()))
            return false;
        // With the flag already set, this setText runs through TestoCambiato and takes the bar to
        // 0 too; returning true keeps the blank itself out of the box.
        if (testo == " ") {
            testo_[i]->setText("0");
            return true;
        }
        // Any other printing key is swallowed, so the text does not change.
        digitazione_ = false;
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace numelio
