/*
 * Keeps a grid of saved files and the name shown for it in step with the current cell. Riempi
 * replaces the rows; later moves of the current cell pass through the currentCellChanged handler
 * to Evidenzia, which paints the cell and emits RigaCambiata. While rows are replaced or removed,
 * riempimento_ silences that handler, and the method calls Evidenzia itself once the rows are
 * settled. The free functions build the frame and buttons around the list and leave the buttons'
 * connections to the caller.
 */
#include "systems/ui/ElencoFileSalvati.h"

#include "common/Messaggi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace numelio {

namespace {
const QColor Ciano(128, 255, 255); // palette colour 11
} // namespace

ElencoFileSalvati::ElencoFileSalvati(std::vector<Colonna> colonne, int altezzaRiga,
                                     int colonnaNome, QWidget* parent)
    : QTableWidget(0, static_cast<int>(colonne.size()), parent), colonne_(std::move(colonne)),
      colonnaNome_(colonnaNome) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (size_t c = 0; c < colonne_.size(); ++c)
        setColumnWidth(static_cast<int>(c), colonne_[c].larghezza);
    verticalHeader()->setDefaultSectionSize(altezzaRiga);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit Scelta(true); });
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int riga, int colonna, int primaRiga, int primaColonna) {
                if (riempimento_) return;
                // Column 0 is skipped because its background is the row stripe: moving from cell
                // (2,1) to (3,1) clears the first and paints the second, but leaving (2,0) changes
                // nothing there.
                if (QTableWidgetItem* it = item(primaRiga, primaColonna); it && primaColonna > 0)
                    it->setBackground(QBrush());
                Evidenzia(riga, colonna);
            });
    Riempi({});
}

void ElencoFileSalvati::Riempi(const std::vector<std::vector<QString>>& righe) {
    riempimento_ = true;
    clearContents();
    // No rows still gives one row, so there is a current cell to highlight; three rows give three.
    setRowCount(std::max<int>(1, static_cast<int>(righe.size())));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // Every cell gets an item, even where the given row is too short, because painting and
            // emptying work on items and skip a cell without one. The table owns the items.
            auto* it = new QTableWidgetItem;
            if (static_cast<size_t>(r) < righe.size() && static_cast<size_t>(c) < righe[r].size())
                it->setText(righe[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            it->setTextAlignment(colonne_[static_cast<size_t>(c)].allineamento);
            setItem(r, c, it);
        }
    ultima_ = righe.size() <= 1;
    Colora();
    setCurrentCell(0, colonnaNome_);
    riempimento_ = false;
    // Called by hand since the handler was muted during setCurrentCell, and would not fire at all
    // if the current cell had not changed.
    Evidenzia(0, colonnaNome_);
}

QString ElencoFileSalvati::Testo(int colonna) const {
    const QTableWidgetItem* it = item(currentRow(), colonna);
    return it ? it->text() : QString();
}

void ElencoFileSalvati::TogliRigaCorrente() {
    // With three rows, two calls remove a row each and set ultima_; the third only blanks the
    // texts. The current cell does not move then, so RigaCambiata is emitted here directly.
    if (rowCount() <= 1 || ultima_) {
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(currentRow(), c)) it->setText("");
        ultima_ = true;
        emit RigaCambiata(QString());
        return;
    }
    riempimento_ = true;
    const int riga = currentRow();
    removeRow(riga);
    // Removing a row shifts the parity of those below it, so the stripes are painted again.
    Colora();
    // The following row takes over the index; after the bottom one goes, the row above it does.
    // Removing index 4 of five rows gives min(4, 3) = 3.
    const int nuova = std::min(riga, rowCount() - 1);
    setCurrentCell(nuova, colonnaNome_);
    ultima_ = rowCount() == 1;
    riempimento_ = false;
    Evidenzia(nuova, colonnaNome_);
}

void ElencoFileSalvati::Colora() {
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, 0))
            it->setBackground(r % 2 == 0 ? QColor(255, 192, 192) : QColor(255, 224, 192));
}

void ElencoFileSalvati::Evidenzia(int riga, int colonna) {
    if (QTableWidgetItem* it = item(riga, colonna); it && colonna > 0) it->setBackground(Ciano);
    // The name comes from colonnaNome_ whichever column is current, so moving sideways emits the
    // same name again.
    emit RigaCambiata(item(riga, colonnaNome_) ? item(riga, colonnaNome_)->text() : QString());
}

void ElencoFileSalvati::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Scelta(false);
        return;
    case Qt::Key_Delete:
        emit Eliminazione();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        QTableWidget::keyPressEvent(e);
        return;
    default:
        // Tab and the window's keys (Esc) go on to the window.
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Escape)
            QTableWidget::keyPressEvent(e);
        else
            e->accept();
    }
}

RiquadroFileSalvati CreaRiquadroFileSalvati(const QString& titolo,
                                            std::vector<ElencoFileSalvati::Colonna> colonne,
                                            int altezzaRiga, QSize minima, QWidget* parent) {
    RiquadroFileSalvati r;
    r.frame = new QGroupBox(titolo, parent);
    r.elenco = new ElencoFileSalvati(std::move(colonne), altezzaRiga, 1, r.frame);
    r.elenco->setObjectName("MSFGestioneS");
    r.elenco->setMinimumSize(minima);
    r.nome = new QLineEdit(r.frame);
    r.nome->setObjectName("Text1");
    r.nome->setReadOnly(true);
    // The list's constructor has already emitted its first RigaCambiata, before the connection
    // below exists, so the box is filled once by hand.
    r.nome->setText(r.elenco->Nome());
    auto* l = new QVBoxLayout(r.frame);
    l->addWidget(r.elenco);
    l->addWidget(r.nome);
    QObject::connect(r.elenco, &ElencoFileSalvati::RigaCambiata, r.nome, &QLineEdit::setText);
    return r;
}

PulsantiFileSalvati CreaPulsantiFileSalvati(const QString& chiudi,
                                            const QString& suggerimentoElimina, QWidget* parent) {
    PulsantiFileSalvati p;
    QStyle* stile = parent->style();
    p.apri = new QPushButton(stile->standardIcon(QStyle::SP_DialogOpenButton), "Apri", parent);
    p.apri->setObjectName("CommApri");
    p.elimina = new QPushButton(stile->standardIcon(QStyle::SP_TrashIcon), "Elimina", parent);
    p.elimina->setObjectName("CommGestione");
    p.elimina->setToolTip(suggerimentoElimina);
    p.chiudi = new QPushButton(chiudi, parent);
    p.chiudi->setObjectName("ComChiudi");
    p.aiuto = new QPushButton("?", parent);
    p.aiuto->setObjectName("ImageHelp");
    p.aiuto->setFixedWidth(28);
    // Created without a parent: the caller has to add it to a layout. The buttons already belong
    // to `parent`, which must not be null.
    p.riga = new QHBoxLayout;
    for (QPushButton* b : {p.apri, p.elimina, p.chiudi, p.aiuto}) {
        b->setAutoDefault(false);
        p.riga->addWidget(b);
    }
    return p;
}

void AvvisoEliminazioneNonRiuscita(Messaggi& messaggi, const std::string& nome,
                                   const std::string& motivo) {
    messaggi.Avviso(113, "Eliminazione non riuscita:", {"", nome, motivo, ""});
}

} // namespace numelio
