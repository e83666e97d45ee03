/*
 * Lets the user pick one or two saved systems, an operator and a destination name, and runs that
 * operator as a background job that produces a new system. A choice in a list passes through
 * Scelta, which shows the fields the operator needs and sets their ranges; the event filter limits
 * what can be typed and tidies a field when it is left. Esegui refuses bad input first, then asks
 * about saving, clears the current columns, locks the controls and starts the job with a copy of
 * all the input. Concludi receives the outcome, both for an early refusal and for a finished run,
 * and inCorso_ tells the two apart. After a success the controls for a new run stay locked until
 * "Nuovo Calcolo".
 */
#include "systems/ui/ConfrontaColonne.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"
#include "systems/CampiConfronto.h"
#include "systems/ElencoSistemi.h"
#include "systems/FinestreSistema.h"
#include "systems/SistemaCorrente.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <random>

namespace numelio {

namespace {

constexpr int SlotPosizione = 11; // CoordinateFinestre 11 and 12
// Must stay Qt::UserRole: addItem stores its data argument under that role, and findData searches
// it by default.
constexpr int RuoloNome = Qt::UserRole;
// The column count as a number, so that ColonneDi need not take it back out of the item's text.
constexpr int RuoloColonne = Qt::UserRole + 1;
constexpr int64_t LimiteBarre = 32767; // the scroll bars' 16-bit upper bound

// Puts a blank before a number that is not negative: 20000 gives " 20000", -5 gives "-5". The
// messages rely on it, joining words and number without a blank of their own.
QString Str(int64_t n) {
    return (n >= 0 ? " " : "") + QString::number(n);
}

bool StessoNome(const std::string& a, const std::string& b) {
    return Minuscolo(a) == Minuscolo(b);
}

QLineEdit* Campo(QWidget* parent, const QString& nome, int lunghezza, int larghezza = 60) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    e->setMaxLength(lunghezza);
    e->setFixedWidth(larghezza);
    return e;
}

// Looks at the text and not at the key code, so the digits of the numeric keypad count too.
bool Cifra(const QKeyEvent* k) {
    const QString t = k->text();
    return t.size() == 1 && t[0] >= '0' && t[0] <= '9';
}

// Keys such as Backspace, Return and Escape carry a control character as their text, so the
// filter's test for an empty text would not let them through; they are named here instead.
bool TastoDiServizio(int tasto) {
    switch (tasto) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

// Builds the widgets, connects them, and only then fills the lists and runs Scelta, which touches
// nearly all of them without checking for null. The widgets belong to their Qt parents, so the
// plain pointers kept here are not deleted by hand.
ConfrontaColonne::ConfrontaColonne(StatoProgramma& stato, const CartellaProgramma& cartella,
                                   Messaggi& messaggi, EsecutoreLavori& lavori,
                                   FinestreSistema* finestre, QWidget* parent)
    : DialogoConLavoro(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi), lavori_(lavori),
      finestre_(finestre) {
    setObjectName("ConfrontaColonne");
    setWindowTitle("Confronta Colonne:");
    setModal(true);

    // The two systems.
    auto* frame3 = new QGroupBox("File da Confrontare:", this);
    auto* l3 = new QGridLayout(frame3);
    labnome_[7] = new QLabel(" Sistema N° 1 -->", frame3);
    // The same label under two names: the index serves the layout loop below, the pointer lets
    // Scelta hide the label together with the second list.
    labnome_[8] = etichettaSecondo_ = new QLabel("Sistema N° 2 -->", frame3);
    for (int i = 0; i < 2; ++i) {
        sistemi_[i] = new QComboBox(frame3);
        sistemi_[i]->setObjectName(QString("ComboS1%1").arg(i));
        sistemi_[i]->setMinimumWidth(300);
        l3->addWidget(labnome_[7 + i], i, 0);
        l3->addWidget(sistemi_[i], i, 1);
    }

    // The operator and the destination.
    for (int i = 0; i < 4; ++i) {
        // 0 holds the operator, 1 the destination, 2 a range of columns and 3 the range for the
        // substitution, which moves into frame7_ further down.
        frame2_[i] = new QGroupBox(this);
        frame2_[i]->setObjectName(QString("Frame2%1").arg(i));
    }
    frame2_[0]->setTitle("Operatore:");
    frame2_[1]->setTitle("File Destinazione:");
    operatore_ = new QComboBox(frame2_[0]);
    operatore_->setObjectName("ComboS13");
    // Operatore() finds the table row again from the shown text, so the text must come back from
    // the list exactly as it went in.
    for (const DescrizioneOperatore& op : OperatoriConfronto)
        operatore_->addItem(QString::fromUtf8(op.nome.data(), static_cast<int>(op.nome.size())));
    (new QVBoxLayout(frame2_[0]))->addWidget(operatore_);
    text2_ = Campo(frame2_[1], "Text2", LunghezzaDestinazione, 110);
    text2_->setText("terzo");
    pictCalcolo_ = new QProgressBar(frame2_[1]);
    pictCalcolo_->setObjectName("PictCalcolo");
    // The job reports a fraction from 0 to 1 and the callbacks multiply it by 1000: 0.25 puts the
    // bar at 250.
    pictCalcolo_->setRange(0, 1000);
    pictCalcolo_->setTextVisible(false);
    pictCalcolo_->setStyleSheet("QProgressBar { background: rgb(0, 128, 128); }");
    pictCalcolo_->hide();
    auto* aiuto = new QPushButton("?", frame2_[1]);
    aiuto->setObjectName("ImageHelp");
    aiuto->setFixedWidth(28);
    auto* l21 = new QHBoxLayout(frame2_[1]);
    l21->addWidget(text2_);
    l21->addWidget(pictCalcolo_, 1);
    l21->addWidget(aiuto);

    // The result of the last run.
    auto* frame1 = new QGroupBox("Nuovo Sistema Elaborato:", this);
    frame1->setObjectName("Frame1");
    auto* l1 = new QGridLayout(frame1);
    for (int i = 2; i <= 5; ++i) {
        labnome_[i] = new QLabel(frame1);
        labnome_[i]->setObjectName(QString("Labnome%1").arg(i));
        labnome_[i]->setMinimumWidth(90);
    }
    labnome_[4]->setText("Colonne Eliminate =");
    l1->addWidget(labnome_[2], 0, 0);
    l1->addWidget(labnome_[3], 0, 1);
    l1->addWidget(labnome_[4], 1, 0);
    l1->addWidget(labnome_[5], 1, 1);

    esegui_ = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), "", this);
    esegui_->setObjectName("CommElimina2");
    esegui_->setToolTip(" Elabora ");
    esegui_->setIconSize(QSize(28, 28));
    chiudi_ = new QPushButton("Chiudi", this);
    chiudi_->setObjectName("CommElimina3");
    annulla_ = new QPushButton("Annulla", this);
    annulla_->setObjectName("CommElimina5");
    annulla_->hide();
    nuovoCalcolo_ = new QPushButton("Nuovo Calcolo", this);
    nuovoCalcolo_->setObjectName("CommElimina6");
    nuovoCalcolo_->hide();
    attesa_ = new QPushButton("Attendi:", this);
    attesa_->setObjectName("ComAttesa");
    attesa_->setStyleSheet("color: red; font-weight: bold;");
    attesa_->hide();
    // In a QDialog push buttons are auto-default, so Return in a text field would press one of
    // them; this turns that off.
    for (QPushButton* b : {esegui_, chiudi_, annulla_, nuovoCalcolo_, attesa_, aiuto})
        b->setAutoDefault(false);
    auto* comandi = new QHBoxLayout;
    comandi->addWidget(esegui_);
    comandi->addWidget(nuovoCalcolo_);
    comandi->addWidget(annulla_);
    comandi->addWidget(attesa_);
    comandi->addStretch();
    comandi->addWidget(chiudi_);

