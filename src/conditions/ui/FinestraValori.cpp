/*
 * Drives a modal dialog in which the user marks the accepted values of a condition's
 * sub-conditions, laid out after a profile. The editor object holds what is being edited: clicks
 * and keys are passed to it, and the widgets are then redrawn from it. Changes are handed on
 * through ApplicaModifiche, which wakes the live calculation and refreshes the system distribution
 * only when the editor reports an application. Archive statistics are worked out while their panel
 * is open or opening. Two flags keep changes made by the code itself from being taken for the
 * user's, and done() is where a closing is confirmed, undone or refused.
 */
#include "conditions/ui/FinestraValori.h"

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/MessaggiCondivisi.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/ProfiloAmbata.h"
#include "conditions/ui/CicloEditore.h"
#include "conditions/ui/ModelloGrigliaValori.h"
#include "conditions/ui/ModelloStatisticheValori.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "print/ui/StampaGriglie.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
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
#include <algorithm>

namespace numelio {

namespace {

const QColor Ciano(0, 255, 255);
const QColor RossoChiaro(255, 0, 0);

// An invalid colour clears the style sheet, which gives the button its ordinary look back;
// MostraRaggiungibili relies on this for the button that is not active.
void Colora(QPushButton* b, const QColor& c) {
    b->setStyleSheet(c.isValid() ? QString("background-color: %1").arg(c.name()) : QString());
}

} // namespace

// The editor must exist before Costruisci, which reads the number of sub-conditions, their
// activation and the selected one from it. The live calculation comes after Costruisci because it
// takes the progress widgets made there.
FinestraValori::FinestraValori(StatoProgramma& stato, const CartellaProgramma& cartella,
                               const ProfiloValori& profilo, ServiziFinestraValori servizi,
                               QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), profilo_(profilo),
      servizi_(std::move(servizi)) {
    setWindowTitle(QString::fromStdString(profilo.caption));
    setModal(true);
    editore_ = std::make_unique<EditoreValori>(stato_, profilo_);
    Costruisci();
    RipristinaPosizione(this, stato_, profilo_.coordinate);
    caricamento_ = false;

    // What the start decides is written back to the editor, so that editor and window agree on
    // whether development is immediate. Without a controller the progress frame still shows, but
    // no live calculation is created; ApplicaModifiche tests for that.
    const AvvioEditore avvio =
        AvvioDellEditore(stato_, editore_->SviluppoImmediato(), profilo_.previsioni);
    editore_->ImpostaSviluppoImmediato(avvio.immediato);
    if (avvio.immediato) {
        framSviluppo_->show();
        labSegno_->setText(avvio.segno);
        if (profilo_.titoloDistribuzione)
            frame1_->setTitle(QString::fromStdString(TitoloDistribuzione()));
        if (servizi_.controllore)
            calcolo_ = CreaCalcolo(
                this, *servizi_.controllore, profilo_.codiceFinestra,
                {framSviluppo_, pictCalcolo_, labSegno_},
                [this](bool si) {
                    // The list stays locked during a run, so the sub-condition cannot change.
                    lista_->setEnabled(si);
                    // False comes as a run takes over and true when the list is free again, so the
                    // editor hears of both ends of the run.
                    if (si)
                        editore_->DopoIlCalcolo();
                    else
                        editore_->PrimaDelCalcolo();
                },
                [this] { MostraDistribSistema(); });
    }
    // PannelloStatistiche is a toggle: it opens the panel here only because Costruisci has left
    // frame1_ hidden.
    if (avvio.statistiche) {
        MostraDistribSistema();
        PannelloStatistiche();
    }
}

// C++ destroys the members, editore_ included, before the QWidget base deletes its children.
// Children left to Qt would therefore outlive the editor they point to.
FinestraValori::~FinestraValori() {
    // The views and the live loop read the editor: they go before it does.
    SmontaFigli(this);
}

// Builds the editing column on the left and the statistics on the right. The row handler of the
// list is connected near the end, because it reaches the level list, the grid and the statistics
// frame, which must all exist by then.
void FinestraValori::Costruisci() {
    auto* radice = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    radice->addLayout(sinistra, 0);

    // The sub-conditions and their activation boxes.
    auto* alto = new QHBoxLayout;
    lista_ = new QTableWidget(editore_->Sottocondizioni(), 1, this);
    lista_->setObjectName("MSFlexGrid1");
    lista_->horizontalHeader()->hide();
    lista_->verticalHeader()->hide();
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setFixedWidth(130);
    // Even when hidden, the list keeps its rows and its current row, since
    // SelezionaSottocondizione works on them whatever the profile.
    lista_->setVisible(profilo_.usaTipo);
    auto* colonnaBox = new QVBoxLayout;
    colonnaBox->setSpacing(0);
    // Sub-conditions count from 1 in the editor, while rows, names and boxes count from 0: k = 1
    // is row 0, "CheckCol0" and box_[0]. At least one is needed, because box_.front() below gives
    // the row height.
    for (int k = 1; k <= editore_->Sottocondizioni(); ++k) {
        auto* it = new QTableWidgetItem(
            QString::fromStdString(profilo_.sottocondizioni[static_cast<size_t>(k - 1)]));
        it->setTextAlignment(Qt::AlignCenter);
        lista_->setItem(k - 1, 0, it);
        auto* b = new QCheckBox("Attivazione", this);
        b->setObjectName(QString("CheckCol%1").arg(k - 1));
        // Set before the connection is made, so the opening state does not come back as a change
        // by the user.
        b->setChecked(editore_->Attivazione(k));
        connect(b, &QCheckBox::toggled, this, [this, k](bool si) {
            if (caricamento_) return;
            editore_->ImpostaAttivazione(k, si);
            ApplicaModifiche();
            AggiornaStatistiche();
        });
        box_.push_back(b);
        colonnaBox->addWidget(b);
    }
    // Each box beside the row of its sub-condition.
    const int altezzaRiga = std::max(box_.front()->sizeHint().height(), fontMetrics().height() + 6);
    lista_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lista_->verticalHeader()->setDefaultSectionSize(altezzaRiga);
    for (QCheckBox* b : box_)
        b->setFixedHeight(altezzaRiga);
    colonnaBox->setContentsMargins(0, 2, 0, 2);
    colonnaBox->addStretch();
    // The 4 extra pixels answer the margins of 2 above and below the boxes, which keeps rows and
    // boxes level: three rows of 24 give a list 76 high.
    lista_->setFixedHeight(lista_->verticalHeader()->length() + 4);
    alto->addWidget(lista_);
    alto->addLayout(colonnaBox);
    sinistra->addLayout(alto);

    // Mode, bulk and range buttons, and the level.
    auto* pulsanti = new QHBoxLayout;
    // The position is also the command: 0 changes the mode, 1 to 5 go unchanged to the editor's
    // Massivo, 6 and 7 choose between reachable cells and all cells. Moving a text here without
    // its number would change what the button does.
    const char* testi[8] = {"Presenze", "P", "D", "Cancella", "R", "T", "SB", "TC"};
    const char* suggerimenti[8] = {"",        " Pari ", " Dispari ",      "",
                                   " Resti ", "Tutte ", " Solo bianche ", " Tutte le caselle "};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("ComConRec%1").arg(i));
        if (*suggerimenti[i]) b->setToolTip(suggerimenti[i]);
        if (i > 0 && i != 3) b->setFixedWidth(32);
        // Stored even if hidden just below, because MostraRaggiungibili colours 6 and 7 whatever
        // the profile. Nessuno leaves button 0 alone in view; SenzaRaggiungibili leaves 0 to 5.
        comandi_[static_cast<size_t>(i)] = b;
        pulsanti->addWidget(b);
        // The window's own set of bulk buttons.
        if ((i >= 1 && profilo_.massivi == PulsantiMassivi::Nessuno) ||
            (i >= 6 && profilo_.massivi == PulsantiMassivi::SenzaRaggiungibili))
            b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0) {
                editore_->CambiaModo();
                MostraModo();
            } else if (i <= 5) {
                Massivo(i);
            } else {
                editore_->ImpostaSoloRaggiungibili(i == 6);
                MostraRaggiungibili();
            }
        });
    }
    livello_ = new QComboBox(this);
    livello_->setObjectName("Combos");
    // This entry takes index 0, so that the index in the list equals the level number: index 7
    // shows NomiLivello[7]. NomiLivello must therefore reach index 40.
    livello_->addItem("----");
    for (int l = 1; l <= 40; ++l)
        livello_->addItem(QString::fromStdString(stato_.NomiLivello[static_cast<size_t>(l)]));
    livello_->hide();
    // The activated signal comes only from the user, so the setCurrentIndex in
    // SelezionaSottocondizione does not land here. It also comes when the same entry is picked
    // again, hence the comparison with the present level.
    connect(livello_, qOverload<int>(&QComboBox::activated), this, [this](int indice) {
        if (indice != editore_->Livello(editore_->Selezionata()) && indice >= 0) {
            editore_->ImpostaLivello(indice);
            ApplicaModifiche();
        }
        AggiornaStatistiche();
    });
    pulsanti->addWidget(livello_);
    pulsanti->addStretch();
    sinistra->addLayout(pulsanti);

    // The value grid.
    modello_ = new ModelloGrigliaValori(*editore_, this);
    griglia_ = new QTableView(this);
    griglia_->setObjectName("MSFlexGrid2");
    griglia_->setModel(modello_);
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    griglia_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    griglia_->setSelectionMode(QAbstractItemView::NoSelection);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, Qt sends moves only while a button is held. The event filter needs the
    // others too, to carry the current cell along and to apply the marks once the buttons are up.
    griglia_->setMouseTracking(true);
    // Two filters are needed: mouse events reach the viewport, key events the view itself.
    griglia_->viewport()->installEventFilter(this);
    griglia_->installEventFilter(this);
    // One column and one row beyond the profile's are counted: 10 columns by 9 rows ask for at
    // least 418 by 220 pixels.
    griglia_->setMinimumSize((profilo_.colonne + 1) * 38, (profilo_.righe + 1) * 22);
    griglia_->setTextElideMode(Qt::ElideNone);
    griglia_->setWordWrap(false);
    QPalette p = griglia_->palette();
    p.setColor(QPalette::Base, ModelloGrigliaValori::ColoreGrigio());
    griglia_->setPalette(p);
    sinistra->addWidget(griglia_, 1);

    // Progress of a live development.
    const ProgressoEditore progresso = CreaProgresso(this);
    framSviluppo_ = progresso.frame;
    pictCalcolo_ = progresso.barra;
    labSegno_ = progresso.segno;
    sinistra->addWidget(framSviluppo_);

    // "Annulla", "OK", the statistics panel and the reset of the sub-condition.
    auto* basso = new QHBoxLayout;
    const char* nomi[4] = {"Annulla", "OK", "", ""};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(nomi[i], this);
        b->setObjectName(QString("Cancella%1").arg(i));
        cancella_[static_cast<size_t>(i)] = b;
    }
    cancella_[2]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cancella_[2]->setToolTip(" Analisi statistica ");
    cancella_[3]->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    cancella_[3]->setToolTip(" Azzera condizione ");
    basso->addWidget(cancella_[2]);
    basso->addWidget(cancella_[3]);
    auto* aiuto = new QPushButton(this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    aiuto->setToolTip(" Help ");
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QString::fromStdString(profilo_.caption)); });
    basso->addWidget(aiuto);
    basso->addStretch();
    basso->addWidget(cancella_[1]);
    basso->addWidget(cancella_[0]);
    sinistra->addLayout(basso);
    connect(cancella_[0], &QPushButton::clicked, this, [this] {
        // The flag, not the result code, decides which way done() goes, so both buttons set it
        // before they call it.
        confermato_ = false;
        done(Rejected);
    });
    connect(cancella_[1], &QPushButton::clicked, this, [this] {
        confermato_ = true;
        done(Accepted);
    });
    connect(cancella_[2], &QPushButton::clicked, this, [this] { PannelloStatistiche(); });
    connect(cancella_[3], &QPushButton::clicked, this, [this] {
        editore_->Azzera();
        SelezionaSottocondizione(editore_->Selezionata() - 1);
        // The tick is set silently, or the toggle handler would apply the changes and work out the
        // statistics once more than the two calls below.
        caricamento_ = true;
        box_[static_cast<size_t>(editore_->Selezionata() - 1)]->setChecked(true);
        caricamento_ = false;
        ApplicaModifiche();
        AggiornaStatistiche();
    });

    // The statistics panel.
    auto* destra = new QVBoxLayout;
    radice->addLayout(destra, 0);
    frame4_ = new QGroupBox("Per Statistiche:", this);
    frame4_->setObjectName("Frame4");
    auto* f4 = new QHBoxLayout(frame4_);
    // The table and its frame, whose commands the panel's buttons run.
    modelloStatistiche_ = new ModelloStatisticheValori(profilo_, this);
    ServiziGriglia sg;
    sg.stato = &stato_;
    sg.cartella = &cartella_;
    sg.messaggi = servizi_.messaggi;
    statistiche_ = new CorniceGriglia(modelloStatistiche_, sg, this);
    statistiche_->ImpostaOrdinamento(OrdinamentoGriglia::Alternato);
    statistiche_->ImpostaEsportazioneTesto(ProfiloTestoValori(profilo_, stato_.IntestazioneNome));
    statistiche_->ImpostaEsportazioneExcel(ProfiloFoglioValori(profilo_));
    statistiche_->ImpostaStampa(
        StampaStatisticheValori(VersioneIntestata(profilo_, stato_.IntestazioneNome)));
    auto* ricerca = new QPushButton(this);
    ricerca->setObjectName("ComandiF4");
    ricerca->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ricerca->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricerca->setFixedSize(41, 41);
    comandiF_[4] = ricerca;
    f4->addWidget(ricerca);
    for (ComandoGriglia c :
         {ComandoGriglia::Excel, ComandoGriglia::Testo, ComandoGriglia::Stampa}) {
        QPushButton* b = statistiche_->Pulsante(c, this);
        // The enumerator's value is the slot in comandiF_, beside slot 4, which the search button
        // has taken; a command added to this loop must not have the value 4.
        comandiF_[static_cast<size_t>(c)] = b;
        f4->addWidget(b);
    }
    f4->addStretch();
    comandiF_[4]->setEnabled(static_cast<bool>(servizi_.ricerca));
    connect(comandiF_[4], &QPushButton::clicked, this, [this] {
        // The draws are asked for again once the search returns, so the table follows what it has
        // left in the archive.
        if (servizi_.ricerca) servizi_.ricerca();
        CalcolaStatisticheArchivio();
    });
    destra->addWidget(frame4_);

    // These frames and labels are made for this kind of profile only. PannelloStatistiche tests
    // each before use, and MostraUltimaEstrazione is called under the same condition.
    if (profilo_.ritardiUltimaEstrazione) {
        // The latest draw in play, and the delays its numbers had when it was drawn.
        auto* riga = new QHBoxLayout;
        frame2_ = new QGroupBox(this);
        frame2_->setObjectName("Frame2");
        auto* f2 = new QVBoxLayout(frame2_);
        label1_ = new QLabel(frame2_);
        label1_->setObjectName("Label1");
        f2->addWidget(label1_);
        riga->addWidget(frame2_);
        frame5_ = new QGroupBox("Ritardo Ambo:", this);
        frame5_->setObjectName("Frame5");
        auto* f5 = new QGridLayout(frame5_);
        f5->setHorizontalSpacing(24);
        // Labels 1 to 6 fill two columns of three, and label 0, the total, goes below them: i = 5
        // falls on row 1, column 1.
        for (int i = 0; i <= 6; ++i) {
            labelS_[static_cast<size_t>(i)] = new QLabel(frame5_);
            labelS_[static_cast<size_t>(i)]->setObjectName(QString("LabelS%1").arg(i));
            f5->addWidget(labelS_[static_cast<size_t>(i)], i == 0 ? 3 : (i - 1) % 3,
                          i == 0 ? 0 : (i - 1) / 3);
        }
        riga->addWidget(frame5_, 1);
        destra->addLayout(riga);
        label4_ =
            new QLabel("Le statistiche vengono effettuate sulle ultime 10000 colonne uscite", this);
        label4_->setObjectName("Label4");
        destra->addWidget(label4_);
        frame2_->hide();
        frame5_->hide();
        label4_->hide();
    }

    frame1_ = new QGroupBox(QString::fromStdString(profilo_.titoloStatistiche), this);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    QTableView* vista = statistiche_->Vista();
    vista->setObjectName("MSFlexGrid3");
    vista->verticalHeader()->hide();
    // The eight widths add up to 428, which fits the minimum width of 450 given to the frame
    // below.
    const int larghezze[8] = {84, 36, 46, 66, 52, 54, 40, 50};
    for (int c = 0; c < 8; ++c)
        vista->setColumnWidth(c, larghezze[c]);
    vista->verticalHeader()->setDefaultSectionSize(16);
    statistiche_->setMinimumSize(450, 380);
    f1->addWidget(statistiche_);
    labOltre_ = new QLabel(frame1_);
    labOltre_->setObjectName("LabOltre");
    labOltre_->hide();
    f1->addWidget(labOltre_);
    destra->addWidget(frame1_, 1);
    // A hidden frame1_ is what "panel closed" means to PannelloStatistiche and
    // AggiornaStatistiche; there is no separate flag.
    frame1_->hide();
    frame4_->hide();

    // The list's selection.
    connect(lista_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        // Leaves out the rows set by the code itself and the case of no current cell, where r is
        // negative.
        if (cambioRigaInterno_ || r < 0) return;
        SelezionaSottocondizione(r);
        if (r != rigaPrecedente_) {
            rigaPrecedente_ = r;
            ApplicaModifiche();
            AggiornaStatistiche();
        }
    });
    MostraRaggiungibili();
    MostraModo();
    cambioRigaInterno_ = true;
    lista_->setCurrentCell(editore_->Selezionata() - 1, 0);
    cambioRigaInterno_ = false;
    // Set by hand, because the guard above has kept the handler from recording the first row.
    rigaPrecedente_ = editore_->Selezionata() - 1;
    SelezionaSottocondizione(rigaPrecedente_);
    griglia_->setCurrentIndex(modello_->index(1, 1));
}

