/*
 * Paints the codes of one filter row as a coloured grid and turns mouse, keys and level lists into
 * changes of that row. GrigliaPresenze translates events into (measure, value) pairs and passes
 * them to callbacks set by PresenzeFiltro, which lets SegnaPresenze apply the rules to the row,
 * then repaints through Mostra and emits Modificato. The widget and its model each hold a plain
 * pointer to the same row, set together by Lega and owned by neither. With no row bound the value
 * cells are black and edits are ignored.
 */
#include "filters/ui/PresenzeFiltro.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace numelio {

namespace {

const QColor Ciano(0, 255, 255);
const QColor Rosso(255, 0, 0);
const QColor Nero(0, 0, 0);
// The grid's value columns and the level lists share this width, which keeps each list in line
// with its value.
constexpr int LarghezzaValore = 47;
constexpr int LarghezzaTitolo = 80;

} // namespace

// The cells: column 0 the measures' headings, columns 1 to 7 the values 0 to 6.
class ModelloPresenze : public QAbstractTableModel {
public:
    // With `quadro` the heading reads "Presenze"; otherwise row 0 is "Punti" and any other row
    // "Consecutivi".
    ModelloPresenze(int righe, bool quadro, QObject* parent)
        : QAbstractTableModel(parent), righe_(righe), quadro_(quadro) {}
    int rowCount(const QModelIndex& = {}) const override { return righe_; }
    int columnCount(const QModelIndex& = {}) const override { return 8; }
    QVariant data(const QModelIndex& i, int ruolo) const override {
        if (!i.isValid()) return {};
        const int v = i.column() - 1;
        if (ruolo == Qt::DisplayRole)
            return i.column() == 0 ? (quadro_        ? "Presenze"
                                      : i.row() == 0 ? "Punti"
                                                     : "Consecutivi")
                                   : " " + QString::number(v);
        if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        // The heading column has v = -1, which must not reach Codice. There, and while no row is
        // bound, code 0 stands in.
        const uint8_t c = riga_ && v >= 0 ? SegnaPresenze::Codice(*riga_, i.row(), v) : 0;
        if (ruolo == Qt::BackgroundRole) {
            if (i.column() == 0)
                return i.row() == 0 ? QColor(255, 192, 192) : QColor(255, 224, 192);
            return c == 1 ? Ciano : c == 2 ? Rosso : Nero;
        }
        // Black cells need white digits to be readable; the cyan and red ones take black.
        if (ruolo == Qt::ForegroundRole && i.column() > 0)
            return c == 0 ? QColor(Qt::white) : QColor(Qt::black);
        return {};
    }
    void Lega(const RigaFiltro* r) { riga_ = r; }
    // The row is changed from outside the model, with no word of which cells were touched, so the
    // whole grid is announced as changed.
    void Ridipingi() { emit dataChanged(index(0, 0), index(righe_ - 1, 7)); }

private:
    int righe_;
    bool quadro_;
    const RigaFiltro* riga_ = nullptr;
};

// The grid's pointer and keys, as (measure, value) pairs; the heading column is value -1.
class GrigliaPresenze : public QTableView {
public:
    GrigliaPresenze(int righe, bool quadro, QWidget* parent) : QTableView(parent) {
        modello = new ModelloPresenze(righe, quadro, this);
        setModel(modello);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        setColumnWidth(0, LarghezzaTitolo);
        for (int c = 1; c <= 7; ++c)
            setColumnWidth(c, LarghezzaValore);
        verticalHeader()->setDefaultSectionSize(26);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab then moves the focus on to the next widget instead of going from cell to cell.
        setTabKeyNavigation(false);
        // The size is that of the cells plus 2 pixels: 80 + 7 * 47 + 2 = 411 wide and, with two
        // rows, 54 high. Everything fits, which is why the scroll bars can be off; a change of row
        // height must be made here and in the default section size.
        setFixedSize(LarghezzaTitolo + 7 * LarghezzaValore + 2, righe * 26 + 2);
        // Starting on value 0 of the first measure gives the keys a cell to act on before any
        // click.
        setCurrentIndex(modello->index(0, 1));
    }

    std::function<void(int, int)> premi;
    std::function<void(int, int, Qt::MouseButtons)> muovi;
    std::function<void(int, int)> rilascia;
    std::function<void(int, int, char)> tasto;
    ModelloPresenze* modello;

protected:
    // The base class is not called, so the view's own press handling stays out of the way. The
    // current cell moves before the callback runs, so the callback already finds it in place.
    void mousePressEvent(QMouseEvent* e) override {
        const QModelIndex i = indexAt(e->position().toPoint());
        if (!i.isValid()) return;
        setFocus(Qt::MouseFocusReason);
        setCurrentIndex(i);
        if (premi) premi(i.row(), i.column() - 1);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QModelIndex i = indexAt(e->position().toPoint());
        // Moves outside the cells or without a button held are not part of a drag.
        if (!i.isValid() || e->buttons() == Qt::NoButton) return;
        if (i != currentIndex()) setCurrentIndex(i);
        if (muovi) muovi(i.row(), i.column() - 1, e->buttons());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QModelIndex i = indexAt(e->position().toPoint());
        if (i.isValid() && rilascia) rilascia(i.row(), i.column() - 1);
    }
    void keyPressEvent(QKeyEvent* e) override {
        const QString t = e->text();
        // Backspace becomes '\b' and a single printable ASCII character stays itself; everything
        // else gives '\0' and goes to the base class, which keeps the arrow keys working.
        const char c = e->key() == Qt::Key_Backspace ? '\b'
                       : t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() < 127
                           ? static_cast<char>(t.at(0).toLatin1())
                           : '\0';
        const QModelIndex i = currentIndex();
        if (c == '\0' || !i.isValid()) {
            QTableView::keyPressEvent(e);
            return;
        }
        if (tasto) tasto(i.row(), i.column() - 1, c);
    }
};

