/*
 * Puts two tables over one EditoreLivelli, level limits on the left and level sums on the right,
 * and turns mouse and keyboard input into calls to it. The cell models hold no values: their
 * callbacks read the editor when a cell is drawn, so a change shows after a repaint. Limits go
 * through ApriEditore, the box over the cell and Memorizza; sum membership goes through
 * CambiaSomma. Both ends repaint, then call Cambiato only when the editor reports a change. Grid
 * rows and columns count from 0, levels and sums from 1.
 */
#include "conditions/ui/FinestraLivelli.h"

#include "common/StatoProgramma.h"
#include "engine/ListeCondizioni.h"
#include "shell/ui/EditoreInCella.h"
#include "shell/ui/ModelloCelle.h"
#include "shell/ui/ServiziFinestre.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace numelio {

namespace {

using Limite = EditoreLivelli::Limite;

const QColor ChiaroGiallo(255, 255, 192); // the cell being edited
const QColor Celeste(0, 255, 255);        // a member of a sum
const QColor Nero(0, 0, 0);               // a level without recovery values
const QColor Recuperi(128, 255, 255);     // "Liv. inser." with a count
const QColor Rosa(255, 192, 192);
const QColor Pesca(255, 224, 192);

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The levels' letters, "A" to "V" without J and K.
QString Lettera(int livello) {
    // Twenty letters serve forty levels, so they repeat: level 1 gives index 0, A; level 20 gives
    // 19, V; level 21 is A again. The level must be at least 1, as 0 would index before the array.
    static const char lettere[] = "ABCDEFGHILMNOPQRSTUV";
    return QString(QChar(lettere[(livello - 1) % 20]));
}

bool Digitato(QChar c, const QString&) {
    // QChar::isDigit also accepts the decimal digits of other scripts; the second test leaves only
    // 0 to 9.
    return c.isDigit() && c.unicode() < 128;
}

} // namespace

FinestraLivelli::FinestraLivelli(StatoProgramma& stato, const CartellaProgramma& cartella,
                                 ServiziModifica servizi, QWidget* parent)
    : FinestraModifica(stato, cartella, std::move(servizi), {{ParteTabelle::Livelli}, 18, 23},
                       parent) {
    setObjectName("livellazione");
    setWindowTitle("Imposta livelli:");
    // The counts a development tests.
    const ValoriAttivi attivi = ElencaValoriAttivi(
        stato.Condizioni, stato.NumeroMassimo, FiltriDelloStato(stato), PreparaCondizioni(stato));
    // The base class has already set up its edit cycle on the same conditions when the editor
    // starts to work on them. This window computes the counts per level here and not again. The
    // editor must exist before the tables that read it, and Pronta comes last because it needs the
    // progress frame that Costruisci creates.
    editore_ = std::make_unique<EditoreLivelli>(stato.Condizioni, attivi.PerLivello);
    Costruisci();
    Pronta();
}

FinestraLivelli::~FinestraLivelli() = default;