void FinestraValori::EvidenziaSottocondizione(int riga) {
    for (int r = 0; r < lista_->rowCount(); ++r)
        lista_->item(r, 0)->setBackground(r == riga ? Ciano : QColor(Qt::white));
}

// The row counts from 0, the editor from 1: row 2 selects sub-condition 3. The editor is moved
// first because the grid redrawn at the end reads it. The guard around setCurrentCell keeps the
// list's handler from calling this method again.
void FinestraValori::SelezionaSottocondizione(int riga) {
    editore_->Seleziona(riga + 1);
    EvidenziaSottocondizione(riga);
    livello_->setCurrentIndex(editore_->Livello(riga + 1));
    cambioRigaInterno_ = true;
    lista_->setCurrentCell(riga, 0);
    cambioRigaInterno_ = false;
    Ridisegna();
}

void FinestraValori::Ridisegna() {
    modello_->Ridisegna();
}

// The level list is in view in recovery mode only, so this must run whenever the mode may have
// changed.
void FinestraValori::MostraModo() {
    const bool recupero = editore_->ModoSegno() == ModoRecupero;
    comandi_[0]->setText(recupero ? "Recupero" : "Presenze");
    Colora(comandi_[0], recupero ? RossoChiaro : Ciano);
    livello_->setVisible(recupero);
}

