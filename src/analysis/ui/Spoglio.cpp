/*
 * Runs the check of a system against the numbers marked on the board and shows the result as bars,
 * as a win list and, on request, as a condition report. The marks live in stato_.NumeriEstratti:
 * the constructor reads them from disk and Chiudi writes them back. IniziaSpoglio and SpogliaTutti
 * hand copies of the marks and columns to a background job, whose result fills the models;
 * DopoSpoglio then closes the window or restores the focus. statoSpoglio_ carries a close asked
 * during the job to that last step.
 */
#include "analysis/ui/Spoglio.h"

#include "analysis/EditoriRapporto.h"
#include "analysis/RapportoCondizioni.h"
#include "analysis/SpoglioSistema.h"
#include "analysis/SpoglioSistemi.h"
#include "analysis/ui/GraficoBarre.h"
#include "analysis/ui/ModelloRapporto.h"
#include "analysis/ui/ModelloVincite.h"
#include "shell/ui/TabelloneNumeri.h"
#include "common/CartellaProgramma.h"
#include "common/Casuale.h"
#include "common/Messaggi.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "common/FormatoNumeri.h"
#include "print/ui/ServizioStampanti.h"
#include "print/ui/StampaProgramma.h"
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
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int SlotPosizione = 87; // CoordinateFinestre 87 and 88
// Kept outside the class because it is set before the window exists; showEvent uses it up.
bool cursoreAllApertura = false;

// A null icona makes a button of text alone. senzaIcona comes into play when the theme returns a
// null icon.
struct Faccia {
    const char* icona;  // freedesktop name
    const char* testo;  // caption
    const char* suggerimento;
    const char* senzaIcona; // the caption when the desktop has no such icon
};
// The position in this table is the button's index in vai_. The connections, Occupato and
// NascondiPulsantiSistema use the same numbers, such as 2 for stop and 7 for the report, so a new
// order here must be carried over to all of them.
const std::array<Faccia, 10> Facce{{
    {"edit-clear", "", " Cancella colonna ", "Cancella"},
    {"media-playback-start", "", " Inizia spoglio ", "Spoglio"},
    {"media-playback-stop", "", " Interrompi lo spoglio ", "Stop"},
    {"system-log-out", "", "", "Esci"},
    {"system-search", "", " Spoglia tutti i sistemi ", "Tutti"},
    {"x-office-presentation", "", " Grafico ", "Grafico"},
    {"x-office-spreadsheet", "", " Vincite ", "Vincite"},
    {"dialog-information", "", " Debug ", "Debug"},
    {nullptr, "<P>", " Inserisci Sei Numeri A Pronostico ", ""},
    {nullptr, "<>", "", ""},
}};

} // namespace

void Spoglio::CursoreAllaProssimaApertura() {
    cursoreAllApertura = true;
}