void FinestraLivelli::Costruisci() {
    modelloLivelli_ = new ModelloCelle(this);
    modelloLivelli_->righe = [] { return 40; };
    modelloLivelli_->colonne = [] { return 3; };
    modelloLivelli_->testo = [this](int r, int c) {
        const int L = r + 1;
        if (c == 2) return Q(editore_->TestoRecuperi(L));
        return Q(editore_->TestoLimiteLivello(L, c == 0 ? Limite::Min : Limite::Max));
    };
    modelloLivelli_->sfondo = [this](int r, int c) -> std::optional<QColor> {
        if (c == 2)
            return editore_->ConRecuperi(r + 1) ? std::optional<QColor>(Recuperi) : std::nullopt;
        // The view is created after this model, so its pointer can still be null here.
        const QModelIndex i = livelli_ ? livelli_->currentIndex() : QModelIndex();
        if (i.isValid() && i.row() == r && i.column() == c) return ChiaroGiallo;
        return palette().color(QPalette::Button);
    };
    modelloLivelli_->intestazione = [this](Qt::Orientation o, int s) {
        if (o == Qt::Horizontal) return QString(s == 0 ? "Min" : s == 1 ? "Max" : "Liv. inser.");
        return Q(stato_.NomiLivello[static_cast<size_t>(s + 1)]).trimmed();
    };
    modelloLivelli_->sfondoIntestazione = [](Qt::Orientation o, int s) -> std::optional<QColor> {
        if (o == Qt::Horizontal) return s == 2 ? Pesca : Rosa;
        return (s + 1) % 2 == 1 ? Rosa : Pesca;
    };

    modelloSomme_ = new ModelloCelle(this);
    modelloSomme_->righe = [] { return 40; };
    modelloSomme_->colonne = [] { return 43; };
    modelloSomme_->testo = [this](int r, int c) {
        const int riga = r + 1;
        // The letter appears in every row of the column, whether or not the level is in that row's
        // sum; membership shows only in the background.
        if (c < 40) return editore_->ConRecuperi(c + 1) ? Lettera(c + 1) : QString();
        if (c == ColonnaMinSomma) return Q(editore_->TestoLimiteSomma(riga, Limite::Min));
        if (c == ColonnaMaxSomma) return Q(editore_->TestoLimiteSomma(riga, Limite::Max));
        return Q(editore_->TestoTotaleSomma(riga));
    };
    modelloSomme_->sfondo = [this](int r, int c) -> std::optional<QColor> {
        if (c < 40) {
            // This test comes before membership: a level without recovery values stays black even
            // when it belongs to the sum.
            if (!editore_->ConRecuperi(c + 1)) return Nero;
            if (editore_->Membro(r + 1, c + 1)) return Celeste;
            return std::nullopt;
        }
        if (c == 42) return std::nullopt;
        const QModelIndex i = somme_ ? somme_->currentIndex() : QModelIndex();
        if (i.isValid() && i.row() == r && i.column() == c) return ChiaroGiallo;
        return palette().color(QPalette::Button);
    };
    modelloSomme_->intestazione = [](Qt::Orientation o, int s) {
        if (o == Qt::Vertical) return QString::number(s + 1);
        if (s < 20) return Lettera(s + 1);
        // Levels 21 to 40 carry their letter twice, on two lines, to tell them from the first
        // twenty: section 20 reads A over A, section 0 a single A.
        if (s < 40) return Lettera(s + 1) + "\n" + Lettera(s + 1);
        return QString(s == 40 ? "Min" : s == 41 ? "Max" : "Somma Liv.");
    };
    modelloSomme_->sfondoIntestazione = [](Qt::Orientation o, int s) -> std::optional<QColor> {
        if (o == Qt::Vertical) return (s + 1) % 2 == 1 ? Rosa : Pesca;
        // The last two columns are set apart from the alternation so that Min and Max share a
        // colour: by parity 41 would be Pesca and 42 Rosa.
        if (s == 42) return Pesca;
        if (s == 41) return Rosa;
        return (s + 1) % 2 == 1 ? Rosa : Pesca;
    };

    auto vista = [this](ModelloCelle* m, const char* nome, int larghezzaColonna) {
        auto* v = new QTableView(this);
        v->setObjectName(nome);
        v->setModel(m);
        v->setSelectionMode(QAbstractItemView::NoSelection);
        // Qt's own editing is off because values are typed in the EditoreInCella boxes; the
        // current cell still moves, and the keyboard acts on it.
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setTabKeyNavigation(false);
        v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->horizontalHeader()->setMinimumSectionSize(12);
        v->horizontalHeader()->setDefaultSectionSize(larghezzaColonna);
        v->horizontalHeader()->setMinimumHeight(30);
        v->horizontalHeader()->setHighlightSections(false);
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->verticalHeader()->setDefaultSectionSize(19);
        v->verticalHeader()->setHighlightSections(false);
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
        return v;
    };
    livelli_ = vista(modelloLivelli_, "MSFLivello", 60);
    livelli_->verticalHeader()->setMinimumWidth(27);
    livelli_->setCurrentIndex(modelloLivelli_->index(0, 0));
    somme_ = vista(modelloSomme_, "MSFLiv2", 16);
    somme_->horizontalHeader()->setMinimumHeight(34);
    somme_->setColumnWidth(ColonnaMinSomma, 52);
    somme_->setColumnWidth(ColonnaMaxSomma, 52);
    somme_->setColumnWidth(42, 72);
    // Without a horizontal scroll bar the columns must all fit: 40 of 16 pixels, two of 52 and one
    // of 72 make 816. With the level grid's 230 that is 1046 of the window's fixed 1140, and the
    // rest has to hold the row header, the vertical scroll bar and the margins.
    somme_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    somme_->setCurrentIndex(modelloSomme_->index(0, 0));
    livelli_->setFixedWidth(30 + 3 * 60 + 20);

    listUna_ = new EditoreInCella(livelli_);
    listUna_->setObjectName("ListUna");
    listDue_ = new EditoreInCella(somme_);
    listDue_->setObjectName("ListDue");
    for (EditoreInCella* e : {listUna_, listDue_}) {
        e->accetta = Digitato;
        e->confermaAlRilascio = true;
    }
    connect(listUna_, &EditoreInCella::Conferma, this,
            [this](const QModelIndex& c, const QString& t) { Memorizza(livelli_, c, t); });
    connect(listDue_, &EditoreInCella::Conferma, this,
            [this](const QModelIndex& c, const QString& t) { Memorizza(somme_, c, t); });
    // The yellow of the current cell comes from the sfondo callbacks, so each move needs a repaint
    // to clear the old cell and colour the new one.
    auto ridipingi = [this](const QModelIndex&, const QModelIndex&) { Ridipingi(); };
    connect(livelli_->selectionModel(), &QItemSelectionModel::currentChanged, this, ridipingi);
    connect(somme_->selectionModel(), &QItemSelectionModel::currentChanged, this, ridipingi);
    connect(livelli_, &QTableView::clicked, this,
            [this](const QModelIndex&) { listUna_->Chiudi(); });
    connect(livelli_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        ApriEditore(livelli_, i, true, modelloLivelli_->data(i).toString().trimmed());
    });
    connect(somme_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        listDue_->Chiudi();
        if (i.column() < 40) CambiaSomma(i);
    });
    connect(somme_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        ApriEditore(somme_, i, true, modelloSomme_->data(i).toString().trimmed());
    });

    auto* griglie = new QHBoxLayout;
    griglie->addWidget(livelli_);
    griglie->addWidget(somme_, 1);

    label1_ = new QLabel("Inserire per primo il valore Max, dopo il valore Min.", this);
    label1_->setObjectName("Label1");
    const char* testi[2] = {"Annulla", "OK"};
    for (int i = 0; i < 2; ++i) {
        comButt_[static_cast<size_t>(i)] = new QPushButton(testi[i], this);
        comButt_[static_cast<size_t>(i)]->setObjectName(QString("ComButt%1").arg(i));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
        // one of them and close the window while the user is working with the cells.
        comButt_[static_cast<size_t>(i)]->setAutoDefault(false);
    }
    // Both buttons go through the base class, which records which one was pressed; a plain
    // accept() would end as a cancel in done.
    connect(comButt_[0], &QPushButton::clicked, this, &FinestraModifica::ChiudiConAnnulla);
    connect(comButt_[1], &QPushButton::clicked, this, &FinestraModifica::ChiudiConOK);
    auto* aiuto = new QPushButton(this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    aiuto->setToolTip(" Help ");
    aiuto->setAutoDefault(false);
    connect(aiuto, &QPushButton::clicked, this, [this] { ApriAiuto(cartella_, "livellazione"); });

    auto* basso = new QHBoxLayout;
    basso->addWidget(CreaFramSviluppo(this));
    basso->addWidget(label1_);
    basso->addStretch();
    basso->addWidget(aiuto);
    basso->addWidget(comButt_[0]);
    basso->addWidget(comButt_[1]);

    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(griglie, 1);
    tutto->addLayout(basso);
    setFixedWidth(1140);
    setMinimumHeight(529);
    resize(1140, 640);
}

