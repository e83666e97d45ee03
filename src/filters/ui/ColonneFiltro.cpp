/*
 * Runs a modal editor over an in-memory list of filter columns and decides when that list reaches
 * the shared tables in stato_. An edit on the board or in the presence controls changes the
 * editor's working row; Scrivi() copies it into the list, and AggiornaDopoModifica() then
 * refreshes the live run and the visible statistics. Commands that change many rows work on the
 * list itself, then refresh the model and reload the working row. Tools that read the tables
 * commit the list first. done() either validates and keeps the list or puts back the copy taken at
 * opening.
 */
#include "filters/ui/ColonneFiltro.h"

#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/MessaggiCondivisi.h"
#include "conditions/ui/CicloEditore.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "filters/CommitFiltri.h"
#include "filters/MatriceFiltro.h"
#include "filters/TestoFiltri.h"
#include "filters/ui/ColonneFiltroUguali.h"
#include "filters/ui/GestioneColFiltro.h"
#include "filters/ui/ModelloElencoFiltri.h"
#include "filters/ui/PannelliStatisticheFiltro.h"
#include "filters/ui/PresenzeFiltro.h"
#include "filters/ui/StrumentiColonneFiltro.h"
#include "shell/ui/CorniceGriglia.h"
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
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

namespace {

// The same slot must serve RipristinaPosizione() at opening and RicordaPosizione() in done(), or
// the window would not reopen where it was left.
constexpr int SlotPosizione = 27;
constexpr int CodiceFinestra = 1;

// The command buttons: index, picture (freedesktop name), caption, tool tip.
struct Pulsante {
    // The number handed to Comando() and the index of the button in cancella_. It is independent
    // of the table order, so a new entry needs a case of its own in Comando().
    int indice;
    // Null makes a text button, which Costruisci() puts in the lower row; the ones with a picture
    // go in the upper row.
    const char* icona;
    const char* testo;
    const char* suggerimento;
};
// The order here is the order on screen. Entry 16 has to stay before entry 1, because the stretch
// that pushes "OK" and "Annulla" to the right is added when entry 1 is reached.
constexpr Pulsante Pulsanti[] = {
    {0, "edit-delete", "", " Elimina la colonnina evidenziata "},
    {2, "x-office-spreadsheet", "", " Analisi statistica "},
    {9, "x-office-calendar", "", " Analisi statistica per Anno  "},
    {3, "edit-find", "", "  Impostazione di ricerca dell'archivio  "},
    {4, "utilities-system-monitor", "", "  Distribuzione ò previsioni sul sistema in corso  "},
    {8, "format-justify-fill", "", "  Frequenza Numeri  "},
    {6, "document-open", "", " Importa colonne "},
    {7, "document-save", "", "Salva le colonne del quadro "},
    {12, "document-properties", "", "  Modifica Punteggio  "},
    {13, "edit-cut", "", "Elimina colonne dalla alla.."},
    {14, "edit-find-replace", "", "  Sostituzione dei Segni  "},
    {16, nullptr, "5  5", "  Somma punti Uguali  "},
    {1, nullptr, "OK", ""},
    {5, nullptr, "Annulla", ""},
};

// The message service is optional: with a null pointer the notice is dropped and the caller goes
// on as if it had been shown.
void Avvisa(Messaggi* m, int modo, const std::string& titolo, const RigheAvviso& righe) {
    if (m) m->Avviso(modo, titolo, righe);
}

} // namespace

