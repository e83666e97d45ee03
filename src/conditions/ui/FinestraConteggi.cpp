/*
 * Runs the dialog for one family of count conditions: the ProfiloConteggi decides which grids,
 * boxes and buttons Costruisci creates, and the EditoreConteggi holds the values being edited.
 * eventFilter catches mouse and keys on the grids, the models translate view cells into editor
 * rows and values, and Applica repaints and tells the live loop when the editor reports a change.
 * RigaCorrente keeps list, grids and statistics on one row, with interno_ raised while it moves
 * them so that their signals do not call back. Archive statistics are read on request, while the
 * system's distribution comes from the editor. done() confirms or cancels and may keep the window
 * open.
 */
#include "conditions/ui/FinestraConteggi.h"

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/Sequele.h"
#include "conditions/StatisticheConteggi.h"
#include "conditions/ui/CicloEditore.h"
#include "conditions/ui/ModelloAnniConteggi.h"
#include "conditions/ui/ModelloGrigliaConteggi.h"
#include "conditions/ui/ModelloLivelliConteggi.h"
#include "conditions/ui/ModelloSchemi.h"
#include "conditions/ui/ModelloStatisticheConteggi.h"
#include "conditions/ui/PannelloConfronto.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <climits>

namespace numelio {

namespace {

// One height for the list, the pattern grid, the main grid and the clearing column, so that rows
// standing side by side line up.
constexpr int AltezzaRiga = 24;
constexpr int LarghezzaCella = 40;

const QColor Ciano(0, 255, 255);

// Every button other than the right and the middle one counts as 1, the extra side buttons of a
// mouse included.
int CodicePulsante(Qt::MouseButton b) {
    return b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1;
}

// Gives the character of a key for the editor, or '\0' when it has none in printable ASCII, 32 to
// 126. Backspace is code 8, below that range, so it is tested first. The callers leave a '\0' key
// to the view, which is how the arrows still move the cursor.
char TastoDi(const QKeyEvent* k) {
    if (k->key() == Qt::Key_Backspace) return '\b';
    const QString t = k->text();
    return t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() < 127 ? t.at(0).toLatin1()
                                                                               : '\0';
}

} // namespace

FinestraConteggi::FinestraConteggi(StatoProgramma& stato, const CartellaProgramma& cartella,
                                   const ProfiloConteggi& profilo, ServiziFinestraConteggi servizi,
                                   QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), profilo_(profilo),
      servizi_(std::move(servizi)) {
    setModal(true);
    // Created before Costruisci, which reads rows, names and caption from it and hands it to the
    // models by reference.
    editore_ = std::make_unique<EditoreConteggi>(stato_, profilo_, &cartella_);
    setWindowTitle(QString::fromStdString(editore_->Gruppo().caption));
    setObjectName(QString::fromStdString(profilo_.finestra));
    Costruisci();
    RipristinaPosizione(this, stato_, profilo_.coordinate);

    const AvvioEditore avvio =
        AvvioDellEditore(stato_, editore_->SviluppoImmediato(), profilo_.previsioni);
    // The start-up rules may switch off what the editor proposed, so their answer is given back to
    // it; otherwise editor and window could disagree on whether the development is live.
    editore_->ImpostaSviluppoImmediato(avvio.immediato);
    if (avvio.immediato) {
        framSviluppo_->show();
        labSegno_->setText(avvio.segno);
        // Without a controller the progress frame is shown but calcolo_ stays null, a case Applica
        // checks for.
        if (servizi_.controllore)
            calcolo_ = CreaCalcolo(
                this, *servizi_.controllore, profilo_.codiceFinestra,
                {framSviluppo_, pictCalcolo_, labSegno_},
                [this](bool si) {
                    // The list stays locked during a run, so the sub-condition cannot change.
                    if (lista_) lista_->setEnabled(si);
                    // The search button is locked during a run unless the profile allows searching
                    // then. Afterwards it comes back only if a search service exists.
                    if (!profilo_.ricercaDuranteCalcolo)
                        pulsanti_[6]->setEnabled(si && static_cast<bool>(servizi_.ricerca));
                    // `si` is false before a run and true after it. The editor is told first,
                    // because Ridisegna then paints what the editor holds.
                    if (si)
                        editore_->DopoIlCalcolo();
                    else
                        editore_->PrimaDelCalcolo();
                    Ridisegna();
                },
                [this] { MostraDistribSistema(); });
    }
    // PannelloStatistiche toggles; it opens here because Costruisci has left both frames hidden.
    // It fills only the archive part, so the distribution is asked for separately.
    if (avvio.statistiche) {
        MostraDistribSistema();
        PannelloStatistiche();
    }
}

// C++ destroys the members before the base class, while Qt deletes child widgets in the base
// destructor. Left to that order, the models would outlive the editor they refer to.
FinestraConteggi::~FinestraConteggi() {
    // The views and the live loop read the editor: they go before it does.
    SmontaFigli(this);
}

// Sets up what the grids have in common. The caller sets a model and then calls Adatta: the scroll
// bars are off, so a view not sized to its cells would hide some of them.
QTableView* FinestraConteggi::NuovaGriglia(const char* nome, bool intestazioni) {
    auto* v = new QTableView(this);
    v->setObjectName(nome);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setVisible(intestazioni);
    v->horizontalHeader()->setSectionsClickable(false);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->verticalHeader()->setDefaultSectionSize(AltezzaRiga);
    v->horizontalHeader()->setFixedHeight(AltezzaRiga);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setTextElideMode(Qt::ElideNone);
    v->setWordWrap(false);
    v->setFocusPolicy(Qt::StrongFocus);
    return v;
}

// Every column at its width and the view exactly as large as its cells.
void FinestraConteggi::Adatta(QTableView* vista, int larghezzaPrima, int larghezzaUltima) {
    // A width of 0 asks for the default of 40. With five columns, 120 for the first and 80 for the
    // last, the sum is 120 + 3 * 40 + 80 = 320, plus the frame on both sides. In a view of one
    // column the last width wins over the first.
    const int colonne = vista->model()->columnCount();
    int larghezza = 0;
    for (int c = 0; c < colonne; ++c) {
        int l = LarghezzaCella;
        if (c == 0 && larghezzaPrima > 0) l = larghezzaPrima;
        if (c == colonne - 1 && larghezzaUltima > 0) l = larghezzaUltima;
        vista->setColumnWidth(c, l);
        larghezza += l;
    }
    const int bordo = 2 * vista->frameWidth();
    const int testa = vista->horizontalHeader()->isHidden() ? 0 : AltezzaRiga;
    // Three rows under a visible header give 3 * 24 + 24 = 96 pixels plus the frame; a hidden
    // header adds nothing.
    vista->setFixedSize(larghezza + bordo,
                        vista->model()->rowCount() * AltezzaRiga + testa + bordo);
}

// Builds the window from top to bottom as the profile asks. Parts it does not ask for, such as
// lista_, schemi_ or confronto_, are not created, so the other methods test those pointers before
// use. The current row is set at the very end, when all the views exist.
void FinestraConteggi::Costruisci() {
    const ProfiloConteggi& p = profilo_;
    const bool colonnaAttivazione = p.attivazione == AttivazioneConteggi::Colonna;
    auto* esterno = new QHBoxLayout(this);
    auto* radice = new QVBoxLayout;
    esterno->addLayout(radice);
    auto* alto = new QHBoxLayout;
    radice->addLayout(alto);

    // The list of sub-conditions, with a box beside each.
    if (p.listaSottocondizioni) {
        // Some groups show a row of dashes after the last sub-condition. It exists only in the
        // list: it has no box and no row in the editor.
        const int righe = editore_->Righe() + (editore_->Gruppo().rigaTrattini ? 1 : 0);
        auto* cornice = new QGroupBox(this);
        cornice->setObjectName("Frame11");
        auto* l = new QHBoxLayout(cornice);
        lista_ = new QTableWidget(righe, 1, this);
        lista_->setObjectName("MSFlexGrid6");
        lista_->horizontalHeader()->hide();
        lista_->verticalHeader()->hide();
        lista_->verticalHeader()->setDefaultSectionSize(AltezzaRiga);
        lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lista_->setSelectionMode(QAbstractItemView::NoSelection);
        lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista_->setColumnWidth(0, 170);
        lista_->setFixedSize(170 + 2 * lista_->frameWidth(),
                             righe * AltezzaRiga + 2 * lista_->frameWidth());
        auto* caselle = new QVBoxLayout;
        caselle->setSpacing(0);
        // The top margin equals the list's frame, and each box is as high as a row, so every box
        // stands beside its own sub-condition.
        caselle->setContentsMargins(0, lista_->frameWidth(), 0, 0);
        for (int r = 0; r < righe; ++r) {
            const bool trattini = r >= editore_->Righe();
            auto* it =
                new QTableWidgetItem(trattini ? QString("-----------------")
                                              : QString::fromStdString(editore_->Riga(r).nome));
            it->setTextAlignment(Qt::AlignCenter);
            lista_->setItem(r, 0, it);
            if (trattini) continue;
            auto* b = new QCheckBox("Attivazione", this);
            b->setObjectName(QString("CheckCol%1").arg(r));
            b->setFixedHeight(AltezzaRiga);
            box_.push_back(b);
            caselle->addWidget(b);
        }
        caselle->addStretch();
        l->addWidget(lista_);
        l->addLayout(caselle);
        alto->addWidget(cornice);
        connect(lista_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
            // The row of dashes selects the last real row: with 5 sub-conditions a click on row 5
            // gives min(5, 4) = 4. A negative row means that no cell is current.
            if (interno_ || r < 0) return;
            RigaCorrente(std::min(r, editore_->Righe() - 1));
        });
    }