    // A range of column positions, with its scroll bars.
    auto intervallo = [this](QGroupBox* frame, int primo, int lunghezza) {
        // Builds a "Da:" and "A:" pair at indexes primo and primo + 1 of colUsc_ and scrol_. Pairs
        // start at 0 and 2, and BarraLasciata and IntervalloLasciato count on that numbering.
        auto* l = new QGridLayout(frame);
        for (int k = 0; k < 2; ++k) {
            const int i = primo + k;
            colUsc_[i] = Campo(frame, QString("TextColUsc%1").arg(i), lunghezza, 70);
            colUsc_[i]->setText("0");
            scrol_[i] = new QScrollBar(Qt::Horizontal, frame);
            scrol_[i]->setObjectName(QString("Scrol1%1").arg(i));
            scrol_[i]->setMinimumWidth(120);
            scrol_[i]->setPageStep(1);
            l->addWidget(new QLabel(k == 0 ? "Da:" : "A:", frame), k, 0);
            l->addWidget(colUsc_[i], k, 1);
            l->addWidget(scrol_[i], k, 2);
        }
    };
    intervallo(frame2_[2], 0, 5);
    frame2_[2]->hide();

    // "Confronta Colonne": six rows of limits and of consecutiveness.
    frame6_ = new QGroupBox("Punti da Realizzare:", this);
    frame6_->setObjectName("Frame6");
    auto* l6 = new QGridLayout(frame6_);
    l6->addWidget(new QLabel("Da:", frame6_), 0, 1);
    l6->addWidget(new QLabel("A:", frame6_), 0, 2);
    l6->addWidget(new QLabel("Consecutivita Differenziata:", frame6_), 0, 3);
    for (int p = 0; p < 6; ++p) {
        picche_[p] = Campo(frame6_, QString("TexPicche%1").arg(p), 9, 80);
        piccheDue_[p] = Campo(frame6_, QString("TexPiccheDue%1").arg(p), p == 2 ? 32767 : 9, 80);
        cons_[p] = Campo(frame6_, QString("TexCons1%1").arg(p), 7, 80);
        // Filled in once here; Scelta resets the two columns of limits but not this one, so what
        // the user typed stays when the operator changes.
        cons_[p]->setText(QString::fromStdString(ConsecutiviPredefiniti(p)));
        l6->addWidget(new QLabel(QString("%1 :").arg(p), frame6_), p + 1, 0);
        l6->addWidget(picche_[p], p + 1, 1);
        l6->addWidget(piccheDue_[p], p + 1, 2);
        l6->addWidget(cons_[p], p + 1, 3);
    }
    frame6_->hide();

