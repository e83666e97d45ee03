/*
 * Builds a statistics window from a fixed table of profiles and keeps its grid in step with the
 * draws. Construction lays out the grid, the controls and the buttons, and fills the headings
 * only; rows arrive through Calcola, which the opener, the controls and button 4 call. Calcola
 * turns the controls into a choice, has the table computed, hands it to the model and then refits
 * the columns and the window width. The choice last computed is kept apart from the live controls,
 * because the exports and the printout must describe the table on show. The outer window's size
 * and place are settled on the first show and the place is stored on closing.
 */
#include "statistics/ui/FinestraStatistica.h"

#include "archive/FileArchivio.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "print/ui/StampaProgramma.h"
#include "shell/PosizioniFinestre.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/ServiziFinestre.h"
#include "statistics/ui/ModelloStatistica.h"
#include "statistics/ui/StatEsportaPronostico.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

namespace {

namespace N = NomiFinestre;
using S = StatisticaNumeri;
using C = ControlliStatistica;

// clang-format off
const ProfiloFinestraStatistica Profili[] = {
    {N::StatisticheS, S::Ritardi, "Ritardi:", nullptr, 7725, 6030, false, 0, true, false,
     {400, 170, 640, 640, 640, 640, 640, 640}, 280, 280, C::Nessuno},
    {N::StatAnalisi3, S::Cicli, "Frequenza Numeri in Cicli:", "Frequenza Numeri in Cicli:",
     8800, 7890, true, 1, true, true, {600, 1100, 1500, 1000, 1400}, 250, 500, C::Cicli},
    {N::StatAnalisi4, S::Frequenze, "Frequenza dei 49 Numeri:", "", 7605, 7350, true, 2, false,
     true, {750, 850, 950, 950, 950, 720}, 280, 280, C::Nessuno},
    {N::StatAnalisi5, S::Bonus, "Analisi SuperStar e Numero Jolly", "", 7875, 7605, false, 0,
     false, true, {750, 920, 950, 950, 950, 750}, 280, 280, C::Bonus},
    {N::StatAmbi, S::Ambi, "Analisi degli Ambi", "", 8085, 7605, false, 0, false, true,
     {800, 920, 950, 950, 950, 650}, 280, 280, C::Ambi},
    {N::StataaTerni, S::Terni, "Analisi dei Terni", "", 8085, 7605, false, 0, false, true,
     {800, 920, 950, 950, 950, 650}, 280, 280, C::Terni},
};
// clang-format on

// The pair of saved places the statistics windows share.
constexpr int PosizioneStatistiche = 81;

// The result is a whole number of pixels: any fraction of a pixel is dropped, not rounded.
int Px(int twip) {
    return twip / TwipPerPixel;
}

// The length comes from the view itself, so the text needs no terminating zero.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The light cyan of the chosen view's button.
const char* const Scelto = "background-color: #00FFFF;";

} // namespace

// The reference points into the static table, so a window can keep it as a member for its whole
// life.
const ProfiloFinestraStatistica& ProfiloFinestra(StatisticaNumeri tipo) {
    for (const ProfiloFinestraStatistica& p : Profili)
        if (p.tipo == tipo) return p;
    // A kind without a row of its own gets the first profile, Ritardi, so the caller needs no null
    // check.
    return Profili[0];
}

// The profile is bound before the body runs, since Costruisci reads it throughout. The object name
// matters beyond styling: the code that opens the windows finds one already open by it. Nothing is
// computed here; the opener calls Calcola afterwards.
FinestraStatistica::FinestraStatistica(StatoProgramma& stato, const CartellaProgramma& cartella,
                                       StatisticaNumeri tipo, ServiziStatistica servizi,
                                       QWidget* parent)
    : QWidget(parent), stato_(stato), cartella_(cartella), profilo_(ProfiloFinestra(tipo)),
      servizi_(std::move(servizi)) {
    setObjectName(Q(profilo_.nome));
    setWindowTitle(QString::fromUtf8(profilo_.caption));
    Costruisci();
}

FinestraStatistica::~FinestraStatistica() = default;

QTableView* FinestraStatistica::MSFrequenza() const {
    return cornice_->Vista();
}

