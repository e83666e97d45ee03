/*
 * Runs an import as a chain of two jobs: Importa starts the check, Verificata prepares the system
 * and starts the load, and Caricata applies the result, refreshes the windows and saves. The
 * window stays locked through Occupato across both jobs, and fase_ tells each job's closing
 * callback whether its result was already taken over. The choice between adding and starting anew
 * is read once and passed along. The export at the end is a free function with its own waiting
 * window and shares only the runner and the column store with the import.
 */
#include "systems/ui/ImportaDaTesto.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ServiziAvvio.h"
#include "shell/ui/DialoghiFile.h"
#include "shell/ui/EsecutoreLavori.h"
#include "systems/AzzeraCondizioni.h"
#include "systems/ColonneTesto.h"
#include "systems/FinestreSistema.h"
#include "systems/SistemaCorrente.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace numelio {

namespace {

void Mostra(Messaggi& m, const AvvisoTesto& a) {
    m.Avviso(113, a.titolo, a.righe);
}

} // namespace

// The member initializer reads SalvaColonne before the last line of the body sets it to 1. That
// order is what lets the destructor put the earlier value back.
ImportaDaTesto::ImportaDaTesto(StatoProgramma& stato, const CartellaProgramma& cartella,
                               Messaggi& messaggi, EsecutoreLavori& lavori,
                               FinestreSistema* finestre, QWidget* parent)
    : DialogoConLavoro(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi), lavori_(lavori),
      finestre_(finestre), salvaColonnePrima_(stato.SalvaColonne) {
    setObjectName("ImportaDaTesto");
    setWindowTitle("Importa da testo..");
    setModal(true);

    auto* scelta = new QGroupBox(this);
    auto* gruppo = new QButtonGroup(this);
    auto* ls = new QVBoxLayout(scelta);
    const char* testi[2] = {"Aggiungi al Sistema:", "Nuovo Sistema:"};
    for (int i = 0; i < 2; ++i) {
        opzioni_[i] = new QRadioButton(testi[i], scelta);
        opzioni_[i]->setObjectName(QString("OptAggiungi%1").arg(i));
        gruppo->addButton(opzioni_[i], i);
        ls->addWidget(opzioni_[i]);
    }
    checkRical_ = new QCheckBox("Rielaborazione Sistema:", scelta);
    checkRical_->setObjectName("CheckRical");
    checkRical_->setChecked(true);
    ls->addWidget(checkRical_);
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    label1_->setMinimumWidth(300);
    label1_->setMinimumHeight(90); // both explanations in the same room
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setFrameShape(QFrame::Panel);
    apri_ = new QPushButton("Apri sistema Testo  (.txt)", this);
    apri_->setObjectName("ComApriTesto");
    chiudi_ = new QPushButton("Chiudi", this);
    chiudi_->setObjectName("Command1");
    attesa_ = new QPushButton("Attendi:", this);
    attesa_->setObjectName("ComAttesa");
    attesa_->setStyleSheet("color: red; font-weight: bold;");
    attesa_->hide();
    // Without this, Enter in the dialog could press one of these buttons, since Qt makes them
    // auto-default.
    for (QPushButton* b : {apri_, chiudi_, attesa_})
        b->setAutoDefault(false);

    auto* l = new QGridLayout(this);
    l->addWidget(scelta, 0, 0);
    l->addWidget(label1_, 1, 0);
    l->addWidget(apri_, 2, 0);
    l->addWidget(chiudi_, 3, 0);
    l->addWidget(attesa_, 0, 1, 4, 1);
    l->setSizeConstraint(QLayout::SetFixedSize);

    connect(gruppo, &QButtonGroup::idClicked, this, [this] { Spiega(); });
    // The result is always a rework system: the box only says so.
    connect(checkRical_, &QCheckBox::clicked, this, [this] { checkRical_->setChecked(true); });
    connect(chiudi_, &QPushButton::clicked, this, &ImportaDaTesto::close);
    // An empty path means the file choice was cancelled, and nothing is started.
    connect(apri_, &QPushButton::clicked, this, [this] {
        const QString p = ScegliPercorso(this, int(ModoDialogo::Apri), "Apri ", QString(),
                                         FiltroDialogo("File testo (*.txt)", "*.txt"),
                                         QString::fromStdString(cartella_("zuv").string()));
        if (!p.isEmpty()) Importa(p);
    });

    // Checking a button from code does not emit idClicked, so the explanation has to be filled in
    // by hand once.
    opzioni_[0]->setChecked(true);
    Spiega();
    stato_.SalvaColonne = 1;
}