    // "Sostituzione di Segni": five pairs, a range and the count of each number.
    frame7_ = new QGroupBox("Sostituzione Segni:", this);
    frame7_->setObjectName("Frame7");
    auto* l7 = new QGridLayout(frame7_);
    l7->addWidget(new QLabel("il numero: con il numero:", frame7_), 0, 0, 1, 2);
    for (int k = 0; k < 5; ++k) {
        tex1_[k] = Campo(frame7_, QString("Tex1%1").arg(k + 1), 2, 40);
        tex2_[k] = Campo(frame7_, QString("Tex2%1").arg(k + 1), 2, 40);
        l7->addWidget(tex1_[k], k + 1, 0);
        l7->addWidget(tex2_[k], k + 1, 1);
    }
    frame2_[3]->setTitle("Sostituisci dalla alla...");
    // As a child of frame7_ this range is shown, hidden and disabled along with it, which is why
    // Scelta and Occupato do not handle it separately.
    frame2_[3]->setParent(frame7_);
    intervallo(frame2_[3], 2, 7);
    l7->addWidget(frame2_[3], 6, 0, 1, 2);
    mostra_ = new QPushButton("Mostra Segni:", frame7_);
    mostra_->setObjectName("ComMostra0");
    mostra_->setAutoDefault(false);
    l7->addWidget(mostra_, 7, 0, 1, 2);
    // One row more than the highest number, so that number k sits in row k; row 0 stays blank.
    segni_ = new QTableWidget(stato_.NumeroMassimo + 1, 2, frame7_);
    segni_->setObjectName("MSFSegni");
    segni_->horizontalHeader()->hide();
    segni_->verticalHeader()->hide();
    segni_->verticalHeader()->setDefaultSectionSize(20);
    segni_->setColumnWidth(0, 30);
    segni_->setColumnWidth(1, 80);
    segni_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    segni_->setFixedWidth(130);
    for (int r = 0; r < segni_->rowCount(); ++r)
        for (int c = 0; c < 2; ++c) {
            // Each cell gets its item now because Scelta and MostraSegni call setText on item(r,
            // c) without checking for null.
            auto* it = new QTableWidgetItem;
            it->setTextAlignment(Qt::AlignCenter);
            segni_->setItem(r, c, it);
        }
    l7->addWidget(segni_, 0, 2, 9, 1);
    frame7_->hide();

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(frame3);
    auto* riga = new QHBoxLayout;
    riga->addWidget(frame2_[0]);
    riga->addWidget(frame2_[1], 1);
    sinistra->addLayout(riga);
    sinistra->addWidget(frame1);
    sinistra->addWidget(frame2_[2]);
    sinistra->addLayout(comandi);
    sinistra->addStretch();
    auto* tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra);
    tutto->addWidget(frame6_, 0, Qt::AlignTop);
    tutto->addWidget(frame7_, 0, Qt::AlignTop);
    // Ties the window's size to the layout's size hint, so the window grows and shrinks as Scelta
    // shows and hides the frames.
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    // Events.
    connect(sistemi_[0], &QComboBox::activated, this, [this] { Scelta(0); });
    connect(sistemi_[1], &QComboBox::activated, this, [this] { Scelta(1); });
    connect(operatore_, &QComboBox::activated, this, [this] { Scelta(3); });
    connect(esegui_, &QPushButton::clicked, this, &ConfrontaColonne::Esegui);
    connect(chiudi_, &QPushButton::clicked, this, &ConfrontaColonne::close);
    connect(annulla_, &QPushButton::clicked, this, &ConfrontaColonne::Annulla);
    connect(nuovoCalcolo_, &QPushButton::clicked, this, &ConfrontaColonne::NuovoCalcolo);
    connect(mostra_, &QPushButton::clicked, this, &ConfrontaColonne::MostraSegni);
    connect(aiuto, &QPushButton::clicked, this, [this] { ApriAiuto(cartella_, "ConfrontaColonne"); });
    for (int i = 0; i < 4; ++i) {
        // textEdited is not emitted by setText, so the corrections written back to the field do
        // not come round to this handler again.
        connect(colUsc_[i], &QLineEdit::textEdited, this, [this, i] { IntervalloDigitato(i); });
        // Also runs when code moves a bar with its signals on: that is how the field follows when
        // BarraLasciata changes the other bar.
        connect(scrol_[i], &QScrollBar::valueChanged, this, [this, i](int v) {
            const QSignalBlocker blocco(colUsc_[i]);
            colUsc_[i]->setText(QString::number(v));
        });
        colUsc_[i]->installEventFilter(this);
        scrol_[i]->installEventFilter(this);
    }
    text2_->installEventFilter(this);
    for (int p = 0; p < 6; ++p)
        for (QLineEdit* e : {picche_[p], piccheDue_[p], cons_[p]})
            e->installEventFilter(this);
    for (int k = 0; k < 5; ++k)
        for (QLineEdit* e : {tex1_[k], tex2_[k]})
            e->installEventFilter(this);

    // The lists come first, since Scelta(3) reads the column count of the chosen systems to set
    // the ranges.
    ElencaSistemi();
    operatore_->setCurrentIndex(0);
    Scelta(3);
    RipristinaPosizione(this, stato_, SlotPosizione);
    connect(this, &QDialog::finished, this,
            [this] { RicordaPosizione(this, stato_, SlotPosizione); });
}

