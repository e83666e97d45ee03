#include "conditions/ui/FinestraValori.h"

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/FileTesto.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/StatisticheValori.h"
#include "conditions/ui/ModelloGrigliaValori.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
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

#ifdef NUMELIO_HAVE_XLSXWRITER
#include <xlsxwriter.h>
#endif

namespace numelio {

namespace {

const QColor Ciano(0, 255, 255);
const QColor RossoChiaro(255, 0, 0);

void Colora(QPushButton* b, const QColor& c) {
    b->setStyleSheet(c.isValid() ? QString("background-color: %1").arg(c.name()) : QString());
}

const char* const Intestazioni[8] = {"Distr.Sistema", "Val.",    "Usciti", "Frequenza",
                                     "Ritardo",       "Rit.Max", "Ciclo",  "%Uscit"};

double ValoreTesto(const QString& t) {
    QString x = t.trimmed();
    x.replace(',', '.');
    return x.toDouble();
}

} // namespace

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

    if (editore_->SviluppoImmediato()) {
        framSviluppo_->show();
        labSegno_->setText(QString(" %1Sistema").arg(stato_.ColonneInMemoria));
        if (servizi_.controllore) {
            CalcoloImmediato::Impostazioni imp;
            imp.codice = profilo_.codiceFinestra;
            imp.barra = pictCalcolo_;
            imp.segno = labSegno_;
            imp.abilitaGriglia = [this](bool si) {
                // The list stays locked during a run, so the sub-condition cannot change.
                lista_->setEnabled(si);
                if (si)
                    editore_->DopoIlCalcolo();
                else
                    editore_->PrimaDelCalcolo();
            };
            calcolo_ = new CalcoloImmediato(*servizi_.controllore, this, std::move(imp));
            connect(servizi_.controllore, &ControlloreCalcolo::SviluppoFinito, this,
                    [this] { MostraDistribSistema(); });
        }
    }
    if (stato_.ModoOrtogonale == 0 && stato_.OpzioniSviluppo >= 1 && stato_.ColonneInMemoria >= 1) {
        MostraDistribSistema();
        PannelloStatistiche();
    }
}

FinestraValori::~FinestraValori() = default;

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
    auto* colonnaBox = new QVBoxLayout;
    for (int k = 1; k <= editore_->Sottocondizioni(); ++k) {
        auto* it = new QTableWidgetItem(
            QString::fromStdString(profilo_.sottocondizioni[static_cast<size_t>(k - 1)]));
        it->setTextAlignment(Qt::AlignCenter);
        lista_->setItem(k - 1, 0, it);
        auto* b = new QCheckBox("Attivazione", this);
        b->setObjectName(QString("CheckCol%1").arg(k - 1));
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
    lista_->setFixedHeight(lista_->verticalHeader()->length() + 4);
    alto->addWidget(lista_);
    alto->addLayout(colonnaBox);
    sinistra->addLayout(alto);

    // Mode, bulk and range buttons, and the level.
    auto* pulsanti = new QHBoxLayout;
    const char* testi[8] = {"Presenze", "P", "D", "Cancella", "R", "T", "SB", "TC"};
    const char* suggerimenti[8] = {"",        " Pari ", " Dispari ",      "",
                                   " Resti ", "Tutte ", " Solo bianche ", " Tutte le caselle "};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("ComConRec%1").arg(i));
        if (*suggerimenti[i]) b->setToolTip(suggerimenti[i]);
        if (i > 0 && i != 3) b->setFixedWidth(32);
        comandi_[static_cast<size_t>(i)] = b;
        pulsanti->addWidget(b);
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
    livello_->addItem("----");
    for (int l = 1; l <= 40; ++l)
        livello_->addItem(QString::fromStdString(stato_.NomiLivello[static_cast<size_t>(l)]));
    livello_->hide();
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
    griglia_->setMouseTracking(true);
    griglia_->viewport()->installEventFilter(this);
    griglia_->installEventFilter(this);
    griglia_->setMinimumSize(21 * 38, 15 * 24);
    griglia_->setTextElideMode(Qt::ElideNone);
    griglia_->setWordWrap(false);
    QPalette p = griglia_->palette();
    p.setColor(QPalette::Base, ModelloGrigliaValori::ColoreGrigio());
    griglia_->setPalette(p);
    sinistra->addWidget(griglia_, 1);

    // Progress of a live development.
    framSviluppo_ = new QGroupBox(this);
    framSviluppo_->setObjectName("FramSviluppo");
    auto* sv = new QHBoxLayout(framSviluppo_);
    pictCalcolo_ = new QProgressBar(framSviluppo_);
    pictCalcolo_->setObjectName("PictCalcolo");
    pictCalcolo_->setTextVisible(false);
    labSegno_ = new QLabel(framSviluppo_);
    labSegno_->setObjectName("LabSegno");
    sv->addWidget(pictCalcolo_, 1);
    sv->addWidget(labSegno_);
    framSviluppo_->hide();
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
    const std::pair<int, QStyle::StandardPixmap> icone[] = {{4, QStyle::SP_FileDialogContentsView},
                                                            {0, QStyle::SP_DialogSaveButton},
                                                            {2, QStyle::SP_FileIcon},
                                                            {3, QStyle::SP_FileDialogInfoView}};
    const char* suggerimentiF[5] = {"Exporta in Excel", "", " Salva in TXT ", "Anteprima di Stampa",
                                    "  Impostazione di ricerca dell'archivio  "};
    for (auto [i, icona] : icone) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("ComandiF%1").arg(i));
        b->setIcon(style()->standardIcon(icona));
        b->setToolTip(suggerimentiF[i]);
        b->setFixedSize(41, 41);
        comandiF_[static_cast<size_t>(i)] = b;
        f4->addWidget(b);
    }
    f4->addStretch();
    // The printout comes with the print engine.
    comandiF_[3]->setEnabled(false);