// The order of the steps matters: the tables are copied before anything can commit over them, the
// widgets exist before Carica() fills them, and the live run is set up last, when the list and its
// activation are known.
ColonneFiltro::ColonneFiltro(StatoProgramma& stato, const CartellaProgramma& cartella,
                             ServiziColonneFiltro servizi, QWidget* parent)
    : FinestraElencoFiltri(stato, cartella, std::move(servizi), ProfiloElenco::Filtri,
                           PresenzeFiltri, parent) {
    setObjectName("ColonneFiltro");
    setWindowTitle("Colonne filtro AND:");
    setModal(true);
    // What every way but "OK" gives back; the older program's copy on disk too.
    copia_ = TabelleFiltri::Di(stato_);
    (void)SalvaFiltroLavoro(cartella_(FileFiltroLavoro), copia_, stato_.NumeroMassimo);
    Costruisci();
    Carica();
    RipristinaPosizione(this, stato_, SlotPosizione);

    // Live mode. Showing framSviluppo_ is also what turns it on for AggiornaDopoModifica(), which
    // asks for a new run only while that frame is not hidden.
    if (stato_.OpzioneImmediato == 1 && stato_.ModoOrtogonale == 0) {
        framSviluppo_->show();
        // Loading the list is not an edit, so the first row change must not start a run.
        modifica_ = false;
        pannelli_->Frame1()->setTitle(QString::fromStdString(TitoloDistribuzione()));
        labSegno_->setText(QString::fromStdString("Sistema" + Str(stato_.ColonneInMemoria)));
        if (servizi_.controllore) {
            CalcoloImmediato::Impostazioni imp;
            imp.codice = CodiceFinestra;
            imp.barra = pictCalcolo_;
            imp.segno = labSegno_;
            // Runs before each development. Returning false refuses the run, which happens when
            // the commit finds a gap in the list; slot 0 is then put back here, since the list has
            // not been developed.
            imp.prima = [this] {
                // The filter columns take part as the window's box says, for this run only.
                slot0Salvato_ = stato_.Condizioni.AttivazioneCondiz[0];
                stato_.Condizioni.AttivazioneCondiz[0] = static_cast<uint8_t>(attivazione_);
                if (CommitDiLavoro() != 0) {
                    stato_.Condizioni.AttivazioneCondiz[0] = slot0Salvato_;
                    return false;
                }
                // Button 16 opens Uguali(), which commits and lends out the same slot 0. Opened in
                // the middle of a run, it would save the borrowed value as if it were the real
                // one.
                Cancella(16)->setEnabled(false);
                // Remembered for done(): columns developed from this list must be emptied if the
                // list is then abandoned.
                sviluppoEseguito_ = true;
                return true;
            };
            imp.dopo = [this] {
                stato_.Condizioni.AttivazioneCondiz[0] = slot0Salvato_;
                Cancella(16)->setEnabled(true);
            };
            calcolo_ = new CalcoloImmediato(*servizi_.controllore, this, std::move(imp));
        }
    }
    // Connected outside live mode too, because a development can also come from the window opened
    // by Uguali(). The distribution on show describes the developed columns, so it is out of date
    // once a run ends.
    if (servizi_.controllore)
        connect(servizi_.controllore, &ControlloreCalcolo::SviluppoFinito, this, [this] {
            if (!pannelli_->Frame1()->isHidden()) CalcolaDistribuzioneSistema();
        });
}

// Nothing is given back here. The tables are restored in done(), so the window has to be closed
// through it.
ColonneFiltro::~ColonneFiltro() = default;

