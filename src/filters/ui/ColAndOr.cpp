/*
 * Runs the dialog that edits the boards of filter columns kept in the program state. One board at
 * a time is copied into a working list, of which the editor holds one row; edits flow through
 * Scrivi or Modificato, which mark the board as changed and refresh the live calculation and the
 * statistics on show. Leaving a board or pressing OK confirms the list into the state. Activation,
 * limits and OR counts are written to the state at once, so the exits without OK put back a
 * snapshot taken at construction.
 */
#include "filters/ui/ColAndOr.h"

#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/MessaggiCondivisi.h"
#include "conditions/ui/CicloEditore.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "filters/FileQuadro.h"
#include "filters/TestoFiltri.h"
#include "filters/ui/GestioneColFiltro.h"
#include "filters/ui/ModelloElencoFiltri.h"
#include "filters/ui/ModelloRigaQuadri.h"
#include "filters/ui/PannelliStatisticheFiltro.h"
#include "filters/ui/PresenzeFiltro.h"
#include "filters/ui/StrumentiColonneFiltro.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/TabelloneNumeri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int SlotPosizione = 11;
constexpr int CodiceFinestra = 17;
constexpr const char* FileCopiaQuadri = "andor/AndOr.txt";

const QColor Ciano(0, 255, 255);
const QColor Giallo(255, 255, 0);
const QColor Rosso(255, 0, 0);
const QColor Grigio(159, 159, 159);
const QColor Bianco(255, 255, 255);

// The command buttons: index, picture (freedesktop name), caption, tool tip, and the caption
// a button whose picture the desktop lacks shows instead.
struct Pulsante {
    // The number Comando switches on and the key under which Cancella finds the button; the place
    // on the grid follows the order of the table instead.
    int indice;
    const char* icona;
    const char* testo;
    const char* suggerimento;
    const char* senzaIcona;
};
constexpr Pulsante Pulsanti[] = {
    {0, "edit-delete", "", " Elimina la colonnina evidenziata ", "Elimina"},
    {2, "x-office-spreadsheet", "", " Statistiche sulla colonna evidenziata ", "Statistiche"},
    {9, "x-office-calendar", "", " Analisi statistica per Anno  ", "Per anno"},
    {3, "edit-find", "", "  Impostazione di ricerca dell'archivio  ", "Ricerca"},
    {5, "view-statistics", "", "  Distribuzione ò previsioni sul sistema in corso  ", "Sistema"},
    {8, "format-justify-fill", "", "  Frequenza Numeri  ", "Frequenza"},
    {6, "document-open", "", " Apri ", "Apri"},
    {7, "document-save", "", "Salva le colonne del quadro ", "Salva"},
    {12, "document-properties", "", "  Modifica Punteggio  ", "Punteggio"},
    {13, "edit-cut", "", "Elimina colonne dalla alla..", "Da.. a.."},
    {14, "edit-find-replace", "", "  Sostituzione dei Segni  ", "Sostituisci"},
    {1, nullptr, "OK", "", ""},
    {4, nullptr, "Annulla ", "", ""},
};

// The message service may be absent, in which case the notice is dropped.
void Avvisa(Messaggi* m, int modo, const std::string& titolo, const RigheAvviso& righe) {
    if (m) m->Avviso(modo, titolo, righe);
}

} // namespace

