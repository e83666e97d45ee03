/*
 * Edits a list of number sets, each with a plain or weighted sum, up to five allowed ranges and a
 * level per range. The widgets keep little data of their own: handlers change lista_ or the
 * system's tables, then Mostra copies everything back to the screen. Changes raise
 * modificaInSospeso_, and Richiedi turns them into an immediate development when that mode is on
 * and the ranges pass the check. Set, range and table numbers start at 1, while view rows start at
 * 0. The guard flags stop changes made by the program from being taken for the player's.
 */
#include "conditions/ui/FinestraPicchettoSomma.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/ListaPicchetto.h"
#include "conditions/PesiPicchetto.h"
#include "conditions/ui/FinestraPesi.h"
#include "conditions/ui/GrigliaPesi.h"
#include "shell/ui/EditoreInCella.h"
#include "shell/ui/ModelloCelle.h"
#include "shell/ui/TabelloneNumeri.h"
#include "systems/FilePicchetto.h"
#include "systems/ui/GestioneSalva.h"
#include "systems/ui/GestioneUnione.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

namespace numelio {

namespace {

constexpr int ModoSoloOk = 113;
constexpr int ModoDomanda = 102;

const QColor Celeste(0, 255, 255);
const QColor Rosso(255, 0, 0);

size_t I(int x) {
    return static_cast<size_t>(x);
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The entries of a level combo, whose index is the level: "----", the single letters A to V
// without J and K, then the double ones.
QStringList VociLivelli() {
    // Twenty letters, so the combo has 41 entries, 0 to 40: A is 1, V is 20, AA is 21 and VV is
    // 40. The limits of 40 used for the levels elsewhere depend on this count.
    static const char lettere[] = "ABCDEFGHILMNOPQRSTUV";
    QStringList v{"----"};
    for (int i = 0; i < 20; ++i) {
        const QChar c(lettere[i]);
        // The extra spaces pad some entries and are not part of the level, which is read from the
        // index and not from the text.
        v << (c == 'T' ? QString(" T ") : QString(" ") + c);
    }
    for (int i = 0; i < 20; ++i) {
        const QChar c(lettere[i]);
        const QString due = QString(c) + c;
        v << (c == 'I' || c == 'L' ? " " + due : c == 'T' ? due + " " : due);
    }
    return v;
}

// The plane of a ranges grid column: allowed Min and Max, recovery Min and Max.
int PianoDellaColonna(int colonna) {
    // Column 5, the recovery maximum, gives plane 4. Columns 0 and 3 hold labels and give 0, which
    // callers take as "not editable".
    switch (colonna) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return 0;
    }
}

// The names the picchetto folder keeps for the weights and the working copy.
bool NomeRiservato(const std::string& nome) {
    // The comparison ignores case, so "Picchetto" is refused as well as "picchetto". The unsigned
    // char parameter matters for accented letters, since tolower is undefined for negative values
    // other than EOF.
    std::string n = nome;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    return n == "picchetto" || n == "salvpicchetto";
}

} // namespace

FinestraPicchettoSomma::FinestraPicchettoSomma(StatoProgramma& stato,
                                               const CartellaProgramma& cartella,
                                               ServiziModifica servizi, QWidget* parent)
    : FinestraModifica(stato, cartella, std::move(servizi),
                       {{ParteTabelle::Picchetto, ParteTabelle::Pesi}, 143, 27}, parent),
      silenziosi_(std::make_unique<MessaggiSilenziosi>()) {
    setObjectName("PicchettoSomma");
    setWindowTitle("Somma + Somma Picchetto");
    // The weights are loaded before the list is built on the same tables, and the list exists
    // before Costruisci, whose callbacks read it.
    CaricaPesiDelFile(stato, cartella, servizi_.messaggi);
    lista_ = std::make_unique<ListaPicchetto>(stato.Condizioni, stato.NumeroMassimo);
    // A working copy, reduced to 0 or 1; the system's own flag is written by Richiedi and
    // PuoChiudere.
    attivazione_ = stato.Condizioni.AttivazioneCondiz[143] == 1 ? 1 : 0;
    // A window without any set opens with the condition switched on.
    if (!lista_->Riga(1).HaNumeri()) attivazione_ = 1;
    Costruisci();
    const int iniziale = lista_->RigaIniziale();
    lista_->Seleziona(iniziale);
    // Setting the current cell fires the handler of the row change, which would select and redraw
    // again before the window is ready.
    ignoraCambioRiga_ = true;
    grande_->setCurrentIndex(modelloGrande_->index(iniziale - 1, 1));
    // Leaves some earlier sets in view above the initial one: for set 25 the row index at the top
    // is 11, which is set 12.
    if (iniziale > 20) grande_->scrollTo(modelloGrande_->index(iniziale - 14, 1),
                                        QAbstractItemView::PositionAtTop);
    ignoraCambioRiga_ = false;
    Mostra();
    Pronta();
}

FinestraPicchettoSomma::~FinestraPicchettoSomma() = default;

// Gives callers a message object in every case, with the silent one standing in when the services
// bring none, so they need no null check.
Messaggi& FinestraPicchettoSomma::Avvisi() {
    return servizi_.messaggi ? *servizi_.messaggi : *silenziosi_;
}

void FinestraPicchettoSomma::Costruisci() {
    // Held within 0 to 90 and captured by value in the callbacks, so it stays fixed for the life
    // of the window.
    const int massimo = std::clamp(stato_.NumeroMassimo, 0, 90);

    modelloGrande_ = new ModelloCelle(this);
    modelloGrande_->righe = [] { return InsiemiPicchetto; };
    modelloGrande_->colonne = [] { return 3; };
    // The cells are computed from the list when painted. The model keeps no copy, so a change in
    // the list shows after Ridipingi. View row 0 is set 1.
    modelloGrande_->testo = [this, massimo](int r, int c) -> QString {
        const RigaPicchetto& riga = lista_->Riga(r + 1);
        if (c == 0) return QString::number(r + 1);
        if (c == 1) return Q(TestoNumeri(riga.numeri, massimo));
        // Table 0 stands for the plain sum, 1 and up for a weight table; a negative value leaves
        // the cell blank.
        if (riga.tabella == 0) return "Somma";
        return riga.tabella >= 1 ? QString::number(riga.tabella) : QString();
    };
    modelloGrande_->sfondo = [this](int r, int c) -> std::optional<QColor> {
        // The model is created before its view, so grande_ can still be null here.
        const QModelIndex i = grande_ ? grande_->currentIndex() : QModelIndex();
        if (i.isValid() && i.row() == r && i.column() == c) return Celeste;
        return std::nullopt;
    };
    modelloGrande_->allineamento = [](int, int c) -> Qt::Alignment {
        return c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    };
    modelloGrande_->intestazione = [](Qt::Orientation o, int s) {
        return o == Qt::Horizontal && s == 2 ? QString("N° Picc.") : QString();
    };
    grande_ = new QTableView(this);
    grande_->setObjectName("MSFGrande");
    grande_->setModel(modelloGrande_);
    grande_->verticalHeader()->hide();
    grande_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection is one unbroken block of rows, which fits EliminaFiltri, as it deletes from a
    // first set to a last one.
    grande_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grande_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grande_->setWordWrap(true);
    grande_->setColumnWidth(0, 34);
    grande_->setColumnWidth(1, 470);
    grande_->setColumnWidth(2, 64);
    grande_->setMinimumWidth(34 + 470 + 64 + 24);
    grande_->installEventFilter(this);
    // Connected after setModel, because that call gives the view a new selection model. The
    // repaint comes before the guard, since the highlight follows the current cell even when the
    // program moves it. The box is closed before the list changes set, because ApplicaIntervallo
    // writes into whichever set is current.
    connect(grande_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i, const QModelIndex&) {
                modelloGrande_->Ridipingi();
                if (ignoraCambioRiga_ || !i.isValid()) return;
                ChiudiEditore();
                lista_->Seleziona(i.row() + 1);
                Mostra();
                Richiedi();
            });

