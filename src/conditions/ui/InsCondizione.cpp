/*
 * Runs the pruning window as a chain of steps ending in one continuation. Aggiorna marks the
 * window busy, keeps in poi_ what to do afterwards, and either asks the controller for a
 * development or goes straight to the statistics. A development reports back through FineSviluppo;
 * the chain then ends in Elenca or FineSenzaElenco, which lift the busy state and run poi_.
 * senzaSviluppo_ decides whether the next refresh develops first, and occupata_ keeps a second
 * refresh, removal or sort from starting meanwhile.
 */
#include "conditions/ui/InsCondizione.h"

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/NatiStanchi.h"
#include "conditions/StatisticheNatiStanchi.h"
#include "conditions/ui/ModelloNatiStanchi.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "engine/ui/SchermoFinestre.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/ServiziFinestre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace numelio {

namespace {

// Names this window both in stato_.FinestraCalcolo and in the registration of its progress
// widgets, so the two uses must share one value.
constexpr int CodiceFinestra = 20;
constexpr int SlotCoordinate = 77;

// The widths of the ten columns, and the heading row high enough for three lines.
constexpr std::array<int, ColonneNatiStanchi> Larghezze = {22, 132, 66, 77, 58, 66, 58, 58, 58, 60};
constexpr int AltezzaIntestazione = 48;
constexpr int AltezzaRiga = 20;

// The column each sort button stands over and sorts: "R" the rank, the first "<>" the measure.
constexpr std::array<int, 9> ColonnaDelPulsante = {9, 0, 2, 3, 4, 5, 6, 7, 8};

// The headings break between words, as the heading row of several lines needs.
class IntestazioneAcapo : public QHeaderView {
public:
    explicit IntestazioneAcapo(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    // The style draws the section alone, without its label; the label is then written by hand,
    // because the wrapping needs its own text flags. The painter is saved and restored so the font
    // set here does not reach the next section.
    void paintSection(QPainter* p, const QRect& r, int sezione) const override {
        QStyleOptionHeader o;
        initStyleOption(&o);
        o.rect = r;
        o.section = sezione;
        style()->drawControl(QStyle::CE_HeaderSection, &o, p, this);
        const QString testo = model()->headerData(sezione, orientation()).toString();
        p->save();
        p->setFont(font());
        p->drawText(r.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, testo);
        p->restore();
    }
};

} // namespace

InsCondizione::InsCondizione(StatoProgramma& stato, const CartellaProgramma& cartella,
                             ServiziInsCondizione servizi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), servizi_(std::move(servizi)) {
    setModal(true);
    setObjectName("InsCondizione");
    setWindowTitle(QString::fromUtf8(TitoloNatiStanchi));
    // ApriInsCondizione keeps the window on the stack, so it must not delete itself on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* radice = new QVBoxLayout(this);

    modello_ = new ModelloNatiStanchi(this);
    cornice_ =
        new CorniceGriglia(modello_, ServiziGriglia{&stato_, &cartella_, servizi_.messaggi}, this);
    QTableView* g = cornice_->Vista();
    g->setObjectName("MSFLStatistiche");
    // Replaced before widths, heights and signals are set, because all of these belong to the
    // header object and would be lost with the old one.
    g->setHorizontalHeader(new IntestazioneAcapo(g));
    g->horizontalHeader()->setSectionsClickable(false);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setFixedHeight(AltezzaIntestazione);
    g->verticalHeader()->hide();
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(AltezzaRiga);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Without tracking, entered would come only while a button is held, and the current cell would
    // not follow the pointer.
    g->setMouseTracking(true);
    g->setWordWrap(false);
    // The current cell in light cyan.
    g->setStyleSheet("QTableView { selection-background-color: rgb(0,255,255); "
                     "selection-color: black; }");
    // The ten widths add up to 655, so the grid asks for 655 plus its frame and a vertical scroll
    // bar, and the window is at least 715 wide.
    int larghezza = 0;
    for (int c = 0; c < ColonneNatiStanchi; ++c) {
        g->setColumnWidth(c, Larghezze[static_cast<size_t>(c)]);
        larghezza += Larghezze[static_cast<size_t>(c)];
    }
    g->setMinimumWidth(larghezza + 2 * g->frameWidth() +
                       g->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Mouse events reach the viewport and key events the view itself, so eventFilter has to watch
    // both.
    g->viewport()->installEventFilter(this);
    g->installEventFilter(this);
    connect(g, &QTableView::entered, this, [this](const QModelIndex& i) {
        if (!i.isValid() || !Griglia()->isEnabled()) return;
        Griglia()->setCurrentIndex(i);
    });

    // The sort buttons over their columns.
    barraOrdinamenti_ = new QWidget(this);
    barraOrdinamenti_->setObjectName("AggElim");
    barraOrdinamenti_->setFixedHeight(24);
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(i == 0 ? "R" : "<>", barraOrdinamenti_);
        b->setObjectName(QString("AggElim%1").arg(i));
        // A click on a sort button leaves the keyboard focus on the grid, where Space and Enter
        // act.
        b->setFocusPolicy(Qt::NoFocus);
        aggElim_[static_cast<size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Ordina(i); });
    }
    // The buttons are in no layout: they are placed by hand, again at each change of the header's
    // geometry and each horizontal scroll.
    connect(g->horizontalHeader(), &QHeaderView::geometriesChanged, this,
            &InsCondizione::PosizionaOrdinamenti);
    connect(g->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &InsCondizione::PosizionaOrdinamenti);
    radice->addWidget(barraOrdinamenti_);
    radice->addWidget(cornice_, 1);