void FinestraLivelli::Ridipingi() {
    modelloLivelli_->Ridipingi();
    modelloSomme_->Ridipingi();
}

// Opens the box over a limit cell with the given starting text, which may be empty. The grid's box
// is closed before the cell is checked, so asking for a cell without a limit, such as a sum's
// level or total, still dismisses an open box.
void FinestraLivelli::ApriEditore(QTableView* vista, const QModelIndex& cella, bool daDoppioClic,
                                  const QString& testo) {
    EditoreInCella* e = vista == livelli_ ? listUna_ : listDue_;
    e->Chiudi();
    if (!cella.isValid()) return;
    const bool limite =
        vista == livelli_ ? cella.column() <= 1
                          : cella.column() == ColonnaMinSomma || cella.column() == ColonnaMaxSomma;
    if (!limite) return;
    vista->setCurrentIndex(cella);
    e->Apri(cella, testo, true, daDoppioClic);
}

// Only limit cells get here, as ApriEditore opens the box on no others, so a column that is not
// Min is taken as Max. The tables are repainted even when the editor reports no change, but then
// no new development is asked for.
void FinestraLivelli::Memorizza(QTableView* vista, const QModelIndex& cella, const QString& t) {
    const std::string testo = t.toStdString();
    bool cambiato = false;
    if (vista == livelli_)
        cambiato = editore_->MemorizzaLimiteLivello(
            cella.row() + 1, cella.column() == 0 ? Limite::Min : Limite::Max, testo);
    else
        cambiato = editore_->MemorizzaLimiteSomma(
            cella.row() + 1, cella.column() == ColonnaMinSomma ? Limite::Min : Limite::Max, testo);
    Ridipingi();
    if (cambiato) Cambiato();
}