    // The order is a priority: a marked number keeps the marked colour even if it is also in the
    // forecast.
    quadrante_ = new TabelloneNumeri([this](int n) {
        if (lista_->Quadrante()[I(n)] != 0) return ColoreSegnato;
        if (stato_.NumeriPronostico[I(n)] >= 1) return ColorePronostico;
        return ColoreLibero;
    });
    quadrante_->setObjectName("MSFQuadrante");
    quadrante_->setFixedSize(quadrante_->sizeHint());
    connect(quadrante_, &TabelloneNumeri::Tasto, this, [this](int n, const QString& t) {
        // Backspace, minus and C unmark; space, plus and S mark. Any other key leaves the board as
        // it is and does not advance the cell.
        static const QString togli = QString("\b-Cc"), segna = QString(" +Ss");
        if (t.size() != 1) return;
        ListaPicchetto::Comando comando;
        if (togli.contains(t[0]))
            comando = ListaPicchetto::Comando::Togli;
        else if (segna.contains(t[0]))
            comando = ListaPicchetto::Comando::Segna;
        else
            return;
        lista_->Segna(n, comando);
        quadrante_->Avanza();
        modificaInSospeso_ = true;
        Mostra();
        Richiedi();
    });
    // A drag marks (left button) or unmarks (right button) each cell it enters, the cell of
    // the press first.
    connect(quadrante_, &TabelloneNumeri::Pressione, this, [this](int n, Qt::MouseButton) {
        numeroPremuto_ = n;
        trascinato_ = false;
    });
    // The press alone changes nothing, so the first move to another cell must also treat the
    // pressed one. Pressing on 12 and dragging over 13 and 14 marks 12 and 13 at the first move,
    // then 14. With both buttons down the left one wins. No development is requested until the
    // release.
    connect(quadrante_, &TabelloneNumeri::Movimento, this, [this](int n, Qt::MouseButtons b) {
        if (n == numeroPremuto_ || !(b & (Qt::LeftButton | Qt::RightButton))) return;
        const auto comando =
            b & Qt::LeftButton ? ListaPicchetto::Comando::Segna : ListaPicchetto::Comando::Togli;
        if (!trascinato_ && numeroPremuto_ > 0) lista_->Segna(numeroPremuto_, comando);
        trascinato_ = true;
        numeroPremuto_ = n;
        lista_->Segna(n, comando);
        modificaInSospeso_ = true;
        Mostra();
    });
    connect(quadrante_, &TabelloneNumeri::Rilascio, this, [this](int n, Qt::MouseButton b) {
        // A right or middle click marks nothing; after a drag the release toggles nothing.
        if (trascinato_) {
            // Cleared here so that the next plain click is not taken for the end of a drag.
            trascinato_ = false;
            if (lista_->HaIntervalli(lista_->Corrente())) Richiedi();
            return;
        }
        if (b != Qt::LeftButton) return;
        lista_->Segna(n, ListaPicchetto::Comando::Inverti);
        modificaInSospeso_ = true;
        Mostra();
        // A set without ranges requests nothing yet; the change stays pending and goes out with a
        // later request.
        if (lista_->HaIntervalli(lista_->Corrente())) Richiedi();
    });
    texstat_ = new QLabel("0", this);
    texstat_->setObjectName("texstat");