// The order of the steps matters: the snapshot is taken before any board is touched, the widgets
// exist before MostraQuadro fills them, and the limits come last, when the rows of the list are
// known.
ColAndOr::ColAndOr(StatoProgramma& stato, const CartellaProgramma& cartella,
                   ServiziColAndOr servizi, QWidget* parent)
    : FinestraElencoFiltri(stato, cartella, std::move(servizi), ProfiloElenco::Quadro,
                           PresenzeQuadro, parent),
      copia_(std::make_unique<TabelleQuadri>()) {
    setObjectName("ColAndOr");
    setWindowTitle("Quadro");
    setModal(true);
    // What every way but "OK" gives back; the older program's copy on disk too.
    copia_->PrendiDa(stato_);
    (void)SalvaFileQuadri(cartella_(FileCopiaQuadri), stato_);
    Costruisci();
    // With ModoOrtogonale above 0 the distribution of the system cannot be asked for, and the live
    // calculation below is not set up either.
    if (stato_.ModoOrtogonale > 0) Cancella(5)->setEnabled(false);
    RipristinaPosizione(this, stato_, SlotPosizione);
    MostraQuadro();
    // An empty board starts active; "OK" switches it off again while it stays empty.
    if (stato_.QuadroAttivo[1] != 1 && stato_.ColonneQuadro[1] == 0) {
        stato_.QuadroAttivo[1] = 1;
        checkCol_->setChecked(true);
        ColoraElencoQuadri();
    }
    if (stato_.OpzioneImmediato == 1 && stato_.ModoOrtogonale == 0) {
        // AggiornaQuadro starts a run only while this frame is not hidden, so showing it is what
        // turns the live calculation on. The flag is cleared so that filling the window does not
        // pass for an edit.
        framSviluppo_->show();
        modificato_ = false;
        labSegno_->setText(QString::fromStdString("Sistema" + Str(stato_.ColonneInMemoria)));
        if (servizi_.controllore) {
            CalcoloImmediato::Impostazioni imp;
            imp.codice = CodiceFinestra;
            imp.barra = pictCalcolo_;
            imp.segno = labSegno_;
            // The run works on the list as it is being edited, with the logic chosen on screen,
            // before either is confirmed. The flag makes an exit without OK discard the columns
            // developed meanwhile.
            imp.prima = [this] {
                attivazioniRun_ =
                    PrimaDelRicalcoloQuadro(elenco_, editore_.UltimaRiga(), quadro_, LogicaScelta(),
                                            stato_, stato_.NumeroMassimo);
                sviluppoEseguito_ = true;
                return true;
            };
            // What `prima` kept is handed on here, with the check box as it stands by then.
            imp.dopo = [this] {
                DopoIlRicalcoloQuadro(attivazioniRun_, quadro_, checkCol_->isChecked(), stato_);
            };
            // Stays null without a controller or with the immediate option off, hence the test
            // before each use.
            calcolo_ = new CalcoloImmediato(*servizi_.controllore, this, std::move(imp));
        }
    }
    if (servizi_.controllore)
        connect(servizi_.controllore, &ControlloreCalcolo::SviluppoFinito, this, [this] {
            // AggiornaQuadro leaves the distribution alone during a run, so the end of the run is
            // where an open panel catches up.
            if (!pannelli_->Frame1()->isHidden())
                pannelli_->DistribuzioneSistema(editore_.Lavoro().numeri, MisuraFiltro::Punti);
        });
    AggiornaLimiti();
}

ColAndOr::~ColAndOr() = default;

