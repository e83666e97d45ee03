/*
 * Edits a play slip's calibration: which grid cells take numbers, and at what distances the panels
 * and marks are printed. Distances and counts live in valori_, the cell shape in forma_; the
 * controls change these and then refresh the grid or the sketch. The sketch and the test slip read
 * the shape from stato_, so MemorizChiudiValori2 has to run before they are drawn. Loading goes
 * through the general settings, the calibration and the shape in that order. OK only asks about
 * saving; the writing waits for done().
 */
#include "print/ui/PannelloCreazone.h"

#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "print/CorsaSchedine.h"
#include "print/SceltaStampante.h"
#include "print/cPrinterPreview.h"
#include "print/ui/GestionePanello.h"
#include "print/ui/ModelloGrigliaTaratura.h"
#include "print/ui/SchizzoTaratura.h"
#include "print/ui/ServizioStampanti.h"
#include "print/ui/frm_PrinterPreview.h"
#include "shell/ui/ServiziFinestre.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>

namespace numelio {

namespace {

// The style's own pixmap stands in when the icon theme lacks the name, so that a button without
// text still shows something.
QIcon Icona(const char* nome, QStyle::StandardPixmap riserva, const QWidget* w) {
    return QIcon::fromTheme(QString::fromUtf8(nome), w->style()->standardIcon(riserva));
}

QPushButton* Tasto(const QString& testo, const QString& nome, QWidget* genitore) {
    auto* b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

PannelloCreazone::PannelloCreazone(StatoProgramma& stato, const CartellaProgramma& cartella,
                                   Messaggi& messaggi, ServiziStampa servizi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi), servizi_(servizi),
      forma_(stato.NumeroMassimo) {
    setObjectName(QString::fromUtf8(NomiFinestre::PannelloCreazone.data(),
                                    int(NomiFinestre::PannelloCreazone.size())));
    // The two handlers are defaults set before the widgets exist, and can be replaced afterwards.
    // The chooser hands its result back through stato_.FileScelto, which ApriTaratura reads.
    ScegliTaratura = [this] {
        GestionePanello w(stato_, cartella_, messaggi_, this);
        w.exec();
    };
    MostraAnteprima = [](frm_PrinterPreview& f) { f.exec(); };
    Costruisci();
    // "Save as" waits for the name window.
    tasti_[2]->setEnabled(false);
    // Loading checks options and moves sliders, so it can only follow Costruisci.
    Carica();
}

void PannelloCreazone::ImpostaChiediNome(std::function<void()> chiedi) {
    ChiediNome = std::move(chiedi);
    // Passing an empty function switches the button off again.
    tasti_[2]->setEnabled(static_cast<bool>(ChiediNome));
}

PannelloCreazone::~PannelloCreazone() = default;

void PannelloCreazone::Costruisci() {
    auto* principale = new QHBoxLayout(this);
    // The window keeps to the size its layout asks for, so it shrinks or grows by itself when
    // CambiaVista swaps the two views.
    principale->setSizeConstraint(QLayout::SetFixedSize);
    auto* cornice = new QGroupBox("Forma del Pannello:", this);
    auto* c = new QVBoxLayout(cornice);
    modello_ = new ModelloGrigliaTaratura(forma_, this);
    griglia_ = new QTableView(cornice);
    griglia_->setObjectName("MSFlStampa");
    griglia_->setModel(modello_);
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->horizontalHeader()->setMinimumSectionSize(10);
    griglia_->verticalHeader()->setMinimumSectionSize(10);
    // Columns of 370 twips.
    griglia_->horizontalHeader()->setDefaultSectionSize(25);
    griglia_->verticalHeader()->setDefaultSectionSize(19);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionMode(QAbstractItemView::NoSelection);
    // The 22 cells take 550 by 418 pixels, with 4 more each way around them. The scroll bars are
    // off, so a change of the section sizes has to be carried into this line too.
    griglia_->setFixedSize(22 * 25 + 4, 22 * 19 + 4);
    griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse clicks arrive through the signal below; the keyboard reaches the cells only through
    // eventFilter.
    griglia_->installEventFilter(this);
    connect(griglia_, &QTableView::clicked, this,
            [this](const QModelIndex& i) { InvertiCasella(i.row(), i.column()); });
    c->addWidget(griglia_);
    principale->addWidget(cornice);

    auto* destra = new QVBoxLayout;
    // Both views exist for the whole life of the window and only their visibility changes, so
    // handlers may touch the controls of the hidden one.
    vistaForma_ = CostruisciForma();
    vistaStampa_ = CostruisciStampa();
    destra->addWidget(vistaForma_);
    destra->addWidget(vistaStampa_);
    vistaStampa_->hide();
    destra->addStretch();

    auto* file = new QHBoxLayout;
    const std::pair<const char*, QStyle::StandardPixmap> figure[] = {
        {"document-open", QStyle::SP_DialogOpenButton},
        {"document-save", QStyle::SP_DialogSaveButton},
        {"document-save-as", QStyle::SP_DriveFDIcon}};
    const char* suggerimenti[] = {" Apri taratura ", " Salva taratura ",
                                  " Salva taratura con nome "};
    for (int i = 0; i < 3; ++i) {
        tasti_[i] = Tasto({}, QString("TastiColViveo(%1)").arg(i), this);
        tasti_[i]->setIcon(Icona(figure[i].first, figure[i].second, this));
        tasti_[i]->setToolTip(suggerimenti[i]);
        file->addWidget(tasti_[i]);
    }
    connect(tasti_[0], &QPushButton::clicked, this, [this] { ApriTaratura(); });
    connect(tasti_[1], &QPushButton::clicked, this, [this] { Salva(); });
    connect(tasti_[2], &QPushButton::clicked, this, [this] { SalvaConNome(); });
    file->addSpacing(12);
    commOkAnn_[5] = Tasto({}, "CommOkAnn(5)", this);
    commOkAnn_[5]->setIcon(
        Icona("document-print-preview", QStyle::SP_FileDialogContentsView, this));
    commOkAnn_[5]->setToolTip(" Schedina di prova sul video ");
    commOkAnn_[6] = Tasto({}, "CommOkAnn(6)", this);
    commOkAnn_[6]->setIcon(Icona("document-print", QStyle::SP_DialogSaveButton, this));
    commOkAnn_[6]->setToolTip(" Stampa la schedina di prova ");
    connect(commOkAnn_[5], &QPushButton::clicked, this, [this] { ProvaSchedina(false); });
    connect(commOkAnn_[6], &QPushButton::clicked, this, [this] { ProvaSchedina(true); });
    file->addWidget(commOkAnn_[5]);
    file->addWidget(commOkAnn_[6]);
    file->addStretch();
    auto* aiuto = Tasto({}, "ImageHelp", this);
    aiuto->setIcon(Icona("help-browser", QStyle::SP_DialogHelpButton, this));
    aiuto->setToolTip(" Help ");
    aiuto->setFlat(true);
    connect(aiuto, &QPushButton::clicked, this, [this] { ApriAiuto(cartella_, objectName()); });
    file->addWidget(aiuto);
    destra->addLayout(file);

    auto* chiudi = new QHBoxLayout;
    commOkAnn_[2] = Tasto("Imposta Taratura", "CommOkAnn(2)", this);
    commOkAnn_[1] = Tasto("OK", "CommOkAnn(1)", this);
    commOkAnn_[0] = Tasto("Annulla", "CommOkAnn(0)", this);
    connect(commOkAnn_[2], &QPushButton::clicked, this, [this] { CambiaVista(); });
    connect(commOkAnn_[1], &QPushButton::clicked, this, [this] { Conferma(); });
    // Annulla skips the save question, but reject() still passes through done(), where the window
    // position is remembered.
    connect(commOkAnn_[0], &QPushButton::clicked, this, &QDialog::reject);
    chiudi->addWidget(commOkAnn_[2]);
    chiudi->addStretch();
    chiudi->addWidget(commOkAnn_[1]);
    chiudi->addWidget(commOkAnn_[0]);
    destra->addLayout(chiudi);
    principale->addLayout(destra);
}

QGroupBox* PannelloCreazone::CostruisciForma() {
    auto* vista = new QGroupBox(this);
    vista->setFlat(true);
    auto* l = new QGridLayout(vista);
    // A frame of panel counts: option i sets the value to i.
    auto conteggio = [&](const char* titolo, const char* nome, const char* opzione,
                         const char* formato, int massimo, QRadioButton** opzioni,
                         int32_t ValoriEditorTaratura::*valore) {
        // The caller names the field through a member pointer, so one builder serves both
        // directions. Element 0 of the option array stays without a button, which lets a count be
        // used directly as index.
        auto* g = new QGroupBox(titolo, vista);
        g->setObjectName(nome);
        auto* a = new QGridLayout(g);
        for (int i = 1; i <= massimo; ++i) {
            opzioni[i] = new QRadioButton(QString(formato).arg(i), g);
            opzioni[i]->setObjectName(QString("%1(%2)").arg(opzione).arg(i));
            // Three options to a row: option 5 goes to row 4 / 3 = 1 and column 4 % 3 = 1.
            a->addWidget(opzioni[i], (i - 1) / 3, (i - 1) % 3);
            // The index and the member pointer are captured by value because the handler outlives
            // this call.
            connect(opzioni[i], &QRadioButton::toggled, this, [this, i, valore](bool scelta) {
                // The signal also comes from the option being switched off; only the one switched
                // on carries the new count. There is no caricamento_ test here, so options set by
                // MostraValori run this too and mark the calibration as changed.
                if (!scelta) return;
                valori_.*valore = i;
                CambioValore();
            });
        }
        return g;
    };
    auto* across = conteggio("Pannelli in Orizzontali", "Fram(0)", "OptPannelli", "%1", 9,
                             optPannelli_.data(), &ValoriEditorTaratura::PannelliOrizzontali);
    auto* down = conteggio("Panneli in Verticali", "Fram(2)", "OptRighe", "%1:", 6,
                           optRighe_.data(), &ValoriEditorTaratura::PannelliVerticali);
    auto* scritta = new QGroupBox("Scritta in:", vista);
    scritta->setObjectName("Fram(1)");
    auto* s = new QVBoxLayout(scritta);
    optVerOri_[0] = new QRadioButton("Orizontale", scritta);
    optVerOri_[1] = new QRadioButton("Verticale:", scritta);
    for (int i = 0; i < 2; ++i) {
        optVerOri_[i]->setObjectName(QString("OptVerOri(%1)").arg(i));
        s->addWidget(optVerOri_[i]);
        connect(optVerOri_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // While caricamento_ is up the option only mirrors forma_, and reacting would show and
            // number everything again in the middle of a load.
            if (on && !caricamento_) CambioOrientamento(i == 1);
        });
    }
    auto* numeri = new QGroupBox("Scritta numeri:", vista);
    numeri->setObjectName("Fram(3)");
    auto* n = new QVBoxLayout(numeri);
    optScrittaN_[0] = new QRadioButton("Destra a Sinistra", numeri);
    optScrittaN_[1] = new QRadioButton("Sinistra a Destra", numeri);
    for (int i = 0; i < 2; ++i) {
        optScrittaN_[i]->setObjectName(QString("OptScrittaN(%1)").arg(i));
        n->addWidget(optScrittaN_[i]);
        connect(optScrittaN_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || caricamento_) return;
            // The option's number is the direction itself: 0 or 1, whatever caption
            // DidascalieDirezione gives it.
            forma_.Direzione = i;
            NumeraCaselle();
        });
    }
    combNumeri_ = new QComboBox(vista);
    combNumeri_->setObjectName("CombNumeri");
    for (int i = 1; i <= stato_.NumeroMassimo; ++i)
        combNumeri_->addItem(QString::number(i));
    // Nothing is selected until SceltaOpzioni knows the count held by the shape.
    combNumeri_->setCurrentIndex(-1);
    // This signal comes only from a choice by the player, not from setCurrentIndex, so the handler
    // needs no loading guard.
    connect(combNumeri_, &QComboBox::activated, this, [this] {
        forma_.NumeriScheda = static_cast<int32_t>(Val(combNumeri_->currentText().toStdString()));
        NumeraCaselle();
    });
    auto* etichetta = new QLabel("Numeri nella Scheda", vista);
    commOkAnn_[4] = Tasto("Reset", "CommOkAnn(4)", vista);
    connect(commOkAnn_[4], &QPushButton::clicked, this, [this] {
        forma_.AzzeraForma();
        modello_->Aggiorna();
    });
    l->addWidget(across, 0, 0);
    l->addWidget(down, 0, 1);
    l->addWidget(scritta, 1, 0);
    l->addWidget(numeri, 1, 1);
    auto* riga = new QHBoxLayout;
    riga->addWidget(combNumeri_);
    riga->addWidget(etichetta);
    riga->addStretch();
    riga->addWidget(commOkAnn_[4]);
    l->addLayout(riga, 2, 0, 1, 2);
    return vista;
}