// Only builds and connects; the contents come from Carica(). Several handlers connected here use
// pannelli_, which is created near the end, so nothing in between may emit their signals.
void ColonneFiltro::Costruisci() {
    auto* radice = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    radice->addLayout(sinistra, 1);

    // The list.
    modello_ = new ModelloElencoFiltri(elenco_, stato_.NumeroMassimo, stato_.NomiLivello, this);
    grande_ =
        CreaVistaElenco(modello_, {40, 300, 66, 70, 124, 80, 70, 124}, QSize(896, 320), this, this);
    sinistra->addWidget(grande_, 1);
    connect(grande_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i, const QModelIndex& prima) {
                // Moving sideways within a row keeps the working row. saltaCambioRiga_ is raised
                // around moves made by the code, whose callers load and show the row themselves.
                if (saltaCambioRiga_ || !i.isValid() || i.row() == prima.row()) return;
                editore_.Carica(ModelloElencoFiltri::Riga(i));
                Mostra();
                // A plain row change leaves modifica_ as it was, so normally only the visible
                // statistics are recomputed and no live run starts.
                AggiornaDopoModifica();
            });

    // The editing surface: the board, the presence grid and the level lists, the commands.
    auto* framCol = new QGroupBox(this);
    framCol->setObjectName("FramCol");
    framCol_ = framCol;
    framCol->installEventFilter(this);
    auto* fc = new QHBoxLayout(framCol);
    quadrante_ =
        CreaTabelloneFiltro(editore_, stato_, framCol, [this](bool fine) { Scrivi(fine); });
    fc->addWidget(quadrante_);

    auto* centro = new QVBoxLayout;
    presenze_ = new PresenzeFiltro(PresenzeFiltri, stato_.NomiLivello, framCol);
    // The grid is bound once to the editor's working row and afterwards only told to show itself
    // again. This relies on Lavoro() staying the same object while rows are loaded into it.
    presenze_->Lega(&editore_.Lavoro());
    connect(presenze_, &PresenzeFiltro::Modificato, this, [this](bool fine) { Scrivi(fine); });
    // A change of measure alters no data: the visible panels are recomputed, but neither the list
    // nor modifica_ is touched.
    connect(presenze_, &PresenzeFiltro::MisuraCambiata, this, [this] {
        if (!pannelli_->Frame1()->isHidden()) CalcolaDistribuzioneSistema();
        if (!pannelli_->Fram()->isHidden()) CalcolaStatisticheColonna();
    });
    centro->addWidget(presenze_);
    auto* conteggio = new QHBoxLayout;
    label1_ = new QLabel("Consecutivi:", framCol);
    label1_->setObjectName("Label1");
    label1_->hide();
    texstat_ = new QLabel(" 0", framCol);
    texstat_->setObjectName("texstat");
    texstat_->setToolTip(" Numeri della colonna filtro ");
    auto* framc = new QGroupBox(framCol);
    framc->setObjectName("Framc");
    auto* fcc = new QHBoxLayout(framc);
    checkCol_ = new QCheckBox("Attivazione", framc);
    checkCol_->setObjectName("CheckCol");
    fcc->addWidget(checkCol_);
    // clicked() answers the user only, so the setChecked() in Carica() does not count as an edit.
    // The choice stays in attivazione_ and reaches the tables during a run or on "OK".
    connect(checkCol_, &QCheckBox::clicked, this, [this](bool si) {
        attivazione_ = si ? 1 : 0;
        Modificato();
    });
    conteggio->addWidget(new QLabel("Numeri:", framCol));
    conteggio->addWidget(texstat_);
    conteggio->addSpacing(16);
    conteggio->addWidget(label1_);
    conteggio->addStretch();
    conteggio->addWidget(framc);
    centro->addLayout(conteggio);

    auto* comandi = new QHBoxLayout;
    auto* finali = new QHBoxLayout;
    for (const Pulsante& d : Pulsanti) {
        auto* b = CreaPulsanteComando(d.indice, d.icona, d.testo, d.suggerimento, nullptr, framCol);
        cancella_[d.indice] = b;
        const int indice = d.indice;
        connect(b, &QPushButton::clicked, this, [this, indice] { Comando(indice); });
        if (d.icona) {
            comandi->addWidget(b);
        } else {
            if (indice == 1) finali->addStretch();
            finali->addWidget(b);
        }
    }
    // The search button appears with the statistics of a column (commands 2 and 9) and goes away
    // again with the number frequencies (command 8).
    Cancella(3)->hide();
    if (stato_.ModoOrtogonale > 0) Cancella(4)->setEnabled(false);
    // Without a search callback the button can be shown but not pressed.
    Cancella(3)->setEnabled(static_cast<bool>(servizi_.ricerca));
    comandi->addWidget(CreaPulsanteAiuto(cartella_, "ColonneFiltro", nullptr, framCol));
    comandi->addStretch();
    centro->addLayout(comandi);
    centro->addLayout(finali);

    const ProgressoEditore progresso = CreaProgresso(framCol);
    framSviluppo_ = progresso.frame;
    pictCalcolo_ = progresso.barra;
    labSegno_ = progresso.segno;
    centro->addWidget(framSviluppo_);
    centro->addStretch();
    fc->addLayout(centro, 1);
    sinistra->addWidget(framCol);

    // The statistics, beside the list when asked for.
    auto* destra = new QVBoxLayout;
    radice->addLayout(destra);
    // Must exist before Carica() runs, because AggiornaDopoModifica() asks the panels whether they
    // are hidden without testing the pointer.
    pannelli_ = new PannelliStatisticheFiltro(stato_, cartella_, servizi_.messaggi, this);
    // This window's grids are a little tighter than the boards'.
    for (CorniceGriglia* g : {pannelli_->MSFLStatistiche(), pannelli_->MSFlexGrid2()})
        g->Vista()->verticalHeader()->setDefaultSectionSize(20);
    pannelli_->MSFLStatistiche()->setMinimumSize(330, 190);
    pannelli_->MSFlexGrid2()->setMinimumSize(330, 300);
    destra->addWidget(pannelli_->Fram());
    destra->addWidget(pannelli_->FramFrequenza());
    destra->addWidget(pannelli_->Frame1());
    destra->addStretch();
    // The window filters its own events too, so that a click on its bare background reaches
    // eventFilter() and closes the statistics.
    installEventFilter(this);
}

