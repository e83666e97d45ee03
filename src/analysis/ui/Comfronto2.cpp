/*
 * Computes the distribution of wins in six passes on the runner and shows it in a grid that can be
 * exported and printed. The constructor fills the grid from a table kept in the program state;
 * failing that, the first activation starts a run. Buttons, Esc and the first activation go
 * through Comando, which leads to Avvia, to a stop or to the grid frame's own services. The job
 * reports its pass and share through a shared Avanzamento2, FineCalcolo shows the rows, and the
 * end-of-run callback unlocks the window. A stop keeps the window open, and a second request
 * closes it.
 */
#include "analysis/ui/Comfronto2.h"

#include "analysis/DistribuzioneVincite.h"
#include "analysis/ui/ModelloTabellaVincite.h"
#include "archive/VersioneProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "print/StampaStatistiche.h"
#include "print/StampaVincite.h"
#include "print/ui/StampaProgramma.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int SlotPosizione = 97; // CoordinateFinestre 97 and 98

// The pass in progress and its share, as the workers report them.
struct Avanzamento2 {
    // Written by the job and read by the progress callback on another thread, hence atomic. It
    // starts at 1 to agree with the label that Avvia sets before the first report.
    std::atomic<int> passo{1};
    std::atomic<double> frazione{0};
};

// Read at each call, so a window left open past midnight prints the new date.
std::string Oggi() {
    const QDate d = QDate::currentDate();
    return DataItalianaEstesa(d.year(), static_cast<unsigned>(d.month()),
                              static_cast<unsigned>(d.day()));
}

} // namespace

Comfronto2::Comfronto2(StatoProgramma& stato, const CartellaProgramma& cartella,
                       EsecutoreLavori& lavori, Messaggi& messaggi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), lavori_(lavori), messaggi_(messaggi),
      tabella_(new ModelloTabellaVincite({"Numeri Indovinati", "Sei", "Cinque", "Quattro", "Tre",
                                          "Due", "Uno", "Per%"},
                                         this)),
      cornice_(new CorniceGriglia(tabella_, ServiziGriglia{&stato, &cartella, &messaggi}, this)),
      frame1_(new QGroupBox(this)), PictCalcolo_(new QProgressBar(this)),
      label1_(new QLabel(this)),
      check1_(new QCheckBox("Confronta il sistema con i capogiochi", this)) {
    setObjectName("Comfronto2");
    setWindowTitle("Distribuzione vincite:");
    setModal(true);

    auto* frame2 = new QGroupBox("Distribuzione vincite", this);
    frame2->setObjectName("Frame2");
    cornice_->setObjectName("MSFlexGrid2");
    QTableView* v = cornice_->Vista();
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(20);
    v->horizontalHeader()->setMinimumHeight(26);
    // The widths add up to 636 pixels, which fits the fixed window width of 740 set below;
    // widening a column means checking both.
    const int larghezze[8] = {112, 58, 71, 71, 80, 87, 87, 70};
    for (int c = 0; c < 8; ++c)
        v->setColumnWidth(c, larghezze[c]);
    cornice_->ImpostaEsportazioneTesto(ProfiloTestoDistribuzione(TestoVersione()));
    cornice_->ImpostaEsportazioneExcel(ProfiloFoglioDistribuzione());
    // Runs when the grid frame prints, not here, so the system name and the date are those of that
    // moment.
    cornice_->ImpostaStampa([this](const TabellaTesti& t, QWidget*) {
        auto ep = NuovoEasyPrint();
        StampaDistribuzioneVincite(*ep, t, stato_.NomeSistema, Oggi(), TestoVersione());
        DistribuzioneMostrata_ = 10;
    });
    (new QVBoxLayout(frame2))->addWidget(cornice_);

    // The positions are the command numbers that Comando expects. The grid frame supplies 0, 2 and
    // 3, this window makes 1 and 5, and 4 gets no button, which is why the loop over comandi_
    // tests for null.
    comandi_[0] = cornice_->Pulsante(ComandoGriglia::Excel, this);
    comandi_[2] = cornice_->Pulsante(ComandoGriglia::Testo, this);
    comandi_[3] = cornice_->Pulsante(ComandoGriglia::Stampa, this);
    comandi_[1] = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), "", this);
    comandi_[1]->setToolTip("  Avvia Calcolo  ");
    comandi_[5] = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "", this);
    comandi_[5]->setToolTip(" Chiudi ");
    for (int i : {1, 5}) {
        comandi_[static_cast<size_t>(i)]->setObjectName(QString("ComandiF%1").arg(i));
        comandi_[static_cast<size_t>(i)]->setFixedSize(41, 41);
        connect(comandi_[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Comando(i); });
    }
    auto* frame4 = new QGroupBox(this);
    frame4->setObjectName("Frame4");
    auto* l4 = new QHBoxLayout(frame4);
    for (int i : {0, 1, 2, 3, 5})
        l4->addWidget(comandi_[static_cast<size_t>(i)]);
    for (QPushButton* b : comandi_)
        if (b) b->setAutoDefault(false);

    frame1_->setObjectName("Frame1");
    PictCalcolo_->setObjectName("PictCalcolo");
    // The bar covers one pass, not the whole run: the progress callback multiplies the share of
    // the current pass by this same 2205.
    PictCalcolo_->setRange(0, 2205);
    PictCalcolo_->setTextVisible(false);
    PictCalcolo_->setFixedWidth(150);
    label1_->setObjectName("Label1");
    auto* l1 = new QVBoxLayout(frame1_);
    l1->addWidget(label1_);
    l1->addWidget(PictCalcolo_);
    frame1_->hide();

    check1_->setObjectName("Check1");
    check1_->hide();
    // Takes effect at the next run, because Avvia copies the flag into the job's input.
    connect(check1_, &QCheckBox::clicked, this, [this] { ConCapogiochi_ = check1_->isChecked(); });
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setFlat(true);
    aiuto->setAutoDefault(false);
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QStringLiteral("Comfronto2")); });

    auto* frame3 = new QWidget(this);
    frame3->setObjectName("Frame3");
    auto* l3 = new QHBoxLayout(frame3);
    l3->setContentsMargins(0, 0, 0, 0);
    l3->addWidget(frame4);
    l3->addWidget(frame1_);
    l3->addWidget(check1_);
    l3->addStretch();
    l3->addWidget(aiuto);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(frame2, 1);
    tutto->addWidget(frame3);
    const int larghezza = 740;
    setFixedWidth(larghezza);
    setMinimumHeight(393);
    resize(larghezza, 430);

    // Load: the place, the option, the kept table.
    RipristinaPosizione(this, stato_, SlotPosizione);
    // setChecked does not emit clicked, so the flag has to be set along with the box. Without
    // fixed numbers the box stays hidden and the flag keeps its initial value.
    if (stato_.NumeriFissi > 0) {
        check1_->show();
        check1_->setChecked(true);
        ConCapogiochi_ = true;
    }
    // A restored table opens on its first row and sets DistribuzioneMostrata_, which keeps the
    // first activation from computing it again.
    if (auto righe = RipristinaDistribuzione(stato_.RisultatiVincite)) {
        tabella_->Mostra(std::move(*righe));
        cornice_->Vista()->setCurrentIndex(tabella_->index(0, 1));
        DistribuzioneMostrata_ = 1;
    }
}

