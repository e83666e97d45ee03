/*
 * Holds what the windows derived from it share: the list, the editor working on it and pointers to
 * controls. Those pointers stay null until the derived window sets them, so MostraRigaCorrente
 * needs grande_ in place first.
 */
#include "filters/ui/FinestraElencoFiltri.h"

#include "engine/ui/CalcoloImmediato.h"
#include "filters/ui/ModelloElencoFiltri.h"
#include "filters/ui/PannelliStatisticheFiltro.h"

#include <QTableView>

namespace numelio {

// editore_ is built on elenco_, so elenco_ must stay declared before it in the class.
FinestraElencoFiltri::FinestraElencoFiltri(StatoProgramma& stato, const CartellaProgramma& cartella,
                                           ServiziColonneFiltro servizi,
                                           ProfiloElenco profiloElenco,
                                           ProfiloPresenze profiloPresenze, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), servizi_(std::move(servizi)),
      elenco_(profiloElenco), editore_(elenco_, profiloPresenze) {}

FinestraElencoFiltri::~FinestraElencoFiltri() = default;

QPushButton* FinestraElencoFiltri::Cancella(int i) const {
    const auto it = cancella_.find(i);
    return it == cancella_.end() ? nullptr : it->second;
}

void FinestraElencoFiltri::VaiARiga(int32_t riga) {
    VaiARigaElenco(grande_, modello_, riga);
}

void FinestraElencoFiltri::MostraRigaCorrente() {
    grande_->scrollTo(grande_->currentIndex());
}

} // namespace numelio
