#include "filters/ui/ColonneFiltro.h"

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/MessaggiCondivisi.h"
#include "conditions/StatisticheConteggi.h"
#include "conditions/ui/CicloEditore.h"
#include "conditions/ui/ModelloAnniConteggi.h"
#include "engine/ui/CalcoloImmediato.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "filters/CommitFiltri.h"
#include "filters/MatriceFiltro.h"
#include "filters/TestoFiltri.h"
#include "filters/ui/ColFilUscite.h"
#include "filters/ui/ColonneFiltroIntervallo.h"
#include "filters/ui/ColonneFiltroMatr.h"
#include "filters/ui/ColonneFiltroUguali.h"
#include "filters/ui/GestioneColFiltro.h"
#include "filters/ui/ModelloElencoFiltri.h"
#include "filters/ui/ModelloStatisticheFiltro.h"
#include "filters/ui/PresenzeFiltro.h"
#include "forecast/StatistichePronostico.h"
#include "shell/ui/CorniceGriglia.h"
#include "shell/ui/DialoghiFile.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/TabelloneNumeri.h"
#include "systems/ElencoSistemi.h"
#include "systems/ui/GestioneSalva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int SlotPosizione = 27;
constexpr int CodiceFinestra = 1;

const QColor Ciano(0, 255, 255);

// The command buttons: index, picture (freedesktop name), caption, tool tip.
struct Pulsante {
    int indice;
    const char* icona;
    const char* testo;
    const char* suggerimento;
};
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

void Avvisa(Messaggi* m, int modo, const std::string& titolo, const RigheAvviso& righe) {
    if (m) m->Avviso(modo, titolo, righe);
}

} // namespace