    // The kind of sum.
    auto* tipo = new QGroupBox(this);
    auto* tl = new QHBoxLayout(tipo);
    auto* gruppoTipo = new QButtonGroup(this);
    option1_[1] = new QRadioButton("Somma", tipo);
    option1_[0] = new QRadioButton("Picchetto", tipo);
    // The ids match the slots of option1_, 1 for the sum and 0 for the table; the loop runs
    // backwards to put the sum first in the row.
    for (int i : {1, 0}) {
        option1_[I(i)]->setObjectName(QString("Option1%1").arg(i));
        gruppoTipo->addButton(option1_[I(i)], i);
        tl->addWidget(option1_[I(i)]);
    }
    option1_[0]->setChecked(true);
    // idClicked answers clicks and not setChecked, so Mostra can set these buttons without coming
    // back here.
    connect(gruppoTipo, &QButtonGroup::idClicked, this, [this](int i) {
        if (i == 1)
            lista_->ScegliSomma();
        else
            lista_->ScegliTabella(std::max(1, gruppoTabelle_->checkedId()));
        modificaInSospeso_ = true;
        Mostra();
        Richiedi();
    });

    framePicchetto_ = new QGroupBox("Picchetto N°:", this);
    framePicchetto_->setObjectName("FramePicchetto");
    // Hidden for "Somma", it keeps its place, so the window does not jump.
    QSizePolicy politica = framePicchetto_->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    framePicchetto_->setSizePolicy(politica);
    auto* pl = new QVBoxLayout(framePicchetto_);
    auto* opzioni = new QHBoxLayout;
    gruppoTabelle_ = new QButtonGroup(this);
    for (int t = 1; t <= 10; ++t) {
        auto* o = new QRadioButton(QString::number(t), framePicchetto_);
        o->setObjectName(QString("Option2%1").arg(t));
        option2_[I(t)] = o;
        gruppoTabelle_->addButton(o, t);
        opzioni->addWidget(o);
    }
    option2_[1]->setChecked(true);
    connect(gruppoTabelle_, &QButtonGroup::idClicked, this, [this](int t) {
        lista_->ScegliTabella(t);
        modificaInSospeso_ = true;
        Mostra();
        Richiedi();
    });
    // Shows the weights of the chosen table straight from the system's data. It takes no focus, as
    // the weights are edited in FinestraPesi.
    griglia_ = new GrigliaPesi(
        massimo,
        [this](int n) {
            const int t = lista_->TabellaScelta();
            return Q(TestoPeso(stato_.Condizioni.PesiNumeri[I(t)][I(n)]));
        },
        30, 54, framePicchetto_);
    griglia_->setFocusPolicy(Qt::NoFocus);
    pl->addLayout(opzioni);
    pl->addWidget(griglia_);