void FinestraValori::MostraRaggiungibili() {
    const bool sb = editore_->SoloRaggiungibili();
    Colora(comandi_[6], sb ? RossoChiaro : QColor());
    Colora(comandi_[7], sb ? QColor() : RossoChiaro);
}

void FinestraValori::Massivo(int pulsante) {
    editore_->Massivo(pulsante);
    Ridisegna();
    ApplicaModifiche();
}

// The kind is written before the editor is asked to apply. This runs often, even on each key
// release over the grid, and a false from Applica ends it there, so neither the live calculation
// nor the distribution is disturbed.
void FinestraValori::ApplicaModifiche() {
    editore_->ScriviTipo();
    if (!editore_->Applica()) return;
    if (calcolo_) calcolo_->Cambiato();
    MostraDistribSistema();
}

// A closed panel costs nothing: PannelloStatistiche works out the archive figures when it opens.
void FinestraValori::AggiornaStatistiche() {
    if (frame1_->isHidden()) return;
    CalcolaStatisticheArchivio();
    MostraDistribSistema();
}

void FinestraValori::PannelloStatistiche() {
    // isHidden, not isVisible: the constructor may call this before the dialog is on screen, when
    // a frame already told to show would still count as not visible.
    const bool apri = frame1_->isHidden();
    if (apri) {
        frame4_->show();
        CalcolaStatisticheArchivio();
        frame1_->show();
    } else {
        frame1_->hide();
        frame4_->hide();
        // Only the closing is handled here; on opening, MostraUltimaEstrazione decides whether
        // this note appears.
        if (label4_) label4_->hide();
    }
    if (frame2_) frame2_->setVisible(apri);
    if (frame5_) frame5_->setVisible(apri);
    adjustSize();
}

