/*
 * Builds a personal archive by marking draws of an existing one and saving them under a name. The
 * state is righe_, the draws shown, segnate_, one mark for each of them, and CondizioniScelte_,
 * the chosen cells of the condition grid; Colora paints both grids from it. A row can be marked by
 * hand, while a change of conditions has SegnaRighe work out all marks anew. CaricaArchivio
 * replaces the draws and clears the marks, and has to run after ElencaArchiviPersonali, which
 * resets the current name.
 */
#include "archive/ui/Ricercapersonale.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace numelio {

namespace {

// This background is the sign of a marked draw and of a chosen condition alike.
const QColor Ciano(0, 255, 255);

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The flags leave out editing. The table that receives the item by setItem owns it and deletes it
// when another takes its place.
QTableWidgetItem* Cella(const QString& t, Qt::Alignment a = Qt::AlignCenter) {
    auto* c = new QTableWidgetItem(t);
    c->setTextAlignment(a);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

} // namespace

Ricercapersonale::Ricercapersonale(ContestoArchivio contesto, QWidget* parent)
    : QDialog(parent), c_(contesto) {
    setWindowTitle(QString::fromUtf8("Seleziona Archivio personale sulle Colonne Vincenti:"));
    auto* layout = new QHBoxLayout(this);
    MSFlColVinc_ = new QTableWidget(0, 7, this);
    MSFlColVinc_->setObjectName(QStringLiteral("MSFlColVinc"));
    MSFlColVinc_->setFont(QFont(QStringLiteral("Courier New")));
    MSFlColVinc_->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Anno"), QStringLiteral("Colonna"), QStringLiteral("5+"),
         QStringLiteral("Pari"), QStringLiteral("Disp"), QStringLiteral("Inte.")});
    MSFlColVinc_->verticalHeader()->hide();
    MSFlColVinc_->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlColVinc_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int larghezze[] = {700, 1450, 2400, 500, 600, 600, 600};
    int totale = 0;
    for (int i = 0; i < 7; ++i) {
        // Whole-number division: 700 gives 46 + 8 = 54 pixels. The seven columns add up to 511, so
        // the grid's minimum width is 535.
        MSFlColVinc_->setColumnWidth(i, larghezze[i] / 15 + 8);
        totale += larghezze[i] / 15 + 8;
    }
    MSFlColVinc_->setMinimumWidth(totale + 24);
    MSFlColVinc_->verticalHeader()->setDefaultSectionSize(20);
    layout->addWidget(MSFlColVinc_, 1);

    auto* destra = new QVBoxLayout;
    auto* testo = new QLabel(QString::fromUtf8(
        "In questa finestra ti puoi creare selezionando Dall'archivio delle colonne vincenti. o da "
        "un archivio precedentemente creato, un nuovo archivio personale da usare come "
        "statistiche nel programma."));
    testo->setWordWrap(true);
    destra->addWidget(testo);
    auto* condizioni = new QGridLayout;
    const char* nomi[] = {"Segni Pari", "Segni Dispari", "Interruzioni"};
    // Row m is a measure, in the order of nomi, and column v the value wanted for it. The same
    // pair indexes CondizioniScelte_, so its shape has to follow this grid.
    MSFlCondizione_ = new QTableWidget(3, 7, this);
    MSFlCondizione_->setObjectName(QStringLiteral("MSFlCondizione"));
    MSFlCondizione_->horizontalHeader()->hide();
    MSFlCondizione_->verticalHeader()->hide();
    MSFlCondizione_->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlCondizione_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int m = 0; m < 3; ++m) {
        MSFlCondizione_->setRowHeight(m, 400 / 15);
        for (int v = 0; v < 7; ++v)
            MSFlCondizione_->setItem(m, v, Cella(QString::number(v)));
        condizioni->addWidget(new QLabel(QString::fromUtf8(nomi[m])), m, 0);
    }
    for (int v = 0; v < 7; ++v)
        MSFlCondizione_->setColumnWidth(v, 450 / 15);
    // With headers and scroll bars hidden the size must show all cells: 450 / 15 = 30 wide and 400
    // / 15 = 26 high make 214 by 82 with the margin. Change the cell sizes and these figures
    // together.
    MSFlCondizione_->setFixedSize(7 * 30 + 4, 3 * 26 + 4);
    MSFlCondizione_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlCondizione_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    condizioni->addWidget(MSFlCondizione_, 0, 1, 3, 1);
    destra->addLayout(condizioni);
    auto* nota = new QLabel(
        QString::fromUtf8("le colonne con pronostico mancante non verranno selezionate:"));
    nota->setWordWrap(true);
    destra->addWidget(nota);
    auto* apri = new QGroupBox(QString::fromUtf8("Apri Archivio:"), this);
    auto* la = new QVBoxLayout(apri);
    DataSchede_ = new QComboBox(apri);
    DataSchede_->setObjectName(QStringLiteral("DataSchede"));
    la->addWidget(DataSchede_);
    destra->addWidget(apri);
    const char* testi[] = {"Azzera Tutto", "Salva questo Mio Archivio", "Chiudi",
                           "Elimina Questo Archivio"};
    for (int i = 0; i < 4; ++i) {
        Cancella_[static_cast<size_t>(i)] = new QPushButton(QString::fromUtf8(testi[i]), this);
        Cancella_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Cancella_%1").arg(i));
    }
    Cancella_[0]->setToolTip(QString::fromUtf8(" Azzera Tutto "));
    // On screen the delete button comes before the close button, though their indexes are 3 and 2;
    // the connections below go by index.
    for (int i : {0, 1, 3, 2})
        destra->addWidget(Cancella_[static_cast<size_t>(i)]);
    destra->addStretch();
    layout->addLayout(destra);
    resize(920, 560);

    connect(MSFlColVinc_, &QTableWidget::cellClicked, this, [this](int r, int) { SegnaRiga(r); });
    connect(Cancella_[0], &QPushButton::clicked, this, &Ricercapersonale::AzzeraSelezione);
    connect(Cancella_[1], &QPushButton::clicked, this, &Ricercapersonale::Salva);
    connect(Cancella_[2], &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancella_[3], &QPushButton::clicked, this, &Ricercapersonale::Elimina);
    // textActivated answers to the player's choice and not to setCurrentText, so refilling the
    // list from code does not load an archive a second time.
    connect(DataSchede_, &QComboBox::textActivated, this, [this](const QString& nome) {
        CaricaArchivio(nome.toStdString());
        // Loading clears the marks but not the conditions; this clears both.
        AzzeraSelezione();
    });

    // Every key released in the draws grid toggles the mark of the current row; a drag over
    // the condition grid paints (left button) or clears (right button) its cells.
    MSFlColVinc_->installEventFilter(this);
    // Keys arrive at the table itself and mouse events at its viewport, so the filter is needed on
    // both.
    MSFlCondizione_->installEventFilter(this);
    MSFlCondizione_->viewport()->installEventFilter(this);
    // With tracking on, moves are reported without a button held too, which lets the filter catch
    // up on conditions that still wait to be applied.
    MSFlCondizione_->viewport()->setMouseTracking(true);

    // The number must agree with the one in done, where the position is saved.
    RipristinaPosizione(this, c_.stato, 55);
    ElencaArchiviPersonali();
    // Without personal archives the window starts from the archive named "archivio".
    if (ArchivioCorrente_.empty()) ArchivioCorrente_ = "archivio";
    CaricaArchivio(ArchivioCorrente_);
}

