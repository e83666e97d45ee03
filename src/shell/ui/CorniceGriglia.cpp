/*
 * Couples a table model with a view, sorts it on heading clicks and sends its texts to a file or
 * to the printer. Setters supply the sort mode, the two export profiles and the print hook; after
 * each output setter the buttons made by Pulsante are enabled or disabled anew. The save commands
 * ask for a path and pass it to the export methods, whose failures go through Riferisci. Every
 * output takes the texts from the model at that moment, so it follows the latest sort.
 */
#include "shell/ui/CorniceGriglia.h"

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/DialoghiFile.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

CorniceGriglia::CorniceGriglia(ModelloTabella* modello, ServiziGriglia servizi, QWidget* parent)
    : QWidget(parent), modello_(modello), servizi_(servizi) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vista_ = new QTableView(this);
    // The view does not take ownership of the model, and the frame keeps a plain pointer to it, so
    // the model must outlive their use of it.
    vista_->setModel(modello_);
    vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own sorting stays off, leaving ClicIntestazione alone to choose the direction.
    vista_->setSortingEnabled(false);
    vista_->horizontalHeader()->setSortIndicatorShown(false);
    vista_->horizontalHeader()->setHighlightSections(false);
    vista_->horizontalHeader()->setSectionsClickable(false);
    layout->addWidget(vista_);
    connect(vista_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CorniceGriglia::ClicIntestazione);
}

// Headings report clicks only while they are clickable. Changing the mode keeps the directions
// remembered from earlier clicks.
void CorniceGriglia::ImpostaOrdinamento(OrdinamentoGriglia modo) {
    ordinamento_ = modo;
    vista_->horizontalHeader()->setSectionsClickable(modo != OrdinamentoGriglia::Nessuno);
}

void CorniceGriglia::ImpostaEsportazioneTesto(ProfiloTesto profilo) {
    testo_ = std::move(profilo);
    AggiornaPulsanti();
}

void CorniceGriglia::ImpostaEsportazioneExcel(ProfiloFoglio profilo) {
    foglio_ = std::move(profilo);
    AggiornaPulsanti();
}

void CorniceGriglia::ImpostaStampa(StampaTabella stampa) {
    stampa_ = std::move(stampa);
    AggiornaPulsanti();
}

void CorniceGriglia::ClicIntestazione(int colonna) {
    // The method is public, so the column is checked here before it is used as an index.
    if (colonna < 0 || colonna >= modello_->columnCount()) return;
    bool discendente = true;
    switch (ordinamento_) {
    case OrdinamentoGriglia::Nessuno:
        return;
    case OrdinamentoGriglia::PerColonna: {
        // The list grows as columns are clicked; new entries are false, meaning that the first
        // sort descends.
        if (ascendenteProssimo_.size() <= static_cast<size_t>(colonna))
            ascendenteProssimo_.resize(static_cast<size_t>(colonna) + 1, false);
        // A vector<bool> hands out a proxy instead of a bool&, so auto&& is needed to write the
        // flag back. The first click reads false, sorts descending and stores true; the second
        // sorts ascending and stores false.
        auto&& prossimo = ascendenteProssimo_[static_cast<size_t>(colonna)];
        discendente = !prossimo;
        prossimo = !prossimo;
        break;
    }
    case OrdinamentoGriglia::Alternato:
        // From the start value 0 the code becomes 4 (descending), then 3, then 4 again, whichever
        // column is clicked.
        ordineAlternato_ = ordineAlternato_ < 4 ? 4 : 3;
        discendente = ordineAlternato_ == 4;
        break;
    }
    modello_->Ordina(colonna, discendente);
    // Emitted after the sort, so receivers find the rows in their new order.
    emit Ordinata(colonna);
}

// Shows a message only on failure and only if a message service was given; the result tells the
// caller in either case.
bool CorniceGriglia::Riferisci(const Esito& e, const QString& percorso) {
    if (!e && servizi_.messaggi)
        servizi_.messaggi->Avviso(
            113, "Salva ",
            {"Il file non può essere scritto:", percorso.toStdString(), e.messaggio, ""});
    return static_cast<bool>(e);
}

