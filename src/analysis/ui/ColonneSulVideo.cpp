/*
 * Runs the column viewer: a modal window that loads one system's columns into a list, lets the
 * user edit them and analyses the selected rows in a lower panel. Buttons lead to Comando or Pron;
 * long work goes to EsecutoreLavori under the single job id lavoro_, and its callbacks bring
 * progress, result and end back to the window. RisultatiPronti_ keeps finished analyses until the
 * selection, the list or the capogiochi option changes. When a close is asked during a job,
 * Chiusura_ is raised, the job is stopped and its last callback calls Chiudi.
 */
#include "analysis/ui/ColonneSulVideo.h"

#include "analysis/GraficoVincite.h"
#include "analysis/SpoglioRapido.h"
#include "analysis/VinciteGarantite.h"
#include "analysis/ui/GraficoBarre.h"
#include "analysis/ui/ModelloElenco.h"
#include "analysis/ui/ModelloTabellaVincite.h"
#include "common/CartellaProgramma.h"
#include "common/Casuale.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "forecast/ui/VistaGraficoSegni.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/TabelloneNumeri.h"
#include "systems/ElencoSistemi.h"
#include "systems/FinestreSistema.h"
#include "systems/NuovoSistemaColonnare.h"
#include "systems/SistemaCorrente.h"
#include "systems/ui/GestioneSalva.h"
#include "systems/ui/GestioneUnione.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

namespace numelio {

namespace {

constexpr int SlotPosizione = 35; // CoordinateFinestre 35 and 36

// The pages of the lower panel.
enum Pagina { PaginaVuota = 0, PaginaProbabilita, PaginaTorta, PaginaSpoglio, PaginaVincite };

// A null icona marks a button that shows text alone, and riserva is then not used. Otherwise
// riserva is the style's own picture for a theme that lacks the named icon.
struct Faccia {
    const char* icona; // freedesktop name
    QStyle::StandardPixmap riserva;
    const char* testo;
    const char* suggerimento;
};
// The position in this table is the command number: the constructor wires button i to Comando(i),
// and other methods address tasti_ by the same index. An entry moved or inserted here would shift
// the commands behind it.
const std::array<Faccia, 12> Facce{{
    {"document-edit", QStyle::SP_FileDialogContentsView, "", " Modifica la colonnina evidenziata "},
    {"edit-delete", QStyle::SP_TrashIcon, "", " Elimina la colonnina evidenziata "},
    {"list-add", QStyle::SP_FileDialogNewFolder, "", " Inserisci una nuova colonnina "},
    {"x-office-presentation", QStyle::SP_FileDialogInfoView, "", " Grafico vincite "},
    {"view-statistics", QStyle::SP_FileDialogListView, "", " Grafico vincite "},
    {nullptr, QStyle::SP_CustomBase, "S. In Corso", " Visualizza  sistema in corso "},
    {"document-open", QStyle::SP_DialogOpenButton, "", " Apri  "},
    {"document-save", QStyle::SP_DialogSaveButton, "", " Salva "},
    {"document-save-as", QStyle::SP_DriveFDIcon, "", " Salva col nome "},
    {"system-search", QStyle::SP_FileDialogStart, "", " Spoglio "},
    {"x-office-spreadsheet", QStyle::SP_FileDialogDetailedView, "", " Distribuzione vincite "},
    {nullptr, QStyle::SP_CustomBase, "Chiudi", ""},
}};

const QColor Giallo(255, 255, 0);
const QColor CianoChiaro(0, 255, 255);

// The comparison ignores case, so a list opened as prova.cna is recognised as the system in use
// when that is called Prova.
bool StessoNome(const std::string& a, const std::string& b) {
    return Minuscolo(a) == Minuscolo(b);
}

// The marks are read from 1 upwards, so the column comes out ascending. Fewer than six marks would
// leave zeros at its end; ConfermaColonna makes sure of six before calling this.
ColonnaElenco DaScheda(const MarcheNumeri& scheda, int32_t N) {
    ColonnaElenco c{};
    size_t i = 0;
    for (int n = 1; n <= std::min<int32_t>(N, 90) && i < 6; ++n)
        if (scheda[static_cast<size_t>(n)] == 1) c[i++] = static_cast<uint8_t>(n);
    return c;
}

} // namespace

ColonneSulVideo::ColonneSulVideo(StatoProgramma& stato, const CartellaProgramma& cartella,
                                 EsecutoreLavori& lavori, Messaggi& messaggi,
                                 FinestreSistema* finestre, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), lavori_(lavori), messaggi_(messaggi),
      finestre_(finestre), modello_(new ModelloElenco(elenco_, this)), lista_(new QTableView(this)),
      frame1_(new QGroupBox("Carica sistema", this)), framCV_(new QGroupBox(this)),
      scheda_(new TabelloneNumeri([this](int n) { return ColoreScheda(n); }, this)),
      frame4_(new QGroupBox("Evidenzia Colonne:", this)), frame3_(new QGroupBox(this)),
      check1_(new QCheckBox("Confronta il sistema con i capogiochi", this)),
      titolo_(new QLabel(this)), pannello_(new QStackedWidget(this)),
      probabilita_(new GraficoBarre({"0", "1", "2", "3", "4", "5", "6"}, this)),
      torta_(new VistaGraficoSegni(stato.NumeroMassimo, this)),
      grafSpoglio_(new GraficoBarre({"0", "1", "2", "3", "4", "5", "5+", "6"}, this)),
      frame2_(new QGroupBox("Distribuzione  vincite", this)),
      vincite_(new ModelloTabellaVincite(
          {"Numeri", "Sei", "Cinque", "Quattro", "Tre", "Due", "Per%"}, this)),
      cornice_(new CorniceGriglia(vincite_, ServiziGriglia{&stato, &cartella, &messaggi}, this)) {
    setObjectName("ColonneSulVideo");
    setWindowTitle("Colonne sul video:");
    setModal(true);

    // The list.
    lista_->setObjectName("MSFlexGrid1");
    lista_->setModel(modello_);
    lista_->verticalHeader()->hide();
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Selezione describes the selection by a first and a last row, so the list must not allow rows
    // with gaps between them.
    lista_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The number column and the whole text of a column, beside the scroll bar.
    const QFontMetrics fisso(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lista_->setColumnWidth(0, 58);
    lista_->verticalHeader()->setDefaultSectionSize(18);
    lista_->setMinimumWidth(58 + fisso.horizontalAdvance(QString(36, 'x')) + 40);
    QPalette pl = lista_->palette();
    pl.setColor(QPalette::Highlight, CianoChiaro);
    pl.setColor(QPalette::HighlightedText, Qt::black);
    lista_->setPalette(pl);

    // The commands.
    auto* comandi = new QHBoxLayout;
    for (size_t i = 0; i < tasti_.size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(Facce[i].testo), this);
        b->setObjectName(QString("TastiColViveo%1").arg(i));
        if (Facce[i].icona)
            b->setIcon(QIcon::fromTheme(Facce[i].icona, style()->standardIcon(Facce[i].riserva)));
        b->setToolTip(QString::fromUtf8(Facce[i].suggerimento));
        b->setAutoDefault(false);
        b->setMinimumWidth(36);
        tasti_[i] = b;
        comandi->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { Comando(static_cast<int>(i)); });
    }
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setFlat(true);
    aiuto->setAutoDefault(false);
    aiuto->setToolTip("Aiuto (F1)");
    comandi->addWidget(aiuto);
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QStringLiteral("ColonneSulVideo")); });

    // The loading frame.
    auto* l1 = new QVBoxLayout(frame1_);
    for (size_t i = 0; i < 2; ++i) {
        label1_[i] = new QLabel(frame1_);
        label1_[i]->setObjectName(QString("Label1%1").arg(i));
        l1->addWidget(label1_[i]);
    }
    frame1_->setObjectName("Frame1");
    frame1_->hide();

    // The board and its buttons.
    static const char* testiPron[7] = {"Inser.", "Inserisci", "Annulla",  "Stop",
                                       "",       "Can.",      "Evidenzia"};
    for (size_t i = 0; i < pron_.size(); ++i) {
        if (i == 4) continue; // the panel's clearing has no button
        auto* b = new QPushButton(testiPron[i], this);
        b->setObjectName(QString("Pron%1").arg(i));
        b->setAutoDefault(false);
        pron_[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Pron(static_cast<int>(i)); });
    }
    framCV_->setObjectName("FramCV");
    scheda_->setObjectName("MSFCV");
    scheda_->setMinimumSize(260, 190);
    auto* lcv = new QVBoxLayout(framCV_);
    lcv->addWidget(scheda_, 1);
    auto* tastiScheda = new QHBoxLayout;
    for (int i : {0, 5, 1, 2})
        tastiScheda->addWidget(pron_[static_cast<size_t>(i)]);
    lcv->addLayout(tastiScheda);
    // The board starts hidden. ApriScheda later shows buttons 1 and 2 for editing a column, while
    // Spoglio shows and enables 0 and 5 for the draw.
    framCV_->hide();
    pron_[1]->hide();
    pron_[2]->hide();
    pron_[3]->hide();
    pron_[0]->setEnabled(false);
    pron_[5]->setEnabled(false);

    // The range boxes.
    frame4_->setObjectName("Frame4");
    auto* l4 = new QHBoxLayout(frame4_);
    static const char* etichette[2] = {"Dalla:", "Alla:"};
    for (size_t i = 0; i < 2; ++i) {
        auto* e = new QLineEdit("0", frame4_);
        e->setObjectName(QString("TextColUsc%1").arg(i));
        e->setFixedWidth(70);
        // The filter judges a key before the box receives it, and textEdited comes after. That
        // signal is emitted for typing but not for setText, so a correction written by
        // CambioCasella does not call it again.
        e->installEventFilter(this);
        caselle_[i] = e;
        l4->addWidget(new QLabel(etichette[i], frame4_));
        l4->addWidget(e);
        connect(e, &QLineEdit::textEdited, this, [this, i] { CambioCasella(static_cast<int>(i)); });
    }
    l4->addWidget(pron_[6]);
    frame4_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    // The capogiochi.
    frame3_->setObjectName("Frame3");
    check1_->setObjectName("Check1");
    check1_->setChecked(true);
    (new QVBoxLayout(frame3_))->addWidget(check1_);
    frame3_->hide();
    connect(check1_, &QCheckBox::clicked, this, [this] {
        ConfrontaCapogiochi_ = check1_->isChecked();
        // The finished results were computed under the old option, so they are dropped and the
        // next command computes them again.
        RisultatiPronti_ = {};
    });

    // The lower panel: the title, the charts and the wins table.
    titolo_->setObjectName("InserisciModifica");
    titolo_->setAlignment(Qt::AlignCenter);
    titolo_->setAutoFillBackground(true);
    probabilita_->setObjectName("Probabilita");
    grafSpoglio_->setObjectName("GraficoSpoglio");
    frame2_->setObjectName("Frame2");
    cornice_->setObjectName("MSFlexGrid2");
    cornice_->Vista()->verticalHeader()->hide();
    cornice_->Vista()->verticalHeader()->setDefaultSectionSize(20);
    const int larghezze[7] = {55, 60, 85, 100, 100, 100, 70};
    for (int c = 0; c < 7; ++c)
        cornice_->Vista()->setColumnWidth(c, larghezze[c]);
    (new QVBoxLayout(frame2_))->addWidget(cornice_);
    // The pages go in the order of the Pagina enum, whose values serve as indexes: the blank page
    // has to be first and the wins table fifth.
    pannello_->addWidget(new QWidget(this));
    pannello_->addWidget(probabilita_);
    pannello_->addWidget(torta_);
    pannello_->addWidget(grafSpoglio_);
    pannello_->addWidget(frame2_);
    pannello_->setMinimumSize(560, 300);

    auto* destra = new QVBoxLayout;
    destra->addLayout(comandi);
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(frame4_);
    opzioni->addWidget(frame3_, 1);
    destra->addLayout(opzioni);
    destra->addWidget(frame1_);
    destra->addWidget(titolo_);
    auto* basso = new QHBoxLayout;
    basso->addWidget(framCV_);
    basso->addWidget(pannello_, 1);
    destra->addLayout(basso, 1);
    auto* stop = new QHBoxLayout;
    stop->addStretch();
    stop->addWidget(pron_[3]);
    destra->addLayout(stop);
    auto* tutto = new QHBoxLayout(this);
    tutto->addWidget(lista_);
    tutto->addLayout(destra, 1);
    resize(1000, 560);

    connect(scheda_, &TabelloneNumeri::Tasto, this, &ColonneSulVideo::TastoScheda);
    // A mouse click toggles the mark of a number, while keys go through TastoScheda, which sets or
    // removes it.
    connect(scheda_, &TabelloneNumeri::Rilascio, this,
            [this](int n, Qt::MouseButton) { SegnaCasella(n, ModoMarca::Alterna); });

    // Loading: the place, the layout, the option ticked.
    RipristinaPosizione(this, stato_, SlotPosizione);
    // Button 5 lists the system held in memory, so it is not shown when there are no columns
    // there.
    tasti_[5]->setVisible(stato_.ColonneInMemoria > 0);
    // Called last, because it touches the buttons, the board, the title and the pages made above,
    // and leaves them in the closed state.
    ChiudiPannello();
}

