/*
 * Builds three hidden frames of statistics grids and fills them on request: each computation hands
 * its result to a model, which its grid displays. StatisticheColonna and FrequenzaNumeri read the
 * draws from the archive at each call and empty their models if that fails, while
 * DistribuzioneSistema works on the columns held in memory and needs no draws. Only
 * StatisticheColonna shows its own frame; the other two fill theirs without showing it. Nascondi
 * hides all three together.
 */
#include "filters/ui/PannelliStatisticheFiltro.h"

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "conditions/MessaggiCondivisi.h"
#include "conditions/StatisticheConteggi.h"
#include "conditions/ui/ModelloAnniConteggi.h"
#include "filters/ui/ModelloStatisticheFiltro.h"
#include "forecast/StatistichePronostico.h"
#include "shell/ui/CorniceGriglia.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

// The frames belong to the window and the models to this object, itself a child of the window, so
// Qt frees them all with it. The state and the folder are kept by reference and must outlive this
// object.
PannelliStatisticheFiltro::PannelliStatisticheFiltro(StatoProgramma& stato,
                                                     const CartellaProgramma& cartella,
                                                     Messaggi* messaggi, QWidget* finestra)
    : QObject(finestra), stato_(stato), cartella_(cartella), messaggi_(messaggi) {
    ServiziGriglia sg;
    sg.stato = &stato_;
    sg.cartella = &cartella_;
    sg.messaggi = messaggi_;
    const int larghezze[6] = {46, 50, 66, 52, 52, 44};

    fram_ = new QGroupBox("Statistiche sulla colonna evidenziata:", finestra);
    fram_->setObjectName("Fram");
    auto* ff = new QVBoxLayout(fram_);
    modelloStatistiche_ = new ModelloStatisticheFiltro(TabellaFiltro::Valori, 7, this);
    statistiche_ = new CorniceGriglia(modelloStatistiche_, sg, fram_);
    statistiche_->Vista()->setObjectName("MSFLStatistiche");
    statistiche_->Vista()->verticalHeader()->hide();
    for (int c = 0; c < 6; ++c)
        statistiche_->Vista()->setColumnWidth(c, larghezze[c]);
    statistiche_->setMinimumSize(330, 230);
    modelloAnni_ = new ModelloAnniConteggi(7, this, "Anno");
    anni_ = new CorniceGriglia(modelloAnni_, sg, fram_);
    anni_->ImpostaOrdinamento(OrdinamentoGriglia::PerColonna);
    anni_->Vista()->setObjectName("MSFlexGrid2");
    anni_->Vista()->verticalHeader()->hide();
    for (int c = 0; c < 8; ++c)
        anni_->Vista()->setColumnWidth(c, c == 0 ? 46 : 36);
    anni_->setMinimumSize(330, 230);
    ff->addWidget(statistiche_);
    ff->addWidget(anni_);
    // An explicit hide is needed, because a child that was not hidden would appear together with
    // its window; Nascondi also relies on this state.
    fram_->hide();

    framFrequenza_ = new QGroupBox("Frequenza Numeri:", finestra);
    framFrequenza_->setObjectName("FramFrequenza");
    auto* fq = new QVBoxLayout(framFrequenza_);
    // The row count is taken from NumeroMassimo once, here: a later change of that number does not
    // add or remove rows.
    modelloFrequenza_ =
        new ModelloStatisticheFiltro(TabellaFiltro::Numeri, stato_.NumeroMassimo, this);
    frequenza_ = new CorniceGriglia(modelloFrequenza_, sg, framFrequenza_);
    frequenza_->ImpostaOrdinamento(OrdinamentoGriglia::PerColonna);
    frequenza_->Vista()->setObjectName("MSFrequenza");
    frequenza_->Vista()->verticalHeader()->hide();
    frequenza_->Vista()->verticalHeader()->setDefaultSectionSize(18);
    for (int c = 0; c < 6; ++c)
        frequenza_->Vista()->setColumnWidth(c, larghezze[c]);
    frequenza_->setMinimumSize(330, 420);
    fq->addWidget(frequenza_);
    framFrequenza_->hide();

    frame1_ = new QGroupBox("Sistema:", finestra);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    modelloSistema_ = new ModelloStatisticheFiltro(TabellaFiltro::Sistema, 7, this);
    sistema_ = new QTableView(frame1_);
    sistema_->setObjectName("MSFLStatistiche2");
    sistema_->setModel(modelloSistema_);
    sistema_->verticalHeader()->hide();
    sistema_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sistema_->setColumnWidth(0, 40);
    sistema_->setColumnWidth(1, 80);
    sistema_->setMinimumSize(140, 200);
    f1->addWidget(sistema_);
    frame1_->hide();
}