// Events may arrive as soon as the first filter is installed; eventFilter therefore waits for
// quadriOr_ and for pannelli_, which is created near the end.
void ColAndOr::Costruisci() {
    auto* radice = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    radice->addLayout(sinistra, 1);
    superficie_ = new QWidget(this);
    superficie_->installEventFilter(this);
    auto* alto = new QHBoxLayout(superficie_);
    alto->setContentsMargins(0, 0, 0, 0);
    sinistra->addWidget(superficie_, 1);

    // The list of the board's filter columns.
    modello_ = new ModelloElencoFiltri(elenco_, stato_.NumeroMassimo, stato_.NomiLivello, this);
    grande_ = CreaVistaElenco(modello_, {34, 300, 66}, QSize(420, 300), superficie_, this);
    alto->addWidget(grande_, 1);
    connect(grande_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i, const QModelIndex& prima) {
                // While the flag is set, a move of the selection loads nothing; it is the same
                // flag handed to PortaARiga and ScriviNellElenco. A move between two cells of one
                // row is no change of filter column either.
                if (saltaCambioRiga_ || !i.isValid() || i.row() == prima.row()) return;
                editore_.Carica(ModelloElencoFiltri::Riga(i));
                Mostra();
                AggiornaQuadro();
            });

    // The editing surface: board, presences, activation, logic, limits, commands.
    auto* destra = new QVBoxLayout;
    alto->addLayout(destra);
    // The argument tells whether the edit is complete: Scrivi stores every step but refreshes
    // calculation and statistics only on the last.
    quadrante_ =
        CreaTabelloneFiltro(editore_, stato_, superficie_, [this](bool fine) { Scrivi(fine); });
    destra->addWidget(quadrante_, 0, Qt::AlignHCenter);

    auto* framPresenze = new QGroupBox("Presenze:", superficie_);
    auto* fp = new QVBoxLayout(framPresenze);
    presenze_ = new PresenzeFiltro(PresenzeQuadro, stato_.NomiLivello, framPresenze);
    // The presences work on the editor's own working row through this pointer, so after a change
    // of row Mostra is enough to bring them up to date.
    presenze_->Lega(&editore_.Lavoro());
    connect(presenze_, &PresenzeFiltro::Modificato, this, [this](bool fine) { Scrivi(fine); });
    fp->addWidget(presenze_);
    destra->addWidget(framPresenze);

    auto* riga = new QHBoxLayout;
    texstati_ = new QLabel("0", superficie_);
    texstati_->setObjectName("texstati");
    texstati_->setToolTip(" Numeri della colonna filtro ");
    checkCol_ = new QCheckBox("Attivazione", superficie_);
    checkCol_->setObjectName("CheckCol");
    // clicked comes only from the user, not from setChecked; code that ticks the box for a new
    // board must therefore write QuadroAttivo itself.
    connect(checkCol_, &QCheckBox::clicked, this, [this](bool si) {
        stato_.QuadroAttivo[static_cast<size_t>(quadro_)] = si ? 1 : 0;
        // Disabled until Modificato returns, so that a second click cannot enter here again if
        // events are handled meanwhile.
        checkCol_->setEnabled(false);
        ColoraElencoQuadri();
        Modificato();
        checkCol_->setEnabled(true);
    });
    auto* logica = new QGroupBox("Logica del quadro:", superficie_);
    auto* fl = new QHBoxLayout(logica);
    const char* nomiLogica[2] = {"AND", "OR"};
    for (int i = 0; i < 2; ++i) {
        opzioni_[static_cast<size_t>(i)] = new QRadioButton(nomiLogica[i], logica);
        opzioni_[static_cast<size_t>(i)]->setObjectName(QString("Option1%1").arg(i));
        fl->addWidget(opzioni_[static_cast<size_t>(i)]);
        // The click does not store the logic: it reaches the state when the board is left or OK is
        // pressed, and a live run asks LogicaScelta for it.
        connect(opzioni_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this] { Modificato(); });
    }
    riga->addWidget(new QLabel("Numeri:", superficie_));
    riga->addWidget(texstati_);
    riga->addStretch();
    riga->addWidget(checkCol_);
    destra->addLayout(riga);
    destra->addWidget(logica);

    // The limits of the board.
    auto* limiti = new QHBoxLayout;
    const char* titoli[2] = {"Colonne Indovinate:", "Punti Tra:"};
    const char* etichette[4] = {"texstat11", "texstat22", "texstat1", "texstat2"};
    for (int f = 0; f < 2; ++f) {
        auto* frame = new QGroupBox(titoli[f], superficie_);
        auto* g = new QGridLayout(frame);
        for (int j = 0; j < 2; ++j) {
            // 0 and 1 are the minimum and maximum of the guessed columns, 2 and 3 those of the
            // points. The cast to LimiteQuadro below relies on this order, and so does
            // AggiornaLimiti.
            const int i = 2 * f + j;
            auto* combo = new QComboBox(frame);
            combo->setObjectName(QString("Combo1%1").arg(i));
            combo_[static_cast<size_t>(i)] = combo;
            g->addWidget(new QLabel(j == 0 ? "Min:" : "Max:", frame), 0, 2 * j);
            g->addWidget(combo, 0, 2 * j + 1);
            auto* etichetta = new QLabel(frame);
            etichetta->setObjectName(etichette[i]);
            limiti_[static_cast<size_t>(i)] = etichetta;
            g->addWidget(etichetta, 1, 2 * j, 1, 2);
            // The items run from 0 upwards, so the index of the chosen item is the limit itself.
            connect(combo, &QComboBox::activated, this, [this, i](int valore) {
                ScegliLimite(stato_, quadro_, static_cast<LimiteQuadro>(i), valore);
                AggiornaLimiti();
                Modificato();
            });
        }
        limiti->addWidget(frame);
    }
    destra->addLayout(limiti);

    auto* comandi = new QGridLayout;
    int posto = 0;
    for (const Pulsante& d : Pulsanti) {
        auto* b = CreaPulsanteComando(d.indice, d.icona, d.testo, d.suggerimento, d.senzaIcona,
                                      superficie_);
        cancella_[d.indice] = b;
        const int indice = d.indice;
        connect(b, &QPushButton::clicked, this, [this, indice] { Comando(indice); });
        // Five buttons a row: the eighth, with `posto` 7, goes to row 1, column 2. The help button
        // takes the place after the last one.
        comandi->addWidget(b, posto / 5, posto % 5);
        ++posto;
    }
    Cancella(1)->setDefault(true);
    // The search button belongs to the column statistics: commands 2 and 9 show it and command 8
    // hides it. It stays disabled when no search service was given.
    Cancella(3)->hide();
    Cancella(3)->setEnabled(static_cast<bool>(servizi_.ricerca));
    comandi->addWidget(CreaPulsanteAiuto(cartella_, "ColAndOr", "?", superficie_), posto / 5,
                       posto % 5);
    destra->addLayout(comandi);

    const ProgressoEditore progresso = CreaProgresso(superficie_);
    framSviluppo_ = progresso.frame;
    pictCalcolo_ = progresso.barra;
    labSegno_ = progresso.segno;
    destra->addWidget(framSviluppo_);
    destra->addStretch();

    CostruisciQuadriOr(this);
    auto* framOr = new QGroupBox("Quadri in OR da indovinare:", this);
    auto* fo = new QVBoxLayout(framOr);
    fo->addWidget(quadriOr_);
    sinistra->addWidget(framOr);
    auto* framQuadri = new QGroupBox(" quadro attivo:", this);
    framQuadri->setObjectName("Fram3");
    auto* fq = new QVBoxLayout(framQuadri);
    fq->addWidget(quadri_);
    sinistra->addWidget(framQuadri);

    // The statistics, beside the rest when asked for.
    pannelli_ = new PannelliStatisticheFiltro(stato_, cartella_, servizi_.messaggi, this);
    auto* statistiche = new QVBoxLayout;
    statistiche->addWidget(pannelli_->Fram());
    statistiche->addWidget(pannelli_->FramFrequenza());
    statistiche->addWidget(pannelli_->Frame1());
    statistiche->addStretch();
    radice->addLayout(statistiche);
    // The window filters its own events too, so that a click on its bare background closes the
    // statistics.
    installEventFilter(this);
}