// The job's callbacks use this window's widgets, so the job has to end before they are destroyed.
Comfronto2::~Comfronto2() {
    lavori_.FermaEAspetta(this);
}

bool Comfronto2::InCorso() const {
    return lavoro_ != 0 && lavori_.InCorso(lavoro_);
}

void Comfronto2::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The first activation runs the calculation, unless the kept table is shown.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !attivata_) {
        // Set before the command runs, so that a warning which takes the activation and gives it
        // back does not start the calculation twice.
        attivata_ = true;
        if (DistribuzioneMostrata_ == 0) Comando(1);
    }
}

// Command 5 has two meanings: during a run it only asks for a stop and the window stays, otherwise
// it closes. Command 1 is ignored during a run, and unknown numbers do nothing.
void Comfronto2::Comando(int i) {
    switch (i) {
    case 1:
        if (!InCorso()) Avvia();
        return;
    case 5:
        if (InCorso())
            lavori_.Ferma(lavoro_);
        else
            Chiudi();
        return;
    case 0:
        cornice_->SalvaExcel();
        return;
    case 2:
        cornice_->SalvaTesto();
        return;
    case 3:
        cornice_->Stampa();
        return;
    default:
        return;
    }
}

// Locks or unlocks the window around a run. Button 5 is left out of the list because it has to
// stay live to stop the run, and it keeps the arrow cursor to show that.
void Comfronto2::Occupato(bool occupato) {
    for (int i : {0, 2, 3, 1})
        comandi_[static_cast<size_t>(i)]->setEnabled(!occupato);
    check1_->setEnabled(!occupato);
    frame1_->setVisible(occupato);
    if (occupato)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    comandi_[5]->setCursor(Qt::ArrowCursor);
}