QGroupBox* PannelloCreazone::CostruisciStampa() {
    auto* vista = new QGroupBox("Imposta Stampa:", this);
    auto* l = new QHBoxLayout(vista);
    auto* sinistra = new QVBoxLayout;
    schizzo_ = new SchizzoTaratura(vista);
    sinistra->addWidget(schizzo_, 1);
    sinistra->addWidget(new QLabel("Visualizza solo 600 puntini", vista));
    l->addLayout(sinistra, 1);

    auto* destra = new QVBoxLayout;
    // A value with its two buttons: the lower and the higher step.
    auto valore = [&](QGridLayout* g, int riga, const char* testo, QPushButton*& meno,
                      const QString& nomeMeno, QPushButton*& piu, const QString& nomePiu,
                      int etichetta) {
        g->addWidget(new QLabel(testo), riga, 0);
        meno = Tasto("-", nomeMeno, vista);
        piu = Tasto("+", nomePiu, vista);
        meno->setFixedWidth(28);
        piu->setFixedWidth(28);
        labFinestre_[etichetta] = new QLabel(vista);
        labFinestre_[etichetta]->setObjectName(QString("LabFinestre(%1)").arg(etichetta));
        labFinestre_[etichetta]->setMinimumWidth(48);
        labFinestre_[etichetta]->setAlignment(Qt::AlignCenter);
        labFinestre_[etichetta]->setFrameShape(QFrame::Panel);
        labFinestre_[etichetta]->setFrameShadow(QFrame::Sunken);
        g->addWidget(meno, riga, 1);
        g->addWidget(labFinestre_[etichetta], riga, 2);
        g->addWidget(piu, riga, 3);
    };
    auto gruppo = [&](const char* titolo) {
        auto* g = new QGroupBox(titolo, vista);
        destra->addWidget(g);
        return new QGridLayout(g);
    };
    auto pos = [](int i) { return QString("ComPosStampa(%1)").arg(i); };
    auto spaz = [](int i) { return QString("ComSpazAB(%1)").arg(i); };
    QGridLayout* g = gruppo("Posizione stampa:");
    // The button numbers are all that ApplicaPasso receives, so a pair has to keep its numbers
    // when rows are moved: here 3 and 4 step horizontally, 1 and 2 vertically.
    valore(g, 0, "Orizon.", comPosStampa_[3], pos(3), comPosStampa_[4], pos(4), 1);
    valore(g, 1, "Vertical.", comPosStampa_[1], pos(1), comPosStampa_[2], pos(2), 2);
    g = gruppo("Distanza tra numeri:");
    valore(g, 0, "Orizon", comSpazAB_[3], spaz(3), comSpazAB_[4], spaz(4), 3);
    valore(g, 1, "Vertical.", comSpazAB_[1], spaz(1), comSpazAB_[2], spaz(2), 4);
    g = gruppo("Marcatore:");
    // These two pairs interleave: 5 and 7 step the height, 6 and 8 the width.
    valore(g, 0, "Altezza", comSpazAB_[5], spaz(5), comSpazAB_[7], spaz(7), 5);
    valore(g, 1, "Larghezza", comSpazAB_[6], spaz(6), comSpazAB_[8], spaz(8), 6);
    g = gruppo("Distanza tra Pannelli:");
    valore(g, 0, "Orizon", comSpazAB_[14], spaz(14), comSpazAB_[15], spaz(15), 7);
    valore(g, 1, "Vertical.", comSpazAB_[12], spaz(12), comSpazAB_[13], spaz(13), 8);
    for (int i = 1; i <= 4; ++i)
        connect(comPosStampa_[i], &QPushButton::clicked, this, [this, i] {
            ApplicaPasso(valori_, GruppoPassi::ComPosStampa, i);
            CambioValore();
        });
    // The list is written out because no buttons numbered 9 to 11 are created, and a plain loop
    // would connect elements that have none.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15})
        connect(comSpazAB_[i], &QPushButton::clicked, this, [this, i] {
            ApplicaPasso(valori_, GruppoPassi::ComSpazAB, i);
            CambioValore();
        });

    g = gruppo("Posiz. commento:");
    auto cursore = [&](int i, const char* testo, int massimo, int riga) {
        g->addWidget(new QLabel(testo), riga, 0);
        slider_[i] = new QSlider(Qt::Horizontal, vista);
        slider_[i]->setObjectName(QString("Slider1(%1)").arg(i));
        // The lowest position is 1, so a new slider moves from 0 to 1 here. Its handler is
        // connected only later, which keeps this move from overwriting valori_.
        slider_[i]->setRange(1, massimo);
        g->addWidget(slider_[i], riga, 1);
    };
    cursore(2, "Orizontale", 13000, 0);
    cursore(3, "Verticale", 15000, 1);
    g = gruppo("Consume ink:");
    cursore(4, "", 3, 0);
    slider_[4]->setTickPosition(QSlider::TicksBelow);
    // The default page step of 10 would throw this three-position slider from one end to the
    // other; with 1 a click on the groove moves a single position.
    slider_[4]->setPageStep(1);
    g->addWidget(new QLabel("Alta                Media            Bassa"), 1, 1);
    connect(slider_[2], &QSlider::valueChanged, this, [this](int v) {
        valori_.EtichettaX = v;
        CambioValore();
    });
    connect(slider_[3], &QSlider::valueChanged, this, [this](int v) {
        valori_.EtichettaY = v;
        CambioValore();
    });
    connect(slider_[4], &QSlider::valueChanged, this, [this](int v) {
        valori_.Inchiostro = v;
        CambioValore();
    });
    commOkAnn_[3] = Tasto("Reset", "CommOkAnn(3)", vista);
    connect(commOkAnn_[3], &QPushButton::clicked, this, [this] {
        AzzeraValoriStampa(valori_);
        MostraValori();
        // The redraw is asked for explicitly: when options and sliders already stand at the reset
        // values none of their handlers runs, and the step values have no handler at all.
        DisegnaAnteprima();
    });
    destra->addWidget(commOkAnn_[3], 0, Qt::AlignRight);
    l->addLayout(destra);
    return vista;
}