ColonneSulVideo::~ColonneSulVideo() {
    // The job callbacks capture this window, so a job still running has to be over before the
    // members are destroyed.
    lavori_.FermaEAspetta(this);
}

bool ColonneSulVideo::InCorso() const {
    // lavoro_ keeps its id after the job has ended, so a value other than 0 does not by itself
    // mean work in progress; the runner has to be asked.
    return lavoro_ != 0 && lavori_.InCorso(lavoro_);
}

bool ColonneSulVideo::SistemaInCorso() const {
    return StessoNome(NomeElenco_, stato_.NomeSistema);
}

void ColonneSulVideo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (attivata_) return;
    // Set before the loading is queued, so that showing the window again does not load the list a
    // second time over the user's edits. The zero timer lets this event return first and starts
    // the loading from the event loop.
    attivata_ = true;
    // The first activation lists the current system.
    QTimer::singleShot(0, this, [this] { Comando(5); });
}

// ---- commands ----

void ColonneSulVideo::AbilitaComandi(bool abilitati) {
    // Button 11 is left out of the loop: it has to work during a job, since it is what stops the
    // job and closes the window.
    for (int i = 0; i <= 10; ++i)
        tasti_[static_cast<size_t>(i)]->setEnabled(abilitati);
    // The two save buttons stay off for the system in use: its changes are handed to stato_
    // through the question asked before the list is left.
    if (abilitati && SistemaInCorso()) {
        tasti_[7]->setEnabled(false);
        tasti_[8]->setEnabled(false);
    }
}