    auto* griglie = new QVBoxLayout;
    alto->addLayout(griglie);
    auto* riga = new QHBoxLayout;
    riga->setSpacing(4);
    griglie->addLayout(riga);
    const bool intestazioni = p.livelliAccanto;

    if (p.schemi != SchemiConteggi::Nessuno) {
        modelloSchemi_ = new ModelloSchemi(*editore_, this);
        schemi_ = NuovaGriglia("MSFColFil", intestazioni);
        schemi_->setModel(modelloSchemi_);
        // Column 0 is a narrow marker of 12 pixels; the positions begin at column 1, where the
        // cursor also starts.
        Adatta(schemi_, 12, 0);
        schemi_->viewport()->installEventFilter(this);
        schemi_->installEventFilter(this);
        riga->addWidget(schemi_, 0, Qt::AlignTop);
    }

    modello_ = new ModelloGrigliaConteggi(*editore_, this);
    const char* nome = p.listaSottocondizioni              ? "MSFlCondizione"
                       : p.regole == RegoleConteggi::Resti ? "MSFlResto"
                                                           : "MSFColFilRis";
    griglia_ = NuovaGriglia(nome, intestazioni);
    griglia_->setModel(modello_);
    // The names column as wide as its longest name.
    int larghezzaNomi = 120;
    // Measured in pixels with the grid's own font, plus 16 of margin, and never under 120: a name
    // of 130 pixels gives 146, one of 90 leaves 120. The level grid uses the same width when it
    // stands below, so that the columns of the two line up.
    for (int r = 0; r < editore_->Righe(); ++r)
        larghezzaNomi = std::max(larghezzaNomi, griglia_->fontMetrics().horizontalAdvance(
                                                    QString::fromStdString(editore_->Riga(r).nome)) +
                                                    16);
    Adatta(griglia_, p.colonnaNomi ? larghezzaNomi : 0, colonnaAttivazione ? 80 : 0);
    griglia_->setMouseTracking(true);
    griglia_->viewport()->installEventFilter(this);
    griglia_->installEventFilter(this);
    // Connected after setModel, since that call gives the view a new selection model and a
    // connection made earlier would be lost.
    connect(griglia_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                // In a window with a list the row is chosen there, so moves in the grid do not
                // change it. Elsewhere only a move to another row counts; a move along the row
                // costs no redraw.
                if (interno_ || !i.isValid() || profilo_.listaSottocondizioni) return;
                const int r = modello_->RigaEditore(i.row());
                if (r != ultimaRiga_) RigaCorrente(r);
            });
    riga->addWidget(griglia_, 0, Qt::AlignTop);

    if (p.azzera == AzzeraConteggi::PerRiga) {
        cancellazioni_ = new QTableWidget(editore_->Righe(), 1, this);
        cancellazioni_->setObjectName("MSFlCancella");
        cancellazioni_->verticalHeader()->hide();
        cancellazioni_->horizontalHeader()->setVisible(intestazioni);
        cancellazioni_->horizontalHeader()->setFixedHeight(AltezzaRiga);
        cancellazioni_->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
        cancellazioni_->verticalHeader()->setDefaultSectionSize(AltezzaRiga);
        cancellazioni_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        cancellazioni_->setSelectionMode(QAbstractItemView::NoSelection);
        cancellazioni_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        cancellazioni_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int r = 0; r < editore_->Righe(); ++r) {
            auto* it = new QTableWidgetItem("<--Canc.");
            it->setTextAlignment(Qt::AlignCenter);
            it->setBackground(ModelloGrigliaConteggi::Striscia(r + 1));
            cancellazioni_->setItem(r, 0, it);
        }
        cancellazioni_->setColumnWidth(0, 70);
        cancellazioni_->setFixedSize(70 + 2 * cancellazioni_->frameWidth(),
                                     editore_->Righe() * AltezzaRiga +
                                         (intestazioni ? AltezzaRiga : 0) +
                                         2 * cancellazioni_->frameWidth());
        connect(cancellazioni_, &QTableWidget::cellClicked, this, [this](int r, int) {
            // The row is cleared before RigaCorrente, so the redraw and any new statistics already
            // show it empty; Applica then passes the change on.
            editore_->Azzera(r);
            RigaCorrente(r);
            Applica();
        });
        riga->addWidget(cancellazioni_, 0, Qt::AlignTop);
    }

    // The levels: a combo over the cell that is clicked.
    modelloLivelli_ = new ModelloLivelliConteggi(*editore_, this);
    livelli_ = NuovaGriglia("CombRec", intestazioni);
    livelli_->setModel(modelloLivelli_);
    // Below the main grid the levels repeat the names column and need its width; beside it they
    // need no names, and a single level for each row gets 60 pixels.
    const bool nomiLivelli = p.colonnaNomi && !p.livelliAccanto;
    Adatta(livelli_, nomiLivelli ? larghezzaNomi : (p.livelli == LivelliConteggi::PerRiga ? 60 : 0),
           0);
    connect(livelli_, &QTableView::clicked, this, [this](const QModelIndex& i) { ClicLivelli(i); });
    // One combo serves all the cells. As a child of the viewport it can take a cell's rectangle as
    // its own geometry, and rigaLivello_ and valoreLivello_ remember which cell it stands on.
    combo_ = new QComboBox(livelli_->viewport());
    combo_->setObjectName("Combos");
    // The position of an entry in the combo is the level itself, so the order of VociLivello must
    // match the editor's numbering.
    for (const char* voce : VociLivello)
        combo_->addItem(QString::fromLatin1(voce));
    combo_->hide();
    // `activated` comes only from a choice by the user, so setting the index in ClicLivelli
    // triggers nothing.
    connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int indice) {
        combo_->hide();
        ScegliLivello(rigaLivello_, valoreLivello_, indice);
    });
    if (p.livelliAccanto) {
        auto* colonna = new QVBoxLayout;
        colonna->setSpacing(0);
        colonna->addWidget(livelli_);
        colonna->addStretch();
        riga->addLayout(colonna);
    } else {
        griglie->addWidget(livelli_, 0, Qt::AlignLeft);
    }
    riga->addStretch();

    if (p.schemi != SchemiConteggi::Nessuno) {
        labSeg_ = new QLabel(this);
        labSeg_->setObjectName("LabSeg");
        griglie->addWidget(labSeg_);
    }
    griglie->addStretch();

    // The activation boxes of a window without a list.
    if (p.attivazione == AttivazioneConteggi::Caselle && !p.listaSottocondizioni) {
        // box_ is filled either here or beside the list, never by both. In both cases index r in
        // box_ is row r of the editor, which the connections below and CheckCol rely on.
        auto* framLive = new QGroupBox(this);
        framLive->setObjectName("FramLive");
        auto* l = new QVBoxLayout(framLive);
        for (int r = 0; r < editore_->Righe(); ++r) {
            auto* b = new QCheckBox("Attivazione", this);
            b->setObjectName(QString("CheckCol%1").arg(r));
            box_.push_back(b);
            l->addWidget(b);
        }
        alto->addWidget(framLive, 0, Qt::AlignTop);
    }
    for (size_t r = 0; r < box_.size(); ++r)
        connect(box_[r], &QCheckBox::toggled, this, [this, r](bool si) {
            // Ridisegna sets the boxes too, and that also emits toggled; only a change made by the
            // user may go on to the editor.
            if (interno_) return;
            editore_->ImpostaAttivazione(static_cast<int>(r), si);
            RigaCorrente(static_cast<int>(r));
            Applica();
        });
    alto->addStretch();

    if (p.ultimeUscite) {
        confronto_ = new PannelloConfronto(stato_, cartella_, editore_->UltimeColonne(), this);
        confronto_->setObjectName("PannelloConfronto");
        radice->addWidget(confronto_);
        connect(confronto_, &PannelloConfronto::UltimeColonneCambiate, this, [this](int k) {
            editore_->ImpostaUltimeColonne(k);
            Applica();
        });
        connect(confronto_, &PannelloConfronto::Vai, this, [this] { CalcolaStatisticheArchivio(); });
        // A change of the columns compared is worth reading the archive for only while the panel
        // is open; opening it computes everything anew.
        connect(confronto_, &PannelloConfronto::ColonneCambiate, this, [this] {
            if (!frame1_->isHidden()) CalcolaStatisticheArchivio();
        });
    }

    // Progress of a live development.
    const ProgressoEditore progresso = CreaProgresso(this);
    framSviluppo_ = progresso.frame;
    pictCalcolo_ = progresso.barra;
    labSegno_ = progresso.segno;
    auto* labelCalcolo = new QLabel("Calcolo:", framSviluppo_);
    labelCalcolo->setObjectName("LabelCalcolo");
    // The cast is unchecked: CreaProgresso must give its frame a horizontal layout. The label goes
    // in at position 0, before the bar and the count.
    static_cast<QHBoxLayout*>(framSviluppo_->layout())->insertWidget(0, labelCalcolo);
    radice->addWidget(framSviluppo_);

    // The button array.
    const bool conAzzera =
        p.azzera == AzzeraConteggi::Tutte || p.azzera == AzzeraConteggi::Corrente;
    // The prefix gives the buttons their object names, such as "Comm1" or "Cancella1", and also
    // picks the default tooltip of the statistics button further down.
    const QString array = p.azzera == AzzeraConteggi::PerRiga && p.schemi == SchemiConteggi::Nessuno ? "Comm" : "Cancella";
    auto* basso = new QHBoxLayout;
    // Stores each button under its number, by which Pulsante and the rest of the class find it
    // again.
    auto nuovo = [&](int i, const QString& testo) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(array + QString::number(i));
        pulsanti_[static_cast<size_t>(i)] = b;
        return b;
    };
    // Number 0 belongs to the reset button where there is one, and the cancel button then takes 3.
    // PulsanteAnnulla repeats this rule, so the two must change together.
    QPushButton* annulla =
        nuovo(conAzzera ? 3 : 0, !p.testoAnnulla.empty()
                                     ? QString::fromStdString(p.testoAnnulla)
                                     : (conAzzera ? " Annulla " : "Annulla"));
    QPushButton* ok = nuovo(1, "OK");
    QPushButton* statistiche = nuovo(2, "");
    statistiche->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    statistiche->setToolTip(!p.suggerimentoStatistiche.empty()
                                ? QString::fromStdString(p.suggerimentoStatistiche)
                            : array == "Comm" ? " Statistiche sulle colonne vincenti "
                                              : " Analisi statistica ");
    QPushButton* ricerca = nuovo(6, "");
    ricerca->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ricerca->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricerca->setEnabled(static_cast<bool>(servizi_.ricerca));
    // PannelloStatistiche shows and hides it together with the statistics.
    ricerca->hide();
    if (conAzzera) {
        QPushButton* azzera = nuovo(0, "");
        azzera->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
        azzera->setToolTip(" Azzera condizione ");
        basso->addWidget(azzera);
        connect(azzera, &QPushButton::clicked, this, [this] { Azzera(); });
    }
    basso->addWidget(statistiche);
    basso->addWidget(ricerca);
    auto* aiuto = new QPushButton(this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    aiuto->setToolTip(" Help ");
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QString::fromStdString(editore_->Gruppo().caption)); });
    basso->addWidget(aiuto);
    basso->addStretch();
    basso->addWidget(ok);
    basso->addWidget(annulla);
    radice->addLayout(basso);
    ok->setDefault(true);
    // done() decides between confirming and cancelling by confermato_ and not by its argument, so
    // the flag has to be set before the call.
    connect(ok, &QPushButton::clicked, this, [this] {
        confermato_ = true;
        done(Accepted);
    });
    connect(annulla, &QPushButton::clicked, this, [this] {
        confermato_ = false;
        done(Rejected);
    });
    connect(statistiche, &QPushButton::clicked, this, [this] { PannelloStatistiche(); });
    connect(ricerca, &QPushButton::clicked, this, [this] {
        if (servizi_.ricerca) servizi_.ricerca();
        if (confronto_) {
            // Other draws in play: the range and the winning columns follow them.
            confronto_->AggiornaLimite();
            confronto_->MostraColonneVincenti();
        }
        CalcolaStatisticheArchivio();
    });

    // The statistics, hidden until asked for: under the grids, or beside them one above the
    // other.
    QBoxLayout* pannello = nullptr;
    // Both layouts are handled through their common base, so the code that fills the panel is the
    // same for either direction.
    if (p.statisticheAccanto) {
        pannello = new QVBoxLayout;
        esterno->addLayout(pannello, 1);
    } else {
        pannello = new QHBoxLayout;
        radice->addLayout(pannello, 1);
    }
    frame1_ = new QGroupBox("Statistiche sulle colonne in archivio", this);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    modelloValori_ = new ModelloStatisticheConteggi(
        p.valoriStatistica, {p.uscitiConSegno, p.distribuzioneConSegno, p.colonnaPercentuale},
        this);
    grigliaValori_ = new QTableView(frame1_);
    grigliaValori_->setObjectName("MSFlexGrid2");
    grigliaValori_->setModel(modelloValori_);
    grigliaValori_->verticalHeader()->hide();
    grigliaValori_->verticalHeader()->setDefaultSectionSize(22);
    grigliaValori_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grigliaValori_->setSelectionMode(QAbstractItemView::NoSelection);
    // One width for each column the model can show, so its columnCount must not exceed 8. With all
    // eight the grid is 450 pixels wide before the frame; with fewer, the loop adds up only the
    // columns that exist.
    const int larghezze[8] = {84, 40, 60, 66, 56, 56, 44, 44};
    int totale = 0;
    for (int c = 0; c < modelloValori_->columnCount(); ++c) {
        grigliaValori_->setColumnWidth(c, larghezze[c]);
        totale += larghezze[c];
    }
    grigliaValori_->horizontalHeader()->setFixedHeight(22);
    grigliaValori_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grigliaValori_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One row for each value plus the header, 22 pixels each: 10 values give 11 * 22 = 242 before
    // the frame.
    grigliaValori_->setFixedSize(totale + 2 * grigliaValori_->frameWidth(),
                                 (p.valoriStatistica + 1) * 22 + 2 * grigliaValori_->frameWidth());
    f1->addWidget(grigliaValori_);
    f1->addStretch();
    pannello->addWidget(frame1_);
    frame3_ = new QGroupBox("Statistiche sulle colonne in archivio", this);
    frame3_->setObjectName("Frame3");
    auto* f3 = new QVBoxLayout(frame3_);
    modelloAnni_ = new ModelloAnniConteggi(p.valoriStatistica, this);
    grigliaAnni_ = new QTableView(frame3_);
    grigliaAnni_->setObjectName("MSFlexGrid1");
    grigliaAnni_->setModel(modelloAnni_);
    grigliaAnni_->verticalHeader()->hide();
    grigliaAnni_->verticalHeader()->setDefaultSectionSize(20);
    grigliaAnni_->horizontalHeader()->setDefaultSectionSize(44);
    grigliaAnni_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grigliaAnni_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grigliaAnni_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for the default width of 44 on each value and one column more, plus 24: 10 values give
    // 11 * 44 + 24 = 508. This grid keeps its scroll bars, so it is only a minimum.
    grigliaAnni_->setMinimumWidth((p.valoriStatistica + 1) * 44 + 24);
    connect(grigliaAnni_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { OrdinaAnni(c); });
    f3->addWidget(grigliaAnni_);
    pannello->addWidget(frame3_, 1);
    if (p.statisticheAccanto) pannello->addStretch();
    frame1_->hide();
    frame3_->hide();

    // Set before the views get their first current cell, so that the first real move is compared
    // with the row the editor starts on.
    ultimaRiga_ = editore_->Corrente();
    Ridisegna();
    // Placing the cursors for the first time emits the same signals as a move by the user;
    // interno_ keeps them from running RigaCorrente on a window still being built. With a list the
    // main grid starts on view row 0, whatever the editor's row.
    interno_ = true;
    const int rigaVista = p.listaSottocondizioni ? 0 : editore_->Corrente();
    griglia_->setCurrentIndex(modello_->index(rigaVista, modello_->Colonna(0)));
    if (lista_) lista_->setCurrentCell(editore_->Corrente(), 0);
    if (schemi_) schemi_->setCurrentIndex(modelloSchemi_->index(editore_->Corrente(), 1));
    interno_ = false;
}

