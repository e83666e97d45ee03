/*
 * Builds a modal window that copies one saved entry at a time between the program's folders and a
 * chosen volume. Elenca fills voci_ and the visible rows together in one order, and Copia turns
 * the current row back into an entry by its index. Copia then makes a plan, asks before replacing
 * files and hands a copy of the plan to the runner. inCorso_ spans that job: it blocks a second
 * start and is what InLavoro reports.
 */
#include "systems/ui/Importa.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"
#include "systems/CopiaSistemi.h"
#include "systems/ui/ElencoFileSalvati.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace numelio {

namespace {

constexpr int SlotPosizione = 89; // CoordinateFinestre 89 and 90

const char* TestoEsporta =
    "Se non avete la stampante,in questa finestra potete copiare il sistema in un dischetto, in "
    "modo da poterlo portare nella propria ricevitoria, per farlo stampare e giocarlo.";
const char* TestoImporta = "Importa Sistema da dischetto.";

} // namespace

// The root path of the current folder is compared with each volume's, and a match goes to the
// front instead of the back. With "/" and "/media/a" mounted and the current folder on the second,
// the result is "/media/a", "/". The first item added to an empty combo box becomes current, so
// that volume is also the one preselected.
std::vector<UnitaDisco> UnitaDelSistema() {
    std::vector<UnitaDisco> unita;
    const QString corrente = QStorageInfo(QDir::currentPath()).rootPath();
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready, such as a drive with no medium in it, are left out.
        if (!v.isValid() || !v.isReady()) continue;
        QString nome = v.rootPath();
        // Qt gives the root path as display name when a volume has no label, and the test keeps
        // that path from appearing twice in the item.
        if (!v.displayName().isEmpty() && v.displayName() != v.rootPath())
            nome += "  (" + v.displayName() + ")";
        UnitaDisco u{nome, std::filesystem::path(v.rootPath().toStdString())};
        if (v.rootPath() == corrente)
            unita.insert(unita.begin(), u);
        else
            unita.push_back(u);
    }
    return unita;
}

// The widgets must all exist before the first Elenca, which writes to the label, the button and
// the list. An empty unita is replaced by the mounted volumes, so unita_ is empty only if none of
// those is usable.
Importa::Importa(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                 EsecutoreLavori& lavori, std::vector<UnitaDisco> unita, QWidget* parent)
    : DialogoConLavoro(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi), lavori_(lavori),
      unita_(unita.empty() ? UnitaDelSistema() : std::move(unita)) {
    setObjectName("Importa");
    setWindowTitle("Esporta,   Importa:");
    setModal(true);

    auto* modi = new QGroupBox(this);
    auto* gruppo = new QButtonGroup(this);
    auto* lm = new QHBoxLayout(modi);
    const char* testi[2] = {"Esporta", "Importa"};
    // The button id equals the index in modi_: 0 exports and 1 imports, which is what Importazione
    // tests.
    for (int i = 0; i < 2; ++i) {
        modi_[i] = new QRadioButton(testi[i], modi);
        modi_[i]->setObjectName(QString("Option1%1").arg(i));
        gruppo->addButton(modi_[i], i);
        lm->addWidget(modi_[i]);
    }

    auto* apertura = new QGroupBox("Apertura sistemi:", this);
    drive_ = new QComboBox(apertura);
    drive_->setObjectName("Drive1");
    // Items go in by the order of unita_, because Radice uses the combo index directly as an index
    // into that vector.
    for (const UnitaDisco& u : unita_)
        drive_->addItem(u.nome);
    elenco_ = new ElencoFileSalvati({{90, Qt::AlignCenter}, {200, Qt::AlignCenter}}, 23, 1,
                                    apertura);
    elenco_->setObjectName("MSFGestioneS");
    elenco_->setMinimumSize(290, 260);
    text1_ = new QLineEdit(apertura);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    apri_ = new QPushButton("Esporta", apertura);
    apri_->setObjectName("CommApri");
    attesa_ = new QPushButton("Attendere Qualche secondo, Grazie .....!!", apertura);
    attesa_->setObjectName("CommVisInv");
    attesa_->hide();
    label1_ = new QLabel(apertura);
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    label1_->setMinimumWidth(290);
    label1_->setMinimumHeight(70); // both explanations in the same room
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* la = new QVBoxLayout(apertura);
    la->addWidget(drive_);
    la->addWidget(elenco_);
    la->addWidget(text1_);
    la->addWidget(apri_);
    la->addWidget(attesa_);
    la->addWidget(label1_);

    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("ComChiudi");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("CommChiudi");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    for (QPushButton* b : {apri_, attesa_, annulla, ok})
        b->setAutoDefault(false);
    auto* chiudi = new QHBoxLayout;
    chiudi->addWidget(ok);
    chiudi->addWidget(annulla);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(modi);
    tutto->addWidget(apertura);
    tutto->addLayout(chiudi);
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    connect(gruppo, &QButtonGroup::idClicked, this, [this] { Elenca(); });
    // Connected only after the combo was filled: adding the first item changes the index, and
    // Elenca would run while elenco_ and label1_ were still unset.
    connect(drive_, &QComboBox::currentIndexChanged, this, [this] { Elenca(); });
    connect(apri_, &QPushButton::clicked, this, &Importa::Copia);
    connect(elenco_, &ElencoFileSalvati::Scelta, this, &Importa::Copia);
    connect(elenco_, &ElencoFileSalvati::RigaCambiata, text1_, &QLineEdit::setText);
    connect(annulla, &QPushButton::clicked, this, &Importa::close);
    connect(ok, &QPushButton::clicked, this, &Importa::close);

    // setChecked does not emit idClicked, so the first listing needs its own call. The same holds
    // for code that switches the mode through Option1.
    modi_[0]->setChecked(true);
    Elenca();
    RipristinaPosizione(this, stato_, SlotPosizione);
    connect(this, &QDialog::finished, this,
            [this] { RicordaPosizione(this, stato_, SlotPosizione); });
}