// The jobs are ended first: a load writes into stato_.Memoria and the callbacks use this window.
// Only then is the save setting handed back.
ImportaDaTesto::~ImportaDaTesto() {
    lavori_.FermaEAspetta(this);
    stato_.SalvaColonne = salvaColonnePrima_;
}

void ImportaDaTesto::Spiega() {
    if (opzioni_[0]->isChecked())
        label1_->setText(QString::fromUtf8(
            "Le colonne verranno aggiunte al sistema in corso.. il pronostico del sistema non "
            "potrà essere modificato perché il sistema sarà convertito alla rielaborazione.\n"
            "Il sistema e le colonne verranno salvate automaticamente"));
    else
        label1_->setText(QString::fromUtf8(
            "Le colonne caricate Verranno salvate con un nuovo nome. Verrà inserito un nome di "
            "default dal programma per le colonne caricate.\n"
            "Le colonne verranno salvate automaticamente."));
}

// Locks or unlocks every control that could start, alter or leave the import. Unlocking also
// resets fase_, so a closing callback that comes later finds nothing to do.
void ImportaDaTesto::Occupato(bool occupato) {
    inCorso_ = occupato;
    if (!occupato) fase_ = 0;
    attesa_->setVisible(occupato);
    apri_->setEnabled(!occupato);
    chiudi_->setEnabled(!occupato);
    opzioni_[0]->setEnabled(!occupato);
    opzioni_[1]->setEnabled(!occupato);
}

// Ignored while an import runs. The radio button is read here once, so the check, the save
// question and the load all follow the same choice.
void ImportaDaTesto::Importa(const QString& percorso) {
    if (inCorso_) return;
    const bool nuovo = opzioni_[1]->isChecked();
    const std::string file = percorso.toStdString();
    Occupato(true);
    fase_ = 1;
    EsecutoreLavori::Opzioni o;
    // A check that failed has been reported by the runner: the window is ready again.
    o.dopo = [this] {
        // Verificata moves fase_ off 1 as soon as it runs. The test therefore keeps this callback
        // from unlocking a window whose load has already been started.
        if (fase_ == 1) Occupato(false);
    };
    // The allowed rows and NumeroMassimo are worked out here, when the lambda is created, so the
    // worker uses its own copies and does not read stato_ during the check.
    lavori_.Avvia(
        this,
        [file, ammesse = RigheAmmesse(stato_, nuovo), N = stato_.NumeroMassimo](ControlloLavoro& c) {
            return VerificaColonneTesto(file, ammesse, N, c);
        },
        [this, file, nuovo](VerificaTesto v) { Verificata(file, nuovo, v); }, std::move(o));
}

// Takes the result of the check. A refused file unlocks the window and is reported, while a
// stopped check ends without a message. A good one goes on to the load with the window still
// locked.
void ImportaDaTesto::Verificata(const std::string& file, bool nuovo, const VerificaTesto& v) {
    fase_ = 0;
    if (!v) {
        Occupato(false);
        if (v.esito != EsitoTesto::Fermato) Mostra(messaggi_, AvvisoImportazione(v, stato_.CapacitaColonne));
        return;
    }
    // A local FinestreSistema stands in when the caller gave none, so the calls below need no null
    // test.
    FinestreSistema nessuna;
    FinestreSistema& finestre = finestre_ ? *finestre_ : nessuna;
    if (nuovo) {
        // The file is sound: only now is the current system replaced by a new one.
        int DevoChiudere = 0;
        // The question must come before the calls that reset the current system. DevoChiudere
        // coming back as 1 means the import is given up, and the window is unlocked with none of
        // those calls made.
        SalvareIlFile(stato_, cartella_, messaggi_, finestre, DevoChiudere);
        if (DevoChiudere == 1) {
            Occupato(false);
            return;
        }
        CeilFileSi(stato_, cartella_);
        AzzeraCondizioni(stato_, finestre);
        finestre.AggiornaGrigliaCondizioni();
        finestre.CapitoloNome();
        stato_.ModoRielaborazione = 0;
        finestre.FineRielaborazione();
    }
    // Worked out after the new-system branch, because that branch may change the number of columns
    // held. With 100 columns held, a CapacitaColonne of 1000 and a store with room for 800,
    // loading starts at row 101 and may add 800 - 100 = 700 columns.
    const int64_t primaRiga = stato_.ColonneInMemoria + 1;
    const int64_t spazio = std::min<int64_t>(stato_.CapacitaColonne, stato_.Memoria.Capacita()) -
                           stato_.ColonneInMemoria;
    // Set before the load is started, so that the check's closing callback, which looks for 1,
    // leaves the lock in place.
    fase_ = 2;
    EsecutoreLavori::Opzioni o;
    o.dopo = [this] {
        if (fase_ == 2) Occupato(false);
    };
    // The worker gets the address of the store and fills it directly from primaRiga on, behind the
    // columns already held. This method does not touch ColonneInMemoria; the import is applied in
    // Caricata, and only after a successful load.
    lavori_.Avvia(
        this,
        [file, memoria = &stato_.Memoria, primaRiga, spazio, N = stato_.NumeroMassimo](
            ControlloLavoro& c) { return CaricaColonneTesto(file, *memoria, primaRiga, spazio, N, c); },
        [this, v](VerificaTesto caricate) { Caricata(v, caricate); }, std::move(o));
}

