/*
 * Joins two saved systems into a third under a new name. ScegliSistema fills the two entries of
 * nomi_, SalvaColNome settles the name of the result, Unisci locks the window and starts the job,
 * and Concludi handles how it ended. The merge is given names and the program's root folder, not
 * the columns in memory, so a current system with unsaved changes is offered for saving when it is
 * picked. Azzera is the way back to the starting state from any point.
 */
#include "systems/ui/UnisciColonne.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"
#include "systems/ElencoSistemi.h"
#include "systems/FinestreSistema.h"
#include "systems/SistemaCorrente.h"
#include "systems/UnioneSistemi.h"
#include "systems/ui/GestioneSalva.h"
#include "systems/ui/GestioneUnione.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

namespace numelio {

namespace {

constexpr int SlotPosizione = 17; // CoordinateFinestre 17 and 18

QString Conteggio(int64_t n) {
    return " " + QString::number(n);
}

// Names that differ only in case count as one system, such as "Prova" and "prova". Two empty names
// are equal as well, which SalvaColNome relies on.
bool StessoNome(const std::string& a, const std::string& b) {
    return Minuscolo(a) == Minuscolo(b);
}

} // namespace

// The rest of the class addresses the widgets by index. In comandi_, 0 and 1 pick the systems, 2
// saves, 3 closes, 4 resets and 5 cancels a running merge. In labnome_, 0 and 1 describe the
// sources, 2 names the result, 3 and 5 hold the written and eliminated counts, 4 is a fixed
// caption and 6 the cancel notice.
UnisciColonne::UnisciColonne(StatoProgramma& stato, const CartellaProgramma& cartella,
                             Messaggi& messaggi, EsecutoreLavori& lavori, FinestreSistema* finestre,
                             QWidget* parent)
    : DialogoConLavoro(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi), lavori_(lavori),
      finestre_(finestre) {
    setObjectName("UnisciColonne");
    setWindowTitle("Unisci sistemi:");
    setModal(true);

    const char* testi[6] = {"Sistema 1", "Sistema 2", "Salva col nome", "Chiudi", "Azzera",
                            "Annulla"};
    for (int i = 0; i < 6; ++i) {
        comandi_[i] = new QPushButton(testi[i], this);
        comandi_[i]->setObjectName(QString("CommElimina%1").arg(i));
        comandi_[i]->setAutoDefault(false);
    }
    comandi_[5]->hide();
    for (int i = 0; i < 7; ++i) {
        labnome_[i] = new QLabel(this);
        labnome_[i]->setObjectName(QString("Labnome%1").arg(i));
    }
    labnome_[4]->setText("Eliminate =");
    labnome_[6]->setText("Calcolo annullato ");
    labnome_[6]->setStyleSheet("color: red;");
    labnome_[6]->hide();
    for (int i : {0, 1})
        labnome_[i]->setMinimumSize(220, 40);

    auto* sistemi = new QGroupBox(this);
    auto* ls = new QVBoxLayout(sistemi);
    ls->addWidget(labnome_[0]);
    ls->addWidget(labnome_[1]);

    auto* unito = new QGroupBox("Sistema unito :", this);
    auto* lu = new QGridLayout(unito);
    lu->addWidget(labnome_[2], 0, 0, 1, 2);
    lu->addWidget(labnome_[3], 1, 0, 1, 2);
    lu->addWidget(labnome_[4], 2, 0);
    lu->addWidget(labnome_[5], 2, 1);

    auto* bottoni = new QGroupBox(this);
    auto* lb = new QGridLayout(bottoni);
    lb->addWidget(comandi_[0], 0, 0);
    lb->addWidget(comandi_[1], 0, 1);
    lb->addWidget(comandi_[2], 1, 0);
    lb->addWidget(comandi_[4], 1, 1);
    lb->addWidget(comandi_[3], 2, 0);
    lb->addWidget(comandi_[5], 2, 1);
    auto* aiuto = new QPushButton("?", bottoni);
    aiuto->setObjectName("ImageHelp");
    aiuto->setFixedWidth(28);
    aiuto->setAutoDefault(false);
    lb->addWidget(aiuto, 0, 2);
    lb->addWidget(labnome_[6], 3, 0, 1, 3);

    framElimina_ = new QGroupBox("Unisci sistema", this);
    framElimina_->setObjectName("FramElimina");
    check1_ = new QCheckBox("    Elimina le colonne                       uguali!", framElimina_);
    check1_->setObjectName("Check1");
    auto* lf = new QVBoxLayout(framElimina_);
    lf->addWidget(check1_);
    const char* opzioni[4] = {"Garanzia 6", "Ridotto con garanzia 5", "Ridotto con garanzia 4",
                              "Ridotto con garanzia 3"};
    auto* gruppo = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        opzioni_[i] = new QRadioButton(opzioni[i], framElimina_);
        opzioni_[i]->setObjectName(QString("OptElimina%1").arg(i));
        gruppo->addButton(opzioni_[i], i);
        lf->addWidget(opzioni_[i]);
    }

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(sistemi);
    sinistra->addWidget(unito);
    auto* destra = new QVBoxLayout;
    destra->addWidget(framElimina_);
    destra->addWidget(bottoni);
    auto* tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra);
    tutto->addLayout(destra);
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    connect(comandi_[0], &QPushButton::clicked, this, [this] { ScegliSistema(0); });
    connect(comandi_[1], &QPushButton::clicked, this, [this] { ScegliSistema(1); });
    connect(comandi_[2], &QPushButton::clicked, this, &UnisciColonne::SalvaColNome);
    connect(comandi_[3], &QPushButton::clicked, this, &UnisciColonne::close);
    connect(comandi_[4], &QPushButton::clicked, this, &UnisciColonne::Azzera);
    // The key must be the same text as o.chiave in Unisci, since it is how the runner finds the
    // job to stop. The window stays open, and the notice remains until the next merge hides it.
    connect(comandi_[5], &QPushButton::clicked, this, [this] {
        labnome_[6]->setText("Calcolo annullato ");
        labnome_[6]->show();
        lavori_.Ferma(std::string_view("UnisciColonne"));
    });
    connect(check1_, &QCheckBox::toggled, this, &UnisciColonne::OpzioniAbilitate);
    connect(aiuto, &QPushButton::clicked, this, [this] { ApriAiuto(cartella_, "UnisciColonne"); });

    check1_->setChecked(true);
    opzioni_[0]->setChecked(true);
    OpzioniAbilitate(true);
    RipristinaPosizione(this, stato_, SlotPosizione);
    connect(this, &QDialog::finished, this,
            [this] { RicordaPosizione(this, stato_, SlotPosizione); });
}

