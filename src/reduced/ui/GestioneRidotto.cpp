/*
 * Shows the personal reduced systems and, after them, the saved systems in a single list, from
 * which one can be opened or a reduced one deleted. Elenca writes the rows and attaches the real
 * file name to each name cell. Apri and Elimina keep no record of their own: they read the current
 * row back from its cells, the type text telling the two kinds apart. Apri fills scelto_ and
 * closes the dialog, while Elimina leaves it open.
 */
#include "reduced/ui/GestioneRidotto.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "reduced/ElencoRidotti.h"
#include "shell/ui/ServiziFinestre.h"
#include "systems/ElencoSistemi.h"
#include "systems/ui/ElencoFileSalvati.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace numelio {

namespace {

// These follow the order of the cells in the rows Elenca builds and of the column formats given in
// the constructor; change them together.
constexpr int ColonnaTipo = 0, ColonnaNome = 1, ColonnaConto = 2;
constexpr int RuoloFile = Qt::UserRole;

// The saved systems whose settings file opens, listed by their columns files.
const RegolaElenco SistemiSalvati{
    .finale = "cna", .soloConTestata = true, .titoloFisso = {}, .esclusi = {}};

} // namespace

GestioneRidotto::GestioneRidotto(StatoProgramma& stato, const CartellaProgramma& cartella,
                                 Messaggi& messaggi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi) {
    setObjectName("GestioneRidotto");
    setWindowTitle("Ridotti personali:");
    setModal(true);
    const RiquadroFileSalvati riquadro = CreaRiquadroFileSalvati(
        "Apertura, eliminazione, ridotti",
        {{120, Qt::AlignCenter}, {150, Qt::AlignCenter}, {100, Qt::AlignLeft | Qt::AlignVCenter}},
        30, QSize(400, 300), this);
    elenco_ = riquadro.elenco;
    text1_ = riquadro.nome;
    const PulsantiFileSalvati pulsanti =
        CreaPulsantiFileSalvati("Chiudi", " Elimina sistema evidenziato ", this);
    apri_ = pulsanti.apri;
    elimina_ = pulsanti.elimina;
    chiudi_ = pulsanti.chiudi;
    QPushButton* aiuto = pulsanti.aiuto;
    auto* l = new QVBoxLayout(this);
    l->addWidget(riquadro.frame);
    l->addLayout(pulsanti.riga);
    l->setSizeConstraint(QLayout::SetFixedSize);

    connect(apri_, &QPushButton::clicked, this, &GestioneRidotto::Apri);
    connect(elimina_, &QPushButton::clicked, this, &GestioneRidotto::Elimina);
    connect(chiudi_, &QPushButton::clicked, this, &GestioneRidotto::reject);
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, "GestioneRidotto"); });
    // The list's own signals lead to the same slots as the buttons, so both routes pass the same
    // checks.
    connect(elenco_, &ElencoFileSalvati::Scelta, this, &GestioneRidotto::Apri);
    connect(elenco_, &ElencoFileSalvati::Eliminazione, this, &GestioneRidotto::Elimina);

    Elenca();
    RipristinaPosizione(this, stato_, SlotPosizione);
    connect(this, &QDialog::finished, this,
            [this] { RicordaPosizione(this, stato_, SlotPosizione); });
}

// righe and file grow in step, so file[r] belongs to row r. With two reduced files and three
// systems, one of them over the limit, the systems take rows 2 and 3.
void GestioneRidotto::Elenca() {
    std::vector<std::vector<QString>> righe;
    std::vector<std::string> file;
    for (const VoceRidotto& v : ElencaRidotti(cartella_("ridotti"))) {
        // Files without a column count are listed too, with an empty count cell, and so can still
        // be deleted here.
        righe.push_back({"Ridotto", QString::fromStdString(v.nome),
                         v.colonne ? " " + QString::number(*v.colonne) : QString()});
        file.push_back(v.file);
    }
    for (const VoceSistema& v : ElencaSistemi(cartella_, SistemiSalvati)) {
        // A system with exactly MassimoColonneSistema columns is still listed.
        if (v.colonne > MassimoColonneSistema) continue;
        righe.push_back(
            {"Sistema", QString::fromStdString(v.nome), " " + QString::number(v.colonne)});
        file.push_back(v.file);
    }
    // The file names are attached after Riempi, as they need the cells to be in place.
    elenco_->Riempi(righe);
    for (size_t r = 0; r < file.size(); ++r)
        if (QTableWidgetItem* it = elenco_->item(static_cast<int>(r), ColonnaNome))
            it->setData(RuoloFile, QString::fromStdString(file[r]));
}

// Without a current row, or with an empty name, nothing happens and the dialog stays open.
void GestioneRidotto::Apri() {
    const QTableWidgetItem* it = elenco_->item(elenco_->currentRow(), ColonnaNome);
    if (!it || it->text().isEmpty()) return;
    scelto_.file = it->data(RuoloFile).toString().toStdString();
    scelto_.sistema = elenco_->Testo(ColonnaTipo) == "Sistema";
    // The number is recovered from the shown text: " 120" gives 120, and an empty cell gives 0
    // because the conversion fails.
    scelto_.colonne = elenco_->Testo(ColonnaConto).trimmed().toLongLong();
    accept();
}

// Systems are turned away before any question is asked; only the reduced files reach the
// confirmation.
void GestioneRidotto::Elimina() {
    const QTableWidgetItem* it = elenco_->item(elenco_->currentRow(), ColonnaNome);
    if (!it || it->text().isEmpty()) return;
    const std::string nome = it->text().toStdString();
    if (elenco_->Testo(ColonnaTipo) == "Sistema") {
        messaggi_.Avviso(113, "Questo e un Sistema!",
                         {"", "", "Non e possibile eliminare un sistema da questa finestra!", ""});
        return;
    }
    // Only the answer 1 goes on; any other result leaves both file and row untouched.
    if (messaggi_.Avviso(103, "Ridotto personale  = " + nome + ".rid",
                         {"", "", "Eliminare il mio ridotto personale = " + nome + ".rid", ""}) !=
        1)
        return;
    SuonoCestino(cartella_);
    // The file name is read from the cell before its row is taken out of the list.
    EliminaRidotto(cartella_("ridotti"), it->data(RuoloFile).toString().toStdString());
    elenco_->TogliRigaCorrente();
}

} // namespace numelio