// v is the result of the check and is kept for its segnati; caricate is the result of the load and
// decides whether anything is applied.
void ImportaDaTesto::Caricata(const VerificaTesto& v, const VerificaTesto& caricate) {
    fase_ = 0;
    Occupato(false);
    if (!caricate) {
        // The file changed since it was checked: nothing of it is taken.
        if (caricate.esito != EsitoTesto::Fermato)
            Mostra(messaggi_, AvvisoImportazione(caricate, stato_.CapacitaColonne));
        return;
    }
    FinestreSistema nessuna;
    FinestreSistema& finestre = finestre_ ? *finestre_ : nessuna;
    // The state is updated first, because the window refreshes and the save that follow all work
    // from it.
    ApplicaImportazione(stato_, caricate, v.segnati);
    finestre.InizioRielaborazione();
    finestre.AggiornaPronostico();
    numelio::SalvaSistema(stato_, cartella_, messaggi_, finestre);
    // The column commands are switched on only if at least one column is held.
    if (stato_.ColonneInMemoria >= 1) finestre.ComandiColonne(true);
    stato_.SistemaSviluppato = true;
}


// ---- the export ----

void EsportaColonneTesto(StatoProgramma& stato, Messaggi& messaggi, EsecutoreLavori& lavori,
                         QWidget* parent) {
    // Tested before the window is made, so a refusal shows just the message.
    if (EsportazioneTroppoGrande(stato)) {
        Mostra(messaggi, AvvisoTroppeColonne(stato.CapacitaColonne));
        return;
    }
    // Copied now, so a later change of FileScelto cannot redirect the export or alter the path in
    // the error message.
    const std::string percorso = stato.FileScelto;
    // The store must not change while it is written: a modal window waits for the export.
    auto* attesa = new QDialog(parent);
    attesa->setObjectName("EsportaColonneTesto");
    attesa->setWindowTitle("Salva ");
    // Closing deletes the window, by the user as well as by the code below, so nobody else may
    // delete it.
    attesa->setAttribute(Qt::WA_DeleteOnClose);
    attesa->setWindowModality(Qt::ApplicationModal);
    auto* l = new QVBoxLayout(attesa);
    l->addWidget(new QLabel("Salvataggio delle colonne su file di testo...", attesa));
    attesa->show();
    EsecutoreLavori::Opzioni o;
    // QPointer becomes null once the window is deleted, so this callback does nothing if the user
    // closed it first.
    o.dopo = [attesa = QPointer<QDialog>(attesa)] {
        if (attesa) attesa->close();
    };
    // The path and the column count are copies taken at the start, while the store and messaggi
    // are used in place and must outlive the job. The inner call picks the overload that does the
    // writing on the worker.
    lavori.Avvia(
        attesa,
        [percorso, memoria = &stato.Memoria, n = stato.ColonneInMemoria](ControlloLavoro& c) {
            return numelio::EsportaColonneTesto(percorso, *memoria, n, c);
        },
        [&messaggi, percorso](Esito e) {
            if (!e)
                messaggi.Avviso(113, "Salva ",
                                {"Il file non può essere scritto:", percorso, e.messaggio, ""});
        },
        std::move(o));
}

} // namespace numelio