QCheckBox* FinestraConteggi::CheckCol(int r) const {
    return r >= 0 && static_cast<size_t>(r) < box_.size() ? box_[static_cast<size_t>(r)] : nullptr;
}

QPushButton* FinestraConteggi::Pulsante(int i) const {
    return i >= 0 && i < 7 ? pulsanti_[static_cast<size_t>(i)] : nullptr;
}

// Has to follow the numbering chosen in Costruisci: 3 where number 0 is the reset button,
// otherwise 0.
QPushButton* FinestraConteggi::PulsanteAnnulla() const {
    const bool conAzzera =
        profilo_.azzera == AzzeraConteggi::Tutte || profilo_.azzera == AzzeraConteggi::Corrente;
    return Pulsante(conAzzera ? 3 : 0);
}

// Repaints everything from the editor and writes nothing back to it, so it may be called after any
// change. The models of patterns and the list are skipped where the profile has none.
void FinestraConteggi::Ridisegna() {
    modello_->Ridisegna();
    modelloLivelli_->Ridisegna();
    if (modelloSchemi_) modelloSchemi_->Ridisegna();
    const int corrente = editore_->Corrente();
    if (lista_)
        for (int r = 0; r < lista_->rowCount(); ++r)
            lista_->item(r, 0)->setBackground(r == corrente ? Ciano : QColor(Qt::white));
    // The old value is put back instead of a plain false, so a caller that has raised interno_
    // finds it still raised afterwards.
    const bool prima = interno_;
    interno_ = true;
    for (size_t r = 0; r < box_.size(); ++r)
        box_[r]->setChecked(editore_->Attivazione(static_cast<int>(r)));
    interno_ = prima;
    if (labSeg_)
        labSeg_->setText(QString::fromStdString(editore_->TestoSchema(corrente)).trimmed());
}