// Builds the widgets first, then loads the marks and the recent archive, and connects the signals
// last, so that the values set while building trigger no slot. No check starts here; the first one
// comes from changeEvent when the window becomes active.
Spoglio::Spoglio(StatoProgramma& stato, const CartellaProgramma& cartella, EsecutoreLavori& lavori,
                 Messaggi& messaggi, QWidget* parent, ServiziSpoglio servizi)
    : QDialog(parent), stato_(stato), cartella_(cartella), lavori_(lavori), messaggi_(messaggi),
      servizi_(std::move(servizi)),
      tabellone_(new TabelloneNumeri(
          [this](int n) {
              // A drawn number takes precedence over a forecast one: a number that is both shows
              // ColoreSegnato.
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
      frame1_(new QGroupBox("Archivio, Ultime 5000 Colonne:", this)),
      labArch_(new QLabel(frame1_)), modelloRapporto_(new ModelloRapporto(this)),
      corniceRapporto_(
          new CorniceGriglia(modelloRapporto_, ServiziGriglia{&stato, &cartella, &messaggi}, this)) {
    setObjectName("spoglio");
    setWindowTitle("Spoglio:");
    setModal(true);
    // The source is a function called at the start of each check, so it sees the system as it
    // stands at that moment. ImpostaColonne can put another in its place.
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
        if (Facce[i].icona && b->icon().isNull()) b->setText(QString::fromUtf8(Facce[i].senzaIcona));
        // Without this a button that gets the focus would become the dialog's default, and Enter
        // would no longer start the check.
        b->setAutoDefault(false);
        b->setMinimumWidth(40);
        // The filter lets the P key work while the focus is on a button.
        b->installEventFilter(this);
        vai_[i] = b;
    }
    vai_[1]->setDefault(true);
    vai_[9]->setStyleSheet("background-color: #ff4040; color: white;");
    vai_[9]->setToolTip(" Solo errori ");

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

    // The archive navigation and the report's printouts.
    frame1_->setObjectName("Frame1");
    auto* la = new QHBoxLayout(frame1_);
    for (size_t i = 0; i < commArc_.size(); ++i) {
        // The index of the arrow is cast to MossaArchivio in MuoviArchivio, so these captions must
        // stay in the order of that enumeration.
        static const char* frecce[4] = {"<---", "-->", "<<", ">>"};
        auto* b = new QPushButton(frecce[i], frame1_);
        b->setObjectName(QString("CommArc%1").arg(i));
        b->setAutoDefault(false);
        la->addWidget(b);
        commArc_[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { MuoviArchivio(static_cast<int>(i)); });
    }
    labArch_->setObjectName("LabArch");
    la->addWidget(labArch_, 1);
    auto* stampaDebug = new QHBoxLayout;
    for (size_t i = 0; i < stampaDebug_.size(); ++i) {
        static const char* testi[2] = {"Stampa Debug", "Stampa Debug Errori"};
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("ComStampaDebug%1").arg(i));
        b->setAutoDefault(false);
        stampaDebug->addWidget(b);
        stampaDebug_[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { StampaRapporto(static_cast<int>(i)); });
    }

    // The condition report: caption, value, failure mark.
    corniceRapporto_->setObjectName("MSFlCondizion");
    QTableView* rapporto = corniceRapporto_->Vista();
    rapporto->horizontalHeader()->hide();
    rapporto->verticalHeader()->hide();
    rapporto->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    rapporto->setColumnWidth(0, 250);
    rapporto->setColumnWidth(1, 68);
    rapporto->setColumnWidth(2, 30);
    rapporto->setWordWrap(false);
    rapporto->setSelectionMode(QAbstractItemView::SingleSelection);
    // Moves are reported without a pressed button, which the following of the mouse in eventFilter
    // needs.
    rapporto->setMouseTracking(true);
    // Both are watched because key events go to the table and mouse events to its viewport.
    rapporto->installEventFilter(this);
    rapporto->viewport()->installEventFilter(this);
    rapporto->setMinimumHeight(220);
    corniceRapporto_->hide();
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
    tutto->addWidget(corniceRapporto_, 1);
    tutto->addLayout(stampaDebug);
    resize(760, 440);

    // Loading: the fixed numbers, the place, the marks.
    if (stato_.NumeriFissi > 0) {
        // The box is shown just when fixed numbers exist, and NumeriDaPronostico counts it only
        // while it is visible.
        check1_->setVisible(true);
        check1_->setChecked(true);
    }
    RipristinaPosizione(this, stato_, SlotPosizione);
    // The marks must be in place before ColoraNumeri and AggiornaDebug, which both read them.
    LeggiMarcheVincente(cartella_(FileMarcheVincente), stato_.NumeroMassimo, stato_.NumeriEstratti);
    ColoraNumeri();
    modello_->MostraSpoglio({});
    label3_->setText(QString::fromStdString(Str(numeriSpoglio_)));
    archivio_ = CaricaArchivioRecente(cartella_);
    if (archivio_.Corrente()) labArch_->setText(QString::fromStdString(DataArchivio(archivio_)));
    AggiornaDebug();

    connect(tabellone_, &TabelloneNumeri::Tasto, this, &Spoglio::TastoTabellone);
    // The button is recorded before the mark changes. As interazione_ is no longer 0, a later
    // activation of the window does not start a check by itself.
    connect(tabellone_, &TabelloneNumeri::Rilascio, this, [this](int n, Qt::MouseButton b) {
        interazione_ = static_cast<int>(b);
        Segna(n, ModoMarca::Alterna);
    });
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this](int v) {
        numeriSpoglio_ = v;
        label3_->setText(QString::fromStdString(Str(v)));
    });
    connect(vai_[0], &QPushButton::clicked, this, &Spoglio::CancellaColonna);
    connect(vai_[1], &QPushButton::clicked, this, &Spoglio::IniziaSpoglio);
    connect(vai_[2], &QPushButton::clicked, this, &Spoglio::Interrompi);
    connect(vai_[3], &QPushButton::clicked, this, &Spoglio::reject);
    connect(vai_[4], &QPushButton::clicked, this, &Spoglio::SpogliaTutti);
    connect(vai_[5], &QPushButton::clicked, this, [this] { MostraGrafico(true); });
    connect(vai_[6], &QPushButton::clicked, this, [this] { MostraGrafico(false); });
    connect(vai_[7], &QPushButton::clicked, this, &Spoglio::MostraRapporto);
    connect(vai_[8], &QPushButton::clicked, this, &Spoglio::NumeriDaPronostico);
    connect(vai_[9], &QPushButton::clicked, this, &Spoglio::CambiaSoloErrori);
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QStringLiteral("spoglio")); });
    MostraGrafico(true);
}