    CostruisciIntervalli();

    checkCol_ = new QCheckBox("Attivazione", this);
    checkCol_->setObjectName("CheckCol");
    checkCol_->setChecked(attivazione_ == 1);
    // The signal is clicked and not toggled, so the setChecked in ImportaColonne does not run this
    // handler.
    connect(checkCol_, &QCheckBox::clicked, this, [this](bool si) {
        attivazione_ = si ? 1 : 0;
        modificaInSospeso_ = true;
        Richiedi();
    });

    const char* testi[8] = {"", "OK", "Modifica Picchetti", "", "", "Annulla", "", ""};
    // Slots 3 and 4 of cancella_ get no button.
    for (int i : {0, 1, 2, 5, 6, 7}) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("Cancella%1").arg(i));
        b->setAutoDefault(false);
        cancella_[I(i)] = b;
    }
    cancella_[0]->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cancella_[0]->setToolTip(" Elimina la colonnina evidenziata ");
    cancella_[6]->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    cancella_[6]->setToolTip(" Importa colonne ");
    cancella_[7]->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cancella_[7]->setToolTip("Salva le colonne del quadro ");
    connect(cancella_[0], &QPushButton::clicked, this, [this] { EliminaFiltri(); });
    // The open box is closed and the list registered before the ranges are checked. If
    // ControllaIntervalli returns true the window stays open, redrawn, for the player to correct
    // them.
    connect(cancella_[1], &QPushButton::clicked, this, [this] {
        ChiudiEditore();
        lista_->Registra();
        if (lista_->ControllaIntervalli(Avvisi())) {
            Mostra();
            return;
        }
        ChiudiConOK();
    });
    connect(cancella_[2], &QPushButton::clicked, this, [this] { ModificaPicchetti(); });
    connect(cancella_[5], &QPushButton::clicked, this, [this] { ChiudiConAnnulla(); });
    connect(cancella_[6], &QPushButton::clicked, this, [this] { ImportaColonne(); });
    connect(cancella_[7], &QPushButton::clicked, this, [this] { SalvaColonne(); });

    // Layout: the list on top; below, the commands, the board, the kind and the ranges.
    auto* comandi = new QVBoxLayout;
    for (int i : {0, 6, 7})
        comandi->addWidget(cancella_[I(i)]);
    comandi->addStretch();
    comandi->addWidget(cancella_[2]);
    comandi->addWidget(cancella_[1]);
    comandi->addWidget(cancella_[5]);
    auto* tabellone = new QVBoxLayout;
    tabellone->addWidget(quadrante_);
    auto* conta = new QHBoxLayout;
    conta->addWidget(checkCol_);
    conta->addStretch();
    conta->addWidget(texstat_);
    tabellone->addLayout(conta);
    tabellone->addWidget(CreaFramSviluppo(this));
    auto* pesi = new QVBoxLayout;
    pesi->addWidget(tipo);
    pesi->addWidget(framePicchetto_);
    pesi->addStretch();
    auto* sotto = new QHBoxLayout;
    sotto->addLayout(comandi);
    sotto->addLayout(tabellone);
    sotto->addLayout(pesi);
    sotto->addWidget(frame1_);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(grande_, 1);
    tutto->addLayout(sotto);
    resize(1120, 760);
}