void ColAndOr::CostruisciQuadriOr(QWidget* genitore) {
    // Model columns count from 0 and boards from 1, so column c stands for board c + 1.
    modelloQuadri_ = new ModelloRigaQuadri(
        NumeroQuadri,
        [this](int c) {
            return QString::fromStdString(stato_.LettereQuadro[static_cast<size_t>(c + 1)]);
        },
        [this](int c) {
            const size_t k = static_cast<size_t>(c + 1);
            // The first case that fits wins: the board on show is red even when empty, other empty
            // boards have no colour, and the rest are grey when active and white when not.
            if (c + 1 == quadro_) return Rosso;
            if (stato_.ColonneQuadro[k] < 1) return QColor();
            return stato_.QuadroAttivo[k] != 0 ? Grigio : Bianco;
        },
        this);
    quadri_ = VistaRigaQuadri(modelloQuadri_, "MSFlQuadri", genitore);
    quadri_->installEventFilter(this);
    connect(quadri_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        CambiaQuadro(i.column() + 1);
        AggiornaLimiti();
        // Leaves up to 15 rows in view above the current one: with row 40 the list starts at 25,
        // with row 4 at 1.
        grande_->scrollTo(modello_->Indice(std::max(editore_.RigaCorrente() - 15, 1), 1),
                          QAbstractItemView::PositionAtTop);
    });

    modelloOr_ = new ModelloRigaQuadri(
        21, [](int c) { return QString::number(c); },
        [this](int c) {
            // An allowed count is cyan even if marked; yellow marks the counts done() asks the
            // user to choose from.
            if (stato_.QuadriOrAmmessi[static_cast<size_t>(c)] == 1) return Ciano;
            return gialli_[static_cast<size_t>(c)] ? Giallo : QColor();
        },
        this);
    quadriOr_ = VistaRigaQuadri(modelloOr_, "MSFQuadro", genitore);
    quadriOr_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse events reach the viewport and keys reach the view, so both need the filter.
    quadriOr_->viewport()->installEventFilter(this);
    quadriOr_->installEventFilter(this);
}

// ---- the board on show ----

void ColAndOr::MostraQuadro() {
    // The list is emptied and refilled from the state, so edits not yet confirmed would be lost
    // here; CambiaQuadro confirms them first.
    elenco_.Svuota();
    RiempiElencoQuadro(elenco_, stato_, quadro_, stato_.NumeroMassimo);
    modello_->Cambiate();
    const int32_t n = stato_.ColonneQuadro[static_cast<size_t>(quadro_)];
    // The board opens on its last row. An empty one has last row 0 but still opens on row 1, ready
    // for the first filter column.
    editore_.Inizia(n, std::max(n, 1));
    PortaARiga(grande_, modello_, editore_.RigaCorrente(), 1, saltaCambioRiga_);
    MostraRigaCorrente();
    checkCol_->setChecked(stato_.QuadroAttivo[static_cast<size_t>(quadro_)] == 1);
    MostraLogicaQuadro();
    ColoraElencoQuadri();
    Mostra();
}

void ColAndOr::Mostra() {
    quadrante_->Ridipingi();
    presenze_->Mostra();
    texstati_->setText(QString::number(editore_.Lavoro().Numeri()));
}

void ColAndOr::MostraLogicaQuadro() {
    // 1 in the state means AND, the first button; any other value selects OR. LogicaScelta is the
    // inverse. setChecked sends no clicked, so showing a board does not count as an edit.
    opzioni_[stato_.LogicaQuadro[static_cast<size_t>(quadro_)] == 1 ? 0 : 1]->setChecked(true);
}

uint8_t ColAndOr::LogicaScelta() const {
    return opzioni_[0]->isChecked() ? 1 : 0;
}

void ColAndOr::ColoraElencoQuadri() {
    modelloQuadri_->Ridipingi();
    setWindowTitle(QString::fromStdString(TitoloQuadro(stato_, quadro_)));
}

void ColAndOr::Scrivi(bool completo) {
    // The working row goes into the list first, because AggiornaLimiti counts the rows with
    // presences there.
    ScriviNellElenco(editore_, modello_, grande_, saltaCambioRiga_);
    Mostra();
    AggiornaLimiti();
    // Set even for an unfinished edit, so that the call that completes it finds the change still
    // pending.
    modificato_ = true;
    if (completo) AggiornaQuadro();
}