#ifndef NUMELIO_HAVE_XLSXWRITER
    comandiF_[0]->setEnabled(false);
#endif
    comandiF_[4]->setEnabled(static_cast<bool>(servizi_.ricerca));
    connect(comandiF_[4], &QPushButton::clicked, this, [this] {
        if (servizi_.ricerca) servizi_.ricerca();
        CalcolaStatisticheArchivio();
    });
    auto scegli = [this](const QString& filtro) {
        return QFileDialog::getSaveFileName(
            this, "Salva ",
            QString::fromStdString((cartella_.Radice() / stato_.NomeSistema).string()), filtro);
    };
    connect(comandiF_[0], &QPushButton::clicked, this, [this, scegli] {
        const QString f = scegli("File Excel (*.xlsx)");
        if (!f.isEmpty()) EsportaExcel(f);
    });
    connect(comandiF_[2], &QPushButton::clicked, this, [this, scegli] {
        const QString f = scegli("File testo (*.txt)");
        if (!f.isEmpty()) EsportaTesto(f);
    });
    destra->addWidget(frame4_);

    frame1_ = new QGroupBox("Statistiche sulle colonne in archivio:", this);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    statistiche_ = new QTableWidget(profilo_.valoreMassimo + 1, 8, frame1_);
    statistiche_->setObjectName("MSFlexGrid3");
    statistiche_->verticalHeader()->hide();
    statistiche_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int larghezze[8] = {84, 36, 46, 66, 52, 54, 40, 50};
    for (int c = 0; c < 8; ++c) {
        statistiche_->setHorizontalHeaderItem(c, new QTableWidgetItem(Intestazioni[c]));
        statistiche_->setColumnWidth(c, larghezze[c]);
    }
    statistiche_->verticalHeader()->setDefaultSectionSize(16);
    for (int v = 0; v <= profilo_.valoreMassimo; ++v)
        for (int c = 0; c < 8; ++c) {
            auto* it = new QTableWidgetItem(c == 1 ? QString::number(v) : QString());
            it->setTextAlignment(Qt::AlignCenter);
            if (c == 0) it->setBackground(QColor(255, 224, 192));
            statistiche_->setItem(v, c, it);
        }
    statistiche_->setMinimumWidth(450);
    connect(statistiche_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { OrdinaStatistiche(c); });
    f1->addWidget(statistiche_);
    labOltre_ = new QLabel(frame1_);
    labOltre_->setObjectName("LabOltre");
    labOltre_->hide();
    f1->addWidget(labOltre_);
    destra->addWidget(frame1_, 1);
    frame1_->hide();
    frame4_->hide();

    // The list's selection.
    connect(lista_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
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
    rigaPrecedente_ = editore_->Selezionata() - 1;
    SelezionaSottocondizione(rigaPrecedente_);
    griglia_->setCurrentIndex(modello_->index(1, 1));
}