// The functions of the job capture this window, so the job has to end before the members are
// destroyed.
Spoglio::~Spoglio() {
    lavori_.FermaEAspetta(this);
}

// Takes effect at the next check; a running one works on the columns it has already received.
void Spoglio::ImpostaColonne(std::function<ColonneSistema()> colonne) {
    colonne_ = std::move(colonne);
}

// Hides the walk over all systems, the report and its errors-only switch. The buttons stay in
// vai_, so the code that enables them by index still works.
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

// Marks set one at a time on the board pass through here, which keeps the colours and the "Debug"
// button in step with them. No check is started.
void Spoglio::Segna(int numero, ModoMarca modo) {
    SegnaNumeroSpoglio(stato_.NumeriEstratti, stato_.NumeroMassimo, numero, modo);
    ColoraNumeri();
    AggiornaDebug();
}

void Spoglio::AggiornaDebug() {
    // "Debug" shows the report of a drawn column of six numbers, and hides it whatever the
    // marks; the printouts need a report shown.
    vai_[7]->setEnabled(rapportoVisibile_ ||
                        ContaMarche(stato_.NumeriEstratti, stato_.NumeroMassimo) == 6);
    for (QPushButton* b : stampaDebug_)
        b->setEnabled(rapportoVisibile_);
}

// An empty text gives a null character that matches no branch, so such a key just moves the cursor
// on. P fills the board and starts a check at once, while the other letters change the marks
// alone.
void Spoglio::TastoTabellone(int numero, const QString& testo) {
    vai_[1]->setDefault(true);
    const QChar c = testo.isEmpty() ? QChar() : testo.at(0);
    if (c == '\b' || c == '-' || c == 'C' || c == 'c') {
        Segna(numero, ModoMarca::Togli);
    } else if (c == ' ' || c == '+' || c == 'S' || c == 's') {
        Segna(numero, ModoMarca::Segna);
    } else if (c == 'F' || c == 'f') {
        // The same value as a right click: interazione_ is then no longer 0 and the activation of
        // the window stops starting checks.
        interazione_ = 2;
        Segna(numero, ModoMarca::Alterna);
        return; // the cursor stays
    } else if (c == 'P' || c == 'p') {
        NumeriDaPronostico();
    }
    tabellone_->Avanza();
}

