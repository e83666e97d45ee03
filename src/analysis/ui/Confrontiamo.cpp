/*
 * Scores the current system's columns over the draws in play, on a background job, and shows the
 * progress in a modal dialog. Avvia prepares the input, creates a fresh shared progress record and
 * hands the runner a job plus its callbacks. While it runs, Segui copies new rows and totals from
 * that record into the widgets; Fine writes the final figures. A nonzero lavoro_ means a job is
 * under way, and the buttons and the close path decide by it whether to stop or to close. Closing
 * goes through Chiudi, and the destructor waits for the job, since its callbacks point to the
 * dialog.
 */
#include "analysis/ui/Confrontiamo.h"

#include "analysis/ArchivioRecente.h"
#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int SlotPosizione = 59; // CoordinateFinestre 59 and 60

// The rows of both lists are single strings whose columns line up by character count. The hint and
// the fixed pitch ask for another monospaced face where Courier New is not installed.
QFont Fisso() {
    QFont f("Courier New");
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

// Empties the list and puts the heading in as its first item, since the item's constructor inserts
// it into the given list. With only the enabled flag the heading cannot be selected.
void Intestazione(QListWidget* lista, const char* testo) {
    lista->clear();
    auto* i = new QListWidgetItem(QString::fromUtf8(testo), lista);
    i->setFlags(Qt::ItemIsEnabled);
    QFont f = lista->font();
    f.setBold(true);
    i->setFont(f);
}

} // namespace