PresenzeFiltro::PresenzeFiltro(ProfiloPresenze profilo, const NomiDeiLivelli& nomi, QWidget* parent)
    : QWidget(parent), profilo_(profilo), segni_(profilo),
      griglia_(new GrigliaPresenze(profilo.righe, !profilo.recupero, this)) {
    griglia_->setObjectName("MSFColFilRis");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    // Builds one line of seven level lists, for measure 0 or 1. The leading space, as wide as the
    // heading column plus one pixel, puts each list over or under its value's column.
    auto fila = [&](int misura) {
        auto* h = new QHBoxLayout;
        h->setSpacing(0);
        h->addSpacing(LarghezzaTitolo + 1);
        for (int v = 0; v <= 6; ++v) {
            auto* c = new QComboBox(this);
            c->setObjectName(QString(misura == 0 ? "CombRec%1" : "CombRec2%1").arg(v));
            c->setFixedWidth(LarghezzaValore);
            c->addItem("----");
            // Item 0 is "----" and the levels follow from 1 to 40, so an item's index is the level
            // number itself; Mostra and ScegliLivello rely on this. `nomi` must have an entry 40.
            for (int livello = 1; livello <= 40; ++livello)
                c->addItem(" " +
                           QString::fromStdString(nomi[static_cast<size_t>(livello)]).trimmed());
            c->setToolTip(misura == 0 ? " Livello di recupero dei punti "
                                      : " Livello di recupero dei consecutivi ");
            // `activated` is raised by the user's choice only, not when Mostra sets the index from
            // code.
            connect(c, qOverload<int>(&QComboBox::activated), this,
                    [this, misura, v](int i) { ScegliLivello(misura, v, i); });
            livelli_[static_cast<size_t>(misura)][static_cast<size_t>(v)] = c;
            h->addWidget(c);
        }
        h->addStretch();
        l->addLayout(h);
    };
    if (profilo_.recupero) fila(0);
    l->addWidget(griglia_);
    // Lists that the profile does not call for stay null in livelli_. That array has room for two
    // measures, so a profile with recovery levels must not have more than two rows.
    if (profilo_.recupero && profilo_.righe > 1) fila(1);

    // A press is given no row, so it repaints and announces nothing; changes are reported by the
    // moves and the release that follow.
    griglia_->premi = [this](int m, int v) { segni_.Premi(m, v); };
    griglia_->muovi = [this](int m, int v, Qt::MouseButtons b) {
        if (!riga_) return;
        const bool cambiato =
            segni_.Movimento(*riga_, m, v, b & Qt::LeftButton, b & Qt::RightButton);
        if (cambiato) {
            Mostra();
            // False marks a change made in the middle of a drag; the release, a key or a level
            // choice sends true.
            emit Modificato(false);
        }
    };
    griglia_->rilascia = [this](int m, int v) {
        if (!riga_) return;
        const RilascioNumeri r = segni_.Rilascio(*riga_, m, v);
        if (r.cambiato) {
            Mostra();
            emit Modificato(true);
        }
    };
    griglia_->tasto = [this](int m, int v, char t) {
        if (!riga_) return;
        const int prossimo = segni_.Tasto(*riga_, m, v, t);
        // Tasto returns the value to go to next, and the heading column shifts it by one: value 3
        // is in column 4.
        griglia_->setCurrentIndex(griglia_->modello->index(m, prossimo + 1));
        Mostra();
        emit Modificato(true);
    };
    // The signal follows the row alone, so moving among the values of one measure does not raise
    // MisuraCambiata.
    connect(griglia_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { emit MisuraCambiata(i.row()); });
}

QTableView* PresenzeFiltro::MSFColFilRis() const {
    return griglia_;
}

int PresenzeFiltro::Misura() const {
    const QModelIndex i = griglia_->currentIndex();
    return i.isValid() ? i.row() : 0;
}

// Both pointers must change together: the model paints from its own, while the edits go through
// this one.
void PresenzeFiltro::Lega(RigaFiltro* riga) {
    riga_ = riga;
    griglia_->modello->Lega(riga);
    Mostra();
}

void PresenzeFiltro::Mostra() {
    griglia_->modello->Ridipingi();
    // Without recovery levels the lists were never created, so the loops below would follow null
    // pointers.
    if (!profilo_.recupero || !riga_) return;
    // While this is set, ScegliLivello ignores calls, so showing the levels cannot be taken for
    // choosing them.
    caricamento_ = true;
    for (int m = 0; m < profilo_.righe; ++m)
        for (int v = 0; v <= 6; ++v)
            livelli_[static_cast<size_t>(m)][static_cast<size_t>(v)]->setCurrentIndex(
                SegnaPresenze::Livello(*riga_, m, v));
    caricamento_ = false;
}

// `livello` is the index in the list, 0 being "----". The current cell follows the choice, so
// picking a level for value 6 moves it to column 7, and MisuraCambiata is raised if the row
// differs.
void PresenzeFiltro::ScegliLivello(int misura, int valore, int livello) {
    if (caricamento_ || !riga_) return;
    segni_.ScegliLivello(*riga_, misura, valore, livello);
    griglia_->setCurrentIndex(griglia_->modello->index(misura, valore + 1));
    Mostra();
    emit Modificato(true);
}

} // namespace numelio