// Returning true keeps the event from the table, whose own handling of clicks would move the
// current cell by other rules. Events not dealt with here go on to QDialog.
bool FinestraValori::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == griglia_->viewport()) {
        if (evento->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(evento);
            const QModelIndex i = griglia_->indexAt(m->position().toPoint());
            if (!i.isValid()) return true;
            const int azione = m->button() == Qt::LeftButton     ? 1
                               : m->button() == Qt::RightButton  ? 2
                               : m->button() == Qt::MiddleButton ? 4
                                                                 : 0;
            // The button goes in as 1 left, 2 right, 4 middle, 0 for another. Segna also returns
            // the cell to make current, which need not be the one clicked.
            const auto [r, c] = editore_->Segna(i.row(), i.column(), azione);
            Ridisegna();
            griglia_->setCurrentIndex(modello_->index(r, c));
            return true;
        }
        if (evento->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(evento);
            const QModelIndex i = griglia_->indexAt(m->position().toPoint());
            if (!i.isValid()) return true;
            griglia_->setCurrentIndex(i);
            // While a single button drags, only the cell under the pointer is repainted.
            // ApplicaModifiche waits for a move with neither flag set on which Trascina returns
            // true, so a long drag is not applied cell by cell.
            const bool sinistro = m->buttons() == Qt::LeftButton;
            const bool destro = m->buttons() == Qt::RightButton;
            if (editore_->Trascina(i.row(), i.column(), sinistro, destro) && !sinistro && !destro)
                ApplicaModifiche();
            else
                modello_->dataChanged(i, i);
            return true;
        }
        // Qt sends a double click in place of the second press, so the second of two quick clicks
        // marks nothing.
        if (evento->type() == QEvent::MouseButtonRelease ||
            evento->type() == QEvent::MouseButtonDblClick)
            return true;
    }
    if (oggetto == griglia_) {
        if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            const QModelIndex i = griglia_->currentIndex();
            const QString t = k->text();
            // Backspace is recognised by its key, other keys by a text of exactly one character.
            // Arrows and the like give '\0', skip Tasto and reach the table, which moves the
            // current cell as usual.
            const char tasto = k->key() == Qt::Key_Backspace ? '\b'
                               : t.size() == 1               ? t.at(0).toLatin1()
                                                             : '\0';
            std::pair<int, int> corrente;
            if (i.isValid() && tasto && editore_->Tasto(tasto, i.row(), i.column(), corrente)) {
                Ridisegna();
                griglia_->setCurrentIndex(modello_->index(corrente.first, corrente.second));
                return true;
            }
        }
        // Keys mark on the press and are applied on the release.
        if (evento->type() == QEvent::KeyRelease) ApplicaModifiche();
    }
    return QDialog::eventFilter(oggetto, evento);
}