// frame2_ is the parent of the progress bar and of labelCarica_, so it must stay declared before
// them in the class: members are built in declaration order, not in the order of this list.
Confrontiamo::Confrontiamo(StatoProgramma& stato, const CartellaProgramma& cartella,
                           EsecutoreLavori& lavori, Messaggi& messaggi, QWidget* parent,
                           ServiziConfrontiamo servizi)
    : QDialog(parent), stato_(stato), cartella_(cartella), lavori_(lavori), messaggi_(messaggi),
      servizi_(std::move(servizi)), estrazioni_(new QListWidget(this)), anni_(new QListWidget(this)),
      statistiche_(new QTableWidget(8, 6, this)),
      vecchie_(new QLabel("Statistiche non aggiornate: l'ultimo calcolo non si è concluso", this)),
      frame2_(new QGroupBox(this)), pictCalcolo_(new QProgressBar(frame2_)),
      labelCarica_(new QLabel(frame2_)) {
    setObjectName("Confrontiamo");
    setWindowTitle("Confronta Sistema Archivio:");
    setModal(true);

    // The buttons.
    static const char* icone[3] = {nullptr, "media-playback-start", "system-search"};
    // The first entry is never read, because the fallback text applies only to buttons that have
    // an icon name.
    static const char* senzaIcona[3] = {"", "Avvia", "Ricerca"};
    static const char* suggerimenti[3] = {"", " Avvia  elaborazione ",
                                          "  Impostazione di ricerca dell'archivio  "};
    for (size_t i = 0; i < esci_.size(); ++i) {
        auto* b = new QPushButton(i == 0 ? "Chiudi" : "", this);
        b->setObjectName(QString("esci%1").arg(i));
        if (icone[i]) b->setIcon(QIcon::fromTheme(icone[i]));
        b->setToolTip(QString::fromUtf8(suggerimenti[i]));
        // Without the desktop's icon the button says what it does.
        if (icone[i] && b->icon().isNull()) b->setText(senzaIcona[i]);
        // Buttons in a QDialog are auto-default unless told otherwise; without this, Enter could
        // press one of them.
        b->setAutoDefault(false);
        b->setMinimumWidth(i == 0 ? 120 : 48);
        esci_[i] = b;
    }
    connect(esci_[0], &QPushButton::clicked, this, &Confrontiamo::Annulla);
    connect(esci_[1], &QPushButton::clicked, this, &Confrontiamo::Avvia);
    connect(esci_[2], &QPushButton::clicked, this, &Confrontiamo::Ricerca);
    esci_[2]->setEnabled(static_cast<bool>(servizi_.ricerca));

    // The running totals of the classes.
    auto* frameConfronto = new QGroupBox("Confronto con le colonne vincenti", this);
    frameConfronto->setObjectName("FrameConfronto");
    auto* lc = new QGridLayout(frameConfronto);
    auto* vincite = new QLabel("Vincite", frameConfronto);
    vincite->setObjectName("LabConfronto16");
    lc->addWidget(vincite, 0, 0, 1, 2, Qt::AlignCenter);
    // Class k gets a heading and a sunken total. Heading names run from LabConfronto8 for class 0
    // to LabConfronto13 for class 5, then jump to LabConfronto15 for class 6; the totals are
    // LabConfronto0 to 6.
    for (size_t k = 0; k < totali_.size(); ++k) {
        auto* testa = new QLabel(QString("%1 =").arg(k), frameConfronto);
        testa->setObjectName(QString("LabConfronto%1").arg(k == 6 ? 15 : 8 + k));
        auto* t = new QLabel("0", frameConfronto);
        t->setObjectName(QString("LabConfronto%1").arg(k));
        t->setFrameShape(QFrame::Panel);
        t->setFrameShadow(QFrame::Sunken);
        t->setMinimumWidth(110);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lc->addWidget(testa, static_cast<int>(k) + 1, 0);
        lc->addWidget(t, static_cast<int>(k) + 1, 1);
        totali_[k] = t;
    }

    // The statistics per class.
    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    auto* l1 = new QVBoxLayout(frame1);
    statistiche_->setObjectName("MSFLStatistiche");
    statistiche_->horizontalHeader()->hide();
    statistiche_->verticalHeader()->hide();
    statistiche_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    static const char* testate[6] = {"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    static const int larghezze[6] = {50, 70, 80, 62, 62, 52};
    for (int c = 0; c < 6; ++c) {
        statistiche_->setItem(0, c, new QTableWidgetItem(testate[c]));
        statistiche_->setColumnWidth(c, larghezze[c]);
    }
    // Row 0 holds the headings and row r the class r - 1, so row 7 reads "6 =". Each cell gets an
    // item here, even an empty one, because Fine calls setText on the items without a null check.
    for (int r = 0; r < 8; ++r) {
        statistiche_->setRowHeight(r, 26);
        if (r >= 1) statistiche_->setItem(r, 0, new QTableWidgetItem(QString("%1 =").arg(r - 1)));
        for (int c = 0; c < 6; ++c) {
            if (!statistiche_->item(r, c)) statistiche_->setItem(r, c, new QTableWidgetItem);
            if (c <= 4) statistiche_->item(r, c)->setTextAlignment(Qt::AlignCenter);
        }
    }
    statistiche_->setFixedSize(400, 8 * 26 + 4);
    vecchie_->setObjectName("AvvisoStatistiche");
    vecchie_->setStyleSheet("color: #b00000;");
    vecchie_->hide();
    l1->addWidget(statistiche_);
    l1->addWidget(vecchie_);

    // The progress, the help.
    frame2_->setObjectName("Frame2");
    auto* l2 = new QHBoxLayout(frame2_);
    pictCalcolo_->setObjectName("PictCalcolo");
    pictCalcolo_->setRange(0, 1000);
    pictCalcolo_->setTextVisible(false);
    pictCalcolo_->hide();
    labelCarica_->setObjectName("LabelCarica");
    labelCarica_->hide();
    // A child of frame2_, so the help button is disabled with the frame while a run is on.
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", frame2_);
    aiuto->setObjectName("ImageHelp");
    aiuto->setFlat(true);
    aiuto->setAutoDefault(false);
    aiuto->setToolTip(" Help ");
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QStringLiteral("Confrontiamo")); });
    l2->addWidget(labelCarica_);
    l2->addWidget(pictCalcolo_, 1);
    l2->addWidget(aiuto);

    // The two lists.
    auto* frame3 = new QGroupBox(this);
    frame3->setObjectName("Frame3");
    auto* l3 = new QHBoxLayout(frame3);
    estrazioni_->setObjectName("MSFlexGrid6");
    anni_->setObjectName("MSFlexGrid1");
    for (QListWidget* l : {estrazioni_, anni_}) {
        l->setFont(Fisso());
        l->setUniformItemSizes(true);
    }
    Intestazione(estrazioni_, IntestazioneEstrazioni);
    Intestazione(anni_, IntestazioneAnni);
    l3->addWidget(estrazioni_, 6);
    l3->addWidget(anni_, 3);

    auto* sopra = new QHBoxLayout;
    sopra->addWidget(frameConfronto);
    sopra->addWidget(frame1);
    auto* pulsanti = new QVBoxLayout;
    pulsanti->addWidget(esci_[1]);
    pulsanti->addWidget(esci_[2]);
    pulsanti->addStretch();
    pulsanti->addWidget(esci_[0]);
    sopra->addLayout(pulsanti);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(sopra);
    tutto->addWidget(frame2_);
    tutto->addWidget(frame3, 1);
    resize(900, 640);
    // Comes after resize, so the default size does not overwrite what is restored. The slot must
    // be the one Chiudi saves to.
    RipristinaPosizione(this, stato_, SlotPosizione);
}