// Another row becomes the current one: the list, the grids and the statistics follow it.
void FinestraConteggi::RigaCorrente(int r) {
    // The row is read back after it is set, so the views follow the row the editor really holds,
    // also if that is not the one asked for.
    editore_->ImpostaCorrente(r);
    r = editore_->Corrente();
    const bool cambiata = r != ultimaRiga_;
    // Updated before the cursors move, because the grid's own handler compares the new row with
    // it.
    ultimaRiga_ = r;
    interno_ = true;
    if (lista_) lista_->setCurrentCell(r, 0);
    if (!profilo_.listaSottocondizioni) {
        // The cursor keeps its column when the row changes. Without a valid index it goes to the
        // column of value 0, and in the pattern grid to column 1, the first position.
        const QModelIndex i = griglia_->currentIndex();
        griglia_->setCurrentIndex(
            modello_->index(r, i.isValid() ? i.column() : modello_->Colonna(0)));
    }
    if (schemi_) {
        const QModelIndex i = schemi_->currentIndex();
        schemi_->setCurrentIndex(modelloSchemi_->index(r, i.isValid() ? i.column() : 1));
    }
    interno_ = false;
    Ridisegna();
    // New statistics mean reading the archive, so they are made only when the row has really
    // changed and not on every click within it.
    if (cambiata) AggiornaStatistiche();
}

