#include "analysis/ui/Spoglio.h"

#include "analysis/SpoglioSistema.h"
#include "analysis/SpoglioSistemi.h"
#include "analysis/ui/GraficoBarre.h"
#include "analysis/ui/ModelloVincite.h"
#include "shell/ui/TabelloneNumeri.h"
#include "common/CartellaProgramma.h"
#include "common/Casuale.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int SlotPosizione = 87; // CoordinateFinestre 87 and 88
bool cursoreAllApertura = false;

struct Faccia {
    const char* icona;  // freedesktop name
    const char* testo;  // caption
    const char* suggerimento;
};
const std::array<Faccia, 10> Facce{{
    {"edit-clear", "", " Cancella colonna "},
    {"media-playback-start", "", " Inizia spoglio "},
    {"media-playback-stop", "", " Interrompi lo spoglio "},
    {"system-log-out", "", ""},
    {"system-search", "", " Spoglia tutti i sistemi "},
    {"x-office-presentation", "", " Grafico "},
    {"x-office-spreadsheet", "", " Vincite "},
    {"dialog-information", "", " Debug "},
    {nullptr, "<P>", " Inserisci Sei Numeri A Pronostico "},
    {nullptr, "<>", ""},
}};

} // namespace

void Spoglio::CursoreAllaProssimaApertura() {
    cursoreAllApertura = true;
}

