// The windows of the analysis of a system in the main window's registry: the column viewer,
// the checks against a draw, the back-test over the draws in play, the win distribution and
// the win graph.

#include "analysis/ui/ColonneSulVideo.h"
#include "analysis/ui/Comfronto.h"
#include "analysis/ui/Comfronto2.h"
#include "analysis/ui/Confrontiamo.h"
#include "analysis/ui/DebuGG.h"
#include "analysis/ui/Spoglio.h"
#include "common/NomiFinestre.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "systems/ui/FinestreSistemaReali.h"

namespace numelio {

namespace {

// A condition editor opened from the report's rows goes through the registry.
void ApriSpoglio(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    ServiziSpoglio sv;
    sv.apri = [&s, &c, &z](std::string_view nome) { return z.Registro().Esegui(nome, s, c, z); };
    Spoglio w(s, c, z.Lavori(), z.Avvisi(), &z, std::move(sv));
    w.exec();
}

void ApriConfrontiamo(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    ServiziConfrontiamo sv;
    if (z.Registro().Registrata(NomiFinestre::Ricerca))
        sv.ricerca = [&s, &c, &z] { z.Registro().Esegui(NomiFinestre::Ricerca, s, c, z); };
    Confrontiamo w(s, c, z.Lavori(), z.Avvisi(), &z, std::move(sv));
    w.exec();
}

} // namespace

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::spoglio, ApriSpoglio);
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Confrontiamo, ApriConfrontiamo);
// The menus and the forecast window call it just before they show "Spoglio:".
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::CursoreSuSpoglio,
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio&) {
                              Spoglio::CursoreAllaProssimaApertura();
                          });
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::DebuGG, ApriDebuGG);
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ColonneSulVideo,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              FinestreSistemaReali finestre(z);
                              ColonneSulVideo w(s, c, z.Lavori(), z.Avvisi(), &finestre, &z);
                              w.exec();
                          });
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Comfronto2,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              Comfronto2 w(s, c, z.Lavori(), z.Avvisi(), &z);
                              w.exec();
                          });
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Comfronto,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              Comfronto w(s, c, z.Lavori(), z.Avvisi(), &z);
                              w.exec();
                          });

} // namespace numelio
