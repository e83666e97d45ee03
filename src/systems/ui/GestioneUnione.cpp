/*
 * Offers saved files in a modal list and passes the chosen name back through stato_.NomeRidotto.
 * The same field carries the request, so the caller must set it before constructing the window;
 * the constructor turns it into picchetto_, which then decides the titles, the source of the list,
 * the form of the answer and the way a file is deleted. Scegli writes the answer and accepts,
 * while Elimina works on the highlighted row and leaves the window open.
 */
#include "systems/ui/GestioneUnione.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/ServiziFinestre.h"
#include "systems/ElencoSistemi.h"
#include "systems/ui/ElencoFileSalvati.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <filesystem>

namespace numelio {

namespace {
// Sharing the pair means that both windows use one remembered position.
constexpr int SlotPosizione = 95; // the systems manager's slots, 95 and 96
} // namespace

// The request is compared here once and kept, because Scegli later overwrites NomeRidotto with the
// answer.
GestioneUnione::GestioneUnione(StatoProgramma& stato, const CartellaProgramma& cartella,
                               Messaggi& messaggi, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi),
      picchetto_(stato.NomeRidotto == NomeElencoPicchetto) {
    setObjectName("GestioneUnione");
    setModal(true);
    const QString titolo = picchetto_ ? "Apri Colonne Picchetto Salvate" : "Apri sistemi colonnari:";
    setWindowTitle(titolo);

    const RiquadroFileSalvati riquadro = CreaRiquadroFileSalvati(
        picchetto_ ? titolo : QString("Apri, sistemi colonnari"),
        {{110, Qt::AlignCenter}, {130, Qt::AlignCenter}, {80, Qt::AlignLeft | Qt::AlignVCenter}},
        picchetto_ ? 23 : 30, QSize(340, 300), this);
    frame2_ = riquadro.frame;
    elenco_ = riquadro.elenco;
    text1_ = riquadro.nome;

    const PulsantiFileSalvati pulsanti =
        CreaPulsantiFileSalvati("Annulla", " Elimina Sistema Evidenziato ", this);
    apri_ = pulsanti.apri;
    elimina_ = pulsanti.elimina;
    chiudi_ = pulsanti.chiudi;
    QPushButton* aiuto = pulsanti.aiuto;
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(frame2_);
    tutto->addLayout(pulsanti.riga);
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    connect(apri_, &QPushButton::clicked, this, &GestioneUnione::Scegli);
    connect(elimina_, &QPushButton::clicked, this, &GestioneUnione::Elimina);
    connect(chiudi_, &QPushButton::clicked, this, &GestioneUnione::reject);
    connect(aiuto, &QPushButton::clicked, this, [this] { ApriAiuto(cartella_, "GestioneUnione"); });
    // The signal also carries a double-click flag, which Qt drops for a slot without parameters:
    // Enter and double click act alike here.
    connect(elenco_, &ElencoFileSalvati::Scelta, this, &GestioneUnione::Scegli);
    connect(elenco_, &ElencoFileSalvati::Eliminazione, this, &GestioneUnione::Elimina);

    Elenca();
    apri_->setFocus();
    RipristinaPosizione(this, stato_, SlotPosizione);
    connect(this, &QDialog::finished, this,
            [this] { RicordaPosizione(this, stato_, SlotPosizione); });
}

void GestioneUnione::Elenca() {
    std::vector<std::vector<QString>> righe;
    if (picchetto_) {
        // Sets show no column total, but the row still supplies an empty third cell to match the
        // three columns of the list.
        for (const VoceSistema& v : ElencaSistemi(cartella_, Elenchi::Picchetto))
            righe.push_back({QString::fromStdString(v.titolo), QString::fromStdString(v.nome), ""});
    } else {
        const SistemaInMemoria corrente{stato_.NomeSistema, stato_.TipoSistema, stato_.ColonneTotali};
        for (const VoceSistema& v : ElencaSistemi(cartella_, Elenchi::Colonnari, &corrente))
            righe.push_back({QString::fromStdString(v.titolo), QString::fromStdString(v.nome),
                             " " + QString::number(v.colonne)});
    }
    elenco_->Riempi(righe);
}

void GestioneUnione::Scegli() {
    const QString nome = elenco_->Nome();
    if (nome.isEmpty()) return;
    // A system named Prova is returned as "Prova.cna", a set under its trimmed name alone. The
    // answer is written before accept, so it is in place when the caller resumes.
    stato_.NomeRidotto = picchetto_ ? nome.trimmed().toStdString() : nome.toStdString() + ".cna";
    accept();
}

void GestioneUnione::Elimina() {
    const std::string nome = elenco_->Nome().toStdString();
    if (nome.empty()) return;
    // The answer is also left in the shared ModoAvviso, and only 1 deletes.
    stato_.ModoAvviso = messaggi_.Avviso(103, "Eliminare il sistema  = " + nome,
                                         {"", "", "Eliminare questo sistema = " + nome, ""});
    if (stato_.ModoAvviso != 1) return;
    bool riuscita = true;
    if (picchetto_) {
        std::error_code ec;
        // With an error_code, remove reports failure without throwing. A file that is already
        // missing sets no error, so it counts as deleted and its row goes too.
        std::filesystem::remove(
            cartella_("picchetto") / FileNellaCartella(cartella_("picchetto"), nome + ".txt"), ec);
        riuscita = !ec;
    } else {
        riuscita = EliminaFileSistema(cartella_, nome);
    }
    if (!riuscita) {
        AvvisoEliminazioneNonRiuscita(messaggi_, nome);
        return;
    }
    SuonoCestino(cartella_);
    // The row is removed only after the deletion succeeded; the failure path returns earlier and
    // keeps it. The folder is not read again.
    elenco_->TogliRigaCorrente();
}

} // namespace numelio