// The order matters. The model comes before the frame that shows it, and the frame before
// AdattaColonne, which reaches the grid through it. The label comes before the controls, because a
// control's signal runs Calcola, which uses the label at once.
void FinestraStatistica::Costruisci() {
    auto* radice = new QHBoxLayout(this);

    modello_ = new ModelloStatistica(this);
    ServiziGriglia sg;
    sg.stato = &stato_;
    sg.cartella = &cartella_;
    sg.messaggi = servizi_.messaggi;
    cornice_ = new CorniceGriglia(modello_, sg, this);
    cornice_->ImpostaOrdinamento(profilo_.ordinabile ? OrdinamentoGriglia::PerColonna
                                                     : OrdinamentoGriglia::Nessuno);
    // The text profile is built from the choice as it stands now, so Calcola has to hand over a
    // new one after each computation. The workbook profile depends on the kind alone and is set
    // once.
    cornice_->ImpostaEsportazioneTesto(ProfiloTestoStatistica(profilo_.tipo, calcolata_));
    cornice_->ImpostaEsportazioneExcel(ProfiloFoglioStatistica(profilo_.tipo));
    // The printout reads calcolata_ when it is asked for, not when this is set up, so it needs no
    // renewal after a computation.
    cornice_->ImpostaStampa([this](const TabellaTesti& t, QWidget*) {
        auto ep = NuovoEasyPrint();
        StampaListato(*ep, t, ProfiloStampaStatistica(profilo_.tipo, calcolata_));
    });
    QTableView* vista = cornice_->Vista();
    vista->setObjectName("MSFrequenza");
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setDefaultSectionSize(Px(profilo_.altezzaRiga));
    vista->verticalHeader()->setMinimumSectionSize(Px(profilo_.altezzaRiga));
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    // Headings wrap only where the profile gives them more height than a row: 500 against 250
    // twips for Cicli wraps, 280 against 280 does not. AdattaColonne applies the same test when it
    // decides whether a heading may widen its column.
    modello_->ImpostaIntestazioniACapo(profilo_.altezzaIntestazioni > profilo_.altezzaRiga);
    if (profilo_.tipo == StatisticaNumeri::Ritardi)
        modello_->ImpostaSfondoColonna(1, QColor(0xC0, 0xFF, 0xC0));
    // The headings and widths stand before the first computation.
    modello_->Imposta(
        CalcolaStatisticaNumeri(profilo_.tipo, {}, 0, stato_.NumeroMassimo, Scelta()));
    // The grid shows its columns whole, beside its scroll bar.
    vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is there even for a short table, so the width AdattaColonne reserves for it is right
    // whatever the number of rows.
    vista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AdattaColonne();
    // The wrapped headings get the profile's height or three lines of the window's font, whichever
    // is greater, plus 6 pixels, so a large font does not cut them.
    if (profilo_.altezzaIntestazioni > profilo_.altezzaRiga)
        vista->horizontalHeader()->setFixedHeight(
            std::max(Px(profilo_.altezzaIntestazioni), 3 * fontMetrics().lineSpacing()) + 6);

    label1_ = new QLabel("Attendi:", this);
    label1_->setObjectName("Label1");
    label1_->hide();
    // A null caption and an empty one differ here: null, as for Ritardi, means no group box at
    // all, while "" still gives a box, only without a title.
    if (profilo_.cornice) {
        auto* fram = new QGroupBox(QString::fromUtf8(profilo_.cornice), this);
        fram->setObjectName("FramFrequenza");
        auto* l = new QVBoxLayout(fram);
        l->addWidget(cornice_);
        radice->addWidget(fram, 1);
    } else {
        auto* l = new QVBoxLayout;
        l->addWidget(cornice_, 1);
        l->addWidget(label1_);
        radice->addLayout(l, 1);
    }

    auto* colonna = new QVBoxLayout;
    radice->addLayout(colonna);
    CostruisciControlli(colonna);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameComandi");
    auto* bottoni = new QVBoxLayout(frame);
    // These three buttons come from the grid's frame, which is given their exports and printout
    // above; the other three are made here. All six must be filled before the loop that lays them
    // out.
    comandi_[0] = cornice_->Pulsante(ComandoGriglia::Excel, frame);
    comandi_[2] = cornice_->Pulsante(ComandoGriglia::Testo, frame);
    comandi_[3] = cornice_->Pulsante(ComandoGriglia::Stampa, frame);
    struct Proprio {
        int indice;
        QStyle::StandardPixmap figura;
        const char* suggerimento;
    };
    const Proprio propri[] = {
        {1, QStyle::SP_ArrowRight, "  Esporta in Pronostico  "},
        {4, QStyle::SP_FileDialogContentsView, "  Impostazione di ricerca dell'archivio  "},
        {5, QStyle::SP_DialogCloseButton, " Chiudi "},
    };
    // The index is the button's identity, used for its object name and its slot in comandi_; it is
    // not its place on the screen.
    for (const Proprio& p : propri) {
        auto* b = new QPushButton(frame);
        b->setObjectName(QString("ComandiF%1").arg(p.indice));
        b->setIcon(style()->standardIcon(p.figura));
        b->setToolTip(QString::fromUtf8(p.suggerimento));
        b->setFixedSize(41, 41);
        comandi_[static_cast<size_t>(p.indice)] = b;
    }
    // This list is the order from top to bottom. Changing it moves the buttons without touching
    // their indices or connections.
    for (int i : {0, 2, 4, 1, 3, 5})
        bottoni->addWidget(comandi_[static_cast<size_t>(i)]);
    // Hidden rather than left out, so comandi_[1] is a valid pointer in each window and Calcola
    // can enable or disable it without a test.
    comandi_[1]->setVisible(profilo_.esportaPronostico);
    comandi_[4]->setEnabled(static_cast<bool>(servizi_.ricerca));
    connect(comandi_[1], &QPushButton::clicked, this, &FinestraStatistica::EsportaPronostico);
    // The service returns nothing, so the table is computed again whatever was done in the
    // settings.
    connect(comandi_[4], &QPushButton::clicked, this, [this] {
        if (servizi_.ricerca) servizi_.ricerca();
        Calcola();
    });
    // The window to close is looked up at the click, because the widget may be placed in a
    // sub-window only after it is built.
    connect(comandi_[5], &QPushButton::clicked, this, [this] { Finestra()->close(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The key answers only while the focus is inside this widget, so several statistics windows
    // open side by side do not compete for Esc.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, comandi_[5], &QPushButton::click);
    colonna->addWidget(frame, 0, Qt::AlignRight);

    if (profilo_.aiuto) {
        aiuto_ = new QPushButton(this);
        aiuto_->setObjectName("ImageHelp");
        aiuto_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
        aiuto_->setToolTip(" Help ");
        aiuto_->setFixedSize(41, 41);
        connect(aiuto_, &QPushButton::clicked, this,
                [this] { ApriAiuto(cartella_, Q(profilo_.nome)); });
        colonna->addWidget(aiuto_, 0, Qt::AlignRight);
    }
    colonna->addStretch();
}

// Adds the controls the profile asks for and leaves the pointers of the others null; Scelta relies
// on that to know which controls exist.
void FinestraStatistica::CostruisciControlli(QVBoxLayout* colonna) {
    // The items go in before the signal is connected, because filling an empty list selects its
    // first entry and would otherwise start a computation in the middle of construction.
    auto lista = [this](QWidget* genitore, const QStringList& voci, const char* nome) {
        auto* c = new QComboBox(genitore);
        c->setObjectName(nome);
        c->addItems(voci);
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Calcola(); });
        return c;
    };
    switch (profilo_.controlli) {
    case ControlliStatistica::Nessuno:
        return;
    case ControlliStatistica::Cicli: {
        auto* f = new QGroupBox("Imposta Ciclo:", this);
        auto* l = new QVBoxLayout(f);
        QStringList voci;
        // The entry at index i is the length i + 1; Calcola counts on this when it selects a
        // length by its index.
        for (int i = 1; i <= 100; ++i)
            voci << QString::number(i);
        combo1_ = lista(f, voci, "Combo1");
        {
            // The list is already connected by now, so without the blocker choosing the initial
            // length would run Calcola before the window is complete.
            const QSignalBlocker b(combo1_);
            combo1_->setCurrentIndex(7); // 8
        }
        l->addWidget(combo1_);
        colonna->addWidget(f);
        auto* v = new QGroupBox(this);
        auto* lv = new QVBoxLayout(v);
        const char* testi[2] = {"Caldi", "Freddi"};
        for (int i = 0; i < 2; ++i) {
            auto* b = new QPushButton(testi[i], v);
            b->setObjectName(QString("CommCalFre%1").arg(i));
            caldiFreddi_[static_cast<size_t>(i)] = b;
            lv->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, i] { ScegliVista(i == 1); });
        }
        // Matches the initial false of freddi_, so the painted button and the first computation
        // agree.
        caldiFreddi_[0]->setStyleSheet(Scelto);
        colonna->addWidget(v);
        return;
    }
    case ControlliStatistica::Bonus: {
        combos_ = new QComboBox(this);
        combos_->setObjectName("Combos");
        combos_->addItems({"Zusatzzahl", "Superzahl"});
        combos_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(combos_, &QComboBox::currentIndexChanged, this, [this] { Calcola(); });
        colonna->addWidget(combos_);
        return;
    }
    case ControlliStatistica::Ambi:
    case ControlliStatistica::Terni: {
        auto* f = new QGroupBox("Imposta Segno", this);
        auto* l = new QVBoxLayout(f);
        QStringList voci;
        const bool ambi = profilo_.controlli == ControlliStatistica::Ambi;
        // Only the pairs offer the whole set; the triples start at the number 1, so a single
        // number is always chosen there.
        if (ambi) voci << "Tutti";
        // The highest number is read once, at construction; the list does not follow a later
        // change of it.
        for (int n = 1; n <= stato_.NumeroMassimo; ++n)
            voci << QString::fromStdString(ambi ? Str(n) : TestoIntero(n));
        { combo1_ = lista(f, voci, "Combo1"); }
        l->addWidget(combo1_);
        colonna->addWidget(f);
        return;
    }
    }
}