// The progress and end callbacks capture this, so the job has to be over while the members still
// exist. The runner finds it by the owner pointer that Avvia passed.
Confrontiamo::~Confrontiamo() {
    lavori_.FermaEAspetta(this);
}

// ActivationChange arrives when the window loses activation too, hence the isActiveWindow test.
// avviato_ is set before the timer fires, so a second activation in between cannot queue another
// start.
void Confrontiamo::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The first activation starts the run, once the window is on screen.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !avviato_ && !chiusa_) {
        avviato_ = true;
        QTimer::singleShot(0, this, &Confrontiamo::Avvia);
    }
}

// Switches the controls between idle and running. Each path that calls it with true must reach a
// call with false, or the start button stays disabled. Focus goes to the first button because the
// other two have just been disabled.
void Confrontiamo::Occupato(bool occupato) {
    esci_[0]->setText(occupato ? "Annulla calcolo" : "Chiudi");
    esci_[1]->setEnabled(!occupato);
    esci_[2]->setEnabled(!occupato && static_cast<bool>(servizi_.ricerca));
    frame2_->setEnabled(!occupato);
    pictCalcolo_->setVisible(occupato);
    labelCarica_->setVisible(occupato);
    pictCalcolo_->setValue(0);
    setCursor(occupato ? Qt::BusyCursor : Qt::ArrowCursor);
    if (occupato) esci_[0]->setFocus();
}

// Does nothing during a run or after closing. The totals are zeroed before the checks, so an early
// exit leaves them at 0 while the lists and the grid keep their earlier contents.
void Confrontiamo::Avvia() {
    if (InCorso() || chiusa_) return;
    for (QLabel* t : totali_)
        t->setText("0");
    Occupato(true);
    if (stato_.EstrazioniInGioco == 0) {
        Occupato(false);
        return;
    }
    // The job captures this shared pointer as well, which keeps the draws alive until the job is
    // finished with them, after this method has returned.
    const std::shared_ptr<const ArchivioLetto> letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    if (!letto->aperto || letto->estrazioni.empty()) {
        messaggi_.Avviso(113, TitoloArchivioMancante, RigheArchivioMancante());
        Occupato(false);
        return;
    }
    Intestazione(estrazioni_, IntestazioneEstrazioni);
    Intestazione(anni_, IntestazioneAnni);
    // These count the entries already taken from the progress record, not the list rows: entry 0
    // lands on row 1, below the heading. They must go back to 0 together with the cleared lists
    // and the new record.
    righeMostrate_ = anniMostrati_ = 0;
    fermataChiusura_ = false;
    completato_ = false;
    // A new record for each run, shared by the dialog and the job, so nothing left by an earlier
    // run shows up in this one.
    inCorso_ = std::make_shared<ConfrontoInCorso>();
    // Gathered before the job starts and copied into its closure. The job itself captures neither
    // this nor stato_.
    const ColonneSistema colonne = ColonneDelSistema(stato_, cartella_("zuv/zuv.zuv"));
    auto conti = inCorso_;
    EsecutoreLavori::Opzioni o;
    o.chiave = "Confrontiamo";
    // The bar's range is 0 to 1000, so a fraction of 0.25 sets it to 250. This callback and the
    // next touch widgets and therefore have to run on the GUI thread.
    o.avanzamento = [this](double frazione) {
        pictCalcolo_->setValue(static_cast<int>(frazione * 1000));
        Segui();
    };
    // Clearing lavoro_ is what makes InCorso false again. completato_ is read here, so after a
    // complete run Fine must already have set it, or the notice about old statistics would appear.
    o.dopo = [this] {
        lavoro_ = 0;
        Occupato(false);
        // A run stopped or failed: the grid keeps the last complete statistics.
        vecchie_->setVisible(!completato_);
    };
    // The returned number identifies the job for Ferma in Annulla and reject.
    lavoro_ = lavori_.Avvia(
        this,
        [colonne, letto, conti](ControlloLavoro& c) {
            return ConfrontaSistemaArchivio(colonne, letto->estrazioni, c, conti.get());
        },
        [this](EsitoConfrontoArchivio esito) { Fine(std::move(esito)); }, std::move(o));
}