// The job's callbacks use this window's labels and buttons, so it must be over before they are
// destroyed.
UnisciColonne::~UnisciColonne() {
    lavori_.FermaEAspetta(this);
}

void UnisciColonne::OpzioniAbilitate(bool abilitate) {
    for (QRadioButton* o : opzioni_)
        o->setEnabled(abilitate);
}

// Reads the name from nomi_, so the caller has to store it there first.
void UnisciColonne::MostraSistema(int quale) {
    const int64_t n = ColonneDelSistema(cartella_, nomi_[quale]);
    labnome_[quale]->setText(QString(quale == 0 ? "1° Sistema = " : "2° Sistema = ") +
                             QString::fromStdString(nomi_[quale]) + ".cna\n   colonne = " +
                             Conteggio(n));
}

// The picker hands its choice back through stato_.NomeRidotto. It is cleared beforehand so that a
// cancelled pick is not mistaken for an earlier choice.
void UnisciColonne::ScegliSistema(int quale) {
    stato_.NomeRidotto.clear();
    {
        GestioneUnione picker(stato_, cartella_, messaggi_, this);
        picker.exec();
    }
    const std::string scelto = stato_.NomeRidotto;
    // The last four characters are the extension, so a text of four or fewer holds no name.
    // "prova.cna" has nine characters and gives "prova".
    if (scelto.size() <= 4) return;
    // The way of joining stays as it is from the first pick on, until the window is reset.
    check1_->setEnabled(false);
    OpzioniAbilitate(false);
    const std::string nome = scelto.substr(0, scelto.size() - 4);
    // Only the current system can differ from its files: either it was modified, or its columns
    // were left out of the save because SalvaColonne was 0.
    if (StessoNome(nome, stato_.NomeSistema) &&
        (stato_.SistemaModificato || (stato_.SalvaColonne == 0 && stato_.ColonneNonSalvate))) {
        const int risposta =
            messaggi_.Avviso(102, "Unisci sistemi:",
                             {"Il sistema in corso e stato modificato,",
                              "per poter procedere all'unione di questo sistema",
                              "bisogna salvare prima le combinazioni,", "procedere al salvataggio?"});
        if (risposta == 1) {
            // The columns must be written this time whatever the user's setting is. The setting is
            // put back before the result is looked at, so a failed save restores it too.
            const int32_t salva = stato_.SalvaColonne;
            stato_.SalvaColonne = 1;
            FinestreSistema nessuna;
            const RisultatoSalvataggio r =
                numelio::SalvaSistema(stato_, cartella_, messaggi_, finestre_ ? *finestre_ : nessuna);
            stato_.SalvaColonne = salva;
            // A save that did not happen leaves nothing to merge from.
            if (!r) return;
            stato_.ColonneNonSalvate = false;
        } else if (risposta == 2) {
            // Answer 2 drops this pick, and for the second system the first pick as well. Any
            // answer other than 1 or 2 goes on with the files as they were last saved.
            if (quale == 1) Azzera();
            return;
        }
    }
    // The name is stored before MostraSistema reads it. The button then stays off, so this place
    // cannot be filled again until Azzera.
    nomi_[quale] = nome;
    comandi_[quale]->setEnabled(false);
    MostraSistema(quale);
}