// Copies the tables into the list and picks the row to open on. It runs once, from the
// constructor.
void ColonneFiltro::Carica() {
    RiempiElenco(elenco_, stato_, stato_.NumeroMassimo);
    modello_->Cambiate();
    // The list is in force as the tables say; an empty one opens in force.
    attivazione_ = stato_.Condizioni.AttivazioneCondiz[0] == 1 ? 1 : 0;
    if (attivazione_ == 0 && elenco_.RigheConNumeri() == 0) attivazione_ = 1;
    checkCol_->setChecked(attivazione_ == 1);
    const int32_t n = stato_.NumColonneFiltro;
    // A short list opens on row 1, a longer one on its last filter column: 20 columns open on row
    // 1, 21 on row 21.
    editore_.Inizia(n, n < 21 ? 1 : n);
    PortaARiga(grande_, modello_, editore_.RigaCorrente(), 1, saltaCambioRiga_);
    // Puts the row 13 above the last one at the top, so the last column is seen with those before
    // it: with 21 columns the view starts at row 8.
    if (n >= 21)
        grande_->scrollTo(modello_->Indice(std::max(n - 13, 1), 1),
                          QAbstractItemView::PositionAtTop);
    Mostra();
}

// Redraws the editing controls from the working row. It does not read the list, so after a change
// made directly to the list editore_.Carica() has to come first.
void ColonneFiltro::Mostra() {
    quadrante_->Ridipingi();
    presenze_->Mostra();
    texstat_->setText(QString::fromStdString(Str(editore_.Lavoro().Numeri())));
}

// Writes the working row into the list at every step of an edit, but recomputes only when completo
// is true. Unfinished steps leave modifica_ set, so the closing step still triggers the run.
void ColonneFiltro::Scrivi(bool completo) {
    ScriviNellElenco(editore_, modello_, grande_, saltaCambioRiga_);
    Mostra();
    modifica_ = true;
    if (completo) AggiornaDopoModifica();
}

// For changes that are already in the list or concern the activation, where there is no working
// row to write back.
void ColonneFiltro::Modificato() {
    modifica_ = true;
    AggiornaDopoModifica();
}

// Uses up modifica_ when it asks for a live run, so one edit asks for one run and later row
// changes ask for none. Outside live mode the flag just stays set.
void ColonneFiltro::AggiornaDopoModifica() {
    if (modifica_ && !framSviluppo_->isHidden()) {
        modifica_ = false;
        // calcolo_ is null when the window was given no controller, even though the progress frame
        // is shown.
        if (calcolo_) calcolo_->Cambiato();
    }
    if (!pannelli_->Frame1()->isHidden()) CalcolaDistribuzioneSistema();
    if (!pannelli_->Fram()->isHidden()) CalcolaStatisticheColonna();
}

MisuraFiltro ColonneFiltro::Misura() const {
    return presenze_->Misura() == 1 ? MisuraFiltro::Consecutivi : MisuraFiltro::Punti;
}

void ColonneFiltro::NascondiStatistiche() {
    // Nothing was open, so the label and the window size are left alone.
    if (!pannelli_->Nascondi()) return;
    label1_->hide();
    adjustSize();
}

// ---- statistics ----

void ColonneFiltro::CalcolaStatisticheColonna() {
    label1_->setText(Misura() == MisuraFiltro::Punti ? "Punti:" : "Consecutivi:");
    label1_->show();
    // The last argument picks the view: false for the overall statistics of command 2, true for
    // the yearly ones of command 9.
    pannelli_->StatisticheColonna(editore_.Lavoro().numeri, Misura(), vistaStatistica_ != 2);
}

void ColonneFiltro::CalcolaDistribuzioneSistema() {
    label1_->setText(Misura() == MisuraFiltro::Punti ? "Punti:" : "Consecutivi:");
    label1_->show();
    pannelli_->DistribuzioneSistema(editore_.Lavoro().numeri, Misura());
}

// ---- commands ----

