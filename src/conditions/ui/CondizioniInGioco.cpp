/*
 * Draws the grid of condition cells from StatoProgramma and turns mouse and key events on it into
 * changes of the conditions. eventFilter makes the cell under the pointer current and hands the
 * button to Clic: the left one leads to ApriFinestraCondizione, the right one to TastoDestro and
 * perhaps a menu. After a real change Clic updates the state first, then repaints through
 * AggiornaGrigliaCondizioni, then restarts or stops the calculation. CellaDi and the colours are
 * addressed column first, the Qt table row first, so the two indices swap places between
 * neighbouring calls.
 */
#include "conditions/ui/CondizioniInGioco.h"

#include "common/Messaggi.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "conditions/CelleCondizioni.h"
#include "conditions/MenuCondizioni.h"
#include "conditions/PanoramicaCondizioni.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace numelio {

namespace {

// `normale` is the caller's palette colour, so a cell with no colour of its own follows the
// desktop theme instead of a fixed grey.
QColor Colore(ColoreCella c, const QColor& normale) {
    switch (c) {
    case ColoreCella::Grigio:
        return QColor(159, 159, 159);
    case ColoreCella::GialloChiaro:
        return QColor(255, 255, 128);
    case ColoreCella::Rosso:
        return QColor(255, 0, 0);
    case ColoreCella::Normale:
        break;
    }
    return normale;
}

} // namespace