void ColonneSulVideo::Comando(int i) {
    // There is one job at a time, because lavoro_ holds a single id. While it runs, each command
    // except the closing one is ignored.
    if (chiusa_ || (InCorso() && i != 11)) return;
    // Cases that leave by break reach AggiornaIntervallo at the end, because the number of rows
    // may have changed. The board and the loading call it themselves when they finish, so their
    // cases return directly.
    switch (i) {
    case 0:
    case 2:
        if (i == 2 && elenco_.Pieno()) {
            messaggi_.Avviso(113, "Massimo 100.000 colonne:",
                             {"", "Non si possono più", "inserire colonne Max 100.000", ""});
            break;
        }
        ApriScheda(i == 0 ? 1 : 2);
        return;
    case 1:
        EliminaColonne();
        break;
    case 3:
    case 4:
        if (elenco_.Vuoto()) return;
        ApriGrafico(i);
        return;
    case 5:
        ChiediSalvataggio();
        if (EsitoChiusura_ == 2) return;
        // AggiornaElenco takes its target from NomeRidotto and cuts off the last four characters,
        // so the name needs its ending here.
        stato_.NomeRidotto = stato_.NomeSistema + ".cna";
        AggiornaElenco();
        return;
    case 6: {
        ChiediSalvataggio();
        if (EsitoChiusura_ == 2) return;
        // Emptied first, so that an empty name after the dialog means nothing was chosen and the
        // present list stays.
        stato_.NomeRidotto.clear();
        {
            GestioneUnione picker(stato_, cartella_, messaggi_, this);
            picker.exec();
        }
        if (!stato_.NomeRidotto.empty()) AggiornaElenco();
        return;
    }
    case 7:
        ChiediSalvataggio();
        break;
    case 8:
        SalvaColNome();
        break;
    case 9:
        if (elenco_.Vuoto()) return;
        Spoglio();
        return;
    case 10:
        if (elenco_.Vuoto()) return;
        VinciteGarantite();
        return;
    case 11:
        // Raised before the job is stopped, because the job's last callback reads Chiusura_ to
        // decide whether to close the window or to give the controls back.
        Chiusura_ = 1;
        if (CaricamentoInCorso_) {
            StatoVideo_ = 99;
            lavori_.Ferma(lavoro_);
            return;
        }
        StatoCalcolo_ = "Esci";
        if (InCorso()) {
            // The running computation stops; the window closes once it has.
            lavori_.Ferma(lavoro_);
            return;
        }
        // The value 1 stands for a close waiting for its answer; ChiediSalvataggio turns it into 0
        // to go ahead or 2 to stay.
        EsitoChiusura_ = 1;
        ChiediSalvataggio();
        if (EsitoChiusura_ == 2) {
            // After a cancelled close the flag has to go down again; left up, the end of the next
            // job would close the window.
            Chiusura_ = 0;
            return;
        }
        Chiudi();
        return;
    default:
        return;
    }
    AggiornaIntervallo();
}

void ColonneSulVideo::Pron(int i) {
    switch (i) {
    case 0:
        if (!InCorso()) EstrazioneCasuale();
        break;
    case 1:
    case 2:
        ConfermaColonna(i);
        break;
    case 3:
        // InCorso is not tested here, unlike for buttons 0 and 5: stopping a job is what this
        // button is for.
        Stop();
        break;
    case 4:
        ChiudiPannello();
        break;
    case 5:
        if (!InCorso()) CancellaScheda();
        break;
    case 6:
        Evidenzia();
        break;
    default:
        break;
    }
}

// ---- listing ----

void ColonneSulVideo::AggiornaElenco() {
    if (stato_.NomeRidotto.empty()) return;
    AbilitaComandi(false);
    RisultatiPronti_ = {};
    lista_->hide();
    setCursor(Qt::BusyCursor);
    CaricamentoInCorso_ = 1;
    ElencoModificato_ = 0;
    StatoVideo_ = 0;
    // The old list is emptied at once, so a load that fails or is stopped leaves an empty list and
    // not the previous system's columns under the new name.
    elenco_.Svuota();
    modello_->Ricarica();
    const std::string nome = stato_.NomeRidotto;
    // The four characters of the ending are removed, prova.cna giving prova. This must come before
    // SistemaInCorso is asked below, since that compares NomeElenco_ with the name of the system
    // in use.
    NomeElenco_ = nome.size() >= 4 ? nome.substr(0, nome.size() - 4) : nome;
    setWindowTitle(QString::fromStdString("Colonne sul video   ...Nome sistema = " + nome));
    label1_[0]->setText(QString::fromStdString(nome));
    label1_[1]->setText("0");
    frame1_->show();

    // One counter serves the loading function and the progress callback. Shared ownership keeps it
    // alive for whichever of the two lets go last, and a relaxed load is enough for a figure that
    // is just displayed.
    auto lette = std::make_shared<std::atomic<int64_t>>(0);
    EsecutoreLavori::Opzioni o;
    o.avanzamento = [this, lette](double) {
        label1_[1]->setText(QString::number(lette->load(std::memory_order_relaxed)));
    };
    o.dopo = [this] {
        CaricamentoInCorso_ = 0;
        frame1_->hide();
        lista_->show();
        unsetCursor();
        // FineElenco sets StatoVideo_ to 99 for an oversized list, so this test counts on the
        // result having been taken in first. A load stopped by a close request ends here as well.
        if (StatoVideo_ == 99 || Chiusura_) {
            StatoVideo_ = 0;
            Chiudi();
            return;
        }
        AbilitaComandi(true);
        AggiornaIntervallo();
        lista_->setFocus();
    };
    if (SistemaInCorso()) {
        const ColonneSistema colonne = ColonneDelSistema(stato_, FileLavoroDi(cartella_));
        // The job captures its own copy of the forecast marks, so it does not read them from
        // stato_ while the window goes on.
        const auto pronostico = stato_.NumeriPronostico;
        lavoro_ = lavori_.Avvia(
            this,
            [colonne, pronostico, lette](ControlloLavoro& c) {
                ElencoCaricato e = ElencaSistemaCorrente(colonne, pronostico, c, lette.get());
                c.Avanzamento(1);
                return e;
            },
            [this](ElencoCaricato e) { FineElenco(std::move(e)); }, std::move(o));
    } else {
        const CartellaProgramma cartella = cartella_;
        const std::string sistema = NomeElenco_;
        const int32_t N = stato_.NumeroMassimo;
        lavoro_ = lavori_.Avvia(
            this,
            [cartella, sistema, N, lette](ControlloLavoro& c) {
                ElencoCaricato e = ElencaSistemaSalvato(cartella, sistema, N, c, lette.get());
                c.Avanzamento(1);
                return e;
            },
            [this](ElencoCaricato e) { FineElenco(std::move(e)); }, std::move(o));
    }
}

void ColonneSulVideo::FineElenco(ElencoCaricato e) {
    const std::string nome = stato_.NomeRidotto;
    // An oversized list is refused whole: after the message the 99 makes the end of the load close
    // the window. Another error warns and leaves the window open with an empty list.
    if (e.troppe) {
        messaggi_.Avviso(113, "Colonne N°= " + Str(e.dichiarate),
                         {"", "Troppe colonne", "Max 100.000 colonne.", ""});
        StatoCalcolo_ = "Esci";
        StatoVideo_ = 99;
    } else if (!e.errore.empty()) {
        messaggi_.Avviso(113, "Nome sistema = " + nome,
                         {"Le colonne non possono essere elencate:", e.errore, "", ""});
    }
    // A complete reading is needed to fill elenco_; after a stop or an error it stays as
    // AggiornaElenco emptied it. Title and forecast marks are taken over in either case.
    if (!e.fermato && !e.troppe && e.errore.empty()) elenco_ = std::move(e.elenco);
    TitoloElenco_ = e.titolo;
    PronosticoElenco_ = e.pronostico;
    PronosticoScheda_ = e.pronostico;
    modello_->Ricarica();
    ScriviCapogiochi();
    ChiudiPannello();
    lista_->setCurrentIndex(modello_->index(0, 1));
    lista_->selectRow(0);
}

// ---- the selection and the row range ----