// The ink comes from the general settings and is carried through LeggiTaratura, so
// LeggiVarieStampa goes first.
void PannelloCreazone::Carica() {
    RipristinaPosizione(this, stato_, 91);
    if (stato_.NomeTaratura.empty()) stato_.NomeTaratura = "Prova";
    Didascalia();
    // The first check of these options would otherwise call CambioOrientamento and NumeraCaselle
    // before anything has been read.
    caricamento_ = true;
    optVerOri_[0]->setChecked(true);
    optScrittaN_[0]->setChecked(true);
    caricamento_ = false;
    LeggiVarieStampa();
    LeggiTaratura();
    LeggiFormaPannello();
    // A slip has at least one panel each way, so a zero count becomes 1 before it is published.
    if (valori_.PannelliVerticali == 0) valori_.PannelliVerticali = 1;
    if (valori_.PannelliOrizzontali == 0) valori_.PannelliOrizzontali = 1;
    Pubblica();
    NumeraCaselle();
    // Showing the loaded values runs the handlers, which set this mark; clearing it last keeps a
    // mere load from raising the save question.
    modificata_ = false;
}

void PannelloCreazone::Didascalia() {
    setWindowTitle("Taratura Universale  -  Nome taratura = " +
                   QString::fromStdString(stato_.NomeTaratura));
}

