/*
 * Lets the player edit ten tables of number weights, holding the shown table twice: as texts in
 * testi_, which the grid paints, and as integers in the system's tables. Typing and generating
 * change the texts, and MemorizzaPicchetto turns them into integers when the tab changes or the
 * window is allowed to close. MostraPicchetto goes the other way, so a table must be stored before
 * another is shown. The modificati_ flag decides whether PuoChiudere compacts, renumbers and
 * writes anything.
 */
#include "conditions/ui/FinestraPesi.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "conditions/ui/GrigliaPesi.h"
#include "forecast/StatistichePronostico.h"
#include "shell/ui/EditoreInCella.h"
#include "shell/ui/ModelloCelle.h"
#include "shell/ui/ServiziFinestre.h"
#include "systems/FilePicchetto.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <filesystem>

namespace numelio {

void CaricaPesiDelFile(StatoProgramma& stato, const CartellaProgramma& cartella,
                       Messaggi* messaggi) {
    // The file is read into a local copy and assigned as a whole at the end, so a damaged file
    // leaves the system's weights as they were instead of half replaced. The caller may pass no
    // message object, in which case the failure is silent.
    TabellePesi letti{};
    const LetturaPesi l = CaricaPesiPicchetto(FilePesiPicchetto(cartella), letti);
    if (l.errore) {
        if (messaggi)
            messaggi->Avviso(ModoErrore, "Errore:",
                             {"", "Il file picchetto.txt e danneggiato:", *l.errore,
                              "I pesi non sono stati letti."});
        return;
    }
    stato.Condizioni.PesiNumeri = letti;
}

FinestraPesi::FinestraPesi(StatoProgramma& stato, const CartellaProgramma& cartella,
                           ServiziModifica servizi, QWidget* parent)
    : FinestraModifica(stato, cartella, std::move(servizi),
                       {{ParteTabelle::Pesi, ParteTabelle::Picchetto}, 0, 99}, parent) {
    setObjectName("PicchettoS");
    setWindowTitle("Generazione e inserimento Picchetto");
    // Until a compaction replaces it, the map says that each table is still itself: 3 stays 3. A
    // caller can thus apply it even when nothing has moved.
    for (uint8_t t = 0; t <= 10; ++t)
        nuoviNumeri_[t] = t;
    // The window shows the player's file, not the system's weights.
    CaricaPesiDelFile(stato, cartella, servizi_.messaggi);
    // The widgets must exist before MostraPicchetto, which repaints the grid, and the texts must
    // be filled before the window is ready.
    Costruisci();
    MostraPicchetto();
    griglia_->setCurrentIndex(griglia_->CellaDelNumero(1));
    Pronta();
}

FinestraPesi::~FinestraPesi() = default;

QPushButton* FinestraPesi::Cancella(int i) const {
    return cancella_[static_cast<size_t>(i)];
}

// Valid from 0 to 90, the size of testi_; the grid calls it while painting, so it reads the texts
// and not the stored weights.
QString FinestraPesi::TestoCella(int n) const {
    return QString::fromStdString(testi_[static_cast<size_t>(n)]);
}

void FinestraPesi::Costruisci() {
    schede_ = new QTabBar(this);
    schede_->setObjectName("TabStrip1");
    for (int t = 1; t <= 10; ++t)
        schede_->addTab(t < 10 ? QString("  %1").arg(t) : QString(" 10"));
    // Connected after the tabs are added: the first addTab makes that tab current and emits
    // currentChanged, and ScegliTabella would then use an editor not yet created. Tab indexes
    // start at 0 and tables at 1, so index 4 selects table 5.
    connect(schede_, &QTabBar::currentChanged, this, [this](int i) { ScegliTabella(i + 1); });

    griglia_ = new GrigliaPesi(
        stato_.NumeroMassimo, [this](int n) { return TestoCella(n); }, 40, 66, this);
    griglia_->EvidenziaCorrente(true);
    griglia_->installEventFilter(this);

    editore_ = new EditoreInCella(griglia_);
    // Decides on each character before it enters the box. The bound at 128 is needed because
    // isDigit also accepts the digits of other scripts; a comma passes once, so "12,5" can be
    // typed but a second comma is refused.
    editore_->accetta = [this](QChar c, const QString& testo) {
        const QModelIndex i = griglia_->currentIndex();
        if (i.row() == 9 && i.column() == 9) return false;
        if (c.isDigit() && c.unicode() < 128) {
            modificati_ = true;
            return true;
        }
        return c == QChar(',') && !testo.contains(',');
    };
    connect(editore_, &QLineEdit::textEdited, this, [this](const QString& t) { ApplicaValore(t); });
    connect(editore_, &EditoreInCella::Conferma, this,
            [this](const QModelIndex&, const QString& t) {
                modificati_ = true;
                ApplicaValore(t);
            });

    auto* generazione = new QGroupBox("Generazione del picchetto:", this);
    generazione->setObjectName("Frame1");
    auto* g = new QVBoxLayout(generazione);
    // The button ids 0 to 4 are cast straight to ModoGenerazione in GeneraPicchetto, so the order
    // of the names must follow that enumeration.
    gruppo_ = new QButtonGroup(this);
    const char* nomi[5] = {"Usciti", "Frequenza", "Ritardo", "Ritardo Massimo", "Ciclo"};
    for (int i = 0; i < 5; ++i) {
        auto* o = new QRadioButton(nomi[i], generazione);
        o->setObjectName(QString("OptGenerazione%1").arg(i));
        opzioni_[static_cast<size_t>(i)] = o;
        gruppo_->addButton(o, i);
        g->addWidget(o);
    }
    opzioni_[0]->setChecked(true);

    const char* testi[7] = {"Annulla", "OK", "Inserisci", "", "", "", ""};
    // Slots 4 and 5 get no button and stay null, so Cancella(4) and Cancella(5) return a null
    // pointer.
    for (int i : {0, 1, 2, 3, 6}) {
        auto* b = new QPushButton(testi[i], i == 2 ? static_cast<QWidget*>(generazione) : this);
        b->setObjectName(QString("Cancella%1").arg(i));
        // In a dialog a push button is otherwise auto-default, and Enter in the window could press
        // it.
        b->setAutoDefault(false);
        cancella_[static_cast<size_t>(i)] = b;
    }
    cancella_[0]->setToolTip("  Annulla modifiche apportate  ");
    cancella_[1]->setToolTip("  Salva modifiche apportate  ");
    cancella_[3]->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    cancella_[3]->setToolTip(" Azzera picchetto  ");
    cancella_[6]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cancella_[6]->setToolTip("  Impostazione di ricerca dell'archivio  ");
    cancella_[6]->setEnabled(servizi_.registrata && servizi_.registrata(NomiFinestre::Ricerca));
    g->addWidget(cancella_[2]);

    // With the flag cleared, PuoChiudere returns at once and writes no file.
    connect(cancella_[0], &QPushButton::clicked, this, [this] {
        modificati_ = false;
        ChiudiConAnnulla();
    });
    // The flag is forced on so that PuoChiudere compacts and writes the tables even if nothing was
    // typed since the opening.
    connect(cancella_[1], &QPushButton::clicked, this, [this] {
        modificati_ = true;
        ChiudiConOK();
    });
    connect(cancella_[2], &QPushButton::clicked, this, [this] {
        modificati_ = true;
        GeneraPicchetto();
    });
    // Clears the table of the current tab and no other, in both texts and stored weights, so the
    // two agree without a call to MemorizzaPicchetto.
    connect(cancella_[3], &QPushButton::clicked, this, [this] {
        for (int n = 1; n <= std::min(stato_.NumeroMassimo, 90); ++n) {
            testi_[static_cast<size_t>(n)] = "0";
            stato_.Condizioni.PesiNumeri[static_cast<size_t>(corrente_)][static_cast<size_t>(n)] =
                0;
        }
        modificati_ = true;
        griglia_->Ridipingi();
    });
    connect(cancella_[6], &QPushButton::clicked, this, [this] {
        if (servizi_.apri) servizi_.apri(NomiFinestre::Ricerca);
        GeneraPicchetto();
    });

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(schede_);
    sinistra->addWidget(griglia_);
    auto* destra = new QVBoxLayout;
    destra->addWidget(generazione);
    auto* piccoli = new QHBoxLayout;
    piccoli->addWidget(cancella_[3]);
    piccoli->addWidget(cancella_[6]);
    destra->addLayout(piccoli);
    destra->addStretch();
    destra->addWidget(cancella_[1]);
    destra->addWidget(cancella_[0]);
    auto* tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra);
    tutto->addLayout(destra);
    tutto->setSizeConstraint(QLayout::SetFixedSize);
}