// Repeats the name dialog until a name is accepted or the user gives up. Nothing is started before
// both sources are set and different.
void UnisciColonne::SalvaColNome() {
    if (nomi_[0].empty() || nomi_[1].empty() || StessoNome(nomi_[0], nomi_[1])) {
        messaggi_.Avviso(113, "Unisci sistemi:",
                         {"", "Apri prima i sistemi da voler unire",
                          "non aprire due volte lo stesso sistema!", ""});
        // The same system picked twice, or none picked at all, resets the window. With just one
        // system picked the names differ, and that pick is kept.
        if (StessoNome(nomi_[0], nomi_[1])) Azzera();
        return;
    }
    while (true) {
        // Cleared on every round, so leaving the dialog without a name reads as empty and ends the
        // loop.
        stato_.TestoScambio.clear();
        {
            GestioneSalva nome(stato_, this);
            nome.exec();
        }
        const std::string nuovo = stato_.TestoScambio;
        if (nuovo.empty()) return;
        // The archive's own name ends the command, unlike the name of a source below, which leads
        // back to the name dialog.
        if (StessoNome(nuovo, NomeArchivio)) {
            messaggi_.Avviso(113, "Avviso:",
                             {"", "Non e possibile salvare un sistema col nome ''archivio''",
                              "Cambiare nome a questo sistema.. grazie!!", ""});
            return;
        }
        if (StessoNome(nuovo, nomi_[0]) || StessoNome(nuovo, nomi_[1])) {
            messaggi_.Avviso(113, "Unisci sistemi:",
                             {"Non e possibile cambiare con lo stesso", "nome di uno dei due sistemi,",
                              "immettere un nome diverso dai due", "sistemi da voler unire!"});
            continue;
        }
        std::error_code ec;
        // This form of exists does not throw. If the file cannot be examined it gives false, and
        // the merge goes ahead without the question.
        if (std::filesystem::exists(cartella_("zuv") / FileDelSistema(cartella_, nuovo, ".cna"), ec)) {
            const int risposta = messaggi_.Avviso(
                120, "Nome sistema = " + nuovo + ".cna",
                {"", "File gia esistente  = " + nuovo + ".cna", "sostituire il file?", ""});
            // Answer 2 asks for another name, 1 replaces the file and any other leaves the command
            // with both picks intact.
            if (risposta == 2) continue;
            if (risposta != 1) return;
        }
        Unisci(nuovo);
        return;
    }
}