void PannelloCreazone::LeggiVarieStampa() {
    // The current values go in as the starting content, and a failed read gives no notice. The ink
    // is clamped because the field is one byte: 300 becomes 255, where a bare cast would give 44.
    VarieStampa v{StampaEtichettaSalvata_, ModoStampa_,
                  static_cast<uint8_t>(std::clamp(valori_.Inchiostro, 0, 255))};
    (void)numelio::LeggiVarieStampa(cartella_(FileVarieStampa), v);
    StampaEtichettaSalvata_ = v.ProgressivoSchedina;
    ModoStampa_ = v.ModoStampa;
    valori_.Inchiostro = v.ConsumoInchiostro;
    // The sketch and the test slip show the label after a load whatever the stored choice is; that
    // choice stays apart in StampaEtichettaSalvata_ to be written back.
    StampaEtichetta_ = 1;
}

void PannelloCreazone::LeggiTaratura() {
    // The values on screen are the starting content of the read, whose result is not tested.
    ValoriTaratura t = TaraturaDaValori(valori_);
    PannelliTaratura p = PannelliDaValori(valori_);
    (void)numelio::LeggiTaratura(cartella_(FileTaratura(stato_.NomeTaratura)), t, p);
    // Inchiostro is kept in the general settings, not in the calibration, so the present value is
    // passed on unchanged.
    valori_ = ValoriDaFile(t, p, valori_.Inchiostro);
    MostraValori();
}

