/*
 * Builds and runs a modal dialog that edits the ranges, levels and activation of one condition,
 * with an optional statistics panel on the right chosen by the profile. The grid, its delegate and
 * the level combos all work on one EditoreIntervalli, and each confirmed change passes through
 * ConfermaModifica, which may also start the live calculation. The panel's data is computed when
 * it opens and again when its inputs change, from the archive in play and the shared program
 * state. OK and Annulla only set confermato_ and then call done, where the editor's changes are
 * either confirmed or undone. The editor must exist before the widgets are built, and the widgets
 * must be gone before it is destroyed.
 */
#include "conditions/ui/FinestraIntervalli.h"

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "conditions/EditoreConteggi.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/ProfiloAmbo.h"
#include "conditions/delays/ProfiloRitardiVari.h"
#include "conditions/ui/CicloEditore.h"
#include "conditions/ui/DelegatoIntervalli.h"
#include "conditions/ui/ModelloIntervalli.h"
#include "conditions/ui/ModelloRitardiVari.h"
#include "conditions/ui/ModelloStatisticheValori.h"
#include "engine/ui/CalcoloImmediato.h"
#include "print/ui/StampaGriglie.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace numelio {

namespace {

// Twips of the old layout to pixels.
constexpr int Px(int twips) {
    // Integer division drops the remainder: 400 gives 26, 470 gives 31 and 500 gives 33.
    return twips / 15;
}

// The button carries no text, so the tooltip is the only wording the user gets. The parent passed
// in owns it, and its style supplies the icon.
QPushButton* PulsanteFigura(QWidget* genitore, QStyle::StandardPixmap figura,
                            const char* suggerimento) {
    auto* b = new QPushButton(genitore);
    b->setIcon(genitore->style()->standardIcon(figura));
    b->setToolTip(QString::fromUtf8(suggerimento));
    b->setFixedSize(41, 41);
    return b;
}

} // namespace

FinestraIntervalli::FinestraIntervalli(StatoProgramma& stato, const CartellaProgramma& cartella,
                                       const ProfiloIntervalli& profilo,
                                       ServiziFinestraIntervalli servizi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), profilo_(profilo),
      servizi_(std::move(servizi)) {
    setModal(true);
    // Costruisci reads the rows, the activation and the levels from the editor, so it has to be
    // created first.
    editore_ = std::make_unique<EditoreIntervalli>(stato_, profilo_);
    setWindowTitle(QString::fromStdString(profilo_.caption));
    setObjectName(QString::fromStdString(profilo_.finestra));
    Costruisci();
    RipristinaPosizione(this, stato_, profilo_.coordinate);

    // The start-up decision is written back to the editor, so that the editor and the window agree
    // on whether development is live.
    const AvvioEditore avvio = AvvioDellEditore(stato_, editore_->SviluppoImmediato(), false);
    editore_->ImpostaSviluppoImmediato(avvio.immediato);
    if (avvio.immediato) {
        framSviluppo_->show();
        labSegno_->setText(avvio.segno);
        // Without a controller calcolo_ stays null and ConfermaModifica only applies the change.
        // The progress frame is shown all the same, so a click on the grid still only selects the
        // cell.
        if (servizi_.controllore)
            calcolo_ = CreaCalcolo(
                this, *servizi_.controllore, profilo_.codiceFinestra,
                {framSviluppo_, pictCalcolo_, labSegno_},
                [this](bool dopo) {
                    // The same callback serves both sides of a calculation: the flag is false just
                    // before it and true after it, when the current state of the activation box is
                    // handed to the editor.
                    if (dopo)
                        editore_->DopoIlCalcolo(check_->isChecked());
                    else
                        editore_->PrimaDelCalcolo();
                },
                [this] { MostraDistribuzioneSistema(); });
    }
    if (avvio.statistiche) {
        MostraDistribuzioneSistema();
        PannelloStatistiche();
    }
}

// Left to itself, Qt would delete the child widgets in the base destructor, after this class's
// members, the editor among them, are already destroyed. Only direct children are listed because
// each one deletes its own descendants; a recursive list would end up holding pointers to widgets
// already deleted.
FinestraIntervalli::~FinestraIntervalli() {
    // The views read the editor: they go before it does.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
}

