// The windows of the checks of a system against a draw in the main window's registry.

#include "analysis/ui/DebuGG.h"
#include "analysis/ui/Spoglio.h"
#include "common/NomiFinestre.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"

namespace numelio {

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::spoglio,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              Spoglio w(s, c, z.Lavori(), z.Avvisi(), &z);
                              w.exec();
                          });
// The menus and the forecast window call it just before they show "Spoglio:".
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::CursoreSuSpoglio,
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio&) {
                              Spoglio::CursoreAllaProssimaApertura();
                          });
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::DebuGG, ApriDebuGG);

} // namespace numelio