void PannelloCreazone::LeggiFormaPannello() {
    // Count, orientation and direction go through locals and reach the shape only when the read
    // succeeds; the mask is handed over directly.
    int32_t numeri = forma_.NumeriScheda;
    int32_t verticale = forma_.Verticale ? 1 : 0;
    int32_t direzione = forma_.Direzione;
    if (numelio::LeggiFormaPannello(cartella_(FileGrigliaTaratura(stato_.NomeTaratura)),
                                    stato_.NumeroMassimo, forma_.Maschera, numeri, verticale,
                                    direzione)) {
        forma_.NumeriScheda = numeri;
        // Only 1 means vertical; another number is taken as horizontal.
        forma_.Verticale = verticale == 1;
        forma_.Direzione = direzione;
    }
    // Options and numbering are refreshed after a failed read as well, so the controls agree with
    // whatever the shape then holds.
    SceltaOpzioni();
    NumeraCaselle();
}

// The options and the count as the shape holds them, no handler reacting.
void PannelloCreazone::SceltaOpzioni() {
    caricamento_ = true;
    optVerOri_[forma_.Verticale ? 1 : 0]->setChecked(true);
    // The direction indexes the two buttons directly and so has to be 0 or 1.
    optScrittaN_[forma_.Direzione]->setChecked(true);
    // The list starts at 1, so a count of 20 is entry 19. A count outside the list leaves the box
    // blank.
    if (forma_.NumeriScheda >= 1 && forma_.NumeriScheda <= combNumeri_->count())
        combNumeri_->setCurrentIndex(forma_.NumeriScheda - 1);
    else
        combNumeri_->setCurrentIndex(-1);
    caricamento_ = false;
    DidascalieDirezione();
}