// Turns the shown texts into the integers of the current table. The result is clamped before it is
// narrowed to 32 bits: 3000000000 becomes 2147483647 and a negative value becomes 0. The loop
// stops at 90 because testi_ ends there, whatever the highest number of the game.
void FinestraPesi::MemorizzaPicchetto() {
    auto& tabella = stato_.Condizioni.PesiNumeri[static_cast<size_t>(corrente_)];
    for (int n = 1; n <= std::min(stato_.NumeroMassimo, 90); ++n) {
        const int64_t c = CentesimiDelTesto(testi_[static_cast<size_t>(n)]);
        tabella[static_cast<size_t>(n)] =
            static_cast<int32_t>(std::clamp<int64_t>(c, 0, INT32_MAX));
    }
}

void FinestraPesi::MostraPicchetto() {
    const auto& tabella = stato_.Condizioni.PesiNumeri[static_cast<size_t>(corrente_)];
    for (int n = 1; n <= std::min(stato_.NumeroMassimo, 90); ++n)
        testi_[static_cast<size_t>(n)] = TestoPeso(tabella[static_cast<size_t>(n)]);
    griglia_->Ridipingi();
}

// The order matters: MemorizzaPicchetto writes to the table in corrente_, so it must run before
// corrente_ changes, or the texts of the old tab would overwrite the new table. The clamp turns
// the index -1 of a bar without a current tab into table 1.
void FinestraPesi::ScegliTabella(int tabella) {
    editore_->Chiudi();
    MemorizzaPicchetto();
    corrente_ = std::clamp(tabella, 1, 10);
    MostraPicchetto();
}