// Decides which of the two right-hand panels exists. The pointers of the other panel are not
// filled, so code that touches frame2_, frame4_, frame5_, label4_ or modelloAmbo_ has to be
// reached only when this is true, and modelloRitardi_ only when it is false.
bool FinestraIntervalli::Ambo() const {
    return profilo_.pannello == PannelloIntervalli::Ambo;
}

// Lays out the left side (grid, activation, buttons, progress) and then the panel on the right.
// Initial values are set before the signals are connected or under interno_, so filling the window
// does not count as an edit by the user.
void FinestraIntervalli::Costruisci() {
    auto* radice = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    radice->addLayout(sinistra, 0);

    // The range grid, with the level combos beside its rows.
    auto* frame3 = new QGroupBox(this);
    frame3->setObjectName("Frame3");
    auto* f3 = new QVBoxLayout(frame3);
    modello_ = new ModelloIntervalli(*editore_, this);
    griglia_ = new QTableView(frame3);
    griglia_->setObjectName("MSFPunti");
    griglia_->setModel(modello_);
    auto* delegato = new DelegatoIntervalli(*editore_, griglia_);
    griglia_->setItemDelegate(delegato);
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    const int altezza = Ambo() ? Px(400) : Px(470);
    griglia_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    griglia_->verticalHeader()->setDefaultSectionSize(altezza);
    // The captions whole; the bounds wide enough for "99999" or "12,34".
    int didascalie = Px(900);
    // The first column is at least 60 pixels and grows to the longest caption of the profile plus
    // 14 pixels of margin.
    for (const std::string& r : profilo_.righe)
        didascalie = std::max(
            didascalie, griglia_->fontMetrics().horizontalAdvance(QString::fromStdString(r)) + 14);
    const int limite = std::max(Px(600), griglia_->fontMetrics().horizontalAdvance("99999,99") + 8);
    const int larghezze[11] = {didascalie, limite,  limite, limite, limite, limite,
                               limite,     Px(500), limite, limite, 56};
    int totale = 0;
    for (int c = 0; c < 11; ++c) {
        griglia_->setColumnWidth(c, larghezze[c]);
        totale += larghezze[c];
    }
    griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, the view has to be large enough for all its cells. The model has
    // one row more than the editor, since editor row r sits at model row r + 1: with 5 editor rows
    // of 31 pixels the height is 31 * 6 + 2 = 188.
    griglia_->setFixedSize(totale + 2, altezza * (editore_->Righe() + 1) + 2);
    griglia_->installEventFilter(this);
    griglia_->setCurrentIndex(modello_->index(1, 1));
    // With the live development on, a click only selects the cell and a key opens the editor.
    connect(griglia_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // The visibility of the progress frame doubles as the flag for live development: hidden
        // means that one click opens the cell at once.
        if (ModelloIntervalli::Modificabile(i) && framSviluppo_->isHidden()) griglia_->edit(i);
    });
    // The editor closed: the change is confirmed, and the live development may run.
    connect(delegato, &QAbstractItemDelegate::closeEditor, this, [this] {
        editore_->Modificato();
        ConfermaModifica();
    });
    for (int r = 0; r < editore_->Righe(); ++r) {
        auto* c = new QComboBox(griglia_);
        c->setObjectName(QString("CombRec%1").arg(r));
        for (const char* voce : VociLivello)
            c->addItem(QString::fromUtf8(voce));
        griglia_->setIndexWidget(modello_->index(r + 1, ModelloIntervalli::ColonnaLivello), c);
        // Connected after the items are added, because the first item put into an empty combo
        // already changes its index. The row is captured by value, as r changes with the loop. An
        // index of -1 means no selection and is not passed on.
        connect(c, &QComboBox::currentIndexChanged, this, [this, r](int i) {
            if (!interno_ && i >= 0) editore_->ScegliLivello(r, i);
        });
        combo_.push_back(c);
    }
    // Needs one combo for each editor row, so it can only run after the loop above has finished.
    RiempiLivelli();
    f3->addWidget(griglia_);
    sinistra->addWidget(frame3);

    check_ = new QCheckBox("Attivazione", this);
    check_->setObjectName("CheckCol");
    check_->setChecked(editore_->Attivazione());
    // Azzera ticks the box under interno_ and confirms the change itself, so the signal is ignored
    // in that case.
    connect(check_, &QCheckBox::toggled, this, [this](bool si) {
        if (interno_) return;
        editore_->ImpostaAttivazione(si);
        ConfermaModifica();
    });

    // Progress of a live development.
    const ProgressoEditore progresso = CreaProgresso(this);
    framSviluppo_ = progresso.frame;
    pictCalcolo_ = progresso.barra;
    labSegno_ = progresso.segno;
    auto* labelCalcolo = new QLabel("Calcolo:", framSviluppo_);
    labelCalcolo->setObjectName("LabelCalcolo");
    // The cast is unchecked: it relies on CreaProgresso giving its frame a QHBoxLayout. Position 0
    // puts the caption before the bar and the sign.
    static_cast<QHBoxLayout*>(framSviluppo_->layout())->insertWidget(0, labelCalcolo);

    // The button array.
    auto nuovo = [this](int i, QPushButton* b) {
        b->setObjectName(QString("Cancella%1").arg(i));
        cancella_[static_cast<size_t>(i)] = b;
        return b;
    };
    QPushButton* ok = nuovo(1, new QPushButton("OK", this));
    QPushButton* annulla = nuovo(0, new QPushButton("Annulla", this));
    QPushButton* analisi =
        nuovo(2, PulsanteFigura(this, QStyle::SP_FileDialogDetailedView, " Analisi statistica "));
    QPushButton* azzera =
        nuovo(3, PulsanteFigura(this, QStyle::SP_DialogResetButton, " Azzera condizione "));
    auto* aiuto = PulsanteFigura(this, QStyle::SP_DialogHelpButton, " Help ");
    aiuto->setObjectName("ImageHelp");
    auto* basso = new QHBoxLayout;
    basso->addWidget(check_);
    basso->addStretch();
    basso->addWidget(analisi);
    basso->addWidget(azzera);
    if (!Ambo()) {
        QPushButton* ricerca =
            nuovo(6, PulsanteFigura(this, QStyle::SP_FileDialogContentsView,
                                    "  Impostazione di ricerca dell'archivio  "));
        // Disabled when no search service was supplied. It starts hidden because
        // PannelloStatistiche shows and hides it together with the panel.
        ricerca->setEnabled(static_cast<bool>(servizi_.ricerca));
        ricerca->hide();
        basso->addWidget(ricerca);
        connect(ricerca, &QPushButton::clicked, this, [this] {
            if (servizi_.ricerca) servizi_.ricerca();
            CalcolaStatistiche();
        });
    }
    basso->addWidget(aiuto);
    basso->addSpacing(12);
    basso->addWidget(ok);
    basso->addWidget(annulla);
    sinistra->addLayout(basso);
    sinistra->addWidget(framSviluppo_);
    sinistra->addStretch();
    // Push buttons in a QDialog are auto-default, so Enter typed in another control could click
    // one of them. Turning this off keeps such an Enter from pressing OK or Annulla.
    for (QPushButton* b : cancella_)
        if (b) b->setAutoDefault(false);

    connect(ok, &QPushButton::clicked, this, [this] {
        // A true result means that the ranges are not acceptable: the message is shown and the
        // window stays open with the edits untouched, before done is ever reached.
        if (editore_->ControllaIntervalli()) {
            QMessageBox errore(QMessageBox::NoIcon, TitoloErroreIntervalli, TestoErroreIntervalli,
                               QMessageBox::Ok, this);
            errore.exec();
            return;
        }
        // done decides by this flag and not by the result code, so it must be set before the call.
        confermato_ = true;
        done(Accepted);
    });
    connect(annulla, &QPushButton::clicked, this, [this] {
        // An OK that ChiusuraConsentita refused leaves the flag true. It is cleared here so that
        // done takes the undo path.
        confermato_ = false;
        done(Rejected);
    });
    connect(analisi, &QPushButton::clicked, this, [this] { PannelloStatistiche(); });
    connect(azzera, &QPushButton::clicked, this, [this] { Azzera(); });
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QString::fromStdString(profilo_.caption)); });

    auto* destra = new QVBoxLayout;
    radice->addLayout(destra, 1);
    if (Ambo())
        CostruisciPannelloAmbo(destra);
    else
        CostruisciPannelloRitardiVari(destra);
}