void ColonneFiltro::Comando(int indice) {
    switch (indice) {
    case 0:
        EliminaRigheSelezionate();
        break;
    case 1:
        // The flag, not the result code, tells done() to validate and keep the list.
        confermato_ = true;
        done(Accepted);
        break;
    case 2:
    case 9:
        Cancella(3)->show();
        // Kept so that later edits, row changes and searches recompute the same view, overall or
        // by year.
        vistaStatistica_ = indice;
        pannelli_->FramFrequenza()->hide();
        pannelli_->Fram()->hide();
        CalcolaStatisticheColonna();
        MostraRigaCorrente();
        break;
    case 3:
        if (servizi_.ricerca) servizi_.ricerca();
        CalcolaStatisticheColonna();
        MostraRigaCorrente();
        break;
    case 4:
        // The distribution needs a developed system. When the state shows none, the user gets a
        // notice and the panel stays closed.
        if ((stato_.OpzioneImmediato != 0 && stato_.ModoCalcolo >= 2) ||
            stato_.OpzioniSviluppo != 0) {
            pannelli_->Frame1()->show();
            AggiornaDopoModifica();
            MostraRigaCorrente();
        } else if (servizi_.messaggi) {
            AvvisoSistemaNonSviluppato(stato_, *servizi_.messaggi);
        }
        break;
    case 5:
        // Cleared so that done() takes the branch that gives the tables back.
        confermato_ = false;
        done(Rejected);
        break;
    case 6:
        // The import opens windows of its own, so the button stays off until it returns and the
        // command cannot be started twice.
        Cancella(6)->setEnabled(false);
        Importa();
        Cancella(6)->setEnabled(true);
        break;
    case 7:
        Salva();
        break;
    case 8:
        Cancella(3)->hide();
        label1_->hide();
        pannelli_->FramFrequenza()->show();
        pannelli_->Fram()->hide();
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
    case 16:
        Uguali();
        break;
    default:
        break;
    }
}

void ColonneFiltro::EliminaRigheSelezionate() {
    // Comes back empty when there is nothing to delete or the user declines; the list is then
    // untouched.
    const auto righe = RigheDaEliminare(grande_, editore_.RigaCorrente(), servizi_.messaggi);
    if (!righe) return;
    editore_.EliminaRighe(righe->first, righe->second);
    modello_->Cambiate();
    PortaARiga(grande_, modello_, editore_.RigaCorrente(), 1, saltaCambioRiga_);
    Mostra();
    Modificato();
}

// Returns 0 when the list went into the tables, otherwise the row that is missing. In that case
// the cursor is already on that row and the notice has been given, so callers need not report it.
int32_t ColonneFiltro::CommitDiLavoro() {
    const int32_t lacuna = MemorizzaColonneFiltro(elenco_, stato_);
    if (lacuna != 0) {
        VaiARiga(lacuna);
        if (servizi_.messaggi) AvvisoColonnaMancante(*servizi_.messaggi, lacuna);
    }
    return lacuna;
}

// Returns true when the total does not fit, after telling the user. A total equal to the capacity
// still fits: with room for 10000 rows, 10000 passes and 10001 is refused. The 64-bit total keeps
// the sum from overflowing.
bool ColonneFiltro::TroppeColonne(int64_t totale) {
    if (totale <= elenco_.Capienza()) return false;
    Avvisa(servizi_.messaggi, 113, "Troppe colonne filtro: Max 10000",
           {"", "Troppe colonne  N°=" + Str(totale), "Max 10000 colonne", ""});
    return true;
}

// Common end of the imports whose rows are already in the list: makes ultima the current row and
// counts the import as an edit. A value below 1 means that nothing was added.
void ColonneFiltro::Adotta(int32_t ultima) {
    if (ultima < 1) return;
    editore_.Adotta(ultima);
    modello_->Cambiate();
    PortaARiga(grande_, modello_, ultima, 1, saltaCambioRiga_);
    MostraRigaCorrente();
    Mostra();
    Modificato();
}

void ColonneFiltro::Importa() {
    // The import menu gets three callbacks: one reads a matrix file, one takes over rows already
    // appended, one starts the text import.
    ImportaColonneFiltro(this, stato_, cartella_, servizi_, elenco_,
                         {FileFiltri::Matrici,
                          [this](const std::filesystem::path& f) { CaricaMatrice(f); },
                          [this](int32_t ultima) { Adotta(ultima); }, [this] { ImportaTesto(); }});
}