// Fills the texts of the shown table from a statistic of the draws; the stored weights follow at
// the next MemorizzaPicchetto.
void FinestraPesi::GeneraPicchetto() {
    // Without the file of the draws in play nothing changes.
    if (!std::filesystem::exists(cartella_("vosk/archivio2.cna"))) {
        if (servizi_.messaggi)
            servizi_.messaggi->Avviso(
                ModoErrore,
                "Errore:", {"", "Il file delle estrazioni in gioco", "non puo essere letto.", ""});
        return;
    }
    const std::vector<NumeriEstrazione> estrazioni = NumeriEstrazioniInGioco(cartella_);
    // checkedId is -1 when no button is checked, which the clamp turns into the first mode.
    const auto modo = static_cast<ModoGenerazione>(std::clamp(gruppo_->checkedId(), 0, 4));
    const std::vector<std::string> testi =
        numelio::GeneraPicchetto(estrazioni, stato_.EstrazioniInGioco, stato_.NumeroMassimo, modo);
    // The generated list starts at 0 and the numbers at 1, so entry 0 is the text of number 1. The
    // second condition stops at entry 89, the text of number 90, if the list is longer.
    for (size_t i = 0; i < testi.size() && i + 1 < testi_.size(); ++i)
        testi_[i + 1] = testi[i];
    griglia_->Ridipingi();
}

// A box already open is closed first, even when the new cell carries no number and nothing opens.
void FinestraPesi::ApriCasella(const QModelIndex& cella) {
    editore_->Chiudi();
    if (griglia_->NumeroDellaCella(cella) == 0) return;
    editore_->Apri(cella, griglia_->model()->data(cella).toString(), false);
}

// Runs at each keystroke as well as on confirmation, so the cell shows the text as ValoreDigitato
// returns it, not the raw contents of the box.
void FinestraPesi::ApplicaValore(const QString& testo) {
    const int n = griglia_->NumeroDellaCella(editore_->Cella());
    if (n == 0) return;
    testi_[static_cast<size_t>(n)] = ValoreDigitato(testo.toStdString()).testo;
    griglia_->Ridipingi();
}

// The shown texts are stored first, because the compaction works on the system's tables. The map
// it returns then renumbers the tables used by the weighted sums, which would otherwise point to
// the old positions. A failed write is reported but does not keep the window open.
bool FinestraPesi::PuoChiudere() {
    if (!modificati_) return true;
    TabelleCondizioni& t = stato_.Condizioni;
    MemorizzaPicchetto();
    nuoviNumeri_ = CompattaPicchetti(t.PesiNumeri, stato_.NumeroMassimo);
    RinumeraTabelle(t.TabellaPicchetto, t.NumFiltriPicchetto, nuoviNumeri_);
    const Esito e = ScriviPesiPicchetto(FilePesiPicchetto(cartella_), t.PesiNumeri);
    if (!e && servizi_.messaggi)
        servizi_.messaggi->Avviso(ModoErrore, "Errore:", RigheFallimento(e.messaggio));
    return true;
}

bool FinestraPesi::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == griglia_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // These keys go on to the grid, where they move the current cell or the focus.
        const bool freccia = k->key() == Qt::Key_Left || k->key() == Qt::Key_Right ||
                             k->key() == Qt::Key_Up || k->key() == Qt::Key_Down ||
                             k->key() == Qt::Key_Tab;
        if (!freccia) {
            // Any other key opens the box on a weight cell; the key itself is not typed.
            ApriCasella(griglia_->currentIndex());
            return true;
        }
    }
    return FinestraModifica::eventFilter(oggetto, evento);
}

} // namespace numelio