void FinestraConteggi::Applica() {
    Ridisegna();
    // The editor's Applica stands first on purpose: it must run also in a window without a live
    // loop, and with the operands swapped a null calcolo_ would skip it.
    if (editore_->Applica() && calcolo_) calcolo_->Cambiato();
    // The measure of a pattern follows its positions.
    if (profilo_.schemi != SchemiConteggi::Nessuno) AggiornaStatistiche();
}

void FinestraConteggi::Azzera() {
    // Depending on the profile the one reset button clears all rows or only the current one.
    if (profilo_.azzera == AzzeraConteggi::Tutte)
        editore_->AzzeraTutte();
    else
        editore_->Azzera(editore_->Corrente());
    Ridisegna();
    Applica();
    AggiornaStatistiche();
}

// The order matters: the level is set, the cursor goes to row r on value v, and only then
// RigaCorrente runs, since it keeps the column it finds. Reversed, the cursor would first be
// placed on the column it had before the choice.
void FinestraConteggi::ScegliLivello(int r, int v, int livello) {
    editore_->ScegliLivello(r, v, livello);
    // The cursor stays on the row whose level was chosen, on the count chosen.
    if (!profilo_.listaSottocondizioni && profilo_.livelli == LivelliConteggi::PerCella) {
        interno_ = true;
        griglia_->setCurrentIndex(modello_->index(r, modello_->Colonna(v)));
        interno_ = false;
    }
    RigaCorrente(r);
    Applica();
    AggiornaStatistiche();
}