// The permission to close comes first, so that a refusal leaves the edits neither confirmed nor
// undone.
void FinestraValori::done(int risultato) {
    if (!ChiusuraConsentita(this, stato_, calcolo_, profilo_.coordinate)) return;
    if (confermato_) {
        // Stands in when the caller has supplied no message service, since Conferma takes a
        // reference.
        MessaggiSilenziosi nessuno(2);
        const auto esito = editore_->Conferma(servizi_.messaggi ? *servizi_.messaggi : nessuno);
        if (!esito.chiudi) {
            // A refused confirmation keeps the window open on the sub-condition concerned.
            // MostraModo comes before setFocus because it settles whether the level list is in
            // view.
            SelezionaSottocondizione(esito.sottocondizione - 1);
            MostraModo();
            livello_->setFocus();
            return;
        }
        if (esito.cambiata && servizi_.condizioniModificate) servizi_.condizioniModificate();
        QDialog::done(Accepted);
        return;
    }
    // Annulla stands on the left of && so that it runs even when no azzeraColonne service is
    // given.
    if (editore_->Annulla() && servizi_.azzeraColonne) servizi_.azzeraColonne();
    // Without a confirmation the caller must not see Accepted, so that code is turned into
    // Rejected.
    QDialog::done(risultato == Accepted ? Rejected : risultato);
}

