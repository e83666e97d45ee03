// The windows of the recovery levels, the links, the point boards, the weighted sums and the
// weight tables in the main window's registry, opened modally from the condition menu, the
// conditions overview, the report of a drawn column and the Elaborazione menu.

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "conditions/ui/FinestraGruppi.h"
#include "conditions/ui/FinestraLivelli.h"
#include "conditions/ui/FinestraPesi.h"
#include "conditions/ui/FinestraPicchettoSomma.h"
#include "conditions/ui/ServiziCondizioni.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"

namespace numelio {

namespace {

void ApriLivelli(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    FinestraLivelli w(s, c, ServiziModificaDi(s, c, z), &z);
    w.exec();
}

void ApriPesi(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    FinestraPesi w(s, c, ServiziModificaDi(s, c, z), &z);
    w.exec();
}

void ApriPicchettoSomma(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    FinestraPicchettoSomma w(s, c, ServiziModificaDi(s, c, z), &z);
    w.exec();
}

void ApriLinks(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    FinestraGruppi w(s, c, ServiziModificaDi(s, c, z), TipoGruppo::Link, &z);
    w.exec();
}

void ApriLinksPunti(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    FinestraGruppi w(s, c, ServiziModificaDi(s, c, z), TipoGruppo::Punti, &z);
    w.exec();
}

} // namespace

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::livellazione, ApriLivelli);
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::PicchettoS, ApriPesi);
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::PicchettoSomma, ApriPicchettoSomma);
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Links, ApriLinks);
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::LinksPunti, ApriLinksPunti);

} // namespace numelio