void FinestraConteggi::ClicLivelli(const QModelIndex& i) {
    if (!i.isValid()) return;
    const int r = modelloLivelli_->RigaEditore(i.row()), v = modelloLivelli_->Valore(i.column());
    // A negative value marks a column that holds no level, such as the names.
    if (v < 0) return;
    // Where each cell has its own level, only a cell that is in use offers the combo.
    if (profilo_.livelli == LivelliConteggi::PerCella && !editore_->Viva(r, v)) return;
    // Kept for the combo's handler, which learns the chosen level but not the cell it belongs to.
    rigaLivello_ = r;
    valoreLivello_ = v;
    QRect posto = livelli_->visualRect(i);
    // A cell of 40 pixels is too narrow for the combo, so it is widened to 64 and covers part of
    // its neighbour; a wider cell keeps its width.
    posto.setWidth(std::max(posto.width(), 64));
    combo_->setGeometry(posto);
    combo_->setCurrentIndex(editore_->Livello(r, v));
    combo_->show();
    combo_->setFocus();
    combo_->showPopup();
}

// Returning true keeps the event from the view, which would otherwise handle the click itself;
// false lets it through. The button is remembered at the press and acts at the release.
bool FinestraConteggi::EventoGriglia(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        premuto_ = static_cast<QMouseEvent*>(evento)->button();
        griglia_->setFocus();
        return true;
    case QEvent::MouseButtonDblClick:
        // A double click arrives as press, release, double click, release. With no button
        // remembered, the last release is dropped and the pair counts as one click.
        premuto_ = Qt::NoButton; // the release after it is no click
        return true;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(evento);
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        const Qt::MouseButton b = premuto_;
        premuto_ = Qt::NoButton;
        // Both a release outside the cells and one with no press before it end here.
        if (!i.isValid() || b == Qt::NoButton) return true;
        const int r = modello_->RigaEditore(i.row()), v = modello_->Valore(i.column());
        // Columns without a value, such as the names, give a negative v and edit nothing.
        if (v >= 0) editore_->Clic(r, v, CodicePulsante(b));
        Applica();
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(evento);
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (!i.isValid()) return true;
        // interno_ is not raised here: in a window without a list, crossing into another row makes
        // it the current one through the selection handler.
        griglia_->setCurrentIndex(i);
        const int r = modello_->RigaEditore(i.row()), v = modello_->Valore(i.column());
        // The flags want exactly one button: with left and right held together both are false.
        // Below, a column beyond the cells is passed as -1, so with Celle() at 10 the values 0 to
        // 9 can be painted and v = 10 cannot.
        const bool sinistro = m->buttons() == Qt::LeftButton;
        const bool destro = m->buttons() == Qt::RightButton;
        // Painting develops nothing until the pointer moves on with no button held.
        if (editore_->Trascina(r, v < editore_->Celle() ? v : -1, sinistro, destro))
            Applica();
        else
            modello_->Ridisegna();
        return true;
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(evento);
        const char tasto = TastoDi(k);
        const QModelIndex i = griglia_->currentIndex();
        // A key without a character goes on to the view, and so does any key when no cell is
        // current.
        if (!tasto || !i.isValid()) return false;
        const int r = modello_->RigaEditore(i.row()), v = modello_->Valore(i.column());
        // On a column without a value the key edits nothing and only brings the cursor to value 0.
        // Elsewhere Tasto edits and returns the value on which the cursor goes next, which Colonna
        // turns back into a view column.
        const int dopo = v < 0 ? 0 : editore_->Tasto(tasto, r, v);
        interno_ = true;
        griglia_->setCurrentIndex(modello_->index(i.row(), modello_->Colonna(dopo)));
        interno_ = false;
        Applica();
        return true;
    }
    default:
        return false;
    }
}

