/*
 * Lists the saved systems in a modal window and opens or deletes the highlighted one. An open
 * starts in Apri, which sets the mode fields of stato_, locks the window through StatoCaricamento
 * and hands the read to the runner in LeggiCorrente; the result comes back through
 * ConcludiApertura, then a continuation chosen by Apri, then FineApertura, which unlocks the
 * window. Joining one system's columns to another's conditions takes two passes through Apri, with
 * attesaCondizioni_ and the three values saved beside it carrying the first pass over to the
 * second. While caricamento_ is true, opening, deleting and closing are all refused.
 */
#include "systems/ui/GestioneSistemi.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/LavoriStandard.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"
#include "systems/ElencoSistemi.h"
#include "systems/SistemaCorrente.h"
#include "systems/ui/ElencoFileSalvati.h"
#include "systems/ui/FinestreSistemaReali.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace numelio {

namespace {

const QColor Giallino(255, 255, 192);

// Slot of CoordinateFinestre that keeps "Chiudi all'apertura del sistema:".
constexpr size_t SlotChiudi = 21;
constexpr int SlotPosizione = 95; // CoordinateFinestre 95 and 96

} // namespace

GestioneSistemi::GestioneSistemi(StatoProgramma& stato, const CartellaProgramma& cartella,
                                 Messaggi& messaggi, EsecutoreLavori& lavori,
                                 FinestreSistemaReali* finestre, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi), lavori_(lavori),
      finestre_(finestre) {
    setObjectName("GestioneSistemi");
    setWindowTitle("Gestione sistemi:");
    setModal(true);

    // The three columns follow the order in which ElencaSistemi fills them: title, name, column
    // total. TotaleCorrente reads the total by its index 2, so a change of order here must be made
    // there too.
    const RiquadroFileSalvati riquadro = CreaRiquadroFileSalvati(
        "Apertura sistemi:",
        {{110, Qt::AlignCenter}, {150, Qt::AlignCenter}, {80, Qt::AlignLeft | Qt::AlignVCenter}},
        30, QSize(360, 300), this);
    frame2_ = riquadro.frame;
    elenco_ = riquadro.elenco;
    text1_ = riquadro.nome;

    apri_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton), "Apri", this);
    apri_->setObjectName("CommApri");
    elimina_ = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), "Elimina", this);
    elimina_->setObjectName("CommGestione");
    elimina_->setToolTip(" Elimina sistema evidenziato ");
    chiudi_ = new QPushButton("Chiudi", this);
    chiudi_->setObjectName("CommApriEsci");
    annullaCarico_ = new QPushButton("Annulla", this);
    annullaCarico_->setObjectName("CommAnnCaric");
    annullaCarico_->hide();
    aiuto_ = new QPushButton("?", this);
    aiuto_->setObjectName("ImageHelp");
    aiuto_->setToolTip(" Help ");
    aiuto_->setFixedWidth(28);
    // A QDialog gives Enter to an auto-default button. With that off, Enter in the list reaches
    // the list and opens the row.
    for (QPushButton* b : {apri_, elimina_, chiudi_, annullaCarico_, aiuto_})
        b->setAutoDefault(false);

    aprChiudi_ = new QCheckBox("Chiudi all'apertura del sistema:", this);
    aprChiudi_->setObjectName("CheckAprChiudi");
    rical_ = new QCheckBox("Rielabora Sistema:", this);
    rical_->setObjectName("CheckRical");
    rical_->setToolTip(" Nella rielaborazione non e possibile modificare il pronostico! ");

    pictCalcolo_ = new QProgressBar(this);
    pictCalcolo_->setObjectName("PictCalcolo");
    // The range matches the factor 1000 that LeggiCorrente applies to the runner's fraction.
    pictCalcolo_->setRange(0, 1000);
    pictCalcolo_->setTextVisible(false);
    pictCalcolo_->setStyleSheet("QProgressBar { background: rgb(0, 128, 128); }");
    pictCalcolo_->hide();

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    auto* l1 = new QGridLayout(frame1);
    // Apri and Annulla share cell 0,0. StatoCaricamento shows one exactly when it hides the other,
    // so they must stay a pair.
    l1->addWidget(apri_, 0, 0);
    l1->addWidget(annullaCarico_, 0, 0);
    l1->addWidget(elimina_, 0, 1);
    l1->addWidget(chiudi_, 0, 2);
    l1->addWidget(aiuto_, 0, 3);
    l1->addWidget(aprChiudi_, 1, 0, 1, 4);
    l1->addWidget(rical_, 2, 0, 1, 4);
    l1->addWidget(pictCalcolo_, 3, 0, 1, 4);

    frame3_ = new QGroupBox(this);
    frame3_->setObjectName("Frame3");
    const char* testi[3] = {
        "Rielabora il sistema colonnare senza inserire le condizioni.",
        "Rielabora il sistema colonnare con le proprie condizioni.",
        "Rielabora il sistema colonnare con le condizioni di un altro sistema."};
    gruppoOpzioni_ = new QButtonGroup(this);
    auto* l3 = new QVBoxLayout(frame3_);
    for (int i = 0; i < 3; ++i) {
        opzioni_[i] = new QRadioButton(testi[i], frame3_);
        opzioni_[i]->setObjectName(QString("OptRielaborazione%1").arg(i));
        // The button's id is its index, and Apri branches on checkedId: 0 takes the columns alone,
        // 1 adds the system's own conditions, 2 waits for those of another system.
        gruppoOpzioni_->addButton(opzioni_[i], i);
        l3->addWidget(opzioni_[i]);
    }
    opzioni_[0]->setChecked(true);
    label1_ = new QLabel(" Apri prima il file colonnare!", frame3_);
    label1_->setObjectName("Label1");
    label1_->setStyleSheet("color: red; background: rgb(255, 255, 192);");
    label1_->hide();
    l3->addWidget(label1_);
    l3->addStretch();
    frame3_->hide();

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(frame2_);
    sinistra->addWidget(frame1);
    auto* tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra);
    tutto->addWidget(frame3_);
    // The window follows its layout's size hint, so it grows when frame3_ appears and shrinks
    // again when it is hidden.
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    connect(apri_, &QPushButton::clicked, this, &GestioneSistemi::Apri);
    connect(elimina_, &QPushButton::clicked, this, &GestioneSistemi::Elimina);
    connect(chiudi_, &QPushButton::clicked, this, &GestioneSistemi::close);
    // This only lowers the flag. The window stays in its loading state until the runner calls
    // `dopo`, which leads to FineApertura.
    connect(annullaCarico_, &QPushButton::clicked, this,
            [this] { stato_.ProseguiCaricamento = false; });
    connect(elenco_, &ElencoFileSalvati::Scelta, this, [this](bool doppioClic) {
        if (doppioClic) stato_.CodiceScambio = 981;
        Apri();
    });
    connect(elenco_, &ElencoFileSalvati::Eliminazione, this, &GestioneSistemi::Elimina);
    connect(elenco_, &ElencoFileSalvati::RigaCambiata, this, &GestioneSistemi::CambioRiga);
    // The two signals differ on purpose: toggled also fires when Apri ticks the box itself, so the
    // options still appear, while clicked fires only for the player and keeps the notice from
    // popping up in the middle of an open.
    connect(rical_, &QCheckBox::toggled, this, &GestioneSistemi::AlternaRielabora);
    connect(rical_, &QCheckBox::clicked, this, &GestioneSistemi::AvvisaRielaborazione);
    connect(gruppoOpzioni_, &QButtonGroup::idClicked, this,
            [this](int i) { label1_->setVisible(i == 2); });
    connect(aprChiudi_, &QCheckBox::toggled, this, [this](bool v) {
        chiudiAllApertura_ = v ? 1 : 0;
        if (stato_.CoordinateFinestre.size() > SlotChiudi)
            stato_.CoordinateFinestre[SlotChiudi] = chiudiAllApertura_;
    });

    // A stored value other than 0 or 1 becomes 1, in the slot as well: 7 turns into 1 and the box
    // starts ticked. With fewer than 22 entries there is no slot, and the member keeps its default
    // of 1.
    if (stato_.CoordinateFinestre.size() > SlotChiudi) {
        int32_t& slot = stato_.CoordinateFinestre[SlotChiudi];
        if (slot != 0 && slot != 1) slot = 1;
        chiudiAllApertura_ = slot;
    }
    aprChiudi_->setChecked(chiudiAllApertura_ == 1);
    stato_.ProseguiCaricamento = false;
    ElencaSistemi();
    apri_->setFocus();
    RipristinaPosizione(this, stato_, SlotPosizione);
    connect(this, &QDialog::finished, this,
            [this] { RicordaPosizione(this, stato_, SlotPosizione); });
    connect(aiuto_, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, "GestioneSistemi"); });
}