// Resets the current name to the first one found, or to empty when there is none. Callers must
// choose a name and load it afterwards, or the grid and ArchivioCorrente_ would no longer agree.
void Ricercapersonale::ElencaArchiviPersonali() {
    DataSchede_->clear();
    ArchivioCorrente_.clear();
    // The qualified name reaches the free function, which this method would otherwise hide.
    const auto nomi = numelio::ElencaArchiviPersonali(c_.cartella);
    for (const auto& n : nomi)
        DataSchede_->addItem(Q(n));
    if (!nomi.empty()) ArchivioCorrente_ = nomi.front();
    DataSchede_->setCurrentText(Q(ArchivioCorrente_));
}

void Ricercapersonale::CaricaArchivio(const std::string& nome) {
    // Callers may pass ArchivioCorrente_ itself; the assignment then leaves it as it is.
    ArchivioCorrente_ = nome;
    auto letto = CaricaArchivioPersonale(c_.cartella, nome);
    if (!letto) return; // a file gone behind the window's back: the grid keeps what it shows
    righe_ = std::move(*letto);
    // There must be one mark per draw: SegnaRiga checks its row against this length and Colora
    // walks it.
    segnate_.assign(righe_.size(), false);
    // Repainting is held back while the cells are filled. The return for a failed load comes
    // earlier, so updates are not left switched off.
    MSFlColVinc_->setUpdatesEnabled(false);
    MSFlColVinc_->setRowCount(static_cast<int>(righe_.size()));
    for (int r = 0; r < static_cast<int>(righe_.size()); ++r) {
        const auto& e = righe_[static_cast<size_t>(r)];
        const auto m = ContaPariDispari(e.numeri);
        MSFlColVinc_->setItem(r, 0,
                              Cella(QString::number(r + 1), Qt::AlignLeft | Qt::AlignVCenter));
        MSFlColVinc_->setItem(r, 1, Cella(Q(std::string(e.Data()))));
        MSFlColVinc_->setItem(r, 2, Cella(Q(std::string(e.Numeri()))));
        // The two characters from position 17 of the raw row. substr throws if the row has fewer
        // than 17 characters, so shorter rows must not get this far.
        MSFlColVinc_->setItem(r, 3, Cella(Q(e.riga.substr(17, 2))));
        MSFlColVinc_->setItem(r, 4, Cella(QString::number(m.pari)));
        MSFlColVinc_->setItem(r, 5, Cella(QString::number(m.dispari)));
        MSFlColVinc_->setItem(r, 6, Cella(QString::number(m.interruzioni)));
    }
    MSFlColVinc_->setUpdatesEnabled(true);
    Colora();
}