void ColAndOr::Modificato() {
    modificato_ = true;
    AggiornaQuadro();
}

void ColAndOr::AggiornaQuadro() {
    // Merely moving to another row comes here as well; the flag keeps that from starting a run
    // while the statistics still follow the row. It is cleared before the call, so a change made
    // during it would remain pending.
    if (modificato_ && !framSviluppo_->isHidden()) {
        modificato_ = false;
        if (calcolo_) calcolo_->Cambiato();
    }
    // During a run the distribution is skipped; the end of the development draws it again.
    if (!pannelli_->Frame1()->isHidden() && !stato_.RicalcoloInCorso)
        pannelli_->DistribuzioneSistema(editore_.Lavoro().numeri, MisuraFiltro::Punti);
    if (!pannelli_->Fram()->isHidden()) StatisticheColonna();
}

void ColAndOr::AggiornaLimiti() {
    // Only rows with presences count. The stored limits are adjusted to that number before the
    // boxes read them.
    const int32_t n = RigheConPresenze(elenco_);
    AggiornaPuntiTra(stato_, quadro_, n);
    AggiornaIndovinate(stato_, quadro_, n);
    for (int i = 0; i < 4; ++i) {
        QComboBox* c = combo_[static_cast<size_t>(i)];
        // A column has six numbers and so scores at most six points on each filter column: 3 rows
        // allow 0 to 3 guessed columns and 0 to 18 points.
        const int32_t tetto = i < 2 ? n : 6 * n;
        const QSignalBlocker blocco(c);
        // The items are rebuilt only when the upper bound changes. There is one more item than the
        // bound because 0 is included.
        if (c->count() != tetto + 1) {
            c->clear();
            for (int32_t v = 0; v <= tetto; ++v)
                c->addItem(QString::number(v));
        }
        c->setCurrentIndex(ValoreLimite(stato_, quadro_, static_cast<LimiteQuadro>(i)));
    }
    limiti_[0]->setText("Min= 0");
    limiti_[1]->setText(QString::fromStdString("Max=" + Str(n)));
    limiti_[2]->setText("Min= 0");
    limiti_[3]->setText(QString::fromStdString("Max=" + Str(6 * n)));
}

bool ColAndOr::CambiaQuadro(int k) {
    // True also when there is nothing to do; false is kept for a board that could not be
    // confirmed.
    if (k < 1 || k > NumeroQuadri || k == quadro_) return true;
    // Stored while quadro_ still names the board being left.
    stato_.LogicaQuadro[static_cast<size_t>(quadro_)] = LogicaScelta();
    const EsitoConferma esito = ConfermaQuadro(elenco_, quadro_, stato_, stato_.NumeroMassimo);
    if (!esito.riuscito) {
        // The board stays on show at the row at fault. The row is loaded explicitly because
        // selecting a row that is already current sends no change signal.
        VaiARiga(esito.riga);
        editore_.Carica(esito.riga);
        Mostra();
        if (servizi_.messaggi) AvvisoConfermaQuadro(*servizi_.messaggi, esito);
        ColoraElencoQuadri();
        return false;
    }
    // Changed only once the old board is confirmed, since MostraQuadro discards the list.
    quadro_ = k;
    MostraQuadro();
    if (stato_.ColonneQuadro[static_cast<size_t>(k)] == 0) {
        // A new, empty board starts active.
        checkCol_->setChecked(true);
        stato_.QuadroAttivo[static_cast<size_t>(k)] = 1;
        ColoraElencoQuadri();
    }
    AggiornaLimiti();
    AggiornaQuadro();
    // With the focus here the arrow keys can go on from board to board.
    quadri_->setFocus();
    return true;
}

// ---- the OR counts ----

void ColAndOr::SegnaOr(int c) {
    // The maximum is the one learnt from the last attempt to close with OK. A refused count leaves
    // everything as it was, and the caller is the one to report the change through Modificato or
    // the flag.
    if (!SegnaQuadriOr(stato_.QuadriOrAmmessi, c, massimoQuadriOr_)) return;
    gialli_[static_cast<size_t>(c)] = false;
    stato_.SistemaModificato = true;
    modelloOr_->Ridipingi();
}

// ---- commands ----