    // Under the grid: the stop and the wait notice, then the frame of the commands.
    auto* basso = new QHBoxLayout;
    comAnnulla_ = new QPushButton("Annulla Sviluppo", this);
    comAnnulla_->setObjectName("ComAnnulla");
    comAnnulla_->hide();
    // Only raises the flag; the window leaves its busy state when the development reports its end
    // to FineSviluppo.
    connect(comAnnulla_, &QPushButton::clicked, this, [this] { stato_.InterrompiCalcolo = true; });
    comAttesa_ = new QLabel("Attendi:", this);
    comAttesa_->setObjectName("ComAttesa");
    comAttesa_->setStyleSheet("color: rgb(128,0,0); font-weight: bold;");
    comAttesa_->hide();
    basso->addWidget(comAnnulla_);
    basso->addWidget(comAttesa_);
    basso->addStretch();

    frame4_ = new QGroupBox(this);
    frame4_->setObjectName("Frame4");
    auto* comandi = new QHBoxLayout(frame4_);
    cancella_ = new QPushButton(frame4_);
    cancella_->setObjectName("Cancella");
    cancella_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cancella_->setEnabled(static_cast<bool>(servizi_.ricerca));
    // The search settings return no result, so the refresh follows whether or not they were
    // changed.
    connect(cancella_, &QPushButton::clicked, this, [this] {
        if (servizi_.ricerca) servizi_.ricerca();
        AvviaCalcolo();
    });
    commVai_ = new QPushButton("Avvia Calcolo", frame4_);
    commVai_->setObjectName("CommVai");
    connect(commVai_, &QPushButton::clicked, this, &InsCondizione::AvviaCalcolo);
    command3_ = new QPushButton("Chiudi", frame4_);
    command3_->setObjectName("Command3");
    connect(command3_, &QPushButton::clicked, this, &InsCondizione::close);
    auto* aiuto = new QPushButton(frame4_);
    aiuto->setObjectName("ImageHelp");
    aiuto->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    aiuto->setToolTip(" Help ");
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QString::fromUtf8(TitoloNatiStanchi)); });
    progresso_ = CreaProgresso(frame4_);
    progresso_.barra->setFixedWidth(140);
    progresso_.segno->setMinimumWidth(90);
    comandi->addWidget(progresso_.frame, 1);
    comandi->addWidget(cancella_);
    comandi->addWidget(commVai_);
    comandi->addWidget(command3_);
    comandi->addWidget(aiuto);
    basso->addWidget(frame4_);
    radice->addLayout(basso);

    // The width stays as built; the height may grow.
    setFixedWidth(std::max(sizeHint().width(), larghezza + 60));
    resize(width(), 444);
    setMinimumHeight(444);
    RipristinaPosizione(this, stato_, SlotCoordinate);

    progresso_.frame->show();
    progresso_.segno->setText(
        QString::fromStdString(" " + std::to_string(stato_.ColonneInMemoria)) + "Sistema");
    if (servizi_.controllore)
        servizi_.controllore->Schermo().ImpostaProgresso(CodiceFinestra, progresso_.barra,
                                                         progresso_.segno);
    CellaCorrente(0, 1);
}