// Expects both names set and the new one accepted by SalvaColNome. It leaves cancelling as the one
// command that can be used while the job runs.
void UnisciColonne::Unisci(const std::string& nome) {
    nomeUnito_ = nome;
    inCorso_ = true;
    for (int i : {0, 1, 2, 3, 4})
        comandi_[i]->setEnabled(false);
    comandi_[5]->show();
    comandi_[5]->setEnabled(true);
    labnome_[6]->hide();
    labnome_[2]->setText(QString::fromStdString(nome) + ".cna");
    labnome_[3]->clear();
    labnome_[5]->clear();
    setCursor(Qt::WaitCursor);
    // A child widget takes over its parent's cursor unless it has its own; the arrow shows that
    // this button still works.
    comandi_[5]->setCursor(Qt::ArrowCursor);

    IngressoUnione in;
    in.radice = cartella_.Radice();
    in.primo = nomi_[0];
    in.secondo = nomi_[1];
    in.nuovo = nome;
    // All columns are kept unless the box is ticked. When it is, the mode is the radio button's
    // index plus one: "Ridotto con garanzia 4" is at index 2 and gives the mode with value 3.
    in.modo = ModoUnione::Tutte;
    for (int i = 0; i < 4; ++i)
        if (check1_->isChecked() && opzioni_[i]->isChecked()) in.modo = static_cast<ModoUnione>(i + 1);
    in.NumeroMassimo = stato_.NumeroMassimo;
    // Shared between window and worker: the worker's lambda holds its own reference, so the
    // counters live as long as the job needs them, even if contatori_ is replaced.
    contatori_ = std::make_shared<ContatoriColonne>();
    EsecutoreLavori::Opzioni o;
    o.chiave = "UnisciColonne";
    // The fraction passed in is ignored; each report is just the occasion to show the two
    // counters.
    o.avanzamento = [this](double) {
        if (!contatori_) return;
        labnome_[3]->setText(Conteggio(contatori_->scritte.load()));
        labnome_[5]->setText(Conteggio(contatori_->eliminate.load()));
    };
    // Undoes only what marks a running job. The commands switched off at the start are left to
    // Concludi and Azzera.
    o.dopo = [this] {
        inCorso_ = false;
        unsetCursor();
        comandi_[5]->hide();
    };
    // The input is captured by value, so clearing nomi_ later does not reach the job.
    lavori_.Avvia(
        this,
        [in, contatori = contatori_](ControlloLavoro& c) {
            return UnisciSistemi(in, c, contatori.get());
        },
        [this](RisultatoUnione e) { Concludi(e); }, std::move(o));
}

// inCorso_ is cleared before any message or close, so InLavoro already says that no work is
// running when the window is asked to close.
void UnisciColonne::Concludi(const RisultatoUnione& e) {
    inCorso_ = false;
    comandi_[5]->hide();
    switch (e.esito) {
    // An empty source closes the window altogether, while the two failures after it reset the
    // window so that other systems can be picked.
    case EsitoUnioneSistemi::SistemaVuoto:
        messaggi_.Avviso(113, "Un sistema non e stato elaborato:",
                         {"", "Uno dei due sistemi non contiene nessuna",
                          "colonna, operazione annullata.", ""});
        close();
        return;
    case EsitoUnioneSistemi::PrimoTroppoGrande:
        messaggi_.Avviso(113, "Colonne N° = " + std::string(Conteggio(e.colonnePrimo).toStdString()),
                         {"", "Il primo sistema non deve", "superare le 20.000 colonne.", ""});
        Azzera();
        return;
    case EsitoUnioneSistemi::Guasto:
        messaggi_.Avviso(113, "Sistema non elaborato:",
                         {"", "Sistema non elaborato,", "inesistente o manomesso", e.motivo});
        Azzera();
        return;
    case EsitoUnioneSistemi::Unito:
        break;
    }
    // The final figures replace those of the last progress report, which may have come before the
    // end of the work.
    labnome_[3]->setText(Conteggio(e.scritte));
    labnome_[5]->setText(Conteggio(e.eliminate));
    // After a merge the window offers only "Chiudi".
    comandi_[3]->setEnabled(true);
    // With the names gone, the finished merge cannot be started again from this state.
    nomi_[0].clear();
    nomi_[1].clear();
    nomeUnito_.clear();
}

// Also serves as the recovery after a failed merge. The tick in the box and the chosen guarantee
// survive; only their being locked is undone, and the radio buttons follow the box.
void UnisciColonne::Azzera() {
    inCorso_ = false;
    for (int i : {0, 1, 2, 3, 4})
        comandi_[i]->setEnabled(true);
    comandi_[5]->hide();
    // Index 4 is skipped because its caption is set once in the constructor and would not come
    // back.
    for (int i : {0, 1, 2, 3, 5})
        labnome_[i]->clear();
    check1_->setEnabled(true);
    OpzioniAbilitate(check1_->isChecked());
    nomi_[0].clear();
    nomi_[1].clear();
    nomeUnito_.clear();
}

// Goes through the button, so Esc shows the same notice and stops the same job as a click. Qt
// ignores click() on a disabled button.
void UnisciColonne::EscInLavoro() {
    comandi_[5]->click();
}

} // namespace numelio