void FinestraValori::EvidenziaSottocondizione(int riga) {
    for (int r = 0; r < lista_->rowCount(); ++r)
        lista_->item(r, 0)->setBackground(r == riga ? Ciano : QColor(Qt::white));
}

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

void FinestraValori::ApplicaModifiche() {
    stato_.TipoCondizione = editore_->Selezionata();
    if (!editore_->Applica()) return;
    if (calcolo_) calcolo_->Cambiato();
    MostraDistribSistema();
}

void FinestraValori::AggiornaStatistiche() {
    if (frame1_->isHidden()) return;
    CalcolaStatisticheArchivio();
    MostraDistribSistema();
}

void FinestraValori::PannelloStatistiche() {
    if (frame1_->isHidden()) {
        frame4_->show();
        CalcolaStatisticheArchivio();
        frame1_->show();
    } else {
        frame1_->hide();
        frame4_->hide();
    }
    adjustSize();
}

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
            const bool sinistro = m->buttons() == Qt::LeftButton;
            const bool destro = m->buttons() == Qt::RightButton;
            if (editore_->Trascina(i.row(), i.column(), sinistro, destro) && !sinistro && !destro)
                ApplicaModifiche();
            else
                modello_->dataChanged(i, i);
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease ||
            evento->type() == QEvent::MouseButtonDblClick)
            return true;
    }
    if (oggetto == griglia_) {
        if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            const QModelIndex i = griglia_->currentIndex();
            const QString t = k->text();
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
        if (evento->type() == QEvent::KeyRelease) ApplicaModifiche();
    }
    return QDialog::eventFilter(oggetto, evento);
}

void FinestraValori::done(int risultato) {
    // A close during a live run only stops the run.
    if (stato_.RicalcoloInCorso) {
        stato_.RichiestaChiusura = 200;
        stato_.InterrompiCalcolo = true;
        return;
    }
    if (calcolo_) calcolo_->Ferma();
    stato_.RichiestaChiusura = 200;
    RicordaPosizione(this, stato_, profilo_.coordinate);
    if (confermato_) {
        MessaggiSilenziosi nessuno(2);
        const auto esito = editore_->Conferma(servizi_.messaggi ? *servizi_.messaggi : nessuno);
        if (!esito.chiudi) {
            SelezionaSottocondizione(esito.sottocondizione - 1);
            MostraModo();
            livello_->setFocus();
            return;
        }
        if (esito.cambiata && servizi_.condizioniModificate) servizi_.condizioniModificate();
        QDialog::done(Accepted);
        return;
    }
    if (editore_->Annulla() && servizi_.azzeraColonne) servizi_.azzeraColonne();
    QDialog::done(risultato == Accepted ? Rejected : risultato);
}

// ---- statistics ----

void FinestraValori::MostraDistribSistema() {
    OrdinaStatistiche(-1);
    const auto d = DistribuzioneSistema(stato_, profilo_, editore_->Selezionata());
    for (int v = 0; v <= profilo_.valoreMassimo; ++v)
        statistiche_->item(v, 0)->setText(
            QString::fromStdString(TestoConteggio(d[static_cast<size_t>(v)])));
}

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
        labOltre_->setText(QString::fromStdString(
            "Oltre " + std::to_string(profilo_.valoreMassimo) + ":  Usciti" + t.usciti +
            "   Frequenza " + t.frequenza + "   Ritardo" + t.ritardo + "   Rit.Max" +
            t.ritardoMassimo));
    }
    OrdinaStatistiche(-1);
    for (int v = 0; v <= profilo_.valoreMassimo; ++v) {
        const TestiStatistica t = TestiDi(r[static_cast<size_t>(v)]);
        const std::string* testi[6] = {&t.usciti,         &t.frequenza, &t.ritardo,
                                       &t.ritardoMassimo, &t.ciclo,     &t.percentuale};
        for (int c = 2; c < 8; ++c)
            statistiche_->item(v, c)->setText(QString::fromStdString(*testi[c - 2]));
        QTableWidgetItem* ciclo = statistiche_->item(v, 6);
        QFont f = ciclo->font();
        f.setBold(t.colore != ColoreCiclo::Normale);
        ciclo->setFont(f);
        if (t.colore == ColoreCiclo::Normale)
            ciclo->setData(Qt::ForegroundRole, QVariant());
        else
            ciclo->setForeground(t.colore == ColoreCiclo::Rosso ? QColor(255, 0, 0)
                                                                : QColor(255, 128, 0));
    }
}