// Withdraws the registration made in the constructor, since the bar and the label given there die
// with the window.
InsCondizione::~InsCondizione() {
    if (servizi_.controllore) servizi_.controllore->Schermo().RimuoviProgresso(CodiceFinestra);
}

QTableView* InsCondizione::Griglia() const {
    return cornice_->Vista();
}

// Works out where the grid's viewport begins in the coordinates of the button bar, then gives each
// button the place and width of its column. With an origin of 10 and no scroll, the button of
// column 0 starts at 10, and that of column 2 at 10 + 22 + 132 = 164. Column 1 has no button.
void InsCondizione::PosizionaOrdinamenti() {
    QHeaderView* h = Griglia()->horizontalHeader();
    const int origine = cornice_->mapTo(this, Griglia()->pos()).x() + Griglia()->frameWidth() -
                        barraOrdinamenti_->x();
    for (size_t i = 0; i < aggElim_.size(); ++i) {
        const int c = ColonnaDelPulsante[i];
        aggElim_[i]->setGeometry(origine + h->sectionViewportPosition(c), 0, h->sectionSize(c),
                                 barraOrdinamenti_->height());
    }
}

// The row is clamped to the list: asking for row 7 when seven rows are left gives row 6. An empty
// list leaves the current cell alone.
void InsCondizione::CellaCorrente(int riga, int colonna) {
    QTableView* g = Griglia();
    const int righe = modello_->rowCount();
    if (righe == 0) return;
    g->setCurrentIndex(modello_->index(std::clamp(riga, 0, righe - 1), colonna));
}

void InsCondizione::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    PosizionaOrdinamenti();
    // The window may be shown again, but the first refresh must run once.
    if (giaAttivata_) return;
    giaAttivata_ = true;
    // The first refresh once the window is on screen.
    QMetaObject::invokeMethod(this, &InsCondizione::PrimaAttivazione, Qt::QueuedConnection);
}

void InsCondizione::PrimaAttivazione() {
    // Off until the refresh ends, so that no removal starts from a list not yet filled.
    Griglia()->setEnabled(false);
    // The tally of the last development serves when it was collected.
    if (stato_.ColonneInMemoria != 0 && stato_.OpzioniSviluppo != 0) senzaSviluppo_ = true;
    Aggiorna([this] {
        Griglia()->setEnabled(true);
        Griglia()->setFocus();
        comAnnulla_->hide();
    });
}

void InsCondizione::AvviaCalcolo() {
    if (occupata_) return;
    comAnnulla_->show();
    Aggiorna([this] { comAnnulla_->hide(); });
}