// The job's callbacks hold a plain pointer to this window, so the job must have ended before the
// members go.
ConfrontaColonne::~ConfrontaColonne() {
    lavori_.FermaEAspetta(this);
}

// The numbers are those of the buttons' object names; a number without a button gives nullptr.
QPushButton* ConfrontaColonne::CommElimina(int i) const {
    switch (i) {
    case 2:
        return esegui_;
    case 3:
        return chiudi_;
    case 5:
        return annulla_;
    case 6:
        return nuovoCalcolo_;
    default:
        return nullptr;
    }
}

// Looks the operator up by its shown text, and gives nullptr when the text matches none; callers
// must check.
const DescrizioneOperatore* ConfrontaColonne::Operatore() const {
    const size_t i = OperatoreDi(operatore_->currentText().toStdString());
    return i < NumeroOperatori ? &OperatoriConfronto[i] : nullptr;
}

// ---- the lists ----

void ConfrontaColonne::ElencaSistemi() {
    // The choices are remembered by name before the lists are cleared, because a new system can
    // shift the rows and make an index point at another one.
    const QString scelti[2] = {sistemi_[0]->currentData(RuoloNome).toString(),
                               sistemi_[1]->currentData(RuoloNome).toString()};
    // While this is true Scelta returns at once, so it cannot read lists that are half filled.
    ripristino_ = true;
    QString ultimo;
    for (QComboBox* c : sistemi_)
        c->clear();
    // The qualification is needed: the method's own name hides the free function inside the class.
    for (const VoceSistema& v : numelio::ElencaSistemi(cartella_, Elenchi::Confronto)) {
        const QString nome = QString::fromStdString(v.nome);
        for (QComboBox* c : sistemi_) {
            // The text shows name and count, for example "terzo   N° Colonne= 120", while the
            // item's data holds the bare name "terzo", used for searches and for the run.
            c->addItem(nome + QString::fromUtf8("   N° Colonne=") + Str(v.colonne), nome);
            c->setItemData(c->count() - 1, QVariant::fromValue<qlonglong>(v.colonne), RuoloColonne);
        }
        ultimo = nome;
    }
    // The earlier choices come back; at the first opening both lists show the last system.
    for (int i = 0; i < 2; ++i)
        sistemi_[i]->setCurrentIndex(sistemi_[i]->findData(scelti[0].isEmpty() ? ultimo : scelti[i]));
    ripristino_ = false;
}

void ConfrontaColonne::LeggiNomiSistemi() {
    for (int i = 0; i < 2; ++i)
        nomi_[i] = sistemi_[i]->currentIndex() >= 0
                       ? sistemi_[i]->currentData(RuoloNome).toString().toStdString()
                       : std::string();
}

// Gives -1 when nothing is chosen, which keeps that case apart from a listed system of 0 columns;
// Scelta leaves the range alone on -1.
int64_t ConfrontaColonne::ColonneDi(int lista) const {
    return sistemi_[lista]->currentIndex() >= 0
               ? sistemi_[lista]->currentData(RuoloColonne).toLongLong()
               : -1;
}

// Does from code what a user's choice does. An unknown name gives index -1, so no operator is
// chosen and Scelta leaves the optional frames hidden.
void ConfrontaColonne::ScegliOperatore(std::string_view nome) {
    operatore_->setCurrentIndex(operatore_->findText(QString::fromUtf8(nome.data(), static_cast<int>(nome.size()))));
    Scelta(3);
}

void ConfrontaColonne::ScegliSistema(int lista, const std::string& nome) {
    sistemi_[lista]->setCurrentIndex(sistemi_[lista]->findData(QString::fromStdString(nome)));
    Scelta(lista);
}