// Builds the grid of five alternative ranges with a level combo beside each one. It must run
// before the final layout in Costruisci, which inserts frame1_.
void FinestraPicchettoSomma::CostruisciIntervalli() {
    frame1_ = new QGroupBox("Somma Ammessa:", this);
    frame1_->setObjectName("Frame1");
    modelloPunti_ = new ModelloCelle(this);
    modelloPunti_->righe = [] { return 6; };
    modelloPunti_->colonne = [] { return 6; };
    modelloPunti_->testo = [this](int r, int c) -> QString {
        // Columns 1 and 4 give remainder 1 and read "Min.", columns 2 and 5 give 2 and read
        // "Max."; the label columns 0 and 3 stay empty.
        if (r == 0) return c % 3 == 1 ? "Min." : c % 3 == 2 ? "Max." : QString();
        if (c == 0) return QString("%1)   OR").arg(r);
        if (c == 3) return "Recupero";
        const int s = lista_->Corrente();
        // The indexes are set, range, plane. The set is asked from the list at each painting, so
        // changing set needs just a repaint.
        return Q(TestoPeso(stato_.Condizioni.IntervalliPicchetto[I(s)][I(r)][I(PianoDellaColonna(c))]));
    };
    modelloPunti_->sfondo = [](int r, int c) -> std::optional<QColor> {
        if (r == 0 && (c == 1 || c == 2)) return Celeste;
        if (r == 0 && (c == 4 || c == 5)) return Rosso;
        return std::nullopt;
    };
    modelloPunti_->allineamento = [](int, int) -> Qt::Alignment { return Qt::AlignCenter; };
    punti_ = new QTableView(frame1_);
    punti_->setObjectName("MSFPunti");
    punti_->setModel(modelloPunti_);
    punti_->horizontalHeader()->hide();
    punti_->verticalHeader()->hide();
    punti_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    punti_->setSelectionMode(QAbstractItemView::NoSelection);
    punti_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    punti_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    punti_->setColumnWidth(0, 54);
    for (int c = 1; c < 6; ++c)
        punti_->setColumnWidth(c, c == 3 ? 66 : 62);
    punti_->setRowHeight(0, 24);
    for (int r = 1; r < 6; ++r)
        punti_->setRowHeight(r, 34);
    // The size is the sum of the columns and rows set above, 368 by 194, plus the frame on both
    // sides. The scroll bars are off, so if a width or height changes without this sum, cells are
    // cut off.
    punti_->setFixedSize(54 + 66 + 4 * 62 + 2 * punti_->frameWidth(),
                         24 + 5 * 34 + 2 * punti_->frameWidth());
    punti_->setCurrentIndex(modelloPunti_->index(1, 1));
    punti_->installEventFilter(this);
    connect(punti_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // While the immediate development is on, only a key opens the box.
        if (FramSviluppo() && FramSviluppo()->isVisible()) return;
        ApriCasella(i);
    });

    editore_ = new EditoreInCella(punti_);
    editore_->accetta = [](QChar c, const QString& testo) {
        if (c.isDigit() && c.unicode() < 128) return true;
        return c == QChar(',') && !testo.contains(',');
    };
    connect(editore_, &QLineEdit::textEdited, this,
            [this](const QString& t) { ApplicaIntervallo(t); });
    // The text is applied again on confirmation, then the focus returns to the grid so that the
    // keys reach it and can open the next cell.
    connect(editore_, &EditoreInCella::Conferma, this, [this](const QModelIndex&, const QString& t) {
        ApplicaIntervallo(t);
        punti_->setFocus();
        modificaInSospeso_ = true;
        Richiedi();
    });
    connect(editore_, &EditoreInCella::Chiuso, this, [this](const QModelIndex&) {
        // Set while ChiudiEditore hides the box, so that the command that closed it does not cause
        // an extra development on a half-done change.
        if (chiusuraEditore_) return;
        modificaInSospeso_ = true;
        Richiedi();
    });

    auto* fl = new QGridLayout(frame1_);
    fl->addWidget(punti_, 0, 0, 6, 1);
    const QStringList voci = VociLivelli();
    for (int r = 1; r <= 5; ++r) {
        auto* c = new QComboBox(frame1_);
        c->setObjectName(QString("CombRec%1").arg(r));
        c->addItems(voci);
        c->setMaxVisibleItems(41);
        combRec_[I(r)] = c;
        fl->addWidget(c, r, 1);
        // A new level is stored at once and left pending, without a request of its own; it takes
        // effect with the next Richiedi. The clamp also lets the value fit the 8-bit field.
        connect(c, &QComboBox::activated, this, [this, r](int livello) {
            if (riempimento_) return;
            stato_.Condizioni.LivelliPicchetto[I(lista_->Corrente())][I(r)] =
                static_cast<uint8_t>(std::clamp(livello, 0, 40));
            modificaInSospeso_ = true;
        });
    }
}