// The meaning of the two directions turns with the orientation: 0 is right to left or bottom to
// top, 1 is left to right or top to bottom. Only the captions change, not the numbers kept in
// forma_.
void PannelloCreazone::DidascalieDirezione() {
    if (forma_.Verticale) {
        optScrittaN_[1]->setText("Dall'alto in Basso");
        optScrittaN_[0]->setText("Dal basso in Alto");
    } else {
        optScrittaN_[0]->setText("da Destra a Sinistra");
        optScrittaN_[1]->setText("da Sinistra a destra");
    }
}

// Setting the controls can run CambioValore and so raise modificata_; a caller that only loads has
// to clear it afterwards.
void PannelloCreazone::MostraValori() {
    // The check comes first because the counts index the option arrays, where only 1 to 9 across
    // and 1 to 6 down have a button.
    ControllaValori(valori_);
    optPannelli_[valori_.PannelliOrizzontali]->setChecked(true);
    optRighe_[valori_.PannelliVerticali]->setChecked(true);
    MostraEtichette();
    // The sliders are moved as if by the player (their handlers run).
    const int32_t x = valori_.EtichettaX, y = valori_.EtichettaY, inchiostro = valori_.Inchiostro;
    // A slider keeps within its range and its handler writes the result back: an x of 14000 moves
    // it to 13000, and EtichettaX follows if the slider really moved.
    slider_[2]->setValue(x);
    slider_[3]->setValue(y);
    slider_[4]->setValue(inchiostro);
}

void PannelloCreazone::MostraEtichette() {
    // The leading zero is filler that makes entry i belong to LabFinestre(i), whose numbers start
    // at 1.
    const int32_t mostrati[] = {0,
                                valori_.PosizioneOrizzontale,
                                valori_.PosizioneVerticale,
                                valori_.PassoOrizzontale,
                                valori_.PassoVerticale,
                                valori_.AltezzaCasella,
                                valori_.LarghezzaCasella,
                                valori_.DistanzaOrizPannelli,
                                valori_.DistanzaVertPannelli};
    for (int i = 1; i <= 8; ++i)
        if (labFinestre_[i])
            labFinestre_[i]->setText(QString::fromStdString(TestoIntero(mostrati[i])));
}

// The common end of a change to valori_, called once the new value is in place. It publishes the
// panel figures before it redraws.
void PannelloCreazone::CambioValore() {
    modificata_ = true;
    Pubblica();
    MostraEtichette();
    DisegnaAnteprima();
}

void PannelloCreazone::CambioOrientamento(bool verticale) {
    modificata_ = true;
    forma_.Verticale = verticale;
    MostraValori();
    NumeraCaselle();
    if (valori_.PannelliVerticali == 0) valori_.PannelliVerticali = 1;
    if (valori_.PannelliOrizzontali == 0) valori_.PannelliOrizzontali = 1;
    Pubblica();
    DidascalieDirezione();
}

// Only the four panel figures are shared with the program here; the others stay in the editor
// until they are saved. This happens at each change, before any save, so Annulla leaves them as
// last set.
void PannelloCreazone::Pubblica() {
    stato_.PannelliOrizzontali = valori_.PannelliOrizzontali;
    stato_.PannelliVerticali = valori_.PannelliVerticali;
    stato_.DistanzaOrizPannelli = valori_.DistanzaOrizPannelli;
    stato_.DistanzaVertPannelli = valori_.DistanzaVertPannelli;
}

void PannelloCreazone::NumeraCaselle() {
    forma_.NumeraCaselle();
    if (modello_) modello_->Aggiorna();
}

void PannelloCreazone::InvertiCasella(int riga, int colonna) {
    // An index from outside the 22 by 22 grid is ignored, so callers can pass what the view
    // reports.
    if (riga < 0 || riga > 21 || colonna < 0 || colonna > 21) return;
    forma_.InvertiCasella(riga, colonna);
    modello_->Aggiorna();
}

// Copies the shape with its columns and rows into the program state. The sketch and the test slip
// read it there and not from forma_, so an edited cell reaches them only after this call.
void PannelloCreazone::MemorizChiudiValori2() {
    forma_.MemorizChiudiValori2(stato_.FormaPannello, stato_.ColonnePannello, stato_.RighePannello);
}

bool PannelloCreazone::VistaStampa() const {
    // The hidden flag belongs to the view itself; isVisible() would also be false while the window
    // is not yet on screen.
    return !vistaStampa_->isHidden();
}