// The flag is set before Calcola, which reads it back through Scelta. Pressing the button already
// chosen simply computes the same view again.
void FinestraStatistica::ScegliVista(bool freddi) {
    freddi_ = freddi;
    caldiFreddi_[0]->setStyleSheet(freddi ? "" : Scelto);
    caldiFreddi_[1]->setStyleSheet(freddi ? Scelto : "");
    Calcola();
}

// Reads the live controls, and is also called by Costruisci before they exist; the null tests then
// leave the defaults of the choice in place.
SceltaStatistica FinestraStatistica::Scelta() const {
    SceltaStatistica s;
    s.freddi = freddi_;
    if (combos_) s.superzahl = combos_->currentIndex() == 1;
    if (combo1_) {
        const std::string testo = combo1_->currentText().toStdString();
        // The number is taken from the entry's text, not its index, because the index means
        // different things: with "Tutti" first, index 7 is the number 7, while in the lists
        // without it index 7 is 8.
        const int n = static_cast<int>(Val(testo));
        if (profilo_.controlli == ControlliStatistica::Cicli)
            s.lunghezzaCiclo = n;
        else
            s.numeroScelto = testo == "Tutti" ? 0 : n;
    }
    return s;
}

// Reads the file, computes, then updates grid, widths, exports and buttons in that order. A file
// that cannot be read and one that is not open are treated alike: no draws, a count of zero,
// headings without rows and a notice.
void FinestraStatistica::Calcola() {
    label1_->show();
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    const bool aperto = letto && letto->aperto;
    const EstrazioniStatistica estrazioni =
        aperto ? EstrazioniStatistica(letto->estrazioni) : EstrazioniStatistica();
    const int64_t N = aperto ? stato_.EstrazioniInGioco : 0;
    SceltaStatistica s = Scelta();
    if (profilo_.controlli == ControlliStatistica::Cicli) {
        // A cycle longer than the draws is cut to them, and the list shows the length used.
        const int L = LunghezzaCicloInUso(s.lunghezzaCiclo, estrazioni, N);
        // The list is moved to the length in use: if 8 was chosen and 5 comes back, index 4 shows
        // "5". Without the blocker that change would call Calcola again from inside itself. The
        // local choice is corrected too, so that the table and its titles use the same length.
        if (L != s.lunghezzaCiclo) {
            const QSignalBlocker b(combo1_);
            combo1_->setCurrentIndex(L - 1);
            s.lunghezzaCiclo = L;
        }
    }
    TabellaStatistica t =
        CalcolaStatisticaNumeri(profilo_.tipo, estrazioni, N, stato_.NumeroMassimo, s);
    // Without the file there is nothing to show: no table of invented zeros.
    if (!aperto) t.righe.clear();
    // The model takes the table first, because AdattaColonne measures the texts it finds there.
    modello_->Imposta(std::move(t));
    AdattaColonne();
    // Stored after any cut of the cycle length, so the printout names the length really used.
    calcolata_ = s;
    cornice_->ImpostaEsportazioneTesto(ProfiloTestoStatistica(profilo_.tipo, s));
    // An empty table leaves nothing to copy into the forecast.
    comandi_[1]->setEnabled(modello_->rowCount() > 0);
    if (profilo_.tipo == StatisticaNumeri::Ritardi) MSFrequenza()->scrollToBottom();
    label1_->hide();
    // The notice comes last, when the grid is already emptied and the waiting label hidden.
    if (!aperto && servizi_.messaggi) AvvisoEstrazioniInGiocoMancanti(*servizi_.messaggi);
}

