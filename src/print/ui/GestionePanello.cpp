/*
 * Lists the calibrations found in the folder for one extension and lets the user open or delete
 * the current one. FileScelto carries data both ways: on entry its first four characters give the
 * extension, and on exit it holds the chosen name with that extension, or nothing. The table
 * always keeps at least one row, blank if there is no calibration, and the other methods rely on
 * that. The current row decides what Apri and Elimina act on, while Colora and the text field
 * below show which row it is.
 */
#include "print/ui/GestionePanello.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "print/ElencoTarature.h"
#include "shell/ui/ServiziFinestre.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace numelio {

namespace {

// Rosa and Pesca alternate down the first column. In the second, Ciano with Nero text marks the
// current row and Nero is the ground of the others.
const QColor Rosa(255, 192, 192), Pesca(255, 224, 192), Ciano(0, 255, 255), Nero(0, 0, 0);

} // namespace

GestionePanello::GestionePanello(StatoProgramma& stato, const CartellaProgramma& cartella,
                                 Messaggi& messaggi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi) {
    setObjectName("GestionePanello");
    setWindowTitle("Apri Tararura di stampa:");
    // Must be read before FileScelto is cleared further down. A value of ".txx" gives ".txx", and
    // anything after the fourth character is dropped.
    estensione_ = stato_.FileScelto.substr(0, 4);
    auto* l = new QVBoxLayout(this);
    elenco_ = new QTableWidget(1, 2, this);
    elenco_->setObjectName("MSFGestioneS");
    elenco_->horizontalHeader()->hide();
    elenco_->verticalHeader()->hide();
    elenco_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table's own selection is off; Colora paints the current row instead.
    elenco_->setSelectionMode(QAbstractItemView::NoSelection);
    // 1000 and 1870 twips.
    elenco_->setColumnWidth(0, 67);
    // At 15 twips to the pixel, 1000 / 15 rounds to 67 and 1870 / 15 to 125. The stretch set next
    // lets this last column grow beyond its width.
    elenco_->setColumnWidth(1, 125);
    elenco_->horizontalHeader()->setStretchLastSection(true);
    elenco_->setMinimumSize(230, 260);
    elenco_->installEventFilter(this);
    l->addWidget(elenco_);
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    l->addWidget(text1_);
    auto* tasti = new QHBoxLayout;
    apri_ = new QPushButton("Apri", this);
    apri_->setObjectName("CommApri");
    elimina_ = new QPushButton("Elimina", this);
    elimina_->setObjectName("CommGestione");
    esci_ = new QPushButton("Annulla", this);
    esci_->setObjectName("CommApriEsci");
    for (QPushButton* b : {apri_, elimina_, esci_}) {
        b->setAutoDefault(false);
        tasti->addWidget(b);
    }
    l->addLayout(tasti);
    connect(apri_, &QPushButton::clicked, this, [this] { Apri(); });
    connect(elimina_, &QPushButton::clicked, this, [this] { Elimina(); });
    connect(esci_, &QPushButton::clicked, this, &QDialog::reject);
    connect(elenco_, &QTableWidget::cellDoubleClicked, this, [this] { Apri(); });
    connect(elenco_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        // While rows are being filled or removed, the code doing so repaints and sets the text
        // itself once the table is complete.
        if (elencoInCorso_) return;
        Colora();
        if (r >= 0 && elenco_->item(r, 1)) text1_->setText(elenco_->item(r, 1)->text());
    });

    // The number 19 must match the one in done, which stores the position under it.
    RipristinaPosizione(this, stato_, 19);
    elencoInCorso_ = true;
    stato_.FileScelto.clear();
    ElencaTarature();
    elencoInCorso_ = false;
}