void PannelloCreazone::CambiaVista() {
    const bool stampa = !VistaStampa();
    vistaStampa_->setVisible(stampa);
    vistaForma_->setVisible(!stampa);
    commOkAnn_[2]->setText(stampa ? "Chiudi Imposta Taratura" : "Imposta Taratura");
    // Cells may have been changed in the view just left, so the shape is stored before the sketch
    // draws it.
    MemorizChiudiValori2();
    DisegnaAnteprima();
}

void PannelloCreazone::DisegnaAnteprima() {
    // Option and slider handlers end here, and there is nothing to draw on until CostruisciStampa
    // has made the sketch.
    if (!schizzo_) return;
    // The shape is passed as a pointer into the program state, while columns and rows are copied
    // beside it; the three belong together as MemorizChiudiValori2 last wrote them.
    SchedinaUniversale u{valori_.PannelliOrizzontali,  valori_.PannelliVerticali,
                         valori_.DistanzaOrizPannelli, valori_.DistanzaVertPannelli,
                         &stato_.FormaPannello,        stato_.ColonnePannello,
                         stato_.RighePannello};
    schizzo_->Imposta(ArgomentiDaValori(valori_), u, StampaEtichetta_ == 1);
}

void PannelloCreazone::ProvaSchedina(bool stampata) {
    MemorizChiudiValori2();
    SegniSchedina segni;
    // Slots count from 1. Marking each number up to NumeroMassimo, and no further than 90, fills
    // the trial slip, so the position of every number can be checked on paper; with a maximum of
    // 49, numbers 1 to 49 are marked.
    for (int k = 1; k < SegniSchedina::Slot; ++k)
        for (int n = 1; n <= stato_.NumeroMassimo && n <= 90; ++n)
            segni(k, n) = 1;
    ArgomentiMarcatura a = ArgomentiDaValori(valori_);
    a.StampaEtichetta = StampaEtichetta_;
    a.Segni = &segni;
    a.Etichetta = "Nome Schedina N° 6+";
    SelezionaStampante(servizi_.stampante, stato_.StampanteSchedine);
    frm_PrinterPreview anteprima(stato_, this, servizi_);
    cPrinterPreview& motore = anteprima.Preview();
    PreparaDocumento(motore, 12);
    const SchedinaUniversale u{valori_.PannelliOrizzontali,  valori_.PannelliVerticali,
                               valori_.DistanzaOrizPannelli, valori_.DistanzaVertPannelli,
                               &stato_.FormaPannello,        stato_.ColonnePannello,
                               stato_.RighePannello};
    SegnaSchedinaUniversale(motore, a, u);
    // The document is closed and prepared in the same way for both buttons; only after that do the
    // ways part, to the screen or to the printer.
    motore.EndDoc();
    motore.ShowReport();
    if (!stampata) {
        if (MostraAnteprima) MostraAnteprima(anteprima);
        return;
    }
    // Declared outside the test so that the command object lives until PrintReport has returned;
    // inside it, it would be gone before printing began. A printer service of another type prints
    // without one.
    std::optional<ServizioStampanti::Comando> comando;
    if (auto* s = dynamic_cast<ServizioStampanti*>(&servizi_.stampante)) comando.emplace(*s);
    motore.PrintReport();
}

void PannelloCreazone::ChiediSalvaTaratura() {
    // With nothing changed the answer stays as the caller left it, which is why callers set
    // RispostaSalva_ to 0 first.
    if (!modificata_) return;
    const std::string nome = stato_.NomeTaratura;
    const int r = messaggi_.Avviso(120, "Nome Taratura = " + nome,
                                   {"", "", "Salvare la Taratura?  " + nome, ""});
    // The notice's buttons become the window's own codes: 1 saves, 2 goes on without saving (0), 3
    // stays in the editor (2).
    if (r == 1)
        RispostaSalva_ = 1;
    else if (r == 2)
        RispostaSalva_ = 0;
    else if (r == 3)
        RispostaSalva_ = 2;
}

void PannelloCreazone::Riferisci(const Esito& e) {
    if (!e) messaggi_.Avviso(ModoErrore, "Errore:", RigheFallimento(e.messaggio));
}

void PannelloCreazone::SalvaTaratura() {
    // From a save onwards the label in the sketch and in the test slip follows the stored choice.
    StampaEtichetta_ = StampaEtichettaSalvata_;
    const VarieStampa v{StampaEtichettaSalvata_, ModoStampa_,
                        static_cast<uint8_t>(std::clamp(valori_.Inchiostro, 0, 255))};
    Esito e = ScriviVarieStampa(cartella_(FileVarieStampa), v);
    // The calibration is written only when the settings went through, so e holds the first failure
    // and the player gets one notice at most.
    if (e)
        e = ScriviTaratura(cartella_(FileTaratura(stato_.NomeTaratura)), TaraturaDaValori(valori_),
                           PannelliDaValori(valori_));
    Riferisci(e);
}