// With no columns in memory it returns without a word; with a total above the capacity it warns
// and closes the window. Both tests come before Occupato, so neither leaves the window locked.
void Comfronto2::Avvia() {
    if (stato_.ColonneInMemoria <= 0) return;
    if (stato_.ColonneTotali > stato_.CapacitaColonne) {
        messaggi_.Avviso(113, "Colonne N°= " + Str(stato_.ColonneTotali),
                         {"", "Troppe colonne,", "troppo tempo per il calcolo !",
                          "Max colonne." + Str(stato_.ColonneInMemoria)});
        Chiudi();
        return;
    }
    Occupato(true);
    // Enter goes to the text export, which responds only after Occupato has enabled it again at
    // the end of the run.
    comandi_[2]->setDefault(true);
    label1_->setText("1  Su  6");
    PictCalcolo_->setValue(0);
    IngressoDistribuzione in;
    // The store is read in place: the window is modal, so nothing changes it meanwhile.
    in.colonne = stato_.Memoria.Riga(1);
    in.quante = stato_.ColonneInMemoria;
    in.pronostico = stato_.NumeriPronostico;
    in.NumeroMassimo = stato_.NumeroMassimo;
    in.conCapogiochi = ConCapogiochi_;
    auto stadio = std::make_shared<Avanzamento2>();
    EsecutoreLavori::Opzioni o;
    // The overall share passed in is ignored in favour of the shared values. Halfway through pass
    // 3 the label reads 3 of 6 and the bar stands at 1102, though the run as a whole is at about
    // 0.42.
    o.avanzamento = [this, stadio](double) {
        label1_->setText(QString("%1  Su  6").arg(stadio->passo.load()));
        PictCalcolo_->setValue(static_cast<int>(stadio->frazione.load() * 2205));
    };
    // Unlocks the window after a stopped run too, then completes a close that Chiudi had to put
    // off. The base reject is needed, since this class's own would end at the chiusa_ test.
    o.dopo = [this] {
        Occupato(false);
        if (chiusa_) QDialog::reject();
    };
    lavoro_ = lavori_.Avvia(
        this,
        [in, stadio](ControlloLavoro& c) {
            return CalcolaDistribuzione(
                in, c,
                [&c, stadio](int K, double f) {
                    // Both values are stored before the runner is told, so the update this report
                    // causes finds them already new. The share passed on covers all six passes: K
                    // = 3 and f = 0.5 give 2.5 / 6.
                    stadio->passo.store(K);
                    stadio->frazione.store(f);
                    c.Avanzamento((K - 1 + f) / 6);
                });
        },
        [this](EsitoDistribuzione e) { FineCalcolo(e); }, std::move(o));
}

// A run stopped in a later pass still shows the rows it has finished.
void Comfronto2::FineCalcolo(const EsitoDistribuzione& e) {
    // A stop during the first pass leaves the table as it was.
    if (e.passi > 0) {
        tabella_->Mostra(e.righe);
        // The cursor goes to the last row, the end of what this run produced.
        const int ultima = tabella_->rowCount() - 1;
        cornice_->Vista()->setCurrentIndex(tabella_->index(ultima, 1));
        cornice_->Vista()->setFocus();
    }
    // Only a complete table is kept; a partial one would be restored at the next opening and stop
    // the calculation from starting.
    if (e.Completo()) ConservaDistribuzione(stato_.RisultatiVincite, e.righe);
    // Independent of the rows shown above. With numeri at 4 and passoVuoto at 5, the message says
    // that 5 numbers cannot be drawn from 4.
    if (e.passoVuoto > 0)
        messaggi_.Avviso(113, "Distribuzione vincite:",
                         {"Il pronostico ha " + std::to_string(e.numeri) + " numeri:",
                          "non se ne possono estrarre " + std::to_string(e.passoVuoto) + ",",
                          "la distribuzione si ferma qui.", ""});
}

// Esc arrives here and behaves like button 5, so the first press during a run stops it and the
// next one closes.
void Comfronto2::reject() {
    Comando(5);
}

void Comfronto2::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (InCorso()) {
        // The run stops at its next block; the window stays open.
        lavori_.Ferma(lavoro_);
        return;
    }
    Chiudi();
}

// chiusa_ lets the body run once, so the position is stored a single time, and it also tells the
// end-of-run callback that a close is waiting.
void Comfronto2::Chiudi() {
    if (chiusa_) return;
    chiusa_ = true;
    RicordaPosizione(this, stato_, SlotPosizione);
    if (InCorso()) {
        lavori_.Ferma(lavoro_);
        return; // the window goes once the run has ended
    }
    QDialog::reject();
}

} // namespace numelio