// Repaints everything from the state, so callers change the state first and then call this. An
// empty brush takes a cell back to its normal background.
void Ricercapersonale::Colora() {
    bool qualcuna = false;
    for (int r = 0; r < static_cast<int>(segnate_.size()); ++r) {
        const bool s = segnate_[static_cast<size_t>(r)];
        qualcuna = qualcuna || s;
        if (auto* c = MSFlColVinc_->item(r, 2)) c->setBackground(s ? QBrush(Ciano) : QBrush());
    }
    for (int m = 0; m < 3; ++m)
        for (int v = 0; v < 7; ++v)
            MSFlCondizione_->item(m, v)->setBackground(
                CondizioniScelte_[static_cast<size_t>(m)][static_cast<size_t>(v)] ? QBrush(Ciano)
                                                                                  : QBrush());
    // Saving by the button needs at least one marked draw; with none it stays grey.
    Cancella_[1]->setEnabled(qualcuna);
}

// Flips one condition and applies it at once, as for a single click: a 0 becomes 1 and the draws
// are marked anew.
void Ricercapersonale::CambiaCellaCondizione(int misura, int valore) {
    auto& cella = CondizioniScelte_[static_cast<size_t>(misura)][static_cast<size_t>(valore)];
    cella = cella ? 0 : 1;
    SegnaRighe();
}

void Ricercapersonale::SegnaRighe() {
    CambioCondizioni_ = false;
    // The marks are rebuilt from the conditions alone, so rows marked by hand before this call
    // lose their marks.
    segnate_ = numelio::SegnaRighe(righe_, CondizioniScelte_);
    Colora();
}

void Ricercapersonale::SegnaRiga(int riga) {
    // The grid reports row -1 when it has no current cell, as in an empty archive.
    if (riga < 0 || riga >= static_cast<int>(segnate_.size())) return;
    segnate_[static_cast<size_t>(riga)] = !segnate_[static_cast<size_t>(riga)];
    Colora();
}

void Ricercapersonale::AzzeraSelezione() {
    segnate_.assign(righe_.size(), false);
    CondizioniScelte_ = {};
    Colora();
}