// Mouse and keyboard share this toggle. Row 2, column 20 switches level 21 in sum 3.
void FinestraLivelli::CambiaSomma(const QModelIndex& cella) {
    if (!cella.isValid() || cella.column() >= 40) return;
    const bool cambiato = editore_->CambiaLivelloSomma(cella.row() + 1, cella.column() + 1);
    Ridipingi();
    if (cambiato) Cambiato();
}

// Returning true keeps a handled key from the table and the dialog, even when the cell has no
// limit and no box opens. Other keys, arrows included, and events of the viewports go on to the
// base class.
bool FinestraLivelli::eventFilter(QObject* oggetto, QEvent* evento) {
    QTableView* vista = oggetto == livelli_ ? livelli_ : oggetto == somme_ ? somme_ : nullptr;
    if (vista && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const QModelIndex i = vista->currentIndex();
        const QString t = k->text();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
            if (vista == somme_ && i.column() < 40) {
                CambiaSomma(i);
                return true;
            }
            ApriEditore(vista, i, false, vista->model()->data(i).toString().trimmed());
            return true;
        }
        // Keys such as Shift produce no text, so the size is tested before the first character is
        // read.
        if (t.size() == 1 && t[0].isDigit()) {
            // The key only opens the box.
            ApriEditore(vista, i, false, vista->model()->data(i).toString().trimmed());
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            // A fresh value: the box opens empty, and the table keeps its value until it is
            // committed.
            ApriEditore(vista, i, false, QString());
            return true;
        }
    }
    return FinestraModifica::eventFilter(oggetto, evento);
}

} // namespace numelio