void FinestraStatistica::EsportaPronostico() {
    if (!profilo_.esportaPronostico) return;
    if (stato_.SviluppoInCorso) {
        // The forecast must not change under a running development.
        if (servizi_.messaggi)
            servizi_.messaggi->Avviso(
                114, "Sviluppo in corso:",
                {"", "Il comando non e disponibile mentre lo sviluppo e in corso:",
                 "attendere la fine o interromperlo.", ""});
        return;
    }
    // The code is set before the dialog opens and stays set even if the dialog is cancelled.
    stato_.CodiceScambio = profilo_.codiceScambio;
    StatEsportaPronostico d(stato_, modello_->Testi(), this);
    // The forecast is refreshed only after an accepted dialog; cancelling copies nothing.
    if (d.exec() == QDialog::Accepted && servizi_.pronosticoCambiato) servizi_.pronosticoCambiato();
}

// Inside the main window the sub-window carries the title bar, the size and the place, so closing,
// sizing and storing must act on it; standing alone, the widget is its own window.
QWidget* FinestraStatistica::Finestra() {
    return parentWidget() && parentWidget()->inherits("QMdiSubWindow")
               ? parentWidget()
               : static_cast<QWidget*>(this);
}

void FinestraStatistica::AdattaColonne() {
    // The widths are the window's own, widened where a text of the table needs more room in
    // the program's font.
    QTableView* vista = MSFrequenza();
    // Texts are measured in bold because the model shows some Ciclo cells in bold, and a width
    // taken from the plain font could cut them.
    QFont grassetto = vista->font();
    grassetto.setBold(true);
    const QFontMetrics testo(grassetto);
    const QFontMetrics intestazione(vista->horizontalHeader()->font());
    const TabellaStatistica& t = modello_->Tabella();
    const bool aCapo = profilo_.altezzaIntestazioni > profilo_.altezzaRiga;
    int totale = 0;
    for (size_t c = 0; c < t.intestazioni.size(); ++c) {
        // A column beyond the profile's list starts from zero and is sized by its texts alone.
        int w = c < profilo_.larghezzeColonne.size() ? Px(profilo_.larghezzeColonne[c]) : 0;
        if (!aCapo)
            w = std::max(
                w, intestazione.horizontalAdvance(QString::fromStdString(t.intestazioni[c])) + 12);
        // The widest cell wins: with 40 pixels from the profile and a text of 52, the column
        // becomes 62. A row shorter than the headings is skipped for the columns it lacks.
        for (const RigaStatisticaNumeri& r : t.righe)
            if (c < r.celle.size())
                w = std::max(w, testo.horizontalAdvance(QString::fromStdString(r.celle[c])) + 10);
        vista->setColumnWidth(static_cast<int>(c), w);
        totale += w;
    }
    // On the frame that holds the view: its layout would learn the view's new width late.
    cornice_->setMinimumWidth(totale + vista->verticalScrollBar()->sizeHint().width() +
                              2 * vista->frameWidth());
    // Before the first show the outer window may not be in place yet, so showEvent fixes the width
    // then; later computations fix it again here.
    if (!primaVolta_) FissaLarghezza();
}