ColonneFiltro::ColonneFiltro(StatoProgramma& stato, const CartellaProgramma& cartella,
                             ServiziColonneFiltro servizi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), servizi_(std::move(servizi)),
      editore_(elenco_, PresenzeFiltri) {
    setObjectName("ColonneFiltro");
    setWindowTitle("Colonne filtro AND:");
    setModal(true);
    // What every way but "OK" gives back; the older program's copy on disk too.
    copia_ = TabelleFiltri::Di(stato_);
    (void)SalvaFiltroLavoro(cartella_(FileFiltroLavoro), copia_, stato_.NumeroMassimo);
    Costruisci();
    Carica();
    RipristinaPosizione(this, stato_, SlotPosizione);

    if (stato_.OpzioneImmediato == 1 && stato_.ModoOrtogonale == 0) {
        framSviluppo_->show();
        modifica_ = false;
        frame1_->setTitle(QString::fromStdString(TitoloDistribuzione()));
        labSegno_->setText(QString::fromStdString("Sistema" + Str(stato_.ColonneInMemoria)));
        if (servizi_.controllore) {
            CalcoloImmediato::Impostazioni imp;
            imp.codice = CodiceFinestra;
            imp.barra = pictCalcolo_;
            imp.segno = labSegno_;
            imp.prima = [this] {
                // The filter columns take part as the window's box says, for this run only.
                slot0Salvato_ = stato_.Condizioni.AttivazioneCondiz[0];
                stato_.Condizioni.AttivazioneCondiz[0] = static_cast<uint8_t>(attivazione_);
                if (CommitDiLavoro() != 0) {
                    stato_.Condizioni.AttivazioneCondiz[0] = slot0Salvato_;
                    return false;
                }
                Cancella(16)->setEnabled(false);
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
    if (servizi_.controllore)
        connect(servizi_.controllore, &ControlloreCalcolo::SviluppoFinito, this, [this] {
            if (!frame1_->isHidden()) CalcolaDistribuzioneSistema();
        });
}

ColonneFiltro::~ColonneFiltro() = default;

QPushButton* ColonneFiltro::Cancella(int i) const {
    const auto it = cancella_.find(i);
    return it == cancella_.end() ? nullptr : it->second;
}

void ColonneFiltro::Costruisci() {
    auto* radice = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    radice->addLayout(sinistra, 1);

    // The list.
    modello_ = new ModelloElencoFiltri(elenco_, stato_.NumeroMassimo, stato_.NomiLivello, this);
    grande_ = new QTableView(this);
    grande_->setObjectName("MSFGrande");
    grande_->setModel(modello_);
    grande_->verticalHeader()->hide();
    grande_->setWordWrap(true);
    grande_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grande_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grande_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grande_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int larghezze[8] = {40, 300, 66, 70, 124, 80, 70, 124};
    for (int c = 0; c < 8; ++c)
        grande_->setColumnWidth(c, larghezze[c]);
    grande_->setMinimumSize(896, 320);
    QPalette p = grande_->palette();
    p.setColor(QPalette::Highlight, Ciano);
    p.setColor(QPalette::HighlightedText, Qt::black);
    grande_->setPalette(p);
    grande_->installEventFilter(this);
    modello_->ImpostaVista(grande_);
    sinistra->addWidget(grande_, 1);
    connect(grande_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i, const QModelIndex& prima) {
                if (saltaCambioRiga_ || !i.isValid() || i.row() == prima.row()) return;
                editore_.Carica(ModelloElencoFiltri::Riga(i));
                Mostra();
                AggiornaDopoModifica();
            });

    // The editing surface: the board, the presence grid and the level lists, the commands.
    auto* framCol = new QGroupBox(this);
    framCol->setObjectName("FramCol");
    framCol_ = framCol;
    framCol->installEventFilter(this);
    auto* fc = new QHBoxLayout(framCol);
    quadrante_ = new TabelloneNumeri(
        [this](int n) {
            if (editore_.Lavoro().numeri[static_cast<size_t>(n)]) return ColoreSegnato;
            return stato_.NumeriPronostico[static_cast<size_t>(n)] >= 1 ? ColorePronostico
                                                                        : ColoreLibero;
        },
        framCol);
    quadrante_->setObjectName("MSFQuadrante");
    quadrante_->setFixedSize(quadrante_->sizeHint());
    connect(quadrante_, &TabelloneNumeri::Pressione, this, [this](int n, Qt::MouseButton b) {
        editore_.Numeri().Premi(n, b == Qt::LeftButton    ? PulsanteFiltro::Sinistro
                                   : b == Qt::RightButton ? PulsanteFiltro::Destro
                                                          : PulsanteFiltro::Centrale);
    });
    connect(quadrante_, &TabelloneNumeri::Movimento, this, [this](int n, Qt::MouseButtons b) {
        if (editore_.Numeri().Movimento(editore_.Lavoro().numeri, n, b & Qt::LeftButton,
                                        b & Qt::RightButton))
            Scrivi(false);
    });
    connect(quadrante_, &TabelloneNumeri::Rilascio, this, [this](int n, Qt::MouseButton) {
        const RilascioNumeri r = editore_.Numeri().Rilascio(editore_.Lavoro().numeri, n);
        if (r.cambiato) Scrivi(true);
    });
    connect(quadrante_, &TabelloneNumeri::Tasto, this, [this](int n, const QString& t) {
        int prossimo = n;
        const char c = t == "\b" ? '\b' : static_cast<char>(t.at(0).toLatin1());
        if (!SegnaNumeri::Tasto(editore_.Lavoro().numeri, n, c, prossimo)) return;
        quadrante_->VaiA(prossimo);
        Scrivi(true);
    });
    fc->addWidget(quadrante_);

    auto* centro = new QVBoxLayout;
    presenze_ = new PresenzeFiltro(PresenzeFiltri, stato_.NomiLivello, framCol);
    presenze_->Lega(&editore_.Lavoro());
    connect(presenze_, &PresenzeFiltro::Modificato, this, [this](bool fine) { Scrivi(fine); });
    connect(presenze_, &PresenzeFiltro::MisuraCambiata, this, [this] {
        if (!frame1_->isHidden()) CalcolaDistribuzioneSistema();
        if (!fram_->isHidden()) CalcolaStatisticheColonna();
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
        auto* b = d.icona ? new QPushButton(QIcon::fromTheme(d.icona), d.testo, framCol)
                          : new QPushButton(d.testo, framCol);
        b->setObjectName(QString("Cancella%1").arg(d.indice));
        if (*d.suggerimento) b->setToolTip(d.suggerimento);
        b->setAutoDefault(false);
        if (d.icona) b->setFixedSize(36, 32);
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
    Cancella(3)->hide();
    if (stato_.ModoOrtogonale > 0) Cancella(4)->setEnabled(false);
    Cancella(3)->setEnabled(static_cast<bool>(servizi_.ricerca));
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", framCol);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setAutoDefault(false);
    connect(aiuto, &QPushButton::clicked, this, [this] { ApriAiuto(cartella_, "ColonneFiltro"); });
    comandi->addWidget(aiuto);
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
    ServiziGriglia sg;
    sg.stato = &stato_;
    sg.cartella = &cartella_;
    sg.messaggi = servizi_.messaggi;

    fram_ = new QGroupBox("Statistiche sulla colonna evidenziata:", this);
    fram_->setObjectName("Fram");
    auto* ff = new QVBoxLayout(fram_);
    modelloStatistiche_ = new ModelloStatisticheFiltro(TabellaFiltro::Valori, 7, this);
    // Each statistics grid: its name, column widths (the first, then the others), row height.
    const auto prepara = [](CorniceGriglia* g, const char* nome,
                            std::initializer_list<int> larghezze, int altezza) {
        g->Vista()->setObjectName(nome);
        g->Vista()->verticalHeader()->hide();
        g->Vista()->verticalHeader()->setDefaultSectionSize(altezza);
        int c = 0;
        for (int l : larghezze)
            g->Vista()->setColumnWidth(c++, l);
    };
    statistiche_ = new CorniceGriglia(modelloStatistiche_, sg, fram_);
    prepara(statistiche_, "MSFLStatistiche", {46, 50, 66, 52, 52, 44}, 20);
    statistiche_->setMinimumSize(330, 190);
    modelloAnni_ = new ModelloAnniConteggi(7, this, "Anno");
    anni_ = new CorniceGriglia(modelloAnni_, sg, fram_);
    anni_->ImpostaOrdinamento(OrdinamentoGriglia::PerColonna);
    prepara(anni_, "MSFlexGrid2", {46, 36, 36, 36, 36, 36, 36, 36}, 20);
    anni_->setMinimumSize(330, 300);
    ff->addWidget(statistiche_);
    ff->addWidget(anni_);
    fram_->hide();
    destra->addWidget(fram_);

    framFrequenza_ = new QGroupBox("Frequenza Numeri:", this);
    framFrequenza_->setObjectName("FramFrequenza");
    auto* fq = new QVBoxLayout(framFrequenza_);
    modelloFrequenza_ =
        new ModelloStatisticheFiltro(TabellaFiltro::Numeri, stato_.NumeroMassimo, this);
    frequenza_ = new CorniceGriglia(modelloFrequenza_, sg, framFrequenza_);
    frequenza_->ImpostaOrdinamento(OrdinamentoGriglia::PerColonna);
    prepara(frequenza_, "MSFrequenza", {46, 50, 66, 52, 52, 44}, 18);
    frequenza_->setMinimumSize(330, 420);
    fq->addWidget(frequenza_);
    framFrequenza_->hide();
    destra->addWidget(framFrequenza_);

    frame1_ = new QGroupBox("Sistema:", this);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    modelloSistema_ = new ModelloStatisticheFiltro(TabellaFiltro::Sistema, 7, this);
    sistema_ = new QTableView(frame1_);
    sistema_->setObjectName("MSFLStatistiche2");
    sistema_->setModel(modelloSistema_);
    sistema_->verticalHeader()->hide();
    sistema_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sistema_->setColumnWidth(0, 40);
    sistema_->setColumnWidth(1, 80);
    sistema_->setMinimumSize(140, 200);
    f1->addWidget(sistema_);
    frame1_->hide();
    destra->addWidget(frame1_);
    destra->addStretch();
    installEventFilter(this);
}

void ColonneFiltro::Carica() {
    RiempiElenco(elenco_, stato_, stato_.NumeroMassimo);
    modello_->Cambiate();
    // The list is in force as the tables say; an empty one opens in force.
    attivazione_ = stato_.Condizioni.AttivazioneCondiz[0] == 1 ? 1 : 0;
    if (attivazione_ == 0 && elenco_.RigheConNumeri() == 0) attivazione_ = 1;
    checkCol_->setChecked(attivazione_ == 1);
    const int32_t n = stato_.NumColonneFiltro;
    editore_.Inizia(n, n < 21 ? 1 : n);
    saltaCambioRiga_ = true;
    grande_->setCurrentIndex(modello_->Indice(editore_.RigaCorrente(), 1));
    saltaCambioRiga_ = false;
    if (n >= 21)
        grande_->scrollTo(modello_->Indice(std::max(n - 13, 1), 1),
                          QAbstractItemView::PositionAtTop);
    Mostra();
}

void ColonneFiltro::Mostra() {
    quadrante_->Ridipingi();
    presenze_->Mostra();
    texstat_->setText(QString::fromStdString(Str(editore_.Lavoro().Numeri())));
}

void ColonneFiltro::VaiARiga(int32_t riga) {
    grande_->setCurrentIndex(modello_->Indice(riga, std::max(grande_->currentIndex().column(), 1)));
    MostraRigaCorrente();
}

void ColonneFiltro::MostraRigaCorrente() {
    grande_->scrollTo(grande_->currentIndex());
}

void ColonneFiltro::Scrivi(bool completo) {
    const int32_t prima = editore_.RigaCorrente();
    const int32_t r = editore_.Scrivi();
    modello_->Cambiate(r, r);
    if (r != prima) {
        saltaCambioRiga_ = true;
        grande_->setCurrentIndex(
            modello_->Indice(r, std::max(grande_->currentIndex().column(), 1)));
        saltaCambioRiga_ = false;
    }
    MostraRigaCorrente();
    Mostra();
    modifica_ = true;
    if (completo) AggiornaDopoModifica();
}

void ColonneFiltro::Modificato() {
    modifica_ = true;
    AggiornaDopoModifica();
}

void ColonneFiltro::AggiornaDopoModifica() {
    if (modifica_ && !framSviluppo_->isHidden()) {
        modifica_ = false;
        if (calcolo_) calcolo_->Cambiato();
    }
    if (!frame1_->isHidden()) CalcolaDistribuzioneSistema();
    if (!fram_->isHidden()) CalcolaStatisticheColonna();
}

MisuraFiltro ColonneFiltro::Misura() const {
    return presenze_->Misura() == 1 ? MisuraFiltro::Consecutivi : MisuraFiltro::Punti;
}

void ColonneFiltro::NascondiStatistiche() {
    if (fram_->isHidden() && framFrequenza_->isHidden() && frame1_->isHidden()) return;
    fram_->hide();
    framFrequenza_->hide();
    frame1_->hide();
    label1_->hide();
    adjustSize();
}

// ---- statistics ----

void ColonneFiltro::CalcolaStatisticheColonna() {
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    label1_->setText(Misura() == MisuraFiltro::Punti ? "Punti:" : "Consecutivi:");
    label1_->show();
    if (!letto || !letto->aperto) {
        // Old figures would pass for the draws in play: nothing is shown.
        modelloStatistiche_->Svuota();
        modelloAnni_->Imposta({});
        if (servizi_.messaggi) AvvisoEstrazioniInGiocoMancanti(*servizi_.messaggi);
        return;
    }
    StatisticheConteggio s =
        CalcolaStatisticheConteggio(MisuraDelFiltro(editore_.Lavoro().numeri, Misura()),
                                    letto->estrazioni, stato_.EstrazioniInGioco, 7);
    modelloStatistiche_->Imposta(s.valori);
    modelloAnni_->Imposta(std::move(s.anni));
    statistiche_->setVisible(vistaStatistica_ == 2);
    anni_->setVisible(vistaStatistica_ != 2);
    fram_->show();
}

void ColonneFiltro::CalcolaDistribuzioneSistema() {
    label1_->setText(Misura() == MisuraFiltro::Punti ? "Punti:" : "Consecutivi:");
    label1_->show();
    modelloSistema_->ImpostaDistribuzione(DistribuzioneFiltro(
        stato_.Memoria, stato_.ColonneInMemoria, editore_.Lavoro().numeri, Misura()));
}

void ColonneFiltro::CalcolaFrequenzaNumeri() {
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    if (!letto || !letto->aperto) {
        modelloFrequenza_->Svuota();
        if (servizi_.messaggi) AvvisoEstrazioniInGiocoMancanti(*servizi_.messaggi);
        return;
    }
    const size_t prese =
        std::min(letto->estrazioni.size(),
                 static_cast<size_t>(std::max<int64_t>(stato_.EstrazioniInGioco, 0)));
    std::vector<NumeriEstrazione> numeri;
    numeri.reserve(prese);
    for (size_t i = 0; i < prese; ++i)
        numeri.push_back(letto->estrazioni[i].numeri);
    modelloFrequenza_->Imposta(
        FrequenzaNumeri(numeri, static_cast<int64_t>(prese), stato_.NumeroMassimo), 1);
}

// ---- commands ----

void ColonneFiltro::Comando(int indice) {
    switch (indice) {
    case 0:
        EliminaRigheSelezionate();
        break;
    case 1:
        confermato_ = true;
        done(Accepted);
        break;
    case 2:
    case 9:
        Cancella(3)->show();
        vistaStatistica_ = indice;
        framFrequenza_->hide();
        fram_->hide();
        CalcolaStatisticheColonna();
        MostraRigaCorrente();
        break;
    case 3:
        if (servizi_.ricerca) servizi_.ricerca();
        CalcolaStatisticheColonna();
        MostraRigaCorrente();
        break;
    case 4:
        if ((stato_.OpzioneImmediato != 0 && stato_.ModoCalcolo >= 2) ||
            stato_.OpzioniSviluppo != 0) {
            frame1_->show();
            AggiornaDopoModifica();
            MostraRigaCorrente();
        } else if (servizi_.messaggi) {
            AvvisoSistemaNonSviluppato(stato_, *servizi_.messaggi);
        }
        break;
    case 5:
        confermato_ = false;
        done(Rejected);
        break;
    case 6:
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
        framFrequenza_->show();
        fram_->hide();
        CalcolaFrequenzaNumeri();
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
    int32_t prima = editore_.RigaCorrente(), ultima = prima;
    const QModelIndexList scelte = grande_->selectionModel()->selectedIndexes();
    for (const QModelIndex& i : scelte) {
        prima = std::min(prima, ModelloElencoFiltri::Riga(i));
        ultima = std::max(ultima, ModelloElencoFiltri::Riga(i));
    }
    const std::string riga =
        prima == ultima ? "Eliminare la colonne N°= " + Str(prima)
                        : "Eliminare le colonne dalla= " + Str(prima) + " Alla= " + Str(ultima);
    // Only "Sì" deletes: "No" and the close box leave the list as it is.
    if (!servizi_.messaggi ||
        servizi_.messaggi->Avviso(100, "Elimina Colonne:", {"", riga, "", ""}) != 1)
        return;
    editore_.EliminaRighe(prima, ultima);
    modello_->Cambiate();
    saltaCambioRiga_ = true;
    grande_->setCurrentIndex(modello_->Indice(editore_.RigaCorrente(), 1));
    saltaCambioRiga_ = false;
    Mostra();
    Modificato();
}

int32_t ColonneFiltro::CommitDiLavoro() {
    const int32_t lacuna = MemorizzaColonneFiltro(elenco_, stato_);
    if (lacuna != 0) {
        VaiARiga(lacuna);
        if (servizi_.messaggi) AvvisoColonnaMancante(*servizi_.messaggi, lacuna);
    }
    return lacuna;
}

bool ColonneFiltro::TroppeColonne(int64_t totale) {
    if (totale <= elenco_.Capienza()) return false;
    Avvisa(servizi_.messaggi, 113, "Troppe colonne filtro: Max 10000",
           {"", "Troppe colonne  N°=" + Str(totale), "Max 10000 colonne", ""});
    return true;
}

void ColonneFiltro::Adotta(int32_t ultima) {
    if (ultima < 1) return;
    editore_.Adotta(ultima);
    modello_->Cambiate();
    saltaCambioRiga_ = true;
    grande_->setCurrentIndex(modello_->Indice(ultima, 1));
    saltaCambioRiga_ = false;
    MostraRigaCorrente();
    Mostra();
    Modificato();
}

void ColonneFiltro::Importa() {
    ColonneFiltroMatr scelta(this);
    if (scelta.exec() != Accepted || !scelta.Scelta()) return;
    Messaggi* m = servizi_.messaggi;
    MessaggiSilenziosi nessuno;
    Messaggi& messaggi = m ? *m : nessuno;
    switch (*scelta.Scelta()) {
    case SorgenteFiltri::Vincenti: {
        FonteColFil fonte;
        fonte.modo = ModoColFil::Vincenti;
        auto estrazioni = [this] {
            const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
            std::vector<Estrazione> e;
            if (letto && letto->aperto) e = letto->estrazioni;
            if (e.size() > static_cast<size_t>(std::max<int64_t>(stato_.EstrazioniInGioco, 0)))
                e.resize(static_cast<size_t>(std::max<int64_t>(stato_.EstrazioniInGioco, 0)));
            return e;
        };
        fonte.estrazioni = estrazioni();
        if (servizi_.ricerca)
            fonte.ricerca = [this, estrazioni] {
                servizi_.ricerca();
                return estrazioni();
            };
        ColFilUscite w(stato_, cartella_, messaggi, elenco_, std::move(fonte), this);
        w.exec();
        Adotta(w.UltimaImportata());
        break;
    }
    case SorgenteFiltri::Matrici:
    case SorgenteFiltri::Sistemi: {
        const bool matrici = *scelta.Scelta() == SorgenteFiltri::Matrici;
        GestioneColFiltro g(stato_, cartella_, messaggi,
                            matrici ? FileFiltri::Matrici : FileFiltri::Sistemi, this);
        if (g.exec() != Accepted || g.Scelto().empty()) break;
        if (matrici) {
            CaricaMatrice(g.Scelto());
            break;
        }
        FonteColFil fonte;
        fonte.modo = ModoColFil::Sistemi;
        fonte.fileColonne = g.Scelto();
        ColFilUscite w(stato_, cartella_, messaggi, elenco_, std::move(fonte), this);
        if (!w.Pronta()) break;
        w.exec();
        Adotta(w.UltimaImportata());
        break;
    }
    case SorgenteFiltri::Testo:
        ImportaTesto();
        break;
    }
}

void ColonneFiltro::CaricaMatrice(const std::filesystem::path& file) {
    const LetturaFiltri l = LeggiMatriceFiltro(file, stato_.NumeroMassimo);
    const int32_t ultima = elenco_.UltimaConNumeri();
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
    if (TroppeColonne(ultima + static_cast<int64_t>(l.righe.size()))) return;
    Adotta(elenco_.Accoda(l.righe));
}

void ColonneFiltro::ImportaTesto() {
    std::filesystem::path file;
    if (servizi_.scegliTesto) {
        file = servizi_.scegliTesto();
    } else {
        const QString scelto = ScegliFileFiltro(this, stato_, 1, "Apri ", QString(),
                                                FiltroDialogo("File testo (*.txt)", "*.txt"),
                                                QString::fromStdString(cartella_("zuv").string()));
        file = scelto.toStdString();
    }
    if (file.empty()) return;
    const LetturaFiltri l = LeggiFileTestoFiltri(file, stato_.NumeroMassimo);
    auto rifiuta = [&](const std::string& motivo) {
        Avvisa(servizi_.messaggi, 113, "Importazione non riuscita:",
               {motivo, file.filename().string(), "Nessuna colonna filtro e stata aggiunta.", ""});
    };
    if (!l) return rifiuta(l.motivo);
    if (l.conteggio == 0) return rifiuta("Il file e vuoto.");
    const int32_t prima = elenco_.UltimaConNumeri();
    if (TroppeColonne(prima + l.conteggio)) return;
    if (l.righe.empty())
        return rifiuta("Nel file non ci sono numeri da 1 a " +
                       std::to_string(stato_.NumeroMassimo) + ".");
    // Every line is counted against the room; only those with numbers become rows.
    const int32_t ultima = elenco_.Accoda(l.righe);
    editore_.Adotta(ultima);
    modello_->Cambiate();
    saltaCambioRiga_ = true;
    grande_->setCurrentIndex(modello_->Indice(ultima, 1));
    saltaCambioRiga_ = false;
    MostraRigaCorrente();
    FonteColFil fonte;
    fonte.modo = ModoColFil::Testo;
    fonte.primaRiga = prima;
    fonte.ultimaRiga = ultima;
    MessaggiSilenziosi nessuno;
    ColFilUscite w(stato_, cartella_, servizi_.messaggi ? *servizi_.messaggi : nessuno, elenco_,
                   std::move(fonte), this);
    w.exec();
    modello_->Cambiate(prima + 1, ultima);
    editore_.Carica(editore_.RigaCorrente());
    Mostra();
}

void ColonneFiltro::Salva() {
    if (elenco_[1].SenzaNumeri()) {
        Avvisa(servizi_.messaggi, 113, "Colonne filtro mancante:",
               {"", "Non ci sono colonne filtro", "inserite nel quadro!", ""});
        return;
    }
    GestioneSalva nome(stato_, this);
    nome.exec();
    const std::string scelto = stato_.TestoScambio;
    stato_.TestoScambio.clear();
    if (scelto.empty()) return;
    const std::filesystem::path cartella = cartella_(CartellaMatrici);
    const std::string file = scelto + EstensioneMatrice;
    const std::filesystem::path percorso = cartella / FileNellaCartella(cartella, file);
    if (std::filesystem::exists(percorso) && servizi_.messaggi &&
        servizi_.messaggi->Avviso(
            100, "Nome sistema = " + file,
            {"", "File gia esistente  = " + file, "Sostituire il file?", ""}) != 1)
        return;
    const Esito e = SalvaMatriceFiltro(percorso, elenco_, stato_.NumeroMassimo, stato_.NomiLivello);
    if (!e) Avvisa(servizi_.messaggi, ModoErrore, "Errore:", RigheFallimento(e.messaggio));
}

void ColonneFiltro::CambiaPunteggi() {
    CommitDiLavoro();
    FonteColFil fonte;
    fonte.modo = ModoColFil::CambiaPunteggio;
    fonte.righe = stato_.NumColonneFiltro;
    MessaggiSilenziosi nessuno;
    ColFilUscite w(stato_, cartella_, servizi_.messaggi ? *servizi_.messaggi : nessuno, elenco_,
                   std::move(fonte), this);
    if (w.exec() != Accepted) return;
    modello_->Cambiate();
    editore_.Carica(editore_.RigaCorrente());
    Mostra();
    Modificato();
}

void ColonneFiltro::ApriIntervallo(bool elimina) {
    CommitDiLavoro();
    MessaggiSilenziosi nessuno;
    ColonneFiltroIntervallo w(
        stato_, servizi_.messaggi ? *servizi_.messaggi : nessuno, elenco_, stato_.NumColonneFiltro,
        elimina ? OperazioneIntervallo::Elimina : OperazioneIntervallo::Sostituisci, this);
    if (w.exec() != Accepted) return;
    modello_->Cambiate();
    MostraRigaCorrente();
    editore_.Carica(editore_.RigaCorrente());
    Mostra();
    Modificato();
}

void ColonneFiltro::Uguali() {
    CommitDiLavoro();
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
    if (o == grande_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        EliminaRigheSelezionate();
        return true;
    }
    if ((o == framCol_ || o == this) && e->type() == QEvent::MouseButtonPress)
        NascondiStatistiche();
    return QDialog::eventFilter(o, e);
}

void ColonneFiltro::done(int risultato) {
    // A close during a live run only stops the run; the next one goes through.
    if (stato_.RicalcoloInCorso) {
        stato_.RichiestaChiusura = 200;
        stato_.InterrompiCalcolo = true;
        return;
    }
    if (calcolo_) calcolo_->Ferma();
    stato_.RichiestaChiusura = 200;
    if (confermato_) {
        MessaggiSilenziosi nessuno(2);
        const EsitoControllo esito = ControllaColonneFiltro(
            elenco_, stato_, servizi_.messaggi ? *servizi_.messaggi : nessuno);
        modello_->Cambiate();
        if (!esito.riuscito) {
            confermato_ = false;
            VaiARiga(esito.riga);
            editore_.Carica(esito.riga);
            Mostra();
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
    copia_.CopiaIn(stato_);
    if (sviluppoEseguito_ && servizi_.azzeraColonne) servizi_.azzeraColonne();
    QDialog::done(risultato == Accepted ? Rejected : risultato);
}

} // namespace numelio
