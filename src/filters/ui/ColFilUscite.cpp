/*
 * Runs one modal dialog in four modes that gives a single set of presences to a range of filter
 * rows. The constructor builds the controls, reads the columns file in the Sistemi mode and ends
 * in PreparaIntervallo, which sizes the range fields from the source. The presence grid is bound
 * to scelte_, and Ok() combines that row with the range. It then either appends new rows through
 * Importa() or sets the presences of existing ones. Messages and captions come from a text table
 * picked by the list's profile.
 */
#include "filters/ui/ColFilUscite.h"

#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "filters/ImportaFiltri.h"
#include "filters/ui/CampoIntervallo.h"
#include "filters/ui/PresenzeFiltro.h"
#include "shell/ui/ServiziFinestre.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace numelio {

namespace {

// Used both to restore and to store the position, so every mode of the window shares one
// remembered place.
constexpr int SlotPosizione = 13;

// Testo counts as a system here, so a text import takes the second object name of the table.
bool ConSistema(ModoColFil m) {
    return m == ModoColFil::Sistemi || m == ModoColFil::Testo;
}

// What the window says, for the filter list and for a board.
struct TestiColFil {
    const char* nomi[2]; // the window with the draws, the one with the systems
    // Indexed by the numeric value of ModoColFil, as is intervallo, so the entries must keep the
    // enum's order: Sistemi is 2 and picks the third string. Reordering the enum means reordering
    // both tables.
    const char* titoli[4];
    const char* intervallo[4];
    const char* titoloAvviso;
    RigheAvviso senzaPresenze;
};
const TestiColFil TestiFiltri = {
    {"ColFilUscite", "ColFilUsciteSistem"},
    {"Importazione colonne vincenti:", "Modifica Punteggi",
     "Importa Sistemi:", "Inserire i punti per le colonne di Testo:"},
    {"Importa colonne sistemi:", "Modifica dalla colonna alla ..",
     "Importa colonne sistemi:", "Importa colonne sistemi:"},
    "Colonne filtro And:",
    {"", "Inserisci le presenze da voler conseguire  grazie..!", "", ""},
};
const TestiColFil TestiQuadro = {
    {"ColAndOrUscite", "ColAndOrUsciteSist"},
    {"Importazione colonne vincenti:", "Modifica Punteggi",
     "Importa sistemi:", "Inserire i punti per le colonne di Testo:"},
    {"Importa colonne vincenti", "Modifica dalla colonna alla ..",
     "Importa colonne sistemi:", "Importa colonne sistemi:"},
    "Colonne filtro:",
    {"Inserisci le Colonne filtro da voler", "conseguire  grazie..!", "", ""},
};

// The reference is to a table that lives as long as the program, so callers may keep it.
const TestiColFil& Testi(const ElencoFiltri& e) {
    return e.Profilo() == ProfiloElenco::Quadro ? TestiQuadro : TestiFiltri;
}

// The lines of a columns file, each one a column of the system.
int64_t RigheDelFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, so a line ending in CR LF still counts once. A file
    // that cannot be opened gives 0.
    std::ifstream f(file, std::ios::binary);
    return std::count(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>(), '\n');
}

} // namespace