// The runner's callbacks capture `this`, and the job holds references to stato_ and cartella_. The
// wait is needed because the refusals in closeEvent and reject do not cover destruction, for
// instance by a parent widget.
GestioneSistemi::~GestioneSistemi() {
    // An open writes the current system: it ends before the window goes.
    lavori_.FermaEAspetta(this);
}

// The call is qualified because this member hides the free function of the same name. The total
// gets a leading space for display, which TotaleCorrente trims before converting.
void GestioneSistemi::ElencaSistemi() {
    std::vector<std::vector<QString>> righe;
    for (const VoceSistema& v : numelio::ElencaSistemi(cartella_))
        righe.push_back({QString::fromStdString(v.titolo), QString::fromStdString(v.nome),
                         " " + QString::number(v.colonne)});
    elenco_->Riempi(righe);
}

// Text that is not a number converts to 0, so an empty row counts as a system without columns.
int64_t GestioneSistemi::TotaleCorrente() const {
    return elenco_->Testo(2).trimmed().toLongLong();
}

std::string GestioneSistemi::NomeCorrente() {
    return elenco_->Nome().toStdString();
}

// Only a system with columns can be reworked. Disabling the box does not untick it, which is why
// Apri tests the total again beside the tick.
void GestioneSistemi::CambioRiga() {
    rical_->setEnabled(TotaleCorrente() > 0);
}

