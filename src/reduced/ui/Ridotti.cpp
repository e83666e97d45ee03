/*
 * Connects the model editor_ to the widgets: a command changes editor_ first, then Mostra or
 * MostraModo redraws from it, so the model is the one source of what the window shows. Apri, Nuovo
 * and closeEvent go through ChiediSalvataggio and stop when it returns false. A column is entered
 * in two phases: ModificaColonna or InserisciColonna opens the board, clicks and keys change the
 * marks in editor_, and ConfermaColonna or ChiudiModifica ends the entry. While mostrando_ is set,
 * signals raised by the redrawing are not taken for actions of the player.
 */
#include "reduced/ui/Ridotti.h"

#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/TabelloneNumeri.h"
#include "systems/FileColonne.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <fstream>

namespace numelio {

namespace {

// Ciano is the background of the current row in the list; Bianco is the board's colour for a
// number that is not marked.
const QColor Ciano(128, 255, 255);
const QColor Bianco(255, 255, 255);

// One command button. SP_CustomBase in figura means a button built without an icon, and a null
// suggerimento one without a tooltip. The position in Tasti is also the index in tasti_, on which
// the connections and MostraModo rely, so entries cannot be moved on their own.
struct Tasto {
    const char* testo; // the caption, empty for a picture button
    const char* suggerimento;
    QStyle::StandardPixmap figura;
};
// TastiColViveo(0..9).
constexpr Tasto Tasti[10] = {
    {"Apri", " Apri  ", QStyle::SP_DialogOpenButton},
    {"Nuovo", " Nuovo  ", QStyle::SP_FileIcon},
    {"Salva", " Salva ", QStyle::SP_DialogSaveButton},
    {"Salva col nome", " Salva col nome ", QStyle::SP_DriveFDIcon},
    {"Elimina", " Elimina colonnina evidenziata ", QStyle::SP_TrashIcon},
    {"Modifica", " Modifica colonnina ", QStyle::SP_FileDialogDetailedView},
    {"Inserisci", " Inserisci colonnina  ", QStyle::SP_FileDialogNewFolder},
    {"Chiudi", nullptr, QStyle::SP_CustomBase},
    {"", " Inserisci modifica colonnina ", QStyle::SP_CustomBase},
    {"Annulla inserimento", "Annulla l'inserimento o la modifica della colonnina ",
     QStyle::SP_CustomBase},
};

std::string Titolo(const std::string& nome) {
    return "Ridotti personali   ...Nome sistema = " + nome;
}

} // namespace

// Builds and wires the widgets, then ends with Mostra, which needs all of them to exist. The
// editor's highest number is stato.NumeroMassimo, or 49 when that is zero or negative. The two
// callbacks are kept and called later, so whatever they refer to must live as long as the window.
Ridotti::Ridotti(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                 Scegli scegli, ChiediNome chiediNome, QWidget* parent)
    : QWidget(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi),
      scegli_(std::move(scegli)), chiediNome_(std::move(chiediNome)),
      editor_(cartella("ridotti"), stato.NumeroMassimo > 0 ? stato.NumeroMassimo : 49) {
    setObjectName("Ridotti");

    elenco_ = new QTableWidget(0, 2, this);
    elenco_->setObjectName("MSFlexGrid1");
    elenco_->verticalHeader()->hide();
    elenco_->verticalHeader()->setDefaultSectionSize(24);
    // Selection is off because the current row is shown by its Ciano background, set in Mostra and
    // in the currentCellChanged handler.
    elenco_->setSelectionMode(QAbstractItemView::NoSelection);
    elenco_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    elenco_->setColumnWidth(0, 60);
    elenco_->setColumnWidth(1, 230);
    elenco_->horizontalHeader()->setStretchLastSection(true);
    elenco_->setMinimumSize(320, 300);
    QFont lista = elenco_->font();
    lista.setBold(true);
    elenco_->setFont(lista);

    frameTabellone_ = new QGroupBox("Inserimento e modifica colonna", this);
    frameTabellone_->setObjectName("FramCV0");
    // The colour is taken from editor_ through this function, not from a copy, so code that
    // changes a mark calls Ridipingi afterwards.
    tabellone_ = new TabelloneNumeri(
        [this](int n) { return editor_.Segnato(n) ? ColoreSegnato : Bianco; }, frameTabellone_);
    tabellone_->setObjectName("MSFCV");
    tabellone_->setMinimumSize(7 * 34, 7 * 26);
    auto* lt = new QVBoxLayout(frameTabellone_);
    lt->addWidget(tabellone_);

    frameGaranzia_ = new QGroupBox("Inserisci garanzia di vincita", this);
    frameGaranzia_->setObjectName("FramCV5");
    auto* lg = new QGridLayout(frameGaranzia_);
    // Index i stands for guarantee i + 2, laid out two to a row: i = 3 is "Garanzia   5", in row
    // 1, column 1.
    for (int i = 0; i < 4; ++i) {
        garanzie_[static_cast<size_t>(i)] =
            new QRadioButton(QString("Garanzia   %1").arg(i + 2), frameGaranzia_);
        garanzie_[static_cast<size_t>(i)]->setObjectName(QString("OptGar%1").arg(i));
        lg->addWidget(garanzie_[static_cast<size_t>(i)], i / 2, i % 2);
        connect(garanzie_[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool scelta) {
                    // The signal also comes from the button being switched off and from setChecked
                    // in Mostra; neither may change the guarantee in the editor.
                    if (scelta && !mostrando_) editor_.CambiaGaranzia(i + 2);
                });
    }
    auto* aiuto = new QPushButton("?", frameGaranzia_);
    aiuto->setObjectName("ImageHelp");
    aiuto->setFixedWidth(28);
    aiuto->setAutoDefault(false);
    lg->addWidget(aiuto, 0, 2);
    connect(aiuto, &QPushButton::clicked, this, [this] { ApriAiuto(cartella_, "Ridotti"); });

    const char* titoliConti[2] = {"Numeri in gioco", "Numeri capogiochi"};
    QHBoxLayout* lc = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* f = new QGroupBox(titoliConti[i], this);
        f->setObjectName(QString("FramCV%1").arg(i == 0 ? 2 : 4));
        conti_[static_cast<size_t>(i)] = new QLineEdit(f);
        conti_[static_cast<size_t>(i)]->setObjectName(QString("Text1%1").arg(i));
        // Counted from the columns, never typed.
        conti_[static_cast<size_t>(i)]->setReadOnly(true);
        conti_[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
        auto* l = new QVBoxLayout(f);
        l->addWidget(conti_[static_cast<size_t>(i)]);
        lc->addWidget(f);
    }

    auto* comandi = new QHBoxLayout;
    for (int i = 0; i < 10; ++i) {
        const Tasto& t = Tasti[i];
        auto* b = t.figura != QStyle::SP_CustomBase
                      ? new QPushButton(style()->standardIcon(t.figura), t.testo, this)
                      : new QPushButton(t.testo, this);
        b->setObjectName(QString("TastiColViveo%1").arg(i));
        if (t.suggerimento) b->setToolTip(t.suggerimento);
        b->setAutoDefault(false);
        tasti_[static_cast<size_t>(i)] = b;
        // Buttons 0 to 7 form the command row; 8 and 9, which end an entry, go under the board.
        if (i <= 7) comandi->addWidget(b);
    }
    auto* conferma = new QHBoxLayout;
    conferma->addWidget(tasti_[8]);
    conferma->addWidget(tasti_[9]);

    auto* destra = new QVBoxLayout;
    destra->addWidget(frameTabellone_, 1);
    destra->addLayout(conferma);
    destra->addWidget(frameGaranzia_);
    destra->addLayout(lc);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(elenco_, 1);
    corpo->addLayout(destra);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(comandi);
    tutto->addLayout(corpo, 1);

    connect(tasti_[0], &QPushButton::clicked, this, &Ridotti::Apri);
    connect(tasti_[1], &QPushButton::clicked, this, &Ridotti::Nuovo);
    connect(tasti_[2], &QPushButton::clicked, this, &Ridotti::Salva);
    connect(tasti_[3], &QPushButton::clicked, this, &Ridotti::SalvaConNome);
    connect(tasti_[4], &QPushButton::clicked, this, &Ridotti::EliminaColonna);
    connect(tasti_[5], &QPushButton::clicked, this, &Ridotti::ModificaColonna);
    connect(tasti_[6], &QPushButton::clicked, this, &Ridotti::InserisciColonna);
    // In the main window the sub-window closes, asking this window first.
    connect(tasti_[7], &QPushButton::clicked, this, [this] {
        if (auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sotto->close();
        else
            close();
    });
    connect(tasti_[8], &QPushButton::clicked, this, &Ridotti::ConfermaColonna);
    connect(tasti_[9], &QPushButton::clicked, this, &Ridotti::ChiudiModifica);
    // Table rows count from 0 and editor rows from 1, so a move to table row 4 becomes
    // VaiARiga(5). Either row can be -1 when there is no current cell; item() then gives null and
    // no background is touched.
    connect(elenco_, &QTableWidget::currentCellChanged, this,
            [this](int riga, int, int prima, int) {
                if (mostrando_) return;
                // The old row is cleared before the new one is coloured: when the move stays
                // within one row, the two are the same cell and it must end up Ciano.
                if (QTableWidgetItem* it = elenco_->item(prima, 1)) it->setBackground(QBrush());
                if (QTableWidgetItem* it = elenco_->item(riga, 1)) it->setBackground(Ciano);
                if (riga >= 0) editor_.VaiARiga(riga + 1);
            });
    connect(tabellone_, &TabelloneNumeri::Tasto, this, &Ridotti::TastoTabellone);
    connect(tabellone_, &TabelloneNumeri::Rilascio, this, [this](int n, Qt::MouseButton pulsante) {
        if (pulsante != Qt::LeftButton || editor_.ModoModifica() == EditorRidotti::Modo::Nessuno)
            return;
        // "Conferma" on tasti_[8] becomes the default button only after a release that leaves the
        // number marked, not after one that clears it.
        if (editor_.Inverti(n) && editor_.Segnato(n)) tasti_[8]->setDefault(true);
        tabellone_->Ridipingi();
    });

    resize(760, 460);
    Mostra();
}

// Mostra ends with MostraModo: what is enabled follows the list too.
void Ridotti::Mostra() {
    // Filling the table, moving the current cell and checking a guarantee all raise signals;
    // without this flag their handlers would write back into editor_ while it is being shown.
    mostrando_ = true;
    setWindowTitle(QString::fromStdString(Titolo(editor_.Nome())));
    const int64_t righe = editor_.Righe();
    elenco_->setRowCount(static_cast<int>(righe));
    for (int64_t r = 1; r <= righe; ++r) {
        // A row may hold no column: c is then empty, and both cells stay blank, the ordinal
        // included. Fresh items replace the old ones, which the table deletes, so an earlier Ciano
        // background goes with them.
        const auto& c = editor_.Riga(r);
        auto* ordinale = new QTableWidgetItem(c ? QString::number(r) : QString());
        ordinale->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        elenco_->setItem(static_cast<int>(r - 1), 0, ordinale);
        elenco_->setItem(
            static_cast<int>(r - 1), 1,
            new QTableWidgetItem(c ? QString::fromStdString(EditorRidotti::TestoColonna(*c))
                                   : QString()));
    }
    const int64_t colonne = editor_.Colonne();
    elenco_->setHorizontalHeaderLabels(
        {QString::number(colonne), QString::fromStdString("Numero colonne =" + Str(colonne))});
    conti_[0]->setText(QString::number(editor_.NumeriInGioco()));
    conti_[1]->setText(QString::number(editor_.Capogiochi()));
    // Garanzia() must lie between 2 and 5, as it is turned straight into an index: 2 checks
    // garanzie_[0], 5 checks garanzie_[3].
    garanzie_[static_cast<size_t>(editor_.Garanzia() - 2)]->setChecked(true);
    const int corrente = static_cast<int>(editor_.RigaCorrente() - 1);
    elenco_->setCurrentCell(corrente, 1);
    // Coloured by hand, because the currentCellChanged handler returns at once while mostrando_ is
    // set.
    if (QTableWidgetItem* it = elenco_->item(corrente, 1)) it->setBackground(Ciano);
    tabellone_->Ridipingi();
    mostrando_ = false;
    MostraModo();
}

// Switches between the idle state and an entry in progress. The commands, the list and the
// guarantee are usable when idle, the board and its two buttons during an entry, so the current
// row cannot be changed from the list halfway through.
void Ridotti::MostraModo() {
    const bool inCorso = editor_.ModoModifica() != EditorRidotti::Modo::Nessuno;
    // Index 7, "Chiudi", is left out, so the window can be closed during an entry too.
    for (int i = 0; i <= 6; ++i)
        tasti_[static_cast<size_t>(i)]->setEnabled(!inCorso);
    // A list of a single row is saved only through the close question.
    tasti_[2]->setEnabled(!inCorso && editor_.Righe() > 1);
    tasti_[3]->setEnabled(!inCorso && editor_.Righe() > 1);
    elenco_->setEnabled(!inCorso);
    frameGaranzia_->setEnabled(!inCorso);
    frameTabellone_->setEnabled(inCorso);
    tasti_[8]->setEnabled(inCorso);
    tasti_[9]->setEnabled(inCorso);
    tasti_[8]->setText(!inCorso ? QString()
                       : editor_.ModoModifica() == EditorRidotti::Modo::Inserimento
                           ? QString("Inserisci colonna")
                           : QString("Modifica colonna"));
    // A mark made on the board may have made this the default button; that ends with the entry.
    if (!inCorso) tasti_[8]->setDefault(false);
    tabellone_->Ridipingi();
}

void Ridotti::ScorriElenco() {
    const int corrente = static_cast<int>(editor_.RigaCorrente() - 1);
    if (QTableWidgetItem* it = elenco_->item(corrente, 1)) elenco_->scrollToItem(it);
}

// Returns true when the caller may go on and replace or leave the system. Answer 3 stops it,
// answer 1 saves first, and the other answers go on without saving. A save that fails also returns
// false, so the changes stay in the editor.
bool Ridotti::ChiediSalvataggio() {
    if (!editor_.Modificato()) return true;
    const std::string nome = editor_.Nome();
    const int r = messaggi_.Avviso(120, "Nome sistema = " + nome,
                                   {"", "Salvare le modifiche", "al sistema = " + nome, ""});
    if (r == 3) return false;
    if (r == 1) {
        // Calls the editor directly, since Ridotti::Salva does nothing for a list of a single row.
        const Esito e = editor_.Salva();
        if (!e) {
            MostraErrore(e);
            return false;
        }
        Mostra();
    }
    return true;
}

void Ridotti::MostraErrore(const Esito& e) {
    messaggi_.Avviso(ModoErrore, "Errore:", RigheFallimento(e.messaggio));
}

// Settles the unsaved changes before the picker appears, and touches editor_ only once a file has
// been chosen: closing the picker leaves the present system as it was.
void Ridotti::Apri() {
    if (!ChiediSalvataggio()) return;
    if (!scegli_) return;
    elenco_->setEnabled(false);
    const std::optional<SceltaFile> scelta = scegli_();
    // Enabled again before the early return below, so that a closed picker does not leave the list
    // disabled.
    elenco_->setEnabled(true);
    if (!scelta || scelta->file.empty()) return;
    EditorRidotti::Apertura a;
    if (scelta->sistema) {
        // The saved system's columns, as many as its header says.
        std::vector<ColonnaSei> righe;
        // Above the limit the file is not read at all: righe stays empty and ApriSistema gets the
        // count alone to judge by.
        if (scelta->colonne <= MassimoColonneEditor) {
            std::ifstream f(cartella_("zuv") / scelta->file, std::ios::binary);
            std::string riga;
            // The size is tested before getline, so with a count of 3 no fourth line is read.
            // Reading also ends at the end of the file or at the first line LeggiRigaColonna
            // refuses, so righe can be shorter than the count passed with it.
            while (static_cast<int64_t>(righe.size()) < scelta->colonne && std::getline(f, riga)) {
                // The file is opened in binary mode, which keeps the '\r' of a CRLF line end; it
                // is dropped before the line is parsed.
                if (!riga.empty() && riga.back() == '\r') riga.pop_back();
                uint8_t sei[6];
                if (!LeggiRigaColonna(riga, stato_.NumeroMassimo, sei)) break;
                righe.push_back({sei[0], sei[1], sei[2], sei[3], sei[4], sei[5]});
            }
        }
        a = editor_.ApriSistema(scelta->file, scelta->colonne, righe);
    } else {
        a = editor_.ApriRidotto(scelta->file);
    }
    switch (a.esito) {
    case EditorRidotti::EsitoApertura::Aperto:
        break;
    case EditorRidotti::EsitoApertura::TroppeColonne:
        messaggi_.Avviso(113, "Colonne N°= " + Str(a.colonne),
                         {"", "", "Troppe colonne max 10.000 colonne", ""});
        break;
    case EditorRidotti::EsitoApertura::Guasto:
        messaggi_.Avviso(113,
                         "Ridotti personali:", {"", "Il ridotto non si puo aprire:", a.guasto, ""});
        break;
    case EditorRidotti::EsitoApertura::Mancante:
        messaggi_.Avviso(
            113, "Ridotti personali:", {"", "Il ridotto non si puo aprire:", scelta->file, ""});
        break;
    }
    // Runs after a refused opening as well, so the window matches whatever editor_ then holds.
    Mostra();
}

void Ridotti::Nuovo() {
    if (!ChiediSalvataggio()) return;
    editor_.NuovoNomeRidotto();
    Mostra();
}

void Ridotti::Salva() {
    // Repeats the limit MostraModo puts on the button, because this method is public and can be
    // called without it.
    if (editor_.Righe() <= 1) return;
    const Esito e = editor_.Salva();
    if (!e) MostraErrore(e);
    Mostra();
}

// An empty name means that none was given, and nothing is saved. If the name exists, only answer 1
// lets the save replace the file; the question also comes when the proposed name is confirmed
// unchanged and its file is already there.
void Ridotti::SalvaConNome() {
    if (!chiediNome_) return;
    const std::string nome = chiediNome_(editor_.Nome());
    if (nome.empty() || editor_.Righe() <= 1) return;
    if (editor_.Esiste(nome) &&
        messaggi_.Avviso(100, "Nome sistema = " + nome,
                         {"", "File gia esistente  = " + nome, "Sostituire il file?", ""}) != 1)
        return;
    const Esito e = editor_.SalvaConNome(nome);
    if (!e) MostraErrore(e);
    Mostra();
}

void Ridotti::EliminaColonna() {
    // Read before Elimina, which can change the number of rows.
    const bool piu = editor_.Righe() > 1;
    editor_.Elimina();
    Mostra();
    if (piu) ScorriElenco();
}

// Only the mode changes here, not the list, so MostraModo is enough. It disables the button just
// pressed, hence the focus moves to "Annulla inserimento". InserisciColonna works the same way.
void Ridotti::ModificaColonna() {
    editor_.Modifica();
    MostraModo();
    tasti_[9]->setFocus();
}

void Ridotti::InserisciColonna() {
    editor_.Inserisci();
    MostraModo();
    tasti_[9]->setFocus();
}

// Conferma returns a number only when it refuses the column: with 5 numbers marked the message
// reports 5, and the window stays in entry so that the marks can be corrected. An empty result
// means the column was taken, and the list is redrawn.
void Ridotti::ConfermaColonna() {
    if (const std::optional<int> segnati = editor_.Conferma()) {
        messaggi_.Avviso(
            113, "Avviso:",
            {"", "Ai evidenziato = " + Str(*segnati), "caselle, ne devi evidenziare = 6", ""});
        tabellone_->setFocus();
        return;
    }
    Mostra();
    ScorriElenco();
}

// The list was not changed by the abandoned entry, so only the mode and the board are redrawn.
void Ridotti::ChiudiModifica() {
    editor_.Annulla();
    MostraModo();
    ScorriElenco();
}

// Space, '+' and 'S' mark the number; Backspace, '-' and 'C' clear it; other keys do nothing.
void Ridotti::TastoTabellone(int numero, const QString& testo) {
    if (editor_.ModoModifica() == EditorRidotti::Modo::Nessuno || testo.isEmpty()) return;
    const QChar c = testo.at(0);
    if (c == ' ' || c == '+' || c == 'S' || c == 's') {
        // With six numbers marked, a seventh is ignored and the method ends before Avanza. A
        // number already marked passes the test, so pressing the key on it still reaches Avanza.
        if (editor_.Segnati() >= 6 && !editor_.Segnato(numero)) return;
        editor_.Segna(numero, true);
    } else if (c == '\b' || c == '-' || c == 'C' || c == 'c') {
        editor_.Segna(numero, false);
    } else {
        return;
    }
    tabellone_->Avanza();
    tabellone_->Ridipingi();
}

void Ridotti::closeEvent(QCloseEvent* e) {
    // A changed system is never left without the question, whichever way the window closes.
    if (!ChiediSalvataggio()) {
        e->ignore();
        return;
    }
    // Inside the main window the parent is the sub-window, whose position is the one to remember;
    // without a parent it is this window's own. This comes after the question, so a refused close
    // records nothing.
    RicordaPosizione(parentWidget() ? parentWidget() : this, stato_, SlotPosizione);
    e->accept();
}

} // namespace numelio