void ColAndOr::Comando(int indice) {
    switch (indice) {
    case 0:
        EliminaRigheSelezionate();
        break;
    case 1:
        Ok();
        break;
    case 2:
    case 9:
        Cancella(3)->show();
        // Remembered, so that later refreshes after an edit or a change of row keep the same form
        // of statistics.
        perAnno_ = indice == 9;
        pannelli_->FramFrequenza()->hide();
        StatisticheColonna();
        MostraRigaCorrente();
        break;
    case 3:
        // The search may change the draws in play, so the statistics are computed again once it
        // returns.
        if (servizi_.ricerca) servizi_.ricerca();
        StatisticheColonna();
        MostraRigaCorrente();
        break;
    case 4:
        // Sends done() down the path that restores the snapshot. The calculation is stopped first,
        // because done() does not close during a run.
        uscitaConOk_ = false;
        if (calcolo_) calcolo_->Ferma();
        done(Rejected);
        break;
    case 5:
        if ((stato_.OpzioneImmediato != 0 && stato_.ModoCalcolo >= 2) ||
            stato_.OpzioniSviluppo != 0) {
            pannelli_->Frame1()->show();
            pannelli_->DistribuzioneSistema(editore_.Lavoro().numeri, MisuraFiltro::Punti);
            MostraRigaCorrente();
        } else if (servizi_.messaggi) {
            AvvisoSistemaNonSviluppato(stato_, *servizi_.messaggi);
        }
        break;
    case 6:
        // Disabled while the import's windows are open, so that it cannot be started twice.
        Cancella(6)->setEnabled(false);
        Importa();
        Cancella(6)->setEnabled(true);
        break;
    case 7:
        Salva();
        break;
    case 8:
        Cancella(3)->hide();
        pannelli_->Fram()->hide();
        pannelli_->FramFrequenza()->show();
        pannelli_->FrequenzaNumeri();
        break;
    case 12:
        CambiaPunteggi();
        break;
    case 13:
        ApriIntervallo(true);
        break;
    case 14:
        ApriIntervallo(false);
        break;
    default:
        break;
    }
}

void ColAndOr::StatisticheColonna() {
    // The measure here is always the points; this window does not use the consecutive value.
    pannelli_->StatisticheColonna(editore_.Lavoro().numeri, MisuraFiltro::Punti, perAnno_);
}

void ColAndOr::EliminaRigheSelezionate() {
    const auto righe = RigheDaEliminare(grande_, editore_.RigaCorrente(), servizi_.messaggi);
    // Without a range to delete the board is left untouched and not marked as changed.
    if (!righe) return;
    editore_.EliminaRighe(righe->first, righe->second);
    // The model learns of the deletion before the view is sent to the row the editor has settled
    // on.
    modello_->Cambiate();
    PortaARiga(grande_, modello_, editore_.RigaCorrente(), 1, saltaCambioRiga_);
    Mostra();
    AggiornaLimiti();
    Modificato();
}

bool ColAndOr::TroppeColonne(int64_t totale) {
    // Takes the total the list would reach, not the number to add; a total equal to the capacity
    // still fits. True means the user has been told and the caller must stop.
    if (totale <= elenco_.Capienza()) return false;
    Avvisa(servizi_.messaggi, 113, "Troppe colonne filtro: Max 1000",
           {"", "Troppe colonne  N°=" + Str(totale), "Max 1000 colonne.", ""});
    return true;
}

void ColAndOr::AvvisoFileRotto(const std::string& motivo, const std::string& nome) {
    Avvisa(servizi_.messaggi, 113, "Matrice manomessa:",
           {"La matrice in questione deve essere stata", "manomessa, sarà meglio che venga",
            "Eliminata: " + nome, motivo});
}

void ColAndOr::Adotta(int32_t ultima) {
    // Below 1 there is no row to take over. Otherwise the last row becomes the current one, and
    // the import counts as a single change of the board.
    if (ultima < 1) return;
    editore_.Adotta(ultima);
    modello_->Cambiate();
    PortaARiga(grande_, modello_, ultima, 1, saltaCambioRiga_);
    MostraRigaCorrente();
    Mostra();
    AggiornaLimiti();
    Modificato();
}

void ColAndOr::Importa() {
    // The shared import calls back into this window: one function for a board file, one for rows
    // already placed in the list, one for plain text.
    ImportaColonneFiltro(this, stato_, cartella_, servizi_, elenco_,
                         {FileFiltri::Quadri,
                          [this](const std::filesystem::path& f) { CaricaFileQuadro(f); },
                          [this](int32_t ultima) { Adotta(ultima); }, [this] { ImportaTesto(); }});
}

void ColAndOr::CaricaFileQuadro(const std::filesystem::path& file) {
    // The file is read whole: a damaged one changes nothing.
    const LetturaFiltri l = LeggiFileQuadro(file, stato_.NumeroMassimo);
    if (!l) return AvvisoFileRotto(l.motivo, file.filename().string());
    // The whole file is weighed before anything is appended: with room for 1000, 990 rows and a
    // file of 15 make 1005, and none is taken.
    if (TroppeColonne(elenco_.UltimaConNumeri() + static_cast<int64_t>(l.righe.size()))) return;
    Adotta(elenco_.Accoda(l.righe));
}