void GestioneSistemi::AlternaRielabora() {
    frame3_->setVisible(rical_->isChecked());
}

void GestioneSistemi::AvvisaRielaborazione(bool spuntata) {
    // The columns open for a rework, but no development can rework them yet.
    if (spuntata)
        messaggi_.Avviso(113, TitoloRielaborazioneMancante, AvvisoRielaborazioneMancante());
}

// Switches every widget between idle and loading, and sets the caricamento_ flag that Apri,
// Elimina, closeEvent and reject test. Each call with true needs a later one with false, which
// FineApertura makes; otherwise the window could no longer be closed.
void GestioneSistemi::StatoCaricamento(bool c) {
    caricamento_ = c;
    pictCalcolo_->setValue(0);
    pictCalcolo_->setVisible(c);
    aprChiudi_->setVisible(!c);
    apri_->setVisible(!c);
    annullaCarico_->setVisible(c);
    frame2_->setEnabled(!c);
    chiudi_->setEnabled(!c);
    elimina_->setEnabled(!c);
    setCursor(c ? Qt::WaitCursor : Qt::ArrowCursor);
    // Child widgets inherit the dialog's wait cursor, so the button that can stop the open gets
    // its own arrow.
    annullaCarico_->setCursor(Qt::ArrowCursor);
    if (c) annullaCarico_->setFocus();
}

