/*
 * Counts, on the runner, how the current system scores against the outcomes of its forecast, and
 * draws the shares as seven bars that grow during the run. The constructor redraws a graph kept in
 * the program state; failing that, the first activation calls Avvia, which checks the input and
 * starts the job with callbacks for progress, result and end of run. StatoCalcoloGrafico_ ties
 * these together: 1 while a run is wanted, 5 once its result is drawn, 0 when idle or when a stop
 * was asked. A stop does not close the window itself; the end-of-run callback does.
 */
#include "analysis/ui/Comfronto.h"

#include "analysis/GraficoVincite.h"
#include "analysis/VinciteGarantite.h"
#include "analysis/ui/GraficoBarre.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "print/StampaStatistiche.h"
#include "print/ui/PerAnteprima.h"
#include "print/ui/StampaProgramma.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"

#include <QChart>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int SlotPosizione = 47; // CoordinateFinestre 47 and 48

// The colours of the bars of 0 to 6 points.
const std::vector<QColor> ColoriPunti = {
    QColor(255, 128, 128), QColor(255, 224, 192), QColor(0, 192, 192),  QColor(0, 192, 0),
    QColor(0, 192, 192),   QColor(255, 128, 0),   QColor(128, 255, 128)};

} // namespace

Comfronto::Comfronto(StatoProgramma& stato, const CartellaProgramma& cartella,
                     EsecutoreLavori& lavori, Messaggi& messaggi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), lavori_(lavori), messaggi_(messaggi),
      grafico_(new GraficoBarre(
          {"Punti  0", "Punti  1", "Punti  2", "Punti  3", "Punti  4", "Punti  5", "Punti  6"},
          this)),
      comStampa_(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogInfoView), "", this)),
      frame1_(new QGroupBox(this)), PictCalcolo_(new QProgressBar(this)),
      check1_(new QCheckBox("Confronta il sistema con i capogiochi", this)) {
    setObjectName("Comfronto");
    setWindowTitle("Grafico vincite:");
    setModal(true);
    grafico_->setObjectName("Grafico");
    grafico_->ImpostaColori(ColoriPunti);
    grafico_->setMinimumSize(480, 280);

    comStampa_->setObjectName("ComStampa");
    comStampa_->setToolTip("  Anteprima di Stampa  ");
    esci_[1] = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), "", this);
    esci_[1]->setToolTip(" Avvia  elaborazione ");
    esci_[0] = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "", this);
    for (size_t i = 0; i < 2; ++i) {
        esci_[i]->setObjectName(QString("Esci%1").arg(i));
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of
        // them.
        esci_[i]->setAutoDefault(false);
    }
    comStampa_->setAutoDefault(false);
    connect(esci_[1], &QPushButton::clicked, this, &Comfronto::Avvia);
    connect(esci_[0], &QPushButton::clicked, this, &Comfronto::reject);
    connect(comStampa_, &QPushButton::clicked, this, &Comfronto::Stampa);

    frame1_->setObjectName("Frame1");
    PictCalcolo_->setObjectName("PictCalcolo");
    // The progress callback multiplies the share done by this same 2200, so 0.25 sets the bar to
    // 550; range and factor have to change together.
    PictCalcolo_->setRange(0, 2200);
    PictCalcolo_->setTextVisible(false);
    (new QVBoxLayout(frame1_))->addWidget(PictCalcolo_);
    frame1_->hide();
    check1_->setObjectName("Check1");
    check1_->hide();
    connect(check1_, &QCheckBox::clicked, this,
            [this] { GraficoConCapogiochi_ = check1_->isChecked(); });
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setFlat(true);
    aiuto->setAutoDefault(false);
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QStringLiteral("Comfronto")); });

    auto* destra = new QVBoxLayout;
    destra->addStretch();
    destra->addWidget(esci_[1]);
    destra->addWidget(esci_[0]);
    destra->addWidget(aiuto);
    auto* sopra = new QHBoxLayout;
    sopra->addWidget(grafico_, 1);
    sopra->addLayout(destra);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(comStampa_);
    sotto->addWidget(check1_);
    sotto->addWidget(frame1_);
    sotto->addStretch();
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(sopra, 1);
    tutto->addLayout(sotto);
    resize(600, 400);

    // Load: the place, the option, the kept graph.
    RipristinaPosizione(this, stato_, SlotPosizione);
    // The option is offered only when there are fixed numbers. setChecked does not emit clicked,
    // so the flag is set by hand; otherwise the box would look ticked while Avvia ignored it.
    if (stato_.NumeriFissi > 0) {
        check1_->show();
        check1_->setChecked(true);
        GraficoConCapogiochi_ = true;
    }
    // With nothing to restore, GraficoMostrato_ stays 0, and that is what makes the first
    // activation compute.
    if (auto barre = RipristinaGrafico(stato_.RisultatiGrafico)) {
        std::vector<double> h;
        QStringList etichette;
        for (const BarraGrafico& b : *barre) {
            h.push_back(b.percento);
            etichette << QString::fromStdString(b.quota);
        }
        grafico_->ImpostaAltezze(h);
        grafico_->ImpostaEtichette(etichette);
        GraficoMostrato_ = 1;
    }
}