// ---- statistics ----

QTableView* FinestraValori::MSFlexGrid3() const {
    return statistiche_->Vista();
}

void FinestraValori::MostraDistribSistema() {
    modelloStatistiche_->ImpostaDistribuzione(
        DistribuzioneSistema(stato_, profilo_, editore_->Selezionata()));
}

// Also called by the search button and by AggiornaStatistiche, for the selected sub-condition. The
// call below needs the numelio:: prefix, because this method hides the free function of the same
// name.
void FinestraValori::CalcolaStatisticheArchivio() {
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    if (!letto || !letto->aperto) return; // no draws in play: the table stays as it was
    StatisticaValore oltre;
    const auto r =
        numelio::CalcolaStatisticheArchivio(stato_, profilo_, editore_->Selezionata(),
                                            letto->estrazioni, stato_.EstrazioniInGioco, &oltre);
    // The draws above the table belong to no row: they are told apart, as the development,
    // which refuses them, sees them.
    labOltre_->setVisible(oltre.usciti > 0);
    if (oltre.usciti > 0) {
        const TestiStatistica t = TestiDi(oltre);
        labOltre_->setText(
            QString::fromStdString("Oltre " + std::to_string(profilo_.valoreMassimo) + ":  Usciti" +
                                   t.usciti + "   Frequenza " + t.frequenza + "   Ritardo" +
                                   t.ritardo + "   Rit.Max" + t.ritardoMassimo));
    }
    std::vector<TestiStatistica> testi;
    testi.reserve(r.size());
    for (const StatisticaValore& v : r)
        testi.push_back(TestiDi(v));
    modelloStatistiche_->ImpostaStatistiche(std::move(testi));
    if (profilo_.ritardiUltimaEstrazione) MostraUltimaEstrazione(letto->estrazioni);
}