// The result and the "arrived" flag are shared pointers because two separate callbacks use them
// after this function has returned. On every path `poi` is either called once or moved into the
// second attempt; a path that skipped it would leave the window locked.
void GestioneSistemi::LeggiCorrente(const std::string& nome, std::function<void(bool)> poi,
                                    RecuperoColonne recupero) {
    auto esito = std::make_shared<RisultatoApertura>();
    auto concluso = std::make_shared<bool>(false);
    EsecutoreLavori::Opzioni o;
    // A fraction of 0.25 sets the bar to 250 of 1000.
    o.avanzamento = [this](double f) { pictCalcolo_->setValue(static_cast<int>(f * 1000)); };
    o.ferma = [this] { stato_.ProseguiCaricamento = false; };
    o.dopo = [this, esito, concluso, nome, recupero, poi = std::move(poi)]() mutable {
        if (!*concluso) {
            // The open failed and has been reported: it counts as refused.
            poi(false);
            return;
        }
        // The question is asked only on the first attempt. The repeat carries the chosen recovery
        // mode, fails this test and goes on to the conclusion, so the player is not asked in a
        // loop.
        if (recupero == RecuperoColonne::Nessuno &&
            esito->recuperabile != RecuperoColonne::Nessuno) {
            // A columns file that does not match its settings: the player may open what it
            // holds; declined, nothing changes and nothing more is said.
            const RecuperoColonne scelto = ChiediRecupero(*esito, messaggi_);
            if (scelto == RecuperoColonne::Nessuno)
                poi(false);
            else
                LeggiCorrente(nome, std::move(poi), scelto);
            return;
        }
        if (finestre_) {
            ConcludiApertura(stato_, *esito, messaggi_, *finestre_);
        } else {
            // ConcludiApertura takes a reference, so without real windows a plain base object
            // receives its calls.
            FinestreSistema nessuna;
            ConcludiApertura(stato_, *esito, messaggi_, nessuna);
        }
        poi(esito->esito == EsitoLettura::Aperto);
    };
    // The job captures these two references instead of `this`, which keeps widgets out of the code
    // the runner executes. The name and the recovery mode are copied, as the caller's string may
    // be gone by then.
    StatoProgramma& s = stato_;
    const CartellaProgramma& c = cartella_;
    lavori_.Avvia(
        this,
        [&s, &c, nome, recupero](ControlloLavoro& lavoro) {
            AvanzamentoLavoro avanzamento(lavoro);
            return ApriSistema(s, c, nome, &avanzamento, recupero);
        },
        [esito, concluso](RisultatoApertura r) {
            *esito = std::move(r);
            *concluso = true;
        },
        std::move(o));
}

// The lock is released first because closeEvent ignores a close while caricamento_ is true. After
// the first step of a two-step rework the window stays open whatever the checkbox says, since the
// player still has to choose the conditions.
void GestioneSistemi::FineApertura() {
    StatoCaricamento(false);
    stato_.ColonneDaRielaborare = stato_.ColonneTotali;
    stato_.ProseguiCaricamento = false;
    if (chiudiAllApertura_ == 1 && !attesaCondizioni_) close();
}