// Works like EventoGriglia, with the same memory of the pressed button, but it does not handle
// moves, so nothing is painted by dragging here.
bool FinestraConteggi::EventoSchemi(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        premuto_ = static_cast<QMouseEvent*>(evento)->button();
        schemi_->setFocus();
        return true;
    case QEvent::MouseButtonDblClick:
        premuto_ = Qt::NoButton;
        return true;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(evento);
        const QModelIndex i = schemi_->indexAt(m->position().toPoint());
        const Qt::MouseButton b = premuto_;
        premuto_ = Qt::NoButton;
        if (!i.isValid() || b == Qt::NoButton) return true;
        // The cursor is placed first because RigaCorrente keeps the column it finds in this grid.
        schemi_->setCurrentIndex(i);
        // The third argument is true for any button but the left one. Row and column go to the
        // editor as the view has them, without a translation.
        editore_->ClicPosizione(i.row(), i.column(), b != Qt::LeftButton);
        AvvisaSeRifiutata();
        RigaCorrente(i.row());
        Applica();
        return true;
    }
    case QEvent::KeyPress: {
        const char tasto = TastoDi(static_cast<QKeyEvent*>(evento));
        const QModelIndex i = schemi_->currentIndex();
        if (!tasto || !i.isValid()) return false;
        // A sequence's marker column takes no edit; a pattern's edits its first position.
        const int colonna = profilo_.schemi == SchemiConteggi::Sequele ? i.column()
                                                                        : std::max(i.column(), 1);
        // The result is already a column of this view, so it is used as it comes, unlike the value
        // that Tasto returns for the main grid. For a pattern with the cursor on column 0, the
        // edit goes to max(0, 1) = 1.
        const int dopo = editore_->TastoPosizione(tasto, i.row(), colonna);
        AvvisaSeRifiutata();
        schemi_->setCurrentIndex(modelloSchemi_->index(i.row(), dopo));
        RigaCorrente(i.row());
        Applica();
        return true;
    }
    default:
        return false;
    }
}

// Mouse events are taken from the viewports and keys from the views themselves; the tests on
// KeyPress keep the two sources apart, so no key is handled twice. What the handlers do not
// consume goes on to QDialog.
bool FinestraConteggi::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == griglia_->viewport() && evento->type() != QEvent::KeyPress &&
        EventoGriglia(evento))
        return true;
    if (oggetto == griglia_ && evento->type() == QEvent::KeyPress && EventoGriglia(evento))
        return true;
    if (schemi_ && oggetto == schemi_->viewport() && evento->type() != QEvent::KeyPress &&
        EventoSchemi(evento))
        return true;
    if (schemi_ && oggetto == schemi_ && evento->type() == QEvent::KeyPress && EventoSchemi(evento))
        return true;
    return QDialog::eventFilter(oggetto, evento);
}

void FinestraConteggi::AvvisaSeRifiutata() {
    if (editore_->PosizioneRifiutata() && servizi_.messaggi)
        AvvisoSequeleProgressive(stato_, *servizi_.messaggi);
}