// Copies the state of the list to the widgets and changes no data, so handlers call it after their
// change. The two flags are raised around the steps that could be mistaken for the player's
// actions.
void FinestraPicchettoSomma::Mostra() {
    const int s = lista_->Corrente();
    ignoraCambioRiga_ = true;
    // Without the guard the row handler would call Seleziona and then Mostra again from inside
    // this call.
    if (s >= 1 && grande_->currentIndex().row() != s - 1)
        grande_->setCurrentIndex(modelloGrande_->index(s - 1, 1));
    ignoraCambioRiga_ = false;
    // The height is 22 pixels per line of text, so a set for which AltezzaRiga gives 2 gets 44. It
    // is worked out again at each refresh because marking numbers can change the count.
    for (int r = 1; r <= InsiemiPicchetto; ++r)
        grande_->setRowHeight(r - 1, 22 * AltezzaRiga(lista_->Riga(r).Conta()));
    modelloGrande_->Ridipingi();
    quadrante_->Ridipingi();
    texstat_->setText(QString::number(lista_->Segnati()));
    option1_[lista_->SommaScelta() ? 1 : 0]->setChecked(true);
    // Slot 0 of option2_ is null, so the clamp keeps a choice outside 1 to 10 on an existing
    // button.
    option2_[I(std::clamp(lista_->TabellaScelta(), 1, 10))]->setChecked(true);
    framePicchetto_->setVisible(!lista_->SommaScelta());
    modelloPunti_->Ridipingi();
    riempimento_ = true;
    // A stored level above 40 shows as the last entry, while the stored value stays as it is.
    for (int r = 1; r <= 5; ++r)
        combRec_[I(r)]->setCurrentIndex(
            std::min<int>(stato_.Condizioni.LivelliPicchetto[I(s)][I(r)], 40));
    riempimento_ = false;
    griglia_->Ridipingi();
    frame1_->setTitle(Q(lista_->TestoSommaAmmessa()));
}

void FinestraPicchettoSomma::Richiedi() {
    // When the immediate mode is off the flag stays raised, so the change is not lost and a later
    // call can still serve it.
    if (!modificaInSospeso_ || !SviluppoImmediato()) return;
    // Lowered before the check, so that ranges found wrong are not reported again until something
    // else changes.
    modificaInSospeso_ = false;
    lista_->Registra();
    if (lista_->ControllaIntervalli(Avvisi())) {
        Mostra();
        return;
    }
    if (stato_.Condizioni.NumFiltriPicchetto == 0) return;
    // The system's flag must be up to date before Cambiato announces the change.
    stato_.Condizioni.AttivazioneCondiz[143] = attivazione_;
    Cambiato();
}