// The callbacks capture this, so no job may outlive the window.
Comfronto::~Comfronto() {
    lavori_.FermaEAspetta(this);
}

// lavoro_ is 0 until the first run and keeps its number after a run ends, so the runner has to be
// asked as well.
bool Comfronto::InCorso() const {
    return lavoro_ != 0 && lavori_.InCorso(lavoro_);
}

void Comfronto::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // ActivationChange comes both when the window gains and when it loses activation, hence the
    // isActiveWindow test. attivata_ goes up before Avvia, so an activation that returns after a
    // warning does not start a second run.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !attivata_) {
        attivata_ = true;
        if (GraficoMostrato_ == 0) Avvia();
    }
}

// Too many columns or too many fixed numbers close the window, while a forecast that is too short
// leaves it open. With a run in progress or no columns in memory the call does nothing.
void Comfronto::Avvia() {
    if (InCorso() || stato_.ColonneInMemoria <= 0) return;
    if (stato_.ColonneTotali > stato_.CapacitaColonne) {
        messaggi_.Avviso(113, "Colonne N°= " + Str(stato_.ColonneTotali),
                         {"", "Troppe colonne,", "troppo tempo per il calcolo!",
                          "Max colonne." + Str(stato_.ColonneInMemoria)});
        Chiudi();
        return;
    }
    IngressoPunti in;
    in.colonne = stato_.Memoria.Riga(1);
    in.quante = stato_.ColonneInMemoria;
    in.numeri = NumeriDelPronostico(stato_.NumeriPronostico, stato_.NumeroMassimo);
    // The value 2 in NumeriPronostico marks a fixed number. It stays in in.numeri and is listed
    // again in richiesti; with the option off richiesti stays empty and no outcome is left out.
    if (GraficoConCapogiochi_)
        for (int x : in.numeri)
            if (stato_.NumeriPronostico[static_cast<size_t>(x)] == 2) in.richiesti.push_back(x);
    if (in.richiesti.size() > 4) {
        messaggi_.Avviso(113, "Troppi capogiochi:", {"", "", "Troppe Fisse: Max 4 fisse !", ""});
        Chiudi();
        return;
    }
    if (in.numeri.size() < 6) {
        // No outcome of six can be formed: nothing is computed, the graph stays as it was.
        messaggi_.Avviso(113, "Grafico vincite:",
                         {"Il pronostico ha " + std::to_string(in.numeri.size()) + " numeri:",
                          "ne servono almeno 6 per il grafico.", "", ""});
        return;
    }
    // The total that the growing bars are measured against. Ten forecast numbers form 210 outcomes
    // of six; if two of them are required, only 70.
    const int64_t attesi =
        EsitiAttesi(static_cast<int>(in.numeri.size()), static_cast<int>(in.richiesti.size()));
    // Flat bars without labels, so that the previous graph is not taken for the new one while the
    // first counts arrive.
    std::vector<double> piatte(7, 0);
    grafico_->ImpostaAltezze(piatte);
    grafico_->ImpostaEtichette({});
    esci_[1]->setEnabled(false);
    check1_->setEnabled(false);
    frame1_->show();
    PictCalcolo_->setValue(0);
    setCursor(Qt::BusyCursor);
    esci_[0]->setCursor(Qt::ArrowCursor);
    // Set before the job starts: FineCalcolo accepts a result only in state 1, and the end-of-run
    // callback reads 0 as a stop.
    StatoCalcoloGrafico_ = 1;
    // The counters are shared by the job, which fills them, and the progress callback, which reads
    // them; the shared pointer keeps them alive until both have let go.
    auto inCorso = std::make_shared<PuntiInCorso>();
    EsecutoreLavori::Opzioni o;
    // Each count is divided by the full total, not by the outcomes done so far, so the bars rise
    // from zero to their final share. The counts are read one by one while the job may still add
    // to them; the exact figures come with FineCalcolo.
    o.avanzamento = [this, inCorso, attesi](double f) {
        std::vector<double> h;
        QStringList etichette;
        for (size_t k = 0; k < 7; ++k) {
            const BarraGrafico b =
                BarraDelGrafico(inCorso->punti[k].load(std::memory_order_relaxed), attesi);
            h.push_back(b.percento);
            etichette << QString::fromStdString(b.quota);
        }
        grafico_->ImpostaAltezze(h);
        grafico_->ImpostaEtichette(etichette);
        PictCalcolo_->setValue(static_cast<int>(f * 2200));
    };
    // Has to follow FineCalcolo: it puts the state back to 0, and a result delivered after that
    // would be dropped.
    o.dopo = [this] {
        unsetCursor();
        frame1_->hide();
        // A stop closes the window; so does a close asked during the run.
        if (StatoCalcoloGrafico_ == 0 || chiusa_) {
            StatoCalcoloGrafico_ = 0;
            chiusa_ = true;
            QDialog::reject();
            return;
        }
        StatoCalcoloGrafico_ = 0;
        esci_[1]->setEnabled(true);
        check1_->setEnabled(true);
    };
    lavoro_ = lavori_.Avvia(
        this, [in, inCorso](ControlloLavoro& c) { return CalcolaPunti(in, c, inCorso.get()); },
        [this](EsitoPunti e) { FineCalcolo(e); }, std::move(o));
}