RigheScelte ColonneSulVideo::Selezione() const {
    const QModelIndexList righe = lista_->selectionModel()->selectedRows();
    // Rows count from 1 here and from 0 in the model. The range starts at the current row and is
    // widened by the selected ones: current model row 3 with 3 to 5 selected gives 4 to 6. With
    // nothing selected the current row stands alone, and with no current row the start is 1.
    int64_t da = lista_->currentIndex().isValid() ? lista_->currentIndex().row() + 1 : 1;
    int64_t a = da;
    for (const QModelIndex& i : righe) {
        da = std::min<int64_t>(da, i.row() + 1);
        a = std::max<int64_t>(a, i.row() + 1);
    }
    return {da, a};
}

void ColonneSulVideo::SelezionaRighe(int64_t da, int64_t a) {
    // Both ends are forced into the list and into order: with 10 rows, 8 to 25 becomes 8 to 10,
    // and 7 to 3 becomes 7 to 7.
    da = std::clamp<int64_t>(da, 1, modello_->rowCount());
    a = std::clamp<int64_t>(a, da, modello_->rowCount());
    // Making a row current changes the selection too, so the range is selected afterwards and
    // replaces it.
    lista_->setCurrentIndex(modello_->index(static_cast<int>(da - 1), 1));
    lista_->selectionModel()->select(QItemSelection(modello_->index(static_cast<int>(da - 1), 0),
                                                    modello_->index(static_cast<int>(a - 1), 1)),
                                     QItemSelectionModel::ClearAndSelect);
}

void ColonneSulVideo::PreparaSelezione() {
    const RigheScelte s = Selezione();
    const RigheScelte r = RigheDaUsare(s.prima, s.ultima, elenco_.Numero());
    PrimaRiga_ = r.prima;
    UltimaRiga_ = std::min<int64_t>(r.ultima, elenco_.Numero());
    const bool pronti = !RisultatiPronti_[0].empty() || !RisultatiPronti_[1].empty() ||
                        !RisultatiPronti_[2].empty();
    // Finished results hold as long as the range is the one they were computed for. Otherwise the
    // three slots are dropped together, because their analyses share selezione_ and
    // presenzeSelezione_, which are filled again below.
    if (pronti && preparataDa_ == PrimaRiga_ && preparataA_ == UltimaRiga_) return;
    RisultatiPronti_ = {};
    preparataDa_ = PrimaRiga_;
    preparataA_ = UltimaRiga_;
    selezione_ = elenco_.Byte(PrimaRiga_, UltimaRiga_);
    presenzeSelezione_ = elenco_.PresenzeDi(PrimaRiga_, UltimaRiga_);
    // The forecast marks: the current system's, or those a saved system's settings file holds
    // (only read: nothing is created).
    if (SistemaInCorso())
        PronosticoElenco_ = stato_.NumeriPronostico;
    else
        PronosticoElenco_ = PronosticoSalvato(cartella_, NomeElenco_, stato_.NumeroMassimo);
}

void ColonneSulVideo::AggiornaIntervallo() {
    const int64_t N = elenco_.Numero();
    // The second box is set to the number of columns, whatever it held. The first is kept unless
    // it lies past the end: with 80 columns left, a 95 becomes 0 and a 60 stays.
    caselle_[1]->setText(QString::number(N));
    if (Val(caselle_[0]->text().toStdString()) > static_cast<double>(N)) caselle_[0]->setText("0");
}

void ColonneSulVideo::Evidenzia() {
    const RigheScelte r =
        RigheEvidenziate(caselle_[0]->text().toStdString(), caselle_[1]->text().toStdString());
    SelezionaRighe(r.prima, r.ultima);
}

void ColonneSulVideo::CambioCasella(int i) {
    // The text is corrected after a key that eventFilter let through. It is written back only when
    // it differs, because setText moves the cursor to the end of the box.
    if (TastoAccettato_ != 1) return;
    QLineEdit* e = caselle_[static_cast<size_t>(i)];
    const QString t =
        QString::fromStdString(RegolaCasella(e->text().toStdString(), elenco_.Numero()));
    if (t != e->text()) e->setText(t);
}

void ColonneSulVideo::LasciaCasella(int i) {
    // The box just left wins over the other. With 50 and 20 in them, leaving the first makes both
    // 50, and leaving the second makes both 20.
    const double dalla = Val(caselle_[0]->text().toStdString());
    const double alla = Val(caselle_[1]->text().toStdString());
    if (i == 0 && alla < dalla) caselle_[1]->setText(caselle_[0]->text());
    if (i == 1 && dalla > alla) caselle_[0]->setText(caselle_[1]->text());
}