void ColAndOr::ImportaTesto() {
    const std::filesystem::path file = ScegliTestoFiltri(this, stato_, cartella_, servizi_);
    if (file.empty()) return;
    const LetturaFiltri l = LeggiFileTestoFiltri(file, stato_.NumeroMassimo);
    if (!l) return AvvisoFileRotto(l.motivo, file.string());
    // A text without lines ends the import silently.
    if (l.conteggio == 0) return;
    const int32_t prima = elenco_.UltimaConNumeri();
    // Every line counts against the room; only those with numbers become rows.
    if (TroppeColonne(prima + l.conteggio) || l.righe.empty()) return;
    const int32_t ultima = elenco_.Accoda(l.righe);
    // The new rows are adopted before the user goes over them, so the window already shows them by
    // then.
    Adotta(ultima);
    RivediTestoImportato(this, stato_, cartella_, servizi_.messaggi, elenco_, prima, ultima);
    // Only the imported rows can need repainting. The current one is loaded again because the
    // editor works on a copy that would otherwise keep the state before the revision.
    modello_->Cambiate(prima + 1, ultima);
    editore_.Carica(editore_.RigaCorrente());
    Mostra();
    AggiornaLimiti();
    Modificato();
}

void ColAndOr::Salva() {
    // The first row decides: without numbers in it the board counts as empty and no file is asked
    // for.
    if (elenco_[1].SenzaNumeri()) {
        Avvisa(servizi_.messaggi, 113, "Colonne filtro mancanti:",
               {"", "Non ci sono colonne", "filtro inserite nel quadro!", ""});
        return;
    }
    const std::filesystem::path percorso =
        FileDaSalvare(this, stato_, cartella_(CartellaQuadri), EstensioneQuadro, servizi_.messaggi);
    if (percorso.empty()) return;
    const Esito e = SalvaFileQuadro(percorso, elenco_, stato_.NumeroMassimo);
    if (!e) Avvisa(servizi_.messaggi, ModoErrore, "Errore:", RigheFallimento(e.messaggio));
}

void ColAndOr::CambiaPunteggi() {
    // False means that nothing changed. Otherwise the list was altered without the editor, so the
    // working row has to be loaded again.
    if (!CambiaPunteggiElenco(this, stato_, cartella_, servizi_.messaggi, elenco_,
                              editore_.UltimaRiga()))
        return;
    modello_->Cambiate();
    editore_.Carica(editore_.RigaCorrente());
    Mostra();
    AggiornaLimiti();
    Modificato();
}

void ColAndOr::ApriIntervallo(bool elimina) {
    if (!IntervalloElenco(this, stato_, servizi_.messaggi, elenco_, editore_.UltimaRiga(), elimina))
        return;
    modello_->Cambiate();
    const int32_t ultima = elenco_.UltimaConNumeri();
    // A deletion may leave the current row beyond the end: row 40 with 25 left becomes 25, and
    // with none left it becomes 1.
    editore_.Inizia(ultima, std::clamp(editore_.RigaCorrente(), 1, std::max(ultima, 1)));
    PortaARiga(grande_, modello_, editore_.RigaCorrente(), 1, saltaCambioRiga_);
    MostraRigaCorrente();
    Mostra();
    AggiornaLimiti();
    Modificato();
}

// ---- events and closing ----

bool ColAndOr::eventFilter(QObject* o, QEvent* e) {
    // Events reach the filter while the window is still being built.
    if (!quadriOr_ || !pannelli_) return QDialog::eventFilter(o, e);
    if (o == grande_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        EliminaRigheSelezionate();
        return true;
    }
    if (o == quadri_ && e->type() == QEvent::KeyPress) {
        // The arrows move to the next board as a click would.
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        const int verso = tasto == Qt::Key_Right ? 1 : tasto == Qt::Key_Left ? -1 : 0;
        if (verso != 0) {
            // At either end the clamp gives the board already on show, and CambiaQuadro then does
            // nothing.
            CambiaQuadro(std::clamp(quadro_ + verso, 1, NumeroQuadri));
            AggiornaLimiti();
            return true;
        }
    }
    if (o == quadriOr_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            // Without a current cell the column is -1, which is taken as count 0.
            SegnaOr(std::max(quadriOr_->currentIndex().column(), 0));
            Modificato();
            return true;
        }
    }
    if (o == quadriOr_->viewport()) {
        const auto* m = static_cast<QMouseEvent*>(e);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            // 1 sets the counts crossed, 2 clears them, 0 means that the button does not drag.
            trascinaOr_ = m->button() == Qt::LeftButton    ? 1
                          : m->button() == Qt::RightButton ? 2
                                                           : 0;
            trascinatoOr_ = false;
            ultimaOr_ = quadriOr_->indexAt(m->position().toPoint()).column();
            // The view never sees the press, so the release has to move the current cell itself.
            return true;
        case QEvent::MouseMove: {
            const int c = quadriOr_->indexAt(m->position().toPoint()).column();
            // A move inside the first cell is not yet a drag, and places outside the cells are
            // passed over. Once the drag has begun, coming back to a cell is allowed.
            if (trascinaOr_ == 0 || c < 0 || (c == ultimaOr_ && !trascinatoOr_)) return true;
            // A drag sets every count it crosses, the first included, whatever the maximum.
            for (int x : {ultimaOr_, c}) {
                if (x < 0) continue;
                stato_.QuadriOrAmmessi[static_cast<size_t>(x)] = trascinaOr_ == 1 ? 1 : 0;
                gialli_[static_cast<size_t>(x)] = false;
            }
            trascinatoOr_ = true;
            ultimaOr_ = c;
            // Only noted here; the calculation waits for the release, so a drag over many counts
            // asks for one update.
            modificato_ = true;
            modelloOr_->Ridipingi();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const int c = quadriOr_->indexAt(m->position().toPoint()).column();
            // Pressing and releasing without a drag is a click; unlike a drag it goes through
            // SegnaOr, which may refuse the count.
            if (!trascinatoOr_ && c >= 0) {
                quadriOr_->setCurrentIndex(modelloOr_->index(0, c));
                SegnaOr(c);
                modificato_ = true;
            }
            trascinaOr_ = 0;
            trascinatoOr_ = false;
            AggiornaQuadro();
            return true;
        }
        default:
            break;
        }
    }
    if ((o == superficie_ || o == this) && e->type() == QEvent::MouseButtonPress)
        pannelli_->Nascondi();
    return QDialog::eventFilter(o, e);
}