// Builds the pair choice, which stays in view, and the four statistics frames, which start hidden
// and are switched together by PannelloStatistiche.
void FinestraIntervalli::CostruisciPannelloAmbo(QBoxLayout* destra) {
    // The choice of the pair, always shown.
    frame6_ = new QGroupBox("Statistiche sull'ambo..", this);
    frame6_->setObjectName("Frame6");
    auto* f6 = new QGridLayout(frame6_);
    for (int q = 1; q <= 15; ++q) {
        const auto [i, j] = PostiAmbo(q);
        auto* o = new QRadioButton(QString("%1-%2").arg(i).arg(j), frame6_);
        o->setObjectName(QString("Option1%1").arg(q));
        option_[static_cast<size_t>(q)] = o;
        // Five buttons to a row, numbered from 1: q = 7 goes to row 6 / 5 = 1 and column 6 % 5 =
        // 1.
        f6->addWidget(o, (q - 1) / 5, (q - 1) % 5);
        connect(o, &QRadioButton::clicked, this, [this, q] {
            // The choice is stored even while the statistics are closed, and is used when they are
            // next opened. When they are open, both the archive figures and the system
            // distribution depend on the pair, so both are refreshed.
            amboStatistica_ = q;
            if (frame2_->isVisible()) {
                CalcolaStatistiche();
                MostraDistribuzioneSistema();
            }
        });
    }
    // setChecked does not emit clicked, so the handler above does not run here, while frame2_ has
    // yet to be created.
    option_[1]->setChecked(true);
    destra->addWidget(frame6_);

    auto* riga = new QHBoxLayout;
    frame4_ = new QGroupBox("Per Statistiche:", this);
    frame4_->setObjectName("Frame4");
    auto* f4 = new QHBoxLayout(frame4_);
    modelloAmbo_ = new ModelloStatisticheValori(ProfiloStatisticheAmbo(), this);
    ServiziGriglia sg;
    sg.stato = &stato_;
    sg.cartella = &cartella_;
    sg.messaggi = servizi_.messaggi;
    statistiche_ = new CorniceGriglia(modelloAmbo_, sg, this);
    statistiche_->ImpostaOrdinamento(OrdinamentoGriglia::Alternato);
    statistiche_->ImpostaEsportazioneTesto(ProfiloTestoValori());
    statistiche_->ImpostaEsportazioneExcel(ProfiloFoglioValori(ProfiloStatisticheAmbo()));
    statistiche_->ImpostaStampa(
        StampaStatisticheValori(VersioneIntestata(ProfiloStatisticheAmbo(), {})));
    auto* ricerca = PulsanteFigura(this, QStyle::SP_FileDialogContentsView,
                                   "  Impostazione di ricerca dell'archivio  ");
    ricerca->setObjectName("ComandiF4");
    ricerca->setEnabled(static_cast<bool>(servizi_.ricerca));
    comandiF_[4] = ricerca;
    f4->addWidget(ricerca);
    for (ComandoGriglia c :
         {ComandoGriglia::Excel, ComandoGriglia::Testo, ComandoGriglia::Stampa}) {
        QPushButton* b = statistiche_->Pulsante(c, this);
        // The value of the command is its slot in the array. Slot 4 already holds the search
        // button, so these commands must not have that value.
        comandiF_[static_cast<size_t>(c)] = b;
        f4->addWidget(b);
    }
    connect(ricerca, &QPushButton::clicked, this, [this] {
        // The search settings come first, so that the statistics computed next see their effect.
        if (servizi_.ricerca) servizi_.ricerca();
        CalcolaStatistiche();
    });
    riga->addWidget(frame4_);
    frame2_ = new QGroupBox(QString::fromStdString(TitoloUltimaColonna("")), this);
    frame2_->setObjectName("Frame2");
    auto* f2 = new QHBoxLayout(frame2_);
    label1_ = new QLabel(frame2_);
    label1_->setObjectName("Label1");
    f2->addWidget(label1_);
    riga->addWidget(frame2_, 1);
    destra->addLayout(riga);

    frame5_ = new QGroupBox("Ritardo Ambo:", this);
    frame5_->setObjectName("Frame5");
    auto* f5 = new QGridLayout(frame5_);
    // Sixteen labels in four columns, with 0 for the total and 1 to 15 for the pairs: q = 6 goes
    // to row 1, column 2. The texts given here are replaced by the first CalcolaStatistiche that
    // finds an open archive.
    for (int q = 0; q <= 15; ++q) {
        auto* l = new QLabel(q == 0 ? "Ambo Tot." : "Ambo 1-2", frame5_);
        l->setObjectName(QString("LabelS%1").arg(q));
        labelS_[static_cast<size_t>(q)] = l;
        f5->addWidget(l, q / 4, q % 4);
    }
    destra->addWidget(frame5_);

    label4_ = new QLabel("Statistiche effettuate sulle ultime 5000 colonne estratte", this);
    label4_->setObjectName("Label4");
    label4_->hide();
    destra->addWidget(label4_);

    frame1_ = new QGroupBox("Statistiche sulle colonne in archivio:", this);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    QTableView* vista = statistiche_->Vista();
    vista->setObjectName("MSFlexGrid3");
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setDefaultSectionSize(Px(250));
    const int larghezze[8] = {1000, 450, 550, 840, 600, 650, 500, 550};
    for (int c = 0; c < 8; ++c)
        vista->setColumnWidth(c, Px(larghezze[c]) + 8);
    // Replaces the width just set for column 0, so that the longest caption fits in whatever font
    // is in use.
    vista->setColumnWidth(0, vista->fontMetrics().horizontalAdvance("Distr.Sistema") + 14);
    statistiche_->setMinimumSize(560, 330);
    f1->addWidget(statistiche_);
    destra->addWidget(frame1_, 1);
    // The hidden state of frame1_ is what PannelloStatistiche and AggiornaStatistiche read to know
    // whether the panel is open, so the frames have to start hidden together.
    for (QWidget* w : {static_cast<QWidget*>(frame1_), static_cast<QWidget*>(frame2_),
                       static_cast<QWidget*>(frame4_), static_cast<QWidget*>(frame5_)})
        w->hide();
    destra->addStretch();
}