void FinestraStatistica::FissaLarghezza() {
    QWidget* f = Finestra();
    // The layout is brought up to date with the grid's new widths before it is measured.
    if (layout()) layout()->activate();
    // The profile's width is that of the outer window, so the sub-window's borders are added to
    // the content's minimum. A sub-window of 510 around a widget of 500 gives 10; a minimum of 520
    // then asks for 530. A negative difference counts as zero.
    const int bordi = f == this ? 0 : std::max(f->width() - width(), 0);
    f->setFixedWidth(std::max(Px(profilo_.larghezza), minimumSizeHint().width() + bordi));
}

// Runs its sizing once. Later shows, for instance after minimising, leave the size and place the
// user gave the window. The place is restored last, when the size is settled.
void FinestraStatistica::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!primaVolta_) return;
    primaVolta_ = false;
    // The width is fixed, the height has a least value and the grid follows it.
    QWidget* f = Finestra();
    FissaLarghezza();
    f->setMinimumHeight(Px(profilo_.altezzaMinima));
    f->resize(f->width(), std::max(f->height(), Px(profilo_.altezzaMinima)));
    RipristinaPosizione(f, stato_, PosizioneStatistiche);
}

void FinestraStatistica::closeEvent(QCloseEvent* e) {
    QWidget* f = Finestra();
    // A minimised or maximised window is put back first, so its own place is stored.
    if (f->isMinimized() || f->isMaximized()) f->showNormal();
    // The same entry is used as on opening, and it is written while the window still has its
    // geometry.
    RicordaPosizione(f, stato_, PosizioneStatistiche);
    QWidget::closeEvent(e);
}

void FinestraStatistica::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A change of height alters which rows are visible, so the end of the delays table is brought
    // back into view, replacing any scroll position the user had.
    if (profilo_.tipo == StatisticaNumeri::Ritardi) MSFrequenza()->scrollToBottom();
}

} // namespace numelio