void ColAndOr::keyPressEvent(QKeyEvent* e) {
    // Handled as the cancel button, because the dialog's own Escape would reach done() without
    // first stopping the calculation.
    if (e->key() == Qt::Key_Escape) {
        Comando(4);
        return;
    }
    QDialog::keyPressEvent(e);
}

void ColAndOr::Ok() {
    stato_.LogicaQuadro[static_cast<size_t>(quadro_)] = LogicaScelta();
    // Set in advance and withdrawn if the board cannot be confirmed; the window then stays open on
    // the row at fault.
    uscitaConOk_ = true;
    const EsitoConferma esito = ConfermaQuadro(elenco_, quadro_, stato_, stato_.NumeroMassimo);
    if (!esito.riuscito) {
        uscitaConOk_ = false;
        VaiARiga(esito.riga);
        editore_.Carica(esito.riga);
        Mostra();
        if (servizi_.messaggi) AvvisoConfermaQuadro(*servizi_.messaggi, esito);
    }
    // Stopped even when the confirmation failed. It must come before done(), which during a run
    // would only ask for the stop.
    if (calcolo_) calcolo_->Ferma();
    if (uscitaConOk_) done(Accepted);
}

void ColAndOr::done(int risultato) {
    // A close during a live run only stops the run; the next one goes through.
    if (stato_.RicalcoloInCorso) {
        stato_.RichiestaChiusura = 200;
        stato_.InterrompiCalcolo = true;
        return;
    }
    stato_.RichiestaChiusura = 200;
    RicordaPosizione(this, stato_, SlotPosizione);
    if (uscitaConOk_) {
        const EsitoChiusuraQuadri e = ChiudiQuadri(stato_);
        // Kept for SegnaOr, which passes it on when the user goes on to choose the counts.
        massimoQuadriOr_ = e.quadriOr;
        ColoraElencoQuadri();
        if (e.mancaConteggio) {
            pannelli_->Nascondi();
            if (servizi_.messaggi) AvvisoQuadriOr(*servizi_.messaggi, e.quadriOr);
            // The window stays open until a count is chosen. With 3 boards in OR the counts 0 to 3
            // turn yellow; each loses the mark once it is set.
            for (int c = 0; c <= e.quadriOr; ++c)
                gialli_[static_cast<size_t>(c)] = true;
            modelloOr_->Ridipingi();
            // With count 0 current and the focus on the row, the choice can be made from the
            // keyboard straight away.
            quadriOr_->setCurrentIndex(modelloOr_->index(0, 0));
            quadriOr_->setFocus();
            return;
        }
        if (servizi_.condizioniModificate) servizi_.condizioniModificate();
        stato_.TipoCondizione = 86;
        // The base class is named so that the window really closes; a plain done() would start
        // this method again.
        QDialog::done(Accepted);
        return;
    }
    // Without OK the boards return to the snapshot. Columns developed by a live run came from
    // edits now dropped, so they are cleared as well.
    copia_->CopiaIn(stato_);
    if (sviluppoEseguito_ && servizi_.azzeraColonne) servizi_.azzeraColonne();
    // Without a confirmed OK the window never reports acceptance, whatever result was passed in.
    QDialog::done(risultato == Accepted ? Rejected : risultato);
}

} // namespace numelio