void FinestraPicchettoSomma::ChiudiEditore() {
    // The commands that hide the box request a development themselves, or close the window.
    if (!editore_->Aperto()) return;
    chiusuraEditore_ = true;
    editore_->Chiudi();
    chiusuraEditore_ = false;
}

void FinestraPicchettoSomma::ApriCasella(const QModelIndex& cella) {
    ChiudiEditore();
    // Row 0 holds the headings, and plane 0 marks the label columns; on these nothing opens.
    if (!cella.isValid() || cella.row() < 1 || PianoDellaColonna(cella.column()) == 0) return;
    editore_->Apri(cella, modelloPunti_->data(cella).toString(), true);
}

// Stores the typed range at each keystroke, in hundredths, directly in the system's tables for the
// current set. The column gives the plane: column 4 writes plane 3, the recovery minimum.
void FinestraPicchettoSomma::ApplicaIntervallo(const QString& testo) {
    const QModelIndex c = editore_->Cella();
    const int piano = c.isValid() ? PianoDellaColonna(c.column()) : 0;
    if (piano == 0 || c.row() < 1) return;
    const ValorePeso v = ValoreDigitato(testo.toStdString());
    stato_.Condizioni.IntervalliPicchetto[I(lista_->Corrente())][I(c.row())][I(piano)] =
        v.centesimi;
    modelloPunti_->Ridipingi();
}

void FinestraPicchettoSomma::EliminaFiltri() {
    ChiudiEditore();
    // The block starts from the current row and widens to the selected ones: with row 4 current
    // and rows 2 to 4 selected, it covers sets 3 to 5. Without a current row the index is -1,
    // primo is 0 and nothing is deleted.
    int primo = grande_->currentIndex().row() + 1, ultimo = primo;
    for (const QModelIndex& i : grande_->selectionModel()->selectedRows()) {
        primo = std::min(primo, i.row() + 1);
        ultimo = std::max(ultimo, i.row() + 1);
    }
    if (primo < 1) return;
    if (!lista_->ChiediEliminazione(primo, ultimo, Avvisi(), stato_.ModoAvviso)) return;
    lista_->Elimina(primo, ultimo);
    // The old selection would otherwise still cover rows that now hold other sets.
    grande_->clearSelection();
    Mostra();
    modificaInSospeso_ = true;
    Richiedi();
}

void FinestraPicchettoSomma::ModificaPicchetti() {
    ChiudiEditore();
    FinestraPesi pesi(stato_, cartella_, servizi_, this);
    // After "OK" the tables may have moved, and the list must follow the same map or its sets
    // would refer to other weights. After a cancel the numbers are left alone.
    if (pesi.exec() == QDialog::Accepted) lista_->RinumeraTabelle(pesi.NuoviNumeri());
    Mostra();
    // Raised after a cancel too, so the development is requested again whatever the outcome.
    modificaInSospeso_ = true;
    Richiedi();
}

void FinestraPicchettoSomma::ImportaColonne() {
    ChiudiEditore();
    // The name doubles as a sign that nothing was chosen: if it is unchanged after the dialog, the
    // import is given up.
    stato_.NomeRidotto = NomeElencoPicchetto;
    {
        GestioneUnione scelta(stato_, cartella_, Avvisi(), this);
        scelta.exec();
    }
    if (stato_.NomeRidotto == NomeElencoPicchetto) return;
    const std::string nome = stato_.NomeRidotto;
    // The file is read completely before the list is touched, so a reading error leaves the
    // columns on screen as they were.
    const LetturaColonne l =
        LeggiColonnePicchetto(FileColonnePicchetto(cartella_, nome), stato_.NumeroMassimo);
    if (!l.colonne) {
        Avvisi().Avviso(ModoErrore, "Errore:",
                        {"", "Il file " + nome + ".txt non puo essere importato:", l.errore,
                         "Le colonne filtro non sono cambiate."});
        return;
    }
    // The list refuses the import when the total would pass its limit, and the function then ends
    // before changing the activation.
    if (!lista_->ApriColonne(*l.colonne)) {
        Avvisi().Avviso(ModoErrore, "Errore:",
                        {"", "Con le colonne del file " + nome + ".txt",
                         "le colonne filtro sarebbero piu di 50.",
                         "Le colonne filtro non sono cambiate."});
        return;
    }
    attivazione_ = l.colonne->attivazione;
    checkCol_->setChecked(attivazione_ == 1);
    Mostra();
    modificaInSospeso_ = true;
    Richiedi();
}