void PannelloCreazone::SalvaFormaPannello() {
    // The shape in the program state is brought level with the one being written.
    MemorizChiudiValori2();
    Riferisci(ScriviGrigliaTaratura(cartella_(FileGrigliaTaratura(stato_.NomeTaratura)),
                                    forma_.Griglia()));
}

// The two halves report separately, so a failure in the first does not keep the shape from being
// written.
void PannelloCreazone::Salva() {
    modificata_ = false;
    SalvaTaratura();
    SalvaFormaPannello();
}

// True means that the name may be used: no calibration file has it, or the player agreed to
// replace it. The error code overload keeps a failing file check from throwing.
bool PannelloCreazone::VerificaEsistenzaTaratura(const std::string& nome) {
    std::error_code ec;
    if (!std::filesystem::exists(SenzaMaiuscole(cartella_(FileTaratura(nome))), ec)) return true;
    return messaggi_.Avviso(100, "Nome Taratura = " + nome,
                            {"", "File gia esistente     =  " + nome, "Sostituire il file?", ""}) ==
           1;
}

void PannelloCreazone::SalvaConNome() {
    if (!ChiediNome) return;
    // TestoScambio works both ways: it offers the present name to the name window and brings back
    // the chosen one, with empty meaning that nothing is to be saved.
    stato_.TestoScambio = stato_.NomeTaratura;
    if (ChiediNome) ChiediNome();
    if (!stato_.TestoScambio.empty() && !VerificaEsistenzaTaratura(stato_.TestoScambio))
        stato_.TestoScambio.clear();
    if (stato_.TestoScambio.empty()) return;
    modificata_ = false;
    // The save functions build their file names from NomeTaratura, so the new name has to be in
    // place before they run.
    stato_.NomeTaratura = stato_.TestoScambio;
    SalvaTaratura();
    SalvaFormaPannello();
    Didascalia();
    stato_.TestoScambio.clear();
}

void PannelloCreazone::ApriTaratura() {
    RispostaSalva_ = 0;
    ChiediSalvaTaratura();
    if (RispostaSalva_ == 2) return;
    // Saving comes before the choice, while NomeTaratura still names the calibration that was
    // edited.
    if (RispostaSalva_ == 1) {
        SalvaFormaPannello();
        SalvaTaratura();
    }
    RispostaSalva_ = 0;
    stato_.FileScelto = ".txx";
    if (ScegliTaratura) ScegliTaratura();
    // The last four characters are the extension: "Prova.txx" gives "Prova". A shorter text leaves
    // the name as it was.
    if (stato_.FileScelto.size() >= 4)
        stato_.NomeTaratura = stato_.FileScelto.substr(0, stato_.FileScelto.size() - 4);
    // Read again from the files, also when the choice was cancelled.
    LeggiTaratura();
    LeggiFormaPannello();
    Pubblica();
    Didascalia();
    // Cleared after the reads because showing the new values may have set it.
    modificata_ = false;
    // The sketch needs the shape just read, so it is stored in the program state first.
    MemorizChiudiValori2();
    DisegnaAnteprima();
}

void PannelloCreazone::Conferma() {
    RispostaSalva_ = 0;
    ChiediSalvaTaratura();
    // Nothing is written here: accept() leads to done(), which acts on the answer. Code 2 keeps
    // the window open with the edits untouched.
    if (RispostaSalva_ != 2) accept();
}

bool PannelloCreazone::eventFilter(QObject* o, QEvent* e) {
    if (o == griglia_ && e->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Releasing a key flips the current cell, whichever key it was. Auto-repeat releases are
        // skipped, so a key held down flips it once and not many times.
        if (!k->isAutoRepeat()) {
            const QModelIndex i = griglia_->currentIndex();
            if (i.isValid()) InvertiCasella(i.row(), i.column());
        }
    }
    // The event is passed on, so the table still handles the key itself.
    return QDialog::eventFilter(o, e);
}

void PannelloCreazone::done(int risultato) {
    // OK, Annulla and closing the window all come through here. The number 91 has to match the one
    // Carica restores the position with.
    RicordaPosizione(this, stato_, 91);
    // The answer is 1 here only when the player chose to save after OK; the files are written
    // before the dialog ends.
    if (RispostaSalva_ == 1) {
        SalvaFormaPannello();
        SalvaTaratura();
    }
    RispostaSalva_ = 0;
    QDialog::done(risultato);
}

} // namespace numelio