// Sorts the value rows numerically by a column; -1 puts them back in value order. A heading
// click sorts descending, the next one ascending, and so on.
void FinestraValori::OrdinaStatistiche(int colonna) {
    bool discendente = false;
    if (colonna < 0) {
        colonna = 1;
    } else {
        ordine_ = ordine_ < 4 ? 4 : 3;
        discendente = ordine_ == 4;
    }
    const int n = statistiche_->rowCount();
    std::vector<std::vector<QTableWidgetItem*>> righe(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 8; ++c)
            righe[static_cast<size_t>(r)].push_back(statistiche_->takeItem(r, c));
    std::stable_sort(righe.begin(), righe.end(), [&](const auto& a, const auto& b) {
        const double x = ValoreTesto(a[static_cast<size_t>(colonna)]->text());
        const double y = ValoreTesto(b[static_cast<size_t>(colonna)]->text());
        return discendente ? x > y : x < y;
    });
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 8; ++c)
            statistiche_->setItem(r, c, righe[static_cast<size_t>(r)][static_cast<size_t>(c)]);
}

std::vector<std::array<QString, 8>> FinestraValori::RigheTabella() const {
    std::vector<std::array<QString, 8>> righe;
    std::array<QString, 8> intestazione;
    for (int c = 0; c < 8; ++c)
        intestazione[static_cast<size_t>(c)] = Intestazioni[c];
    righe.push_back(intestazione);
    for (int r = 0; r < statistiche_->rowCount(); ++r) {
        std::array<QString, 8> riga;
        for (int c = 0; c < 8; ++c)
            riga[static_cast<size_t>(c)] = statistiche_->item(r, c)->text();
        righe.push_back(riga);
    }
    return righe;
}

bool FinestraValori::EsportaTesto(const QString& percorso) {
    std::vector<RigaTabella> righe;
    for (const auto& r : RigheTabella()) {
        RigaTabella t;
        for (size_t c = 0; c < 8; ++c)
            t[c] = r[c].toStdString();
        righe.push_back(t);
    }
    const Esito e = ScriviFileAtomico(percorso.toStdString(), TestoEsportazione(righe));
    if (!e && servizi_.messaggi)
        servizi_.messaggi->Avviso(
            113, "Salva ", {"Il file non può essere scritto:", percorso.toStdString(), "", ""});
    return static_cast<bool>(e);
}

bool FinestraValori::EsportaExcel(const QString& percorso) {
#ifdef NUMELIO_HAVE_XLSXWRITER
    // Written beside the target under a temporary name, then renamed into place.
    const std::string destinazione = percorso.toStdString();
    const std::string temporaneo = destinazione + ".tmp.xlsx";
    lxw_workbook* libro = workbook_new(temporaneo.c_str());
    if (!libro) return false;
    lxw_worksheet* foglio = workbook_add_worksheet(libro, nullptr);
    lxw_format* intestazione = workbook_add_format(libro);
    format_set_font_name(intestazione, "MS Sans Serif");
    format_set_bg_color(intestazione, 0x00FFFF);
    format_set_align(intestazione, LXW_ALIGN_CENTER);
    lxw_format* cella = workbook_add_format(libro);
    format_set_font_name(cella, "MS Sans Serif");
    format_set_font_size(cella, 8);
    format_set_align(cella, LXW_ALIGN_CENTER);
    const auto righe = RigheTabella();
    for (size_t r = 0; r < righe.size(); ++r) {
        if (r > 0) worksheet_set_row(foglio, static_cast<lxw_row_t>(r), 12, nullptr);
        for (size_t c = 0; c < 8; ++c)
            worksheet_write_string(foglio, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                   righe[r][c].toStdString().c_str(),
                                   r == 0 ? intestazione : cella);
    }
    worksheet_set_column(foglio, 1, 7, 12, nullptr);
    const bool scritto = workbook_close(libro) == LXW_NO_ERROR;
    std::error_code ec;
    if (scritto) std::filesystem::rename(temporaneo, destinazione, ec);
    if (!scritto || ec) {
        std::filesystem::remove(temporaneo, ec);
        if (servizi_.messaggi)
            servizi_.messaggi->Avviso(113, "Salva ",
                                      {"Il file non può essere scritto:", destinazione, "", ""});
        return false;
    }
    return true;
#else
    (void)percorso;
    return false;
#endif
}

} // namespace numelio