// Rebuilds the rows from the names on disk. Three names give three rows; no names give one blank
// row, so item(0, 1) exists when it is read below. The free function of the same name needs its
// namespace here, or the call would find this method.
void GestionePanello::ElencaTarature() {
    const auto nomi = numelio::ElencaTarature(cartella_("vosk"), estensione_);
    elenco_->setRowCount(std::max<int>(1, static_cast<int>(nomi.size())));
    for (int r = 0; r < elenco_->rowCount(); ++r) {
        const bool c = r < static_cast<int>(nomi.size());
        auto* fisso = new QTableWidgetItem(c ? "Taratura" : "");
        fisso->setFlags(Qt::ItemIsEnabled);
        fisso->setTextAlignment(Qt::AlignCenter);
        auto* nome = new QTableWidgetItem(c ? QString::fromStdString(nomi[r]) : QString());
        nome->setTextAlignment(Qt::AlignCenter);
        elenco_->setItem(r, 0, fisso);
        elenco_->setItem(r, 1, nome);
        elenco_->setRowHeight(r, 23);
    }
    elenco_->setCurrentCell(0, 1);
    Colora();
    text1_->setText(elenco_->item(0, 1)->text());
    // True for a single calibration and also for the blank row of an empty list.
    ultima_ = elenco_->rowCount() == 1;
}

// Repaints every row, as a change of current row affects two of them and a removal shifts the
// stripes of those below.
void GestionePanello::Colora() {
    for (int r = 0; r < elenco_->rowCount(); ++r) {
        if (auto* f = elenco_->item(r, 0)) f->setBackground(r % 2 == 0 ? Rosa : Pesca);
        if (auto* n = elenco_->item(r, 1)) {
            const bool corrente = r == elenco_->currentRow();
            n->setBackground(corrente ? Ciano : Nero);
            n->setForeground(corrente ? Nero : QColor(255, 255, 255));
        }
    }
}

// Gives the name without its extension. With no current cell the row is -1, and the first row is
// taken instead.
std::string GestionePanello::NomeCorrente() const {
    const QTableWidgetItem* i = elenco_->item(std::max(0, elenco_->currentRow()), 1);
    return i ? i->text().toStdString() : std::string();
}

void GestionePanello::Apri() {
    // Set before accept, which ends in done: there FileScelto would be cleared if this were still
    // false.
    scelta_ = true;
    stato_.FileScelto = NomeCorrente() + estensione_;
    accept();
}

void GestionePanello::Elimina() {
    const std::string nome = NomeCorrente();
    // An empty row names no calibration: nothing to ask, nothing to delete.
    if (nome.empty()) return;
    const int r =
        messaggi_.Avviso(103, "Nome Taratura di Stampa = " + nome + estensione_,
                         {"", "", "Eliminare la taratura..?   = " + nome + estensione_, ""});
    // Only the answer 1 deletes; every other answer leaves the files and the list alone.
    if (r != 1) return;
    SuonoCestino(cartella_);
    EliminaTaratura(cartella_("vosk"), nome, estensione_);
    if (!ultima_) {
        RimuoviRigaTaratura();
    } else {
        // The last row is blanked, not removed. A further Elimina then finds an empty name and
        // returns.
        elenco_->item(elenco_->currentRow(), 0)->setText("");
        elenco_->item(elenco_->currentRow(), 1)->setText("");
        text1_->clear();
    }
}

void GestionePanello::RimuoviRigaTaratura() {
    // Removing a row moves the current cell by itself; the flag keeps the handler out until the
    // table has settled.
    elencoInCorso_ = true;
    elenco_->removeRow(std::max(0, elenco_->currentRow()));
    elencoInCorso_ = false;
    elenco_->setCurrentCell(std::max(0, elenco_->currentRow()), 1);
    // Called directly because setCurrentCell signals nothing if the cell is already current. Rows
    // below the removed one move up by one and swap stripe colour: old row 3 becomes row 2 and
    // turns from Pesca to Rosa.
    Colora();
    ultima_ = elenco_->rowCount() == 1;
    text1_->setText(QString::fromStdString(NomeCorrente()));
}

bool GestionePanello::eventFilter(QObject* o, QEvent* e) {
    if (o == elenco_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete)
            Elimina();
        else
            Apri();
        // The table never sees the key, so arrows do not move the current row.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Both accept and reject end here, so the position is stored and FileScelto settled on either way
// out.
void GestionePanello::done(int risultato) {
    RicordaPosizione(this, stato_, 19);
    if (!scelta_) stato_.FileScelto.clear();
    QDialog::done(risultato);
}

} // namespace numelio