// The rows and totals the run has reached.
void Confrontiamo::Segui() {
    if (!inCorso_) return;
    // Relaxed loads are enough: each total is shown on its own, and Fine replaces them all with
    // the final figures.
    for (size_t k = 0; k < totali_.size(); ++k)
        totali_[k]->setText(QString::number(inCorso_->vincite[k].load(std::memory_order_relaxed)));
    // The lock covers both vectors, which the job may be extending. The counters let each call add
    // only what is new: with 3 rows shown and 5 in the record, entries 3 and 4 are appended and
    // the counter ends at 5.
    std::lock_guard blocco(inCorso_->m);
    for (; righeMostrate_ < inCorso_->estrazioni.size(); ++righeMostrate_)
        estrazioni_->addItem(QString::fromStdString(inCorso_->estrazioni[righeMostrate_]));
    for (; anniMostrati_ < inCorso_->anni.size(); ++anniMostrati_)
        anni_->addItem(QString::fromStdString(inCorso_->anni[anniMostrati_]));
}

// The first Segui picks up rows added since the last progress call. Without statistics in the
// result the grid is left alone and completato_ stays false. Otherwise text [k][c] goes to cell (k
// + 1, c + 1), past the heading row and the class column: class 6, first value, is row 7, column
// 1.
void Confrontiamo::Fine(EsitoConfrontoArchivio esito) {
    Segui();
    for (size_t k = 0; k < totali_.size(); ++k)
        totali_[k]->setText(QString::number(esito.vincite[k]));
    if (esito.statistiche) {
        const auto testi = TestiStatistiche(*esito.statistiche);
        for (int k = 0; k <= 6; ++k)
            for (int c = 0; c < 5; ++c)
                statistiche_->item(k + 1, c + 1)->setText(
                    QString::fromStdString(testi[static_cast<size_t>(k)][static_cast<size_t>(c)]));
        completato_ = true;
    }
    if (!esito.errore.empty())
        messaggi_.Avviso(113, "Confronta Sistema Archivio:",
                         {esito.errore, "", "Le statistiche restano quelle",
                          "dell'ultimo calcolo completo."});
}

// A new run follows whether or not the settings were changed. Avvia reads the draws through
// EstrazioniDi again and repeats its own checks.
void Confrontiamo::Ricerca() {
    if (InCorso() || !servizi_.ricerca) return;
    servizi_.ricerca();
    Avvia();
}

// Stopping only asks: the window stays open and lavoro_ stays set until the job's last callback.
// fermataChiusura_ is not touched, so a later close request during the same run still counts as
// the first one.
void Confrontiamo::Annulla() {
    if (InCorso()) {
        lavori_.Ferma(lavoro_);
        return;
    }
    Chiudi();
}

// Escape comes here too, through QDialog. A second request while the job is still stopping closes
// at once and leaves the waiting to the destructor. Avvia resets the flag for the next run.
void Confrontiamo::reject() {
    // A close asked during the run stops it; the next one closes.
    if (InCorso() && !fermataChiusura_) {
        fermataChiusura_ = true;
        lavori_.Ferma(lavoro_);
        return;
    }
    Chiudi();
}

// The event is refused and reject decides, so the close box follows the same stop-then-close rule
// as Escape.
void Confrontiamo::closeEvent(QCloseEvent* e) {
    e->ignore();
    reject();
}

// chiusa_ is never cleared: it makes a repeated call harmless, so the position is saved once, and
// it bars Avvia from starting again. The position is taken before QDialog::reject hides the
// window.
void Confrontiamo::Chiudi() {
    if (chiusa_) return;
    chiusa_ = true;
    RicordaPosizione(this, stato_, SlotPosizione);
    QDialog::reject();
}

} // namespace numelio