// The references to stato, messaggi and elenco are kept, so these objects must outlive the dialog.
// The source is moved into fonte_, and from here on only the member may be read, not the
// parameter.
ColFilUscite::ColFilUscite(StatoProgramma& stato, const CartellaProgramma& cartella,
                           Messaggi& messaggi, ElencoFiltri& elenco, FonteColFil fonte,
                           QWidget* parent)
    : QDialog(parent), stato_(stato), messaggi_(messaggi), elenco_(elenco),
      fonte_(std::move(fonte)) {
    const TestiColFil& testi = Testi(elenco_);
    const bool quadro = elenco_.Profilo() == ProfiloElenco::Quadro;
    setObjectName(testi.nomi[ConSistema(fonte_.modo) ? 1 : 0]);
    setModal(true);
    setWindowTitle(testi.titoli[static_cast<int>(fonte_.modo)]);

    presenze_ = new PresenzeFiltro(quadro ? PresenzeImportaQuadro : PresenzeFiltri,
                                   stato_.NomiLivello, this);
    // The grid works directly on scelte_; Ok() reads that row and never asks the grid for it.
    presenze_->Lega(&scelte_);

    frame2_ = new QGroupBox(testi.intervallo[static_cast<int>(fonte_.modo)], this);
    frame2_->setObjectName("Frame2");
    auto* f2 = new QGridLayout(frame2_);
    da_ = new CampoIntervallo("0", frame2_);
    a_ = new CampoIntervallo("1", frame2_);
    auto* etichettaDa = new QLabel("Da:", frame2_);
    etichettaDa->setObjectName("Label10");
    auto* etichettaA = new QLabel("A:", frame2_);
    etichettaA->setObjectName("Label11");
    f2->addWidget(etichettaDa, 0, 0);
    f2->addWidget(da_, 0, 1);
    f2->addWidget(etichettaA, 1, 0);
    f2->addWidget(a_, 1, 1);
    // The field left last wins: with A at 5, leaving Da at 7 raises A to 7, while leaving A at 5
    // with Da at 7 lowers Da to 5.
    connect(da_, &CampoIntervallo::Lasciato, this, [this] {
        if (a_->Valore() < da_->Valore()) a_->ImpostaValore(da_->Valore());
    });
    connect(a_, &CampoIntervallo::Lasciato, this, [this] {
        if (a_->Valore() < da_->Valore()) da_->ImpostaValore(a_->Valore());
    });

    framCondizione_ = new QGroupBox("Valori  inseribili", this);
    framCondizione_->setObjectName("FramCondizione");
    auto* fc = new QGridLayout(framCondizione_);
    auto* min = new QLabel("Min.", framCondizione_);
    auto* zero = new QLabel("0", framCondizione_);
    zero->setObjectName("Label12");
    auto* max = new QLabel("Max.", framCondizione_);
    massimo_ = new QLabel(framCondizione_);
    massimo_->setObjectName("Label13");
    fc->addWidget(min, 0, 0);
    fc->addWidget(zero, 0, 1);
    fc->addWidget(max, 1, 0);
    fc->addWidget(massimo_, 1, 1);

    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("Command10");
    annulla_ = new QPushButton(" Annulla", this);
    annulla_->setObjectName("Command11");
    ricerca_ = new QPushButton(this);
    ricerca_->setObjectName("Command13");
    ricerca_->setIcon(
        QIcon::fromTheme("edit-find", style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    ricerca_->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricerca_->setVisible(fonte_.modo == ModoColFil::Vincenti && fonte_.ricerca);
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    // cartella is captured by reference and used at each click, so it too must outlive the dialog.
    // The object name set above selects the help topic.
    connect(aiuto, &QPushButton::clicked, this,
            [this, &cartella] { ApriAiuto(cartella, objectName()); });

    auto* l = new QVBoxLayout(this);
    l->addWidget(presenze_);
    auto* centro = new QHBoxLayout;
    centro->addWidget(frame2_, 1);
    centro->addWidget(framCondizione_);
    l->addLayout(centro);
    auto* basso = new QHBoxLayout;
    basso->addWidget(aiuto);
    basso->addWidget(ricerca_);
    basso->addStretch();
    basso->addWidget(ok_);
    basso->addWidget(annulla_);
    l->addLayout(basso);
    // The dialog is held at its layout's size hint, so it shrinks when the Testo mode hides the
    // two frames.
    l->setSizeConstraint(QLayout::SetFixedSize);
    // Without this, Enter pressed in a field could trigger one of these buttons, as QDialog does
    // with auto-default ones.
    for (QPushButton* b : {ok_, annulla_, ricerca_, aiuto})
        b->setAutoDefault(false);

    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(annulla_, &QPushButton::clicked, this, [this] { reject(); });
    connect(ricerca_, &QPushButton::clicked, this, [this] {
        if (!fonte_.ricerca) return;
        // A new search replaces the draws, so the limits must be computed again: 30 draws found
        // make 30 the new maximum.
        fonte_.estrazioni = fonte_.ricerca();
        PreparaIntervallo();
    });

    // The rows are already fixed by primaRiga and ultimaRiga, so there is no range to ask for.
    if (fonte_.modo == ModoColFil::Testo) {
        frame2_->hide();
        framCondizione_->hide();
    }
    if (fonte_.modo == ModoColFil::Sistemi) {
        const ColonneSistemaLette letto =
            LeggiColonneSistema(fonte_.fileColonne, stato_.NumeroMassimo, elenco_.Capienza());
        // On failure the construction still completes, with no columns and a maximum of 0; callers
        // must test Pronta() before showing the window.
        if (!letto.lettura) {
            messaggi_.Avviso(113, "Sistema non valido:",
                             {letto.lettura.motivo, "Nessuna colonna e stata importata.", "", ""});
            pronta_ = false;
        } else {
            colonneSistema_ = letto.lettura.righe;
            if (letto.oltre && quadro)
                messaggi_.Avviso(
                    113, "Troppe Colonne :",
                    {"", "Sistema con troppe colonne" + Str(RigheDelFile(fonte_.fileColonne)),
                     "Verranno Caricate le prime = 1000 Colonne", ""});
            else if (letto.oltre)
                messaggi_.Avviso(
                    113, "Troppe Colonne :",
                    {"",
                     "Sistema con troppe colonne oltre le " + std::to_string(elenco_.Capienza()),
                     "Verranno Caricate le prime = " + std::to_string(elenco_.Capienza()) +
                         " Colonne",
                     ""});
        }
    }
    // Must follow the reading of the file, because the Sistemi maximum is the size of
    // colonneSistema_.
    PreparaIntervallo();
    RipristinaPosizione(this, stato_, SlotPosizione);
}

// Both accept() and reject() pass through here, so the position is stored whichever way the dialog
// ends.
void ColFilUscite::done(int risultato) {
    RicordaPosizione(this, stato_, SlotPosizione);
    QDialog::done(risultato);
}

// The indices have gaps: 2, like any other unlisted value, gives null.
QPushButton* ColFilUscite::Command1(int i) const {
    return i == 0 ? ok_ : i == 1 ? annulla_ : i == 3 ? ricerca_ : nullptr;
}

QLabel* ColFilUscite::Label1(int i) const {
    return i == 3 ? massimo_ : nullptr;
}

void ColFilUscite::PreparaIntervallo() {
    switch (fonte_.modo) {
    case ModoColFil::Vincenti:
        disponibili_ = static_cast<int32_t>(fonte_.estrazioni.size());
        break;
    case ModoColFil::CambiaPunteggio:
        disponibili_ = fonte_.righe;
        break;
    case ModoColFil::Sistemi:
        disponibili_ = static_cast<int32_t>(colonneSistema_.size());
        break;
    case ModoColFil::Testo:
        disponibili_ = 0;
        break;
    }
    // Cleared with each new source, so UltimaImportata() cannot report an earlier import.
    ultimaImportata_ = 0;
    massimo_->setText(QString::number(disponibili_));
    da_->ImpostaMassimo(disponibili_);
    a_->ImpostaMassimo(disponibili_);
}

void ColFilUscite::Ok() {
    int32_t da = da_->Valore(), a = a_->Valore();
    // Orders the range once more before use, without relying on the fields' signals; here Da
    // always wins.
    if (a < da) {
        a_->ImpostaValore(da);
        a = da;
    }
    // One non-zero entry in either punti or consecutivi is enough to go on.
    const bool qualcuna =
        std::any_of(scelte_.punti.begin(), scelte_.punti.end(), [](uint8_t c) { return c > 0; }) ||
        std::any_of(scelte_.consecutivi.begin(), scelte_.consecutivi.end(),
                    [](uint8_t c) { return c > 0; });
    const TestiColFil& testi = Testi(elenco_);
    if (!qualcuna) {
        messaggi_.Avviso(113, testi.titoloAvviso, testi.senzaPresenze);
        return;
    }
    const IntervalloRighe in = IntervalloRigheDi(da, a);
    switch (fonte_.modo) {
    case ModoColFil::Vincenti:
        // The result is ignored: when the rows do not fit, the window still closes and
        // UltimaImportata() stays 0.
        Importa(RigheDaEstrazioni(fonte_.estrazioni, in, scelte_));
        break;
    case ModoColFil::Sistemi:
        // On a board the window stays open for another range after too many.
        if (!Importa(RigheDelSistema(colonneSistema_, in, scelte_)) &&
            elenco_.Profilo() == ProfiloElenco::Quadro)
            return;
        break;
    case ModoColFil::CambiaPunteggio:
        // The upper end is capped at the rows of the list: with 40 rows, an end of 60 becomes 40.
        elenco_.ImpostaPresenze(in.da, std::min(in.a, fonte_.righe), scelte_);
        break;
    case ModoColFil::Testo:
        // primaRiga is the last row before the import, hence the + 1: with 12 and 15, the rows set
        // are 13 to 15.
        elenco_.ImpostaPresenze(fonte_.primaRiga + 1, fonte_.ultimaRiga, scelte_);
        break;
    }
    accept();
}

bool ColFilUscite::Importa(const std::vector<RigaFiltro>& nuove) {
    // Having nothing to add is not a refusal: the window may close, and UltimaImportata() stays 0.
    if (nuove.empty()) return true;
    const int32_t ultima = elenco_.Accoda(nuove);
    // A last row above the capacity is how Accoda reports a refusal: with room for 1000, a result
    // of 1010 is shown in the message and false is returned.
    if (ultima > elenco_.Capienza()) {
        messaggi_.Avviso(113, Testi(elenco_).titoloAvviso,
                         {"", "Troppe colonne  N°=" + Str(ultima),
                          "Max " + std::to_string(elenco_.Capienza()) + " colonne", ""});
        return false;
    }
    ultimaImportata_ = ultima;
    return true;
}

} // namespace numelio