void Ricercapersonale::Salva() {
    // The names "archivio" and "archivio2" are not proposed, and the player starts from an empty
    // field; another current name is offered again, ready to be overwritten.
    const std::string proposto = ArchivioCorrente_ == "archivio" || ArchivioCorrente_ == "archivio2"
                                     ? ""
                                     : ArchivioCorrente_;
    bool ok = false;
    const QString nome = QInputDialog::getText(this, QString::fromUtf8("Salva Archivio:"),
                                               QString::fromUtf8("Nome dell'archivio:"),
                                               QLineEdit::Normal, Q(proposto), &ok);
    if (ok) SalvaCon(nome.toStdString());
}

void Ricercapersonale::SalvaCon(const std::string& nomeDigitato) {
    // From here on the normalised name is used for the refusal, the file and the list, so that all
    // of them speak of the same archive.
    const std::string nome = NormalizzaNomePersonale(nomeDigitato);
    if (auto rifiuto = RifiutaNomePersonale(nome)) {
        c_.messaggi.Avviso(113, "Avviso:", {"", (*rifiuto)[0], (*rifiuto)[1], ""});
        return;
    }
    c_.stato.ModoAvviso = 0;
    if (std::filesystem::exists(PercorsoArchivioPersonale(c_.cartella, nome))) {
        const int r = c_.messaggi.Avviso(
            101, "Nome sistema = " + nome + ".cna",
            {"", "File già esistente = " + nome + ".cna", "Sostituire il file?", ""});
        // Answers 1 and 11 both go on to replace the file; with another answer nothing is written
        // and the marks stay.
        if (r != 1 && r != 11) return;
    }
    // On failure the marks are still there, so the player can try again under another name.
    if (Esito e = SalvaArchivioPersonale(c_.cartella, nome, righe_, segnate_); !e) {
        c_.messaggi.Avviso(113, "Avviso:", {"", "Archivio non salvato:", e.messaggio, ""});
        return;
    }
    AzzeraSelezione();
    // The order counts: refilling the list makes its first name the current one, so the saved
    // archive is loaded after it and then shown in the list. The grid now holds what was saved,
    // not the archive it was picked from.
    ElencaArchiviPersonali();
    CaricaArchivio(nome);
    DataSchede_->setCurrentText(Q(nome));
}

void Ricercapersonale::Elimina() {
    // Asked before the question to the player, so an archive that may not go is refused without a
    // confirmation.
    if (!EliminabileArchivioPersonale(ArchivioCorrente_)) {
        c_.messaggi.Avviso(
            113, "Avviso:",
            {"", "Non e possibile eliminare l'archivio delle colonne vincenti.", "", ""});
        return;
    }
    const int r = c_.messaggi.Avviso(
        101, "Conferma eliminazione. Nome Archivio = " + ArchivioCorrente_ + ".cna",
        {"", "Eliminare L'archivio col nome.. = " + ArchivioCorrente_ + ".cna", "", ""});
    // Here 1 is the one answer that goes on, whereas SalvaCon also takes 11.
    if (r != 1) return;
    if (Esito e = EliminaArchivioPersonale(c_.cartella, ArchivioCorrente_); !e) {
        c_.messaggi.Avviso(113, "Avviso:", {"", e.messaggio, "", ""});
        return;
    }
    // The deleted name was the current one, so another takes over: the first that remains, or
    // "archivio" when the list is empty.
    ElencaArchiviPersonali();
    if (ArchivioCorrente_.empty()) ArchivioCorrente_ = "archivio";
    CaricaArchivio(ArchivioCorrente_);
    AzzeraSelezione();
}

// Changes and paints the cell but leaves the draws' marks alone, raising CambioCondizioni_
// instead. A drag over many cells thus costs one pass over the archive, made by the SegnaRighe
// that has to follow.
void Ricercapersonale::ImpostaCellaCondizione(int misura, int valore, bool scelta) {
    CondizioniScelte_[static_cast<size_t>(misura)][static_cast<size_t>(valore)] = scelta ? 1 : 0;
    CambioCondizioni_ = true;
    Colora();
}