// The job's callbacks hold this, so the runner has to be done with them before the members go
// away.
Importa::~Importa() {
    lavori_.FermaEAspetta(this);
}

bool Importa::Importazione() const {
    return modi_[1]->isChecked();
}

// An empty combo has index -1 and gives an empty path, which Elenca and Copia both take to mean
// that there is no volume.
std::filesystem::path Importa::Radice() const {
    const int i = drive_->currentIndex();
    return i >= 0 && static_cast<size_t>(i) < unita_.size() ? unita_[static_cast<size_t>(i)].radice
                                                             : std::filesystem::path();
}

// Runs again on each change of mode or volume. An export lists the program's own folder, so there
// the volume matters only later, as the destination in Copia.
void Importa::Elenca() {
    const bool importa = Importazione();
    label1_->setText(importa ? TestoImporta : TestoEsporta);
    apri_->setText(importa ? "Importa" : "Esporta");
    // A volume that cannot be read lists nothing.
    voci_ = importa ? (Radice().empty() ? std::vector<VoceCopia>{} : ElencaUnita(Radice()))
                    : ElencaEsportazione(cartella_);
    std::vector<std::vector<QString>> righe;
    for (const VoceCopia& v : voci_)
        righe.push_back({TestoTipo(v.tipo), QString::fromStdString(v.nome)});
    elenco_->Riempi(righe);
}

// Returns quietly when nothing usable is selected. An import without a volume needs no test of its
// own, since Elenca left voci_ empty and the row check already stops it.
void Importa::Copia() {
    // Disabling apri_ is not enough, because the list's Scelta signal also leads here during a
    // copy.
    if (inCorso_) return;
    const int riga = elenco_->currentRow();
    if (elenco_->Nome().isEmpty() || riga < 0 || static_cast<size_t>(riga) >= voci_.size()) return;
    const bool importa = Importazione();
    if (!importa && Radice().empty()) return;
    const PianoCopia piano = PreparaCopia(cartella_, Radice(), importa, voci_[static_cast<size_t>(riga)]);
    // A plan that already carries an error has no question to ask and goes straight to the job,
    // whose handler reports the outcome.
    if (piano.errore.empty()) {
        const auto esistenti = DestinazioniEsistenti(piano);
        if (!esistenti.empty()) {
            std::string nomi;
            // Joins the bare file names with commas, without a leading one: two files "a" and "b"
            // give "a, b".
            for (const auto& p : esistenti)
                nomi += (nomi.empty() ? "" : ", ") + p.filename().string();
            // Only answer 1 goes on. Any other leaves before inCorso_ is set, so there is no state
            // to undo.
            if (messaggi_.Avviso(102, "Esporta,   Importa:",
                                 {"", "File gia esistente  = " + nomi, "Sostituire il file?", ""}) != 1)
                return;
        }
    }
    inCorso_ = true;
    attesa_->show();
    apri_->setEnabled(false);
    EsecutoreLavori::Opzioni o;
    o.dopo = [this] {
        inCorso_ = false;
        attesa_->hide();
        apri_->setEnabled(true);
    };
    // The plan is captured by value, so changing the mode or volume during the copy, which
    // rebuilds voci_, does not affect it. importa is captured too, to keep the final message true
    // to the copy that was started.
    lavori_.Avvia(
        this, [piano](ControlloLavoro&) { return EseguiCopia(piano); },
        [this, importa](Esito e) {
            if (e)
                messaggi_.Avviso(113, " Sistema trasferito:",
                                 {"", "Sistema trasferito",
                                  importa ? "Nella Cartella del programma con successo."
                                          : "sull'unità con successo.",
                                  ""});
            else
                messaggi_.Avviso(113, " Errore Scrittura, lettura:",
                                 {"Controllare il dischetto", "Puo darsi che sia protetto da Scrittura.",
                                  "ho che non sia inserito regolarmente", e.messaggio});
        },
        std::move(o));
}


} // namespace numelio