void FinestraValori::MostraUltimaEstrazione(const std::vector<Estrazione>& estrazioni) {
    // Keeps the count within the draws that were read: with 500 read and 800 in play it gives 500.
    // A negative count becomes 0 first; cast directly to size_t it would turn huge and let the
    // whole archive through.
    const size_t inGioco = std::min(
        estrazioni.size(), static_cast<size_t>(std::max<int64_t>(stato_.EstrazioniInGioco, 0)));
    std::vector<int32_t> misure;
    UltimaEstrazioneAmbata ultima;
    // The call fills both misure and ultima, but only ultima, the latest draw with its delays, is
    // shown here.
    MisureAmbata(std::span<const Estrazione>(estrazioni.data(), inGioco), misure, &ultima);
    label1_->setText(QString::fromStdString(ultima.numeri));
    frame2_->setTitle(QString::fromStdString("Ultima Colonna di Ricerca " + ultima.data));
    // Slot 0 holds the total, so ritardi[0] goes to labelS_[1] as "1° Ambata" and ritardi[5] to
    // labelS_[6].
    for (size_t p = 0; p < 6; ++p)
        labelS_[p + 1]->setText(
            QString::fromStdString(std::to_string(p + 1) + "° Ambata = " + Str(ultima.ritardi[p])));
    labelS_[0]->setText(QString::fromStdString("Tot. Ambi = " + Str(ultima.somma)));
    // Shown once the window is cut to the last draws; it stays until the panel closes.
    if (stato_.EstrazioniInGioco > FinestraAmbata) label4_->show();
}

bool FinestraValori::EsportaTesto(const QString& percorso) {
    return statistiche_->EsportaTesto(percorso);
}

bool FinestraValori::EsportaExcel(const QString& percorso) {
    return statistiche_->EsportaExcel(percorso);
}

} // namespace numelio