// Ignores a stopped run, and also a run that finished just as the stop was asked, since reject has
// then already taken the state away from 1.
void Comfronto::FineCalcolo(const EsitoPunti& e) {
    if (e.fermato || StatoCalcoloGrafico_ != 1) return;
    std::array<BarraGrafico, 7> barre{};
    std::vector<double> h;
    QStringList etichette;
    for (size_t k = 0; k < 7; ++k) {
        barre[k] = BarraDelGrafico(e.punti[k], e.esiti);
        h.push_back(barre[k].percento);
        etichette << QString::fromStdString(barre[k].quota);
    }
    grafico_->ImpostaAltezze(h);
    grafico_->ImpostaEtichette(etichette);
    PictCalcolo_->setValue(2200);
    // Only a complete result gets here, so a graph restored at the next opening is never a partial
    // one.
    ConservaGrafico(stato_.RisultatiGrafico, barre);
    StatoCalcoloGrafico_ = 5;
}

// The help button is no member and is found by its object name; if the constructor named it
// otherwise, findChild would return null and the loop below would dereference it.
void Comfronto::Stampa() {
    // The window printed as it shows itself, on white and without its buttons.
    const std::vector<QWidget*> nascosti = {esci_[0], esci_[1], comStampa_, check1_,
                                            findChild<QWidget*>("ImageHelp")};
    std::vector<bool> visibili;
    for (QWidget* w : nascosti) {
        // Visibility is noted before hiding, because check1_ may be hidden already and must not
        // appear after printing. Keeping the size of hidden widgets stops the layout from moving,
        // so the graph prints at the size it has on screen.
        visibili.push_back(w->isVisible());
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
        w->hide();
    }
    const QPalette prima = palette();
    QPalette bianca = prima;
    bianca.setColor(QPalette::Window, Qt::white);
    setPalette(bianca);
    const QBrush sfondo = grafico_->Grafico()->backgroundBrush();
    grafico_->Grafico()->setBackgroundBrush(Qt::white);
    // Captured after the buttons are hidden and both backgrounds are white; the chart has a brush
    // of its own that the palette does not reach.
    const Immagine figura = CatturaForm(this);
    const QDate oggi = QDate::currentDate();
    auto ep = NuovoEasyPrint();
    StampaGraficoVincite(*ep, figura, stato_.NomeSistema,
                         DataItalianaEstesa(oggi.year(), static_cast<unsigned>(oggi.month()),
                                            static_cast<unsigned>(oggi.day())));
    grafico_->Grafico()->setBackgroundBrush(sfondo);
    setPalette(prima);
    for (size_t i = 0; i < nascosti.size(); ++i)
        nascosti[i]->setVisible(visibili[i]);
    GraficoMostrato_ = 10;
}

// During a run the state drops to 0 before the stop request, so the end-of-run callback finds it
// and closes the window. Otherwise the window closes at once.
void Comfronto::reject() {
    if (InCorso()) {
        // A stop request: the computation ends and closes the window.
        StatoCalcoloGrafico_ = 0;
        lavori_.Ferma(lavoro_);
        return;
    }
    Chiudi();
}

// The event is refused so that the close box takes the same route as Esc and the close button,
// stopping a run first.
void Comfronto::closeEvent(QCloseEvent* e) {
    e->ignore();
    reject();
}

void Comfronto::Chiudi() {
    if (chiusa_) return;
    chiusa_ = true;
    StatoCalcoloGrafico_ = 0;
    RicordaPosizione(this, stato_, SlotPosizione);
    // The base version is called on purpose: this class's reject would come back to Chiudi, return
    // at the chiusa_ test and leave the window open.
    QDialog::reject();
}

} // namespace numelio