// indice tells what changed: 0 or 1 for that system list, 3 for the operator. Everything optional
// is first put back to its plain state and then the chosen operator's fields are shown, so nothing
// remains from the operator before. The counts in the table are wiped too, as they belong to the
// earlier choice.
void ConfrontaColonne::Scelta(int indice) {
    if (ripristino_) return;
    for (int r = 0; r < segni_->rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            segni_->item(r, c)->setText("");
    frame7_->hide();
    frame6_->hide();
    sistemi_[1]->show();
    etichettaSecondo_->show();
    frame2_[2]->hide();
    for (QScrollBar* s : scrol_)
        s->show();
    const DescrizioneOperatore* op = Operatore();
    if (op && !op->dueSistemi) {
        sistemi_[1]->hide();
        etichettaSecondo_->hide();
    }
    // The range of a system's columns, its "A:" at the system's count.
    auto intervallo = [this](int primo, int64_t colonne) {
        // The ceiling that IntervalloDigitato applies to typed positions. One value is enough
        // because at most one of the two ranges is in use for an operator.
        colonneScelto_ = colonne;
        for (int i : {primo, primo + 1}) {
            const QSignalBlocker blocco(scrol_[i]);
            scrol_[i]->setVisible(colonne <= LimiteBarre);
            // The clamp comes before the cast, so a count too large for int cannot wrap; the bars
            // are hidden in that case anyway.
            scrol_[i]->setRange(0, static_cast<int>(std::min(colonne, LimiteBarre)));
        }
        if (colonne <= LimiteBarre) {
            const QSignalBlocker blocco(scrol_[primo + 1]);
            scrol_[primo + 1]->setValue(static_cast<int>(colonne));
        }
        // Written directly because the bar's signals are blocked, or the bar is hidden: 1200
        // columns give bar and field 1200, 40000 columns give hidden bars and a field of 40000.
        colUsc_[primo + 1]->setText(QString::number(colonne));
    };
    if (op) switch (op->campi) {
        case CampiOperatore::Sostituzione:
            frame7_->show();
            if (ColonneDi(0) >= 0) intervallo(2, ColonneDi(0));
            break;
        case CampiOperatore::Punti:
            frame6_->show();
            if (const int64_t n = ColonneDi(1); n >= 0) {
                // The limits depend on the second system's count, so a change of the first system
                // (0) keeps what was typed. With 500 columns each of the six rows restarts at 0 to
                // 500.
                if (indice == 1 || indice == 3)
                    for (int p = 0; p < 6; ++p) {
                        piccheDue_[p]->setText(QString::number(n));
                        picche_[p]->setText("0");
                    }
                frame2_[2]->setTitle("Secondo Sistema:");
                frame2_[2]->show();
                intervallo(0, n);
            }
            break;
        case CampiOperatore::Spezza:
            if (const int64_t n = ColonneDi(0); n >= 0) {
                frame2_[2]->setTitle("Spezza Colonne:");
                frame2_[2]->show();
                intervallo(0, n);
            }
            break;
        case CampiOperatore::Nessuno:
            break;
        }
    LeggiNomiSistemi();
}

// ---- the fields ----

void ConfrontaColonne::IntervalloDigitato(int i) {
    // eventFilter sets this flag on a digit, Backspace or blank and clears it on a refused key.
    if (!digitazione_) return;
    const std::string t = colUsc_[i]->text().toStdString();
    const std::string corretto = CorreggiIntervallo(t, colonneScelto_);
    // Written only when it differs, because setText moves the cursor to the end and would disturb
    // typing in the middle of the number.
    if (corretto != t) colUsc_[i]->setText(QString::fromStdString(corretto));
    if (scrol_[i]->isVisible()) {
        // Without the block the bar's valueChanged would write its own value back into the field
        // being typed in.
        const QSignalBlocker blocco(scrol_[i]);
        scrol_[i]->setValue(static_cast<int>(std::min<int64_t>(ValoreCampo(corretto), LimiteBarre)));
    }
}

// Keeps "Da:" from exceeding "A:" in the pair that i belongs to. With 300 and 200, leaving "Da:"
// makes both 300 and leaving "A:" makes both 200; the bars' signals carry the change to the
// fields.
void ConfrontaColonne::BarraLasciata(int i) {
    const int a = i < 2 ? 0 : 2;
    if (scrol_[a + 1]->value() >= scrol_[a]->value()) return;
    if (i == a)
        scrol_[a + 1]->setValue(scrol_[a]->value()); // leaving "Da:" raises "A:"
    else
        scrol_[a]->setValue(scrol_[a + 1]->value()); // leaving "A:" lowers "Da:"
}

void ConfrontaColonne::IntervalloLasciato(int i) {
    if (scrol_[i]->isVisible()) {
        BarraLasciata(i);
        return;
    }
    // Without bars the texts are compared, and "Da:" is the one that gives way whichever field was
    // left: 50000 and 40000 become 40000 and 40000. Both pairs are checked, not just that of i.
    for (int a : {0, 2})
        if (ValoreCampo(colUsc_[a + 1]->text().toStdString()) <
            ValoreCampo(colUsc_[a]->text().toStdString()))
            colUsc_[a]->setText(colUsc_[a + 1]->text());
}

// Returning true swallows a key, so the field never sees it; focus changes are passed on after the
// field has been tidied. k is null on a focus change, so it may be used only where a key press is
// certain.
bool ConfrontaColonne::eventFilter(QObject* o, QEvent* e) {
    const bool tasto = e->type() == QEvent::KeyPress;
    const bool uscita = e->type() == QEvent::FocusOut;
    if (!tasto && !uscita) return QDialog::eventFilter(o, e);
    auto* k = tasto ? static_cast<QKeyEvent*>(e) : nullptr;
    // Up and down move through the rows of a column of fields, round from the last to the first.
    auto righe = [&](QLineEdit* const* campi, int n) {
        for (int r = 0; r < n; ++r)
            if (campi[r] == o) {
                // Adding n keeps the remainder from going negative: with six rows, Up from row 0
                // gives (0 - 1 + 6) % 6 = 5, and Down from row 5 gives 0.
                const int passo = k->key() == Qt::Key_Up ? -1 : 1;
                campi[(r + passo + n) % n]->setFocus();
                return true;
            }
        return false;
    };
    if (o == text2_) {
        // Keys without text, such as Shift, pass. The text is read as a whole code point, so a
        // character made of two UTF-16 units is judged as one.
        if (tasto && !TastoDiServizio(k->key()) && !k->text().isEmpty() &&
            !CarattereDestinazione(k->text().toUcs4().value(0)))
            return true;
        return QDialog::eventFilter(o, e);
    }
    for (int i = 0; i < 4; ++i) {
        if (o == colUsc_[i]) {
            // Tested first, since the branches after it use k, which is null here.
            if (uscita) {
                IntervalloLasciato(i);
            } else if (k->text() == " ") {
                // A blank is a shortcut for clearing the field to "0". setText emits no
                // textEdited, so the handler is called by hand to bring the bar to 0 as well.
                digitazione_ = true;
                colUsc_[i]->setText("0");
                IntervalloDigitato(i);
                return true;
            } else if (Cifra(k) || k->key() == Qt::Key_Backspace) {
                digitazione_ = true;
            } else if (!TastoDiServizio(k->key()) && !k->text().isEmpty()) {
                digitazione_ = false;
                return true;
            }
            return QDialog::eventFilter(o, e);
        }
        if (o == scrol_[i] && uscita) BarraLasciata(i);
    }
    // Each column is known by the address of its first field, which then selects the row count
    // (five for the substitution pairs, six for the others) and the rule applied on leaving.
    for (QLineEdit* const* colonna : {&picche_[0], &piccheDue_[0], &cons_[0], &tex1_[0], &tex2_[0]}) {
        const int n = colonna == &tex1_[0] || colonna == &tex2_[0] ? 5 : 6;
        bool nostro = false;
        int riga = 0;
        for (int r = 0; r < n; ++r)
            if (colonna[r] == o) {
                nostro = true;
                riga = r;
            }
        if (!nostro) continue;
        if (tasto) {
            // The arrows are handled before the digit test; having no text, they would otherwise
            // pass to the field and not change row.
            if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && righe(colonna, n)) return true;
            if (!Cifra(k) && !TastoDiServizio(k->key()) && !k->text().isEmpty()) return true;
            return QDialog::eventFilter(o, e);
        }
        // On leaving, the text goes through its column's rule and is written back, so Campi later
        // reads the corrected form. The whole text here and in the neighbour is then selected, so
        // that the next typing replaces it.
        auto* campo = colonna[riga];
        const std::string t = campo->text().toStdString();
        std::string nuovo;
        QLineEdit* accanto = nullptr;
        if (colonna == &picche_[0] || colonna == &piccheDue_[0]) {
            nuovo = TestoLimite(t);
            accanto = piccheDue_[riga];
        } else if (colonna == &cons_[0]) {
            nuovo = TestoConsecutivi(t, riga);
            accanto = picche_[riga];
        } else {
            nuovo = TestoSegno(t, stato_.NumeroMassimo);
            accanto = colonna == &tex1_[0] ? tex2_[riga] : tex1_[riga];
        }
        campo->setText(QString::fromStdString(nuovo));
        campo->selectAll();
        accanto->selectAll();
        return QDialog::eventFilter(o, e);
    }
    return QDialog::eventFilter(o, e);
}

