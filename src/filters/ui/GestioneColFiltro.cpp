/*
 * Lists the files of one kind found in one folder and hands back the path of the one picked. tipo_
 * fixes folder, extension and whether deleting is allowed; Cartella and Estensione derive the
 * first two for Apri and Elimina. Apri stores the path in scelto_ and accepts, while done clears
 * it on any other result, so a caller reads Scelto after the dialog has closed. Elimina works on
 * the disk first and on the list afterwards.
 */
#include "filters/ui/GestioneColFiltro.h"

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

namespace numelio {

namespace {

constexpr int SlotPosizione = 19;

} // namespace

// stato, cartella and messaggi are kept as references and must outlive the dialog.
GestioneColFiltro::GestioneColFiltro(StatoProgramma& stato, const CartellaProgramma& cartella,
                                     Messaggi& messaggi, FileFiltri tipo, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi), tipo_(tipo) {
    setObjectName("GestioneColFiltro");
    setWindowTitle("Gestione matrici   ...Colonne filtro:");
    setModal(true);
    const RiquadroFileSalvati r = CreaRiquadroFileSalvati(
        "Inserisci  matrici + sistemi:", {{80, Qt::AlignCenter}, {125, Qt::AlignCenter}}, 23,
        QSize(230, 260), this);
    elenco_ = r.elenco;
    text1_ = r.nome;
    apri_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton), "", this);
    apri_->setObjectName("CommApri");
    apri_->setToolTip(" Apri ");
    elimina_ = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), "", this);
    elimina_->setObjectName("CommGestione");
    elimina_->setToolTip(" Elimina sistema evidenziato ");
    // A saved system is deleted with its settings file, in "Gestione sistemi:".
    elimina_->setEnabled(tipo_ != FileFiltri::Sistemi);
    chiudi_ = new QPushButton("Annulla", this);
    chiudi_->setObjectName("CommApriEsci");
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    // With no auto-default button, Enter is left to the list, whose Scelta signal leads to Apri.
    for (QPushButton* b : {apri_, elimina_, chiudi_, aiuto})
        b->setAutoDefault(false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(r.frame);
    auto* b = new QHBoxLayout;
    b->addWidget(apri_);
    b->addWidget(elimina_);
    b->addWidget(aiuto);
    b->addStretch();
    b->addWidget(chiudi_);
    l->addLayout(b);
    l->setSizeConstraint(QLayout::SetFixedSize);

    connect(apri_, &QPushButton::clicked, this, &GestioneColFiltro::Apri);
    connect(elimina_, &QPushButton::clicked, this, &GestioneColFiltro::Elimina);
    connect(chiudi_, &QPushButton::clicked, this, &GestioneColFiltro::reject);
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, "GestioneColFiltro"); });
    connect(elenco_, &ElencoFileSalvati::Scelta, this, [this] { Apri(); });
    // The list's signal does not pass through the button, so the button's state is tested here to
    // keep saved systems from being deleted by key.
    connect(elenco_, &ElencoFileSalvati::Eliminazione, this, [this] {
        if (elimina_->isEnabled()) Elimina();
    });
    Elenca();
    RipristinaPosizione(this, stato_, SlotPosizione);
    elenco_->setFocus();
}

std::filesystem::path GestioneColFiltro::Cartella() const {
    return cartella_(tipo_ == FileFiltri::Sistemi ? "zuv" : "andor");
}

// Together with Cartella this gives the full place of a name: for Quadri, "prova" is looked for as
// prova.car in andor; for Sistemi, as prova.cna in zuv.
std::string GestioneColFiltro::Estensione() const {
    return tipo_ == FileFiltri::Matrici ? ".cac" : tipo_ == FileFiltri::Quadri ? ".car" : ".cna";
}

// With leggeTestata off, the first column carries the fixed title on each row. A row is title then
// name, matching the two column widths given in the constructor.
void GestioneColFiltro::Elenca() {
    const std::string cartella = tipo_ == FileFiltri::Sistemi ? "zuv" : "andor";
    const std::string estensione = Estensione();
    const RegolaElenco regola{.cartella = cartella,
                              .finale = estensione,
                              .leggeTestata = false,
                              .titoloFisso = tipo_ == FileFiltri::Sistemi ? "Sistemi" : "Matrice",
                              .esclusi = {}};
    std::vector<std::vector<QString>> righe;
    for (const VoceSistema& v : ElencaSistemi(cartella_, regola))
        righe.push_back({QString::fromStdString(v.titolo), QString::fromStdString(v.nome)});
    elenco_->Riempi(righe);
}

// The list shows names without extension, so it is added back before FileNellaCartella looks up
// the name in the folder. scelto_ must be set before accept, which ends the dialog.
void GestioneColFiltro::Apri() {
    const std::string nome = elenco_->Nome().toStdString();
    if (nome.empty()) return; // an empty row is no choice
    scelto_ = Cartella() / FileNellaCartella(Cartella(), nome + Estensione());
    accept();
}

// Public, so it checks the kind of file itself and does not rely on the disabled button.
void GestioneColFiltro::Elimina() {
    const std::string nome = elenco_->Nome().toStdString();
    if (nome.empty() || tipo_ == FileFiltri::Sistemi) return;
    const std::string file = nome + Estensione();
    // Only the answer 1 goes on to delete; any other leaves file and list untouched.
    if (messaggi_.Avviso(103, "Nome colonne filtro = " + file,
                         {"", "", "Eliminare le colonne filtro   = " + file, ""}) != 1)
        return;
    std::error_code e;
    // The error_code overload does not throw for a failed deletion. It returns false with e clear
    // when the file was not there, and false with e set when the system refused.
    if (!std::filesystem::remove(Cartella() / FileNellaCartella(Cartella(), file), e)) {
        // Gone already, or refused by the folder: the list keeps the row and says why.
        if (e)
            AvvisoEliminazioneNonRiuscita(messaggi_, file);
        else
            AvvisoEliminazioneNonRiuscita(messaggi_, file, "Il file non esiste piu.");
        // Read again from the folder, because after a failure the list may no longer match it.
        Elenca();
        return;
    }
    SuonoCestino(cartella_);
    elenco_->TogliRigaCorrente();
}

// accept and reject both end here, so the window's position is saved whichever way it closes.
void GestioneColFiltro::done(int risultato) {
    RicordaPosizione(this, stato_, SlotPosizione);
    if (risultato != Accepted) scelto_.clear();
    QDialog::done(risultato);
}

} // namespace numelio