Spoglio::Spoglio(StatoProgramma& stato, const CartellaProgramma& cartella, EsecutoreLavori& lavori,
                 Messaggi& messaggi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), lavori_(lavori), messaggi_(messaggi),
      tabellone_(new TabelloneNumeri(
          [this](int n) {
              if (stato_.NumeriEstratti[static_cast<size_t>(n)] == 1) return ColoreSegnato;
              return stato_.NumeriPronostico[static_cast<size_t>(n)] > 0 ? ColorePronostico
                                                                         : ColoreLibero;
          },
          this)),
      check1_(new QCheckBox("<--  Con fisse", this)), hScroll2_(new QScrollBar(Qt::Horizontal, this)),
      label3_(new QLabel("6", this)), vista_(new QStackedWidget(this)),
      grafico_(new GraficoBarre({"0", "1", "2", "3", "4", "5", "6"}, this)),
      modello_(new ModelloVincite(this)),
      cornice_(new CorniceGriglia(modello_, ServiziGriglia{&stato, &cartella, &messaggi}, this)),
      frame1_(new QGroupBox("Archivio, Ultime 5000 Colonne:", this)) {
    setObjectName("spoglio");
    setWindowTitle("Spoglio:");
    setModal(true);
    colonne_ = [this] { return ColonneDelSistema(stato_, cartella_("zuv/zuv.zuv")); };

    tabellone_->setObjectName("MSFSpoglio");
    tabellone_->setMinimumSize(240, 190);
    auto* framSpoglio = new QGroupBox(this);
    framSpoglio->setObjectName("FramSpoglio");
    (new QVBoxLayout(framSpoglio))->addWidget(tabellone_);

    for (size_t i = 0; i < vai_.size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(Facce[i].testo), this);
        b->setObjectName(QString("SpoglioVai%1").arg(i));
        if (Facce[i].icona) b->setIcon(QIcon::fromTheme(Facce[i].icona));
        b->setToolTip(QString::fromUtf8(Facce[i].suggerimento));
        b->setAutoDefault(false);
        b->setMinimumWidth(40);
        b->installEventFilter(this);
        vai_[i] = b;
    }
    vai_[1]->setDefault(true);
    vai_[9]->setStyleSheet("background-color: #ff4040; color: white;");
    // The condition report of the drawn column is not built yet: its buttons stay disabled.
    vai_[7]->setEnabled(false);
    vai_[9]->setEnabled(false);

    check1_->setObjectName("Check1");
    check1_->setVisible(false);
    hScroll2_->setObjectName("HScroll2");
    hScroll2_->setRange(1, 6);
    hScroll2_->setValue(6);
    label3_->setObjectName("Label3");

    // The chart: the bars of the classes 0 to 6 and their counts.
    auto* pannelloGrafico = new QWidget(this);
    auto* lg = new QVBoxLayout(pannelloGrafico);
    lg->setContentsMargins(0, 0, 0, 0);
    grafico_->setObjectName("Grafico");
    grafico_->setMinimumSize(380, 240);
    lg->addWidget(grafico_, 1);
    auto* righeConti = new QHBoxLayout;
    righeConti->addSpacing(40);
    for (size_t k = 0; k < conteggi_.size(); ++k) {
        auto* l = new QLabel("0", this);
        l->setObjectName(QString("SpogRis%1").arg(k));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        conteggi_[k] = l;
        righeConti->addWidget(l, 1);
    }
    lg->addLayout(righeConti);
    cornice_->setObjectName("MSFVincite");
    cornice_->ImpostaOrdinamento(OrdinamentoGriglia::PerColonna);
    cornice_->Vista()->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    cornice_->Vista()->setWordWrap(false);
    cornice_->Vista()->verticalHeader()->hide();
    cornice_->Vista()->setColumnWidth(0, 150);
    for (int c = 1; c <= 7; ++c)
        cornice_->Vista()->setColumnWidth(c, 52);
    vista_->addWidget(pannelloGrafico);
    vista_->addWidget(cornice_);

    // The archive navigation and the report's printouts come with the condition report.
    auto* la = new QHBoxLayout(frame1_);
    for (int i = 0; i < 4; ++i) {
        static const char* frecce[4] = {"<---", "-->", "<<", ">>"};
        auto* b = new QPushButton(frecce[i], frame1_);
        b->setObjectName(QString("CommArc%1").arg(i));
        b->setEnabled(false);
        b->setAutoDefault(false);
        la->addWidget(b);
    }
    auto* labArch = new QLabel(frame1_);
    labArch->setObjectName("LabArch");
    la->addWidget(labArch, 1);
    auto* stampaDebug = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        static const char* testi[2] = {"Stampa Debug", "Stampa Debug Errori"};
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("ComStampaDebug%1").arg(i));
        b->setEnabled(false);
        b->setAutoDefault(false);
        stampaDebug->addWidget(b);
    }
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setAutoDefault(false);
    aiuto->setFlat(true);
    aiuto->setToolTip("Aiuto (F1)");
    stampaDebug->addStretch();
    stampaDebug->addWidget(aiuto);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(framSpoglio, 1);
    auto* scelta = new QHBoxLayout;
    scelta->addWidget(hScroll2_, 1);
    scelta->addWidget(label3_);
    sinistra->addLayout(scelta);
    sinistra->addWidget(check1_);
    auto* destra = new QVBoxLayout;
    destra->addWidget(vista_, 1);
    auto* sopra = new QHBoxLayout;
    sopra->addLayout(sinistra, 0);
    sopra->addLayout(destra, 1);
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* b : vai_)
        pulsanti->addWidget(b);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(sopra, 1);
    tutto->addLayout(pulsanti);
    tutto->addWidget(frame1_);
    tutto->addLayout(stampaDebug);
    resize(760, 440);

    // Loading: the fixed numbers, the place, the marks.
    if (stato_.NumeriFissi > 0) {
        check1_->setVisible(true);
        check1_->setChecked(true);
    }
    RipristinaPosizione(this, stato_, SlotPosizione);
    LeggiMarcheVincente(cartella_(FileMarcheVincente), stato_.NumeroMassimo, stato_.NumeriEstratti);
    ColoraNumeri();
    modello_->MostraSpoglio({});

    connect(tabellone_, &TabelloneNumeri::Tasto, this, &Spoglio::TastoTabellone);
    connect(tabellone_, &TabelloneNumeri::Rilascio, this, [this](int n, Qt::MouseButton b) {
        interazione_ = static_cast<int>(b);
        Segna(n, ModoSegno::Alterna);
    });
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this](int v) {
        numeriSpoglio_ = v;
        label3_->setText(QString::number(v));
    });
    connect(vai_[0], &QPushButton::clicked, this, &Spoglio::CancellaColonna);
    connect(vai_[1], &QPushButton::clicked, this, &Spoglio::IniziaSpoglio);
    connect(vai_[2], &QPushButton::clicked, this, &Spoglio::Interrompi);
    connect(vai_[3], &QPushButton::clicked, this, &Spoglio::reject);
    connect(vai_[4], &QPushButton::clicked, this, &Spoglio::SpogliaTutti);
    connect(vai_[5], &QPushButton::clicked, this, [this] { MostraGrafico(true); });
    connect(vai_[6], &QPushButton::clicked, this, [this] { MostraGrafico(false); });
    connect(vai_[8], &QPushButton::clicked, this, &Spoglio::NumeriDaPronostico);
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QStringLiteral("spoglio")); });
    MostraGrafico(true);
}