// Reads all the fields, including those of hidden frames; the operator passed beside them decides
// which ones matter. Positions go through ValoreCampo, the same conversion that IntervalloLasciato
// compares with.
CampiConfronto ConfrontaColonne::Campi() const {
    CampiConfronto c;
    auto v = [](const QLineEdit* e) { return ValoreCampo(e->text().toStdString()); };
    c.da = v(colUsc_[0]);
    c.a = v(colUsc_[1]);
    c.daSegni = v(colUsc_[2]);
    c.aSegni = v(colUsc_[3]);
    for (size_t p = 0; p < 6; ++p) {
        c.puntiMin[p] = v(picche_[p]);
        c.puntiMax[p] = v(piccheDue_[p]);
        c.consecutivi[p] = cons_[p]->text().toStdString();
    }
    for (size_t k = 0; k < 5; ++k) {
        c.sostituito[k] = v(tex1_[k]);
        c.sostituto[k] = v(tex2_[k]);
    }
    return c;
}

// ---- the run ----

void ConfrontaColonne::Occupato(bool occupato) {
    inCorso_ = occupato;
    attesa_->setVisible(occupato);
    annulla_->setVisible(occupato);
    esegui_->setEnabled(!occupato);
    chiudi_->setEnabled(!occupato);
    pictCalcolo_->setVisible(occupato);
    pictCalcolo_->setValue(0);
    for (QWidget* w : {static_cast<QWidget*>(frame6_), static_cast<QWidget*>(frame7_),
                       static_cast<QWidget*>(frame2_[0]), static_cast<QWidget*>(frame2_[2]),
                       static_cast<QWidget*>(sistemi_[0]), static_cast<QWidget*>(sistemi_[1]),
                       static_cast<QWidget*>(text2_)})
        w->setEnabled(!occupato);
    setCursor(occupato ? Qt::WaitCursor : Qt::ArrowCursor);
    // A child without a cursor of its own shows its parent's, so "Annulla" needs the arrow set to
    // look clickable during the wait.
    annulla_->setCursor(Qt::ArrowCursor);
    // The control that had the focus has probably just been disabled, and "Annulla" is the one
    // useful during a run.
    if (occupato) annulla_->setFocus();
}