// `stato` is kept by reference and must outlive the widget. `servizi` is moved into the member, so
// the body has to read servizi_ and not the parameter.
CondizioniInGioco::CondizioniInGioco(StatoProgramma& stato, Servizi servizi, QWidget* parent)
    : QWidget(parent), stato_(stato), servizi_(std::move(servizi)) {
    setObjectName("CondizioniInGioco");
    setWindowTitle("Condizioni:");
    auto* l = new QVBoxLayout(this);
    griglia_ = new QTableWidget(RigheCelle, ColonneCelle, this);
    griglia_->setObjectName("MSFlexGrid3");
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionMode(QAbstractItemView::NoSelection);
    // cellEntered is emitted only with mouse tracking on; without it the current cell would not
    // follow a pointer that moves with no button held.
    griglia_->setMouseTracking(true);
    griglia_->setColumnWidth(0, 160);
    griglia_->setColumnWidth(1, 150);
    griglia_->setTextElideMode(Qt::ElideNone);
    griglia_->verticalHeader()->setDefaultSectionSize(21);
    griglia_->setStyleSheet("QTableWidget { gridline-color: rgb(192,192,192); }");
    griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns take 160 + 150 = 310 of the 312 pixels, and the height counts 21 for a row, the
    // section size set above. These numbers must change together: with both scroll bars off, a
    // cell outside the fixed size could not be reached.
    griglia_->setFixedSize(312, RigheCelle * 21 + 4);
    // The pointer from CellaDi is used unchecked here, so the cell table must have an entry for
    // every column and row of the grid.
    for (int c = 0; c < ColonneCelle; ++c)
        for (int r = 0; r < RigheCelle; ++r) {
            auto* it = new QTableWidgetItem(QString::fromUtf8(
                CellaDi(c, r)->caption.data(), static_cast<int>(CellaDi(c, r)->caption.size())));
            it->setTextAlignment(Qt::AlignCenter);
            // The green cells get their background only here; AggiornaGrigliaCondizioni leaves
            // them out when it recolours the others.
            it->setBackground(CellaVerde(c, r) ? QColor(192, 255, 192)
                                               : palette().button().color());
            griglia_->setItem(r, c, it);
        }
    // A current cell from the start gives Enter and Space something to act on before the pointer
    // has entered the grid.
    griglia_->setCurrentCell(20, 0);
    // Qt delivers mouse events to the viewport and key events to the table itself, so the filter
    // is needed on both.
    griglia_->viewport()->installEventFilter(this);
    griglia_->installEventFilter(this);
    connect(griglia_, &QTableWidget::cellEntered, this,
            [this](int r, int c) { griglia_->setCurrentCell(r, c); });
    l->addWidget(griglia_);

    labModificato_ = new QLabel("Condizioni Modificate:", this);
    labModificato_->setObjectName("LabModifichato");
    labModificato_->setStyleSheet("color: red; font-weight: bold;");
    labModificato_->setToolTip(" Condizioni modificate dall'ultimo sviluppo effettuato: ");
    labModificato_->hide();
    auto* basso = new QHBoxLayout;
    basso->addWidget(labModificato_);
    basso->addStretch();
    auto* aiuto = new QPushButton(this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    aiuto->setToolTip(" Help ");
    aiuto->setFixedSize(24, 24);
    connect(aiuto, &QPushButton::clicked, this, [this] {
        if (servizi_.aiuto) servizi_.aiuto();
    });
    basso->addWidget(aiuto);
    l->addLayout(basso);
    l->addStretch();
    setFixedWidth(griglia_->width() + l->contentsMargins().left() + l->contentsMargins().right());

    // Without a controller calcolo_ stays null, and Clic then raises InterrompiCalcolo instead of
    // asking for a new run.
    if (servizi_.controllore) {
        CalcoloImmediato::Impostazioni imp;
        imp.codice = 0; // progress on the forecast window
        imp.blocca = true;
        calcolo_ = new CalcoloImmediato(*servizi_.controllore, this, std::move(imp));
    }
    AggiornaGrigliaCondizioni();
}

void CondizioniInGioco::MostraCondizioniModificate(bool si) {
    labModificato_->setVisible(si);
}

// The whole picture is computed before a cell is touched, so a failure leaves the old colours and
// tick marks complete instead of half replaced.
void CondizioniInGioco::AggiornaGrigliaCondizioni() {
    const EsitoPanoramica e = CalcolaPanoramica(stato_);
    if (!e.quadro) {
        // Tables damaged beyond their sizes: say so and leave tables and columns alone.
        if (servizi_.messaggi)
            servizi_.messaggi->Avviso(
                113, "Condizioni:",
                {"Le tabelle delle condizioni sono danneggiate",
                 "(" + e.errore + "):", "la griglia delle condizioni non è stata aggiornata.", ""});
        return;
    }
    const QColor normale = palette().button().color();
    for (int c = 0; c < ColonneCelle; ++c)
        for (int r = 0; r < RigheCelle; ++r) {
            QTableWidgetItem* it = griglia_->item(r, c);
            const CellaCondizione* cella = CellaDi(c, r);
            // An empty `registrata` counts every window as available; ApriFinestraCondizione
            // applies the same rule, so a cell drawn as available is also one that opens.
            const bool disponibile =
                !servizi_.registrata || servizi_.registrata(std::string(cella->finestra));
            // A cell whose window is not part of the program is greyed and opens nothing.
            it->setForeground(disponibile ? palette().buttonText().color() : QColor(Qt::gray));
            if (!CellaVerde(c, r)) it->setBackground(Colore(e.quadro->colori[c][r], normale));
        }
    // Entries 1 to 35, 41 and 42 are sent and 36 to 40 skipped, which makes 37 calls. `spunte` is
    // indexed by the entry number itself, so it must reach index 42.
    if (servizi_.spunta)
        for (int v = 1; v <= 42; ++v)
            if (v <= 35 || v == 41 || v == 42)
                servizi_.spunta(v, e.quadro->spunte[static_cast<size_t>(v)]);
}

void CondizioniInGioco::ApriFinestraCondizione() {
    // An editor changes the conditions the running development works on.
    if (stato_.SviluppoInCorso) return;
    // With no current cell Qt gives -1 for row and column, hence the test of the pointer before it
    // is used.
    const CellaCondizione* cella = CellaDi(griglia_->currentColumn(), griglia_->currentRow());
    if (!cella) return;
    const std::string finestra(cella->finestra);
    if (servizi_.registrata && !servizi_.registrata(finestra)) return;
    // Set before the window opens, so the value is in place while it runs. A cell without a code
    // leaves the previous TipoCondizione as it was.
    if (cella->codice) stato_.TipoCondizione = *cella->codice;
    if (servizi_.apri) servizi_.apri(finestra);
    if (finestra == NomiFinestre::livellazione) AggiornaGrigliaCondizioni();
}

// Blocks until the menu closes. The answer is the index stored in the chosen action's data, not
// its position in the menu; -1 stands for a menu dismissed without a choice, and Clic then changes
// nothing.
int CondizioniInGioco::MostraMenu(const MenuCondizione& m) {
    if (servizi_.mostraMenu) return servizi_.mostraMenu(m);
    QMenu menu(this);
    menu.setObjectName(QString::fromStdString(m.nome));
    for (const auto& v : m.voci) {
        QAction* a = menu.addAction(QString::fromStdString(v.caption));
        // The tick shows the state before the choice. Qt flips it on the click, but only the data
        // is read back, so the real switch is left to ScegliVoce.
        a->setCheckable(true);
        a->setChecked(v.spuntata);
        a->setEnabled(v.abilitata);
        a->setData(v.indice);
    }
    if (m.tuttoOn) menu.addAction(QString::fromStdString(m.captionOn))->setData(*m.tuttoOn);
    if (m.tuttoOff) menu.addAction(QString::fromStdString(m.captionOff))->setData(*m.tuttoOff);
    QAction* scelta = menu.exec(QCursor::pos());
    return scelta ? scelta->data().toInt() : -1;
}

// The two fields at the top are reset for any button, also one that does nothing else. The left
// button is ignored during a recalculation, and ApriFinestraCondizione itself refuses during any
// development.
void CondizioniInGioco::Clic(int pulsante) {
    stato_.RichiestaChiusura = 0;
    stato_.FinestraCalcolo = 0;
    bool cambiata = false;
    if (pulsante == 1) {
        if (!stato_.RicalcoloInCorso) ApriFinestraCondizione();
        return;
    }
    if (pulsante != 2) return;
    // During a run a change is taken only by an immediate recalculation, which starts again.
    if (stato_.SviluppoInCorso && !stato_.RicalcoloInCorso) return;
    // Works on the current cell, which eventFilter has already moved under the pointer.
    const AzioneTastoDestro a =
        TastoDestro(stato_, griglia_->currentColumn(), griglia_->currentRow());
    if (a.tipo == TastoDestroAzione::Inverti) {
        cambiata = EseguiInversione(stato_, a);
    } else if (a.tipo == TastoDestroAzione::Menu) {
        stato_.CodiceScambio = a.menu.base;
        const int indice = MostraMenu(a.menu);
        if (indice >= 0) cambiata = ScegliVoce(stato_, a.menu, indice);
    }
    if (!cambiata) return;
    // Must come before the lines below: they read CondizModificate and the state that the grid is
    // painted from.
    DopoCambioAttivazione(stato_);
    if (stato_.CondizModificate) MostraCondizioniModificate(true);
    AggiornaGrigliaCondizioni();
    if (calcolo_)
        calcolo_->Cambiato();
    else
        stato_.InterrompiCalcolo = true;
}

namespace {
// Storing and restoring must use the same slot, or the window would come back at a place that was
// never saved for it.
constexpr int SlotPosizione = 41;
}

// Runs its set-up once, at the first show with a parent, because the sub-window may take this
// widget in only after the constructor has ended. cornice_ doubles as the mark that it is done,
// which keeps a later show from moving the window back.
void CondizioniInGioco::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (cornice_ || !parentWidget()) return;
    cornice_ = parentWidget();
    RipristinaPosizione(cornice_, stato_, SlotPosizione);
    cornice_->installEventFilter(this);
}