// Handles three things: the mouse over the report, the keys on the report, and P on the row of
// buttons.
bool Spoglio::eventFilter(QObject* o, QEvent* e) {
    QTableView* rapporto = Rapporto();
    if (o == rapporto->viewport() && e->type() == QEvent::MouseMove) {
        // The report follows the mouse: the cell under it becomes current.
        const QModelIndex i = rapporto->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        // The focus moves as well, so the next key goes to the report and its release is handled
        // below.
        rapporto->setFocus();
        if (i.isValid()) rapporto->setCurrentIndex(i);
    }
    if (o == rapporto->viewport() && e->type() == QEvent::MouseButtonRelease) {
        RilascioRapporto(static_cast<int>(static_cast<QMouseEvent*>(e)->button()));
        // The event is not consumed; the view still gets its own release.
        return false;
    }
    // A key held down sends repeated releases. They are skipped, so one press opens the editor
    // once.
    if (o == rapporto && e->type() == QEvent::KeyRelease &&
        !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
        RilascioRapporto(2);
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        for (QPushButton* b : vai_)
            if (o == b) {
                const QString t = static_cast<QKeyEvent*>(e)->text();
                if (t == "P" || t == "p") {
                    // During a check P does nothing, but the key is still consumed.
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
    // The page numbers follow the order of addWidget in the constructor: 0 the chart, 1 the win
    // list.
    vista_->setCurrentIndex(grafico ? 0 : 1);
}

void Spoglio::MostraBarre(const std::array<int64_t, 7>& vincite, int64_t totali) {
    // AltezzeBarre returns whole steps out of ScalaBarre, turned here into per cent: a bar of a
    // quarter of ScalaBarre becomes 25. The labels below show the plain counts.
    const std::array<int, 7> h = AltezzeBarre(vincite, totali);
    std::vector<double> percentuali;
    for (int a : h)
        percentuali.push_back(100.0 * a / ScalaBarre);
    grafico_->ImpostaAltezze(percentuali);
    for (size_t k = 0; k < 7; ++k)
        conteggi_[k]->setText(QString::number(vincite[k]));
}

// Locks what would change the marks or start another check, and leaves stop and exit usable. tutti
// also locks the switch between chart and list, because the walk reports in the list alone; during
// a single check the user may still change page.
void Spoglio::Occupato(bool occupato, bool tutti) {
    for (int i : {0, 1, 4, 8})
        vai_[static_cast<size_t>(i)]->setEnabled(!occupato);
    if (tutti)
        for (int i : {5, 6})
            vai_[static_cast<size_t>(i)]->setEnabled(!occupato);
    check1_->setEnabled(!occupato);
    tabellone_->setEnabled(!occupato);
    corniceRapporto_->setEnabled(!occupato);
    setCursor(occupato ? Qt::BusyCursor : Qt::ArrowCursor);
    // The widget that had the focus may just have been disabled, so stop takes it. DopoSpoglio
    // moves it on afterwards.
    if (occupato) vai_[2]->setFocus();
}

// Checks the current system in the background. A call during a running check does nothing, so the
// callers need not test for it themselves.
void Spoglio::IniziaSpoglio() {
    if (InCorso()) return;
    // "Avvio" stands while the job runs undisturbed; Interrompi turns it into "Stop" and reject
    // into "Esci".
    statoSpoglio_ = "Avvio";
    Occupato(true, false);
    const ColonneSistema colonne = colonne_();
    // The job gets copies taken here, so the shared state can change without disturbing its count.
    const MarcheNumeri marche = stato_.NumeriEstratti;
    // The running counters are shared by the job, which raises them, and the progress function,
    // which reads them. Each holds a share of the ownership, so the counters last as long as
    // either needs them.
    inCorso_ = std::make_shared<ContiInCorso>();
    totaliInCorso_ = colonne.totali;
    MostraBarre({}, colonne.totali);
    modello_->MostraSpoglio({});
    auto conti = inCorso_;
    EsecutoreLavori::Opzioni o;
    o.chiave = "spoglio";
    // Relaxed reads may mix counts of slightly different moments. That is enough for moving bars,
    // as FineSpoglio draws the final numbers.
    o.avanzamento = [this, conti](double) {
        std::array<int64_t, 7> v{};
        for (size_t k = 0; k < 7; ++k)
            v[k] = conti->vincite[k].load(std::memory_order_relaxed);
        MostraBarre(v, totaliInCorso_);
    };
    // The controls are enabled before DopoSpoglio, since it gives the focus to one of them and a
    // disabled widget cannot take it.
    o.dopo = [this] {
        Occupato(false, false);
        DopoSpoglio();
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
    // Up to 10000 rows, the totals included, the list can be sorted by column; from 10001 on
    // sorting is off.
    cornice_->ImpostaOrdinamento(modello_->rowCount() <= 10000 ? OrdinamentoGriglia::PerColonna
                                                               : OrdinamentoGriglia::Nessuno);
    // The totals are the last row, so the end of the list is brought into view.
    cornice_->Vista()->scrollToBottom();
    // The result is shown even on an error; the state set at the end of this branch makes
    // DopoSpoglio close the window.
    if (!esito.errore.empty()) {
        const std::string nome = stato_.NomeSistema + ".cna";
        messaggi_.Avviso(113, "Sistema inesistente  = " + nome,
                         {esito.errore, "Il sistema = " + nome, "non e sviluppato,",
                          "sviluppare il sistema prima!"});
        // The check failed: the window closes, as after any failure of its check.
        statoSpoglio_ = "Esci";
    }
}

// Walks over every saved system with the same marks. It runs under the same job key as the single
// check and shares its ending, but reports in the win list instead of the bars.
void Spoglio::SpogliaTutti() {
    if (InCorso()) return;
    statoSpoglio_ = "Avvio";
    Occupato(true, true);
    MostraGrafico(false);
    modello_->Svuota();
    const ColonneSistema colonne = colonne_();
    const MarcheNumeri marche = stato_.NumeriEstratti;
    const std::string nome = stato_.NomeSistema;
    // Folder and name are copied too, so the job does not reach through the window's references.
    const CartellaProgramma cartella = cartella_;
    EsecutoreLavori::Opzioni o;
    o.chiave = "spoglio";
    o.dopo = [this] {
        Occupato(false, true);
        DopoSpoglio();
    };
    lavoro_ = lavori_.Avvia(
        this,
        [cartella, nome, colonne, marche](ControlloLavoro& c) {
            return SpogliaTuttiSistemi(cartella, nome, colonne, marche, c);
        },
        [this](EsitoTuttiSistemi esito) {
            modello_->MostraSistemi(RigheTuttiSistemi(esito));
            // A sort would part each system from the painted row below it. It would also upset the
            // spans, which are set by row position.
            cornice_->ImpostaOrdinamento(OrdinamentoGriglia::Nessuno);
            QTableView* v = cornice_->Vista();
            v->clearSpans();
            // RigaGuasta expects a natural row, and the rows are unsorted here, so r fits both
            // model and view. The reason of a failed system covers columns 1 to 7 as one cell.
            for (int r = 0; r < modello_->rowCount(); ++r)
                if (modello_->RigaGuasta(r)) v->setSpan(r, 1, 1, 7);
            v->scrollToTop();
        },
        std::move(o));
}

// The end of every check: the window closes when a close was asked meanwhile; otherwise the
// report is rebuilt while it is shown, the report's cell that a click left current is made
// current again and the focus goes back where the check was started from.
void Spoglio::DopoSpoglio() {
    const bool esci = statoSpoglio_ == "Esci";
    statoSpoglio_.clear();
    // Without a request the focus goes to the board. The request is cleared at once, so it serves
    // one check.
    QWidget* fuoco = fuocoDopo_ ? fuocoDopo_ : tabellone_;
    fuocoDopo_ = nullptr;
    if (esci) {
        // The window is about to close, so the remembered cell is dropped and the report is not
        // rebuilt.
        cellaDaRipristinare_.reset();
        Chiudi();
        return;
    }
    if (rapportoVisibile_) AnalizzaCondizioniColonna();
    if (cellaDaRipristinare_) {
        const auto [r, c] = *cellaDaRipristinare_;
        cellaDaRipristinare_.reset();
        Rapporto()->setCurrentIndex(modelloRapporto_->index(r, c));
        fuoco = Rapporto();
    }
    fuoco->setFocus();
}

// Replaces the marks with numbers taken from the forecast, as many as the scroll bar says, and
// checks them straight away.
void Spoglio::NumeriDaPronostico() {
    if (InCorso()) return;
    // The clock in milliseconds is the seed, so repeated requests can give different numbers.
    Casuale casuale(QDateTime::currentMSecsSinceEpoch());
    NumeriDalPronostico(stato_.NumeriEstratti, stato_.NumeriPronostico, stato_.NumeroMassimo,
                        numeriSpoglio_, check1_->isVisible() && check1_->isChecked(), casuale);
    ColoraNumeri();
    AggiornaDebug();
    IniziaSpoglio();
}

void Spoglio::CancellaColonna() {
    // The whole array is cleared, index 0 and numbers above NumeroMassimo included. The bars and
    // the list keep the last result until the next check.
    for (int n = 0; n <= 90; ++n)
        stato_.NumeriEstratti[static_cast<size_t>(n)] = 0;
    ColoraNumeri();
    AggiornaDebug();
}

QTableView* Spoglio::Rapporto() const {
    return corniceRapporto_->Vista();
}

void Spoglio::AnalizzaCondizioniColonna() {
    const IngressoRapporto ingresso = PreparaRapporto(stato_);
    // The member has the same name and hides the free function, hence the namespace in front.
    const RapportoColonna r = numelio::AnalizzaCondizioniColonna(ingresso, stato_.NumeriEstratti);
    modelloRapporto_->Mostra(soloErrori_ ? VistaSoloErrori(r) : r.righe);
    // A hidden report is shown here, so "Solo errori" can open it too, without the extra height
    // that MostraRapporto adds.
    if (!rapportoVisibile_) {
        rapportoVisibile_ = true;
        corniceRapporto_->show();
    }
    AggiornaDebug();
}

void Spoglio::MostraRapporto() {
    constexpr int Altezza = 300; // what the report adds to the window's height
    if (rapportoVisibile_) {
        rapportoVisibile_ = false;
        corniceRapporto_->hide();
        // The height never falls below 440: a window of 800 goes back to 500, one of 700 to 440
        // and not 400. A maximized window keeps its size.
        if (windowState() == Qt::WindowNoState) resize(width(), std::max(440, height() - Altezza));
        AggiornaDebug();
        return;
    }
    if (windowState() == Qt::WindowNoState) resize(width(), height() + Altezza);
    AnalizzaCondizioniColonna();
    // The first cell is made current so that a key has a row to act on at once.
    Rapporto()->setCurrentIndex(modelloRapporto_->index(0, 0));
}

void Spoglio::CambiaSoloErrori() {
    soloErrori_ = !soloErrori_;
    AnalizzaCondizioniColonna();
}

void Spoglio::ApriCondizioneRiga() {
    // A left click just selects the row.
    if (interazione_ == static_cast<int>(Qt::LeftButton)) return;
    stato_.RichiestaChiusura = 0;
    const QModelIndex corrente = Rapporto()->currentIndex();
    const int32_t codice = corrente.isValid() ? modelloRapporto_->CodiceRiga(corrente.row()) : 0;
    const std::optional<EditoreRiga> editore = EditoreDellaRiga(codice);
    // A row without an editor and a window without the opening service both end here.
    if (!editore || !servizi_.apri) return;
    // The condition type is set before the editor opens, so it is already in the shared state by
    // then.
    if (editore->TipoCondizione) stato_.TipoCondizione = *editore->TipoCondizione;
    // When the editor could not be opened, the step for the levels is skipped as well.
    if (!servizi_.apri(editore->finestra)) return;
    if (editore->livelli) {
        stato_.TipoCondizione = 87;
        servizi_.apri(NomiFinestre::AggiornaGrigliaCondizioni);
    }
}

// A button released on the report: 1 left, 2 right, 4 middle; 2 after a key too. The editor
// opens but for the left button, and all but the middle one check again.
void Spoglio::RilascioRapporto(int pulsante) {
    if (InCorso()) return;
    const QModelIndex corrente = Rapporto()->currentIndex();
    // Set before the editor opens: ApriCondizioneRiga tests it, and when the window becomes active
    // again after the editor, changeEvent finds it different from 0 and starts no check of its
    // own.
    interazione_ = pulsante;
    ApriCondizioneRiga();
    // The cell is remembered across the check, because DopoSpoglio rebuilds the report before
    // making it current again.
    if (corrente.isValid()) cellaDaRipristinare_ = {corrente.row(), corrente.column()};
    // The value 2, from the right button or a key, starts a check here. Any other button gets its
    // cell and the focus back at once.
    if (pulsante == static_cast<int>(Qt::RightButton)) {
        IniziaSpoglio();
        return;
    }
    if (cellaDaRipristinare_) {
        const auto [r, c] = *cellaDaRipristinare_;
        cellaDaRipristinare_.reset();
        Rapporto()->setCurrentIndex(modelloRapporto_->index(r, c));
    }
    Rapporto()->setFocus();
}

void Spoglio::MuoviArchivio(int indice) {
    if (InCorso()) return;
    // Called by its full name because this member hides it. When it fails the message appears and
    // the marks stay as they were.
    if (!numelio::MuoviArchivio(archivio_, static_cast<MossaArchivio>(indice))) {
        messaggi_.Avviso(113, TitoloArchivioMancante, RigheArchivioMancante());
        return;
    }
    frame1_->setTitle(QString::fromStdString(TitoloArchivio(archivio_)));
    labArch_->setText(QString::fromStdString(DataArchivio(archivio_)));
    // The draw is written into the shared marks before the repaint and the check, which both read
    // them.
    SegnaEstrazione(*archivio_.Corrente(), stato_.NumeroMassimo, stato_.NumeriEstratti);
    ColoraNumeri();
    AggiornaDebug();
    // The focus returns to the arrow just used, so the user can go on through the archive;
    // otherwise it would end on the board.
    fuocoDopo_ = commArc_[static_cast<size_t>(indice)];
    IniziaSpoglio();
}

void Spoglio::StampaRapporto(int indice) {
    ServizioStampanti& stampanti = ServizioStampanti::Programma();
    // The printer is selected before the question, which shows its name.
    stampanti.Seleziona(stato_.StampanteTabulato);
    const int risposta = messaggi_.Avviso(
        105, "Stampante in corso... " + stampanti.DeviceName(),
        {"", "Accettarsi che la carta sia inserita", "è che la stampante sia accesa.",
         "Premere 'Sì' Per Procedere con la Stampa."});
    if (risposta != 1) return;
    // The rows come from the model as it stands, so a report limited to errors prints no others
    // whichever button is used. Index 1 asks for the errors alone.
    const std::vector<std::vector<std::string>> pagine =
        PagineStampaDebug(LineeStampaDebug(modelloRapporto_->RigheMostrate(), indice == 1));
    ServizioStampanti::Comando comando(stampanti);
    auto ep = NuovoEasyPrint();
    ep->PaperSize(9);
    ep->Orientation(1);
    ep->FontName("Courier New");
    ep->FontBold(false);
    ep->FontSize(9);
    for (size_t p = 0; p < pagine.size(); ++p) {
        // The break comes between pages, which leaves no blank sheet at either end.
        if (p > 0) ep->NewPage();
        // Lines start at 15 and step by 4, so the third stands at 23. Nothing here checks the
        // height of the sheet: the split into pages is made by PagineStampaDebug.
        float y = 15;
        for (const std::string& linea : pagine[p]) {
            ep->PrintLeft(20, y, linea);
            y += 4;
        }
    }
    ep->EndDoc();
}

void Spoglio::Interrompi() {
    if (!InCorso()) return;
    // Just "Avvio" is replaced, so a close already asked with "Esci" is not lost.
    if (statoSpoglio_ == "Avvio") statoSpoglio_ = "Stop";
    lavori_.Ferma(lavoro_);
}

// Starts a check by itself when the window becomes active, as long as interazione_ is still 0. A
// click on the board, F, or a release on the report ends this. chiusa_ keeps a late activation
// from starting a job in a closing window.
void Spoglio::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && interazione_ == 0 &&
        !InCorso() && !chiusa_)
        IniziaSpoglio();
}

void Spoglio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The pointer can be placed once the button is on screen. The flag is cleared first, so it
    // serves one opening.
    if (cursoreAllApertura) {
        cursoreAllApertura = false;
        CursoreSuBottone(vai_[1]);
    }
}

void Spoglio::reject() {
    if (InCorso()) {
        // A close asked during a check stops it; the window closes once it has stopped.
        statoSpoglio_ = "Esci";
        // Ferma asks the job to stop; the closing itself is left to DopoSpoglio.
        lavori_.Ferma(lavoro_);
        return;
    }
    Chiudi();
}

void Spoglio::closeEvent(QCloseEvent* e) {
    // The event is refused in both cases, because closing goes through Chiudi, which saves the
    // position and the marks.
    if (InCorso()) {
        e->ignore();
        reject();
        return;
    }
    e->ignore();
    Chiudi();
}

void Spoglio::Chiudi() {
    // A second call does nothing, so the marks are written and an error is reported once.
    if (chiusa_) return;
    chiusa_ = true;
    RicordaPosizione(this, stato_, SlotPosizione);
    // A failed write is reported but does not keep the window open; the marks are still in stato_.
    const Esito e = ScriviMarche(cartella_(FileMarcheVincente), stato_.NumeroMassimo,
                                 stato_.NumeriEstratti);
    if (!e)
        messaggi_.Avviso(113, "Spoglio:",
                         {"Il file non può essere scritto:", FileMarcheVincente, e.messaggio, ""});
    // The base version is called on purpose: the override would come back to Chiudi, which returns
    // at once when chiusa_ is set, and the dialog would stay open.
    QDialog::reject();
}

} // namespace numelio