bool CorniceGriglia::EsportaTesto(const QString& percorso) {
    // A missing profile returns false without a message, unlike a failed write.
    if (!testo_) return false;
    return Riferisci(ScriviEsportazioneTesto(percorso.toStdString(), modello_->Testi(), *testo_),
                     percorso);
}

bool CorniceGriglia::EsportaExcel(const QString& percorso) {
    if (!foglio_) return false;
    return Riferisci(ScriviEsportazioneExcel(percorso.toStdString(), modello_->Testi(), *foglio_),
                     percorso);
}

QString CorniceGriglia::ChiediFile(const QString& descrizione, const QString& modello) {
    const QString filtro = FiltroDialogo(descrizione, modello);
    const QString cartella = servizi_.cartella
                                 ? QString::fromStdString(servizi_.cartella->Radice().string())
                                 : QString();
    // With no program state there is no system name to propose, so the plain path dialog is used.
    if (!servizi_.stato)
        return ScegliPercorso(this, int(ModoDialogo::Salva), "Salva ", {}, filtro, cartella);
    return ScegliFile(this, *servizi_.stato, int(ModoDialogo::Salva), "Salva ",
                      QString::fromStdString(servizi_.stato->NomeSistema), filtro, cartella);
}

void CorniceGriglia::SalvaTesto() {
    if (!testo_) return;
    const QString f = ChiediFile("File testo (*.txt)", "*.txt");
    // An empty path means that the dialog was cancelled.
    if (!f.isEmpty()) EsportaTesto(f);
}

void CorniceGriglia::SalvaExcel() {
    if (!foglio_) return;
    const QString f = ChiediFile("File Excel (*.xlsx)", "*.xlsx");
    if (!f.isEmpty()) EsportaExcel(f);
}

void CorniceGriglia::Stampa() {
    // Calling an empty std::function would throw, so the hook is tested first. It receives the
    // top-level window, not this frame.
    if (stampa_) stampa_(modello_->Testi(), window());
}

bool CorniceGriglia::Disponibile(ComandoGriglia comando) const {
    switch (comando) {
    case ComandoGriglia::Excel:
        return foglio_.has_value();
    case ComandoGriglia::Testo:
        return testo_.has_value();
    case ComandoGriglia::Stampa:
        return static_cast<bool>(stampa_);
    }
    return false;
}

// The button belongs to genitore, while the frame keeps only a pointer to it. The object name uses
// the enumeration's value, so Testo gives "ComandiF2".
QPushButton* CorniceGriglia::Pulsante(ComandoGriglia comando, QWidget* genitore) {
    auto* b = new QPushButton(genitore);
    b->setObjectName(QString("ComandiF%1").arg(static_cast<int>(comando)));
    b->setFixedSize(41, 41);
    switch (comando) {
    case ComandoGriglia::Excel:
        b->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        b->setToolTip("Exporta in Excel");
        connect(b, &QPushButton::clicked, this, &CorniceGriglia::SalvaExcel);
        break;
    case ComandoGriglia::Testo:
        b->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
        b->setToolTip(" Salva in TXT ");
        connect(b, &QPushButton::clicked, this, &CorniceGriglia::SalvaTesto);
        break;
    case ComandoGriglia::Stampa:
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
        b->setToolTip("Anteprima di Stampa");
        connect(b, &QPushButton::clicked, this, &CorniceGriglia::Stampa);
        break;
    }
    // Sets the state for what has been supplied so far; a profile or hook given later updates it
    // through AggiornaPulsanti, so the window may do either first.
    b->setEnabled(Disponibile(comando));
    pulsanti_.emplace_back(comando, b);
    // Drops a deleted button from the list, or AggiornaPulsanti would follow a dangling pointer.
    connect(b, &QObject::destroyed, this,
            [this, b] { std::erase_if(pulsanti_, [b](const auto& p) { return p.second == b; }); });
    return b;
}

CorniceGriglia::~CorniceGriglia() {
    // The buttons may be the frame's own children, destroyed after this part of it: their
    // `destroyed` must no longer reach the list of buttons.
    for (auto& voce : pulsanti_)
        disconnect(voce.second, &QObject::destroyed, this, nullptr);
}

void CorniceGriglia::AggiornaPulsanti() {
    for (auto& [comando, b] : pulsanti_)
        b->setEnabled(Disponibile(comando));
}

} // namespace numelio