// The counterpart of the Ambo panel: a single frame with its own model. Columns are sized by
// measuring sample texts in the view's font, so a wider font widens the columns and the minimum
// width of the frame with them.
void FinestraIntervalli::CostruisciPannelloRitardiVari(QBoxLayout* destra) {
    frame1_ = new QGroupBox("Frequenza Numeri:", this);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    modelloRitardi_ = new ModelloRitardiVari(this);
    ServiziGriglia sg;
    sg.stato = &stato_;
    sg.cartella = &cartella_;
    sg.messaggi = servizi_.messaggi;
    statistiche_ = new CorniceGriglia(modelloRitardi_, sg, this);
    statistiche_->ImpostaOrdinamento(OrdinamentoGriglia::Alternato);
    QTableView* vista = statistiche_->Vista();
    vista->setObjectName("MSFlexGrid3");
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setDefaultSectionSize(Px(210) + 4);
    // Room for a whole winning column and for the sums of the mean intervals.
    const QFontMetrics m = vista->fontMetrics();
    const int larghezze[8] = {
        m.horizontalAdvance("5000") + 12,    m.horizontalAdvance("00-00-00-00-00-00") + 14,
        m.horizontalAdvance("Usciti") + 14,  m.horizontalAdvance("999999,99") + 12,
        m.horizontalAdvance("Ritardo") + 14, m.horizontalAdvance("Rit.Max") + 14,
        m.horizontalAdvance("99,99") + 14,   m.horizontalAdvance("%Uscita") + 14};
    int totale = 0;
    for (int c = 0; c < 8; ++c) {
        vista->setColumnWidth(c, larghezze[c]);
        totale += larghezze[c];
    }
    statistiche_->setMinimumSize(totale + 30, 330);
    f1->addWidget(statistiche_);
    destra->addWidget(frame1_, 1);
    frame1_->hide();
}