// The order matters: the checks that change nothing come first, then the question about saving,
// then the clearing of the current columns, and the job last. A return before the clearing leaves
// the current columns in place.
void ConfrontaColonne::Esegui() {
    // A run still winding down after "Annulla" is not joined by another.
    if (inCorso_ || lavori_.InCorso(std::string_view("ConfrontaColonne"))) return;
    const DescrizioneOperatore* op = Operatore();
    LeggiNomiSistemi();
    // A second name counts only for operators on two systems; for the others the hidden list may
    // still hold a choice, which must be ignored here and in the name check below.
    if (!op || nomi_[0].empty() || (op->dueSistemi && nomi_[1].empty())) {
        messaggi_.Avviso(113, "Unisci sistemi:",
                         {"", "", "Apri prima i sistemi da voler confrontare.", ""});
        return;
    }
    const std::string nuovo = text2_->text().toStdString();
    if (nuovo.empty()) return;
    if (StessoNome(nuovo, NomeArchivio)) {
        messaggi_.Avviso(114, "Avviso:",
                         {"", "Non e possibile salvare un sistema col nome ''archivio''",
                          "Cambiare nome a questo sistema.. grazie!!", ""});
        return;
    }
    if (StessoNome(nuovo, nomi_[0]) || (op->dueSistemi && StessoNome(nuovo, nomi_[1]))) {
        messaggi_.Avviso(113, "Unisci sistemi:",
                         {"Non e possibile cambiare con", "lo stesso nome di uno dei due sistemi,",
                          "Immettere un nome diverso dai", "due sistemi da voler confrontare!"});
        return;
    }
    std::error_code ec;
    // With an error code exists does not throw, and a failed check counts as no file, so no
    // question is asked. An answer other than 1 gives up the run.
    if (std::filesystem::exists(cartella_("zuv") / FileDelSistema(cartella_, nuovo, ".cna"), ec) &&
        messaggi_.Avviso(100, "Nome sistema = " + nuovo + ".cna",
                         {"", "File gia esistente  = " + nuovo + ".cna", "Sostituire il file?", ""}) !=
            1)
        return;

    // A full copy of the input, so the job reads neither the widgets nor stato_ while it works.
    IngressoConfronto in;
    in.radice = cartella_.Radice();
    in.primo = nomi_[0];
    in.secondo = op->dueSistemi ? nomi_[1] : std::string();
    in.nuovo = nuovo;
    in.operatore = OperatoreDi(op->nome);
    in.campi = Campi();
    in.NumeroMassimo = stato_.NumeroMassimo;
    in.CapacitaColonne = stato_.CapacitaColonne;
    in.seme = static_cast<int64_t>(std::random_device{}());
    // What the run would refuse is refused before anything changes.
    if (const EsitoConfronto v = VerificaConfronto(in); !v) {
        // Occupato has not been called yet, so inCorso_ is false and Concludi shows the message
        // without touching the controls.
        Concludi(v);
        return;
    }
    // Stands in when no windows were given; it is declared here because both calls below use the
    // reference.
    FinestreSistema nessuna;
    FinestreSistema& finestre = finestre_ ? *finestre_ : nessuna;
    int DevoChiudere = 0;
    // Must precede AzzeraColonne, so that the user can still save or give up before the current
    // system is changed.
    SalvareIlFile(stato_, cartella_, messaggi_, finestre, DevoChiudere);
    if (DevoChiudere == 1) return;
    AzzeraColonne(stato_, finestre);

    Occupato(true);
    labnome_[2]->setText(QString::fromStdString(nuovo) + ".cna");
    labnome_[3]->clear();
    labnome_[5]->clear();
    // Shared by the job, which is handed the counters, and the progress callback, which reads
    // them; the job's own copy of the pointer keeps them alive if the window lets go of its one.
    contatori_ = std::make_shared<ContatoriColonne>();
    EsecutoreLavori::Opzioni o;
    o.chiave = "ConfrontaColonne";
    o.avanzamento = [this](double f) {
        pictCalcolo_->setValue(static_cast<int>(f * 1000));
        if (!contatori_) return;
        labnome_[3]->setText(Str(contatori_->scritte.load()));
        labnome_[5]->setText(Str(contatori_->eliminate.load()));
    };
    o.dopo = [this] {
        // After a success Concludi has already cleared inCorso_, and the test then protects the
        // result labels, which RiattivaComandi would wipe. If the run is still marked as going on,
        // this frees the controls.
        if (inCorso_) RiattivaComandi();
    };
    lavori_.Avvia(
        this,
        [in, contatori = contatori_](ControlloLavoro& c) { return EseguiOperatore(in, c, contatori.get()); },
        [this](EsitoConfronto e) { Concludi(e); }, std::move(o));
}