// Every way of closing ends here: the two buttons call it directly, and Escape and the title bar
// reach it through QDialog's reject. A return without QDialog::done leaves the window open.
void FinestraConteggi::done(int risultato) {
    if (!ChiusuraConsentita(this, stato_, calcolo_, profilo_.coordinate)) return;
    // Called only after QDialog::done, when the dialog has already been hidden.
    const auto chiusa = [this] {
        if (profilo_.cursoreSuSviluppo && servizi_.cursoreSuSviluppo) servizi_.cursoreSuSviluppo();
    };
    if (confermato_) {
        // Conferma wants a message object by reference, so a silent one stands in when the window
        // was given none.
        MessaggiSilenziosi nessuno(2);
        const auto esito = editore_->Conferma(servizi_.messaggi ? *servizi_.messaggi : nessuno);
        if (!esito.chiudi) {
            // Back to the level of the recovery that wants one.
            RigaCorrente(esito.riga);
            // With one level for each row there is a single level column, that of value 0. With a
            // list the level grid is addressed at view row 0, whatever row the editor reports.
            const int v = profilo_.livelli == LivelliConteggi::PerRiga ? 0 : esito.valore;
            const int rigaVista = profilo_.listaSottocondizioni ? 0 : esito.riga;
            livelli_->setCurrentIndex(
                modelloLivelli_->index(rigaVista, modelloLivelli_->Colonna(v)));
            livelli_->setFocus();
            return;
        }
        // A file that cannot be written is reported but does not stop the close: the conditions
        // have been confirmed by then.
        if (confronto_ && !confronto_->SalvaColonne() && servizi_.messaggi)
            servizi_.messaggi->Avviso(ModoErrore, "Errore:",
                                      RigheFallimento("Non si puo scrivere vosk/DistInVert.txt"));
        // The caller hears of a change only if the confirmation made one; an OK on untouched
        // values stays silent.
        if (esito.cambiata && servizi_.condizioniModificate) servizi_.condizioniModificate();
        QDialog::done(Accepted);
        chiusa();
        return;
    }
    if (editore_->Annulla() && servizi_.azzeraColonne) servizi_.azzeraColonne();
    // On this path nothing was confirmed, so an Accepted that arrives by another way is turned
    // into Rejected and the caller cannot take the edits as accepted.
    QDialog::done(risultato == Accepted ? Rejected : risultato);
    chiusa();
}

// ---- statistics ----

void FinestraConteggi::AggiornaStatistiche() {
    // Closed statistics are not kept up to date; the archive figures are computed again when the
    // panel opens.
    if (frame1_->isHidden()) return;
    CalcolaStatisticheArchivio();
    MostraDistribSistema();
}

void FinestraConteggi::PannelloStatistiche() {
    // frame1_ serves as the open or closed state of the panel. isHidden tells what was asked of
    // the frame itself, so it is right also in the constructor, where nothing is visible yet and
    // isVisible would be false in any case.
    const bool apri = frame1_->isHidden();
    if (apri) {
        pulsanti_[6]->show();
        // Computed before the frames are shown, so they appear already filled.
        CalcolaStatisticheArchivio();
        frame3_->show();
        frame1_->show();
    } else {
        pulsanti_[6]->hide();
        frame1_->hide();
        frame3_->hide();
    }
    adjustSize();
}

void FinestraConteggi::MostraDistribSistema() {
    // TipoCondizione counts from 1 and the editor's rows from 0: row 2 is stored as 3. It is set
    // before the distribution is asked for.
    if (profilo_.tipoCondizioneRiga) stato_.TipoCondizione = editore_->Corrente() + 1;
    modelloValori_->ImpostaDistribuzione(editore_->Distribuzione(editore_->Corrente()));
}

// Reads the draws in play again at each call, so a new choice made in the search shows at once.
// The range and TipoCondizione are stored before the editor computes.
void FinestraConteggi::CalcolaStatisticheArchivio() {
    const int r = editore_->Corrente();
    if (profilo_.titoloStatistiche) {
        const std::string titolo = profilo_.titoloStatistiche(*editore_, r);
        // An empty title leaves the one already on the frame.
        if (!titolo.empty()) frame1_->setTitle(QString::fromStdString(titolo));
    }
    if (profilo_.tipoCondizioneRiga) stato_.TipoCondizione = r + 1;
    // The state holds 32 bits and the boxes may hold more, so a bound of 3000000000 is stored as
    // 2147483647. The editor gets the full numbers.
    if (confronto_) {
        // The range as the boxes hold it.
        stato_.ConfrontoDa = static_cast<int32_t>(std::min<int64_t>(confronto_->Da(), INT32_MAX));
        stato_.ConfrontoA = static_cast<int32_t>(std::min<int64_t>(confronto_->A(), INT32_MAX));
        editore_->ImpostaIntervallo(confronto_->Da(), confronto_->A(), confronto_->Precedenti());
    }
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    if (!letto || !letto->aperto) {
        // No draws in play: the year table empties, the values stay as they were.
        modelloAnni_->Imposta({});
        return;
    }
    StatisticheConteggio st = editore_->Statistiche(r, letto->estrazioni, stato_.EstrazioniInGioco);
    modelloValori_->ImpostaStatistiche(st.valori);
    // The years are moved out of `st`, so this must stay the last use of them.
    modelloAnni_->Imposta(std::move(st.anni));
    // "Media" in sight and current.
    const int ultima = modelloAnni_->rowCount() - 1;
    // An empty table gives -1 and has no row to select.
    if (ultima >= 0) {
        const QModelIndex media = modelloAnni_->index(ultima, 0);
        grigliaAnni_->setCurrentIndex(media);
        grigliaAnni_->scrollTo(media, QAbstractItemView::PositionAtTop);
    }
}

// The direction comes from the editor and not from the header. After sorting, the last row is made
// current again, on the column that was clicked.
void FinestraConteggi::OrdinaAnni(int colonna) {
    modelloAnni_->OrdinaPerColonna(colonna, editore_->ProssimoOrdineDiscendente());
    const int ultima = modelloAnni_->rowCount() - 1;
    if (ultima >= 0) grigliaAnni_->setCurrentIndex(modelloAnni_->index(ultima, colonna));
}

} // namespace numelio
