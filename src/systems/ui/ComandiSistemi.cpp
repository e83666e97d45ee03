// The Sistemi menu's commands and the save questions, registered with the main window: "Apri"
// (the systems manager, after the save question), "Salva", "Salva col nome", the new system and
// the questions that the main window's closing and the other commands ask.

#include "systems/ui/ComandiSistemi.h"

#include "common/StatoProgramma.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "systems/AzzeraCondizioni.h"
#include "systems/SistemaCorrente.h"
#include "systems/ui/FinestreSistemaQt.h"
#include "systems/ui/GestioneSalva.h"
#include "systems/ui/GestioneSistemi.h"

namespace numelio {

namespace {

void MostraGestioneSistemi(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    FinestreSistemaQt finestre(z);
    int DevoChiudere = 0;
    SalvareIlFile(s, c, z.Avvisi(), finestre, DevoChiudere);
    if (DevoChiudere == 1) return;
    GestioneSistemi w(s, c, z.Avvisi(), &finestre, &z);
    w.exec();
}

void SalvaColNomeMenu(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    FinestreSistemaQt finestre(z);
    s.TestoScambio = s.NomeSistema;
    GestioneSalva w(s, &z);
    w.exec();
    SalvaColNome(s, c, z.Avvisi(), finestre, s.TestoScambio);
}

} // namespace

void RegistraComandiSistemi(RegistroFinestre& registro) {
    registro.Registra("GestioneSistemi", MostraGestioneSistemi);
    registro.Registra("GestioneSalva", SalvaColNomeMenu);
    registro.Registra("SalvaSistema",
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          FinestreSistemaQt finestre(z);
                          SalvaSistema(s, c, z.Avvisi(), finestre);
                      });
    registro.Registra("NuovoSistema",
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          FinestreSistemaQt finestre(z);
                          NuovoSistema(s, c, z.Avvisi(), finestre);
                      });
    registro.Registra("AzzeraColonne",
                      [](StatoProgramma& s, const CartellaProgramma&, ZUVNumelio& z) {
                          FinestreSistemaQt finestre(z);
                          AzzeraColonne(s, finestre);
                      });
    registro.Registra("AzzeraCondizioni",
                      [](StatoProgramma& s, const CartellaProgramma&, ZUVNumelio& z) {
                          FinestreSistemaQt finestre(z);
                          AzzeraCondizioni(s, finestre);
                      });
    // The two questions report "Annulla" (and a save that failed) in SalvataggioAnnullato.
    registro.Registra("ChiediSalvaSistema",
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          FinestreSistemaQt finestre(z);
                          int annullata = 0;
                          ChiediSalvaSistema(s, c, z.Avvisi(), finestre, annullata);
                          z.SalvataggioAnnullato = annullata;
                      });
    registro.Registra("SalvareIlFile",
                      [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                          FinestreSistemaQt finestre(z);
                          int DevoChiudere = 0;
                          SalvareIlFile(s, c, z.Avvisi(), finestre, DevoChiudere);
                          z.SalvataggioAnnullato = DevoChiudere;
                      });
}

namespace {
[[maybe_unused]] const bool registrati = [] {
    RegistraComandiSistemi(RegistroFinestre::Programma());
    return true;
}();
} // namespace

} // namespace numelio