void GestioneSistemi::Apri() {
    if (caricamento_) return;
    const std::string nome = NomeCorrente();
    if (nome.empty()) return;
    if (nome == NomeArchivio) {
        const int risposta = messaggi_.Avviso(
            101, "Avviso:",
            {"La copia dell'archivio può essere caricato",
             "solo nella modalità ''Rielabora Sistema''",
             "Caricare la copia dell'archivio in modalità ''Rielabora Sistema''?", ""});
        // Only the last digit of the answer counts: 1 or 11 goes on, 2 or 10 stops.
        if (risposta % 10 != 1) return;
        rical_->setChecked(true);
    }
    // A refused open changes nothing of the current system: its rework mode comes back too.
    const uint8_t rielaborazionePrima = stato_.ModoRielaborazione;
    const uint8_t calcoloPrima = stato_.ModoCalcolo;
    // Puts both modes back and makes the windows match the old one. It holds copies of the values,
    // since it runs after Apri has returned.
    auto ripristina = [this, rielaborazionePrima, calcoloPrima] {
        stato_.ModoRielaborazione = rielaborazionePrima;
        stato_.ModoCalcolo = calcoloPrima;
        if (!finestre_) return;
        if (rielaborazionePrima == 1)
            finestre_->InizioRielaborazione();
        else
            finestre_->FineRielaborazione();
    };
    // In the second step the modes set by the first still hold, so they are left alone. Otherwise
    // a rework needs both the tick and a total above 0: a ticked box on a system with 0 columns
    // gives a plain open.
    if (!attesaCondizioni_) {
        if (TotaleCorrente() > 0 && rical_->isChecked()) {
            stato_.ModoCalcolo = 1;
            stato_.ModoRielaborazione = 1;
            if (finestre_) finestre_->InizioRielaborazione();
        } else {
            stato_.ModoRielaborazione = 0;
            if (finestre_) finestre_->FineRielaborazione();
        }
    }
    StatoCaricamento(true);
    if (attesaCondizioni_) {
        // Second step: the conditions of this system over the columns system opened first.
        attesaCondizioni_ = false;
        // The mode is 10 for this read alone; the continuation sets it to 1 again whether the
        // conditions were accepted or refused.
        stato_.ModoRielaborazione = 10;
        LeggiCorrente(nome, [this](bool) {
            stato_.ModoRielaborazione = 1;
            // The open of the conditions may have replaced these values, so those of the columns
            // system return. If A was opened with 500 columns and then the conditions of B, the
            // current system is still A with 500.
            stato_.NomeSistema = nomeColonnare_;
            stato_.ColonneInMemoria = memoriaColonnare_;
            stato_.ColonneTotali = totaleColonnare_;
            if (finestre_) {
                finestre_->CapitoloNome();
                finestre_->ComandiColonne(stato_.ColonneInMemoria >= 1);
            }
            label1_->setText(" Apri prima il file colonnare!");
            label1_->setStyleSheet("color: red; background: rgb(255, 255, 192);");
            FineApertura();
        });
    } else if (stato_.ModoRielaborazione == 1) {
        const int opzione = gruppoOpzioni_->checkedId();
        // With its own conditions the system is read in mode 0, as in a plain open, and the
        // continuation raises the mode to 1 afterwards. The option is read once and captured, so a
        // later click on another button cannot change the branch taken.
        if (opzione == 1) stato_.ModoRielaborazione = 0;
        LeggiCorrente(nome, [this, opzione, ripristina](bool aperto) {
            if (opzione == 1) {
                stato_.ModoRielaborazione = 1;
            } else if (aperto && opzione == 2) {
                // Keeps what identifies the columns system, because the next open writes to the
                // same fields of stato_. The player's next Apri then takes the second-step branch.
                attesaCondizioni_ = true;
                nomeColonnare_ = stato_.NomeSistema;
                memoriaColonnare_ = stato_.ColonneInMemoria;
                totaleColonnare_ = stato_.ColonneTotali;
                label1_->setText("Adesso apri le condizioni che vuoi associare al file colonnare");
                label1_->setStyleSheet("color: rgb(255, 255, 192); background: red;");
            }
            // This must follow the branch above: for option 1 that branch has just set the mode to
            // 1 even on a refusal, and the restore has to win.
            if (!aperto) ripristina();
            if (finestre_) finestre_->CapitoloNome();
            FineApertura();
        });
    } else {
        LeggiCorrente(nome, [this, ripristina](bool aperto) {
            if (!aperto) ripristina();
            if (finestre_) finestre_->CapitoloNome();
            FineApertura();
        });
    }
}

void GestioneSistemi::Elimina() {
    if (caricamento_) return;
    const std::string nome = NomeCorrente();
    if (nome.empty()) return;
    const int risposta = messaggi_.Avviso(104, "Elimina sistema  = " + nome,
                                          {"", "", "Eliminare questo sistema = " + nome, ""});
    if (risposta != 1) return;
    if (!EliminaFileSistema(cartella_, nome)) {
        // The list keeps the row: the system, or part of it, is still there.
        AvvisoEliminazioneNonRiuscita(messaggi_, nome);
        return;
    }
    SuonoCestino(cartella_);
    // The second question is asked only if the sheet has participants, thanks to the short
    // circuit. Any answer but 1 keeps the sheet, while the system itself is already deleted.
    if (SchedaPartecipantiPiena(cartella_, nome) &&
        messaggi_.Avviso(103, "Scheda Partecipanti:",
                         {"Il sistema che si a eliminato a una scheda",
                          "con partecipanti inseriti.", "Si vuole eliminare anche la scheda..?",
                          ""}) == 1)
        EliminaSchedaPartecipanti(cartella_, nome);
    elenco_->TogliRigaCorrente();
}

// Covers the title bar and the Chiudi button. When idle, the base handler goes through reject,
// which emits finished and so stores the window position.
void GestioneSistemi::closeEvent(QCloseEvent* e) {
    if (caricamento_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Escape calls reject directly without a close event, so the loading test is needed here as well.
void GestioneSistemi::reject() {
    if (!caricamento_) QDialog::reject();
}

} // namespace numelio