// Override cursors are stacked by Qt, so each call with true needs exactly one with false, or the
// wait cursor stays. The grid is only disabled here; the methods that end the refresh enable it
// again.
void InsCondizione::MostraOccupata(bool si) {
    occupata_ = si;
    command3_->setVisible(!si);
    comAttesa_->setVisible(si);
    commVai_->setVisible(!si);
    cancella_->setVisible(!si);
    for (QPushButton* b : aggElim_)
        b->setEnabled(!si);
    if (si) {
        Griglia()->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

// senzaSviluppo_ goes back to true as soon as a development is taken on, so later refreshes only
// count again until TogliSelezionato clears it. The continuation is stored first because a
// development that fails to start ends the refresh before this method returns.
void InsCondizione::Aggiorna(std::function<void()> poi) {
    poi_ = std::move(poi);
    MostraOccupata(true);
    if (!senzaSviluppo_) {
        senzaSviluppo_ = true;
        // "Annulla Sviluppo" lies outside this frame and so can still be clicked; FineSviluppo
        // enables the frame again.
        frame4_->setEnabled(false);
        // The progress frame is always on show here, so the pending development runs now.
        sviluppoRichiesto_ = false;
        Sviluppa();
        return;
    }
    Statistiche();
}

void InsCondizione::Sviluppa() {
    stato_.InterrompiCalcolo = true;
    progresso_.barra->setValue(0);
    // The shared state is set before the controller is called and must be put back on both ways
    // out: in the callback when the run started, and below when it did not. RicalcoloInCorso left
    // at true would keep the window from closing.
    stato_.FinestraCalcolo = CodiceFinestra;
    stato_.RicalcoloInCorso = true;
    // The tally for this run alone: the player's option stays as saved.
    stato_.DistribuzioneRichiesta = true;
    inSviluppo_ = true;
    // The callback may outlive the window, so it reaches it through a QPointer and calls it only
    // if it still exists. The program state is put back either way, through a plain pointer, and
    // must therefore outlive the run.
    QPointer<InsCondizione> w(this);
    StatoProgramma* s = &stato_;
    const bool partito =
        servizi_.controllore && servizi_.controllore->Sviluppa([w, s](EsitoCalcolo esito) {
            s->DistribuzioneRichiesta = false;
            s->RicalcoloInCorso = false;
            if (w) w->FineSviluppo(esito == EsitoCalcolo::Completato);
        });
    // With no controller, or a run it did not start, the end is reported from here, so that the
    // busy state is lifted and the continuation still runs.
    if (!partito) {
        stato_.DistribuzioneRichiesta = false;
        stato_.RicalcoloInCorso = false;
        FineSviluppo(false);
    }
}

// The caller has already lowered RicalcoloInCorso; with inSviluppo_ cleared as well, the window
// may close again. A stopped or failed run empties the list, as its tally cannot be relied on for
// a ranking.
void InsCondizione::FineSviluppo(bool completato) {
    inSviluppo_ = false;
    if (!completato) sviluppoRichiesto_ = true;
    frame4_->setEnabled(true);
    if (!completato) {
        FineSenzaElenco();
        return;
    }
    Statistiche();
}

void InsCondizione::Statistiche() {
    // The flags of the current system stay as the development and the removal set them, so a
    // system changed here is still offered for saving.
    if (stato_.ColonneTotali == 0) {
        FineSenzaElenco();
        return;
    }
    // An archive that cannot be read and one that is not open end alike, with an empty list.
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    if (!letto || !letto->aperto) {
        FineSenzaElenco();
        return;
    }
    // The draws are measured against the conditions as they stand now, while DistribSistema comes
    // from the last development. The two must belong together, which is why a removal develops
    // again before the count.
    const StatisticheArchivioNatiStanchi archivio =
        ContaMisureArchivio(letto->estrazioni, stato_.EstrazioniInGioco, stato_.Condizioni,
                            stato_.NumeriPronostico, stato_.NumeroMassimo);
    std::vector<ValoreNatiStanchi> elenco =
        OrdinaValori(CalcolaPunteggi(archivio, stato_.DistribSistema));
    modello_->Imposta(std::move(elenco));
    Elenca();
}

// The continuation comes last, after the grid is enabled and the busy state lifted, so it may move
// the current cell away from the first row, as the one of TogliSelezionato does.
void InsCondizione::Elenca() {
    CellaCorrente(0, 1);
    Griglia()->setEnabled(true);
    MostraOccupata(false);
    Concludi();
}

void InsCondizione::FineSenzaElenco() {
    modello_->Svuota();
    Griglia()->setEnabled(true);
    frame4_->setEnabled(true);
    MostraOccupata(false);
    // Lowered so that a stop asked for during this refresh does not linger after it.
    stato_.InterrompiCalcolo = false;
    Concludi();
}

void InsCondizione::Concludi() {
    // Taken out of poi_ before it is called: a continuation that started another refresh would
    // store its own there, and clearing the member afterwards would wipe it. The explicit reset is
    // needed because a moved-from std::function has no specified content.
    if (auto poi = std::move(poi_)) {
        poi_ = nullptr;
        poi();
    }
}

void InsCondizione::TogliSelezionato() {
    if (occupata_) return;
    // Without a current cell the first row is taken.
    const int r = Griglia()->currentIndex().isValid() ? Griglia()->currentIndex().row() : 0;
    Griglia()->setEnabled(false);
    comAnnulla_->show();
    // The grid row is turned into the model's data row first, so the value is looked up through
    // the model's own order. The pointer is used only before the refresh, which replaces the list.
    const ValoreNatiStanchi* v = modello_->Valore(modello_->RigaDati(r));
    if (v && v->numero != 0) {
        stato_.SistemaModificato = 1;
        if (stato_.SistemaSviluppato) stato_.CondizModificate = 1;
        // The overview is repainted only when the tables really lost the value.
        if (TogliValoreCondizione(stato_.Condizioni, v->numero, v->valore)) {
            if (servizi_.aggiornaGriglia) servizi_.aggiornaGriglia();
            sviluppoRichiesto_ = true;
        }
    }
    // Developed again in every case, so the list follows the tables.
    senzaSviluppo_ = false;
    // The row is captured by number, since the refresh resets the current cell to the top. If the
    // last row was removed, CellaCorrente falls back to the new last one.
    Aggiorna([this, r] {
        Griglia()->setEnabled(true);
        Griglia()->setFocus();
        CellaCorrente(r,
                      Griglia()->currentIndex().isValid() ? Griglia()->currentIndex().column() : 1);
        comAnnulla_->hide();
    });
}

// "R" and the first "<>" pass false on each click. The other buttons alternate, each with its own
// memory: button 2 first passes true and flips its flag, then passes false, then true again. A
// refresh does not reset these turns.
void InsCondizione::Ordina(int indice) {
    if (indice < 0 || indice > 8 || occupata_) return;
    const int colonna = ColonnaDelPulsante[static_cast<size_t>(indice)];
    if (indice <= 1) {
        modello_->Ordina(colonna, false);
    } else {
        bool& ascendente = ascendente_[static_cast<size_t>(indice)];
        modello_->Ordina(colonna, !ascendente);
        ascendente = !ascendente;
    }
    CellaCorrente(0, colonna);
}

// Returning true keeps the event from the view once it has been used for a removal. While the grid
// is disabled or a refresh runs, events go on to the base class.
bool InsCondizione::eventFilter(QObject* oggetto, QEvent* evento) {
    const bool vista = oggetto == Griglia();
    const bool area = oggetto == Griglia()->viewport();
    if ((vista || area) && Griglia()->isEnabled() && !occupata_) {
        switch (evento->type()) {
        case QEvent::MouseButtonDblClick:
            if (area) {
                TogliSelezionato();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (area && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
                // The cell under the pointer becomes current first, because the removal works on
                // the current row.
                const QModelIndex i =
                    Griglia()->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
                if (i.isValid()) Griglia()->setCurrentIndex(i);
                TogliSelezionato();
                return true;
            }
            break;
        case QEvent::KeyRelease: {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (vista &&
                (tasto == Qt::Key_Space || tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
                TogliSelezionato();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Every way out (the close box, "Chiudi", Escape) is refused while the window's own
// development runs.
void InsCondizione::closeEvent(QCloseEvent* e) {
    // RicalcoloInCorso is program state, so a recalculation flagged elsewhere holds the window
    // open too.
    if (inSviluppo_ || stato_.RicalcoloInCorso) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// QDialog sends both Escape and the close event through here, so this is where the position is
// remembered, after the guard and before the window hides.
void InsCondizione::reject() {
    if (inSviluppo_ || stato_.RicalcoloInCorso) return;
    RicordaPosizione(this, stato_, SlotCoordinate);
    QDialog::reject();
}

void InsCondizione::done(int risultato) {
    // Tested again because done can also be reached without passing through reject.
    if (inSviluppo_ || stato_.RicalcoloInCorso) return;
    QDialog::done(risultato);
}

// With no message service the refusal is silent. The services are moved into the window only after
// the check, which still needs them for the notice.
void ApriInsCondizione(StatoProgramma& stato, const CartellaProgramma& cartella,
                       ServiziInsCondizione servizi, QWidget* parent) {
    if (SistemaNonSviluppato(stato)) {
        if (servizi.messaggi)
            servizi.messaggi->Avviso(113, TitoloNonSviluppato, RigheNonSviluppato);
        return;
    }
    InsCondizione w(stato, cartella, std::move(servizi), parent);
    w.exec();
}

} // namespace numelio