// One computation fills both the grid by value and the grid by year, so the two agree and perAnno
// only chooses which one is visible. On failure the visibility is left alone: a frame already on
// screen stays there with its figures emptied.
bool PannelliStatisticheFiltro::StatisticheColonna(const InsiemeNumeri& filtro, MisuraFiltro misura,
                                                   bool perAnno) {
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    if (!letto || !letto->aperto) {
        // Old figures would pass for the draws in play: nothing is shown.
        modelloStatistiche_->Svuota();
        modelloAnni_->Imposta({});
        if (messaggi_) AvvisoEstrazioniInGiocoMancanti(*messaggi_);
        return false;
    }
    StatisticheConteggio s = CalcolaStatisticheConteggio(
        MisuraDelFiltro(filtro, misura), letto->estrazioni, stato_.EstrazioniInGioco, 7);
    modelloStatistiche_->Imposta(s.valori);
    // The yearly part is moved out last, as nothing reads s after this.
    modelloAnni_->Imposta(std::move(s.anni));
    statistiche_->setVisible(!perAnno);
    anni_->setVisible(perAnno);
    fram_->show();
    return true;
}

void PannelliStatisticheFiltro::DistribuzioneSistema(const InsiemeNumeri& filtro,
                                                     MisuraFiltro misura) {
    // An empty result is passed on as it is, and the model turns it into the notice of too many
    // columns.
    modelloSistema_->ImpostaDistribuzione(
        DistribuzioneFiltro(stato_.Memoria, stato_.ColonneInMemoria, filtro, misura));
}

void PannelliStatisticheFiltro::FrequenzaNumeri() {
    const auto letto = EstrazioniDi(cartella_, FileArchivioInGioco);
    if (!letto || !letto->aperto) {
        modelloFrequenza_->Svuota();
        if (messaggi_) AvvisoEstrazioniInGiocoMancanti(*messaggi_);
        return;
    }
    // The count in play is held between 0 and the number of draws read: with 1200 in play and 1000
    // read, prese is 1000, and a negative count gives 0. The loop below can therefore index the
    // draws without a further test.
    const size_t prese =
        std::min(letto->estrazioni.size(),
                 static_cast<size_t>(std::max<int64_t>(stato_.EstrazioniInGioco, 0)));
    std::vector<NumeriEstrazione> numeri;
    numeri.reserve(prese);
    for (size_t i = 0; i < prese; ++i)
        numeri.push_back(letto->estrazioni[i].numeri);
    // The namespace is spelled out because the method of the same name hides the free function
    // here. The final 1 skips entry 0 of the result, so that the row labelled "1" shows entry 1.
    modelloFrequenza_->Imposta(
        numelio::FrequenzaNumeri(numeri, static_cast<int64_t>(prese), stato_.NumeroMassimo), 1);
}

bool PannelliStatisticheFiltro::Nascondi() {
    // isHidden tells whether the frame itself was hidden, not whether it can be seen, so the
    // answer holds even while the window is not on screen.
    if (fram_->isHidden() && framFrequenza_->isHidden() && frame1_->isHidden()) return false;
    fram_->hide();
    framFrequenza_->hide();
    frame1_->hide();
    return true;
}

} // namespace numelio