Spoglio::~Spoglio() {
    lavori_.FermaEAspetta(this);
}

void Spoglio::ImpostaColonne(std::function<ColonneSistema()> colonne) {
    colonne_ = std::move(colonne);
}

void Spoglio::NascondiPulsantiSistema() {
    for (int i : {4, 7, 9})
        vai_[static_cast<size_t>(i)]->hide();
}

QTableView* Spoglio::Vincite() const {
    return cornice_->Vista();
}

void Spoglio::ColoraNumeri() {
    tabellone_->Ridipingi();
}

void Spoglio::Segna(int numero, ModoSegno modo) {
    SegnaNumeroSpoglio(stato_.NumeriEstratti, stato_.NumeroMassimo, numero, modo);
    ColoraNumeri();
}

void Spoglio::TastoTabellone(int numero, const QString& testo) {
    vai_[1]->setDefault(true);
    const QChar c = testo.isEmpty() ? QChar() : testo.at(0);
    if (c == '\b' || c == '-' || c == 'C' || c == 'c') {
        Segna(numero, ModoSegno::Togli);
    } else if (c == ' ' || c == '+' || c == 'S' || c == 's') {
        Segna(numero, ModoSegno::Segna);
    } else if (c == 'F' || c == 'f') {
        interazione_ = 2;
        Segna(numero, ModoSegno::Alterna);
        return; // the cursor stays
    } else if (c == 'P' || c == 'p') {
        NumeriDaPronostico();
    }
    tabellone_->Avanza();
}

bool Spoglio::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        for (QPushButton* b : vai_)
            if (o == b) {
                const QString t = static_cast<QKeyEvent*>(e)->text();
                if (t == "P" || t == "p") {
                    if (!InCorso()) {
                        NumeriDaPronostico();
                        tabellone_->setFocus();
                    }
                    return true;
                }
            }
    }
    return QDialog::eventFilter(o, e);
}

void Spoglio::MostraGrafico(bool grafico) {
    vista_->setCurrentIndex(grafico ? 0 : 1);
}

void Spoglio::MostraBarre(const std::array<int64_t, 7>& vincite, int64_t totali) {
    const std::array<int, 7> h = AltezzeBarre(vincite, totali);
    std::vector<double> percentuali;
    for (int a : h)
        percentuali.push_back(100.0 * a / ScalaBarre);
    grafico_->ImpostaAltezze(percentuali);
    for (size_t k = 0; k < 7; ++k)
        conteggi_[k]->setText(QString::number(vincite[k]));
}

void Spoglio::Occupato(bool occupato, bool tutti) {
    for (int i : {0, 1, 4, 8})
        vai_[static_cast<size_t>(i)]->setEnabled(!occupato);
    if (tutti)
        for (int i : {5, 6})
            vai_[static_cast<size_t>(i)]->setEnabled(!occupato);
    check1_->setEnabled(!occupato);
    tabellone_->setEnabled(!occupato);
    setCursor(occupato ? Qt::BusyCursor : Qt::ArrowCursor);
    if (occupato) vai_[2]->setFocus();
}

void Spoglio::IniziaSpoglio() {
    if (InCorso()) return;
    statoSpoglio_ = "Avvio";
    Occupato(true, false);
    const ColonneSistema colonne = colonne_();
    const MarcheNumeri marche = stato_.NumeriEstratti;
    inCorso_ = std::make_shared<ContiInCorso>();
    totaliInCorso_ = colonne.totali;
    MostraBarre({}, colonne.totali);
    modello_->MostraSpoglio({});
    auto conti = inCorso_;
    EsecutoreLavori::Opzioni o;
    o.chiave = "spoglio";
    o.avanzamento = [this, conti](double) {
        std::array<int64_t, 7> v{};
        for (size_t k = 0; k < 7; ++k)
            v[k] = conti->vincite[k].load(std::memory_order_relaxed);
        MostraBarre(v, totaliInCorso_);
    };
    o.dopo = [this] {
        Occupato(false, false);
        tabellone_->setFocus();
        if (statoSpoglio_ == "Esci") {
            statoSpoglio_.clear();
            Chiudi();
            return;
        }
        statoSpoglio_.clear();
    };
    lavoro_ = lavori_.Avvia(
        this,
        [colonne, marche, conti](ControlloLavoro& c) {
            return SpogliaSistema(colonne, marche, c, conti.get());
        },
        [this](EsitoSpoglio esito) { FineSpoglio(esito); }, std::move(o));
}