// Reports an outcome and frees the controls. A stop gives no message, since the user asked for it.
void ConfrontaColonne::Concludi(const EsitoConfronto& e) {
    const std::string capacita = Str(stato_.CapacitaColonne).toStdString();
    switch (e.esito) {
    case EsitoConfrontoTipo::Fatto:
        break;
    case EsitoConfrontoTipo::SistemaVuoto:
        messaggi_.Avviso(113, "Un sistema non e stato elaborato:",
                         {"", "Uno dei due sistemi non contiene",
                          "nessuna colonna, operazione annullata.", ""});
        break;
    case EsitoConfrontoTipo::NonElaborato:
        messaggi_.Avviso(113, "Sistema non....?",
                         {"", "Sistema non elaborato,", "inesistente o manomesso.", e.motivo});
        break;
    case EsitoConfrontoTipo::PrimoTroppoGrande:
        messaggi_.Avviso(113, "Colonne N° = " + Str(e.colonnePrimo).toStdString(),
                         {"", "Il primo sistema nella riduzione", "non deve superare le" + capacita, ""});
        break;
    case EsitoConfrontoTipo::SecondoTroppoGrande:
        messaggi_.Avviso(113, "Colonne N° = " + Str(e.colonneSecondo).toStdString(),
                         {"", "Il secondo sistema nel confronta colonne",
                          "non deve superare le" + capacita, ""});
        break;
    case EsitoConfrontoTipo::SegnoMancante:
        messaggi_.Avviso(113, "Segno Mancante o Uguale",
                         {"", "Controllare la sostituzione dei segni.",
                          "inserire nella casella accanto il segno", "che si vuole cambiare"});
        break;
    case EsitoConfrontoTipo::Fermato:
        break;
    }
    if (!e) {
        // Needed only when a run had locked the controls; a refusal before the start leaves the
        // labels of the last result as they are.
        if (inCorso_) RiattivaComandi();
        return;
    }
    // Not a failure: the new system stands, and the message gives the number of columns in which
    // the replacement could not be made because the new number was already there.
    if (e.conflitti > 0)
        messaggi_.Avviso(113, "Avviso:",
                         {"non e stato possibile Modificare",
                          "il numero in = [" + Str(e.conflitti).toStdString() + "]  Colonne",
                          "Per il semplice motivo che il numero ",
                          "che si vuole inserire e presente nella colonna."});
    // Done: the result shown, "Nuovo Calcolo" to go on, the new system among the saved ones.
    Occupato(false);
    // Occupato(false) has just enabled these controls, so the disabling must come after it. They
    // stay off until NuovoCalcolo, with the result in view.
    esegui_->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(sistemi_[0]), static_cast<QWidget*>(sistemi_[1]),
                       static_cast<QWidget*>(text2_)})
        w->setEnabled(false);
    nuovoCalcolo_->show();
    // The final figures replace those of the last progress report, which may be behind.
    labnome_[3]->setText(Str(e.scritte));
    labnome_[5]->setText(Str(e.eliminate));
    nomi_[0].clear();
    nomi_[1].clear();
    // Takes the earlier choices from the lists themselves, not from nomi_, so clearing the names
    // just above does not lose them.
    ElencaSistemi();
}

// The return from a run without a result. Label 4 is left out because it is a fixed caption, not a
// value.
void ConfrontaColonne::RiattivaComandi() {
    Occupato(false);
    for (int i : {2, 3, 5})
        labnome_[i]->clear();
    LeggiNomiSistemi();
}

// Asks the job to stop and brings back the buttons at once. inCorso_ and "Attendi:" are not reset
// here but when the run's end is handled, and until then Esegui refuses a new start.
void ConfrontaColonne::Annulla() {
    lavori_.Ferma(std::string_view("ConfrontaColonne"));
    NuovoCalcolo();
}

// Undoes the lock that Concludi leaves after a success, and reads the names again because that
// method emptied them.
void ConfrontaColonne::NuovoCalcolo() {
    for (int i : {2, 3, 5})
        labnome_[i]->clear();
    esegui_->setEnabled(true);
    chiudi_->setEnabled(true);
    nuovoCalcolo_->hide();
    for (QWidget* w : {static_cast<QWidget*>(sistemi_[0]), static_cast<QWidget*>(sistemi_[1]),
                       static_cast<QWidget*>(text2_)})
        w->setEnabled(true);
    LeggiNomiSistemi();
}

// Counts how often each number occurs in the first system. The whole window is disabled during the
// count, so inCorso_ and Occupato are not used.
void ConfrontaColonne::MostraSegni() {
    if (inCorso_) return;
    LeggiNomiSistemi();
    if (nomi_[0].empty()) return;
    setEnabled(false);
    attesa_->show();
    pictCalcolo_->show();
    // Starts with all counts at zero. Both the job and the result callback hold the pointer, so
    // the array outlives whichever finishes first.
    auto conteggi = std::make_shared<std::array<int64_t, 91>>();
    EsecutoreLavori::Opzioni o;
    o.avanzamento = [this](double f) { pictCalcolo_->setValue(static_cast<int>(f * 1000)); };
    // Frees the window here and not in the result callback, which returns early when the system
    // could not be read.
    o.dopo = [this] {
        setEnabled(true);
        attesa_->hide();
        pictCalcolo_->hide();
    };
    lavori_.Avvia(
        this,
        [radice = cartella_.Radice(), nome = nomi_[0], N = stato_.NumeroMassimo,
         conteggi](ControlloLavoro& c) { return ContaSegni(radice, nome, N, *conteggi, c); },
        [this, conteggi](bool letto) {
            if (!letto) return;
            // The second bound is needed because the table got its rows when the window was built,
            // from the value NumeroMassimo had then.
            for (int k = 1; k <= stato_.NumeroMassimo && k < segni_->rowCount(); ++k) {
                segni_->item(k, 0)->setText(QString::number(k));
                segni_->item(k, 1)->setText(QString::number((*conteggi)[static_cast<size_t>(k)]));
            }
        },
        std::move(o));
}

// Esc during a run acts as "Annulla" does.
void ConfrontaColonne::EscInLavoro() {
    Annulla();
}

} // namespace numelio