void ColonneFiltro::CaricaMatrice(const std::filesystem::path& file) {
    const LetturaFiltri l = LeggiMatriceFiltro(file, stato_.NumeroMassimo);
    const int32_t ultima = elenco_.UltimaConNumeri();
    // Tested before the general failure, so a file with too many columns gets the notice about
    // room and not the one about a damaged matrix.
    if (l.troppe) {
        TroppeColonne(ultima + l.conteggio);
        return;
    }
    if (!l) {
        Avvisa(servizi_.messaggi, 113, "Matrice manomessa:",
               {l.motivo, "La matrice in questione deve essere",
                "stata manomessa sara meglio che venga",
                "Eliminata = " + file.filename().string()});
        return;
    }
    // Checked before Accoda(), so an import that does not fit adds no row at all.
    if (TroppeColonne(ultima + static_cast<int64_t>(l.righe.size()))) return;
    Adotta(elenco_.Accoda(l.righe));
}

void ColonneFiltro::ImportaTesto() {
    const std::filesystem::path file = ScegliTestoFiltri(this, stato_, cartella_, servizi_);
    if (file.empty()) return;
    const LetturaFiltri l = LeggiFileTestoFiltri(file, stato_.NumeroMassimo);
    // Shared by the refusals below. They all come before Accoda(), which is what makes its
    // "nothing was added" line true.
    auto rifiuta = [&](const std::string& motivo) {
        Avvisa(servizi_.messaggi, 113, "Importazione non riuscita:",
               {motivo, file.filename().string(), "Nessuna colonna filtro e stata aggiunta.", ""});
    };
    if (!l) return rifiuta(l.motivo);
    if (l.conteggio == 0) return rifiuta("Il file e vuoto.");
    // Marks where the import begins: with 12 filled rows and 5 new ones, the rows to go over are
    // 13 to 17.
    const int32_t prima = elenco_.UltimaConNumeri();
    if (TroppeColonne(prima + l.conteggio)) return;
    if (l.righe.empty())
        return rifiuta("Nel file non ci sono numeri da 1 a " +
                       std::to_string(stato_.NumeroMassimo) + ".");
    // Every line is counted against the room; only those with numbers become rows.
    const int32_t ultima = elenco_.Accoda(l.righe);
    editore_.Adotta(ultima);
    modello_->Cambiate();
    PortaARiga(grande_, modello_, ultima, 1, saltaCambioRiga_);
    MostraRigaCorrente();
    // The review works on the list after the rows are in it, so those rows are announced again to
    // the model and the working row is reloaded.
    RivediTestoImportato(this, stato_, cartella_, servizi_.messaggi, elenco_, prima, ultima);
    modello_->Cambiate(prima + 1, ultima);
    editore_.Carica(editore_.RigaCorrente());
    Mostra();
}

void ColonneFiltro::Salva() {
    // Row 1 stands for the whole list: without numbers there, nothing is saved. The matrix is
    // written from the list itself, so no commit is needed.
    if (elenco_[1].SenzaNumeri()) {
        Avvisa(servizi_.messaggi, 113, "Colonne filtro mancante:",
               {"", "Non ci sono colonne filtro", "inserite nel quadro!", ""});
        return;
    }
    const std::filesystem::path percorso = FileDaSalvare(this, stato_, cartella_(CartellaMatrici),
                                                         EstensioneMatrice, servizi_.messaggi);
    if (percorso.empty()) return;
    const Esito e = SalvaMatriceFiltro(percorso, elenco_, stato_.NumeroMassimo, stato_.NomiLivello);
    if (!e) Avvisa(servizi_.messaggi, ModoErrore, "Errore:", RigheFallimento(e.messaggio));
}

// The limits are changed in the list, behind the editor's back. Without the reload of the working
// row, the next edit would write the old limits back.
void ColonneFiltro::CambiaPunteggi() {
    CommitDiLavoro();
    if (!CambiaPunteggiElenco(this, stato_, cartella_, servizi_.messaggi, elenco_,
                              stato_.NumColonneFiltro))
        return;
    modello_->Cambiate();
    editore_.Carica(editore_.RigaCorrente());
    Mostra();
    Modificato();
}