bool Ricercapersonale::eventFilter(QObject* o, QEvent* e) {
    // The event is not consumed. An arrow moves the current row when pressed, so its release marks
    // the row just reached: Down from row 4 toggles row 5.
    if (o == MSFlColVinc_ && e->type() == QEvent::KeyRelease) SegnaRiga(MSFlColVinc_->currentRow());
    if (o == MSFlCondizione_ && e->type() == QEvent::KeyPress) {
        // Backspace, "-" and "C" clear the cell; the blank, "+" and "S" toggle it; then the
        // next cell to the right becomes current.
        const auto* k = static_cast<QKeyEvent*>(e);
        const int m = MSFlCondizione_->currentRow(), v = MSFlCondizione_->currentColumn();
        const QString t = k->text();
        // Backspace is told by its key code and the others by their text, so "-" and "+" also work
        // from the number pad.
        const bool pulisce = k->key() == Qt::Key_Backspace || t == "-" || t == "C" || t == "c";
        const bool inverte = t == " " || t == "+" || t == "S" || t == "s";
        if (m >= 0 && v >= 0 && (pulisce || inverte)) {
            if (pulisce)
                ImpostaCellaCondizione(m, v, false);
            else
                ImpostaCellaCondizione(m, v, !CondizioniScelte_[size_t(m)][size_t(v)]);
            // On column 6 the current cell stays put. From column 2, "+" flips the cell and moves
            // on to column 3, so a row can be filled by typing.
            if (v < 6) MSFlCondizione_->setCurrentCell(m, v + 1);
            SegnaRighe();
            // Consumed, or the table would take the character as a search among its cells.
            return true;
        }
    }
    if (o == MSFlCondizione_->viewport()) {
        // A click toggles a cell; a drag paints (left button) or clears (right button) every
        // cell it passes, and the draws are marked anew when the button is released.
        const auto tipo = e->type();
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove &&
            tipo != QEvent::MouseButtonRelease)
            return QDialog::eventFilter(o, e);
        const auto* mouse = static_cast<QMouseEvent*>(e);
        const QModelIndex i = MSFlCondizione_->indexAt(mouse->position().toPoint());
        if (tipo == QEvent::MouseButtonPress) {
            // An invalid index when the press falls outside the cells; a drag may still start
            // there and paint the cells it enters.
            premuta_ = i;
            trascinato_ = false;
        } else if (tipo == QEvent::MouseMove) {
            // A move has no button of its own, so the held ones are asked for; with both held, the
            // left one wins and paints.
            if (mouse->buttons() & (Qt::LeftButton | Qt::RightButton)) {
                // A drag begins when the pointer leaves the pressed cell, so a small movement
                // inside it still counts as a click. Once begun, going back over the first cell is
                // part of the drag.
                if (i.isValid() && (i != QModelIndex(premuta_) || trascinato_)) {
                    const bool sceglie = (mouse->buttons() & Qt::LeftButton) != 0;
                    // The first step also sets the cell where the press began: pressing on column
                    // 2 and moving to 3 and 4 with the left button chooses 2, 3 and 4.
                    if (!trascinato_ && premuta_.isValid())
                        ImpostaCellaCondizione(premuta_.row(), premuta_.column(), sceglie);
                    trascinato_ = true;
                    ImpostaCellaCondizione(i.row(), i.column(), sceglie);
                }
            } else if (CambioCondizioni_) {
                // Reached when conditions changed but no SegnaRighe has followed yet, with no
                // button held any more; SegnaRighe lowers the flag, so later moves do nothing.
                SegnaRighe();
            }
        } else {
            // A release asks button(), since buttons() no longer holds the one let go. A left
            // click on one cell flips it; otherwise the conditions stand as the drag left them and
            // are now applied.
            if (!trascinato_ && i.isValid() && i == QModelIndex(premuta_) &&
                mouse->button() == Qt::LeftButton)
                CambiaCellaCondizione(i.row(), i.column());
            else
                SegnaRighe();
            trascinato_ = false;
            premuta_ = QPersistentModelIndex();
        }
        // These mouse events do not reach the table, so a click does not move its current cell.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void Ricercapersonale::done(int r) {
    // Closing saves the window's position and nothing else; marks not yet saved as an archive are
    // dropped.
    SalvaPosizione(this, c_.stato, 55);
    QDialog::done(r);
}

} // namespace numelio