void FinestraPicchettoSomma::SalvaColonne() {
    ChiudiEditore();
    if (!lista_->Riga(1).HaNumeri()) {
        Avvisi().Avviso(ModoSoloOk, "Colonne filtro mancante:",
                        {"Non ci sono colonne filtro", "inserite nel quadro da salvare!", "", ""});
        return;
    }
    // TestoScambio carries the proposed name to the dialog and the chosen one back. It is emptied
    // after the reading, and an empty answer ends the saving.
    stato_.TestoScambio = stato_.NomeRidotto;
    {
        GestioneSalva nome(stato_, this);
        nome.exec();
    }
    const std::string nome = stato_.TestoScambio;
    stato_.TestoScambio.clear();
    if (nome.empty()) return;
    // A set file under these names would take the place of the weights or of the working copy.
    if (NomeRiservato(nome)) {
        Avvisi().Avviso(ModoSoloOk, "Nome non valido:",
                        {"", "Il nome " + nome + " e riservato al programma,",
                         "scegliere un nome diverso.", ""});
        return;
    }
    const std::filesystem::path file = FileColonnePicchetto(cartella_, nome);
    std::error_code ec;
    // This overload of exists reports trouble through ec instead of throwing. Any answer other
    // than 1 keeps the existing file.
    if (std::filesystem::exists(file, ec) &&
        Avvisi().Avviso(ModoDomanda, "Nome sistema = " + nome + ".txt",
                        {"", "File gia esistente  = " + nome + ".txt", "Sostituire il file?",
                         ""}) != 1)
        return;
    // Validation comes after the questions on the name and before the writing, so invalid sets do
    // not reach the file. When a level is at fault the focus goes to its combo.
    const ListaPicchetto::EsitoConvalida e = lista_->Convalida(Avvisi());
    Mostra();
    if (!e.valida) {
        if (e.rangeDelLivello > 0) combRec_[I(e.rangeDelLivello)]->setFocus();
        return;
    }
    ColonnePicchetto c = ColonneDelleTabelle(stato_.Condizioni);
    // The window's own flag is saved, because the system's may still hold the value from before
    // the last click.
    c.attivazione = attivazione_;
    const Esito esito = ScriviColonnePicchetto(file, c, stato_.NumeroMassimo);
    if (!esito) Avvisi().Avviso(ModoErrore, "Errore:", RigheFallimento(esito.messaggio));
}

// Refuses to close while the sets are not valid, after redrawing them and moving the focus to the
// combo at fault.
bool FinestraPicchettoSomma::PuoChiudere() {
    const ListaPicchetto::EsitoConvalida e = lista_->Convalida(Avvisi());
    Mostra();
    if (!e.valida) {
        if (e.rangeDelLivello > 0) combRec_[I(e.rangeDelLivello)]->setFocus();
        return false;
    }
    // The activation is stored as 0 when the first set has no ranges, even if the box is checked.
    stato_.Condizioni.AttivazioneCondiz[143] = lista_->HaIntervalli(1) ? attivazione_ : 0;
    return true;
}

bool FinestraPicchettoSomma::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (oggetto == grande_ && k->key() == Qt::Key_Delete) {
            EliminaFiltri();
            return true;
        }
        // Arrows and tabs must still move through the grid, and Escape must still reach the
        // dialog, so these keys do not open the box.
        const bool freccia = k->key() == Qt::Key_Left || k->key() == Qt::Key_Right ||
                             k->key() == Qt::Key_Up || k->key() == Qt::Key_Down ||
                             k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
                             k->key() == Qt::Key_Escape;
        if (oggetto == punti_ && !freccia) {
            // A key opens the box on a range cell; the key itself is not typed.
            ApriCasella(punti_->currentIndex());
            return true;
        }
    }
    return FinestraModifica::eventFilter(oggetto, evento);
}

} // namespace numelio