void Spoglio::FineSpoglio(const EsitoSpoglio& esito) {
    MostraBarre(esito.VinciteSpoglio, esito.totali);
    modello_->MostraSpoglio(RigheVincite(esito, stato_.NomeSistema));
    cornice_->ImpostaOrdinamento(modello_->rowCount() <= 10000 ? OrdinamentoGriglia::PerColonna
                                                               : OrdinamentoGriglia::Nessuno);
    cornice_->Vista()->scrollToBottom();
    if (!esito.errore.empty()) {
        const std::string nome = stato_.NomeSistema + ".cna";
        messaggi_.Avviso(113, "Sistema inesistente  = " + nome,
                         {esito.errore, "Il sistema = " + nome, "non e sviluppato,",
                          "sviluppare il sistema prima!"});
        // The check failed: the window closes, as after any failure of its check.
        statoSpoglio_ = "Esci";
    }
}

void Spoglio::SpogliaTutti() {
    if (InCorso()) return;
    statoSpoglio_ = "Avvio";
    Occupato(true, true);
    MostraGrafico(false);
    modello_->Svuota();
    const ColonneSistema colonne = colonne_();
    const MarcheNumeri marche = stato_.NumeriEstratti;
    const std::string nome = stato_.NomeSistema;
    const CartellaProgramma cartella = cartella_;
    EsecutoreLavori::Opzioni o;
    o.chiave = "spoglio";
    o.dopo = [this] {
        Occupato(false, true);
        tabellone_->setFocus();
        const bool esci = statoSpoglio_ == "Esci";
        statoSpoglio_.clear();
        if (esci) Chiudi();
    };
    lavoro_ = lavori_.Avvia(
        this,
        [cartella, nome, colonne, marche](ControlloLavoro& c) {
            return SpogliaTuttiSistemi(cartella, nome, colonne, marche, c);
        },
        [this](EsitoTuttiSistemi esito) {
            modello_->MostraSistemi(RigheTuttiSistemi(esito));
            cornice_->ImpostaOrdinamento(OrdinamentoGriglia::Nessuno);
            QTableView* v = cornice_->Vista();
            v->clearSpans();
            for (int r = 0; r < modello_->rowCount(); ++r)
                if (modello_->RigaGuasta(r)) v->setSpan(r, 1, 1, 7);
            v->scrollToTop();
        },
        std::move(o));
}

void Spoglio::NumeriDaPronostico() {
    if (InCorso()) return;
    Casuale casuale(QDateTime::currentMSecsSinceEpoch());
    NumeriDalPronostico(stato_.NumeriEstratti, stato_.NumeriPronostico, stato_.NumeroMassimo,
                        numeriSpoglio_, check1_->isVisible() && check1_->isChecked(), casuale);
    ColoraNumeri();
    IniziaSpoglio();
}

void Spoglio::CancellaColonna() {
    for (int n = 0; n <= 90; ++n)
        stato_.NumeriEstratti[static_cast<size_t>(n)] = 0;
    ColoraNumeri();
}

void Spoglio::Interrompi() {
    if (!InCorso()) return;
    if (statoSpoglio_ == "Avvio") statoSpoglio_ = "Stop";
    lavori_.Ferma(lavoro_);
}

void Spoglio::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && interazione_ == 0 &&
        !InCorso() && !chiusa_)
        IniziaSpoglio();
}

void Spoglio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (cursoreAllApertura) {
        cursoreAllApertura = false;
        CursoreSuBottone(vai_[1]);
    }
}

void Spoglio::reject() {
    if (InCorso()) {
        // A close asked during a check stops it; the window closes once it has stopped.
        statoSpoglio_ = "Esci";
        lavori_.Ferma(lavoro_);
        return;
    }
    Chiudi();
}

void Spoglio::closeEvent(QCloseEvent* e) {
    if (InCorso()) {
        e->ignore();
        reject();
        return;
    }
    e->ignore();
    Chiudi();
}

void Spoglio::Chiudi() {
    if (chiusa_) return;
    chiusa_ = true;
    RicordaPosizione(this, stato_, SlotPosizione);
    const Esito e = ScriviMarche(cartella_(FileMarcheVincente), stato_.NumeroMassimo,
                                 stato_.NumeriEstratti);
    if (!e)
        messaggi_.Avviso(113, "Spoglio:",
                         {"Il file non può essere scritto:", FileMarcheVincente, e.messaggio, ""});
    QDialog::reject();
}

} // namespace numelio