QTableView* FinestraIntervalli::MSFlexGrid3() const {
    return statistiche_->Vista();
}

// Copies the editor's levels into the combos, with interno_ raised so that setCurrentIndex does
// not write them back as choices of the user. The flag is a plain bool that ends up false, so a
// caller that needs it raised must raise it again after this call.
void FinestraIntervalli::RiempiLivelli() {
    interno_ = true;
    for (int r = 0; r < editore_->Righe(); ++r)
        combo_[static_cast<size_t>(r)]->setCurrentIndex(editore_->Livello(r));
    interno_ = false;
}

bool FinestraIntervalli::eventFilter(QObject* oggetto, QEvent* evento) {
    // A key typed on the grid opens the editor of the current cell; the key itself is spent.
    if (oggetto == griglia_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // Arrow keys carry no text and go on to the view, which moves the current cell. Tab and
        // Backtab are excluded by name because they can carry text and have to keep moving the
        // focus.
        if (!k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
            const QModelIndex i = griglia_->currentIndex();
            if (ModelloIntervalli::Modificabile(i)) griglia_->edit(i);
            // Spent even when the cell cannot be edited, so the view does not use the typed
            // character for its own keyboard search.
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Applica stands first in the condition because it has to run on each change, with or without live
// development. The calculation is told only when Applica returns true and a calculation exists.
void FinestraIntervalli::ConfermaModifica() {
    if (editore_->Applica() && calcolo_) calcolo_->Cambiato();
}

// The editor is reset first because the grid and the combos are then refilled from it. The change
// is confirmed once, at the end, and an open statistics panel is brought up to date after that.
void FinestraIntervalli::Azzera() {
    editore_->Azzera();
    modello_->Ricarica();
    RiempiLivelli();
    // RiempiLivelli has just lowered the flag. It is raised again so that ticking the box does not
    // confirm the change a first time through the toggled signal.
    interno_ = true;
    check_->setChecked(true);
    interno_ = false;
    ConfermaModifica();
    AggiornaStatistiche();
}

void FinestraIntervalli::PannelloStatistiche() {
    // isHidden reports the state set on the frame itself, even when the window is not on screen
    // yet. The constructor relies on this when it opens the panel before the dialog is shown;
    // isVisible would be false there in either state.
    if (frame1_->isHidden()) {
        // The figures are filled in before the frames appear, so the panel does not open on old
        // contents.
        CalcolaStatistiche();
        if (Ambo()) {
            MostraDistribuzioneSistema();
            frame4_->show();
            frame5_->show();
            frame2_->show();
        } else if (cancella_[6]) {
            cancella_[6]->show();
        }
        frame1_->show();
    } else {
        frame1_->hide();
        if (Ambo()) {
            frame4_->hide();
            frame5_->hide();
            frame2_->hide();
            // Only hidden here: when the panel opens again, CalcolaStatistiche decides anew
            // whether the notice applies.
            label4_->hide();
        } else if (cancella_[6]) {
            cancella_[6]->hide();
        }
    }
    adjustSize();
}

// A closed panel costs nothing, since the archive is not read; PannelloStatistiche computes
// everything when it opens.
void FinestraIntervalli::AggiornaStatistiche() {
    if (frame1_->isHidden()) return;
    CalcolaStatistiche();
    MostraDistribuzioneSistema();
}

void FinestraIntervalli::MostraDistribuzioneSistema() {
    if (!Ambo()) return;
    const auto& riga = stato_.DistribSistema.DistribAmbo[static_cast<size_t>(amboStatistica_)];
    // The model gets one count for each delay from 0 to RitardoAmboMassimo. Values missing from
    // the state's row stay 0 and those beyond the maximum are dropped, so an empty row gives a
    // distribution of zeros.
    std::vector<int64_t> d(RitardoAmboMassimo + 1, 0);
    for (size_t v = 0; v < d.size() && v < riga.size(); ++v)
        d[v] = riga[v];
    modelloAmbo_->ImpostaDistribuzione(std::move(d));
}

// Reads the draws in play afresh at each call and fills the model of the panel in use. The system
// distribution is not part of it: callers that need it call MostraDistribuzioneSistema as well.
void FinestraIntervalli::CalcolaStatistiche() {
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    if (!letto || !letto->aperto) return; // no draws in play: the panel stays as it was
    if (!Ambo()) {
        modelloRitardi_->Imposta(
            TabellaRitardiVari(letto->estrazioni, stato_.EstrazioniInGioco, stato_.NumeroMassimo));
        return;
    }
    const auto r =
        numelio::CalcolaStatisticheArchivio(stato_, ProfiloStatisticheAmbo(), amboStatistica_,
                                            letto->estrazioni, stato_.EstrazioniInGioco);
    std::vector<TestiStatistica> testi;
    testi.reserve(r.size());
    for (const StatisticaValore& v : r)
        testi.push_back(TestiDi(v));
    modelloAmbo_->ImpostaStatistiche(std::move(testi));
    // The last column and its delays do not depend on the chosen pair. The delays are indexed like
    // the labels, with 0 for the total and 1 to 15 for the pairs.
    const UltimaColonnaAmbi u = UltimaColonnaAmbo(letto->estrazioni, stato_.EstrazioniInGioco);
    label1_->setText(QString::fromStdString(u.numeri));
    frame2_->setTitle(QString::fromStdString(TitoloUltimaColonna(u.data)));
    for (int q = 0; q <= 15; ++q)
        labelS_[static_cast<size_t>(q)]->setText(
            QString::fromStdString(TestoRitardoAmbo(q, u.ritardi[static_cast<size_t>(q)])));
    // Shown once the statistics are cut to the last draws; it stays until the panel closes.
    if (u.avviso) label4_->show();
}

// OK and Annulla end here, and so do Esc and the window's close button, which QDialog turns into a
// reject. ChiusuraConsentita can refuse, and then nothing has been confirmed or undone and the
// window stays open.
void FinestraIntervalli::done(int risultato) {
    if (!ChiusuraConsentita(this, stato_, calcolo_, profilo_.coordinate)) return;
    if (confermato_) {
        // The callback receives the row in question, puts the focus on its combo and returns true
        // only when the user answers Yes. The editor may change levels along the way, so the
        // combos are refilled before the outcome is examined.
        const auto esito = editore_->Conferma([this](int r) {
            combo_[static_cast<size_t>(r)]->setFocus();
            return QMessageBox::critical(this, TitoloSenzaLivello, TestoSenzaLivello,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        });
        // The levels of the rows without a recovery range went back to none.
        RiempiLivelli();
        if (esito.rigaMaxMinore >= 0) {
            // The row in the outcome counts from 0 and a negative value means none. Row 0 is model
            // row 1 and is called 1 in the message, hence the + 1 in both places.
            griglia_->setCurrentIndex(modello_->index(esito.rigaMaxMinore + 1, 1));
            QMessageBox::critical(this, TitoloMaxMinore,
                                  QString::fromStdString(TestoMaxMinore(esito.rigaMaxMinore + 1)));
            // The window stays open, so the confirmation is withdrawn: a later close that is not
            // an OK must undo the edits and not confirm them.
            confermato_ = false;
            return;
        }
        if (!esito.chiudi) {
            confermato_ = false;
            return;
        }
        // The owner is notified only when the confirmed condition really differs, and before the
        // dialog closes, so its state is already up to date when the caller gets the result.
        if (esito.cambiata && servizi_.condizioniModificate) servizi_.condizioniModificate();
        QDialog::done(Accepted);
        return;
    }
    // Annulla must run to undo the edits even when no service is present, so it stands first; the
    // columns are cleared only when it returns true.
    if (editore_->Annulla() && servizi_.azzeraColonne) servizi_.azzeraColonne();
    // Accepted is reported only after a successful confirmation. A close that arrives here with
    // Accepted is turned into Rejected, since its edits have just been undone.
    QDialog::done(risultato == Accepted ? Rejected : risultato);
}

} // namespace numelio