bool ColonneSulVideo::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 2; ++i) {
        if (o != caselle_[static_cast<size_t>(i)]) continue;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            // Returning true below keeps a key from the box. Digits and backspace go on to it, and
            // another printable character is dropped. Keys without printable text, such as the
            // arrows or Tab, also pass and leave TastoAccettato_ as it was.
            if (k->key() == Qt::Key_Backspace || (t.size() == 1 && t[0].isDigit())) {
                TastoAccettato_ = 1;
            } else if (k->key() == Qt::Key_Space) {
                // A blank resets the box to "0".
                TastoAccettato_ = 1;
                caselle_[static_cast<size_t>(i)]->setText("0");
                return true;
            } else if (!t.isEmpty() && t[0].isPrint()) {
                TastoAccettato_ = 0;
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            LasciaCasella(i);
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- editing ----

void ColonneSulVideo::EliminaColonne() {
    // An open panel shows figures for rows that are about to go, so it is closed and the kept
    // results are dropped before the deletion.
    ChiudiPannello();
    RisultatiPronti_ = {};
    ElencoModificato_ = 1;
    const RigheScelte s = Selezione();
    elenco_.Elimina(s.prima, s.ultima);
    modello_->Ricarica();
    // The cursor goes to the row that moved up into the gap, or to the last row when the end was
    // cut: deleting 9 and 10 of 10 leads to row 8. An emptied list gives row 1 and not 0, so the
    // index below does not become negative.
    const int64_t riga = std::min<int64_t>(s.prima, std::max<int64_t>(elenco_.Numero(), 1));
    lista_->setCurrentIndex(modello_->index(static_cast<int>(riga - 1), 1));
    ScriviCapogiochi();
}

void ColonneSulVideo::ApriScheda(int modo) {
    // Closing the panel comes first: it takes the board out of the draw mode, so that the marks
    // made from here on go to NumeriScheda_ and not into the draw.
    ChiudiPannello();
    frame3_->hide();
    for (int n = 1; n <= 90; ++n)
        NumeriScheda_[static_cast<size_t>(n)] = 0;
    AbilitaComandi(false);
    // The list is locked while the board is open, because ConfermaColonna changes the row that is
    // current at the moment of confirming.
    lista_->setEnabled(false);
    ModoModifica_ = modo;
    // Kept apart from ModoModifica_, which ConfermaColonna clears before ChiudiScheda uses this
    // value to give the focus back to the button that opened the board.
    TastoRitorno_ = modo;
    framCV_->setTitle(modo == 1 ? "Modifica  colonna" : "Inserisci nuova colonna");
    pron_[0]->hide();
    pron_[5]->hide();
    if (modo == 1) {
        const int64_t r = lista_->currentIndex().isValid() ? lista_->currentIndex().row() + 1 : 1;
        // The current row of an empty list has no column behind it; the board then opens without
        // marks.
        if (r <= elenco_.Numero())
            for (uint8_t n : elenco_.Colonna(r))
                NumeriScheda_[n] = 1;
        RigheInVista();
    }
    scheda_->Ridipingi();
    framCV_->show();
    pron_[1]->show();
    pron_[2]->show();
    pron_[1]->setDefault(true);
    pron_[2]->setFocus();
}

void ColonneSulVideo::ConfermaColonna(int quale) {
    // Button 2 skips this block and goes straight to ChiudiScheda, leaving the list as it was.
    if (quale == 1) {
        int segnati = 0;
        for (int n = 1; n <= stato_.NumeroMassimo; ++n)
            segnati += NumeriScheda_[static_cast<size_t>(n)] == 1;
        // A column is six numbers, so another count is refused before anything is changed, and the
        // board stays open with its marks for the user to correct.
        if (segnati != 6) {
            StatoVideo_ = 0;
            messaggi_.Avviso(113, "Avviso",
                             {"", "Ai evidenziato = " + Str(segnati) + "  Caselle",
                              "Ne devi evidenziare = 6", ""});
            scheda_->setFocus();
            return;
        }
        ElencoModificato_ = 1;
        const ColonnaElenco nuova = DaScheda(NumeriScheda_, stato_.NumeroMassimo);
        const int64_t r = lista_->currentIndex().isValid() ? lista_->currentIndex().row() + 1 : 1;
        if (ModoModifica_ == 1 && r <= elenco_.Numero()) {
            elenco_.Modifica(r, nuova);
            modello_->RigaCambiata(r);
        } else if (elenco_.Inserisci(nuova)) {
            // An insertion, or the edit of the blank row of an empty list.
            modello_->Ricarica();
            // The view is scrolled to keep up to 16 earlier rows above the new one: model row 99
            // puts row 83 at the top, and row 5 puts row 0 there.
            const int nuovaRiga = static_cast<int>(elenco_.Numero()) - 1;
            lista_->setCurrentIndex(modello_->index(nuovaRiga, 1));
            lista_->scrollTo(modello_->index(std::max(0, nuovaRiga - 16), 1),
                             QAbstractItemView::PositionAtTop);
        }
        if (SistemaInCorso()) stato_.SistemaModificato = true;
        RisultatiPronti_ = {};
        ScriviCapogiochi();
        ModoModifica_ = 0;
    }
    ChiudiScheda();
}

void ColonneSulVideo::ChiudiScheda() {
    AbilitaComandi(true);
    lista_->setEnabled(true);
    framCV_->hide();
    for (int n = 1; n <= 90; ++n)
        NumeriScheda_[static_cast<size_t>(n)] = 0;
    scheda_->Ridipingi();
    pron_[1]->hide();
    pron_[2]->hide();
    if (TastoRitorno_ == 1) tasti_[0]->setFocus();
    if (TastoRitorno_ == 2) tasti_[2]->setFocus();
    // ApriScheda hid the capogiochi frame; it comes back here if the list, as edited, has some.
    MostraCapogiochi();
    AggiornaIntervallo();
}

void ColonneSulVideo::RigheInVista() {
    lista_->scrollTo(lista_->currentIndex(), QAbstractItemView::EnsureVisible);
}

void ColonneSulVideo::TastoScheda(int numero, const QString& testo) {
    // Blank, plus and S mark the number; backspace, minus and C unmark it. An empty text gives a
    // null character, which matches none of them.
    const QChar c = testo.isEmpty() ? QChar() : testo.at(0);
    if (c == ' ' || c == '+' || c == 'S' || c == 's')
        SegnaCasella(numero, ModoMarca::Segna);
    else if (c == '\b' || c == '-' || c == 'C' || c == 'c')
        SegnaCasella(numero, ModoMarca::Togli);
    // Every key moves the cursor on.
    scheda_->Avanza();
}

void ColonneSulVideo::SegnaCasella(int numero, ModoMarca modo) {
    // One board serves two purposes. In mode 1 a mark goes straight into the draw in stato_;
    // otherwise it goes to NumeriScheda_ and reaches the list through ConfermaColonna. A disabled
    // board takes no marks, and since disabling framCV_ disables the board inside it, the draw
    // cannot be edited there during a check.
    if (!framCV_->isVisible() || !scheda_->isEnabled()) return;
    if (ModoScheda_ == 1)
        SegnaNumeroVisore(stato_.NumeriEstratti, stato_.NumeroMassimo, numero, modo);
    else
        SegnaNumeroColonna(NumeriScheda_, stato_.NumeroMassimo, numero, modo);
    scheda_->Ridipingi();
}

QColor ColonneSulVideo::ColoreScheda(int n) const {
    const size_t i = static_cast<size_t>(n);
    // A mark goes before the forecast colour, so a marked forecast number shows as marked. Yellow
    // is for mark 2, the bonus, which exists in the draw mode alone.
    if (ModoScheda_ == 1) {
        if (stato_.NumeriEstratti[i] == 1) return ColoreSegnato;
        if (stato_.NumeriEstratti[i] == 2) return Giallo;
    } else if (NumeriScheda_[i] == 1) {
        return ColoreSegnato;
    }
    return PronosticoScheda_[i] > 0 ? ColorePronostico : ColoreLibero;
}

// ---- the lower panel ----

void ColonneSulVideo::Titolo(const QString& testo) {
    titolo_->setText(testo);
    QPalette p = titolo_->palette();
    // An empty title takes the window's button colour, so the cyan band appears only with a text
    // in it.
    p.setColor(QPalette::Window, testo.isEmpty() ? palette().color(QPalette::Button) : CianoChiaro);
    titolo_->setPalette(p);
}

void ColonneSulVideo::Occupato(bool occupato) {
    AbilitaComandi(!occupato);
    lista_->setEnabled(!occupato);
    if (occupato)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    // AbilitaComandi leaves button 11 alone and nothing here disables Stop, so these two stay
    // usable during a job; the arrow cursor shows it while the rest of the window has the busy
    // one.
    pron_[3]->setCursor(Qt::ArrowCursor);
    tasti_[11]->setCursor(Qt::ArrowCursor);
}

void ColonneSulVideo::ApriGrafico(int comando) {
    MostraCapogiochi();
    const std::string pannello = comando == 3 ? "Probabilita" : "Torta";
    // Asking again for the panel already shown leaves it open. Another panel is closed first,
    // which also takes the board out of the draw mode.
    if (PannelloAttivo_ != pannello) ChiudiPannello();
    PannelloAttivo_ = pannello;
    Titolo(comando == 3 ? "Grafico vincite" : "Distribuzione dei segni:");
    pron_[3]->show();
    pron_[3]->setFocus();
    PreparaSelezione();
    if (comando == 3) {
        pannello_->setCurrentIndex(PaginaProbabilita);
        // RisultatiPronti_ has one slot for each kept analysis: 0 for the probability bars, 1 for
        // the pie, 2 for the wins table. A filled slot means that its figures fit the present
        // range, since PreparaSelezione has just emptied the slots otherwise.
        if (!RisultatiPronti_[0].empty()) {
            std::vector<double> h(AltezzeProbabilita_.begin(), AltezzeProbabilita_.end());
            probabilita_->ImpostaAltezze(h);
            probabilita_->ImpostaEtichette(EtichetteProbabilita_);
            return;
        }
        StimaProbabilita();
    } else {
        pannello_->setCurrentIndex(PaginaTorta);
        // ChiudiPannello reads this flag and, when it is set, leaves the board and its buttons
        // alone.
        TortaAperta_ = 1;
        if (!RisultatiPronti_[1].empty()) {
            torta_->ImpostaConteggi(PresenzeTorta_, righeTorta_);
            return;
        }
        ContaPresenzeTorta();
    }
}

void ColonneSulVideo::StimaProbabilita() {
    StatoCalcolo_.clear();
    probabilita_->ImpostaAltezze({});
    probabilita_->ImpostaEtichette({});
    AltezzeProbabilita_ = {};
    EtichetteProbabilita_.clear();
    if (UltimaRiga_ > MassimoColonneElenco) {
        messaggi_.Avviso(113, "Colonne N°= " + Str(UltimaRiga_),
                         {"", "Troppe colonne", "Max 100.000 colonne", ""});
        StatoCalcolo_ = "Esci";
        return;
    }
    const int64_t R = UltimaRiga_ - PrimaRiga_ + 1;
    std::vector<int> capogiochi;
    // The list as a whole must have capogiochi for the option to apply, but the numbers used are
    // worked out from the selected rows, as a part of the list may share more numbers than the
    // whole.
    if (ConfrontaCapogiochi_ && !elenco_.Capogiochi().empty())
        capogiochi = CapogiochiDi(presenzeSelezione_, R, stato_.NumeroMassimo);
    // Five or six capogiochi leave nothing to count.
    if (capogiochi.size() >= 5) return;
    IngressoPunti in;
    // in.colonne is a bare pointer into this vector. The job therefore captures the shared pointer
    // along with in; without it the bytes would be gone once this method returns.
    auto colonne = std::make_shared<std::vector<uint8_t>>(selezione_);
    in.colonne = colonne->data();
    in.quante = R;
    in.numeri = NumeriDelPronostico(PronosticoElenco_, stato_.NumeroMassimo);
    in.richiesti = capogiochi;
    // The number of outcomes is worked out beforehand, so the running bars can be drawn as shares
    // of the expected total: 25 counted of 200 stand at 12.5. With none expected the bars stay at
    // 0 and nothing is divided.
    const int64_t previsti =
        EsitiAttesi(static_cast<int>(in.numeri.size()), static_cast<int>(capogiochi.size()));
    frame3_->setEnabled(false);
    Occupato(true);
    puntiInCorso_ = std::make_shared<PuntiInCorso>();
    auto inCorso = puntiInCorso_;
    EsecutoreLavori::Opzioni o;
    o.avanzamento = [this, inCorso, previsti](double) {
        std::array<int64_t, 7> p{};
        for (size_t k = 0; k < 7; ++k)
            p[k] = inCorso->punti[k].load(std::memory_order_relaxed);
        std::vector<double> h;
        for (int64_t v : p)
            h.push_back(
                previsti > 0 ? 100.0 * static_cast<double>(v) / static_cast<double>(previsti) : 0);
        probabilita_->ImpostaAltezze(h);
    };
    o.dopo = [this] {
        frame3_->setEnabled(true);
        // With a close pending the controls are not given back; the window goes away now that the
        // job is over.
        if (Chiusura_) {
            StatoCalcolo_.clear();
            Chiudi();
            return;
        }
        Occupato(false);
    };
    lavoro_ = lavori_.Avvia(
        this,
        [in, colonne, inCorso](ControlloLavoro& c) { return CalcolaPunti(in, c, inCorso.get()); },
        [this](EsitoPunti e) {
            // A partial result is not kept, nor one that arrives after ChiudiPannello has set
            // StatoCalcolo_ to Esci. The slot stays empty, so the next command computes again.
            if (e.fermato || StatoCalcolo_ == "Esci") return;
            RisultatiPronti_[0] = "CalcoloProbabilita";
            MostraProbabilita(e.punti, e.esiti);
        },
        std::move(o));
}

void ColonneSulVideo::MostraProbabilita(const std::array<int64_t, 7>& punti, int64_t esiti) {
    std::vector<double> h;
    QStringList etichette;
    for (size_t k = 0; k < 7; ++k) {
        const BarraProbabilita b = BarraDiProbabilita(punti[k], esiti);
        // Dividing by 20.8 turns a height of 2,080 into 100 per cent, and 520 into 25. Heights and
        // labels are also kept in members, from which ApriGrafico draws them again without a new
        // job.
        h.push_back(b.altezza / 20.8);
        AltezzeProbabilita_[k] = h.back();
        etichette << QString::fromStdString(b.etichetta);
    }
    EtichetteProbabilita_ = etichette;
    probabilita_->ImpostaAltezze(h);
    probabilita_->ImpostaEtichette(etichette);
}

void ColonneSulVideo::ContaPresenzeTorta() {
    StatoCalcolo_.clear();
    // The count reads each selected column once: short enough for the window itself.
    PresenzeTorta_.fill(0);
    // PreparaSelezione has filled presenzeSelezione_ just before, so nothing is read from the list
    // here. Entry 0 is no number and stays 0.
    for (int n = 1; n <= 90; ++n)
        PresenzeTorta_[static_cast<size_t>(n)] = presenzeSelezione_[static_cast<size_t>(n)];
    righeTorta_ = UltimaRiga_ - PrimaRiga_ + 1;
    torta_->ImpostaConteggi(PresenzeTorta_, righeTorta_);
    RisultatiPronti_[1] = "CalcoloTorta";
}

void ColonneSulVideo::Spoglio() {
    PreparaSelezione();
    if (PannelloAttivo_ != "Spoglio") ChiudiPannello();
    tasti_[9]->setDefault(true);
    frame3_->hide();
    PannelloAttivo_ = "Spoglio";
    framCV_->setTitle("Spoglio");
    // Set after the ChiudiPannello above, which can put it back to 0. From here on the board shows
    // and edits the draw in stato_.
    ModoScheda_ = 1;
    for (int i : {3, 4, 10})
        tasti_[static_cast<size_t>(i)]->setEnabled(false);
    pannello_->setCurrentIndex(PaginaSpoglio);
    pron_[3]->show();
    pron_[5]->show();
    pron_[0]->show();
    pron_[5]->setEnabled(true);
    pron_[0]->setEnabled(true);
    stato_.JollySpoglio = stato_.NumeriEstratti[0];
    if (!framCV_->isVisible()) {
        for (int n = 1; n <= 90; ++n)
            NumeriScheda_[static_cast<size_t>(n)] =
                stato_.NumeriEstratti[static_cast<size_t>(n)] > 0;
        scheda_->Ridipingi();
        framCV_->show();
    }
    EseguiSpoglio();
}

void ColonneSulVideo::EseguiSpoglio() {
    // This check has no slot in RisultatiPronti_: its result depends on the draw too, which the
    // user changes between runs, so each call counts again.
    ConteggioSpoglio_ = {};
    QStringList zeri;
    for (int i = 0; i < 8; ++i)
        zeri << "0";
    grafSpoglio_->ImpostaEtichette(zeri);
    grafSpoglio_->ImpostaAltezze({});
    framCV_->setEnabled(false);
    pron_[5]->setEnabled(false);
    pron_[0]->setEnabled(false);
    for (int i : {0, 1, 2, 5, 6, 7, 8, 9})
        tasti_[static_cast<size_t>(i)]->setEnabled(false);
    lista_->setEnabled(false);
    setCursor(Qt::BusyCursor);
    // Marks a running check for Stop, which then ends the job but leaves the panel open.
    StatoCalcolo_ = "Avvio";
    const RigheScelte s = Selezione();
    const RigheScelte r = RigheDaUsare(s.prima, s.ultima, elenco_.Numero());
    PrimaRiga_ = r.prima;
    UltimaRiga_ = std::min<int64_t>(r.ultima, elenco_.Numero());
    // The job works on its own copies of the selected columns and of the draw, both taken here
    // before it starts.
    const std::vector<uint8_t> colonne = elenco_.Byte(PrimaRiga_, UltimaRiga_);
    const MarcheNumeri estratti = stato_.NumeriEstratti;
    spoglioInCorso_ = std::make_shared<SpoglioInCorso>();
    auto inCorso = spoglioInCorso_;
    EsecutoreLavori::Opzioni o;
    o.avanzamento = [this, inCorso](double) {
        std::array<int64_t, 8> c{};
        for (size_t k = 0; k < 8; ++k)
            c[k] = inCorso->classi[k].load(std::memory_order_relaxed);
        MostraSpoglio(c, false);
    };
    o.dopo = [this] {
        unsetCursor();
        if (Chiusura_) {
            StatoCalcolo_.clear();
            Chiudi();
            return;
        }
        // These buttons come back after each check, while 7 and 8 stay off for the system in use,
        // the same rule as in AbilitaComandi. The board with its two buttons and commands 3, 4 and
        // 10 return when the board is still in the draw mode.
        for (int i : {0, 1, 2, 5, 6, 9})
            tasti_[static_cast<size_t>(i)]->setEnabled(true);
        if (!SistemaInCorso())
            for (int i : {7, 8})
                tasti_[static_cast<size_t>(i)]->setEnabled(true);
        if (ModoScheda_ == 1) {
            framCV_->setEnabled(true);
            pron_[5]->setEnabled(true);
            pron_[0]->setEnabled(true);
            for (int i : {3, 4, 10})
                tasti_[static_cast<size_t>(i)]->setEnabled(true);
        }
        lista_->setEnabled(true);
        tasti_[9]->setFocus();
        scheda_->setFocus();
    };
    lavoro_ = lavori_.Avvia(
        this,
        [colonne, estratti, inCorso](ControlloLavoro& c) {
            return SpoglioRapido(colonne, estratti, c, inCorso.get());
        },
        [this](EsitoSpoglioRapido e) {
            ConteggioSpoglio_ = e.conteggi;
            // A stopped check counts as unfinished, so it too is drawn without the class 4 bar.
            MostraSpoglio(e.conteggi, !e.fermato);
        },
        std::move(o));
}

void ColonneSulVideo::MostraSpoglio(const std::array<int64_t, 8>& conteggi, bool finale) {
    const int64_t R = UltimaRiga_ - PrimaRiga_ + 1;
    const std::array<int, 8> h = AltezzeSpoglio(conteggi, R, finale);
    std::vector<double> p;
    QStringList etichette;
    for (size_t k = 0; k < 8; ++k) {
        // Twips become per cent of the full height: the fixed 1,240 of a five gives 59.6, and the
        // 2,070 of a six gives 99.5.
        p.push_back(100.0 * h[k] / CentoSpoglio);
        // Until the end the label of class 4 reads 0 even when some were counted, in step with its
        // missing bar. Trimming takes off the leading blank that Str puts before a count.
        etichette << (k == 4 && !finale && conteggi[k] > 0
                          ? QString("0")
                          : QString::fromStdString(Str(conteggi[k])).trimmed());
    }
    grafSpoglio_->ImpostaAltezze(p);
    grafSpoglio_->ImpostaEtichette(etichette);
}

void ColonneSulVideo::EstrazioneCasuale() {
    for (int n = 1; n <= 90; ++n)
        NumeriScheda_[static_cast<size_t>(n)] = 0;
    Casuale casuale(QDateTime::currentMSecsSinceEpoch());
    // The new numbers go into the draw in stato_, the one the board shows in mode 1 and the check
    // reads. With the capogiochi option ticked the fixed numbers are taken first. Comando(9) then
    // checks the list against this draw at once.
    EstrazioneDalPronostico(stato_.NumeriEstratti, PronosticoElenco_, stato_.NumeroMassimo,
                            check1_->isChecked(), casuale);
    scheda_->Ridipingi();
    Comando(9);
}

void ColonneSulVideo::CancellaScheda() {
    for (int n = 1; n <= 90; ++n) {
        NumeriScheda_[static_cast<size_t>(n)] = 0;
        stato_.NumeriEstratti[static_cast<size_t>(n)] = 0;
    }
    // Entry 0 belongs to the draw as well: Spoglio copies it to JollySpoglio, so it is cleared
    // with the numbers.
    stato_.NumeriEstratti[0] = 0;
    scheda_->Ridipingi();
}

void ColonneSulVideo::VinciteGarantite() {
    frame3_->setEnabled(false);
    MostraCapogiochi();
    if (PannelloAttivo_ != "Vincite") ChiudiPannello();
    PannelloAttivo_ = "Vincite";
    pron_[3]->show();
    PreparaSelezione();
    // vincite_ still holds the rows computed for this range, so turning to the page is enough.
    if (!RisultatiPronti_[2].empty()) {
        pannello_->setCurrentIndex(PaginaVincite);
        frame3_->setEnabled(true);
        return;
    }
    if (UltimaRiga_ > MassimoColonneElenco) {
        messaggi_.Avviso(113, "Colonne N°= " + Str(UltimaRiga_),
                         {"", "Troppe colonne", "Max 100.000 colonne", ""});
        StatoCalcolo_ = "Esci";
        frame3_->setEnabled(true);
        return;
    }
    // Emptied before the job starts, so that the rows of an earlier range are not seen while it
    // runs.
    vincite_->Svuota();
    pannello_->setCurrentIndex(PaginaVincite);
    StatoCalcolo_.clear();
    const int64_t R = UltimaRiga_ - PrimaRiga_ + 1;
    IngressoGarantite in;
    in.colonne = selezione_;
    in.pronostico = PronosticoElenco_;
    in.NumeroMassimo = stato_.NumeroMassimo;
    if (ConfrontaCapogiochi_ && !elenco_.Capogiochi().empty())
        in.capogiochi = CapogiochiDi(presenzeSelezione_, R, stato_.NumeroMassimo);
    Occupato(true);
    EsecutoreLavori::Opzioni o;
    o.dopo = [this] {
        if (Chiusura_) {
            StatoCalcolo_.clear();
            Chiudi();
            return;
        }
        Occupato(false);
        frame3_->setEnabled(true);
        cornice_->Vista()->setFocus();
    };
    lavoro_ = lavori_.Avvia(
        this, [in](ControlloLavoro& c) { return CalcolaGarantite(in, c); },
        [this](EsitoGarantite e) {
            vincite_->Mostra(std::move(e.righe));
            if (!e.Completo() || StatoCalcolo_ == "Esci") {
                // A stopped table is not shown; the next command computes it again.
                StatoCalcolo_ = "Esci";
                pannello_->setCurrentIndex(PaginaVuota);
                return;
            }
            RisultatiPronti_[2] = "VinciteGarantite";
            // The loop ends on the last separator. A complete table has one before each of the
            // blocks 4, 5 and 6, so the cursor lands at the start of the block of six.
            int separatore = 0;
            for (int r = 0; r < vincite_->rowCount(); ++r)
                if (vincite_->Riga(r).Separatore()) separatore = r;
            cornice_->Vista()->setCurrentIndex(vincite_->index(separatore, 1));
        },
        std::move(o));
}

void ColonneSulVideo::Stop() {
    // In a state other than Avvio the panel is closed, and ChiudiPannello itself stops the
    // estimate or the wins table that may be running. A column check is stopped instead with its
    // panel, its board and the counts reached left in view.
    if (StatoCalcolo_ != "Avvio") {
        ChiudiPannello();
        unsetCursor();
    } else {
        StatoCalcolo_ = "Esci";
        if (InCorso()) lavori_.Ferma(lavoro_);
    }
    if (!framCV_->isVisible()) MostraCapogiochi();
}

void ColonneSulVideo::ChiudiPannello() {
    // A computation of the panel stops at its next test.
    if (InCorso() && !CaricamentoInCorso_) lavori_.Ferma(lavoro_);
    pannello_->setCurrentIndex(PaginaVuota);
    pron_[3]->hide();
    StatoCalcolo_ = "Esci";
    // Closing the pie clears its flag and leaves the board, its mode and the buttons as they are;
    // the other panels reset them in the branch below.
    if (TortaAperta_ == 1) {
        TortaAperta_ = 0;
    } else {
        ModoScheda_ = 0;
        // A job told to stop a moment ago may still be running, and then these three stay off. The
        // end of an estimate or of a wins table turns them on again through Occupato.
        for (int i : {3, 4, 10})
            tasti_[static_cast<size_t>(i)]->setEnabled(!InCorso() && !CaricamentoInCorso_);
        framCV_->hide();
        pron_[5]->setEnabled(false);
        pron_[0]->setEnabled(false);
    }
    PannelloAttivo_.clear();
    Titolo({});
}

void ColonneSulVideo::ScriviCapogiochi() {
    const std::vector<int> c = elenco_.Capogiochi();
    if (c.empty()) {
        frame3_->hide();
        return;
    }
    frame3_->setTitle(QString::fromStdString(TestoCapogiochi(c)));
    frame3_->show();
}

void ColonneSulVideo::MostraCapogiochi() {
    if (!elenco_.Capogiochi().empty() && !frame3_->isVisible()) ScriviCapogiochi();
}

// ---- saving ----

void ColonneSulVideo::ChiediSalvataggio() {
    if (ElencoModificato_ != 1) {
        // With nothing to save there is no question, and a waiting close is let through: 1 becomes
        // 0.
        if (EsitoChiusura_ == 1) EsitoChiusura_ = 0;
        return;
    }
    RigheAvviso righe{};
    if (!SistemaInCorso()) {
        righe[0] = "Salvare le modifiche al sistema = " + NomeElenco_ + ".cna";
        // A system that was not a plain list of columns loses its original kind when it is saved
        // from here, so the question says so beforehand.
        if (TitoloElenco_ != TitoloColonnare) {
            righe[1] = "se si opta per SI il sistema verrà";
            righe[2] = "salvato come file colonnare";
        }
    } else {
        righe[1] = "Il sistema in uso e stato modificato,";
        righe[2] = "confermare le modifiche";
    }
    const int risposta = messaggi_.Avviso(120, "Nome sistema = " + NomeElenco_ + ".cna", righe);
    if (risposta == 1) {
        if (SistemaInCorso()) stato_.SistemaModificato = true;
        SalvaModifiche();
    } else if (risposta == 3 || risposta == 120) {
        // Answers 3 and 120 cancel: the commands that would leave or replace the list read the 2
        // and stay. Any other answer except 1 goes on without saving.
        EsitoChiusura_ = 2;
        return;
    }
    if (EsitoChiusura_ == 1) EsitoChiusura_ = 0;
}

bool ColonneSulVideo::SalvaModifiche() {
    // True also means that there was nothing to save. On a failure below ElencoModificato_ keeps
    // its 1, so the changes are still known to be unsaved.
    if (ElencoModificato_ != 1) return true;
    if (NomeElenco_.empty()) {
        messaggi_.Avviso(113, "Senza nome:",
                         {"", "Sistema senza nome,", "inserisci prima un nome al sistema!", ""});
        return false;
    }
    if (!SistemaInCorso()) {
        const Esito e = SalvaSistemaElencato(cartella_, NomeElenco_, elenco_, PronosticoElenco_,
                                             stato_.NumeroMassimo);
        if (!e) {
            messaggi_.Avviso(113, "Nome sistema = " + NomeElenco_ + ".cna",
                             {"Il sistema non può essere salvato:", e.messaggio,
                              "Il sistema su disco resta come era.", ""});
            return false;
        }
        // The saved system is a columns file from now on, so the next save question leaves out the
        // warning about the change of kind.
        TitoloElenco_ = TitoloColonnare;
    } else {
        const Esito e = ConfermaNelSistema(stato_, elenco_);
        if (!e) {
            messaggi_.Avviso(113, "Nome sistema = " + NomeElenco_ + ".cna",
                             {"Le modifiche non possono essere confermate:", e.messaggio, "", ""});
            return false;
        }
        // finestre_ may be null. When it is there, the other windows are told of the new forecast
        // and of whether any columns are left.
        if (finestre_) {
            finestre_->AggiornaPronostico();
            finestre_->MostraCondizioniModificate(false);
            finestre_->ComandiColonne(stato_.ColonneTotali > 0);
        }
    }
    ElencoModificato_ = 0;
    return true;
}

void ColonneSulVideo::SalvaColNome() {
    // TestoScambio carries the name both ways: the present one goes into the dialog, and an empty
    // one coming back ends the command with nothing written.
    stato_.TestoScambio = NomeElenco_;
    {
        GestioneSalva w(stato_, this);
        w.exec();
    }
    const std::string nome = stato_.TestoScambio;
    if (nome.empty()) return;
    // The same name with no changes leaves nothing to write. With changes the command goes on, to
    // the question about replacing the file if it exists.
    if (StessoNome(nome, NomeElenco_) && ElencoModificato_ == 0) return;
    if (StessoNome(nome, NomeArchivio) || StessoNome(nome, stato_.NomeSistema) ||
        !NomeFileSemplice(nome)) {
        // The archive saved as a system, and the system in use, keep their own files.
        messaggi_.Avviso(114, "Avviso:",
                         {"", "Non e possibile salvare le colonne col nome ''" + nome + "''",
                          "Cambiare nome a questo sistema.. grazie!!", ""});
        return;
    }
    // The settings file decides whether the name is taken; nothing is overwritten without an
    // explicit Yes.
    if (std::filesystem::exists(FileSistemaDi(cartella_, nome))) {
        StatoVideo_ = 0;
        const auto r = QMessageBox::warning(
            this, QString::fromStdString("Nome sistema = " + nome + ".sse"),
            QString::fromStdString("File gia esistente  = " + nome + ".sse\nSostituire il file?"),
            QMessageBox::Yes | QMessageBox::No);
        if (r != QMessageBox::Yes) {
            StatoVideo_ = 0;
            return;
        }
    }
    const Esito e =
        SalvaElencoColNome(cartella_, nome, elenco_, PronosticoElenco_, stato_.NumeroMassimo);
    if (!e) {
        messaggi_.Avviso(113, "Nome sistema = " + nome + ".cna",
                         {"Le colonne non possono essere salvate:", e.messaggio, "", ""});
        return;
    }
    // The list now counts as saved and the window takes the new name, so later edits are saved
    // under it and not under the old one.
    ElencoModificato_ = 0;
    NomeElenco_ = nome;
    TitoloElenco_ = TitoloColonnare;
    setWindowTitle(
        QString::fromStdString("Colonne sul video   ...Sistema colonnare = " + nome + ".cna"));
    StatoVideo_ = 0;
}

// ---- closing ----

void ColonneSulVideo::reject() {
    // Esc: closes without the save question; a running work stops first.
    Chiusura_ = 1;
    if (CaricamentoInCorso_) StatoVideo_ = 99;
    // Callbacks of a running job still refer to this window, so it is not closed here: the job is
    // stopped and its last callback calls Chiudi.
    if (InCorso()) {
        StatoCalcolo_ = "Esci";
        lavori_.Ferma(lavoro_);
        return;
    }
    Chiudi();
}

void ColonneSulVideo::closeEvent(QCloseEvent* e) {
    // The event is refused in each case, because the closing goes through Chiudi, either below or
    // at the end of the job that is stopped here.
    e->ignore();
    if (CaricamentoInCorso_) return; // refused while the list is being filled
    if (InCorso()) {
        Chiusura_ = 1;
        StatoCalcolo_ = "Esci";
        lavori_.Ferma(lavoro_);
        return;
    }
    Chiudi();
}

void ColonneSulVideo::Chiudi() {
    // A key, a button and the end of a job may each ask for the closing; this flag lets it happen
    // once and also turns away later commands in Comando.
    if (chiusa_) return;
    chiusa_ = true;
    StatoCalcolo_ = "Esci";
    Chiusura_ = 1;
    RicordaPosizione(this, stato_, SlotPosizione);
    // The base class is named on purpose: this class's own reject would lead back to Chiudi
    // instead of ending the dialog.
    QDialog::reject();
}

} // namespace numelio