// Deletes a range of rows when elimina is true, replaces a number in them when it is false. The
// commit comes first because the range is bounded by the count of filter columns in stato_.
void ColonneFiltro::ApriIntervallo(bool elimina) {
    CommitDiLavoro();
    if (!IntervalloElenco(this, stato_, servizi_.messaggi, elenco_, stato_.NumColonneFiltro,
                          elimina))
        return;
    modello_->Cambiate();
    MostraRigaCorrente();
    // Row numbers may now hold other columns, so the working row is read again before anything can
    // write it back.
    editore_.Carica(editore_.RigaCorrente());
    Mostra();
    Modificato();
}

void ColonneFiltro::Uguali() {
    CommitDiLavoro();
    // The window works on the tables, so it needs the activation of this window's box. The value
    // is lent while exec() blocks and put back afterwards, because only "OK" may make it final.
    const uint8_t salvato = stato_.Condizioni.AttivazioneCondiz[0];
    stato_.Condizioni.AttivazioneCondiz[0] = static_cast<uint8_t>(attivazione_);
    ServiziUguali su;
    su.messaggi = servizi_.messaggi;
    su.controllore = servizi_.controllore;
    su.azzeraColonne = servizi_.azzeraColonne;
    ColonneFiltroUguali w(stato_, cartella_, std::move(su), this);
    w.exec();
    // Its developments ran on the list as committed here.
    if (w.SviluppoEseguito()) sviluppoEseguito_ = true;
    stato_.Condizioni.AttivazioneCondiz[0] = salvato;
}

// ---- events and closing ----

bool ColonneFiltro::eventFilter(QObject* o, QEvent* e) {
    // Taken here and not passed on, so the list view does not handle the Delete key as well.
    if (o == grande_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        EliminaRigheSelezionate();
        return true;
    }
    if ((o == framCol_ || o == this) && e->type() == QEvent::MouseButtonPress)
        NascondiStatistiche();
    return QDialog::eventFilter(o, e);
}

// Every way of closing ends here. confermato_ chooses between keeping the list and giving back the
// tables; a failed check returns without closing.
void ColonneFiltro::done(int risultato) {
    // A close during a live run only stops the run; the next one goes through.
    if (stato_.RicalcoloInCorso) {
        stato_.RichiestaChiusura = 200;
        stato_.InterrompiCalcolo = true;
        return;
    }
    // Stopped first, so no new live run can start while the tables are checked or restored.
    if (calcolo_) calcolo_->Ferma();
    stato_.RichiestaChiusura = 200;
    if (confermato_) {
        // The check needs a message object by reference, so this silent one stands in when the
        // window was given none.
        MessaggiSilenziosi nessuno(2);
        const EsitoControllo esito = ControllaColonneFiltro(
            elenco_, stato_, servizi_.messaggi ? *servizi_.messaggi : nessuno);
        // Refreshed whatever the outcome, because the check is given the list itself and may have
        // changed it.
        modello_->Cambiate();
        if (!esito.riuscito) {
            // Taken back so that closing the window after a failed check does not count as "OK".
            confermato_ = false;
            VaiARiga(esito.riga);
            editore_.Carica(esito.riga);
            Mostra();
            // A negative level means that the error is not tied to one. Levels 0 to 6 are in the
            // first group of boxes and the rest in the second, counted from 0 again: level 9 is
            // box 2 of the second group.
            if (esito.livello >= 0)
                (esito.livello < 7 ? presenze_->CombRec(esito.livello)
                                   : presenze_->CombRec2(esito.livello - 7))
                    ->setFocus();
            return;
        }
        // In force as the box says, when filter column 1 has a code at all.
        const RigaFiltro& prima = elenco_[1];
        stato_.Condizioni.AttivazioneCondiz[0] =
            prima.SenzaCodici() ? 0 : static_cast<uint8_t>(attivazione_);
        RicordaPosizione(this, stato_, SlotPosizione);
        if (servizi_.condizioniModificate) servizi_.condizioniModificate();
        QDialog::done(Accepted);
        return;
    }
    RicordaPosizione(this, stato_, SlotPosizione);
    // Undoes every working commit made since opening, whichever tool made it.
    copia_.CopiaIn(stato_);
    // After the tables are back, the developed columns would still reflect the abandoned list, so
    // they are emptied, but only if a run really took place.
    if (sviluppoEseguito_ && servizi_.azzeraColonne) servizi_.azzeraColonne();
    // A close without confirmation must not look like an accepted one to the caller, so Accepted
    // becomes Rejected here.
    QDialog::done(risultato == Accepted ? Rejected : risultato);
}

} // namespace numelio