bool CondizioniInGioco::eventFilter(QObject* oggetto, QEvent* evento) {
    // Every close request stores the place, also one that is refused.
    if (oggetto == cornice_ && evento->type() == QEvent::Close)
        RicordaPosizione(cornice_, stato_, SlotPosizione);
    if (oggetto == griglia_->viewport() && evento->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(evento);
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (i.isValid()) griglia_->setCurrentCell(i.row(), i.column());
        // Clic runs on the release and gets 1, 2 or, for any other button, 4, which it does not
        // act on.
        Clic(m->button() == Qt::LeftButton ? 1 : m->button() == Qt::RightButton ? 2 : 4);
        return true;
    }
    // Press and double click are swallowed so that the table does not handle them itself; each
    // release still counts as a click.
    if (oggetto == griglia_->viewport() && (evento->type() == QEvent::MouseButtonPress ||
                                            evento->type() == QEvent::MouseButtonDblClick))
        return true;
    if (oggetto == griglia_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
            ApriFinestraCondizione();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

// Relies on Qt numbering the function keys consecutively. Without a `tastoPronostico` service the
// key goes on to the base class like any other.
void CondizioniInGioco::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() >= Qt::Key_F2 && e->key() <= Qt::Key_F12 && servizi_.tastoPronostico) {
        servizi_.tastoPronostico(e->key());
        return;
    }
    QWidget::keyReleaseEvent(e);
}

} // namespace numelio
